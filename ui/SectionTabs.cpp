/*
 * Paints two pictures with QPainter on a transparent ground, so only the drawn shapes cover what
 * lies behind them: a tab with a marker and its title, coloured by whether its section is visible,
 * and a square folder bearing a house. Each call builds its picture from scratch and keeps no
 * state.
 */
#include "SectionTabs.h"

#include <QPainter>
#include <QPainterPath>

namespace domarel {

QPixmap SectionTabPicture(const QString& title, bool visible, int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = visible ? QColor(0xB0, 0x2A, 0x22) : QColor(0x2E, 0x6D, 0xA4);
  // A tab: rounded at the top, square at the foot.
  const QRectF r(0.5, 0.5, width - 1.0, height - 1.0);
  // The corner radius grows with the height: at the default 26 pixels it is 9.1.
  const qreal radius = height * 0.35;
  QPainterPath shape;
  shape.moveTo(r.bottomLeft());
  shape.lineTo(r.left(), r.top() + radius);
  shape.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
  shape.lineTo(r.right() - radius, r.top());
  shape.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
  shape.lineTo(r.bottomRight());
  shape.closeSubpath();
  // The fill runs from a lighter shade at the top edge to the full colour at the foot.
  QLinearGradient g(0, 0, 0, height);
  g.setColorAt(0, colour.lighter(140));
  g.setColorAt(1, colour);
  p.setBrush(g);
  p.setPen(QPen(colour.darker(130), 1));
  p.drawPath(shape);
  // A marker at the left: a ring for a hidden section, a dot for the visible one.
  const qreal d = height * 0.36;
  // The marker is a square box 0.36 of the height wide, centred vertically and set 0.4 of the
  // height from the left: at 26 pixels it is 9.36 wide and begins at 10.4.
  const QRectF mark(height * 0.4, (height - d) / 2, d, d);
  p.setPen(QPen(Qt::white, 1.6));
  p.setBrush(visible ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
  p.drawEllipse(mark);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  // Integer arithmetic: at 26 pixels the font is 12 pixels high, at 20 it is 9.
  f.setPixelSize(height * 12 / 26);
  p.setFont(f);
  p.setPen(Qt::white);
  // The title begins 6 pixels right of the marker and ends 6 pixels before the right edge.
  p.drawText(QRectF(mark.right() + 6, 0, width - mark.right() - 12, height), Qt::AlignVCenter | Qt::AlignLeft, title);
  return pixmap;
}

QPixmap SectionTabLogo(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A folder with a house on it.
  const QColor folder(0xE8, 0xB8, 0x30);
  p.setPen(QPen(folder.darker(140), 1));
  p.setBrush(folder.darker(110));
  p.drawRoundedRect(QRectF(size * 0.06, size * 0.14, size * 0.4, size * 0.2), 3, 3);
  p.setBrush(folder);
  p.drawRoundedRect(QRectF(size * 0.06, size * 0.24, size * 0.88, size * 0.62), 4, 4);
  const QRectF house(size * 0.32, size * 0.34, size * 0.36, size * 0.42);
  QPainterPath roof;
  roof.moveTo(house.left(), house.top() + house.height() * 0.45);
  roof.lineTo(house.center().x(), house.top());
  roof.lineTo(house.right(), house.top() + house.height() * 0.45);
  roof.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0x2A, 0x22));
  p.drawPath(roof);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(house.left() + house.width() * 0.15, house.top() + house.height() * 0.42, house.width() * 0.7,
                    house.height() * 0.58));
  return pixmap;
}

}  // namespace domarel
