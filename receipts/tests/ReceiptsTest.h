#pragma once
// The fixture of the receipts menu tests: a fresh program folder, the
// scripted platform, the shell's forms and the receipts menu, and a stand-in
// receipt card (the controls the menu and the dialogs write), all freed
// afterwards. Pictures go to DOMAREL_SHOTS when it is set.

#include "receipts/YearMenu.h"
#include "shell/MainMenu.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "properties/tests/StandInPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPainter>

namespace domarel::testing {

inline QStringList ReceiptCardControls() {
  QStringList controls{QStringLiteral("lblFile"), QStringLiteral("lblAnno"), QStringLiteral("lblPosizione")};
  for (int i = 1; i <= 8; ++i) controls << QStringLiteral("txtCausale%1").arg(i, 2, 10, QChar(u'0'));
  return controls;
}

// Saves a picture of a widget centred on screens of 1024x600 and 1366x768
// into DOMAREL_SHOTS when it is set; a page is laid out at the screen's size
// first, a dialog keeps its own.
inline void SaveShots(QWidget& w, const QString& name, bool page) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
    if (page) {
      w.setWindowState(Qt::WindowNoState);  // not held to the offscreen screen's size
      w.resize(screen);
      if (w.layout()) w.layout()->activate();
      QApplication::processEvents();
    }
    const QImage shot = w.grab().toImage();
    QImage canvas(screen, QImage::Format_RGB32);
    canvas.fill(QColor(0x40, 0x40, 0x40));
    QPainter p(&canvas);
    p.drawImage((screen.width() - shot.width()) / 2, (screen.height() - shot.height()) / 2, shot);
    p.end();
    canvas.save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(screen.width()).arg(screen.height()));
  }
}

class ReceiptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellForms();
    RegisterReceiptsMenu();  // the menu and its dialogs over a stand-in card
  }
  void TearDown() override { DestroyGlobalForms(); }

  StandInPage& Card() {
    if (auto* card = ExistingGlobalForm(QStringLiteral("frmRicevute"))) return static_cast<StandInPage&>(*card);
    return MakeStandIn(QStringLiteral("frmRicevute"), ReceiptCardControls());
  }

  // The year menu as the main menu's receipts button opens it.
  YearMenu& OpenMenu() {
    auto& main = static_cast<TfrmAvvio&>(GlobalForm(QStringLiteral("frmAvvio")));
    ShowPage(main);
    main.sectionButton(QStringLiteral("Ricevute"))->click();
    auto& menu = Global<YearMenu>(QStringLiteral("frmMenuRicevute"));
    QApplication::setActiveWindow(&menu);  // the offscreen platform activates nothing by itself
    return menu;
  }

  static void Shot(QWidget& w, const QString& name, bool page) { SaveShots(w, name, page); }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

}  // namespace domarel::testing
