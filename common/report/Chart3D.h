#pragma once
// A chart of labelled values drawn with QPainter, as bars or as a pie, with a
// three-dimensional look in orthogonal projection (extruded bars, a tilted
// pie with its rim), a title, a foot, value marks and a legend. Everything is
// drawn as vectors, so it prints sharp at any resolution. Sizes follow the
// area, so the same drawing serves the screen and the printed page.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

namespace domarel::report {

enum class ChartKind { Bars, Pie };

struct ChartPoint {
  QString label;
  double value;
  QColor colour;
};

struct ChartLook {
  QString title;
  QColor titleColour;
  QString foot;
  QColor footColour;
  QString legendTitle;
  QString fontFamily = QStringLiteral("Verdana");
};

void DrawChart(QPainter& painter, const QRectF& area, const ChartLook& look, const std::vector<ChartPoint>& points,
               ChartKind kind);

}  // namespace domarel::report
