// The F24 card and its dialogs as they look: every field shows its longest
// expected value whole on the small and the common screen, and nothing of
// the rows overlaps. With DOMAREL_SHOTS set to a folder, the tests also leave
// their pictures there.
#include "f24/tests/F24Test.h"

#include "f24/tests/F24Fixture.h"
#include "registries/tests/CardLook.h"
#include "common/testing/PdfReader.h"
#include "ui/ExportDialog.h"
#include "ui/ReportPreview.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>

namespace domarel::testing {
namespace {

const QSize kScreens[] = {{1024, 600}, {1366, 768}};

QString ScreenName(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

class F24Look : public F24Test {};

TEST_F(F24Look, TheCardShowsEveryFieldAtItsLongestWholeOnSmallAndCommonScreens) {
  for (const QSize screen : kScreens) {
    SCOPED_TRACE(ScreenName(screen).toStdString());
    RecordCard& card = OpenF24();
    card.showNormal();
    card.resize(screen);
    QApplication::processEvents();
    // The page fits the screen: nothing asks for more room than it has.
    EXPECT_EQ(card.size(), screen);
    FillToTheBrim(card);
    QApplication::processEvents();
    ExpectFieldsShowWhole(card);
    ExpectRowsShowWhole(card);
    EXPECT_TRUE(card.rect().contains(OnPage(card, card.panInfo)));
    Shot(card, QStringLiteral("frmModello_F24_Elide-") + ScreenName(screen));
    card.close();
  }
}

TEST_F(F24Look, TheExportDialogFitsTheSmallScreenWithTheLongestValues) {
  RecordCard& card = OpenF24();
  for (int i = 0; i < 2; ++i) {
    card.cmdNuovoClick();
    FillToTheBrim(card);
    card.setFieldText(QStringLiteral("txtData"), QStringLiteral("28/02/2025"));
    card.setFieldText(QStringLiteral("txtDataNasc"), QStringLiteral("25/12/1970"));
    card.command(QStringLiteral("Salva"))->clicked();
  }
  bool shown = false;
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<ExportDialog&>(dialog);
    QApplication::processEvents();
    EXPECT_LE(d.width(), 1024);
    EXPECT_LE(d.height(), 600);
    EXPECT_EQ(d.grdRecords->model()->rowCount(), 2);
    Shot(d, QStringLiteral("frmExpF24"));
    shown = true;
  });
  card.command(QStringLiteral("Excel"))->clicked();
  EXPECT_TRUE(shown);
  // The search list of the same forms, printed.
  const QString list = folder.file(QStringLiteral("riepilogo.pdf"));
  ui.printAnswers = {list};
  ui.dialogScripts.push_back([](QDialog& dialog) {
    auto& d = static_cast<f24::TfrmTrovaF24&>(dialog);
    d.show();
    d.btnCercaClick();
    QApplication::processEvents();
    EXPECT_LE(d.width(), 1024);
    EXPECT_LE(d.height(), 600);
    Shot(d, QStringLiteral("frmTrovaF24-elenco"));
    d.btnStampaClick();
    d.btnChiudi->click();
  });
  card.command(QStringLiteral("Trova"))->clicked();
  EXPECT_TRUE(PdfText(list).contains(QStringLiteral("Riepilogo Modelli F24 ELIDE")));
  ShotPdf(list, QStringLiteral("F24-riepilogo"));
}

// The printed form and the PDF of a filled card, to be looked at: where
// each fill word lies is checked by the form's own tests.
TEST_F(F24Look, TheFormPrintsAndSavesThePicturesOfItsPages) {
  auto& card = OpenF24();
  const f24::F24CardTexts texts = f24::testing::FilledCard();
  for (auto it = texts.cbegin(); it != texts.cend(); ++it) card.setFieldText(it.key(), it.value());
  const auto press = [this] {
    ui.dialogScripts.push_back([](QDialog& d) { static_cast<f24::F24OutputDialog&>(d).btnStampa->click(); });
  };
  const QString printed = folder.file(QStringLiteral("stampa.pdf"));
  ui.printAnswers.push_back(printed);
  press();
  card.command(QStringLiteral("Stampa"))->clicked();
  ui.confirmAnswers = {false};
  press();
  card.command(QStringLiteral("PDF"))->clicked();
  const QString pdf = folder.file(QStringLiteral("Modello_F24_ELIDE.pdf"));
  // The preview window shows the same form on screen.
  int pages = 0;
  press();
  ui.dialogScripts.push_back([&pages](QDialog& dialog) {
    auto& preview = static_cast<TReportPreview&>(dialog);
    pages = preview.pageCount();
    for (const QSize screen : kScreens) {
      preview.resize(screen);
      preview.show();
      QApplication::processEvents();
      Shot(preview, QStringLiteral("frmAnteprimaF24-") + ScreenName(screen));
    }
  });
  card.command(QStringLiteral("Anteprima"))->clicked();
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(PdfInfo(printed, QStringLiteral("Pages")), QStringLiteral("3"));
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
  ShotPdf(printed, QStringLiteral("F24-stampa"));
  ShotPdf(pdf, QStringLiteral("F24-pdf"));
}

}  // namespace
}  // namespace domarel::testing
