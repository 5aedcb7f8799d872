/*
 * Gives the two section configurations, receipts and payment notices, as constants built once, and
 * the helpers both share: the path of a section's year file and the numbering start setting.
 * ReadNumberingStart reads the raw setting text and values it with NumberingStartValue, which
 * accepts only plain digits and falls back to 1. ProposedDocumentNumber then adds the number of
 * documents already filed. NormalizeNumberingStartText is a looser rule for a typed field: it also
 * takes a decimal amount and rounds it.
 */
#include "YearSection.h"

#include "common/IniFile.h"
#include "common/Money.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

#include <stdexcept>

namespace domarel {

const YearSection& ReceiptsSection() {
  // Built on the first call and kept for the program's lifetime, so the returned reference never
  // dangles. The values are positional and must follow the member order of YearSection: the sixth
  // is cardPage, the ninth the extension.
  static const YearSection section{
      "frmMenuRicevute",
      " Domarel 4.0 - Emissione Ricevute d'Affitto",
      "In questo ambiente è possibile emettere ricevute d'affitto per i propri Conduttori e visualizzare grafici "
      "statistici degli incassi mensili.",
      "Archivio ricevute d'affitto:",
      "Ricevute",
      "frmRicevute",
      "ricevute",
      " Domarel 4.0 - Archivio ricevute d'affitto anno ",
      ".ric",
      "frmStatisticheRic",
      "statistiche_ric",
      " Domarel 4.0 - Statistiche ricevute emesse",
      "frmNumerazioneRic",
      " Impostazione inizio numerazione ricevute",
      "ricevute",
      "Numerazione Ricevute",
      "delle ricevute",
      "ric_art_",
  };
  return section;
}

const YearSection& NoticesSection() {
  static const YearSection section{
      "frmMenuAvvisi",
      " Domarel 4.0 - Emissione Avvisi di Pagamento",
      "In questo ambiente è possibile emettere avvisi di pagamento per i propri Conduttori e visualizzare grafici "
      "statistici degli incassi mensili.",
      "Archivio avvisi di pagamento:",
      "Avvisi",
      "frmAvvisi",
      "avvisi",
      " Domarel 4.0 - Archivio avvisi di pagamento anno ",
      ".avv",
      "frmStatisticheAvv",
      "statistiche_avv",
      " Domarel 4.0 - Statistiche avvisi di pagamento emessi",
      "frmNumerazioneAvv",
      " Impostazione inizio numerazione avvisi di pagamento",
      "avvisi",
      "Numerazione Avvisi",
      "degli avvisi di pagamento",
      "avv_art_",
  };
  return section;
}

QString YearFilePath(const YearSection& section, const QString& year) {
  // The check comes before any path is built, so a malformed year never reaches ProgramPath.
  if (!IsFourDigitYear(year)) throw std::invalid_argument("a year file needs a four-digit year");
  return ProgramPath(year + QString::fromLatin1(section.extension));
}

qint64 NumberingStartValue(const QString& text) {
  const QString t = Trim(text);
  // Empty text or any character that is not a digit gives 1, never an error.
  if (t.isEmpty() || !IsAllDigits(t)) return 1;
  // The loop stops one character short of the end, so "0" and "000" keep a single zero and value
  // 0, while "007" becomes "7".
  qsizetype first = 0;
  while (first < t.size() - 1 && t.at(first) == u'0') ++first;
  // Zeros are stripped before the length check, so a long run of leading zeros in front of a short
  // number is not refused as too large.
  const QString digits = t.mid(first);
  if (digits.size() > 18) return 1;  // beyond a 64-bit count
  return digits.toLongLong();
}

QString ReadNumberingStartText(const YearSection& section) {
  return IniReadString(QString::fromLatin1(kSettingsFile), QString::fromUtf8(section.numberingSection),
                       QString::fromLatin1(kNumberingKey));
}

qint64 ReadNumberingStart(const YearSection& section) { return NumberingStartValue(ReadNumberingStartText(section)); }

// The start plus the filed count, for example 120 + 3 gives "123" and 0 + 2 gives "2".
QString ProposedDocumentNumber(qint64 start, qint64 count) { return QString::number(start + count); }

QString NormalizeNumberingStartText(const QString& text) {
  const QString t = Trim(text);
  if (t.isEmpty()) return QStringLiteral("1");
  // Unlike NumberingStartValue, a decimal amount is accepted here and rounded to a whole number by
  // ToText(0): "2,5" gives "3" and "2,4" gives "2".
  const auto value = Money::Parse(t);
  if (!value) return QStringLiteral("1");
  return value->ToText(0);
}

}  // namespace domarel
