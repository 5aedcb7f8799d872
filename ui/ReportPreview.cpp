#include "ReportPreview.h"

#include "Forms.h"
#include "Widgets.h"
#include "common/Platform.h"
#include "common/report/ReportOutput.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>

namespace domarel {

namespace {
constexpr std::array<int, 9> kZoomSteps = {25, 50, 75, 100, 125, 150, 200, 300, 400};
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 800;
constexpr int kGap = 12;  // pixels around and between pages
constexpr int kThumbnailWidth = 110;

// How far PageDown and PageUp move the view: its height less a tenth, so that
// the line cut at its edge is read whole after the move.
int ViewStep(int height) { return std::max(1, height - height / 10); }
}  // namespace

// The pages one under the other, each painted from an image rendered at the
// zoom in use; only the pages in sight are rendered.
class PreviewPages : public QWidget {
 public:
  PreviewPages(const report::PreparedReport& prepared, QWidget* parent) : QWidget(parent), prepared_(prepared) {
    setObjectName(QStringLiteral("pnlPagine"));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(back);
    relayout();
  }

  int zoom() const { return zoom_; }
  void setZoom(int percent) {
    if (percent == zoom_) return;
    zoom_ = percent;
    cache_.clear();
    relayout();
    update();
  }

  // Pixels per millimetre at the zoom in use.
  double scale() const { return std::max(1, logicalDpiX()) / 25.4 * zoom_ / 100.0; }
  QRect pageRect(int index) const { return rects_.value(index); }
  int widestPage() const {  // millimetres
    double widest = 0;
    for (const auto& page : prepared_.pages) widest = std::max(widest, page.paper.width());
    return int(std::ceil(widest));
  }
  // The page under a point, or the nearest one.
  int pageAt(int y) const {
    for (int i = 0; i < rects_.size(); ++i)
      if (y < rects_[i].bottom() + kGap) return i;
    return int(rects_.size()) - 1;
  }
  // The image shown for a page (rendered on demand).
  QImage image(int index) {
    auto found = cache_.find(index);
    if (found != cache_.end()) return *found;
    if (cache_.size() >= 8) cache_.clear();
    const qreal ratio = devicePixelRatioF();
    QImage image = report::RenderPageImage(prepared_.pages[size_t(index)], scale() * 25.4 * ratio);
    image.setDevicePixelRatio(ratio);
    cache_.insert(index, image);
    return image;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    Guarded([&] {
      QPainter painter(this);
      for (int i = 0; i < rects_.size(); ++i) {
        const QRect& rect = rects_[i];
        if (!rect.adjusted(0, 0, 3, 3).intersects(event->rect())) continue;
        painter.fillRect(rect.translated(3, 3), QColor(0x40, 0x40, 0x40));
        painter.drawImage(rect, image(i));
      }
    });
  }

 private:
  void relayout() {
    rects_.clear();
    const double s = scale();
    const int width = int(std::ceil(widestPage() * s)) + 2 * kGap;
    int y = kGap;
    for (const auto& page : prepared_.pages) {
      const QSize size(qRound(page.paper.width() * s), qRound(page.paper.height() * s));
      rects_.push_back(QRect(QPoint((width - size.width()) / 2, y), size));
      y += size.height() + kGap;
    }
    resize(width, y);
  }

  const report::PreparedReport& prepared_;
  int zoom_ = 100;
  QList<QRect> rects_;
  QHash<int, QImage> cache_;
};

namespace {
QPushButton* Button(const QString& name, const QString& text, const QString& tip, QWidget* parent) {
  auto* button = NamedButton(name, text, parent);
  button->setToolTip(tip);
  button->setFocusPolicy(Qt::TabFocus);
  // A sign (zoom, page arrows) takes the room of the sign, not that of a
  // word, so that the bar fits a small screen.
  if (text.size() <= 2) {
    const QFontMetrics metrics = button->fontMetrics();
    button->setFixedWidth(metrics.horizontalAdvance(text) + metrics.height() + 8);
  }
  return button;
}
}  // namespace

TReportPreview::TReportPreview(QWidget* owner, const report::Report& report, report::PreparedReport pages,
                               const PreviewOptions& options)
    : QDialog(owner), report_(report), prepared_(std::move(pages)) {
  setObjectName(QStringLiteral("frmAnteprima"));
  setWindowTitle(QStringLiteral("Anteprima di stampa"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);

  btnStampa = Button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QStringLiteral("Stampa il documento"), this);
  btnZoomMeno = Button(QStringLiteral("btnZoomMeno"), QStringLiteral("\u2212"), QStringLiteral("Riduci"), this);
  lblZoom = new QLabel(this);
  lblZoom->setObjectName(QStringLiteral("lblZoom"));
  lblZoom->setMinimumWidth(44);
  lblZoom->setAlignment(Qt::AlignCenter);
  btnZoomPiu = Button(QStringLiteral("btnZoomPiu"), QStringLiteral("+"), QStringLiteral("Ingrandisci"), this);
  btnAdattaLarghezza = Button(QStringLiteral("btnAdattaLarghezza"), QStringLiteral("Larghezza pagina"),
                              QStringLiteral("Adatta alla larghezza della finestra"), this);
  btnSchermoIntero = Button(QStringLiteral("btnSchermoIntero"), QStringLiteral("Schermo intero"),
                            QStringLiteral("Schermo intero"), this);
  btnSchermoIntero->setCheckable(true);
  btnChiudi = Button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QStringLiteral("Chiudi l'anteprima"), this);

  auto* bar = new QHBoxLayout;
  bar->addWidget(btnStampa);
  bar->addSpacing(16);
  bar->addWidget(btnZoomMeno);
  bar->addWidget(lblZoom);
  bar->addWidget(btnZoomPiu);
  bar->addWidget(btnAdattaLarghezza);
  if (options.navigator) {
    btnPrimaPagina = Button(QStringLiteral("btnPrimaPagina"), QStringLiteral("|\u25c0"), QStringLiteral("Prima pagina"), this);
    btnPaginaPrecedente = Button(QStringLiteral("btnPaginaPrecedente"), QStringLiteral("\u25c0"),
                                 QStringLiteral("Pagina precedente"), this);
    txtPagina = new QSpinBox(this);
    txtPagina->setObjectName(QStringLiteral("txtPagina"));
    txtPagina->setRange(1, pageCount());
    lblPagine = new QLabel(QStringLiteral("di %1").arg(pageCount()), this);
    lblPagine->setObjectName(QStringLiteral("lblPagine"));
    btnPaginaSuccessiva = Button(QStringLiteral("btnPaginaSuccessiva"), QStringLiteral("\u25b6"),
                                 QStringLiteral("Pagina successiva"), this);
    btnUltimaPagina = Button(QStringLiteral("btnUltimaPagina"), QStringLiteral("\u25b6|"), QStringLiteral("Ultima pagina"), this);
    bar->addSpacing(16);
    bar->addWidget(btnPrimaPagina);
    bar->addWidget(btnPaginaPrecedente);
    bar->addWidget(txtPagina);
    bar->addWidget(lblPagine);
    bar->addWidget(btnPaginaSuccessiva);
    bar->addWidget(btnUltimaPagina);
  }
  bar->addStretch();
  bar->addWidget(btnSchermoIntero);
  bar->addWidget(btnChiudi);

  scrPagine = new QScrollArea(this);
  scrPagine->setObjectName(QStringLiteral("scrPagine"));
  scrPagine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scrPagine->setBackgroundRole(QPalette::Dark);
  view_ = new PreviewPages(prepared_, scrPagine);
  scrPagine->setWidget(view_);

  auto* body = new QHBoxLayout;
  if (options.thumbnails) {
    lstMiniature = new QListWidget(this);
    lstMiniature->setObjectName(QStringLiteral("lstMiniature"));
    lstMiniature->setViewMode(QListView::ListMode);
    lstMiniature->setFlow(QListView::TopToBottom);
    lstMiniature->setIconSize(QSize(kThumbnailWidth, kThumbnailWidth * 3 / 2));
    lstMiniature->setFixedWidth(kThumbnailWidth + 60);
    for (int i = 0; i < pageCount(); ++i) {
      const auto& page = prepared_.pages[size_t(i)];
      const QImage thumbnail = report::RenderPageImage(page, kThumbnailWidth / (page.paper.width() / 25.4));
      auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)), QString::number(i + 1), lstMiniature);
      item->setTextAlignment(Qt::AlignHCenter);
    }
    body->addWidget(lstMiniature);
  }
  body->addWidget(scrPagine, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addLayout(body, 1);

  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { print(); }));
  connect(btnZoomPiu, &QPushButton::clicked, this, Safe([this] {
            const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom());
            setZoom(next == kZoomSteps.end() ? zoom() : *next);
          }));
  connect(btnZoomMeno, &QPushButton::clicked, this, Safe([this] {
            auto below = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom());
            setZoom(below == kZoomSteps.begin() ? zoom() : *std::prev(below));
          }));
  connect(btnAdattaLarghezza, &QPushButton::clicked, this, Safe([this] { fitWidth(); }));
  connect(btnSchermoIntero, &QPushButton::toggled, this, [this](bool on) { Guarded([&] { toggleFullScreen(on); }); });
  connect(btnChiudi, &QPushButton::clicked, this, Safe([this] { reject(); }));
  // Scrolled by the user, the view makes the page in sight the one in use;
  // brought to a page or to the end, it keeps that in sight while its room
  // changes (a scroll bar coming or going, a new size of the window).
  connect(scrPagine->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    Guarded([&] {
      if (hold_ == Hold::PageTop) showPageTop();
      if (hold_ == Hold::End) setScroll(scrPagine->verticalScrollBar()->maximum());
    });
  });
  connect(scrPagine->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
    if (moving_) return;
    hold_ = Hold::Nothing;
    Guarded([&] {
      const QScrollBar* bar = scrPagine->verticalScrollBar();
      int page = view_->pageAt(bar->value() + scrPagine->viewport()->height() / 3);
      if (bar->value() >= bar->maximum() && bar->maximum() > 0) page = pageCount() - 1;
      if (page != current_) {
        current_ = page;
        pageChanged();
      }
    });
  });
  if (options.navigator) {
    connect(btnPrimaPagina, &QPushButton::clicked, this, Safe([this] { goToPage(0); }));
    connect(btnPaginaPrecedente, &QPushButton::clicked, this, Safe([this] { goToPage(currentPage() - 1); }));
    connect(btnPaginaSuccessiva, &QPushButton::clicked, this, Safe([this] { goToPage(currentPage() + 1); }));
    connect(btnUltimaPagina, &QPushButton::clicked, this, Safe([this] { goToPage(pageCount() - 1); }));
    connect(txtPagina, &QSpinBox::valueChanged, this, [this](int value) { Guarded([&] { goToPage(value - 1); }); });
  }
  // The page keys move through the pages wherever the focus stands in the
  // window (the thumbnails would otherwise move through their own list).
  const auto pageKey = [this](Qt::Key key, std::function<void()> move) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, Safe(std::move(move)));
  };
  pageKey(Qt::Key_PageDown, [this] { pageDown(); });
  pageKey(Qt::Key_PageUp, [this] { pageUp(); });
  pageKey(Qt::Key_Home, [this] { goToPage(0); });
  pageKey(Qt::Key_End, [this] { showEnd(); });
  if (lstMiniature)
    connect(lstMiniature, &QListWidget::currentRowChanged, this, [this](int row) {
      Guarded([&] {
        if (row >= 0) goToPage(row);
      });
    });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    resize(area.width() * 4 / 5, area.height() * 9 / 10);
  }
  setZoom(100);
  pageChanged();
}

int TReportPreview::pageCount() const { return int(prepared_.pages.size()); }

int TReportPreview::currentPage() const { return current_; }

int TReportPreview::zoom() const { return view_->zoom(); }

void TReportPreview::setZoom(int percent) {
  percent = std::clamp(percent, kMinZoom, kMaxZoom);
  view_->setZoom(percent);
  lblZoom->setText(QStringLiteral("%1%").arg(percent));
  btnZoomPiu->setEnabled(percent < kZoomSteps.back());
  btnZoomMeno->setEnabled(percent > kZoomSteps.front());
  goToPage(current_);
}

void TReportPreview::fitWidth() {
  const int room = scrPagine->viewport()->width() - 2 * kGap;
  const double pageAt100 = view_->widestPage() * std::max(1, view_->logicalDpiX()) / 25.4;
  setZoom(int(room * 100 / pageAt100));
}

void TReportPreview::goToPage(int index) {
  current_ = std::clamp(index, 0, pageCount() - 1);
  hold_ = Hold::PageTop;
  showPageTop();
  pageChanged();
}

void TReportPreview::showPageTop() { setScroll(slotTop(current_)); }

// The end of the last page at the bottom of the view.
void TReportPreview::showEnd() {
  current_ = pageCount() - 1;
  hold_ = Hold::End;
  setScroll(scrPagine->verticalScrollBar()->maximum());
  pageChanged();
}

// A part of a page taller than the view, from position down.
void TReportPreview::showPart(int position, int page) {
  if (position >= scrPagine->verticalScrollBar()->maximum()) {
    showEnd();
    return;
  }
  current_ = page;
  hold_ = Hold::Nothing;
  setScroll(position);
  pageChanged();
}

void TReportPreview::setScroll(int position) {
  // The view follows its scroll bar's signal, so the signal must go out; only
  // the page it lands on is not read back, so that the page asked for stays
  // the one in use even where the pages end before it reaches the top.
  const QScopedValueRollback<bool> moving(moving_, true);
  scrPagine->verticalScrollBar()->setValue(position);
}

// A page reaches in the view from the gap above it to the end of the gap
// below it, so that its edges show at either end of the view.
int TReportPreview::slotTop(int page) const { return view_->pageRect(page).top() - kGap; }

int TReportPreview::slotEnd(int page) const {
  return page + 1 < pageCount() ? view_->pageRect(page + 1).top() : view_->height();
}

// The page whose reach begins at or last before position.
int TReportPreview::slotAt(int position) const {
  int page = 0;
  while (page + 1 < pageCount() && slotTop(page + 1) <= position) ++page;
  return page;
}

// Down by a view within a page taller than the view until its bottom shows,
// then to the next page's top; never past a row not yet shown.
void TReportPreview::pageDown() {
  const QScrollBar* bar = scrPagine->verticalScrollBar();
  const int position = bar->value();
  const int height = scrPagine->viewport()->height();
  if (position >= bar->maximum()) {
    // The view shows the end: the next page becomes the one in use, in sight
    // as far as the view can bring it.
    if (current_ + 1 < pageCount()) goToPage(current_ + 1);
    return;
  }
  const int page = slotAt(position);
  if (position + height < slotEnd(page))
    showPart(std::min(position + ViewStep(height), slotEnd(page) - height), page);
  else if (page + 1 < pageCount())
    goToPage(page + 1);
  else
    showEnd();
}

// The way back of PageDown: up by a view within a page until its top shows,
// then to the last view of the page before (its top when it fits the view).
void TReportPreview::pageUp() {
  const QScrollBar* bar = scrPagine->verticalScrollBar();
  const int position = bar->value();
  const int height = scrPagine->viewport()->height();
  if (position <= bar->minimum()) {
    if (current_ > 0) goToPage(current_ - 1);
    return;
  }
  int page = slotAt(position);
  int target = 0;
  if (position > slotTop(page)) {
    target = std::max(position - ViewStep(height), slotTop(page));
  } else {
    --page;
    target = std::max(slotTop(page), slotEnd(page) - height);
  }
  if (target == slotTop(page))
    goToPage(page);
  else
    showPart(target, page);
}

void TReportPreview::pageChanged() {
  if (txtPagina) {
    const QSignalBlocker block(txtPagina);
    txtPagina->setValue(current_ + 1);
    btnPrimaPagina->setEnabled(current_ > 0);
    btnPaginaPrecedente->setEnabled(current_ > 0);
    btnPaginaSuccessiva->setEnabled(current_ + 1 < pageCount());
    btnUltimaPagina->setEnabled(current_ + 1 < pageCount());
  }
  if (lstMiniature) {
    const QSignalBlocker block(lstMiniature);
    lstMiniature->setCurrentRow(current_);
  }
}

void TReportPreview::print() {
  try {
    report::PrintReport(report_);
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

void TReportPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) PlaceCentred(*this);
}

void TReportPreview::toggleFullScreen(bool on) {
  if (on)
    showFullScreen();
  else
    showNormal();
}

void TReportPreview::keyPressEvent(QKeyEvent* event) {
  bool handled = true;
  Guarded([&] {
    switch (event->key()) {
      case Qt::Key_Plus:
        btnZoomPiu->click();
        break;
      case Qt::Key_Minus:
        btnZoomMeno->click();
        break;
      default:
        handled = false;
    }
  });
  if (!handled) QDialog::keyPressEvent(event);
}

void PreviewReport(QWidget* owner, const report::Report& report, const PreviewOptions& options) {
  TReportPreview preview(owner, report, report.prepare(), options);
  ExecDialog(preview);
}

}  // namespace domarel
