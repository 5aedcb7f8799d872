#include "ContractMenu.h"

#include "ContractArtwork.h"
#include "ContractKind.h"
#include "shell/Artwork.h"
#include "shell/HelpWindows.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace domarel {

TfrmContratti::TfrmContratti() : Page(QStringLiteral("frmContratti"), QString::fromLatin1(kContractsCaption)) {
  lblMemory()->setText(QStringLiteral("avvio"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  QLinearGradient gradient(0, 0, 0, 800);
  gradient.setColorAt(0, QColor(0x7C, 0x98, 0xAE));
  gradient.setColorAt(1, Qt::white);
  pal.setBrush(QPalette::Window, gradient);
  setPalette(pal);

  auto* outer = new QVBoxLayout(this);
  auto* container = new QWidget(this);
  container->setObjectName(QStringLiteral("panContainer"));
  container->setMaximumWidth(995);
  outer->addWidget(container, 0, Qt::AlignHCenter);
  auto* column = new QVBoxLayout(container);
  column->setContentsMargins(0, 0, 0, 0);

  imgLogo = new ClickLabel(QStringLiteral("imgLogo"), container);
  imgLogo->setCursor(Qt::ArrowCursor);
  imgLogo->setPixmap(ContractsBanner(978, 110));
  column->addWidget(imgLogo, 0, Qt::AlignHCenter);

  auto* shpLettere = new QFrame(container);
  shpLettere->setObjectName(QStringLiteral("shpLettere"));
  shpLettere->setStyleSheet(QStringLiteral("QFrame#shpLettere { background: white; border-radius: 4px; }"));
  column->addWidget(shpLettere, 1);
  auto* grid = new QGridLayout(shpLettere);
  grid->setContentsMargins(18, 10, 12, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(0);

  QFont linkFont(QStringLiteral("Verdana"), 13);
  linkFont.setUnderline(true);
  int row = 0;
  for (const ContractKind& kind : ContractKinds()) {
    const QString word = QString::fromLatin1(kind.rowWord);
    auto* picture = new ClickLabel(QStringLiteral("cmd") + word, shpLettere);
    picture->setPixmap(ContractRowIcon());
    auto* link = new LinkLabel(QStringLiteral("lnk") + word, QString::fromUtf8(kind.menuCaption), shpLettere);
    link->setFont(linkFont);
    link->setLinkColour(Navy());
    link->setMinimumHeight(26);
    const QString token = QString::fromLatin1(kind.menuToken);
    for (ClickLabel* control : {picture, static_cast<ClickLabel*>(link)}) {
      control->setMouseTracking(true);
      control->installEventFilter(this);
      rowOf_[control] = link;
      // Pressed orange, released navy, on the row's link wherever the mouse is.
      connect(control, &ClickLabel::pressed, link, [link] { link->setLinkColour(Orange()); });
      connect(control, &ClickLabel::released, link, [link] { link->setLinkColour(Navy()); });
      connect(control, &ClickLabel::clicked, this, Safe([this, token] { rowClick(token); }));
    }
    grid->addWidget(picture, row, 0);
    grid->addWidget(link, row, 1);
    ++row;
  }
  grid->setColumnStretch(1, 1);

  imgGuida = new ClickLabel(QStringLiteral("imgGuida"), shpLettere);
  imgGuida->setPixmap(SmallIcon(QStringLiteral("help"), 36));
  imgEsci = new ClickLabel(QStringLiteral("imgEsci"), shpLettere);
  imgEsci->setPixmap(SmallIcon(QStringLiteral("exit"), 36));
  grid->addWidget(imgGuida, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignRight);
  grid->addWidget(imgEsci, row - 2, 2, 2, 1, Qt::AlignBottom | Qt::AlignRight);
  connect(imgGuida, &ClickLabel::clicked, this, Safe([this] { imgGuidaClick(); }));
  connect(imgEsci, &ClickLabel::clicked, this, Safe([this] { close(); }));

  // Over the background every row turns navy again.
  for (QWidget* w : {static_cast<QWidget*>(this), container, static_cast<QWidget*>(shpLettere),
                     static_cast<QWidget*>(imgLogo)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
    background_ << w;
  }
}

ClickLabel* TfrmContratti::rowPicture(const QString& word) const {
  return findChild<ClickLabel*>(QStringLiteral("cmd") + word);
}

LinkLabel* TfrmContratti::rowLink(const QString& word) const { return findChild<LinkLabel*>(QStringLiteral("lnk") + word); }

void TfrmContratti::allNavy() {
  for (LinkLabel* link : rowOf_) link->setLinkColour(Navy());
}

bool TfrmContratti::eventFilter(QObject* watched, QEvent* event) {
  if (LinkLabel* link = rowOf_.value(watched)) {
    if (event->type() == QEvent::MouseMove) {
      if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) link->setLinkColour(Crimson());
      return true;  // not on to the background under the row
    }
  } else if (event->type() == QEvent::MouseMove && background_.contains(watched)) {
    allNavy();
  }
  return Page::eventFilter(watched, event);
}

void TfrmContratti::FormShow() { lblMemory()->setText(QStringLiteral("avvio")); }

void TfrmContratti::rowClick(const QString& menuToken) {
  lblMemory()->setText(menuToken);
  close();
}

void TfrmContratti::imgGuidaClick() {
  ShowHelp(this, QString::fromLatin1(kContractsHelpTopic), ContractsHelpText());
}

void TfrmContratti::FormClose() {
  const QString t = token();
  if (t == QLatin1String("avvio")) {
    HandOver(this, QStringLiteral("frmAvvio"));
    return;
  }
  if (const ContractKind* kind = FindContractKindByMenuToken(t)) {
    HandOver(this, QString::fromLatin1(kind->page));
    return;
  }
  hide();  // a token of no row shows nothing
}

}  // namespace domarel
