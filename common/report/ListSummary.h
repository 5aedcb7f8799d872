#pragma once
// The print of a result list: a title, every list line in one body memo that
// continues on the next pages, and a closing line with the date.

#include "common/report/Report.h"

#include <QDate>
#include <QStringList>

namespace domarel::report {

// A4 landscape, 10 mm margins: the title band (txtTitolo), the master data
// band with txtRiepilogo (Courier New 8, no word wrap, 12.822 units a line,
// the band 10 units taller) and the closing band with txtPagina
// "Stampa eseguita in data dd/mm/yyyy".
Report ListSummaryReport(const QString& title, const QStringList& lines, const QDate& today);

}  // namespace domarel::report
