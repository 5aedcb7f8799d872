/*
 * Holds the table of the fourteen contract kinds and the two lookups by token. Each row gives the
 * menu row, the fill-in page, the export token, the writer name, the output file name, the opening
 * title with its tail and legal reference, the RTF font table and the prompts. Rows share the font
 * tables, prompts and reference strings defined at the top. The table is built on the first call
 * to ContractKinds and kept for the life of the program, so the pointers the lookups return stay
 * valid.
 */
#include "ContractKind.h"


namespace domarel {
namespace {

// Font tables: four fonts (A, and B with the second and third swapped), two
// fonts (C, and D swapped).
constexpr char kFontsA[] = R"({\f0\fnil Verdana;}{\f1\fswiss\fprq2\fcharset0 Verdana;}{\f2\fnil\fcharset0 Verdana;}{\f3\fnil Tahoma;})";
// B matches A except that entries 1 and 2 trade places, so \f1 names a different Verdana entry.
// Comodato, the only kind using B, switches to \f1 for its tail and back to \f0 afterwards.
constexpr char kFontsB[] = R"({\f0\fnil Verdana;}{\f1\fnil\fcharset0 Verdana;}{\f2\fswiss\fprq2\fcharset0 Verdana;}{\f3\fnil Tahoma;})";
constexpr char kFontsC[] = R"({\f0\fnil Verdana;}{\f1\fswiss\fprq2\fcharset0 Verdana;})";
// D swaps C's two entries, so in D the title's \f0 is the fswiss Verdana and a tail's \f1 is the
// fnil one.
constexpr char kFontsD[] = R"({\f0\fswiss\fprq2\fcharset0 Verdana;}{\f1\fnil Verdana;})";

// The first text asks the user to confirm writing the file, and the second reports success and
// offers to open it. The CRLF pairs leave a blank line between sentences. Every kind except
// risoluzione and riconsegna uses these prompts.
const ContractPrompts kLeasePrompts = {
    "Questa procedura esporterà il contratto di locazione in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?",
    "Il file del contratto di locazione è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"};
// Only risoluzione uses these.
const ContractPrompts kTerminationPrompts = {
    "Questa procedura esporterà la risoluzione consensuale del contratto di locazione in un documento in formato "
    "RTF.\r\n\r\nSi conferma la creazione del file?",
    "Il file della risoluzione consensuale del contratto di locazione è stato creato con successo.\r\n\r\n"
    "Si vuole aprire il documento?"};
// Only riconsegna uses these.
const ContractPrompts kHandoverPrompts = {
    "Questa procedura esporterà il verbale di riconsegna dell'immobile locato in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?",
    "Il file del verbale di riconsegna dell'immobile locato è stato creato con successo.\r\n\r\n"
    "Si vuole aprire il documento?"};

// Abitativo and concordato share this reference.
constexpr char kLaw431Art2[] = "(ai sensi dell'art. 2, comma 3, della legge 9 dicembre 1998, n. 431)";
// Cantina, deposito, autorimessa, risoluzione and riconsegna share this reference.
constexpr char kCivilCode[] = "(Codice civile, artt. 2702-2704)";
// Cantina, deposito and autorimessa pair this title with TitleTail::UseText and a tail of \f1, so
// their title reads this text, then the page's use value, then a switch to font 1.
constexpr char kUseTitle[] = "Contratto di locazione di immobile ad uso ";  // followed by the page's use text

}  // namespace

const std::vector<ContractKind>& ContractKinds() {
  using T = TitleTail;
  // Fields follow the struct order: menu token, row word, caption, page, export token, tenant
  // picker, writer name, file name, title, tail kind, tail, reference, font table, prompts. Each
  // export token is "con_" plus the menu token. The rows run in menu order, which differs from the
  // order of TextResource and of FindContractWriter. A tail under SecondFont keeps its leading
  // space, as in " a canone concordato".
  static const std::vector<ContractKind> kinds = {
      {"abitativo", "Abitativo", "Contratto di locazione ad uso abitativo.", "frmCon_Abitativo", "con_abitativo",
       false, "WriteAbitativoContractRtf", "Contratto_locazione_uso_abitativo.rtf",
       "Contratto di locazione ad uso abitativo", T::None, "", kLaw431Art2, kFontsA, &kLeasePrompts},
      {"transitorio", "Transitorio", "Contratto di locazione ad uso abitativo di natura transitoria.",
       "frmCon_Transitorio", "con_transitorio", true, "WriteTransitorioContractRtf",
       "Contratto_locazione_uso_abitativo_transitorio.rtf",
       "Contratto di locazione ad uso abitativo di natura transitoria", T::None, "",
       "(ai sensi dell'art. 5, comma 1, della legge 9 dicembre 1998, n. 431)", kFontsA, &kLeasePrompts},
      {"cedolare", "Cedolare",
       "Contratto di locazione ad uso abitativo con esercizio dell'opzione per la cedolare secca.", "frmCon_Cedolare",
       "con_cedolare", false, "WriteCedolareContractRtf", "Contratto_locazione_abitativo_con_cedolare_secca.rtf",
       "Contratto di locazione ad uso abitativo", T::NewLine, "con l'esercizio dell'opzione per la cedolare secca",
       "(art. 2, comma 3, della legge 9 dicembre 1998 e art. 3 del decreto legislativo 14 marzo 2011, n. 23)",
       kFontsA, &kLeasePrompts},
      {"concordato", "Concordato", "Contratto di locazione ad uso abitativo a canone concordato.",
       "frmCon_Concordato", "con_concordato", false, "WriteConcordatoContractRtf",
       "Contratto_locazione_uso_abitativo_canone_concordato.rtf", "Contratto di locazione ad uso abitativo",
       T::SecondFont, " a canone concordato", kLaw431Art2, kFontsA, &kLeasePrompts},
      {"comodato", "Comodato", "Contratto di comodato gratuito di immobile ad uso abitativo.", "frmCon_Comodato",
       "con_comodato", true, "WriteComodatoContractRtf", "Contratto_comodato_gratuito_immobile_uso_abitativo.rtf",
       "Contratto di comodato gratuito di immobile", T::Fixed, "\\f1  ad uso abitativo\\f0", "(Codice civile, art. 1803)",
       kFontsB, &kLeasePrompts},
      {"studenti", "Studenti", "Contratto di locazione per le esigenze abitative degli studenti universitari.",
       "frmCon_Studenti", "con_studenti", true, "WriteStudentiContractRtf",
       "Contratto_locazione_studenti_universitari.rtf", "Contratto di locazione per le esigenze abitative",
       T::NewLine, "degli studenti universitari",
       "(ai sensi dell'art. 5, comma 2, della legge 9 dicembre 1998, n. 431)", kFontsC, &kLeasePrompts},
      {"azienda", "Azienda", "Contratto di locazione di azienda.", "frmCon_Azienda", "con_azienda", true,
       "WriteAziendaContractRtf", "Contratto_locazione_azienda.rtf", "Contratto di locazione di azienda", T::None, "",
       "(ai sensi dell'art. 27 della legge 27 luglio 1978, n. 392)", kFontsC, &kLeasePrompts},
      {"turistico", "Turistico", "Contratto di locazione di immobile ad uso turistico.", "frmCon_Turistico",
       "con_turistico", true, "WriteTuristicoContractRtf", "Contratto_locazione_uso_turistico.rtf",
       "Contratto di locazione di immobile ad uso turistico", T::None, "",
       "(ai sensi dell'art. 1, comma 2, lettera c, della legge 9 dicembre 1998, n. 431)", kFontsC, &kLeasePrompts},
      {"diverso", "Diverso", "Contratto di locazione ad uso diverso dall'abitativo.", "frmCon_Diverso",
       "con_diverso", true, "WriteDiversoContractRtf", "Contratto_locazione_non_abitativo.rtf",
       "Contratto di locazione ad uso diverso dall'abitativo", T::None, "",
       "(Legge 27 luglio 1978, n. 392, capitolo II, titolo I capo II e titolo II capo II)", kFontsC, &kLeasePrompts},
      {"cantina", "Cantina", "Contratto di locazione di immobile ad uso cantina/soffitta.", "frmCon_Cantina",
       "con_cantina", true, "WriteCantinaContractRtf", "Contratto_locazione_cantina_o_soffitta.rtf", kUseTitle,
       T::UseText, "\\f1", kCivilCode, kFontsD, &kLeasePrompts},
      {"deposito", "Deposito", "Contratto di locazione di immobile ad uso deposito/magazzino.", "frmCon_Deposito",
       "con_deposito", true, "WriteDepositoContractRtf", "Contratto_locazione_deposito_o_magazzino.rtf", kUseTitle,
       T::UseText, "\\f1", kCivilCode, kFontsD, &kLeasePrompts},
      {"autorimessa", "Autorimessa",
       "Contratto di locazione di immobile ad uso autorimessa privata/box/posto auto.", "frmCon_Autorimessa",
       "con_autorimessa", true, "WriteAutorimessaContractRtf",
       "Contratto_locazione_autorimessa_privata_box_o_posto_auto.rtf", kUseTitle, T::UseText, "\\f1", kCivilCode, kFontsD,
       &kLeasePrompts},
      {"risoluzione", "Risoluzione",
       "Risoluzione consensuale del contratto di locazione tra Locatore e Conduttore.", "frmCon_Risoluzione",
       "con_risoluzione", false, "WriteRisoluzioneContractRtf", "Risoluzione_consensuale_contratto_locazione.rtf",
       "Risoluzione consensuale di contratto di locazione", T::None, "", kCivilCode, kFontsC, &kTerminationPrompts},
      // The fourteenth row keeps the control names it always had.
      {"riconsegna", "Straniero", "Verbale di riconsegna dell'immobile locato.", "frmCon_Riconsegna",
       "con_riconsegna", false, "WriteRiconsegnaContractRtf", "Verbale_riconsegna_immobile_locato.rtf",
       "Verbale di riconsegna dell'immobile locato", T::Fixed, "\\f1", kCivilCode, kFontsD, &kHandoverPrompts},
  };
  return kinds;
}

const ContractKind* FindContractKindByMenuToken(const QString& token) {
  // A linear search in menu order; the menu tokens are distinct, so at most one row can match.
  for (const ContractKind& k : ContractKinds())
    if (token == QLatin1String(k.menuToken)) return &k;
  return nullptr;
}

const ContractKind* FindContractKindByExportToken(const QString& token) {
  // The same search over export tokens, which are also distinct.
  for (const ContractKind& k : ContractKinds())
    if (token == QLatin1String(k.exportToken)) return &k;
  return nullptr;
}

}  // namespace domarel
