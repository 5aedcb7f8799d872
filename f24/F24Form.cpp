#include "F24Form.h"

#include "common/Text.h"

#include <QPainter>

namespace domarel::f24 {
namespace {

using report::HAlign;
using report::Units;

constexpr double kPageWidth = 793.700787;    // units
constexpr double kPageHeight = 1122.519685;  // units

// The form's printed texts: captions and headings, in report units.
struct Caption {
  double left, top, width, height;
  double pointSize;
  bool bold;
  HAlign align;
  const char* text;
};

// Frames, rules (a frame of no height) and shaded heading strips.
struct Frame {
  double left, top, width, height;
  bool shaded;
};

// Boxes printed without a memo: the treasury section's further rows, the
// office and deed codes, the bank's codes in the payment details.
struct BoxRow {
  int count;
  double top, firstLeft, step, width, height;
};

constexpr double kCaption = 5.5;  // pt

const Caption kCaptions[] = {
    {22.68, 22.68, 300, 16, 9, true, HAlign::Left, "MODELLO DI PAGAMENTO UNIFICATO"},
    {457.32, 22.68, 313.7, 16, 9, true, HAlign::Left, "Mod. F24 Versamenti con elementi identificativi"},
    {260, 57.5, 192, 14, 7, true, HAlign::Right, "DELEGA IRREVOCABILE A:"},
    {457.32, 77, 120, 12, kCaption, true, HAlign::Left, "AGENZIA"},
    {706.77, 77, 52.91, 12, kCaption, true, HAlign::Left, "PROV."},
    {457.32, 111, 313, 12, kCaption, true, HAlign::Left, "PER L'ACCREDITO ALLA TESORERIA COMPETENTE"},
    // Taxpayer.
    {26, 125.5, 300, 12, 7, true, HAlign::Left, "CONTRIBUENTE"},
    {26, 144, 125, 14, kCaption, true, HAlign::Left, "CODICE FISCALE"},
    {26, 176, 125, 14, kCaption, true, HAlign::Left, "DATI ANAGRAFICI"},
    {154.96, 161.5, 389, 12, kCaption, false, HAlign::Left, "cognome, denominazione o ragione sociale"},
    {558.61, 161.5, 197, 12, kCaption, false, HAlign::Left, "nome"},
    {154.96, 195, 140, 12, kCaption, false, HAlign::Left, "data di nascita"},
    {300, 195, 72, 12, kCaption, false, HAlign::Centre, "sesso (M o F)"},
    {366.61, 195, 340, 12, kCaption, false, HAlign::Left, "comune (o Stato estero) di nascita"},
    {716, 195, 48, 12, kCaption, false, HAlign::Centre, "prov."},
    {26, 240, 125, 14, kCaption, true, HAlign::Left, "DOMICILIO FISCALE"},
    {154.96, 227.5, 276, 10.5, kCaption, false, HAlign::Left, "comune"},
    {438, 227.5, 48, 10.5, kCaption, false, HAlign::Centre, "prov."},
    {491.34, 227.5, 265, 10.5, kCaption, false, HAlign::Left, "via e numero civico"},
    {26, 264, 220, 24, kCaption, true, HAlign::Left,
     "CODICE FISCALE del coobbligato, erede, genitore, tutore o curatore fallimentare"},
    {590, 274, 126, 12, kCaption, false, HAlign::Right, "codice identificativo"},
    // Treasury section.
    {26, 331.5, 400, 12, 7, true, HAlign::Left, "SEZIONE ERARIO ED ALTRO"},
    {36, 402, 32, 12, kCaption, false, HAlign::Centre, "tipo"},
    {78.61, 402, 322.4, 12, kCaption, false, HAlign::Centre, "elementi identificativi"},
    {411.97, 402, 57.45, 12, kCaption, false, HAlign::Centre, "codice"},
    {476, 396, 66, 19, kCaption, false, HAlign::Centre, "anno di riferimento"},
    {551.81, 402, 215, 12, kCaption, false, HAlign::Centre, "importi a debito versati"},
    {78.61, 485, 80, 12, kCaption, false, HAlign::Left, "codice ufficio"},
    {170, 485, 200, 12, kCaption, false, HAlign::Left, "codice atto"},
    // Final balance.
    {330, 928.5, 236, 14, 7, true, HAlign::Right, "SALDO FINALE   EURO"},
    // Payment details and signature.
    {26, 983.5, 740, 12, 6.5, true, HAlign::Left,
     "ESTREMI DEL VERSAMENTO (DA COMPILARE A CURA DI BANCA/POSTE/AGENTE DELLA RISCOSSIONE)"},
    {40.06, 1007, 150, 12, kCaption, true, HAlign::Left, "DATA"},
    {215, 1007, 90, 12, kCaption, true, HAlign::Left, "AZIENDA"},
    {310, 1007, 90, 12, kCaption, true, HAlign::Left, "CAB/SPORTELLO"},
    {430, 1007, 330, 12, kCaption, true, HAlign::Left, "FIRMA"},
};

const Frame kFrames[] = {
    // Delegation.
    {22.68, 45, 748.35, 0, false},
    // Taxpayer.
    {22.68, 124, 748.35, 172, false},
    {22.68, 124, 748.35, 13.5, true},
    {22.68, 199, 125, 0, false},
    {22.68, 259, 748.35, 0, false},
    // Treasury.
    {22.68, 330, 748.35, 190, false},
    {22.68, 330, 748.35, 13.5, true},
    // Final balance.
    {22.68, 915, 748.35, 40, false},
    // Payment details.
    {22.68, 982, 748.35, 70, false},
    {22.68, 982, 748.35, 13.5, true},
    {430, 1037.85, 330, 0, false},
};

const BoxRow kBoxRows[] = {
    // The treasury section's further rows: type, elements, code, year.
    {1, 449.38, 44.98, 0, 15.12, 15.87},
    {17, 449.38, 78.61, (385.89 - 78.61) / 16, 15.12, 15.87},
    {1, 449.38, 411.97, 0, 57.45, 15.87},
    {1, 449.38, 480.00, 0, 57.45, 15.87},
    {1, 465.63, 44.98, 0, 15.12, 15.87},
    {17, 465.63, 78.61, (385.89 - 78.61) / 16, 15.12, 15.87},
    {1, 465.63, 411.97, 0, 57.45, 15.87},
    {1, 465.63, 480.00, 0, 57.45, 15.87},
    // Office and deed codes.
    {3, 498, 78.61, 19.3, 15.12, 15.87},
    {11, 498, 170, 19.3, 15.12, 15.87},
    // The bank's codes.
    {5, 1021.98, 215, 17, 15.12, 15.87},
    {5, 1021.98, 310, 17, 15.12, 15.87},
};

// An amount: the euro box and its two cent boxes on one line. The cent
// boxes stand closer than they are wide and the first one almost touches
// the euro box, so they are drawn as one frame with a divider in the middle
// of each meeting, never as two strokes side by side.
struct AmountFrame {
  double top, height, euroLeft, euroWidth, centLeft, centStep, centWidth;
};

const AmountFrame kAmountFrames[] = {
    {419.53, 12.09, 551.81, 195.02, 747.59, 9.07, 9.83},  // line 1
    {434.65, 12.09, 551.81, 195.02, 747.59, 9.07, 9.83},  // line 2
    {451.5, 12.09, 551.81, 195.02, 747.59, 9.07, 9.83},   // the further rows
    {467.5, 12.09, 551.81, 195.02, 747.59, 9.07, 9.83},
    {929.76, 12.09, 570.71, 176.13, 748.35, 9.07, 9.83},  // final balance
};

// The memos an amount frame draws.
bool InAmountFrame(const F24Group& g) {
  const QLatin1String base(g.base);
  return base.startsWith(QLatin1String("txtImporto")) || base.startsWith(QLatin1String("txtCent")) ||
         base == QLatin1String("txtTotale");
}

// The copy caption at the foot of each printed page.
const char* const kCopyCaptions[] = {
    "PRIMA COPIA PER LA BANCA, LE POSTE O L'AGENTE DELLA RISCOSSIONE",
    "SECONDA COPIA PER LA BANCA, LE POSTE O L'AGENTE DELLA RISCOSSIONE",
    "COPIA PER IL SOGGETTO CHE EFFETTUA IL VERSAMENTO",
};

QRectF Mm(double left, double top, double width, double height) {
  return QRectF(Units(left), Units(top), Units(width), Units(height));
}

void DrawCaption(QPainter& painter, const Caption& c, const QString& text) {
  report::Memo memo(QString(), Mm(c.left, c.top, c.width, c.height), text);
  memo.font.family = QStringLiteral("Arial");
  memo.font.pointSize = c.pointSize;
  memo.font.bold = c.bold;
  memo.hAlign = c.align;
  memo.padding = QMarginsF(0, Units(1), 0, 0);
  report::DrawMemo(painter, memo);
}

void StrokeBox(QPainter& painter, const QRectF& rect) {
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect);
}

// The whole form of one copy, drawn in millimetres from the sheet's corner.
void DrawForm(QPainter& painter, const QRectF& box, const QString& copyCaption) {
  painter.translate(box.topLeft());
  const QColor ink(0x20, 0x20, 0x20);
  QPen pen(ink, Units(0.75));
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  for (const Frame& f : kFrames) {
    const QRectF rect = Mm(f.left, f.top, f.width, f.height);
    if (f.height == 0) {
      painter.drawLine(rect.topLeft(), rect.topRight());
    } else if (f.shaded) {
      painter.fillRect(rect, QColor(0xd9, 0xd9, 0xd9));
      StrokeBox(painter, rect);
    } else {
      StrokeBox(painter, rect);
    }
  }
  for (const F24Memo& m : F24Memos())
    if (!InAmountFrame(*m.group)) StrokeBox(painter, m.rect);
  for (const AmountFrame& a : kAmountFrames) {
    const double right = a.centLeft + a.centStep + a.centWidth;
    StrokeBox(painter, Mm(a.euroLeft, a.top, right - a.euroLeft, a.height));
    const double dividers[] = {(a.euroLeft + a.euroWidth + a.centLeft) / 2,
                               (a.centLeft + a.centWidth + a.centLeft + a.centStep) / 2};
    for (const double x : dividers) painter.drawLine(QLineF(Mm(x, a.top, 0, 0).topLeft(), Mm(x, a.top + a.height, 0, 0).topLeft()));
  }
  for (const BoxRow& row : kBoxRows)
    for (int k = 0; k < row.count; ++k)
      StrokeBox(painter, Mm(row.firstLeft + k * row.step, row.top, row.width, row.height));
  for (const Caption& c : kCaptions) DrawCaption(painter, c, QString::fromUtf8(c.text));
  if (!copyCaption.isEmpty())
    DrawCaption(painter, {22.68, 1066, 748.35, 16, 8, true, HAlign::Centre, nullptr}, copyCaption);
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
