// The receipts year menu as a user meets it: from the main menu, the year
// typed, the card opened over that year's file, the statistics entry, help
// and exit.
#include "common/Clock.h"
#include "receipts/tests/ReceiptsTest.h"
#include "registries/Cards.h"
#include "common/testing/Keys.h"
#include "shell/HelpWindows.h"

#include <QDate>
#include <QFile>
#include <QTest>

using namespace domarel;

namespace {

class ReceiptsYearMenu : public domarel::testing::ReceiptsTest {};

// The four-digit year rule runs over both sections with the real cards
// (PaymentFlowTests.cpp).

TEST_F(ReceiptsYearMenu, ShowTypingAndEntries) {
  const PinnedClock clock(QDateTime(QDate(2031, 3, 7), QTime(9, 30)));
  Card();
  auto& menu = OpenMenu();
  EXPECT_TRUE(menu.isVisible());
  EXPECT_FALSE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  EXPECT_EQ(menu.windowTitle(), QStringLiteral(" Domarel 4.0 - Emissione Ricevute d'Affitto"));
  EXPECT_EQ(menu.lblInformazioni->text(),
            QStringLiteral("In questo ambiente \u00e8 possibile emettere ricevute d'affitto per i propri Conduttori e "
                           "visualizzare grafici statistici degli incassi mensili."));
  EXPECT_EQ(menu.txtAnnoFatture->text(), QStringLiteral("2031"));  // the year of the pinned clock
  EXPECT_EQ(menu.token(), QStringLiteral("avvio"));
  EXPECT_EQ(menu.focusWidget(), menu.txtAnnoFatture);

  // Only digits can be typed, four at most; Enter only moves to "Apri".
  menu.txtAnnoFatture->clear();
  domarel::testing::TypeToFocus(QStringLiteral("2a0-2./5x7"));
  EXPECT_EQ(menu.txtAnnoFatture->text(), QStringLiteral("2025"));
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(menu.focusWidget(), menu.btnApriFatture);
  EXPECT_TRUE(menu.isVisible());
  EXPECT_FALSE(Card().isVisible());

  // Help: the section's topic.
  QString topic;
  ui.dialogScripts.push_back([&](QDialog& d) { topic = static_cast<TfrmGuida&>(d).lblTitolo->text(); });
  menu.imgGuida->click();
  EXPECT_EQ(topic, QStringLiteral("Emissione di avvisi di pagamento e ricevute di affitto."));

  // Statistics: the typed year is ignored, the statistics page is shown.
  menu.txtAnnoFatture->setText(QStringLiteral("12"));
  menu.btnApriRiepStats->click();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_FALSE(menu.isVisible());
  QWidget& stats = GlobalForm(QStringLiteral("frmStatisticheRic"));
  EXPECT_TRUE(stats.isVisible());
  EXPECT_EQ(stats.windowTitle(), QStringLiteral(" Domarel 4.0 - Statistiche ricevute emesse"));
  stats.close();
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());

  // Each showing proposes the current year and resets the token; the exit
  // image returns to the main menu.
  auto& again = OpenMenu();
  EXPECT_EQ(again.txtAnnoFatture->text(), QStringLiteral("2031"));
  EXPECT_EQ(again.token(), QStringLiteral("avvio"));
  again.imgEsci->click();
  EXPECT_FALSE(again.isVisible());
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  EXPECT_FALSE(Card().isVisible());
}

// The notices are the second configuration of the same menu.
TEST_F(ReceiptsYearMenu, NoticesConfiguration) {
  auto& card = domarel::testing::MakeStandIn(QStringLiteral("frmAvvisi"), domarel::testing::ReceiptCardControls());
  RegisterGlobalForm(QStringLiteral("frmMenuAvvisi"), [] { return new YearMenu(NoticesSection()); });
  auto& menu = Global<YearMenu>(QStringLiteral("frmMenuAvvisi"));
  ShowPage(menu);
  EXPECT_EQ(menu.windowTitle(), QStringLiteral(" Domarel 4.0 - Emissione Avvisi di Pagamento"));
  EXPECT_EQ(menu.intAnnoFatture->text(), QStringLiteral("Archivio avvisi di pagamento:"));
  menu.txtAnnoFatture->setText(QStringLiteral("2024"));
  menu.btnApriFatture->click();
  EXPECT_TRUE(card.isVisible());
  EXPECT_EQ(card.value(QStringLiteral("lblFile")), folder.file(QStringLiteral("2024.avv")));
  EXPECT_EQ(card.windowTitle(), QStringLiteral(" Domarel 4.0 - Archivio avvisi di pagamento anno 2024"));
  EXPECT_EQ(ExistingGlobalForm(QStringLiteral("frmRicevute")), nullptr);
}

// The receipt card's numbering command and reason images open the dialogs
// with their tokens (any record card under the card's name will do here).
TEST_F(ReceiptsYearMenu, CardCommandsOpenTheDialogs) {
  static const CardSpec spec = [] {
    CardSpec s = LandlordCardSpec();
    s.name = "frmRicevute";
    return s;
  }();
  RecordCard card(spec);
  QStringList seen;
  const auto record = [&](QDialog& d) { seen << d.objectName() + u' ' + static_cast<Dialog&>(d).token() + u' ' + d.windowTitle(); };
  ui.dialogScripts = {record, record, record};
  card.runCardCommand(QStringLiteral("Numerazione"));
  card.runCardCommand(QStringLiteral("impMag01"));
  card.runCardCommand(QStringLiteral("impMag08"));
  EXPECT_EQ(seen, (QStringList{"frmNumerazioneRic ricevute  Impostazione inizio numerazione ricevute",
                               "frmImportaMagazzino ric_art_01  Causali di pagamento",
                               "frmImportaMagazzino ric_art_08  Causali di pagamento"}));
}

TEST_F(ReceiptsYearMenu, Pictures) {
  if (qEnvironmentVariable("DOMAREL_SHOTS").isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  auto& menu = OpenMenu();
  Shot(menu, QStringLiteral("menu-ricevute"), true);
}

}  // namespace
