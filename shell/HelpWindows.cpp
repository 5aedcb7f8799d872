/*
 * Builds three small dialogs: the user guide, the product information and the splash. In each, a
 * link text and a small picture beside it run the same action on a click, and a Chiudi button
 * closes the dialog. The guide's link opens the PDF guide from the program folder, the information
 * dialog's link opens a mail to the support address, and the splash's link opens the product web
 * site. The guide is fixed at 676 by 598 each time it goes from hidden to shown. The other two are
 * fixed at their layout's size hint when they are built.
 */
#include "HelpWindows.h"

#include "ui/Artwork.h"
#include "common/TMisc.h"
#include "common/ProgramFolder.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace domarel {
namespace {

QPushButton* CloseButton(QDialog* dialog) {
  auto* b = NamedButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), dialog);
  QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::close);
  return b;
}

// A link text with its picture: both do the same on a click.
void WireLink(LinkLabel* link, ClickLabel* picture, std::function<void()> action) {
  // Both connections use the link as context, so they are dropped when the link is destroyed.
  QObject::connect(link, &ClickLabel::clicked, link, Safe(action));
  QObject::connect(picture, &ClickLabel::clicked, link, Safe(action));
  // Pressing the picture turns the link orange and releasing it turns it dark blue, so the picture
  // gives the same press feedback as the text.
  QObject::connect(picture, &ClickLabel::pressed, link, [link] { link->setLinkColour(LinkLabel::Orange()); });
  QObject::connect(picture, &ClickLabel::released, link, [link] { link->setLinkColour(LinkLabel::DarkBlue()); });
}

// Equal stretches on both sides keep the picture and link centred as a pair.
QHBoxLayout* LinkRow(ClickLabel* picture, LinkLabel* link) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(picture);
  row->addWidget(link);
  row->addStretch();
  return row;
}

}  // namespace

TfrmGuida::TfrmGuida(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software")) {
  // The background fades from light blue to white.
  FadeToWhiteBackground(this, QColor(0xA6, 0xC7, 0xE2));
  auto* layout = new QVBoxLayout(this);
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(ProductLogo(200, 90));
  imgLogo->setAlignment(Qt::AlignCenter);
  // The title starts with placeholder text. Plain text makes any topic name show literally, and
  // word wrap lets a long topic take several lines.
  lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setTextFormat(Qt::PlainText);
  lblTitolo->setWordWrap(true);
  QFont title(QStringLiteral("Arial"), 16);
  title.setBold(true);
  lblTitolo->setFont(title);
  lblTitolo->setStyleSheet(QStringLiteral("color: crimson;"));
  txtGuida = new QPlainTextEdit(this);
  txtGuida->setObjectName(QStringLiteral("txtGuida"));
  txtGuida->setReadOnly(true);
  txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont body(QStringLiteral("Verdana"), 12);
  body.setBold(true);
  txtGuida->setFont(body);
  lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
  imgPDF = new ClickLabel(QStringLiteral("imgPDF"), this);
  imgPDF->setPixmap(SmallIcon(QStringLiteral("pdf")));
  btnChiudi = CloseButton(this);
  layout->addWidget(imgLogo);
  layout->addWidget(lblTitolo);
  // Stretch factor 1 gives the guide text all spare height.
  layout->addWidget(txtGuida, 1);
  layout->addLayout(LinkRow(imgPDF, lnkWeb));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnChiudi);
  layout->addLayout(buttons);
  WireLink(lnkWeb, imgPDF, [this] { lnkWebClick(); });
}

void TfrmGuida::lnkWebClick() {
  // Puts the link back in dark blue, whatever colour a press left it, before the file is opened.
  lnkWeb->setLinkColour(LinkLabel::DarkBlue());
  TMisc::OpenFile(ProgramPath(QString::fromLatin1(kUserGuideFile)));
}

void TfrmGuida::setVisible(bool visible) {
  // Sized before it is shown, so that it is placed at its own size.
  if (visible && !isVisible()) FixCentred(*this, QSize(676, 598));
  // The size is set only on the change from hidden to shown, so hiding, or showing an already
  // visible dialog, leaves the geometry alone.
  Dialog::setVisible(visible);
}

void TfrmGuida::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  // Each showing starts the guide text at its top.
  txtGuida->moveCursor(QTextCursor::Start);
}

TfrmInfo::TfrmInfo(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Domarel 4.0")) {
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Domarel 4.0"), this);
  heading->setObjectName(QStringLiteral("lblIntestazione"));
  QFont f(QStringLiteral("Arial"), 18);
  f.setBold(true);
  heading->setFont(f);
  heading->setAlignment(Qt::AlignCenter);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("imgProdotto"));
  picture->setPixmap(ProductLogo());
  picture->setAlignment(Qt::AlignCenter);
  auto* text = new QLabel(QStringLiteral("Gestione di immobili in locazione per locatori privati.\n"
                                         "Per informazioni e assistenza scrivere a:"),
                          this);
  text->setObjectName(QStringLiteral("imgInformazioni"));
  text->setAlignment(Qt::AlignCenter);
  lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), QString::fromLatin1(kSupportEmail), this);
  imgEmail = new ClickLabel(QStringLiteral("imgEmail"), this);
  imgEmail->setPixmap(SmallIcon(QStringLiteral("email")));
  btnChiudi = CloseButton(this);
  layout->addWidget(heading);
  layout->addWidget(picture);
  layout->addWidget(text);
  layout->addLayout(LinkRow(imgEmail, lnkWeb));
  layout->addWidget(btnChiudi, 0, Qt::AlignCenter);
  WireLink(lnkWeb, imgEmail, [this] { lnkWebClick(); });
  // Fixed at the size the finished layout asks for, so this dialog cannot be resized.
  setFixedSize(sizeHint());
}

void TfrmInfo::lnkWebClick() {
  lnkWeb->setLinkColour(LinkLabel::DarkBlue());
  // The mail is addressed to the support address, with the product as its subject and an opening
  // request line as its body.
  TMisc::OpenMail(QString::fromLatin1(kSupportEmail), QStringLiteral("Software Domarel 4.0"),
                  QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

TfrmSplash::TfrmSplash(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmSplash"), QStringLiteral(" Domarel 4.0 - Velmora")) {
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("imgSplash"));
  // The splash picture is the product logo drawn at 480 by 300.
  picture->setPixmap(ProductLogo(480, 300));
  layout->addWidget(picture);
  lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), QString::fromLatin1(kProductWebSite), this);
  imgWeb = new ClickLabel(QStringLiteral("imgWeb"), this);
  imgWeb->setPixmap(SmallIcon(QStringLiteral("web")));
  btnChiudi = CloseButton(this);
  layout->addLayout(LinkRow(imgWeb, lnkWeb));
  layout->addWidget(btnChiudi, 0, Qt::AlignCenter);
  WireLink(lnkWeb, imgWeb, [this] { lnkWebClick(); });
  setFixedSize(sizeHint());
}

void TfrmSplash::lnkWebClick() {
  lnkWeb->setLinkColour(LinkLabel::DarkBlue());
  // Opens the product web site address as a URL.
  TMisc::Open(QUrl(QString::fromLatin1(kProductWebSite)));
}

}  // namespace domarel
