/*
 * Draws the two pictures of the deadline start panel into square, transparent, antialiased
 * pixmaps. Each drawing is laid out on its own fixed grid (100 units for the bell, 48 for the
 * calendar) that is scaled to the requested size, so any size gives the same drawing. Each
 * function makes its own painter, and its bool chooses between two variants drawn over the same
 * outline.
 */
#include "DeadlinePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace domarel {

QPixmap ImminentPicture(bool present, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Every coordinate below is in a 100-by-100 grid; at the default size 96, one unit is 0.96
  // pixels.
  p.scale(size / 100.0, size / 100.0);
  const QColor body = present ? QColor(0xE8, 0xA3, 0x17) : QColor(0xA8, 0xB0, 0xB8);
  const QColor edge = present ? QColor(0x9A, 0x62, 0x00) : QColor(0x6A, 0x72, 0x7A);
  if (present) {
    // The bell swings: drawn tilted, with strokes either side.
    p.translate(50, 20);
    // Rotates by -12 degrees about (50, 20), next to the loop, so the bell tilts counter-clockwise
    // on screen, since y grows downward.
    p.rotate(-12);
    p.translate(-50, -20);
  }
  QPainterPath bell;
  bell.moveTo(22, 74);
  bell.cubicTo(30, 66, 28, 40, 34, 30);
  bell.cubicTo(40, 18, 60, 18, 66, 30);
  bell.cubicTo(72, 40, 70, 66, 78, 74);
  bell.closeSubpath();
  p.setPen(QPen(edge, 2.5));
  p.setBrush(body);
  p.drawPath(bell);
  p.drawRoundedRect(QRectF(18, 72, 64, 8), 4, 4);
  p.drawEllipse(QPointF(50, 84), 7, 7);  // the clapper
  p.drawEllipse(QPointF(50, 16), 4, 4);  // the loop
  // resetTransform drops the tilt so the swing strokes and the badge stay upright; it also clears
  // the scale, which is why the scale is set again.
  p.resetTransform();
  p.scale(size / 100.0, size / 100.0);
  if (present) {
    p.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the left stroke spans 110 to 250 degrees and
    // the right one -70 to 70, each centred on the side facing away from the bell.
    p.drawArc(QRectF(4, 30, 18, 30), 110 * 16, 140 * 16);
    p.drawArc(QRectF(80, 30, 18, 30), -70 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD6, 0x28, 0x28));
    p.drawEllipse(QPointF(78, 18), 14, 14);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    // The exclamation mark in the badge: a bar from y 10 to 20, then a dot at 26.
    p.drawLine(QPointF(78, 10), QPointF(78, 20));
    p.drawPoint(QPointF(78, 26));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x9B, 0x4F));
    p.drawEllipse(QPointF(78, 20), 14, 14);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The tick inside the green badge: down-right from (71,20) to (76,25), then up to (85,14).
    p.drawPolyline(QPolygonF({QPointF(71, 20), QPointF(76, 25), QPointF(85, 14)}));
  }
  return pixmap;
}

QPixmap ViewPicture(bool month, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Coordinates are in a 48-by-48 grid; the default size 48 maps one unit to one pixel.
  p.scale(size / 48.0, size / 48.0);
  p.setPen(QPen(QColor(0x44, 0x55, 0x66), 1.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(5, 8, 38, 35), 3, 3);
  p.setBrush(QColor(0xD0, 0x5A, 0x3A));
  p.drawRect(QRectF(5, 8, 38, 8));
  p.setPen(QPen(QColor(0x44, 0x55, 0x66), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 4), QPointF(14, 11));
  p.drawLine(QPointF(34, 4), QPointF(34, 11));
  p.setPen(Qt::NoPen);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      // A 5-by-4 grid of cells, with columns every 6.4 units from x 9 and rows every 5.6 from y
      // 20; the last column ends at 9+4*6.4+4.2 = 39.8 and the last row at 20+3*5.6+3.6 = 40.4,
      // both inside the leaf, whose edges are at 43.
      const QRectF cell(9 + c * 6.4, 20 + r * 5.6, 4.2, 3.6);
      p.setBrush(month ? QColor(0x3A, 0x7C, 0xC0) : QColor(0xB8, 0xC2, 0xCC));
      p.drawRect(cell);
    }
  if (!month) {
    p.setPen(QPen(QColor(0xD6, 0x28, 0x28), 2));
    p.setBrush(Qt::NoBrush);
    // Circles the third cell of the second row: its origin (21.8, 25.6) plus half the cell (2.1,
    // 1.8) gives the centre.
    p.drawEllipse(QPointF(9 + 2 * 6.4 + 2.1, 20 + 1 * 5.6 + 1.8), 5.5, 5);
  }
  return pixmap;
}

}  // namespace domarel
