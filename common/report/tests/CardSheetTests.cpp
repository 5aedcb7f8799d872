// The card sheet as the user gets it: exported to PDF or printed, then read
// back with the poppler tools.
#include "common/report/CardSheet.h"
#include "common/report/ReportOutput.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>

using namespace domarel::report;
using domarel::testing::PdfImageCount;
using domarel::testing::PdfInfo;
using domarel::testing::PdfPages;
using domarel::testing::PdfText;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::NoPrinterPlatform;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;

namespace {

using Rows = std::array<QString, kCardSheetRows>;

// The caption of each row, in sheet order. RowLine and LineWith take the first line that contains
// a caption, so a caption contained in an earlier row's line would match the wrong row.
const Rows kCaptions = {
    "Cognome e nome Locatore:", "Codice Fiscale Locatore:", "Comune di nascita:", "Data di nascita:",
    "Comune di domicilio fiscale:", "Via e numero civico:", "CAP:", "Telefono preferenziale:",
    "Partita IVA Locatore:", "Tel. casa:", "Tel. ufficio:", "Tel. cellulare:", "Fax:", "E-mail:",
    QString::fromUtf8("Immobili di propriet\u00e0:"), "Comproprietari:", "Tipo documento:", "Numero documento:",
    "Ente di rilascio:", "Data di rilascio:", "Rappresentante legale:", "Agenzia immobiliare:",
    "Recapito telefonico Agenzia:", "Persona di contatto in Agenzia:"};

const QString kTitle = QStringLiteral("SCHEDA ANAGRAFICA LOCATORE");
// The footer below is what the fill is expected to make of this moment: day/month/year, then
// 24-hour time with seconds, so 5 March 2024 at 21:07:05 reads 05/03/2024 and 21:07:05.
const QDateTime kWhen(QDate(2024, 3, 5), QTime(21, 7, 5));
const QString kFooter = QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 21:07:05");

// Every row gets "Valore n", n counting from 1. Some rows are then overwritten with text that must
// come out exactly as typed: accented letters, tag-like and bracketed text with an entity, a euro
// sign, and runs of spaces.
Rows FullCard() {
  Rows values;
  for (int k = 0; k < kCardSheetRows; ++k) values[size_t(k)] = QStringLiteral("Valore %1").arg(k + 1);
  values[0] = QStringLiteral("Rossi Mario");
  values[2] = QString::fromUtf8("Forl\u00ec FC");
  values[5] = QStringLiteral("Via <b>x</b> [Data] &amp; 3");
  values[14] = QString::fromUtf8("Attico \u20ac 1.234,56 \u00e0\u00e8\u00e9\u00ec\u00f2\u00f9 \u00c0\u00c8\u00c9");
  values[19] = QStringLiteral("01/02/2020   (scadenza: 01/02/2030)");
  return values;
}

// The index of the first line holding a text, or -1.
int LineWith(const QStringList& lines, const QString& text) {
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].contains(text)) return i;
  return -1;
}

// Row k's line of the sheet: the caption followed by the value, blanks squeezed.
QString RowLine(const QStringList& lines, const QString& caption) {
  // Compared after simplified(), so the runs of spaces in row 20 count as one. An empty string
  // when no line holds the caption, which makes the comparison fail rather than crash.
  for (const QString& line : lines)
    if (line.contains(caption)) return line.simplified();
  return QString();
}

// Starts from the card sheet template and fills title, captions, values and the fixed moment, so
// every test sees the same footer.
Report FilledSheet(const Rows& values) {
  Report report = CardSheetReport();
  FillCardSheet(report, kTitle, kCaptions, values, kWhen);
  return report;
}

// One exported page: each row's line must equal its caption, a space and its value, and the rows
// must come out top to bottom in caption order.
TEST(ReportCardSheet, PdfHoldsTitleEveryRowAndFooterPrintedAsTyped) {
  TempProgramFolder folder;
  const QString path = folder.file(QStringLiteral("Locatore.pdf"));
  const Rows values = FullCard();
  ExportReportPdf(FilledSheet(values), path);

  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  const QStringList lines = pages[0].split(u'\n');
  EXPECT_TRUE(pages[0].contains(kTitle));
  EXPECT_TRUE(pages[0].contains(kFooter));
  int previous = -1;
  for (int k = 0; k < kCardSheetRows; ++k) {
    const QString caption = kCaptions[size_t(k)];
    EXPECT_EQ(RowLine(lines, caption), (caption + u' ' + values[size_t(k)]).simplified()) << "row " << k + 1;
    const int at = LineWith(lines, caption);
    // Row order is checked by requiring each caption's line index to be strictly greater than the
    // previous row's.
    EXPECT_GT(at, previous) << "row " << k + 1 << " out of order";
    previous = at;
  }
  // The title sits above the rows and the footer below them.
  EXPECT_LT(LineWith(lines, kTitle), LineWith(lines, kCaptions[0]));
  EXPECT_GT(LineWith(lines, kFooter), previous);

  // The document info is read back from the file; title, subject, author and creator come from the
  // report's info.
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Author")), QStringLiteral("Velmora"));
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Velmora"));
  EXPECT_TRUE(PdfInfo(path, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
  EXPECT_EQ(PdfImageCount(path), 0) << "the logo is drawn, not pasted as a picture";
}

// Rows left empty or holding one space must print their caption alone, since simplified() strips
// the trailing blank. Row 20 keeps only its joining text.
TEST(ReportCardSheet, EmptyCardPrintsCaptionsAndBareJoiningTexts) {
  TempProgramFolder folder;
  const QString path = folder.file(QStringLiteral("Locatore.pdf"));
  Rows values;
  values[0] = values[2] = values[4] = values[20] = QStringLiteral(" ");
  values[19] = QStringLiteral("   (scadenza: )");
  ExportReportPdf(FilledSheet(values), path);

  const QString text = PdfText(path);
  const QStringList lines = text.split(u'\n');
  EXPECT_TRUE(text.contains(kTitle));
  EXPECT_TRUE(text.contains(kFooter));
  for (int k = 0; k < kCardSheetRows; ++k) {
    // Index 19 is row 20, whose value is the bare parenthesised text; its three leading spaces
    // squeeze to one.
    const QString expected = k == 19 ? kCaptions[19] + QStringLiteral(" (scadenza: )") : kCaptions[size_t(k)];
    EXPECT_EQ(RowLine(lines, kCaptions[size_t(k)]), expected) << "row " << k + 1;
  }
  // No design text is left over.
  EXPECT_FALSE(text.contains(QStringLiteral("Campo")));
  EXPECT_FALSE(text.contains(QStringLiteral("Titolo scheda")));
  EXPECT_FALSE(text.contains(QStringLiteral("Termine scheda")));
}

// Two broken templates. In one, a caption's name belongs to a line rather than a memo. The other
// has the title and every row memo but no footer object. Filling must throw a ReportError naming
// the object.
TEST(ReportCardSheet, FillStopsOnAMissingObjectOrOneThatIsNotAText) {
  Report wrongKind(QStringLiteral("Scheda informativa"));
  wrongKind.addMemo(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9));
  wrongKind.addLine(QStringLiteral("titCampo01"), 3, 24, 52);
  Report noFooter(QStringLiteral("Scheda informativa"));
  noFooter.addMemo(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9));
  for (int row = 1; row <= kCardSheetRows; ++row) {
    // Rows are 10 units apart from 24 down: row 1 at 24, row 24 at 254.
    noFooter.addMemo(CardSheetCaptionName(row), QRectF(3, 24 + 10 * (row - 1), 52, 6));
    noFooter.addMemo(CardSheetValueName(row), QRectF(60, 24 + 10 * (row - 1), 129, 6));
  }

  const struct {
    Report* report;
    const char* fragment;
  } cases[] = {{&wrongKind, "titCampo01\u00bb del modello di stampa non \u00e8 un testo"},
               {&noFooter, "non contiene l'oggetto \u00abtxtCalce\u00bb"}};
  for (const auto& c : cases) {
    try {
      // Reaching ADD_FAILURE means the fill accepted a broken template. The fragments hold
      // non-ASCII escapes, hence fromUtf8 before the match.
      FillCardSheet(*c.report, kTitle, kCaptions, FullCard(), kWhen);
      ADD_FAILURE() << "no error for " << c.fragment;
    } catch (const ReportError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.fragment))) << e.what();
    }
  }
}

// A second export to the same path replaces the file without asking. A failed export into a
// read-only folder must throw and leave the old bytes untouched. So must an export into a missing
// subfolder.
TEST(ReportCardSheet, ExportReplacesThePreviousFileOrLeavesItWhole) {
  TempProgramFolder folder;
  const QString path = folder.file(QStringLiteral("Locatore.pdf"));
  Rows first = FullCard();
  ExportReportPdf(FilledSheet(first), path);
  Rows second = first;
  second[0] = QStringLiteral("Bianchi Anna");
  ExportReportPdf(FilledSheet(second), path);  // overwritten without asking
  EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Bianchi Anna")));
  EXPECT_FALSE(PdfText(path).contains(QStringLiteral("Rossi Mario")));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  {
    ReadOnlyGuard guard(folder.path());
    // Some machines or users cannot take write access away from a folder; the rest of the block
    // then proves nothing.
    if (!guard.active()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    second[0] = QStringLiteral("Verdi Luca");
    EXPECT_THROW(ExportReportPdf(FilledSheet(second), path), ReportError);
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  // Only the target is listed, so the failed export left no temporary file beside it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Locatore.pdf")});

  EXPECT_THROW(ExportReportPdf(FilledSheet(second), folder.file(QStringLiteral("manca/Locatore.pdf"))), ReportError);
}

TEST(ReportCardSheet, PrintGoesThroughThePrintDialogAndMatchesThePdf) {
  TempProgramFolder folder;
  ScriptedPlatform ui;
  const Report report = FilledSheet(FullCard());
  const QString printed = folder.file(QStringLiteral("stampa.pdf"));
  const QString exported = folder.file(QStringLiteral("Locatore.pdf"));

  // The scripted answer sends this print to the printed file, as the reads below show.
  ui.printAnswers = {printed};
  EXPECT_TRUE(PrintReport(report));
  ExportReportPdf(report, exported);
  // Printed at 1200 dpi, exported at 300: the same text in the same places.
  EXPECT_EQ(PdfText(printed), PdfText(exported));
  EXPECT_EQ(PdfInfo(printed, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(PdfInfo(printed, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));

  QFile::remove(printed);
  // A null answer cancels the dialog: PrintReport returns false and no file appears.
  ui.printAnswers = {std::nullopt};
  EXPECT_FALSE(PrintReport(report));  // cancelled
  EXPECT_FALSE(QFile::exists(printed));
  EXPECT_EQ(ui.unscripted, 0);
}

TEST(ReportCardSheet, PrintWithoutAPrinterSaysSo) {
  // NoPrinterPlatform can only produce the no-printer error where the system itself lists no
  // printers.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  NoPrinterPlatform ui;
  try {
    PrintReport(FilledSheet(FullCard()));
    ADD_FAILURE() << "printed without a printer";
  } catch (const ReportError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Nessuna stampante disponibile."));
  }
}

}  // namespace
