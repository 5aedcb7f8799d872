/*
 * Draws a labelled-value chart, as bars or as a tilted pie, into any rectangle of a painter.
 * DrawChart is the only entry point. It clears the area, draws the title at the top and the foot
 * at the bottom, puts the legend just above the foot, and hands the rectangle left between them to
 * DrawBars or DrawPie. Every size comes from one unit, a 48th of the area's height, so the layout
 * scales with the area. The painter is saved once and restored at the end, so the helpers can
 * change font, pen and brush freely.
 */
#include "Chart3D.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace domarel::report {
namespace {

// The pixel size is rounded and kept at 1 or more, so a very small area never asks Qt for a zero
// or negative font size.
QFont ChartFont(const ChartLook& look, double pixels, bool bold) {
  QFont f(look.fontFamily);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  return f;
}

// Formats a value with no decimals in Italian number format, which groups thousands with dots:
// 1234.6 gives "1.235".
QString Mark(double value) { return QLocale(QLocale::Italian).toString(value, 'f', 0); }

// A small boxed value mark centred on a point.
void DrawMark(QPainter& p, const QPointF& centre, const QString& text) {
  const QFontMetricsF fm(p.font());
  // The box is the text width plus half a line of padding, and 1.1 lines high.
  QRectF box(0, 0, fm.horizontalAdvance(text) + fm.height() * 0.5, fm.height() * 1.1);
  box.moveCenter(centre);
  p.setPen(QPen(Qt::darkGray, 0));
  p.setBrush(QColor(255, 255, 225));
  p.drawRect(box);
  p.setPen(Qt::black);
  p.drawText(box, Qt::AlignCenter, text);
}

// The scale always takes in zero, because top and bottom start at 0. Positive bars rise from the
// zero line and negative ones hang below it. Nothing is drawn for an empty list.
void DrawBars(QPainter& p, const QRectF& plot, const std::vector<ChartPoint>& points, double unit) {
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  double top = 0, bottom = 0;
  for (const auto& pt : points) {
    top = std::max(top, pt.value);
    bottom = std::min(bottom, pt.value);
  }
  // Round grid steps (1, 2 or 5 times a power of ten), the axis on whole steps.
  const double raw = std::max(top - bottom, 1.0) / 4;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power * 10;
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (power * m >= raw) {
      step = power * m;
      break;
    }
  top = std::ceil(top / step) * step;
  bottom = std::floor(bottom / step) * step;
  // This only happens when all values are zero; the axis then spans one step, so the divisor in y
  // is never zero.
  if (top == bottom) top = bottom + step;
  // The extrusion depth is at most 35% of a bar's slot and 8% of the plot height, so many bars or
  // a flat plot keep it small.
  const double depth = std::min(plot.width() / n * 0.35, plot.height() * 0.08);
  // The front face leaves room for the extrusion on the right and at the top, plus 1.6 units above
  // it for the value marks.
  const QRectF front(plot.left(), plot.top() + depth + unit * 1.6, plot.width() - depth, plot.height() - depth - unit * 1.6);
  // Maps a value to a height on the front face: bottom lands on front.bottom() and top on
  // front.top().
  const auto y = [&](double v) { return front.bottom() - (v - bottom) / (top - bottom) * front.height(); };
  // Back wall and floor.
  const QPointF d(depth, -depth);
  p.setPen(QPen(QColor(160, 160, 160), 0));
  p.setBrush(QColor(245, 245, 245));
  p.drawRect(QRectF(front.topLeft() + d, front.size()));
  p.setBrush(QColor(225, 225, 225));
  // The floor joins the front's bottom edge to the back wall. The next polygon is the left wall.
  p.drawPolygon(QPolygonF({front.bottomLeft(), front.bottomRight(), front.bottomRight() + d, front.bottomLeft() + d}));
  p.drawPolygon(QPolygonF({front.topLeft(), front.bottomLeft(), front.bottomLeft() + d, front.topLeft() + d}));
  // Grid lines on the back wall, with their values on the left.
  for (double v = bottom; v <= top + step / 2; v += step) {
    const double gy = y(v);
    p.setPen(QPen(QColor(190, 190, 190), 0));
    p.drawLine(QPointF(front.left(), gy) + d, QPointF(front.right(), gy) + d);
    p.drawLine(QPointF(front.left(), gy), QPointF(front.left(), gy) + d);
    p.setPen(Qt::black);
    // The grid values go in the plot's left margin, right-aligned, ending half a unit before the
    // plot.
    p.drawText(QRectF(plot.left() - unit * 8, gy - unit, unit * 7.5, unit * 2), Qt::AlignRight | Qt::AlignVCenter, Mark(v));
  }
  const double slot = front.width() / n;
  // A bar takes 60% of its slot. Its own depth is kept smaller than the floor's depth and under
  // 35% of the slot.
  const double w = slot * 0.6, bd = std::min(depth * 0.8, slot * 0.35);
  const QPointF bdv(bd, -bd);
  // The labels under the bars: on one row when the widest fits its slot,
  // else on two staggered rows, each label then having two slots of room; the
  // font shrinks only as far as the widest then needs.
  const QFont markFont = p.font();
  QFont labelFont = markFont;
  double widest = 0;
  for (const auto& pt : points) widest = std::max(widest, QFontMetricsF(labelFont).horizontalAdvance(pt.label));
  const double room = slot * 0.94;
  // Example: with a slot of 50 the room is 47. A widest label of 80 goes to two rows, and 80 fits
  // the 94 of two slots unchanged. A widest of 120 shrinks the font by 94/120.
  const int labelRows = widest <= room ? 1 : 2;
  if (widest > room * labelRows)
    labelFont.setPixelSize(std::max(1, static_cast<int>(labelFont.pixelSize() * room * labelRows / widest)));
  const double lineHeight = QFontMetricsF(labelFont).height();
  for (int i = 0; i < n; ++i) {
    const auto& pt = points[i];
    // Centres the bar in its slot, then shifts it by half of depth minus bd so it stands in the
    // middle of the floor's depth.
    const double x = front.left() + slot * i + (slot - w) / 2 + (depth - bd) / 2;
    // bottom is never above zero, so y0 is always the zero line.
    const double y0 = y(std::max(0.0, bottom)), y1 = y(pt.value);
    // Normalising the corners lets a negative value make a face that hangs below the zero line.
    const QRectF face(QPointF(x, std::min(y0, y1)), QPointF(x + w, std::max(y0, y1)));
    p.setPen(QPen(Qt::black, 0));
    // The right side is drawn darker and the top lighter than the face, for the 3D shading.
    p.setBrush(pt.colour.darker(140));
    p.drawPolygon(QPolygonF({face.topRight(), face.bottomRight(), face.bottomRight() + bdv, face.topRight() + bdv}));
    p.setBrush(pt.colour.lighter(115));
    p.drawPolygon(QPolygonF({face.topLeft(), face.topRight(), face.topRight() + bdv, face.topLeft() + bdv}));
    p.setBrush(pt.colour);
    p.drawRect(face);
    // The label under the bar and the value mark over it.
    p.setPen(Qt::black);
    p.setFont(labelFont);
    const double centre = front.left() + slot * (i + 0.5);
    // With two rows, odd-numbered labels go one line lower, and each box is two slots wide centred
    // on its own slot, so neighbours on different rows do not collide.
    p.drawText(QRectF(centre - slot * labelRows / 2.0, front.bottom() + unit * 0.3 + lineHeight * (i % labelRows),
                      slot * labelRows, lineHeight),
               Qt::AlignHCenter | Qt::AlignTop, pt.label);
    p.setFont(markFont);
    // The mark sits above the top face, moved by the bar's depth so it is centred over the
    // extruded top.
    DrawMark(p, QPointF(face.center().x() + bd / 2, face.top() - bd - unit * 1.1), Mark(pt.value));
  }
}

// Measures degrees counterclockwise from the right-hand point, with y negated because screen y
// grows downward. This matches the angles QPainter::drawPie uses.
QPointF OnEllipse(const QRectF& r, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return {r.center().x() + r.width() / 2 * std::cos(a), r.center().y() - r.height() / 2 * std::sin(a)};
}

// Negative values count as zero in both the total and the slice angles.
void DrawPie(QPainter& p, const QRectF& plot, const std::vector<ChartPoint>& points, double unit) {
  double sum = 0;
  for (const auto& pt : points) sum += std::max(0.0, pt.value);
  // The pie is as wide as 80% of the plot, or 1.7 times its height if that is smaller. The ellipse
  // is 0.45 times as tall as it is wide, and the rim is 7% of the width.
  const double w = std::min(plot.width() * 0.8, plot.height() * 1.7);
  const double h = w * 0.45, rim = w * 0.07;
  QRectF top(0, 0, w, h);
  // The top ellipse is raised by half the rim, so the ellipse and its rim together are centred in
  // the plot.
  top.moveCenter(QPointF(plot.center().x(), plot.center().y() - rim / 2));
  p.setPen(QPen(Qt::black, 0));
  // With no positive value there are no slices, so only an empty white ellipse is drawn.
  if (sum <= 0) {
    p.setBrush(Qt::white);
    p.drawEllipse(top);
    return;
  }
  // Rim: the front half (180 to 360 degrees) of each slice, extruded down.
  double start = 0;
  // Each slice's start angle and span, laid out one after another counterclockwise from 0 degrees.
  std::vector<std::pair<double, double>> spans;
  for (const auto& pt : points) {
    const double span = std::max(0.0, pt.value) / sum * 360.0;
    spans.emplace_back(start, span);
    start += span;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Only the lower half of the ellipse, from 180 to 360 degrees, shows a rim. A slice from 150
    // to 240 gets a rim from 180 to 240; a slice wholly above gets none.
    const double a0 = std::max(spans[i].first, 180.0), a1 = std::min(spans[i].first + spans[i].second, 360.0);
    if (a1 <= a0) continue;
    QPolygonF side;
    // Roughly one vertex every 3 degrees, with at least two segments.
    const int steps = std::max(2, static_cast<int>((a1 - a0) / 3));
    // The arc is traced along the top edge, then back along the same arc moved down by the rim,
    // which closes the side band.
    for (int s = 0; s <= steps; ++s) side << OnEllipse(top, a0 + (a1 - a0) * s / steps);
    for (int s = steps; s >= 0; --s) side << OnEllipse(top, a0 + (a1 - a0) * s / steps) + QPointF(0, rim);
    p.setBrush(points[i].colour.darker(140));
    p.drawPolygon(side);
  }
  // The top faces are drawn after all the rims, so they cover the rims' upper edges. drawPie takes
  // angles in sixteenths of a degree.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (spans[i].second <= 0) continue;
    p.setBrush(points[i].colour);
    p.drawPie(top, static_cast<int>(std::lround(spans[i].first * 16)), static_cast<int>(std::lround(spans[i].second * 16)));
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (spans[i].second <= 0) continue;
    const double mid = spans[i].first + spans[i].second / 2;
    // Labels sit on a larger ellipse, 3 units wider and 2 taller on each side, so they fall
    // outside the pie.
    const QRectF outer = top.adjusted(-unit * 3, -unit * 2, unit * 3, unit * 2);
    QPointF at = OnEllipse(outer, mid);
    // A label on the lower half is moved down by the rim so it clears the pie's side.
    if (std::sin(mid * M_PI / 180.0) < 0) at += QPointF(0, rim);
    DrawMark(p, at, points[i].label + QStringLiteral(": ") + Mark(points[i].value));
  }
}

// Draws the bold title on the left, then the entries on two rows with ceil(n/2) per row. Example:
// with five points, items 0 to 2 go at 30% of the box height and items 3 and 4 at 72%.
void DrawLegend(QPainter& p, const QRectF& box, const ChartLook& look, const std::vector<ChartPoint>& points, double unit) {
  p.setPen(QPen(Qt::darkGray, 0));
  p.setBrush(Qt::white);
  p.drawRect(box);
  p.setFont(ChartFont(look, unit * 1.1, true));
  const QFontMetricsF bold(p.font());
  const double titleWidth = bold.horizontalAdvance(look.legendTitle) + unit;
  p.setPen(Qt::black);
  p.drawText(QRectF(box.left() + unit * 0.5, box.top(), titleWidth, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
             look.legendTitle);
  p.setFont(ChartFont(look, unit * 1.0, false));
  const QFontMetricsF fm(p.font());
  const int n = static_cast<int>(points.size());
  const int perRow = (n + 1) / 2;
  // The floor of 1 keeps an empty list from dividing by zero.
  const double cell = (box.width() - titleWidth - unit) / std::max(1, perRow);
  for (int i = 0; i < n; ++i) {
    const double x = box.left() + titleWidth + unit * 0.5 + cell * (i % perRow);
    const double yc = box.top() + box.height() * (i < perRow ? 0.3 : 0.72);
    const QRectF swatch(x, yc - unit * 0.45, unit * 0.9, unit * 0.9);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(points[i].colour);
    p.drawRect(swatch);
    p.setPen(Qt::black);
    p.drawText(QRectF(swatch.right() + unit * 0.3, yc - fm.height() / 2, cell - unit * 1.3, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, points[i].label);
  }
}

}  // namespace

void DrawChart(QPainter& painter, const QRectF& area, const ChartLook& look, const std::vector<ChartPoint>& points,
               ChartKind kind) {
  QPainter& p = painter;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(area);
  p.fillRect(area, Qt::white);
  const double unit = std::max(4.0, area.height() / 48.0);  // the chart's text size
  // Title at the top, foot and legend at the bottom.
  p.setFont(ChartFont(look, unit * 1.6, true));
  p.setPen(look.titleColour);
  const QRectF titleBox(area.left(), area.top() + unit * 0.4, area.width(), unit * 2.4);
  p.drawText(titleBox, Qt::AlignCenter, look.title);
  const QRectF footBox(area.left(), area.bottom() - unit * 2.2, area.width(), unit * 2);
  p.setFont(ChartFont(look, unit * 1.1, true));
  p.setPen(look.footColour);
  p.drawText(footBox, Qt::AlignCenter, look.foot);
  const double legendWidth = std::min(area.width() - unit * 2, unit * 70);
  // The legend box is 3.3 units tall and ends 0.3 units above the foot. It is at most 70 units
  // wide.
  const QRectF legendBox(area.center().x() - legendWidth / 2, footBox.top() - unit * 3.6, legendWidth, unit * 3.3);
  DrawLegend(p, legendBox, look, points, unit);
  // The plot between them.
  const QRectF plot(area.left() + unit * 9, titleBox.bottom() + unit * 0.8, area.width() - unit * 11,
                    legendBox.top() - titleBox.bottom() - unit * 3.6);
  p.setFont(ChartFont(look, unit * 0.95, false));
  if (kind == ChartKind::Bars)
    DrawBars(p, plot, points, unit);
  else
    DrawPie(p, plot, points, unit);
  p.restore();
}

}  // namespace domarel::report
