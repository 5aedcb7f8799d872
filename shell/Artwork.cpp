/*
 * Paints the program's pictures with QPainter: the main menu's section tiles, the cards' command
 * buttons, small icons, the product logo and mark, and a few fixed card pictures. A symbol is a
 * lambda that draws in a 100 by 100 unit box. DrawSymbol translates and scales the painter so one
 * lambda fits any pixel size, and pen widths scale with it. SectionPicture and CommandIcon look
 * the word up in a static table of symbols and in one of colours; an unknown word gets its first
 * letters and a fallback colour. The shared shape helpers set pen and brush themselves, so each
 * caller sets them again before its own drawing.
 */
#include "common/Clock.h"
#include "Artwork.h"

#include <QDate>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace domarel {
namespace {

// Every symbol is drawn in a box of 100 x 100 units, scaled to the picture.
using Symbol = std::function<void(QPainter&, const QColor& ink, const QColor& paper)>;

// Takes the family by name and sets the size in pixels, rounded and never below 1, because QFont
// rejects a pixel size of 0. A SmallIcon of size 2 showing "PDF" asks for 0.67 pixels and gets 1.
QFont SymbolFont(qreal pixels, bool bold = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(bold);
  f.setPixelSize(std::max(1, qRound(pixels)));
  return f;
}

// Centres the text in r in a bold font of the given pixel size. The font and pen stay set on the
// painter after it returns, and the next drawing inherits them.
void Text(QPainter& p, const QRectF& r, const QString& text, qreal pixels, const QColor& ink) {
  p.setFont(SymbolFont(pixels));
  p.setPen(ink);
  p.drawText(r, Qt::AlignCenter, text);
}

// Round caps and joins, so thick strokes end in half circles and their corners do not spike at the
// widths used here, which go up to 14 units.
QPen Line(const QColor& ink, qreal width) {
  QPen pen(ink, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// A person: head and shoulders, centred on cx, from top to top + h.
void Person(QPainter& p, qreal cx, qreal top, qreal h, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The head is a circle 36% of h across. For the Locatori tile, where h = 72, that is 25.92
  // units.
  const qreal head = h * 0.36;
  p.drawEllipse(QRectF(cx - head / 2, top, head, head));
  QPainterPath body;
  // The shoulders are 72% of h wide and begin 6% of h below the head, and the body runs down to
  // top + h. With h = 72 this gives w = 51.84 and y = top + 30.24.
  const qreal w = h * 0.72, y = top + head + h * 0.06;
  body.moveTo(cx - w / 2, top + h);
  body.lineTo(cx - w / 2, y + h * 0.22);
  // Each quadratic curve rounds a shoulder, reaching 22% of h down and a quarter of the width in.
  body.quadTo(cx - w / 2, y, cx - w / 4, y);
  body.lineTo(cx + w / 4, y);
  body.quadTo(cx + w / 2, y, cx + w / 2, y + h * 0.22);
  body.lineTo(cx + w / 2, top + h);
  body.closeSubpath();
  p.drawPath(body);
}

void House(QPainter& p, const QRectF& r, const QColor& ink, const QColor& paper) {
  QPainterPath roof;
  // The roof is a triangle from the top centre down to 45% of the height at both sides.
  roof.moveTo(r.left(), r.top() + r.height() * 0.45);
  roof.lineTo(r.center().x(), r.top());
  roof.lineTo(r.right(), r.top() + r.height() * 0.45);
  roof.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(roof);
  // The body is 70% of the width, centred, and starts at 42%, a little above the roof's base at
  // 45%. The two overlap, so no seam shows between them.
  const QRectF body(r.left() + r.width() * 0.15, r.top() + r.height() * 0.42, r.width() * 0.7, r.height() * 0.58);
  p.drawRect(body);
  p.setBrush(paper);
  // The door, in the paper colour: 24% of the body's width and 55% of its height, standing on the
  // body's bottom edge.
  p.drawRect(QRectF(body.center().x() - body.width() * 0.12, body.bottom() - body.height() * 0.55, body.width() * 0.24,
                    body.height() * 0.55));
}

// A sheet of paper with a folded corner.
void Sheet(QPainter& p, const QRectF& r, const QColor& ink, const QColor& paper, qreal pen) {
  QPainterPath path;
  // The fold is 28% of the width, and the outline cuts the top right corner by that much on both
  // sides.
  const qreal fold = r.width() * 0.28;
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - fold, r.top());
  path.lineTo(r.right(), r.top() + fold);
  path.lineTo(r.bottomRight());
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  // The brush is the paper. The command symbols pass Qt::transparent, so only the outline shows
  // over the button's gradient.
  p.setPen(Line(ink, pen));
  p.setBrush(paper);
  p.drawPath(path);
  // The two crease lines of the folded corner, drawn after the outline with the same pen.
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Draws count ruled lines, each step below the last, starting at top. The last one ends halfway
// between left and right, like the end of a paragraph. Only the pen is set, so the brush stays as
// the caller left it.
void TextLines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step, const QColor& ink, qreal pen) {
  p.setPen(Line(ink, pen));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + i * step), QPointF(i == count - 1 ? (left + right) / 2 : right, top + i * step));
}

// A filled rectangle with its flap: lines from both top corners meet at the centre, 55% of the way
// down.
void Envelope(QPainter& p, const QRectF& r, const QColor& ink, const QColor& paper, qreal pen) {
  p.setPen(Line(ink, pen));
  p.setBrush(paper);
  p.drawRect(r);
  p.drawLine(r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.55));
  p.drawLine(r.topRight(), QPointF(r.center().x(), r.top() + r.height() * 0.55));
}

void Magnifier(QPainter& p, const QColor& ink) {
  // The rim's circle is 42 units across at (20, 18), so its centre is (41, 39). The handle is
  // thicker, at 14, and starts at (56, 56), just outside the rim, running down to the right.
  p.setPen(Line(ink, 10));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(20, 18, 42, 42));
  p.setPen(Line(ink, 14));
  p.drawLine(QPointF(56, 56), QPointF(80, 80));
}

// A filled triangle 30 units wide, spanning y 28 to 72, with its tip at y 50 pointing left or
// right. With x = 34 and left set, the tip is at (34, 50) and the base at x 64.
void Triangle(QPainter& p, qreal x, bool left, const QColor& ink) {
  QPolygonF t;
  if (left)
    t << QPointF(x, 50) << QPointF(x + 30, 28) << QPointF(x + 30, 72);
  else
    t << QPointF(x + 30, 50) << QPointF(x, 28) << QPointF(x, 72);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(t);
}

// A summary: a calendar leaf over bars, the leaf showing how many months.
void Bars(QPainter& p, const QColor& ink, int months) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // Four bars of fixed heights, all standing on y 88. Bar i starts at x 14 + 18i, so together they
  // span 14 to 80 with 6 units between them.
  const qreal heights[] = {26, 44, 34, 56};
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(14 + i * 18, 88 - heights[i], 12, heights[i]));
  p.setPen(Line(ink, 5));
  p.setBrush(Qt::NoBrush);
  // The calendar leaf in the top right is 40 by 34 units and only outlined. The month count is
  // centred in it at 22 units.
  p.drawRoundedRect(QRectF(48, 8, 40, 34), 4, 4);
  Text(p, QRectF(48, 12, 40, 30), QString::number(months), 22, ink);
}

// The symbols of the card commands, white on the command's colour.
const QHash<QString, Symbol>& CommandSymbols() {
  // Built once, on the first call, and returned by reference afterwards. The keys are the command
  // words given to CommandIcon, which calls each lambda with white as ink and the command's colour
  // as paper.
  static const QHash<QString, Symbol> symbols = {
      {QStringLiteral("Nuovo"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A sheet with transparent paper, plus a plus sign at its lower right: two 28-unit
         // strokes crossing at (70, 72).
         Sheet(p, QRectF(24, 14, 46, 66), ink, Qt::transparent, 6);
         p.setPen(Line(ink, 9));
         p.drawLine(QPointF(70, 58), QPointF(70, 86));
         p.drawLine(QPointF(56, 72), QPointF(84, 72));
         // The lambda names paper only to match Symbol's signature, and Q_UNUSED marks it as
         // deliberately unused.
         Q_UNUSED(paper);
       }},
      {QStringLiteral("Salva"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A diskette: body, shutter and label.
         QPainterPath body;
         // The body is a square from (20, 18) to (82, 82) with its top right corner cut by 12
         // units.
         body.moveTo(20, 18);
         body.lineTo(70, 18);
         body.lineTo(82, 30);
         body.lineTo(82, 82);
         body.lineTo(20, 82);
         body.closeSubpath();
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawPath(body);
         p.setBrush(paper);
         // The shutter at the top and the label at the bottom are painted in the paper colour over
         // the body. The shutter's window is then filled in ink again.
         p.drawRect(QRectF(32, 18, 32, 20));
         p.drawRect(QRectF(30, 52, 42, 30));
         p.setBrush(ink);
         p.drawRect(QRectF(52, 22, 8, 12));
       }},
      {QStringLiteral("Trova"), [](QPainter& p, const QColor& ink, const QColor&) { Magnifier(p, ink); }},
      {QStringLiteral("DaConfermare"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // A clock face with a question mark: appointments not yet agreed.
         p.setPen(Line(ink, 7));
         p.setBrush(Qt::NoBrush);
         // A clock face of radius 32 centred at (42, 54), with one hand up and one to the lower
         // right. The question mark sits to its upper right.
         p.drawEllipse(QPointF(42, 54), 32, 32);
         p.drawLine(QPointF(42, 54), QPointF(42, 32));
         p.drawLine(QPointF(42, 54), QPointF(58, 62));
         QFont f(QStringLiteral("DejaVu Sans"));
         f.setPixelSize(44);
         f.setBold(true);
         p.setFont(f);
         p.setPen(ink);
         p.drawText(QRectF(62, 4, 38, 50), Qt::AlignCenter, QStringLiteral("?"));
       }},
      {QStringLiteral("DaEffettuare"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // A list of payments with empty boxes: still to be made.
         p.setBrush(Qt::NoBrush);
         // Three rows 26 units apart, at y 18, 44 and 70. Each row has an empty 18-unit box and a
         // line for the entry.
         for (int row = 0; row < 3; ++row) {
           const qreal y = 18 + row * 26;
           p.setPen(Line(ink, 5));
           p.drawRect(QRectF(14, y, 18, 18));
           p.setPen(Line(ink, 8));
           p.drawLine(QPointF(44, y + 9), QPointF(88, y + 9));
         }
       }},
      {QStringLiteral("Effettuate"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // The same list, every box ticked: payments made.
         p.setBrush(Qt::NoBrush);
         for (int row = 0; row < 3; ++row) {
           const qreal y = 18 + row * 26;
           p.setPen(Line(ink, 6));
           // A tick takes the box's place: it goes down to the right, then up to the box's top at
           // x 34.
           p.drawPolyline(QPolygonF({QPointF(12, y + 9), QPointF(20, y + 17), QPointF(34, y)}));
           p.setPen(Line(ink, 8));
           p.drawLine(QPointF(44, y + 9), QPointF(88, y + 9));
         }
       }},
      {QStringLiteral("Allega"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // A paper clip.
         QPainterPath clip;
         // One continuous path of straight runs joined by half-circle arcs, so the stroke winds
         // back on itself like a wire clip.
         clip.moveTo(62, 34);
         clip.lineTo(62, 70);
         clip.arcTo(QRectF(38, 58, 24, 24), 0, -180);
         clip.lineTo(38, 26);
         clip.arcTo(QRectF(38, 12, 32, 28), 180, -180);
         clip.lineTo(70, 74);
         clip.arcTo(QRectF(30, 62, 40, 28), 0, -180);
         clip.lineTo(30, 36);
         p.setPen(Line(ink, 7));
         p.setBrush(Qt::NoBrush);
         p.drawPath(clip);
       }},
      {QStringLiteral("Anteprima"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A sheet lies under an almond-shaped eye made of two quadratic curves between (34, 68)
         // and (82, 68). The pupil is cut out in the paper colour.
         Sheet(p, QRectF(20, 12, 52, 70), ink, Qt::transparent, 6);
         // An eye over the sheet.
         QPainterPath eye;
         eye.moveTo(34, 68);
         eye.quadTo(58, 44, 82, 68);
         eye.quadTo(58, 92, 34, 68);
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawPath(eye);
         p.setBrush(paper);
         p.drawEllipse(QPointF(58, 68), 8, 8);
       }},
      {QStringLiteral("Stampa"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A printer with a sheet coming out.
         p.setPen(Line(ink, 6));
         p.setBrush(Qt::NoBrush);
         // The paper tray on top, the printer body as a filled rounded block, a slot in the paper
         // colour, then the outline of the sheet coming out below.
         p.drawRect(QRectF(32, 14, 36, 22));
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawRoundedRect(QRectF(14, 34, 72, 32), 6, 6);
         p.setBrush(paper);
         p.drawRect(QRectF(30, 56, 40, 6));
         p.setPen(Line(ink, 6));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(32, 60, 36, 26));
       }},
      {QStringLiteral("PDF"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         Sheet(p, QRectF(22, 10, 56, 80), ink, Qt::transparent, 6);
         Text(p, QRectF(10, 40, 80, 36), QStringLiteral("PDF"), 26, ink);
       }},
      {QStringLiteral("Primo"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         // A bar at the left, then two left-pointing triangles with their tips at x 34 and 54.
         p.drawRect(QRectF(22, 28, 9, 44));
         Triangle(p, 34, true, ink);
         Triangle(p, 54, true, ink);
       }},
      {QStringLiteral("Indietro"), [](QPainter& p, const QColor& ink, const QColor&) { Triangle(p, 33, true, ink); }},
      {QStringLiteral("Avanti"), [](QPainter& p, const QColor& ink, const QColor&) { Triangle(p, 37, false, ink); }},
      {QStringLiteral("Ultimo"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // The mirror of Primo: two right-pointing triangles, then the bar at x 69.
         Triangle(p, 16, false, ink);
         Triangle(p, 36, false, ink);
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawRect(QRectF(69, 28, 9, 44));
       }},
      {QStringLiteral("Excel"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // A spreadsheet: a grid of cells with a header row.
         p.setPen(Line(ink, 5));
         p.setBrush(Qt::NoBrush);
         // The grid's frame with its header row filled in, then column lines at x 39 and 61 and
         // row lines at y 49 and 64.
         p.drawRect(QRectF(16, 20, 68, 60));
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawRect(QRectF(16, 20, 68, 14));
         p.setPen(Line(ink, 4));
         for (qreal x : {39.0, 61.0}) p.drawLine(QPointF(x, 20), QPointF(x, 80));
         for (qreal y : {49.0, 64.0}) p.drawLine(QPointF(16, y), QPointF(84, y));
       }},
      {QStringLiteral("Guida"), [](QPainter& p, const QColor& ink, const QColor&) { Text(p, QRectF(0, 0, 100, 100), QStringLiteral("?"), 66, ink); }},
      {QStringLiteral("Sospese"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // A clock over a coin: rents still waiting.
         p.setPen(Line(ink, 7));
         p.setBrush(Qt::NoBrush);
         // A clock face 56 units across with its two hands, and a filled coin overlapping its
         // lower right.
         p.drawEllipse(QRectF(16, 16, 56, 56));
         p.drawLine(QPointF(44, 44), QPointF(44, 26));
         p.drawLine(QPointF(44, 44), QPointF(58, 52));
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawEllipse(QRectF(56, 56, 32, 32));
       }},
      {QStringLiteral("Importa"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // An arrow down into a tray.
         p.setPen(Line(ink, 9));
         p.setBrush(Qt::NoBrush);
         // The arrow's shaft and head, then a tray drawn as a polyline, which leaves its top edge
         // open.
         p.drawLine(QPointF(50, 14), QPointF(50, 60));
         p.drawLine(QPointF(32, 42), QPointF(50, 60));
         p.drawLine(QPointF(68, 42), QPointF(50, 60));
         QPolygonF tray;
         tray << QPointF(18, 60) << QPointF(18, 84) << QPointF(82, 84) << QPointF(82, 60);
         p.drawPolyline(tray);
       }},
      {QStringLiteral("Numerazione"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // A sheet with the number sign.
         Sheet(p, QRectF(20, 10, 60, 80), ink, Qt::transparent, 6);
         // Two slanted uprights and two crossing bars make the number sign.
         p.setPen(Line(ink, 6));
         p.drawLine(QPointF(42, 32), QPointF(38, 72));
         p.drawLine(QPointF(60, 32), QPointF(56, 72));
         p.drawLine(QPointF(32, 44), QPointF(68, 44));
         p.drawLine(QPointF(30, 60), QPointF(66, 60));
       }},
      {QStringLiteral("Esporta"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // A grid with an arrow leaving it.
         p.setPen(Line(ink, 5));
         p.setBrush(Qt::NoBrush);
         // A small grid with two row lines and one column line, and an arrow from (56, 50) to (88,
         // 50) leaving it to the right.
         p.drawRect(QRectF(14, 22, 50, 56));
         p.drawLine(QPointF(14, 40), QPointF(64, 40));
         p.drawLine(QPointF(14, 58), QPointF(64, 58));
         p.drawLine(QPointF(38, 22), QPointF(38, 78));
         p.setPen(Line(ink, 8));
         p.drawLine(QPointF(56, 50), QPointF(88, 50));
         p.drawLine(QPointF(76, 38), QPointF(88, 50));
         p.drawLine(QPointF(76, 62), QPointF(88, 50));
       }},
      {QStringLiteral("RiepMensile"), [](QPainter& p, const QColor& ink, const QColor&) { Bars(p, ink, 1); }},
      {QStringLiteral("RiepTrimestrale"), [](QPainter& p, const QColor& ink, const QColor&) { Bars(p, ink, 3); }},
      {QStringLiteral("RiepAnnuale"), [](QPainter& p, const QColor& ink, const QColor&) { Bars(p, ink, 12); }},
      {QStringLiteral("Esci"),
       [](QPainter& p, const QColor& ink, const QColor&) {
         // An open door with an arrow leaving through it.
         p.setPen(Line(ink, 6));
         p.setBrush(Qt::NoBrush);
         // The door frame is outlined, the door leaf is filled as a slanted quadrilateral, and an
         // arrow then points out to the right.
         p.drawRect(QRectF(18, 14, 40, 72));
         QPolygonF leaf;
         leaf << QPointF(18, 14) << QPointF(40, 24) << QPointF(40, 94) << QPointF(18, 86);
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawPolygon(leaf);
         p.setPen(Line(ink, 8));
         p.drawLine(QPointF(52, 50), QPointF(84, 50));
         p.drawLine(QPointF(72, 38), QPointF(84, 50));
         p.drawLine(QPointF(72, 62), QPointF(84, 50));
       }},
      {QStringLiteral("Duplica"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // The back sheet has transparent paper. The front sheet is filled with the paper colour,
         // which hides the part of the back sheet it covers.
         Sheet(p, QRectF(16, 10, 44, 60), ink, Qt::transparent, 6);
         Sheet(p, QRectF(40, 30, 44, 60), ink, paper, 6);
       }},
  };
  return symbols;
}

// The main menu's sections: each its own drawing, dark on white paper.
const QHash<QString, Symbol>& SectionSymbols() {
  // Built once, like CommandSymbols. SectionPicture calls each lambda with the section's colour as
  // ink and white as paper.
  static const QHash<QString, Symbol> symbols = {
      {QStringLiteral("Locatori"), [](QPainter& p, const QColor& ink, const QColor&) { Person(p, 50, 14, 72, ink); }},
      {QStringLiteral("Conduttori"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // Two people, the one in front outlined in the paper's colour.
         Person(p, 64, 14, 62, ink.lighter(130));
         // The person behind is lighter and stands at x 64. The one in front is drawn first in the
         // paper colour, 72 high from y 20, then in ink, 66 high from y 24, which leaves a band of
         // paper between the two.
         Person(p, 38, 20, 72, paper);
         Person(p, 38, 24, 66, ink);
       }},
      {QStringLiteral("Immobili"), [](QPainter& p, const QColor& ink, const QColor& paper) { House(p, QRectF(16, 14, 68, 72), ink, paper); }},
      {QStringLiteral("Ricevute"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A receipt: a strip with a torn edge and the euro sign.
         QPainterPath strip;
         strip.moveTo(24, 10);
         strip.lineTo(76, 10);
         strip.lineTo(76, 84);
         for (int i = 0; i < 6; ++i) {
           // The torn edge has six teeth across the strip's 52 units, each point 52/12 ≈ 4.33
           // units from the last, alternating between y 92 and y 84. For i = 0 the points fall at
           // x ≈ 71.67 and 67.33, and the last point lands at x 24, the strip's left side.
           strip.lineTo(76 - (i * 2 + 1) * 52.0 / 12, 92);
           strip.lineTo(76 - (i * 2 + 2) * 52.0 / 12, 84);
         }
         strip.closeSubpath();
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawPath(strip);
         // The euro sign and two text lines are drawn in the paper colour, so they show as
         // cut-outs of the filled strip.
         Text(p, QRectF(24, 14, 52, 40), QStringLiteral("\u20ac"), 34, paper);
         TextLines(p, 32, 68, 60, 2, 12, paper, 5);
       }},
      {QStringLiteral("Avvisi"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A notice: a warning triangle on a sheet.
         Sheet(p, QRectF(18, 10, 60, 80), ink, paper, 5);
         QPolygonF sign;
         // The warning triangle is filled in ink, and its exclamation mark is written on it in the
         // paper colour.
         sign << QPointF(48, 26) << QPointF(72, 70) << QPointF(24, 70);
         p.setPen(Line(ink, 4));
         p.setBrush(ink);
         p.drawPolygon(sign);
         Text(p, QRectF(24, 36, 48, 34), QStringLiteral("!"), 30, paper);
       }},
      {QStringLiteral("Contratti"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A contract: lines of text and a signature, a pen beside it.
         Sheet(p, QRectF(14, 10, 56, 80), ink, paper, 5);
         // Three ruled lines, then a signature made of two cubic curves, then the pen: a thick
         // barrel from (86, 30) to (66, 78) and a thin tip beyond it.
         TextLines(p, 22, 60, 28, 3, 10, ink, 4);
         QPainterPath signature;
         signature.moveTo(22, 76);
         signature.cubicTo(30, 60, 34, 86, 42, 72);
         signature.cubicTo(46, 66, 50, 80, 58, 72);
         p.setPen(Line(ink, 3));
         p.setBrush(Qt::NoBrush);
         p.drawPath(signature);
         p.setPen(Line(ink, 8));
         p.drawLine(QPointF(86, 30), QPointF(66, 78));
         p.setPen(Line(ink, 3));
         p.drawLine(QPointF(66, 78), QPointF(63, 86));
       }},
      {QStringLiteral("Corrispondenza"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A letter: a written sheet rising out of its envelope.
         Sheet(p, QRectF(28, 8, 44, 50), ink, paper, 4);
         // The letter sheet is drawn first, so the envelope, filled with paper, covers its lower
         // part.
         TextLines(p, 34, 62, 20, 3, 9, ink, 3);
         Envelope(p, QRectF(12, 44, 76, 46), ink, paper, 5);
       }},
      {QStringLiteral("Scadenzario"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A calendar page with its rings and a marked day.
         p.setPen(Line(ink, 5));
         // The page has a filled header band, with two rings rising above it.
         p.setBrush(paper);
         p.drawRoundedRect(QRectF(14, 18, 72, 70), 6, 6);
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawRect(QRectF(14, 18, 72, 18));
         p.setPen(Line(ink, 7));
         p.drawLine(QPointF(32, 10), QPointF(32, 26));
         p.drawLine(QPointF(68, 10), QPointF(68, 26));
         p.setPen(Qt::NoPen);
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 4; ++c) {
             // A 3 by 4 grid of day cells, spaced 15 units across and 14 down. The cell in row 1,
             // column 2 is filled in a colour of its own to mark the day.
             p.setBrush(r == 1 && c == 2 ? QColor(0xC0, 0x39, 0x2B) : ink);
             p.drawRect(QRectF(22 + c * 15, 44 + r * 14, 10, 9));
           }
       }},
      {QStringLiteral("Storico"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // A register: a bound book with a label and a bookmark.
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         p.drawRoundedRect(QRectF(20, 10, 60, 80), 4, 4);
         // A darker strip along the left edge forms the spine. A paper label follows, then a
         // bookmark hanging below the bottom edge, with its notch at (67, 95).
         p.setBrush(ink.darker(140));
         p.drawRect(QRectF(20, 10, 12, 80));
         p.setBrush(paper);
         p.drawRect(QRectF(42, 24, 30, 18));
         p.setBrush(QColor(0xC0, 0x39, 0x2B));
         QPolygonF mark;
         mark << QPointF(62, 90) << QPointF(72, 90) << QPointF(72, 100) << QPointF(67, 95) << QPointF(62, 100);
         p.drawPolygon(mark);
         // Two short lines on the label stand for its writing.
         TextLines(p, 46, 68, 30, 2, 7, ink, 3);
       }},
      {QStringLiteral("Elide"),
       [](QPainter& p, const QColor& ink, const QColor& paper) {
         // The F24 form: a sheet with its title and the grid of its sections.
         p.setPen(Line(ink, 4));
         p.setBrush(paper);
         p.drawRect(QRectF(14, 8, 72, 84));
         Text(p, QRectF(14, 10, 72, 24), QStringLiteral("F24"), 22, ink);
         p.setPen(Line(ink, 3));
         for (int r = 0; r < 4; ++r) p.drawLine(QPointF(20, 42 + r * 12), QPointF(80, 42 + r * 12));
         for (qreal x : {38.0, 56.0, 68.0}) p.drawLine(QPointF(x, 42), QPointF(x, 78));
         p.drawRect(QRectF(56, 82, 24, 6));
       }},
  };
  return symbols;
}

QColor SectionColour(const QString& word) {
  // The colours of the known sections. Any other word gets the fallback passed to value.
  static const QHash<QString, QColor> colours = {
      {QStringLiteral("Locatori"), QColor(0x2E, 0x6D, 0xA4)},   {QStringLiteral("Conduttori"), QColor(0x3C, 0x8D, 0x5A)},
      {QStringLiteral("Immobili"), QColor(0xB5, 0x5D, 0x2C)},   {QStringLiteral("Ricevute"), QColor(0x7A, 0x4E, 0x9C)},
      {QStringLiteral("Avvisi"), QColor(0xC0, 0x8A, 0x1E)},     {QStringLiteral("Contratti"), QColor(0x2B, 0x7F, 0x8C)},
      {QStringLiteral("Corrispondenza"), QColor(0x9C, 0x3D, 0x4E)}, {QStringLiteral("Scadenzario"), QColor(0xD0, 0x5A, 0x3A)},
      {QStringLiteral("Storico"), QColor(0x5A, 0x6B, 0x7D)},    {QStringLiteral("Elide"), QColor(0x1F, 0x4E, 0x8C)},
  };
  return colours.value(word, QColor(0x60, 0x60, 0x60));
}

QPixmap Canvas(int width, int height) {
  // Filled transparent, so the corners outside a rounded tile stay see-through.
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Draws a symbol of the 100-unit box into a square of `side` pixels at (x, y).
void DrawSymbol(QPainter& p, const Symbol& symbol, qreal x, qreal y, qreal side, const QColor& ink, const QColor& paper) {
  // save and restore keep the translation and scale from reaching whatever the caller draws next.
  // Pen widths scale with the box: with side 72 the scale is 0.72, so a 10-unit pen draws 7.2
  // pixels wide.
  p.save();
  p.translate(x, y);
  p.scale(side / 100.0, side / 100.0);
  symbol(p, ink, paper);
  p.restore();
}

}  // namespace

// Draws a section's tile for the main menu: a rounded, bordered gradient with the section's symbol
// on it, or the word's first two letters when it has no symbol.
QPixmap SectionPicture(const QString& word, int size) {
  QPixmap pixmap = Canvas(size, size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = SectionColour(word);
  // A white tile framed in the section's colour, the symbol in that colour.
  QLinearGradient g(0, 0, 0, size);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, colour.lighter(190));
  p.setBrush(g);
  // A border size/24 pixels wide goes around a tile inset by 2 pixels, with corners rounded by 18%
  // of the size.
  p.setPen(QPen(colour, size / 24.0));
  p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), size * 0.18, size * 0.18);
  const auto& symbols = SectionSymbols();
  if (symbols.contains(word)) {
    // The symbol fills the middle 72% of the tile, leaving 14% on each side: 14 + 72 + 14 = 100.
    // At size 100 it is drawn at (14, 14) in a 72-pixel square.
    DrawSymbol(p, symbols.value(word), size * 0.14, size * 0.14, size * 0.72, colour, Qt::white);
  } else {
    // An unknown section shows its first two letters at a third of the size.
    Text(p, QRectF(0, 0, size, size), word.left(2), size / 3.0, colour);
  }
  return pixmap;
}

// The background is white, not transparent. A house 55% of the height is centred across, above the
// product name, which is written in a band starting at 66% of the height.
QPixmap ProductLogo(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // For a 200 by 100 logo, h = 55 and the house's square starts at x 72.5, y 6.
  const qreal h = height * 0.55;
  House(p, QRectF((width - h) / 2, height * 0.06, h, h), QColor(0x2E, 0x6D, 0xA4), Qt::white);
  p.setFont(SymbolFont(height / 6.0));
  p.setPen(QColor(0x1F, 0x3A, 0x5A));
  p.drawText(QRectF(0, height * 0.66, width, height * 0.3), Qt::AlignCenter, QStringLiteral("Domarel 4.0"));
  return pixmap;
}

QPixmap ProductMark(int size) {
  QPixmap pixmap = Canvas(size, size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor blue(0x1F, 0x3A, 0x5A);
  // A vertical gradient from a lighter shade at the top to the base colour at the bottom.
  QLinearGradient g(0, 0, 0, size);
  g.setColorAt(0, blue.lighter(160));
  g.setColorAt(1, blue);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), size * 0.18, size * 0.18);
  // The initial under a roof line.
  p.setPen(Line(QColor(0xF5, 0xC5, 0x18), size / 14.0));
  p.drawPolyline(QPolygonF{QPointF(size * 0.2, size * 0.36), QPointF(size * 0.5, size * 0.16), QPointF(size * 0.8, size * 0.36)});
  Text(p, QRectF(0, size * 0.3, size, size * 0.62), QStringLiteral("D"), size * 0.5, Qt::white);
  return pixmap;
}

// Several kinds draw a picture of their own and return early. Every other kind ends as a filled
// disc with letters on it. An unknown kind keeps the default colour and empty letters, so it shows
// a plain disc.
QPixmap SmallIcon(const QString& kind, int size) {
  QPixmap pixmap = Canvas(size, size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1, 1, size - 2, size - 2);
  QColor colour(0x2E, 0x6D, 0xA4);
  // One hundredth of the size, so the coordinates below read like those of the 100-unit symbols
  // without scaling the painter. At size 34 one unit is 0.34 pixels.
  const qreal unit = size / 100.0;
  // The envelope spans the width less 2 units on each side and 60% of the height, starting 20%
  // down. The at sign sits on a disc 46% of the size at the lower right.
  if (kind == QLatin1String("email")) {
    // An envelope with the at sign: electronic mail.
    Envelope(p, QRectF(r.left() + 2 * unit, size * 0.2, r.width() - 4 * unit, size * 0.6), colour, Qt::white, size / 14.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(size * 0.52, size * 0.46, size * 0.46, size * 0.46));
    Text(p, QRectF(size * 0.52, size * 0.45, size * 0.46, size * 0.46), QStringLiteral("@"), size * 0.36, Qt::white);
    return pixmap;
  }
  if (kind == QLatin1String("web")) {
    // A globe: the outer circle, an inner ellipse narrowed by 30% of the size on each side, and
    // the equator.
    p.setPen(QPen(colour, size / 14.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    p.drawEllipse(r.adjusted(size * 0.3, 2, -size * 0.3, -2));
    p.drawLine(QPointF(2, size / 2.0), QPointF(size - 2, size / 2.0));
    return pixmap;
  }
  // A calendar leaf whose top 28% is a filled band. The day number below it comes from Today() at
  // the moment the icon is drawn.
  if (kind == QLatin1String("today")) {
    // A calendar leaf with today's day.
    const QRectF leaf(8 * unit, 8 * unit, 84 * unit, 88 * unit);
    p.setPen(Line(colour, 7 * unit));
    p.setBrush(Qt::white);
    p.drawRoundedRect(leaf, 8 * unit, 8 * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(leaf.left(), leaf.top(), leaf.width(), leaf.height() * 0.28));
    Text(p, leaf.adjusted(0, leaf.height() * 0.28, 0, 0), QString::number(Today().day()), size * 0.4, colour);
    return pixmap;
  }
  // A picture frame with a sun in its upper left and a hill rising from its two bottom corners.
  if (kind == QLatin1String("logo")) {
    // A framed picture: a sun over a hill.
    const QRectF frame(6 * unit, 14 * unit, 88 * unit, 72 * unit);
    p.setPen(Line(colour, 7 * unit));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xC5, 0x18));
    p.drawEllipse(QPointF(frame.left() + frame.width() * 0.3, frame.top() + frame.height() * 0.35), 10 * unit, 10 * unit);
    p.setBrush(QColor(0x3C, 0x8D, 0x5A));
    QPainterPath hill;
    hill.moveTo(frame.bottomLeft());
    hill.quadTo(QPointF(frame.center().x() + 10 * unit, frame.top() + frame.height() * 0.2), frame.bottomRight());
    hill.closeSubpath();
    p.drawPath(hill);
    return pixmap;
  }
  // This kind is drawn by CommandIcon, so it comes as the command's gradient tile in the Esci
  // colour, not as the disc below.
  if (kind == QLatin1String("exit")) {
    // The same door as the cards' Esci command.
    return CommandIcon(QStringLiteral("Esci"), size);
  }
  QString letters;
  if (kind == QLatin1String("pdf")) {
    colour = QColor(0xC0, 0x39, 0x2B);
    letters = QStringLiteral("PDF");
  } else if (kind == QLatin1String("check")) {
    colour = QColor(0x3C, 0x8D, 0x5A);
    letters = QStringLiteral("\u2713");
  } else if (kind == QLatin1String("import")) {
    // No letters are set here. The import arrow is drawn further down, as is the restore arrow.
    colour = QColor(0xB5, 0x5D, 0x2C);
  } else if (kind == QLatin1String("help")) {
    // help keeps the default colour set above.
    letters = QStringLiteral("?");
  } else if (kind == QLatin1String("info")) {
    colour = QColor(0x2B, 0x7F, 0x8C);
    letters = QStringLiteral("i");
  } else if (kind == QLatin1String("copyright")) {
    colour = QColor(0x5A, 0x6B, 0x7D);
    letters = QStringLiteral("\u00a9");
  } else if (kind == QLatin1String("erase")) {
    colour = QColor(0xC0, 0x39, 0x2B);
    letters = QStringLiteral("\u00d7");
  } else if (kind == QLatin1String("restore")) {
    colour = QColor(0x3C, 0x8D, 0x5A);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // The disc fills the whole icon, less one pixel on each side.
  p.drawEllipse(r);
  if (kind == QLatin1String("restore")) {
    // A circular arrow: back to what it was.
    p.setPen(Line(Qt::white, 9 * unit));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree. This arc starts at 100 degrees and sweeps 290
    // counter-clockwise, leaving a 70-degree gap at the top right.
    p.drawArc(QRectF(26 * unit, 26 * unit, 48 * unit, 48 * unit), 100 * 16, 290 * 16);
    QPolygonF head;
    head << QPointF(30 * unit, 16 * unit) << QPointF(50 * unit, 26 * unit) << QPointF(32 * unit, 38 * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(head);
    return pixmap;
  }
  if (kind == QLatin1String("import")) {
    // An arrow down into a tray: data brought in from another archive.
    p.setPen(Line(Qt::white, 9 * unit));
    p.setBrush(Qt::NoBrush);
    // The same arrow and tray as the Importa command, multiplied by unit because the painter is
    // not scaled here.
    p.drawLine(QPointF(50 * unit, 20 * unit), QPointF(50 * unit, 58 * unit));
    p.drawLine(QPointF(36 * unit, 44 * unit), QPointF(50 * unit, 58 * unit));
    p.drawLine(QPointF(64 * unit, 44 * unit), QPointF(50 * unit, 58 * unit));
    QPolygonF tray;
    tray << QPointF(26 * unit, 58 * unit) << QPointF(26 * unit, 74 * unit) << QPointF(74 * unit, 74 * unit)
         << QPointF(74 * unit, 58 * unit);
    p.drawPolyline(tray);
    return pixmap;
  }
  // Text of more than one character, such as "PDF", is written at a third of the size, and a
  // single sign at two thirds. An empty string shows nothing.
  Text(p, r, letters, letters.size() > 1 ? size / 3.0 : size * 2 / 3.0, Qt::white);
  return pixmap;
}

// A rounded tile in the command's colour with its symbol in white. An unknown word gets the
// fallback colour and its first letter at half the size.
QPixmap CommandIcon(const QString& word, int size) {
  static const QHash<QString, QRgb> colours = {
      {QStringLiteral("Nuovo"), 0x3C8D5A},    {QStringLiteral("Salva"), 0x2E6DA4},  {QStringLiteral("Trova"), 0x7A4E9C},
      {QStringLiteral("Allega"), 0xB5852C},   {QStringLiteral("Anteprima"), 0x2B7F8C}, {QStringLiteral("Stampa"), 0x5A6B7D},
      {QStringLiteral("PDF"), 0xC0392B},      {QStringLiteral("Primo"), 0x1F4E8C},  {QStringLiteral("Indietro"), 0x1F4E8C},
      {QStringLiteral("Avanti"), 0x1F4E8C},   {QStringLiteral("Ultimo"), 0x1F4E8C}, {QStringLiteral("Excel"), 0x217346},
      {QStringLiteral("Guida"), 0x2E6DA4},    {QStringLiteral("Esci"), 0x9C3D4E},   {QStringLiteral("Duplica"), 0x3C8D5A},
      {QStringLiteral("Sospese"), 0xB5852C},  {QStringLiteral("Importa"), 0xB55D2C}, {QStringLiteral("Numerazione"), 0x5A6B7D},
      {QStringLiteral("Esporta"), 0x217346},  {QStringLiteral("RiepMensile"), 0x2B7F8C},
      {QStringLiteral("RiepTrimestrale"), 0x2B7F8C}, {QStringLiteral("RiepAnnuale"), 0x2B7F8C},
      {QStringLiteral("DaConfermare"), 0x8E44AD}, {QStringLiteral("DaEffettuare"), 0xB03A2E},
      {QStringLiteral("Effettuate"), 0x1E8449},
  };
  // value returns the fallback for a word missing from the table.
  const QColor colour = QColor::fromRgb(colours.value(word, 0x606060));
  QPixmap pixmap = Canvas(size, size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, size);
  // Lighter at the top, with the base colour at the bottom.
  g.setColorAt(0, colour.lighter(135));
  g.setColorAt(1, colour);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.2, size * 0.2);
  const auto& symbols = CommandSymbols();
  if (symbols.contains(word)) {
    // The symbol fills the middle 80%, 10% in from each edge. The command colour is passed as
    // paper, so cut-outs such as the diskette's label match the tile.
    DrawSymbol(p, symbols.value(word), size * 0.1, size * 0.1, size * 0.8, Qt::white, colour);
  } else {
    Text(p, QRectF(0, 0, size, size), word.left(1), size / 2.0, Qt::white);
  }
  return pixmap;
}

QPixmap CardPicture(const QString& name) {
  const QColor blue(0x2E, 0x6D, 0xA4), green(0x3C, 0x8D, 0x5A), gold(0xC0, 0x8A, 0x1E);
  // Each named picture has fixed pixel dimensions of its own and builds its own pixmap.
  if (name == QLatin1String("imgLocatore") || name == QLatin1String("imgConduttore")) {
    // The landlord: a person with the house he lets; the tenant: a person
    // with the key he was given.
    const bool landlord = name == QLatin1String("imgLocatore");
    const int w = 78, h = 84;
    QPixmap pixmap = Canvas(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = landlord ? blue : green;
    p.setPen(Qt::NoPen);
    p.setBrush(ink.lighter(185));
    // A pale disc sits behind the person, who stands on the left at x 35.
    p.drawEllipse(QRectF(2, 4, 66, 66));
    Person(p, 35, 10, 60, ink);
    if (landlord) {
      p.setBrush(Qt::white);
      // For the landlord, a white badge at the lower right holds a small house.
      p.drawEllipse(QRectF(44, 48, 34, 34));
      House(p, QRectF(49, 51, 24, 24), QColor(0xB5, 0x5D, 0x2C), Qt::white);
    } else {
      // For the tenant, a key: its ring is an 18-unit circle, with a shaft running down to the
      // right and two teeth.
      p.setPen(Line(gold, 5));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(44, 50, 18, 18));
      p.drawLine(QPointF(60, 65), QPointF(74, 79));
      p.drawLine(QPointF(68, 73), QPointF(63, 78));
      p.drawLine(QPointF(72, 77), QPointF(68, 81));
    }
    return pixmap;
  }
  if (name == QLatin1String("imgFirma")) {
    // A handwritten signature in blue ink over a faint line.
    const int w = 170, h = 58;
    QPixmap pixmap = Canvas(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(QColor(0xB8, 0xC4, 0xD0), 1));
    p.drawLine(QPointF(6, h - 8), QPointF(w - 4, h - 8));
    QPainterPath ink;
    // A capital with a loop, then the running letters and a closing flourish.
    ink.moveTo(12, 40);
    // A chain of cubic curves drawn as one stroke, each starting where the last one ended.
    ink.cubicTo(18, 10, 30, 4, 34, 14);
    ink.cubicTo(38, 24, 24, 44, 20, 46);
    ink.cubicTo(30, 30, 42, 22, 48, 30);
    ink.cubicTo(52, 36, 50, 42, 56, 40);
    ink.cubicTo(62, 38, 62, 28, 68, 28);
    ink.cubicTo(74, 28, 70, 42, 78, 40);
    ink.cubicTo(86, 38, 84, 24, 92, 26);
    ink.cubicTo(98, 28, 94, 40, 102, 40);
    ink.cubicTo(108, 40, 110, 18, 116, 12);
    ink.cubicTo(120, 8, 122, 16, 118, 28);
    ink.cubicTo(116, 36, 118, 42, 126, 38);
    ink.cubicTo(134, 34, 136, 30, 142, 32);
    // moveTo starts a second subpath, so the long underline stroke is not joined to the letters.
    ink.moveTo(16, 48);
    ink.cubicTo(60, 42, 110, 44, 160, 36);
    p.setPen(Line(QColor(0x1F, 0x3A, 0x7A), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ink);
    return pixmap;
  }
  if (name == QLatin1String("imgPenna")) {
    // A fountain pen lying aslant, its nib down to the left where it signed.
    const int side = 58;
    QPixmap pixmap = Canvas(side, side);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves near the bottom left and the axes turn 45 degrees, so the pen is drawn
    // along x and appears to rise to the upper right from its nib at the origin.
    p.translate(8, side - 8);
    p.rotate(-45);
    const QColor body(0x1E, 0x2A, 0x44), metal(0xC0, 0x8A, 0x1E);
    // The nib with its slit.
    QPolygonF nib;
    // The nib is a triangle with its point at the origin and its base 14 units along, 10 units
    // tall.
    nib << QPointF(0, 0) << QPointF(14, -5) << QPointF(14, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPolygon(nib);
    p.setPen(Line(body, 1));
    // The slit: a thin line along the nib's middle.
    p.drawLine(QPointF(2, 0), QPointF(11, 0));
    // The grip, the barrel, the band and the cap with its clip.
    p.setPen(Qt::NoPen);
    p.setBrush(body.lighter(140));
    p.drawRect(QRectF(14, -5, 8, 10));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(22, -6.5, 42, 13), 4, 4);
    p.setBrush(metal);
    p.drawRect(QRectF(38, -6.5, 3, 13));
    p.setPen(Line(metal, 2));
    // The clip: a line just above the cap, along its length.
    p.drawLine(QPointF(44, -8), QPointF(60, -8));
    return pixmap;
  }
  // The e-mail picture reuses the small icon at 34 pixels.
  if (name == QLatin1String("imgEmail")) return SmallIcon(QStringLiteral("email"), 34);
  if (name == QLatin1String("imgDocumento")) {
    // An identity card: the photograph and the lines of the particulars.
    const int w = 46, h = 34;
    QPixmap pixmap = Canvas(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(blue, 2));
    p.setBrush(QColor(0xEE, 0xF3, 0xF8));
    // A pale rounded card, then the photo box with a person inside it, and four lines of
    // particulars, the last of them shorter.
    p.drawRoundedRect(QRectF(1, 3, w - 2, h - 6), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(blue.lighter(160));
    p.drawRect(QRectF(5, 8, 14, 18));
    Person(p, 12, 10, 16, blue);
    TextLines(p, 23, 41, 11, 4, 4.5, blue, 2);
    return pixmap;
  }
  // Any other name gets a null QPixmap.
  return QPixmap();
}

}  // namespace domarel
