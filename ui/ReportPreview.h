#pragma once
// The preview window of a report: its pages on screen, zoom, full screen,
// printing, and optionally thumbnails and a page navigator.

#include "common/report/Report.h"

#include <QDialog>
#include <QHash>
#include <QImage>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace domarel {

struct PreviewOptions {
  bool thumbnails = false;  // a panel of page thumbnails
  bool navigator = false;   // first, previous, next, last and the page number
};

class PreviewPages;

class TReportPreview : public QDialog {
  Q_OBJECT
 public:
  TReportPreview(QWidget* owner, const report::Report& report, report::PreparedReport pages,
                 const PreviewOptions& options);

  int pageCount() const;
  int currentPage() const;  // 0-based
  int zoom() const;         // percent of the real size
  void setZoom(int percent);
  void goToPage(int index);
  void fitWidth();

  QPushButton* btnStampa;
  QPushButton* btnZoomPiu;
  QPushButton* btnZoomMeno;
  QPushButton* btnAdattaLarghezza;
  QPushButton* btnSchermoIntero;
  QPushButton* btnChiudi;
  QLabel* lblZoom;
  QScrollArea* scrPagine;
  // With the navigator only.
  QPushButton* btnPrimaPagina = nullptr;
  QPushButton* btnPaginaPrecedente = nullptr;
  QPushButton* btnPaginaSuccessiva = nullptr;
  QPushButton* btnUltimaPagina = nullptr;
  QSpinBox* txtPagina = nullptr;
  QLabel* lblPagine = nullptr;
  // With the thumbnails only.
  QListWidget* lstMiniature = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void print();
  void toggleFullScreen(bool on);
  void pageChanged();
  void showPageTop();
  void showEnd();
  void showPart(int position, int page);
  void pageDown();
  void pageUp();
  void setScroll(int position);
  int slotTop(int page) const;
  int slotEnd(int page) const;
  int slotAt(int position) const;

  // What the view keeps in sight while its room changes (a scroll bar coming
  // or going, a new size of the window) until the user scrolls by hand.
  enum class Hold { Nothing, PageTop, End };

  const report::Report& report_;
  report::PreparedReport prepared_;
  PreviewPages* view_;
  int current_ = 0;
  bool moving_ = false;  // the scroll bar is being set by a move of the window's own
  Hold hold_ = Hold::PageTop;
};

// Shows a report's pages in the preview window, modally.
void PreviewReport(QWidget* owner, const report::Report& report, const PreviewOptions& options);

}  // namespace domarel
