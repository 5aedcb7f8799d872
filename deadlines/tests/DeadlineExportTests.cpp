// The imminent, daily and monthly views and the whole-year export, driven
// from the deadline page and read back with LibreOffice.
#include "deadlines/tests/DeadlineTest.h"

#include "deadlines/DeadlineExports.h"
#include "common/Messages.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/Shots.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace domarel::testing {
namespace {

struct Deadline {
  const char* date;
  const char* time;
  const char* notice;
  const char* month;  // as stored in Mese
  const char* tenant;
  bool paid = false;
};

class DeadlineViews : public DeadlineTest {
 protected:
  void Write(const QString& year, std::initializer_list<Deadline> deadlines) {
    ArchiveFile file(ArchiveFile::FullPath{*DeadlineFile(year)}, DeadlineRecord().recordSize());
    for (const Deadline& d : deadlines) {
      Record r(DeadlineRecord());
      const QString date = QString::fromUtf8(d.date), time = QString::fromUtf8(d.time);
      r.setText("Giorno", date.left(2));
      r.setText("Mese", QString::fromUtf8(d.month));
      r.setText("Anno", date.right(4));
      r.setText("DataScadenza", date);
      r.setText("Ore", time.left(2));
      r.setText("Minuti", time.right(2));
      r.setText("OraAppuntamento", time);
      r.setText("GiorniPreavviso", QString::fromUtf8(d.notice));
      r.setText("Conduttore", QString::fromUtf8(d.tenant));
      r.setText("Causale", QStringLiteral("Rata \u20ac <b>&"));
      r.setText("Importo", QStringLiteral("650,00"));
      r.setFlag(23, false);
      r.setFlag(24, d.paid);
      file.append(r.bytes());
    }
    file.close();
  }

  // Opens a view or export through its command and reads its grid: for
  // each row, "N." and the tenant.
  QStringList Listed(const std::function<void()>& open, ExportDialog** kept = nullptr,
                     const std::function<void(ExportDialog&)>& more = {}) {
    QStringList rows;
    ui.dialogScripts.push_back([&](QDialog& d) {
      const QAbstractItemModel& grid = *static_cast<ExportDialog&>(d).grdRecords->model();
      for (int r = 0; r < grid.rowCount(); ++r)
        rows << grid.index(r, 0).data().toString() + u' ' + grid.index(r, 3).data().toString();
      if (more) more(static_cast<ExportDialog&>(d));
    });
    open();
    (void)kept;
    return rows;
  }
};

TEST_F(DeadlineViews, ThreeSelectionsOverOneYear) {
  Write(QStringLiteral("2024"), {
                                    {"10/03/2024", "09:30", "5", "Marzo", "A"},
                                    {"02/03/2024", "17:00", "0", "Marzo", "B"},
                                    {"31/02/2024", "08:00", "9", "Febbraio", "bad"},  // never imminent
                                    {"02/03/2024", "08:15", "0", "MARZO", "C"},
                                    {"05/03/2024", "12:00", "0", "Marzo", "D", true},   // paid, today
                                    {"06/03/2024", "12:00", "0", "Marzo", "E"},         // tomorrow, no notice
                                    {"15/03/2024", "12:00", "10", "Marzo", "F"},        // ten days ahead
                                    {"04/03/2024", "12:00", "30", "Aprile", "G"},      // yesterday; month says April
                                    {"02/03/2024", "08:15", "0", "Marzo", "H"},         // same time as C
                                });
  auto& page = Show();
  EXPECT_TRUE(page.btnOK->isEnabled());

  // Imminent on 5 March: today's, the paid one included, five days ahead with
  // five days' notice and ten days ahead with ten; a bad record is passed over
  // and the rest sorted.
  EXPECT_EQ(Listed([&] { page.btnOK->click(); }), (QStringList{"2 D", "1 A", "3 F"}));

  page.calAppuntamenti->setSelectedDate(QDate(2024, 3, 2));
  // The day: by the date text, sorted by time; equal keys keep file order.
  EXPECT_EQ(Listed([&] { page.btnGiorno->click(); }), (QStringList{"2 C", "3 H", "1 B"}));
  // The month: by the stored month name and year, whatever the date says.
  EXPECT_EQ(Listed([&] { page.btnMese->click(); }),
            (QStringList{"3 C", "7 H", "2 B", "4 D", "5 E", "1 A", "6 F"}));

  // A picked day in a year without a file: that file is made, empty.
  page.calAppuntamenti->setSelectedDate(QDate(2031, 6, 1));
  EXPECT_TRUE(Listed([&] { page.btnMese->click(); }).isEmpty());
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2031.sca"))));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DeadlineViews, HelpOfTheViewsAndOfTheYearExport) {
  auto& page = Show();
  const auto help = [&](const std::function<void()>& open) {
    QString topic;
    int paragraphs = 0;
    ui.dialogScripts.push_back([&](QDialog& d) {
      ui.dialogScripts.push_front([&](QDialog& h) {
        topic = h.findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        paragraphs = static_cast<int>(
            h.findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))->toPlainText().split(QStringLiteral("\n\n")).size());
      });
      static_cast<ExportDialog&>(d).cmdGuida->click();
    });
    open();
    return std::make_pair(topic, paragraphs);
  };
  EXPECT_EQ(help([&] { page.btnMese->click(); }),
            std::make_pair(QStringLiteral("Visualizzazione scadenze pagamenti."), 5));
  page.btnApri->click();
  EXPECT_EQ(help([&] { page.command(QStringLiteral("Esporta"))->click(); }),
            std::make_pair(QStringLiteral("Esportazione archivio Scadenzario pagamenti in Microsoft Excel."), 3));
}

TEST_F(DeadlineViews, SortKeyAndSelectionRules) {
  Record r(DeadlineRecord());
  r.setText("DataScadenza", QStringLiteral("02/03/2024"));
  r.setText("Giorno", QStringLiteral("02"));
  r.setText("Ore", QStringLiteral("08"));
  r.setText("Minuti", QStringLiteral("15"));
  r.setText("Mese", QStringLiteral("marzo"));
  r.setText("Anno", QStringLiteral("2024"));
  EXPECT_EQ(DeadlineSortKey(r), QStringLiteral("03020815"));
  EXPECT_TRUE(ListedOnDay(r, QDate(2024, 3, 2)));
  EXPECT_FALSE(ListedOnDay(r, QDate(2023, 3, 2)));
  EXPECT_TRUE(ListedInMonth(r, QDate(2024, 3, 31)));
  EXPECT_FALSE(ListedInMonth(r, QDate(2023, 3, 2)));
  EXPECT_FALSE(ListedInMonth(r, QDate(2024, 4, 2)));
}

// On 30 December a deadline of 2 January is not listed: only the current
// year's file is read.
TEST_F(DeadlineViews, ImminentReadsOnlyTheCurrentYear) {
  PinnedClock december(QDateTime(QDate(2024, 12, 30), QTime(10, 0)));
  Write(QStringLiteral("2025"), {{"02/01/2025", "09:00", "5", "Gennaio", "X"}});
  Write(QStringLiteral("2024"), {{"31/12/2024", "09:00", "1", "Dicembre", "Y"}});
  auto& page = Show();
  EXPECT_EQ(Listed([&] { page.btnOK->click(); }), QStringList{"1 Y"});
}

// An unreadable year file: the archive failure, and the partial grid is
// never exported.
TEST_F(DeadlineViews, UnreadableFileIsReportedAndNotExported) {
  Write(QStringLiteral("2024"), {{"05/03/2024", "09:00", "0", "Marzo", "A"}});
  auto& page = Show();
  QFile::remove(folder.file(QStringLiteral("2024.sca")));
  QDir(folder.path()).mkdir(QStringLiteral("2024.sca"));
  ui.dialogScripts.push_back([&](QDialog& d) {
    ui.confirmAnswers = {true, false};
    static_cast<ExportDialog&>(d).cmdEsporta->click();
  });
  page.btnOK->click();
  ASSERT_GE(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes.front().kind, BoxKind::Error);
  EXPECT_EQ(ui.boxes.front().text, msg::kArchiveFailure);
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Scadenze_Imminenti.xls"))));
}

TEST_F(DeadlineViews, ExportsOpenInASpreadsheetProgram) {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  Write(QStringLiteral("2024"), {{"10/03/2024", "09:30", "5", "Marzo", "Perr\u00e8"},
                                 {"02/03/2024", "17:00", "3", "Marzo", "B"},
                                 {"02/03/2024", "08:15", "3", "Marzo", "C"}});
  Write(QStringLiteral("2023"), {{"20/03/2023", "09:00", "1", "Marzo", "Old March"},
                                 {"15/01/2023", "09:00", "1", "Gennaio", "Old January"}});
  auto& page = Show();
  page.calAppuntamenti->setSelectedDate(QDate(2024, 3, 15));
  QStringList shown = Listed([&] { page.btnMese->click(); }, nullptr, [&](ExportDialog& d) {
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });
  EXPECT_EQ(shown, (QStringList{"3 C", "2 B", "1 Perr\u00e8"}));  // N. reads 3, 2, 1
  const auto month = domarel::testing::OfficeSheetRows(folder.file(QStringLiteral("Scadenze_Mensili.xls")));
  ASSERT_EQ(month.size(), 4u);
  ASSERT_EQ(month[0].size(), 20);
  EXPECT_EQ(month[0][0], QStringLiteral("Data scadenza"));
  EXPECT_EQ(month[0][13], QStringLiteral("Modalit\u00e0 di pagamento"));
  EXPECT_EQ(month[0][19], QStringLiteral("Codice univoco"));
  EXPECT_EQ(month[1][0], QStringLiteral("02/03/2024"));
  EXPECT_EQ(month[1][1], QStringLiteral("08:15"));
  // The key is a data cell marked as text: a spreadsheet keeps its leading zero.
  EXPECT_EQ(month[1][19], QStringLiteral("03020815"));
  EXPECT_TRUE(ReadAll(folder.file(QStringLiteral("Scadenze_Mensili.xls"))).contains(">03020815<"));
  EXPECT_EQ(month[3][2], QStringLiteral("Perr\u00e8"));
  EXPECT_EQ(month[3][12], QStringLiteral("Rata \u20ac <b>&"));
  EXPECT_EQ(month[3][16], QStringLiteral("No"));

  // The whole year open on the card, in file order, whatever the clock says.
  page.txtAnno->setTextQuietly(QStringLiteral("2023"));
  page.btnApri->click();
  shown = Listed([&] { page.command(QStringLiteral("Esporta"))->click(); }, nullptr, [&](ExportDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Esporta archivio Scadenzario pagamenti"));
    EXPECT_EQ(d.grdRecords->model()->columnCount(), 20);
    ui.confirmAnswers = {true, false};
    d.cmdEsporta->click();
  });
  EXPECT_EQ(shown, (QStringList{"1 Old March", "2 Old January"}));
  const auto year = domarel::testing::OfficeSheetRows(folder.file(QStringLiteral("Scadenzario_Pagamenti.xls")));
  ASSERT_EQ(year.size(), 3u);
  ASSERT_EQ(year[0].size(), 19);
  EXPECT_EQ(year[0][18], QStringLiteral("Note"));
  EXPECT_EQ(year[1][0], QStringLiteral("20/03/2023"));
  EXPECT_EQ(year[2][2], QStringLiteral("Old January"));
  EXPECT_TRUE(ui.boxes.empty());
}

// Pictures of the monthly view for a look, on screens of 1024x600 and
// 1366x768: set DOMAREL_SHOTS to a folder to write them.
TEST_F(DeadlineViews, Pictures) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  QDir().mkpath(dir);
  Write(QStringLiteral("2024"), {{"10/03/2024", "09:30", "5", "Marzo", "Perr\u00e8 Nicol\u00f2"},
                                 {"02/03/2024", "17:00", "3", "Marzo", "Bianchi Anna"},
                                 {"02/03/2024", "08:15", "3", "Marzo", "Conti Carla"},
                                 {"28/03/2024", "11:00", "0", "Marzo", "Rossi Mario"}});
  auto& page = Show();
  page.calAppuntamenti->setSelectedDate(QDate(2024, 3, 15));
  Listed([&] { page.btnMese->click(); }, nullptr, [&](ExportDialog& d) {
    QApplication::processEvents();
    SaveOnScreens(d, dir, QStringLiteral("scadenze-mensili"));
  });
}

}  // namespace
}  // namespace domarel::testing
