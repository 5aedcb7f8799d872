/*
 * Describes the landlord card as one static CardSpec: the form and panel names, the landlord file
 * and record layout, the edits with their key and typing rules, the rows that place controls, the
 * check, e-mail and import buttons, the field needed to save, the help text and the printout.
 * TfrmLocatori hands that spec to RecordCard, so the card's behaviour comes from this data and not
 * from code of its own. The control names also appear in the picker filters, in the property
 * card's section rows and in the layout tests, so a renamed control must be renamed there too.
 */
#include "Cards.h"
#include "common/RecordLayouts.h"

namespace domarel {

// Builds the spec on the first call and returns the same object after that, because a
// function-local static is initialised only once; every TfrmLocatori shares it. K and T only
// shorten the rule enums in the entries. The string after the required-field message, locatori, is
// also the key of the picker's WholeCard target, and it is the text that RegisterRegistryPickers
// writes to the picker's label.
const CardSpec& LandlordCardSpec() {
  using K = KeyRule;
  using T = TypedRule;
  // Positional edit entries give control, caption, key rule, typed rule, an int, a bool and the
  // alignment. Designated entries name only what differs, in declaration order, and the other
  // members keep their defaults. The layout tests' FillToTheBrim writes each sample, and
  // ExpectFieldsShowWhole requires the field to show it whole, so a longer sample needs a wider
  // field. The row test skips row items that start with pan. Each edit in a row also brings its
  // caption label: txtCognomeLoc01 brings lblCognomeLoc01Caption. The import button has no target
  // edit.
  static const CardSpec spec{
      "frmLocatori",
      " Domarel 4.0 - Anagrafica Locatori",
      "panLocatore",
      kLandlordFile,
      &LandlordRecord(),
      {
          {"txtCognomeLoc01", "Cognome Locatore:"},
          {"txtNomeLoc01", "Nome Locatore:"},
          {"txtSessoLoc01", "Sesso:", K::None, T::TrimUpper, -1, false, Qt::AlignHCenter},
          {"txtCodFiscLoc01", "Cod. Fiscale Locatore:", K::None, T::TrimUpper},
          {"txtComuneLoc01", "Comune o Stato estero di nascita:"},
          {"txtProvLoc01", "Prov.", K::None, T::TrimUpper, -1, true},
          {.control = "txtDataNascLoc01", .caption = "Data di nascita:", .align = Qt::AlignHCenter, .sample = kDateSample},
          {"txtComuneDom", "Comune di domicilio fiscale:"},
          {"txtProvDom", "Prov.", K::None, T::TrimUpper, -1, true},
          {"txtViaDom", "Via e numero civico:"},
          {.control = "txtCapLoc01", .caption = "CAP:", .sample = "0000000000"},
          {"txtRecapitoLoc01", "Telefono preferenziale:"},
          {"txtPartitaIvaLoc01", "Partita IVA Locatore:", K::Digits},
          {.control = "txtTelCasaLoc01", .caption = "Tel. casa:", .sample = kPhoneSample},
          {.control = "txtTelUffLoc01", .caption = "Tel. ufficio:", .sample = kPhoneSample},
          {.control = "txtTelCelLoc01", .caption = "Tel. cellulare:", .sample = kPhoneSample},
          {.control = "txtFaxLoc01", .caption = "Fax:", .sample = kPhoneSample},
          {.control = "txtEmailLoc01", .caption = "E-mail:", .keys = K::None, .typed = T::TrimAlsoOnExit, .sample = kEmailSample},
          {"txtImmobili", "Immobili di propriet\u00e0:"},
          {"txtComproprietari", "Comproprietari:"},
          {"txtTipoDoc", "Tipo documento:"},
          {"txtNumDoc", "Numero:"},
          {"txtEnteRil", "Ente di rilascio:"},
          {.control = "txtDataRil", .caption = "Data di rilascio:", .align = Qt::AlignHCenter, .sample = kDateSample},
          {.control = "txtDataSca", .caption = "Data di scadenza:", .align = Qt::AlignHCenter, .sample = kDateSample},
          {"txtCognomeRap", "Cognome Rappresentante legale:"},
          {"txtNomeRap", "Nome:"},
          {"txtCodFiscRap", "Cod. Fiscale Rappresentante:", K::None, T::TrimUpper},
          {"txtCodCarica", "Codice carica:", K::None, T::TrimUpper},
          {"txtAgenzia", "Agenzia immobiliare:"},
          {"txtRecapitoAge", "Recapito telefonico Agenzia:"},
          {"txtContattoAge", "Persona di contatto in Agenzia:"},
          {"txtClausoleAge", "Clausole contrattuali con Agenzia:"},
      },
      {
          {"imgLocatore", "txtCognomeLoc01", "txtNomeLoc01", "impLocatore", "txtSessoLoc01", "txtCodFiscLoc01",
           "btnCodFiscLoc01"},
          {"imgLocatore", "txtComuneLoc01", "txtProvLoc01", "txtDataNascLoc01", "txtComuneDom", "txtProvDom"},
          {"txtViaDom", "txtCapLoc01", "txtRecapitoLoc01", "txtPartitaIvaLoc01", "btnPartitaIvaLoc01"},
          {"txtTelCasaLoc01", "txtTelUffLoc01", "txtTelCelLoc01", "txtFaxLoc01", "imgEmail", "txtEmailLoc01",
           "btnEmailLoc01"},
          {"txtImmobili"},
          {"txtComproprietari"},
          {"imgDocumento", "txtTipoDoc", "txtNumDoc", "txtEnteRil", "txtDataRil", "txtDataSca"},
          {"panFascia"},
          {"txtCognomeRap", "txtNomeRap", "txtCodFiscRap", "btnCodFiscRap", "txtCodCarica"},
          {"txtAgenzia", "txtRecapitoAge", "txtContattoAge"},
          {"txtClausoleAge"},
      },
      {
          {"btnCodFiscLoc01", "txtCodFiscLoc01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"btnCodFiscRap", "txtCodFiscRap", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"btnPartitaIvaLoc01", "txtPartitaIvaLoc01", FieldButtonKind::VatNumber, "Controlla il numero di partita IVA."},
          {"btnEmailLoc01", "txtEmailLoc01", FieldButtonKind::Email, "Invia una e-mail all'indirizzo indicato."},
          {"impLocatore", nullptr, FieldButtonKind::Import, "Importa i dati dall'archivio degli immobili."},
      },
      "txtCognomeLoc01",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Locatore.",
      "locatori",
      "Anagrafica Locatori.",
      {
          "L'archivio dei locatori tiene traccia di tutto ci\u00f2 che riguarda i proprietari degli immobili: dai dati "
          "anagrafici all'elenco degli immobili posseduti, fino agli estremi dell'eventuale agenzia immobiliare con cui "
          "\u00e8 stato stipulato un contratto e ai recapiti telefonici e di posta elettronica.",
          "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo che "
          "interessano e premere il pulsante Salva. Per modificare una scheda esistente, bisogna visualizzarla nella "
          "schermata di lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, apportare le "
          "modifiche desiderate e premere Salva.",
          "Per trovare le schede dei locatori in archivio \u00e8 possibile utilizzare uno o pi\u00f9 filtri di ricerca "
          "contemporaneamente. Ad esempio, si pu\u00f2 ottenere l'elenco di tutti i locatori che hanno il domicilio "
          "fiscale in un certo comune, oppure di quelli che hanno stipulato un contratto con una determinata agenzia "
          "immobiliare.",
          "La funzione Allega file consente di abbinare a ciascun locatore fino a tre file di qualsiasi genere che "
          "potrebbero contenere, ad esempio, la copia digitale del documento di riconoscimento. Il contenuto di ogni "
          "allegato pu\u00f2 essere descritto nell'apposito campo di testo e il file pu\u00f2 essere aperto in qualsiasi "
          "momento premendo il pulsante Apri.",
          "La scheda di ogni singolo locatore pu\u00f2 essere stampata su carta o salvata in un file PDF, mentre "
          "l'intero archivio pu\u00f2 essere esportato in un file di Microsoft Excel.",
      },
      "SCHEDA ANAGRAFICA LOCATORE",
      "Locatore.pdf",
      {{
          {"Cognome e nome Locatore:", "{txtCognomeLoc01} {txtNomeLoc01}"},
          {"Codice Fiscale Locatore:", "{txtCodFiscLoc01}"},
          {"Comune di nascita:", "{txtComuneLoc01} {txtProvLoc01}"},
          {"Data di nascita:", "{txtDataNascLoc01}"},
          {"Comune di domicilio fiscale:", "{txtComuneDom} {txtProvDom}"},
          {"Via e numero civico:", "{txtViaDom}"},
          {"CAP:", "{txtCapLoc01}"},
          {"Telefono preferenziale:", "{txtRecapitoLoc01}"},
          {"Partita IVA Locatore:", "{txtPartitaIvaLoc01}"},
          {"Tel. casa:", "{txtTelCasaLoc01}"},
          {"Tel. ufficio:", "{txtTelUffLoc01}"},
          {"Tel. cellulare:", "{txtTelCelLoc01}"},
          {"Fax:", "{txtFaxLoc01}"},
          {"E-mail:", "{txtEmailLoc01}"},
          {"Immobili di propriet\u00e0:", "{txtImmobili}"},
          {"Comproprietari:", "{txtComproprietari}"},
          {"Tipo documento:", "{txtTipoDoc}"},
          {"Numero documento:", "{txtNumDoc}"},
          {"Ente di rilascio:", "{txtEnteRil}"},
          {"Data di rilascio:", "{txtDataRil}   (scadenza: {txtDataSca})"},
          {"Rappresentante legale:", "{txtCognomeRap} {txtNomeRap}"},
          {"Agenzia immobiliare:", "{txtAgenzia}"},
          {"Recapito telefonico Agenzia:", "{txtRecapitoAge}"},
          {"Persona di contatto in Agenzia:", "{txtContattoAge}"},
      }},
      false,
  };
  // Printout values mix literal text with control names in braces. txtSessoLoc01, txtCodFiscRap,
  // txtCodCarica and txtClausoleAge have no printout line.
  return spec;
}

// Each TfrmLocatori is a RecordCard run by the shared static spec. RegisterRegistryForms in
// TenantCard.cpp creates it under frmLocatori, the spec's first string, and that is the name the
// picker's WholeCard target looks up.
TfrmLocatori::TfrmLocatori() : RecordCard(LandlordCardSpec()) {}

}  // namespace domarel
