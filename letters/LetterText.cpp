/*
 * Holds the wording of every letter as a table of notation strings and turns it, once, into parsed
 * LetterText values looked up by token. Sources() supplies the raw entries: token, subject lines,
 * paragraph notations and closing. LetterTextOf parses each paragraph with Parse on its first call
 * and keeps the results in a static hash for the rest of the program. controls() and
 * LetterBodyPlain then walk the parsed runs. The first lists the input names a body reads. The
 * second substitutes input values to give plain paragraphs. Nothing is parsed again after the
 * first lookup, so a change to the table shows only in a new process.
 */
#include "LetterText.h"

#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace domarel {
namespace {

// A paragraph in the letters' notation: "{txtName}" is the bold value of that
// input, "{=txtName}" a plain value; a leading "^" centres the paragraph.
LetterParagraph Parse(const char* notation) {
  // Runs come out in the order of the notation, fixed text and values alternating as written.
  // centred stays false unless the caret is the very first character.
  LetterParagraph p;
  // The notation is UTF-8 source text, so the accented letters of the table (qualità, è, €)
  // survive the conversion.
  QString s = QString::fromUtf8(notation);
  // Only a leading caret counts; a caret anywhere else stays ordinary text. Example: "^COMUNICA"
  // gives a centred paragraph with the single fixed run "COMUNICA".
  if (s.startsWith(u'^')) {
    p.centred = true;
    s.remove(0, 1);
  }
  // at is the first character not yet turned into a run. Each pass consumes one fixed stretch and
  // the braced name after it.
  qsizetype at = 0;
  while (at < s.size()) {
    // indexOf returns -1 when no opening brace follows, which the next test turns into the final
    // fixed run.
    const qsizetype open = s.indexOf(u'{', at);
    // When the notation ends right after a closing brace, at equals the size and the loop exits
    // without adding an empty run.
    if (open < 0) {
      p.runs.push_back({s.mid(at)});
      break;
    }
    // A fixed run is added only when text lies before this brace. Two adjacent values, or a
    // paragraph that is a single value such as "{txtRiparazioni}", therefore yield no empty fixed
    // runs.
    if (open > at) p.runs.push_back({s.mid(at, open - at)});
    // The closing brace is searched from the opening one, so braces cannot nest: a name runs up to
    // the first '}'.
    const qsizetype close = s.indexOf(u'}', open);
    // The name is the text strictly between the braces, e.g. "txtCodContratto" from
    // "{txtCodContratto}".
    QString name = s.mid(open + 1, close - open - 1);
    // A leading '=' marks a plain value: "{=txtArea}" yields a value run named "txtArea" with bold
    // false. Every other braced name is bold.
    const bool plain = name.startsWith(u'=');
    if (plain) name.remove(0, 1);
    // Here text holds the control name, not its value. The value is read later through
    // LetterInputs when the letter is rendered or flattened.
    p.runs.push_back({name, true, !plain});
    // Resume after the closing brace, so the text following it becomes the next fixed run.
    at = close + 1;
  }
  return p;
}

// One letter as written in the table. It holds its lookup token, the two subject lines (the second
// empty for a one-line subject), the body paragraphs in Parse's notation and the closing formula.
// All members point at string literals, so an entry owns no text of its own.
struct Source {
  const char* token;
  const char* subject1;
  const char* subject2;
  std::vector<const char*> paragraphs;
  const char* closing;
};

// The reference to the contract that opens the tenant letters.
#define CONTRACT(use)                                                                                          \
  "In riferimento al contratto di locazione " use "con codice identificativo n. {txtCodContratto} da lei "      \
  "sottoscritto in qualità di Conduttore dell'immobile in data {txtDataStipula} e registrato presso l'Ufficio " \
  "territoriale di {txtUfficioTer} in data {txtDataReg}, "

// The landlord's identity and residence that open the office letters.
#define DECLARANT(pronoun)                                                                                    \
  pronoun " sottoscritto {txtNomeLoc01}, nato a {txtLuogoNascLoc01} il {txtDataNascLoc01}, Codice Fiscale: "  \
          "{txtCodFiscLoc01}, e residente a {txtComuneLoc01} ({txtProvLoc01}), CAP: {txtCapLocatore01}, al "  \
          "seguente indirizzo: "

// Closings and paragraphs shared by several letters, spliced into the table by name rather than
// repeated.
const char kSaluti[] = "Con l'occasione, porgo cordiali saluti.";
const char kSollecito[] = "In attesa di un suo sollecito riscontro, porgo cordiali saluti.";
// kRelease carries its own {txtArt} value, so every letter that includes it also reads that input.
const char kRelease[] =
    "La invito, pertanto, a lasciare libero di sé, persone e cose l'immobile medesimo entro e non oltre sei mesi "
    "dal ricevimento della presente, avvertendola che, in difetto, mi vedrò costretto ad adire le vie legali. "
    "All'uopo le ricordo che la facoltà di recesso anticipato dal contratto di locazione tra noi intercorrente è "
    "sancita non solo dalla legge summenzionata ma anche dall'articolo n. {txtArt} del contratto.";
// kRelease and kReleaseAsk close the bodies of both the abitativo and the nonabitativo letters, in
// that order.
const char kReleaseAsk[] =
    "Le chiedo, pertanto, di segnalarmi quanto prima le modalità di rilascio e di riconsegna dell'immobile onde "
    "evitare un'azione giudiziaria.";

// The raw table is built once, on the first call, as a function-local static and returned by
// reference. Tokens must be distinct, since LetterTextOf keys its hash by them. CONTRACT and
// DECLARANT splice their argument into one literal at compile time: CONTRACT("ad uso abitativo ")
// reads "...locazione ad uso abitativo con codice...". The literal after the call continues the
// same paragraph. The riparazioni and esposto openings are spelled out because their commas differ
// from the macros'.
const std::vector<Source>& Sources() {
  static const std::vector<Source> sources = {
      {"cedolare", "Sospensione aggiornamento canone di locazione e adesione al regime con",
       "opzione per cedolare secca.",
       {CONTRACT("") "le comunico, ad ogni effetto di legge, che è mia intenzione aderire al regime previsto dal "
                     "decreto legislativo 14 marzo 2011, n. 23, per cui il canone di locazione sarà assoggettato ad "
                     "un'imposta operata nella forma della cedolare secca.",
        "Ai sensi del citato decreto, l'aggiornamento del canone previsto nel contratto sarà sospeso per un periodo "
        "corrispondente alla durata dell'opzione per la cedolare secca, vale a dire fino alla data del "
        "{txtDataDurata}. Pertanto, alla rata del canone di affitto concordata di euro {txtImpRata} non saranno "
        "applicati aumenti fino alla scadenza del contratto.",
        "La informo, inoltre, che provvederò alla registrazione telematica del contratto di locazione con esercizio "
        "dell'opzione per la cedolare secca e a tutti gli adempimenti previsti dalle normative vigenti."},
       kSaluti},
      {"pattuito", "Aggiornamento del canone di locazione in base a percentuale di variazione", "pattuita.",
       {CONTRACT("") "le comunico, ad ogni effetto di legge, che il suo canone di locazione aumenterà, a partire "
                     "dalla prossima rata, dell'importo di euro {txtNuovoCanone}, corrispondente alla percentuale di "
                     "variazione tra noi pattuita.",
        "La nuova rata del canone da lei dovuta sarà quindi di euro {txtNuovaRata} da corrispondersi secondo le "
        "stesse modalità di pagamento finora utilizzate.",
        "La invito, pertanto, ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso in cui "
        "riscontrasse imprecisioni di qualsiasi genere, le chiedo di darmene tempestiva comunicazione. In assenza di "
        "un suo riscontro, resta inteso che lei conferma e accetta l'aggiornamento del canone alle condizioni "
        "enunciate nella presente."},
       kSaluti},
      {"istat", "Aggiornamento del canone di locazione in base a variazione dell'indice", "Istat.",
       {CONTRACT("") "preso atto del comunicato ufficiale dell'Istat sulle variazioni dell'indice ai sensi della "
                     "legge 392/1978, art. 32, le comunico che il suo canone di locazione aumenterà, a partire dalla "
                     "mensilità di {txtPrimoMese}, dell'importo di euro {txtImpAumento} in base ai seguenti calcoli:",
        "al canone annuo precedente di euro {txtVecchioCanone} sarà applicato un aumento calcolato sul "
        "{txtPercAumento} della variazione Istat per il periodo {txtPeriodo}, equivalente a euro {txtTotAumento}, "
        "per cui il totale del canone aggiornato sarà di euro {txtNuovoCanone}.",
        "La invito, pertanto, ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso riscontrasse "
        "imprecisioni di qualsiasi genere, le chiedo di darmene tempestiva comunicazione. In assenza di un suo "
        "riscontro, resta inteso che lei conferma e accetta l'aggiornamento del canone alle condizioni qui "
        "enunciate."},
       kSaluti},
      {"riparazioni", "Aumento del canone base per riparazioni straordinarie.", "",
       {"In riferimento al contratto di locazione con codice identificativo n. {txtCodContratto}, da lei "
        "sottoscritto in qualità di Conduttore dell'immobile in data {txtDataStipula} e registrato presso l'Ufficio "
        "territoriale di {txtUfficioTer} in data {txtDataReg}, le comunico che nell'immobile in cui è compresa "
        "l'unità a lei locata sono state eseguite le seguenti riparazioni straordinarie:",
        "{txtRiparazioni}",
        "Tali riparazioni hanno comportato una spesa complessiva di euro {txtSpesa}, come da documentazione "
        "disponibile per la visione presso {txtVisione}.",
        "Essendo la sua abitazione soggetta alla legge 392/1978, art. 23, considerato che all'unità a lei locata "
        "competono n. {txtMillesimi} millesimi di partecipazione e che la legge consente di aumentare il canone in "
        "misura del 2,51% della spesa pro-quota sostenuta per le riparazioni straordinarie, ne consegue che il suo "
        "canone base di locazione è aumentato come dal seguente calcolo:",
        "•  2,51% della spesa sostenuta:  € {txtPercSpesa}",
        "•  Moltiplicato per n. {txtMillesimi} millesimi:  € {txtPercTot}",
        "•  Totale canone aggiornato:  € {txtTotCanone}",
        "A partire dalla prossima mensilità, il canone di locazione da lei dovuto sarà, pertanto, di euro "
        "{txtNuovaRata}."},
       kSaluti},
      {"visita", "Avviso di visita all'immobile locato.", "",
       {CONTRACT("") "le comunico, ad ogni effetto di legge, che ho necessità che l'immobile a lei locato sia "
                     "visitato da {txtVisitatori}",
        "La prego, pertanto, di fornire sollecito riscontro alla presente per concordare giorno, orario e ulteriori "
        "modalità della visita.",
        "Le chiedo, inoltre, di considerare che la visita all'immobile dovrà essere effettuata entro e non oltre 15 "
        "(quindici) giorni dal ricevimento della presente.",
        "A tal fine le ricordo che la Corte di Cassazione, con sentenza n. 5147 del 1981, ha stabilito che il "
        "locatore ha diritto di visitare e far visitare la cosa locata con le modalità di cui agli usi e che il "
        "Conduttore che opponga ingiustificati rifiuti all'effettuazione di tali visite incorre in inadempimento, "
        "che può costituire causa di risoluzione del contratto."},
       kSaluti},
      {"sfratto", "Sfratto per morosità nel pagamento del canone di locazione.", "",
       {CONTRACT("") "rilevo che il canone relativo alle mensilità di {txtMensilita} non è stato ancora da lei "
                     "saldato.",
        "La invito, pertanto, a saldare quanto da lei dovuto entro e non oltre n. {txtNumGiorni} giorni dal "
        "ricevimento della presente.",
        "Trascorso tale termine improrogabile, sarò costretto a dare corso allo sfratto per morosità con tutte le "
        "conseguenze del caso a suo esclusivo carico."},
       kSollecito},
      {"abitativo", "Preavviso per il rilascio dell'immobile ad uso abitativo.", "",
       {CONTRACT("ad uso abitativo ") "le fornisco, ad ogni effetto di legge, formale preavviso per il rilascio "
                                      "dell'immobile ai sensi dell'art. 59 della legge 27 luglio 1978, n. 392, per i "
                                      "seguenti motivi:",
        "{txtMotivi}", kRelease, kReleaseAsk},
       kSollecito},
      {"nonabitativo", "Preavviso per il rilascio dell'immobile ad uso non abitativo.", "",
       {CONTRACT("ad uso non abitativo ") "le fornisco, ad ogni effetto di legge, formale preavviso per il rilascio "
                                          "dell'immobile ai sensi degli articoli 29, 59 e 73 della legge 27 luglio "
                                          "1978, n. 392, per i seguenti motivi:",
        "{txtMotivi}", kRelease, kReleaseAsk},
       kSollecito},
      {"diniego", "Diniego del rinnovo del contratto di locazione alla prima scadenza.", "",
       {CONTRACT("") "le comunico, ad ogni effetto di legge, che mi necessita l'alloggio a lei locato per le "
                     "seguenti motivazioni ai sensi dell'art. 3 della legge 9 dicembre 1998, n. 431:",
        "{txtMotivazioni}",
        "Per quanto sopra esposto, sono costretto a denegare il rinnovo della locazione al termine della prevista "
        "prima scadenza contrattuale del {txtScadenza}.",
        "Le chiedo, pertanto, di segnalarmi, in prossimità della scadenza medesima, le modalità di rilascio e di "
        "riconsegna dell'immobile libero di sé, persone e cose, onde evitare un'azione giudiziaria."},
       "In attesa di un suo riscontro, porgo cordiali saluti."},
      {"disdetta", "Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.", "",
       {CONTRACT("ad uso non abitativo ") "le comunico, ad ogni effetto di legge, formale disdetta per la scadenza "
                                          "legale prevista in data {txtScadenzaLegale}. Entro tale data dovrà "
                                          "rilasciare il suddetto immobile libero di sé, persone e cose, salvo che "
                                          "non intenda stipulare un nuovo contratto a condizioni economiche "
                                          "convenienti per entrambi.",
        "Le chiedo, pertanto, di darmi assicurazione scritta nel senso predetto entro e non oltre 15 (quindici) "
        "giorni dal ricevimento della presente, preavvertendola che, in difetto, mi dovrò tutelare nelle forme di "
        "legge. Nel caso in cui non sia sua intenzione stipulare un nuovo contratto, le chiedo di segnalarmi quanto "
        "prima le modalità di rilascio e di riconsegna dell'immobile."},
       kSollecito},
      {"fumi", "Divieto di immissione di fumi e odori.", "",
       {CONTRACT("") "le comunico che alcuni condomini mi hanno segnalato che dalla sua abitazione provengono "
                     "esalazioni di fumo e odori fastidiosi che superano la normale tollerabilità.",
        "Poiché tale comportamento è vietato dall'ex art. 844 del Codice civile, la invito ad adottare gli "
        "accorgimenti opportuni al fine di far cessare la turbativa.",
        "Tenga presente che, in caso contrario, il condominio si vedrà costretto a tutelare i propri diritti in "
        "sede legale.",
        "Una volta che avrà deciso quali provvedimenti prendere in tal senso, le chiedo cortesemente di mettermi al "
        "corrente delle sue intenzioni affinché possa darne comunicazione all'amministratore del condominio."},
       "In attesa di un suo sollecito riscontro, le porgo cordiali saluti."},
      {"prelazione", "Offerta di prelazione per vendita dell'immobile concesso in locazione.", "",
       {CONTRACT("") "le comunico, ad ogni effetto di legge, che ho necessità di vendere l'alloggio da lei abitato.",
        "Per tale motivo, le notifico, con la presente, formale disdetta per la scadenza convenzionale del "
        "contratto di locazione.",
        "In forza dei patti contrattuali, la informo che il prezzo di vendita dell'immobile è di euro "
        "{txtPrezzoVendita}, da saldare in un'unica soluzione al momento della stipulazione del rogito definitivo "
        "di acquisto.",
        "La informo, altresì, che all'immobile sono attribuiti n. {txtMillesimi} millesimi di proprietà sulle parti "
        "condominiali dell'edificio in cui è sito l'immobile medesimo.",
        "La invito, pertanto, a volermi segnalare, entro e non oltre n. {txtNumGiorni} giorni dal ricevimento della "
        "presente, se è suo interesse acquistare l'immobile a tale prezzo, al fine di esercitare il diritto di "
        "prelazione che le viene concesso per legge, dovendo in caso contrario provvedere alla vendita a terzi."},
       kSollecito},
      // The letters to offices, to the builder and to the mayor: the
      // landlord declares in the first or third person.
      {"locazione", "Comunicazione di locazione di unità immobiliare.", "",
       {DECLARANT("Il") "{txtViaLoc01}",
        "^COMUNICA",
        "di aver concesso in locazione dal giorno {txtGiornoInizio} l'unità immobiliare di sua proprietà ad uso "
        "{txtUtilizzo}, sita in {txtComune01} ({txtProv01}), CAP: {txtCap01}, scala: {txtScala01}, interno: "
        "{txtInterno01}, piano: {txtPiano01}, al seguente indirizzo: {txtIndirizzo01}, composta di n. {txtVani} "
        "vani, al Sig. {txtConduttore01}, nato a {txtComuneCon01} il {txtDataNascCon01}, Codice Fiscale: "
        "{txtCodFiscCon01}, residente a {txtComuneRes} ({txtProvRes}), CAP: {txtCapCon01}, al seguente indirizzo: "
        "{txtViaRes}.",
        "Il conduttore ha esibito il seguente documento di identità: {txtDocCon01}, e ha preso in consegna "
        "l'immobile in data {txtDataConsegna} con contratto di locazione stipulato e registrato a norma di legge."},
       "Con l'occasione, il sottoscritto porge cordiali saluti."},
      {"nonlocazione", "Denuncia di stato di non locazione di unità immobiliare.", "",
       {DECLARANT("Il") "{txtViaLoc01}, in riferimento all'unità immobiliare di sua proprietà ad uso {txtUtilizzo} "
                        "sita in {txtComune01} ({txtProv01}), CAP: {txtCap01}, al seguente indirizzo: "
                        "{txtIndirizzo01}, scala: {txtScala01}, interno: {txtInterno01}, piano: {txtPiano01},",
        "^DENUNCIA",
        "lo stato di non locazione della medesima a far tempo dal giorno {txtGiornoInizio}.",
        "A tal fine, comunica di aver provveduto al pagamento dell'imposta di registro per la risoluzione del "
        "contratto registrato presso l'Ufficio territoriale di {txtUfficioTer} in data {txtDataReg}, sottoscritto "
        "in data {txtDataStipula} dal Sig. {txtConduttore01}, nato a {txtComuneCon01} il {txtDataNascCon01}, "
        "Codice Fiscale: {txtCodFiscCon01}, estremi documento di riconoscimento: {txtDocCon01}, in qualità di "
        "Conduttore dell'immobile, codice identificativo del contratto: {txtCodContratto}."},
       "Con l'occasione, il sottoscritto porge cordiali saluti."},
      {"difetti", "Denuncia di vizi e difetti dell'immobile.", "",
       {DECLARANT("Io") "{txtViaLoc01}, in riferimento all'unità immobiliare di mia proprietà ad uso {txtUtilizzo} "
                        "sita in {txtComune01} ({txtProv01}), CAP: {txtCap01}, al seguente indirizzo: "
                        "{txtIndirizzo01}, scala: {txtScala01}, interno: {txtInterno01}, piano: {txtPiano01}, "
                        "composta di n. {txtVani} vani, consegnata dalla sua impresa in data {txtDataConsegna}, le "
                        "comunico, ai sensi e per gli effetti dell'art. 1690 del Codice civile, che nello stesso "
                        "edificio si sono verificati i seguenti vizi e difetti:",
        "{txtVizi}",
        "La invito, pertanto, a provvedere alle necessarie riparazioni a regola d'arte entro e non oltre n. "
        "{txtNumGiorni} giorni dal ricevimento della presente. In difetto, mi vedrò costretto ad adire le vie "
        "legali per far valere la garanzia decennale."},
       kSollecito},
      {"esposto", "Esposto per opere edilizie illegittime.", "",
       {"Il sottoscritto {txtNomeLoc01}, nato a {txtLuogoNascLoc01} il {txtDataNascLoc01}, Codice Fiscale: "
        "{txtCodFiscLoc01} e residente a {txtComuneLoc01} ({txtProvLoc01}), CAP: {txtCapLocatore01}, al seguente "
        "indirizzo: {txtViaLoc01}, in riferimento all'unità immobiliare di sua proprietà ad uso {txtUtilizzo} sita "
        "in {txtComune01} ({txtProv01}), CAP: {txtCap01}, al seguente indirizzo: {txtIndirizzo01}, scala: "
        "{txtScala01}, interno: {txtInterno01}, piano: {txtPiano01},",
        "^DENUNCIA",
        "ai sensi e per gli effetti della legge 28 febbraio 1985, n. 47, che nell'area {=txtArea} il proprio "
        "fabbricato si stanno eseguendo opere edilizie reputate illegittime per i seguenti motivi:",
        "{txtMotivi}",
        "Il sottoscritto la invita, pertanto, a voler intervenire per accertare l'illecito e per sopprimerlo nella "
        "maniera più energica.",
        "Fa presente, inoltre, che la realizzazione dell'abuso edilizio in questione rappresenterebbe per sé un "
        "grave danno e, di conseguenza, si riserva di agire in sede legale in caso di mancato intervento, anche per "
        "omissione di atti di ufficio."},
       "In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti."},
      {"certificato", "Richiesta del certificato di abitabilità dell'immobile.", "",
       {DECLARANT("Il") "{txtViaLoc01}, essendo stata ultimata la costruzione dell'immobile di sua proprietà sito "
                        "in questo Comune all'indirizzo: {txtIndirizzo01}, come da progetto n. {txtProgetto} e "
                        "concessione edilizia n. {txtConcessione} del {txtDataConcessione},",
        "^CHIEDE",
        "ai sensi e per gli effetti dell'art. 4 del D.P.R. 22 aprile 1994, n. 425, il relativo certificato di "
        "abitabilità.",
        "Allega alla presente richiesta i seguenti documenti:",
        "1) certificato di collaudo;",
        "2) domanda di iscrizione dell'immobile al catasto, restituita dagli uffici catastali con l'attestazione "
        "dell'avvenuta presentazione;",
        "3) dichiarazione del direttore dei lavori attestante la conformità rispetto al progetto approvato, "
        "l'avvenuta prosciugatura dei muri e la salubrità degli ambienti."},
       "In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti."},
  };
  // Only the first three entries have a second subject line. The others leave it empty, so
  // subject() returns subject1 alone for them.
  return sources;
}

#undef CONTRACT
#undef DECLARANT

}  // namespace

// Collects value-run names across the whole body, skipping any name already listed, so the list
// keeps first-appearance order. Example: riparazioni reads txtMillesimi in two paragraphs, but the
// name appears once, at the place of its first use. Fixed runs never contribute, and a body
// without values gives an empty list.
std::vector<QString> LetterText::controls() const {
  std::vector<QString> names;
  for (const LetterParagraph& p : body)
    for (const LetterRun& r : p.runs)
      if (r.value && std::find(names.begin(), names.end(), r.text) == names.end()) names.push_back(r.text);
  return names;
}

// An immediately invoked lambda fills the static hash once, on the first call; later calls only
// look up. Each Source becomes a LetterText, with its plain-ASCII token as the key. The returned
// reference points into that static hash and stays valid for the rest of the program.
const LetterText& LetterTextOf(const QString& token) {
  static const QHash<QString, LetterText> texts = [] {
    QHash<QString, LetterText> map;
    for (const Source& s : Sources()) {
      LetterText t;
      t.subject1 = QString::fromUtf8(s.subject1);
      t.subject2 = QString::fromUtf8(s.subject2);
      // Paragraphs are parsed in table order, so the body's indices follow the paragraphs' order
      // in the letter.
      for (const char* p : s.paragraphs) t.body.push_back(Parse(p));
      t.closing = QString::fromUtf8(s.closing);
      // insert replaces an existing entry, so a token repeated in the table would keep only its
      // last text.
      map.insert(QString::fromLatin1(s.token), t);
    }
    return map;
  }();
  // The lookup is exact and case-sensitive: "Prelazione" or an empty token finds nothing.
  const auto it = texts.constFind(token);
  // An unknown token is reported as std::out_of_range naming the token, never as an empty text.
  if (it == texts.cend()) throw std::out_of_range("no letter text for " + token.toStdString());
  return *it;
}

// Flattens each paragraph into one string, dropping bold and centring. Fixed runs stay as written
// and value runs are replaced by inputs(name). The closing is appended last, so the list has one
// entry more than the body. With inputs that return empty strings, "{txtRiparazioni}" becomes an
// empty paragraph. "•  2,51% della spesa sostenuta:  € {txtPercSpesa}" keeps its fixed text with
// nothing after the euro sign.
QStringList LetterBodyPlain(const LetterText& text, const LetterInputs& inputs) {
  QStringList out;
  for (const LetterParagraph& p : text.body) {
    QString line;
    // inputs is called once per value run, so a control read twice in the body is asked for twice.
    for (const LetterRun& r : p.runs) line += r.value ? inputs(r.text) : r.text;
    out << line;
  }
  out << text.closing;
  return out;
}

}  // namespace domarel
