#pragma once
// Printing a report and writing it as a PDF file.

#include "common/report/PrintBackend.h"
#include "common/report/Report.h"

#include <QByteArray>
#include <QString>

namespace domarel::report {

inline const QString kNoPrinter = QStringLiteral("Nessuna stampante disponibile.");
inline const QString kPrintFailed = QStringLiteral("Impossibile avviare la stampa.");

// Prepares the report and prints it through the platform's print dialog (the
// user picks printer, copies and pages). False when the dialog was
// cancelled. Throws ReportError when there is no printer to print on or the
// print cannot start.
bool PrintReport(const Report& report);

// Prints through the print module: sets the printer up from request, shows
// the platform's print dialog and has draw paint the chosen pages. False when
// the dialog was cancelled. Throws ReportError when there is no printer to
// print on, the print cannot start, or the PDF file chosen in the dialog
// cannot be written (a previous file is then left as it was); an exception
// from draw passes through.
bool Print(const PrintRequest& request, const DrawOnPrinter& draw);

// Prepares the report and writes it as a PDF at path, replacing the file
// whole: on any failure a ReportError is thrown and a previous file is left
// as it was. Title, subject, author and creator come from the report's info.
void ExportReportPdf(const Report& report, const QString& path);

// The PDF of prepared pages, 300 dots per inch, with the document info.
QByteArray PdfDocument(const PreparedReport& prepared);

}  // namespace domarel::report
