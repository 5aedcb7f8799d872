// The notice lists, summaries and statistics: the receipts' list and chart
// code over the notices' configuration, driven from the notice card and the
// notices year menu; what differs is checked: the list line with the due
// date, the titles, and periods read from the date of issue, never from the
// due date.
#include "notices/Notices.h"
#include "receipts/tests/PaymentCardTest.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "receipts/PaymentLists.h"
#include "receipts/StatisticsPage.h"
#include "shell/MainMenu.h"

#include <QDir>
#include <QFile>

namespace domarel::testing {

extern const PaymentKind kNoticeKind;

namespace {

// Rows name their five leading fields; paid defaults to "No" and note to empty, so shorter
// initializers give unpaid notices without notes.
struct N {
  QString num, date, due, tenant, total, paid = QStringLiteral("No"), note = {};
};

class NoticeLists : public PaymentCardTest {
 protected:
  // Rebuilds the year file from scratch, removing it first so rows from an earlier run are never
  // counted. Records use the notice layout's size. Landlord, first name, fiscal code and reason
  // are the same on every row; only the fields of N vary.
  void Write(const std::vector<N>& notices) {
    QFile::remove(YearFile());
    ArchiveFile file(ArchiveFile::FullPath{YearFile()}, PaymentNoticeRecord().recordSize());
    for (const N& n : notices) {
      Record r(PaymentNoticeRecord());
      r.setText("NumAvv", n.num);
      r.setText("Data", n.date);
      r.setText("ScadeRata", n.due);
      r.setText("CognomeCon01", n.tenant);
      r.setText("NomeCon01", QStringLiteral("Anna"));
      r.setText("CodFiscCon01", QStringLiteral("RSSNNA80A41H501Z"));
      r.setText("Causale01", QStringLiteral("Canone mensile"));
      r.setText("TotAvviso", n.total);
      r.setText("Saldata", n.paid);
      r.setText("Note", n.note);
      r.setText("CognomeLoc01", QStringLiteral("Verdi"));
      file.append(r.bytes());
    }
    file.close();
  }
  // Runs a card command; script drives the dialog it opens.
  template <typename D>
  void Run(PaymentCard& card, const char* command, std::function<void(D&)> script) {
    // The script is queued before the click because the dialog is handled while the command runs.
    // ASSERT_NE returns from this lambda only, so a dialog of another type records the failure and
    // skips the script.
    ui.dialogScripts.push_back([script](QDialog& d) {
      auto* dialog = qobject_cast<D*>(&d);
      ASSERT_NE(dialog, nullptr);
      script(*dialog);
    });
    card.command(QString::fromLatin1(command))->click();
    // An empty queue shows the command did open a dialog and took the script.
    EXPECT_TRUE(ui.dialogScripts.empty());
  }
};

// The list line is built from fixed-width parts. Number and date together are cut to 30
// characters, so "Avv. n. 2024/ABC/00012 del 15/03/2024" keeps only "15/" of its date. The name is
// padded to 30, and the due date is cut or padded to 10, so "entro il 5 aprile" becomes "entro il
// 5".
TEST(NoticeListLineTest, TwelveSegmentsWithTheDueDateCutToTen) {
  Record r(PaymentNoticeRecord());
  r.setText("NumAvv", QStringLiteral("2024/ABC/00012"));
  r.setText("Data", QStringLiteral("15/03/2024"));
  r.setText("CognomeCon01", QStringLiteral("Rossi"));
  r.setText("NomeCon01", QStringLiteral("Anna"));
  r.setText("CodFiscCon01", QStringLiteral("RSSNNA80A41H501Z"));
  r.setText("Causale01", QStringLiteral("Canone mensile"));
  r.setText("ScadeRata", QStringLiteral("entro il 5 aprile"));
  r.setText("TotAvviso", QStringLiteral("-650,50"));
  const QString line = NoticeListLine(r);
  EXPECT_EQ(line, QStringLiteral("Avv. n. 2024/ABC/00012 del 15/  Rossi Anna                    C.F. RSSNNA80A41H501Z  "
                                 "Canone mensile                      Scad. entro il 5  Tot. \u20ac -650,50"));
  // 146 is the sum of the fixed parts before the total: 32 for number, date and gap, 30 for the
  // name, 23 for "C.F. ", the code and its gap, 36 for the reason with its gap, and 25 for "Scad.
  // ", the due date, its gap, "Tot. " and the euro sign.
  EXPECT_EQ(line.indexOf(QStringLiteral("-650,50")), 146);  // the fixed part
  r.setText("ScadeRata", QString());
  // An empty due date still takes its ten columns, filled with blanks, so the total does not move.
  EXPECT_TRUE(NoticeListLine(r).contains(QStringLiteral("  Scad. ") + QString(10, u' ') + QStringLiteral("  Tot. ")));
  r.setText("ScadeRata", QStringLiteral("05/04/2024"));
  EXPECT_TRUE(NoticeListLine(r).contains(QStringLiteral("  Scad. 05/04/2024  Tot. \u20ac -650,50")));
}

TEST_P(NoticeLists, SearchAndUnpaidLoadTheChosenNoticeWithItsDueDate) {
  // Notice 1 is paid, so the unpaid list below holds notices 2 and 3 only, and notice 3 has no due
  // date.
  Write({{"1", "10/03/2026", "05/04/2026", "ROSSI", "650,00", "S\u00ec"},
         {"2", "11/03/2026", "30/04/2026", "Rossini", "650,50", "No", "prima"},
         {"3", "12/03/2026", "", "Bianchi", "10,00"}});
  auto& card = Open();
  Run<PickerDialog>(card, "Trova", [&](PickerDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmTrovaAvvisi"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Trova avvisi di pagamento in archivio"));
    EXPECT_EQ(d.token(), QStringLiteral("avvisi"));
    auto* number = d.findChild<QLineEdit*>(QStringLiteral("txtNumAvv"));
    ASSERT_NE(number, nullptr);
    // "rossi" finds both ROSSI and Rossini whatever their case, and leaves Bianchi out, so two
    // rows come back.
    d.findChild<QLineEdit*>(QStringLiteral("txtCognomeCon01"))->setText(QStringLiteral("rossi"));
    d.btnCerca->click();
    ASSERT_EQ(d.lstRecords->count(), 2);
    EXPECT_TRUE(d.lines()[1].startsWith(QStringLiteral("Avv. n. 2 del 11/03/2026")));
    EXPECT_TRUE(d.lines()[1].contains(QStringLiteral("Scad. 30/04/2026")));
    EXPECT_EQ(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
    Shot(d, QStringLiteral("trova-avvisi"), true);
    // Row 1 is notice 2, the second record of the file; double-clicking loads it, and the position
    // label shows its record number.
    d.lstRecords->setCurrentRow(1);
    d.lstRecordsDblClick();
  });
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(Get(card, "txtScadeRata"), QStringLiteral("30/04/2026"));
  EXPECT_EQ(Get(card, "txtNote"), QStringLiteral("prima"));

  Run<UnpaidListDialog>(card, "Sospese", [&](UnpaidListDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmSospeseAvv"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Riepilogo avvisi di pagamento non saldati"));
    ASSERT_EQ(d.lstRecords->count(), 2);
    Shot(d, QStringLiteral("sospese-avvisi"), true);
    d.lstRecords->setCurrentRow(1);  // notice 3, no due date
    d.lstRecordsDblClick();
  });
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
  EXPECT_EQ(Get(card, "txtCognomeCon01"), QStringLiteral("Bianchi"));
  // The empty due date of notice 3 comes back as an empty field.
  EXPECT_EQ(Get(card, "txtScadeRata"), QString());
}

TEST_P(NoticeLists, SummariesGoByTheDateOfIssueNotTheDueDate) {
  // Notices 1 and 2 fall due in March but were issued in February and March. Notice 4 sits in the
  // 2026 file but was issued in 2025.
  Write({{"1", "28/02/2026", "05/03/2026", "Rossi", "650,00"},
         {"2", "01/03/2026", "05/03/2026", "Bianchi", "-50,00"},
         {"3", "15/03/2026", "05/04/2026", "Verdi", "100,25"},
         {"4", "31/12/2025", "05/01/2026", "Neri", "999,00"}});
  auto& card = Open();
  Run<PeriodSummaryDialog>(card, "RiepAnnuale", [&](PeriodSummaryDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmRiepAnnualeAvv"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Domarel 4.0 - Riepilogo annuale avvisi di pagamento emessi"));
    EXPECT_EQ(d.titTipologia->text(), QStringLiteral("Avvisi di pagamento emessi nell'anno 2026"));
    // Notice 4 is left out by its year of issue: 650,00 − 50,00 + 100,25 = 700,25 over three
    // notices.
    EXPECT_EQ(d.lstRecords->count(), 3);
    EXPECT_EQ(d.lblTotale->text(), QStringLiteral("\u20ac 700,25"));
    EXPECT_EQ(d.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 3 avvisi di pagamento."));
    Shot(d, QStringLiteral("riep-annuale-avvisi"), true);
  });
  // Totals by month of issue. February holds only notice 1 (650,00), and March holds notices 2 and
  // 3 (−50,00 + 100,25 = 50,25). April is empty even though notice 3 falls due then.
  const std::pair<int, const char*> months[] = {{2, "\u20ac 650,00"}, {3, "\u20ac 50,25"}, {4, "\u20ac 0,00"}};
  for (const auto& [month, total] : months) {
    // Month and total enter the lambda through init-captures, since structured bindings cannot be
    // captured directly before C++20.
    Run<PeriodSummaryDialog>(card, "RiepMensile", [&, month = month, total = total](PeriodSummaryDialog& d) {
      EXPECT_EQ(d.objectName(), QStringLiteral("frmRiepMensileAvv"));
      EXPECT_EQ(d.lblAnno->text(), QStringLiteral("2026"));
      // The combo's index is the month minus one.
      d.cboSelezione->setCurrentIndex(month - 1);
      d.btnVisualizza->click();
      EXPECT_EQ(d.lblTotale->text(), QString::fromUtf8(total)) << month;
      if (month == 2)
        EXPECT_EQ(d.titTipologia->text(), QStringLiteral("Avvisi di pagamento emessi nel mese di febbraio 2026"));
    });
  }
  Run<PeriodSummaryDialog>(card, "RiepTrimestrale", [&](PeriodSummaryDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmRiepTrimestraleAvv"));
    // Index 0, the first quarter, covers all three 2026 notices, issued in February and March, so
    // it gives the year's 700,25.
    d.cboSelezione->setCurrentIndex(0);
    d.btnVisualizza->click();
    EXPECT_EQ(d.lblTotale->text(), QStringLiteral("\u20ac 700,25"));
    EXPECT_TRUE(d.titTipologia->text().startsWith(QStringLiteral("Avvisi di pagamento emessi nel trimestre di ")));
  });
}

TEST_P(NoticeLists, StatisticsChartTheNoticesOfTheYearByTheirDate) {
  // Notice 1 falls due in April and notice 2 has no due date; both are charted in March, by date
  // of issue.
  Write({{"1", "15/03/2026", "05/04/2026", "Rossi", "100,40"}, {"2", "20/03/2026", "", "Bianchi", "50,20"}});
  {
    // Receipts of the same year play no part.
    ArchiveFile receipts(ArchiveFile::FullPath{folder.file(QStringLiteral("2026.ric"))}, ReceiptRecord().recordSize());
    Record r(ReceiptRecord());
    r.setText("Data", QStringLiteral("10/04/2026"));
    r.setText("TotRicevuta", QStringLiteral("999,00"));
    receipts.append(r.bytes());
    receipts.close();
  }
  // The page is reached through the main menu's Avvisi section and then the notices year menu.
  auto& main = static_cast<TfrmAvvio&>(GlobalForm(QStringLiteral("frmAvvio")));
  ShowPage(main);
  main.sectionButton(QStringLiteral("Avvisi"))->click();
  Global<YearMenu>(QStringLiteral("frmMenuAvvisi")).btnApriRiepStats->click();
  auto& page = Global<StatisticsPage>(QStringLiteral("frmStatisticheAvv"));
  ASSERT_TRUE(page.isVisible());
  EXPECT_EQ(page.windowTitle(), QStringLiteral(" Domarel 4.0 - Statistiche avvisi di pagamento emessi"));
  // A year that is not four digits is refused with a warning.
  page.txtAnno->setTextQuietly(QStringLiteral("../x"));
  page.btnApri->click();
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
  page.txtAnno->setTextQuietly(QStringLiteral("2026"));
  page.btnApri->click();
  EXPECT_EQ(page.lblTitolo->text(), QStringLiteral("Rappresentazione grafica degli avvisi emessi nell'anno 2026."));
  // March holds 100,40 + 50,20 = 150,60, shown rounded as 151. April stays 0, so the 999,00
  // receipt in the 2026 receipts file is not counted.
  const QStringList expected = {"0", "0", "151", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(page.memMesi[m]->text(), expected[m]) << m;
  Shot(page, QStringLiteral("statistiche-avvisi"), true);
  // A year without notices: its file created empty, twelve zeros.
  page.txtAnno->setTextQuietly(QStringLiteral("2031"));
  page.btnApri->click();
  // Opening a year with no notices creates its notice file, and no receipts file.
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2031.avv"))));
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2031.ric"))));
  for (QLabel* m : page.memMesi) EXPECT_EQ(m->text(), QStringLiteral("0"));
  page.close();
  // Closing the page brings back the main menu.
  EXPECT_TRUE(main.isVisible());
}

// The suite runs once, over the notice kind, with KindName naming the instance.
INSTANTIATE_TEST_SUITE_P(Notices, NoticeLists, ::testing::Values(&kNoticeKind), KindName);

}  // namespace
}  // namespace domarel::testing
