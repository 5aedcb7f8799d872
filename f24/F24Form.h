#pragma once
// The official F24 ELIDE form on the report layer: its three-copy template
// (print and preview), its one-page template (PDF), and the fill that copies
// the 27 texts of the F24 card into the form's memos. No widgets here.

#include "common/report/Report.h"

#include <QHash>
#include <QString>

#include <vector>

namespace domarel::f24 {

// One group of memos of the form: one memo, or a row of character boxes
// named base + "01", "02"... standing at equal steps from the first Left to
// the last. Positions and sizes in report units of 1/96 inch from the
// sheet's top left corner.
struct F24Group {
  const char* base;
  int count;
  double top;
  double firstLeft;
  double lastLeft;
  double width;
  double height;
  double pointSize;
  report::HAlign align;
};

// The groups of one copy of the form (page-1 names), 112 memos in all.
const std::vector<F24Group>& F24FormLayout();
// The memo names and places of one copy, names followed by suffix ("",
// "X" for the second copy, "Y" for the third), in millimetres.
struct F24Memo {
  QString name;
  QRectF rect;  // mm
  const F24Group* group;
};
std::vector<F24Memo> F24Memos(const QString& suffix = QString());

enum class F24Template {
  Print,    // three pages, each with its copy caption
  Preview,  // the print template again
  Pdf,      // one page without a copy caption
};
// The name suffixes of a template's copies, page by page.
std::vector<QString> F24CopySuffixes(F24Template kind);

inline const QString kF24ReportName = QStringLiteral("Modello F24 ELIDE");
inline const QString kF24Maker = QStringLiteral("Velmora");

// A template in its design state: every memo empty, the form drawn as
// vectors in the background picture of each page (picSfondo, picSfondoX,
// picSfondoY).
report::Report F24Report(F24Template kind);

// The edits of the card the fill reads, by control name; a missing name
// reads as empty.
using F24CardTexts = QHash<QString, QString>;

// Fills the copies (name suffixes) of a template from the card's texts:
// each text trimmed, then whole, box by box, as a date or as an amount;
// every memo of every copy is set once. trailingBlank appends one blank to
// the three euro memos (the PDF fill).
void FillF24Report(report::Report& report, const std::vector<QString>& copies, bool trailingBlank,
                   const F24CardTexts& card);

}  // namespace domarel::f24
