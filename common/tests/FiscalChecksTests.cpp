/*
 * Tests the validators behind the fiscal check dialogs. They cover tax code check letters, VAT
 * number check digits and the table of issuing offices, where the tax-code button sends its text,
 * card families from a Luhn check and the first digit, and IBAN mod-97 remainders. Each validator
 * is tested directly and through its Check function. That function's CheckVerdict carries the
 * message kind and text, whether the dialog closes, and whether focus returns to the entry.
 * ExpectVerdict compares all four, with the entry printed on failure.
 */
#include "common/FiscalChecks.h"

#include <gtest/gtest.h>

#include <set>

using namespace domarel;

namespace {

void ExpectVerdict(const CheckVerdict& v, VerdictKind kind, const QString& text, bool closes, bool focusEntry,
                   const QString& entry) {
  EXPECT_EQ(v.kind, kind) << entry.toStdString();
  EXPECT_EQ(v.text, text) << entry.toStdString();
  EXPECT_EQ(v.closes, closes) << entry.toStdString();
  EXPECT_EQ(v.focusEntry, focusEntry) << entry.toStdString();
}

}  // namespace

// Check letters computed by hand from the published conversion tables.
TEST(TaxCodeChecks, ChecksTheCheckLetterOnUpperCaseCodesOnly) {
  struct Case {
    QString code;
    bool valid;
  } cases[] = {
      {QStringLiteral("RSSMRA80A01H501U"), true},
      {QStringLiteral("RSSMRA85T10A562S"), true},
      {QStringLiteral("VRDGPP13R10B293P"), true},
      {QStringLiteral("BNCLRA72M51F205Y"), true},
      {QStringLiteral("RSSMRA85T10A56NH"), true},  // omocodic: last digit 2 written as N
      {QStringLiteral("RSSMRAURTMLARSNL"), true},  // every digit written as its letter
      {QStringLiteral("RSSMRA80A01H@01H"), false},  // only 0-9 and A-Z belong in a tax code
      {QStringLiteral("RSSMRA80A01H501V"), false},
      {QStringLiteral("RSSMRA80A01H510U"), false},  // two digits swapped
      {QStringLiteral("RSSMRA85T10A56NS"), false},  // omocodic, but the plain code's letter
      {QStringLiteral("rssmra80a01h501u"), false},
      {QStringLiteral("RSSMRA80A01H501u"), false},
      // Each of these would give H if the character counted 0.
      {QStringLiteral("RSSMRA80A01H 01H"), false},
      {QStringLiteral("RSSMRA80A01H.01H"), false},
      {QStringLiteral("RSSMRA80A01H\u00c801H"), false},
      {QStringLiteral("RSSMRA80A01H\u201901H"), false},
      {QStringLiteral("RSSMRA80A01H501"), false},
      {QStringLiteral("RSSMRA80A01H501UU"), false},
      {QString(), false},
  };
  // A valid code is 16 characters of 0-9 and A-Z in upper case, and its last letter must fit the
  // rest. Digits may be written as letters, and the letter then has to fit what is written: S fits
  // RSSMRA85T10A562 but not RSSMRA85T10A56N, which needs H.
  for (const auto& c : cases) EXPECT_EQ(IsValidCodiceFiscale(c.code), c.valid) << c.code.toStdString();
}

TEST(TaxCodeChecks, DialogVerdicts) {
  // The dialog calls a lower-case code valid, although IsValidCodiceFiscale rejects it, so case is
  // ignored there.
  ExpectVerdict(CheckCodiceFiscale(QStringLiteral("rssmra80a01h501u")), VerdictKind::Information,
                QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO."), true, false, QStringLiteral("lower"));
  ExpectVerdict(CheckCodiceFiscale(QStringLiteral("RSSMRA80A01H501V")), VerdictKind::Warning,
                QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO."), true, false,
                QStringLiteral("wrong"));
  // A wrong length keeps the dialog open and sends focus back to the entry. The valid and
  // wrong-letter verdicts both close it.
  const QString lengthText =
      QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
  for (const QString& entry : {QString(), QStringLiteral("RSSMRA80A01H501"), QStringLiteral("RSSMRA80A01H501UX")})
    ExpectVerdict(CheckCodiceFiscale(entry), VerdictKind::Warning, lengthText, false, true, entry);
}

TEST(VatNumberChecks, ChecksTheCheckDigitOfElevenDigits) {
  struct Case {
    QString vat;
    bool valid;
  } cases[] = {
      {QStringLiteral("00743110157"), true},
      {QStringLiteral("12345678903"), true},  // doubled 6 and 8 add their digit sums
      {QStringLiteral("01234560009"), true},
      {QStringLiteral("00743110158"), false},
      {QStringLiteral("12345678900"), false},
      {QStringLiteral("00743110517"), false},  // two digits swapped
      {QStringLiteral("0074311015A"), false},
      {QStringLiteral(" 0743110157"), false},
      {QStringLiteral("0074311015"), false},
      {QStringLiteral("007431101570"), false},
      {QString(), false},
  };
  // Only exactly eleven digits pass, with no blank or letter. Swapping 15 to 51 must change the
  // expected check digit.
  for (const auto& c : cases) EXPECT_EQ(IsValidPartitaIva(c.vat), c.valid) << c.vat.toStdString();
}

TEST(VatNumberChecks, OfficeTableHoldsUniqueThreeDigitCodes) {
  std::set<QString> codes;
  for (const VatOffice& office : VatOfficeTable) {
    // Each entry's code is read as UTF-16 text and must be three digits with a non-empty office
    // name.
    const QString code = QString::fromUtf16(office.code);
    EXPECT_TRUE(code.size() == 3 && code.at(0).isDigit() && code.at(1).isDigit() && code.at(2).isDigit())
        << code.toStdString();
    EXPECT_FALSE(QString::fromUtf16(office.name).isEmpty()) << code.toStdString();
    codes.insert(code);
  }
  // Equal sizes of the set and the table mean no code appears twice.
  EXPECT_EQ(codes.size(), VatOfficeTable.size());
  EXPECT_EQ(VatOfficeName(QStringLiteral("001")), QStringLiteral("Torino"));
  EXPECT_EQ(VatOfficeName(QStringLiteral("099")), QStringLiteral("Chiavari (Genova 2)"));
  // Lookup needs the full three characters; 1 is not padded to 001.
  EXPECT_EQ(VatOfficeName(QStringLiteral("1")), QString());
}

TEST(VatNumberChecks, DialogNamesTheOfficeOfAValidNumber) {
  const QString valid = QStringLiteral(
      "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
      "E' stato rilasciato dall'Ufficio IVA del Comune di ");
  struct Case {
    QString vat;
    QString office;
  } cases[] = {
      {QStringLiteral("00743110157"), QStringLiteral("Milano 1")},
      {QStringLiteral("01234560405"), QStringLiteral("Forl\u00ec")},
      {QStringLiteral("01234560967"), QStringLiteral("Monza (Milano 2)")},
      {QStringLiteral("01234561015"), QStringLiteral("Bologna 2")},
      {QStringLiteral("01234561205"), QStringLiteral("Bologna 2")},
      {QStringLiteral("01234561213"), QStringLiteral("Napoli 2")},
      {QStringLiteral("01234560009"), QString()},  // 000, 110, 150 are no office
      {QStringLiteral("01234561106"), QString()},
      {QStringLiteral("01234561502"), QString()},
  };
  // The cases pair characters 8 to 10 of the number with the office. 015 in 00743110157 gives
  // Milano 1, while 101 and 120 both give Bologna 2. A code without an office leaves the name
  // empty, so the sentence ends in "di .".
  for (const auto& c : cases)
    ExpectVerdict(CheckPartitaIva(c.vat), VerdictKind::Information, valid + c.office + u'.', true, false, c.vat);

  const QString wrong = QStringLiteral(
      "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
      "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
  // An entry of the right length that fails, including one ending in a lower-case letter, closes
  // the dialog without moving focus.
  for (const QString& entry : {QStringLiteral("00743110158"), QStringLiteral("0074311015a")})
    ExpectVerdict(CheckPartitaIva(entry), VerdictKind::Warning, wrong, true, false, entry);

  const QString length =
      QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
  // Only a wrong length keeps the dialog open and focuses the entry.
  for (const QString& entry : {QString(), QStringLiteral("0074311015"), QStringLiteral("007431101570")})
    ExpectVerdict(CheckPartitaIva(entry), VerdictKind::Warning, length, false, true, entry);
}

TEST(TaxCodeChecks, ButtonSendsAllDigitCodesToTheVatCheck) {
  struct Case {
    QString field;
    TaxCodeDialog dialog;
  } cases[] = {
      {QStringLiteral(" 00743110157 "), TaxCodeDialog::PartitaIva},
      {QStringLiteral("123"), TaxCodeDialog::PartitaIva},
      {QString(), TaxCodeDialog::CodiceFiscale},
      {QStringLiteral("   "), TaxCodeDialog::CodiceFiscale},
      {QStringLiteral("RSSMRA80A01H501U"), TaxCodeDialog::CodiceFiscale},
      {QStringLiteral("0074311015A"), TaxCodeDialog::CodiceFiscale},
      {QStringLiteral("00743 110157"), TaxCodeDialog::CodiceFiscale},
  };
  // The trimmed field goes to the VAT dialog whenever it is all digits, whatever its length, as
  // 123 shows. Empty or blank text, any letter, or an inner blank sends it to the tax code dialog.
  for (const auto& c : cases) EXPECT_EQ(RouteTaxCodeButton(c.field), c.dialog) << c.field.toStdString();
}

TEST(CardChecks, FamilyFromLuhnAndFirstDigit) {
  struct Case {
    QString number;
    int family;
  } cases[] = {
      {QStringLiteral("4111111111111111"), 2},
      {QStringLiteral("5555555555554444"), 3},
      {QStringLiteral("378282246310005"), 1},
      {QStringLiteral("6011111111111117"), 4},
      {QStringLiteral("30569309025904"), 1},
      {QStringLiteral("3530111333300000"), 1},
      {QStringLiteral("4111111111111112"), 0},
      {QStringLiteral("4111-1111-1111-1111"), 2},       // only the digits count
      {QStringLiteral("4111-1111-1111-1111 1234"), 2},  // "1234" lies past character 20
      {QStringLiteral("411111111111111111153"), 2},     // first 20 digits pass, all 21 fail
      {QStringLiteral("411111111111111111125"), 0},     // all 21 pass, first 20 fail
      {QStringLiteral("2111111111111115"), 0},          // passes, but 2 - 2 is 0
      {QStringLiteral("7111111111111114"), 5},
      {QStringLiteral("0111111111111119"), -2},
      {QStringLiteral("1111111111111117"), -1},
      {QString(), 0},
      {QStringLiteral("abc"), 0},
  };
  // Only digits among the first 20 characters count. A number that passes Luhn gets its first
  // digit minus 2, so 4 gives 2, 7 gives 5 and 0 gives -2. One that fails, or has no digits at
  // all, gets 0. A 21-digit number is therefore judged on its first 20 digits alone.
  for (const auto& c : cases) EXPECT_EQ(CardFamily(c.number), c.family) << c.number.toStdString();
}

TEST(CardChecks, DialogVerdicts) {
  const auto valid = [](const QString& number, const QString& name) {
    return QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.\r\n\r\n") +
           QStringLiteral("La carta di credito \u00e8 del tipo ") + name + u'.';
  };
  struct Named {
    QString entry;
    QString name;
  } named[] = {
      {QStringLiteral("4111111111111111"), QStringLiteral("Visa")},
      {QStringLiteral("5555555555554444"), QStringLiteral("MasterCard")},
      {QStringLiteral("6011111111111117"), QStringLiteral("Discover")},
      {QStringLiteral("30569309025904"), QStringLiteral("Diner's Club / Carte Blanche")},
      {QStringLiteral("3530111333300000"), QStringLiteral("JCB")},
      {QStringLiteral("  378282246310005 "), QStringLiteral("American Express")},
  };
  // Each valid message quotes the entry without outer blanks and names the card type. Family 1 is
  // split further by leading digits into American Express, Diner's Club / Carte Blanche and JCB.
  for (const auto& c : named)
    ExpectVerdict(CheckCartaDiCredito(c.entry), VerdictKind::Information, valid(c.entry.trimmed(), c.name), true,
                  false, c.entry);

  const QString wrong = QStringLiteral(
      "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
      "Non \u00e8 quindi possibile fornire informazioni relative al tipo di carta di credito.");
  struct Wrong {
    QString entry;
    bool focusEntry;
  } wrongs[] = {
      {QStringLiteral("4111111111111112"), true},   // fails the check
      {QStringLiteral("2111111111111115"), true},   // family 0 as well
      {QStringLiteral("7111111111111114"), false},  // passes, unknown family
      {QStringLiteral("0111111111111119"), false},
      {QStringLiteral("3212345678901239"), false},  // family 1 without a listed prefix
      {QStringLiteral("3912345678901232"), false},
  };
  // All of these close the dialog with the same warning. Focus returns to the entry only when the
  // number fails Luhn or its family is 0. A passing number of family 5 or -2, or of family 1 with
  // an unlisted prefix, leaves focus where it is.
  for (const auto& c : wrongs) ExpectVerdict(CheckCartaDiCredito(c.entry), VerdictKind::Warning, wrong, true,
                                             c.focusEntry, c.entry);

  const QString empty = QStringLiteral(
      "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
  // An empty or blank-only entry keeps the dialog open with focus on the entry.
  for (const QString& entry : {QString(), QStringLiteral("  \t ")})
    ExpectVerdict(CheckCartaDiCredito(entry), VerdictKind::Warning, empty, false, true, entry);
}

TEST(IbanChecks, Mod97ByPieces) {
  // Letters A-Z become 10-35, so A gives 10 and Z gives 35. Digits, lower-case letters and other
  // characters pass through untouched.
  EXPECT_EQ(IbanLettersToDigits(QStringLiteral("AZ09b-")), QStringLiteral("103509b-"));
  struct Case {
    QString text;
    int remainder;
  } cases[] = {
      {QStringLiteral("IT60X0542811101000000123456"), 1},
      {QStringLiteral("it60x0542811101000000123456"), 1},
      {QStringLiteral("IBANIT60X0542811101000000123456"), 1},
      {QStringLiteral("IT60X0542811101000000123456IBAN"), 1},
      {QStringLiteral("GB82WEST12345698765432"), 1},
      {QStringLiteral("DE89370400440532013000"), 1},
      {QStringLiteral("IT61X0542811101000000123456"), 2},
      {QStringLiteral("DE00370400440532013000"), 9},
      {QStringLiteral("IT60 X0542811101000000123456"), 0},  // a blank is not a digit
      {QStringLiteral("IT60X05428111010000001234$6"), 0},
      {QStringLiteral("IT60X054281110100000012345\u00c0"), 0},
      {QString(), 0},
  };
  // A correct IBAN gives 1, in lower case too, and with IBAN before or after it. Any character
  // that is neither a digit nor a letter, a blank included, gives 0 for the whole text. IT61 in
  // place of IT60 gives 2.
  for (const auto& c : cases) EXPECT_EQ(IbanMod97(c.text), c.remainder) << c.text.toStdString();
}

TEST(IbanChecks, ValidityIgnoresBlanksAndThePrefix) {
  struct Case {
    QString text;
    bool valid;
  } cases[] = {
      {QStringLiteral("IT60 X054 2811 1010 0000 0123 456"), true},
      {QStringLiteral("IBAN IT60X0542811101000000123456"), true},
      {QStringLiteral("GB82 WEST 1234 5698 7654 32"), true},
      {QStringLiteral("DE89370400440532013000"), true},
      {QStringLiteral("IS140159260076545510730339"), true},
      {QStringLiteral("IT61X0542811101000000123456"), false},
      {QStringLiteral("IT60X0542811101000000123465"), false},
      {QString(), false},
  };
  // Blanks and the IBAN prefix are dropped before the remainder is taken, and valid means a
  // remainder of 1. Changing the check digits or swapping the last two digits fails.
  for (const auto& c : cases) EXPECT_EQ(IsValidIban(c.text), c.valid) << c.text.toStdString();
}

TEST(IbanChecks, DialogVerdicts) {
  const QString valid = QStringLiteral("L'IBAN digitato \u00e8 VALIDO.");
  const QString wrong = QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!");
  // The length rule is checked after trimming the outer blanks and before any inner blank is
  // removed.
  const QString length = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
  struct Case {
    QString entry;
    VerdictKind kind;
    QString text;
    bool closes;
    bool focusEntry;
  } cases[] = {
      {QStringLiteral("IT60X0542811101000000123456"), VerdictKind::Information, valid, true, false},
      {QStringLiteral("  IT60X0542811101000000123456 "), VerdictKind::Information, valid, true, false},
      // 27 characters with a blank: tested as the 26 left, here an Icelandic IBAN.
      {QStringLiteral("IS14 0159260076545510730339"), VerdictKind::Information, valid, true, false},
      {QStringLiteral("IT61X0542811101000000123456"), VerdictKind::Warning, wrong, true, false},
      {QStringLiteral("IT60X054281110100000012345"), VerdictKind::Warning, length, false, true},
      {QStringLiteral("IT60X05428111010000001234567"), VerdictKind::Warning, length, false, true},
      {QStringLiteral("IT60 X0542811101000000123456"), VerdictKind::Warning, length, false, true},
      {QString(), VerdictKind::Warning, length, false, true},
  };
  // "IT60 X0542811101000000123456" is 28 characters with its blank, so it gets the length warning
  // although it would pass the check. A 26-character IBAN needs one inner blank to reach 27.
  for (const auto& c : cases)
    ExpectVerdict(CheckIban(c.entry), c.kind, c.text, c.closes, c.focusEntry, c.entry);
}
