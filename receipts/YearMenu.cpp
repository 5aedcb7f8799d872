/*
 * Implements a section's year menu. The user types a year and opens that year's card, or opens the
 * statistics page. Each entry writes a token into lblMemory and closes the page, and FormClose
 * then shows the page that token names, so moving between pages happens only on close. The
 * YearSection reference supplies every page name, caption, token and path, which lets one class
 * serve any section, with TfrmMenuRicevute being the receipts one. RegisterYearMenu registers the
 * menu and also wires the section card's numbering and reason commands.
 */
#include "YearMenu.h"

#include "common/Clock.h"
#include "NumberingStartDialog.h"
#include "PaymentReasonsDialog.h"
#include "ReceiptsHelp.h"
#include "common/ProgramFolder.h"
#include "ui/Artwork.h"
#include "shell/HelpWindows.h"
#include "ui/RecordCard.h"

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QVBoxLayout>

namespace domarel {
namespace {

// Plain-text format keeps the section's captions from being read as rich text.
QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// This menu's button style: at least 120 by 32 and Verdana 10.
QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
  return NamedButton(name, text, parent, [](QPushButton& b) {
    b.setMinimumSize(120, 32);
    b.setFont(QFont(QStringLiteral("Verdana"), 10));
  });
}

// Turns each UTF-8 help paragraph into a QString and joins them in their stored order.
QString HelpText() {
  QStringList paragraphs;
  for (const char* p : ReceiptsHelpParagraphs()) paragraphs << QString::fromUtf8(p);
  return JoinHelpParagraphs(paragraphs);
}

}  // namespace

// lblMemory starts as "avvio" here and in FormShow, so closing without choosing an entry leads
// back to frmAvvio.
YearMenu::YearMenu(const YearSection& section)
    : Page(QString::fromLatin1(section.menuPage), QString::fromUtf8(section.menuCaption)), section_(section) {
  lblMemory()->setText(QStringLiteral("avvio"));
  FadeToWhiteBackground(this, QColor(0x7C, 0x98, 0xAE));

  auto* outer = new QVBoxLayout(this);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setStyleSheet(QStringLiteral("QFrame#panContainer { background: white; border-radius: 6px; }"));
  panel->setMaximumWidth(820);
  outer->addStretch();
  outer->addWidget(panel, 0, Qt::AlignHCenter);
  outer->addStretch();
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(28, 20, 28, 16);
  layout->setSpacing(12);

  // Title: the section picture and the section's name.
  const QString heading = QString::fromUtf8(section.menuCaption).section(QStringLiteral(" - "), 1);
  layout->addLayout(EntryHeading(panel, SectionPicture(QString::fromLatin1(section.picture), 72), heading));

  lblInformazioni = Label(QStringLiteral("lblInformazioni"), QString::fromUtf8(section.menuInformation), panel);
  lblInformazioni->setWordWrap(true);
  QFont info(QStringLiteral("Verdana"), 11);
  lblInformazioni->setFont(info);
  layout->addWidget(lblInformazioni);

  auto* line = new QFrame(panel);
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet(QStringLiteral("color: #9fb3c8;"));
  layout->addWidget(line);

  QFont entryFont(QStringLiteral("Verdana"), 11);
  entryFont.setBold(true);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(14);
  intAnnoFatture = Label(QStringLiteral("intAnnoFatture"), QString::fromUtf8(section.archiveEntry), panel);
  intAnnoFatture->setFont(entryFont);
  titAnnoFatture = Label(QStringLiteral("titAnnoFatture"), QStringLiteral("Anno:"), panel);
  titAnnoFatture->setFont(info);
  txtAnnoFatture = new TEdit(QStringLiteral("txtAnnoFatture"), panel);
  txtAnnoFatture->setTypingLimit(4);
  QFont yearFont(QStringLiteral("Verdana"), 12);
  yearFont.setBold(true);
  txtAnnoFatture->setFont(yearFont);
  txtAnnoFatture->setAlignment(Qt::AlignCenter);
  txtAnnoFatture->setFixedWidth(QFontMetrics(yearFont).horizontalAdvance(QStringLiteral("00000")) + 16);
  btnApriFatture = Button(QStringLiteral("btnApriFatture"), QStringLiteral("Apri"), panel);
  intAnnoRiepStats = Label(QStringLiteral("intAnnoRiepStats"), QStringLiteral("Grafici statistici incassi mensili:"), panel);
  intAnnoRiepStats->setFont(entryFont);
  btnApriRiepStats = Button(QStringLiteral("btnApriRiepStats"), QStringLiteral("Apri"), panel);
  grid->addWidget(intAnnoFatture, 0, 0);
  grid->addWidget(titAnnoFatture, 0, 1, Qt::AlignRight);
  grid->addWidget(txtAnnoFatture, 0, 2);
  grid->addWidget(btnApriFatture, 0, 3);
  grid->addWidget(intAnnoRiepStats, 1, 0);
  grid->addWidget(btnApriRiepStats, 1, 3);
  grid->setColumnStretch(0, 1);
  layout->addLayout(grid);

  auto* bar = new QHBoxLayout;
  imgGuida = new ClickLabel(QStringLiteral("imgGuida"), panel);
  imgGuida->setPixmap(SmallIcon(QStringLiteral("help"), 40));
  imgGuida->setToolTip(QStringLiteral("Guida"));
  imgEsci = new ClickLabel(QStringLiteral("imgEsci"), panel);
  imgEsci->setPixmap(SmallIcon(QStringLiteral("exit"), 40));
  imgEsci->setToolTip(QStringLiteral("Esci"));
  bar->addWidget(imgGuida);
  bar->addStretch();
  bar->addWidget(imgEsci);
  layout->addSpacing(8);
  layout->addLayout(bar);

  // Tab order runs from the year field to its Apri and then to the statistics Apri.
  setTabOrder(txtAnnoFatture, btnApriFatture);
  setTabOrder(btnApriFatture, btnApriRiepStats);

  // The digit filter is given a callback that moves focus to the year's Apri button.
  DigitKeyFilter(txtAnnoFatture, [this] { btnApriFatture->setFocus(); });
  connect(btnApriFatture, &QPushButton::clicked, this, Safe([this] { btnApriFattureClick(); }));
  connect(btnApriRiepStats, &QPushButton::clicked, this, Safe([this] { btnApriRiepStatsClick(); }));
  connect(imgGuida, &ClickLabel::clicked, this, Safe([this] { imgGuidaClick(); }));
  connect(imgEsci, &ClickLabel::clicked, this, Safe([this] { imgEsciClick(); }));
}

// Resetting the token on each showing stops the previous visit's choice from being replayed when
// the page closes again.
void YearMenu::FormShow() {
  lblMemory()->setText(QStringLiteral("avvio"));
  txtAnnoFatture->propose(Today().toString(QStringLiteral("yyyy")));
}

void YearMenu::btnApriFattureClick() {
  // Exactly four digits 0-9 as typed, before any path is built: blanks,
  // other digits and path characters all get the warning.
  const QString year = txtAnnoFatture->text();
  if (!IsFourDigitYear(year)) {
    ShowWarning(kYearWarning);
    txtAnnoFatture->setFocus();
    return;
  }
  // The card's file path, year and window title are set before the menu closes, so the card
  // already belongs to the chosen year when FormClose shows it.
  const QString card = QString::fromLatin1(section_.cardPage);
  SetPageField(card, QStringLiteral("lblFile"), YearFilePath(section_, year));
  SetPageField(card, QStringLiteral("lblAnno"), year);
  GlobalForm(card).setWindowTitle(QString::fromUtf8(section_.cardCaption) + year);
  lblMemory()->setText(QString::fromLatin1(section_.cardToken));
  close();
}

// The typed year is not passed on, because the statistics page asks for its own year.
void YearMenu::btnApriRiepStatsClick() {
  lblMemory()->setText(QString::fromLatin1(section_.statsToken));
  close();
}

void YearMenu::imgGuidaClick() { ShowHelp(this, QString::fromUtf8(kReceiptsHelpTopic), HelpText()); }

void YearMenu::imgEsciClick() { close(); }

// "avvio" is checked first, then the card token and then the stats token. A token that matches
// none of them shows no page.
void YearMenu::FormClose() {
  const QString t = token();
  QString target;
  if (t == u"avvio") target = QStringLiteral("frmAvvio");
  else if (t == QLatin1String(section_.cardToken)) target = QString::fromLatin1(section_.cardPage);
  else if (t == QLatin1String(section_.statsToken)) target = QString::fromLatin1(section_.statsPage);
  if (!target.isEmpty()) ShowPage(GlobalForm(target));
}

// Registers the menu under menuPage and the stats caption, and gives the card its Numerazione
// command. For each line from 1 to 8 the suffix is padded to two digits, so 1 gives "01" and
// impMag01 opens the reasons with reasonTokenPrefix plus "01". Each lambda keeps its own copy of
// the token.
void RegisterYearMenu(const YearSection& section, FormFactory menu, CardCommand numbering) {
  RegisterGlobalForm(QString::fromLatin1(section.menuPage), std::move(menu));
  RegisterPageCaption(QString::fromLatin1(section.statsPage), QString::fromUtf8(section.statsCaption));
  const QString card = QString::fromLatin1(section.cardPage);
  SetCardCommand(card, QStringLiteral("Numerazione"), std::move(numbering));
  for (int line = 1; line <= 8; ++line) {
    const QString nn = QStringLiteral("%1").arg(line, 2, 10, QChar(u'0'));
    const QString token = QString::fromLatin1(section.reasonTokenPrefix) + nn;
    SetCardCommand(card, QStringLiteral("impMag") + nn, [token](RecordCard& c) { OpenPaymentReasons(&c, token); });
  }
}

// The receipts' menu is TfrmMenuRicevute, and its numbering command opens TfrmNumerazioneRic over
// the card.
void RegisterReceiptsMenu() {
  RegisterYearMenu(
      ReceiptsSection(), [] { return new TfrmMenuRicevute; },
      [](RecordCard& c) { OpenNumberingStart<TfrmNumerazioneRic>(&c); });
}

}  // namespace domarel
