#pragma once
// Printing a report and writing it as a PDF file.

#include "common/report/Report.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QPrinter;
class QTemporaryFile;

namespace domarel::report {

inline const QString kNoPrinter = QStringLiteral("Nessuna stampante disponibile.");
inline const QString kPrintFailed = QStringLiteral("Impossibile avviare la stampa.");

// Prepares the report and prints it through the platform's print dialog (the
// user picks printer, copies and pages). False when the dialog was
// cancelled. Throws ReportError when there is no printer to print on or the
// print cannot start.
bool PrintReport(const Report& report);

// A print that the print dialog sends to a PDF file is drawn into a
// temporary file beside it and put in the file's place only when it is whole
// (not empty, ending with the PDF end marker): a full disk never leaves an
// empty or cut PDF where a previous one was. A print on paper is left alone.
class PdfFileOutput {
 public:
  // Points printer at the temporary file; throws ReportError when it cannot
  // be made.
  explicit PdfFileOutput(QPrinter& printer);
  ~PdfFileOutput();
  PdfFileOutput(const PdfFileOutput&) = delete;
  PdfFileOutput& operator=(const PdfFileOutput&) = delete;
  // After the painter has ended: checks the file and puts it in place;
  // throws ReportError, with the previous file left whole, when it is not
  // whole or cannot take the place of the old one.
  void finish();

 private:
  QString target_;
  std::unique_ptr<QTemporaryFile> temp_;
};

// Prepares the report and writes it as a PDF at path, replacing the file
// whole: on any failure a ReportError is thrown and a previous file is left
// as it was. Title, subject, author and creator come from the report's info.
void ExportReportPdf(const Report& report, const QString& path);

// The PDF of prepared pages, 300 dots per inch, with the document info.
QByteArray PdfDocument(const PreparedReport& prepared);

}  // namespace domarel::report
