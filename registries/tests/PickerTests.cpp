// The landlord and tenant pickers, opened from their cards.
#include "registries/Cards.h"
#include "registries/Pickers.h"
#include "shell/MainMenu.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include "registries/tests/RegistryTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

using namespace domarel;
using domarel::testing::PdfText;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;

namespace {

// One landlord as a test writes it, with its five texts in the order Write stores them: surname,
// name, tax code, phone and properties. The pointers are kept, not copied, so each text must
// outlive the Write call, as ownedText does in the scrolling test.
struct Landlord {
  const char* surname;
  const char* name;
  const char* taxCode;
  const char* phone;
  const char* properties;
};

// Each test first fills the landlord archive with Write, then opens the picker one or more times
// through Pick, so every search reads what is on disk at that moment.
class Pickers : public domarel::testing::RegistryTest {
 protected:
  // Appends one landlord record per row, in the order given, so the first row becomes record 1.
  // The file is never emptied here, which is why the scrolling test removes it between cases.
  // Closing at the end puts the records on disk before any picker reads them.
  void Write(const std::vector<Landlord>& rows) {
    ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
    for (const auto& l : rows) {
      // A new Record on the landlord layout for each row, so nothing set for one row is left over
      // in the next.
      Record r(LandlordRecord());
      // The texts go in through fromUtf8 because rows carry accented letters, such as the one in
      // "Perrè".
      r.setText("CognomeLoc01", QString::fromUtf8(l.surname));
      r.setText("NomeLoc01", QString::fromUtf8(l.name));
      r.setText("CodFiscLoc01", QString::fromUtf8(l.taxCode));
      r.setText("RecapitoLoc01", QString::fromUtf8(l.phone));
      r.setText("Immobili", QString::fromUtf8(l.properties));
      file.append(r.bytes());
    }
    file.close();
  }
  // Opens the landlord picker from its card and runs a script in it.
  void Pick(std::function<void(PickerDialog&)> script, const char* page = "frmLocatori") {
    // The picker arrives as a plain QDialog and is cast back, which holds only for pages whose
    // Trova opens a PickerDialog. The script has to be queued before the click below, since that
    // click is what shows the dialog.
    ui.dialogScripts.push_back([script](QDialog& d) { script(static_cast<PickerDialog&>(d)); });
    // Opens the card from the main menu through OpenCard and presses its Trova command.
    OpenCard(page).command(QStringLiteral("Trova"))->click();
  }
  // Writes each text into the criterion box of its index, then presses Cerca. In the first test,
  // index 0 matches the surname and index 1 the name. An empty list searches with the boxes
  // untouched, which here lists every record.
  static void Search(PickerDialog& d, std::initializer_list<std::pair<int, QString>> criteria) {
    for (const auto& [i, text] : criteria) d.criterion(i)->setText(text);
    d.btnCerca->click();
  }

};

// Four records, searched by four pickers. The order ignores case: "bianchi" comes before "Perrè"
// and "Rossi", where a code-point order would put it last. Matching also ignores case for ASCII
// letters, so "ROSSI" and "mario" find "Rossi Mario Luigi", while "PERRÈ" finds no "Perrè".
TEST_F(Pickers, SearchListsSortedLinesOfEveryRecordThatMatchesEveryCriterion) {
  Write({{"Rossi", "Mario Luigi", "RSSMRA80A01H501U", "06 1234567", "Via Roma 1"},
         {"bianchi", "Anna", "", "", ""},
         {"Rossini", "Gioacchino Antonio Vincenzo", "RSSGCH92M29G479X", "", "Pesaro"},
         {"Perr\u00e8", "Luca", "", "", ""}});
  QStringList all, rossiMario, blankName, accent;
  QString conta, trovate;
  Pick([&](PickerDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Trova Locatori in archivio"));
    EXPECT_TRUE(d.panAvvio->isVisible());
    Search(d, {});
    all = d.lines();
    trovate = d.lblTrovate->text();
    EXPECT_TRUE(d.panContainer->isVisible());
  });
  Pick([&](PickerDialog& d) {
    Search(d, {{0, QStringLiteral("ROSSI")}, {1, QStringLiteral("mario")}});
    rossiMario = d.lines();
    conta = d.lblConta->text();
  });
  Pick([&](PickerDialog& d) {
    Search(d, {{0, QStringLiteral("Verdi")}, {1, QStringLiteral(" ")}});  // a blank never stands in
    blankName = d.lines();
  });
  Pick([&](PickerDialog& d) {
    Search(d, {{0, QStringLiteral("PERR\u00c8")}});
    accent = d.lines();
  });
  // ASSERT ends the test here on a wrong count, before all[0] to all[3] are indexed.
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(trovate, QStringLiteral("Il presente riepilogo contiene 4 schede."));
  // Each line has fixed columns: 32 characters for the name and its two trailing blanks, 23 for
  // "C.F." with the code, and 22 for "Tel." with the phone. The properties follow unpadded. The
  // name part keeps at most 30 characters, so "Rossini Gioacchino Antonio Vincenzo" is cut to
  // "Rossini Gioacchino Antonio Vin".
  EXPECT_EQ(all[0], QStringLiteral("bianchi Anna                    C.F.                   Tel.                  "));
  EXPECT_EQ(all[1], QStringLiteral("Perr\u00e8 Luca                      C.F.                   Tel.                  "));
  EXPECT_EQ(all[2], QStringLiteral("Rossi Mario Luigi               C.F. RSSMRA80A01H501U  Tel. 06 1234567       Via Roma 1"));
  EXPECT_EQ(all[3], QStringLiteral("Rossini Gioacchino Antonio Vin  C.F. RSSGCH92M29G479X  Tel.                  Pesaro"));
  // The two criteria together leave a single line, and it must equal the full-list line, so both
  // searches format lines alike.
  EXPECT_EQ(rossiMario, QStringList{all[2]});
  EXPECT_EQ(conta, QStringLiteral("2"));
  EXPECT_TRUE(blankName.isEmpty());
  EXPECT_TRUE(accent.isEmpty());
  EXPECT_TRUE(ui.boxes.empty());
}

// Sorted, the list reads Rossi (row 0), Rossini (1) and Verdi (2). "ross" first finds row 0, then
// the next match at row 1, and a third time wraps back to row 0. "verdi" goes to row 2, and "zzz",
// found nowhere, leaves the selection at row 2.
TEST_F(Pickers, TrovaWalksTheListAndAnEmptyListSaysSo) {
  Write({{"Rossi", "A", "", "", ""}, {"Verdi", "B", "", "", ""}, {"Rossini", "C", "", "", ""}});
  std::vector<int> rows;
  Pick([&](PickerDialog& d) {
    Search(d, {});
    for (const char* text : {"ross", "ross", "ross", "verdi", "zzz"}) {
      d.txtTrova->setText(QString::fromLatin1(text));
      d.btnTrova->click();
      rows.push_back(d.lstRecords->currentRow());
    }
  });
  EXPECT_EQ(rows, (std::vector<int>{0, 1, 0, 2, 2}));
  EXPECT_TRUE(ui.boxes.empty());
  // Without the archive, the next search lists nothing, so Trova has nothing to walk.
  QFile::remove(folder.file(QString::fromLatin1(kLandlordFile)));
  Pick([&](PickerDialog& d) {
    Search(d, {});
    d.btnTrova->click();
  });
  // On an empty list, Trova answers with kEmptyListSearch as a plain box.
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
  EXPECT_EQ(ui.last().text, msg::kEmptyListSearch);
  // Afterwards the archive file exists again, although the test removed it.
  EXPECT_TRUE(QFile::exists(folder.file(QString::fromLatin1(kLandlordFile))));
}

// Two records give the same line, so the picker has to map a list row to its record position
// instead of looking the line up by its text. Each twin is loaded in turn and told apart by its
// position and by an Agenzia value set only on it.
TEST_F(Pickers, DoubleClickLoadsExactlyTheChosenRecordEvenWhenLinesAreEqual) {
  Write({{"Rossi", "Mario", "X", "", ""}, {"Bianchi", "Anna", "", "", ""}, {"Rossi", "Mario", "X", "", ""}});
  // Tell the twins apart by a field the line does not show.
  {
    ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
    // Records count from 1, so records 1 and 3 are the two Rossi rows appended by Write. Each is
    // read, given its own Agenzia text and written back in place.
    for (qint64 n : {1, 3}) {
      Record r(LandlordRecord());
      file.read(n, r.bytes());
      r.setText("Agenzia", QStringLiteral("Agenzia %1").arg(n));
      file.write(n, r.bytes());
    }
    file.close();
  }
  auto& card = OpenCard("frmLocatori");
  for (int row : {1, 2}) {  // the two equal lines, sorted after Bianchi
    Pick([&](PickerDialog& d) {
      Search(d, {});
      d.lstRecords->setCurrentRow(row);
      d.lstRecordsDblClick();
      EXPECT_FALSE(d.isVisible());
    });
    // Row 1 loads record 1 and row 2 loads record 3, so equal lines keep the order of their
    // records in the file.
    const QString expected = row == 1 ? QStringLiteral("1") : QStringLiteral("3");
    EXPECT_EQ(card.lblPosizione->text(), expected);
    EXPECT_EQ(card.fieldText(QStringLiteral("txtAgenzia")), QStringLiteral("Agenzia ") + expected);
  }
  // A token in another case loads nothing, and the dialog still closes.
  card.clearForm();
  // Queued by hand because RunDialog, not Pick, shows this picker.
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    Search(picker, {});
    picker.lstRecords->setCurrentRow(0);
    picker.lstRecordsDblClick();
  });
  // RunDialog builds the picker with the card as parent and lets the test set lblMemory before the
  // script runs, which Pick has no way to do.
  RunDialog<TfrmTrovaLocatori>(&card, std::function<void(TfrmTrovaLocatori&)>([](TfrmTrovaLocatori& d) {
                                 d.lblMemory()->setText(QStringLiteral("Locatori"));
                               }));
  // After clearForm the card shows no position and no surname, so any value here would have come
  // from the double-click.
  EXPECT_EQ(card.lblPosizione->text(), QString());
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeLoc01")), QString());
}

// A contract page with its identity-document line.
class FakeContract : public Page {
 public:
  // A bare page holding only txtDocumento, preset to "prima" so a test can tell whether the picker
  // wrote into it.
  explicit FakeContract(const QString& name) : Page(name, name) {
    auto* e = new QLineEdit(QStringLiteral("prima"), this);
    e->setObjectName(QStringLiteral("txtDocumento"));
  }
};

// Two contract pages exist, and the chosen tenant's document must reach only the first. The line
// names every document field, and the empty ones stay blank after their labels.
TEST_F(Pickers, TenantPickerFillsTheDocumentLineOfAContractPage) {
  // The factory lambdas capture page by value. It points at a string literal, which lives for the
  // whole run.
  for (const char* page : {"frmCon_Cantina", "frmCon_Deposito"})
    RegisterGlobalForm(QString::fromLatin1(page), [page] { return new FakeContract(QString::fromLatin1(page)); });
  {
    ArchiveFile file(QString::fromLatin1(kTenantFile), TenantRecord().recordSize());
    Record r(TenantRecord());
    r.setText("CognomeCon01", QStringLiteral("Verdi"));
    r.setText("TipoDoc", QStringLiteral("Carta d'identit\u00e0"));
    r.setText("NumDoc", QStringLiteral("AX123"));
    file.append(r.bytes());
    file.close();
  }
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    Search(picker, {});
    picker.lstRecords->setCurrentRow(0);
    picker.lstRecordsDblClick();
  });
  QWidget& cantina = GlobalForm(QStringLiteral("frmCon_Cantina"));
  // The picker gets cantina as parent and "con_cantina" in lblMemory. The checks below show that
  // only this page's line changes.
  RunDialog<TfrmTrovaConduttori>(&cantina, std::function<void(TfrmTrovaConduttori&)>([](TfrmTrovaConduttori& d) {
                                   d.lblMemory()->setText(QStringLiteral("con_cantina"));
                                 }));
  EXPECT_EQ(cantina.findChild<QLineEdit*>(QStringLiteral("txtDocumento"))->text(),
            QStringLiteral("tipo: Carta d'identit\u00e0, numero: AX123, ente di rilascio: , data di rilascio: , "
                           "data di scadenza: "));
  // Deposito keeps "prima", so the picker touched no other contract page.
  EXPECT_EQ(GlobalForm(QStringLiteral("frmCon_Deposito")).findChild<QLineEdit*>(QStringLiteral("txtDocumento"))->text(),
            QStringLiteral("prima"));
}

// Every line shows whole, however long and wherever it stands in the list,
// and the list scrolls sideways to the end of the longest; a list of short
// lines keeps its items 1600 wide.
TEST_F(Pickers, EveryLineShowsWholeAndTheListScrollsSidewaysToItsEnd) {
  // A properties text of 19 + 200 + 5 = 224 characters, making its line much longer than any
  // other.
  const QString owned = QStringLiteral("Via Roma 1 (Roma), ") + QString(200, u'x') + QStringLiteral(" fine");
  struct Case {
    std::vector<Landlord> rows;
    // The row of the longest line in the sorted list, not in rows.
    int longestRow;
  };
  // Holds the bytes the Landlord entries point at, for as long as cases is used.
  const std::string ownedText = owned.toStdString();
  const Case cases[] = {
      {{{"VERDI", "ANNA", "", "", ""}, {"ROSSI", "MARIO", "", "", ownedText.c_str()}}, 0},  // sorted: the long line first
      {{{"ROSSI", "MARIO", "", "", ownedText.c_str()}}, 0},
      {{{"VERDI", "ANNA", "", "", ""}, {"BIANCHI", "LUCA", "", "", "Via Po"}}, 1},
  };
  for (const Case& c : cases) {
    // Write only appends, so the previous case's records are removed first.
    QFile::remove(folder.file(QString::fromLatin1(kLandlordFile)));
    Write(c.rows);
    Pick([&](PickerDialog& d) {
      Search(d, {});
      RecordList& list = *d.lstRecords;
      // Lets the list lay out its items before their rectangles are measured.
      QApplication::processEvents();
      const QFontMetrics metrics(list.font());
      const QStringList lines = d.lines();
      ASSERT_EQ(lines.size(), static_cast<int>(c.rows.size()));
      for (int row = 0; row < lines.size(); ++row) {
        const QRect item = list.visualRect(list.model()->index(row, 0));
        // Each item must be at least as wide as its text in the list's own font, so no line is
        // clipped, and never narrower than 1600.
        EXPECT_GE(item.width(), metrics.horizontalAdvance(lines[row])) << row;
        EXPECT_GE(item.width(), 1600) << row;
      }
      // Scrolled to its end, the longest line ends inside the view.
      list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
      QApplication::processEvents();
      const QRect longest = list.visualRect(list.model()->index(c.longestRow, 0));
      // A maximum above zero shows that the items are wider than the view, so there is a sideways
      // scroll to test.
      EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
      // Once scrolled fully right, the end of the longest text (its left edge plus its measured
      // width) must lie within the viewport.
      EXPECT_LE(longest.left() + metrics.horizontalAdvance(lines[c.longestRow]), list.viewport()->width());
      // The item must also reach the viewport's last pixel column, width - 1, so no empty band
      // follows the end of the list.
      EXPECT_GE(longest.right(), list.viewport()->width() - 1);
    });
  }
}

// The picker's Stampa prints its list into the PDF path queued below, which PdfText then reads
// back.
TEST_F(Pickers, TheListPrintsOnItsOwnReport) {
  // The properties mix markup signs, an ampersand and a bracketed word, the kinds of text a report
  // could take for tags or fields.
  Write({{"Rossi", "Mario", "RSSMRA80A01H501U", "06 1234567", "Via <b>Roma</b> & [Data]"}, {"Bianchi", "Anna", "", "", ""}});
  const QString pdf = folder.file(QStringLiteral("lista.pdf"));
  ui.printAnswers.push_back(pdf);
  Pick([&](PickerDialog& d) {
    Search(d, {});
    d.btnStampa->click();
  });
  const QString out = PdfText(pdf);
  EXPECT_TRUE(out.contains(QStringLiteral("Riepilogo Anagrafica Locatori")));
  // Values print literally; pdftotext shortens runs of blanks, so look for the pieces.
  EXPECT_TRUE(out.contains(QStringLiteral("C.F. RSSMRA80A01H501U")));
  EXPECT_TRUE(out.contains(QStringLiteral("Via <b>Roma</b> & [Data]")));
  EXPECT_TRUE(out.contains(QStringLiteral("Bianchi Anna")));
  // The footer date in dd/MM/yyyy form, compared with the day the test runs.
  EXPECT_TRUE(out.contains(QStringLiteral("Stampa eseguita in data ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
}

}  // namespace
