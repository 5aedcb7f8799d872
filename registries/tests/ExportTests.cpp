// The landlord and tenant exports, opened from their cards and driven through
// their controls; the files they write are read back byte for byte and, where
// LibreOffice is installed, as a spreadsheet program reads them.
#include "registries/Cards.h"
#include "registries/Exports.h"
#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/TempFolder.h"

#include "registries/tests/RegistryTest.h"
#include "common/testing/Keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::OfficeSheetRows;
using domarel::testing::ScriptedPlatform;
using domarel::testing::ReadAll;
using domarel::testing::TempProgramFolder;
using domarel::testing::WriteAll;

namespace {

using Fields = std::initializer_list<std::pair<const char*, QString>>;

// Expected start of every written page, up to the opening table tag; only the worksheet name
// varies. The page declares windows-1252, so expected bytes for non-ASCII text are written in that
// encoding.
QByteArray PageStart(const char* worksheet) {
  return QByteArray(
             "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
             "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
             "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>") +
         worksheet +
         "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
         "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
         "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
         "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
         "</head><body><table x:str>";
}

// Header row of the landlord export: 25 bold cells with fixed widths, in file column order. The
// byte \xe0 is à in windows-1252.
QByteArray LandlordHeaderRow() {
  const std::pair<const char*, int> headers[] = {
      {"Cognome Locatore", 250},        {"Nome Locatore", 250},
      {"Codice Fiscale Locatore", 200}, {"Comune di nascita", 250},
      {"Data di nascita", 200},         {"Comune di domicilio fiscale", 250},
      {"Via e numero civico", 300},     {"CAP", 150},
      {"Telefono preferenziale", 250},  {"Partita IVA Locatore", 250},
      {"Tel. casa", 200},               {"Tel. ufficio", 200},
      {"Tel. cellulare", 200},          {"Fax", 200},
      {"E-mail", 250},                  {"Immobili di propriet\xe0", 350},
      {"Comproprietari", 350},          {"Tipo documento", 250},
      {"Numero documento", 250},        {"Ente di rilascio", 250},
      {"Data di rilascio", 200},        {"Rappresentante legale", 250},
      {"Agenzia immobiliare", 250},     {"Recapito telefonico Agenzia", 200},
      {"Persona di contatto in Agenzia", 280},
  };
  QByteArray row = "<tr>";
  for (const auto& [text, width] : headers)
    row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + text + "</td>";
  return row + "</tr>";
}

// Every data cell carries the same text style, mso-number-format '@', so expected rows differ only
// in their cell contents.
QByteArray DataRow(const std::vector<QByteArray>& cells) {
  QByteArray row = "<tr>";
  for (const auto& c : cells)
    row += "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + c + "</td>";
  return row + "</tr>";
}

// The rows of a written page, each as its cell contents.
std::vector<std::vector<QByteArray>> Rows(const QByteArray& page) {
  // Finds each "<tr>" and its "</tr>", splits the row on '<' and keeps the pieces starting "td ",
  // which are opening cell tags, taking the text after their '>'. For example, "<tr><td
  // a>X</td></tr>" gives the pieces "td a>X" and "/td>", hence {"X"}. This relies on cell text
  // having '<' escaped.
  std::vector<std::vector<QByteArray>> rows;
  qsizetype at = 0;
  while ((at = page.indexOf("<tr>", at)) >= 0) {
    const qsizetype end = page.indexOf("</tr>", at);
    std::vector<QByteArray> cells;
    for (const QByteArray& piece : page.mid(at + 4, end - at - 4).split('<')) {
      if (!piece.startsWith("td ")) continue;
      cells.push_back(piece.mid(piece.indexOf('>') + 1));
    }
    rows.push_back(cells);
    // Resuming at the row's end finds the next row.
    at = end;
  }
  return rows;
}

// Fixture for the export tests. Its helpers write archives directly, open an export from a card
// and read grid cells by column name.
class Exports : public domarel::testing::RegistryTest {
 protected:
  // Appends one record to the named archive; fields not listed keep the values of a new Record.
  void Append(const char* archive, const RecordLayout& layout, Fields fields) {
    ArchiveFile file(QString::fromLatin1(archive), layout.recordSize());
    Record r(layout);
    for (const auto& [name, value] : fields) r.setText(name, value);
    file.append(r.bytes());
    file.close();
  }

  // Two landlords: special characters, composed cells with empty parts, and
  // fields that are never exported.
  void TwoLandlords() {
    // The first landlord has characters the page must escape or encode (ò, <, &, €, quotes). It
    // also has SessoLoc01, DataSca, CodFiscRap, ClausoleAge and File01 set, none of which appears
    // in any expected cell.
    Append(kLandlordFile, LandlordRecord(),
           {{"CognomeLoc01", QStringLiteral("Nicol\u00f2 <b>&")},
            {"NomeLoc01", QStringLiteral("Mario")},
            {"SessoLoc01", QStringLiteral("M")},
            {"CodFiscLoc01", QStringLiteral("RSSMRA80A01F205X")},
            {"ComuneLoc01", QStringLiteral("Milano")},
            {"ProvLoc01", QStringLiteral("MI")},
            {"DataNascLoc01", QStringLiteral("01/01/1980")},
            {"ComuneDom", QStringLiteral("Forl\u00ec")},
            {"ProvDom", QStringLiteral("FC")},
            {"ViaDom", QStringLiteral("Via Roma, 1")},
            {"CapLoc01", QStringLiteral("47121")},
            {"Immobili", QStringLiteral("Box \u20ac 30 \"centro\"")},
            {"DataSca", QStringLiteral("31/12/2030")},
            {"CognomeRap", QStringLiteral("Bianchi")},
            {"CodFiscRap", QStringLiteral("BNCLGU70A01H501Z")},
            {"ClausoleAge", QStringLiteral("segreto")},
            {"File01", QStringLiteral("contratto.pdf")}});
    // The second landlord sets only the surname, the fiscal province and the agency contact, so
    // its composed cells have empty parts.
    Append(kLandlordFile, LandlordRecord(),
           {{"CognomeLoc01", QStringLiteral("Perr\u00e8")},
            {"ProvDom", QStringLiteral("RM")},
            {"ContattoAge", QStringLiteral("Anna")}});
  }

  // Clicks Excel on the card and runs body on the export dialog while it is shown.
  void WithExport(const char* card, const std::function<void(ExportDialog&)>& body) {
    // The dialog is shown and finished within the Excel click, so the script must be queued before
    // the click; ran confirms it was actually shown.
    auto& c = OpenCard(card);
    bool ran = false;
    ui.dialogScripts.push_back([&](QDialog& d) {
      ran = true;
      body(static_cast<ExportDialog&>(d));
    });
    c.command(QStringLiteral("Excel"))->click();
    EXPECT_TRUE(ran);
  }

  static QString Cell(ExportDialog& d, int row, const char* column) {
    const QModelIndex index = d.grdRecords->model()->index(row, d.gridColumn(QString::fromLatin1(column)));
    return index.isValid() ? index.data().toString() : QStringLiteral("<none>");
  }

  // Path of a file inside the test's program folder.
  QString File(const char* name) const { return folder.file(QString::fromLatin1(name)); }

};

// Opens the landlord export over TwoLandlords and checks the grid's shape, headers, sizes,
// composed cells and which columns accept edits.
TEST_F(Exports, ExcelOnTheLandlordCardShowsTheWholeArchiveInTheGrid) {
  TwoLandlords();
  WithExport("frmLocatori", [&](ExportDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmExpLocatori"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Esporta archivio Locatori in Microsoft Excel"));
    EXPECT_EQ(d.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QTableView* grid = d.grdRecords;
    QAbstractItemModel* model = grid->model();
    // 26 columns: "N." plus the 25 columns that the file header has.
    ASSERT_EQ(model->columnCount(), 26);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Codice fiscale Locatore"));
    EXPECT_EQ(model->headerData(16, Qt::Horizontal).toString(), QStringLiteral("Immobili di propriet\u00e0"));
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(5), 150);
    EXPECT_EQ(grid->columnWidth(16), 300);
    EXPECT_EQ(grid->rowHeight(1), 21);

    // Composed cells join their parts with a space even when parts are empty. So the second
    // landlord's birthplace is " " and its fiscal town " RM", and the representative without a
    // first name is "Bianchi ".
    const struct {
      const char* column;
      QString first, second;
    } cells[] = {
        {"colNum", QStringLiteral("1"), QStringLiteral("2")},
        {"colCognomeLoc01", QStringLiteral("Nicol\u00f2 <b>&"), QStringLiteral("Perr\u00e8")},
        {"colComuneLoc01", QStringLiteral("Milano MI"), QStringLiteral(" ")},
        {"colComuneDom", QStringLiteral("Forl\u00ec FC"), QStringLiteral(" RM")},
        {"colImmobili", QStringLiteral("Box \u20ac 30 \"centro\""), QString()},
        {"colRappresentante", QStringLiteral("Bianchi "), QStringLiteral(" ")},
        {"colContattoAge", QString(), QStringLiteral("Anna")},
    };
    for (const auto& c : cells) {
      EXPECT_EQ(Cell(d, 0, c.column), c.first) << c.column;
      EXPECT_EQ(Cell(d, 1, c.column), c.second) << c.column;
    }
    // Only these columns accept edits, checked on the first row for every column.
    const QList<int> editable{7, 13, 16, 17, 18, 19, 21, 22, 23, 24, 25};
    for (int c = 0; c < 26; ++c)
      EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), editable.contains(c)) << "column " << c;
  });
  // Only the export dialog was shown, with no message box.
  EXPECT_EQ(ui.dialogsShown, QStringList{QStringLiteral("frmExpLocatori")});
  EXPECT_TRUE(ui.boxes.empty());
}

// The file must match the grid, including an edit still open in its editor when Esporta is
// clicked.
TEST_F(Exports, LandlordFileHoldsTheGridAsShownIncludingTypedCells) {
  TwoLandlords();
  WithExport("frmLocatori", [&](ExportDialog& d) {
    // The user types into an editable cell and clicks Esporta without leaving it.
    QTableView* grid = d.grdRecords;
    // Row 1 is the second landlord, whose street is empty in the archive.
    grid->setCurrentIndex(grid->model()->index(1, d.gridColumn(QStringLiteral("colViaDom"))));
    grid->edit(grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // The typed " Łódź" begins with a space, which the file trims.
    domarel::testing::TypeToFocus(QStringLiteral(" \u0141\u00f3d\u017a"));
    // Yes to writing the file, no to opening it.
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });
  // Expected first row: <, >, & and quotes become entities, and ò, ì and € become windows-1252
  // bytes. "Bianchi " loses its trailing space, and the unexported fields are absent.
  const std::vector<QByteArray> first = {
      "Nicol\xf2 &lt;b&gt;&amp;", "Mario", "RSSMRA80A01F205X", "Milano MI", "01/01/1980", "Forl\xec FC",
      "Via Roma, 1", "47121", "", "", "", "", "", "", "", "Box \x80 30 &quot;centro&quot;", "", "", "", "", "", "Bianchi",
      "", "", ""};
  // The second row is empty except for the surname, "RM" trimmed from " RM", the typed street and
  // the agency contact; cells holding " " trim to empty. Ł and ź, which windows-1252 lacks, are
  // written as numeric character references.
  std::vector<QByteArray> second(25);
  second[0] = "Perr\xe8";
  second[5] = "RM";
  second[6] = "&#321;\xf3" "d&#378;";
  second[24] = "Anna";
  const QByteArray written = ReadAll(File("Locatori.xls"));
  EXPECT_EQ(written, PageStart("Riepilogo Anagrafica Locatori") + LandlordHeaderRow() + DataRow(first) +
                         DataRow(second) + "</table></body></html>");
  // Both questions were asked in order, and answering no to the second opened nothing.
  EXPECT_EQ(ui.confirmations, (QStringList{exportmsg::kAsk, exportmsg::kDone}));
  EXPECT_TRUE(ui.opened.empty());
  EXPECT_TRUE(ui.boxes.empty());
  // The archive itself is not touched by typing in the grid.
  Record back(LandlordRecord());
  ArchiveFile archive(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
  archive.read(2, back.bytes());
  EXPECT_EQ(back.text("ViaDom"), QString());
}

// Each case answers the two export questions differently. A placeholder file written first shows
// whether the file was replaced, and ui.opened shows whether it was opened.
TEST_F(Exports, TheTwoQuestionsDecideWhatIsWrittenAndOpened) {
  const struct {
    std::deque<bool> answers;
    bool written;
    bool opened;
  } cases[] = {
      {{false}, false, false},
      {{true, false}, true, false},
      {{true, true}, true, true},
  };
  TwoLandlords();
  for (const auto& c : cases) {
    // "vecchio" is the old content, so an unchanged file means nothing was written.
    ASSERT_TRUE(WriteAll(File("Locatori.xls"), "vecchio"));
    ui.clear();
    WithExport("frmLocatori", [&](ExportDialog& d) {
      ui.confirmAnswers = c.answers;
      d.cmdEsporta->click();
    });
    const QByteArray file = ReadAll(File("Locatori.xls"));
    // Refusing the first question means no second one, so the count of questions equals the count
    // of answers.
    EXPECT_EQ(file == "vecchio", !c.written);
    EXPECT_EQ(ui.confirmations.size(), c.answers.size());
    if (c.opened) {
      ASSERT_EQ(ui.opened.size(), 1u);
      EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(File("Locatori.xls")));
    } else {
      EXPECT_TRUE(ui.opened.empty());
    }
    EXPECT_TRUE(ui.boxes.empty());
    // Closing the card lets the next case open it again through WithExport.
    OpenCard("frmLocatori").close();
  }
}

// With no tenant archive, the export creates it empty, shows no rows and still writes the header
// row.
TEST_F(Exports, AnEmptyArchiveGivesTheHeaderRowAlone) {
  WithExport("frmConduttori", [&](ExportDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Esporta archivio Conduttori in Microsoft Excel"));
    EXPECT_EQ(d.grdRecords->model()->rowCount(), 0);
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });
  EXPECT_TRUE(QFile::exists(File(kTenantFile)));  // a missing archive is created empty
  const QByteArray page = ReadAll(File("Conduttori.xls"));
  // The tenant header runs from "Cognome e nome" to "Importo rata canone", and Rows finds 25
  // header cells.
  EXPECT_TRUE(page.startsWith(PageStart("Riepilogo Anagrafica Conduttori") +
                              "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome</td>"));
  EXPECT_TRUE(page.endsWith(
      "<td style=\"text-align: left; font-weight: bold;\" width=250>Importo rata canone</td></tr></table></body></html>"));
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), 25u);
}

// Tenant grid cells are built from several fields; the file holds the same text trimmed and
// encoded.
TEST_F(Exports, TenantCellsAreComposedInTheGridAndTrimmedInTheFile) {
  Append(kTenantFile, TenantRecord(),
         {{"CognomeCon01", QStringLiteral("Verdi")},
          {"NomeCon01", QStringLiteral("Luca")},
          {"ComuneCon01", QStringLiteral("Cant\u00f9")},
          {"ProvCon01", QStringLiteral("CO")},
          {"CodiceDest", QStringLiteral("ABC1234")},
          {"PecDest", QStringLiteral("luca@pec.it")},
          {"Pagamento", QStringLiteral("Bonifico & contanti")},
          {"ImpRata", QStringLiteral("450")},
          {"CentRata", QStringLiteral("00")},
          {"StatoImm", QStringLiteral("buono")}});
  Append(kTenantFile, TenantRecord(), {{"DenominazioneCliente", QStringLiteral("Ditta S.r.l.")}});
  WithExport("frmConduttori", [&](ExportDialog& d) {
    ASSERT_EQ(d.grdRecords->model()->rowCount(), 2);
    EXPECT_EQ(Cell(d, 0, "colConduttore"), QStringLiteral("Verdi Luca"));
    EXPECT_EQ(Cell(d, 0, "colComuneCon01"), QStringLiteral("Cant\u00f9 CO"));
    // colPecDest shows CodiceDest, and the PEC address itself is written nowhere.
    EXPECT_EQ(Cell(d, 0, "colPecDest"), QStringLiteral("ABC1234"));
    // The amount joins "€ ", ImpRata, "," and CentRata, so a record without an amount shows "€ ,".
    EXPECT_EQ(Cell(d, 0, "colImpRata"), QStringLiteral("\u20ac 450,00"));
    EXPECT_EQ(Cell(d, 1, "colConduttore"), QStringLiteral(" "));
    EXPECT_EQ(Cell(d, 1, "colDitta"), QStringLiteral("Ditta S.r.l."));
    EXPECT_EQ(Cell(d, 1, "colImpRata"), QStringLiteral("\u20ac ,"));
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });
  const QByteArray page = ReadAll(File("Conduttori.xls"));
  // Neither PecDest nor StatoImm is exported.
  EXPECT_FALSE(page.contains("luca@pec.it"));
  EXPECT_FALSE(page.contains("buono"));
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 25u);
  // File row 1 is the first tenant, since row 0 is the header. Column 13 holds the code, 22 the
  // escaped payment, and 24 the amount with € as byte 0x80.
  EXPECT_EQ(rows[1][0], "Verdi Luca");
  EXPECT_EQ(rows[1][3], "Cant\xf9 CO");
  EXPECT_EQ(rows[1][13], "ABC1234");
  EXPECT_EQ(rows[1][22], "Bonifico &amp; contanti");
  EXPECT_EQ(rows[1][24], "\x80 450,00");
  // The second tenant's " " name trims to an empty cell.
  EXPECT_EQ(rows[2][0], "");
  EXPECT_EQ(rows[2][1], "Ditta S.r.l.");
  EXPECT_EQ(rows[2][24], "\x80 ,");
}

// Checks first that the folder can be made read-only, skipping otherwise, before any data is
// written.
TEST_F(Exports, AFolderThatCannotBeWrittenKeepsThePreviousFileAndSaysSo) {
  {
    ReadOnlyGuard probe(folder.path());
    if (!probe.active()) GTEST_SKIP() << "cannot lock a folder here";
  }
  TwoLandlords();
  WriteAll(File("Locatori.xls"), "vecchio");
  WithExport("frmLocatori", [&](ExportDialog& d) {
    {
      // While the folder is read-only, Esporta shows a Plain export-failure box after the first
      // question only, and keeps both the old file and the grid rows.
      ReadOnlyGuard guard(folder.path());
      ui.confirmAnswers = {true, true};
      d.cmdEsporta->click();
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.last().kind, BoxKind::Plain);
      EXPECT_EQ(ui.last().text, msg::kExportFailure);
      EXPECT_EQ(ui.confirmations, QStringList{exportmsg::kAsk});  // no success question
      EXPECT_TRUE(ui.opened.empty());
      EXPECT_EQ(ReadAll(File("Locatori.xls")), "vecchio");
      EXPECT_EQ(d.grdRecords->model()->rowCount(), 2);
    }
    // Once the folder can be written again, the same dialog exports.
    ui.confirmAnswers = {true, false};
    // Once the guard is gone, the same dialog exports: the header plus two rows.
    d.cmdEsporta->click();
    EXPECT_EQ(Rows(ReadAll(File("Locatori.xls"))).size(), 3u);
  });
  // Only the archive and Locatori.xls remain in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file left
}

// A dialog whose filling fails at the record named "Guasto", as a read error
// or a value that does not convert would.
class BreaksAtGuasto : public ExportDialog {
 public:
  // The landlord export with the landlord spec, changed only in lists.
  explicit BreaksAtGuasto(QWidget* owner) : ExportDialog(owner, LandlordExportSpec()) {}

 protected:
  // lists decides per record while the grid fills. Throwing ArchiveError at "Guasto" makes the
  // filling fail there.
  bool lists(const Record& record) const override {
    if (record.text("CognomeLoc01") == QLatin1String("Guasto")) throw ArchiveError("read failed");
    return true;
  }
};

// The records are Nicolò, Perrè, Guasto and Ultimo; filling stops at the third, so Ultimo never
// reaches the grid.
TEST_F(Exports, AFailedFillingIsReportedAndNeverExported) {
  TwoLandlords();
  Append(kLandlordFile, LandlordRecord(), {{"CognomeLoc01", QStringLiteral("Guasto")}});
  Append(kLandlordFile, LandlordRecord(), {{"CognomeLoc01", QStringLiteral("Ultimo")}});
  WriteAll(File("Locatori.xls"), "vecchio");

  // By the time the dialog shows, the fill error has been reported and complete() is false;
  // Esporta then reports the failure again instead of asking or writing.
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<ExportDialog&>(dialog);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Error);
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
    EXPECT_EQ(d.grdRecords->model()->rowCount(), 2);  // the rows read so far, no padding
    EXPECT_FALSE(d.complete());
    ui.confirmAnswers = {true, true};
    d.cmdEsporta->click();
    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
  });
  // RunDialog builds and shows a BreaksAtGuasto with no extra setup; the queued script does the
  // checks.
  RunDialog<BreaksAtGuasto>(nullptr, std::function<void(BreaksAtGuasto&)>());
  // No question was asked, and the placeholder file survives.
  EXPECT_TRUE(ui.confirmations.isEmpty());
  EXPECT_EQ(ReadAll(File("Locatori.xls")), "vecchio");

  // An archive that cannot be opened at all: the same through the card.
  ui.clear();
  // A read-only archive cannot be opened for the export at all: the grid stays empty, and both the
  // filling and Esporta report the failure.
  ReadOnlyGuard guard(File(kLandlordFile));
  if (!guard.active()) GTEST_SKIP() << "cannot lock a file here";
  WithExport("frmLocatori", [&](ExportDialog& d) {
    EXPECT_EQ(d.grdRecords->model()->rowCount(), 0);
    ui.confirmAnswers = {true, true};
    d.cmdEsporta->click();
  });
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, msg::kArchiveFailure);
  EXPECT_EQ(ui.boxes[1].text, msg::kArchiveFailure);
  EXPECT_TRUE(ui.confirmations.isEmpty());
  EXPECT_EQ(ReadAll(File("Locatori.xls")), "vecchio");
}

// Hover hints, help and exit on the tenant export.
TEST_F(Exports, HintsHelpAndExit) {
  WithExport("frmConduttori", [&](ExportDialog& d) {
    QEvent enter(QEvent::Enter);
    // Entering each widget sets panInfo. The grid viewport, shpInfo and panContainer set it empty,
    // so each of them also clears the previous hint.
    const std::pair<QWidget*, QString> hints[] = {
        {d.cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {d.grdRecords->viewport(), QString()},
        {d.cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {d.findChild<QWidget*>(QStringLiteral("shpInfo")), QString()},
        {d.cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
        {d.findChild<QWidget*>(QStringLiteral("panContainer")), QString()},
    };
    for (const auto& [widget, text] : hints) {
      ASSERT_NE(widget, nullptr);
      QApplication::sendEvent(widget, &enter);
      EXPECT_EQ(d.panInfo->text(), text) << widget->objectName().toStdString();
    }

    QString topic, text;
    // Captures the help window's title and text when it is shown.
    ui.dialogScripts.push_back([&](QDialog& help) {
      topic = static_cast<TfrmGuida&>(help).lblTitolo->text();
      text = static_cast<TfrmGuida&>(help).txtGuida->toPlainText();
    });
    d.cmdGuida->click();
    EXPECT_EQ(topic, QStringLiteral("Esportazione archivio Conduttori in Microsoft Excel."));
    // The help text is three paragraphs separated by blank lines.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));  // the edit shows \r\n as one break
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].contains(QStringLiteral("le schede anagrafiche dei Conduttori in un foglio di lavoro")));
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("crea in tempo reale un file in formato XLS contenente")));
    EXPECT_EQ(paragraphs[2], QStringLiteral("A questo punto \u00e8 sufficiente salvare il file sul proprio disco fisso "
                                            "assegnandogli un nome qualsiasi."));

    // Esci hides the dialog; the only dialogs shown were the export and its help.
    d.cmdEsci->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmExpConduttori"), QStringLiteral("frmGuida")}));
}

// The grid's declared columns, trimmed as the file holds them.
std::vector<QStringList> Shown(ExportDialog& d) {
  // Skips column 0, "N.", and trims each cell as the file does, so the grid can be compared with
  // what a spreadsheet program reads.
  std::vector<QStringList> shown;
  for (int r = 0; r < d.grdRecords->model()->rowCount(); ++r) {
    QStringList row;
    for (int c = 1; c < d.grdRecords->model()->columnCount(); ++c)
      row << Trim(d.grdRecords->model()->index(r, c).data().toString());
    shown.push_back(row);
  }
  return shown;
}

TEST_F(Exports, ASpreadsheetProgramReadsTheFileAsTheGridShowedIt) {
  // Skipped when soffice is not on the path.
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  TwoLandlords();
  std::vector<QStringList> shown;
  WithExport("frmLocatori", [&](ExportDialog& d) {
    shown = Shown(d);
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });

  QString errors;
  const auto rows = OfficeSheetRows(File("Locatori.xls"), &errors);
  // errors carries the reader's output for the failure message.
  ASSERT_EQ(rows.size(), 3u) << errors.toStdString();
  EXPECT_EQ(rows[0].size(), 25);
  EXPECT_EQ(rows[0][0], QStringLiteral("Cognome Locatore"));
  EXPECT_EQ(rows[0][15], QStringLiteral("Immobili di propriet\u00e0"));
  EXPECT_EQ(rows[0][24], QStringLiteral("Persona di contatto in Agenzia"));
  // Data rows 1 and 2 must equal the grid as shown, after padding the reader's rows to 25 cells.
  for (int r = 0; r < 2; ++r) {
    QStringList cells = rows[static_cast<std::size_t>(r) + 1];
    while (cells.size() < 25) cells << QString();  // trailing empty cells may be left out
    EXPECT_EQ(cells, shown[static_cast<std::size_t>(r)]) << "row " << r + 1;
  }
  EXPECT_EQ(rows[1][0], QStringLiteral("Nicol\u00f2 <b>&"));
  EXPECT_EQ(rows[1][15], QStringLiteral("Box \u20ac 30 \"centro\""));
  EXPECT_EQ(rows[2][0], QStringLiteral("Perr\u00e8"));
}

// Values that look like formulas, numbers, dates or references must come back as the same text,
// including one entered in the grid.
TEST_F(Exports, EveryCellStaysTextInASpreadsheetProgram) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  // Values a spreadsheet program would turn into formulas, numbers or dates.
  Append(kTenantFile, TenantRecord(),
         {{"CognomeCon01", QStringLiteral("=1+1")},
          {"DenominazioneCliente", QStringLiteral("=SUM(1;2)")},
          {"CodFiscCon01", QStringLiteral("0000000001")},
          {"CapCon01", QStringLiteral("00184")},
          {"RecapitoCon", QStringLiteral("0612345678")},
          {"PartitaIvaCon01", QStringLiteral("01234567890")},
          {"TelCasaCon01", QStringLiteral("+39 06 1234")},
          {"TelUffCon01", QStringLiteral("1e5")},
          {"TelCelCon01", QStringLiteral("3,50")},
          {"CodiceDest", QStringLiteral("1/2")},
          {"EmailCon01", QStringLiteral("TRUE")},
          {"DataRil", QStringLiteral("01/02/2024")},
          {"Locatore", QStringLiteral("50%")},
          {"ImpRata", QStringLiteral("0450")},
          {"CentRata", QStringLiteral("00")}});
  Append(kTenantFile, TenantRecord(), {{"CognomeCon01", QStringLiteral("-7")}, {"Criteri", QStringLiteral("@A1")}});
  std::vector<QStringList> shown;
  WithExport("frmConduttori", [&](ExportDialog& d) {
    // A typed cell is text too.
    d.grdRecords->model()->setData(d.grdRecords->model()->index(1, d.gridColumn(QStringLiteral("colViaRes"))),
                                   QStringLiteral("=A1*2"));
    shown = Shown(d);
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });
  QString errors;
  const auto rows = OfficeSheetRows(File("Conduttori.xls"), &errors);
  ASSERT_EQ(rows.size(), 3u) << errors.toStdString();
  for (int r = 0; r < 2; ++r) {
    QStringList cells = rows[static_cast<std::size_t>(r) + 1];
    while (cells.size() < 25) cells << QString();
    EXPECT_EQ(cells, shown[static_cast<std::size_t>(r)]) << "row " << r + 1;
  }
  // Formulas, leading zeros and long digit strings all stay as written.
  EXPECT_EQ(rows[1][0], QStringLiteral("=1+1"));
  EXPECT_EQ(rows[1][1], QStringLiteral("=SUM(1;2)"));
  EXPECT_EQ(rows[1][7], QStringLiteral("00184"));
  EXPECT_EQ(rows[1][8], QStringLiteral("0612345678"));
  EXPECT_EQ(rows[1][9], QStringLiteral("01234567890"));
  EXPECT_EQ(rows[2][6], QStringLiteral("=A1*2"));
}

// A grid sorted by one column shows whole rows in their new order: "N.", the
// user's edits and the view's current cell go with their row, equal keys keep
// their order, and an edit made after the sort lands on the row it was made on.
TEST(ExportGridSort, WholeRowsMoveWithTheirNumberAndEdits) {
  // Two declared columns, Chiave read-only and Nota editable. The model puts "N." in column 0,
  // numbering the rows 1–4 in fill order b, A, a, c.
  ExportGridModel grid({QStringLiteral("Chiave"), QStringLiteral("Nota")}, {false, true});
  grid.startFill();
  for (const char* key : {"b", "A", "a", "c"}) {
    grid.appendCell(QString::fromLatin1(key));
    grid.appendCell(QStringLiteral("nota ") + QString::fromLatin1(key));
    grid.finishRow();
  }
  grid.finishFill();
  // Edits the Nota of row 0, the "b" row, at model column 2.
  ASSERT_TRUE(grid.setData(grid.index(0, 2), QStringLiteral("scritta"), Qt::EditRole));
  const QPersistentModelIndex current = grid.index(0, 2);
  const auto shown = [&grid] {
    QStringList rows;
    for (int r = 0; r < grid.rowCount(); ++r)
      rows << grid.index(r, 0).data().toString() + u' ' + grid.index(r, 1).data().toString() + u' ' +
                  grid.index(r, 2).data().toString();
    return rows;
  };
  // A and a compare equal without regard to case, so they keep fill order, 2 before 3. The edited
  // b row moves to position 2 with its number and edit, and the persistent current index follows
  // it.
  SortGridByColumn(grid, 1);
  EXPECT_EQ(shown(), (QStringList{"2 A nota A", "3 a nota a", "1 b scritta", "4 c nota c"}));
  EXPECT_EQ(current.row(), 2);
  // cell counts declared columns only, so cell(2, 1) is the Nota of model row 2.
  EXPECT_EQ(grid.cell(2, 1), QStringLiteral("scritta"));  // what the file takes
  // Edits the "c" row after the sort. Sorting by "N." restores fill order, and "dopo" stays with
  // row 4.
  ASSERT_TRUE(grid.setData(grid.index(3, 2), QStringLiteral("dopo"), Qt::EditRole));
  SortGridByColumn(grid, 0);
  EXPECT_EQ(shown(), (QStringList{"1 b scritta", "2 A nota A", "3 a nota a", "4 c dopo"}));
  EXPECT_EQ(current.row(), 0);
}

// The order of a sort is the order of the texts compared without regard to
// case as Qt compares them, equal keys in fill order, whatever the keys hold.
TEST(ExportGridSort, OrdersAsTheCaseInsensitiveComparison) {
  // The keys include a repeat of the first key at the end, an empty string, one with a trailing
  // NUL, letters differing only in case or accent, and digit strings of different lengths.
  const QStringList keys = {QStringLiteral("03020815"), QStringLiteral("0302081"), QStringLiteral("03020815x"),
                            QStringLiteral("0302A"), QStringLiteral("0302a"), QStringLiteral("\u00c8ra"),
                            QStringLiteral("\u00e8ra"), QStringLiteral("era"), QStringLiteral("Zeta"),
                            QStringLiteral("_"), QString(), QStringLiteral("ab"), QString(QStringLiteral("ab")) + QChar(0),
                            QStringLiteral("abcdefgh\u00df"), QStringLiteral("ABCDEFGH"), QStringLiteral("abcdefgi"),
                            QStringLiteral("\u03a9mega"), QStringLiteral("\u03c9MEGA"), QStringLiteral("03020815")};
  ExportGridModel grid({QStringLiteral("Chiave")}, {false});
  grid.startFill();
  for (const QString& key : keys) {
    grid.appendCell(key);
    grid.finishRow();
  }
  grid.finishFill();
  // Column 1 is the only declared column.
  SortGridByColumn(grid, 1);
  // expected is the row numbers 1..n, stable-sorted by QString::compare with Qt::CaseInsensitive.
  // Equal keys, such as the two "03020815", therefore stay in fill order.
  std::vector<int> expected(static_cast<std::size_t>(keys.size()));
  for (int i = 0; i < keys.size(); ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  std::stable_sort(expected.begin(), expected.end(), [&keys](int a, int b) {
    return QString::compare(keys[a - 1], keys[b - 1], Qt::CaseInsensitive) < 0;
  });
  std::vector<int> shown;
  // Reads the "N." column after the sort, giving the row numbers in shown order.
  for (int r = 0; r < grid.rowCount(); ++r) shown.push_back(grid.index(r, 0).data().toInt());
  EXPECT_EQ(shown, expected);
}

}  // namespace
