// The receipt lists as a user meets them from the card of a year: the search,
// the unpaid list and the three summaries, each opened by its command on the
// card, read over a year file written here; their totals against an
// independent sum of the stored totals, the double-click onto the card and
// the list print read back from the PDF.
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "properties/PropertyPicker.h"
#include "receipts/PaymentLists.h"
#include "receipts/Receipts.h"
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include <map>
#include <random>

using namespace domarel;

namespace {

// One receipt as Write stores it. Brace initialization fills number, date, tenant surname and
// total in that order, then optionally the paid flag (default "No"), the note and the first reason
// (default "Canone mensile").
struct R {
  QString num, date, tenant, total, paid = QStringLiteral("No"), note = {}, reason = QStringLiteral("Canone mensile");
};

class ReceiptLists : public ::testing::Test {
 protected:
  // Only the path of the year file is fixed here; the file itself exists only after Write or an
  // explicit write into it.
  void SetUp() override {
    RegisterShellForms();
    RegisterPropertyPicker();
    RegisterReceiptForms();
    yearFile = folder.file(QStringLiteral("2024.ric"));
  }
  void TearDown() override { DestroyGlobalForms(); }

  // The old file is removed first, so each call rebuilds the whole year from the given rows;
  // Write({}) leaves an empty year file. Every record gets the same tenant first name, fiscal code
  // and landlord surname, so tests can expect "Anna" after each tenant surname.
  void Write(const std::vector<R>& receipts) {
    QFile::remove(yearFile);
    ArchiveFile file(ArchiveFile::FullPath{yearFile}, ReceiptRecord().recordSize());
    for (const R& r : receipts) {
      Record rec(ReceiptRecord());
      rec.setText("NumRic", r.num);
      rec.setText("Data", r.date);
      rec.setText("CognomeCon01", r.tenant);
      rec.setText("NomeCon01", QStringLiteral("Anna"));
      rec.setText("CodFiscCon01", QStringLiteral("RSSNNA80A41H501Z"));
      rec.setText("Causale01", r.reason);
      rec.setText("TotRicevuta", r.total);
      rec.setText("Saldata", r.paid);
      rec.setText("Note", r.note);
      rec.setText("CognomeLoc01", QStringLiteral("Verdi"));
      file.append(rec.bytes());
    }
    file.close();
  }

  // The card is looked up again on each call and pointed at the test year file and year 2024
  // before being returned, so each command reads yearFile.
  TfrmRicevute& Card() {
    auto& card = Global<TfrmRicevute>(QStringLiteral("frmRicevute"));
    SetControlText(card.lblFile, yearFile);
    SetControlText(card.lblAnno, QStringLiteral("2024"));
    return card;
  }

  // Runs a card command; script drives the dialog it opens.
  template <typename D>
  void Open(const char* command, std::function<void(D&)> script) {
    // The script is queued before the click; ScriptedPlatform is expected to consume it when the
    // command shows its dialog. ASSERT_NE inside the lambda only leaves the lambda, so a dialog of
    // another type skips the script and fails the test without aborting it.
    ui.dialogScripts.push_back([script](QDialog& d) {
      auto* dialog = qobject_cast<D*>(&d);
      ASSERT_NE(dialog, nullptr);
      script(*dialog);
    });
    Card().command(QString::fromLatin1(command))->click();
    // A command that opened no dialog leaves the script queued and fails here.
    EXPECT_TRUE(ui.dialogScripts.empty());
  }

  // Screenshots are taken only when DOMAREL_SHOTS names a folder. Each call saves two sizes, for
  // example riep-annuale-1024x600.png and riep-annuale-1366x768.png, after resetting the window
  // state so that resize takes effect.
  static void Shot(QWidget& w, const QString& name) {
    const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
      w.setWindowState(Qt::WindowNoState);
      w.resize(screen);
      QApplication::processEvents();
      w.grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(screen.width()).arg(screen.height()));
    }
  }

  domarel::testing::TempProgramFolder folder;
  domarel::testing::ScriptedPlatform ui;
  QString yearFile;
};

// Columns of a list line as the test pins them: "Ric. n. " takes 8 characters, the number, " del "
// and date cut to 25 end at 33, two blanks follow, the tenant takes 30 characters from 35, the
// first reason 45 from 90, and "  Tot. € " (9 characters) plus the total closes the line.
TEST(ReceiptListLineTest, SegmentsAreCutAndPaddedToTheirWidths) {
  const auto line = [](const char* num, const char* date, const char* surname, const char* reason, const char* total) {
    Record r(ReceiptRecord());
    r.setText("NumRic", QString::fromUtf8(num));
    r.setText("Data", QString::fromUtf8(date));
    r.setText("CognomeCon01", QString::fromUtf8(surname));
    r.setText("Causale01", QString::fromUtf8(reason));
    r.setText("TotRicevuta", QString::fromUtf8(total));
    return ReceiptListLine(r);
  };
  // Number, " del " and date together are cut after 25 characters.
  EXPECT_TRUE(line("2024/ABC/000123", "15/03/2024", "Rossi", "Canone", "1250,00")
                  .startsWith(QStringLiteral("Ric. n. 2024/ABC/000123 del 15/03  Rossi ")));
  // With every segment empty except the number and date, the line is 90 + 45 + 9 = 144 characters
  // long, ending in the total label with nothing after it.
  const QString empty = line("7", "01/02/2024", "", "", "");
  EXPECT_EQ(empty.mid(35, 30), QStringLiteral(" ").repeated(30));  // no tenant: the blank of "cognome nome" padded
  EXPECT_EQ(empty.mid(90, 45), QString(45, u' '));                  // no first reason
  EXPECT_TRUE(empty.endsWith(QStringLiteral("  Tot. \u20ac ")));
  EXPECT_EQ(empty.size(), 144);
  EXPECT_TRUE(line("1", "01/02/2024", "Rossi", "Canone", "1250,00").endsWith(QStringLiteral("  Tot. \u20ac 1250,00")));
}

// Totals are rounded to four decimals and padded to at least two: "0,3" becomes "€ 0,30", while
// "12,34567" keeps four places as "€ 12,3457".
TEST(SummaryTotalTextTest, RoundsToFourDecimalsAndCompletesTheCents) {
  const std::pair<const char*, const char*> cases[] = {
      {"1300,50", "\u20ac 1300,50"}, {"0,3", "\u20ac 0,30"}, {"0", "\u20ac 0,00"},
      {"-20", "\u20ac -20,00"},      {"12,34567", "\u20ac 12,3457"}, {"650", "\u20ac 650,00"}};
  for (const auto& [total, shown] : cases)
    EXPECT_EQ(SummaryTotalText(*Money::Parse(QString::fromUtf8(total))), QString::fromUtf8(shown)) << total;
}

// An amount text as cents, parsed here on its own: sign, digits, comma, two digits.
std::optional<long long> Cents(const QString& text) {
  // Stricter than the program's parser: "12.50" (no comma) and "1,5" (one decimal) give nullopt. A
  // leading minus is stripped before the split, so "-6,50" gives 6 * 100 + 50 = 650, negated to
  // -650.
  QString t = text.trimmed();
  const bool negative = t.startsWith(u'-');
  if (negative) t.remove(0, 1);
  const QStringList parts = t.split(u',');
  if (parts.size() != 2 || parts[0].isEmpty() || parts[1].size() != 2) return std::nullopt;
  bool ok1 = false, ok2 = false;
  const long long v = parts[0].toLongLong(&ok1) * 100 + parts[1].toLongLong(&ok2);
  if (!ok1 || !ok2) return std::nullopt;
  return negative ? -v : v;
}

// Formats cents as the summaries show totals: -2050 gives "€ -20,50" and 5 gives "€ 0,05", with
// the cents zero-padded to two digits.
QString Euro(long long cents) {
  const long long a = cents < 0 ? -cents : cents;
  return QStringLiteral("\u20ac %1%2,%3").arg(cents < 0 ? "-" : "").arg(a / 100).arg(a % 100, 2, 10, QChar(u'0'));
}

TEST_F(ReceiptLists, SummariesMatchAnIndependentSumOfTheStoredTotals) {
  // A generated year: synthetic receipts with dates over 2024 and a few of
  // 2023, totals of either sign, and some records whose date or total
  // cannot be read.
  SyntheticRecords::WriteArchive(yearFile, ReceiptRecord(), 900, 7);
  // A fixed seed makes the same dates, totals and unreadable records on every run, so failures can
  // be reproduced.
  std::mt19937 rng(14);
  std::map<int, long long> byMonth;  // month -> cents, 2024 only
  long long year = 0;
  int listedYear = 0, unreadable = 0;
  std::map<int, int> countByMonth;
  {
    ArchiveFile file(ArchiveFile::FullPath{yearFile}, ReceiptRecord().recordSize());
    Record r(ReceiptRecord());
    // Records are numbered from 1. Each one is rewritten in place with its date and total, after
    // the synthetic writer has filled the other fields.
    for (qint64 n = 1; n <= file.count(); ++n) {
      file.read(n, r.bytes());
      // The three draws happen in this order for every record, unreadable ones included, so the
      // sequence depends only on the seed and the record count. kind 0 (1 in 40) dates the receipt
      // 2023, kind 1 spoils the date and kind 2 spoils the total.
      const int month = std::uniform_int_distribution<int>(1, 12)(rng);
      const int day = std::uniform_int_distribution<int>(1, 28)(rng);
      const int kind = std::uniform_int_distribution<int>(0, 39)(rng);
      const int y = kind == 0 ? 2023 : 2024;
      QString date = QStringLiteral("%1/%2/%3").arg(day, 2, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')).arg(y);
      // For example, day 5 of month 3 becomes "5/3/24": no zero padding and a two-digit year.
      if (kind == 1) date = QStringLiteral("%1/%2/24").arg(day).arg(month);  // 5/3/24: unreadable
      const long long cents = std::uniform_int_distribution<long long>(-90000, 900000)(rng);
      // Euro gives "€ 1234,56" or "€ -20,50"; mid(2) drops the sign and the blank, leaving the
      // stored form "1234,56" or "-20,50".
      QString total = Euro(cents).mid(2);
      if (kind == 2) total = QStringLiteral("12.50");  // a point: unreadable
      r.setText("Data", date);
      r.setText("TotRicevuta", total);
      file.write(n, r.bytes());
      // Kinds 1 and 2 always carry year 2024, so every unreadable record is counted here and kept
      // out of every sum and count.
      if (kind == 1 || kind == 2) {
        ++unreadable;
        continue;
      }
      // 2023 receipts are readable but fall outside the year, so they are neither summed nor
      // counted as unreadable.
      if (y != 2024) continue;
      const auto c = Cents(total);
      ASSERT_TRUE(c.has_value());
      byMonth[month] += *c;
      year += *c;
      ++listedYear;
      ++countByMonth[month];
    }
    file.close();
  }
  // Guards the seed: with no unreadable record, the check on the unreadable count in the annual
  // summary would prove nothing.
  ASSERT_GT(unreadable, 0);
  bool negativeMonth = false;

  Open<PeriodSummaryDialog>("RiepAnnuale", [&](PeriodSummaryDialog& d) {
    EXPECT_EQ(d.lblTotale->text(), Euro(year));
    EXPECT_EQ(d.lstRecords->count(), listedYear);
    EXPECT_EQ(d.titTipologia->text(), QStringLiteral("Ricevute emesse nell'anno 2024"));
    EXPECT_TRUE(d.panInfo->text().startsWith(QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(listedYear)));
    EXPECT_TRUE(d.panInfo->text().contains(QStringLiteral("%1 ricevute con data o totale illeggibile").arg(unreadable)));
    Shot(d, QStringLiteral("riep-annuale"));
  });
  // Checked after the command returns, on the last box the scripted platform recorded during the
  // annual summary.
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  // byMonth[month] and countByMonth[month] insert zero for a month the seed left empty, so such a
  // month is expected to show "€ 0,00" and an empty list.
  for (int month = 1; month <= 12; ++month) {
    negativeMonth |= byMonth[month] < 0;
    Open<PeriodSummaryDialog>("RiepMensile", [&](PeriodSummaryDialog& d) {
      EXPECT_EQ(d.lblAnno->text(), QStringLiteral("2024"));
      EXPECT_TRUE(d.panSelezione->isVisibleTo(&d));
      d.cboSelezione->setCurrentIndex(month - 1);
      if (month == 3) Shot(d, QStringLiteral("riep-mensile-selezione"));
      d.btnVisualizza->click();
      EXPECT_EQ(d.lblTotale->text(), Euro(byMonth[month])) << month;
      EXPECT_EQ(d.lstRecords->count(), countByMonth[month]);
    });
  }
  // Quarter q covers months 3q-2 to 3q; for q = 2 that is April, May and June, which is the
  // wording of the title checked below.
  for (int q = 1; q <= 4; ++q) {
    long long sum = 0;
    for (int m = 3 * q - 2; m <= 3 * q; ++m) sum += byMonth[m];
    Open<PeriodSummaryDialog>("RiepTrimestrale", [&](PeriodSummaryDialog& d) {
      d.cboSelezione->setCurrentIndex(q - 1);
      d.btnVisualizza->click();
      EXPECT_EQ(d.lblTotale->text(), Euro(sum)) << q;
      if (q == 2) {
        EXPECT_EQ(d.titTipologia->text(), QStringLiteral("Ricevute emesse nel trimestre di aprile, maggio, giugno 2024"));
        Shot(d, QStringLiteral("riep-trimestrale"));
      }
    });
  }
  (void)negativeMonth;
}

// March holds two 2024 receipts, 65000 + 65050 = 130050 cents, shown as "€ 1300,50". The 2023
// receipt and the negative April one stay out of March, and "<b>" tests that markup in a surname
// is kept as text.
TEST_F(ReceiptLists, SummaryEdgeCasesAndItsPrint) {
  Write({{"1", "10/03/2024", "Rossi", "650,00"},
         {"2", "11/03/2024", "Bianchi", "650,50"},
         {"3", "31/12/2023", "Neri", "100,00"},
         {"4", "12/04/2024", "Rossini <b>", "-20,00"}});
  const QString pdf = folder.file(QStringLiteral("riepilogo.pdf"));
  Open<PeriodSummaryDialog>("RiepMensile", [&](PeriodSummaryDialog& d) {
    // Index 2 is March, because the month combo counts from January at 0.
    d.cboSelezione->setCurrentIndex(2);
    d.btnVisualizza->click();
    EXPECT_EQ(d.lblTotale->text(), QStringLiteral("\u20ac 1300,50"));
    EXPECT_EQ(d.titTipologia->text(), QStringLiteral("Ricevute emesse nel mese di marzo 2024"));
    // Trova: from the first line to the next matching one, and round again.
    d.txtTrova->setText(QStringLiteral("BIANCHI"));
    d.btnTrova->click();
    EXPECT_EQ(d.lstRecords->currentRow(), 1);
    // A double-click reads only.
    d.lstRecordsDblClick();
    EXPECT_TRUE(d.isVisible());
    // The scripted print dialog answers with this PDF path, which is read back once the summary
    // closes.
    ui.printAnswers.push_back(pdf);
    d.btnStampa->click();
  });
  const QString text = domarel::testing::PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Tipologia riepilogo: Ricevute emesse nel mese di marzo 2024"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Ric. n. 2 del 11/03/2024")));
  EXPECT_TRUE(text.contains(QStringLiteral("--------------------------\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("TOTALE:       \u20ac 1300,50")));
  EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data")));
  if (const QString dir = qEnvironmentVariable("DOMAREL_SHOTS"); !dir.isEmpty())
    domarel::testing::RunTool(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                               dir + QStringLiteral("/stampa-riepilogo")});
  // A month without receipts: an empty list, zero, and the information box of Trova.
  Open<PeriodSummaryDialog>("RiepMensile", [&](PeriodSummaryDialog& d) {
    // Index 6 is July, which has no receipts in this file.
    d.cboSelezione->setCurrentIndex(6);
    d.btnVisualizza->click();
    EXPECT_EQ(d.lblTotale->text(), QStringLiteral("\u20ac 0,00"));
    EXPECT_EQ(d.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
    d.txtTrova->setText(QStringLiteral("x"));
    d.btnTrova->click();
  });
  // A search in an empty list ends with an information box rather than a warning.
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  // A year file with no receipts keeps the design title.
  Write({});
  Open<PeriodSummaryDialog>("RiepAnnuale", [&](PeriodSummaryDialog& d) {
    EXPECT_EQ(d.titTipologia->text(), QStringLiteral("Ricevute emesse nell'anno solare."));
    EXPECT_EQ(d.lblTotale->text(), QStringLiteral("\u20ac 0,00"));
  });
}

// Surname search "rossi" matches ROSSI and both Rossini records, so it works on substrings
// regardless of case. Receipts 2 and 4 share their list line, so only the note on the card shows
// which record the double-click loaded.
TEST_F(ReceiptLists, SearchListsInFileOrderAndLoadsExactlyTheChosenRecord) {
  // Receipts 2 and 4 have the same list line; they differ in their notes.
  Write({{"1", "10/03/2024", "ROSSI", "650,00", "S\u00ec"},
         {"2", "11/03/2024", "Rossini", "650,50", "No", "prima"},
         {"3", "12/03/2024", "Bianchi", "10,00"},
         {"2", "11/03/2024", "Rossini", "650,50", "S\u00ec", "seconda"}});
  Open<PickerDialog>("Trova", [&](PickerDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmTrovaRicevute"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Trova ricevute in archivio"));
    EXPECT_EQ(d.token(), QStringLiteral("ricevute"));
    Shot(d, QStringLiteral("trova-criteri"));
    d.findChild<QLineEdit*>(QStringLiteral("txtCognomeCon01"))->setText(QStringLiteral("rossi"));
    d.btnCerca->click();
    ASSERT_EQ(d.lstRecords->count(), 3);
    EXPECT_TRUE(d.lines()[0].startsWith(QStringLiteral("Ric. n. 1 ")));  // file order
    EXPECT_EQ(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));
    Shot(d, QStringLiteral("trova-elenco"));
    // Row 1 is the second match in file order, which is record 2 ("prima"), not its twin record 4.
    d.lstRecords->setCurrentRow(1);  // record 2
    d.lstRecordsDblClick();
  });
  auto& card = Card();
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtNote")), QStringLiteral("prima"));

  // The unpaid list: only "No"; its double-click loads the record of the line.
  Open<UnpaidListDialog>("Sospese", [&](UnpaidListDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmSospeseRic"));
    ASSERT_EQ(d.lstRecords->count(), 2);
    EXPECT_FALSE(d.countLabel()->isVisibleTo(&d));
    Shot(d, QStringLiteral("sospese"));
    d.lstRecords->setCurrentRow(1);  // record 3
    d.lstRecordsDblClick();
  });
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeCon01")), QStringLiteral("Bianchi"));

  // Another token loads nothing.
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& p = static_cast<PickerDialog&>(d);
    p.lblMemory()->setText(QStringLiteral("avvisi"));
    p.btnCerca->click();
    p.lstRecords->setCurrentRow(0);
    p.lstRecordsDblClick();
  });
  card.command(QStringLiteral("Trova"))->click();
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
}

// Only the exact "No" counts as unpaid: lowercase "no" and an empty flag are left out, so one line
// remains. The tags in the surname must reach the PDF as literal text.
TEST_F(ReceiptLists, UnpaidListPrintReadsBack) {
  Write({{"5", "10/03/2024", "Rossi", "650,00", "no"},
         {"6", "11/03/2024", "Bianchi <i>x</i>", "70,00", "No"},
         {"7", "11/03/2024", "Verdi", "70,00", ""}});
  const QString pdf = folder.file(QStringLiteral("sospese.pdf"));
  Open<UnpaidListDialog>("Sospese", [&](UnpaidListDialog& d) {
    ASSERT_EQ(d.lstRecords->count(), 1);
    ui.printAnswers.push_back(pdf);
    d.btnStampa->click();
  });
  const QString text = domarel::testing::PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo affitti non saldati")));
  EXPECT_TRUE(text.contains(QStringLiteral("Ric. n. 6 del 11/03/2024")));
  EXPECT_TRUE(text.contains(QStringLiteral("Bianchi <i>x</i> Anna")));
  EXPECT_FALSE(text.contains(QStringLiteral("Rossi")));
}

}  // namespace
