/*
 * Declares the receipt export as data and binds it to the card. One ExportSpec holds the dialog
 * name and caption, the receipt record, the output file name, the sheet title, the columns and the
 * help text. PaymentExportDialog gets its archive path when the dialog is shown, from the global
 * card page named at construction, through that card's own check of the year file.
 * RegisterReceiptExport makes frmRicevute's Esporta run TfrmExpRicevute with the card as owner.
 */
#include "PaymentExport.h"

#include "PaymentCard.h"
#include "common/RecordLayouts.h"

namespace domarel {

const ExportSpec& ReceiptExportSpec() {
  // A function-local static, built on the first call and returned by reference afterwards, so
  // every export dialog shares one spec. Each column pairs a grid name and heading with a template
  // of control names in braces. The landlord and tenant columns join two controls, surname and
  // name, in one template with a space between.
  static const ExportSpec spec{
      "frmExpRicevute",
      " Esporta archivio ricevute d'affitto in Microsoft Excel",
      nullptr,  // the year file named by the card
      &ReceiptRecord(),
      "Ricevute.xls",
      "Riepilogo annuale ricevute",
      {
          {"colNumRic", "Ricevuta n.", 160, true, "{txtNumRic}", "Ricevuta n.", 160},
          {"colData", "Data emissione", 120, true, "{txtData}", "Data emissione", 120},
          {"colUfficioTer", "Ufficio territoriale", 250, true, "{txtUfficioTer}", "Ufficio territoriale", 250},
          {"colDataStipula", "Data stipula contratto", 150, true, "{txtDataStipula}", "Data stipula contratto", 180},
          {"colDataReg", "Data registrazione", 150, true, "{txtDataReg}", "Data registrazione", 180},
          {"colCodContratto", "Codice ID contratto", 250, true, "{txtCodContratto}", "Codice ID contratto", 250},
          {"colDurataCon", "Durata contratto", 250, true, "{txtDurataCon}", "Durata contratto", 250},
          {"colLocatore", "Cognome e nome Locatore", 250, true, "{txtCognomeLoc01} {txtNomeLoc01}",
           "Cognome e nome Locatore", 250},
          {"colCodFiscLoc", "Codice Fiscale Locatore", 250, true, "{txtCodFiscLoc01}", "Codice Fiscale Locatore", 250},
          {"colConduttore", "Cognome e nome Conduttore", 250, true, "{txtCognomeCon01} {txtNomeCon01}",
           "Cognome e nome Conduttore", 250},
          {"colCodFiscCon", "Codice Fiscale Conduttore", 250, true, "{txtCodFiscCon01}", "Codice Fiscale Conduttore",
           250},
          {"colImmobile", "Descrizione unit\u00e0 immobiliare", 350, true, "{txtImmobile}",
           "Descrizione unit\u00e0 immobiliare", 350},
          {"colNote", "Note", 350, false, "{txtNote}", "Note", 350},
          {"colCausale01", "Causale 1", 250, true, "{txtCausale01}", "Causale 1", 250},
          {"colImporto01", "Importo 1", 180, true, "{txtImporto01}", "Importo 1", 150, true},
          {"colCausale02", "Causale 2", 250, true, "{txtCausale02}", "Causale 2", 250},
          {"colImporto02", "Importo 2", 180, true, "{txtImporto02}", "Importo 2", 150, true},
          {"colCausale03", "Causale 3", 250, true, "{txtCausale03}", "Causale 3", 250},
          {"colImporto03", "Importo 3", 180, true, "{txtImporto03}", "Importo 3", 150, true},
          {"colCausale04", "Causale 4", 250, true, "{txtCausale04}", "Causale 4", 250},
          {"colImporto04", "Importo 4", 180, false, "{txtImporto04}", "Importo 4", 150, true},
          {"colCausale05", "Causale 5", 250, false, "{txtCausale05}", "Causale 5", 250},
          {"colImporto05", "Importo 5", 180, false, "{txtImporto05}", "Importo 5", 150, true},
          {"colTotRicevuta", "TOTALE RICEVUTA", 180, false, "{txtTotRicevuta}", "TOTALE RICEVUTA", 200, true},
          {"colSaldata", "Saldata", 100, false, "{chkSaldata}", "Saldata", 100},
      },
      "Esportazione archivio ricevute d'affitto in Microsoft Excel.",
      {
          "Il pulsante Esporta archivio consente di esportare tutte le ricevute d'affitto emesse in un anno solare "
          "in un foglio di lavoro in formato XLS, che potr\u00e0 essere aperto con qualsiasi software in grado di "
          "gestire i fogli di calcolo (ad esempio, con Open Office, Libre Office o Microsoft Office).",
          "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
          "Questa operazione crea in tempo reale il file, che potr\u00e0 essere aperto immediatamente rispondendo "
          "affermativamente al messaggio di domanda che appare.",
          "A questo punto \u00e8 sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
          "qualsiasi.",
      },
  };
  return spec;
}

PaymentExportDialog::PaymentExportDialog(QWidget* owner, const ExportSpec& spec, const char* cardPage)
    : ExportDialog(owner, spec), cardPage_(cardPage) {}

// The static_cast is not checked, so the page named by cardPage_ must be a PaymentCard. The path
// comes from yearFilePath(), which gives an empty string for a file the card would refuse.
std::optional<QString> PaymentExportDialog::archivePath() const {
  // Read when the dialog is shown, through the card's own check of the path;
  // a path the card refuses is empty and fails as an archive.
  return static_cast<const PaymentCard&>(GlobalForm(QString::fromLatin1(cardPage_))).yearFilePath();
}

// Fixes both the receipt spec and the card page, frmRicevute, whose lblFile supplies the year
// file.
TfrmExpRicevute::TfrmExpRicevute(QWidget* owner) : PaymentExportDialog(owner, ReceiptExportSpec(), "frmRicevute") {}

void RegisterReceiptExport() {
  // The lambda ignores which card it runs on beyond using it as the dialog's owner; the archive
  // path is read later by archivePath() from the global frmRicevute.
  SetCardCommand(QStringLiteral("frmRicevute"), QStringLiteral("Esporta"), [](RecordCard& card) {
    // The setup function is empty: nothing is set on the dialog before it is shown.
    RunDialog<TfrmExpRicevute>(&card, std::function<void(TfrmExpRicevute&)>());
  });
}

}  // namespace domarel
