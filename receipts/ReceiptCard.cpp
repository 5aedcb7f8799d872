#include "Receipts.h"

#include "PaymentExport.h"
#include "PaymentLists.h"
#include "PaymentPrintDialogs.h"
#include "ReceiptsHelp.h"
#include "StatisticsPage.h"
#include "YearMenu.h"

#include "common/RecordLayouts.h"
#include "shell/LogoAndCalendar.h"

#include <QDate>

namespace domarel {
namespace {

constexpr char kImportReason[] = "Importa i dati dalla tabella delle causali di pagamento.";
constexpr char kAmountTooLong[] =
    "Attenzione: l'importo indicato \u00e8 troppo lungo per essere archiviato (al massimo 10 caratteri).\n\r\n\r"
    "Per poter salvare la scheda \u00e8 necessario correggerlo.";

const QStringList& StampDutySentences() {
  static const QStringList sentences = {
      QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."),
      QStringLiteral("Esente da imposta di bollo ai sensi della Tabella B del DPR 26/10/1972, n. 642, art. 27-bis.")};
  return sentences;
}

}  // namespace

const PaymentCardConfig& ReceiptCardConfig() {
  using K = KeyRule;
  using T = TypedRule;
  const auto amount = [](const char* control) {
    return CardEdit{control, "", K::None, T::Nothing, -1, false, Qt::AlignRight, nullptr, kAmountSample};
  };
  static const PaymentCardConfig config{
      ReceiptsSection(),
      CardSpec{
          ReceiptsSection().cardPage,
          " Domarel 4.0 - Archivio ricevute d'affitto",
          "panRicevuta",
          nullptr,  // the year file is named by lblFile
          &ReceiptRecord(),
          {
              {"txtNumRic", "Ricevuta d'affitto n.", K::None, T::Nothing, -1, false, Qt::AlignHCenter},
              {"txtData", "Data emissione:", K::None, T::Nothing, -1, false, Qt::AlignHCenter, nullptr, kDateSample},
              {"txtUfficioTer", "Ufficio territoriale:"},
              {"txtDataStipula", "Data stipula:", K::None, T::Nothing, -1, false, Qt::AlignHCenter, nullptr, kDateSample},
              {"txtDataReg", "Data registrazione:", K::None, T::Nothing, -1, false, Qt::AlignHCenter, nullptr, kDateSample},
              {"txtCodContratto", "Codice identificativo del contratto:"},
              {"txtDurataCon", "Durata contratto:"},
              {"txtCognomeLoc01", "Cognome Locatore:"},
              {"txtNomeLoc01", "Nome Locatore:"},
              {"txtCodFiscLoc01", "Cod. Fiscale Locatore:", K::None, T::TrimUpper},
              {"txtCognomeCon01", "Cognome Conduttore:"},
              {"txtNomeCon01", "Nome Conduttore:"},
              {"txtCodFiscCon01", "Cod. Fiscale Conduttore:", K::None, T::TrimUpper},
              {"txtImmobile", "Descrizione unit\u00e0 immobiliare locata:"},
              {"txtNote", "Note:"},
              {"txtCausale01", ""},
              amount("txtImporto01"),
              amount("txtPercIstat"),
              amount("txtIstat"),
              {"txtCausale02", ""},
              amount("txtImporto02"),
              {"txtCausale03", ""},
              amount("txtImporto03"),
              {"txtCausale04", ""},
              amount("txtImporto04"),
              {"txtCausale05", ""},
              amount("txtImporto05"),
              {"txtCausale06", ""},
              amount("txtImporto06"),
              {"txtCausale07", ""},
              amount("txtImporto07"),
              {"txtCausale08", ""},
              amount("txtImporto08"),
              {"txtBollo",
               "Bollo:",
               K::None,
               T::Nothing,
               -1,
               false,
               Qt::AlignLeft,
               &StampDutySentences()},
          },
          {
              {"txtNumRic", "txtData", "impOggi", "txtUfficioTer", "txtDataStipula", "txtDataReg"},
              {"txtCodContratto", "txtDurataCon"},
              {"txtCognomeLoc01", "btnLogo", "txtNomeLoc01", "txtCodFiscLoc01", "btnCodFiscLoc01"},
              {"txtCognomeCon01", "txtNomeCon01", "txtCodFiscCon01", "btnCodFiscCon01"},
              {"txtImmobile", "txtNote"},
          },
          {
              {"impOggi", nullptr, FieldButtonKind::Import, "Inserisci la data corrente.", "today"},
              {"btnLogo", nullptr, FieldButtonKind::Import, "Carica il logo del Locatore.", "logo"},
              {"btnCodFiscLoc01", "txtCodFiscLoc01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
              {"btnCodFiscCon01", "txtCodFiscCon01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
              {"impMag01", nullptr, FieldButtonKind::Import, kImportReason},
              {"impMag02", nullptr, FieldButtonKind::Import, kImportReason},
              {"impMag03", nullptr, FieldButtonKind::Import, kImportReason},
              {"impMag04", nullptr, FieldButtonKind::Import, kImportReason},
              {"impMag05", nullptr, FieldButtonKind::Import, kImportReason},
              {"impMag06", nullptr, FieldButtonKind::Import, kImportReason},
              {"impMag07", nullptr, FieldButtonKind::Import, kImportReason},
              {"impMag08", nullptr, FieldButtonKind::Import, kImportReason},
          },
          "txtCognomeLoc01",
          "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Locatore.",
          "ricevute",
          kReceiptsHelpTopic,
          ReceiptsHelpParagraphs(),
          "RICEVUTA D'AFFITTO",
          "Ricevuta.pdf",
          {},
          false,
          {},
          {},
          nullptr,
          {
              {"Nuovo", "Predispone la schermata per l'emissione di una nuova ricevuta."},
              {"Salva", "Salva o aggiorna la ricevuta corrente."},
              {"Trova", "Trova una ricevuta in archivio."},
              {"Sospese", "Visualizza il riepilogo degli affitti non saldati."},
              {"Importa", "Importa i dati dall'archivio degli immobili."},
              {"", nullptr},
              {"Anteprima", "Visualizza l'anteprima di stampa della ricevuta corrente."},
              {"Stampa", "Stampa la ricevuta corrente."},
              {"", nullptr},
              {"Primo", "Visualizza la prima ricevuta in archivio."},
              {"Indietro", "Visualizza la ricevuta precedente in archivio."},
              {"@", nullptr},
              {"Avanti", "Visualizza la ricevuta successiva in archivio."},
              {"Ultimo", "Visualizza l'ultima ricevuta in archivio."},
              {"", nullptr},
              {"Numerazione", "Imposta il numero iniziale per la numerazione delle ricevute."},
              {"Esporta", "Esporta le ricevute in archivio in un file di Microsoft Excel."},
              {"RiepMensile", "Visualizza il riepilogo mensile delle ricevute emesse."},
              {"RiepTrimestrale", "Visualizza il riepilogo trimestrale delle ricevute emesse."},
              {"RiepAnnuale", "Visualizza il riepilogo annuale delle ricevute emesse."},
              {"", nullptr},
              {"Guida", "Visualizza la pagina della guida sensibile al contesto."},
              {"Esci", "Esci da questa schermata di lavoro."},
          },
          {
              {"txtCognomeCon01", CardCheckKind::Required,
               "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Conduttore."},
              {"txtNumRic", CardCheckKind::Required,
               "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero della ricevuta."},
              {"txtData", CardCheckKind::Required,
               "Attenzione: per salvare la scheda \u00e8 necessario indicare la data della ricevuta."},
              {"txtData", CardCheckKind::ValidDate,
               "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario "
               "indicare una data valida nel formato gg/mm/anno."},
              {"txtImporto01", CardCheckKind::Fits, kAmountTooLong},
              {"txtPercIstat", CardCheckKind::Fits, kAmountTooLong},
              {"txtIstat", CardCheckKind::Fits, kAmountTooLong},
              {"txtImporto02", CardCheckKind::Fits, kAmountTooLong},
              {"txtImporto03", CardCheckKind::Fits, kAmountTooLong},
              {"txtImporto04", CardCheckKind::Fits, kAmountTooLong},
              {"txtImporto05", CardCheckKind::Fits, kAmountTooLong},
              {"txtImporto06", CardCheckKind::Fits, kAmountTooLong},
              {"txtImporto07", CardCheckKind::Fits, kAmountTooLong},
              {"txtImporto08", CardCheckKind::Fits, kAmountTooLong},
              {"txtTotRicevuta", CardCheckKind::Fits,
               "Attenzione: il totale della ricevuta \u00e8 troppo lungo per essere archiviato (al massimo 10 "
               "caratteri).\n\r\n\rPer poter salvare la scheda \u00e8 necessario ridurre gli importi."},
              {"txtImpLettere", CardCheckKind::Fits,
               "Attenzione: l'importo in lettere \u00e8 troppo lungo per essere archiviato (al massimo 250 "
               "caratteri).\n\r\n\rPer poter salvare la scheda \u00e8 necessario ridurre gli importi."},
              {"txtCents", CardCheckKind::Fits,
               "Attenzione: i centesimi del totale non sono due cifre.\n\r\n\rPer poter salvare la scheda \u00e8 "
               "necessario ricalcolare il totale."},
          },
      },
      "txtNumRic",
      "txtTotRicevuta",
      "ricevute",
      "Saldata",
      "Contrassegna come ricevuta saldata.",
      "Calcola il totale della ricevuta.",
      0xFF427AA8,
  };
  return config;
}

TfrmRicevute::TfrmRicevute() : PaymentCard(ReceiptCardConfig()) {}

void ShowReceiptRecord(const Record& receipt, qint64 number) {
  Global<TfrmRicevute>(QStringLiteral("frmRicevute")).showRecord(receipt, number);
}

void ClearReceiptForm() { Global<TfrmRicevute>(QStringLiteral("frmRicevute")).clearForm(); }

void RegisterPaymentCard(const PaymentCardConfig& config, FormFactory factory) {
  const QString page = QString::fromLatin1(config.card.name);
  RegisterGlobalForm(page, std::move(factory));
  const auto payment = [](RecordCard& card) -> PaymentCard& { return static_cast<PaymentCard&>(card); };
  SetCardCommand(page, QStringLiteral("Importa"), [payment](RecordCard& card) { payment(card).cmdImportaClick(); });
  SetCardCommand(page, QStringLiteral("impOggi"), [](RecordCard& card) {
    card.setFieldText(QStringLiteral("txtData"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  });
  SetCardCommand(page, QStringLiteral("btnLogo"),
                 [](RecordCard& card) { RunDialog<TfrmLogo>(&card, std::function<void(TfrmLogo&)>()); });
}

void RegisterReceiptForms() {
  RegisterPaymentCard(ReceiptCardConfig(), [] { return new TfrmRicevute; });
  RegisterReceiptPrint();
  RegisterReceiptExport();
  RegisterReceiptsMenu();
  RegisterPaymentLists(ReceiptListsConfig());
  RegisterReceiptStatistics();
}

}  // namespace domarel
