// The export of the properties archive, opened with Excel on the property
// card; the file is read back byte for byte and as a spreadsheet program
// reads it.
#include "properties/PropertyExport.h"
#include "shell/HelpWindows.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/Shots.h"

#include "properties/tests/PropertyTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace domarel;
using domarel::testing::ReadAll;

namespace {

using Fields = std::initializer_list<std::pair<const char*, QString>>;

// The header row of the file: text and width of each of the 25 columns.
const std::pair<const char*, int> kHeaders[] = {
    {"Descrizione immobile", 350},      {"Tipologia", 250},
    {"Indirizzo", 300},                 {"Comune", 300},
    {"Anno costruzione", 200},          {"Utilizzo", 250},
    {"Costituzione", 350},              {"Accessori", 300},
    {"Valore di mercato", 200},         {"Dati in tabelle millesimali", 300},
    {"Tasse comunali", 250},            {"Categoria catastale", 200},
    {"Rendita catastale", 200},         {"Cognome e nome Locatore", 250},
    {"Codice fiscale Locatore", 250},   {"Perc. di possesso", 200},
    {"Tel. cellulare Locatore", 200},   {"Comproprietari", 350},
    {"Cognome e nome Conduttore", 250}, {"Codice fiscale Conduttore", 250},
    {"Tel. cellulare Conduttore", 200}, {"Persone conviventi", 350},
    {"Codice ID Contratto", 250},       {"Periodicit\xe0 rata canone", 280},
    {"Importo rata canone", 200},
};

// The rows of a written page, each as its cell contents.
std::vector<std::vector<QByteArray>> Rows(const QByteArray& page) {
  // Scans each "<tr>" up to its "</tr>" and splits the row text on '<'. Each piece starting with
  // "td " (an opening cell tag with attributes) yields the text after its first '>'. Example:
  // "<tr><td w=1>x</td></tr>" splits into "", "td w=1>x", "/td>", which gives the single cell "x".
  // The header row counts as a row, so a file with three records gives four rows.
  std::vector<std::vector<QByteArray>> rows;
  qsizetype at = 0;
  while ((at = page.indexOf("<tr>", at)) >= 0) {
    const qsizetype end = page.indexOf("</tr>", at);
    std::vector<QByteArray> cells;
    for (const QByteArray& piece : page.mid(at + 4, end - at - 4).split('<'))
      if (piece.startsWith("td ")) cells.push_back(piece.mid(piece.indexOf('>') + 1));
    rows.push_back(cells);
    // Resumes the search at this row's closing tag, so the next "<tr>" found is the next row.
    at = end;
  }
  return rows;
}

// Fills the property archive and drives the export dialog that the Excel command of the property
// card opens.
class PropertyExport : public domarel::testing::PropertyTest {
 protected:
  // Each call adds exactly one record at the end of the archive, so the order of calls is the
  // record order that the grid numbers 1, 2, 3.
  void Append(Fields fields) {
    ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
    Record r(PropertyRecord());
    for (const auto& [name, value] : fields) r.setText(name, value);
    file.append(r.bytes());
    file.close();
  }
  // A full property, one with nothing but a municipality, one with nothing.
  void ThreeProperties() {
    // The full record mixes markup characters ("<b>&"), accented letters and the euro sign so the
    // tests can check escaping and encoding. Its Foglio01 and File01 values must not reach the
    // file.
    Append({{"Immobile", QStringLiteral("Appartamento al mare <b>&")},
            {"Tipologia", QStringLiteral("Appartamento")},
            {"Via01", QStringLiteral("Via")},
            {"Indirizzo01", QStringLiteral("dei Mille")},
            {"Civico01", QStringLiteral("12/A")},
            {"Cap01", QStringLiteral("47121")},
            {"Comune01", QStringLiteral("Forl\u00ec")},
            {"Prov01", QStringLiteral("FC")},
            {"AnnoCostruz01", QStringLiteral("1975")},
            {"Utilizzo", QStringLiteral("Abitativo")},
            {"Volume", QStringLiteral("300")},
            {"Superficie", QStringLiteral("100")},
            {"Vani", QStringLiteral("4")},
            {"Mercato", QStringLiteral("\u20ac 250.000")},
            {"Categoria01", QStringLiteral("A/2")},
            {"ImpRend01", QStringLiteral("1234")},
            {"CentRend01", QStringLiteral("56")},
            {"CognomeLoc01", QStringLiteral("Nicol\u00f2")},
            {"NomeLoc01", QStringLiteral("Mario")},
            {"CodFiscLoc01", QStringLiteral("NCLMRA80A01D704X")},
            {"ImpPoss01", QStringLiteral("50")},
            {"CentPoss01", QStringLiteral("00")},
            {"CognomeCon01", QStringLiteral("Verdi")},
            {"Periodicita", QStringLiteral("Rata canone di locazione mensile")},
            {"ImpRata", QStringLiteral("450")},
            {"CentRata", QStringLiteral("00")},
            {"Foglio01", QStringLiteral("segreto")},
            {"File01", QStringLiteral("planimetria.pdf")}});
    // The second record has nothing but a municipality. The third is blank in every field and
    // shows which separators the composed cells keep when their parts are empty.
    Append({{"Comune01", QStringLiteral("Roma")}});
    Append({});
  }
  // Queues a script for the next dialog, then clicks Excel. `ran` proves the dialog really
  // appeared: otherwise body never runs and all of its expectations would pass unnoticed.
  void WithExport(const std::function<void(ExportDialog&)>& body) {
    RecordCard& card = OpenCard("frmImmobili");
    bool ran = false;
    ui.dialogScripts.push_back([&](QDialog& d) {
      ran = true;
      body(static_cast<ExportDialog&>(d));
    });
    card.command(QStringLiteral("Excel"))->click();
    EXPECT_TRUE(ran);
  }
  static QString Cell(ExportDialog& d, int row, const char* column) {
    const QModelIndex index = d.grdRecords->model()->index(row, d.gridColumn(QString::fromLatin1(column)));
    return index.isValid() ? index.data().toString() : QStringLiteral("<none>");
  }
  QString File(const char* name) const { return folder.file(QString::fromLatin1(name)); }
};

TEST_F(PropertyExport, ExcelOnThePropertyCardShowsComposedCells) {
  ThreeProperties();
  WithExport([&](ExportDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmExpImmobili"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Esporta archivio immobili in Microsoft Excel"));
    QTableView* grid = d.grdRecords;
    const QAbstractItemModel* model = grid->model();
    // The grid has 26 columns, one more than the file's 25. Column 0 is colNum, which holds each
    // record's 1-based position. Grid headers sit one column to the right of the file's:
    // Periodicità is grid column 24 but file column 23.
    ASSERT_EQ(model->columnCount(), 26);
    ASSERT_EQ(model->rowCount(), 3);
    // The grid header and width differ from the file's "Descrizione immobile" at 350.
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrizione Immobile"));
    EXPECT_EQ(model->headerData(24, Qt::Horizontal).toString(), QStringLiteral("Periodicit\u00e0 rata canone"));
    EXPECT_EQ(grid->columnWidth(1), 300);
    EXPECT_EQ(grid->columnWidth(12), 150);
    // Composed cells keep their separators when parts are empty. The address joins three parts
    // with single spaces, so an empty address is two blanks. "Cap Comune Prov" with only Roma
    // gives " Roma ". Whole and cents joined by a comma give "," when both are empty. The tenant
    // with a surname and no name gives "Verdi ".
    const struct {
      const char* column;
      QString full, onlyMunicipality, empty;
    } cells[] = {
        {"colNum", QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
        {"colIndirizzo", QStringLiteral("Via dei Mille 12/A"), QStringLiteral("  "), QStringLiteral("  ")},
        {"colComune", QStringLiteral("47121 Forl\u00ec FC"), QStringLiteral(" Roma "), QStringLiteral("  ")},
        {"colCostituzione", QStringLiteral("Volume: 300 Superficie: 100 Vani: 4"),
         QStringLiteral("Volume:  Superficie:  Vani: "), QStringLiteral("Volume:  Superficie:  Vani: ")},
        {"colRendita", QStringLiteral("1234,56"), QStringLiteral(","), QStringLiteral(",")},
        {"colLocatore", QStringLiteral("Nicol\u00f2 Mario"), QStringLiteral(" "), QStringLiteral(" ")},
        {"colPercPossesso", QStringLiteral("50,00"), QStringLiteral(","), QStringLiteral(",")},
        {"colConduttore", QStringLiteral("Verdi "), QStringLiteral(" "), QStringLiteral(" ")},
        {"colRataCanone", QStringLiteral("450,00"), QStringLiteral(","), QStringLiteral(",")},
        {"colMercato", QStringLiteral("\u20ac 250.000"), QString(), QString()},
    };
    // Checks every listed column on all three rows and names the column when a check fails.
    for (const auto& c : cells) {
      EXPECT_EQ(Cell(d, 0, c.column), c.full) << c.column;
      EXPECT_EQ(Cell(d, 1, c.column), c.onlyMunicipality) << c.column;
      EXPECT_EQ(Cell(d, 2, c.column), c.empty) << c.column;
    }
    // Only these 11 columns are editable. The loop checks all 26 columns of row 0 both ways, so an
    // extra editable column also fails.
    const QList<int> editable{6, 14, 16, 17, 18, 19, 21, 22, 23, 24, 25};
    for (int c = 0; c < 26; ++c)
      EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), editable.contains(c)) << "column " << c;

    // Queued from inside the export dialog's script, so it runs for the help window that cmdGuida
    // opens over the export dialog.
    QString topic, text;
    ui.dialogScripts.push_back([&](QDialog& help) {
      topic = static_cast<TfrmGuida&>(help).lblTitolo->text();
      text = static_cast<TfrmGuida&>(help).txtGuida->toPlainText();
    });
    d.cmdGuida->click();
    EXPECT_EQ(topic, QStringLiteral("Esportazione archivio immobili in Microsoft Excel."));
    // Paragraphs are separated by blank lines, and the help holds exactly three.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].startsWith(
        QStringLiteral("Il pulsante Esporta archivio consente di esportare le schede degli immobili in un foglio")));
  });
}

TEST_F(PropertyExport, TheFileHoldsTwentyFiveTrimmedCellsPerRow) {
  ThreeProperties();
  WithExport([&](ExportDialog& d) {
    // Both confirmations are answered yes. The test then expects exactly one opened URL, the
    // written file.
    ui.confirmAnswers = {true, true};
    d.cmdEsporta->click();
  });
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(File("Immobili.xls")));
  const QByteArray page = ReadAll(File("Immobili.xls"));
  EXPECT_TRUE(page.contains("<x:Name>Riepilogo Immobili</x:Name>"));
  // Foglio01 and File01 values from the first record must not be exported.
  EXPECT_FALSE(page.contains("segreto"));
  EXPECT_FALSE(page.contains("planimetria"));
  EXPECT_FALSE(page.contains('\n'));
  // The header row is rebuilt byte for byte from kHeaders: bold, left-aligned cells with a width
  // attribute. Its Latin-1 bytes (\xe0) show the file is written in a single-byte encoding, not
  // UTF-8.
  QByteArray header = "<tr>";
  for (const auto& [text, width] : kHeaders)
    header += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + text + "</td>";
  EXPECT_TRUE(page.contains(header + "</tr>"));

  // rows[0] is the header, and rows 1 to 3 are the records in archive order.
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 25u);
  // File cells are trimmed, unlike the grid: "Verdi" without its trailing blank, and "Volume:
  // Superficie:  Vani:" keeps its inner double blanks but loses the last one. The markup is
  // escaped as &lt; &gt; &amp;. The euro sign is the single byte 0x80 of Windows-1252.
  const std::vector<QByteArray> full = {
      "Appartamento al mare &lt;b&gt;&amp;", "Appartamento", "Via dei Mille 12/A", "47121 Forl\xec FC", "1975",
      "Abitativo", "Volume: 300 Superficie: 100 Vani: 4", "", "\x80 250.000", "", "", "A/2", "1234,56",
      "Nicol\xf2 Mario", "NCLMRA80A01D704X", "50,00", "", "", "Verdi", "", "", "", "",
      "Rata canone di locazione mensile", "450,00"};
  EXPECT_EQ(rows[1], full);
  EXPECT_EQ(rows[2][2], "");
  EXPECT_EQ(rows[2][3], "Roma");
  EXPECT_EQ(rows[3][6], "Volume:  Superficie:  Vani:");
  EXPECT_EQ(rows[3][12], ",");
  // The empty tenant cell is "" in the file, while the grid showed " ".
  EXPECT_EQ(rows[3][13], "");
  EXPECT_EQ(rows[3][24], ",");
}

TEST_F(PropertyExport, ASpreadsheetProgramReadsTheComposedCellsAccentsAndEuro) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  // Skips rather than fails where LibreOffice is not installed.
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  ThreeProperties();
  WithExport([&](ExportDialog& d) {
    // The second confirmation is answered no. The file is read afterwards anyway, so it is written
    // before that answer.
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });

  QString errors;
  // Has the spreadsheet program read the file back as rows of text. Its error output is printed
  // when nothing comes back.
  auto rows = domarel::testing::OfficeSheetRows(File("Immobili.xls"), &errors);
  ASSERT_FALSE(rows.empty()) << errors.toStdString();
  ASSERT_EQ(rows.size(), 4u);
  for (auto& row : rows)
    while (row.size() < 25) row << QString();  // trailing empty cells may be left out
  EXPECT_EQ(rows[0][0], QStringLiteral("Descrizione immobile"));
  EXPECT_EQ(rows[0][23], QStringLiteral("Periodicit\u00e0 rata canone"));
  EXPECT_EQ(rows[0][24], QStringLiteral("Importo rata canone"));
  const struct {
    int row, column;
    QString text;
  } cells[] = {
      {1, 0, QStringLiteral("Appartamento al mare <b>&")},
      {1, 2, QStringLiteral("Via dei Mille 12/A")},
      {1, 3, QStringLiteral("47121 Forl\u00ec FC")},
      {1, 6, QStringLiteral("Volume: 300 Superficie: 100 Vani: 4")},
      {1, 8, QStringLiteral("\u20ac 250.000")},
      {1, 12, QStringLiteral("1234,56")},
      {1, 13, QStringLiteral("Nicol\u00f2 Mario")},
      {1, 24, QStringLiteral("450,00")},
      {2, 2, QString()},
      {2, 3, QStringLiteral("Roma")},
      // A page collapses runs of blanks, as it does in every HTML cell.
      {3, 6, QStringLiteral("Volume: Superficie: Vani:")},
      {3, 12, QStringLiteral(",")},
  };
  for (const auto& c : cells) EXPECT_EQ(rows[c.row][c.column], c.text) << c.row << "," << c.column;
}

// Pictures of the export for a look, on screens of 1024x600 and 1366x768:
// set DOMAREL_SHOTS to a folder to write them.
TEST_F(PropertyExport, Pictures) {
  // Runs only when DOMAREL_SHOTS names a folder, which is created if missing.
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  QDir().mkpath(dir);
  ThreeProperties();
  WithExport([&](ExportDialog& d) {
    // Lets the dialog finish its layout before it is captured.
    QApplication::processEvents();
    domarel::testing::SaveOnScreens(d, dir, QStringLiteral("esporta-immobili"));
  });
}

}  // namespace
