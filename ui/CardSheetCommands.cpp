// Stampa, Anteprima and PDF of a record card: the card sheet filled from the
// fields on screen.
#include "RecordCard.h"

#include "ReportPreview.h"
#include "common/TMisc.h"
#include "common/Clock.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/report/CardSheet.h"
#include "common/report/ReportOutput.h"

#include <QDateTime>

namespace domarel {
namespace {

// Builds the sheet anew from the card's spec and the values on screen, so each command outputs the
// fields as they stand at the click.
report::Report FilledSheet(const RecordCard& card) {
  report::Report sheet = report::CardSheetReport();
  std::array<QString, report::kCardSheetRows> captions;
  for (int k = 0; k < report::kCardSheetRows; ++k) captions[k] = QString::fromUtf8(card.spec().sheet[k].caption);
  // A positive sheetValueWidth overrides the width of every value memo, named by row from 1; zero
  // or less keeps the report's own widths.
  if (card.spec().sheetValueWidth > 0)
    for (int row = 1; row <= report::kCardSheetRows; ++row)
      sheet.memo(report::CardSheetValueName(row)).geometry.setWidth(card.spec().sheetValueWidth);
  report::FillCardSheet(sheet, QString::fromUtf8(card.spec().sheetTitle), captions, card.sheetValues(), Now());
  return sheet;
}

}  // namespace

void RecordCard::cmdStampaClick() {
  try {
    report::PrintReport(FilledSheet(*this));
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

void RecordCard::cmdAnteprimaClick() {
  try {
    report::Report sheet = FilledSheet(*this);
    PreviewOptions options;
    // One spec flag turns on both the page thumbnails and the navigator of the preview.
    options.thumbnails = spec_.previewNavigator;
    options.navigator = spec_.previewNavigator;
    PreviewReport(this, sheet, options);
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

void RecordCard::cmdPDFClick() {
  // Computed before the try because the path is used again after it, for the offer to open the
  // file.
  const QString path = ProgramPath(QString::fromLatin1(spec_.pdfFile));
  try {
    report::ExportReportPdf(FilledSheet(*this), path);
  } catch (const report::ReportError&) {
    // Any report error shows the fixed PDF failure text, not the error's own message, and returns
    // before the offer to open.
    ShowError(msg::kPdfFailed);
    return;
  }
  if (AskYesNo(msg::kPdfDone)) TMisc::OpenFile(path);
}

}  // namespace domarel
