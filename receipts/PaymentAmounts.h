#pragma once
// The amounts of a payment document (rent receipt, payment notice): the
// completion of an amount typed into a field, the ISTAT update of the rent
// and the total with its cents and words. Plain domain code: the cards feed
// it the texts of their fields and show what it returns. Arithmetic is exact
// (Money) and rounds once, half away from zero, at the second decimal.

#include "common/Money.h"

#include <QString>

#include <array>
#include <optional>

namespace domarel {

// Completes the text of an amount field when the field is left: blank gives
// empty (an untouched line stays empty), a text that is not an amount
// (optional minus sign, digits, at most one comma) gives "0,00"; otherwise
// the digits stay as typed and the decimals are completed to at least two:
// 650 -> 650,00, 650,5 -> 650,50, ,5 -> 0,50, -,5 -> -0,50, 12,345 stays.
QString CompleteAmountText(const QString& text);

// The ISTAT update of the rent: amount x percentage / 100, rounded to the
// cent; "0,00" when either text is not an amount. 315,00 at 1,50 gives 4,73.
// Nothing when the result is beyond what an amount holds (its cents past
// 9.2 x 10^16, about 922 thousand billion euros).
std::optional<QString> IstatAmountText(const QString& rent, const QString& percentage);

// The result of the total command.
struct PaymentTotal {
  QString total;          // "709,75"
  QString withoutIstat;   // the total less the ISTAT amount
  QString cents;          // "75"
  QString words;          // the euro part in words, "SETTECENTONOVE"
};

// The nine amounts in order: line 1, the ISTAT amount, lines 2 to 8. A blank
// text counts 0; nothing when any other text is not an amount. The sum is
// exact and rounded once; the words tell the euros with their sign, so -0,50
// reads "- ZERO" and the cents "50".
std::optional<PaymentTotal> ComputePaymentTotal(const std::array<QString, 9>& amounts);

}  // namespace domarel
