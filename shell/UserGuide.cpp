/*
 * Writes the user guide as an A4 PDF at path: a title, then for each chapter a heading followed by
 * justified body paragraphs, laid out by a QTextDocument on the PDF writer. Pages are cut by hand:
 * lines are grouped by their vertical position, and each page draws only its own lines, shifted up
 * by the page's top. Each page gets a "Pagina n di m" footer at the bottom right. Returns true
 * only if painting ends and the written file is not empty.
 */
#include "UserGuide.h"

#include "ProgramHelp.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

#include <vector>

namespace domarel {
namespace {

constexpr int kResolution = 300;
constexpr qreal kTitlePoints = 24;
constexpr qreal kHeadingPoints = 16;
constexpr qreal kBodyPoints = 11;
constexpr qreal kFooterPoints = 9;

}  // namespace

// The guide currently holds a single chapter: the program help topic and its paragraphs.
std::vector<GuideChapter> GuideChapters() { return {{ProgramHelpTopic(), ProgramHelpParagraphs()}}; }

bool WriteUserGuide(const QString& path) {
  // Removes any earlier file first, so a file left from an earlier run cannot satisfy the final
  // size check.
  QFile::remove(path);
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(kResolution);
  writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  writer.setTitle(QStringLiteral("Domarel 4.0 - Guida all'utilizzo del software"));
  writer.setCreator(QStringLiteral("Domarel 4.0"));

  // The document is laid out on the writer itself, so point sizes and
  // spacings come out at their size on paper, in the writer's pixels.
  const QRect page = writer.pageLayout().paintRectPixels(kResolution);
  // At 300 dpi, one point is 300/72, about 4.17 pixels, so the title's 12-point bottom margin is
  // about 50 pixels.
  const qreal pt = kResolution / 72.0;  // device pixels per point
  // The footer band is twice the footer font size, 18 points or about 75 pixels, and it is kept
  // clear of body text.
  const qreal footer = 2 * kFooterPoints * pt;
  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDocumentMargin(0);
  doc.setTextWidth(page.width());
  QFont base(QStringLiteral("DejaVu Sans"));
  base.setPointSizeF(kBodyPoints);
  doc.setDefaultFont(base);

  QTextBlockFormat title;
  title.setBottomMargin(12 * pt);
  QTextCharFormat titleText;
  titleText.setFontPointSize(kTitlePoints);
  titleText.setFontWeight(QFont::Bold);
  titleText.setForeground(QColor(0x1F, 0x3A, 0x5A));
  QTextBlockFormat heading;
  heading.setTopMargin(14 * pt);
  heading.setBottomMargin(6 * pt);
  QTextCharFormat headingText = titleText;
  headingText.setFontPointSize(kHeadingPoints);
  QTextBlockFormat body;
  body.setBottomMargin(6 * pt);
  body.setAlignment(Qt::AlignJustify);
  QTextCharFormat bodyText;
  bodyText.setFontPointSize(kBodyPoints);

  QTextCursor cursor(&doc);
  cursor.setBlockFormat(title);
  cursor.insertText(QStringLiteral("Domarel 4.0 - Guida all'utilizzo del software"), titleText);
  for (const auto& chapter : GuideChapters()) {
    cursor.insertBlock(heading);
    cursor.insertText(chapter.topic, headingText);
    for (const QString& paragraph : chapter.paragraphs) {
      cursor.insertBlock(body);
      cursor.insertText(paragraph, bodyText);
    }
  }

  // Pages are cut between lines: each line goes whole onto the page where it
  // ends, and only the lines of a page are drawn on it.
  struct Line {
    QTextLayout* layout;
    int index;
    QPointF origin;  // the block's position in the document
  };
  // pages[k] lists the lines drawn on page k, and pageTop[k] is the document y where that page
  // starts.
  std::vector<std::vector<Line>> pages(1);
  std::vector<qreal> pageTop{0};
  const qreal height = page.height() - footer;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    const QPointF origin = doc.documentLayout()->blockBoundingRect(block).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const qreal top = origin.y() + line.y();
      // A new page starts when a line's bottom, measured from the current page top, passes the
      // usable height. A page that is still empty always takes the line, so a line taller than a
      // page still gets placed.
      if (top + line.height() - pageTop.back() > height && !pages.back().empty()) {
        pages.emplace_back();
        pageTop.push_back(top);
      }
      pages.back().push_back({layout, i, origin});
    }
  }

  QPainter painter;
  if (!painter.begin(&writer)) return false;
  QFont footerFont(QStringLiteral("DejaVu Sans"));
  footerFont.setPointSizeF(kFooterPoints);
  const int count = static_cast<int>(pages.size());
  for (int p = 0; p < count; ++p) {
    // newPage is called only between pages, because the writer already opens the first page.
    if (p > 0) writer.newPage();
    for (const Line& l : pages[p]) l.layout->lineAt(l.index).draw(&painter, l.origin - QPointF(0, pageTop[p]));
    painter.setFont(footerFont);
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(QRectF(0, height, page.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(count));
  }
  // A failed end or an empty file both count as failure.
  return painter.end() && QFileInfo(path).size() > 0;
}

}  // namespace domarel
