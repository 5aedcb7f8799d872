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

  const report::Report& report_;
  report::PreparedReport prepared_;
  PreviewPages* view_;
  int current_ = 0;
  bool movingToPage_ = false;  // the scroll bar is being set to a page's top
  bool atPageTop_ = true;      // brought to the current page, not scrolled since
};

// Shows a report's pages in the preview window, modally.
void PreviewReport(QWidget* owner, const report::Report& report, const PreviewOptions& options);

}  // namespace domarel
