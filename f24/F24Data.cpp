/*
 * Turns the amount texts of the card into completed money text and into their final balance, holds
 * the fixed tax-code table with the lines shown for it, and builds the line a stored form shows in
 * the search list. CompleteAmount and FinalBalance both parse trimmed text with Money::Parse and
 * finish through Completed, so a single amount and the sum of two come out in the same form.
 */
#include "F24Data.h"

#include "common/Money.h"
#include "common/Text.h"

namespace domarel::f24 {
namespace {

// Shared by CompleteAmount and FinalBalance: the value is rounded to two decimals first, then its
// shortest text is normalized as money text.
QString Completed(const Money& value) { return NormalizeMoneyText(value.Rounded(2).ToShortestText()); }

// Padded with blanks and cut to exactly n characters.
QString Fixed(const QString& text, int n) { return LeftStr(text + QString(n, u' '), n); }

}  // namespace

QString CompleteAmount(const QString& text) {
  // Blank or whitespace-only text stays empty rather than becoming "0,00", so a field left
  // untouched is not filled in.
  if (Trim(text).isEmpty()) return QString();
  const auto value = Money::Parse(Trim(text));
  // Text that does not parse is replaced by "0,00"; the typed text is not kept.
  return value ? Completed(*value) : QStringLiteral("0,00");
}

Balance FinalBalance(const QString& amount1, const QString& amount2) {
  Money sum;
  // An empty amount is skipped and so counts 0; with both empty the sum stays the default Money
  // and the result is converted true.
  for (const QString& amount : {amount1, amount2}) {
    if (Trim(amount).isEmpty()) continue;
    const auto value = Money::Parse(Trim(amount));
    // The first amount that does not parse ends the loop: "10" and "abc" give {"0,00", false},
    // even though "10" alone is valid.
    if (!value) return {QStringLiteral("0,00"), false};
    sum += *value;
  }
  return {Completed(sum), true};
}

// Built once, on the first call; its order is the order of the lines in the tax-code dialog.
const std::vector<TaxCode>& TaxCodeTable() {
  static const std::vector<TaxCode> table = {
      {"1500", "Imposta di Registro per prima registrazione"},
      {"1501", "Imposta di Registro per annualit\u00e0 successive"},
      {"1502", "Imposta di Registro per cessioni del contratto"},
      {"1503", "Imposta di Registro per risoluzioni del contratto"},
      {"1504", "Imposta di Registro per proroghe del contratto"},
      {"1505", "Imposta di Bollo"},
      {"1506", "Tributi speciali e compensi"},
      {"1507", "Sanzioni da ravvedimento per tardiva prima registrazione"},
      {"1508", "Interessi da ravvedimento per tardiva prima registrazione"},
      {"1509", "Sanzioni da ravvedimento per tardivo versamento di annualit\u00e0 e adempimenti successivi"},
      {"1510", "Interessi da ravvedimento per tardivo versamento di annualit\u00e0 e adempimenti successivi"},
      {"A135", "Imposta di Registro - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
      {"A136", "Imposta di Bollo - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
      {"A137", "Sanzioni - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
      {"A138", "Interessi - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
  };
  return table;
}

QString TaxCodeLine(const TaxCode& code) {
  // The code must stay the first four characters of the line, because the tax-code dialog's
  // double-click takes left(4) of the chosen line as the code.
  return QString::fromLatin1(code.code) + QStringLiteral("  -  ") + QString::fromUtf8(code.description);
}

QStringList TaxCodeLines() {
  QStringList lines;
  for (const TaxCode& code : TaxCodeTable()) lines << TaxCodeLine(code);
  return lines;
}

// Each part is padded or cut to a fixed width (name 35, the two codes 16 each, year 4, date 10) so
// the columns line up in a monospaced list; only the final Totale is appended as it stands.
QString F24ListLine(const Record& r) {
  return Fixed(r.text("CognomeCont") + u' ' + r.text("NomeCont"), 35) + QStringLiteral("  C.F. ") +
         Fixed(r.text("CodFiscCont"), 16) + QStringLiteral("  C.F. Coobbligato: ") + Fixed(r.text("CodFiscCoob"), 16) +
         QStringLiteral("  Anno rif. ") + Fixed(r.text("AnnoRif01"), 4) + QStringLiteral("  Data: ") +
         Fixed(r.text("Data"), 10) + QStringLiteral("  Tot. \u20ac ") + r.text("Totale");
}

}  // namespace domarel::f24
