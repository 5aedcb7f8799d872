#pragma once
// The F24 ELIDE archive's plain rules: the money of the card (completion of
// an amount, the final balance), the tax-code table, the list line of the
// search. No widgets here.

#include "common/Record.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace domarel::f24 {

// An amount left by the user: empty (after trimming) stays empty; otherwise
// rounded to cents, half away from zero, exactly, and completed as money
// text ("12" -> "12,00", "0,125" -> "0,13"); a text that is no amount
// becomes "0,00".
QString CompleteAmount(const QString& text);

// The final balance of the two amounts (an empty amount counts 0), completed
// as money text; converted is false, and the text "0,00", when an amount is
// no amount.
struct Balance {
  QString text;
  bool converted;
};
Balance FinalBalance(const QString& amount1, const QString& amount2);

// The tax codes an F24 ELIDE form may carry, in their fixed order.
struct TaxCode {
  const char* code;  // four characters
  const char* description;
};
const std::vector<TaxCode>& TaxCodeTable();
// "1500  -  Imposta di Registro per prima registrazione".
QString TaxCodeLine(const TaxCode& code);
QStringList TaxCodeLines();

// The search's line of a stored form: taxpayer (35), tax codes, first
// reference year, date and the final balance whole.
QString F24ListLine(const Record& record);

}  // namespace domarel::f24
