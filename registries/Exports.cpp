/*
 * Holds the export settings for the landlord and tenant archives. Each is a function-local static
 * built on its first call, carrying the dialog name and title, the archive file and record layout,
 * the XLS file name, the sheet heading, the column rows and the help title with three paragraphs,
 * the last two shared. The two dialog classes only hand their spec to ExportDialog.
 * RegisterRegistryExports binds the "Excel" command of each card to a function that runs the
 * matching dialog over that card.
 */
#include "Exports.h"

#include "common/RecordLayouts.h"
#include "ui/RecordCard.h"

namespace domarel {
// Second and third help paragraphs, used unchanged by both specs, so the text is written once.
const char kExportHelpSecond[] =
    "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. Questa "
    "operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che potr\u00e0 essere "
    "aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare.";
const char kExportHelpThird[] =
    "A questo punto \u00e8 sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.";

namespace {

// Runs dialog D with the card as owner and an empty setup callback, so the dialog starts as its
// constructor leaves it. As a template with no captures, each instance is a plain function that
// SetCardCommand can store.
template <typename D>
void OpenExport(RecordCard& card) {
  RunDialog<D>(&card, std::function<void(D&)>());
}

}  // namespace

const ExportSpec& LandlordExportSpec() {
  // Each column row holds an id, a heading, a number, a flag, a template of braced names, and a
  // second heading and number. A template may join two names with a space, as with the birth town
  // and province here.
  static const ExportSpec spec{
      "frmExpLocatori",
      " Esporta archivio Locatori in Microsoft Excel",
      kLandlordFile,
      &LandlordRecord(),
      "Locatori.xls",
      "Riepilogo Anagrafica Locatori",
      {
          {"colCognomeLoc01", "Cognome Locatore", 200, true, "{txtCognomeLoc01}", "Cognome Locatore", 250},
          {"colNomeLoc01", "Nome Locatore", 200, true, "{txtNomeLoc01}", "Nome Locatore", 250},
          {"colCodFiscLoc01", "Codice fiscale Locatore", 200, true, "{txtCodFiscLoc01}", "Codice Fiscale Locatore", 200},
          {"colComuneLoc01", "Comune di nascita", 250, true, "{txtComuneLoc01} {txtProvLoc01}", "Comune di nascita", 250},
          {"colDataNascLoc01", "Data di nascita", 150, true, "{txtDataNascLoc01}", "Data di nascita", 200},
          {"colComuneDom", "Comune di domicilio fiscale", 250, true, "{txtComuneDom} {txtProvDom}",
           "Comune di domicilio fiscale", 250},
          {"colViaDom", "Via e numero civico", 250, false, "{txtViaDom}", "Via e numero civico", 300},
          {"colCapLoc01", "CAP", 100, true, "{txtCapLoc01}", "CAP", 150},
          {"colRecapitoLoc01", "Telefono preferenziale", 250, true, "{txtRecapitoLoc01}", "Telefono preferenziale", 250},
          {"colPartitaIvaLoc01", "Partita IVA Locatore", 200, true, "{txtPartitaIvaLoc01}", "Partita IVA Locatore", 250},
          {"colTelCasaLoc01", "Tel. casa", 200, true, "{txtTelCasaLoc01}", "Tel. casa", 200},
          {"colTelUffLoc01", "Tel. ufficio", 200, true, "{txtTelUffLoc01}", "Tel. ufficio", 200},
          {"colTelCelLoc01", "Tel. cellulare", 200, false, "{txtTelCelLoc01}", "Tel. cellulare", 200},
          {"colFaxLoc01", "Fax", 200, true, "{txtFaxLoc01}", "Fax", 200},
          {"colEmailLoc01", "E-mail", 250, true, "{txtEmailLoc01}", "E-mail", 250},
          {"colImmobili", "Immobili di propriet\u00e0", 300, false, "{txtImmobili}", "Immobili di propriet\u00e0", 350},
          {"colComproprietari", "Comproprietari", 300, false, "{txtComproprietari}", "Comproprietari", 350},
          {"colTipoDoc", "Tipo documento", 250, false, "{txtTipoDoc}", "Tipo documento", 250},
          {"colNumDoc", "Numero documento", 250, false, "{txtNumDoc}", "Numero documento", 250},
          {"colEnteRil", "Ente di rilascio", 250, true, "{txtEnteRil}", "Ente di rilascio", 250},
          {"colDataRil", "Data di rilascio", 200, false, "{txtDataRil}", "Data di rilascio", 200},
          {"colRappresentante", "Rappresentante legale", 250, false, "{txtCognomeRap} {txtNomeRap}",
           "Rappresentante legale", 250},
          {"colAgenzia", "Agenzia immobiliare", 250, false, "{txtAgenzia}", "Agenzia immobiliare", 250},
          {"colRecapitoAge", "Recapito telefonico Agenzia", 200, false, "{txtRecapitoAge}",
           "Recapito telefonico Agenzia", 200},
          {"colContattoAge", "Persona di contatto in Agenzia", 250, false, "{txtContattoAge}",
           "Persona di contatto in Agenzia", 280},
      },
      "Esportazione archivio Locatori in Microsoft Excel.",
      {
          "Il pulsante Esporta archivio consente di esportare le schede anagrafiche dei Locatori in un foglio di "
          "lavoro di Microsoft Excel, che potr\u00e0 essere aperto con qualsiasi software in grado di gestire i file "
          "in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
          kExportHelpSecond,
          kExportHelpThird,
      },
  };
  // The same static object is returned on every call, so a dialog may keep the reference for its
  // whole life.
  return spec;
}

const ExportSpec& TenantExportSpec() {
  // Same shape as the landlord spec. The rent amount column's template joins the euros and the
  // cents after a euro sign with a comma, so 450 and 00 would read "€ 450,00".
  static const ExportSpec spec{
      "frmExpConduttori",
      " Esporta archivio Conduttori in Microsoft Excel",
      kTenantFile,
      &TenantRecord(),
      "Conduttori.xls",
      "Riepilogo Anagrafica Conduttori",
      {
          {"colConduttore", "Cognome e nome", 250, true, "{txtCognomeCon01} {txtNomeCon01}", "Cognome e nome", 250},
          {"colDitta", "Denominazione Ditta", 250, true, "{txtDenominazioneCliente}", "Denominazione Ditta", 250},
          {"colCodFiscCon01", "Codice fiscale", 200, true, "{txtCodFiscCon01}", "Codice Fiscale", 200},
          {"colComuneCon01", "Comune di nascita", 250, true, "{txtComuneCon01} {txtProvCon01}", "Comune di nascita", 250},
          {"colDataNascCon01", "Data di nascita", 150, true, "{txtDataNascCon01}", "Data di nascita", 200},
          {"colComuneRes", "Comune di domicilio fiscale", 250, true, "{txtComuneRes} {txtProvRes}",
           "Comune di domicilio fiscale", 250},
          {"colViaRes", "Via e numero civico", 250, false, "{txtViaRes}", "Via e numero civico", 300},
          {"colCapCon01", "CAP", 100, true, "{txtCapCon01}", "CAP", 150},
          {"colRecapitoCon", "Telefono preferenziale", 250, true, "{txtRecapitoCon}", "Telefono preferenziale", 250},
          {"colPartitaIvaCon01", "Partita IVA Conduttore", 200, true, "{txtPartitaIvaCon01}", "Partita IVA Conduttore",
           250},
          {"colTelCasaCon01", "Tel. casa", 200, true, "{txtTelCasaCon01}", "Tel. casa", 200},
          {"colTelUffCon01", "Tel. ufficio", 200, true, "{txtTelUffCon01}", "Tel. ufficio", 200},
          {"colTelCelCon01", "Tel. cellulare", 200, false, "{txtTelCelCon01}", "Tel. cellulare", 200},
          {"colPecDest", "Cod. Destinatario", 200, true, "{txtCodiceDest}", "Cod. Destinatario", 200},
          {"colEmailCon01", "E-mail", 250, true, "{txtEmailCon01}", "E-mail", 250},
          {"colImmobile", "Immobile preso in locazione", 300, false, "{txtImmobile}", "Immobile preso in locazione",
           350},
          {"colConviventi", "Persone conviventi", 300, false, "{txtConviventi}", "Persone conviventi", 350},
          {"colTipoDoc", "Tipo documento", 250, false, "{txtTipoDoc}", "Tipo documento", 250},
          {"colNumDoc", "Numero documento", 250, false, "{txtNumDoc}", "Numero documento", 250},
          {"colEnteRil", "Ente di rilascio", 250, true, "{txtEnteRil}", "Ente di rilascio", 250},
          {"colDataRil", "Data di rilascio", 200, false, "{txtDataRil}", "Data di rilascio", 200},
          {"colCriteri", "Criteri per calcolo canone", 300, false, "{txtCriteri}", "Criteri per calcolo canone", 300},
          {"colPagamento", "Modalit\u00e0 di pagamento", 250, false, "{txtPagamento}", "Modalit\u00e0 di pagamento",
           250},
          {"colLocatore", "Locatore", 250, false, "{txtLocatore}", "Locatore", 250},
          {"colImpRata", "Importo rata canone", 250, false, "\u20ac {txtImpRata},{txtCentRata}", "Importo rata canone",
           250},
      },
      "Esportazione archivio Conduttori in Microsoft Excel.",
      {
          "Il pulsante Esporta archivio consente di esportare le schede anagrafiche dei Conduttori in un foglio di "
          "lavoro di Microsoft Excel, che potr\u00e0 essere aperto con qualsiasi software in grado di gestire i file "
          "in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
          kExportHelpSecond,
          kExportHelpThird,
      },
  };
  return spec;
}

// Differs from the tenant dialog only in the spec it passes.
TfrmExpLocatori::TfrmExpLocatori(QWidget* owner) : ExportDialog(owner, LandlordExportSpec()) {}

TfrmExpConduttori::TfrmExpConduttori(QWidget* owner) : ExportDialog(owner, TenantExportSpec()) {}

void RegisterRegistryExports() {
  // Commands are keyed by the card's form name and the command name "Excel"; each card gets the
  // dialog for its own archive.
  SetCardCommand(QStringLiteral("frmLocatori"), QStringLiteral("Excel"), OpenExport<TfrmExpLocatori>);
  SetCardCommand(QStringLiteral("frmConduttori"), QStringLiteral("Excel"), OpenExport<TfrmExpConduttori>);
}

}  // namespace domarel
