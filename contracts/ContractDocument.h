#pragma once
// The contract documents: composed in memory from the kind's title and
// reference and from its text, a data file of RTF pieces with value markers.
//
// The text format, one piece of RTF per line (lines are joined without a
// break; "#" starts a comment line):
//   ⟨txtName⟩   the trimmed value of that input, in bold, as plain text;
//   ⟦txtName⟧   the same value alone, where the pieces around it set the
//               formatting themselves;
//   ⟨#⟩         the numbers of the articles so far, "1, 2, ..., N";
//   @articolo   the heading of the next article, "Articolo N.";
//   @intestazioni rtf  the RTF of the headings that follow, %1 the number;
//   @blocco name ... @fineblocco  a named run of lines, set aside;
//   @inserisci name    the lines of that block, here;
//   @if v ...   the lines up to @else or @end only for the variants named
//               (the kinds' menu tokens).
// The markers use characters no RTF piece contains.

#include "ContractKind.h"
#include "common/RtfDocument.h"

#include <QString>

#include <functional>
#include <stdexcept>

namespace domarel {

// The text of one input or statement label of a page, trimmed.
using ContractInputs = std::function<QString(const QString& control)>;

class ContractTextError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// True when the kind has a document text.
bool HasContractText(const ContractKind& kind);
// Composes the document of a kind from its inputs.
RtfDocument ComposeContractDocument(const ContractKind& kind, const ContractInputs& input);
// The inputs a kind's text reads, in the order it reads them.
QStringList ContractTextInputs(const ContractKind& kind);

}  // namespace domarel
