// The status line of every form that has one, as a user sees it on the small
// screen: one slate-blue band with white text, whole on every card, and the
// same band on the export dialogs, the statistics pages and the summaries.
#include "app/FormSet.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "app/tests/WindowWalk.h"
#include "deadlines/DeadlinePage.h"
#include "deeds/DeedCard.h"
#include "f24/F24Card.h"
#include "notices/Notices.h"
#include "properties/PropertyCard.h"
#include "receipts/Receipts.h"
#include "receipts/StatisticsPage.h"
#include "receipts/YearMenu.h"
#include "registries/Cards.h"
#include "shell/MainMenu.h"
#include "ui/RecordCard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QLabel>

namespace domarel::testing {
namespace {

class StatusLine : public ::testing::Test {
 protected:
  void SetUp() override { RegisterProgramForms(); }
  void TearDown() override { DestroyGlobalForms(); }

  // Opens a section's page from the main menu, as a user does; the year
  // pages open the archive of 2024 first.
  static QWidget& Open(const QString& page) { return OpenFromMainMenu(page, QStringLiteral("2024")); }

  static void AtSmallScreen(QWidget& w) {
    w.setWindowState(Qt::WindowNoState);
    w.showNormal();
    w.resize(1024, 600);
    QApplication::processEvents();
  }

  // The status line of a form: visible on it, tall enough for a line of its
  // text, white text on the shared band.
  static void ExpectStatusLine(QWidget& form, const std::string& what) {
    auto* panInfo = form.findChild<QLabel*>(QStringLiteral("panInfo"));
    ASSERT_TRUE(panInfo) << what;
    EXPECT_TRUE(panInfo->isVisible()) << what;
    const QRect onForm(panInfo->mapTo(&form, QPoint(0, 0)), panInfo->size());
    EXPECT_TRUE(form.rect().contains(onForm)) << what;
    EXPECT_GE(panInfo->contentsRect().height(), panInfo->fontMetrics().height()) << what;
    EXPECT_FALSE(panInfo->text().isEmpty()) << what;
    EXPECT_GE(panInfo->contentsRect().width(), panInfo->fontMetrics().horizontalAdvance(panInfo->text())) << what;
    const QImage picture = form.grab().toImage();
    EXPECT_EQ(picture.pixelColor(onForm.left() + 2, onForm.center().y()), StatusLineColour()) << what;
    // The text is drawn on the band, in white.
    int white = 0;
    for (int y = onForm.top(); y <= onForm.bottom(); ++y)
      for (int x = onForm.left(); x <= onForm.right(); ++x) white += picture.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 20) << what;
    EXPECT_EQ(panInfo->palette().color(QPalette::WindowText), QColor(Qt::white)) << what;
    if (const QString dir = qEnvironmentVariable("DOMAREL_SHOTS"); !dir.isEmpty()) {
      QDir().mkpath(dir);
      picture.save(QStringLiteral("%1/%2-panInfo-%3x%4.png")
                       .arg(dir, QString::fromStdString(what))
                       .arg(form.width())
                       .arg(form.height()));
    }
  }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

const char* const kCards[] = {"frmLocatori",  "frmConduttori", "frmImmobili",          "frmRicevute",
                              "frmAvvisi",    "frmScadenzario", "frmModello_F24_Elide", "frmAtti"};

TEST_F(StatusLine, EveryCardShowsItsStatusLineWholeOnTheSmallScreen) {
  for (const char* name : kCards) {
    auto& card = static_cast<RecordCard&>(Open(QString::fromLatin1(name)));
    AtSmallScreen(card);
    EXPECT_EQ(card.size(), QSize(1024, 600)) << name;
    // The hint of a command, as the mouse over it writes it.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(card.command(QStringLiteral("Salva")), &enter);
    ExpectStatusLine(card, name);
    card.close();
  }
}

TEST_F(StatusLine, ExportDialogsStatisticsAndSummariesShareTheBand) {
  // An export dialog, as the landlord card opens it.
  auto& landlords = static_cast<RecordCard&>(Open(QStringLiteral("frmLocatori")));
  ui.dialogScripts.push_back([](QDialog& d) { ExpectStatusLine(d, d.objectName().toStdString()); });
  landlords.command(QStringLiteral("Excel"))->clicked();
  landlords.close();
  // The annual summary, as the receipt card opens it.
  auto& receipts = static_cast<RecordCard&>(Open(QStringLiteral("frmRicevute")));
  ui.dialogScripts.push_back([](QDialog& d) {
    d.setWindowState(Qt::WindowNoState);
    d.resize(1024, 600);
    QApplication::processEvents();
    ExpectStatusLine(d, d.objectName().toStdString());
  });
  receipts.command(QStringLiteral("RiepAnnuale"))->clicked();
  EXPECT_EQ(ui.dialogsShown.size(), 2u);
  receipts.close();
  // The statistics page, once a year is charted.
  auto& stats = Global<StatisticsPage>(QStringLiteral("frmStatisticheRic"));
  ShowPage(stats);
  AtSmallScreen(stats);
  stats.txtAnno->setTextQuietly(QStringLiteral("2024"));
  stats.btnApri->click();
  QApplication::processEvents();
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(stats.btnStampa, &enter);
  ExpectStatusLine(stats, "frmStatisticheRic");
}

}  // namespace
}  // namespace domarel::testing
