// Tab in every window of the program stops only on controls the user sees:
// from the window's first stop round its ring back to it, every control the
// focus comes to is shown, large enough to be seen, within its window and,
// on a card with sections, on the section shown; and none is the scrolling
// area of a page of inputs, which shows no focus and takes no typing.
#include "app/FormSet.h"
#include "app/tests/WindowWalk.h"
#include "contracts/ContractKind.h"
#include "letters/LetterKind.h"
#include "common/testing/Keys.h"
#include "ui/RecordCard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace domarel::testing {
namespace {

// The least a control the user can see measures, across and down: a check
// box without a caption passes, a one-pixel stand-in does not.
constexpr int kSeen = 6;
// Tab presses enough to go round the longest ring.
constexpr int kPresses = 300;

// The part of a widget its window shows, in the window's coordinates: its
// rectangle as the widgets around it (a scrolled view among them) cut it.
QRect ShownPart(const QWidget* w) {
  const QWidget* window = w->window();
  const auto rectOf = [window](const QWidget* x) { return QRect(x->mapTo(window, QPoint(0, 0)), x->size()); };
  QRect part = rectOf(w);
  for (const QWidget* around = w->parentWidget(); around && around != window; around = around->parentWidget())
    part &= rectOf(around);
  return part & window->rect();
}

// The window's first Tab stop, as Tab finds it: the first control of its
// focus chain that Tab may give the focus to.
QWidget* FirstStop(QWidget& window) {
  for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
    if (w->window() == &window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
        w->isEnabled())
      return w;
  return nullptr;
}

// A scrolling area around inputs of their own: a Tab stop on it shows
// nothing and turns Up and Down into scrolling. (A viewer whose content
// takes no focus, as the preview's pages, is the thing looked at.)
bool InputsScroller(const QWidget* w) {
  const auto* area = qobject_cast<const QScrollArea*>(w);
  if (!area || !area->widget()) return false;
  const QList<QWidget*> inside = area->widget()->findChildren<QWidget*>();
  return std::any_of(inside.begin(), inside.end(), [](const QWidget* x) { return x->focusPolicy() & Qt::TabFocus; });
}

QString NameOf(const QWidget* w) {
  return w->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QString::fromLatin1(w->metaObject()->className()))
                                   : w->objectName();
}

// A user who, in every window as it appears (a card in each of its
// sections), gives the first Tab stop the focus and presses Tab until the
// focus comes back to it, looking at each control the focus stops on.
class TabPresser : public WindowWalker {
 public:
  std::set<QString> faults;  // "window control: reason"
  std::map<QString, int> stops;  // window -> controls Tab stopped on

 protected:
  void met(QWidget& window) override {
    // A window is walked again only when it shows other controls (the
    // deadline page once a year is opened).
    QStringList shown;
    for (const QWidget* w : window.findChildren<QWidget*>())
      if (w->window() == &window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()) shown << w->objectName();
    if (!walked_.insert(window.objectName() + u'|' + shown.join(u',')).second) return;
    QApplication::setActiveWindow(&window);
    auto* card = qobject_cast<RecordCard*>(&window);
    if (!card || card->spec().sections.empty()) {
      ring(window, nullptr);
      return;
    }
    const QString before = card->visibleSection();
    for (const CardSection& section : card->spec().sections) {
      card->showSection(QString::fromLatin1(section.panel));
      ring(window, card);
    }
    card->showSection(before);
  }

 private:
  void ring(QWidget& window, const RecordCard* card) {
    QApplication::processEvents();
    QWidget* first = FirstStop(window);
    if (!first) return;
    first->setFocus(Qt::TabFocusReason);
    const QString name = window.objectName();
    for (int i = 0; i < kPresses; ++i) {
      QWidget* at = QApplication::focusWidget();
      if (!at || at->window() != &window) {
        faults.insert(name + QStringLiteral(": Tab leaves the window"));
        return;
      }
      ++stops[name];
      look(name, at, card);
      KeyToFocus(Qt::Key_Tab);
      QApplication::processEvents();
      if (QApplication::focusWidget() == first) return;
      if (QApplication::focusWidget() == at) {
        faults.insert(name + u' ' + NameOf(at) + QStringLiteral(": Tab stays on it"));
        return;
      }
    }
    faults.insert(name + QStringLiteral(": Tab never comes back to ") + NameOf(first));
  }

  void look(const QString& window, const QWidget* at, const RecordCard* card) {
    const QString where = window + u' ' + NameOf(at) + QStringLiteral(": ");
    if (!at->isVisible()) {
      faults.insert(where + QStringLiteral("hidden"));
      return;
    }
    if (InputsScroller(at)) faults.insert(where + QStringLiteral("a scrolling area, no input"));
    if (at->width() < kSeen || at->height() < kSeen)
      faults.insert(where + QStringLiteral("%1x%2 pixels").arg(at->width()).arg(at->height()));
    else if (const QRect part = ShownPart(at); part.width() < kSeen || part.height() < kSeen)
      faults.insert(where + QStringLiteral("out of the window's sight"));
    const QWidget* home = card ? card->sectionOf(at->objectName()) : nullptr;
    if (home && home->objectName() != card->visibleSection())
      faults.insert(where + QStringLiteral("on %1 while %2 is shown").arg(home->objectName(), card->visibleSection()));
  }

  std::set<QString> walked_;
};

class TabRings : public ProgramWithArchives {};

TEST_F(TabRings, EveryTabStopOfTheProgramIsAControlTheUserSees) {
  TabPresser user;
  WalkWithTheDeadlineYearOpen(user);
  OpenByOtherWays(user);
  ResetTermination();
  QStringList faults(user.faults.begin(), user.faults.end());
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  // The cards, the fill-in pages and the dialogs were walked round.
  for (const char* window : {"frmLocatori", "frmImmobili", "frmRicevute", "frmAvvisi", "frmScadenzario", "frmAtti",
                             "frmModello_F24_Elide", "frmCon_Abitativo", "frmDisdetta", "frmPassword",
                             "frmTrovaLocatori", "frmExpLocatori"})
    EXPECT_GT(user.stops[QString::fromLatin1(window)], 0) << window;
  // Every contract and letter page among them.
  for (const ContractKind& kind : ContractKinds()) EXPECT_GT(user.stops[QString::fromLatin1(kind.page)], 0) << kind.page;
  for (const LetterKind& kind : LetterKinds()) EXPECT_GT(user.stops[QString::fromLatin1(kind.page)], 0) << kind.page;
}

}  // namespace
}  // namespace domarel::testing
