#include "ContractMenu.h"

#include "ContractArtwork.h"
#include "ContractKind.h"
#include "shell/Artwork.h"
#include "shell/HelpWindows.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

namespace domarel {

TfrmContratti::TfrmContratti() : Page(QStringLiteral("frmContratti"), QString::fromLatin1(kContractsCaption)) {
  lblMemory()->setText(QStringLiteral("avvio"));
  rows_ = new MenuRows(this);
  FadeToWhiteBackground(this, QColor(0x7C, 0x98, 0xAE));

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
    rows_->addRow(picture, link, [this, token] { rowClick(token); });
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
                     static_cast<QWidget*>(imgLogo)})
    rows_->addBackground(w);
}

ClickLabel* TfrmContratti::rowPicture(const QString& word) const {
  return findChild<ClickLabel*>(QStringLiteral("cmd") + word);
}

LinkLabel* TfrmContratti::rowLink(const QString& word) const { return findChild<LinkLabel*>(QStringLiteral("lnk") + word); }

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

QString ContractsHelpText() {
  static const char* const kParagraphs[] = {
      "In questa sezione sono raccolti i testi dei contratti previsti dalla legge, pronti per essere compilati. I "
      "dati delle parti (generalità, codice fiscale, residenza), i dati catastali dell'immobile e le condizioni "
      "economiche possono essere importati dall'archivio degli immobili e, per gli estremi del documento di "
      "riconoscimento, dall'archivio dei conduttori. Ogni testo riporta i riferimenti di legge e disciplina la "
      "durata e la cessazione del rapporto, le scadenze dei pagamenti, il preavviso per il recesso, la successione "
      "nel contratto e il deposito cauzionale. Di seguito una breve descrizione di ciascun contratto.",
      "• Contratto di locazione ad uso abitativo: il contratto a canone libero, della durata di quattro anni "
      "rinnovabili per altri quattro (art. 2, comma 1, della legge 9 dicembre 1998, n. 431); il canone può essere "
      "aggiornato ogni anno in base all'indice Istat e al Conduttore può essere concesso il diritto di prelazione.",
      "• Contratto di locazione ad uso abitativo di natura transitoria: per esigenze temporanee del Locatore o del "
      "Conduttore, dichiarate nel contratto, con durata da uno a diciotto mesi (art. 5, comma 1, della legge n. "
      "431/1998).",
      "• Contratto di locazione ad uso abitativo con esercizio dell'opzione per la cedolare secca: il Locatore "
      "sceglie il regime della cedolare secca (art. 3 del D.Lgs. 14 marzo 2011, n. 23), che sostituisce l'IRPEF e "
      "le imposte di registro e di bollo, e rinuncia per il periodo dell'opzione all'aggiornamento Istat del "
      "canone.",
      "• Contratto di locazione ad uso abitativo a canone concordato: il canone è determinato secondo gli accordi "
      "territoriali tra le associazioni dei proprietari e degli inquilini (art. 2, comma 3, della legge n. "
      "431/1998), con durata di tre anni più due e con la riduzione del 30% della base imponibile.",
      "• Contratto di comodato gratuito di immobile ad uso abitativo: la concessione gratuita dell'uso di "
      "un'abitazione, con l'obbligo di restituirla alla scadenza (art. 1803 del Codice civile).",
      "• Contratto di locazione per le esigenze abitative degli studenti universitari: per gli studenti iscritti a "
      "un corso di laurea in un comune diverso da quello di residenza, con durata da uno a trentasei mesi e recesso "
      "con preavviso di tre mesi a mezzo di lettera raccomandata.",
      "• Contratto di locazione di azienda: il godimento di un'azienda o di un ramo d'azienda, con i beni che la "
      "compongono, per l'esercizio dell'attività d'impresa (art. 27 della legge 27 luglio 1978, n. 392).",
      "• Contratto di locazione di immobile ad uso turistico: la locazione di un'abitazione per finalità "
      "esclusivamente turistiche, per un periodo non superiore a trenta giorni.",
      "• Contratto di locazione ad uso diverso dall'abitativo: per attività commerciali, artigianali, "
      "professionali o industriali, con l'indicazione dell'uso dei locali, il recesso anticipato con preavviso e "
      "l'aggiornamento annuale del canone in base all'indice Istat.",
      "• Contratti di locazione di immobile ad uso autorimessa privata, box o posto auto, cantina o soffitta, "
      "deposito o magazzino: con la ripartizione degli oneri accessori e il divieto di tenervi materiali "
      "pericolosi o infiammabili.",
      "• Risoluzione consensuale del contratto di locazione: l'accordo con cui Locatore e Conduttore sciolgono il "
      "contratto prima della sua scadenza, fissando la data e le modalità di riconsegna dell'immobile.",
      "• Verbale di riconsegna dell'immobile locato: il documento che attesta la restituzione dell'immobile e "
      "delle chiavi e lo stato in cui l'immobile viene riconsegnato.",
      "I pulsanti di importazione velocizzano la compilazione riprendendo i dati già archiviati. Il contratto "
      "compilato viene esportato in formato RTF e può essere modificato con qualsiasi programma di videoscrittura "
      "prima della stampa.",
  };
  QStringList paragraphs;
  for (const char* p : kParagraphs) paragraphs << QString::fromUtf8(p);
  return JoinHelpParagraphs(paragraphs);
}

}  // namespace domarel
