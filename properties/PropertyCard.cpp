/*
 * Describes the property archive card as one static CardSpec: its edits with key, typing and
 * alignment rules, drop-down lists, field buttons, the required description, help text, PDF rows,
 * four sections of rows, extra captions and the Duplica rule. TfrmImmobili hands that spec to
 * RecordCard and adds nothing of its own. RegisterPropertyForms registers the form under
 * frmImmobili, calls the picker, attachment and export registrations, and binds the two import
 * buttons itself. Control names tie the spec together: section rows, buttons, PDF placeholders and
 * the Duplica rule all refer to edits by name, so renaming an edit means changing every place that
 * uses it.
 */
#include "PropertyCard.h"

#include "AllegaCartella.h"
#include "PropertyExport.h"
#include "PropertyPicker.h"

#include "registries/Pickers.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"

#include <QComboBox>

namespace domarel {
namespace {

// Items of the Tipologia drop-down, kept in alphabetical order. list() stores the address of this
// list, so it must outlive the static spec, which namespace scope provides.
const QStringList kTipologie = {
    QStringLiteral("Appartamento"),        QStringLiteral("Box"),
    QStringLiteral("Capannone"),           QStringLiteral("Casa condominiale"),
    QStringLiteral("Casa indipendente"),   QStringLiteral("Edificio industriale"),
    QStringLiteral("Fondo"),               QStringLiteral("Garage"),
    QStringLiteral("Rustico"),             QStringLiteral("Terreno agricolo"),
    QStringLiteral("Terreno edificabile"), QStringLiteral("Villa"),
};

// Items of the Utilizzo drop-down, also alphabetical and also referenced by address from the spec.
const QStringList kUtilizzi = {
    QStringLiteral("Abitativo"),     QStringLiteral("Attivit\u00e0 commerciale"),
    QStringLiteral("Autorimessa privata"), QStringLiteral("Cantina"),
    QStringLiteral("Deposito"),      QStringLiteral("Laboratorio"),
    QStringLiteral("Magazzino"),     QStringLiteral("Negozio"),
    QStringLiteral("Non abitativo"), QStringLiteral("Posto auto"),
    QStringLiteral("Posto letto"),   QStringLiteral("Soffitta"),
    QStringLiteral("Turistico"),     QStringLiteral("Ufficio"),
};

// The three periods differ only in their last word; the longest, trimestrale at 36 characters, is
// the sample given to txtPeriodicita so that every value shows whole.
const QStringList kPeriodicita = {
    QStringLiteral("Rata canone di locazione mensile"),
    QStringLiteral("Rata canone di locazione trimestrale"),
    QStringLiteral("Rata canone di locazione semestrale"),
};

}  // namespace

// The spec is a function-local static, built on the first call only; every call returns the same
// object, so a reference kept by RecordCard stays valid for the rest of the program.
const CardSpec& PropertyCardSpec() {
  using K = KeyRule;
  using T = TypedRule;
  // Short names for the align value of CardEdit.
  constexpr auto Left = Qt::AlignLeft;
  constexpr auto Centre = Qt::AlignHCenter;
  constexpr auto Right = Qt::AlignRight;
  // A date, centred.
  const auto date = [](const char* control, const char* caption) {
    // Designated initialisers set only control, caption, align and sample, leaving every other
    // member at its default; the list helper's comment describes sample as the longest value an
    // edit shows whole.
    return CardEdit{.control = control, .caption = caption, .align = Centre, .sample = kDateSample};
  };
  // A code: trimmed and in capitals as it is typed.
  const auto code = [](const char* control, const char* caption) {
    // Positional form: control, caption, keys, typed, an int left at -1, a bool, then align, so
    // every member up to align must be spelled out in that order.
    return CardEdit{control, caption, K::None, T::TrimUpper, -1, false, Centre};
  };
  // The whole part and the cents of an amount: digits only.
  const auto whole = [](const char* control, const char* caption) {
    // Every whole part in the list below is followed directly by its cents edit, both in the edits
    // and in the section rows; right alignment brings the digits up against the comma.
    return CardEdit{control, caption, K::Digits, T::Nothing, -1, false, Right};
  };
  // The cents, joined to the whole part by a large comma.
  const auto cents = [](const char* control) {
    return CardEdit{.control = control, .caption = ",", .keys = K::Digits, .align = Centre, .joined = true};
  };
  // A postcode: room for a foreign one.
  const auto postcode = [](const char* control) {
    // Ten zeros, twice the five-zero sample of the property's own txtCap01, so a longer postcode
    // fits.
    return CardEdit{.control = control, .caption = "CAP:", .align = Centre, .sample = "0000000000"};
  };
  // A telephone or fax number, an e-mail address.
  const auto phone = [](const char* control, const char* caption) {
    // Telephone and fax edits differ only in name, caption and the shared phone sample.
    return CardEdit{.control = control, .caption = caption, .sample = kPhoneSample};
  };
  const auto email = [](const char* control) {
    // Unlike the other edits, trims with TrimAlsoOnExit.
    return CardEdit{.control = control, .caption = "E-mail:", .typed = T::TrimAlsoOnExit, .sample = kEmailSample};
  };
  const auto province = [](const char* control) {
    // Same as code() except that the bool before align is true instead of false.
    return CardEdit{control, "Prov.", K::None, T::TrimUpper, -1, true, Centre};
  };
  // A drop-down edit over its items; sample: the longest value it shows whole.
  const auto list = [](const char* control, const char* caption, const QStringList& items,
                       const char* sample = nullptr) {
    // Stores &items, the address of the argument, so only lists that outlive the spec may be
    // passed: a temporary QStringList would leave a dangling pointer. sample defaults to null, and
    // txtPeriodicita is the only call that passes one.
    return CardEdit{control, caption, K::None, T::Nothing, -1, false, Left, &items, sample};
  };

  // Positional aggregate, so entries must follow CardSpec's member order. The form name
  // frmImmobili is the one RegisterGlobalForm uses and kCards looks up, and the string "immobili"
  // is also the attachments token and the lblMemory text of the import dialogs. The two buttons
  // with a null target, impLocatore and impConduttore, are the names bound by SetCardCommand
  // below. PDF rows refer to edits by name in braces. The Duplica rule empties the six labels
  // lblFile01..03 and lblDesc01..03, the same labels the attachments dialog reads and writes, so a
  // duplicated card starts with no attachments.
  static const CardSpec spec{
      "frmImmobili",
      " Domarel 4.0 - Archivio immobili",
      "panSezioni",
      kPropertyFile,
      &PropertyRecord(),
      {
          // Property section.
          {"txtImmobile", "Descrizione Immobile:"},
          list("txtTipologia", "Tipologia:", kTipologie),
          {"txtVia01", "Via / Piazza:"},
          {"txtIndirizzo01", "Indirizzo:"},
          {"txtCivico01", "N. civico:", K::None, T::Nothing, -1, false, Centre},
          {"txtComune01", "Comune:"},
          province("txtProv01"),
          {.control = "txtCap01", .caption = "CAP:", .align = Centre, .sample = "00000"},
          {"txtScala01", "Scala:"},
          {"txtInterno01", "Interno:"},
          {"txtPiano01", "Piano:"},
          {"txtZona01", "Zona:"},
          {"txtAnnoCostruz01", "Anno costruz."},
          list("txtUtilizzo", "Utilizzo:", kUtilizzi),
          {"txtVolume", "Volume:"},
          {"txtSuperficie", "Superficie:"},
          {"txtVani", "Vani:"},
          {"txtAccessori", "Accessori:"},
          {"txtMercato", "Valore di mercato:"},
          {"txtCondominio", "Dati in tabelle millesimali:"},
          {"txtTasse", "Tasse comunali:"},
          code("txtPert01", "Immobile / Pertinenza:"),
          code("txtCodComune01", "Codice Comune:"),
          code("txtTU01", "T/U:"),
          code("txtIP01", "I/P:"),
          code("txtSezUrb01", "Sezione urbana:"),
          code("txtFoglio01", "Foglio:"),
          code("txtParticellaA01", "Particella:"),
          code("txtParticellaB01", " "),
          code("txtSubalterno01", "Subalterno:"),
          code("txtCategoria01", "Categoria catastale:"),
          whole("txtImpRend01", "Rendita catastale:"),
          cents("txtCentRend01"),
          // Landlord section.
          {"txtCognomeLoc01", "Cognome Locatore:"},
          {"txtNomeLoc01", "Nome Locatore:"},
          code("txtSessoLoc01", "Sesso:"),
          {"txtCodFiscLoc01", "Cod. Fiscale Locatore:", K::None, T::TrimUpper},
          {"txtComuneLoc01", "Comune o Stato estero di nascita:"},
          province("txtProvLoc01"),
          date("txtDataNascLoc01", "Data di nascita:"),
          {"txtComuneDom", "Comune di domicilio fiscale:"},
          province("txtProvDom"),
          {"txtViaDom", "Via e numero civico:"},
          whole("txtImpPoss01", "% Possesso:"),
          cents("txtCentPoss01"),
          postcode("txtCapLoc01"),
          {"txtPartitaIvaLoc01", "Partita IVA Locatore:", K::Digits},
          phone("txtTelCasaLoc01", "Tel. casa:"),
          phone("txtTelUffLoc01", "Tel. ufficio:"),
          phone("txtTelCelLoc01", "Tel. cellulare:"),
          phone("txtFaxLoc01", "Fax:"),
          email("txtEmailLoc01"),
          {"txtComproprietari", "Comproprietari:"},
          {"txtCognomeRap", "Cognome Rappresentante legale:"},
          {"txtNomeRap", "Nome:"},
          {"txtCodFiscRap", "Cod. Fiscale Rappresentante:", K::None, T::TrimUpper},
          {"txtCodCarica", "Codice carica:", K::None, T::TrimUpperOnKeyUp, -1, false, Centre},
          {"txtAgenzia", "Agenzia immobiliare:"},
          {"txtRecapitoAge", "Recapito telefonico Agenzia:"},
          {"txtContattoAge", "Persona di contatto in Agenzia:"},
          {"txtClausoleAge", "Clausole contrattuali con Agenzia:"},
          // Tenant section.
          {"txtCognomeCon01", "Cognome Conduttore:"},
          {"txtNomeCon01", "Nome Conduttore:"},
          code("txtSessoCon01", "Sesso:"),
          {"txtCodFiscCon01", "Cod. Fiscale Conduttore:", K::None, T::TrimUpper},
          {"txtComuneCon01", "Comune o Stato estero di nascita:"},
          province("txtProvCon01"),
          date("txtDataNascCon01", "Data di nascita:"),
          {"txtComuneRes", "Comune di domicilio fiscale:"},
          province("txtProvRes"),
          {"txtViaRes", "Via e numero civico:"},
          {"txtRecapitoCon", "Recapito preferenziale:"},
          postcode("txtCapCon01"),
          {"txtPartitaIvaCon01", "Partita IVA Conduttore:", K::Digits},
          phone("txtTelCasaCon01", "Tel. casa:"),
          phone("txtTelUffCon01", "Tel. ufficio:"),
          phone("txtTelCelCon01", "Tel. cellulare:"),
          phone("txtFaxCon01", "Fax:"),
          email("txtEmailCon01"),
          {"txtConviventi", "Persone conviventi:"},
          {"txtCriteri", "Criteri e parametri per calcolo canone:"},
          {"txtPagamento", "Modalit\u00e0 di pagamento:"},
          {"txtStatoImm", "Note sullo stato dell'immobile:"},
          {"txtVisitaImm", "Modalit\u00e0 di visita all'immobile (in caso di vendita):"},
          {"txtPattuizioni", "Altre pattuizioni:"},
          // Contract section.
          {"txtUfficioTer", "Ufficio territoriale:"},
          {"txtTipoContratto", "Tipologia contratto:", K::None, T::Nothing, -1, false, Centre},
          date("txtDataStipula", "Data stipula:"),
          whole("txtImpCanone", "Importo intero canone:"),
          cents("txtCentCanone"),
          date("txtScadeRata", "Scadenza rata canone:"),
          // Shown whole: the last word tells the three values apart.
          list("txtPeriodicita", "Periodicit\u00e0 rata canone:", kPeriodicita, "Rata canone di locazione trimestrale"),
          whole("txtImpRata", "Importo rata canone:"),
          cents("txtCentRata"),
          {.control = "txtCodContratto", .caption = "Codice identificativo del contratto:", .sample = "WWWWWWWWWWWWWWWWW"},
          {"txtCodUff", "Cod. Ufficio:", K::None, T::Nothing, -1, false, Centre},
          {"txtAnnoAdemp", "Anno:", K::None, T::Nothing, -1, false, Centre},
          {"txtSerieAdemp", "Serie:", K::None, T::Nothing, -1, false, Centre},
          {"txtNumAdemp", "Numero:", K::None, T::Nothing, -1, false, Centre},
          {"txtSottonumAdemp", "Sottonumero:", K::None, T::Nothing, -1, false, Centre},
          {"txtNumPagine", "N. pagine:", K::None, T::Nothing, -1, false, Centre},
          {"txtNumCopie", "N. copie:", K::None, T::Nothing, -1, false, Centre},
          {"txtEsenzioni", "Esenzioni:", K::None, T::Nothing, -1, false, Centre},
          date("txtDurataDAL", "Inizio locazione:"),
          date("txtDurataAL", "Fine locazione:"),
          {"txtDurataCon", "Durata contratto:"},
          {"txtDurataPro", "Durata proroga:"},
          {"txtImpianti", "Documentazione per la sicurezza degli impianti:"},
          {"txtCollaudo", "Certificato collaudo e certificazione energetica:"},
          date("txtDataReg", "Data registrazione contratto:"),
          whole("txtImpCauzione", "Importo cauzione:"),
          cents("txtCentCauzione"),
          {"txtRateCauzione", "pari a n.", K::None, T::Nothing, -1, false, Centre},
          whole("txtImpRegistro", "Imposta di registro:"),
          cents("txtCentRegistro"),
          date("txtScadeRegistro", "Scadenza imposta di registro:"),
          {"txtInventari", "Scritture private e inventari:", K::None, T::Nothing, -1, false, Centre},
          {"txtQuietanze", "Ricevute e quietanze:", K::None, T::Nothing, -1, false, Centre},
          {"txtMappe", "Mappe, planimetrie e disegni:", K::None, T::Nothing, -1, false, Centre},
      },
      {},  // the rows are in the sections
      {
          {"btnCodFiscLoc01", "txtCodFiscLoc01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"btnPartitaIvaLoc01", "txtPartitaIvaLoc01", FieldButtonKind::VatNumber, "Controlla il numero di partita IVA."},
          {"btnEmailLoc01", "txtEmailLoc01", FieldButtonKind::Email, "Invia una e-mail all'indirizzo indicato."},
          {"btnCodFiscRap", "txtCodFiscRap", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"impLocatore", nullptr, FieldButtonKind::Import, "Importa i dati dall'archivio dei Locatori."},
          {"btnCodFiscCon01", "txtCodFiscCon01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"btnPartitaIvaCon01", "txtPartitaIvaCon01", FieldButtonKind::VatNumber, "Controlla il numero di partita IVA."},
          {"btnEmailCon01", "txtEmailCon01", FieldButtonKind::Email, "Invia una e-mail all'indirizzo indicato."},
          {"impConduttore", nullptr, FieldButtonKind::Import, "Importa i dati dall'archivio dei Conduttori."},
      },
      "txtImmobile",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare la descrizione dell'immobile.",
      "immobili",
      "Archivio Immobili.",
      {
          "L'archivio immobili \u00e8 costituito da diverse sezioni che permettono di memorizzare i dati relativi alla "
          "tipologia e all'utilizzo dell'immobile, alla sua ubicazione e composizione, agli estremi catastali, al "
          "proprietario, agli inquilini e al contratto di locazione. I dati registrati in questo archivio potranno "
          "essere importati negli altri ambienti di lavoro di Domarel 4.0 per velocizzare la compilazione dei campi "
          "di testo.",
          "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo che "
          "interessano e premere il pulsante Salva. Per modificare una scheda esistente, bisogna visualizzarla nella "
          "schermata di lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, apportare le "
          "modifiche desiderate e premere Salva.",
          "Il pulsante Duplica \u00e8 utile se si ha bisogno di registrare due o pi\u00f9 schede relative al medesimo "
          "immobile perch\u00e9, ad esempio, lo stesso appartiene a diversi proprietari e si vuole creare una scheda "
          "per ciascuno di essi. Per duplicare la scheda di un immobile, basta visualizzare quella gi\u00e0 registrata "
          "in archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva.",
          "Per trovare le schede degli immobili in archivio \u00e8 possibile utilizzare uno o pi\u00f9 filtri di "
          "ricerca contemporaneamente. Ad esempio, si pu\u00f2 ottenere l'elenco di tutti gli immobili ubicati in un "
          "certo comune, di una specifica tipologia o appartenenti a un determinato locatore.",
          "La funzione Allega file consente di abbinare a ciascun immobile fino a tre file di qualsiasi genere che "
          "potrebbero contenere, ad esempio, alcune foto dell'immobile stesso. Il contenuto di ogni allegato pu\u00f2 "
          "essere descritto nell'apposito campo di testo e il file pu\u00f2 essere aperto in qualsiasi momento "
          "premendo il pulsante Apri.",
          "La scheda di ogni singolo immobile pu\u00f2 essere stampata su carta o salvata in un file PDF, mentre "
          "l'intero archivio pu\u00f2 essere esportato in un file di Microsoft Excel.",
      },
      "SCHEDA DATI IMMOBILE",
      "Immobile.pdf",
      {{
          {"Descrizione immobile:", "{txtImmobile}"},
          {"Tipologia:", "{txtTipologia}"},
          {"Indirizzo:", "{txtVia01} {txtIndirizzo01} {txtCivico01}"},
          {"Comune:", "{txtCap01} {txtComune01} {txtProv01}"},
          {"Anno costruzione:", "{txtAnnoCostruz01}"},
          {"Utilizzo:", "{txtUtilizzo}"},
          {"Costituzione:", "Volume: {txtVolume}  Superficie: {txtSuperficie}  Vani: {txtVani}"},
          {"Accessori:", "{txtAccessori}"},
          {"Valore di mercato:", "\u20ac {txtMercato}"},
          {"Dati in tabelle millesimali:", "{txtCondominio}"},
          {"Tasse comunali:", "{txtTasse}"},
          {"Dati catastali:",
           "Comune: {txtCodComune01}  Sez. urb. {txtSezUrb01}  Foglio: {txtFoglio01}  Part. {txtParticellaA01} / "
           "{txtParticellaB01}  Sub. {txtSubalterno01}"},
          {"Categoria catastale:", "{txtCategoria01}"},
          {"Rendita catastale:", "\u20ac {txtImpRend01},{txtCentRend01}"},
          {"Locatore:", "{txtCognomeLoc01} {txtNomeLoc01}  C.F. {txtCodFiscLoc01}"},
          {"Percentuale di possesso:", "{txtImpPoss01},{txtCentPoss01}"},
          {"Tel. cellulare Locatore:", "{txtTelCelLoc01}"},
          {"Comproprietari:", "{txtComproprietari}"},
          {"Conduttore:", "{txtCognomeCon01} {txtNomeCon01}  C.F. {txtCodFiscCon01}"},
          {"Tel. cellulare Conduttore:", "{txtTelCelCon01}"},
          {"Persone conviventi:", "{txtConviventi}"},
          {"Codice ID Contratto:", "{txtCodContratto}"},
          {"Periodicit\u00e0 rata canone:", "{txtPeriodicita}"},
          {"Importo rata canone:", "\u20ac {txtImpRata},{txtCentRata}"},
      }},
      true,
      {
          {"panImmobile", "Immobile", "Dati dell'immobile", "Visualizza la sezione relativa ai dati dell'immobile.",
           {
               {"txtImmobile", "txtTipologia"},
               {"txtVia01", "txtIndirizzo01", "txtCivico01", "txtComune01", "txtProv01", "txtCap01"},
               {"txtScala01", "txtInterno01", "txtPiano01", "txtZona01", "txtAnnoCostruz01", "txtUtilizzo"},
               {"txtVolume", "txtSuperficie", "txtVani", "txtAccessori", "txtMercato"},
               {"txtCondominio", "txtTasse"},
               {"txtPert01", "txtCodComune01", "txtTU01", "txtIP01", "chkAccatasta01"},
               {"txtSezUrb01", "txtFoglio01", "txtParticellaA01", "lblParticella", "txtParticellaB01",
                "txtSubalterno01", "txtCategoria01", "txtImpRend01", "txtCentRend01"},
           }},
          {"panLocatore", "Locatore", "Dati del Locatore", "Visualizza la sezione relativa ai dati del Locatore.",
           {
               {"txtCognomeLoc01", "txtNomeLoc01", "impLocatore", "txtSessoLoc01", "txtCodFiscLoc01", "btnCodFiscLoc01"},
               {"txtComuneLoc01", "txtProvLoc01", "txtDataNascLoc01", "txtComuneDom", "txtProvDom"},
               {"txtViaDom", "txtImpPoss01", "txtCentPoss01", "txtCapLoc01", "txtPartitaIvaLoc01",
                "btnPartitaIvaLoc01"},
               {"txtTelCasaLoc01", "txtTelUffLoc01", "txtTelCelLoc01", "txtFaxLoc01", "txtEmailLoc01", "btnEmailLoc01"},
               {"txtComproprietari"},
               {"txtCognomeRap", "txtNomeRap", "txtCodFiscRap", "btnCodFiscRap", "txtCodCarica"},
               {"txtAgenzia", "txtRecapitoAge", "txtContattoAge"},
               {"txtClausoleAge"},
           }},
          {"panConduttore", "Conduttore", "Dati del Conduttore", "Visualizza la sezione relativa ai dati del Conduttore.",
           {
               {"txtCognomeCon01", "txtNomeCon01", "impConduttore", "txtSessoCon01", "txtCodFiscCon01",
                "btnCodFiscCon01"},
               {"txtComuneCon01", "txtProvCon01", "txtDataNascCon01", "txtComuneRes", "txtProvRes"},
               {"txtViaRes", "txtRecapitoCon", "txtCapCon01", "txtPartitaIvaCon01", "btnPartitaIvaCon01"},
               {"txtTelCasaCon01", "txtTelUffCon01", "txtTelCelCon01", "txtFaxCon01", "txtEmailCon01", "btnEmailCon01"},
               {"txtConviventi"},
               {"txtCriteri", "txtPagamento"},
               {"txtStatoImm", "txtVisitaImm"},
               {"txtPattuizioni"},
           }},
          {"panContratto", "Contratto", "Riferimenti del contratto",
           "Visualizza la sezione relativa ai riferimenti del contratto.",
           {
               // The rows keep the Enter chain's order; the instalment's period
               // opens the second row, where its longest value shows whole, and
               // the two documents share a row, so that the section is no
               // taller than the landlord's and the tenant's.
               {"txtUfficioTer", "txtTipoContratto", "txtDataStipula", "txtImpCanone", "txtCentCanone", "txtScadeRata"},
               {"txtPeriodicita", "txtImpRata", "txtCentRata", "txtCodContratto"},
               {"txtCodUff", "txtAnnoAdemp", "txtSerieAdemp", "txtNumAdemp", "txtSottonumAdemp", "txtNumPagine",
                "txtNumCopie", "txtEsenzioni"},
               {"txtDurataDAL", "txtDurataAL", "txtDurataCon", "txtDurataPro"},
               {"txtImpianti", "txtCollaudo"},
               {"txtDataReg", "txtImpCauzione", "txtCentCauzione", "txtRateCauzione", "lblRateCanone", "txtImpRegistro",
                "txtCentRegistro", "txtScadeRegistro"},
               {"lblCedolare", "chkCedSi01", "chkCedNo01", "txtInventari", "txtQuietanze", "txtMappe"},
               {"chkContrIva", "chkSospensiva"},
           }},
      },
      {
          {"chkAccatasta01", "In via di accatastamento"},
          {"chkCedSi01", "S\u00ec"},
          {"chkCedNo01", "No"},
          {"chkContrIva", "Contratto soggetto ad IVA"},
          {"chkSospensiva", "Condizione sospensiva"},
          {"lblParticella", "/"},
          {"lblRateCanone", "rate canone."},
          {"lblCedolare", "Cedolare:"},
      },
      "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.",
      {},
      {},
      // Duplica keeps every field but the attachments.
      CardDuplicate{{{"lblFile01", ""}, {"lblFile02", ""}, {"lblFile03", ""},
                     {"lblDesc01", ""}, {"lblDesc02", ""}, {"lblDesc03", ""}},
                    "txtImmobile"},
  };
  // Returned by reference to the single static built above.
  return spec;
}

// The card takes all of its behaviour from the spec; the constructor only passes it on.
TfrmImmobili::TfrmImmobili() : RecordCard(PropertyCardSpec()) {}

// The form must be registered under frmImmobili for ExistingGlobalForm to find it when the
// attachments dialog applies.
void RegisterPropertyForms() {
  // The factory builds a new card on each call.
  RegisterGlobalForm(QStringLiteral("frmImmobili"), [] { return new TfrmImmobili; });
  // Trova and the import buttons of the landlord and tenant cards, Allega on
  // the three cards, Excel.
  RegisterPropertyPicker();
  // Binds Allega on all three record cards in kCards, the landlord and tenant cards as well as
  // this one.
  RegisterAttachmentCommands();
  RegisterPropertyExport();
  // The import buttons take a landlord or a tenant from their archives.
  SetCardCommand(QStringLiteral("frmImmobili"), QStringLiteral("impLocatore"), [](RecordCard& card) {
    // Opens the landlord finder over the card, with "immobili" in its lblMemory.
    RunDialog<TfrmTrovaLocatori>(&card, std::function<void(TfrmTrovaLocatori&)>([](TfrmTrovaLocatori& d) {
                                   d.lblMemory()->setText(QStringLiteral("immobili"));
                                 }));
  });
  // Same for the tenant finder, with the same "immobili" text in lblMemory.
  SetCardCommand(QStringLiteral("frmImmobili"), QStringLiteral("impConduttore"), [](RecordCard& card) {
    RunDialog<TfrmTrovaConduttori>(&card, std::function<void(TfrmTrovaConduttori&)>([](TfrmTrovaConduttori& d) {
                                     d.lblMemory()->setText(QStringLiteral("immobili"));
                                   }));
  });
}

}  // namespace domarel
