/*
 * Turns a prepared report into output: pages sent to a loaded print backend, or a PDF written to a
 * file. Both paths paint every prepared page with RenderPage, giving it the paper's rectangle in
 * device pixels from the device's resolution, and set each page's orientation or layout before
 * starting it. For PDF, the writer's output is collected in memory. An incremental update carrying
 * a full info dictionary is then appended, and the bytes are written through QSaveFile and
 * CommitSaveFile.
 */
#include "ReportOutput.h"

#include "common/Clock.h"
#include "common/Platform.h"
#include "common/SaveFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

namespace domarel::report {
namespace {

// QPageSize is built from the portrait dimensions and the orientation turns it, so a landscape
// page of 297 × 210 mm becomes 210 × 297 plus Landscape. Margins are zero because pages are
// painted from the paper's corner.
QPageLayout LayoutOf(const PreparedPage& page) {
  const QSizeF portrait(std::min(page.paper.width(), page.paper.height()),
                        std::max(page.paper.width(), page.paper.height()));
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), page.orientation, QMarginsF(0, 0, 0, 0));
}

// Millimetres to device pixels: 210 mm at 300 dpi is 210 / 25.4 × 300 ≈ 2480.3.
QRectF PaperPixels(const PreparedPage& page, int dotsPerInch) {
  return QRectF(0, 0, page.paper.width() / 25.4 * dotsPerInch, page.paper.height() / 25.4 * dotsPerInch);
}

// The title, falling back to the report's name when the title is empty.
QString DocumentName(const ReportInfo& info) { return info.title.isEmpty() ? info.name : info.title; }

QString CannotWrite(const QString& path) {
  return QStringLiteral("Impossibile scrivere il file PDF:\n%1").arg(QDir::toNativeSeparators(path));
}

// A PDF text string: UTF-16 with its byte order mark, written in hex.
QByteArray PdfString(const QString& text) {
  // Each UTF-16 unit becomes four upper-case hex digits, so "é" gives <FEFF00E9>. A hex string
  // needs no escaping of parentheses or backslashes.
  QByteArray bytes("<FEFF");
  for (const QChar c : text) bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return bytes + '>';
}

// Appends an update to the document that gives it a complete info
// dictionary (the writer only stores title and creator). The earlier
// revision stays untouched, as PDF updates go.
void AddDocumentInfo(QByteArray& pdf, const ReportInfo& info) {
  // The last trailer must come before the last startxref; otherwise the writer's output has no
  // shape this code can extend.
  const qsizetype trailerAt = pdf.lastIndexOf("trailer");
  const qsizetype startAt = pdf.lastIndexOf("startxref");
  if (trailerAt < 0 || startAt < trailerAt) throw ReportError(QStringLiteral("Impossibile completare il file PDF."));
  const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
  const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
  const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
  const auto previous = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)"))
                            .match(QString::fromLatin1(pdf.mid(startAt)));
  if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch())
    throw ReportError(QStringLiteral("Impossibile completare il file PDF."));
  // The new info object takes the first unused object number, so /Size 12 gives object 12 and a
  // new /Size of 13.
  const int number = size.captured(1).toInt();

  if (!pdf.endsWith('\n')) pdf += '\n';
  // Byte offset of the new object, needed for its cross-reference entry.
  const qsizetype objectAt = pdf.size();
  pdf += QByteArray::number(number) + " 0 obj\n<<\n";
  const std::pair<const char*, QString> entries[] = {
      {"Title", info.title}, {"Subject", info.subject}, {"Author", info.author}, {"Creator", info.creator}};
  for (const auto& [key, value] : entries)
    if (!value.isEmpty()) pdf += "/" + QByteArray(key) + " " + PdfString(value) + "\n";
  const QString producer = info.producer.isEmpty() ? QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) : info.producer;
  pdf += "/Producer " + PdfString(producer) + "\n";
  const QDateTime now = Now();
  const int seconds = now.offsetFromUtc();
  // An offset of 3600 s gives +01'00'; -19800 s gives -05'30' (5 h, then 1800 s / 60 = 30 min).
  const QString offset = seconds == 0 ? QStringLiteral("Z")
                        : QStringLiteral("%1%2'%3'")
                              .arg(seconds < 0 ? u'-' : u'+')
                              .arg(std::abs(seconds) / 3600, 2, 10, QChar(u'0'))
                              .arg(std::abs(seconds) % 3600 / 60, 2, 10, QChar(u'0'));
  pdf += "/CreationDate (D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + offset.toLatin1() + ")\n";
  pdf += ">>\nendobj\n";
  const qsizetype xrefAt = pdf.size();
  pdf += "xref\n" + QByteArray::number(number) + " 1\n";
  // A cross-reference entry must be exactly 20 bytes: a 10-digit offset, " 00000 n " and a
  // newline.
  pdf += QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
  // /Prev chains readers back to the writer's own cross-reference. /Root is reused unchanged.
  pdf += "trailer\n<<\n/Size " + QByteArray::number(number + 1) + "\n/Root " + root.captured(1).toLatin1() +
         "\n/Info " + QByteArray::number(number) + " 0 R\n/Prev " + previous.captured(1).toLatin1() + "\n>>\n";
  // startxref now points at the appended section, so readers start from the update.
  pdf += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
}

}  // namespace

// CannotStart falls through to the generic failure after the switch. On CannotWrite the backend
// has set file to the path it could not write.
bool Print(const PrintRequest& request, const DrawOnPrinter& draw) {
  PrintBackend* backend = LoadedPrintBackend();
  if (!backend) throw ReportError(kPrintFailed);
  QString file;
  switch (backend->print(request, platform(), draw, file)) {
    case PrintOutcome::Printed:
      return true;
    case PrintOutcome::Cancelled:
      return false;
    case PrintOutcome::NoPrinter:
      throw ReportError(kNoPrinter);
    case PrintOutcome::CannotStart:
      break;
    case PrintOutcome::CannotWrite:
      throw ReportError(CannotWrite(file));
  }
  throw ReportError(kPrintFailed);
}

bool PrintReport(const Report& report) {
  const PreparedReport prepared = report.prepare();
  PrintRequest request;
  request.docName = DocumentName(prepared.info);
  request.creator = prepared.info.creator;
  // Paper and orientation only: the page is painted from the paper's corner,
  // whatever margins the printer keeps.
  request.pageSize = LayoutOf(prepared.pages.front()).pageSize();
  request.orientation = prepared.pages.front().orientation;
  request.fullPage = true;
  request.pages = int(prepared.pages.size());
  return Print(request, [&](QPainter& painter, QPagedPaintDevice& printer, const PrintChoice& choice) {
    // choice.first and choice.last count from 1; page n is prepared.pages[n - 1].
    for (int n = choice.first; n <= choice.last; ++n) {
      const PreparedPage& page = prepared.pages[size_t(n - 1)];
      // The first page is already open. Later pages get their orientation set before newPage so
      // the new page takes it; paper size stays that of the first prepared page.
      if (n > choice.first) {
        if (page.orientation != printer.pageLayout().orientation()) printer.setPageOrientation(page.orientation);
        if (!printer.newPage()) throw ReportError(kPrintFailed);
      }
      // Only the horizontal resolution is used, for both axes.
      RenderPage(painter, page, PaperPixels(page, printer.logicalDpiX()));
    }
  });
}

QByteArray PdfDocument(const PreparedReport& prepared) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // PaperPixels below reads this same resolution back, keeping page and painting in step.
    writer.setResolution(300);
    writer.setTitle(prepared.info.title);
    writer.setCreator(prepared.info.creator);
    writer.setPageLayout(LayoutOf(prepared.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) throw ReportError(QStringLiteral("Impossibile creare il documento PDF."));
    for (size_t i = 0; i < prepared.pages.size(); ++i) {
      const PreparedPage& page = prepared.pages[i];
      if (i > 0) {
        // The layout is set before newPage so the new page takes this page's size and orientation.
        writer.setPageLayout(LayoutOf(page));
        writer.newPage();
      }
      RenderPage(painter, page, PaperPixels(page, writer.resolution()));
    }
    if (!painter.end()) throw ReportError(QStringLiteral("Impossibile creare il documento PDF."));
  }
  QByteArray pdf = buffer.data();
  AddDocumentInfo(pdf, prepared.info);
  return pdf;
}

void ExportReportPdf(const Report& report, const QString& path) {
  // The whole document is built before the file is opened, so a failure while preparing or
  // painting leaves the path untouched.
  const QByteArray pdf = PdfDocument(report.prepare());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw ReportError(CannotWrite(path));
  // A short write and a failed commit are both reported as the file not being writable.
  if (file.write(pdf) != pdf.size() || !CommitSaveFile(file)) throw ReportError(CannotWrite(path));
}

}  // namespace domarel::report
