#pragma once
// The user guide "Guida.pdf", printed from the program's own help texts.

#include <QString>
#include <QStringList>

#include <vector>

namespace domarel {

struct GuideChapter {
  QString topic;
  QStringList paragraphs;
};

// The chapters of the guide: the program help first, then every section's help.
std::vector<GuideChapter> GuideChapters();
// Writes the guide as an A4 PDF; false when the file cannot be written.
bool WriteUserGuide(const QString& path);

}  // namespace domarel
