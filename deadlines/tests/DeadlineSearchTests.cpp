// The deadline search and the three state lists, driven from the deadline
// card of an open year: the list line, the selections, the double-click onto
// the card, the print read back from the PDF.
#include "deadlines/tests/DeadlineTest.h"

#include "deadlines/DeadlineSearch.h"
#include "common/Messages.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/Shots.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace domarel::testing {
namespace {

// Holds the text fields of one deadline, with defaults so each case names only what it changes;
// reason has no default and stays empty. Positional braces fill the fields in declaration order,
// so {r40} sets only the reason and {a, b} sets the reason and the property. Designated
// initializers must keep this order too.
struct D {
  QString reason, property = QStringLiteral("Appartamento Via Roma"), date = QStringLiteral("05/03/2024"),
                  time = QStringLiteral("09:30"), tenant = QStringLiteral("Rossi Mario"),
                  landlord = QStringLiteral("Bianchi Anna"), paid = QStringLiteral("No"), confirm = QStringLiteral("No"),
                  note = {};
};

// Builds a record in the deadline layout from D. The day is the first two characters of the date
// and the year the last four, so "05/03/2024" gives "05" and "2024"; hours and minutes are the two
// ends of the time. The month is always "Marzo" and the notice always 3 days, whatever the date.
Record Deadline(const D& d) {
  Record r(DeadlineRecord());
  r.setText("Giorno", d.date.left(2));
  r.setText("Mese", QStringLiteral("Marzo"));
  r.setText("Anno", d.date.right(4));
  r.setText("DataScadenza", d.date);
  r.setText("OraAppuntamento", d.time);
  r.setText("Ore", d.time.left(2));
  r.setText("Minuti", d.time.right(2));
  r.setText("GiorniPreavviso", QStringLiteral("3"));
  r.setText("Causale", d.reason);
  r.setText("DescrizioneImmobile", d.property);
  r.setText("Conduttore", d.tenant);
  r.setText("Locatore", d.landlord);
  r.setText("Effettuato", d.paid);
  r.setText("DaConfermare", d.confirm);
  r.setText("Note", d.note);
  return r;
}

class DeadlineSearch : public DeadlineTest {
 protected:
  // Replaces the 2024 year file with exactly these deadlines, in order, so deadlines[i] becomes
  // record i+1. The file is removed first because the archive is only appended to.
  void Write(const std::vector<D>& deadlines) {
    const QString path = *DeadlineFile(QStringLiteral("2024"));
    QFile::remove(path);
    ArchiveFile file(ArchiveFile::FullPath{path}, DeadlineRecord().recordSize());
    for (const D& d : deadlines) file.append(Deadline(d).bytes());
    file.close();
  }
  // Runs a card command; script drives the dialog it opens.
  template <typename Dlg>
  void Run(TfrmScadenzario& card, const char* command, std::function<void(Dlg&)> script) {
    // The script is queued before the click because the dialog takes it while the click runs. A
    // dialog of the wrong type fails the assertion inside the script, and an empty queue
    // afterwards shows that a dialog did open.
    ui.dialogScripts.push_back([script](QDialog& d) {
      auto* dialog = qobject_cast<Dlg*>(&d);
      ASSERT_NE(dialog, nullptr);
      script(*dialog);
    });
    card.command(QString::fromLatin1(command))->click();
    EXPECT_TRUE(ui.dialogScripts.empty());
  }
  static void Look(QWidget& dialog, const QString& name) {
    // Pictures are saved only when DOMAREL_SHOTS names a folder, which is created if needed;
    // without it nothing happens, so the tests run the same either way.
    const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    SaveOnScreens(dialog, dir, name);
  }
  // Keeps a printed list beside the pictures, to read it back by hand.
  static void Keep(const QString& pdf) {
    const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
    // QFile::copy does not overwrite, so a PDF already in the pictures folder is left as it was.
    if (!dir.isEmpty()) QFile::copy(pdf, dir + u'/' + QFileInfo(pdf).fileName());
  }
  static void Pick(PickerDialog& d, int row) {
    // Sets the row and then calls the double-click handler directly; the tests use row -1 for the
    // case where nothing is selected.
    d.lstRecords->setCurrentRow(row);
    d.lstRecordsDblClick();
  }
};

TEST(DeadlineListLineTest, PiecesAreCutPaddedOrWhole) {
  // The length check bears out this layout: the reason cut or padded to 30, two blanks, the
  // property to 30, "  Data: " and the 10-character date, "  Ora: " and the 5-character time, "
  // Con. " and the tenant to 28, then "  Loc. " and the whole landlord. That gives
  // 30+2+30+8+10+7+5+7+28+7 = 134 plus the landlord. The second case shows the reason trimmed of
  // its blanks before padding, and the last case shows a line ending in "  Loc. ".
  const QString r40 = QStringLiteral("Rata canone mensile di locazione 2024 ab");  // 40
  const QString t35 = QStringLiteral("Rossini Marco Antonio Giuseppe Pio");     // 35
  const QString l45 = QStringLiteral("Immobiliare Bianchi e Figli S.r.l. in liquid.");
  const struct {
    D d;
    QString start, end;
  } cases[] = {
      {{r40}, r40.left(30) + QStringLiteral("  Appartamento Via Roma         "), QStringLiteral("  Loc. Bianchi Anna")},
      {{QStringLiteral("  Affitto  "), QStringLiteral("x")},
       QStringLiteral("Affitto                         x                             "
                      "  Data: 05/03/2024  Ora: 09:30  Con. Rossi Mario                 "),
       QStringLiteral("  Loc. Bianchi Anna")},
      {{.reason = QStringLiteral("Affitto"), .tenant = t35, .landlord = l45}, {}, QStringLiteral("Con. ") + t35.left(28) + QStringLiteral("  Loc. ") + l45},
      {{.reason = QStringLiteral("Affitto"), .landlord = QString()}, {}, QStringLiteral("  Loc. ")},
  };
  for (const auto& c : cases) {
    const QString line = DeadlineListLine(Deadline(c.d));
    EXPECT_TRUE(line.startsWith(c.start)) << qPrintable(line);
    EXPECT_TRUE(line.endsWith(c.end)) << qPrintable(line);
    // Measured against the landlord as the record keeps it, so the check follows whatever the
    // record stores of the landlord.
    EXPECT_EQ(line.size(), 134 + Deadline(c.d).text("Locatore").size());
  }
}

// Which lists take a deadline, by its two flags: exact "Sì"/"No" only.
TEST_F(DeadlineSearch, EachStateListSelectsItsFlagExactly) {
  // The expected lists trace as follows. To-pay takes paid exactly "No", which gives A and E. Paid
  // takes paid "Sì", which gives B and C. To-confirm takes confirm "Sì", which gives C and E. D's
  // lower-case "si"/"no" falls in no list, and E being dated 2023 shows that the lists do not
  // filter by date.
  Write({{.reason = QStringLiteral("A"), .paid = QStringLiteral("No"), .confirm = QStringLiteral("No")},
         {.reason = QStringLiteral("B"), .paid = QStringLiteral("S\u00ec"), .confirm = QStringLiteral("No")},
         {.reason = QStringLiteral("C"), .paid = QStringLiteral("S\u00ec"), .confirm = QStringLiteral("S\u00ec")},
         {.reason = QStringLiteral("D"), .paid = QStringLiteral("si"), .confirm = QStringLiteral("no")},
         {.reason = QStringLiteral("E"), .date = QStringLiteral("10/01/2023"), .paid = QStringLiteral("No"), .confirm = QStringLiteral("S\u00ec")}});
  const struct {
    const DeadlineState* state;
    QString reasons;
  } cases[] = {{&kToPay, QStringLiteral("AE")}, {&kPaid, QStringLiteral("BC")}, {&kToConfirm, QStringLiteral("CE")}};
  for (const auto& c : cases) {
    ListedLines listed;
    ListDeadlinesInState(*DeadlineFile(QStringLiteral("2024")), *c.state, listed);
    QString reasons;
    // Each line starts with the reason, so its first character names the record, and the letters
    // come out in file order.
    for (qsizetype i = 0; i < listed.size(); ++i) reasons += listed.line(i).left(1);
    EXPECT_EQ(reasons, c.reasons) << c.state->name;
  }
}

// Equal lines: each item loads its own record, and a list never loads a
// record outside its state.
TEST_F(DeadlineSearch, EqualLinesLoadTheRecordPicked) {
  // one and two differ only in their note, which is not on the list line, so their lines are equal
  // and only the loaded note tells which record a pick reached. paid is the same deadline marked
  // paid.
  const D one{.reason = QStringLiteral("Canone"), .note = QStringLiteral("primo")};
  D two = one, paid = one;
  two.note = QStringLiteral("secondo");
  paid.paid = QStringLiteral("S\u00ec");
  paid.note = QStringLiteral("pagato");
  Write({one, two, paid});
  auto& card = Open();
  // The search with no criteria lists all three records, and row r loads record r+1, as the
  // position label shows.
  for (int row : {0, 1}) {
    Run<TfrmTrovaScadenzario>(card, "Trova", [&](TfrmTrovaScadenzario& d) {
      d.btnCerca->click();
      ASSERT_EQ(d.lstRecords->count(), 3);
      Pick(d, row);
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(card.lblPosizione->text(), QString::number(row + 1));
    EXPECT_EQ(Text(card, "txtNote"), row ? QStringLiteral("secondo") : QStringLiteral("primo"));
  }
  // The to-pay list leaves out the paid record, so it holds two lines; its second line is record
  // 2, still unticked.
  Run<TfrmConfermati>(card, "DaEffettuare", [&](TfrmConfermati& d) {
    ASSERT_EQ(d.lstRecords->count(), 2);
    Pick(d, 1);
  });
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_FALSE(Ticked(card, "chkEffettuata"));

  // Only the exact token loads; no selection just closes.
  for (const char* token : {"scadenzario", ""}) {
    Run<TfrmTrovaScadenzario>(card, "Trova", [&](TfrmTrovaScadenzario& d) {
      // The memory label holds the token the card checks on return. With "scadenzario" in lower
      // case or an empty token, picking row 2 (the paid record 3) leaves the position at 2.
      d.lblMemory()->setText(QString::fromLatin1(token));
      d.btnCerca->click();
      Pick(d, 2);
    });
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  }
  Run<TfrmNonConfermati>(card, "Effettuate", [&](TfrmNonConfermati& d) {
    d.lstRecords->setCurrentRow(-1);
    d.lstRecordsDblClick();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
}

// What a user does: search by two criteria, walk and print the list, load a
// deadline, pay it, and see it move between the state lists.
TEST_F(DeadlineSearch, FindPrintLoadPayAndSeeItMove) {
  // Tenant "rossi" and landlord "bianchi" match records 1, 2 and 3, but not 4, whose landlord is
  // Verdi Luca. Record 2 has "ROSSI MARIO", so case is ignored, and record 3 has "Marco Rossini",
  // so the match is within the name. Record 5 keeps the default tenant and landlord and also
  // matches, which gives four lines.
  Write({{QStringLiteral("Rata <b>& condominio")},
         {.reason = QStringLiteral("Affitto marzo"), .tenant = QStringLiteral("ROSSI MARIO")},
         {.reason = QStringLiteral("Affitto aprile"), .date = QStringLiteral("05/04/2024"), .tenant = QStringLiteral("Marco Rossini")},
         {.reason = QStringLiteral("Affitto maggio"), .landlord = QStringLiteral("Verdi Luca")},
         {QStringLiteral("\u00c8 IMU")}});
  auto& card = Open();
  const QString pdf = folder.file(QStringLiteral("ricerca.pdf"));
  Run<TfrmTrovaScadenzario>(card, "Trova", [&](TfrmTrovaScadenzario& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Trova scadenze pagamenti in archivio"));
    EXPECT_EQ(d.token(), QStringLiteral("Scadenzario"));
    EXPECT_TRUE(d.panAvvio->isVisible());
    Look(d, QStringLiteral("trova-criteri"));
    // The Enter chain, from the last criterion back to the first.
    d.criterion(9)->setFocus();
    domarel::testing::KeyToFocus(Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.criterion(0));
    d.criterion(2)->setText(QStringLiteral("rossi"));          // tenant
    d.criterion(4)->setText(QStringLiteral("bianchi"));        // landlord
    d.criterion(8)->setText(QStringLiteral("   "));            // blank: ignored
    d.btnCerca->click();
    EXPECT_EQ(d.lblConta->text(), QStringLiteral("2"));
    EXPECT_TRUE(d.panContainer->isVisible());
    EXPECT_FALSE(d.panAvvio->isVisible());
    ASSERT_EQ(d.lines().size(), 4);
    // The list is sorted by line text: "Affitto aprile" comes before "Affitto marzo" although
    // April follows March in the file, so row 1 is record 2.
    EXPECT_TRUE(d.lines()[0].startsWith(QStringLiteral("Affitto aprile")));
    EXPECT_TRUE(d.lines()[2].startsWith(QStringLiteral("Rata <b>&")));
    EXPECT_TRUE(d.lines()[3].startsWith(QStringLiteral("\u00c8 IMU")));  // by code, after Z
    EXPECT_EQ(d.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 4 schede."));
    Look(d, QStringLiteral("trova-elenco"));
    // Trova: untrimmed, an empty text matches nothing, the first line taken.
    d.lstRecords->setCurrentRow(-1);
    d.btnTrovaClick();
    EXPECT_EQ(d.lstRecords->currentRow(), 0);
    // The find ignores case: "affitto m" is not in row 0, "Affitto aprile", but is in row 1.
    d.txtTrova->setText(QStringLiteral("affitto m"));
    d.btnTrovaClick();
    EXPECT_EQ(d.lstRecords->currentRow(), 1);
    d.txtTrova->setText(QStringLiteral(" affitto"));
    d.btnTrovaClick();
    EXPECT_EQ(d.lstRecords->currentRow(), 1);  // sought with its blank: found nowhere, the line stays
    // The print dialog is answered with this path, so the list is written to the PDF that is read
    // back below.
    ui.printAnswers.push_back(pdf);
    d.btnStampa->click();
    Pick(d, 1);  // Affitto marzo, record 2
  });
  // The position comes from the file, so the record is 2 and not its row 1 in the sorted list.
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(Text(card, "txtDettagli"), QStringLiteral("Affitto marzo"));
  EXPECT_EQ(Text(card, "lblAnno"), QStringLiteral("2024"));
  Keep(pdf);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo scadenze pagamenti")));
  EXPECT_TRUE(text.contains(QStringLiteral("Rata <b>& condominio")));
  EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 05/03/2024")));
  // The print follows the list's sorted order, not the file order.
  EXPECT_LT(text.indexOf(QStringLiteral("Affitto aprile")), text.indexOf(QStringLiteral("Affitto marzo")));

  // Pay it and save: it leaves the payments to make for the payments made.
  Tick(card, "chkEffettuata", true);
  // Cleared so that the single box counted is the one from saving the loaded record 2.
  ui.clear();
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  Run<TfrmConfermati>(card, "DaEffettuare", [&](TfrmConfermati& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Riepilogo pagamenti da effettuare"));
    // Four of the five records stay unpaid. Unlike the search, this list hides the count line and
    // puts the focus in the find field.
    EXPECT_EQ(d.lstRecords->count(), 4);
    EXPECT_FALSE(d.lines().join(u'\n').contains(QStringLiteral("Affitto marzo")));
    EXPECT_FALSE(d.lblTrovate->isVisibleTo(&d));
    EXPECT_EQ(d.focusWidget(), d.txtTrova);
    Look(d, QStringLiteral("da-effettuare"));
    d.btnChiudi->click();
  });
  const QString paidPdf = folder.file(QStringLiteral("effettuati.pdf"));
  Run<TfrmNonConfermati>(card, "Effettuate", [&](TfrmNonConfermati& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Riepilogo pagamenti effettuati"));
    ASSERT_EQ(d.lines().size(), 1);
    EXPECT_TRUE(d.lines()[0].startsWith(QStringLiteral("Affitto marzo")));
    ui.printAnswers.push_back(paidPdf);
    d.btnStampa->click();
    Look(d, QStringLiteral("effettuati"));
    Pick(d, 0);
  });
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_TRUE(Ticked(card, "chkEffettuata"));
  const QString paidText = PdfText(paidPdf);
  EXPECT_TRUE(paidText.contains(QStringLiteral("Riepilogo pagamenti effettuati")));
  EXPECT_TRUE(paidText.contains(QStringLiteral("Affitto marzo")));
  EXPECT_FALSE(paidText.contains(QStringLiteral("Affitto aprile")));
  Run<TfrmDaConfermare>(card, "DaConfermare", [&](TfrmDaConfermare& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Riepilogo appuntamenti da confermare"));
    // No record has its confirmation flag set, so this list opens empty, and a find on the empty
    // list gives a plain message instead of moving a selection.
    EXPECT_EQ(d.lstRecords->count(), 0);
    ui.clear();
    d.btnTrovaClick();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Plain);
    EXPECT_EQ(ui.last().text, msg::kEmptyListSearch);
    Look(d, QStringLiteral("da-confermare"));
  });
}

TEST_F(DeadlineSearch, LongListGoesOnToTheNextPage) {
  std::vector<D> many;
  // Builds "Rata 000" to "Rata 089"; the zero padding keeps text order equal to numeric order, so
  // the first and last lines can be looked for on the first and last pages.
  for (int i = 0; i < 90; ++i) many.push_back({QStringLiteral("Rata %1").arg(i, 3, 10, QChar(u'0'))});
  Write(many);
  auto& card = Open();
  const QString pdf = folder.file(QStringLiteral("lunga.pdf"));
  Run<TfrmConfermati>(card, "DaEffettuare", [&](TfrmConfermati& d) {
    ASSERT_EQ(d.lstRecords->count(), 90);
    ui.printAnswers.push_back(pdf);
    d.btnStampa->click();
  });
  Keep(pdf);
  const QStringList pages = PdfPages(pdf);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Rata 000")));
  EXPECT_TRUE(pages.back().contains(QStringLiteral("Rata 089")));
  // The print date closes the last page, after the final line.
  EXPECT_TRUE(pages.back().contains(QStringLiteral("Stampa eseguita in data 05/03/2024")));
}

// A year file that cannot be read: the search stays on its criteria and a
// state list says its list is not whole; both with a plain message.
TEST_F(DeadlineSearch, UnreadableYearFileIsSaid) {
  // 2026 has no year file yet, and with the folder read-only the file cannot be created, so both
  // dialogs meet a failing archive. Where the platform will not make the folder read-only, the
  // test is skipped.
  auto& card = Open(QStringLiteral("2026"));  // a new year whose file cannot be made
  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "cannot make the folder read-only here";
  Run<TfrmTrovaScadenzario>(card, "Trova", [&](TfrmTrovaScadenzario& d) {
    ui.clear();
    d.btnCerca->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Plain);
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
    EXPECT_TRUE(d.panAvvio->isVisible());
  });
  // Cleared before the command so that the box counted is the one the list shows while opening; it
  // is already there when the script runs.
  ui.clear();
  Run<TfrmConfermati>(card, "DaEffettuare", [&](TfrmConfermati& d) {
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Plain);
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
    EXPECT_EQ(d.lstRecords->count(), 0);
  });
}

}  // namespace
}  // namespace domarel::testing
