#include "PaymentAmounts.h"

#include "common/AmountWords.h"
#include "common/Text.h"

#include <limits>

namespace domarel {
namespace {

// The characters an amount field takes: an optional leading minus sign,
// digits and at most one comma, with at least one digit.
bool IsAmountText(const QString& t) {
  qsizetype i = t.startsWith(u'-') ? 1 : 0;
  bool digit = false, comma = false;
  for (; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (c == u',') {
      if (comma) return false;
      comma = true;
    } else if (c >= u'0' && c <= u'9') {
      digit = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::optional<Money> AmountOf(const QString& text) {
  const QString t = Trim(text);
  if (!IsAmountText(t)) return std::nullopt;
  return Money::Parse(t);
}

}  // namespace

QString CompleteAmountText(const QString& text) {
  QString t = Trim(text);
  if (t.isEmpty()) return QString();
  if (!AmountOf(t)) return QStringLiteral("0,00");
  if (t.startsWith(QStringLiteral("-,"))) t.insert(1, u'0');
  return NormalizeMoneyText(t);
}

std::optional<QString> IstatAmountText(const QString& rent, const QString& percentage) {
  const auto a = AmountOf(rent), p = AmountOf(percentage);
  if (!a || !p) return QStringLiteral("0,00");
  // a x p / 100 in cents is (units of a) x (units of p) / 10^28: one rounding,
  // half away from zero. Texts of an amount field (ten characters) have at
  // most nine decimals, so their units are exact at 10^9 too, where the
  // product of the largest of them still fits.
  constexpr Money::Units kFewer = 100'000;  // 10^14 / 10^9
  __int128 product = 0;
  __int128 cents = 0;
  if (!__builtin_mul_overflow(a->units(), p->units(), &product)) {
    cents = DivRoundHalfAway(product, Money::kScale * Money::kScale);
  } else if (a->units() % kFewer == 0 && p->units() % kFewer == 0 &&
             !__builtin_mul_overflow(a->units() / kFewer, p->units() / kFewer, &product)) {
    cents = DivRoundHalfAway(product, (Money::kScale / kFewer) * (Money::kScale / kFewer));
  } else {
    return std::nullopt;
  }
  if (cents > std::numeric_limits<std::int64_t>::max() / 100 || cents < -(std::numeric_limits<std::int64_t>::max() / 100))
    return std::nullopt;
  return Money::FromCents(static_cast<std::int64_t>(cents)).ToText(2);
}

std::optional<PaymentTotal> ComputePaymentTotal(const std::array<QString, 9>& amounts) {
  Money sum;
  for (const QString& text : amounts) {
    if (Trim(text).isEmpty()) continue;
    const auto value = AmountOf(text);
    if (!value) return std::nullopt;
    sum += *value;
  }
  const Money istat = Trim(amounts[1]).isEmpty() ? Money() : *AmountOf(amounts[1]);
  const Money total = sum.Rounded(2);
  PaymentTotal out;
  out.total = total.ToText(2);
  out.withoutIstat = (sum - istat).Rounded(2).ToText(2);
  out.cents = RightStr(out.total, 2);
  QString words = AmountToWords(Money::FromUnits(total.euros() * Money::kScale));
  if (total < Money() && total.euros() == 0) words.prepend(QStringLiteral("- "));
  out.words = words;
  return out;
}

}  // namespace domarel
