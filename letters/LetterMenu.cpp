/*
 * Builds the letters menu on top of DocumentMenu. The constructor paints a banner and an envelope
 * icon, then passes one row per entry of LetterKinds(), in table order; each row carries the
 * kind's control word, caption and token. When a row is chosen, pageOf turns the token back into
 * the kind's page name. The help command opens the same help as every letter page.
 */
#include "LetterMenu.h"

#include "LetterKind.h"
#include "ui/Artwork.h"
#include "shell/HelpWindows.h"

#include <QPainter>

namespace domarel {
namespace {

// The header: the section's picture and its name on a blue band.
QPixmap LettersBanner(int width, int height) {
  QPixmap banner(width, height);
  banner.fill(Qt::transparent);
  QPainter p(&banner);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, width, 0);
  g.setColorAt(0, QColor(0x19, 0x19, 0x70));
  g.setColorAt(1, QColor(0x46, 0x82, 0xB4));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, width, height), 6, 6);
  // The picture is height - 16 tall, so the y offset is 8: with the banner 96 high the picture is
  // 80 high and leaves 8 pixels above and below it.
  p.drawPixmap(12, (height - (height - 16)) / 2, SectionPicture(QStringLiteral("Corrispondenza"), height - 16));
  QFont f(QStringLiteral("Verdana"), 22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  // Both texts start 10 pixels past the band's height from the left edge. The name sits at the
  // bottom of the upper two thirds and the subtitle at the top of the lower third, so the two meet
  // at height * 2 / 3.
  p.drawText(QRect(height + 10, 0, width - height - 20, height * 2 / 3), Qt::AlignLeft | Qt::AlignBottom,
             QStringLiteral("Corrispondenza del Locatore"));
  QFont s(QStringLiteral("Verdana"), 11);
  p.setFont(s);
  p.setPen(QColor(0x9D, 0xF6, 0x44));
  p.drawText(QRect(height + 10, height * 2 / 3, width - height - 20, height / 3), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Lettere al Conduttore, agli uffici, al costruttore e al Sindaco"));
  return banner;
}

// The row icon: a small envelope.
QPixmap RowIcon() {
  QPixmap icon(33, 23);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1.4));
  p.setBrush(QColor(0xFF, 0xF8, 0xDC));
  p.drawRect(QRectF(3.5, 3.5, 26, 16));
  // The flap is a V drawn from the two top corners to a point below the middle of the envelope.
  p.drawPolyline(QPolygonF({QPointF(3.5, 3.5), QPointF(16.5, 13), QPointF(29.5, 3.5)}));
  return icon;
}

}  // namespace

TfrmCorrispondenza::TfrmCorrispondenza()
    : DocumentMenu(QStringLiteral("frmCorrispondenza"), QString::fromLatin1(kLettersCaption),
                   QColor(0xA6, 0xC7, 0xE2)) {
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  // The banner is drawn once, at a fixed 982 by 96, rather than following the menu's size.
  imgLogo->setPixmap(LettersBanner(982, 96));
  QList<DocumentMenuRow> rows;
  // The rows follow the table's order, and each carries the token that pageOf is later asked
  // about.
  for (const LetterKind& kind : LetterKinds())
    rows << DocumentMenuRow{QString::fromLatin1(kind.rowWord), QString::fromUtf8(kind.menuCaption),
                            QString::fromLatin1(kind.token)};
  build({QStringLiteral("QFrame#shpLettere { background: white; border: 1px solid #FFE4C4; border-radius: 4px; }"),
         QMargins(18, 8, 12, 8), 12, 24, 29, 24},
        imgLogo, rows, RowIcon());
}

void TfrmCorrispondenza::imgGuidaClick() {
  ShowHelp(this, QString::fromLatin1(kLettersHelpTopic), LettersHelpText());
}

// A token with no kind yields an empty page name.
QString TfrmCorrispondenza::pageOf(const QString& token) const {
  const LetterKind* kind = FindLetterKind(token);
  return kind ? QString::fromLatin1(kind->page) : QString();
}

}  // namespace domarel
