#pragma once
// Amounts in Italian words, as receipts and payment notices print their total:
// upper case, groups joined without blanks (SEICENTOCINQUANTA, DUEMILA,
// UNMILIONEMILLE). Only the eight contracted tens lose a vowel (VENTUNO,
// TRENTUNO, ...); every other joint keeps both vowels, so 28 is VENTIOTTO and
// 180 CENTOOTTANTA, as the receipts have always been written.

#include "Money.h"

#include <QString>

namespace domarel {

// One group of three digits, 0 to 999, in lower case; 0 gives the empty text.
QString HundredsToWords(int n);

// An amount in upper-case words: "ZERO" for 0; groups of thousands
// ("MILLE" / "...MILA"), millions ("UNMILIONE" / "...MILIONI") and billions
// ("UNMILIARDO" / "...MILIARDI") up to 999 999 999 999; a fraction adds
// " E " + the cents in words + " CENTESIMI"; a negative amount gets "- " in
// front.
QString AmountToWords(Money amount);

}  // namespace domarel
