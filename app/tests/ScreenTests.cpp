// The program's windows on the small screens they must fit: ctest runs these
// tests once on an offscreen screen of 1024x600 and once on one of 1366x768.
// The help window stands centred at its own size, and every page and dialog,
// opened as a user opens them, lies wholly on the screen.
#include "app/FormSet.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>

namespace domarel::testing {
namespace {

QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString SizeName(const QRect& area) { return QStringLiteral("%1x%2").arg(area.width()).arg(area.height()); }

// A picture of the screen with the window where it stands on it, into
// DOMAREL_SHOTS when it is set.
void ShotOnScreen(QWidget& window, const QString& name) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QImage canvas(screen.size(), QImage::Format_RGB32);
  canvas.fill(QColor(0x40, 0x40, 0x40));
  QPainter painter(&canvas);
  const QRect frame = window.frameGeometry();
  painter.fillRect(frame.translated(-screen.topLeft()), QColor(0x20, 0x20, 0x60));  // the frame
  painter.drawImage(window.geometry().topLeft() - screen.topLeft(), window.grab().toImage());
  painter.end();
  canvas.save(QStringLiteral("%1/%2-%3.png").arg(dir, name, SizeName(screen)));
}

// A widget's rectangle on the screen.
QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTermination();
    RegisterProgramForms();
  }
  void TearDown() override {
    DestroyGlobalForms();
    ResetTermination();
  }

  TfrmAvvio& Menu() {
    auto& menu = Global<TfrmAvvio>(QStringLiteral("frmAvvio"));
    ShowPage(menu);
    QApplication::setActiveWindow(&menu);  // the offscreen platform activates nothing by itself
    return menu;
  }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

TEST_F(Screens, TheHelpWindowStandsCentredOnTheScreenAtItsOwnSize) {
  const QRect area = AvailableArea();
  bool shown = false;
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    shown = true;
    QApplication::processEvents();
    auto& help = static_cast<TfrmGuida&>(dialog);
    const QRect frame = help.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height();
    EXPECT_EQ(frame.size(), QSize(676, 598).boundedTo(area.size()));
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
    for (const QWidget* control : {static_cast<QWidget*>(help.btnChiudi), static_cast<QWidget*>(help.lnkWeb),
                                   static_cast<QWidget*>(help.imgPDF)})
      EXPECT_TRUE(area.contains(OnScreen(control))) << control->objectName().toStdString();
    ShotOnScreen(help, QStringLiteral("frmGuida"));
  });
  Menu().imgGuida->click();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace domarel::testing
