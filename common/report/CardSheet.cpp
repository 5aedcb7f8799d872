/*
 * Builds the information-sheet report: a portrait page with a drawn folder icon, an orange title
 * bar, kCardSheetRows pairs of caption and value boxes, and an orange footer. CardSheetReport lays
 * out the boxes once with placeholder text. FillCardSheet then finds them by the names
 * CardSheetCaptionName and CardSheetValueName produce, so both must use the same names.
 */
#include "CardSheet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace domarel::report {
namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

// The yellow folder of the sheet's corner, drawn on a 34 x 26 grid scaled
// into the box with its proportions kept.
void DrawFolder(QPainter& painter, const QRectF& box) {
  // The scale is uniform and taken from the smaller ratio: the 17 x 13 box of imgLogo gives
  // min(0.5, 0.5) = 0.5 and is filled exactly.
  const double scale = std::min(box.width() / 34.0, box.height() / 26.0);
  painter.translate(box.topLeft());
  painter.scale(scale, scale);
  const QColor edge(0xB0, 0x7A, 0x00);
  QPen pen(edge, 0.6);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);

  QPainterPath back;
  back.moveTo(2, 4);
  back.quadTo(2, 2.5, 3.5, 2.5);
  back.lineTo(11, 2.5);
  back.lineTo(13.5, 5.5);
  back.lineTo(30.5, 5.5);
  back.quadTo(32, 5.5, 32, 7);
  back.lineTo(32, 23.5);
  back.lineTo(2, 23.5);
  back.closeSubpath();
  painter.setBrush(QColor(0xF0, 0xB4, 0x10));
  painter.drawPath(back);

  // Drawing order matters: first the back, then a white sheet, then the front, which is drawn last
  // so it covers the lower part of the sheet.
  painter.setBrush(Qt::white);
  painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0.4));
  painter.drawRect(QRectF(5, 7.5, 24, 10));

  QPainterPath front;
  front.moveTo(5.5, 11);
  front.lineTo(33.5, 11);
  front.lineTo(31, 23.5);
  front.lineTo(1.5, 23.5);
  front.closeSubpath();
  QLinearGradient light(0, 11, 0, 23.5);
  light.setColorAt(0, QColor(0xFF, 0xE0, 0x6A));
  light.setColorAt(1, QColor(0xFF, 0xC8, 0x20));
  painter.setBrush(light);
  painter.setPen(pen);
  painter.drawPath(front);
}

// Every text box gets Arial, vertical centring and no word wrap; fill is passed through as given,
// and the value boxes pass std::nullopt.
Memo& AddText(Report& report, const QString& name, const QRectF& geometry, const QString& text, double points,
              std::optional<QColor> fill, QColor colour, HAlign hAlign) {
  Memo& memo = report.addMemo(name, geometry, text);
  memo.font.family = QStringLiteral("Arial");
  memo.font.pointSize = points;
  memo.font.colour = colour;
  memo.fill = fill;
  memo.hAlign = hAlign;
  memo.vAlign = VAlign::Centre;
  memo.wordWrap = false;
  return memo;
}

// Rows start at 24 and are 10 apart, leaving 4 between boxes 6 high: row 1 is at 24 and row 3 at
// 44.
double RowTop(int row) { return 24 + 10 * (row - 1); }

}  // namespace

// Row numbers take two digits, so row 7 gives "titCampo07".
QString CardSheetCaptionName(int row) {
  return QStringLiteral("titCampo%1").arg(row, 2, 10, QChar(u'0'));
}

QString CardSheetValueName(int row) {
  return QStringLiteral("txtCampo%1").arg(row, 2, 10, QChar(u'0'));
}

Report CardSheetReport() {
  Report report(QStringLiteral("Scheda informativa"));
  report.info.author = QStringLiteral("Velmora");
  report.info.title = QStringLiteral("Scheda informativa");
  report.info.subject = QStringLiteral("Scheda informativa");
  report.info.creator = QStringLiteral("Velmora");
  report.page.paper = QSizeF(210, 297);
  report.page.orientation = QPageLayout::Portrait;
  report.page.margins = QMarginsF(10, 10, 10, 10);

  report.addPicture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13)).setDrawing(DrawFolder);
  AddText(report, QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), QStringLiteral("Titolo scheda"), 16,
          kDarkOrange, Qt::white, HAlign::Centre);
  report.addLine(QStringLiteral("linSepara01"), 23, 16, 165);
  // Both boxes of a row show "Campo N" until FillCardSheet replaces it.
  for (int row = 1; row <= kCardSheetRows; ++row) {
    const QString design = QStringLiteral("Campo %1").arg(row);
    AddText(report, CardSheetCaptionName(row), QRectF(3, RowTop(row), 52, 6), design, 9, kTeal, Qt::white,
            HAlign::Left);
    AddText(report, CardSheetValueName(row), QRectF(60, RowTop(row), 129, 6), design, 10, std::nullopt, Qt::black,
            HAlign::Left);
  }
  report.addLine(QStringLiteral("linSepara02"), 3, 265, 185);
  AddText(report, QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), QStringLiteral("Termine scheda"), 10,
          kDarkOrange, Qt::white, HAlign::Centre);
  return report;
}

void FillCardSheet(Report& report, const QString& title, const std::array<QString, kCardSheetRows>& captions,
                   const std::array<QString, kCardSheetRows>& values, const QDateTime& now) {
  // Orientation is set again on each fill, so a report changed elsewhere still prints in portrait.
  report.page.orientation = QPageLayout::Portrait;
  report.setText(QStringLiteral("txtTitolo"), title);
  for (int row = 1; row <= kCardSheetRows; ++row) {
    report.setText(CardSheetCaptionName(row), captions[size_t(row - 1)]);
    report.setText(CardSheetValueName(row), values[size_t(row - 1)]);
  }
  // The print date and time come from now, which the caller supplies, in the formats dd/MM/yyyy
  // and HH:mm:ss.
  report.setText(QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data ") +
                                                 now.date().toString(QStringLiteral("dd/MM/yyyy")) +
                                                 QStringLiteral(" alle ore ") +
                                                 now.time().toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace domarel::report
