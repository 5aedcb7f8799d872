/*
 * Builds the start page: a title row, a grid of ten section pictures with their labels, and a
 * bottom bar of help, information, credits, web-site and exit icons. Sections() is the single
 * table behind both the grid and the page captions that RegisterShellForms registers, and
 * kButtonTexts gives the label at the same index. A click on either a section's picture or its
 * label hands over to that section's page by name. RegisterShellForms also registers the shell's
 * global forms and the dialogs opened by name.
 */
#include "MainMenu.h"

#include "ui/Artwork.h"
#include "CheckDialogs.h"
#include "HelpWindows.h"
#include "PasswordForms.h"
#include "ProgramHelp.h"
#include "common/TMisc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace domarel {

// Built once, on the first call, and returned by reference for the rest of the run. The order is
// the menu order, and the constructor reads kButtonTexts at the same index, so both lists must
// keep the same length and order.
const std::vector<TfrmAvvio::Section>& TfrmAvvio::Sections() {
  static const std::vector<Section> sections = {
      {"Locatori", "frmLocatori", " Domarel 4.0 - Anagrafica Locatori"},
      {"Conduttori", "frmConduttori", " Domarel 4.0 - Anagrafica Conduttori"},
      {"Immobili", "frmImmobili", " Domarel 4.0 - Archivio immobili"},
      {"Ricevute", "frmMenuRicevute", " Domarel 4.0 - Emissione Ricevute d'Affitto"},
      {"Avvisi", "frmMenuAvvisi", " Domarel 4.0 - Emissione Avvisi di Pagamento"},
      {"Contratti", "frmContratti", " Domarel 4.0 - Contratti di locazione"},
      {"Corrispondenza", "frmCorrispondenza", " Domarel 4.0 - Corrispondenza del Locatore"},
      {"Scadenzario", "frmScadenzario", " Domarel 4.0 - Scadenzario pagamenti"},
      {"Storico", "frmAtti", " Domarel 4.0 - Storico Atti e Scritture"},
      {"Elide", "frmModello_F24_Elide", " Domarel 4.0 - Compilazione e stampa Modello F24 ELIDE"},
  };
  return sections;
}

namespace {

// Button labels, one per entry of Sections() and in the same order.
const char* const kButtonTexts[] = {"Anagrafica Locatori", "Anagrafica Conduttori", "Archivio Immobili",
                                    "Ricevute d'affitto",  "Avvisi di pagamento",   "Contratti di locazione",
                                    "Corrispondenza",      "Scadenzario",           "Storico Atti",
                                    "Modello F24 ELIDE"};

// Pictures carry an object name so they can later be found with findChild.
ClickLabel* Picture(const QString& name, const QPixmap& pixmap, QWidget* parent) {
  auto* label = new ClickLabel(name, parent);
  label->setPixmap(pixmap);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

// Auto-filling the background with a white Window colour paints the whole page white behind the
// centred panel.
TfrmAvvio::TfrmAvvio() : Page(QStringLiteral("frmAvvio"), QStringLiteral(" Domarel 4.0")) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto* outer = new QVBoxLayout(this);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  // The stretches above and below keep the panel vertically centred as the page grows.
  outer->addStretch();
  outer->addWidget(panel, 0, Qt::AlignCenter);
  outer->addStretch();
  auto* layout = new QVBoxLayout(panel);

  auto* title = new QHBoxLayout;
  auto* imgIcona = new QLabel(panel);
  imgIcona->setObjectName(QStringLiteral("imgIcona"));
  imgIcona->setPixmap(ProductMark(64));
  auto* imgTitolo = new QLabel(QStringLiteral("Domarel"), panel);
  imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
  QFont tf(QStringLiteral("DejaVu Sans"), 30);
  tf.setBold(true);
  imgTitolo->setFont(tf);
  auto* imgSottotitolo = new QLabel(QStringLiteral("Gestione immobili in locazione"), panel);
  imgSottotitolo->setObjectName(QStringLiteral("imgSottotitolo"));
  auto* imgVersione = new QLabel(QStringLiteral("versione 4.0"), panel);
  imgVersione->setObjectName(QStringLiteral("imgVersione"));
  auto* titles = new QVBoxLayout;
  titles->addWidget(imgTitolo);
  titles->addWidget(imgSottotitolo);
  title->addWidget(imgIcona);
  title->addLayout(titles);
  title->addStretch();
  title->addWidget(imgVersione, 0, Qt::AlignBottom);
  layout->addLayout(title);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(28);
  grid->setVerticalSpacing(10);
  const auto& sections = Sections();
  for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
    const QString word = QString::fromLatin1(sections[i].word);
    const QString page = QString::fromLatin1(sections[i].page);
    // The "img" and "btn" prefixes plus the section word form the object names that sectionPicture
    // and sectionButton look up.
    auto* picture = Picture(QStringLiteral("img") + word, SectionPicture(word), panel);
    auto* button = new ClickLabel(QStringLiteral("btn") + word, QString::fromUtf8(kButtonTexts[i]), panel);
    button->setAlignment(Qt::AlignCenter);
    button->setStyleSheet(QStringLiteral("QLabel { background: #e9eef4; border: 1px solid #9fb3c8; "
                                         "border-radius: 4px; padding: 4px 8px; font-weight: bold; }"));
    // One handler serves both the picture and the label. It captures the page name by value, so it
    // stays valid after the loop ends.
    const auto open = Safe([this, page] { HandOver(this, page); });
    connect(picture, &ClickLabel::clicked, this, open);
    connect(button, &ClickLabel::clicked, this, open);
    // Five sections per row, and each row of sections uses two grid rows: picture above, label
    // below. Example: i = 7 gives picture at row 2, column 2 and label at row 3; the ten sections
    // fill grid rows 0 to 3.
    const int row = (i / 5) * 2, column = i % 5;
    grid->addWidget(picture, row, column);
    grid->addWidget(button, row + 1, column);
  }
  layout->addSpacing(16);
  layout->addLayout(grid);
  layout->addSpacing(16);

  auto* bar = new QHBoxLayout;
  imgGuida = Picture(QStringLiteral("imgGuida"), SmallIcon(QStringLiteral("help"), 40), panel);
  imgInfo = Picture(QStringLiteral("imgInfo"), SmallIcon(QStringLiteral("info"), 40), panel);
  imgCopyright = Picture(QStringLiteral("imgCopyright"), SmallIcon(QStringLiteral("copyright"), 40), panel);
  imgSito = new ClickLabel(QStringLiteral("imgSito"), QStringLiteral("www.domarel.it"), panel);
  imgSito->setStyleSheet(QStringLiteral("QLabel { color: #00008b; font-size: 14pt; font-weight: bold; }"));
  imgEsci = Picture(QStringLiteral("imgEsci"), SmallIcon(QStringLiteral("exit"), 40), panel);
  bar->addWidget(imgGuida);
  bar->addWidget(imgInfo);
  bar->addWidget(imgCopyright);
  bar->addStretch();
  bar->addWidget(imgSito);
  bar->addStretch();
  bar->addWidget(imgEsci);
  layout->addLayout(bar);

  connect(imgGuida, &ClickLabel::clicked, this, Safe([this] { imgGuidaClick(); }));
  connect(imgInfo, &ClickLabel::clicked, this, Safe([this] { imgInfoClick(); }));
  connect(imgCopyright, &ClickLabel::clicked, this, Safe([this] { imgCopyrightClick(); }));
  connect(imgSito, &ClickLabel::clicked, this, Safe([this] { imgSitoClick(); }));
  // Exit ends the program directly, the same way closing the menu does through FormClose.
  connect(imgEsci, &ClickLabel::clicked, this, Safe([] { Terminate(); }));
}

// findChild searches all descendants by object name and returns nullptr for a word that is not in
// Sections().
ClickLabel* TfrmAvvio::sectionPicture(const QString& word) const {
  return findChild<ClickLabel*>(QStringLiteral("img") + word);
}

ClickLabel* TfrmAvvio::sectionButton(const QString& word) const {
  return findChild<ClickLabel*>(QStringLiteral("btn") + word);
}

// The help window gets the title and the paragraphs joined with blank lines by ProgramHelpText.
void TfrmAvvio::imgGuidaClick() { ShowHelp(this, ProgramHelpTopic(), ProgramHelpText()); }

void TfrmAvvio::imgInfoClick() { RunDialog<TfrmInfo>(this, {}); }

void TfrmAvvio::imgCopyrightClick() { RunDialog<TfrmSplash>(this, {}); }

void TfrmAvvio::imgSitoClick() { TMisc::Open(QUrl(QString::fromLatin1(kProductWebSite))); }

// Closing the main menu ends the whole program rather than returning to the login.
void TfrmAvvio::FormClose() { Terminate(); }

// frmPassword and frmCambiaPassword must be registered here, because the password forms fetch each
// other through these names.
void RegisterShellForms() {
  RegisterGlobalForm(QStringLiteral("frmPassword"), [] { return new TfrmPassword; });
  RegisterGlobalForm(QStringLiteral("frmCambiaPassword"), [] { return new TfrmCambiaPassword; });
  RegisterGlobalForm(QStringLiteral("frmAvvio"), [] { return new TfrmAvvio; });
  // Created for the run like the others, though no command opens them.
  RegisterGlobalForm(QStringLiteral("frmCarta"), [] { return new TfrmCarta; });
  RegisterGlobalForm(QStringLiteral("frmIban"), [] { return new TfrmIban; });
  // The dialogs that cards, pages and export dialogs open by name.
  RegisterDialog(QStringLiteral("frmGuida"), [](QWidget* owner) { return new TfrmGuida(owner); });
  RegisterDialog(QStringLiteral("frmCodFisc"), [](QWidget* owner) { return new TfrmCodFisc(owner); });
  RegisterDialog(QStringLiteral("frmPartitaIva"), [](QWidget* owner) { return new TfrmPartitaIva(owner); });
  // One caption per section page, decoded as UTF-8 from the same table that drives the menu grid.
  for (const auto& s : TfrmAvvio::Sections())
    RegisterPageCaption(QString::fromLatin1(s.page), QString::fromUtf8(s.caption));
}

}  // namespace domarel
