#pragma once
// What a preview shows of its pages, read from where the pages view stands in
// its viewport, and walks through the pages with a key as a keyboard sends it.

#include "common/testing/Keys.h"
#include "ui/ReportPreview.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QScrollArea>

#include <algorithm>
#include <vector>

namespace domarel::testing {

// The rows of the pages view in sight: the first shown and the first below
// the view.
struct ShownRows {
  int from = 0;
  int to = 0;
  bool operator==(const ShownRows&) const = default;
};

inline ShownRows Shown(TReportPreview& preview) {
  QWidget* pages = preview.scrPagine->widget();
  QWidget* viewport = preview.scrPagine->viewport();
  const int from = -pages->mapTo(viewport, QPoint(0, 0)).y();
  return {from, std::min(from + viewport->height(), pages->height())};
}

inline std::ostream& operator<<(std::ostream& out, const ShownRows& rows) {
  return out << "[" << rows.from << ", " << rows.to << ")";
}

// Presses key on the focused widget until the view stops moving, at most
// limit times: the rows in sight before the first press and after each press
// that moved the view.
inline std::vector<ShownRows> WalkWithKey(TReportPreview& preview, Qt::Key key, int limit = 40) {
  std::vector<ShownRows> seen{Shown(preview)};
  for (int i = 0; i < limit; ++i) {
    KeyToFocus(key);
    const ShownRows now = Shown(preview);
    if (now == seen.back()) break;
    seen.push_back(now);
  }
  return seen;
}

// A walk down (or up) the pages that starts at one end of the view, ends at
// the other and never passes a row it has not shown.
inline ::testing::AssertionResult ShowsEveryRow(const std::vector<ShownRows>& walk, int height, bool down) {
  const ShownRows& first = walk.front();
  const ShownRows& last = walk.back();
  if (down ? first.from != 0 : first.to != height)
    return ::testing::AssertionFailure() << "starts at " << first;
  for (size_t i = 1; i < walk.size(); ++i) {
    const ShownRows& before = walk[i - 1];
    const ShownRows& now = walk[i];
    const bool onward = down ? now.from > before.from : now.from < before.from;
    const bool skips = down ? now.from > before.to : now.to < before.from;
    if (!onward || skips) return ::testing::AssertionFailure() << "from " << before << " to " << now;
  }
  if (down ? last.to != height : last.from != 0)
    return ::testing::AssertionFailure() << "stops at " << last << " of " << height << " rows";
  return ::testing::AssertionSuccess();
}

// Where each page begins in the pages view, read from its picture: the rows
// where the grey background gives way to paper down the middle.
inline std::vector<int> PageTops(QWidget* pages) {
  const QImage shot = pages->grab().toImage();
  const int x = shot.width() / 2;
  const QColor background = shot.pixelColor(x, 0);  // the gap above the first page
  std::vector<int> tops;
  int backgroundRows = 0;
  for (int y = 0; y < shot.height(); ++y) {
    if (shot.pixelColor(x, y) == background) {
      ++backgroundRows;
      continue;
    }
    if (backgroundRows >= 4) tops.push_back(y);
    backgroundRows = 0;
  }
  return tops;
}

// The walk's stop where the page beginning at top stands at the top of the
// view (its gap above it in sight); -1 where none does.
inline int StopAtPageTop(const std::vector<ShownRows>& walk, int top) {
  for (size_t i = 0; i < walk.size(); ++i)
    if (top >= walk[i].from && top - walk[i].from <= 16) return int(i);
  return -1;
}

}  // namespace domarel::testing
