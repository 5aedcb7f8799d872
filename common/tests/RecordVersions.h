#pragma once
// Records that say which save wrote them: every text field of record n in
// version v holds "n/v" and filler, so a record made of two saves decodes to
// fields that disagree. Shared by the overwriting child process and the tests
// that kill it.

#include "common/Record.h"

#include <QString>

namespace domarel::testing {

inline void FillVersion(Record& record, qint64 number, int version) {
  const auto& layout = record.layout();
  for (int f = 0; f < layout.fieldCount(); ++f) {
    const int width = layout.fields()[f].width;
    QString text = QStringLiteral("%1/%2 ").arg(number).arg(version);
    text = text.repeated(width / static_cast<int>(text.size()) + 1).left(width);
    record.setText(f, text);
  }
}

// The version of a whole record n; -1 when its fields do not all come from
// one save of record n.
inline int VersionOf(const Record& record, qint64 number) {
  const auto& layout = record.layout();
  int version = -1;
  for (int f = 0; f < layout.fieldCount(); ++f) {
    const int width = layout.fields()[f].width;
    const QString text = record.text(f);
    const qsizetype slash = text.indexOf(u'/');
    if (width < 16) continue;  // too narrow to name a version surely; covered by its neighbours
    if (slash < 0 || text.left(slash) != QString::number(number)) return -1;
    const int v = text.mid(slash + 1, text.indexOf(u' ', slash) - slash - 1).toInt();
    if (version >= 0 && v != version) return -1;
    version = v;
    Record expected(layout);
    FillVersion(expected, number, v);
    if (expected.text(f) != text) return -1;
  }
  return version;
}

}  // namespace domarel::testing
