/*
 * Builds the single configuration of the receipt card and registers the receipts section's pages
 * at start-up. ReceiptCardConfig holds a function-local static PaymentDocument: the section,
 * record layout, card widget names, command hints, save warnings, print title and file name.
 * TfrmRicevute hands that config to PaymentCard, which supplies all of the card's behaviour.
 * ShowReceiptRecord and ClearReceiptForm reach the card by its global name. RegisterReceiptForms
 * registers the card and then its print, export, menu, list and statistics pages.
 */
#include "Receipts.h"

#include "common/Clock.h"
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
// The static is built on the first call and returned by reference, so the card,
// RegisterReceiptForms and any other caller all share one object that lives until the program
// ends.
const PaymentCardConfig& ReceiptCardConfig() {
  // The third warning is two adjacent literals that the compiler joins into one string, with the
  // line breaks between its two sentences.
  static const PaymentCardConfig config(PaymentDocument{
      ReceiptsSection(),
      &ReceiptRecord(),
      " Domarel 4.0 - Archivio ricevute d'affitto",
      "panRicevuta",
      "txtNumRic",
      "Ricevuta d'affitto n.",
      "txtTotRicevuta",
      "ricevute",
      "Saldata",
      "Contrassegna come ricevuta saldata.",
      "Calcola il totale della ricevuta.",
      0xFF427AA8,
      {
          {"Nuovo", "Predispone la schermata per l'emissione di una nuova ricevuta."},
          {"Salva", "Salva o aggiorna la ricevuta corrente."},
          {"Trova", "Trova una ricevuta in archivio."},
          {"Sospese", "Visualizza il riepilogo degli affitti non saldati."},
          {"Importa", "Importa i dati dall'archivio degli immobili."},
          {"Anteprima", "Visualizza l'anteprima di stampa della ricevuta corrente."},
          {"Stampa", "Stampa la ricevuta corrente."},
          {"Primo", "Visualizza la prima ricevuta in archivio."},
          {"Indietro", "Visualizza la ricevuta precedente in archivio."},
          {"Avanti", "Visualizza la ricevuta successiva in archivio."},
          {"Ultimo", "Visualizza l'ultima ricevuta in archivio."},
          {"Numerazione", "Imposta il numero iniziale per la numerazione delle ricevute."},
          {"Esporta", "Esporta le ricevute in archivio in un file di Microsoft Excel."},
          {"RiepMensile", "Visualizza il riepilogo mensile delle ricevute emesse."},
          {"RiepTrimestrale", "Visualizza il riepilogo trimestrale delle ricevute emesse."},
          {"RiepAnnuale", "Visualizza il riepilogo annuale delle ricevute emesse."},
          {"Guida", "Visualizza la pagina della guida sensibile al contesto."},
          {"Esci", "Esci da questa schermata di lavoro."},
      },
      "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero della ricevuta.",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare la data della ricevuta.",
      "Attenzione: il totale della ricevuta \u00e8 troppo lungo per essere archiviato (al massimo 10 caratteri)."
      "\n\r\n\rPer poter salvare la scheda \u00e8 necessario ridurre gli importi.",
      "RICEVUTA D'AFFITTO",
      "Ricevuta.pdf",
  });
  return config;
}

// Adds nothing of its own: the receipt config is the only thing that sets it apart from other
// PaymentCard pages.
TfrmRicevute::TfrmRicevute() : PaymentCard(ReceiptCardConfig()) {}

// Both helpers look the card up by the name frmRicevute on each call instead of holding a pointer,
// so they act on whatever instance the global registry returns for that name.
void ShowReceiptRecord(const Record& receipt, qint64 number) {
  Global<TfrmRicevute>(QStringLiteral("frmRicevute")).showRecord(receipt, number);
}

void ClearReceiptForm() { Global<TfrmRicevute>(QStringLiteral("frmRicevute")).clearForm(); }

// The page name comes from config.card.name, so the factory and the three commands all attach to
// the same page. The payment lambda downcasts the RecordCard a command receives, which holds only
// while this page's factory builds a PaymentCard. impOggi writes today's date as dd/MM/yyyy, with
// day and month padded to two digits. btnLogo opens the logo dialog over the card and passes no
// follow-up action.
void RegisterPaymentCard(const PaymentCardConfig& config, FormFactory factory) {
  const QString page = QString::fromLatin1(config.card.name);
  RegisterGlobalForm(page, std::move(factory));
  const auto payment = [](RecordCard& card) -> PaymentCard& { return static_cast<PaymentCard&>(card); };
  SetCardCommand(page, QStringLiteral("Importa"), [payment](RecordCard& card) { payment(card).cmdImportaClick(); });
  SetCardCommand(page, QStringLiteral("impOggi"), [](RecordCard& card) {
    card.setFieldText(QStringLiteral("txtData"), Today().toString(QStringLiteral("dd/MM/yyyy")));
  });
  SetCardCommand(page, QStringLiteral("btnLogo"),
                 [](RecordCard& card) { RunDialog<TfrmLogo>(&card, std::function<void(TfrmLogo&)>()); });
}

// The receipt card is registered with the same config object that TfrmRicevute uses, so the
// registered page name and the card's own settings agree.
void RegisterReceiptForms() {
  RegisterPaymentCard(ReceiptCardConfig(), [] { return new TfrmRicevute; });
  RegisterReceiptPrint();
  RegisterReceiptExport();
  RegisterReceiptsMenu();
  RegisterPaymentLists(ReceiptListsConfig());
  RegisterReceiptStatistics();
}

}  // namespace domarel
