#pragma once
// The two renderings of a letter from its one text and the inputs of its
// page: the printed letter (repLettera on the report layer, filled afresh
// for every preview and print) and the RTF document.

#include "LetterKind.h"
#include "LetterText.h"
#include "common/RtfDocument.h"
#include "common/report/Report.h"

namespace domarel {

// The report of a letter, filled from the page's inputs. The body lies in a
// band of its own: a body taller than its frame continues on a second page,
// signature included.
report::Report FillLetterReport(const LetterKind& kind, const LetterInputs& inputs);

// The RTF document of a letter from the page's inputs.
RtfDocument ComposeLetterRtf(const LetterKind& kind, const LetterInputs& inputs);

// The blanks before the printed signature and the signature itself.
inline constexpr int kSignatureIndent = 71;
inline constexpr char kPrintedSignature[] = "Firmato:  ____________________________";
inline constexpr char kDocumentSignature[] = "FIRMATO: ______________________";

}  // namespace domarel
