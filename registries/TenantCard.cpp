/*
 * Describes the tenant card as one static CardSpec, the landlord card's counterpart with contract
 * data added: a rent amount split into euros and cents, the contract code, cohabitants, a
 * recipient code and PEC address, and payment and visit terms. TfrmConduttori runs a RecordCard
 * from it. RegisterRegistryForms, at the end, registers both card factories under their form names
 * and then wires the pickers and the spreadsheet exports, which is why Pickers.h and Exports.h are
 * included.
 */
#include "Cards.h"
#include "Exports.h"
#include "Pickers.h"
#include "common/RecordLayouts.h"

namespace domarel {

// Built once as a function-local static and returned by reference, so every TfrmConduttori shares
// the same spec. The conduttori string later in the spec is the picker's card-target key and the
// label text that RegisterRegistryPickers sets.
const CardSpec& TenantCardSpec() {
  using K = KeyRule;
  using T = TypedRule;
  // Only shortens Qt::AlignHCenter in the entries.
  constexpr auto Centre = Qt::AlignHCenter;
  // Unlike the landlord card, most name and address edits here take K::Text. The CAP takes digits,
  // with 5 as its positional int where other edits have -1. The e-mail and PEC edits take a key
  // rule as well as trimming. txtConviventi and txtPecDest share one row and carry share values 2
  // and 1. txtImpRata takes right-aligned digits, and txtCentRata is joined to it under a comma
  // caption. The printout line is "€ {txtImpRata},{txtCentRata}", so typing 650 and 00 gives €
  // 650,00.
  static const CardSpec spec{
      "frmConduttori",
      " Domarel 4.0 - Anagrafica Conduttori",
      "panConduttore",
      kTenantFile,
      &TenantRecord(),
      {
          {"txtCognomeCon01", "Cognome Conduttore:", K::Text},
          {"txtNomeCon01", "Nome Conduttore:", K::Text},
          {"txtSessoCon01", "Sesso:", K::None, T::TrimUpper, -1, false, Centre},
          {"txtCodFiscCon01", "Cod. Fiscale Conduttore:", K::Text, T::TrimUpper},
          {"txtComuneCon01", "Comune o Stato estero di nascita:"},
          {"txtProvCon01", "Prov.", K::None, T::TrimUpper, -1, true},
          {.control = "txtDataNascCon01", .caption = "Data di nascita:", .align = Centre, .sample = kDateSample},
          {"txtComuneRes", "Comune di domicilio fiscale:", K::Text},
          {"txtProvRes", "Prov.", K::Text, T::TrimUpper, -1, true},
          {"txtViaRes", "Via e numero civico:", K::Text},
          {"txtRecapitoCon", "Telefono preferenziale:"},
          {"txtCapCon01", "CAP:", K::Digits, T::Nothing, 5},
          {"txtPartitaIvaCon01", "Partita IVA Conduttore:", K::Digits},
          {.control = "txtTelCasaCon01", .caption = "Tel. casa:", .sample = kPhoneSample},
          {.control = "txtTelUffCon01", .caption = "Tel. ufficio:", .sample = kPhoneSample},
          {.control = "txtTelCelCon01", .caption = "Tel. cellulare:", .sample = kPhoneSample},
          {"txtCodiceDest", "Codice Destinatario:", K::Text, T::TrimUpper},
          {.control = "txtEmailCon01", .caption = "E-mail:", .keys = K::Text, .typed = T::TrimAlsoOnExit, .sample = kEmailSample},
          {"txtDenominazioneCliente", "Denominazione Ditta:", K::TextAndAmp},
          {"txtImmobile", "Immobile preso in locazione:"},
          {.control = "txtCodContratto", .caption = "Codice identificativo del contratto:", .sample = "WWWWWWWWWWWWWWWWW"},
          {.control = "txtConviventi", .caption = "Persone conviventi:", .share = 2},
          {.control = "txtPecDest", .caption = "Indirizzo PEC:", .keys = K::Text, .typed = T::Trim, .share = 1},
          {"txtTipoDoc", "Tipo documento:"},
          {"txtNumDoc", "Numero:"},
          {"txtEnteRil", "Ente di rilascio:"},
          {.control = "txtDataRil", .caption = "Data di rilascio:", .align = Centre, .sample = kDateSample},
          {.control = "txtDataSca", .caption = "Data di scadenza:", .align = Centre, .sample = kDateSample},
          {"txtCriteri", "Criteri e parametri per calcolo canone:"},
          {"txtPagamento", "Modalit\u00e0 di pagamento:"},
          {"txtStatoImm", "Note sullo stato dell'immobile:"},
          {"txtVisitaImm", "Modalit\u00e0 di visita all'immobile (in caso di vendita):"},
          {"txtPattuizioni", "Altre pattuizioni:"},
          {"txtLocatore", "Locatore:"},
          {"txtImpRata", "Importo rata canone:", K::Digits, T::Nothing, -1, false, Qt::AlignRight},
          {.control = "txtCentRata", .caption = ",", .keys = K::Digits, .align = Centre, .joined = true},
      },
      {
          {"imgConduttore", "txtCognomeCon01", "txtNomeCon01", "impConduttore", "txtSessoCon01", "txtCodFiscCon01",
           "btnCodFiscCon01"},
          {"imgConduttore", "txtComuneCon01", "txtProvCon01", "txtDataNascCon01", "txtComuneRes", "txtProvRes"},
          {"txtViaRes", "txtRecapitoCon", "txtCapCon01", "txtPartitaIvaCon01", "btnPartitaIvaCon01"},
          {"txtTelCasaCon01", "txtTelUffCon01", "txtTelCelCon01", "txtCodiceDest", "imgEmail", "txtEmailCon01",
           "btnEmailCon01"},
          {"txtDenominazioneCliente", "txtImmobile", "txtCodContratto"},
          {"txtConviventi", "txtPecDest"},
          {"imgDocumento", "txtTipoDoc", "txtNumDoc", "txtEnteRil", "txtDataRil", "txtDataSca"},
          {"panFascia"},
          {"txtCriteri", "txtPagamento"},
          {"txtStatoImm", "txtVisitaImm"},
          {"txtPattuizioni", "txtLocatore", "txtImpRata", "txtCentRata"},
      },
      {
          {"btnCodFiscCon01", "txtCodFiscCon01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"btnPartitaIvaCon01", "txtPartitaIvaCon01", FieldButtonKind::VatNumber, "Controlla il numero di partita IVA."},
          {"btnEmailCon01", "txtEmailCon01", FieldButtonKind::Email, "Invia una e-mail all'indirizzo indicato."},
          {"impConduttore", nullptr, FieldButtonKind::Import, "Importa i dati dall'archivio degli immobili."},
      },
      "txtCognomeCon01",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Conduttore.",
      "conduttori",
      "Anagrafica Conduttori.",
      {
          "L'archivio dei conduttori ospita i dati anagrafici degli inquilini, con funzioni di verifica del codice "
          "fiscale e della partita IVA, nonch\u00e9 le informazioni relative al contratto di locazione (importo della "
          "rata del canone, modalit\u00e0 di pagamento, codice identificativo del contratto, persone conviventi "
          "eccetera). Sono anche presenti caselle di testo destinate ad accogliere i recapiti telefonici e di posta "
          "elettronica con la possibilit\u00e0 di inviare messaggi e-mail senza uscire dalla schermata. I dati "
          "anagrafici dei conduttori potranno essere importati nell'archivio degli immobili per velocizzare la "
          "compilazione delle schede.",
          "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo che "
          "interessano e premere il pulsante Salva. Per modificare una scheda esistente, bisogna visualizzarla nella "
          "schermata di lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, apportare le "
          "modifiche desiderate e premere Salva.",
          "Per trovare le schede dei conduttori in archivio \u00e8 possibile utilizzare uno o pi\u00f9 filtri di "
          "ricerca contemporaneamente. Ad esempio, si pu\u00f2 ottenere l'elenco di tutti i conduttori che hanno il "
          "domicilio fiscale in un certo comune, oppure si pu\u00f2 immediatamente individuare il conduttore che ha "
          "preso in locazione un determinato immobile.",
          "La funzione Allega file consente di abbinare a ciascun conduttore fino a tre file di qualsiasi genere che "
          "potrebbero contenere, ad esempio, la copia digitale del documento di riconoscimento. Il contenuto di ogni "
          "allegato pu\u00f2 essere descritto nell'apposito campo di testo e il file pu\u00f2 essere aperto in "
          "qualsiasi momento premendo il pulsante Apri.",
          "La scheda di ogni singolo conduttore pu\u00f2 essere stampata su carta o salvata in un file PDF, mentre "
          "l'intero archivio pu\u00f2 essere esportato in un file di Microsoft Excel.",
      },
      "SCHEDA ANAGRAFICA CONDUTTORE",
      "Conduttore.pdf",
      {{
          {"Cognome e nome Conduttore:", "{txtCognomeCon01} {txtNomeCon01}"},
          {"Codice Fiscale Conduttore:", "{txtCodFiscCon01}"},
          {"Comune di nascita:", "{txtComuneCon01} {txtProvCon01}"},
          {"Data di nascita:", "{txtDataNascCon01}"},
          {"Comune di domicilio fiscale:", "{txtComuneRes} {txtProvRes}"},
          {"Via e numero civico:", "{txtViaRes}"},
          {"Denominazione Ditta:", "{txtDenominazioneCliente}"},
          {"Telefono preferenziale:", "{txtRecapitoCon}"},
          {"Partita IVA Conduttore:", "{txtPartitaIvaCon01}"},
          {"Tel. casa:", "{txtTelCasaCon01}"},
          {"Tel. ufficio:", "{txtTelUffCon01}"},
          {"Tel. cellulare:", "{txtTelCelCon01}"},
          {"Codice Destinatario:", "{txtCodiceDest}"},
          {"E-mail:", "{txtEmailCon01}"},
          {"Immobile preso in locazione:", "{txtImmobile}"},
          {"Codice ID contratto:", "{txtCodContratto}"},
          {"Persone conviventi:", "{txtConviventi}"},
          {"Tipo documento:", "{txtTipoDoc}"},
          {"Numero documento:", "{txtNumDoc}"},
          {"Ente di rilascio:", "{txtEnteRil}"},
          {"Data di rilascio:", "{txtDataRil}   (scadenza: {txtDataSca})"},
          {"Criteri per calcolo canone:", "{txtCriteri}"},
          {"Locatore:", "{txtLocatore}"},
          {"Importo rata canone:", "\u20ac {txtImpRata},{txtCentRata}"},
      }},
      true,
  };
  // The printout lists only some of the edits, in its own order, with name pairs and the issue and
  // expiry dates joined into single lines.
  return spec;
}

// Each TfrmConduttori is a RecordCard run by the shared tenant spec. Its constructor takes no
// owner widget.
TfrmConduttori::TfrmConduttori() : RecordCard(TenantCardSpec()) {}

// Registers the two card factories under frmLocatori and frmConduttori, each factory returning a
// new card. These are the names the specs and the picker targets use. It then wires those cards'
// Trova and Excel commands. WholeCard reaches the cards only through these registered names.
void RegisterRegistryForms() {
  RegisterGlobalForm(QStringLiteral("frmLocatori"), [] { return new TfrmLocatori; });
  RegisterGlobalForm(QStringLiteral("frmConduttori"), [] { return new TfrmConduttori; });
  // Attaches the Trova commands by form name, after both forms are registered.
  RegisterRegistryPickers();
  // Attaches the Excel export commands of the same two cards.
  RegisterRegistryExports();
}

}  // namespace domarel
