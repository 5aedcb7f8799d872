#pragma once
// The receipts and the payment notices are one body of code in two
// configurations: each section names its pages, tokens, captions and texts,
// its year file extension and its numbering setting here, as data. No widgets.

#include <QString>

namespace domarel {

struct YearSection {
  // The year menu: its page, caption and texts.
  const char* menuPage;         // "frmMenuRicevute"
  const char* menuCaption;
  const char* menuInformation;  // lblInformazioni
  const char* archiveEntry;     // intAnnoFatture
  const char* picture;          // the section picture of the main menu: "Ricevute"
  // The card of a year: its page, the menu's token for it, the caption the
  // menu writes (followed by the year) and the year file's extension.
  const char* cardPage;         // "frmRicevute"
  const char* cardToken;        // "ricevute"
  const char* cardCaption;
  const char* extension;        // ".ric"
  // The statistics page and the menu's token for it.
  const char* statsPage;
  const char* statsToken;
  const char* statsCaption;
  // The numbering start: dialog, caption, the card's token for it, the
  // settings section (key "Inizio") and the documents it numbers.
  const char* numberingDialog;
  const char* numberingCaption;
  const char* numberingToken;
  const char* numberingSection;
  const char* numberingDocuments;  // "delle ricevute", "degli avvisi di pagamento"
  // The payment-reason tokens of the card's eight reason lines: prefix + 01..08.
  const char* reasonTokenPrefix;   // "ric_art_"
};

const YearSection& ReceiptsSection();
const YearSection& NoticesSection();

// The year file of a section: program folder + year + extension. The year
// must be exactly four digits 0-9 (IsFourDigitYear); any other text throws
// std::invalid_argument, so no typed text ever reaches a path.
QString YearFilePath(const YearSection& section, const QString& year);

// The settings file and key of the numbering start.
inline constexpr char kNumberingKey[] = "Inizio";

// The numbering start as Nuovo reads it: the trimmed text of the setting; an
// empty text means 1, and so does any text that is not a whole number of
// digits 0-9 (a hand-edited "12,5", "-3", "abc", or a number too large). "0"
// stays 0, so the first document takes the count of those already filed.
qint64 NumberingStartValue(const QString& text);
// The stored text of a section's setting (empty when the file, section or key
// is missing).
QString ReadNumberingStartText(const YearSection& section);
// The setting read and valued as above: what Nuovo adds the count to.
qint64 ReadNumberingStart(const YearSection& section);
// The number Nuovo proposes: the start plus the documents already in the file.
QString ProposedDocumentNumber(qint64 start, qint64 count);

// The numbering start as the dialog leaves it when its field is left: empty
// becomes "1"; a number (decimal comma) is rounded half away from zero to a
// whole number without leading zeros ("00250" -> "250"); text that does not
// convert becomes "1".
QString NormalizeNumberingStartText(const QString& text);

}  // namespace domarel
