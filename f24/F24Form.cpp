#include "F24Form.h"

#include "common/Text.h"

#include <QPainter>
#include <QPainterPath>

namespace domarel::f24 {
namespace {

using report::HAlign;
using report::Units;

constexpr double kPageWidth = 793.700787;    // units
constexpr double kPageHeight = 1122.519685;  // units

// The form's outer edges, in report units.
constexpr double kFormLeft = 22.68;
constexpr double kFormRight = 771.03;
constexpr double kFormWidth = kFormRight - kFormLeft;

// The treasury section's table: thirty rows at the pitch of the two rows the
// card fills, each row's cells framed between the row's lines.
constexpr double kTableTop = 416.69;
constexpr double kRowPitch = 16.25;
constexpr int kTableRows = 30;
constexpr double kTableBottom = kTableTop + kTableRows * kRowPitch;

// The printed texts of the form: headings and captions.
struct Caption {
  double left, top, width, height;
  double pointSize;
  bool bold;
  HAlign align;
  const char* text;
};

// A section: a tinted panel with its frame, and a shaded heading strip when
// it has a heading.
struct Section {
  double left, top, width, height;
  const char* heading;
};

// A ruling: a line from (left, top) to (left + width, top + height).
struct Ruling {
  double left, top, width, height;
};

// Boxes on one line: the cells of the treasury table, and the boxes printed
// without a memo (the office and deed codes, the bank's codes, the cheque's
// codes and the account's IBAN).
struct BoxRow {
  int count;
  double top, firstLeft, step, width, height;
};

// An amount: the euro box and its two cent boxes on one line. The cent
// boxes stand closer than they are wide and the first one almost touches
// the euro box, so they are drawn as one frame with a divider in the middle
// of each meeting, never as two strokes side by side.
struct AmountFrame {
  double euroLeft, euroWidth, centLeft, centStep, centWidth;
  double right() const { return centLeft + centStep + centWidth; }
  double euroDivider() const { return (euroLeft + euroWidth + centLeft) / 2; }
  double centDivider() const { return (centLeft + centWidth + centLeft + centStep) / 2; }
};

constexpr double kCaption = 5.5;  // pt
constexpr double kStrip = 13.5;   // height of a heading strip

const AmountFrame kRowAmount{551.81, 195.02, 747.59, 9.07, 9.83};
const AmountFrame kBalance{570.71, 176.13, 748.35, 9.07, 9.83};
constexpr double kBalanceTop = 927.0;
constexpr double kBalanceHeight = 17.6;

const Section kSections[] = {
    {kFormLeft, 124, kFormWidth, 172, "CONTRIBUENTE"},
    {kFormLeft, 318, kFormWidth, 594, "SEZIONE ERARIO ED ALTRO"},
    {kFormLeft, 918, 392, 40, nullptr},           // the signature
    {kFormLeft + 392, 918, kFormWidth - 392, 40, nullptr},  // the final balance
    {kFormLeft, 966, kFormWidth, 98,
     "ESTREMI DEL VERSAMENTO (DA COMPILARE A CURA DI BANCA/POSTE/AGENTE DELLA RISCOSSIONE)"},
};

const Ruling kRules[] = {
    // Taxpayer: the column of headings, and the lines between its parts.
    {148, 137.5, 0, 124.5},
    {kFormLeft, 162, 125.32, 0},
    {kFormLeft, 227, 125.32, 0},
    {kFormLeft, 262, kFormWidth, 0},
    // Treasury: the codes above the table.
    {kFormLeft, 388, kFormWidth, 0},
    // The signature line.
    {60, 948, 340, 0},
    // Payment details: date, bank codes and cheque side by side, the debit
    // authorisation below.
    {200, 979.5, 0, 63.5},
    {404, 979.5, 0, 63.5},
    {kFormLeft, 1043, kFormWidth, 0},
    // The cheque's number and bank.
    {440, 1007.5, 118, 0},
    {640, 1007.5, 124, 0},
    // The authorisation's signature.
    {560, 1059, 204, 0},
};

const Caption kCaptions[] = {
    // Heading: the model's own block, the delegation beside it.
    {30, 44, 28, 12, 8, true, HAlign::Left, "Mod."},
    {58, 28, 110, 48, 30, true, HAlign::Left, "F24"},
    {30, 80, 205, 28, 8.5, true, HAlign::Left, "Versamenti con\nelementi identificativi"},
    {250, 40, 195, 32, 9.5, true, HAlign::Centre, "MODELLO DI PAGAMENTO\nUNIFICATO"},
    {457.32, 42, 302, 12, 6.5, true, HAlign::Left, "DELEGA IRREVOCABILE A:"},
    {457.32, 78, 200, 11, kCaption, true, HAlign::Left, "AGENZIA"},
    {706.77, 78, 52.91, 11, kCaption, true, HAlign::Left, "PROV."},
    {457.32, 110.5, 313, 11, kCaption, true, HAlign::Left, "PER L'ACCREDITO ALLA TESORERIA COMPETENTE"},
    // Taxpayer.
    {28, 143, 118, 20, kCaption, true, HAlign::Left, "CODICE FISCALE"},
    {28, 179, 118, 20, kCaption, true, HAlign::Left, "DATI ANAGRAFICI"},
    {154.96, 163, 389, 11, kCaption, false, HAlign::Left, "cognome, denominazione o ragione sociale"},
    {558.61, 163, 197, 11, kCaption, false, HAlign::Left, "nome"},
    {154.96, 196, 140, 11, kCaption, false, HAlign::Left, "data di nascita"},
    {300, 196, 72, 11, kCaption, false, HAlign::Centre, "sesso (M o F)"},
    {366.61, 196, 340, 11, kCaption, false, HAlign::Left, "comune (o Stato estero) di nascita"},
    {716, 196, 48, 11, kCaption, false, HAlign::Centre, "prov."},
    {28, 241, 118, 20, kCaption, true, HAlign::Left, "DOMICILIO FISCALE"},
    {154.96, 228, 276, 10, kCaption, false, HAlign::Left, "comune"},
    {438, 228, 48, 10, kCaption, false, HAlign::Centre, "prov."},
    {491.34, 228, 265, 10, kCaption, false, HAlign::Left, "via e numero civico"},
    {28, 264, 218, 30, kCaption, true, HAlign::Left,
     "CODICE FISCALE del coobbligato, erede, genitore, tutore o curatore fallimentare"},
    {590, 274, 126, 11, kCaption, false, HAlign::Right, "codice identificativo"},
    // Treasury section: the codes, then the table's columns.
    {44.98, 340, 80, 11, kCaption, false, HAlign::Left, "codice ufficio"},
    {130, 340, 230, 11, kCaption, false, HAlign::Left, "codice atto"},
    {30, 399, 45, 11, kCaption, false, HAlign::Centre, "tipo"},
    {78.61, 399, 322.4, 11, kCaption, false, HAlign::Centre, "elementi identificativi"},
    {411.97, 399, 57.45, 11, kCaption, false, HAlign::Centre, "codice"},
    {476, 391, 66, 21, kCaption, false, HAlign::Centre, "anno di\nriferimento"},
    {551.81, 399, 215, 11, kCaption, false, HAlign::Centre, "importi a debito versati"},
    // Signature and final balance.
    {28, 922, 120, 12, 6.5, true, HAlign::Left, "FIRMA"},
    {422, 929, 112, 14, 8, true, HAlign::Right, "SALDO FINALE"},
    {536, 930.5, 32, 12, 6.5, true, HAlign::Left, "EURO"},
    // Payment details.
    {40.06, 983, 150, 11, 6, true, HAlign::Left, "DATA"},
    {36, 1009, 42, 10, kCaption, false, HAlign::Centre, "giorno"},
    {74.4, 1009, 42, 10, kCaption, false, HAlign::Centre, "mese"},
    {116.7, 1009, 72.7, 10, kCaption, false, HAlign::Centre, "anno"},
    {208, 983, 192, 22, kCaption, true, HAlign::Left, "CODICE BANCA/POSTE/\nAGENTE DELLA RISCOSSIONE"},
    {208, 1009, 88, 10, kCaption, false, HAlign::Centre, "AZIENDA"},
    {303, 1009, 92, 10, kCaption, false, HAlign::Centre, "CAB/SPORTELLO"},
    {412, 983, 140, 10, kCaption, true, HAlign::Left, "Pagamento effettuato con assegno"},
    {571, 983, 70, 10, kCaption, false, HAlign::Left, "bancario/postale"},
    {664, 983, 104, 10, kCaption, false, HAlign::Left, "circolare/vaglia postale"},
    {412, 999, 28, 10, kCaption, false, HAlign::Left, "n.ro"},
    {566, 999, 74, 10, kCaption, false, HAlign::Left, "tratto / emesso su"},
    {412, 1025, 36, 10, kCaption, false, HAlign::Left, "cod. ABI"},
    {546, 1025, 20, 10, kCaption, false, HAlign::Left, "CAB"},
    {28, 1045, 170, 20, kCaption, true, HAlign::Left, "Autorizzo addebito su conto corrente\ncodice IBAN"},
    {526, 1049, 32, 10, kCaption, true, HAlign::Left, "Firma"},
};

// The cells of one row of the treasury table, from the row's top line.
const BoxRow kTableCells[] = {
    {1, 0, 44.98, 0, 15.12, kRowPitch},                       // tipo
    {17, 0, 78.61, (385.89 - 78.61) / 16, 15.12, kRowPitch},  // elementi identificativi
    {1, 0, 411.97, 0, 57.45, kRowPitch},                      // codice
    {1, 0, 480.00, 0, 57.45, kRowPitch},                      // anno di riferimento
};

const BoxRow kBoxRows[] = {
    // Office and deed codes.
    {3, 352, 44.98, 19.3, 15.12, 15.87},
    {11, 352, 130, 19.3, 15.12, 15.87},
    // The bank's codes.
    {5, 1021.98, 212, 16.5, 14.5, 15.87},
    {5, 1021.98, 308, 16.5, 14.5, 15.87},
    // The cheque's bank codes.
    {5, 1022.5, 450, 17, 15, 14.5},
    {5, 1022.5, 568, 17, 15, 14.5},
};

// The account's IBAN, its country printed in the first two boxes.
const BoxRow kIban{27, 1046.5, 200, 11.7, 10.9, 14};

// Check boxes: the kind of cheque.
const QPointF kTicks[] = {{561, 984}, {654, 984}};

// The copy caption at the foot of each printed page.
const char* const kCopyCaptions[] = {
    "PRIMA COPIA PER LA BANCA, LE POSTE O L'AGENTE DELLA RISCOSSIONE",
    "SECONDA COPIA PER LA BANCA, LE POSTE O L'AGENTE DELLA RISCOSSIONE",
    "COPIA PER IL SOGGETTO CHE EFFETTUA IL VERSAMENTO",
};

const QColor kInk(0x20, 0x20, 0x20);
const QColor kTint(0xee, 0xee, 0xe8);
const QColor kStripShade(0xcc, 0xcc, 0xc6);

QRectF Mm(double left, double top, double width, double height) {
  return QRectF(Units(left), Units(top), Units(width), Units(height));
}
QPointF MmPoint(double x, double y) { return QPointF(Units(x), Units(y)); }

void DrawCaption(QPainter& painter, const Caption& c, const QString& text) {
  report::Memo memo(QString(), Mm(c.left, c.top, c.width, c.height), text);
  memo.font.family = QStringLiteral("Arial");
  memo.font.pointSize = c.pointSize;
  memo.font.bold = c.bold;
  memo.hAlign = c.align;
  memo.padding = QMarginsF(0, Units(1), 0, 0);
  report::DrawMemo(painter, memo);
}

// A white box with its frame: where something is written by hand or by the fill.
void WhiteBox(QPainter& painter, const QRectF& rect) {
  painter.setBrush(Qt::white);
  painter.drawRect(rect);
}

// The memos the treasury table and the final balance draw.
bool DrawnByTable(const F24Memo& m) {
  const QLatin1String base(m.group->base);
  const double top = m.rect.top();
  return (top >= Units(kTableTop) && top < Units(kTableBottom)) || base == QLatin1String("txtTotale") ||
         base == QLatin1String("txtCentTot_");
}

// The comma between euros and cents, at the foot of their divider.
void DrawComma(QPainter& painter, double x, double bottom) {
  QPainterPath comma;
  comma.addEllipse(MmPoint(x, bottom - 4.2), Units(1.2), Units(1.2));
  comma.moveTo(MmPoint(x + 1.2, bottom - 4.2));
  comma.quadTo(MmPoint(x + 1.0, bottom - 1.6), MmPoint(x - 1.4, bottom - 0.9));
  comma.lineTo(MmPoint(x - 1.2, bottom - 1.8));
  comma.quadTo(MmPoint(x, bottom - 2.4), MmPoint(x, bottom - 3.6));
  comma.closeSubpath();
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawPath(comma);
  painter.restore();
}

// The euro and cent boxes of one amount.
void DrawAmount(QPainter& painter, const AmountFrame& a, double top, double height) {
  WhiteBox(painter, Mm(a.euroLeft, top, a.right() - a.euroLeft, height));
  for (const double x : {a.euroDivider(), a.centDivider()})
    painter.drawLine(MmPoint(x, top), MmPoint(x, top + height));
  DrawComma(painter, a.euroDivider(), top + height);
}

void DrawBoxRow(QPainter& painter, const BoxRow& row, double dy = 0) {
  for (int k = 0; k < row.count; ++k) WhiteBox(painter, Mm(row.firstLeft + k * row.step, row.top + dy, row.width, row.height));
}

// The treasury table: row after row, every cell framed between the row's
// lines.
void DrawTable(QPainter& painter) {
  for (int r = 0; r < kTableRows; ++r) {
    const double top = kTableTop + r * kRowPitch;
    for (const BoxRow& cells : kTableCells) DrawBoxRow(painter, cells, top);
    DrawAmount(painter, kRowAmount, top, kRowPitch);
  }
}

// The whole form of one copy, drawn in millimetres from the sheet's corner.
void DrawForm(QPainter& painter, const QRectF& box, const QString& copyCaption) {
  painter.translate(box.topLeft());
  QPen pen(kInk, Units(0.75));
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // The heading block.
  painter.save();
  painter.setPen(QPen(kInk, Units(1.5)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(Mm(kFormLeft, 22.68, 217.32, 89.32));
  painter.restore();
  for (const Section& s : kSections) {
    const QRectF rect = Mm(s.left, s.top, s.width, s.height);
    painter.fillRect(rect, kTint);
    if (s.heading) painter.fillRect(Mm(s.left, s.top, s.width, kStrip), kStripShade);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    if (s.heading) painter.drawLine(MmPoint(s.left, s.top + kStrip), MmPoint(s.left + s.width, s.top + kStrip));
  }
  for (const Ruling& r : kRules) painter.drawLine(MmPoint(r.left, r.top), MmPoint(r.left + r.width, r.top + r.height));
  for (const F24Memo& m : F24Memos())
    if (!DrawnByTable(m)) WhiteBox(painter, m.rect);
  DrawTable(painter);
  DrawAmount(painter, kBalance, kBalanceTop, kBalanceHeight);
  for (const BoxRow& row : kBoxRows) DrawBoxRow(painter, row);
  DrawBoxRow(painter, kIban);
  for (const QPointF& tick : kTicks) WhiteBox(painter, Mm(tick.x(), tick.y(), 7.5, 7.5));
  for (int k = 0; k < 2; ++k)
    DrawCaption(painter, {kIban.firstLeft + k * kIban.step, kIban.top + 1.5, kIban.width, kIban.height - 2, 7, true,
                          HAlign::Centre, nullptr},
                QString(QLatin1Char("IT"[k])));
  for (const Section& s : kSections)
    if (s.heading)
      DrawCaption(painter, {s.left + 6, s.top + 1.2, s.width - 12, kStrip - 1.2, 7, true, HAlign::Left, nullptr},
                  QString::fromUtf8(s.heading));
  for (const Caption& c : kCaptions) DrawCaption(painter, c, QString::fromUtf8(c.text));
  if (!copyCaption.isEmpty())
    DrawCaption(painter, {kFormLeft, 1069, kFormWidth, 16, 8, true, HAlign::Centre, nullptr}, copyCaption);
}

}  // namespace

const std::vector<F24Group>& F24FormLayout() {
  using A = HAlign;
  static const std::vector<F24Group> groups = {
      {"txtDelegato", 1, 55.18, 457.32, 457.32, 302.36, 18.90, 10, A::Left},
      {"txtAgenzia", 1, 89.95, 457.32, 457.32, 204.09, 18.90, 10, A::Left},
      {"txtProvAg", 1, 89.95, 706.77, 706.77, 52.91, 18.90, 10, A::Left},
      {"txtCodFiscCont", 16, 142.11, 154.58, 444.47, 15.12, 18.14, 10, A::Centre},
      {"txtCognomeCont", 1, 173.86, 154.96, 154.96, 389.29, 18.90, 10, A::Left},
      {"txtNomeCont", 1, 173.86, 558.61, 558.61, 197.29, 18.90, 10, A::Left},
      {"txtDataNasc", 8, 210.90, 154.96, 290.27, 15.12, 15.87, 8, A::Centre},
      {"txtSesso", 1, 207.87, 328.44, 328.44, 15.12, 17.39, 9, A::Centre},
      {"txtComuneNasc", 1, 207.87, 366.61, 366.61, 340.16, 17.39, 9, A::Left},
      {"txtProvNasc", 2, 207.87, 721.51, 741.54, 15.12, 17.39, 9, A::Centre},
      {"txtComuneDom", 1, 238.11, 154.96, 154.96, 276.66, 18.90, 10, A::Left},
      {"txtProvDom", 2, 238.11, 443.34, 463.37, 15.12, 17.39, 9, A::Centre},
      {"txtViaDom", 1, 238.11, 491.34, 491.34, 265.32, 18.90, 10, A::Left},
      {"txtCodFiscCoob", 16, 270.61, 251.34, 540.47, 15.12, 18.14, 10, A::Centre},
      {"txtIdentificativo", 2, 270.61, 721.89, 741.92, 15.12, 17.39, 9, A::Centre},
      {"txtTipo01", 1, 416.88, 44.98, 44.98, 15.12, 15.87, 8, A::Centre},
      {"txtTipo02", 1, 433.13, 44.98, 44.98, 15.12, 15.87, 8, A::Centre},
      {"txtElementiA_", 17, 416.88, 78.61, 385.89, 15.12, 15.87, 8, A::Centre},
      {"txtElementiB_", 17, 433.13, 78.61, 385.89, 15.12, 15.87, 8, A::Centre},
      {"txtCodice01", 1, 416.88, 411.97, 411.97, 57.45, 15.87, 8, A::Centre},
      {"txtCodice02", 1, 433.13, 411.97, 411.97, 57.45, 15.87, 8, A::Centre},
      {"txtAnnoRif01", 1, 416.88, 480.00, 480.00, 57.45, 15.87, 8, A::Centre},
      {"txtAnnoRif02", 1, 433.13, 480.00, 480.00, 57.45, 15.87, 8, A::Centre},
      {"txtImporto01", 1, 419.53, 551.81, 551.81, 195.02, 12.09, 8, A::Right},
      {"txtCentA_", 2, 419.53, 747.59, 756.66, 9.83, 12.09, 8, A::Centre},
      {"txtImporto02", 1, 434.65, 551.81, 551.81, 195.02, 12.09, 8, A::Right},
      {"txtCentB_", 2, 434.65, 747.59, 756.66, 9.83, 12.09, 8, A::Centre},
      {"txtTotale", 1, 929.76, 570.71, 570.71, 176.13, 12.09, 8, A::Right},
      {"txtCentTot_", 2, 929.76, 748.35, 757.42, 9.83, 12.09, 8, A::Centre},
      {"txtData", 8, 1021.98, 40.06, 174.24, 15.12, 15.87, 8, A::Centre},
  };
  return groups;
}

std::vector<F24Memo> F24Memos(const QString& suffix) {
  std::vector<F24Memo> memos;
  for (const F24Group& g : F24FormLayout()) {
    const double step = g.count > 1 ? (g.lastLeft - g.firstLeft) / (g.count - 1) : 0;
    for (int k = 0; k < g.count; ++k) {
      QString name = QString::fromLatin1(g.base);
      if (g.count > 1) name += QStringLiteral("%1").arg(k + 1, 2, 10, QChar(u'0'));
      memos.push_back({name + suffix, Mm(g.firstLeft + k * step, g.top, g.width, g.height), &g});
    }
  }
  return memos;
}

std::vector<QString> F24CopySuffixes(F24Template kind) {
  if (kind == F24Template::Pdf) return {QString()};
  return {QString(), QStringLiteral("X"), QStringLiteral("Y")};
}

report::Report F24Report(F24Template kind) {
  report::Report report(kF24ReportName);
  report.info.title = kF24ReportName;
  report.info.subject = kF24ReportName;
  report.info.author = kF24Maker;
  report.info.creator = kF24Maker;
  report.info.producer = kF24Maker;
  report.page.paper = QSizeF(210, 297);
  report.page.orientation = QPageLayout::Portrait;
  report.page.margins = QMarginsF(0, 0, 0, 0);
  const std::vector<QString> copies = F24CopySuffixes(kind);
  for (size_t i = 0; i < copies.size(); ++i) {
    const QString& suffix = copies[i];
    report::TemplatePage& page = report.addPage(QStringLiteral("Page%1").arg(i + 1));
    report::Picture& picture = page.addPicture(QStringLiteral("picSfondo") + suffix, Mm(0, 0, kPageWidth, kPageHeight));
    picture.fit = report::Picture::Fit::Stretch;
    const QString caption = kind == F24Template::Pdf ? QString() : QString::fromUtf8(kCopyCaptions[i]);
    picture.setDrawing([caption](QPainter& painter, const QRectF& box) { DrawForm(painter, box, caption); });
    for (const F24Memo& m : F24Memos(suffix)) {
      report::Memo& memo = page.addMemo(m.name, m.rect);
      memo.font.family = QStringLiteral("Arial");
      memo.font.pointSize = m.group->pointSize;
      memo.hAlign = m.group->align;
      memo.wordWrap = false;
      memo.clip = true;
    }
  }
  return report;
}

namespace {

enum class Rule { Whole, Boxes, Date, Amount };

struct FillRow {
  const char* edit;
  const char* memo;  // the memo, or the base of the boxes
  Rule rule;
  int boxes = 0;
  const char* cents = nullptr;  // amounts: the base of the two cent boxes
};

const FillRow kFill[] = {
    {"txtDelegato", "txtDelegato", Rule::Whole},
    {"txtAgenzia", "txtAgenzia", Rule::Whole},
    {"txtProvAg", "txtProvAg", Rule::Whole},
    {"txtCodFiscCont", "txtCodFiscCont", Rule::Boxes, 16},
    {"txtCognomeCont", "txtCognomeCont", Rule::Whole},
    {"txtNomeCont", "txtNomeCont", Rule::Whole},
    {"txtDataNasc", "txtDataNasc", Rule::Date, 8},
    {"txtSesso", "txtSesso", Rule::Whole},
    {"txtComuneNasc", "txtComuneNasc", Rule::Whole},
    {"txtProvNasc", "txtProvNasc", Rule::Boxes, 2},
    {"txtComuneDom", "txtComuneDom", Rule::Whole},
    {"txtProvDom", "txtProvDom", Rule::Boxes, 2},
    {"txtViaDom", "txtViaDom", Rule::Whole},
    {"txtCodFiscCoob", "txtCodFiscCoob", Rule::Boxes, 16},
    {"txtIdentificativo", "txtIdentificativo", Rule::Boxes, 2},
    {"txtTipo01", "txtTipo01", Rule::Whole},
    {"txtTipo02", "txtTipo02", Rule::Whole},
    {"txtElementi01", "txtElementiA_", Rule::Boxes, 17},
    {"txtElementi02", "txtElementiB_", Rule::Boxes, 17},
    {"txtCodice01", "txtCodice01", Rule::Whole},
    {"txtCodice02", "txtCodice02", Rule::Whole},
    {"txtAnnoRif01", "txtAnnoRif01", Rule::Whole},
    {"txtAnnoRif02", "txtAnnoRif02", Rule::Whole},
    {"txtImporto01", "txtImporto01", Rule::Amount, 0, "txtCentA_"},
    {"txtImporto02", "txtImporto02", Rule::Amount, 0, "txtCentB_"},
    {"txtTotale", "txtTotale", Rule::Amount, 0, "txtCentTot_"},
    {"txtData", "txtData", Rule::Date, 8},
};

QString Box(const char* base, int k, const QString& suffix) {
  return QString::fromLatin1(base) + QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')) + suffix;
}

}  // namespace

void FillF24Report(report::Report& report, const std::vector<QString>& copies, bool trailingBlank,
                   const F24CardTexts& card) {
  static constexpr int kDatePositions[] = {1, 2, 4, 5, 7, 8, 9, 10};
  for (const QString& suffix : copies) {
    for (const FillRow& row : kFill) {
      const QString text = Trim(card.value(QString::fromLatin1(row.edit)));
      const QString memo = QString::fromLatin1(row.memo) + suffix;
      switch (row.rule) {
        case Rule::Whole:
          report.setText(memo, text);
          break;
        case Rule::Boxes: {
          const QString padded = text + QString(row.boxes, u' ');
          for (int k = 1; k <= row.boxes; ++k) report.setText(Box(row.memo, k, suffix), MidStr(padded, k, 1));
          break;
        }
        case Rule::Date: {
          const QString padded = text + QString(10, u' ');
          for (int k = 1; k <= 8; ++k) report.setText(Box(row.memo, k, suffix), MidStr(padded, kDatePositions[k - 1], 1));
          break;
        }
        case Rule::Amount: {
          const QString padded = QString(15, u' ') + text;
          const QString cents = RightStr(padded, 2);
          report.setText(Box(row.cents, 1, suffix), cents.left(1));
          report.setText(Box(row.cents, 2, suffix), cents.mid(1, 1));
          report.setText(memo, LeftStr(RightStr(padded, 15), 12) + (trailingBlank ? QStringLiteral(" ") : QString()));
          break;
        }
      }
    }
  }
}

}  // namespace domarel::f24
