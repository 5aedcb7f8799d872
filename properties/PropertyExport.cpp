/*
 * Describes the spreadsheet export of the property archive as a single static ExportSpec and binds
 * it to the Excel command of the property card. The spec gives, in order, the dialog name, its
 * caption, the data file and record layout, the output file name and the sheet title. It then
 * lists the columns and ends with the help text. TfrmExpImmobili hands the spec to ExportDialog,
 * and RegisterPropertyExport adds the card command that opens that dialog.
 */
#include "PropertyExport.h"

#include "common/RecordLayouts.h"
#include "registries/Exports.h"
#include "ui/RecordCard.h"

namespace domarel {

// The spec is a function-local static, so it is built on the first call, and every later call
// returns the same object. ExportDialog keeps working with that reference.
const ExportSpec& PropertyExportSpec() {
  // Each column entry gives a name, a header, a width, a flag, a template and a second caption and
  // width. In the template, {control} placeholders sit between literal text, so
  // "{txtImpRend01},{txtCentRend01}" joins euros and cents with a comma, and the address column
  // joins three parts with spaces. Only the first help paragraph is specific to this archive; the
  // other two are shared constants.
  static const ExportSpec spec{
      "frmExpImmobili",
      " Esporta archivio immobili in Microsoft Excel",
      kPropertyFile,
      &PropertyRecord(),
      "Immobili.xls",
      "Riepilogo Immobili",
      {
          {"colImmobile", "Descrizione Immobile", 300, true, "{txtImmobile}", "Descrizione immobile", 350},
          {"colTipologia", "Tipologia", 250, true, "{txtTipologia}", "Tipologia", 250},
          {"colIndirizzo", "Indirizzo", 250, true, "{txtVia01} {txtIndirizzo01} {txtCivico01}", "Indirizzo", 300},
          {"colComune", "Comune", 250, true, "{txtCap01} {txtComune01} {txtProv01}", "Comune", 300},
          {"colAnnoCostruz01", "Anno costruzione", 200, true, "{txtAnnoCostruz01}", "Anno costruzione", 200},
          {"colUtilizzo", "Utilizzo", 250, false, "{txtUtilizzo}", "Utilizzo", 250},
          {"colCostituzione", "Costituzione", 300, true,
           "Volume: {txtVolume} Superficie: {txtSuperficie} Vani: {txtVani}", "Costituzione", 350},
          {"colAccessori", "Accessori", 300, true, "{txtAccessori}", "Accessori", 300},
          {"colMercato", "Valore di mercato", 200, true, "{txtMercato}", "Valore di mercato", 200},
          {"colCondominio", "Dati in tabelle millesimali", 250, true, "{txtCondominio}", "Dati in tabelle millesimali",
           300},
          {"colTasse", "Tasse comunali", 250, true, "{txtTasse}", "Tasse comunali", 250},
          {"colCategoria", "Categoria catastale", 150, true, "{txtCategoria01}", "Categoria catastale", 200},
          {"colRendita", "Rendita catastale", 150, true, "{txtImpRend01},{txtCentRend01}", "Rendita catastale", 200},
          {"colLocatore", "Cognome e nome Locatore", 250, false, "{txtCognomeLoc01} {txtNomeLoc01}",
           "Cognome e nome Locatore", 250},
          {"colCodFiscLoc01", "Codice fiscale Locatore", 200, true, "{txtCodFiscLoc01}", "Codice fiscale Locatore", 250},
          {"colPercPossesso", "Perc. di possesso", 200, false, "{txtImpPoss01},{txtCentPoss01}", "Perc. di possesso",
           200},
          {"colTelCelLoc01", "Tel. cellulare Locatore", 200, false, "{txtTelCelLoc01}", "Tel. cellulare Locatore", 200},
          {"colComproprietari", "Comproprietari", 300, false, "{txtComproprietari}", "Comproprietari", 350},
          {"colConduttore", "Cognome e nome Conduttore", 250, false, "{txtCognomeCon01} {txtNomeCon01}",
           "Cognome e nome Conduttore", 250},
          {"colCodFiscCon01", "Codice fiscale Conduttore", 200, true, "{txtCodFiscCon01}", "Codice fiscale Conduttore",
           250},
          {"colTelCelCon01", "Tel. cellulare Conduttore", 200, false, "{txtTelCelCon01}", "Tel. cellulare Conduttore",
           200},
          {"colConviventi", "Persone conviventi", 300, false, "{txtConviventi}", "Persone conviventi", 350},
          {"colCodContratto", "Codice ID Contratto", 250, false, "{txtCodContratto}", "Codice ID Contratto", 250},
          {"colPeriodicita", "Periodicit\u00e0 rata canone", 250, false, "{txtPeriodicita}",
           "Periodicit\u00e0 rata canone", 280},
          {"colRataCanone", "Importo rata canone", 200, false, "{txtImpRata},{txtCentRata}", "Importo rata canone",
           200},
      },
      "Esportazione archivio immobili in Microsoft Excel.",
      {
          "Il pulsante Esporta archivio consente di esportare le schede degli immobili in un foglio di lavoro di "
          "Microsoft Excel, che potr\u00e0 essere aperto con qualsiasi software in grado di gestire i file in formato "
          "XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
          kExportHelpSecond,
          kExportHelpThird,
      },
  };
  return spec;
}

// Adds nothing to ExportDialog but the choice of spec, so the columns and file name can be changed
// by editing the spec alone.
TfrmExpImmobili::TfrmExpImmobili(QWidget* owner) : ExportDialog(owner, PropertyExportSpec()) {}

void RegisterPropertyExport() {
  SetCardCommand(QStringLiteral("frmImmobili"), QStringLiteral("Excel"), [](RecordCard& card) {
    // The card is the owner, and an empty std::function is the setup callback. Unlike the property
    // picker, no label is written before the dialog runs.
    RunDialog<TfrmExpImmobili>(&card, std::function<void(TfrmExpImmobili&)>());
  });
}

}  // namespace domarel
