#include "Artwork.h"

#include <QDate>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace domarel {
namespace {

struct Tile {
  QColor colour;
  QString letters;
};

const QHash<QString, Tile>& Tiles() {
  static const QHash<QString, Tile> tiles = {
      {QStringLiteral("Locatori"), {QColor(0x2E, 0x6D, 0xA4), QStringLiteral("Lo")}},
      {QStringLiteral("Conduttori"), {QColor(0x3C, 0x8D, 0x5A), QStringLiteral("Co")}},
      {QStringLiteral("Immobili"), {QColor(0xB5, 0x5D, 0x2C), QStringLiteral("Im")}},
      {QStringLiteral("Ricevute"), {QColor(0x7A, 0x4E, 0x9C), QStringLiteral("Ri")}},
      {QStringLiteral("Avvisi"), {QColor(0xC0, 0x8A, 0x1E), QStringLiteral("Av")}},
      {QStringLiteral("Contratti"), {QColor(0x2B, 0x7F, 0x8C), QStringLiteral("Ct")}},
      {QStringLiteral("Corrispondenza"), {QColor(0x9C, 0x3D, 0x4E), QStringLiteral("Le")}},
      {QStringLiteral("Scadenzario"), {QColor(0xD0, 0x5A, 0x3A), QStringLiteral("Sc")}},
      {QStringLiteral("Storico"), {QColor(0x5A, 0x6B, 0x7D), QStringLiteral("At")}},
      {QStringLiteral("Elide"), {QColor(0x1F, 0x4E, 0x8C), QStringLiteral("F24")}},
  };
  return tiles;
}

void DrawHouse(QPainter& p, const QRectF& r, const QColor& colour) {
  QPainterPath roof;
  roof.moveTo(r.left(), r.top() + r.height() * 0.45);
  roof.lineTo(r.center().x(), r.top());
  roof.lineTo(r.right(), r.top() + r.height() * 0.45);
  roof.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(roof);
  const QRectF body(r.left() + r.width() * 0.15, r.top() + r.height() * 0.42, r.width() * 0.7, r.height() * 0.58);
  p.drawRect(body);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(body.center().x() - body.width() * 0.12, body.bottom() - body.height() * 0.55,
                    body.width() * 0.24, body.height() * 0.55));
}

}  // namespace

QPixmap SectionPicture(const QString& word, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const Tile tile = Tiles().value(word, Tile{QColor(0x60, 0x60, 0x60), word.left(2)});
  QLinearGradient g(0, 0, 0, size);
  g.setColorAt(0, tile.colour.lighter(130));
  g.setColorAt(1, tile.colour);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), size * 0.18, size * 0.18);
  DrawHouse(p, QRectF(size * 0.22, size * 0.14, size * 0.56, size * 0.42), QColor(255, 255, 255, 210));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(size / 4);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, size * 0.58, size, size * 0.36), Qt::AlignCenter, tile.letters);
  return pixmap;
}

QPixmap ProductLogo(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal h = height * 0.55;
  DrawHouse(p, QRectF((width - h) / 2, height * 0.06, h, h), QColor(0x2E, 0x6D, 0xA4));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(height / 6);
  p.setFont(f);
  p.setPen(QColor(0x1F, 0x3A, 0x5A));
  p.drawText(QRectF(0, height * 0.66, width, height * 0.3), Qt::AlignCenter, QStringLiteral("Domarel 4.0"));
  return pixmap;
}

QPixmap SmallIcon(const QString& kind, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1, 1, size - 2, size - 2);
  QColor colour(0x2E, 0x6D, 0xA4);
  QString letters;
  if (kind == QLatin1String("pdf")) {
    colour = QColor(0xC0, 0x39, 0x2B);
    letters = QStringLiteral("PDF");
  } else if (kind == QLatin1String("email")) {
    p.setPen(QPen(colour, size / 14.0));
    p.setBrush(Qt::white);
    const QRectF env = r.adjusted(0, size * 0.2, 0, -size * 0.2);
    p.drawRect(env);
    p.drawLine(env.topLeft(), env.center());
    p.drawLine(env.topRight(), env.center());
    return pixmap;
  } else if (kind == QLatin1String("web")) {
    p.setPen(QPen(colour, size / 14.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    p.drawEllipse(r.adjusted(size * 0.3, 2, -size * 0.3, -2));
    p.drawLine(QPointF(2, size / 2.0), QPointF(size - 2, size / 2.0));
    return pixmap;
  } else if (kind == QLatin1String("today")) {
    // A calendar leaf with today's day.
    const QRectF leaf = r.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.04);
    p.setPen(QPen(colour, size / 14.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(leaf, size * 0.08, size * 0.08);
    p.setBrush(colour);
    p.drawRect(QRectF(leaf.left(), leaf.top(), leaf.width(), leaf.height() * 0.28));
    QFont day(QStringLiteral("DejaVu Sans"));
    day.setBold(true);
    day.setPixelSize(size * 2 / 5);
    p.setFont(day);
    p.drawText(leaf.adjusted(0, leaf.height() * 0.28, 0, 0), Qt::AlignCenter, QString::number(QDate::currentDate().day()));
    return pixmap;
  } else if (kind == QLatin1String("logo")) {
    // A framed picture: a sun over a hill.
    const QRectF frame = r.adjusted(size * 0.06, size * 0.14, -size * 0.06, -size * 0.14);
    p.setPen(QPen(colour, size / 14.0));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xC5, 0x18));
    p.drawEllipse(QPointF(frame.left() + frame.width() * 0.3, frame.top() + frame.height() * 0.35), size * 0.1, size * 0.1);
    p.setBrush(QColor(0x3C, 0x8D, 0x5A));
    QPainterPath hill;
    hill.moveTo(frame.bottomLeft());
    hill.quadTo(QPointF(frame.center().x() + size * 0.1, frame.top() + frame.height() * 0.2), frame.bottomRight());
    hill.closeSubpath();
    p.drawPath(hill);
    return pixmap;
  } else if (kind == QLatin1String("check")) {
    colour = QColor(0x3C, 0x8D, 0x5A);
    letters = QStringLiteral("\u2713");
  } else if (kind == QLatin1String("import")) {
    colour = QColor(0xB5, 0x5D, 0x2C);
    letters = QStringLiteral("\u2193");
  } else if (kind == QLatin1String("help")) {
    letters = QStringLiteral("?");
  } else if (kind == QLatin1String("info")) {
    letters = QStringLiteral("i");
  } else if (kind == QLatin1String("copyright")) {
    letters = QStringLiteral("\u00a9");
  } else if (kind == QLatin1String("exit")) {
    colour = QColor(0x9C, 0x3D, 0x4E);
    letters = QStringLiteral("\u00d7");
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(r);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(letters.size() > 1 ? size / 3 : size * 2 / 3);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, letters);
  return pixmap;
}

QPixmap CommandIcon(const QString& word, int size) {
  struct Look {
    const char* word;
    QRgb colour;
    const char* glyph;
  };
  static const Look kLooks[] = {
      {"Nuovo", 0x3C8D5A, "+"},      {"Salva", 0x2E6DA4, "\u2713"},  {"Trova", 0x7A4E9C, "?"},
      {"Allega", 0xB5852C, "\u2709"}, {"Anteprima", 0x2B7F8C, "\u25a1"}, {"Stampa", 0x5A6B7D, "\u2261"},
      {"PDF", 0xC0392B, "PDF"},      {"Primo", 0x1F4E8C, "|\u25c0"}, {"Indietro", 0x1F4E8C, "\u25c0"},
      {"Avanti", 0x1F4E8C, "\u25b6"}, {"Ultimo", 0x1F4E8C, "\u25b6|"}, {"Excel", 0x217346, "X"},
      {"Guida", 0x2E6DA4, "i"},      {"Esci", 0x9C3D4E, "\u00d7"},   {"Duplica", 0x3C8D5A, "2"},
      {"Sospese", 0xB5852C, "\u20ac"},  {"Importa", 0xB55D2C, "\u2193"}, {"Numerazione", 0x5A6B7D, "#"},
      {"Esporta", 0x217346, "X"},      {"RiepMensile", 0x2B7F8C, "M"}, {"RiepTrimestrale", 0x2B7F8C, "T"},
      {"RiepAnnuale", 0x2B7F8C, "A"},
  };
  QColor colour(0x60, 0x60, 0x60);
  QString glyph = word.left(1);
  for (const auto& look : kLooks)
    if (word == QLatin1String(look.word)) {
      colour = QColor::fromRgb(look.colour);
      glyph = QString::fromUtf8(look.glyph);
    }
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, size);
  g.setColorAt(0, colour.lighter(135));
  g.setColorAt(1, colour);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.2, size * 0.2);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(glyph.size() > 2 ? size / 3 : size / 2);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
  return pixmap;
}

}  // namespace domarel
