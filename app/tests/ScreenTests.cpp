// The program's windows on the small screens they must fit: ctest runs these
// tests once on an offscreen screen of 1024x600 and once on one of 1366x768.
// The help window stands centred at its own size, and every page and dialog,
// opened as a user opens them, lies wholly on the screen.
#include "app/FormSet.h"
#include "app/tests/WindowWalk.h"
#include "common/Clock.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "deadlines/DeadlinePage.h"
#include "receipts/PaymentLists.h"
#include "receipts/YearMenu.h"
#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"
#include "ui/RecordCard.h"
#include "ui/Widgets.h"
#include "ui/testing/ScrolledView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

#include <iostream>
#include <map>

namespace domarel::testing {
namespace {

QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A desktop as a window manager makes it (icewm, measured at 1024x600): a
// panel of 26 pixels at the foot of the screen, a frame around a window
// (a title bar and border of 24 pixels above it, 5 on the other sides) and,
// on a maximised window, only the title bar of 19 pixels. The offscreen
// screen has none of them: these are the rooms they leave on it.
constexpr int kPanel = 26;
constexpr int kTitleBar = 19;
const QMargins kFrame(5, 24, 5, 5);
QSize MaximisedRoom() { return AvailableArea().size() - QSize(0, kPanel + kTitleBar); }
QSize DialogRoom() { return AvailableArea().size().shrunkBy(kFrame) - QSize(0, kPanel); }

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

// A widget's rectangle on its card.
QRect OnCard(const QWidget& card, const QWidget* w) { return QRect(w->mapTo(&card, QPoint(0, 0)), w->size()); }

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
  // Window name -> where a window that does not fill the screen stands off
  // the centre of the available area, or how it cannot be made as small as
  // the room a desktop leaves a dialog.
  std::map<QString, QString> offCentre;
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
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QString placed;
    // Twice the centres, so that a half pixel counts.
    const QPoint off = (frame.topLeft() + frame.bottomRight()) - (area.topLeft() + area.bottomRight());
    if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2) placed += QStringLiteral("stands ") + Describe(frame) + u' ';
    // The least size it can be given: its layout's, or its own minimum.
    const QSize least = window.minimumSizeHint().isValid() ? window.minimumSizeHint().boundedTo(window.size())
                                                           : window.minimumSize();
    const QSize room = DialogRoom();
    if (least.width() > room.width() || least.height() > room.height())
      placed += QStringLiteral("cannot be smaller than %1x%2 for %3x%4 ")
                    .arg(least.width())
                    .arg(least.height())
                    .arg(room.width())
                    .arg(room.height());
    if (!placed.isEmpty())
      offCentre[name] = placed + QStringLiteral("on ") + Describe(area) + QStringLiteral(" via ") + path().join(u'>');
  }

  RequestedPlaces places_;
};

class Screens : public WholeProgram {
 protected:
  TfrmAvvio& Menu() {
    auto& menu = Global<TfrmAvvio>(QStringLiteral("frmAvvio"));
    ShowPage(menu);
    QApplication::setActiveWindow(&menu);  // the offscreen platform activates nothing by itself
    return menu;
  }
  void WalkEveryWindow(Explorer& user);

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

// A user who opens every window of the program over a filled folder, from
// the main menu and by the other ways in.
void Screens::WalkEveryWindow(Explorer& user) {
  const PinnedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
  WriteArchives(folder, Today());
  user.visit(Menu());
  OpenByOtherWays(user);
  ResetTermination();
}

TEST_F(Screens, EveryWindowOfTheProgramLiesOnTheScreen) {
  Explorer user;
  WalkEveryWindow(user);
  for (const auto& [name, fault] : user.misfits) ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
  // Every page and dialog of the program was met (the card-number and IBAN
  // checks are never opened), the previews of each kind of print among them.
  QStringList missed;
  for (const char* name : kEveryWindow)
    if (!user.seen.contains(QString::fromLatin1(name))) missed << QString::fromLatin1(name);
  EXPECT_TRUE(missed.isEmpty()) << missed.join(u' ').toStdString();
}

// Every window that does not fill the screen, as a user opens them all,
// stands with its frame centred in the available area, and can be made as
// small as the room a desktop leaves a dialog, so that it is placed whole
// there, title bar included.
TEST_F(Screens, EveryDialogStandsCentredInTheAvailableArea) {
  Explorer user;
  WalkEveryWindow(user);
  for (const auto& [name, fault] : user.offCentre) ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
  for (const char* name : {"frmGuida", "frmTrovaLocatori", "frmExpLocatori", "frmPassword"})
    EXPECT_TRUE(user.seen.contains(QString::fromLatin1(name))) << name;
}

// A card opened as a user opens it, with this year on the year cards.
RecordCard& OpenCard(const QString& name) { return static_cast<RecordCard&>(OpenFromMainMenu(name)); }

const char* const kCards[] = {"frmLocatori", "frmConduttori", "frmImmobili",          "frmRicevute",
                              "frmAvvisi",   "frmAtti",       "frmModello_F24_Elide", "frmScadenzario"};

// Every card in the room a maximised window gets on a desktop: it asks for
// no more (a window manager keeps it maximised), its command bar and status
// line stand whole in the window, and its fields scroll between them: the
// last row comes whole into view, and so does every input Enter moves to;
// the keys a field leaves unused never take it out of view, and Tab round
// the ring brings back the view the card began with. Where the room is
// enough, as on 1366x768, nothing scrolls.
TEST_F(Screens, EveryCardScrollsItsFieldsBetweenTheCommandsAndTheStatusLine) {
  const PinnedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
  const QSize room = MaximisedRoom();
  for (const char* name : kCards) {
    SCOPED_TRACE(name);
    RecordCard& card = OpenCard(QString::fromLatin1(name));
    card.setWindowState(Qt::WindowNoState);
    card.resize(room);
    QApplication::processEvents();
    EXPECT_LE(card.minimumSize().height(), room.height());
    EXPECT_EQ(card.size(), room);
    QList<QWidget*> fixed = card.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^frmComandi")));
    fixed << card.panInfo;
    for (const QWidget* w : fixed) {
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
      EXPECT_TRUE(card.rect().contains(OnCard(card, w))) << w->objectName().toStdString() << " "
                                                         << Describe(OnCard(card, w)).toStdString();
    }
    const std::vector<CardSection>& sections = card.spec().sections;
    for (std::size_t s = 0; s < std::max<std::size_t>(sections.size(), 1); ++s) {
      if (!sections.empty()) card.showSection(QString::fromLatin1(sections[s].panel));
      QApplication::processEvents();
      // The lowest field of the section, with the page scrolled to its end.
      QWidget* last = nullptr;
      int inputs = 0;
      for (const CardEdit& e : card.spec().edits) {
        QWidget* field = card.field(QString::fromLatin1(e.control));
        if (!field->isVisible()) continue;
        ++inputs;
        if (!last || OnCard(card, field).bottom() > OnCard(card, last).bottom()) last = field;
      }
      ASSERT_TRUE(last);
      QScrollArea* area = ScrollAreaAround(last);
      if (area) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QApplication::processEvents();
        EXPECT_TRUE(CutByViewport(last).isEmpty()) << last->objectName().toStdString();
        EXPECT_TRUE(card.rect().contains(OnCard(card, area->viewport())));
        if (AvailableArea().height() >= 768) EXPECT_FALSE(area->verticalScrollBar()->isVisible());
      }
      EXPECT_TRUE(card.rect().contains(OnCard(card, last))) << last->objectName().toStdString() << " "
                                                            << Describe(OnCard(card, last)).toStdString();
      // Around the ring of Enter, from the first field of the section.
      QWidget* first = nullptr;
      QList<QWidget*> shown;
      for (const CardEdit& e : card.spec().edits)
        if (QWidget* field = card.field(QString::fromLatin1(e.control)); field->isVisible()) {
          if (!first) first = field;
          shown << field;
        }
      FocusInView(first);
      const QStringList cut = EnterStepsOutOfView(inputs);
      EXPECT_TRUE(cut.isEmpty()) << cut.join(u' ').toStdString();
      // The keys a field leaves unused (a text field: Up, Down, Page Up,
      // Page Down) leave the field being typed in whole in view.
      QStringList keyCuts;
      for (QWidget* field : shown) {
        FocusInView(field);
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageUp,
                                  Qt::Key_Up, Qt::Key_Down})
          if (KeyToFocus(key); !FocusCut().isEmpty())
            keyCuts << FocusCut() + QStringLiteral(" after ") + QKeySequence(key).toString();
      }
      EXPECT_TRUE(keyCuts.isEmpty()) << keyCuts.join(u' ').toStdString();
      // Tab round the whole ring back to the first field: the view shows the
      // first row with its captions, as it began.
      if (area) {
        area->verticalScrollBar()->setValue(0);
        FocusInView(first);
        const int began = area->verticalScrollBar()->value();
        for (int i = 0; i < 300; ++i) {
          KeyToFocus(Qt::Key_Tab);
          if (QApplication::focusWidget() == first) break;
        }
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(area->verticalScrollBar()->value(), began);
      }
    }
    if (std::string(name) == "frmLocatori" || std::string(name) == "frmModello_F24_Elide")
      ShotOnScreen(card, QStringLiteral("%1-room").arg(QString::fromLatin1(name)));
    card.close();
  }
}

// The deadline page stays maximised once a year is opened: the card it
// shows then asks for no more height than the room a desktop leaves it.
TEST_F(Screens, TheDeadlineYearPageKeepsFillingItsRoomOnceAYearIsOpened) {
  const QSize room = MaximisedRoom();
  HandOver(&Menu(), QStringLiteral("frmScadenzario"));
  auto& page = Global<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
  QApplication::setActiveWindow(&page);
  QApplication::processEvents();
  EXPECT_LE(page.minimumSize().height(), room.height());
  page.btnApri->click();  // the year it proposes, this one
  QApplication::processEvents();
  ASSERT_TRUE(page.panContainer()->isVisible());
  EXPECT_LE(page.minimumSize().height(), room.height());
  EXPECT_TRUE(page.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(page.geometry(), AvailableArea());
  page.close();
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
