#pragma once
// A user who opens every window of the program, for the tests that check
// something of each window as a user meets it.

#include "app/FormSet.h"
#include "common/ArchiveFile.h"
#include "common/Clock.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/testing/Keys.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "deadlines/DeadlinePage.h"
#include "receipts/YearMenu.h"
#include "ui/Forms.h"
#include "ui/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace domarel::testing {

// Every window is handed to met() as it appears. Then each of its commands is
// clicked in turn, commands that show up on the way included, and the windows
// they open are met and walked the same way, each kind of window once.
// Confirmations are answered Yes so that commands go through; the program's
// exit is left alone.
class WindowWalker : public ScriptedPlatform {
 public:
  bool confirm(const QString& text) override {
    confirmations << text;
    return true;
  }

  int execDialog(QDialog& dialog) override {
    dialogScripts.push_front([this](QDialog& d) { visit(d); });
    return ScriptedPlatform::execDialog(dialog);
  }

  void visit(QWidget& window) {
    QApplication::processEvents();
    met(window);
    const QString name = window.objectName();
    if (walked_.contains(name)) return;
    walked_.insert(name);
    path_ << name;
    walk(window);
    path_.removeLast();
  }

 protected:
  // A window as it appears, before any of its commands is clicked.
  virtual void met(QWidget& window) = 0;
  // The windows the walk went through to the window met, by name.
  const QStringList& path() const { return path_; }

  // Shows a window the walk or a check closed again, as the user would bring
  // it back.
  static void bringBack(QWidget& window) {
    if (window.isVisible()) return;
    if (qobject_cast<QDialog*>(&window))
      window.show();
    else
      ShowPage(window);
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }

 private:
  static QSet<QWidget*> VisibleWindows() {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) shown.insert(w);
    return shown;
  }

  // The commands of a window a user can click now: buttons and clickable
  // pictures and links, shown and enabled, not clicked yet (by name).
  static QList<QWidget*> commands(QWidget& window, const QSet<QString>& clicked) {
    QList<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
      if (w->window() != &window || !w->isVisible() || !w->isEnabled() || clicked.contains(w->objectName())) continue;
      // The program's own controls, not the parts of the toolkit's (as the
      // month menu of a calendar).
      if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
      if (qobject_cast<ClickLabel*>(w) ||
          (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)))
        found << w;
    }
    return found;
  }

  // Clicks the window's commands one at a time, the ways out last, gathering
  // them again after each click: a click may show new ones or close the
  // window, which is then brought back as the user would bring it back.
  void walk(QWidget& window) {
    QPointer<QWidget> self(&window);
    QSet<QString> clicked;
    for (;;) {
      if (!self) return;
      bringBack(window);
      QList<QWidget*> next = commands(window, clicked);
      if (next.isEmpty()) return;
      const auto wayOut = [](const QWidget* w) {
        const QString name = w->objectName();
        return name.contains(QLatin1String("Esci")) || name.contains(QLatin1String("Chiudi")) ||
               name.contains(QLatin1String("Annulla"));
      };
      std::stable_partition(next.begin(), next.end(), [&](const QWidget* w) { return !wayOut(w); });
      QWidget* command = next.first();
      clicked.insert(command->objectName());
      if (window.objectName() == QLatin1String("frmAvvio") && command->objectName() == QLatin1String("imgEsci"))
        continue;  // the program's exit
      const QSet<QWidget*> before = VisibleWindows();
      if (auto* label = qobject_cast<ClickLabel*>(command))
        label->click();
      else
        static_cast<QAbstractButton*>(command)->click();
      QApplication::processEvents();
      for (QWidget* opened : VisibleWindows())
        if (!before.contains(opened) && opened != &window) visit(*opened);
    }
  }

  QSet<QString> walked_;
  QStringList path_;
};

// Every archive with records: the receipts and notices dated through the
// open year with their totals, one deadline falling due in two days, so that
// lists fill and every command finds something.
inline void WriteArchives(const TempProgramFolder& folder, const QDate& today) {
  const QString year = today.toString(QStringLiteral("yyyy"));
  for (const ArchiveKind& kind : ArchiveKinds()) {
    const QString path = folder.file(QString::fromLatin1(kind.fileName).replace(QLatin1String("yyyy"), year));
    const char* total = kind.layout == &ReceiptRecord()       ? "TotRicevuta"
                        : kind.layout == &PaymentNoticeRecord() ? "TotAvviso"
                                                                : nullptr;
    SyntheticRecords::WriteArchive(path, *kind.layout, total ? 0 : 40);
    if (!total) continue;
    ArchiveFile file(ArchiveFile::FullPath{path}, kind.layout->recordSize());
    SyntheticRecords made(11);
    Record record(*kind.layout);
    for (int i = 0; i < 36; ++i) {
      made.fill(record);
      record.setText("Data", QDate(today.year(), 1 + i % 12, 1 + i % 28).toString(QStringLiteral("dd/MM/yyyy")));
      record.setText(total, QStringLiteral("%1,50").arg(300 + i));
      file.append(record.bytes());
    }
  }
  Record soon(DeadlineRecord());
  SyntheticRecords(7).fill(soon);
  soon.setText("DataScadenza", today.addDays(2).toString(QStringLiteral("dd/MM/yyyy")));
  soon.setText("GiorniPreavviso", QStringLiteral("10"));
  ArchiveFile(ArchiveFile::FullPath{*DeadlineFile(year)}, DeadlineRecord().recordSize()).append(soon.bytes());
}

// Shows the main menu as the program shows it once the user is in, and walks
// the program from there: the menu, for what follows.
inline QWidget& WalkFromMainMenu(WindowWalker& user) {
  auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
  ShowPage(menu);
  QApplication::setActiveWindow(&menu);  // the offscreen platform activates nothing by itself
  user.visit(menu);
  return menu;
}

// The windows nothing opens by a click: the login window the program starts
// with and the date picker that a key in a date field of the deed card opens.
inline void OpenByOtherWays(WindowWalker& user) {
  QWidget& login = GlobalForm(QStringLiteral("frmPassword"));
  ShowCentred(login);
  QApplication::setActiveWindow(&login);
  user.visit(login);
  login.hide();
  QWidget& deeds = GlobalForm(QStringLiteral("frmAtti"));
  ShowPage(deeds);
  QApplication::setActiveWindow(&deeds);
  deeds.findChild<QWidget*>(QStringLiteral("txtDataSti"))->setFocus();
  KeyToFocus(Qt::Key_5);
  deeds.close();
}

// Opens a section's page from the main menu, as a user does: receipts and
// notices through their year menu, the deadline page with a year opened. The
// year is the one the pages propose (this one) unless given.
inline QWidget& OpenFromMainMenu(const QString& page, const QString& year = QString()) {
  auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
  ShowPage(menu);
  if (page == QLatin1String("frmRicevute") || page == QLatin1String("frmAvvisi")) {
    const QString name = page == QLatin1String("frmRicevute") ? QStringLiteral("frmMenuRicevute")
                                                               : QStringLiteral("frmMenuAvvisi");
    HandOver(&menu, name);
    auto& years = Global<YearMenu>(name);
    if (!year.isEmpty()) years.txtAnnoFatture->setTextQuietly(year);
    years.btnApriFattureClick();
  } else {
    HandOver(&menu, page);
  }
  QWidget& form = GlobalForm(page);
  QApplication::setActiveWindow(&form);
  if (auto* schedule = qobject_cast<TfrmScadenzario*>(&form)) {
    if (!year.isEmpty()) schedule->txtAnno->setTextQuietly(year);
    schedule->btnApri->click();
  }
  QApplication::processEvents();
  return form;
}

// The whole program in a program folder of its own, its forms made on first
// use and all gone after each test, as at a new start.
class WholeProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTermination();
    RegisterProgramForms();
  }
  void TearDown() override {
    DestroyGlobalForms();
    ResetTermination();
  }

  TempProgramFolder folder;
};

// The whole program on 15 March 2024 at 10:00, its archives written
// (WriteArchives), for the tests that walk every window with something in it.
class ProgramWithArchives : public WholeProgram {
 protected:
  void SetUp() override {
    WholeProgram::SetUp();
    WriteArchives(folder, Today());
  }

  const PinnedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
};

// Walks the program from the main menu, then the deadline card with this
// year opened, which the menu's walk meets only as its year panel.
inline void WalkWithTheDeadlineYearOpen(WindowWalker& user) {
  WalkFromMainMenu(user);
  user.visit(OpenFromMainMenu(QStringLiteral("frmScadenzario")));
}

}  // namespace domarel::testing
