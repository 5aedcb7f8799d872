/*
 * Builds the contract menu window: a banner, then one row per contract kind, each carrying the
 * kind's row word, caption and menu token. The generic DocumentMenu handles the layout. This class
 * supplies the rows, maps a chosen menu token to the global name of its fill-in page through
 * pageOf, and shows the section's help. ContractsHelpText builds that help from fixed Italian
 * paragraphs.
 */
#include "ContractMenu.h"

#include "ContractArtwork.h"
#include "ContractKind.h"
#include "ui/Artwork.h"
#include "shell/HelpWindows.h"

#include <QStringList>

namespace domarel {

TfrmContratti::TfrmContratti()
    : DocumentMenu(QStringLiteral("frmContratti"), QString::fromLatin1(kContractsCaption), QColor(0x7C, 0x98, 0xAE)) {
  imgLogo = new ClickLabel(QStringLiteral("imgLogo"), this);
  // The logo is a ClickLabel but is given the plain arrow cursor.
  imgLogo->setCursor(Qt::ArrowCursor);
  // The banner is drawn at 978 by 110 pixels.
  imgLogo->setPixmap(ContractsBanner(978, 110));
  QList<DocumentMenuRow> rows;
  // Rows follow the order of ContractKinds, so reordering that table reorders the menu.
  for (const ContractKind& kind : ContractKinds())
    rows << DocumentMenuRow{QString::fromLatin1(kind.rowWord), QString::fromUtf8(kind.menuCaption),
                            QString::fromLatin1(kind.menuToken)};
  // Every row uses the same ContractRowIcon at its default size of 20 by 22.
  build({QStringLiteral("QFrame#shpLettere { background: white; border-radius: 4px; }"),
         QMargins(18, 10, 12, 10), 13, 26, 36, 36},
        imgLogo, rows, ContractRowIcon());
}

void TfrmContratti::imgGuidaClick() {
  // Opens the help under the section's topic, with the text assembled below.
  ShowHelp(this, QString::fromLatin1(kContractsHelpTopic), ContractsHelpText());
}

QString TfrmContratti::pageOf(const QString& menuToken) const {
  const ContractKind* kind = FindContractKindByMenuToken(menuToken);
  // An unknown token gives an empty page name.
  return kind ? QString::fromLatin1(kind->page) : QString();
}

QString ContractsHelpText() {
  // There are fourteen paragraphs: an introduction, twelve entries in menu order, and a closing
  // note. Cantina, deposito and autorimessa share one entry. The text is fixed, so changes to the
  // kinds table do not show here.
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
  // The paragraphs are read as UTF-8 because they hold accented letters and bullet characters;
  // JoinHelpParagraphs builds the final text from them.
  for (const char* p : kParagraphs) paragraphs << QString::fromUtf8(p);
  return JoinHelpParagraphs(paragraphs);
}

}  // namespace domarel
