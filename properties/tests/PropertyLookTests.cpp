// The property card as it looks: each of its four sections shows every field
// whole on the small and the common screen, and the card fits the screen,
// scrolling its rows by a few pixels at most in the room a maximised window
// gets on a 1024x600 screen with a panel.
#include "properties/tests/PropertyTest.h"
#include "registries/tests/CardLook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace domarel::testing {
namespace {

class PropertyLook : public PropertyTest {};

TEST_F(PropertyLook, EverySectionShowsItsLongestValuesWholeOnSmallAndCommonScreens) {
  const struct {
    QSize screen;
    int scroll;  // the most the rows of a section may scroll
  } rooms[] = {
      // Maximised under a panel on a 1024x600 screen: the rows scroll by a
      // few pixels at most, so that the section tabs stay in view while Enter
      // reaches the last row.
      {QSize(1024, 555), 6},
      {QSize(1024, 600), 0},
      {QSize(1366, 768), 0},
      {QSize(1920, 1080), 0},
  };
  for (const auto& [screen, scroll] : rooms) {
    SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
    RecordCard& card = OpenProperty();
    card.showNormal();
    card.resize(screen);
    QApplication::processEvents();
    // The page fits the screen: no section asks for more room than it has.
    EXPECT_EQ(card.size(), screen);
    FillToTheBrim(card);
    // Switching sections moves nothing: the tabs and the panel keep their place.
    auto* panel = card.findChild<QWidget*>(QString::fromLatin1(card.spec().panel));
    ASSERT_TRUE(panel);
    // The rows scroll between the command bar and the status line.
    auto* rows = card.findChild<QScrollArea*>(QStringLiteral("scrScheda"));
    ASSERT_TRUE(rows);
    const QRect panelPlace = panel->geometry();
    for (const CardSection& section : card.spec().sections) {
      SCOPED_TRACE(section.panel);
      card.showSection(QString::fromLatin1(section.panel));
      QApplication::processEvents();
      const auto* home = card.findChild<QWidget*>(QString::fromLatin1(section.panel));
      ASSERT_TRUE(home);
      EXPECT_EQ(panel->geometry(), panelPlace);
      ExpectFieldsShowWhole(card, home);
      EXPECT_LE(rows->verticalScrollBar()->maximum(), scroll);
      // Check boxes and fixed texts stand beside the edits, whole.
      for (const CardText& t : card.spec().texts) {
        auto* w = home->findChild<QWidget*>(QString::fromLatin1(t.name));
        if (!w) continue;
        EXPECT_TRUE(w->isVisible()) << t.name;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << t.name;
        EXPECT_TRUE(card.rect().contains(QRect(w->mapTo(&card, QPoint(0, 0)), w->size()))) << t.name;
      }
      Shot(card, QStringLiteral("frmImmobili-%1-%2x%3")
                     .arg(QString::fromLatin1(section.tab))
                     .arg(screen.width())
                     .arg(screen.height()));
    }
    card.close();
  }
}

}  // namespace
}  // namespace domarel::testing
