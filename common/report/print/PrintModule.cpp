// The print module: the toolkit's printer and print dialog, and the print
// that goes to a PDF file. It is loaded, with the print libraries, the first
// time something is printed.
#include "common/Platform.h"
#include "common/report/PrintBackend.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>

namespace {

using domarel::Platform;
using namespace domarel::report;

// A print to a PDF file is drawn into a temporary file beside the target and
// put in its place only when whole: not empty and ending with the PDF end
// marker. A print on paper is left alone.
class PdfFileOutput {
 public:
  // Points printer at the temporary file; false when it cannot be made.
  bool redirect(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return true;
    target_ = printer.outputFileName();
    temp_ = std::make_unique<QTemporaryFile>(target_ + QStringLiteral(".XXXXXX"));
    if (!temp_->open()) return false;
    temp_->close();
    printer.setOutputFileName(temp_->fileName());
    return true;
  }

  // After the painter has ended: checks the file and puts it in place; false,
  // with the previous file left whole, when it is not whole or cannot take
  // the place of the old one. An unfinished temporary file is removed.
  bool finish() {
    if (!temp_) return true;
    QFile written(temp_->fileName());
    const qint64 size = written.size();
    bool whole = false;
    if (size > 0 && written.open(QIODevice::ReadOnly) && written.seek(std::max<qint64>(0, size - 32)))
      whole = written.readAll().trimmed().endsWith("%%EOF");
    written.close();
    // The file keeps the permissions of the one it replaces.
    const QFile::Permissions permissions =
        QFile::exists(target_) ? QFile::permissions(target_)
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                     QFile::ReadGroup | QFile::ReadOther;
    if (!whole || !QFile::setPermissions(temp_->fileName(), permissions)) return false;
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(temp_->fileName().toStdU16String()),
                            std::filesystem::path(target_.toStdU16String()), error);
    return !error;
  }

  const QString& target() const { return target_; }

 private:
  QString target_;
  std::unique_ptr<QTemporaryFile> temp_;
};

class QtPrintBackend : public PrintBackend {
 public:
  bool runDialog(QPrinter& printer, QWidget* owner) override {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
  }

  PrintOutcome print(const PrintRequest& request, Platform& platform, const DrawOnPrinter& draw,
                     QString& file) override {
    QPrinter printer(QPrinter::HighResolution);
    if (!request.docName.isEmpty()) printer.setDocName(request.docName);
    if (!request.creator.isEmpty()) printer.setCreator(request.creator);
    if (request.pageSize) printer.setPageSize(*request.pageSize);
    if (request.orientation) printer.setPageOrientation(*request.orientation);
    printer.setFullPage(request.fullPage);
    if (request.pages > 0) printer.setFromTo(1, request.pages);
    printer.setCopyCount(request.copies);
    if (!platform.printDialog(printer)) return PrintOutcome::Cancelled;

    const bool noPrinters = QPrinterInfo::availablePrinters().isEmpty();
    const PrintOutcome refused = noPrinters ? PrintOutcome::NoPrinter : PrintOutcome::CannotStart;
    if (printer.outputFormat() == QPrinter::NativeFormat && (noPrinters || printer.printerName().isEmpty()))
      return PrintOutcome::NoPrinter;
    if (printer.outputFormat() == QPrinter::PdfFormat &&
        (printer.outputFileName().isEmpty() || QFileInfo(printer.outputFileName()).isDir()))
      return refused;

    PrintChoice choice;
    if (request.pages > 0) {
      choice.last = request.pages;
      if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        choice.first = std::max(1, printer.fromPage());
        choice.last = std::min(request.pages, std::max(printer.toPage(), choice.first));
      }
    }
    if (request.orientationAfterDialog) printer.setPageOrientation(*request.orientationAfterDialog);
    if (request.copiesAsPages) {
      choice.copies = printer.copyCount();
      printer.setCopyCount(1);
    }

    PdfFileOutput pdf;
    if (!pdf.redirect(printer)) {
      file = pdf.target();
      return PrintOutcome::CannotWrite;
    }
    QPainter painter;
    if (!painter.begin(&printer)) return refused;
    draw(painter, printer, choice);
    if (!painter.end()) return PrintOutcome::CannotStart;
    if (!pdf.finish()) {
      file = pdf.target();
      return PrintOutcome::CannotWrite;
    }
    return PrintOutcome::Printed;
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT PrintBackend* domarel_print_backend() {
  static QtPrintBackend backend;
  return &backend;
}
