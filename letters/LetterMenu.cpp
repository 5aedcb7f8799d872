#include "LetterMenu.h"

#include "LetterKind.h"
#include "shell/Artwork.h"
#include "shell/HelpWindows.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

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
  p.drawPixmap(12, (height - (height - 16)) / 2, SectionPicture(QStringLiteral("Corrispondenza"), height - 16));
  QFont f(QStringLiteral("Verdana"), 22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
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
  p.drawPolyline(QPolygonF({QPointF(3.5, 3.5), QPointF(16.5, 13), QPointF(29.5, 3.5)}));
  return icon;
}

}  // namespace

TfrmCorrispondenza::TfrmCorrispondenza()
    : Page(QStringLiteral("frmCorrispondenza"), QString::fromLatin1(kLettersCaption)) {
  lblMemory()->setText(QStringLiteral("avvio"));
  rows_ = new MenuRows(this);
  FadeToWhiteBackground(this, QColor(0xA6, 0xC7, 0xE2));

  auto* outer = new QVBoxLayout(this);
  auto* container = new QWidget(this);
  container->setObjectName(QStringLiteral("panContainer"));
  container->setMaximumWidth(995);
  outer->addWidget(container, 0, Qt::AlignHCenter);
  auto* column = new QVBoxLayout(container);
  column->setContentsMargins(0, 0, 0, 0);

  imgLogo = new QLabel(container);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(LettersBanner(982, 96));
  column->addWidget(imgLogo, 0, Qt::AlignHCenter);

  auto* shpLettere = new QFrame(container);
  shpLettere->setObjectName(QStringLiteral("shpLettere"));
  shpLettere->setStyleSheet(
      QStringLiteral("QFrame#shpLettere { background: white; border: 1px solid #FFE4C4; border-radius: 4px; }"));
  column->addWidget(shpLettere, 1);
  auto* grid = new QGridLayout(shpLettere);
  grid->setContentsMargins(18, 8, 12, 8);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(0);

  QFont linkFont(QStringLiteral("Verdana"), 12);
  linkFont.setUnderline(true);
  int row = 0;
  for (const LetterKind& kind : LetterKinds()) {
    const QString word = QString::fromLatin1(kind.rowWord);
    auto* picture = new ClickLabel(QStringLiteral("cmd") + word, shpLettere);
    picture->setPixmap(RowIcon());
    picture->setCursor(Qt::PointingHandCursor);
    auto* link = new LinkLabel(QStringLiteral("lnk") + word, QString::fromUtf8(kind.menuCaption), shpLettere);
    link->setFont(linkFont);
    link->setLinkColour(Navy());
    link->setMinimumHeight(24);
    const QString token = QString::fromLatin1(kind.token);
    rows_->addRow(picture, link, [this, token] { rowClick(token); });
    grid->addWidget(picture, row, 0);
    grid->addWidget(link, row, 1);
    ++row;
  }
  grid->setColumnStretch(1, 1);

  imgGuida = new ClickLabel(QStringLiteral("imgGuida"), shpLettere);
  imgGuida->setPixmap(SmallIcon(QStringLiteral("help"), 29));
  imgGuida->setCursor(Qt::PointingHandCursor);
  imgEsci = new ClickLabel(QStringLiteral("imgEsci"), shpLettere);
  imgEsci->setPixmap(SmallIcon(QStringLiteral("exit"), 24));
  imgEsci->setCursor(Qt::PointingHandCursor);
  grid->addWidget(imgGuida, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignRight);
  grid->addWidget(imgEsci, row - 2, 2, 2, 1, Qt::AlignBottom | Qt::AlignRight);
  connect(imgGuida, &ClickLabel::clicked, this, Safe([this] { imgGuidaClick(); }));
  connect(imgEsci, &ClickLabel::clicked, this, Safe([this] { close(); }));

  // Over the background every row turns navy again.
  for (QWidget* w : {static_cast<QWidget*>(this), container, static_cast<QWidget*>(shpLettere),
                     static_cast<QWidget*>(imgLogo)})
    rows_->addBackground(w);
}

ClickLabel* TfrmCorrispondenza::rowPicture(const QString& word) const {
  return findChild<ClickLabel*>(QStringLiteral("cmd") + word);
}

LinkLabel* TfrmCorrispondenza::rowLink(const QString& word) const {
  return findChild<LinkLabel*>(QStringLiteral("lnk") + word);
}

void TfrmCorrispondenza::FormShow() { lblMemory()->setText(QStringLiteral("avvio")); }

void TfrmCorrispondenza::rowClick(const QString& token) {
  lblMemory()->setText(token);
  close();
}

void TfrmCorrispondenza::imgGuidaClick() {
  ShowHelp(this, QString::fromLatin1(kLettersHelpTopic), LettersHelpText());
}

void TfrmCorrispondenza::FormClose() {
  const QString t = token();
  if (t == QLatin1String("avvio")) {
    HandOver(this, QStringLiteral("frmAvvio"));
    return;
  }
  if (const LetterKind* kind = FindLetterKind(t)) {
    HandOver(this, QString::fromLatin1(kind->page));
    return;
  }
  hide();
}

}  // namespace domarel
