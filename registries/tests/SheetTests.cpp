// Stampa, Anteprima and PDF of the landlord and tenant cards, read back with pdftotext.
#include "registries/Cards.h"
#include "shell/MainMenu.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include "registries/tests/RegistryTest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::PdfText;
using domarel::testing::SimplifiedLines;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;

namespace {

// The exact question shown after a PDF export succeeds, with CRLF pairs between its sentences. The
// tests compare the whole text.
const QString kPdfQuestion =
    QStringLiteral("L'esportazione della scheda in PDF \u00e8 terminata con successo.\r\n\r\nSi vuole aprire il file?");

using Sheets = domarel::testing::RegistryTest;

// The field values carry an apostrophe, accented letters, markup and the euro sign, so the PDF is
// checked to hold them as typed. A Yes answer must open the written file by its local URL.
TEST_F(Sheets, LandlordPdfHoldsTitleRowsAndFooterAndOpensOnYes) {
  auto& card = OpenCard("frmLocatori");
  card.setFieldText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("D'Angelo"));
  card.setFieldText(QStringLiteral("txtNomeLoc01"), QStringLiteral("Niccol\u00f2"));
  card.setFieldText(QStringLiteral("txtComuneLoc01"), QStringLiteral("Forl\u00ec"));
  card.setFieldText(QStringLiteral("txtProvLoc01"), QStringLiteral("FC"));
  card.setFieldText(QStringLiteral("txtImmobili"), QStringLiteral("<b>Villa</b> & [Data] \u20ac 1.000"));
  card.setFieldText(QStringLiteral("txtDataRil"), QStringLiteral("01/02/2020"));
  card.setFieldText(QStringLiteral("txtDataSca"), QStringLiteral("01/02/2030"));
  ui.confirmAnswers = {true};
  card.command(QStringLiteral("PDF"))->click();
  const QString pdf = folder.file(QStringLiteral("Locatore.pdf"));
  // ASSERT, so that opened[0] below is read only when exactly one file was opened after the one
  // question.
  ASSERT_EQ(ui.confirmations, QStringList{kPdfQuestion});
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(pdf));

  // SimplifiedLines turns the extracted text into lines, so whole lines can be compared.
  const QStringList lines = SimplifiedLines(PdfText(pdf));
  const auto has = [&](const QString& line) { return lines.contains(line); };
  EXPECT_TRUE(has(QStringLiteral("SCHEDA ANAGRAFICA LOCATORE")));
  // Every caption of the card's sheet layout must begin some line of the PDF. A failure prints the
  // caption that is missing.
  for (const auto& row : card.spec().sheet) {
    const QString caption = QString::fromUtf8(row.caption);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(caption); }))
        << row.caption;
  }
  // Surname and name are joined by one blank on a single row, as are town and province below.
  EXPECT_TRUE(has(QStringLiteral("Cognome e nome Locatore: D'Angelo Niccol\u00f2")));
  EXPECT_TRUE(has(QStringLiteral("Comune di nascita: Forl\u00ec FC")));
  EXPECT_TRUE(has(QStringLiteral("Immobili di propriet\u00e0: <b>Villa</b> & [Data] \u20ac 1.000")));
  // The release date is followed on the same row by the expiry date in brackets.
  EXPECT_TRUE(has(QStringLiteral("Data di rilascio: 01/02/2020 (scadenza: 01/02/2030)")));
  const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
    return l.startsWith(QStringLiteral("Stampa eseguita in data ") + today + QStringLiteral(" alle ore "));
  }));
}

// An empty tenant card still yields the joining texts of its rows: the blank between surname and
// name, the brackets of the expiry date, and the euro sign with the comma between euros and cents.
// With 650 and 5 the amount reads "€ 650,5", because the cents are joined as typed, not padded.
TEST_F(Sheets, EmptyTenantSheetKeepsItsJoiningTextsAndNoLeavesTheFileUnopened) {
  auto& card = OpenCard("frmConduttori");
  const auto values = card.sheetValues();
  EXPECT_EQ(values[0], QStringLiteral(" "));
  EXPECT_EQ(values[20], QStringLiteral("   (scadenza: )"));
  EXPECT_EQ(values[23], QStringLiteral("\u20ac ,"));
  card.setFieldText(QStringLiteral("txtImpRata"), QStringLiteral("650"));
  card.setFieldText(QStringLiteral("txtCentRata"), QStringLiteral("5"));
  EXPECT_EQ(card.sheetValues()[23], QStringLiteral("\u20ac 650,5"));

  // Answering no to the question: the file is written but not opened.
  ui.confirmAnswers = {false};
  card.command(QStringLiteral("PDF"))->click();
  EXPECT_TRUE(ui.opened.empty());
  const QStringList lines = SimplifiedLines(PdfText(folder.file(QStringLiteral("Conduttore.pdf"))));
  EXPECT_TRUE(lines.contains(QStringLiteral("SCHEDA ANAGRAFICA CONDUTTORE")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Importo rata canone: \u20ac 650,5")));
  // The three leading blanks of the empty date row no longer appear, leaving "(scadenza: )" right
  // after the caption.
  EXPECT_TRUE(lines.contains(QStringLiteral("Data di rilascio: (scadenza: )")));
}

// An old Locatore.pdf sits in a folder made read-only. The export fails, an error box is the only
// message, no question is asked, and the old file keeps its bytes.
TEST_F(Sheets, PdfThatCannotBeWrittenIsReportedWithoutTheQuestion) {
  auto& card = OpenCard("frmLocatori");
  QFile old(folder.file(QStringLiteral("Locatore.pdf")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("vecchio");
  old.close();
  ReadOnlyGuard guard(folder.path());
  // Skipped where the folder cannot be made read-only, since the failure could then not happen.
  if (!guard.active()) GTEST_SKIP() << "cannot make a folder read-only here";
  card.command(QStringLiteral("PDF"))->click();
  EXPECT_TRUE(ui.confirmations.isEmpty());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("vecchio"));
}

TEST_F(Sheets, PrintAndPreviewGoThroughTheirDialogs) {
  auto& card = OpenCard("frmConduttori");
  card.setFieldText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Verdi"));
  const QString printed = folder.file(QStringLiteral("stampa.pdf"));
  // The first print goes to this file, and the second answer, nullopt, cancels the next print.
  ui.printAnswers = {printed, std::nullopt};
  card.command(QStringLiteral("Stampa"))->click();
  EXPECT_TRUE(SimplifiedLines(PdfText(printed)).contains(QStringLiteral("Cognome e nome Conduttore: Verdi")));
  card.command(QStringLiteral("Stampa"))->click();  // cancelled: nothing happens
  EXPECT_TRUE(ui.boxes.empty());

  QString previewName;
  // The preview dialog runs this script, which only records its object name, so the preview opens
  // and closes without input.
  ui.dialogScripts.push_back([&](QDialog& d) { previewName = d.objectName(); });
  card.command(QStringLiteral("Anteprima"))->click();
  // Exactly one dialog was shown: the preview.
  EXPECT_EQ(ui.dialogsShown.size(), 1);
  EXPECT_FALSE(previewName.isEmpty());
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
