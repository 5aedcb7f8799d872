#pragma once
// Report templates built for tests: the list print laid out as the list
// dialogs lay it out (title band, one master data band whose memo holds every
// line, page footer), on A4 landscape.

#include "common/report/Report.h"

#include <QStringList>

namespace domarel::testing {

inline report::Report SampleListReport(const QStringList& lines, const QString& title = QStringLiteral("Riepilogo")) {
  using namespace domarel::report;
  const QColor slateGrey(0x70, 0x80, 0x90);
  Report report(QStringLiteral("Riepilogo dati"));
  report.info.title = title;
  report.page.orientation = QPageLayout::Landscape;

  Band& header = report.addBand(QStringLiteral("ReportTitle1"), BandKind::ReportTitle, Units(30.23624));
  Memo& titolo = header.addMemo(QStringLiteral("txtTitolo"),
                                QRectF(Units(7.55906), Units(3.77953), Units(1031.81169), Units(18.89765)));
  titolo.font = {QStringLiteral("Verdana"), 9, true, false, false, Qt::white};
  titolo.fill = slateGrey;
  titolo.hAlign = HAlign::Centre;
  titolo.vAlign = VAlign::Centre;
  titolo.wordWrap = false;
  titolo.setText(title);

  const double height = Units(12.822) * lines.size();
  Band& data = report.addBand(QStringLiteral("MasterData"), BandKind::MasterData, height + Units(10));
  Memo& body = data.addMemo(QStringLiteral("txtRiepilogo"), QRectF(Units(11.33859), 0, Units(1031.81169), height));
  body.font = {QStringLiteral("Courier New"), 8, false, false, false, Qt::black};
  body.wordWrap = false;
  body.linePitch = Units(12.822);
  body.setLines(lines);

  Band& footer = report.addBand(QStringLiteral("PageFooter1"), BandKind::PageFooter, Units(30.23624));
  Memo& pagina = footer.addMemo(QStringLiteral("txtPagina"),
                                QRectF(Units(11.33859), Units(7.55906), Units(1028.03216), Units(18.89765)));
  pagina.font = {QStringLiteral("Verdana"), 8, true, false, false, Qt::white};
  pagina.fill = slateGrey;
  pagina.hAlign = HAlign::Centre;
  pagina.vAlign = VAlign::Centre;
  pagina.wordWrap = false;
  pagina.setText(QStringLiteral("Stampa eseguita in data 05/03/2024"));
  return report;
}

// Numbered list lines of a fixed width, easy to find again in a PDF's text.
inline QStringList NumberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i)
    lines << QStringLiteral("Riga %1  Rossi Mario          Via Roma 12, Forl\u00ec           \u20ac 1.234,56")
                 .arg(i, 3, 10, QChar(u'0'));
  return lines;
}

}  // namespace domarel::testing
