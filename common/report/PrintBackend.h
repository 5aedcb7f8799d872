#pragma once
// Printing on paper goes through the print module: the toolkit's printer and
// print dialog live there, with the print libraries, and are loaded the first
// time something is printed, so those libraries never slow the start-up.
// This header is all the module and the program share: plain types and one
// interface, nothing to link.

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace domarel {
class Platform;
}

namespace domarel::report {

// What the printer is set to before its dialog shows.
struct PrintRequest {
  QString docName;
  QString creator;
  std::optional<QPageSize> pageSize;                // the printer's own when empty
  std::optional<QPageLayout::Orientation> orientation;
  bool fullPage = false;  // painted from the paper's corner, whatever margins the printer keeps
  int pages = 0;          // pages the user may pick a range of; 0: no range
  int copies = 1;         // copies preset in the dialog
  // Each copy the dialog returns is drawn as a page of its own (the printer
  // is told one copy).
  bool copiesAsPages = false;
  // The orientation the pages take whatever the dialog chose.
  std::optional<QPageLayout::Orientation> orientationAfterDialog;
};

// What the dialog settled: the pages to draw (from 1) and, when copies are
// drawn as pages, how many.
struct PrintChoice {
  int first = 1;
  int last = 1;
  int copies = 1;
};

// Draws the chosen pages; starting each page after the first (newPage) is
// the drawer's.
using DrawOnPrinter = std::function<void(QPainter&, QPagedPaintDevice&, const PrintChoice&)>;

enum class PrintOutcome {
  Printed,
  Cancelled,    // the dialog was cancelled
  NoPrinter,    // nothing to print on
  CannotStart,  // the print did not start or did not end
  CannotWrite,  // the PDF file chosen in the dialog could not be written
};

class PrintBackend {
 public:
  virtual ~PrintBackend() = default;
  // The toolkit's print dialog over printer; false when cancelled.
  virtual bool runDialog(QPrinter& printer, QWidget* owner) = 0;
  // Sets a printer up from request, shows platform's print dialog, checks
  // where the print goes and has draw paint it. A print sent to a PDF file
  // is drawn into a temporary file beside it and takes the file's place only
  // when whole, so a full disk never leaves an empty or cut PDF where a
  // previous one was; file then names that PDF. An exception thrown by draw
  // passes through, the temporary file removed.
  virtual PrintOutcome print(const PrintRequest& request, Platform& platform, const DrawOnPrinter& draw,
                             QString& file) = 0;
};

// The module's one entry point.
using PrintBackendFn = PrintBackend* (*)();
inline constexpr char kPrintModule[] = "domarel-print";
inline constexpr char kPrintFactory[] = "domarel_print_backend";

// The print module's backend, loaded on first use from the program's folder;
// nullptr when the module cannot be loaded.
PrintBackend* LoadedPrintBackend();
// Where the module is looked for instead of the program's folder (the tests
// run from folders of their own). Takes effect before the first load only.
void SetPrintModuleFolder(const QString& folder);

}  // namespace domarel::report
