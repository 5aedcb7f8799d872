/*
 * Builds the table that tells, for each token the property picker is opened with, which page a
 * chosen property record fills and with which rows. Small constexpr helpers build single rows. The
 * card and contract entries come first; most contract pages start from one core row set, and some
 * are reshaped by replacing or dropping rows by control name. The letter entries follow, built on
 * a shared sender block. PropertyImportMap joins both lists once into a static vector,
 * FindPropertyImport scans it in order, and ApplyPropertyImport passes the matching rows and page
 * name to ApplyImportRows.
 */
#include "PropertyImportMap.h"

#include "common/RecordLayouts.h"
#include "registries/SectionRows.h"
#include "ui/PageImport.h"

#include <algorithm>

namespace domarel {
namespace {

using K = ImportKind;

// Each helper fixes the row kind and how many record fields it reads: one for Field, two for a
// name pair or for euros and cents.
constexpr ImportRow Field(const char* control, const char* field) { return {control, K::Field, {field}}; }
constexpr ImportRow Names(const char* control, const char* first, const char* second) {
  return {control, K::NamePair, {first, second}};
}
constexpr ImportRow Amount(const char* control, const char* euros, const char* cents) {
  return {control, K::Amount, {euros, cents}};
}
constexpr ImportRow CompleteAmount(const char* control, const char* euros, const char* cents) {
  return {control, K::CompleteAmount, {euros, cents}};
}

// The property card: every field of the record into its own control, then
// the record number.
std::vector<ImportRow> WholeProperty() {
  // Rows follow the field order of the property layout, and each field goes to its own control.
  // YesNo fields become Flag rows; every other kind is copied as a plain Field.
  std::vector<ImportRow> rows;
  for (const FieldSpec& f : PropertyRecord().fields())
    rows.push_back({f.control, f.kind == FieldKind::YesNo ? K::Flag : K::Field, {f.name}});
  // Appended after all the fields. It reads no field and takes the record number passed to
  // ApplyPropertyImport.
  rows.push_back({"lblPosizione", K::RecordNumber, {}});
  return rows;
}

// The receipt and the notice card take the same rows.
const std::vector<ImportRow> kInstalmentRows = {
    SameNamedField("txtUfficioTer"),
    SameNamedField("txtDataStipula"),
    SameNamedField("txtDataReg"),
    SameNamedField("txtCodContratto"),
    SameNamedField("txtDurataCon"),
    SameNamedField("txtCognomeLoc01"),
    SameNamedField("txtNomeLoc01"),
    SameNamedField("txtCodFiscLoc01"),
    SameNamedField("txtCognomeCon01"),
    SameNamedField("txtNomeCon01"),
    SameNamedField("txtCodFiscCon01"),
    SameNamedField("txtImmobile"),
    Field("txtCausale01", "Periodicita"),
    CompleteAmount("txtImporto01", "ImpRata", "CentRata"),
};

// The contract pages. The core rows of the residential leases, in order; the
// pages with separate start and end dates take the period form.
std::vector<ImportRow> ContractCore(bool period) {
  // The core holds 37 rows: landlord, tenant, cohabitants, unit and cadastral data. txtViaImm is
  // built from three fields into one control, and txtParticella from two. The duration rows and
  // terms are added after it, so the full set is 49 rows in the period form and 48 otherwise.
  std::vector<ImportRow> rows = {
      Names("txtLocatore01", "CognomeLoc01", "NomeLoc01"),
      Field("txtComuneLoc01", "ComuneLoc01"),
      Field("txtProvLoc01", "ProvLoc01"),
      Field("txtDataNascLoc01", "DataNascLoc01"),
      Field("txtCodFiscLoc01", "CodFiscLoc01"),
      Field("txtComuneDom", "ComuneDom"),
      Field("txtProvDom", "ProvDom"),
      Field("txtViaDom", "ViaDom"),
      Field("txtCapLoc01", "CapLoc01"),
      Names("txtConduttore01", "CognomeCon01", "NomeCon01"),
      Field("txtComuneCon01", "ComuneCon01"),
      Field("txtProvCon01", "ProvCon01"),
      Field("txtDataNascCon01", "DataNascCon01"),
      Field("txtCodFiscCon01", "CodFiscCon01"),
      Field("txtComuneRes", "ComuneRes"),
      Field("txtProvRes", "ProvRes"),
      Field("txtViaRes", "ViaRes"),
      Field("txtCapCon01", "CapCon01"),
      Field("txtConviventi", "Conviventi"),
      Field("txtComuneImm", "Comune01"),
      Field("txtProvImm", "Prov01"),
      {"txtViaImm", K::Address, {"Via01", "Indirizzo01", "Civico01"}},
      Field("txtCapImm", "Cap01"),
      Field("txtScala", "Scala01"),
      Field("txtInterno", "Interno01"),
      Field("txtPiano", "Piano01"),
      Field("txtVani", "Vani"),
      Field("txtAccessori", "Accessori"),
      Field("txtTabelle", "Condominio"),
      Field("txtCodComune", "CodComune01"),
      Field("txtSezUrb", "SezUrb01"),
      Field("txtFoglio", "Foglio01"),
      {"txtParticella", K::Parcel, {"ParticellaA01", "ParticellaB01"}},
      Field("txtSubalterno", "Subalterno01"),
      Field("txtSuperficie", "Superficie"),
      Field("txtImpianti", "Impianti"),
      Field("txtCollaudo", "Collaudo"),
  };
  // With period set, the term, start date and end date each get their own control, as on
  // con_transitorio. Without it, one DurationLine control is built from the same three fields,
  // followed by the renewal term, as on con_abitativo.
  if (period) {
    rows.push_back(Field("txtDurataCon", "DurataCon"));
    rows.push_back(Field("txtInizioCon", "DurataDAL"));
    rows.push_back(Field("txtFineCon", "DurataAL"));
  } else {
    rows.push_back({"txtDurataCon", K::DurationLine, {"DurataCon", "DurataDAL", "DurataAL"}});
    rows.push_back(Field("txtDurataPro", "DurataPro"));
  }
  // The terms always come last. Derived keeps the base order, so pages built from this list keep
  // the terms at their end.
  const ImportRow terms[] = {
      Amount("txtImpCanone", "ImpCanone", "CentCanone"),
      Amount("txtImpRata", "ImpRata", "CentRata"),
      Field("txtScadeRata", "ScadeRata"),
      Field("txtCriteri", "Criteri"),
      Field("txtPagamento", "Pagamento"),
      Amount("txtImpCauzione", "ImpCauzione", "CentCauzione"),
      Field("txtVisitaImm", "VisitaImm"),
      Field("txtStatoImm", "StatoImm"),
      Field("txtPattuizioni", "Pattuizioni"),
  };
  rows.insert(rows.end(), std::begin(terms), std::end(terms));
  return rows;
}

// The pages with start and end dates but the transitory page, derived from
// the period form: rows written in the place of others, rows left out.
std::vector<ImportRow> Derived(const std::vector<ImportRow>& base,
                               std::initializer_list<std::pair<const char*, std::vector<ImportRow>>> replaced,
                               std::initializer_list<const char*> removed) {
  // Walks the base in order. Removal is tested first, so a control named in both lists is dropped.
  // A replacement splices in all its rows at the place of the matched row. Names are compared with
  // qstrcmp, which makes the match exact and case-sensitive. A name that matches no base row
  // changes nothing. Example: for AncillaryRows, txtConviventi becomes txtUtilizzo in the same
  // position and txtVisitaImm is dropped, so 49 rows become 48.
  std::vector<ImportRow> rows;
  for (const ImportRow& row : base) {
    const auto in = [&row](const char* control) { return qstrcmp(row.control, control) == 0; };
    if (std::any_of(removed.begin(), removed.end(), in)) continue;
    const auto swap = std::find_if(replaced.begin(), replaced.end(), [&in](const auto& r) { return in(r.first); });
    if (swap != replaced.end())
      rows.insert(rows.end(), swap->second.begin(), swap->second.end());
    else
      rows.push_back(row);
  }
  return rows;
}

// "con_diverso", and as it "con_cantina", "con_deposito", "con_autorimessa":
// the use of the premises in the place of the cohabitants, no visits.
std::vector<ImportRow> AncillaryRows() {
  // Shared by four contract pages. Each call builds a fresh vector, so every entry owns its own
  // copy of the rows.
  return Derived(ContractCore(true), {{"txtConviventi", {Field("txtUtilizzo", "Utilizzo")}}}, {"txtVisitaImm"});
}

// "con_risoluzione" and "con_riconsegna": the registration data of the lease.
std::vector<ImportRow> RegistrationRows(bool deposit) {
  // The four replacements put registration data in the slots of the cohabitants, ancillaries,
  // tables and systems. The nine removals drop the testing row and every term but the rent, so 49
  // rows become 40.
  std::vector<ImportRow> rows = Derived(ContractCore(true),
                                        {
                                            {"txtConviventi", {Field("txtDataStipula", "DataStipula")}},
                                            {"txtAccessori", {Field("txtUfficioTer", "UfficioTer")}},
                                            {"txtTabelle", {Field("txtDataReg", "DataReg")}},
                                            {"txtImpianti", {Field("txtCodContratto", "CodContratto")}},
                                        },
                                        {"txtCollaudo", "txtImpRata", "txtScadeRata", "txtCriteri", "txtPagamento",
                                         "txtImpCauzione", "txtVisitaImm", "txtStatoImm", "txtPattuizioni"});
  // Only con_riconsegna passes true. The deposit row, removed from its place above, is then
  // appended after txtImpCanone, giving 41 rows.
  if (deposit) rows.push_back(Amount("txtImpCauzione", "ImpCauzione", "CentCauzione"));
  return rows;
}

}  // namespace

// The cards and the contract pages.
static const std::vector<PropertyImport>& CardAndContractImports() {
  // Built on the first call as a function-local static. Each Derived and ContractCore call runs
  // once here. Every token shown is distinct; if one were repeated, FindPropertyImport would
  // return its first entry.
  static const std::vector<PropertyImport> map = {
      {"immobili", "frmImmobili", WholeProperty()},
      {"locatori", "frmLocatori", SectionRowsAnd(kLandlordSectionRows, {Field("txtImmobili", "Immobile")})},
      {"conduttori",
       "frmConduttori",
       SectionRowsAnd(kTenantSectionRows,
                      {SameNamedField("txtImmobile"), SameNamedField("txtCodContratto"),
                       Names("txtLocatore", "CognomeLoc01", "NomeLoc01"), SameNamedField("txtImpRata"),
                       SameNamedField("txtCentRata")})},
      {"f24",
       "frmModello_F24_Elide",
       {
           // The landlord as taxpayer, the tenant as co-obliged.
           Field("txtCognomeCont", "CognomeLoc01"),
           Field("txtNomeCont", "NomeLoc01"),
           Field("txtSesso", "SessoLoc01"),
           Field("txtCodFiscCont", "CodFiscLoc01"),
           Field("txtComuneNasc", "ComuneLoc01"),
           Field("txtProvNasc", "ProvLoc01"),
           Field("txtDataNasc", "DataNascLoc01"),
           Field("txtComuneDom", "ComuneDom"),
           Field("txtProvDom", "ProvDom"),
           Field("txtViaDom", "ViaDom"),
           Field("txtCodFiscCoob", "CodFiscCon01"),
           Field("txtElementi01", "CodContratto"),
           CompleteAmount("txtImporto01", "ImpRegistro", "CentRegistro"),  // the registration tax
       }},
      {"ricevute", "frmRicevute", kInstalmentRows},
      {"avvisi", "frmAvvisi", kInstalmentRows},
      {"scadenzario",
       "frmScadenzario",
       {
           // The deadline card's control names do not say what they hold;
           // the captions do (tenant, property, lease dates, landlord).
           Names("txtConducente", "CognomeCon01", "NomeCon01"),
           Field("txtCodFisc", "CodFiscCon01"),
           Field("txtRecapito", "RecapitoCon"),
           Field("txtVeicolo", "Immobile"),
           Field("txtMarca", "Comune01"),
           {"txtModello", K::Address, {"Via01", "Indirizzo01", "Civico01"}},
           Field("txtColore", "DurataDAL"),
           Field("txtAlimentazione", "DurataAL"),
           Field("txtTarga", "CodContratto"),
           Names("txtManutenzione", "CognomeLoc01", "NomeLoc01"),
       }},
      {"atti",
       "frmAtti",
       {
           Field("txtTipologia", "TipoContratto"),
           Field("txtDataSti", "DataStipula"),
           Field("txtUfficio", "UfficioTer"),
           Field("txtDataReg", "DataReg"),
           Field("txtCodice", "CodContratto"),
           Field("txtDurata", "DurataCon"),
           Field("txtDataSca", "DurataAL"),
           Names("txtPrimo", "CognomeLoc01", "NomeLoc01"),
           Field("txtDataNasc01", "DataNascLoc01"),
           Field("txtLuogoNasc01", "ComuneLoc01"),
           Field("txtCodFisc01", "CodFiscLoc01"),
           Names("txtSecondo", "CognomeCon01", "NomeCon01"),
           Field("txtDataNasc02", "DataNascCon01"),
           Field("txtLuogoNasc02", "ComuneCon01"),
           Field("txtCodFisc02", "CodFiscCon01"),
           Amount("txtImporto", "ImpCanone", "CentCanone"),
           Amount("txtCauzione", "ImpCauzione", "CentCauzione"),
           Field("txtModalita", "Pagamento"),
       }},
      {"con_abitativo", "frmCon_Abitativo", ContractCore(false)},
      {"con_concordato", "frmCon_Concordato", ContractCore(false)},
      {"con_transitorio", "frmCon_Transitorio", ContractCore(true)},
      {"con_cedolare", "frmCon_Cedolare", ContractCore(false)},
      {"con_turistico", "frmCon_Turistico", Derived(ContractCore(true), {}, {"txtImpRata", "txtScadeRata", "txtCriteri"})},
      {"con_studenti", "frmCon_Studenti", Derived(ContractCore(true), {}, {"txtConviventi"})},
      {"con_comodato", "frmCon_Comodato",
       Derived(ContractCore(true), {},
               {"txtImpCanone", "txtImpRata", "txtScadeRata", "txtCriteri", "txtPagamento", "txtImpCauzione"})},
      {"con_azienda", "frmCon_Azienda",
       Derived(ContractCore(true), {{"txtConviventi", {Field("txtPartitaIvaLoc01", "PartitaIvaLoc01")}}},
               {"txtScala", "txtInterno", "txtPiano", "txtVani", "txtAccessori", "txtTabelle"})},
      {"con_diverso", "frmCon_Diverso", AncillaryRows()},
      {"con_cantina", "frmCon_Cantina", AncillaryRows()},
      {"con_deposito", "frmCon_Deposito", AncillaryRows()},
      {"con_autorimessa", "frmCon_Autorimessa", AncillaryRows()},
      {"con_risoluzione", "frmCon_Risoluzione", RegistrationRows(false)},
      {"con_riconsegna", "frmCon_Riconsegna", RegistrationRows(true)},
  };
  return map;
}

// The letter pages. Every letter opens with the landlord as sender, names
// given name first; the tenant letters go on with the tenant as addressee
// and the contract's registration.
static std::vector<ImportRow> LetterSender() {
  // The sender block is shared by every letter entry, so a change here affects all seventeen
  // letter pages.
  return {
      Names("txtLocatore01", "NomeLoc01", "CognomeLoc01"),
      Field("txtViaDom", "ViaDom"),
      Field("txtCapLoc01", "CapLoc01"),
      Field("txtComuneDom", "ComuneDom"),
      Field("txtProvDom", "ProvDom"),
      Field("txtTelCasaLoc01", "TelCasaLoc01"),
      Field("txtTelUffLoc01", "TelUffLoc01"),
      Field("txtTelCelLoc01", "TelCelLoc01"),
  };
}

// Returns the sender block followed by the tenant address and the contract's registration data: 17
// rows, or 18 with instalment set.
static std::vector<ImportRow> TenantLetter(bool instalment = false) {
  std::vector<ImportRow> rows = LetterSender();
  const ImportRow tenant[] = {
      Names("txtConduttore01", "NomeCon01", "CognomeCon01"),
      Field("txtViaRes", "ViaRes"),
      Field("txtCapCon01", "CapCon01"),
      Field("txtComuneRes", "ComuneRes"),
      Field("txtProvRes", "ProvRes"),
      Field("txtCodContratto", "CodContratto"),
      Field("txtDataStipula", "DataStipula"),
      Field("txtUfficioTer", "UfficioTer"),
      Field("txtDataReg", "DataReg"),
  };
  rows.insert(rows.end(), std::begin(tenant), std::end(tenant));
  // Only "cedolare" asks for the rent instalment. It is an Amount row, not a CompleteAmount row,
  // and it is always the last row.
  if (instalment) rows.push_back(Amount("txtImpRata", "ImpRata", "CentRata"));
  return rows;
}

// The office letters: the sender, the landlord again as declarant (the
// fiscal domicile as residence, the birthplace apart), then the letter's own
// rows; the office addressed is never imported.
static std::vector<ImportRow> OfficeLetter(std::initializer_list<ImportRow> own) {
  // The landlord is written twice, through different controls: once as sender and once as
  // declarant. The declarant's txtComuneLoc01 and txtProvLoc01 take the domicile fields, while
  // ComuneLoc01 goes to the birthplace control.
  std::vector<ImportRow> rows = LetterSender();
  const ImportRow declarant[] = {
      Names("txtNomeLoc01", "NomeLoc01", "CognomeLoc01"),
      Field("txtLuogoNascLoc01", "ComuneLoc01"),
      Field("txtDataNascLoc01", "DataNascLoc01"),
      Field("txtCodFiscLoc01", "CodFiscLoc01"),
      Field("txtComuneLoc01", "ComuneDom"),
      Field("txtProvLoc01", "ProvDom"),
      Field("txtCapLocatore01", "CapLoc01"),
      Field("txtViaLoc01", "ViaDom"),
  };
  rows.insert(rows.end(), std::begin(declarant), std::end(declarant));
  // The page's own rows come last, in the order the caller lists them; the five office letters
  // list their unit rows in different orders.
  rows.insert(rows.end(), own.begin(), own.end());
  return rows;
}

// One Address row for the unit, shared by all five office letters and built from three fields into
// txtIndirizzo01.
static const ImportRow kUnitAddress = {"txtIndirizzo01", ImportKind::Address, {"Via01", "Indirizzo01", "Civico01"}};

static std::vector<PropertyImport> LetterImports() {
  // Returns a fresh vector by value. Its only caller shown is the one-time initializer of
  // PropertyImportMap.
  return {
      {"cedolare", "frmCedolare", TenantLetter(true)},
      {"pattuito", "frmPattuito", TenantLetter()},
      {"istat", "frmIstat", TenantLetter()},
      {"riparazioni", "frmRiparazioni", TenantLetter()},
      {"visita", "frmVisita", TenantLetter()},
      {"sfratto", "frmSfratto", TenantLetter()},
      {"abitativo", "frmAbitativo", TenantLetter()},
      {"nonabitativo", "frmNonAbitativo", TenantLetter()},
      {"diniego", "frmDiniego", TenantLetter()},
      {"disdetta", "frmDisdetta", TenantLetter()},
      {"fumi", "frmFumi", TenantLetter()},
      {"prelazione", "frmPrelazione", TenantLetter()},
      {"locazione", "frmLocazione",
       OfficeLetter({Field("txtUtilizzo", "Utilizzo"), Field("txtComune01", "Comune01"), Field("txtProv01", "Prov01"),
                     Field("txtCap01", "Cap01"), Field("txtScala01", "Scala01"), Field("txtInterno01", "Interno01"),
                     Field("txtPiano01", "Piano01"), kUnitAddress, Field("txtVani", "Vani"),
                     Names("txtConduttore01", "NomeCon01", "CognomeCon01"), Field("txtComuneCon01", "ComuneCon01"),
                     Field("txtDataNascCon01", "DataNascCon01"), Field("txtCodFiscCon01", "CodFiscCon01"),
                     Field("txtComuneRes", "ComuneRes"), Field("txtProvRes", "ProvRes"),
                     Field("txtCapCon01", "CapCon01"), Field("txtViaRes", "ViaRes")})},
      {"difetti", "frmDifetti",
       OfficeLetter({Field("txtUtilizzo", "Utilizzo"), Field("txtComune01", "Comune01"), Field("txtProv01", "Prov01"),
                     Field("txtCap01", "Cap01"), Field("txtScala01", "Scala01"), Field("txtInterno01", "Interno01"),
                     Field("txtPiano01", "Piano01"), kUnitAddress, Field("txtVani", "Vani")})},
      {"nonlocazione", "frmNonLocazione",
       OfficeLetter({Field("txtUtilizzo", "Utilizzo"), Field("txtComune01", "Comune01"), Field("txtProv01", "Prov01"),
                     Field("txtCap01", "Cap01"), kUnitAddress, Field("txtScala01", "Scala01"),
                     Field("txtInterno01", "Interno01"), Field("txtPiano01", "Piano01"),
                     Field("txtUfficioTer", "UfficioTer"), Field("txtDataReg", "DataReg"),
                     Field("txtDataStipula", "DataStipula"), Names("txtConduttore01", "NomeCon01", "CognomeCon01"),
                     Field("txtComuneCon01", "ComuneCon01"), Field("txtDataNascCon01", "DataNascCon01"),
                     Field("txtCodFiscCon01", "CodFiscCon01"), Field("txtCodContratto", "CodContratto")})},
      {"esposto", "frmEsposto",
       OfficeLetter({Field("txtUtilizzo", "Utilizzo"), Field("txtComune01", "Comune01"), Field("txtProv01", "Prov01"),
                     Field("txtCap01", "Cap01"), kUnitAddress, Field("txtScala01", "Scala01"),
                     Field("txtInterno01", "Interno01"), Field("txtPiano01", "Piano01")})},
      {"certificato", "frmCertificato", OfficeLetter({kUnitAddress})},
  };
}

const std::vector<PropertyImport>& PropertyImportMap() {
  // The lambda runs once, on the first call. The card and contract entries are copied first and
  // the letters are appended after them, so lookups test them in that order.
  static const std::vector<PropertyImport> map = [] {
    std::vector<PropertyImport> all = CardAndContractImports();
    // The range-for keeps the returned temporary alive for the whole loop, so each letter entry
    // can be moved instead of copied.
    for (PropertyImport& letter : LetterImports()) all.push_back(std::move(letter));
    return all;
  }();
  return map;
}

// A linear scan over about forty entries. The token is compared with the Latin-1 view of each
// entry's token.
const PropertyImport* FindPropertyImport(const QString& token) {
  for (const PropertyImport& entry : PropertyImportMap())
    if (token == QLatin1String(entry.token)) return &entry;
  return nullptr;
}

// An unknown token returns before any page is touched. A known token converts the page name from
// Latin-1 and applies its rows with the record and number unchanged.
bool ApplyPropertyImport(const QString& token, const Record& property, qint64 number) {
  const PropertyImport* entry = FindPropertyImport(token);
  if (!entry) return false;
  ApplyImportRows(QString::fromLatin1(entry->page), entry->rows, property, number);
  return true;
}

}  // namespace domarel
