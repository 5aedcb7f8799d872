/*
 * Declares each archive record type as a constexpr table of FieldSpec and checks at compile time
 * that each table adds up to its stored record size. Each table is exposed as a RecordLayout that
 * is built on first use and kept for the rest of the run. The payment-notice table is derived from
 * the receipt table at compile time, so the two match field for field except where the notice
 * renames or inserts. ArchiveKinds pairs a short key with a file name, or a per-year pattern, and
 * a layout; FindArchiveKind looks one up by that key. The layouts hold the tables through a
 * std::span, so the tables' static storage is what keeps them valid.
 */
#include "RecordLayouts.h"

#include "ProgramFolder.h"

#include <array>
#include <iterator>
#include <string_view>

namespace domarel {
namespace {

// Landlords, "Locatori.pro": 39 fields, 3219 bytes.
constexpr FieldSpec kLandlordFields[] = {
    {"CognomeLoc01", "txtCognomeLoc01", 30, FieldKind::Text},
    {"NomeLoc01", "txtNomeLoc01", 30, FieldKind::Text},
    {"SessoLoc01", "txtSessoLoc01", 1, FieldKind::Text},
    {"CodFiscLoc01", "txtCodFiscLoc01", 16, FieldKind::Text},
    {"ComuneLoc01", "txtComuneLoc01", 30, FieldKind::Text},
    {"ProvLoc01", "txtProvLoc01", 2, FieldKind::Text},
    {"DataNascLoc01", "txtDataNascLoc01", 10, FieldKind::Text},
    {"ComuneDom", "txtComuneDom", 50, FieldKind::Text},
    {"ProvDom", "txtProvDom", 2, FieldKind::Text},
    {"ViaDom", "txtViaDom", 50, FieldKind::Text},
    {"RecapitoLoc01", "txtRecapitoLoc01", 50, FieldKind::Text},
    {"CapLoc01", "txtCapLoc01", 10, FieldKind::Text},
    {"PartitaIvaLoc01", "txtPartitaIvaLoc01", 11, FieldKind::Text},
    {"TelCasaLoc01", "txtTelCasaLoc01", 30, FieldKind::Text},
    {"TelUffLoc01", "txtTelUffLoc01", 30, FieldKind::Text},
    {"TelCelLoc01", "txtTelCelLoc01", 30, FieldKind::Text},
    {"FaxLoc01", "txtFaxLoc01", 30, FieldKind::Text},
    {"EmailLoc01", "txtEmailLoc01", 50, FieldKind::Text},
    {"Immobili", "txtImmobili", 250, FieldKind::Text},
    {"Comproprietari", "txtComproprietari", 250, FieldKind::Text},
    {"TipoDoc", "txtTipoDoc", 50, FieldKind::Text},
    {"NumDoc", "txtNumDoc", 50, FieldKind::Text},
    {"EnteRil", "txtEnteRil", 50, FieldKind::Text},
    {"DataRil", "txtDataRil", 10, FieldKind::Text},
    {"DataSca", "txtDataSca", 10, FieldKind::Text},
    {"CognomeRap", "txtCognomeRap", 30, FieldKind::Text},
    {"NomeRap", "txtNomeRap", 30, FieldKind::Text},
    {"CodFiscRap", "txtCodFiscRap", 16, FieldKind::Text},
    {"CodCarica", "txtCodCarica", 2, FieldKind::Text},
    {"Agenzia", "txtAgenzia", 50, FieldKind::Text},
    {"RecapitoAge", "txtRecapitoAge", 50, FieldKind::Text},
    {"ContattoAge", "txtContattoAge", 120, FieldKind::Text},
    {"ClausoleAge", "txtClausoleAge", 250, FieldKind::Text},
    {"File01", "lblFile01", 250, FieldKind::Text},
    {"File02", "lblFile02", 250, FieldKind::Text},
    {"File03", "lblFile03", 250, FieldKind::Text},
    {"Desc01", "lblDesc01", 250, FieldKind::Text},
    {"Desc02", "lblDesc02", 250, FieldKind::Text},
    {"Desc03", "lblDesc03", 250, FieldKind::Text},
};
// The record size is the sum of width + 1 over every field, because each archive string carries
// its length byte. Any width added, removed or changed here that would shift the stored size stops
// the build instead of misreading existing files; for example, widening CognomeLoc01 from 30 to 31
// would make the total 3220.
static_assert(RecordSizeOf(kLandlordFields) == 3219);

// Tenants, "Conduttori.pro": 42 fields, 4310 bytes.
constexpr FieldSpec kTenantFields[] = {
    {"CognomeCon01", "txtCognomeCon01", 30, FieldKind::Text},
    {"NomeCon01", "txtNomeCon01", 30, FieldKind::Text},
    {"SessoCon01", "txtSessoCon01", 1, FieldKind::Text},
    {"CodFiscCon01", "txtCodFiscCon01", 16, FieldKind::Text},
    {"ComuneCon01", "txtComuneCon01", 30, FieldKind::Text},
    {"ProvCon01", "txtProvCon01", 2, FieldKind::Text},
    {"DataNascCon01", "txtDataNascCon01", 10, FieldKind::Text},
    {"ComuneRes", "txtComuneRes", 50, FieldKind::Text},
    {"ProvRes", "txtProvRes", 2, FieldKind::Text},
    {"ViaRes", "txtViaRes", 50, FieldKind::Text},
    {"RecapitoCon", "txtRecapitoCon", 50, FieldKind::Text},
    {"CapCon01", "txtCapCon01", 10, FieldKind::Text},
    {"PartitaIvaCon01", "txtPartitaIvaCon01", 11, FieldKind::Text},
    {"TelCasaCon01", "txtTelCasaCon01", 30, FieldKind::Text},
    {"TelUffCon01", "txtTelUffCon01", 30, FieldKind::Text},
    {"TelCelCon01", "txtTelCelCon01", 30, FieldKind::Text},
    {"CodiceDest", "txtCodiceDest", 7, FieldKind::Text},
    {"EmailCon01", "txtEmailCon01", 50, FieldKind::Text},
    {"DenominazioneCliente", "txtDenominazioneCliente", 80, FieldKind::Text},
    {"Immobile", "txtImmobile", 250, FieldKind::Text},
    {"CodContratto", "txtCodContratto", 17, FieldKind::Text},
    {"Conviventi", "txtConviventi", 250, FieldKind::Text},
    {"PecDest", "txtPecDest", 250, FieldKind::Text},
    {"TipoDoc", "txtTipoDoc", 50, FieldKind::Text},
    {"NumDoc", "txtNumDoc", 50, FieldKind::Text},
    {"EnteRil", "txtEnteRil", 50, FieldKind::Text},
    {"DataRil", "txtDataRil", 10, FieldKind::Text},
    {"DataSca", "txtDataSca", 10, FieldKind::Text},
    {"Criteri", "txtCriteri", 250, FieldKind::Text},
    {"Pagamento", "txtPagamento", 250, FieldKind::Text},
    {"StatoImm", "txtStatoImm", 250, FieldKind::Text},
    {"VisitaImm", "txtVisitaImm", 250, FieldKind::Text},
    {"Pattuizioni", "txtPattuizioni", 250, FieldKind::Text},
    {"Locatore", "txtLocatore", 50, FieldKind::Text},
    {"ImpRata", "txtImpRata", 10, FieldKind::Text},
    {"CentRata", "txtCentRata", 2, FieldKind::Text},
    {"File01", "lblFile01", 250, FieldKind::Text},
    {"File02", "lblFile02", 250, FieldKind::Text},
    {"File03", "lblFile03", 250, FieldKind::Text},
    {"Desc01", "lblDesc01", 250, FieldKind::Text},
    {"Desc02", "lblDesc02", 250, FieldKind::Text},
    {"Desc03", "lblDesc03", 250, FieldKind::Text},
};
// The same compile-time size check for the tenant file. Its widths must stay as stored even where
// a field shares a name with a landlord or property field, since each file is read with its own
// layout.
static_assert(RecordSizeOf(kTenantFields) == 4310);

// Let properties, "Immobili.pro": 130 fields in six blocks (property, landlord,
// tenant, contract, flags, attachments), 6653 bytes.
constexpr FieldSpec kPropertyFields[] = {
    {"Immobile", "txtImmobile", 250, FieldKind::Text},
    {"Tipologia", "txtTipologia", 50, FieldKind::Text},
    {"Via01", "txtVia01", 18, FieldKind::Text},
    {"Indirizzo01", "txtIndirizzo01", 40, FieldKind::Text},
    {"Civico01", "txtCivico01", 6, FieldKind::Text},
    {"Comune01", "txtComune01", 30, FieldKind::Text},
    {"Prov01", "txtProv01", 2, FieldKind::Text},
    {"Cap01", "txtCap01", 5, FieldKind::Text},
    {"Scala01", "txtScala01", 10, FieldKind::Text},
    {"Interno01", "txtInterno01", 10, FieldKind::Text},
    {"Piano01", "txtPiano01", 10, FieldKind::Text},
    {"Zona01", "txtZona01", 50, FieldKind::Text},
    {"AnnoCostruz01", "txtAnnoCostruz01", 20, FieldKind::Text},
    {"Utilizzo", "txtUtilizzo", 30, FieldKind::Text},
    {"Volume", "txtVolume", 20, FieldKind::Text},
    {"Superficie", "txtSuperficie", 20, FieldKind::Text},
    {"Vani", "txtVani", 20, FieldKind::Text},
    {"Accessori", "txtAccessori", 120, FieldKind::Text},
    {"Mercato", "txtMercato", 30, FieldKind::Text},
    {"Condominio", "txtCondominio", 120, FieldKind::Text},
    {"Tasse", "txtTasse", 120, FieldKind::Text},
    {"Pert01", "txtPert01", 2, FieldKind::Text},
    {"CodComune01", "txtCodComune01", 5, FieldKind::Text},
    {"TU01", "txtTU01", 2, FieldKind::Text},
    {"IP01", "txtIP01", 2, FieldKind::Text},
    {"SezUrb01", "txtSezUrb01", 3, FieldKind::Text},
    {"Foglio01", "txtFoglio01", 4, FieldKind::Text},
    {"ParticellaA01", "txtParticellaA01", 5, FieldKind::Text},
    {"ParticellaB01", "txtParticellaB01", 4, FieldKind::Text},
    {"Subalterno01", "txtSubalterno01", 4, FieldKind::Text},
    {"Categoria01", "txtCategoria01", 3, FieldKind::Text},
    {"ImpRend01", "txtImpRend01", 10, FieldKind::Text},
    {"CentRend01", "txtCentRend01", 2, FieldKind::Text},
    {"CognomeLoc01", "txtCognomeLoc01", 30, FieldKind::Text},
    {"NomeLoc01", "txtNomeLoc01", 30, FieldKind::Text},
    {"SessoLoc01", "txtSessoLoc01", 1, FieldKind::Text},
    {"CodFiscLoc01", "txtCodFiscLoc01", 16, FieldKind::Text},
    {"ComuneLoc01", "txtComuneLoc01", 30, FieldKind::Text},
    {"ProvLoc01", "txtProvLoc01", 2, FieldKind::Text},
    {"DataNascLoc01", "txtDataNascLoc01", 10, FieldKind::Text},
    {"ComuneDom", "txtComuneDom", 50, FieldKind::Text},
    {"ProvDom", "txtProvDom", 2, FieldKind::Text},
    {"ViaDom", "txtViaDom", 50, FieldKind::Text},
    {"ImpPoss01", "txtImpPoss01", 10, FieldKind::Text},
    {"CentPoss01", "txtCentPoss01", 2, FieldKind::Text},
    {"CapLoc01", "txtCapLoc01", 10, FieldKind::Text},
    {"PartitaIvaLoc01", "txtPartitaIvaLoc01", 11, FieldKind::Text},
    {"TelCasaLoc01", "txtTelCasaLoc01", 30, FieldKind::Text},
    {"TelUffLoc01", "txtTelUffLoc01", 30, FieldKind::Text},
    {"TelCelLoc01", "txtTelCelLoc01", 30, FieldKind::Text},
    {"FaxLoc01", "txtFaxLoc01", 30, FieldKind::Text},
    {"EmailLoc01", "txtEmailLoc01", 50, FieldKind::Text},
    {"Comproprietari", "txtComproprietari", 250, FieldKind::Text},
    {"CognomeRap", "txtCognomeRap", 30, FieldKind::Text},
    {"NomeRap", "txtNomeRap", 30, FieldKind::Text},
    {"CodFiscRap", "txtCodFiscRap", 16, FieldKind::Text},
    {"CodCarica", "txtCodCarica", 2, FieldKind::Text},
    {"Agenzia", "txtAgenzia", 50, FieldKind::Text},
    {"RecapitoAge", "txtRecapitoAge", 50, FieldKind::Text},
    {"ContattoAge", "txtContattoAge", 120, FieldKind::Text},
    {"ClausoleAge", "txtClausoleAge", 250, FieldKind::Text},
    {"CognomeCon01", "txtCognomeCon01", 30, FieldKind::Text},
    {"NomeCon01", "txtNomeCon01", 30, FieldKind::Text},
    {"SessoCon01", "txtSessoCon01", 1, FieldKind::Text},
    {"CodFiscCon01", "txtCodFiscCon01", 16, FieldKind::Text},
    {"ComuneCon01", "txtComuneCon01", 30, FieldKind::Text},
    {"ProvCon01", "txtProvCon01", 2, FieldKind::Text},
    {"DataNascCon01", "txtDataNascCon01", 10, FieldKind::Text},
    {"ComuneRes", "txtComuneRes", 50, FieldKind::Text},
    {"ProvRes", "txtProvRes", 2, FieldKind::Text},
    {"ViaRes", "txtViaRes", 50, FieldKind::Text},
    {"RecapitoCon", "txtRecapitoCon", 50, FieldKind::Text},
    {"CapCon01", "txtCapCon01", 10, FieldKind::Text},
    {"PartitaIvaCon01", "txtPartitaIvaCon01", 11, FieldKind::Text},
    {"TelCasaCon01", "txtTelCasaCon01", 30, FieldKind::Text},
    {"TelUffCon01", "txtTelUffCon01", 30, FieldKind::Text},
    {"TelCelCon01", "txtTelCelCon01", 30, FieldKind::Text},
    {"FaxCon01", "txtFaxCon01", 30, FieldKind::Text},
    {"EmailCon01", "txtEmailCon01", 50, FieldKind::Text},
    {"Conviventi", "txtConviventi", 250, FieldKind::Text},
    {"Criteri", "txtCriteri", 250, FieldKind::Text},
    {"Pagamento", "txtPagamento", 250, FieldKind::Text},
    {"StatoImm", "txtStatoImm", 250, FieldKind::Text},
    {"VisitaImm", "txtVisitaImm", 250, FieldKind::Text},
    {"Pattuizioni", "txtPattuizioni", 250, FieldKind::Text},
    {"UfficioTer", "txtUfficioTer", 30, FieldKind::Text},
    {"TipoContratto", "txtTipoContratto", 3, FieldKind::Text},
    {"DataStipula", "txtDataStipula", 10, FieldKind::Text},
    {"ImpCanone", "txtImpCanone", 10, FieldKind::Text},
    {"CentCanone", "txtCentCanone", 2, FieldKind::Text},
    {"ScadeRata", "txtScadeRata", 10, FieldKind::Text},
    {"Periodicita", "txtPeriodicita", 50, FieldKind::Text},
    {"ImpRata", "txtImpRata", 10, FieldKind::Text},
    {"CentRata", "txtCentRata", 2, FieldKind::Text},
    {"CodContratto", "txtCodContratto", 17, FieldKind::Text},
    {"CodUff", "txtCodUff", 3, FieldKind::Text},
    {"AnnoAdemp", "txtAnnoAdemp", 4, FieldKind::Text},
    {"SerieAdemp", "txtSerieAdemp", 2, FieldKind::Text},
    {"NumAdemp", "txtNumAdemp", 6, FieldKind::Text},
    {"SottonumAdemp", "txtSottonumAdemp", 3, FieldKind::Text},
    {"NumPagine", "txtNumPagine", 2, FieldKind::Text},
    {"NumCopie", "txtNumCopie", 2, FieldKind::Text},
    {"Esenzioni", "txtEsenzioni", 2, FieldKind::Text},
    {"DurataDAL", "txtDurataDAL", 10, FieldKind::Text},
    {"DurataAL", "txtDurataAL", 10, FieldKind::Text},
    {"DurataCon", "txtDurataCon", 30, FieldKind::Text},
    {"DurataPro", "txtDurataPro", 30, FieldKind::Text},
    {"Impianti", "txtImpianti", 250, FieldKind::Text},
    {"Collaudo", "txtCollaudo", 250, FieldKind::Text},
    {"DataReg", "txtDataReg", 10, FieldKind::Text},
    {"ImpCauzione", "txtImpCauzione", 10, FieldKind::Text},
    {"CentCauzione", "txtCentCauzione", 2, FieldKind::Text},
    {"RateCauzione", "txtRateCauzione", 4, FieldKind::Text},
    {"ImpRegistro", "txtImpRegistro", 10, FieldKind::Text},
    {"CentRegistro", "txtCentRegistro", 2, FieldKind::Text},
    {"ScadeRegistro", "txtScadeRegistro", 10, FieldKind::Text},
    {"Inventari", "txtInventari", 2, FieldKind::Text},
    {"Quietanze", "txtQuietanze", 2, FieldKind::Text},
    {"Mappe", "txtMappe", 2, FieldKind::Text},
    {"Accatasta01", "chkAccatasta01", 2, FieldKind::YesNo},
    {"CedSi01", "chkCedSi01", 2, FieldKind::YesNo},
    {"CedNo01", "chkCedNo01", 2, FieldKind::YesNo},
    {"ContrIva", "chkContrIva", 2, FieldKind::YesNo},
    {"Sospensiva", "chkSospensiva", 2, FieldKind::YesNo},
    {"File01", "lblFile01", 250, FieldKind::Text},
    {"File02", "lblFile02", 250, FieldKind::Text},
    {"File03", "lblFile03", 250, FieldKind::Text},
    {"Desc01", "lblDesc01", 250, FieldKind::Text},
    {"Desc02", "lblDesc02", 250, FieldKind::Text},
    {"Desc03", "lblDesc03", 250, FieldKind::Text},
};
// The property record repeats the landlord and tenant blocks with its own field set; for example,
// it has FaxCon01, which the tenant layout lacks. Its 6653 bytes must therefore be checked on
// their own and not derived from the other tables.
static_assert(RecordSizeOf(kPropertyFields) == 6653);

// F24 ELIDE payment forms, "F24_ELIDE.pro": 27 fields, 535 bytes; each field
// is named after the card's edit without its "txt".
constexpr FieldSpec kF24ElideFields[] = {
    {"Data", "txtData", 10, FieldKind::Text},
    {"Delegato", "txtDelegato", 50, FieldKind::Text},
    {"Agenzia", "txtAgenzia", 50, FieldKind::Text},
    {"ProvAg", "txtProvAg", 2, FieldKind::Text},
    {"CodFiscCont", "txtCodFiscCont", 16, FieldKind::Text},
    {"CognomeCont", "txtCognomeCont", 50, FieldKind::Text},
    {"NomeCont", "txtNomeCont", 50, FieldKind::Text},
    {"DataNasc", "txtDataNasc", 10, FieldKind::Text},
    {"Sesso", "txtSesso", 1, FieldKind::Text},
    {"ComuneNasc", "txtComuneNasc", 50, FieldKind::Text},
    {"ProvNasc", "txtProvNasc", 2, FieldKind::Text},
    {"ComuneDom", "txtComuneDom", 50, FieldKind::Text},
    {"ProvDom", "txtProvDom", 2, FieldKind::Text},
    {"ViaDom", "txtViaDom", 50, FieldKind::Text},
    {"CodFiscCoob", "txtCodFiscCoob", 16, FieldKind::Text},
    {"Identificativo", "txtIdentificativo", 2, FieldKind::Text},
    {"Tipo01", "txtTipo01", 1, FieldKind::Text},
    {"Elementi01", "txtElementi01", 17, FieldKind::Text},
    {"Codice01", "txtCodice01", 4, FieldKind::Text},
    {"AnnoRif01", "txtAnnoRif01", 4, FieldKind::Text},
    {"Importo01", "txtImporto01", 15, FieldKind::Text},
    {"Tipo02", "txtTipo02", 1, FieldKind::Text},
    {"Elementi02", "txtElementi02", 17, FieldKind::Text},
    {"Codice02", "txtCodice02", 4, FieldKind::Text},
    {"AnnoRif02", "txtAnnoRif02", 4, FieldKind::Text},
    {"Importo02", "txtImporto02", 15, FieldKind::Text},
    {"Totale", "txtTotale", 15, FieldKind::Text},
};
// Size check for the F24 payment form; a single file holds every year, so a wrong width here would
// misalign every record after the first.
static_assert(RecordSizeOf(kF24ElideFields) == 535);
// Rent receipts, one file per year ("2024.ric"): 38 fields, 2314 bytes.
constexpr FieldSpec kReceiptFields[] = {
    {"NumRic", "txtNumRic", 30, FieldKind::Text},
    {"Data", "txtData", 20, FieldKind::Text},
    {"UfficioTer", "txtUfficioTer", 30, FieldKind::Text},
    {"DataStipula", "txtDataStipula", 10, FieldKind::Text},
    {"DataReg", "txtDataReg", 10, FieldKind::Text},
    {"CodContratto", "txtCodContratto", 50, FieldKind::Text},
    {"DurataCon", "txtDurataCon", 30, FieldKind::Text},
    {"CognomeLoc01", "txtCognomeLoc01", 30, FieldKind::Text},
    {"NomeLoc01", "txtNomeLoc01", 30, FieldKind::Text},
    {"CodFiscLoc01", "txtCodFiscLoc01", 16, FieldKind::Text},
    {"CognomeCon01", "txtCognomeCon01", 30, FieldKind::Text},
    {"NomeCon01", "txtNomeCon01", 30, FieldKind::Text},
    {"CodFiscCon01", "txtCodFiscCon01", 16, FieldKind::Text},
    {"Immobile", "txtImmobile", 250, FieldKind::Text},
    {"Note", "txtNote", 250, FieldKind::Text},
    {"Causale01", "txtCausale01", 120, FieldKind::Text},
    {"Importo01", "txtImporto01", 10, FieldKind::Text},
    {"PercIstat", "txtPercIstat", 10, FieldKind::Text},
    {"Istat", "txtIstat", 10, FieldKind::Text},
    {"Causale02", "txtCausale02", 120, FieldKind::Text},
    {"Importo02", "txtImporto02", 10, FieldKind::Text},
    {"Causale03", "txtCausale03", 120, FieldKind::Text},
    {"Importo03", "txtImporto03", 10, FieldKind::Text},
    {"Causale04", "txtCausale04", 120, FieldKind::Text},
    {"Importo04", "txtImporto04", 10, FieldKind::Text},
    {"Causale05", "txtCausale05", 120, FieldKind::Text},
    {"Importo05", "txtImporto05", 10, FieldKind::Text},
    {"Causale06", "txtCausale06", 120, FieldKind::Text},
    {"Importo06", "txtImporto06", 10, FieldKind::Text},
    {"Causale07", "txtCausale07", 120, FieldKind::Text},
    {"Importo07", "txtImporto07", 10, FieldKind::Text},
    {"Causale08", "txtCausale08", 120, FieldKind::Text},
    {"Importo08", "txtImporto08", 10, FieldKind::Text},
    {"ImpLettere", "txtImpLettere", 250, FieldKind::Text},
    {"Cents", "txtCents", 2, FieldKind::Text},
    {"TotRicevuta", "txtTotRicevuta", 10, FieldKind::Text},
    {"Bollo", "txtBollo", 120, FieldKind::Text},
    {"Saldata", "chkSaldata", 2, FieldKind::YesNo},
};
// The count is checked apart from the size, because two changes to widths could cancel out while a
// field was dropped or added. The notice table below also depends on this count through
// std::size(kReceiptFields).
static_assert(std::size(kReceiptFields) == 38);
// Size check for the receipt file; the notice layout derives from this table, so its own total of
// 2345 rests on this one.
static_assert(RecordSizeOf(kReceiptFields) == 2314);
// Deadlines, one file per year ("2024.sca"): 25 fields, 1348 bytes. The
// controls of the deadline card do not follow the field names.
constexpr FieldSpec kDeadlineFields[] = {
    {"Giorno", "txtGiorno", 2, FieldKind::Text},
    {"Mese", "txtMese", 10, FieldKind::Text},
    {"Anno", "lblAnno", 4, FieldKind::Text},
    {"DataScadenza", "lblData", 10, FieldKind::Text},
    {"Ore", "txtOreApp", 2, FieldKind::Text},
    {"Minuti", "txtMinutiApp", 2, FieldKind::Text},
    {"OraAppuntamento", "lblOra", 5, FieldKind::Text},
    {"GiorniPreavviso", "txtAvviso", 3, FieldKind::Text},
    {"Conduttore", "txtConducente", 50, FieldKind::Text},
    {"CodiceFiscale", "txtCodFisc", 16, FieldKind::Text},
    {"Recapito", "txtRecapito", 50, FieldKind::Text},
    {"DescrizioneImmobile", "txtVeicolo", 250, FieldKind::Text},
    {"Comune", "txtMarca", 50, FieldKind::Text},
    {"Indirizzo", "txtModello", 50, FieldKind::Text},
    {"InizioLocazione", "txtColore", 10, FieldKind::Text},
    {"FineLocazione", "txtAlimentazione", 10, FieldKind::Text},
    {"CodiceContratto", "txtTarga", 30, FieldKind::Text},
    {"Locatore", "txtManutenzione", 50, FieldKind::Text},
    {"Causale", "txtDettagli", 250, FieldKind::Text},
    {"ModalitaPagamento", "txtOfficina", 150, FieldKind::Text},
    {"Importo", "txtCosto", 15, FieldKind::Text},
    {"EstremiRicevuta", "txtContatto", 50, FieldKind::Text},
    {"Note", "txtNote", 250, FieldKind::Text},
    {"DaConfermare", "chkDaConfermare", 2, FieldKind::YesNo},
    {"Effettuato", "chkEffettuata", 2, FieldKind::YesNo},
};
// Count check for the deadline table, whose control names do not follow the field names. A lookup
// by control therefore gives the only link between a card edit and its field.
static_assert(std::size(kDeadlineFields) == 25);
// Size check for the deadline file: 25 fields whose widths plus 25 length bytes come to 1348.
static_assert(RecordSizeOf(kDeadlineFields) == 1348);

// Deeds and private agreements, "Atti.pro": 33 fields, 3777 bytes; the three
// attached file names come before the three descriptions.
constexpr FieldSpec kDeedFields[] = {
    {"Atto", "txtAtto", 120, FieldKind::Text},
    {"Tipologia", "txtTipologia", 50, FieldKind::Text},
    {"Luogo", "txtLuogo", 50, FieldKind::Text},
    {"DataSti", "txtDataSti", 10, FieldKind::Text},
    {"Ufficio", "txtUfficio", 50, FieldKind::Text},
    {"DataReg", "txtDataReg", 10, FieldKind::Text},
    {"Codice", "txtCodice", 50, FieldKind::Text},
    {"Durata", "txtDurata", 50, FieldKind::Text},
    {"DataSca", "txtDataSca", 10, FieldKind::Text},
    {"Oggetto", "txtOggetto", 250, FieldKind::Text},
    {"Primo", "txtPrimo", 50, FieldKind::Text},
    {"DataNasc01", "txtDataNasc01", 10, FieldKind::Text},
    {"LuogoNasc01", "txtLuogoNasc01", 50, FieldKind::Text},
    {"CodFisc01", "txtCodFisc01", 16, FieldKind::Text},
    {"Secondo", "txtSecondo", 50, FieldKind::Text},
    {"DataNasc02", "txtDataNasc02", 10, FieldKind::Text},
    {"LuogoNasc02", "txtLuogoNasc02", 50, FieldKind::Text},
    {"CodFisc02", "txtCodFisc02", 16, FieldKind::Text},
    {"Soggetti", "txtSoggetti", 250, FieldKind::Text},
    {"Importo", "txtImporto", 30, FieldKind::Text},
    {"Cauzione", "txtCauzione", 30, FieldKind::Text},
    {"Modalita", "txtModalita", 250, FieldKind::Text},
    {"Pagine", "txtPagine", 30, FieldKind::Text},
    {"Allegati", "txtAllegati", 250, FieldKind::Text},
    {"Note", "txtNote", 250, FieldKind::Text},
    {"Copia", "txtCopia", 250, FieldKind::Text},
    {"DaRegistrare", "chkDaRegistrare", 2, FieldKind::YesNo},
    {"File01", "lblFile01", 250, FieldKind::Text},
    {"File02", "lblFile02", 250, FieldKind::Text},
    {"File03", "lblFile03", 250, FieldKind::Text},
    {"Desc01", "lblDesc01", 250, FieldKind::Text},
    {"Desc02", "lblDesc02", 250, FieldKind::Text},
    {"Desc03", "lblDesc03", 250, FieldKind::Text},
};
// Count check for the deed table, which holds one YesNo field among its 33 fields.
static_assert(std::size(kDeedFields) == 33);
// Size check for the deed file, which holds every deed in one file. The six attachment fields at
// the end take 6 × 251 = 1506 of the 3777 bytes.
static_assert(RecordSizeOf(kDeedFields) == 3777);

// Payment notices, one file per year ("2024.avv"): the receipt record with the
// due date of the instalment (ScadeRata) right after the lease duration, and
// the number and total named after the notice; 39 fields, 2345 bytes.
constexpr std::array<FieldSpec, std::size(kReceiptFields) + 1> NoticeFieldsFromReceipt() {
  // The array is value-initialised so it can be built in a constant expression. Each slot starts
  // with null names and zero widths, and n marks the next slot to fill. All 39 slots are filled
  // only if DurataCon occurs exactly once in the receipt table, since that is the only place a
  // slot is added.
  std::array<FieldSpec, std::size(kReceiptFields) + 1> out{};
  std::size_t n = 0;
  // The receipt fields are walked in order, so the notice keeps the receipt's field order apart
  // from the one insertion.
  for (const FieldSpec& f : kReceiptFields) {
    // The name is wrapped in a string_view so the comparisons below test the text. Comparing the
    // raw const char* to a literal would only compare pointers.
    const std::string_view name(f.name);
    // A renamed field keeps the receipt field's width and kind, so NumAvv is 30 wide and TotAvviso
    // is 10 wide, the same as NumRic and TotRicevuta.
    if (name == "NumRic") out[n++] = {"NumAvv", "txtNumAvv", f.width, f.kind};
    else if (name == "TotRicevuta") out[n++] = {"TotAvviso", "txtTotAvviso", f.width, f.kind};
    else out[n++] = f;
    // The insertion comes after DurataCon has been copied, so ScadeRata lands right behind it.
    // This one field adds 30 + 1 bytes: 2314 + 31 = 2345.
    if (name == "DurataCon") out[n++] = {"ScadeRata", "txtScadeRata", 30, FieldKind::Text};
  }
  // The whole table is returned by value; since it is called in a constant expression, the copy
  // exists only at compile time.
  return out;
}
// The derived table is a namespace-scope constexpr object with static storage. The span that
// PaymentNoticeRecord's layout holds into it therefore stays valid for the whole program.
constexpr auto kPaymentNoticeFields = NoticeFieldsFromReceipt();
// RecordSizeOf takes a reference to a built-in array, so it cannot accept this std::array; this
// function sums width + 1 in the same way over the derived table.
constexpr int NoticeRecordSize() {
  int total = 0;
  for (const auto& f : kPaymentNoticeFields) total += f.width + 1;
  return total;
}
// The count comes from the array type, std::size(kReceiptFields) + 1 = 39. It states the intended
// field count next to the two checks that follow.
static_assert(kPaymentNoticeFields.size() == 39);
// This check catches a missing DurataCon: the unfilled last slot would add 0 + 1 and give 2315,
// not 2345. It also catches any width change in the receipt table.
static_assert(NoticeRecordSize() == 2345);
// Receipt indices 0 to 6 run from NumRic to DurataCon, so the inserted field must sit at index 7.
// This fails if DurataCon moves or the insertion is placed before it.
static_assert(std::string_view(kPaymentNoticeFields[7].name) == "ScadeRata");

}  // namespace

// A function-local static is built on the first call, with initialisation the language makes
// thread-safe, and the returned reference stays valid until the program ends. The layout is given
// the table as a span and refers to it in place.
const RecordLayout& LandlordRecord() {
  static const RecordLayout layout("LandlordRecord", kLandlordFields);
  return layout;
}

const RecordLayout& TenantRecord() {
  static const RecordLayout layout("TenantRecord", kTenantFields);
  return layout;
}

// Built on first use like the others; the same field names appear in its landlord and tenant
// blocks, so a name lookup in this layout always resolves against the property table's own
// offsets.
const RecordLayout& PropertyRecord() {
  static const RecordLayout layout("PropertyRecord", kPropertyFields);
  return layout;
}

const RecordLayout& F24ElideRecord() {
  static const RecordLayout layout("F24ElideRecord", kF24ElideFields);
  return layout;
}

const RecordLayout& DeedRecord() {
  static const RecordLayout layout("DeedRecord", kDeedFields);
  return layout;
}

// The receipt layout reads every per-year ".ric" file; which year's file is opened is decided
// outside the layout.
const RecordLayout& ReceiptRecord() {
  static const RecordLayout layout("ReceiptRecord", kReceiptFields);
  return layout;
}

const RecordLayout& PaymentNoticeRecord() {
  // The std::array table converts to the span the RecordLayout constructor takes, just as the
  // built-in arrays above do.
  static const RecordLayout layout("PaymentNoticeRecord", kPaymentNoticeFields);
  return layout;
}

// The deadline layout is the one whose card controls differ from its field names, so copies
// between its card and its record rely on each field's control column.
const RecordLayout& DeadlineRecord() {
  static const RecordLayout layout("DeadlineRecord", kDeadlineFields);
  return layout;
}

// A year that fails IsFourDigitYear gives std::nullopt, and no path is built. Otherwise the result
// is ProgramPath of the year followed by ".sca"; for example, "2024" is passed on as "2024.sca".
std::optional<QString> DeadlineFile(const QString& year) {
  if (!IsFourDigitYear(year)) return std::nullopt;
  return ProgramPath(year + QLatin1String(kDeadlineExtension));
}

// The list is built once, on the first call. Taking &LandlordRecord() and the others runs those
// accessors first, so every pointer refers to a layout that is already built and lasts the whole
// program.
const std::vector<ArchiveKind>& ArchiveKinds() {
  // For receipts, notices and deadlines, fileName holds a pattern with "yyyy" and not an openable
  // name. Callers must build the per-year path themselves, as DeadlineFile does for deadlines.
  static const std::vector<ArchiveKind> kinds = {
      {"landlord", kLandlordFile, &LandlordRecord()},
      {"tenant", kTenantFile, &TenantRecord()},
      {"property", kPropertyFile, &PropertyRecord()},
      {"f24", kF24ElideFile, &F24ElideRecord()},
      {"receipt", "yyyy.ric", &ReceiptRecord()},
      {"notice", "yyyy.avv", &PaymentNoticeRecord()},
      {"deadline", "yyyy.sca", &DeadlineRecord()},
      {"deed", kDeedFile, &DeedRecord()},
  };
  return kinds;
}

// A linear search in the list's order that returns the first entry whose key matches the text, or
// nullptr for an unknown or empty key. The returned pointer points into the static list and stays
// valid.
const ArchiveKind* FindArchiveKind(std::string_view key) {
  for (const auto& kind : ArchiveKinds())
    if (key == kind.key) return &kind;
  return nullptr;
}

}  // namespace domarel
