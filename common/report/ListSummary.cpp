/*
 * Builds a one-band list print in A4 landscape. It has a slate title band, one master data band
 * whose single Courier memo holds every line, and a summary band with the date of printing. The
 * body memo's height is worked out from the number of lines, so the whole list sits in one memo
 * that the report's pagination can split between lines.
 */
#include "ListSummary.h"

namespace domarel::report {

Report ListSummaryReport(const QString& title, const QStringList& lines, const QDate& today) {
  Report report(QStringLiteral("Riepilogo dati"));
  report.info.name = QStringLiteral("Riepilogo dati");
  report.info.title = title;
  report.page.orientation = QPageLayout::Landscape;
  const QColor slate(0x70, 0x80, 0x90);

  Band& head = report.addBand(QStringLiteral("ReportTitle1"), BandKind::ReportTitle, Units(30.23624));
  Memo& titolo = head.addMemo(QStringLiteral("txtTitolo"), QRectF(Units(7.55906), Units(3.77953), Units(1031.81169), Units(18.89765)));
  titolo.font = {QStringLiteral("Verdana"), 9, true, false, false, Qt::white};
  titolo.fill = slate;
  titolo.hAlign = HAlign::Centre;
  titolo.vAlign = VAlign::Centre;
  titolo.wordWrap = false;
  titolo.setText(title);

  // The memo is given exactly one line pitch per line and the same pitch is set on the memo, so
  // each line fits and nothing is cut. The band is 10 units taller than the memo.
  const double memoHeight = Units(lines.size() * 12.822);
  Band& data = report.addBand(QStringLiteral("MasterData"), BandKind::MasterData, memoHeight + Units(10));
  Memo& body = data.addMemo(QStringLiteral("txtRiepilogo"), QRectF(Units(11.33859), 0, Units(1031.81169), memoHeight));
  body.font = {QStringLiteral("Courier New"), 8, false, false, false, Qt::black};
  body.wordWrap = false;
  body.linePitch = Units(12.822);
  // With zero padding, the lines start at the memo's top edge and the height worked out above
  // covers them exactly.
  body.padding = QMarginsF();
  body.setLines(lines);

  Band& foot = report.addBand(QStringLiteral("Footer1"), BandKind::ReportSummary, Units(30.23624));
  Memo& pagina = foot.addMemo(QStringLiteral("txtPagina"), QRectF(Units(11.33859), Units(7.55906), Units(1028.03216), Units(18.89765)));
  pagina.font = {QStringLiteral("Verdana"), 8, true, false, false, Qt::white};
  pagina.fill = slate;
  pagina.hAlign = HAlign::Centre;
  pagina.vAlign = VAlign::Centre;
  pagina.wordWrap = false;
  // Only the date goes in the footer; no time is printed.
  pagina.setText(QStringLiteral("Stampa eseguita in data ") + today.toString(QStringLiteral("dd/MM/yyyy")));
  return report;
}

}  // namespace domarel::report
