#pragma once
// The printed payment document: one large copy on an A4 sheet in portrait, or
// two small copies side by side on an A4 sheet in landscape (the tenant's on
// the left, the landlord's on the right). The templates are tables of objects
// placed in millimetres from the sheet's corner; the fill is a table of
// texts composed from the card's fields. Receipts and notices are two
// configurations of the same tables. No widgets.

#include "common/report/Report.h"

#include <QImage>
#include <QRgb>

#include <functional>
#include <vector>

class QPainter;

namespace domarel {

// One object of a template. Text objects are one line of Arial, black, cut
// at their right edge; boxes have a thin black outline.
struct SlipObject {
  enum Kind { Text, Box, Rule, Logo };
  enum Style : unsigned { Regular = 0, Bold = 1, Italic = 2, Centre = 4, Right = 8, Middle = 16 };
  const char* name;
  Kind kind;
  double left, top, width, height;  // mm; a rule runs from (left, top) by width and height
  double points = 0;
  unsigned style = Regular;
  const char* text = nullptr;       // the template's own text (captions, fixed sentences)
  QRgb fill = 0;                    // boxes: 0 is white
};

// A change a configuration makes to an object of the receipt's tables.
struct SlipChange {
  const char* name;
  const char* rename = nullptr;  // the object's name in this configuration
  double width = 0, height = 0;  // 0 keeps the receipt's
  double left = -1, top = -1;    // negative keeps the receipt's
  int style = -1;                // -1 keeps the receipt's
  double points = 0;             // 0 keeps the receipt's
};

// A text set by the fill: parts in the object's own font, each optionally
// bold or italic on top of it. In a part "{txtControl}" stands for the
// trimmed text of that card control; everything else is printed as written.
// A value is never read as a pattern or as markup.
struct SlipPart {
  const char* pattern;
  bool bold = false;
  bool italic = false;
};
struct SlipFill {
  const char* object;  // "_A"/"_B" are appended on the small copies
  std::vector<SlipPart> parts;
};

struct SlipConfig {
  const char* reportName;  // "Ricevuta"
  std::vector<SlipChange> largeChanges;  // to the receipt's large template
  std::vector<SlipChange> smallChanges;  // to the receipt's small copy (applied to both copies)
  std::vector<SlipFill> largeFill;       // the large copy and the preview
  std::vector<SlipFill> smallFill;       // each small copy
};

const SlipConfig& ReceiptSlip();
// The payment notice: the receipt's tables with the notice's names, sizes and
// sentences; the due date (txtScadeRata) printed in bold italics, as typed.
const SlipConfig& NoticeSlip();

// The receipt's tables: the large copy and the left small copy (names ending
// in "_A").
const std::vector<SlipObject>& LargeSlipObjects();
const std::vector<SlipObject>& SmallSlipObjects();

// The templates of a configuration: repDocumento (one large copy, portrait)
// and repDuplice (two small copies, landscape).
report::Report LargeSlipReport(const SlipConfig& config);
report::Report TwinSlipReport(const SlipConfig& config);

// The value of a card control as the fill reads it (trimmed by the fill).
using SlipValues = std::function<QString(const QString& control)>;

// Fills a copy: every text of the fill table (suffix "" on the large copy,
// "_A" or "_B" on the small ones) and the logo. A null logo prints the
// built-in euro sign. Throws report::ReportError when an object is missing.
void FillSlip(report::Report& report, const std::vector<SlipFill>& fill, const QString& suffix,
              const SlipValues& values, const QImage& logo);

// "Logo.bmp" of the program folder, or a null image when it is missing or
// cannot be read.
QImage LoadSlipLogo();

// The built-in logo: a blue euro sign on a 297 x 184 field, drawn into box
// with its proportions kept, from the box's top left corner.
void DrawEuroLogo(QPainter& painter, const QRectF& box);
QImage EuroLogoImage();

}  // namespace domarel
