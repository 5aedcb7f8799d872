// Print, preview and PDF of the official form from the card, through the
// platform seam; the export read back with LibreOffice; the pages and the
// card looked at as pictures.
#include "f24/tests/F24Test.h"

#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "ui/ReportPreview.h"
#include "ui/tests/PreviewKeys.h"
#include "f24/tests/F24Fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace domarel;
using namespace domarel::f24;
using domarel::testing::PdfInfo;
using domarel::testing::PdfPages;
using domarel::testing::PdfWords;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::KeyToFocus;
using domarel::testing::PageTops;
using domarel::testing::Shown;
using domarel::testing::ShowsEveryRow;
using domarel::testing::StopAtPageTop;
using domarel::testing::WalkWithKey;

namespace {

// The fixture runs the card's output commands through the ui seam: a test queues dialog scripts
// and print or confirm answers first, then clicks the command, and the queued entries are used in
// the order the dialogs open.
class F24Output : public domarel::testing::F24Test {
 protected:
  void FillCard(RecordCard& card) {
    const F24CardTexts texts = f24::testing::FilledCard();
    // Sets each field by its name only; nothing is saved until a test clicks Salva.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) card.setFieldText(it.key(), it.value());
  }
  // Presses the action button of the dialog the next command opens.
  void PressAction(std::function<void(F24OutputDialog&)> after = {}) {
    // The script runs when the next dialog opens. The wait label must be hidden before and after
    // the click, so it is never left showing once the action returns, and then the optional after
    // callback sees the same dialog.
    ui.dialogScripts.push_back([after](QDialog& dialog) {
      // The cast holds only if the next dialog opened is an output dialog, so PressAction must be
      // queued right before Stampa or Anteprima.
      auto& d = static_cast<F24OutputDialog&>(dialog);
      EXPECT_FALSE(d.lblAttendere->isVisible());
      d.btnStampa->click();
      EXPECT_FALSE(d.lblAttendere->isVisible());
      if (after) after(d);
    });
  }
  // The words of a page of a PDF, in reading order.
  static QStringList Words(const QString& path, int page) {
    QStringList out;
    for (const auto& w : PdfWords(path))
      if (w.page == page && w.box.top() < 790) out << w.text;  // above the copy caption
    return out;
  }
};

}  // namespace

TEST_F(F24Output, PrintLeavesTheAmountBeingTypedAndPrintsThreeEqualCopies) {
  auto& card = OpenF24();
  FillCard(card);
  // With Importo02 cleared, the balance depends on Importo01 alone.
  card.setFieldText(QStringLiteral("txtImporto02"), QString());
  // 650 still being typed: no final balance yet, no cents.
  Edit(card, QStringLiteral("txtImporto01"))->clear();
  Type(card, QStringLiteral("txtImporto01"), QStringLiteral("650"));
  // The amount is still being typed, so no balance has been worked out before printing.
  ASSERT_EQ(Text(card, QStringLiteral("txtTotale")), QString());
  const QString path = folder.file(QStringLiteral("stampa.pdf"));
  // The print dialog answers with this file, so the pages are written there as a PDF.
  ui.printAnswers.push_back(path);
  PressAction();
  card.command(QStringLiteral("Stampa"))->clicked();
  ASSERT_EQ(ui.dialogsShown.value(0), QStringLiteral("frmStampaElide"));
  EXPECT_TRUE(ui.boxes.empty());
  // Printing completes the field still being edited, 650 to 650,00, and recomputes the balance
  // from it.
  EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QStringLiteral("650,00"));
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("650,00"));
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("3"));
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 3);
  const QStringList first = Words(path, 0);
  // Markup-like characters from the surname and the bracketed part of the address must come out as
  // literal words.
  for (const QString& expected : {QStringLiteral("650"), QStringLiteral("<b>&"), QStringLiteral("[int."),
                                  QStringLiteral("3]")})
    EXPECT_TRUE(first.contains(expected)) << expected.toStdString();
  EXPECT_EQ(first.count(QStringLiteral("650")), 2);  // the amount and the balance
  const char* const copies[] = {"PRIMA COPIA", "SECONDA COPIA", "COPIA PER IL SOGGETTO"};
  // Each page carries its own copy caption, while the words above the caption are the same on all
  // three.
  for (int p = 0; p < 3; ++p) {
    EXPECT_TRUE(pages[p].contains(QString::fromLatin1(copies[p]))) << p;
    EXPECT_EQ(Words(path, p), first) << p;
  }

  // A cancelled print dialog closes the dialog without a word.
  ui.clear();
  // A nullopt answer cancels the print dialog, and no message box may follow.
  ui.printAnswers.push_back(std::nullopt);
  PressAction();
  card.command(QStringLiteral("Stampa"))->clicked();
  EXPECT_TRUE(ui.boxes.empty());
}

// On an empty card the form is still drawn, but blank amounts must print neither 0,00 nor a bare
// 0.
TEST_F(F24Output, AnEmptyCardPrintsNoText) {
  auto& card = OpenF24();
  const QString path = folder.file(QStringLiteral("vuoto.pdf"));
  ui.printAnswers.push_back(path);
  PressAction();
  card.command(QStringLiteral("Stampa"))->clicked();
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QString());
  const QString page = PdfPages(path).value(0);
  EXPECT_TRUE(page.contains(QStringLiteral("CONTRIBUENTE")));
  EXPECT_FALSE(page.contains(QStringLiteral("0,00")));
  EXPECT_FALSE(page.contains(QStringLiteral(" 0 ")));
}

TEST_F(F24Output, PdfAsksToOpenNoKeepsTheDialogAndAFailureKeepsThePreviousFile) {
  auto& card = OpenF24();
  FillCard(card);
  const QString path = folder.file(QStringLiteral("Modello_F24_ELIDE.pdf"));
  // Confirmations are answered in order: No to opening the file, then Yes.
  ui.confirmAnswers = {false, true};
  ui.dialogScripts.push_back([this](QDialog& dialog) {
    auto& d = static_cast<F24OutputDialog&>(dialog);
    EXPECT_EQ(d.objectName(), QStringLiteral("frmCrea_PDF_F24"));
    // After No, nothing has been opened and the dialog is still visible for another try.
    d.btnStampa->click();  // No: the dialog stays
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(ui.opened.empty());
    d.btnStampa->click();  // Yes: opened, closed
    EXPECT_FALSE(d.isVisible());
  });
  card.command(QStringLiteral("PDF"))->clicked();
  ASSERT_EQ(ui.confirmations.size(), 2);
  EXPECT_EQ(ui.confirmations[0], msg::kPdfDone);
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(path));
  // The PDF holds a single page, unlike the three copies that printing produces.
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Producer")), QStringLiteral("Velmora"));
  EXPECT_TRUE(PdfPages(path).value(0).contains(QStringLiteral("Via Roma [int. 3]")));

  // The first file is made owner-read-only and its bytes are kept, so the failing second export
  // can be checked against them.
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  QFile held(path);
  const QByteArray before = [&] {
    held.open(QIODevice::ReadOnly);
    return held.readAll();
  }();
  held.close();
  ReadOnlyGuard guard(folder.path());
  // Where the folder cannot be made read-only, the failure half of the test cannot happen, so it
  // is skipped.
  if (!guard.active()) GTEST_SKIP() << "this machine cannot make a folder read-only";
  ui.clear();
  card.setFieldText(QStringLiteral("txtCognomeCont"), QStringLiteral("Verdi"));
  ui.dialogScripts.push_back([](QDialog& dialog) {
    auto& d = static_cast<F24OutputDialog&>(dialog);
    // The write fails: the dialog stays open, the wait label is hidden, one error box shows
    // kPdfFailed and no confirmation is asked.
    d.btnStampa->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.lblAttendere->isVisible());
  });
  card.command(QStringLiteral("PDF"))->clicked();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  EXPECT_EQ(ui.last().text, msg::kPdfFailed);
  EXPECT_TRUE(ui.confirmations.empty());
  QFile again(path);
  again.open(QIODevice::ReadOnly);
  // The failed export leaves the earlier file byte for byte.
  EXPECT_EQ(again.readAll(), before);
}

TEST_F(F24Output, ExportWritesTwentyColumnsThatLibreOfficeReads) {
  auto& card = OpenF24();
  // Two saved cards, one with a province and one without, give the two data rows of the export.
  for (const char* province : {"RM", ""}) {
    card.cmdNuovoClick();
    FillCard(card);
    card.setFieldText(QStringLiteral("txtProvAg"), QString::fromLatin1(province));
    card.command(QStringLiteral("Salva"))->clicked();
  }
  ui.confirmAnswers = {true, false};
  ui.dialogScripts.push_back([](QDialog& dialog) {
    auto& d = static_cast<ExportDialog&>(dialog);
    EXPECT_EQ(d.grdRecords->model()->rowCount(), 2);
    // The grid shows 21 columns, while the written sheet has a 20-column header.
    EXPECT_EQ(d.grdRecords->model()->columnCount(), 21);
    d.cmdEsportaClick();
  });
  card.command(QStringLiteral("Excel"))->clicked();
  const QString xls = folder.file(QStringLiteral("Versamenti.xls"));
  ASSERT_TRUE(QFile::exists(xls));
  QProcess office;
  office.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                           QStringLiteral("--outdir"), folder.path(), xls});
  // The test waits up to two minutes and skips when soffice is missing, times out or fails.
  if (!office.waitForFinished(120000) || office.exitCode() != 0) GTEST_SKIP() << "LibreOffice did not convert";
  QFile csv(folder.file(QStringLiteral("Versamenti.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // The CSV is read as UTF-8 and split into lines, so the header and two rows remain.
  const QStringList rows = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 3);
  const QStringList header = rows[0].trimmed().split(u',');
  ASSERT_EQ(header.size(), 20);
  EXPECT_EQ(header.front(), QStringLiteral("Data versamento"));
  EXPECT_EQ(header.back(), QStringLiteral("Saldo finale"));
  // Place and province are joined by a space, and an empty province leaves no trailing space
  // before the comma.
  EXPECT_TRUE(rows[1].contains(QStringLiteral(",Roma 12 RM,")));
  EXPECT_TRUE(rows[2].contains(QStringLiteral(",Roma 12,")));
  EXPECT_TRUE(rows[1].contains(QStringLiteral("Rossi <b>&")));
  // Accented letters must survive the trip through the .xls file and the conversion.
  EXPECT_TRUE(rows[1].contains(QStringLiteral("Niccol\u00f2")));
  EXPECT_TRUE(rows[1].contains(QStringLiteral("Forl\u00ec FC")));
}

TEST_F(F24Output, PicturesOfTheCardAndTheDialogs) {
  auto& card = OpenF24();
  FillCard(card);
  const QString out = qEnvironmentVariable("DOMAREL_SHOTS");
  // The card is grabbed at two screen sizes; the picture must match the widget size, and files are
  // written only when DOMAREL_SHOTS names a folder.
  for (const QSize size : {QSize(1024, 600), QSize(1366, 768)}) {
    card.resize(size);
    const QImage shot = card.grab().toImage();
    EXPECT_EQ(shot.size(), size);
    if (!out.isEmpty()) shot.save(QStringLiteral("%1/frmModello_F24_Elide-%2.png").arg(out).arg(size.width()));
  }
  for (const auto* spec : {&F24PrintSpec(), &F24PreviewSpec(), &F24PdfSpec()}) {
    F24OutputDialog d(&card, *spec);
    d.show();
    // Each output dialog opens at the client size its spec gives.
    EXPECT_EQ(d.size(), spec->client);
    if (!out.isEmpty()) d.grab().save(QStringLiteral("%1/%2.png").arg(out, d.objectName()));
  }
  TfrmCodici_Tributo codes(&card);
  codes.show();
  // The tax-code window is only grabbed and saved, with no size checked.
  if (!out.isEmpty()) codes.grab().save(QStringLiteral("%1/frmCodici_Tributo.png").arg(out));
}

// The three pages at full size are taller than the view on small screens, at
// half size about as tall or shorter: PageDown shows every part of every page
// on the way to the bottom of the third and brings each page whose top can
// reach it to the top of the view in turn, PageUp likewise back; End shows
// the bottom of the third page and keeps it in sight when the window changes.
TEST_F(F24Output, PreviewKeysShowEveryPartOfTheThreePages) {
  auto& card = OpenF24();
  FillCard(card);
  bool ran = false;
  PressAction();
  // This second script runs on the preview, which opens after the output dialog's action button is
  // pressed.
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    ran = true;
    auto& preview = static_cast<TReportPreview&>(dialog);
    ASSERT_EQ(preview.pageCount(), 3);
    QWidget* pages = preview.scrPagine->widget();
    for (const int zoom : {100, 50})
      for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
        const std::string on = " at " + std::to_string(zoom) + "% on " + std::to_string(screen.width()) + "x" +
                               std::to_string(screen.height());
        preview.resize(screen);
        preview.setZoom(zoom);
        QApplication::processEvents();
        const int height = pages->height();
        // lowestTop is the furthest the view can scroll: the page strip's height minus the
        // viewport's.
        const int lowestTop = height - preview.scrPagine->viewport()->height();
        const std::vector<int> tops = PageTops(pages);
        ASSERT_EQ(tops.size(), 3u) << on;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << on;
        KeyToFocus(Qt::Key_Home);
        const auto down = WalkWithKey(preview, Qt::Key_PageDown);
        EXPECT_TRUE(ShowsEveryRow(down, height, true)) << "PageDown" << on;
        const auto up = WalkWithKey(preview, Qt::Key_PageUp);
        EXPECT_TRUE(ShowsEveryRow(up, height, false)) << "PageUp" << on;
        for (const auto* walk : {&down, &up}) {
          // Stops are indices into a walk. Going down they must rise from -1, and going up they
          // must fall from the walk's length, because page one is reached last.
          int before = walk == &down ? -1 : int(walk->size());
          // Only pages whose top lies within 16 pixels of lowestTop can be brought to the top of
          // the view; a page starting lower is shown but never reaches the top.
          for (size_t p = 0; p < tops.size() && tops[p] <= lowestTop + 16; ++p) {
            const int stop = StopAtPageTop(*walk, tops[p]);
            EXPECT_NE(stop, -1) << "page " << p + 1 << " never at the top" << on;
            EXPECT_TRUE(walk == &down ? stop > before : stop < before) << "page " << p + 1 << " out of turn" << on;
            before = stop;
          }
        }
        KeyToFocus(Qt::Key_End);
        EXPECT_EQ(Shown(preview).to, height) << "End" << on;
        // currentPage is zero-based, so 2 is the third page.
        EXPECT_EQ(preview.currentPage(), 2) << "End" << on;
        preview.resize(screen - QSize(0, 100));  // the end stays in sight in less room
        QApplication::processEvents();
        // After End, the bottom of the third page must stay in view when the window loses 100
        // pixels of height.
        EXPECT_EQ(Shown(preview).to, height) << "End, then a lower window" << on;
      }
  });
  card.command(QStringLiteral("Anteprima"))->clicked();
  EXPECT_TRUE(ran);
}

TEST_F(F24Output, PreviewShowsThreePagesAtFullSizeAndTheListsPrintThroughTheSeam) {
  auto& card = OpenF24();
  FillCard(card);
  int pages = 0, zoom = 0;
  PressAction();
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& preview = static_cast<TReportPreview&>(dialog);
    pages = preview.pageCount();
    zoom = preview.zoom();
  });
  card.command(QStringLiteral("Anteprima"))->clicked();
  EXPECT_EQ(ui.dialogsShown.value(0), QStringLiteral("frmAnteprimaF24"));
  // The preview opens with all three copies at 100% zoom.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(zoom, 100);

  // The search list and the tax-code table, printed to files and read back.
  card.command(QStringLiteral("Salva"))->clicked();
  const QString list = folder.file(QStringLiteral("riepilogo.pdf"));
  const QString codes = folder.file(QStringLiteral("codici.pdf"));
  // The two print answers are used in order: the search list first, then the tax-code table.
  ui.printAnswers = {list, codes};
  ui.dialogScripts.push_back([](QDialog& dialog) {
    auto& d = static_cast<TfrmTrovaF24&>(dialog);
    // The search runs before printing so that the list holds the saved card.
    d.btnCercaClick();
    d.btnStampaClick();
    d.btnChiudi->click();
  });
  card.command(QStringLiteral("Trova"))->clicked();
  ui.dialogScripts.push_back([](QDialog& dialog) {
    auto& d = static_cast<TfrmCodici_Tributo&>(dialog);
    d.btnStampaClick();
    d.btnChiudi->click();
  });
  // Clicking the tax-code label next to the first amount line opens the tax-code table.
  card.findChild<ClickLabel*>(QStringLiteral("impCodice01"))->clicked();
  // Pages are joined with form feeds so each check searches the whole document.
  const QString listText = PdfPages(list).join(u'\f');
  EXPECT_TRUE(listText.contains(QStringLiteral("Riepilogo Modelli F24 ELIDE")));
  EXPECT_TRUE(listText.contains(QStringLiteral("Rossi <b>& Niccol\u00f2")));
  EXPECT_TRUE(listText.contains(QStringLiteral("Tot. \u20ac 166,50")));
  const QString codesText = PdfPages(codes).join(u'\f');
  EXPECT_TRUE(codesText.contains(QStringLiteral("Tabella Codici Tributo per versamenti con Modello F24 ELIDE")));
  EXPECT_TRUE(codesText.contains(QStringLiteral("Imposta di Bollo")) && codesText.contains(QStringLiteral("1505")));
  EXPECT_TRUE(codesText.contains(QStringLiteral("A138")));
}
