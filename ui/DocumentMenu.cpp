/*
 * Builds a document menu page and routes its close to the chosen page. lblMemory holds the chosen
 * token: "avvio" on construction and on each show, and a row's token after that row is clicked.
 * build lays out the banner, one picture and one link per row in a grid, and the help and exit
 * pictures beside the rows. A row click stores its token and closes the page. FormClose then reads
 * the token and hands over to the main menu for "avvio", to the page the subclass's pageOf
 * returns, or only hides the page when pageOf returns empty.
 */
#include "DocumentMenu.h"

#include "Artwork.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

namespace domarel {

DocumentMenu::DocumentMenu(const QString& name, const QString& caption, const QColor& background)
    : Page(name, caption) {
  lblMemory()->setText(QStringLiteral("avvio"));
  rows_ = new MenuRows(this);
  FadeToWhiteBackground(this, background);
}

void DocumentMenu::build(const DocumentMenuLook& look, QWidget* logo, const QList<DocumentMenuRow>& rows,
                         const QPixmap& rowIcon) {
  auto* outer = new QVBoxLayout(this);
  auto* container = new QWidget(this);
  container->setObjectName(QStringLiteral("panContainer"));
  // The content column is held to at most 995 pixels and centred, however wide the page grows.
  container->setMaximumWidth(995);
  outer->addWidget(container, 0, Qt::AlignHCenter);
  auto* column = new QVBoxLayout(container);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(logo, 0, Qt::AlignHCenter);

  auto* shpLettere = new QFrame(container);
  shpLettere->setObjectName(QStringLiteral("shpLettere"));
  shpLettere->setStyleSheet(look.frameStyle);
  column->addWidget(shpLettere, 1);
  auto* grid = new QGridLayout(shpLettere);
  grid->setContentsMargins(look.frameMargins);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(0);

  QFont linkFont(QStringLiteral("Verdana"), look.linkPointSize);
  linkFont.setUnderline(true);
  int row = 0;
  for (const DocumentMenuRow& r : rows) {
    auto* picture = new ClickLabel(QStringLiteral("cmd") + r.word, shpLettere);
    picture->setPixmap(rowIcon);
    auto* link = new LinkLabel(QStringLiteral("lnk") + r.word, r.caption, shpLettere);
    link->setFont(linkFont);
    link->setLinkColour(Navy());
    link->setMinimumHeight(look.linkMinHeight);
    const QString token = r.token;
    // The token is copied into the lambda so each row keeps its own value after the loop moves on.
    rows_->addRow(picture, link, [this, token] { rowClick(token); });
    grid->addWidget(picture, row, 0);
    grid->addWidget(link, row, 1);
    ++row;
  }
  // Only the link column stretches, so the pictures keep their width and the help and exit column
  // stays at the right edge.
  grid->setColumnStretch(1, 1);

  imgGuida = new ClickLabel(QStringLiteral("imgGuida"), shpLettere);
  imgGuida->setPixmap(SmallIcon(QStringLiteral("help"), look.helpIconSize));
  imgEsci = new ClickLabel(QStringLiteral("imgEsci"), shpLettere);
  imgEsci->setPixmap(SmallIcon(QStringLiteral("exit"), look.exitIconSize));
  // Help spans the first two rows at the top; exit spans the last two at the bottom, for example
  // rows 3 and 4 when there are five rows.
  grid->addWidget(imgGuida, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignRight);
  grid->addWidget(imgEsci, row - 2, 2, 2, 1, Qt::AlignBottom | Qt::AlignRight);
  connect(imgGuida, &ClickLabel::clicked, this, Safe([this] { imgGuidaClick(); }));
  connect(imgEsci, &ClickLabel::clicked, this, Safe([this] { close(); }));

  // Over the background every row turns navy again.
  for (QWidget* w : {static_cast<QWidget*>(this), container, static_cast<QWidget*>(shpLettere), logo})
    rows_->addBackground(w);
}

ClickLabel* DocumentMenu::rowPicture(const QString& word) const {
  return findChild<ClickLabel*>(QStringLiteral("cmd") + word);
}

LinkLabel* DocumentMenu::rowLink(const QString& word) const {
  return findChild<LinkLabel*>(QStringLiteral("lnk") + word);
}

// Reset on every show, so a row chosen on an earlier visit does not send a plain close to that
// row's page.
void DocumentMenu::FormShow() { lblMemory()->setText(QStringLiteral("avvio")); }

void DocumentMenu::rowClick(const QString& token) {
  lblMemory()->setText(token);
  close();
}

void DocumentMenu::FormClose() {
  const QString t = token();
  if (t == QLatin1String("avvio")) {
    HandOver(this, QStringLiteral("frmAvvio"));
    return;
  }
  // The subclass maps the token to a page name; an empty name means the token matches no row.
  const QString page = pageOf(t);
  if (!page.isEmpty()) {
    HandOver(this, page);
    return;
  }
  hide();  // a token of no row shows nothing
}

}  // namespace domarel
