// The preview window driven like a user: paging, thumbnails, zoom, full
// screen, printing and closing.
#include "ui/ReportPreview.h"
#include "common/report/CardSheet.h"
#include "common/testing/PdfReader.h"
#include "common/report/tests/ReportFixtures.h"
#include "common/testing/Keys.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "ui/tests/PreviewKeys.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

using namespace domarel;
using domarel::testing::NumberedLines;
using domarel::testing::PdfText;
using domarel::testing::SampleListReport;
using domarel::testing::NoPrinterPlatform;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;
using domarel::testing::KeyToFocus;
using domarel::testing::PageTops;
using domarel::testing::Shown;
using domarel::testing::ShowsEveryRow;
using domarel::testing::WalkWithKey;

namespace {

// Looks a child up by object name and type, defaulting to a push button; findChild gives null when
// no child matches both, which the print test relies on to check that controls are absent.
template <typename T = QPushButton>
T* Control(QDialog& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

// Share of the shown pixels that are dark (text) and white (paper).
std::pair<double, double> DarkAndWhite(QWidget* widget) {
  // The widget is rendered into an image, so only what it would paint on screen is measured.
  const QImage shot = widget->grab().toImage();
  int dark = 0;
  int white = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      // Grey below 100 counts as dark and above 250 as white; mid greys count as neither, so the
      // two shares need not add up to one.
      const int grey = qGray(shot.pixel(x, y));
      dark += grey < 100;
      white += grey > 250;
    }
  // Both counts are divided by every pixel of the shot, giving fractions between 0 and 1.
  const double all = double(shot.width()) * shot.height();
  return {dark / all, white / all};
}

// Builds the card sheet with one caption and value per row, numbered from 1, so k = 0 gives "Campo
// 1:" and "Valore 1"; the fixed date and time keep the printed sheet the same on every run.
report::Report CardSheet() {
  report::Report sheet = report::CardSheetReport();
  std::array<QString, report::kCardSheetRows> captions;
  std::array<QString, report::kCardSheetRows> values;
  for (int k = 0; k < report::kCardSheetRows; ++k) {
    captions[size_t(k)] = QStringLiteral("Campo %1:").arg(k + 1);
    values[size_t(k)] = QStringLiteral("Valore %1").arg(k + 1);
  }
  report::FillCardSheet(sheet, QStringLiteral("SCHEDA ANAGRAFICA CONDUTTORE"), captions, values,
                        QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
  return sheet;
}

TEST(ReportPreview, PagesThumbnailsAndZoomOfAListThatFillsThreePages) {
  ScriptedPlatform ui;
  // One hundred and fifty numbered lines are what the assertions below expect to spread over
  // exactly three pages.
  const report::Report list = SampleListReport(NumberedLines(150), QStringLiteral("Riepilogo Anagrafica Locatori"));
  bool ran = false;
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    ran = true;
    auto& preview = dynamic_cast<TReportPreview&>(dialog);
    auto* page = Control<QSpinBox>(dialog, "txtPagina");
    auto* thumbnails = Control<QListWidget>(dialog, "lstMiniature");
    auto* zoom = Control<QLabel>(dialog, "lblZoom");
    // An ASSERT failing inside the script returns from the lambda only, so the lookups below never
    // run on a null control.
    ASSERT_TRUE(page && thumbnails && zoom);
    ASSERT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(thumbnails->count(), 3);
    EXPECT_EQ(zoom->text(), QStringLiteral("100%"));
    EXPECT_EQ(page->value(), 1);
    // The window opens on the first page, where there is nothing before it.
    EXPECT_FALSE(Control(dialog, "btnPaginaPrecedente")->isEnabled());
    // At least 30% of the viewport must be paper white and at least 0.5% dark text, or the page
    // was not painted.
    const auto [dark, white] = DarkAndWhite(preview.scrPagine->viewport());
    EXPECT_GT(white, 0.3) << "no page on screen";
    EXPECT_GT(dark, 0.005) << "no text on the page";

    // Each way of moving shows the page and keeps navigator and thumbnails in step.
    const std::vector<std::pair<std::function<void()>, int>> moves = {
        {[&] { Control(dialog, "btnUltimaPagina")->click(); }, 2},
        {[&] { Control(dialog, "btnPaginaPrecedente")->click(); }, 1},
        {[&] { Control(dialog, "btnPrimaPagina")->click(); }, 0},
        {[&] { Control(dialog, "btnPaginaSuccessiva")->click(); }, 1},
        {[&] { page->setValue(3); }, 2},
        {[&] { thumbnails->setCurrentRow(0); }, 0},
        {[&] { thumbnails->setCurrentRow(2); }, 2},
    };
    // Each move lands on a different page from the one before it (0, then 2, 1, 0, 1, 2, 0, 2), so
    // every move must change the scroll position; -1 can never match a real scroll value, so the
    // first move always passes this check.
    int previousScroll = -1;
    for (size_t i = 0; i < moves.size(); ++i) {
      moves[i].first();
      const int expected = moves[i].second;
      EXPECT_EQ(preview.currentPage(), expected) << "move " << i;
      // The page box counts from 1 while currentPage and the thumbnail rows count from 0, so
      // setting the box to 3 means page index 2.
      EXPECT_EQ(page->value(), expected + 1) << "move " << i;
      EXPECT_EQ(thumbnails->currentRow(), expected) << "move " << i;
      const int scroll = preview.scrPagine->verticalScrollBar()->value();
      EXPECT_NE(scroll, previousScroll) << "move " << i << " did not scroll";
      previousScroll = scroll;
    }
    // The last move left the window on page index 2, the final page, so there is nothing after it.
    EXPECT_FALSE(Control(dialog, "btnUltimaPagina")->isEnabled());

    // Zoom by steps, then to the width of the window: the page follows.
    auto* view = preview.scrPagine->widget();
    // Width of the pages view at 100%, the base the zoom steps are measured against.
    const int at100 = view->width();
    Control(dialog, "btnZoomPiu")->click();
    EXPECT_EQ(zoom->text(), QStringLiteral("125%"));
    // One step up gives 125%; the width may miss 1.25 times the old width by up to 25 pixels.
    EXPECT_NEAR(view->width(), at100 * 1.25, 25);
    Control(dialog, "btnZoomMeno")->click();
    // Two steps down from 125% land on 75%, so each step is 25 points.
    Control(dialog, "btnZoomMeno")->click();
    EXPECT_EQ(zoom->text(), QStringLiteral("75%"));
    // Zooming must leave the page in use where the last move put it.
    EXPECT_EQ(preview.currentPage(), 2) << "zooming moved away from the page";
    Control(dialog, "btnAdattaLarghezza")->click();
    // Fit to width must make the page between 95% and 100% of the visible width, never wider.
    const int room = preview.scrPagine->viewport()->width();
    EXPECT_LE(view->width(), room);
    EXPECT_GE(view->width(), room * 0.95);

    // The same button turns full screen on and, pressed again, off.
    Control(dialog, "btnSchermoIntero")->click();
    EXPECT_TRUE(dialog.isFullScreen());
    Control(dialog, "btnSchermoIntero")->click();
    EXPECT_FALSE(dialog.isFullScreen());
    Control(dialog, "btnChiudi")->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  // These options bring in the thumbnails and paging buttons, which the card sheet tests, passing
  // empty options, find absent.
  PreviewReport(nullptr, list, {true, true});
  EXPECT_TRUE(ran);
  // Exactly one dialog, the preview, must have been shown, and the unscripted count must stay at
  // zero.
  EXPECT_EQ(ui.dialogsShown, QStringList{QStringLiteral("frmAnteprima")});
  EXPECT_EQ(ui.unscripted, 0);
}

// The page whose top edge shows in the first rows of the viewport, read from
// where the pages view stands in it; -1 when no page begins there.
int PageAtTopOfView(TReportPreview& preview, const std::vector<int>& tops) {
  QWidget* pages = preview.scrPagine->widget();
  // Mapping the view's origin into the viewport gives minus the scrolled distance; for a view
  // scrolled by 400 the origin maps to y = -400, so shownFrom is 400, and a page top at 410 lies
  // within the 16-pixel band and counts.
  const int shownFrom = -pages->mapTo(preview.scrPagine->viewport(), QPoint(0, 0)).y();
  for (size_t i = 0; i < tops.size(); ++i)
    if (tops[i] >= shownFrom && tops[i] - shownFrom <= 16) return int(i);
  return -1;
}

TEST(ReportPreview, KeysButtonsPageBoxThumbnailsAndZoomBringTheNamedPageToTheTopOfTheView) {
  ScriptedPlatform ui;
  const report::Report list = SampleListReport(NumberedLines(150), QStringLiteral("Riepilogo Anagrafica Locatori"));
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& preview = dynamic_cast<TReportPreview&>(dialog);
    ASSERT_EQ(preview.pageCount(), 3);
    auto* page = Control<QSpinBox>(dialog, "txtPagina");
    auto* thumbnails = Control<QListWidget>(dialog, "lstMiniature");
    QWidget* pages = preview.scrPagine->widget();
    // PageTops gives the y of each page's top inside the pages view; it must be read again
    // whenever the zoom changes.
    std::vector<int> tops = PageTops(pages);
    ASSERT_EQ(tops.size(), 3u);
    // The key moves below need some widget holding focus.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The page in use, as the window tells it.
    const auto expectInUse = [&](int expected, const std::string& move) {
      EXPECT_EQ(preview.currentPage(), expected) << move;
      EXPECT_EQ(page->value(), expected + 1) << move;
      EXPECT_EQ(thumbnails->currentRow(), expected) << move;
    };
    // The page named stands at the top of the view or, where the pages end
    // before it can, the view stands at its end with the page's top in sight.
    const auto expectAtTop = [&](int expected, const std::string& move) {
      const QScrollBar* bar = preview.scrPagine->verticalScrollBar();
      // Near the end, the last page cannot be scrolled to the top; with the bar at its maximum, it
      // is enough that the page's top edge lies inside the viewport.
      if (bar->value() == bar->maximum() && PageAtTopOfView(preview, tops) != expected) {
        const int shownFrom = -pages->mapTo(preview.scrPagine->viewport(), QPoint(0, 0)).y();
        EXPECT_GE(tops[size_t(expected)], shownFrom) << move;
        EXPECT_LT(tops[size_t(expected)], shownFrom + preview.scrPagine->viewport()->height()) << move;
      } else {
        EXPECT_EQ(PageAtTopOfView(preview, tops), expected) << move;
      }
      // The view's offset must match the scroll bar exactly, so neither is left behind the other.
      EXPECT_EQ(preview.scrPagine->verticalScrollBar()->value(),
                -pages->mapTo(preview.scrPagine->viewport(), QPoint(0, 0)).y())
          << move << ": view and scroll bar disagree";
      expectInUse(expected, move);
    };
    expectAtTop(0, "opening");

    const std::vector<std::tuple<std::string, std::function<void()>, int>> moves = {
        {"first", [&] { Control(dialog, "btnPrimaPagina")->click(); }, 0},
        {"next", [&] { Control(dialog, "btnPaginaSuccessiva")->click(); }, 1},
        {"last", [&] { Control(dialog, "btnUltimaPagina")->click(); }, 2},
        {"previous", [&] { Control(dialog, "btnPaginaPrecedente")->click(); }, 1},
        {"Home", [] { KeyToFocus(Qt::Key_Home); }, 0},
        {"page box", [&] {
           // Selecting the box's text first makes the typed digit replace the page number instead
           // of adding to it.
           page->setFocus();
           page->selectAll();
           KeyToFocus(Qt::Key_3);
         }, 2},
        {"page box", [&] {
           // Focus is still on the page box from the move before, so only the text needs
           // selecting.
           page->selectAll();
           KeyToFocus(Qt::Key_1);
         }, 0},
        {"thumbnail", [&] { thumbnails->setCurrentRow(2); }, 2},
        {"thumbnail", [&] { thumbnails->setCurrentRow(1); }, 1},
    };
    for (const auto& [name, move, expected] : moves) {
      move();
      expectAtTop(expected, name);
    }
    // The keys move through the pages wherever the focus stands: on the
    // pages, once clicked, and on the thumbnails. The pages are taller than
    // the view: PageDown and PageUp move within the page, End shows the end.
    ASSERT_GT(tops[1] - tops[0], preview.scrPagine->viewport()->height());
    for (QWidget* holder : {static_cast<QWidget*>(preview.scrPagine->viewport()), static_cast<QWidget*>(thumbnails)}) {
      // The click gives focus to the pages or to the thumbnails, so the keys that follow go there.
      QTest::mouseClick(holder, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
      const std::string where = holder == thumbnails ? " on the thumbnails" : " on the pages";
      ASSERT_TRUE(QApplication::focusWidget()) << where;
      KeyToFocus(Qt::Key_Home);
      expectAtTop(0, "Home" + where);
      KeyToFocus(Qt::Key_PageDown);
      // PageDown leaves the top of page 0 but must not reach page 1, and page 0 stays in use.
      EXPECT_GT(Shown(preview).from, 0) << "PageDown" << where;
      EXPECT_LE(Shown(preview).to, tops[1]) << "PageDown" << where;
      expectInUse(0, "PageDown" + where);
      KeyToFocus(Qt::Key_End);
      // End brings the bottom of the view to the bottom of the pages and makes the last page the
      // one in use.
      EXPECT_EQ(Shown(preview).to, pages->height()) << "End" << where;
      expectInUse(2, "End" + where);
      KeyToFocus(Qt::Key_PageUp);
      EXPECT_LT(Shown(preview).to, pages->height()) << "PageUp" << where;
      // PageUp from the end stays inside the last page, its top edge at most 16 pixels above the
      // view.
      EXPECT_GE(Shown(preview).from, tops[2] - 16) << "PageUp" << where;
      expectInUse(2, "PageUp" + where);
    }
    // The keys left the window on the last page, so previous brings page index 1 to the top.
    Control(dialog, "btnPaginaPrecedente")->click();
    expectAtTop(1, "previous");

    // A new zoom keeps the page in use at the top of the view.
    const std::vector<std::pair<const char*, int>> zooms = {
        {"btnZoomPiu", 125}, {"btnZoomMeno", 100}, {"btnZoomMeno", 75}, {"btnAdattaLarghezza", 0}};
    for (const auto& [button, percent] : zooms) {
      Control(dialog, button)->click();
      if (percent) {
        EXPECT_EQ(preview.zoom(), percent);
      }
      // A new zoom moves every page, so the tops are measured again before checking.
      tops = PageTops(pages);
      ASSERT_EQ(tops.size(), 3u) << button;
      expectAtTop(1, button);
    }
    // So does a new size of the window.
    while (preview.zoom() < 100) Control(dialog, "btnZoomPiu")->click();
    tops = PageTops(pages);
    expectAtTop(1, "back to 100%");
    for (const char* size : {"full screen", "window"}) {
      Control(dialog, "btnSchermoIntero")->click();
      // Processing events lets the new window size and the scroll that follows it take effect
      // before checking.
      QApplication::processEvents();
      expectAtTop(1, size);
    }
  });
  PreviewReport(nullptr, list, {true, true});
  EXPECT_EQ(ui.unscripted, 0);
}

// A one-page sheet at 100% is taller than the view on the small screens: the
// keys walk down it by views to its bottom and stay there, walk back up to its
// top, and End and Home show its bottom and top.
TEST(ReportPreview, PageKeysWalkAOnePageSheetTallerThanTheViewFromTopToBottomAndBack) {
  ScriptedPlatform ui;
  const report::Report sheet = CardSheet();
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& preview = dynamic_cast<TReportPreview&>(dialog);
    ASSERT_EQ(preview.pageCount(), 1);
    ASSERT_EQ(preview.zoom(), 100);
    // Height of the whole sheet at 100%, the bottom the walks and End must reach.
    const int height = preview.scrPagine->widget()->height();
    for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
      const std::string on = " at " + std::to_string(screen.width()) + "x" + std::to_string(screen.height());
      preview.resize(screen);
      QApplication::processEvents();
      ASSERT_NE(QApplication::focusWidget(), nullptr) << on;
      // The sheet must be more than one and a half views tall, so each walk needs more than one
      // step.
      ASSERT_GT(height, preview.scrPagine->viewport()->height() * 3 / 2) << on;

      KeyToFocus(Qt::Key_Home);
      // The walk starts from the top reached by Home, and must reach the bottom having shown every
      // row on the way.
      const auto down = WalkWithKey(preview, Qt::Key_PageDown);
      EXPECT_TRUE(ShowsEveryRow(down, height, true)) << "PageDown" << on;

      const auto up = WalkWithKey(preview, Qt::Key_PageUp);
      EXPECT_TRUE(ShowsEveryRow(up, height, false)) << "PageUp" << on;

      KeyToFocus(Qt::Key_End);
      EXPECT_EQ(Shown(preview).to, height) << "End" << on;
      KeyToFocus(Qt::Key_Home);
      EXPECT_EQ(Shown(preview).from, 0) << "Home" << on;
      // With one page, the page in use stays index 0 wherever the view stands.
      EXPECT_EQ(preview.currentPage(), 0) << on;
    }
  });
  PreviewReport(nullptr, sheet, {});
  EXPECT_EQ(ui.unscripted, 0);
}

TEST(ReportPreview, CardSheetPreviewPrintsWhatItShows) {
  TempProgramFolder folder;
  ScriptedPlatform ui;
  const QString printed = folder.file(QStringLiteral("stampa.pdf"));
  // The scripted answer to the print request names the PDF file that the test reads back
  // afterwards.
  ui.printAnswers = {printed};
  const report::Report sheet = CardSheet();
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    // Only print, zoom, full screen and close without the options.
    EXPECT_EQ(Control<QListWidget>(dialog, "lstMiniature"), nullptr);
    EXPECT_EQ(Control(dialog, "btnPrimaPagina"), nullptr);
    for (const char* name : {"btnStampa", "btnZoomPiu", "btnZoomMeno", "btnSchermoIntero", "btnChiudi"})
      EXPECT_NE(Control(dialog, name), nullptr) << name;
    Control(dialog, "btnStampa")->click();
    // Printing must leave the preview open.
    EXPECT_TRUE(dialog.isVisible());
  });
  PreviewReport(nullptr, sheet, {});
  // The file is read only after PreviewReport returns; it must hold the title and the value of row
  // 24.
  const QString text = PdfText(printed);
  EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CONDUTTORE")));
  EXPECT_TRUE(text.contains(QStringLiteral("Valore 24")));
  // A print that succeeds shows no message box.
  EXPECT_TRUE(ui.boxes.empty());
}

TEST(ReportPreview, PrintWithoutAPrinterShowsAnErrorAndKeepsThePreviewOpen) {
  // The test needs a machine without any printer, so it is skipped wherever one exists.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  NoPrinterPlatform ui;
  const report::Report sheet = CardSheet();
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    Control(dialog, "btnStampa")->click();
    EXPECT_TRUE(dialog.isVisible());
    // Exactly one box must appear, an error with the no-printer text, while the preview stays
    // open.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Error);
    EXPECT_EQ(ui.last().text, QStringLiteral("Nessuna stampante disponibile."));
  });
  PreviewReport(nullptr, sheet, {});
}

}  // namespace
