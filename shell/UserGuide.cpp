#include "UserGuide.h"

#include "ProgramHelp.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>

namespace domarel {

std::vector<GuideChapter> GuideChapters() { return {{ProgramHelpTopic(), ProgramHelpParagraphs()}}; }

bool WriteUserGuide(const QString& path) {
  QTextDocument doc;
  QFont base(QStringLiteral("DejaVu Sans"), 11);
  doc.setDefaultFont(base);
  QTextCursor cursor(&doc);
  QTextBlockFormat heading;
  heading.setTopMargin(18);
  heading.setBottomMargin(8);
  QTextCharFormat headingText;
  headingText.setFontPointSize(16);
  headingText.setFontWeight(QFont::Bold);
  headingText.setForeground(QColor(0x1F, 0x3A, 0x5A));
  QTextBlockFormat body;
  body.setBottomMargin(6);
  body.setAlignment(Qt::AlignJustify);
  QTextCharFormat bodyText;
  bodyText.setFontPointSize(11);

  QTextCharFormat titleText = headingText;
  titleText.setFontPointSize(24);
  cursor.setBlockFormat(heading);
  cursor.insertText(QStringLiteral("Domarel 4.0 - Guida all'utilizzo del software"), titleText);
  for (const auto& chapter : GuideChapters()) {
    cursor.insertBlock(heading);
    cursor.insertText(chapter.topic, headingText);
    for (const QString& paragraph : chapter.paragraphs) {
      cursor.insertBlock(body);
      cursor.insertText(paragraph, bodyText);
    }
  }

  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(300);
  writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  writer.setTitle(QStringLiteral("Domarel 4.0 - Guida all'utilizzo del software"));
  writer.setCreator(QStringLiteral("Domarel 4.0"));
  doc.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
  QFile::remove(path);
  doc.print(&writer);
  return QFileInfo(path).size() > 0;
}

}  // namespace domarel
