/*
 * Paints the pictures of the contracts section with QPainter: a gradient banner with the product
 * logo, a title and three fanned sheets, a small row icon, and an export picture showing a sheet,
 * an arrow and a document marked RTF. DrawSheet is the shared piece: it draws a white page with a
 * folded corner and ruled lines in the given ink. It draws in the painter's current coordinates,
 * so callers translate or rotate first.
 */
#include "ContractArtwork.h"

#include "ui/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace domarel {
namespace {

// A sheet with a folded corner and a few lines of text.
void DrawSheet(QPainter& p, const QRectF& r, QColor ink, int lines = 4) {
  // The fold is 30% of the width, cut off the top-right corner, and the outline replaces that
  // corner with a diagonal.
  const qreal fold = r.width() * 0.3;
  QPainterPath sheet;
  sheet.moveTo(r.topLeft());
  sheet.lineTo(r.right() - fold, r.top());
  sheet.lineTo(r.right(), r.top() + fold);
  sheet.lineTo(r.bottomRight());
  sheet.lineTo(r.bottomLeft());
  sheet.closeSubpath();
  // The pen is one sixteenth of the sheet's width, but never under one pixel.
  p.setPen(QPen(ink, std::max<qreal>(1.0, r.width() / 16)));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  // These two lines are the folded flap's inner edges.
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
  for (int i = 0; i < lines; ++i) {
    // Lines are spread evenly below the fold. With 4 lines, a height of 60 and a fold of 12, they
    // fall 9.6 apart, starting 9.6 under the fold.
    const qreal y = r.top() + fold + (r.height() - fold) * (i + 1) / (lines + 1);
    p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
  }
}

}  // namespace

QPixmap ContractsBanner(int width, int height) {
  // The pixmap is not cleared, because the gradient fill covers every pixel.
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, width, 0);
  g.setColorAt(0, QColor(0x1F, 0x3A, 0x5A));
  g.setColorAt(1, QColor(0x2B, 0x7F, 0x8C));
  p.fillRect(pixmap.rect(), g);
  // The logo keeps a 297:184 shape with 8 pixels above and below. A height of 56 gives a logo 40
  // high and 64 wide, after integer division.
  const int logo = height - 16;
  p.drawPixmap(QRect(12, 8, logo * 297 / 184, logo), ProductLogo(logo * 297 / 184, logo));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(height / 4);
  p.setFont(f);
  p.setPen(Qt::white);
  // The title starts 20 pixels after the logo and ends 108 pixels before the right edge, where the
  // sheets go.
  const QRectF text(logo * 297 / 184 + 32, 0, width - logo * 297 / 184 - 140, height);
  p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Contratti di locazione"));
  // Three sheets fanned out on the right.
  for (int i = 0; i < 3; ++i) {
    const qreal w = height * 0.42, h = height * 0.6;
    p.save();
    // Each sheet is centred on its own origin, shifted 22 pixels further left and turned from -12
    // through 0 to +12 degrees. save and restore keep these transforms from adding up.
    p.translate(width - 70 - i * 22, height / 2.0);
    p.rotate(-12 + i * 12);
    DrawSheet(p, QRectF(-w / 2, -h / 2, w, h), QColor(0x1F, 0x3A, 0x5A));
    p.restore();
  }
  return pixmap;
}

QPixmap ContractRowIcon(int width, int height) {
  QPixmap pixmap(width, height);
  // The transparent fill lets only the sheet show on the row.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  DrawSheet(p, QRectF(2, 1, width - 4, height - 2), QColor(0x00, 0x00, 0x80));
  return pixmap;
}

QPixmap ContractExportPicture(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0x1F, 0x3A, 0x5A);
  // The sheet, an arrow, and the document with its format written on it.
  DrawSheet(p, QRectF(width * 0.12, height * 0.15, width * 0.22, height * 0.7), ink);
  p.setPen(QPen(QColor(0x27, 0x7D, 0xC7), height / 14.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(width * 0.4, height / 2.0), QPointF(width * 0.58, height / 2.0));
  p.drawLine(QPointF(width * 0.58, height / 2.0), QPointF(width * 0.52, height * 0.4));
  p.drawLine(QPointF(width * 0.58, height / 2.0), QPointF(width * 0.52, height * 0.6));
  const QRectF doc(width * 0.64, height * 0.15, width * 0.24, height * 0.7);
  // Zero lines leave the document blank for its RTF label, which is centred in the document's
  // lower 70%.
  DrawSheet(p, doc, ink, 0);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(static_cast<int>(height * 0.16));
  p.setFont(f);
  p.setPen(QColor(0xC0, 0x39, 0x2B));
  p.drawText(doc.adjusted(0, doc.height() * 0.3, 0, 0), Qt::AlignCenter, QStringLiteral("RTF"));
  return pixmap;
}

}  // namespace domarel
