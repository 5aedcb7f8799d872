// The report layer: finding objects, literal text and composed bold parts,
// pages split in a master data band, pictures, and layout that does not
// depend on the resolution it is painted at.
#include "common/report/Report.h"
#include "common/report/ReportOutput.h"
#include "common/testing/PdfReader.h"
#include "common/report/tests/ReportFixtures.h"
#include "common/testing/QtPrinters.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>

using namespace domarel::report;
using domarel::testing::NumberedLines;
using domarel::testing::PdfFonts;
using domarel::testing::PdfImageCount;
using domarel::testing::PdfInfo;
using domarel::testing::PdfPages;
using domarel::testing::PdfText;
using domarel::testing::SampleListReport;
using domarel::testing::TempProgramFolder;

namespace {

// Runs action and returns the message of the ReportError it throws. Any other exception passes
// through. When nothing is thrown the marker text is returned, so an expected-message comparison
// fails and shows it.
QString ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ReportError& e) {
    return e.message();
  }
  return QStringLiteral("(no error)");
}

// find returns nullptr for an unknown name, while the typed lookups throw ReportError messages
// that name the object and say what kind it is not.
TEST(ReportTemplate, LookupsFindObjectsAnywhereAndNameWhatIsWrong) {
  Report report = SampleListReport({});
  report.addLine(QStringLiteral("linSepara"), 0, 50, 100);
  // Objects inside bands are found like those on the page.
  EXPECT_EQ(report.memo(QStringLiteral("txtRiepilogo")).name(), QStringLiteral("txtRiepilogo"));
  EXPECT_EQ(report.band(QStringLiteral("MasterData")).kind(), BandKind::MasterData);
  EXPECT_EQ(report.find(QStringLiteral("nessuno")), nullptr);

  EXPECT_EQ(ErrorOf([&] { report.memo(QStringLiteral("txtManca")); }),
            QString::fromUtf8("Il modello di stampa non contiene l'oggetto \u00abtxtManca\u00bb."));
  EXPECT_EQ(ErrorOf([&] { report.setText(QStringLiteral("linSepara"), QStringLiteral("x")); }),
            QString::fromUtf8("L'oggetto \u00ablinSepara\u00bb del modello di stampa non \u00e8 un testo."));
  // These two messages are checked only by a keyword, the kind the object was asked for.
  EXPECT_TRUE(ErrorOf([&] { report.picture(QStringLiteral("txtTitolo")); }).contains(QStringLiteral("immagine")));
  EXPECT_TRUE(ErrorOf([&] { report.band(QStringLiteral("txtTitolo")); }).contains(QStringLiteral("banda")));
  // Names are unique across the page and every band.
  EXPECT_TRUE(ErrorOf([&] { report.addMemo(QStringLiteral("txtPagina"), QRectF()); }).contains(QStringLiteral("due")));
  EXPECT_TRUE(ErrorOf([&] { report.band(QStringLiteral("MasterData")).addShape(QStringLiteral("linSepara"), {}); })
                  .contains(QStringLiteral("due")));
}

// One 11 pt memo 120 high at (5, 5). Its width can be narrowed to force wrapping; fill sets the
// rest.
Report OneMemo(const std::function<void(Memo&)>& fill, double width = 180) {
  Report report(QStringLiteral("Prova"));
  Memo& memo = report.addMemo(QStringLiteral("txtCorpo"), QRectF(5, 5, width, 120));
  memo.font.pointSize = 11;
  fill(memo);
  return report;
}

// Tag-like text, brackets, an entity and braces must print literally, with no bold or italic font
// in the file. Bold comes only from runs: the fonts expected below match reading each run's two
// flags as bold, then italic.
TEST(ReportPdf, TextIsPrintedAsTypedAndBoldComesOnlyFromComposedRuns) {
  TempProgramFolder folder;
  const QString typed = QStringLiteral("<b>grassetto</b> [Data] &amp; <i>corsivo</i> {x}");
  const QString plain = folder.file(QStringLiteral("plain.pdf"));
  ExportReportPdf(OneMemo([&](Memo& m) { m.setText(typed); }), plain);
  EXPECT_EQ(PdfText(plain).trimmed(), typed);
  EXPECT_FALSE(PdfFonts(plain).contains(QStringLiteral("Bold")));
  EXPECT_FALSE(PdfFonts(plain).contains(QStringLiteral("Italic")));

  const QString runs = folder.file(QStringLiteral("runs.pdf"));
  ExportReportPdf(OneMemo([](Memo& m) {
                    m.setRuns({{QStringLiteral("il giorno "), false, true},
                               {QStringLiteral("05/03/2024"), true, true},
                               {QStringLiteral(" scade la rata <b>"), false, false}});
                  }),
                  runs);
  EXPECT_EQ(PdfText(runs).trimmed(), QStringLiteral("il giorno 05/03/2024 scade la rata <b>"));
  const QString fonts = PdfFonts(runs);
  EXPECT_TRUE(fonts.contains(QStringLiteral("BoldItalic"))) << fonts.toStdString();
  // The word boundary requires the plain italic face itself, apart from the BoldItalic one already
  // found.
  EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans-Italic\\b")))) << fonts.toStdString();
}

// Forty words in a 60 wide memo: splitting every extracted line back into words must give the same
// words in order. The explicit line break must start a last line holding only "fine".
TEST(ReportPdf, WordWrapBreaksBetweenWordsInsideTheBox) {
  TempProgramFolder folder;
  QStringList words;
  for (int i = 1; i <= 40; ++i) words << QStringLiteral("parola%1").arg(i);
  const QString path = folder.file(QStringLiteral("wrap.pdf"));
  ExportReportPdf(OneMemo([&](Memo& m) { m.setText(words.join(u' ') + QStringLiteral("\nfine")); }, 60), path);
  // Blank lines in the extracted text are dropped before counting.
  const QStringList lines = PdfText(path).split(u'\n', Qt::SkipEmptyParts);
  QStringList printed;
  for (const QString& line : lines) printed += line.simplified().split(u' ', Qt::SkipEmptyParts);
  EXPECT_EQ(printed, words + QStringList{QStringLiteral("fine")});  // every word whole, in order
  EXPECT_GE(lines.size(), 5);
  EXPECT_EQ(lines.last().trimmed(), QStringLiteral("fine"));  // the line break is kept
}

// The index of the first line holding a text, or -1.
int LineWith(const QStringList& lines, const QString& text) {
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].contains(text)) return i;
  return -1;
}

TEST(ReportPages, ListMemoSplitsAcrossLandscapePagesLineByLine) {
  TempProgramFolder folder;
  // 0 and 12 lines fit on one page; 150 must spill over several.
  for (const int count : {0, 12, 150}) {
    SCOPED_TRACE(count);
    const QStringList items = NumberedLines(count);
    const QString path = folder.file(QStringLiteral("lista%1.pdf").arg(count));
    ExportReportPdf(SampleListReport(items, QStringLiteral("Riepilogo Anagrafica Locatori")), path);

    const QStringList pages = PdfPages(path);
    EXPECT_EQ(PdfInfo(path, QStringLiteral("Pages")).toInt(), pages.size());
    // The page size line is taken as "W x H pts (A4)": field 0 is the width, field 2 the height,
    // field 4 the paper name.
    const QStringList size = PdfInfo(path, QStringLiteral("Page size")).split(u' ');
    ASSERT_GE(size.size(), 5);
    EXPECT_GT(size[0].toDouble(), size[2].toDouble()) << "not landscape";
    EXPECT_EQ(size[4], QStringLiteral("(A4)"));
    if (count <= 12) {
      EXPECT_EQ(pages.size(), 1);
    } else {
      EXPECT_GT(pages.size(), 1);
    }

    QStringList printed;
    for (int p = 0; p < pages.size(); ++p) {
      const QStringList lines = pages[p].split(u'\n');
      const int title = LineWith(lines, QStringLiteral("Riepilogo Anagrafica Locatori"));
      const int footer = LineWith(lines, QStringLiteral("Stampa eseguita in data 05/03/2024"));
      // The title band prints only on the first page, the page footer on every page, and every
      // body line must sit between them.
      EXPECT_EQ(title >= 0, p == 0) << "title on page " << p + 1;
      EXPECT_GE(footer, 0) << "footer missing on page " << p + 1;
      int onPage = 0;
      for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(QStringLiteral("Riga "))) continue;
        printed << lines[i].simplified();
        ++onPage;
        EXPECT_LT(i, footer) << "body below the footer on page " << p + 1;
        EXPECT_GT(i, title) << "body above the title";
      }
      // Each page but the last carries at least 40 lines, so a break never leaves a page half
      // used.
      if (p + 1 < pages.size()) {
        EXPECT_GE(onPage, 40) << "page " << p + 1 << " left half empty";
      }
    }
    QStringList expected;
    for (const QString& item : items) expected << item.simplified();
    EXPECT_EQ(printed, expected);  // every line once, whole, in order
  }
}

// A 16 pt centred line in a 4 mm box overflows it; the text must still be printed, not dropped,
// whichever band kind holds it.
TEST(ReportPages, CentredTextTallerThanItsBoxStillPrintsInEveryBand) {
  TempProgramFolder folder;
  for (const BandKind kind : {BandKind::ReportTitle, BandKind::MasterData, BandKind::PageFooter}) {
    SCOPED_TRACE(int(kind));
    Report report(QStringLiteral("Prova"));
    Band& band = report.addBand(QStringLiteral("Banda"), kind, 4);
    Memo& memo = band.addMemo(QStringLiteral("txtTitolo"), QRectF(0, 0, 150, 4), QStringLiteral("Titolo grande"));
    memo.font.pointSize = 16;  // about 6.5 mm of line in a 4 mm box
    memo.vAlign = VAlign::Centre;
    const QString path = folder.file(QStringLiteral("centrato.pdf"));
    ExportReportPdf(report, path);
    EXPECT_EQ(PdfText(path).trimmed(), QStringLiteral("Titolo grande"));
  }
}

// The drawing callback gets the box shifted by the 10 mm page margins: (0, 0, 40, 20) becomes (10,
// 10, 40, 20). It ends up as vector paint with no embedded image. The same picture then given a
// bitmap must embed exactly one image.
TEST(ReportPdf, PicturesPrintAsDrawingsOrAsImagesKeepingTheirProportions) {
  TempProgramFolder folder;
  Report report(QStringLiteral("Prova"));
  bool drawn = false;
  QRectF drawnBox;
  report.addPicture(QStringLiteral("imgDisegno"), QRectF(0, 0, 40, 20))
      .setDrawing([&](QPainter& p, const QRectF& box) {
        drawn = true;
        drawnBox = box;
        p.fillRect(box, Qt::yellow);
      });
  const QString vectors = folder.file(QStringLiteral("vettori.pdf"));
  ExportReportPdf(report, vectors);
  EXPECT_TRUE(drawn);
  EXPECT_EQ(drawnBox, QRectF(10, 10, 40, 20));  // inside the 10 mm margins
  EXPECT_EQ(PdfImageCount(vectors), 0);

  QImage logo(200, 100, QImage::Format_RGB32);
  logo.fill(Qt::red);
  Picture& picture = report.picture(QStringLiteral("imgDisegno"));
  picture.geometry = QRectF(0, 0, 40, 40);
  picture.setImage(logo);
  const QString raster = folder.file(QStringLiteral("immagine.pdf"));
  ExportReportPdf(report, raster);
  EXPECT_EQ(PdfImageCount(raster), 1);

  // 2:1 into a square box: full width, half height, from the top left corner.
  const QImage page = RenderPageImage(report.prepare().pages.at(0), 25.4 * 4);  // 4 dots per mm
  EXPECT_EQ(page.pixelColor(41, 41), QColor(Qt::red));
  EXPECT_EQ(page.pixelColor(198, 78), QColor(Qt::red));
  EXPECT_EQ(page.pixelColor(100, 130), QColor(Qt::white));
}

// The box around every non-white pixel.
QRect Ink(const QImage& image) {
  // Only pixels darker than grey 160 count, so faint antialiased edges do not widen the box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
  return box;
}

// The same page is painted at 100 and 600 dpi. The fine ink box divided by 6 is in 100 dpi pixels
// and must match the coarse one within a pixel or two, so wrapping and placement do not shift with
// resolution.
TEST(ReportRender, TextLaysOutTheSameAtEveryResolution) {
  Report report(QStringLiteral("Prova"));
  report.page.paper = QSizeF(100, 60);
  report.page.margins = QMarginsF(5, 5, 5, 5);
  Memo& wrapped = report.addMemo(QStringLiteral("txtCorpo"), QRectF(0, 0, 61, 40));
  wrapped.font.pointSize = 10;
  wrapped.setText(QStringLiteral("Con la presente si comunica al Conduttore che il giorno indicato scade la rata "
                                 "dell'importo di euro mille e duecento"));
  const PreparedPage page = report.prepare().pages.at(0);

  const QImage coarse = RenderPageImage(page, 100);
  const QImage fine = RenderPageImage(page, 600);
  const QRect a = Ink(coarse);
  const QRectF b(QPointF(Ink(fine).topLeft()) / 6.0, QSizeF(Ink(fine).size()) / 6.0);
  ASSERT_FALSE(a.isEmpty());
  EXPECT_NEAR(a.left(), b.left(), 1.5);
  EXPECT_NEAR(a.top(), b.top(), 1.5);
  EXPECT_NEAR(a.width(), b.width(), 2.0);
  EXPECT_NEAR(a.height(), b.height(), 2.0);
  // The box's right edge at 100 dpi: (5 + 61) mm / 25.4 × 100 ≈ 259.8 pixels.
  EXPECT_LE(b.right(), (5 + 61) / 25.4 * 100) << "text ran past its box";
}

}  // namespace

// Each template page gives exactly one prepared page. A report with template pages refuses a
// master data band. Objects on any page are found by name, and the last page added is the last in
// pages().
TEST(ReportPages, TemplatePagesEachGiveOnePageAndTextInDrawingsKeepsItsPointSize) {
  TempProgramFolder folder;
  Report report(QStringLiteral("Modulo"));
  report.info.title = QStringLiteral("Modulo");
  report.info.producer = QStringLiteral("Velmora");
  report.page.margins = QMarginsF(0, 0, 0, 0);
  for (const QString& name : {QStringLiteral("Uno"), QStringLiteral("Due")}) {
    TemplatePage& page = report.addPage(name);
    Picture& drawing = page.addPicture(QStringLiteral("pic") + name, QRectF(0, 0, 210, 297));
    drawing.setDrawing([name](QPainter& painter, const QRectF&) {
      Memo caption(QString(), QRectF(20, 20, 100, 10), QStringLiteral("Didascalia ") + name);
      caption.font.pointSize = 10;
      DrawMemo(painter, caption);
    });
    page.addMemo(QStringLiteral("txt") + name, QRectF(20, 40, 100, 10), QStringLiteral("Testo ") + name);
  }
  // The throw is expected here because the report already has template pages.
  EXPECT_THROW(report.addBand(QStringLiteral("MasterData"), BandKind::MasterData, 10), ReportError);
  EXPECT_NO_THROW(report.memo(QStringLiteral("txtDue")));
  EXPECT_EQ(&report.templatePage(QStringLiteral("Due")), report.pages().back().get());
  const PreparedReport prepared = report.prepare();
  ASSERT_EQ(prepared.pages.size(), 2u);

  const QString path = folder.file(QStringLiteral("modulo.pdf"));
  ExportReportPdf(report, path);
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Producer")), QStringLiteral("Velmora"));
  const auto words = domarel::testing::PdfWords(path);
  int seen = 0;
  for (const auto& w : words) {
    if (w.text == QStringLiteral("Didascalia") || w.text == QStringLiteral("Testo")) {
      ++seen;
      // A 10 pt line: the same height in a drawing as in a memo, at the place given.
      EXPECT_NEAR(w.box.height(), 11.5, 1.5) << w.text.toStdString();
      // Margins are zero, so page and box coordinates agree. The expected left edge is 20 mm plus
      // Units(2), times 72 / 25.4 to get points.
      EXPECT_NEAR(w.box.left(), (20 + Units(2)) * 72 / 25.4, 1.0) << w.text.toStdString();
    }
  }
  // One caption word and one memo word on each of the two pages.
  EXPECT_EQ(seen, 4);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Didascalia Uno")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Testo Due")));
}
