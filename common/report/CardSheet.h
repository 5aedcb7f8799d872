#pragma once
// The card sheet: the one-page A4 sheet of the record on a card, a title,
// 24 rows of caption and value and a footer with the date and time of
// printing. Landlord, tenant and property cards each keep a copy of the
// template and fill it from the fields on screen.

#include "common/report/Report.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace domarel::report {

inline constexpr int kCardSheetRows = 24;

// The template: every object sits straight on the page (A4 portrait, 10 mm
// margins); objects imgLogo, txtTitolo, linSepara01, titCampo01..24,
// txtCampo01..24, linSepara02, txtCalce.
Report CardSheetReport();

// The names of row k (1 to 24).
QString CardSheetCaptionName(int row);
QString CardSheetValueName(int row);

// Fills the sheet: portrait page, title, the 24 captions and values (printed
// as they are) and the footer "Stampa eseguita in data dd/mm/yyyy alle ore
// hh:mm:ss". Each object is found by name and must be a text, or ReportError.
void FillCardSheet(Report& report, const QString& title, const std::array<QString, kCardSheetRows>& captions,
                   const std::array<QString, kCardSheetRows>& values, const QDateTime& now);

}  // namespace domarel::report
