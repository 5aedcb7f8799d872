/*
 * Declares the input fields and on-screen text of every letter page, and registers the page
 * classes and the menu caption for each page. Each spec pairs a token, a template string whose
 * "{control}" markers place inputs, and a field list built from shared blocks. The list starts
 * with the sender, then either the tenant block with the contract identifiers (Tenant) or an
 * office addressee block (Office), then the place and date, and last the letter's own inputs.
 * Specs() builds the table once, and FindLetterSpec looks a token up in it. The page classes
 * declared in the header hand that spec to LetterPage when they are constructed.
 */
#include "LetterPages.h"

#include "LetterMenu.h"

#include <QHash>

namespace domarel {
namespace {

using B = LetterBlock;
using I = LetterInput;
// Centres horizontally only. Used for dates and a few figures so that their short values sit in
// the middle of the input.
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The sender block, the same on every letter.
std::vector<LetterField> Sender() {
  // The fourth value is the input's limit, as Own's parameter names it. The province takes two
  // characters and a Province input. These control names are also the ones the rendering reads for
  // the letterhead, so renaming one here means renaming it there too.
  return {
      {"txtLocatore01", "Nome e cognome Locatore:", B::Sender, 120},
      {"txtViaDom", "Via e numero civico:", B::Sender, 120},
      {"txtCapLoc01", "CAP:", B::Sender, 10},
      {"txtComuneDom", "Comune di domicilio fiscale:", B::Sender, 50},
      {"txtProvDom", "Prov.", B::Sender, 2, I::Province},
      {"txtTelCasaLoc01", "Tel. casa:", B::Sender, 30},
      {"txtTelUffLoc01", "Tel. ufficio:", B::Sender, 30},
      {"txtTelCelLoc01", "Tel. cellulare:", B::Sender, 30},
  };
}

// The place and the date of writing.
std::vector<LetterField> Place() {
  // Shared by Tenant and Office, so the place and date always follow the addressee block directly.
  return {
      {"txtLuogo", "Luogo:", B::Place, 50},
      {"txtData", "Data:", B::Place, 10, I::Edit, kCentre},
  };
}

// Tabs 0 to 18 of the tenant letters: sender, tenant, place, date and the
// contract's identification, then the letter's own inputs.
std::vector<LetterField> Tenant(std::vector<LetterField> own) {
  // The order of appends is the tab order. Sender gives 8 fields, tenant 5, place and date 2,
  // contract 4, which makes 19 entries at indices 0 to 18. The letter's own inputs therefore start
  // at index 19.
  std::vector<LetterField> fields = Sender();
  // These are the tenant addressee controls that the rendering reads for every non-office letter,
  // so their names must stay in step with AddresseeOf.
  const LetterField tenant[] = {
      {"txtConduttore01", "Nome e cognome Conduttore:", B::Addressee, 50},
      {"txtViaRes", "Via e numero civico:", B::Addressee, 50},
      {"txtCapCon01", "CAP:", B::Addressee, 10},
      {"txtComuneRes", "Comune di domicilio fiscale:", B::Addressee, 30},
      {"txtProvRes", "Prov.", B::Addressee, 2, I::Province},
  };
  fields.insert(fields.end(), std::begin(tenant), std::end(tenant));
  for (const LetterField& f : Place()) fields.push_back(f);
  // The empty captions mean these inputs are placed inline by their markers in the CONTRACT rows
  // rather than labelled beside a box.
  const LetterField contract[] = {
      {"txtCodContratto", "", B::Text, 120},
      {"txtDataStipula", "", B::Text, 50, I::Edit, kCentre},
      {"txtUfficioTer", "", B::Text, 50},
      {"txtDataReg", "", B::Text, 50, I::Edit, kCentre},
  };
  fields.insert(fields.end(), std::begin(contract), std::end(contract));
  // Own inputs go last, after the fixed 19, in the order the caller lists them.
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}

// The office addressee block under its caption, then the place and the date.
std::vector<LetterField> Office(const char* caption, std::vector<LetterField> body) {
  // Same layout as Tenant up to the place and date: 8 sender, 5 addressee and 2 place fields, so
  // the body inputs start at index 15. Only the caption of the addressee name differs per letter.
  std::vector<LetterField> fields = Sender();
  // These control names match the office branch of AddresseeOf in the rendering.
  const LetterField addressee[] = {
      {"txtDestinatario", caption, B::Addressee, 50},
      {"txtViaDest", "Via e numero civico:", B::Addressee, 50},
      {"txtCapDest", "CAP:", B::Addressee, 10},
      {"txtComuneDest", "Comune:", B::Addressee, 30},
      {"txtProvDest", "Prov.", B::Addressee, 2, I::Province},
  };
  fields.insert(fields.end(), std::begin(addressee), std::end(addressee));
  for (const LetterField& f : Place()) fields.push_back(f);
  fields.insert(fields.end(), body.begin(), body.end());
  return fields;
}

// Builds a caption-less inline text input. The limit and alignment pass straight through, and the
// preset fills the seventh member, as "75%" does for txtPercAumento on the istat page.
LetterField Own(const char* control, int limit = 0, Qt::Alignment align = Qt::AlignLeft, const char* preset = "") {
  return {control, "", B::Text, limit, I::Edit, align, preset};
}

// An input as wide as its longest expected value, in characters.
LetterField Narrow(LetterField f, int chars) {
  // Width is set apart from the limit. For example, Narrow(Own("txtCap01"), 6) keeps limit 0 but
  // sizes the box for six characters.
  f.width = chars;
  return f;
}
// A date is an inline input, centred, eleven characters wide, with limit 0.
LetterField Date(const char* control) { return Narrow(Own(control, 0, kCentre), 11); }

// Limit 2 and the Province input kind, with no caption.
LetterField Province(const char* control) { return {control, "", B::Text, 2, I::Province}; }
// Limit 16. The two trailing flags are always opposite: by default the first is true and the
// second false, while passing true (as the locazione page does) flips both.
LetterField TaxCode(const char* control, bool onRelease = false) {
  return {control, "", B::Text, 16, I::Edit, Qt::AlignLeft, "", {}, !onRelease, onRelease};
}
// A List input over the 14 uses shown, in the order given, with limit 0.
LetterField Uses() {
  return {"txtUtilizzo", "", B::Text, 0, I::List, Qt::AlignLeft, "",
          {"Abitativo", "Attività commerciale", "Autorimessa", "Cantina", "Deposito", "Laboratorio", "Magazzino",
           "Negozio", "Non abitativo", "Posto auto", "Posto letto", "Soffitta", "Turistico", "Ufficio"}};
}

// The landlord as declarant: name, birth, tax code and residence.
std::vector<LetterField> Declarant() {
  // The eight fields follow the order of their markers in DECLARANT_ROWS: name, birthplace, birth
  // date, tax code, town, province, postcode, street.
  return {Own("txtNomeLoc01"),   Own("txtLuogoNascLoc01"), Date("txtDataNascLoc01"),
          TaxCode("txtCodFiscLoc01"), Own("txtComuneLoc01"), Province("txtProvLoc01"),
          Narrow(Own("txtCapLocatore01"), 6), Own("txtViaLoc01")};
}

// Concatenates the parts in the order given. Duplicate controls are kept, and an empty list yields
// an empty vector.
std::vector<LetterField> Join(std::initializer_list<std::vector<LetterField>> parts) {
  std::vector<LetterField> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The unit: use, town, province, postcode, address, staircase, flat, floor.
std::vector<LetterField> Unit() {
  // Matches the marker order in UNIT_ROWS: use, town, province, postcode, address, then staircase,
  // flat and floor.
  return {Uses(), Own("txtComune01"), Province("txtProv01"), Narrow(Own("txtCap01"), 6), Own("txtIndirizzo01"),
          Narrow(Own("txtScala01"), 4), Narrow(Own("txtInterno01"), 4), Narrow(Own("txtPiano01"), 6)};
}

// The letter as each page shows it: one row per line, "{txtName}" an input
// in its place, a line without inputs a paragraph of its own, a leading "*"
// a bold heading. The words stand as each page's captions give them; the
// printed letter has its own text (LetterText).
#define CONTRACT_ROWS(use, signed, conduttore)                                                              \
  "In riferimento al contratto di locazione " use "con codice identificativo n. {txtCodContratto} " signed "\n" \
  conduttore " {txtDataStipula} e registrato presso l'Ufficio territoriale di {txtUfficioTer}\n"                \
  "in data {txtDataReg}"
// CONTRACT_ROWS yields three rows. CONTRACT and CONTRACT_7101 differ only in whether "in qualità
// di" ends the first row or starts the second. An empty use gives "locazione con codice ...".
#define CONTRACT(use) CONTRACT_ROWS(use, "da lei sottoscritto in qualità di", "Conduttore dell'immobile in data")
// Used by abitativo, nonabitativo and disdetta. Each passes a use phrase that ends in a space, so
// "ad uso abitativo " joins "con codice" with a single space.
#define CONTRACT_7101(use) CONTRACT_ROWS(use, "da lei sottoscritto", "in qualità di Conduttore dell'immobile in data")
// The pronoun opens the row ("Il" or "Io"). The trailing ",\n" ends the row, so UNIT_ROWS or the
// letter's own text starts on a new one.
#define DECLARANT_ROWS(pronoun)                                                                             \
  pronoun " sottoscritto {txtNomeLoc01}, nato a {txtLuogoNascLoc01} il {txtDataNascLoc01}, C.F. "            \
          "{txtCodFiscLoc01}\n"                                                                             \
          "e residente a {txtComuneLoc01} {txtProvLoc01}, CAP: {txtCapLocatore01}, al seguente indirizzo: " \
          "{txtViaLoc01},\n"
// The word passed in ("mia" or "sua") matches the declarant's person. The rows end with ",\n", so
// the letter's own sentence continues on a new row.
#define UNIT_ROWS(whose)                                                                                       \
  "in riferimento all'unità immobiliare di " whose " proprietà ad uso {txtUtilizzo} sita in {txtComune01} "     \
  "{txtProv01}, CAP: {txtCap01},\n"                                                                            \
  "al seguente indirizzo: {txtIndirizzo01}, scala: {txtScala01}, interno: {txtInterno01}, piano: {txtPiano01},\n"
// Its only marker is {txtArt}, which is why both release letters list a five-character txtArt
// input after txtMotivi.
#define RELEASE_ROWS                                                                                             \
  "La invito, pertanto, a lasciare libero di sé, persone e cose l'immobile medesimo entro e non oltre sei mesi "   \
  "dal ricevimento della presente, avvertendola che, in difetto, mi vedrò costretto ad adire le vie legali. "       \
  "All'uopo le ricordo che la facoltà di recesso anticipato dal contratto di\n"                                    \
  "locazione tra noi intercorrente è sancita non solo dalla legge summenzionata ma anche dall'articolo n. "        \
  "{txtArt} del contratto.\n"                                                                                     \
  "Le chiedo, pertanto, di segnalarmi quanto prima le modalità di rilascio e di riconsegna dell'immobile onde "    \
  "evitare un'azione giudiziaria.\n"                                                                              \
  "In attesa di un suo sollecito riscontro, porgo cordiali saluti."
// The argument closes the sentence. Only kPattuito uses this macro; kIstat writes similar wording
// out in full with small differences, so editing the macro leaves that letter unchanged.
#define CHECK_FIGURES(end)                                                                                       \
  "La invito, pertanto, ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso in cui riscontrasse "  \
  "imprecisioni di qualsiasi genere, le chiedo di darmene tempestiva comunicazione. In assenza di un suo "          \
  "riscontro, resta inteso che lei conferma e accetta l'aggiornamento del canone alle condizioni " end "\n"         \
  "Con l'occasione, porgo cordiali saluti."

// Adjacent literals join into one string at compile time. Every marker must name a control in the
// letter's field list in Specs, as txtDataDurata and txtImpRata do here.
const char kCedolare[] = CONTRACT("") ", le comunico, ad ogni effetto di legge, che è mia intenzione aderire al "
    "regime previsto dal decreto legislativo 14 marzo 2011, n. 23, per cui il canone di locazione sarà assoggettato "
    "ad un'imposta operata nella forma della cedolare secca.\n"
    "Ai sensi del citato decreto, l'aggiornamento del canone previsto nel contratto sarà sospeso per un periodo "
    "corrispondente alla durata dell'opzione\n"
    "per la cedolare secca, vale a dire fino alla data del {txtDataDurata}.\n"
    "Pertanto, alla rata del canone di affitto concordata di euro {txtImpRata} non saranno applicati aumenti fino "
    "alla scadenza del contratto.\n"
    "La informo, inoltre, che provvederò alla registrazione telematica del contratto di locazione con esercizio "
    "dell'opzione per la cedolare secca e a tutti gli adempimenti previsti dalle normative vigenti.\n"
    "Con l'occasione, porgo cordiali saluti.";
// Own markers txtNuovoCanone and txtNuovaRata, which are the two Own inputs of the pattuito spec.
const char kPattuito[] = CONTRACT("") ", le comunico, ad ogni effetto di legge, che il suo canone di locazione "
    "aumenterà, a partire dalla prossima rata,\n"
    "dell'importo di euro {txtNuovoCanone}, corrispondente alla percentuale di variazione tra noi pattuita.\n"
    "La nuova rata del canone da lei dovuta sarà quindi di euro {txtNuovaRata} da corrispondersi secondo le stesse "
    "modalità di pagamento finora utilizzate.\n" CHECK_FIGURES("enunciate nella presente.");
// Its seven own markers, from txtPrimoMese to txtNuovoCanone, appear in the same order as the
// seven Own inputs of the istat spec.
const char kIstat[] = CONTRACT("") ", preso atto del comunicato ufficiale dell'Istat sulle variazioni dell'indice ai "
    "sensi della legge 392/1978, art. 32,\n"
    "le comunico che il suo canone di locazione aumenterà, a partire dalla mensilità di {txtPrimoMese}, "
    "dell'importo di euro {txtImpAumento}\n"
    "in base ai seguenti calcoli: al canone annuo precedente di euro {txtVecchioCanone} sarà applicato un aumento "
    "calcolato sul {txtPercAumento}\n"
    "della variazione Istat per il periodo {txtPeriodo}, equivalente a euro {txtTotAumento},\n"
    "per cui il totale del canone aggiornato sarà di euro {txtNuovoCanone}. La invito, pertanto,\n"
    "ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso riscontrasse imprecisioni di qualsiasi "
    "genere, le chiedo di darmene tempestiva comunicazione. In assenza di un suo riscontro, resta inteso che lei "
    "conferma e accetta l'aggiornamento del canone alle condizioni qui enunciate.\n"
    "Con l'occasione, porgo cordiali saluti.";
// Eight own markers in spec order. The 2,51% is fixed text, not an input, so changing the rate
// means editing this string.
const char kRiparazioni[] = CONTRACT("") ", le comunico che nell'immobile in cui è compresa l'unità a lei locata "
    "sono state eseguite le seguenti riparazioni\n"
    "straordinarie: {txtRiparazioni}\n"
    "Tali riparazioni hanno comportato una spesa complessiva di euro {txtSpesa}, come da documentazione disponibile "
    "per la\n"
    "visione presso {txtVisione}. Considerato che alla sua abitazione competono n. {txtMillesimi} millesimi di "
    "partecipazione,\n"
    "essendo il 2,51% della spesa sostenuta uguale a euro {txtPercSpesa}, che moltiplicati per i suoi millesimi "
    "ammontano a euro {txtPercTot},\n"
    "si ottiene che il totale del canone aggiornato equivale a euro {txtTotCanone}.\n"
    "A partire dalla prossima mensilità, il canone di locazione da lei dovuto sarà, pertanto, di euro "
    "{txtNuovaRata}.\n"
    "Con l'occasione, porgo cordiali saluti.";
// {txtVisitatori} stands alone on its row, and each of its list choices ends with a full stop that
// closes the sentence.
const char kVisita[] = CONTRACT("") ", le comunico, ad ogni effetto di legge, che ho necessità che l'immobile a lei "
    "locato sia visitato da\n"
    "{txtVisitatori}\n"
    "La prego, pertanto, di fornire sollecito riscontro alla presente per concordare giorno, orario e ulteriori "
    "modalità della visita.\n"
    "Le chiedo, inoltre, di considerare che la visita all'immobile dovrà essere effettuata entro e non oltre 15 "
    "(quindici) giorni dal ricevimento della presente.\n"
    "A tal fine le ricordo che la Corte di Cassazione, con sentenza n. 5147 del 1981, ha stabilito che il locatore "
    "ha diritto di visitare e far visitare la cosa locata con le modalità di cui agli usi e che il Conduttore che "
    "opponga ingiustificati rifiuti all'effettuazione di tali visite incorre in inadempimento, che può costituire "
    "causa di risoluzione del contratto.\n"
    "Con l'occasione, porgo cordiali saluti.";
// Own markers txtMensilita and txtNumGiorni, the second a five-character input in the spec.
const char kSfratto[] = CONTRACT("") ", rilevo che il canone relativo alle mensilità di {txtMensilita} non è stato "
    "ancora da lei saldato.\n"
    "La invito, pertanto, a saldare quanto da lei dovuto entro e non oltre n. {txtNumGiorni} giorni dal ricevimento "
    "della presente.\n"
    "Trascorso tale termine improrogabile, sarò costretto a dare corso allo sfratto per morosità con tutte le "
    "conseguenze del caso a suo esclusivo carico.\n"
    "In attesa di un suo sollecito riscontro, porgo cordiali saluti.";
// Shares RELEASE_ROWS with kNonAbitativo; only the use phrase and the cited articles differ.
const char kAbitativo[] = CONTRACT_7101("ad uso abitativo ") ", le fornisco, ad ogni effetto di legge, formale "
    "preavviso per il rilascio dell'immobile ai sensi dell'art. 59 della\n"
    "legge 27 luglio 1978, n. 392, per i seguenti motivi: {txtMotivi}\n" RELEASE_ROWS;
const char kNonAbitativo[] = CONTRACT_7101("ad uso non abitativo ") ", le fornisco, ad ogni effetto di legge, "
    "formale preavviso per il rilascio dell'immobile ai sensi degli articoli 29, 59 e\n"
    "73 della legge 27 luglio 1978, n. 392, per i seguenti motivi: {txtMotivi}\n" RELEASE_ROWS;
// Own markers txtMotivazioni and txtScadenza.
const char kDiniego[] = CONTRACT("") ", le comunico, ad ogni effetto di legge, che mi necessita l'alloggio a lei "
    "locato per le seguenti motivazioni ai\n"
    "sensi dell'art. 3 della legge 9 dicembre 1998, n. 431: {txtMotivazioni}\n"
    "Per quanto sopra esposto, sono costretto a denegare il rinnovo della locazione al termine della prevista prima "
    "scadenza contrattuale del {txtScadenza}.\n"
    "Le chiedo, pertanto, di segnalarmi, in prossimità della scadenza medesima, le modalità di rilascio e di "
    "riconsegna dell'immobile libero di sé, persone e cose, onde evitare un'azione giudiziaria.\n"
    "In attesa di un suo riscontro, porgo cordiali saluti.";
// One own marker, txtScadenzaLegale, which matches the single Own input of the disdetta spec.
const char kDisdetta[] = CONTRACT_7101("ad uso non abitativo ") ", le comunico, ad ogni effetto di legge, formale "
    "disdetta per la scadenza legale prevista in data {txtScadenzaLegale}.\n"
    "Entro tale data dovrà rilasciare il suddetto immobile libero di sé, persone e cose, salvo che non intenda "
    "stipulare un nuovo contratto a condizioni economiche convenienti per entrambi.\n"
    "Le chiedo, pertanto, di darmi assicurazione scritta nel senso predetto entro e non oltre 15 (quindici) giorni "
    "dal ricevimento della presente, preavvertendola che, in difetto, mi dovrò tutelare nelle forme di legge. Nel "
    "caso in cui non sia sua intenzione stipulare un nuovo contratto, le chiedo di segnalarmi quanto prima le "
    "modalità di rilascio e di riconsegna dell'immobile.\n"
    "In attesa di un suo sollecito riscontro, porgo cordiali saluti.";
// No markers beyond the contract rows, which is why its spec is Tenant({}).
const char kFumi[] = CONTRACT("") ", le comunico che alcuni condomini mi hanno segnalato che dalla sua abitazione "
    "provengono esalazioni di fumo\n"
    "e odori fastidiosi che superano la normale tollerabilità.\n"
    "Poiché tale comportamento è vietato dall'ex art. 844 del Codice civile, la invito ad adottare gli accorgimenti "
    "opportuni al fine di far cessare la turbativa.\n"
    "Tenga presente che, in caso contrario, il condominio si vedrà costretto a tutelare i propri diritti in sede "
    "legale.\n"
    "Una volta che avrà deciso quali provvedimenti prendere in tal senso, le chiedo cortesemente di mettermi al "
    "corrente delle sue intenzioni affinché possa darne comunicazione all'amministratore del condominio.\n"
    "In attesa di un suo sollecito riscontro, le porgo cordiali saluti.";
// Own markers txtPrezzoVendita, txtMillesimi and txtNumGiorni, in spec order.
const char kPrelazione[] = CONTRACT("") ", le comunico, ad ogni effetto di legge, che ho necessità di vendere "
    "l'alloggio da lei abitato. Per tale motivo,\n"
    "le notifico, con la presente, formale disdetta per la scadenza convenzionale del contratto di locazione. In "
    "forza dei patti contrattuali, la informo\n"
    "che il prezzo di vendita dell'immobile è di euro {txtPrezzoVendita}, da saldare in un'unica soluzione al "
    "momento della stipulazione del\n"
    "rogito definitivo di acquisto. La informo, altresì, che all'immobile sono attribuiti n. {txtMillesimi} "
    "millesimi di proprietà sulle parti condominiali\n"
    "dell'edificio in cui è sito l'immobile medesimo. La invito, pertanto, a volermi segnalare, entro e non oltre n. "
    "{txtNumGiorni} giorni dal ricevimento\n"
    "della presente, se è suo interesse acquistare l'immobile a tale prezzo, al fine di esercitare il diritto di "
    "prelazione che le viene concesso per legge, dovendo in caso contrario provvedere alla vendita a terzi.\n"
    "In attesa di un suo sollecito riscontro, porgo cordiali saluti.";
// No contract rows. The tenant's name and residence appear here as body inputs under the tenant
// control names, because the addressee block is the office one. The unit markers run staircase,
// flat and floor before the address, so the spec lists them inline instead of using Unit().
const char kLocazione[] = DECLARANT_ROWS("Il")
    "comunica di aver concesso in locazione dal giorno {txtGiornoInizio} l'unità immobiliare di sua proprietà ad "
    "uso {txtUtilizzo}\n"
    "sita in {txtComune01} {txtProv01}, CAP: {txtCap01}, scala: {txtScala01}, interno: {txtInterno01}, piano: "
    "{txtPiano01},\n"
    "al seguente indirizzo: {txtIndirizzo01}, composta di n. {txtVani} vani,\n"
    "al Sig. {txtConduttore01}, nato a {txtComuneCon01} il {txtDataNascCon01}, C.F. {txtCodFiscCon01},\n"
    "residente a {txtComuneRes} {txtProvRes}, CAP: {txtCapCon01}, al seguente indirizzo:\n"
    "{txtViaRes}. Il Conduttore ha esibito il seguente documento di identità: {txtDocCon01}\n"
    "e ha preso in consegna l'immobile in data {txtDataConsegna} con contratto di locazione stipulato e registrato "
    "a norma di legge.\n"
    "Con l'occasione, il sottoscritto porge cordiali saluti.";
// First person throughout ("Io", "mia"), unlike the other office letters.
const char kDifetti[] = DECLARANT_ROWS("Io") UNIT_ROWS("mia")
    "composta di n. {txtVani} vani, consegnata dalla sua impresa in data {txtDataConsegna}, le comunico, ai sensi "
    "e\n"
    "per gli effetti dell'art. 1690 del Codice civile, che nello stesso edificio si sono verificati i seguenti vizi "
    "e difetti:\n"
    "{txtVizi}\n"
    "La invito, pertanto, a provvedere alle necessarie riparazioni a regola d'arte entro e non oltre n. "
    "{txtNumGiorni} giorni dal ricevimento della presente.\n"
    "In difetto, mi vedrò costretto ad adire le vie legali per far valere la garanzia decennale.\n"
    "In attesa di un suo sollecito riscontro, porgo cordiali saluti.";
// Reuses the contract identifiers and tenant controls as body inputs; the spec lists them in this
// string's order.
const char kNonLocazione[] = DECLARANT_ROWS("Il") UNIT_ROWS("sua")
    "denuncia lo stato di non locazione della medesima a far tempo dal giorno {txtGiornoInizio}. A tal fine, "
    "comunica di aver provveduto al\n"
    "pagamento dell'imposta di registro per la risoluzione del contratto registrato presso l'Ufficio territoriale "
    "di {txtUfficioTer}\n"
    "in data {txtDataReg}, sottoscritto in data {txtDataStipula} dal Sig. {txtConduttore01},\n"
    "nato a {txtComuneCon01} il {txtDataNascCon01}, C.F. {txtCodFiscCon01},\n"
    "estremi documento di riconoscimento: {txtDocCon01},\n"
    "in qualità di Conduttore dell'immobile, codice identificativo del contratto: {txtCodContratto}.\n"
    "Con l'occasione, il sottoscritto porge cordiali saluti.";
// {txtArea} is a two-choice List input whose choice completes "nell'area ... il proprio
// fabbricato".
const char kEsposto[] = DECLARANT_ROWS("Il") UNIT_ROWS("sua")
    "denuncia, ai sensi e per gli effetti della legge 28 febbraio 1985, n. 47, che nell'area {txtArea} il proprio "
    "fabbricato si stanno\n"
    "eseguendo opere edilizie reputate illegittime per i seguenti motivi: {txtMotivi}\n"
    "Il sottoscritto la invita, pertanto, a voler intervenire per accertare l'illecito e per sopprimerlo nella "
    "maniera più energica.\n"
    "Fa presente, inoltre, che la realizzazione dell'abuso edilizio in questione rappresenterebbe per sé un grave "
    "danno e, di conseguenza, si riserva di agire in sede legale in caso di mancato intervento, anche per omissione "
    "di atti di ufficio.\n"
    "In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti.";
// The "*CHIEDE" row is a bold heading under the leading "*" rule. Only the address is asked for,
// so this letter has no Unit() block.
const char kCertificato[] = DECLARANT_ROWS("Il")
    "essendo stata ultimata la costruzione dell'immobile di sua proprietà sito in questo Comune all'indirizzo: "
    "{txtIndirizzo01},\n"
    "come da progetto n. {txtProgetto} e concessione edilizia n. {txtConcessione} del {txtDataConcessione},\n"
    "*CHIEDE\n"
    "ai sensi e per gli effetti dell'art. 4 del D.P.R. 22 aprile 1994, n. 425, il relativo certificato di "
    "abitabilità.\n"
    "Allega alla presente richiesta i seguenti documenti:\n"
    "1) certificato di collaudo;\n"
    "2) domanda di iscrizione dell'immobile al catasto, restituita dagli uffici catastali con l'attestazione "
    "dell'avvenuta presentazione;\n"
    "3) dichiarazione del direttore dei lavori attestante la conformità rispetto al progetto approvato, l'avvenuta "
    "prosciugatura dei muri e la salubrità degli ambienti.\n"
    "In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti.";

#undef CONTRACT_ROWS
#undef CONTRACT
#undef CONTRACT_7101
#undef DECLARANT_ROWS
#undef UNIT_ROWS
#undef RELEASE_ROWS
#undef CHECK_FIGURES

// A function-local static, built on the first call and returned by reference, so pointers handed
// out by FindLetterSpec stay valid for the rest of the program. The office letters add two
// trailing members: a string equal to their addressee caption and, for locazione only, true. The
// tenant letters leave both out.
const std::vector<LetterSpec>& Specs() {
  static const std::vector<LetterSpec> specs = {
      {"cedolare", kCedolare, Tenant({Own("txtDataDurata", 50, kCentre), Own("txtImpRata", 50)})},
      {"pattuito", kPattuito, Tenant({Own("txtNuovoCanone", 50), Own("txtNuovaRata", 50)})},
      {"istat", kIstat, Tenant({Own("txtPrimoMese", 50), Own("txtImpAumento", 50), Own("txtVecchioCanone", 50),
                        Own("txtPercAumento", 50, Qt::AlignLeft, "75%"),
                        Own("txtPeriodo", 120, Qt::AlignLeft, "dal... al..."), Own("txtTotAumento", 50),
                        Own("txtNuovoCanone", 50)})},
      {"riparazioni", kRiparazioni, Tenant({Own("txtRiparazioni"), Own("txtSpesa", 50), Own("txtVisione", 50),
                              Own("txtMillesimi", 50), Own("txtPercSpesa", 50), Own("txtPercTot", 50),
                              Own("txtTotCanone", 50), Own("txtNuovaRata", 50)})},
      {"visita", kVisita, Tenant({{"txtVisitatori", "", B::Text, 0, I::List, Qt::AlignLeft, "",
                          {"aspiranti alla locazione.", "aspiranti all'acquisto.",
                           "tecnici per la verifica degli impianti.", "tecnici per l'effettuazione di riparazioni."}}})},
      {"sfratto", kSfratto, Tenant({Own("txtMensilita"), Narrow(Own("txtNumGiorni"), 5)})},
      {"abitativo", kAbitativo, Tenant({Own("txtMotivi"), Narrow(Own("txtArt"), 5)})},
      {"nonabitativo", kNonAbitativo, Tenant({Own("txtMotivi"), Narrow(Own("txtArt"), 5)})},
      {"diniego", kDiniego, Tenant({Own("txtMotivazioni"), Own("txtScadenza", 50)})},
      {"disdetta", kDisdetta, Tenant({Own("txtScadenzaLegale")})},
      {"fumi", kFumi, Tenant({})},
      {"prelazione", kPrelazione, Tenant({Own("txtPrezzoVendita"), Own("txtMillesimi"), Narrow(Own("txtNumGiorni"), 5)})},
      {"locazione", kLocazione,
       Office("Destinatario:",
              Join({Declarant(),
                    {Date("txtGiornoInizio"), Uses(), Own("txtComune01"), Province("txtProv01"),
                     Narrow(Own("txtCap01"), 6), Narrow(Own("txtScala01"), 4), Narrow(Own("txtInterno01"), 4), Narrow(Own("txtPiano01"), 6),
                     Own("txtIndirizzo01"), Narrow(Own("txtVani"), 4), Own("txtConduttore01"), Own("txtComuneCon01"),
                     Date("txtDataNascCon01"), TaxCode("txtCodFiscCon01", true), Own("txtComuneRes"),
                     Province("txtProvRes"), Narrow(Own("txtCapCon01"), 6), Own("txtViaRes"), Own("txtDocCon01"),
                     Date("txtDataConsegna")}})),
       "Destinatario:", true},
      {"difetti", kDifetti,
       Office("Titolare impresa costruttrice:",
              Join({Declarant(), Unit(),
                    {Narrow(Own("txtVani"), 4), Date("txtDataConsegna"), Own("txtVizi"),
                     Narrow(Own("txtNumGiorni", 0, kCentre), 5)}})),
       "Spettabile:"},
      {"nonlocazione", kNonLocazione,
       Office("Destinatario:",
              Join({Declarant(), Unit(),
                    {Date("txtGiornoInizio"), Own("txtUfficioTer"), Date("txtDataReg"),
                     Date("txtDataStipula"), Own("txtConduttore01"), Own("txtComuneCon01"),
                     Date("txtDataNascCon01"), TaxCode("txtCodFiscCon01"), Own("txtDocCon01"),
                     Own("txtCodContratto")}})),
       "Destinatario:"},
      {"esposto", kEsposto,
       Office("Al Sig. Sindaco del Comune di",
              Join({Declarant(), Unit(),
                    {{"txtArea", "", B::Text, 0, I::List, Qt::AlignLeft, "", {"antistante", "confinante con"}},
                     Own("txtMotivi")}})),
       "Al Sig. Sindaco del Comune di"},
      {"certificato", kCertificato,
       Office("Al Sig. Sindaco del Comune di",
              Join({Declarant(),
                    {Own("txtIndirizzo01"), Own("txtProgetto"), Own("txtConcessione"),
                     Date("txtDataConcessione")}})),
       "Al Sig. Sindaco del Comune di"},
  };
  // All 17 specs, in the same order as the page classes declared in the header.
  return specs;
}

}  // namespace

// A linear, case-sensitive search over the 17 specs. It returns the first exact token match, or
// null when none matches.
const LetterSpec* FindLetterSpec(const QString& token) {
  for (const LetterSpec& s : Specs())
    if (token == QLatin1String(s.token)) return &s;
  return nullptr;
}

// Each lambda builds a new page whenever it is called. The first registration is the letters menu
// form, and the other 17 match the header's page classes one to one.
void RegisterLetterForms() {
  RegisterGlobalForm(QStringLiteral("frmCorrispondenza"), [] { return new TfrmCorrispondenza; });
  RegisterGlobalForm(QStringLiteral("frmCedolare"), [] { return new TfrmCedolare; });
  RegisterGlobalForm(QStringLiteral("frmPattuito"), [] { return new TfrmPattuito; });
  RegisterGlobalForm(QStringLiteral("frmIstat"), [] { return new TfrmIstat; });
  RegisterGlobalForm(QStringLiteral("frmRiparazioni"), [] { return new TfrmRiparazioni; });
  RegisterGlobalForm(QStringLiteral("frmVisita"), [] { return new TfrmVisita; });
  RegisterGlobalForm(QStringLiteral("frmSfratto"), [] { return new TfrmSfratto; });
  RegisterGlobalForm(QStringLiteral("frmAbitativo"), [] { return new TfrmAbitativo; });
  RegisterGlobalForm(QStringLiteral("frmNonAbitativo"), [] { return new TfrmNonAbitativo; });
  RegisterGlobalForm(QStringLiteral("frmDiniego"), [] { return new TfrmDiniego; });
  RegisterGlobalForm(QStringLiteral("frmDisdetta"), [] { return new TfrmDisdetta; });
  RegisterGlobalForm(QStringLiteral("frmFumi"), [] { return new TfrmFumi; });
  RegisterGlobalForm(QStringLiteral("frmPrelazione"), [] { return new TfrmPrelazione; });
  RegisterGlobalForm(QStringLiteral("frmLocazione"), [] { return new TfrmLocazione; });
  RegisterGlobalForm(QStringLiteral("frmDifetti"), [] { return new TfrmDifetti; });
  RegisterGlobalForm(QStringLiteral("frmNonLocazione"), [] { return new TfrmNonLocazione; });
  RegisterGlobalForm(QStringLiteral("frmEsposto"), [] { return new TfrmEsposto; });
  RegisterGlobalForm(QStringLiteral("frmCertificato"), [] { return new TfrmCertificato; });
  // Gives the page of each letter kind the shared letters caption.
  for (const LetterKind& kind : LetterKinds())
    RegisterPageCaption(QString::fromLatin1(kind.page), QString::fromLatin1(kLettersCaption));
}

}  // namespace domarel
