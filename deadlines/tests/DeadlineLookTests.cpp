// The deadline page as it looks: the start panel and the card on the small
// and the common screen, every field showing its longest expected value
// whole, nothing overlapping; the views and the year export with the longest
// values. With DOMAREL_SHOTS set to a folder, the tests also leave their
// pictures there.
#include "deadlines/tests/DeadlineTest.h"

#include "deadlines/DeadlineExports.h"
#include "registries/tests/CardLook.h"
#include "common/testing/PdfReader.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>

namespace domarel::testing {
namespace {

const QSize kScreens[] = {{1024, 600}, {1366, 768}};

QString ScreenName(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

class DeadlineLook : public DeadlineTest {
 protected:
  TfrmScadenzario& ShowAt(QSize screen) {
    auto& page = Show();
    page.showNormal();
    page.resize(screen);
    QApplication::processEvents();
    return page;
  }
  // A card at its longest that passes Salva.
  static void FillSaveable(RecordCard& card) {
    FillToTheBrim(card);
    Set(card, "txtGiorno", QStringLiteral("28"));
    Set(card, "txtMese", QStringLiteral("Settembre"));
    Set(card, "txtOreApp", QStringLiteral("23"));
    Set(card, "txtMinutiApp", QStringLiteral("59"));
    Set(card, "txtAvviso", QStringLiteral("999"));
  }
};

TEST_F(DeadlineLook, TheStartPanelShowsEveryControlWholeOnSmallAndCommonScreens) {
  for (const QSize screen : kScreens) {
    SCOPED_TRACE(ScreenName(screen).toStdString());
    auto& page = ShowAt(screen);
    EXPECT_EQ(page.size(), screen);
    ASSERT_TRUE(page.panAvvio->isVisible());
    std::vector<std::pair<QString, QRect>> placed;
    const QList<QWidget*> controls = {page.lblInfo05, page.lblApri,        page.txtAnno, page.btnApri,
                                      page.lblInfo06, page.lblOK,          page.btnOK,   page.imgAssenti,
                                      page.calAppuntamenti, page.btnGiorno, page.btnMese, page.imgGuida,
                                      page.imgEsci};
    for (QWidget* w : controls) {
      const std::string name = w->objectName().toStdString();
      EXPECT_TRUE(w->isVisible()) << name;
      const QRect rect = OnPage(page, w);
      EXPECT_TRUE(page.rect().contains(rect)) << name;
      for (const auto& [other, there] : placed) EXPECT_FALSE(there.intersects(rect)) << name << " " << other.toStdString();
      placed.emplace_back(w->objectName(), rect);
      EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
      EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name;
      if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
      }
    }
    // The year at its longest, whole.
    page.txtAnno->setTextQuietly(QStringLiteral("0000"));
    EXPECT_GE(TextRoom(page.txtAnno, page.txtAnno->width()),
              QFontMetrics(page.txtAnno->font()).horizontalAdvance(QStringLiteral("0000")) + 1);
    // The calendar shows its whole month grid at its own size, not stretched
    // over the page.
    EXPECT_EQ(page.calAppuntamenti->size(), page.calAppuntamenti->sizeHint());
    Shot(page, QStringLiteral("frmScadenzario-avvio-") + ScreenName(screen));
    page.close();
  }
}

TEST_F(DeadlineLook, TheCardShowsEveryFieldAtItsLongestWholeOnSmallAndCommonScreens) {
  for (const QSize screen : kScreens) {
    SCOPED_TRACE(ScreenName(screen).toStdString());
    auto& page = ShowAt(screen);
    page.txtAnno->setTextQuietly(QStringLiteral("2024"));
    page.btnApri->click();
    QApplication::processEvents();
    EXPECT_EQ(page.size(), screen);
    ASSERT_TRUE(page.panContainer()->isVisible());
    FillToTheBrim(page);
    QApplication::processEvents();
    ExpectFieldsShowWhole(page);
    ExpectRowsShowWhole(page);
    EXPECT_TRUE(page.rect().contains(OnPage(page, page.panInfo)));
    for (const char* name : {"Primo", "Avanti", "Ultimo", "Esci"})
      EXPECT_TRUE(page.rect().contains(OnPage(page, page.command(QString::fromLatin1(name))))) << name;
    Shot(page, QStringLiteral("frmScadenzario-scheda-") + ScreenName(screen));
    page.close();
  }
}

TEST_F(DeadlineLook, TheViewsAndTheYearExportFitTheSmallScreenWithTheLongestValues) {
  auto& page = Open();
  // Today's deadline, at its longest, twice: listed by every view.
  for (int i = 0; i < 2; ++i) {
    page.cmdNuovoClick();
    FillSaveable(page);
    Set(page, "txtGiorno", QStringLiteral("05"));
    Set(page, "txtMese", QStringLiteral("Marzo"));
    page.command(QStringLiteral("Salva"))->clicked();
  }
  ASSERT_EQ(YearFile().size(), 2 * DeadlineRecord().recordSize());
  const auto look = [this](const QString& name) {
    ui.dialogScripts.push_back([this, name](QDialog& dialog) {
      auto& d = static_cast<ExportDialog&>(dialog);
      QApplication::processEvents();
      EXPECT_LE(d.width(), 1024) << name.toStdString();
      EXPECT_LE(d.height(), 600) << name.toStdString();
      EXPECT_EQ(d.grdRecords->model()->rowCount(), 2) << name.toStdString();
      Shot(d, name);
    });
  };
  look(QStringLiteral("frmExpScadenzario"));
  page.command(QStringLiteral("Esporta"))->clicked();
  page.close();
  auto& start = Show();
  look(QStringLiteral("frmExpImminenti"));
  start.btnOK->click();
  look(QStringLiteral("frmExpGiornaliere"));
  start.btnGiorno->click();
  look(QStringLiteral("frmExpMensili"));
  start.btnMese->click();
  EXPECT_EQ(ui.dialogsShown.size(), 4);
}

// The card sheet of a deadline at its longest, printed through the seam,
// to be looked at: one page, every caption and value on it.
TEST_F(DeadlineLook, TheSheetOfTheLongestDeadlinePrintsOnOnePage) {
  auto& page = Open();
  FillSaveable(page);
  const QString printed = folder.file(QStringLiteral("scheda.pdf"));
  ui.printAnswers = {printed};
  page.command(QStringLiteral("Stampa"))->click();
  EXPECT_EQ(PdfInfo(printed, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(PdfText(printed).contains(QStringLiteral("28 Settembre 2024")));
  ShotPdf(printed, QStringLiteral("frmScadenzario-scheda-stampa"));
}

}  // namespace
}  // namespace domarel::testing
