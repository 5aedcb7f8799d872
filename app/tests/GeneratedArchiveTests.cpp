// Archives written by domarel-genarchive, as the README offers it to try the
// program on a full archive, met as a user meets them: every kind opens on
// its card, and every pass over a year file (the summaries, the chart and the
// unpaid list of receipts and notices, the deadline state lists and views)
// reads every record, none left out as unreadable.
#include "app/FormSet.h"
#include "common/ArchiveFile.h"
#include "common/Money.h"
#include "common/RecordLayouts.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "deadlines/DeadlinePage.h"
#include "receipts/PaymentCard.h"
#include "receipts/PaymentLists.h"
#include "receipts/StatisticsPage.h"
#include "receipts/YearMenu.h"
#include "ui/ExportDialog.h"
#include "ui/RecordCard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <functional>
#include <stdexcept>
#include <string>

namespace domarel::testing {
namespace {

constexpr int kRecords = 240;
const QString kYear = QStringLiteral("2024");

// Each kind of archive and the page that shows it.
struct Kind {
  const char* key;
  const char* page;
  const char* yearMenu = nullptr;  // receipts and notices: their year menu
  const char* chart = nullptr;     // and their statistics page
};
const Kind kKinds[] = {
    {"landlord", "frmLocatori"},
    {"tenant", "frmConduttori"},
    {"property", "frmImmobili"},
    {"f24", "frmModello_F24_Elide"},
    {"deed", "frmAtti"},
    {"deadline", "frmScadenzario"},
    {"receipt", "frmRicevute", "frmMenuRicevute", "frmStatisticheRic"},
    {"notice", "frmAvvisi", "frmMenuAvvisi", "frmStatisticheAvv"},
};
const Kind& KindOf(const char* key) {
  for (const Kind& kind : kKinds)
    if (std::string(kind.key) == key) return kind;
  throw std::invalid_argument(key);
}

class GeneratedArchives : public ::testing::Test {
 protected:
  void SetUp() override { RegisterProgramForms(); }
  void TearDown() override { DestroyGlobalForms(); }

  // The archive of a kind, written by the tool into the program folder under
  // the name the program reads (a year file of 2024).
  QString Generate(const Kind& kind) {
    QString name = QString::fromLatin1(FindArchiveKind(kind.key)->fileName);
    name.replace(QStringLiteral("yyyy"), kYear);
    const QString path = folder.file(name);
    QProcess tool;
    tool.start(QStringLiteral(DOMAREL_GENARCHIVE),
               {QString::fromLatin1(kind.key), QString::number(kRecords), path});
    EXPECT_TRUE(tool.waitForFinished(60000)) << kind.key;
    EXPECT_EQ(tool.exitCode(), 0) << kind.key << tool.readAllStandardError().toStdString();
    return path;
  }

  // Every record of a file.
  static std::vector<Record> Records(const QString& path, const RecordLayout& layout) {
    ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());
    std::vector<Record> out;
    for (qint64 n = 1; n <= file.count(); ++n) {
      out.emplace_back(layout);
      file.read(n, out.back().bytes());
    }
    file.close();
    return out;
  }

  // Opens a page from the main menu, as a user does; a year page opens 2024.
  RecordCard& Open(const Kind& kind) {
    auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(menu);
    if (kind.yearMenu) {
      HandOver(&menu, QString::fromLatin1(kind.yearMenu));
      auto& years = Global<YearMenu>(QString::fromLatin1(kind.yearMenu));
      years.txtAnnoFatture->setTextQuietly(kYear);
      years.btnApriFattureClick();
    } else {
      HandOver(&menu, QString::fromLatin1(kind.page));
    }
    auto& card = static_cast<RecordCard&>(GlobalForm(QString::fromLatin1(kind.page)));
    if (auto* schedule = qobject_cast<TfrmScadenzario*>(&card)) {
      schedule->txtAnno->setTextQuietly(kYear);
      schedule->btnApri->click();
    }
    QApplication::setActiveWindow(&card);
    return card;
  }

  // Runs a card command; script drives the dialog it opens.
  template <typename D>
  void Run(RecordCard& card, const char* command, std::function<void(D&)> script) {
    ui.dialogScripts.push_back([script](QDialog& d) {
      auto* dialog = qobject_cast<D*>(&d);
      ASSERT_NE(dialog, nullptr) << d.objectName().toStdString();
      script(*dialog);
    });
    card.command(QString::fromLatin1(command))->click();
    EXPECT_TRUE(ui.dialogScripts.empty()) << command;
  }

  // The lines a list-only dialog shows when a command opens it.
  int Listed(RecordCard& card, const char* command) {
    int lines = -1;
    Run<PickerDialog>(card, command, [&](PickerDialog& d) { lines = d.lstRecords->count(); });
    return lines;
  }

  // The records a summary lists for each entry of its drop-down (one entry,
  // the year, for the annual summary), each summary said whole; the sum of
  // their totals as shown.
  std::pair<int, Money> Summarised(RecordCard& card, const char* command, int entries) {
    int listed = 0;
    Money total;
    for (int entry = 0; entry < entries; ++entry) {
      Run<PeriodSummaryDialog>(card, command, [&](PeriodSummaryDialog& d) {
        if (d.cboSelezione) {
          d.cboSelezione->setCurrentIndex(entry);
          d.btnVisualizza->click();
        }
        listed += d.lstRecords->count();
        total += Money::Parse(d.lblTotale->text().mid(2)).value_or(Money());
        EXPECT_FALSE(d.panInfo->text().contains(QStringLiteral("illeggibil"))) << command << " " << entry;
        EXPECT_TRUE(d.titTipologia->text().endsWith(kYear)) << command << " " << entry;
        if (const QString dir = qEnvironmentVariable("DOMAREL_SHOTS"); !dir.isEmpty() && entries == 1) {
          QDir().mkpath(dir);
          for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
            d.setWindowState(Qt::WindowNoState);
            d.resize(screen);
            QApplication::processEvents();
            d.grab().save(QStringLiteral("%1/generated-%2-%3x%4.png")
                              .arg(dir, d.objectName())
                              .arg(screen.width())
                              .arg(screen.height()));
          }
        }
      });
    }
    return {listed, total};
  }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

// Each kind opens on its card, which shows the last record with the values
// the file holds; a receipt's or a notice's total is the one its lines make
// when the card works it out again.
TEST_F(GeneratedArchives, EveryKindOpensOnItsCard) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.key);
    const QString path = Generate(kind);
    const RecordLayout& layout = *FindArchiveKind(kind.key)->layout;
    const std::vector<Record> records = Records(path, layout);
    ASSERT_EQ(records.size(), std::size_t{kRecords});
    RecordCard& card = Open(kind);
    card.cmdUltimoClick();
    EXPECT_EQ(card.lblPosizione->text(), QString::number(kRecords));
    const Record shown = card.cardToRecord();
    for (int f = 0; f < layout.fieldCount(); ++f)
      EXPECT_EQ(shown.text(f), records.back().text(f)) << layout.fields()[f].name;
    if (auto* payment = qobject_cast<PaymentCard*>(&card)) {
      for (const Record& r : records) {
        payment->showRecord(r, 1);
        payment->cmdCalcolaClick();
        for (const char* field : {"ImpLettere", "Cents", layout.indexOf("TotRicevuta") >= 0 ? "TotRicevuta" : "TotAvviso"})
          ASSERT_EQ(payment->cardToRecord().text(field), r.text(field)) << field;
      }
    }
    EXPECT_TRUE(ui.boxes.empty()) << ui.last().text.toStdString();
    card.close();
  }
}

// The receipts and the notices of a generated year: the annual summary lists
// them all with the sum of their totals, the months and the quarters share
// them out, the chart charts them and the unpaid list holds the unpaid ones,
// and nothing is said unreadable.
TEST_F(GeneratedArchives, EveryPassOverAYearOfPaymentsReadsEveryDocument) {
  for (const Kind& kind : kKinds) {
    if (!kind.yearMenu) continue;
    SCOPED_TRACE(kind.key);
    const QString path = Generate(kind);
    const RecordLayout& layout = *FindArchiveKind(kind.key)->layout;
    int unpaid = 0;
    Money total;
    for (const Record& r : Records(path, layout)) {
      unpaid += r.text("Saldata") == kNo;
      total += *Money::Parse(r.text(layout.indexOf("TotRicevuta") >= 0 ? "TotRicevuta" : "TotAvviso"));
    }
    RecordCard& card = Open(kind);
    const std::pair<int, Money> whole{kRecords, total};
    EXPECT_EQ(Summarised(card, "RiepAnnuale", 1), whole);
    EXPECT_EQ(Summarised(card, "RiepMensile", 12), whole);
    EXPECT_EQ(Summarised(card, "RiepTrimestrale", 4), whole);
    EXPECT_EQ(Listed(card, "Sospese"), unpaid);
    card.close();
    // The chart of the year, from its year menu.
    auto& years = Global<YearMenu>(QString::fromLatin1(kind.yearMenu));
    ShowPage(years);
    years.btnApriRiepStatsClick();
    auto* chart = &Global<StatisticsPage>(QString::fromLatin1(kind.chart));
    ASSERT_TRUE(chart->isVisible());
    chart->txtAnno->setTextQuietly(kYear);
    chart->btnApri->click();
    EXPECT_TRUE(chart->panContainer->isVisible());
    chart->close();
    EXPECT_TRUE(ui.boxes.empty()) << ui.last().text.toStdString();
  }
}

// The deadlines of a generated year: the payments to make and those made
// share them all, the appointments to confirm are those ticked, the months
// of the monthly view share them out and the year's export lists them all.
// The deeds to register are those ticked.
TEST_F(GeneratedArchives, EveryListOfDeadlinesAndDeedsReadsEveryRecord) {
  const Kind& deadlines = KindOf("deadline");
  const QString path = Generate(deadlines);
  int toConfirm = 0;
  for (const Record& r : Records(path, DeadlineRecord())) toConfirm += r.text("DaConfermare") == kYes;
  const auto rows = [&](const std::function<void()>& open) {
    int count = -1;
    ui.dialogScripts.push_back(
        [&](QDialog& d) { count = static_cast<ExportDialog&>(d).grdRecords->model()->rowCount(); });
    open();
    return count;
  };
  // The monthly view of each month of the year, from the start panel.
  auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
  ShowPage(menu);
  HandOver(&menu, QStringLiteral("frmScadenzario"));
  auto& page = Global<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
  int monthly = 0;
  for (int month = 1; month <= 12; ++month) {
    page.calAppuntamenti->setSelectedDate(QDate(kYear.toInt(), month, 1));
    monthly += rows([&] { page.btnMese->click(); });
  }
  EXPECT_EQ(monthly, kRecords);
  // The state lists and the export of the year open on the card.
  page.txtAnno->setTextQuietly(kYear);
  page.btnApri->click();
  EXPECT_EQ(Listed(page, "DaEffettuare") + Listed(page, "Effettuate"), kRecords);
  EXPECT_EQ(Listed(page, "DaConfermare"), toConfirm);
  EXPECT_EQ(rows([&] { page.command(QStringLiteral("Esporta"))->click(); }), kRecords);
  page.close();

  const Kind& deeds = KindOf("deed");
  int toRegister = 0;
  for (const Record& r : Records(Generate(deeds), DeedRecord())) toRegister += r.text("DaRegistrare") == kYes;
  RecordCard& card = Open(deeds);
  EXPECT_EQ(Listed(card, "DaRegistrare"), toRegister);
  card.close();
  EXPECT_TRUE(ui.boxes.empty()) << ui.last().text.toStdString();
}

}  // namespace
}  // namespace domarel::testing
