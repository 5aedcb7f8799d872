// The program's windows on the small screens they must fit: ctest runs these
// tests once on an offscreen screen of 1024x600 and once on one of 1366x768.
// The help window stands centred at its own size, and every page and dialog,
// opened as a user opens them, lies wholly on the screen.
#include "app/FormSet.h"
#include "app/tests/WindowWalk.h"
#include "common/Clock.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "receipts/PaymentLists.h"
#include "receipts/YearMenu.h"
#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"
#include "ui/RecordCard.h"
#include "ui/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSet>

#include <iostream>
#include <map>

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

// The place each window asks for as it is shown, before any window manager
// acts on it: where it stands on a screen where nothing maximises it (a bare
// display, which draws no frame either).
class RequestedPlaces : public QObject {
 public:
  RequestedPlaces() { qApp->installEventFilter(this); }
  ~RequestedPlaces() override { qApp->removeEventFilter(this); }
  QRect of(const QWidget& window) const { return places_.value(&window, window.geometry()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) places_[widget] = widget->geometry();
    }
    return false;
  }

 private:
  QHash<const QWidget*, QRect> places_;
};

QString Describe(const QRect& r) {
  return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A user who opens everything. Every window is checked as it appears: its
// frame as the platform shows it, and the place it asked for, which it keeps
// where no window manager maximises it, lie within the screen's available
// area.
class Explorer : public WindowWalker {
 public:
  // Window name -> what lies off the screen, with the way to it.
  std::map<QString, QString> misfits;
  QSet<QString> seen;

 protected:
  void met(QWidget& window) override { check(window); }

 private:
  void check(QWidget& window) {
    const QString name = window.objectName();
    seen.insert(name);
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect asked = places_.of(window);
    QString fault;
    if (!area.contains(frame)) fault += QStringLiteral("shown ") + Describe(frame) + u' ';
    if (!area.contains(asked)) fault += QStringLiteral("asked for ") + Describe(asked) + u' ';
    if (!fault.isEmpty())
      misfits[name] = fault + QStringLiteral("on ") + Describe(area) + QStringLiteral(" via ") + path().join(u'>');
  }

  RequestedPlaces places_;
};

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

// The pages and dialogs of the program, and the report preview.
const char* const kEveryWindow[] = {
    "frmAbitativo", "frmAllegaCartella", "frmAnteprima", "frmAnteprimaAvv", "frmAnteprimaF24", "frmAnteprimaRic",
    "frmAtti", "frmAvvio", "frmAvvisi", "frmCalendario", "frmCambiaPassword", "frmCedolare", "frmCertificato",
    "frmCodFisc", "frmCodici_Tributo", "frmCon_Abitativo", "frmCon_Autorimessa", "frmCon_Azienda", "frmCon_Cantina",
    "frmCon_Cedolare", "frmCon_Comodato", "frmCon_Concordato", "frmCon_Deposito", "frmCon_Diverso",
    "frmCon_Riconsegna", "frmCon_Risoluzione", "frmCon_Studenti", "frmCon_Transitorio", "frmCon_Turistico",
    "frmConduttori", "frmConfermati", "frmContratti", "frmCorrispondenza", "frmCrea_PDF_F24", "frmDaConfermare",
    "frmDaRegistrare", "frmDifetti", "frmDiniego", "frmDisdetta", "frmEsposto", "frmExpAtti", "frmExpAvvisi",
    "frmExpConduttori", "frmExpF24", "frmExpGiornaliere", "frmExpImminenti", "frmExpImmobili", "frmExpLocatori",
    "frmExpMensili", "frmExpRicevute", "frmExpScadenzario", "frmFumi", "frmGuida", "frmImmobili",
    "frmImportaMagazzino", "frmInfo", "frmIstat", "frmLocatori", "frmLocazione", "frmLocazioneInfo", "frmLogo",
    "frmMenuAvvisi", "frmMenuRicevute", "frmModello_F24_Elide", "frmNonAbitativo", "frmNonConfermati",
    "frmNonLocazione", "frmNumerazioneAvv", "frmNumerazioneRic", "frmPartitaIva", "frmPassword", "frmPattuito",
    "frmPrelazione", "frmRicevute", "frmRiepAnnualeAvv", "frmRiepAnnualeRic", "frmRiepMensileAvv",
    "frmRiepMensileRic", "frmRiepTrimestraleAvv", "frmRiepTrimestraleRic", "frmRiparazioni", "frmScadenzario",
    "frmSfratto", "frmSospeseAvv", "frmSospeseRic", "frmSplash", "frmStampaAtto", "frmStampaAvv",
    "frmStampaContratto", "frmStampaElide", "frmStampaLettera", "frmStampaRic", "frmStatisticheAvv",
    "frmStatisticheRic", "frmTrovaAtti", "frmTrovaAvvisi", "frmTrovaConduttori", "frmTrovaF24", "frmTrovaImmobili",
    "frmTrovaLocatori", "frmTrovaRicevute", "frmTrovaScadenzario", "frmVisita",
};

TEST_F(Screens, EveryWindowOfTheProgramLiesOnTheScreen) {
  const PinnedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
  WriteArchives(folder, Today());
  Explorer user;
  user.visit(Menu());
  OpenByOtherWays(user);
  ResetTermination();
  for (const auto& [name, fault] : user.misfits) ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
  // Every page and dialog of the program was met (the card-number and IBAN
  // checks are never opened), the previews of each kind of print among them.
  QStringList missed;
  for (const char* name : kEveryWindow)
    if (!user.seen.contains(QString::fromLatin1(name))) missed << QString::fromLatin1(name);
  EXPECT_TRUE(missed.isEmpty()) << missed.join(u' ').toStdString();
}

// The summaries, as the receipt and notice cards open them over a year of
// records: the total line, the count and the buttons stand on the screen as
// the summary is shown and where nothing maximises it.
TEST_F(Screens, TheSummariesShowTheirTotalAndButtonsOnTheScreen) {
  const PinnedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
  WriteArchives(folder, Today());
  const QRect area = AvailableArea();
  const RequestedPlaces places;
  int checked = 0;
  const auto expectOnScreen = [&](PeriodSummaryDialog& summary, const std::string& how) {
    const std::string name = summary.objectName().toStdString() + " " + how;
    const QRect frame = summary.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << name << ": " << Describe(frame).toStdString();
    for (const char* control : {"infTotale", "lblTotale", "panInfo", "btnStampa", "btnEsci", "imgGuida"}) {
      const QWidget* w = summary.findChild<QWidget*>(QString::fromLatin1(control));
      ASSERT_TRUE(w) << control;
      EXPECT_TRUE(w->isVisible()) << name << " " << control;
      EXPECT_TRUE(area.contains(OnScreen(w))) << name << " " << control << ": " << Describe(OnScreen(w)).toStdString();
    }
    EXPECT_GT(summary.lstRecords->count(), 0) << name;
  };
  for (const auto& [menu, card] :
       {std::pair{"frmMenuRicevute", "frmRicevute"}, std::pair{"frmMenuAvvisi", "frmAvvisi"}}) {
    HandOver(&Menu(), QString::fromLatin1(menu));
    auto& years = Global<YearMenu>(QString::fromLatin1(menu));
    years.btnApriFattureClick();  // the year it proposes, this one
    auto& records = Global<RecordCard>(QString::fromLatin1(card));
    QApplication::setActiveWindow(&records);
    for (const char* command : {"RiepAnnuale", "RiepMensile", "RiepTrimestrale"}) {
      ui.dialogScripts.push_back([&](QDialog& dialog) {
        auto& summary = static_cast<PeriodSummaryDialog&>(dialog);
        QApplication::processEvents();
        if (summary.btnVisualizza) {
          summary.cboSelezione->setCurrentIndex(0);
          summary.btnVisualizza->click();
          QApplication::processEvents();
        }
        expectOnScreen(summary, "shown");
        if (summary.objectName() == QLatin1String("frmRiepAnnualeRic")) ShotOnScreen(summary, summary.objectName());
        // Where nothing maximises it, at the place it asked for.
        summary.setWindowState(summary.windowState() & ~Qt::WindowMaximized);
        summary.setGeometry(places.of(summary));
        QApplication::processEvents();
        expectOnScreen(summary, "unmaximised");
        if (summary.objectName() == QLatin1String("frmRiepAnnualeRic"))
          ShotOnScreen(summary, summary.objectName() + QStringLiteral("-unmaximised"));
        ++checked;
      });
      records.command(QString::fromLatin1(command))->click();
    }
    records.close();
  }
  EXPECT_EQ(checked, 6);
  EXPECT_EQ(ui.unscripted, 0);
}

}  // namespace
}  // namespace domarel::testing
