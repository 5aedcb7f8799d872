#pragma once
// The fourteen kinds of contract document: for each, its row on the contract
// menu, its menu token, its fill-in page, its export token, the fixed name
// of the RTF file its writer makes, the title and legal reference that open
// the document, its font table and the questions its writer asks. One table
// drives the menu, the export dialog and the writers.

#include <QString>

#include <vector>

namespace domarel {

// How the second part of a title is written.
enum class TitleTail {
  None,
  NewLine,     // on a title line of its own
  SecondFont,  // on the same line, in the second font of the table
  UseText,     // the page's use of the premises (txtUtilizzo), as a value,
               // then the tail as RTF
  Fixed,       // the tail as RTF, straight after the title
};

// The questions of a writer, before and after writing.
struct ContractPrompts {
  const char* before;
  const char* after;
};

struct ContractKind {
  const char* menuToken;    // "abitativo"
  const char* rowWord;      // the menu row's controls: "cmd" / "lnk" + word
  const char* menuCaption;  // the text of the row's link
  const char* page;         // global name of the fill-in page
  const char* exportToken;  // "con_" + menu token
  bool tenantPicker;        // the page has the identity-document line
  const char* writer;       // name of the document writer
  const char* fileName;     // the RTF document, in the program's folder
  const char* title;
  TitleTail tail;
  const char* titleTail;
  const char* reference;    // legal reference, in parentheses
  const char* fontTable;
  const ContractPrompts* prompts;
};

// The kinds in the order of the menu rows.
const std::vector<ContractKind>& ContractKinds();
// The kind of a menu token or an export token, compared exactly; null for none.
const ContractKind* FindContractKindByMenuToken(const QString& token);
const ContractKind* FindContractKindByExportToken(const QString& token);

// The caption of every contract page and of the menu.
inline constexpr char kContractsCaption[] = " Domarel 4.0 - Contratti di locazione";
// The setting that brings back the place of signing.
inline constexpr char kContractsSection[] = "Contratti Locazione";
inline constexpr char kPlaceKey[] = "Luogo";

}  // namespace domarel
