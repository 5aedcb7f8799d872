/*
 * Declares the field tables of every contract page and registers the contract forms. Each table is
 * a flat list of ContractField built from small helpers (parties, property, cadastre, rent,
 * closing rows) and concatenated with Join. List order is the Enter and tab order, and each
 * field's row places it in the landlord (below 10), tenant (10 to 19) or terms section. Each
 * public spec function builds its spec once in a function-local static and returns a reference,
 * which ContractPage keeps for the page's whole life. The ancillary pages and the two registration
 * pages each share one parametrised builder.
 */
#include "ContractPages.h"

#include "ContractKind.h"
#include "ContractMenu.h"

namespace domarel {
namespace {

using I = ContractInput;
// The alignment for short centred values such as dates, counts and cadastral codes.
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The landlord and tenant blocks, the same on every page.
std::vector<ContractField> Parties(const char* landlordCaption = "Cognome e nome Locatore:",
                                   const char* tenantCaption = "Cognome e nome Conduttore:") {
  // The landlord block fills rows 1 to 5 and the tenant block rows 11 to 15. Province inputs take
  // limit 2 and upper-casing; the C.F. inputs take limit 16, which also gives them the code-sized
  // sample. Fields left at the defaults have span 4, no limit and left alignment. The two captions
  // are parameters so the free-loan page can name the parties differently.
  return {
      {"txtLocatore01", landlordCaption, 1},
      {"txtComuneLoc01", "Luogo di nascita:", 2},
      {"txtProvLoc01", "", 2, 1, I::Province, 2, true},
      {"txtDataNascLoc01", "Data di nascita:", 3, 2, I::Edit, 0, false, kCentre},
      {"txtCodFiscLoc01", "C.F.", 3, 3, I::Edit, 16, true},
      {"txtComuneDom", "Comune di residenza:", 4},
      {"txtProvDom", "", 4, 1, I::Province, 2, true},
      {"txtViaDom", "Via e numero civico:", 5, 5},
      {"txtCapLoc01", "CAP:", 5, 1},
      {"txtConduttore01", tenantCaption, 11},
      {"txtComuneCon01", "Luogo di nascita:", 12},
      {"txtProvCon01", "", 12, 1, I::Province, 2, true},
      {"txtDataNascCon01", "Data di nascita:", 13, 2, I::Edit, 0, false, kCentre},
      {"txtCodFiscCon01", "C.F.", 13, 3, I::Edit, 16, true},
      {"txtComuneRes", "Comune di residenza:", 14},
      {"txtProvRes", "", 14, 1, I::Province, 2, true},
      {"txtViaRes", "Via e numero civico:", 15, 5},
      {"txtCapCon01", "CAP:", 15, 1},
  };
}

// The property, its cadastral data and the terms of the residential leases
// (four years and renewal), rows 20 to 27.
std::vector<ContractField> ResidentialTerms() {
  // The list order is also the Enter order, so the person count comes before the town although
  // both sit on row 20. Row 23 holds the six cadastral inputs. txtRateCauzione shows "rate
  // canone." to the right of its input through its after text.
  return {
      {"txtConviventi", "Persone conviventi:", 20, 6},
      {"txtComuneImm", "Comune ubicazione immobile:", 20, 4},
      {"txtProvImm", "", 20, 1, I::Province, 2, true},
      {"txtViaImm", "Via e numero civico:", 21, 6},
      {"txtCapImm", "CAP:", 21, 1},
      {"txtScala", "Scala:", 21, 1},
      {"txtInterno", "Interno:", 21, 1},
      {"txtPiano", "Piano:", 21, 1},
      {"txtVani", "Vani:", 21, 1},
      {"txtAccessori", "Accessori:", 22, 4},
      {"txtTabelle", "Dati in tabelle millesimali:", 22, 4},
      {"txtCodComune", "Codice Comune:", 23, 1, I::Edit, 0, false, kCentre},
      {"txtSezUrb", "Sez. urbana:", 23, 1, I::Edit, 0, false, kCentre},
      {"txtFoglio", "Foglio:", 23, 1, I::Edit, 0, false, kCentre},
      {"txtParticella", "Particella:", 23, 1, I::Edit, 0, false, kCentre},
      {"txtSubalterno", "Subalterno:", 23, 1, I::Edit, 0, false, kCentre},
      {"txtSuperficie", "Superficie:", 23, 1, I::Edit, 0, false, kCentre},
      {"txtImpianti", "Documentazione impianti:", 24, 4},
      {"txtCollaudo", "Collaudo e cert. energetica:", 24, 4},
      {"txtDurataCon", "Durata contratto:", 25, 4},
      {"txtDurataPro", "Durata proroga:", 25, 2},
      {"txtImpCanone", "Importo intero canone:", 25, 2},
      {"txtNumRate", "N. rate:", 25, 1, I::Edit, 0, false, kCentre},
      {"txtImpRata", "Importo rata canone:", 26, 2},
      {"txtScadeRata", "Scadenza rata:", 26, 2},
      {"txtCriteri", "Criteri per calcolo canone:", 26, 4},
      {"txtPagamento", "Modalità di pagamento:", 27, 4},
      {"txtImpCauzione", "Importo cauzione:", 27, 2},
      {"txtRateCauzione", "pari a n.", 27, 1, I::Edit, 0, false, kCentre, "rate canone."},
  };
}

// The property and the terms of the transitory lease: months with start and
// end dates, no renewal, the tenant's identity document and the needs that
// make the lease transitory.
std::vector<ContractField> TransitoryTerms() {
  // Rewrites the residential table in order. txtDurataCon becomes three inputs on row 25: the
  // month count with "mesi: dal" after it, the start date, and the end date behind "al".
  // txtDurataPro is dropped, and txtNumRate moves to row 26, joining the instalment amount, due
  // date and criteria. Every other field is copied unchanged. The identity document and the needs
  // follow on rows 28 and 29, ahead of Closing's rows 30 and 31.
  std::vector<ContractField> fields = ResidentialTerms();
  std::vector<ContractField> out;
  for (const ContractField& f : fields) {
    const QLatin1String name(f.control);
    if (name == QLatin1String("txtDurataCon")) {
      out.push_back({"txtDurataCon", "Durata contratto:", 25, 1, I::Edit, 0, false, kCentre, "mesi: dal"});
      out.push_back({"txtInizioCon", "", 25, 2, I::Edit, 0, false, kCentre});
      out.push_back({"txtFineCon", "al", 25, 2, I::Edit, 0, false, kCentre});
      continue;
    }
    if (name == QLatin1String("txtDurataPro")) continue;
    ContractField g = f;
    // The rent row moves down by one to make room for the period.
    if (name == QLatin1String("txtNumRate")) g.row = 26;
    out.push_back(g);
  }
  out.push_back({"txtDocumento", "Estremi documento Conduttore:", 28, 6});
  out.push_back({"txtEsigenze", "Esigenze per transitorietà:", 29, 6});
  return out;
}

// Visits, state, further agreements, place and date: the last rows.
std::vector<ContractField> Closing() {
  // Rows 30 and 31. txtLuogo's limit of 50 bounds the place that FormClose saves to the settings.
  // txtData's limit of 10 also selects the date-shaped sizing sample.
  return {
      {"txtVisitaImm", "Modalità di visita all'immobile:", 30, 4},
      {"txtStatoImm", "Stato dell'immobile:", 30, 4},
      {"txtPattuizioni", "Altre pattuizioni:", 31, 6},
      {"txtLuogo", "Luogo:", 31, 3, I::Edit, 50},
      {"txtData", "Data:", 31, 2, I::Edit, 10, false, kCentre},
  };
}

// Concatenates the parts in order and removes nothing, so a name present in two parts would appear
// twice.
std::vector<ContractField> Join(std::initializer_list<std::vector<ContractField>> parts) {
  std::vector<ContractField> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Ticking the box gives memIstat the adjustment sentence; leaving it unticked gives a lone full
// stop. The same option object is shared by several specs, but each page builds its own widgets
// from it.
const ContractOption kIstat = {
    "chkIstat", "Adeguamento canone a indice Istat", "memIstat",
    ". Il canone sarà aggiornato annualmente nella misura contrattata, che comunque non potrà superare il 75% della "
    "variazione Istat.",
    "."};
// Both pre-emption boxes write "concede" or "non concede" into their statement labels.
const ContractOption kPrelaVendita = {"chkPrelaVendita", "Prelazione al Conduttore per vendita", "memPrelaVendita",
                                      "concede", "non concede"};
const ContractOption kPrelaLocazione = {"chkPrelaLocazione", "Prelazione al Conduttore per locazione",
                                        "memPrelaLocazione", "concede", "non concede"};

// ---- The tourist, student, free-loan, business and non-residential pages.

// The cadastral row, the same on every page.
std::vector<ContractField> Cadastre(int row) {
  // Six centred inputs on one row; every caller here passes row 23.
  return {
      {"txtCodComune", "Codice Comune:", row, 1, I::Edit, 0, false, kCentre},
      {"txtSezUrb", "Sez. urbana:", row, 1, I::Edit, 0, false, kCentre},
      {"txtFoglio", "Foglio:", row, 1, I::Edit, 0, false, kCentre},
      {"txtParticella", "Particella:", row, 1, I::Edit, 0, false, kCentre},
      {"txtSubalterno", "Subalterno:", row, 1, I::Edit, 0, false, kCentre},
      {"txtSuperficie", "Superficie:", row, 1, I::Edit, 0, false, kCentre},
  };
}

// The property's street, postcode, staircase, flat, floor and rooms on one row.
std::vector<ContractField> Premises(int row) {
  // The street has span 6 and the five short inputs span 1, so spare width is shared 6:1:1:1:1:1.
  // Every caller here passes row 21.
  return {
      {"txtViaImm", "Via e numero civico:", row, 6},
      {"txtCapImm", "CAP:", row, 1},
      {"txtScala", "Scala:", row, 1},
      {"txtInterno", "Interno:", row, 1},
      {"txtPiano", "Piano:", row, 1},
      {"txtVani", "Vani:", row, 1},
  };
}

// The yearly rent with its instalments and the deposit in months, rows 25
// (after the period) to 27.
std::vector<ContractField> YearlyRent() {
  // Starts on row 25, so the rent and the instalment count join the period inputs that the caller
  // has already put on that row.
  return {
      {"txtImpCanone", "Importo intero canone:", 25, 2},
      {"txtNumRate", "N. rate:", 25, 1, I::Edit, 0, false, kCentre},
      {"txtImpRata", "Importo rata canone:", 26, 2},
      {"txtScadeRata", "Scadenza rata:", 26, 2},
      {"txtCriteri", "Criteri per calcolo canone:", 26, 4},
      {"txtPagamento", "Modalità di pagamento:", 27, 4},
      {"txtImpCauzione", "Importo cauzione:", 27, 2},
      {"txtRateCauzione", "pari a n.", 27, 1, I::Edit, 0, false, kCentre, "rate canone."},
  };
}

// The duration is counted in days, with "giorni." after it, followed by start and end dates and a
// single rent with no instalments. The tenant's expenses fill row 26 and the identity document row
// 28. Row 29 stays empty and creates no line; Closing adds rows 30 and 31.
std::vector<ContractField> TouristTerms() {
  return Join({{
                   {"txtConviventi", "Persone ospitate:", 20, 6},
                   {"txtComuneImm", "Comune ubicazione immobile:", 20, 4},
                   {"txtProvImm", "", 20, 1, I::Province, 2, true},
               },
               Premises(21),
               {
                   {"txtAccessori", "Accessori:", 22, 4},
                   {"txtTabelle", "Dati in tabelle millesimali:", 22, 4},
               },
               Cadastre(23),
               {
                   {"txtImpianti", "Documentazione impianti:", 24, 4},
                   {"txtCollaudo", "Collaudo e cert. energetica:", 24, 4},
                   {"txtDurataCon", "Durata contratto:", 25, 1, I::Edit, 0, false, kCentre, "giorni."},
                   {"txtInizioCon", "Data inizio:", 25, 2, I::Edit, 0, false, kCentre},
                   {"txtFineCon", "Data fine:", 25, 2, I::Edit, 0, false, kCentre},
                   {"txtImpCanone", "Importo canone:", 25, 2},
                   {"txtSpese", "Spese a carico del Conduttore:", 26, 6},
                   {"txtPagamento", "Modalità di pagamento:", 27, 4},
                   {"txtImpCauzione", "Importo cauzione:", 27, 2},
                   {"txtDocumento", "Estremi documento Conduttore:", 28, 6},
               }});
}

// Carries its own visits, state, agreements, place and date on rows 28 to 30, so ComodatoPageSpec
// joins no Closing; joining it would repeat txtLuogo and txtData. There is no rent. A daily
// penalty sits with the period on row 26, and the inspection certificate has row 25 to itself.
std::vector<ContractField> LoanTerms() {
  return Join({{
                   {"txtConviventi", "Persone conviventi:", 20, 6},
                   {"txtComuneImm", "Comune ubicazione immobile:", 20, 4},
                   {"txtProvImm", "", 20, 1, I::Province, 2, true},
               },
               Premises(21),
               {
                   {"txtAccessori", "Accessori:", 22, 4},
                   {"txtTabelle", "Dati in tabelle millesimali:", 22, 4},
               },
               Cadastre(23),
               {
                   {"txtImpianti", "Documentazione impianti:", 24, 6},
                   {"txtCollaudo", "Certificato collaudo e certificazione energetica:", 25, 6},
                   {"txtDurataCon", "Durata contratto:", 26, 2, I::Edit, 0, false, kCentre},
                   {"txtInizioCon", "Data inizio:", 26, 2, I::Edit, 0, false, kCentre},
                   {"txtFineCon", "Data fine:", 26, 2, I::Edit, 0, false, kCentre},
                   {"txtImpPenale", "Importo penale giornaliera:", 26, 2},
                   {"txtDocumento", "Estremi documento Comodatario:", 27, 6},
                   {"txtVisitaImm", "Modalità di visita all'immobile:", 28, 4},
                   {"txtStatoImm", "Stato dell'immobile:", 28, 4},
                   {"txtPattuizioni", "Altre pattuizioni:", 29, 6},
                   {"txtLuogo", "Luogo:", 30, 3, I::Edit, 50},
                   {"txtData", "Data:", 30, 2, I::Edit, 10, false, kCentre},
               }});
}

// The millesimal data moves up to row 20 and the accessories fill row 22 alone. The period uses
// the captions "mesi: dal" and "al" on row 25 before YearlyRent adds the rent. Row 28 carries the
// identity document together with the university and the course.
std::vector<ContractField> StudentTerms() {
  return Join({{
                   {"txtComuneImm", "Comune ubicazione immobile:", 20, 4},
                   {"txtProvImm", "", 20, 1, I::Province, 2, true},
                   {"txtTabelle", "Dati in tabelle millesimali:", 20, 6},
               },
               Premises(21),
               {{"txtAccessori", "Accessori:", 22, 6}},
               Cadastre(23),
               {
                   {"txtImpianti", "Documentazione impianti:", 24, 4},
                   {"txtCollaudo", "Collaudo e cert. energetica:", 24, 4},
                   {"txtDurataCon", "Durata contratto:", 25, 1, I::Edit, 0, false, kCentre},
                   {"txtInizioCon", "mesi: dal", 25, 2, I::Edit, 0, false, kCentre},
                   {"txtFineCon", "al", 25, 2, I::Edit, 0, false, kCentre},
               },
               YearlyRent(),
               {
                   {"txtDocumento", "Estremi documento Conduttore:", 28, 6},
                   {"txtUniversita", "Università:", 28, 3},
                   {"txtCorso", "Corso:", 28, 3},
               }});
}

// There is no Premises row. Row 21 mixes the address with txtPartitaIvaLoc01 and txtRegistro, and
// row 22 holds the chamber of commerce and the zone instead of the accessories.
std::vector<ContractField> BusinessTerms() {
  return Join({{
                   {"txtAttivita", "Attività imprenditoriale:", 20, 6},
                   {"txtComuneImm", "Comune ubicazione azienda:", 20, 4},
                   {"txtProvImm", "", 20, 1, I::Province, 2, true},
                   {"txtViaImm", "Via e numero civico:", 21, 6},
                   {"txtCapImm", "CAP:", 21, 1},
                   {"txtPartitaIvaLoc01", "Partita IVA:", 21, 3},
                   {"txtRegistro", "Registro imprese n.", 21, 2},
                   {"txtCamera", "Camera di commercio:", 22, 4},
                   {"txtZona", "Zona attività:", 22, 4},
               },
               Cadastre(23),
               {
                   {"txtImpianti", "Documentazione impianti:", 24, 4},
                   {"txtCollaudo", "Collaudo e cert. energetica:", 24, 4},
                   {"txtDurataCon", "Durata contratto:", 25, 1, I::Edit, 0, false, kCentre},
                   {"txtInizioCon", "Dal", 25, 2, I::Edit, 0, false, kCentre},
                   {"txtFineCon", "al", 25, 2, I::Edit, 0, false, kCentre},
               },
               YearlyRent(),
               {
                   {"txtDocumento", "Estremi documento Conduttore:", 28, 6},
                   {"txtContratti", "Contratti esclusi:", 28, 4},
               }});
}

// Ends with its own closing: txtDocumento and txtStatoImm share row 28, and agreements, place and
// date sit on row 31. For this reason DiversoPageSpec joins no Closing, and rows 29 and 30 stay
// empty. There is no duration-of-renewal input and no visits input.
std::vector<ContractField> OtherUseTerms() {
  return Join({{
                   {"txtUtilizzo", "Utilizzo locali:", 20, 6},
                   {"txtComuneImm", "Comune ubicazione immobile:", 20, 4},
                   {"txtProvImm", "", 20, 1, I::Province, 2, true},
               },
               Premises(21),
               {
                   {"txtAccessori", "Accessori:", 22, 4},
                   {"txtTabelle", "Dati in tabelle millesimali:", 22, 4},
               },
               Cadastre(23),
               {
                   {"txtImpianti", "Documentazione impianti:", 24, 4},
                   {"txtCollaudo", "Collaudo e cert. energetica:", 24, 4},
                   {"txtDurataCon", "Durata contratto:", 25, 2},
                   {"txtInizioCon", "Dal", 25, 2},
                   {"txtFineCon", "al", 25, 2, I::Edit, 0, false, kCentre},
                   {"txtImpCanone", "Importo intero canone:", 25, 2},
                   {"txtNumRate", "N. rate:", 25, 1, I::Edit, 0, false, kCentre},
                   {"txtImpRata", "Importo rata canone:", 26, 2},
                   {"txtScadeRata", "Scadenza rata:", 26, 2},
                   {"txtCriteri", "Criteri per calcolo canone:", 26, 4},
                   {"txtPagamento", "Modalità di pagamento:", 27, 4},
                   {"txtImpCauzione", "Importo cauzione:", 27, 2},
                   {"txtRateCauzione", "pari a n.", 27, 1, I::Edit, 0, false, kCentre, "rate canone."},
                   {"txtDocumento", "Estremi documento Conduttore:", 28, 4},
                   {"txtStatoImm", "Stato dell'immobile:", 28, 4},
                   {"txtPattuizioni", "Altre pattuizioni:", 31, 6},
                   {"txtLuogo", "Luogo:", 31, 3, I::Edit, 50},
                   {"txtData", "Data:", 31, 2, I::Edit, 10, false, kCentre},
               }});
}

// Writes "comportano" or "non comportano" into memPubblico.
const ContractOption kPubblico = {"chkPubblico", "Contatti diretti con il pubblico", "memPubblico", "comportano",
                                  "non comportano"};

}  // namespace

// Built on the first call and kept for the program's life, so the reference that ContractPage
// stores stays valid. The three options follow the last field in the tab chain, in the order
// listed here.
const ContractPageSpec& AbitativoPageSpec() {
  static const ContractPageSpec spec = {"abitativo",
                                        "CONTRATTO DI LOCAZIONE AD USO ABITATIVO",
                                        Join({Parties(), ResidentialTerms(), Closing()}),
                                        {kIstat, kPrelaVendita, kPrelaLocazione}};
  return spec;
}

// Adds the territorial agreement date, the depositary town and the association on row 28, between
// the residential terms and Closing. It has no check boxes.
const ContractPageSpec& ConcordatoPageSpec() {
  static const ContractPageSpec spec = {
      "concordato", "CONTRATTO DI LOCAZIONE AD USO ABITATIVO A CANONE CONCORDATO",
      Join({Parties(), ResidentialTerms(),
            {
                {"txtDataAccordo", "Data Accordo territoriale:", 28, 2, I::Edit, 0, false, kCentre},
                {"txtDepositario", "Comune depositario:", 28, 3},
                {"txtAssoc", "Assoc. di categoria:", 28, 4},
            },
            Closing()}),
      {}};
  return spec;
}

// The same table as the residential page, without the Istat box.
const ContractPageSpec& CedolarePageSpec() {
  static const ContractPageSpec spec = {
      "cedolare", "CONTRATTO DI LOCAZIONE AD USO ABITATIVO CON L'ESERCIZIO DELL'OPZIONE PER LA CEDOLARE SECCA",
      Join({Parties(), ResidentialTerms(), Closing()}),
      {kPrelaVendita, kPrelaLocazione}};
  return spec;
}

// The trailing true is documentLine, which puts the import button beside txtDocumento on row 28.
const ContractPageSpec& TransitorioPageSpec() {
  static const ContractPageSpec spec = {"transitorio", "CONTRATTO DI LOCAZIONE AD USO ABITATIVO DI NATURA TRANSITORIA",
                                        Join({Parties(), TransitoryTerms(), Closing()}), {}, true};
  return spec;
}

// Also sets documentLine, and its txtDocumento sits on row 28.
const ContractPageSpec& TuristicoPageSpec() {
  static const ContractPageSpec spec = {"turistico", "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO TURISTICO",
                                        Join({Parties(), TouristTerms(), Closing()}), {}, true};
  return spec;
}

// No Closing is joined, because LoanTerms already ends with its own place and date.
const ContractPageSpec& ComodatoPageSpec() {
  static const ContractPageSpec spec = {
      "comodato", "CONTRATTO DI COMODATO GRATUITO DI IMMOBILE AD USO ABITATIVO",
      Join({Parties("Cognome e nome Comodante:", "Cognome e nome Comodatario:"), LoanTerms()}), {}, true};
  return spec;
}

// Also sets documentLine, so the import button sits on row 28 beside the university and course
// inputs.
const ContractPageSpec& StudentiPageSpec() {
  static const ContractPageSpec spec = {
      "studenti", "CONTRATTO DI LOCAZIONE PER LE ESIGENZE ABITATIVE DEGLI STUDENTI UNIVERSITARI",
      Join({Parties(), StudentTerms(), Closing()}), {}, true};
  return spec;
}

// Also sets documentLine, so the import button sits on row 28 beside txtContratti.
const ContractPageSpec& AziendaPageSpec() {
  static const ContractPageSpec spec = {"azienda", "CONTRATTO DI LOCAZIONE DI AZIENDA",
                                        Join({Parties(), BusinessTerms(), Closing()}), {}, true};
  return spec;
}

// The options run public contact first, then the two pre-emption boxes. No Closing is joined,
// because OtherUseTerms ends with its own place and date.
const ContractPageSpec& DiversoPageSpec() {
  static const ContractPageSpec spec = {"diverso", "CONTRATTO DI LOCAZIONE AD USO DIVERSO DALL'ABITATIVO",
                                        Join({Parties(), OtherUseTerms()}),
                                        {kPubblico, kPrelaVendita, kPrelaLocazione},
                                        true};
  return spec;
}

// Ancillary premises, consensual termination and handover report.
namespace {

// The ancillary premises: the four differences between the three pages.
struct AncillaryKind {
  const char* menuToken;
  const char* title;
  const char* usage;     // the preset of txtUtilizzo
  const char* note;      // beside txtUtilizzo
  const char* footnote;  // beside the place and date
};

// Returns a spec by value, which the caller copies into its static. The shared table starts with
// txtUtilizzo on row 20, carrying the kind's preset and note. Below it come the town on row 21,
// the cadastre on row 24, the period with "Dal" after the duration on row 26, and the place and
// date on row 31. For example, the cantina kind presets txtUtilizzo to "cantina/soffitta", and
// ClearContractForm restores that text on every clear.
ContractPageSpec AncillarySpec(const AncillaryKind& k) {
  std::vector<ContractField> premises = {
      {"txtUtilizzo", "Utilizzo locali:", 20, 6, I::Edit, 0, false, Qt::AlignLeft, "", k.usage, k.note},
      {"txtComuneImm", "Comune ubicazione immobile:", 21, 4},
      {"txtProvImm", "", 21, 1, I::Province, 2, true},
      {"txtViaImm", "Via e numero civico:", 22, 6},
      {"txtCapImm", "CAP:", 22, 1},
      {"txtScala", "Scala:", 22, 1},
      {"txtInterno", "Interno:", 22, 1},
      {"txtPiano", "Piano:", 22, 1},
      {"txtVani", "Vani:", 22, 1},
      {"txtAccessori", "Accessori:", 23, 4},
      {"txtTabelle", "Dati in tabelle millesimali:", 23, 4},
      {"txtCodComune", "Codice Comune:", 24, 1, I::Edit, 0, false, kCentre},
      {"txtSezUrb", "Sez. urbana:", 24, 1, I::Edit, 0, false, kCentre},
      {"txtFoglio", "Foglio:", 24, 1, I::Edit, 0, false, kCentre},
      {"txtParticella", "Particella:", 24, 1, I::Edit, 0, false, kCentre},
      {"txtSubalterno", "Subalterno:", 24, 1, I::Edit, 0, false, kCentre},
      {"txtSuperficie", "Superficie:", 24, 1, I::Edit, 0, false, kCentre},
      {"txtImpianti", "Documentazione impianti:", 25, 4},
      {"txtCollaudo", "Collaudo e cert. energetica:", 25, 4},
      {"txtDurataCon", "Durata contratto:", 26, 3, I::Edit, 0, false, Qt::AlignLeft, "Dal"},
      {"txtInizioCon", "", 26, 2, I::Edit, 0, false, kCentre},
      {"txtFineCon", "al", 26, 2, I::Edit, 0, false, kCentre},
      {"txtImpCanone", "Importo intero canone:", 27, 2},
      {"txtNumRate", "N. rate:", 27, 1, I::Edit, 0, false, kCentre},
      {"txtImpRata", "Importo rata canone:", 27, 2},
      {"txtScadeRata", "Scadenza rata:", 27, 2},
      {"txtCriteri", "Criteri per calcolo canone:", 28, 4},
      {"txtPagamento", "Modalità di pagamento:", 28, 4},
      {"txtImpCauzione", "Importo cauzione:", 29, 2},
      {"txtRateCauzione", "pari a n.", 29, 1, I::Edit, 0, false, kCentre, "rate canone."},
      {"txtDocumento", "Estremi documento Conduttore:", 29, 6},
      {"txtStatoImm", "Stato dell'immobile:", 30, 4},
      {"txtPattuizioni", "Altre pattuizioni:", 30, 4},
      {"txtLuogo", "Luogo:", 31, 3, I::Edit, 50},
      {"txtData", "Data:", 31, 2, I::Edit, 10, false, kCentre},
  };
  // Aggregate order: token, title, fields, no options, documentLine true, then the kind's
  // footnote.
  return {k.menuToken, k.title, Join({Parties(), premises}), {}, true, k.footnote};
}

// The note shown beside txtUtilizzo on the cellar and storage pages.
constexpr char kDeleteOne[] = "(cancellare la voce che non interessa)";

// The termination and the handover report: one form, three inputs apart.
ContractPageSpec RegistrationSpec(const char* menuToken, const char* title, bool handover) {
  // Lease identification on rows 20 to 24. Address and cadastre are packed more tightly than
  // elsewhere, followed by the stipulation and registration dates with the office, then the period
  // and the yearly rent. Each date input here takes limit 10, so each gets the date sizing sample.
  std::vector<ContractField> lease = {
      {"txtComuneImm", "Comune ubicazione immobile:", 20, 4},
      {"txtProvImm", "", 20, 1, I::Province, 2, true},
      {"txtViaImm", "Via e numero civico:", 20, 6},
      {"txtCapImm", "CAP:", 21, 1},
      {"txtScala", "Scala:", 21, 1},
      {"txtInterno", "Interno:", 21, 1},
      {"txtPiano", "Piano:", 21, 1},
      {"txtVani", "Vani:", 21, 1},
      {"txtCodComune", "Codice Comune:", 21, 1, I::Edit, 0, false, kCentre},
      {"txtSezUrb", "Sez. urbana:", 22, 1, I::Edit, 0, false, kCentre},
      {"txtFoglio", "Foglio:", 22, 1, I::Edit, 0, false, kCentre},
      {"txtParticella", "Particella:", 22, 1, I::Edit, 0, false, kCentre},
      {"txtSubalterno", "Subalterno:", 22, 1, I::Edit, 0, false, kCentre},
      {"txtSuperficie", "Superficie:", 22, 1, I::Edit, 0, false, kCentre},
      {"txtDataStipula", "Data stipula:", 23, 2, I::Edit, 10, false, kCentre},
      {"txtUfficioTer", "Ufficio territoriale:", 23, 4},
      {"txtDataReg", "Data registrazione:", 23, 2, I::Edit, 10, false, kCentre},
      {"txtDurataCon", "Durata contratto:", 24, 3},
      {"txtInizioCon", "Data inizio:", 24, 2, I::Edit, 10, false, kCentre},
      {"txtFineCon", "Data fine:", 24, 2, I::Edit, 10, false, kCentre},
      {"txtImpCanone", "Importo canone annuo:", 24, 2},
  };
  // The handover report records the returned keys, the deposit, the contract code and the
  // witnesses. The termination records how and when the property is returned, the contract code
  // and further agreements. Both put txtCodContratto on row 26.
  if (handover) {
    lease.push_back({"txtChiavi", "Chiavi riconsegnate:", 25, 6});
    lease.push_back({"txtImpCauzione", "Importo cauzione:", 25, 2});
    lease.push_back({"txtCodContratto", "Codice contratto:", 26, 3});
    lease.push_back({"txtTestimoni", "Testimoni:", 26, 6});
  } else {
    lease.push_back({"txtModoRiconsegna", "Modalità riconsegna immobile:", 25, 6});
    lease.push_back({"txtDataRiconsegna", "Data riconsegna:", 25, 2, I::Edit, 10, false, kCentre});
    lease.push_back({"txtCodContratto", "Codice contratto:", 26, 3});
    lease.push_back({"txtPattuizioni", "Altre pattuizioni:", 26, 6});
  }
  // Place and date close both forms on row 27. The trailing false leaves out the document import
  // button.
  lease.push_back({"txtLuogo", "Luogo:", 27, 3, I::Edit, 50});
  lease.push_back({"txtData", "Data:", 27, 2, I::Edit, 10, false, kCentre});
  return {menuToken, title, Join({Parties(), lease}), {}, false};
}

}  // namespace

// The cellar and storage pages differ only in token, title and usage preset; both use kDeleteOne
// as the note and have no footnote.
const ContractPageSpec& CantinaPageSpec() {
  static const ContractPageSpec spec =
      AncillarySpec({"cantina", "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO CANTINA/SOFFITTA", "cantina/soffitta",
                     kDeleteOne, ""});
  return spec;
}

const ContractPageSpec& DepositoPageSpec() {
  static const ContractPageSpec spec =
      AncillarySpec({"deposito", "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO DEPOSITO/MAGAZZINO", "deposito/magazzino",
                     kDeleteOne, ""});
  return spec;
}

// The "(*)" note beside txtUtilizzo is matched by the footnote shown beside place and date.
const ContractPageSpec& AutorimessaPageSpec() {
  static const ContractPageSpec spec =
      AncillarySpec({"autorimessa", "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO AUTORIMESSA PRIVATA/BOX/POSTO AUTO",
                     "autorimessa privata/box/posto auto", "(*)", "(*) Cancellare le voci che non interessano."});
  return spec;
}

// handover false selects the termination inputs.
const ContractPageSpec& RisoluzionePageSpec() {
  static const ContractPageSpec spec =
      RegistrationSpec("risoluzione", "RISOLUZIONE CONSENSUALE DI CONTRATTO DI LOCAZIONE", false);
  return spec;
}

// handover true selects the handover-report inputs.
const ContractPageSpec& RiconsegnaPageSpec() {
  static const ContractPageSpec spec =
      RegistrationSpec("riconsegna", "VERBALE DI RICONSEGNA DELL'IMMOBILE LOCATO", true);
  return spec;
}

// Each factory returns a new instance every time it is called. The caption loop follows
// ContractKinds(), not this list of forms, so it gives the contracts caption to the page of every
// kind that list contains.
void RegisterContractForms() {
  RegisterGlobalForm(QStringLiteral("frmContratti"), [] { return new TfrmContratti; });
  RegisterGlobalForm(QStringLiteral("frmCon_Abitativo"), [] { return new TfrmCon_Abitativo; });
  RegisterGlobalForm(QStringLiteral("frmCon_Concordato"), [] { return new TfrmCon_Concordato; });
  RegisterGlobalForm(QStringLiteral("frmCon_Cedolare"), [] { return new TfrmCon_Cedolare; });
  RegisterGlobalForm(QStringLiteral("frmCon_Transitorio"), [] { return new TfrmCon_Transitorio; });
  RegisterGlobalForm(QStringLiteral("frmCon_Turistico"), [] { return new TfrmCon_Turistico; });
  RegisterGlobalForm(QStringLiteral("frmCon_Comodato"), [] { return new TfrmCon_Comodato; });
  RegisterGlobalForm(QStringLiteral("frmCon_Studenti"), [] { return new TfrmCon_Studenti; });
  RegisterGlobalForm(QStringLiteral("frmCon_Azienda"), [] { return new TfrmCon_Azienda; });
  RegisterGlobalForm(QStringLiteral("frmCon_Diverso"), [] { return new TfrmCon_Diverso; });
  RegisterGlobalForm(QStringLiteral("frmCon_Cantina"), [] { return new TfrmCon_Cantina; });
  RegisterGlobalForm(QStringLiteral("frmCon_Deposito"), [] { return new TfrmCon_Deposito; });
  RegisterGlobalForm(QStringLiteral("frmCon_Autorimessa"), [] { return new TfrmCon_Autorimessa; });
  RegisterGlobalForm(QStringLiteral("frmCon_Risoluzione"), [] { return new TfrmCon_Risoluzione; });
  RegisterGlobalForm(QStringLiteral("frmCon_Riconsegna"), [] { return new TfrmCon_Riconsegna; });
  for (const ContractKind& kind : ContractKinds())
    RegisterPageCaption(QString::fromLatin1(kind.page), QString::fromLatin1(kContractsCaption));
}

}  // namespace domarel
