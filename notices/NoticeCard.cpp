/*
 * Describes the payment-notice card once and hooks it into the program. NoticeCardConfig holds the
 * section, record layout, captions, button tips, save warnings and print names that PaymentCard
 * runs on, and TfrmAvvisi is just PaymentCard bound to that config. ShowPaymentNoticeRecord and
 * ClearNoticeForm act on the single global form named frmAvvisi. RegisterNoticeForms registers the
 * card, then the year menu with its numbering command, then the notice lists and the print and
 * export dialogs.
 */
#include "Notices.h"

#include "NoticePrint.h"

#include "common/RecordLayouts.h"
#include "receipts/Receipts.h"

namespace domarel {

// The config is built on the first call and kept in a function-local static, so the card, its
// registration and later callers all share one object whose reference stays valid for the life of
// the program.
const PaymentCardConfig& NoticeCardConfig() {
  static const PaymentCardConfig config(PaymentDocument{
      NoticesSection(),
      &PaymentNoticeRecord(),
      " Domarel 4.0 - Archivio avvisi di pagamento",
      "panAvviso",
      "txtNumAvv",
      "Avviso di pagamento n.",
      "txtTotAvviso",
      "avvisi",
      "Saldato",
      "Contrassegna come avviso di pagamento saldato.",
      "Calcola il totale dell'avviso di pagamento.",
      0xFFD7D1D1,
      {
          {"Nuovo", "Predispone la schermata per l'emissione di un nuovo avviso di pagamento."},
          {"Salva", "Salva o aggiorna l'avviso di pagamento corrente."},
          {"Trova", "Trova un avviso di pagamento in archivio."},
          {"Sospese", "Visualizza il riepilogo degli avvisi di pagamento non saldati."},
          {"Importa", "Importa i dati dall'archivio degli immobili."},
          {"Anteprima", "Visualizza l'anteprima di stampa dell'avviso di pagamento corrente."},
          {"Stampa", "Stampa l'avviso di pagamento corrente."},
          {"Primo", "Visualizza il primo avviso di pagamento in archivio."},
          {"Indietro", "Visualizza l'avviso di pagamento precedente in archivio."},
          {"Avanti", "Visualizza l'avviso di pagamento successivo in archivio."},
          {"Ultimo", "Visualizza l'ultimo avviso di pagamento in archivio."},
          {"Numerazione", "Imposta il numero iniziale per la numerazione degli avvisi di pagamento."},
          {"Esporta", "Esporta gli avvisi di pagamento in archivio in un file di Microsoft Excel."},
          {"RiepMensile", "Visualizza il riepilogo mensile degli avvisi di pagamento emessi."},
          {"RiepTrimestrale", "Visualizza il riepilogo trimestrale degli avvisi di pagamento emessi."},
          {"RiepAnnuale", "Visualizza il riepilogo annuale degli avvisi di pagamento emessi."},
          {"Guida", "Visualizza la pagina della guida sensibile al contesto."},
          {"Esci", "Esci da questa schermata di lavoro."},
      },
      "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero dell'avviso di pagamento.",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare la data dell'avviso di pagamento.",
      "Attenzione: il totale dell'avviso di pagamento \u00e8 troppo lungo per essere archiviato (al massimo 10 "
      "caratteri).\n\r\n\rPer poter salvare la scheda \u00e8 necessario ridurre gli importi.",
      "AVVISO DI PAGAMENTO",
      "Avviso.pdf",
      "txtScadeRata",
      "SCADENZA RATA:",
  });
  return config;
}

// All of the card's behaviour comes from the shared config; this constructor adds nothing of its
// own.
TfrmAvvisi::TfrmAvvisi() : PaymentCard(NoticeCardConfig()) {}

// Reaches the form through the global name frmAvvisi, the same name the lists, print and export
// configs use for this card.
void ShowPaymentNoticeRecord(const Record& notice, qint64 number) {
  Global<TfrmAvvisi>(QStringLiteral("frmAvvisi")).showRecord(notice, number);
}

void ClearNoticeForm() { Global<TfrmAvvisi>(QStringLiteral("frmAvvisi")).clearForm(); }

void RegisterNoticeForms() {
  RegisterPaymentCard(NoticeCardConfig(), [] { return new TfrmAvvisi; });
  // The third argument opens the numbering-start dialog over whichever card it is handed.
  RegisterYearMenu(
      NoticesSection(), [] { return new TfrmMenuAvvisi; },
      [](RecordCard& card) { OpenNumberingStart<TfrmNumerazioneAvv>(&card); });
  RegisterNoticeLists();
  RegisterNoticePrintAndExport();
}

}  // namespace domarel
