/*
 * Turns euro amounts into Italian words. HundredsToWords builds one group of up to three digits
 * from table lookups. AmountToWords splits the magnitude into whole euros and cents rounded to the
 * nearest hundredth. It then puts groups of three digits in front of one another, from the lowest
 * up, each with its scale word, and upper-cases the result.
 */
#include "AmountWords.h"

#include "Text.h"

#include <cstdint>

namespace domarel {
namespace {

// Indexed by digit; zero maps to the empty text, so 100 gives "cento" alone.
const char* const kUnits[] = {"", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"};
const char* const kTeens[] = {"dieci",    "undici", "dodici", "tredici",     "quattordici",
                              "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
const char* const kTens[] = {"", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
// Used for a tens digit of 2 to 9 followed by 1, e.g. 21 gives "ventuno" rather than "venti" +
// "uno".
const char* const kContracted[] = {"", "", "ventuno", "trentuno", "quarantuno", "cinquantuno", "sessantuno", "settantuno",
                                   "ottantuno", "novantuno"};
const char* const kHundreds[] = {"", "cento", "duecento", "trecento", "quattrocento", "cinquecento", "seicento",
                                 "settecento", "ottocento", "novecento"};

struct Scale {
  const char* one;    // the group is exactly one
  const char* other;  // appended to the group's words
};
// Thousands, millions, billions.
const Scale kScales[] = {{"mille", "mila"}, {"unmilione", "milioni"}, {"unmiliardo", "miliardi"}};

}  // namespace

QString HundredsToWords(int n) {
  if (n < 0 || n > 999) return QString();
  // For 181: h = 1, t = 8, u = 1, so the contracted form is taken, giving "cento" + "ottantuno".
  const int h = n / 100, t = n / 10 % 10, u = n % 10;
  QString words = QLatin1String(kUnits[u]);
  // A tens digit of one replaces the unit, e.g. 15 becomes "quindici".
  if (t == 1) {
    words = QLatin1String(kTeens[u]);
  } else if (t >= 2) {
    words = u == 1 ? QLatin1String(kContracted[t]) : QLatin1String(kTens[t]) + words;
  }
  return QLatin1String(kHundreds[h]) + words;
}

QString AmountToWords(Money amount) {
  const bool negative = amount.units() < 0;
  const Money::Units units = negative ? -amount.units() : amount.units();
  const Money::Units euros = units / Money::kScale;
  // The cents: the fraction to the nearest hundredth, halves to the even one.
  const __int128 hundredths = static_cast<__int128>(units % Money::kScale) * 100;
  std::int64_t cents = static_cast<std::int64_t>(hundredths / Money::kScale);
  const __int128 below = (hundredths % Money::kScale) * 2;
  // The remaining part of a hundredth, doubled, is compared with kScale: more than half rounds up,
  // and exactly half rounds to an even cent (12 stays, 13 becomes 14).
  if (below > Money::kScale || (below == Money::kScale && cents % 2 == 1)) ++cents;

  QString words;
  if (euros == 0) {
    words = QStringLiteral("zero");
  } else {
    words = HundredsToWords(static_cast<int>(euros % 1000));
    Money::Units above = euros / 1000;
    // Each pass takes the next three digits and an empty group adds nothing: for 1,000,005 the
    // thousands group is 0, so the result is "unmilionecinque".
    for (const Scale& scale : kScales) {
      if (above == 0) break;
      const QString group = HundredsToWords(static_cast<int>(above % 1000));
      if (!group.isEmpty())
        words.prepend(group == QLatin1String("uno") ? QLatin1String(scale.one) : group + QLatin1String(scale.other));
      above /= 1000;
    }
  }
  if (cents != 0) words += QStringLiteral(" e ") + HundredsToWords(static_cast<int>(cents)) + QStringLiteral(" centesimi");
  if (negative) words.prepend(QStringLiteral("- "));
  return UpperAscii(words);
}

}  // namespace domarel
