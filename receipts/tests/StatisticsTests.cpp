// The receipt statistics page: the year checked before any file is touched,
// the twelve month totals from the stored dates and totals, the chart in both
// kinds and its print, read back from the PDF and looked at.
#include "common/Clock.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "common/testing/Keys.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "properties/PropertyPicker.h"
#include "receipts/Receipts.h"
#include "receipts/StatisticsPage.h"
#include "receipts/YearMenu.h"
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace domarel;

namespace {

// Fixture for the statistics page tests. SetUp registers the shell forms, the property picker and
// the receipt forms, and TearDown destroys every global form. The temporary program folder
// receives the .ric files, and the scripted platform records each message box and hands out the
// queued confirm, input and print answers.
class Statistics : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellForms();
    RegisterPropertyPicker();
    RegisterReceiptForms();
  }
  void TearDown() override { DestroyGlobalForms(); }

  // Builds year+".ric" in the temporary folder as an ArchiveFile sized to one receipt record, then
  // appends one record per pair with only Data and TotRicevuta set. Both values are stored exactly
  // as given, so empty or malformed dates and totals reach the page unchanged. The file is closed
  // so the page reads it complete.
  void Write(const QString& year, const std::vector<std::pair<const char*, const char*>>& receipts) {
    ArchiveFile file(ArchiveFile::FullPath{folder.file(year + QStringLiteral(".ric"))}, ReceiptRecord().recordSize());
    for (const auto& [date, total] : receipts) {
      Record r(ReceiptRecord());
      r.setText("Data", QString::fromUtf8(date));
      r.setText("TotRicevuta", QString::fromUtf8(total));
      file.append(r.bytes());
    }
    file.close();
  }

  // Takes the statistics page from the global forms and shows it, so each test starts from its
  // start panel.
  StatisticsPage& Page() {
    auto& page = Global<StatisticsPage>(QStringLiteral("frmStatisticheRic"));
    ShowPage(page);
    return page;
  }

  // Saves the widget as PNG at 1024x600 and at 1366x768, and only when DOMAREL_SHOTS is set. The
  // window state is cleared so that resize takes effect, and processEvents lets the layout settle
  // before the grab.
  void Shot(QWidget& w, const QString& name) {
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
};

TEST_F(Statistics, ReachedFromTheYearMenuAndTheYearIsCheckedFirst) {
  auto& menu = Global<YearMenu>(QStringLiteral("frmMenuRicevute"));
  // Pins "now" to 7 March 2031 for the whole test, so the proposed year is 2031 whatever the real
  // date.
  const PinnedClock clock(QDateTime(QDate(2031, 3, 7), QTime(9, 30)));
  ShowPage(menu);
  menu.btnApriRiepStatsClick();
  auto& page = Global<StatisticsPage>(QStringLiteral("frmStatisticheRic"));
  ASSERT_TRUE(page.isVisible());
  EXPECT_EQ(page.txtAnno->text(), QStringLiteral("2031"));
  Shot(page, QStringLiteral("statistiche-avvio"));
  // A year typed on showing replaces the proposed one, and Apri opens it.
  QApplication::setActiveWindow(&page);
  // The focus check needs the page to be the active window, which is set on the line above.
  ASSERT_EQ(QApplication::focusWidget(), page.txtAnno);
  domarel::testing::TypeToFocus(QStringLiteral("2025"));
  EXPECT_EQ(page.txtAnno->text(), QStringLiteral("2025"));
  page.btnApri->click();
  EXPECT_TRUE(page.panContainer->isVisible());
  EXPECT_EQ(page.lblTitolo->text(), QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno 2025."));
  // Opening 2025 creates exactly that file. It is then removed, so the later check that refused
  // years create nothing starts from an empty folder.
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.ric")}), QStringList{QStringLiteral("2025.ric")});
  QFile::remove(folder.file(QStringLiteral("2025.ric")));
  page.close();
  ShowPage(menu);
  menu.btnApriRiepStatsClick();
  // None of these is four digits: two digits, a letter O among digits, a leading space with three
  // digits, and a path fragment. Each is refused before any file is opened, and the start panel
  // stays visible.
  for (const char* bad : {"24", "2O24", " 202", "../1"}) {
    page.txtAnno->setTextQuietly(QString::fromLatin1(bad));
    page.btnApri->click();
    EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")) << bad;
    EXPECT_TRUE(page.panAvvio->isVisible());
  }
  // Shows that the year check runs before any file is created.
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.ric")}).size(), 0);
  // A year without a file: created empty, twelve zeros.
  page.txtAnno->setTextQuietly(QStringLiteral("2031"));
  // 2031 has no file, so opening it creates an empty one, and all twelve month labels read 0.
  page.btnApri->click();
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2031.ric"))));
  EXPECT_TRUE(page.panContainer->isVisible());
  for (QLabel* m : page.memMesi) EXPECT_EQ(m->text(), QStringLiteral("0"));
  page.close();
  EXPECT_FALSE(page.isVisible());
}

// The prompt, the year, Apri and both tiles of the start panel get their
// whole size inside the panel on a small screen and on a common one.
TEST_F(Statistics, TheStartPanelShowsItsPromptAndTilesWhole) {
  auto& page = Page();
  for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
    page.setWindowState(Qt::WindowNoState);
    page.resize(screen);
    QApplication::processEvents();
    for (const char* name : {"lblApri", "txtAnno", "btnApri", "imgGuida", "imgEsci"}) {
      const auto* w = page.panAvvio->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(w, nullptr) << name;
      // The size the widget asks for: its size hint, clamped to its maximum and then to its
      // minimum.
      const QSize wanted = w->sizeHint().boundedTo(w->maximumSize()).expandedTo(w->minimumSize());
      // A widget whose height depends on its width, such as a wrapping label, is measured at the
      // width it actually received.
      const int height = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : wanted.height();
      const QString where = QStringLiteral("%1 at %2x%3").arg(QString::fromLatin1(name)).arg(screen.width()).arg(screen.height());
      EXPECT_GE(w->width(), wanted.width()) << where.toStdString();
      EXPECT_GE(w->height(), height) << where.toStdString();
      // The widget must also lie wholly inside its parent's contents rectangle, so that nothing is
      // clipped by the panel's edge.
      EXPECT_TRUE(w->parentWidget()->contentsRect().contains(w->geometry())) << where.toStdString();
    }
  }
}

TEST_F(Statistics, MonthTotalsAreRoundedWholeEurosOfTheStoredTotals) {
  Write(QStringLiteral("2024"), {{"10/01/2024", "100,40"},
                                 {"10/01/2024", "50,20"},
                                 {"01/02/2024", "99,50"},
                                 {"01/03/2024", "99,49"},
                                 {"31/12/2023", "500,00"},
                                 {"05/04/2024", "-120,50"},
                                 {"06/04/2024", "20,00"},
                                 {"5/5/2024", "70,00"},
                                 {"07/06/2024", ""},
                                 {"", ""}});
  auto& page = Page();
  page.txtAnno->setTextQuietly(QStringLiteral("2024"));
  page.btnApri->click();
  EXPECT_EQ(page.lblTitolo->text(), QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno 2024."));
  // Traced from the records above. January is 100,40+50,20 = 150,60, which gives 151. February
  // 99,50 gives 100 and March 99,49 gives 99. April is -120,50+20,00 = -100,50, which gives -101.
  // The 2023 date adds nothing to any month, and May stays 0 even with the 5/5/2024 record.
  const QStringList expected = {"151", "100", "99", "-101", "0", "0", "0", "0", "0", "0", "0", "0"};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(page.memMesi[m]->text(), expected[m]) << m;
  EXPECT_EQ(page.ChartStats->points[0].label, QStringLiteral("Gennaio"));
  EXPECT_EQ(page.ChartStats->points[2].colour, QColor::fromRgba(0xFFFFE4C4));
  Shot(page, QStringLiteral("statistiche-negativo"));
  // The two unreadable records are said, not summed quietly.
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  // The count of unreadable records appears in the warning text, rather than those records being
  // dropped without notice.
  EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Attenzione: 2 ricevute con data o totale illeggibile")));
}

TEST_F(Statistics, PrintsCopiesInLandscapeAsVectorsInBothKinds) {
  // One receipt per month, so each bar has a known total; December's 1250 is the largest.
  Write(QStringLiteral("2025"), {{"10/01/2025", "1200,00"}, {"10/02/2025", "950,00"}, {"10/03/2025", "1200,00"},
                                 {"10/04/2025", "700,00"},  {"10/05/2025", "1200,00"}, {"10/06/2025", "400,00"},
                                 {"10/07/2025", "1200,00"}, {"10/08/2025", "300,00"},  {"10/09/2025", "1200,00"},
                                 {"10/10/2025", "1100,00"}, {"10/11/2025", "1200,00"}, {"10/12/2025", "1250,00"}});
  auto& page = Page();
  page.txtAnno->setTextQuietly(QStringLiteral("2025"));
  page.btnApri->click();
  Shot(page, QStringLiteral("statistiche-barre"));

  // Copies: anything but a whole number from 1 to 99 is refused.
  for (const char* bad : {"abc", "0", "100", "", "-1", "2,5"}) {
    // Each refused try queues a Yes for the confirmation and one bad copy count. A warning naming
    // the range 1 to 99 must follow, and no print dialog is reached.
    ui.confirmAnswers.push_back(true);
    ui.inputAnswers.push_back(QString::fromLatin1(bad));
    page.btnStampa->click();
    EXPECT_EQ(ui.last().kind, BoxKind::Warning) << bad;
    EXPECT_TRUE(ui.last().text.contains(QStringLiteral("da 1 a 99"))) << bad;
  }
  EXPECT_TRUE(ui.printAnswers.empty());
  // No at the question ends it.
  ui.confirmAnswers.push_back(false);
  page.btnStampa->click();
  // An empty input queue shows that each refused try used up its answer and that the No at the
  // question asked for no copy count.
  EXPECT_TRUE(ui.inputAnswers.empty());

  // Queues a Yes, the copy count and the PDF path that the scripted print dialog answers with,
  // presses Stampa and returns the path.
  const auto print = [&](const QString& name, const char* copies) {
    const QString pdf = folder.file(name);
    ui.confirmAnswers.push_back(true);
    ui.inputAnswers.push_back(QString::fromLatin1(copies));
    ui.printAnswers.push_back(pdf);
    page.btnStampa->click();
    return pdf;
  };
  const QString bars = print(QStringLiteral("barre.pdf"), "3");
  // Three copies give three pages. 842 points is the long side of an A4 sheet; this check only
  // requires it to appear in the size line.
  EXPECT_EQ(domarel::testing::PdfInfo(bars, QStringLiteral("Pages")), QStringLiteral("3"));
  EXPECT_TRUE(domarel::testing::PdfInfo(bars, QStringLiteral("Page size")).contains(QStringLiteral("842")));
  const QString text = domarel::testing::PdfPages(bars).value(0);
  EXPECT_TRUE(text.contains(QStringLiteral("Statistiche incassi annuali")));
  EXPECT_TRUE(text.contains(QStringLiteral("Tutti gli importi sono arrotondati all'euro")));
  EXPECT_TRUE(text.contains(QStringLiteral("Incassi:")));
  EXPECT_TRUE(text.contains(QStringLiteral("Settembre")));
  // December's 1250 printed with the Italian thousands dot.
  EXPECT_TRUE(text.contains(QStringLiteral("1.250")));
  // Every month name stands as its own word under its bar and in the legend,
  // and no two of them touch on the page.
  const QStringList names = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  std::vector<domarel::testing::PdfWord> months;
  for (const auto& word : domarel::testing::PdfWords(bars))
    if (word.page == 0 && names.contains(word.text)) months.push_back(word);
  // Counts twelve names under the bars plus twelve in the legend, on the first page only so the
  // copies are not counted again.
  EXPECT_EQ(months.size(), 24u);
  // Each box is shrunk by half a point on every side, so words that merely share an edge do not
  // count as touching.
  for (std::size_t i = 0; i < months.size(); ++i)
    for (std::size_t j = i + 1; j < months.size(); ++j)
      EXPECT_FALSE(months[i].box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(months[j].box))
          << months[i].text.toStdString() << " " << months[j].text.toStdString();

  page.btnTortaClick();
  Shot(page, QStringLiteral("statistiche-torta"));
  // The spaces around the 1 are accepted as one copy.
  const QString pie = print(QStringLiteral("torta.pdf"), " 1 ");
  EXPECT_EQ(domarel::testing::PdfInfo(pie, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(domarel::testing::PdfText(pie).contains(QStringLiteral("Dicembre: 1.250")));
  for (const QString& pdf : {bars, pie}) {
    // Vectors only: no raster image in the file.
    const QStringList images =
        domarel::testing::RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join(u'\n').toStdString();  // the two heading lines
  }
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  // When shots are enabled, the first page of each PDF is rendered to PNG at 60 dpi next to the
  // screen pictures.
  if (!dir.isEmpty())
    for (const auto& [pdf, name] : {std::pair{bars, QStringLiteral("stampa-barre")}, std::pair{pie, QStringLiteral("stampa-torta")}})
      domarel::testing::RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                             QStringLiteral("1"), pdf, dir + u'/' + name});

  // The kind chosen stays for the next year opened.
  page.close();
  // Reopening the same year after closing checks that the Pie kind chosen through btnTortaClick is
  // kept.
  ShowPage(page);
  page.txtAnno->setTextQuietly(QStringLiteral("2025"));
  page.btnApri->click();
  EXPECT_EQ(page.ChartStats->kind, report::ChartKind::Pie);
}

}  // namespace
