// The province drop-downs of the cards and of the fill-in pages step through
// their list from the value they show, whether a record loaded it or an
// import wrote it: Down gives the next province, Up the one before, the wheel
// likewise while the drop-down holds the focus. Every drop-down of the
// program opens its list at the value it shows, on no row for a text that is
// no item, shows its items whole, and selects a value chosen or stepped to
// whole, from its first character, so that what is typed next replaces it.
// A drop-down the focus has left, whichever key left it, shows its value
// from its first character with nothing selected.
#include "app/FormSet.h"
#include "app/tests/WindowWalk.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/testing/Keys.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "common/testing/Wheel.h"
#include "ui/Forms.h"
#include "ui/RecordCard.h"
#include "ui/Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

#include <map>

namespace domarel::testing {
namespace {

class DropDownKeys : public ::testing::Test {
 protected:
  void SetUp() override { RegisterProgramForms(); }
  void TearDown() override { DestroyGlobalForms(); }

  // Shows a page from the main menu's place, as the menu hands over to it.
  QWidget& Open(const char* name) {
    auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(menu);
    HandOver(&menu, QString::fromLatin1(name));
    QWidget& page = GlobalForm(QString::fromLatin1(name));
    QApplication::setActiveWindow(&page);  // the offscreen platform activates nothing by itself
    return page;
  }

  // Gives the drop-down the focus, in view, its section shown first.
  static void Enter(QWidget& page, QComboBox* combo) {
    if (auto* card = qobject_cast<RecordCard*>(&page))
      if (QWidget* home = card->sectionOf(combo->objectName())) card->showSection(home->objectName());
    FocusInView(combo);
  }

  static QString Shown(QComboBox* combo) { return combo->lineEdit()->text(); }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

struct Province {
  const char* page;
  const char* field;
};

// The province drop-downs of the three cards, loaded from their archives.
const Province kCardProvinces[] = {
    {"frmLocatori", "txtProvLoc01"},  {"frmLocatori", "txtProvDom"},    {"frmConduttori", "txtProvCon01"},
    {"frmConduttori", "txtProvRes"},  {"frmImmobili", "txtProv01"},     {"frmImmobili", "txtProvLoc01"},
    {"frmImmobili", "txtProvDom"},    {"frmImmobili", "txtProvCon01"},  {"frmImmobili", "txtProvRes"},
};

struct CardArchive {
  const char* page;
  const char* file;
  const RecordLayout& layout;
};

// Each card's archive with two records: every province "BA" in the first, the
// code "XY", which is no province, in the second.
void StoreProvinces(const TempProgramFolder& folder, const CardArchive& card) {
  ArchiveFile file(ArchiveFile::FullPath{folder.file(QString::fromLatin1(card.file))}, card.layout.recordSize());
  SyntheticRecords made(5);
  for (const char* code : {"BA", "XY"}) {
    Record record(card.layout);
    made.fill(record);
    for (const Province& p : kCardProvinces)
      if (qstrcmp(p.page, card.page) == 0) record.setText(p.field + 3, QString::fromLatin1(code));
    file.append(record.bytes());
  }
}

QString StoredText(const TempProgramFolder& folder, const CardArchive& card, qint64 number, const char* field) {
  ArchiveFile file(ArchiveFile::FullPath{folder.file(QString::fromLatin1(card.file))}, card.layout.recordSize());
  Record record(card.layout);
  file.read(number, record.bytes());
  return record.text(field);
}

TEST_F(DropDownKeys, ALoadedProvinceStepsFromItselfAndIsSavedAsLoaded) {
  const CardArchive cards[] = {{"frmLocatori", kLandlordFile, LandlordRecord()},
                               {"frmConduttori", kTenantFile, TenantRecord()},
                               {"frmImmobili", kPropertyFile, PropertyRecord()}};
  for (const CardArchive& archive : cards) StoreProvinces(folder, archive);
  for (const CardArchive& archive : cards) {
    auto& card = static_cast<RecordCard&>(Open(archive.page));
    for (const Province& p : kCardProvinces) {
      if (qstrcmp(p.page, archive.page) != 0) continue;
      const std::string where = std::string(p.page) + " " + p.field;
      auto* combo = qobject_cast<QComboBox*>(card.field(QString::fromLatin1(p.field)));
      ASSERT_NE(combo, nullptr) << where;
      card.command(QStringLiteral("Primo"))->click();
      Enter(card, combo);
      ASSERT_EQ(Shown(combo), QStringLiteral("BA")) << where;
      KeyToFocus(Qt::Key_Down);
      EXPECT_EQ(Shown(combo), QStringLiteral("BG")) << where;
      KeyToFocus(Qt::Key_Up);
      EXPECT_EQ(Shown(combo), QStringLiteral("BA")) << where;
      KeyToFocus(Qt::Key_Up);
      EXPECT_EQ(Shown(combo), QStringLiteral("AV")) << where;

      // The wheel, while the drop-down holds the focus, from the value loaded.
      card.command(QStringLiteral("Primo"))->click();
      Enter(card, combo);
      WheelOver(combo, -1);
      EXPECT_EQ(Shown(combo), QStringLiteral("BG")) << where;
      WheelOver(combo, 1);
      WheelOver(combo, 1);
      EXPECT_EQ(Shown(combo), QStringLiteral("AV")) << where;

      // Without the focus the wheel passes it by.
      card.command(QStringLiteral("Primo"))->click();
      QWidget* other = card.field(QString::fromLatin1(p.field).replace(QLatin1String("Prov"), QLatin1String("Comune")));
      if (!other) other = card.field(QStringLiteral("txtCap01"));
      ASSERT_NE(other, nullptr) << where;
      other->setFocus();
      WheelOver(combo, -2);
      EXPECT_EQ(Shown(combo), QStringLiteral("BA")) << where;
      EXPECT_EQ(QApplication::focusWidget(), other) << where;

      // A code that is no province stays as it is and steps as before: Down
      // from no item gives the first; after a step from a loaded value, the
      // next record's unknown code does the same.
      Enter(card, combo);
      KeyToFocus(Qt::Key_Down);
      card.command(QStringLiteral("Avanti"))->click();
      EXPECT_EQ(Shown(combo), QStringLiteral("XY")) << where;
      Enter(card, combo);
      KeyToFocus(Qt::Key_Up);
      EXPECT_EQ(Shown(combo), QStringLiteral("XY")) << where;
      KeyToFocus(Qt::Key_Down);
      EXPECT_EQ(Shown(combo), QStringLiteral("AG")) << where;
    }
    // Loaded, entered and saved: the record keeps exactly what it held.
    for (const qint64 number : {1, 2}) {
      card.command(number == 1 ? QStringLiteral("Primo") : QStringLiteral("Ultimo"))->click();
      for (const Province& p : kCardProvinces)
        if (qstrcmp(p.page, archive.page) == 0)
          Enter(card, qobject_cast<QComboBox*>(card.field(QString::fromLatin1(p.field))));
      card.command(QStringLiteral("Salva"))->click();
      for (const Province& p : kCardProvinces)
        if (qstrcmp(p.page, archive.page) == 0)
          EXPECT_EQ(StoredText(folder, archive, number, p.field + 3),
                    number == 1 ? QStringLiteral("BA") : QStringLiteral("XY"))
              << archive.page << " " << p.field << " record " << number;
    }
    card.close();
  }
}

// The fill-in pages: what an import writes steps the same way.
TEST_F(DropDownKeys, AnImportedProvinceStepsFromItself) {
  const Province pages[] = {{"frmCon_Abitativo", "txtProvImm"}, {"frmCon_Abitativo", "txtProvLoc01"},
                            {"frmDisdetta", "txtProvDom"}};
  for (const Province& p : pages) {
    const std::string where = std::string(p.page) + " " + p.field;
    QWidget& page = Open(p.page);
    auto* combo = page.findChild<QComboBox*>(QString::fromLatin1(p.field));
    ASSERT_NE(combo, nullptr) << where;
    ASSERT_TRUE(SetPageField(QString::fromLatin1(p.page), QString::fromLatin1(p.field), QStringLiteral("BA")));
    Enter(page, combo);
    KeyToFocus(Qt::Key_Down);
    EXPECT_EQ(Shown(combo), QStringLiteral("BG")) << where;
    SetPageField(QString::fromLatin1(p.page), QString::fromLatin1(p.field), QStringLiteral("BA"));
    KeyToFocus(Qt::Key_Up);
    EXPECT_EQ(Shown(combo), QStringLiteral("AV")) << where;
    SetPageField(QString::fromLatin1(p.page), QString::fromLatin1(p.field), QStringLiteral("BA"));
    WheelOver(combo, -1);
    EXPECT_EQ(Shown(combo), QStringLiteral("BG")) << where;
    // A code that is no province: shown as written, Down from no item.
    SetPageField(QString::fromLatin1(p.page), QString::fromLatin1(p.field), QStringLiteral("XY"));
    EXPECT_EQ(Shown(combo), QStringLiteral("XY")) << where;
    KeyToFocus(Qt::Key_Up);
    EXPECT_EQ(Shown(combo), QStringLiteral("XY")) << where;
    KeyToFocus(Qt::Key_Down);
    EXPECT_EQ(Shown(combo), QStringLiteral("AG")) << where;
    page.close();
  }
}

// The four ways a user opens a drop-down's list.
enum class Opening { Arrow, F4, AltDown, AltUp };
const Opening kOpenings[] = {Opening::Arrow, Opening::F4, Opening::AltDown, Opening::AltUp};
const char* Named(Opening how) {
  switch (how) {
    case Opening::Arrow:
      return "arrow";
    case Opening::F4:
      return "F4";
    case Opening::AltDown:
      return "Alt+Down";
    case Opening::AltUp:
      return "Alt+Up";
  }
  return "";
}

void OpenList(QComboBox* combo, Opening how) {
  switch (how) {
    case Opening::Arrow:
      QTest::mousePress(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 6, combo->height() / 2));
      break;
    case Opening::F4:
      KeyToFocus(Qt::Key_F4);
      break;
    case Opening::AltDown:
      KeyToFocus(Qt::Key_Down, Qt::AltModifier);
      break;
    case Opening::AltUp:
      KeyToFocus(Qt::Key_Up, Qt::AltModifier);
      break;
  }
  QApplication::processEvents();
}

// A user who, in every window, writes a value into each drop-down as a
// record or an import writes it, opens the list each way, looks and leaves
// it with Return or Escape; then does the same with texts that are no item;
// then chooses and steps to the longest item.
class ListOpener : public WindowWalker {
 public:
  QStringList faults;
  std::map<QString, int> opened;  // window -> drop-downs opened

 protected:
  void met(QWidget& window) override {
    const QString name = window.objectName();
    if (opened[name] > 0) return;
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
      if (!combo->isEditable() || combo->window() != &window) continue;
      if (auto* card = qobject_cast<RecordCard*>(&window))
        if (QWidget* home = card->sectionOf(combo->objectName())) card->showSection(home->objectName());
      if (!combo->isVisible()) continue;
      ++opened[name];
      check(name + u' ' + combo->objectName() + u' ', combo);
    }
  }

 private:
  // Writes text as a record load does, gives the drop-down the focus and
  // opens its list; false, with a fault, when no list shows.
  bool open(const QString& where, QComboBox* combo, const QString& text, Opening how) {
    SetControlText(combo, text);
    FocusInView(combo);
    OpenList(combo, how);
    if (combo->view()->isVisible()) return true;
    faults << where + QStringLiteral("no list");
    return false;
  }

  // Leaves the open list with a key: it closes, and the field shows text.
  void leave(const QString& where, QComboBox* combo, Qt::Key key, const QString& text) {
    KeyToFocus(key);
    QApplication::processEvents();
    if (combo->view()->isVisible()) faults << where + QStringLiteral("the list stays open");
    if (combo->lineEdit()->text() != text)
      faults << where + QStringLiteral("left \"%1\" for \"%2\"").arg(combo->lineEdit()->text(), text);
  }

  void check(const QString& field, QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    const int item = combo->count() / 2;
    const QString value = combo->itemText(item);
    for (const Opening how : kOpenings) {
      const QString opening = field + QString::fromLatin1(Named(how)) + u' ';
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const QString where = opening + (key == Qt::Key_Return ? QStringLiteral("Return") : QStringLiteral("Escape")) +
                              QStringLiteral(": ");
        const QSize size = combo->size();
        if (!open(where, combo, value, how)) continue;
        if (view->currentIndex().row() != item)
          faults << where + QStringLiteral("opens at row %1, not %2").arg(view->currentIndex().row()).arg(item);
        if (!view->viewport()->rect().contains(view->visualRect(view->currentIndex())))
          faults << where + QStringLiteral("the value's item is out of view");
        // Every item whole: the widest text and the margins the style draws
        // beside it fit the list.
        const QFontMetrics metrics(view->font());
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int i = 0; i < combo->count(); ++i)
          if (metrics.horizontalAdvance(combo->itemText(i)) + margins > view->viewport()->width()) {
            faults << where + QStringLiteral("\"%1\" is cut").arg(combo->itemText(i));
            break;
          }
        if (combo->size() != size) faults << where + QStringLiteral("the field changed its size");
        leave(where, combo, key, value);
      }
      // A text that is no item (a code no list holds, nothing, an item in
      // other letters) opens the list on no row, and Return leaves it.
      QStringList others{QStringLiteral("XY"), QString()};
      if (value.toLower() != value) others << value.toLower();
      for (const QString& other : others) {
        const QString where = opening + u'"' + other + QStringLiteral("\" Return: ");
        if (!open(where, combo, other, how)) continue;
        if (view->currentIndex().isValid())
          faults << where + QStringLiteral("opens at row %1").arg(view->currentIndex().row());
        if (!view->viewport()->rect().contains(view->visualRect(view->model()->index(0, 0))))
          faults << where + QStringLiteral("the first row, where Down starts, is out of view");
        leave(where, combo, Qt::Key_Return, other);
      }
    }
    // Escape leaves a text that is no item too; Down in its list starts at
    // the first row.
    if (open(field + QStringLiteral("XY Escape: "), combo, QStringLiteral("XY"), Opening::F4))
      leave(field + QStringLiteral("XY Escape: "), combo, Qt::Key_Escape, QStringLiteral("XY"));
    if (open(field + QStringLiteral("XY Down: "), combo, QStringLiteral("XY"), Opening::F4)) {
      KeyToFocus(Qt::Key_Down);
      if (view->currentIndex().row() != 0)
        faults << field + QStringLiteral("XY Down: row %1, not the first").arg(view->currentIndex().row());
      leave(field + QStringLiteral("XY Down: "), combo, Qt::Key_Return, combo->itemText(0));
    }
    // Alt+Up closes the list it opened, as Alt+Down does, and changes nothing.
    for (const Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down}) {
      const QString where = field + (arrow == Qt::Key_Up ? QStringLiteral("Alt+Up twice: ") : QStringLiteral("Alt+Up, Alt+Down: "));
      if (!open(where, combo, value, Opening::AltUp)) continue;
      KeyToFocus(arrow, Qt::AltModifier);
      QApplication::processEvents();
      if (view->isVisible()) faults << where + QStringLiteral("the list stays open");
      if (combo->lineEdit()->text() != value)
        faults << where + QStringLiteral("left \"%1\" for \"%2\"").arg(combo->lineEdit()->text(), value);
    }
    // The longest item, chosen from the list, stepped to by a key or by a
    // notch of the wheel from the item beside it, is selected whole with the
    // caret before its first character: it shows from its beginning, as a
    // loaded value does, and what is typed next replaces it.
    int longest = 0;
    for (int i = 1; i < combo->count(); ++i)
      if (combo->itemText(i).size() > combo->itemText(longest).size()) longest = i;
    const int beside = longest > 0 ? longest - 1 : longest + 1;
    const Qt::Key towards = longest > 0 ? Qt::Key_Down : Qt::Key_Up;
    if (beside >= combo->count()) return;
    const QString longestItem = combo->itemText(longest);
    const QString chosen = field + QStringLiteral("\"%1\" chosen: ").arg(longestItem);
    if (open(chosen, combo, combo->itemText(beside), Opening::F4)) {
      KeyToFocus(towards);
      leave(chosen, combo, Qt::Key_Return, longestItem);
      selectedWhole(chosen, combo, longestItem);
      // A letter takes the value's place, where the field takes letters at
      // all (an empty one does); where only items may be typed it is refused.
      KeyToFocus(Qt::Key_Z);
      const QString typed = combo->lineEdit()->text();
      SetControlText(combo, QString());
      KeyToFocus(Qt::Key_Z);
      const bool takesLetters = !combo->lineEdit()->text().isEmpty();
      if (takesLetters ? typed.size() != 1 : typed != longestItem)
        faults << chosen + QStringLiteral("\"z\" gives \"%1\"").arg(typed);
    }
    const struct {
      const char* how;
      Qt::Key erase;
    } steps[] = {{"stepped to", Qt::Key_Backspace}, {"wheeled to", Qt::Key_Delete}};
    for (const auto& step : steps) {
      const QString where = field + QStringLiteral("\"%1\" %2: ").arg(longestItem, QString::fromLatin1(step.how));
      SetControlText(combo, combo->itemText(beside));
      FocusInView(combo);
      if (step.erase == Qt::Key_Backspace)
        KeyToFocus(towards);
      else
        WheelOver(combo, towards == Qt::Key_Down ? -1 : 1);
      // A drop-down whose value is only picked (the deadline card's day,
      // month and time) takes no step from the keys: nothing to look at.
      if (combo->lineEdit()->text() == combo->itemText(beside) && step.erase == Qt::Key_Backspace) continue;
      if (combo->lineEdit()->text() != longestItem) {
        faults << where + QStringLiteral("shows \"%1\"").arg(combo->lineEdit()->text());
        continue;
      }
      selectedWhole(where, combo, longestItem);
      KeyToFocus(step.erase);
      if (!combo->lineEdit()->text().isEmpty())
        faults << where + QStringLiteral("erasing leaves \"%1\"").arg(combo->lineEdit()->text());
    }
  }

  void selectedWhole(const QString& where, QComboBox* combo, const QString& value) {
    const QLineEdit* edit = combo->lineEdit();
    if (edit->cursorPosition() != 0) faults << where + QStringLiteral("shows its end");
    if (edit->selectedText() != value) faults << where + QStringLiteral("selects \"%1\"").arg(edit->selectedText());
  }
};

class DropDownLists : public ProgramWithArchives {};

TEST_F(DropDownLists, EveryDropDownOpensAtItsValueAndShowsItsItemsWhole) {
  ListOpener user;
  WalkWithTheDeadlineYearOpen(user);
  ResetTermination();
  EXPECT_TRUE(user.faults.isEmpty()) << user.faults.join(u'\n').toStdString();
  // The cards, the contract and the letter pages with drop-downs were met.
  for (const char* page :
       {"frmLocatori", "frmConduttori", "frmImmobili", "frmRicevute", "frmScadenzario", "frmCon_Abitativo", "frmDisdetta"})
    EXPECT_GT(user.opened[QString::fromLatin1(page)], 0) << page;
}

// The ways a user leaves a drop-down with the keyboard, some after stepping
// to or choosing a value in it.
const struct {
  const char* name;
  void (*keys)();
} kWaysOut[] = {
    {"Tab", [] { TabToFocus(); }},
    {"Shift+Tab", [] { TabToFocus(true); }},
    {"Return", [] { KeyToFocus(Qt::Key_Return); }},
    {"Down, Tab", [] {
       KeyToFocus(Qt::Key_Down);
       TabToFocus();
     }},
    {"F4, Down, Return, Return", [] {
       KeyToFocus(Qt::Key_F4);
       KeyToFocus(Qt::Key_Down);
       KeyToFocus(Qt::Key_Return);
       KeyToFocus(Qt::Key_Return);
     }},
};

// A drop-down the focus has left shows its value from its first character
// with nothing selected, on a card new or loaded, whichever way it was left:
// only the field being typed in looks marked.
TEST_F(DropDownLists, ADropDownTheFocusLeftShowsNoSelection) {
  const char* const cards[] = {"frmLocatori", "frmConduttori", "frmImmobili",
                               "frmRicevute", "frmAvvisi",     "frmScadenzario"};
  ScriptedPlatform ui;
  QStringList faults;
  std::map<QString, int> left;  // card -> drop-downs left
  for (const char* name : cards) {
    auto& card = static_cast<RecordCard&>(OpenFromMainMenu(QString::fromLatin1(name)));
    QList<QComboBox*> combos;
    for (QComboBox* combo : card.findChildren<QComboBox*>())
      if (combo->isEditable() && card.field(combo->objectName()) == combo) combos << combo;
    for (const char* state : {"Nuovo", "Primo"}) {
      for (QComboBox* combo : combos) {
        for (const auto& way : kWaysOut) {
          card.command(QString::fromLatin1(state))->click();
          if (QWidget* home = card.sectionOf(combo->objectName())) card.showSection(home->objectName());
          QApplication::processEvents();
          if (!combo->isVisible()) continue;
          const QString where = QStringLiteral("%1 %2 %3 %4: ").arg(QString::fromLatin1(name), QString::fromLatin1(state),
                                                                     combo->objectName(), QString::fromLatin1(way.name));
          QApplication::setActiveWindow(&card);  // the offscreen platform activates nothing by itself
          FocusInView(combo);
          ASSERT_EQ(QApplication::focusWidget(), combo) << where.toStdString();
          way.keys();
          ++left[QString::fromLatin1(name)];
          // Where the keys took the focus: the offscreen platform takes the
          // window's activation away once the events of a closed list are done.
          const QWidget* focused = QApplication::focusWidget();
          if (!focused || focused == combo) {
            faults << where + QStringLiteral("the focus is not in another field");
            continue;
          }
          // The drop-down as the keys leave it, and once the events they
          // caused are done.
          const QLineEdit* edit = combo->lineEdit();
          const auto looks = [edit]() -> QString {
            if (edit->hasSelectedText()) return QStringLiteral("\"%1\" selected").arg(edit->selectedText());
            if (edit->cursorPosition() != 0)
              return QStringLiteral("caret at %1 of \"%2\"").arg(edit->cursorPosition()).arg(edit->text());
            return QString();
          };
          QString seen = looks();
          if (seen.isEmpty()) {
            QApplication::processEvents();
            if (seen = looks(); !seen.isEmpty()) seen += QStringLiteral(" later");
          }
          if (!seen.isEmpty()) faults << where + seen;
        }
      }
    }
    card.close();
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
  for (const char* name : cards) EXPECT_GT(left[QString::fromLatin1(name)], 0) << name;
}

}  // namespace
}  // namespace domarel::testing
