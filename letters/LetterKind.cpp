/*
 * Holds the fixed table of the seventeen letter kinds and the lookups over it. Each kind names,
 * among other things, its token, its test number, the form of its page and its document file.
 * LetterKindsInTestOrder returns pointers into the table sorted by test number, and FindLetterKind
 * walks that order to match a trimmed token. LettersHelpText builds the section's help from four
 * paragraphs. The table lives in a function-local static built on first use, so every pointer
 * handed out stays valid for the rest of the run.
 */
#include "LetterKind.h"

#include "shell/HelpWindows.h"

#include <QStringList>

#include <algorithm>

namespace domarel {

namespace {
// Short aliases keep the addressee column of each row narrow: T marks Tenant rows, O marks Office
// rows.
constexpr auto T = LetterAddressee::Tenant;
constexpr auto O = LetterAddressee::Office;
// Shared by every row except esposto and certificato, which give 67.0 and 81.0 in its place.
constexpr double kHeading = 30.0;
}  // namespace

// Returns the same const table on every call.
const std::vector<LetterKind>& LetterKinds() {
  // Rows are not in test order: locazione, test 13, is sixth and sfratto, test 6, is last, so the
  // dispatch order must come from LetterKindsInTestOrder. The test numbers run 1 to 17 with none
  // repeated. The label column does not follow the addressee: difetti is an O row yet uses
  // Spettabile:.
  static const std::vector<LetterKind> kinds = {
      {"cedolare", "Cedolare",
       "Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca.", 1,
       "frmCedolare",
       "Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca",
       "Lettera_adesione_a_cedolare_secca.rtf", true, T, "Spettabile:", kHeading, false, true},
      {"pattuito", "Pattuito", "Aggiornamento del canone di locazione in base a percentuale di variazione pattuita.", 2,
       "frmPattuito", "Aggiornamento del canone di locazione in base a percentuale di variazione pattuita",
       "Lettera_aggiornamento_canone_con_percentuale_pattuita.rtf", true, T, "Spettabile:", kHeading, true, false},
      {"istat", "Istat", "Aggiornamento del canone di locazione in base a variazione dell'indice Istat.", 3, "frmIstat",
       "Aggiornamento del canone di locazione in base a variazione dell'indice Istat",
       "Lettera_aggiornamento_canone_con_variazione_istat.rtf", true, T, "Spettabile:", kHeading, false, false},
      {"riparazioni", "Riparazioni", "Aumento del canone base per riparazioni straordinarie.", 4, "frmRiparazioni",
       "Aumento del canone base per riparazioni straordinarie",
       "Lettera_aumento_canone_base_per_riparazioni_straordinarie.rtf", false, T, "Spettabile:", kHeading, false,
       false},
      {"visita", "Visita", "Avviso di visita all'immobile locato.", 5, "frmVisita",
       "Avviso di visita all'immobile locato", "Lettera_avviso_visita_a_immobile_locato.rtf", false, T, "Spettabile:",
       kHeading, false, true},
      {"locazione", "Locazione", "Comunicazione di locazione di unità immobiliare.", 13, "frmLocazione",
       "Comunicazione di locazione di unità immobiliare", "Lettera_comunicazione_locazione_immobile.rtf", false, O,
       "Destinatario:", kHeading, false, false},
      {"difetti", "Difetti", "Denuncia al costruttore di vizi e difetti dell'immobile.", 14, "frmDifetti",
       "Denuncia di vizi e difetti dell'immobile", "Lettera_denuncia_difetti_immobile.rtf", false, O, "Spettabile:",
       kHeading, false, false},
      {"nonlocazione", "NonLocazione", "Denuncia di stato di non locazione di unità immobiliare.", 15,
       "frmNonLocazione", "Denuncia di stato di non locazione di unità immobiliare",
       "Lettera_denuncia_stato_non_locazione.rtf", false, O, "Destinatario:", kHeading, false, false},
      {"diniego", "Diniego",
       "Diniego del rinnovo del contratto di locazione ad uso abitativo alla prima scadenza.", 9, "frmDiniego",
       "Diniego del rinnovo del contratto di locazione alla prima scadenza",
       "Lettera_diniego_rinnovo_prima_scadenza.rtf", false, T, "Spettabile:", kHeading, false, true},
      {"disdetta", "Disdetta", "Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.", 10,
       "frmDisdetta", "Disdetta del contratto di locazione ad uso non abitativo per scadenza legale",
       "Lettera_disdetta_contratto_non_abitativo.rtf", false, T, "Spettabile:", kHeading, false, true},
      {"fumi", "Fumi", "Divieto di immissione di fumi e odori.", 11, "frmFumi",
       "Divieto di immissione di fumi e odori", "Lettera_divieto_immissione_fumi.rtf", false, T, "Spettabile:",
       kHeading, false, true},
      {"esposto", "Esposto", "Esposto al Sindaco per opere edilizie illegittime.", 16, "frmEsposto",
       "Esposto per opere edilizie illegittime", "Lettera_esposto_opere_edilizie_illegittime.rtf", false, O,
       "Al Sig. Sindaco del Comune di", 67.0, false, false},
      {"prelazione", "Prelazione", "Offerta di prelazione per vendita dell'immobile concesso in locazione.", 12,
       "frmPrelazione", "Offerta di prelazione per vendita dell'immobile concesso in locazione",
       "Lettera_offerta_prelazione_immobile_locato.rtf", false, T, "Spettabile:", kHeading, false, true},
      {"abitativo", "Abitativo",
       "Preavviso per il rilascio dell'immobile concesso in locazione ad uso abitativo.", 7, "frmAbitativo",
       "Preavviso per il rilascio dell'immobile ad uso abitativo",
       "Lettera_preavviso_rilascio_immobile_abitativo.rtf", false, T, "Spettabile:", kHeading, false, true},
      {"nonabitativo", "NonAbitativo",
       "Preavviso per il rilascio dell'immobile concesso in locazione ad uso non abitativo.", 8, "frmNonAbitativo",
       "Preavviso per il rilascio dell'immobile ad uso non abitativo",
       "Lettera_preavviso_rilascio_immobile_non_abitativo.rtf", false, T, "Spettabile:", kHeading, false, true},
      {"certificato", "Certificato", "Richiesta al Sindaco del certificato di abitabilità dell'immobile.", 17,
       "frmCertificato", "Richiesta del certificato di abitabilità dell'immobile",
       "Lettera_richiesta_certificato_immobile_abitabile.rtf", false, O, "Al Sig. Sindaco del Comune di", 81.0, false,
       false},
      {"sfratto", "Sfratto", "Sfratto per morosità nel pagamento del canone di locazione.", 6, "frmSfratto",
       "Sfratto per morosità nel pagamento del canone di locazione", "Lettera_sfratto_inquilino_moroso.rtf", false, T,
       "Spettabile:", kHeading, false, true},
  };
  return kinds;
}

std::vector<const LetterKind*> LetterKindsInTestOrder() {
  std::vector<const LetterKind*> order;
  // Hands out pointers into the static table, never copies, so callers can compare or keep kinds
  // by address.
  for (const LetterKind& k : LetterKinds()) order.push_back(&k);
  // std::sort is not stable, but the test numbers are distinct, so the order is the same on every
  // call.
  std::sort(order.begin(), order.end(), [](const LetterKind* a, const LetterKind* b) { return a->test < b->test; });
  return order;
}

// The sorted vector is built afresh on every lookup, which stays cheap with seventeen rows. For
// example, " fumi" trims to fumi and returns the kind with test 11. An unmatched or differently
// cased token returns null.
const LetterKind* FindLetterKind(const QString& token) {
  const QString t = token.trimmed();
  for (const LetterKind* k : LetterKindsInTestOrder())
    if (t == QLatin1String(k->token)) return k;
  return nullptr;
}

QString LettersHelpText() {
  // The paragraphs are UTF-8 literals with accented letters, hence QString::fromUtf8 below.
  static const char* const kParagraphs[] = {
      "In questa sezione sono raccolte le lettere già pronte di cui il Locatore può avere bisogno nei rapporti "
      "formali con il Conduttore: dall'adesione al regime della cedolare secca all'aggiornamento del canone, "
      "dall'avviso di visita all'immobile da parte di possibili acquirenti al diniego del rinnovo alla prima "
      "scadenza. Sono disponibili anche i modelli per gli uffici pubblici, come la comunicazione della cessazione "
      "della locazione all'ufficio delle imposte o la comunicazione dei dati del nuovo inquilino alla Questura.",
      "Per scrivere una lettera si preme Nuovo e si compilano i campi; i dati del Locatore, del Conduttore e del "
      "contratto possono essere importati dall'archivio degli immobili. La lettera può essere esportata in formato "
      "RTF e modificata con qualsiasi programma di videoscrittura prima della stampa.",
      "La data della lettera si compila da sola con la data del giorno, mentre il luogo in cui la lettera è scritta "
      "viene ricordato alla chiusura della pagina e riproposto la volta successiva.",
      "Gli appositi pulsanti permettono di visualizzare l'anteprima di stampa della lettera oppure di stamparla "
      "direttamente su carta.",
  };
  QStringList paragraphs;
  for (const char* p : kParagraphs) paragraphs << QString::fromUtf8(p);
  // The joining and layout of the paragraphs are left to JoinHelpParagraphs.
  return JoinHelpParagraphs(paragraphs);
}

}  // namespace domarel
