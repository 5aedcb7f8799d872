// The property sheet: Stampa, Anteprima and PDF, read back with pdftotext.
#include "properties/tests/PropertyTest.h"

#include "common/RecordLayouts.h"
#include "common/testing/PdfReader.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

using namespace domarel;
using domarel::testing::PdfText;
using domarel::testing::SimplifiedLines;

namespace {

using PropertySheet = domarel::testing::PropertyTest;

// Checks each of the 24 sheet rows of a fresh card. Rows listed in the map must hold only their
// joining text, and every other row must be empty. Typing the instalment then fills row 24 around
// its joiner.
TEST_F(PropertySheet, EmptyCardKeepsTheJoiningTexts) {
  auto& card = OpenProperty();
  const auto values = card.sheetValues();
  const std::map<int, QString> joiners = {
      {3, QStringLiteral("  ")},
      {4, QStringLiteral("  ")},
      {7, QStringLiteral("Volume:   Superficie:   Vani: ")},
      {9, QStringLiteral("\u20ac ")},
      {12, QStringLiteral("Comune:   Sez. urb.   Foglio:   Part.  /   Sub. ")},
      {14, QStringLiteral("\u20ac ,")},
      {15, QStringLiteral("   C.F. ")},
      {16, QStringLiteral(",")},
      {19, QStringLiteral("   C.F. ")},
      {24, QStringLiteral("\u20ac ,")},
  };
  for (int row = 1; row <= 24; ++row) {
    const auto it = joiners.find(row);
    // row counts from 1 while sheetValues is indexed from 0, so row 24 is read at index 23. A row
    // missing from the map is expected to be an empty QString.
    EXPECT_EQ(values[row - 1], it == joiners.end() ? QString() : it->second) << "row " << row;
  }
  card.setFieldText(QStringLiteral("txtImpRata"), QStringLiteral("650"));
  // Row 24's joiner "€ ," takes the instalment euros between the sign and the comma, with the
  // still-empty cents after the comma.
  EXPECT_EQ(card.sheetValues()[23], QStringLiteral("\u20ac 650,"));
}

// Types thirty fields, including text that looks like markup, exports the PDF and reads its text
// back. The test checks the title, every row caption, the joined row texts, the print stamp, and a
// second export's overwrite.
TEST_F(PropertySheet, PdfHoldsTitleRowsAndJoinersAsTheyStandOnScreen) {
  auto& card = OpenProperty();
  const std::pair<const char*, QString> typed[] = {
      {"txtImmobile", QStringLiteral("<b>Villa</b> & [Giardino]")},
      {"txtTipologia", QStringLiteral("Posto barca")},
      {"txtVia01", QStringLiteral("Via")},
      {"txtIndirizzo01", QStringLiteral("dei Mille")},
      {"txtCivico01", QStringLiteral("12/B")},
      {"txtCap01", QStringLiteral("47121")},
      {"txtComune01", QStringLiteral("Forl\u00ec")},
      {"txtProv01", QStringLiteral("FC")},
      {"txtVolume", QStringLiteral("300")},
      {"txtSuperficie", QStringLiteral("95")},
      {"txtVani", QStringLiteral("4")},
      {"txtMercato", QStringLiteral("250.000")},
      {"txtCodComune01", QStringLiteral("D704")},
      {"txtSezUrb01", QStringLiteral("A")},
      {"txtFoglio01", QStringLiteral("12")},
      {"txtParticellaA01", QStringLiteral("345")},
      {"txtParticellaB01", QStringLiteral("6")},
      {"txtSubalterno01", QStringLiteral("7")},
      {"txtCategoria01", QStringLiteral("A/2")},
      {"txtImpRend01", QStringLiteral("1234")},
      {"txtCentRend01", QStringLiteral("56")},
      {"txtCognomeLoc01", QStringLiteral("Niccol\u00f2")},
      {"txtNomeLoc01", QStringLiteral("Anna")},
      {"txtCodFiscLoc01", QStringLiteral("NCCNNA80A41D704X")},
      {"txtImpPoss01", QStringLiteral("50")},
      {"txtCognomeCon01", QStringLiteral("Bianchi")},
      {"txtCodContratto", QStringLiteral("TNT23T012345678A")},
      {"txtPeriodicita", QStringLiteral("Rata canone di locazione mensile")},
      {"txtImpRata", QStringLiteral("650")},
      {"txtCentRata", QStringLiteral("00")},
  };
  for (const auto& [field, value] : typed) card.setFieldText(QString::fromLatin1(field), value);
  // The answers are taken in order: yes for the first export, so its PDF is opened, and no for the
  // second, so the opened list stays at one.
  ui.confirmAnswers = {true, false};
  card.command(QStringLiteral("PDF"))->click();
  const QString pdf = folder.file(QStringLiteral("Immobile.pdf"));
  ASSERT_EQ(ui.confirmations.size(), 1);
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(pdf));

  // The expected lines use single spaces where the joiners hold runs of spaces, so they are
  // compared against the simplified lines.
  const QStringList lines = SimplifiedLines(PdfText(pdf));
  EXPECT_TRUE(lines.contains(QStringLiteral("SCHEDA DATI IMMOBILE")));
  int rows = 0;
  // Counts the sheet rows whose caption starts some line of the PDF. All 24 must appear.
  for (const auto& row : card.spec().sheet) {
    const QString caption = QString::fromUtf8(row.caption);
    rows += std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(caption); });
  }
  EXPECT_EQ(rows, 24);
  // Empty fields still leave their joiners. The possession share ends in "," with no decimals, and
  // the tenant line ends at "C.F." because it has no name or tax code. The markup-like description
  // comes out literally.
  const QStringList expected = {
      QStringLiteral("Descrizione immobile: <b>Villa</b> & [Giardino]"),
      QStringLiteral("Tipologia: Posto barca"),
      QStringLiteral("Indirizzo: Via dei Mille 12/B"),
      QStringLiteral("Comune: 47121 Forl\u00ec FC"),
      QStringLiteral("Costituzione: Volume: 300 Superficie: 95 Vani: 4"),
      QStringLiteral("Valore di mercato: \u20ac 250.000"),
      QStringLiteral("Dati catastali: Comune: D704 Sez. urb. A Foglio: 12 Part. 345 / 6 Sub. 7"),
      QStringLiteral("Rendita catastale: \u20ac 1234,56"),
      QStringLiteral("Locatore: Niccol\u00f2 Anna C.F. NCCNNA80A41D704X"),
      QStringLiteral("Percentuale di possesso: 50,"),
      QStringLiteral("Conduttore: Bianchi C.F."),
      QStringLiteral("Codice ID Contratto: TNT23T012345678A"),
      QStringLiteral("Periodicit\u00e0 rata canone: Rata canone di locazione mensile"),
      QStringLiteral("Importo rata canone: \u20ac 650,00"),
  };
  for (const QString& line : expected) EXPECT_TRUE(lines.contains(line)) << line.toStdString();
  // Only the date prefix is checked, because the time in the print stamp varies between runs.
  const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
    return l.startsWith(QStringLiteral("Stampa eseguita in data ") + today + QStringLiteral(" alle ore "));
  }));

  // A second export overwrites the file; No leaves it unopened.
  card.setFieldText(QStringLiteral("txtImmobile"), QStringLiteral("Attico"));
  card.command(QStringLiteral("PDF"))->click();
  EXPECT_EQ(ui.opened.size(), 1u);
  EXPECT_TRUE(SimplifiedLines(PdfText(pdf)).contains(QStringLiteral("Descrizione immobile: Attico")));
  // Exporting must not create the property archive file in the test folder.
  EXPECT_FALSE(QFile::exists(folder.file(QString::fromLatin1(kPropertyFile))));  // the archive is never touched
}

// Stampa prints to the file path given in printAnswers, and that file's text is read back.
// Anteprima must open exactly one named dialog and no message boxes.
TEST_F(PropertySheet, PrintAndPreviewGoThroughTheirDialogs) {
  auto& card = OpenProperty();
  card.setFieldText(QStringLiteral("txtImmobile"), QStringLiteral("Monolocale"));
  const QString printed = folder.file(QStringLiteral("stampa.pdf"));
  ui.printAnswers = {printed};
  card.command(QStringLiteral("Stampa"))->click();
  EXPECT_TRUE(SimplifiedLines(PdfText(printed)).contains(QStringLiteral("Descrizione immobile: Monolocale")));

  QString previewName;
  // The script runs on the next dialog shown and records its object name, which proves that a
  // named preview dialog was opened.
  ui.dialogScripts.push_back([&](QDialog& d) { previewName = d.objectName(); });
  card.command(QStringLiteral("Anteprima"))->click();
  EXPECT_EQ(ui.dialogsShown.size(), 1);
  EXPECT_FALSE(previewName.isEmpty());
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
