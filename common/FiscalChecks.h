#pragma once
// Check algorithms behind the four check dialogs: Italian tax code (codice
// fiscale), Italian VAT number (partita IVA), payment-card number and IBAN,
// plus the verdict each dialog shows. No widgets here: the dialogs only show
// the verdict box and close or keep focus as the verdict says.

#include <QString>

#include <array>

namespace domarel {

// --- Tax code and VAT number -------------------------------------------------

// True when the text is 16 characters and its 16th character is the check
// letter of the first 15. Only the check letter is tested, not the pattern of
// letters and digits. Every one of the first 15 characters must be 0-9 or A-Z;
// anything else (lower case, accented letters, blanks, punctuation) makes the
// code invalid.
bool IsValidCodiceFiscale(const QString& code);

// True when the text is 11 digits whose last is the check digit of the first 10.
bool IsValidPartitaIva(const QString& vat);

// Provincial VAT office named by the three-digit code found at characters 8-10
// of a VAT number.
struct VatOffice {
  const char16_t* code;
  const char16_t* name;
};
extern const std::array<VatOffice, 104> VatOfficeTable;

// Name of the office with that code; empty when the code is not in the table.
QString VatOfficeName(const QString& officeCode);

// --- Card number and IBAN ----------------------------------------------------

// Luhn check on the digits among the first 20 characters. 0 when it fails (or
// no digit is there), otherwise the first kept digit minus 2: 1 for "3...",
// 2 for "4...", 3 for "5...", 4 for "6...", other values for other first digits.
int CardFamily(const QString& number);

// Replaces every letter "A".."Z" by its number, "10".."35"; all else stays.
QString IbanLettersToDigits(const QString& text);

// ISO 13616 remainder: upper-cased, the first "IBAN" dropped, the first four
// characters moved to the end, letters turned into numbers, then reduced
// modulo 97 nine digits at a time. 0 when a piece is not made of digits.
int IbanMod97(const QString& text);

// Every blank removed, then IbanMod97 == 1.
bool IsValidIban(const QString& text);

// --- Verdicts of the check dialogs -----------------------------------------

enum class VerdictKind { Information, Warning };

struct CheckVerdict {
  VerdictKind kind;
  QString text;
  bool closes;      // the dialog closes once the box is answered
  bool focusEntry;  // the entry gets the focus back
};

namespace msg {
inline const QString kTaxCodeLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
inline const QString kTaxCodeValid = QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.");
inline const QString kTaxCodeWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO.");

inline const QString kVatLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
inline const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// Followed by the office name and ".".
inline const QString kVatValidPrefix = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
    "E' stato rilasciato dall'Ufficio IVA del Comune di ");

inline const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
inline const QString kCardWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative al tipo di carta di credito.");

inline const QString kIbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
inline const QString kIbanValid = QStringLiteral("L'IBAN digitato \u00e8 VALIDO.");
inline const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!");
}  // namespace msg

// Each takes the entry as the dialog holds it.
CheckVerdict CheckCodiceFiscale(const QString& entry);
CheckVerdict CheckPartitaIva(const QString& entry);
CheckVerdict CheckCartaDiCredito(const QString& entry);
CheckVerdict CheckIban(const QString& entry);

// Which dialog a tax-code button opens for the (untrimmed) field text: a
// non-empty all-digit code goes to the VAT-number check, anything else,
// the empty code included, to the tax-code check.
enum class TaxCodeDialog { CodiceFiscale, PartitaIva };
TaxCodeDialog RouteTaxCodeButton(const QString& field);

}  // namespace domarel
