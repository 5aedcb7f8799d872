#pragma once
// The statistics page of a section: the twelve month totals of the documents
// of a year, charted as three-dimensional bars or a pie, and printed. The
// receipts and, as a second configuration, the payment notices declare their
// names and texts here as data.

#include "YearSection.h"

#include "common/PeriodSummary.h"
#include "common/report/Chart3D.h"
#include "ui/Forms.h"
#include "ui/Widgets.h"

#include <QPushButton>

#include <array>

namespace domarel {

struct StatisticsConfig {
  const YearSection& section;  // page, caption, year file extension
  const RecordLayout* layout;
  const char* dateField;       // "Data"
  const char* totalField;      // "TotRicevuta"
  const char* titlePrefix;     // lblTitolo: prefix + year + "."
  const char* titleDesign;
  const char* rigo04;
  const char* unreadableNote;  // %1: the records of unreadable date or total left out
};

const StatisticsConfig& ReceiptStatisticsConfig();

// The chart on screen; it paints through the shared chart drawing.
class ChartView : public QWidget {
  Q_OBJECT
 public:
  explicit ChartView(const QString& name, QWidget* parent = nullptr);
  std::vector<report::ChartPoint> points;
  report::ChartKind kind = report::ChartKind::Bars;
  static const report::ChartLook& Look();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class StatisticsPage : public Page {
  Q_OBJECT
 public:
  explicit StatisticsPage(const StatisticsConfig& config);

  QWidget* panAvvio;
  QWidget* panContainer;
  TEdit* txtAnno;
  QPushButton* btnApri;
  QLabel* lblFile;
  std::array<QLabel*, 12> memMesi{};  // memGennaio ... memDicembre
  QLabel* lblTitolo;
  ChartView* ChartStats;
  QPushButton* btnTorta;
  QPushButton* btnBarre;
  QPushButton* btnStampa;
  QPushButton* btnEsci;
  QLabel* panInfo;

  void btnApriClick();
  void btnBarreClick();
  void btnTortaClick();
  void btnStampaClick();

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void help();
  const StatisticsConfig& config_;
  QHash<QObject*, QString> hints_;
};

// Registers the page frmStatisticheRic.
void RegisterReceiptStatistics();

}  // namespace domarel
