/*
 * Holds the five paragraphs of the receipts-and-notices help text as UTF-8 literals in a
 * function-local static vector that is built on the first call. The year menu converts each
 * paragraph with QString::fromUtf8 and joins them in order for its help window, so the order of
 * the entries is the order the reader sees.
 */
#include "ReceiptsHelp.h"

namespace domarel {

// The entries point to string literals, so they stay valid for the whole run and the returned
// reference may be kept. The accented letters are written directly in the source, so the file must
// stay UTF-8 for fromUtf8 to read them correctly.
const std::vector<const char*>& ReceiptsHelpParagraphs() {
  static const std::vector<const char*> paragraphs = {
      "In questa sezione è possibile creare o aprire un archivio di ricevute d'affitto e uno di avvisi di "
      "pagamento per ciascun anno solare. Gli avvisi di pagamento servono a ricordare al Conduttore l'importo "
      "della rata in scadenza prima che venga saldata; le ricevute attestano il pagamento avvenuto. Sono "
      "gestiti anche i canoni aggiornati in base alla variazione percentuale dell'indice ISTAT.",
      "La schermata di lavoro riduce al minimo le operazioni: la numerazione dei documenti si ottiene con un "
      "solo pulsante, la data di un nuovo documento è proposta dal sistema, il totale viene scritto anche in "
      "lettere e sono disponibili due formati di stampa: quello piccolo, con due copie su un foglio A4, e "
      "quello grande, con una sola copia.",
      "I dati del Conduttore, del Locatore, dell'unità immobiliare e della registrazione del contratto possono "
      "essere importati dall'archivio degli immobili, mentre le causali di pagamento possono essere richiamate "
      "da un elenco personalizzabile dall'utente.",
      "Per emettere un nuovo documento premere il pulsante Nuovo, compilare la scheda e salvarla con il "
      "pulsante Salva. La numerazione automatica può partire da un numero superiore a 1 ed è possibile "
      "stampare sui documenti il logo del Locatore.",
      "La sezione offre inoltre i riepiloghi annuali, trimestrali e mensili, i grafici tridimensionali degli "
      "incassi mensili, l'elenco dei documenti non saldati (il pulsante con la mano e la moneta), "
      "l'esportazione in un foglio di calcolo e l'anteprima di stampa.",
  };
  return paragraphs;
}

}  // namespace domarel
