/*
 * Builds the statistics page, which charts the twelve monthly totals of one year's documents. The
 * constructor puts two panels in a stacked layout: a start panel where the year is typed and a
 * chart panel with a ChartView and its buttons. FormShow goes back to the start panel each time
 * the page is shown. btnApriClick checks the year, sums the year file by month, rounds each month
 * to whole euros, fills the hidden month labels and ChartStats->points, and then switches to the
 * chart panel. The bar and pie buttons only change the chart kind, and printing draws the same
 * points with the same Look, so screen and paper share one drawing routine.
 */
#include "StatisticsPage.h"

#include "common/Clock.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"
#include "common/report/ReportOutput.h"
#include "shell/HelpWindows.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace domarel {
namespace {

// The topic of this page's own help window, which is separate from the receipts help that the year
// menu shows.
constexpr char kHelpTopic[] = "Grafici statistici affitti mensili.";
// Index m is the month everywhere in this file: it pairs with totals.months[m], kMonthColours[m]
// and memMesi[m], so all of them must keep the same twelve-month order.
const char* const kMonthNames[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                     "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
// One chart colour per month, matched to kMonthNames by index.
constexpr QRgb kMonthColours[12] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                    0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};

// Joins the page's four help paragraphs into the text that help() shows under kHelpTopic.
QString HelpText() {
  return JoinHelpParagraphs({
      QStringLiteral("Il programma mostra e stampa i grafici degli incassi mensili in base alle ricevute d'affitto e "
                     "agli avvisi di pagamento emessi nell'anno solare indicato, a torta o a barre "
                     "tridimensionali, con i totali arrotondati all'euro."),
      QStringLiteral("Per prima cosa indicare l'anno solare con quattro cifre e premere Apri."),
      QStringLiteral("Il grafico a barre ha dodici barre, una per ogni mese, tanto pi\u00f9 alte quanto maggiori sono "
                     "gli incassi; i pulsanti in calce passano al grafico a torta e di nuovo a quello a barre."),
      QStringLiteral("Il pulsante \"Stampa grafico\" stampa su carta il grafico con gli importi mensili."),
  });
}

// This page's button style: minimum height 32 and Verdana 10, applied through NamedButton's setup
// callback.
QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
  return NamedButton(name, text, parent, [](QPushButton& b) {
    b.setMinimumHeight(32);
    b.setFont(QFont(QStringLiteral("Verdana"), 10));
  });
}

}  // namespace

// Built once and shared. In btnApriClick, dateField and totalField are turned into field positions
// with layout->require, titlePrefix heads the chart title, and unreadableNote receives the number
// of skipped records in its %1.
const StatisticsConfig& ReceiptStatisticsConfig() {
  static const StatisticsConfig config{
      ReceiptsSection(),
      &ReceiptRecord(),
      "Data",
      "TotRicevuta",
      "Rappresentazione grafica delle ricevute emesse nell'anno ",
      "Rappresentazione grafica delle ricevute emesse nell'anno solare.",
      "Il presente grafico statistico mostra gli incassi relativi a ciascun mese dell'anno in base alle ricevute "
      "emesse.",
      "Attenzione: %1 ricevute con data o totale illeggibile non sono comprese nel grafico.",
  };
  return config;
}

// The minimum size stops the layout from shrinking the chart below a readable area.
ChartView::ChartView(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setMinimumSize(480, 300);
}

// One static look for the chart title, colours, footer note and amount caption, used by both
// paintEvent and btnStampaClick so the screen and the paper match.
const report::ChartLook& ChartView::Look() {
  static const report::ChartLook look{QStringLiteral("Statistiche incassi annuali"), QColor::fromRgba(0xFFD04498),
                                      QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
                                      QColor::fromRgba(0xFF7294F9), QStringLiteral("Incassi:")};
  return look;
}

// Redraws the whole widget from the current points and kind. Callers change either one and then
// call update() to trigger this.
void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  report::DrawChart(painter, QRectF(rect()), Look(), points, kind);
}

// Everything is built at construction. The stacked layout shows the first panel added, panAvvio,
// until btnApriClick switches to panContainer.
StatisticsPage::StatisticsPage(const StatisticsConfig& config)
    : Page(QString::fromLatin1(config.section.statsPage), QString::fromUtf8(config.section.statsCaption)),
      config_(config) {
  FadeToWhiteBackground(this, QColor(0x7C, 0x98, 0xAE));
  auto* stack = new QStackedLayout(this);

  // The start panel: the year to chart.
  panAvvio = new QWidget(this);
  panAvvio->setObjectName(QStringLiteral("panAvvio"));
  auto* start = new QVBoxLayout(panAvvio);
  auto* box = new QFrame(panAvvio);
  box->setObjectName(QStringLiteral("shpAvvio"));
  box->setStyleSheet(QStringLiteral("QFrame#shpAvvio { background: white; border-radius: 6px; }"));
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(28, 20, 28, 20);
  auto* lblApri = PlainLabel(QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."), box);
  lblApri->setFont(QFont(QStringLiteral("Verdana"), 11));
  // One line: a wrapping label makes the grid guess its height short, and
  // the rows below it (the tiles) are cut.
  lblApri->setWordWrap(false);
  txtAnno = new TEdit(QStringLiteral("txtAnno"), box);
  // Four characters is enough for a year. The field is sized to five zeros plus 16 pixels, so four
  // digits at this bold size fit with margin.
  txtAnno->setTypingLimit(4);
  QFont yf(QStringLiteral("Verdana"), 14);
  yf.setBold(true);
  txtAnno->setFont(yf);
  txtAnno->setAlignment(Qt::AlignCenter);
  txtAnno->setFixedWidth(QFontMetrics(yf).horizontalAdvance(QStringLiteral("00000")) + 16);
  btnApri = Button(QStringLiteral("btnApri"), QStringLiteral("Apri"), box);
  auto* imgGuida = PageTile(QStringLiteral("imgGuida"), QStringLiteral("help"), box);
  auto* imgEsci = PageTile(QStringLiteral("imgEsci"), QStringLiteral("exit"), box);
  grid->addWidget(lblApri, 0, 0, 1, 3);
  grid->addWidget(txtAnno, 1, 0);
  grid->addWidget(btnApri, 1, 1);
  grid->addWidget(imgGuida, 2, 1, Qt::AlignRight);
  grid->addWidget(imgEsci, 2, 2, Qt::AlignRight);
  // The file label and the twelve month labels stay hidden and only carry the opened path and each
  // month's rounded total as text.
  lblFile = PlainLabel(QStringLiteral("lblFile"), QString(), box);
  lblFile->hide();
  for (int m = 0; m < 12; ++m) {
    // Object names are "mem" plus the month name, for example memGennaio for m = 0.
    memMesi[m] = PlainLabel(QStringLiteral("mem") + QString::fromLatin1(kMonthNames[m]), QStringLiteral("0"), box);
    memMesi[m]->hide();
  }
  start->addStretch();
  start->addWidget(box, 0, Qt::AlignHCenter);
  start->addStretch();
  stack->addWidget(panAvvio);

  // The chart panel.
  panContainer = new QWidget(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  auto* column = new QVBoxLayout(panContainer);
  auto* head = new QHBoxLayout;
  auto* texts = new QVBoxLayout;
  lblTitolo = PlainLabel(QStringLiteral("lblTitolo"), QString::fromUtf8(config.titleDesign), panContainer);
  QFont tf(QStringLiteral("Verdana"), 13);
  tf.setBold(true);
  lblTitolo->setFont(tf);
  texts->addWidget(lblTitolo);
  texts->addWidget(PlainLabel(QStringLiteral("lblRigo04"), QString::fromUtf8(config.rigo04), panContainer));
  texts->addWidget(PlainLabel(QStringLiteral("lblRigo05"),
                         QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato "
                                        "e per mandarlo in stampa."),
                         panContainer));
  head->addLayout(texts, 1);
  auto* cmdGuida = PageTile(QStringLiteral("cmdGuida"), QStringLiteral("help"), panContainer);
  head->addWidget(cmdGuida, 0, Qt::AlignTop);
  column->addLayout(head);
  ChartStats = new ChartView(QStringLiteral("ChartStats"), panContainer);
  column->addWidget(ChartStats, 1);
  auto* buttons = new QHBoxLayout;
  btnTorta = Button(QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"), panContainer);
  btnBarre = Button(QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"), panContainer);
  btnStampa = Button(QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"), panContainer);
  btnEsci = Button(QStringLiteral("btnEsci"), QStringLiteral("Esci"), panContainer);
  for (QPushButton* b : {btnTorta, btnBarre, btnStampa, btnEsci}) buttons->addWidget(b);
  column->addLayout(buttons);
  panInfo = PlainLabel(QStringLiteral("panInfo"), QStringLiteral("Grafico statistico degli incassi annuali."), panContainer);
  StyleStatusLine(panInfo);
  column->addWidget(panInfo);
  stack->addWidget(panContainer);

  // The digit filter is given a callback that moves focus to Apri.
  DigitKeyFilter(txtAnno, [this] { btnApri->setFocus(); });
  // Apri, the chart buttons and the help tiles go through the Safe wrapper, while both exit
  // controls close the page directly.
  connect(btnApri, &QPushButton::clicked, this, Safe([this] { btnApriClick(); }));
  connect(btnBarre, &QPushButton::clicked, this, Safe([this] { btnBarreClick(); }));
  connect(btnTorta, &QPushButton::clicked, this, Safe([this] { btnTortaClick(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
  connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
  connect(imgEsci, &ClickLabel::clicked, this, &QWidget::close);
  connect(imgGuida, &ClickLabel::clicked, this, Safe([this] { help(); }));
  connect(cmdGuida, &ClickLabel::clicked, this, Safe([this] { help(); }));

  // Maps each hovered widget to its status-line text. panContainer and ChartStats map to empty
  // strings, so moving onto them clears panInfo instead of leaving the last button's hint.
  hints_ = {
      {btnBarre, QStringLiteral("Visualizza le statistiche degli affitti percepiti sotto forma di grafico a barre "
                                "tridimensionali.")},
      {btnTorta, QStringLiteral("Visualizza le statistiche degli affitti percepiti sotto forma di grafico a torta "
                                "tridimensionale.")},
      {btnStampa, QStringLiteral("Stampa il grafico corrente.")},
      {btnEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
      {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
      {panContainer, QString()},
      {ChartStats, QString()},
  };
  // The filter has to be installed on every key, or eventFilter would never see their Enter
  // events.
  for (auto it = hints_.cbegin(); it != hints_.cend(); ++it) it.key()->installEventFilter(this);
}

// Only an Enter event on a widget in hints_ changes panInfo. Every event is still passed to
// Page::eventFilter, which decides whether it is consumed.
bool StatisticsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && hints_.contains(watched)) panInfo->setText(hints_.value(watched));
  return Page::eventFilter(watched, event);
}

// Clearing the points on each showing keeps a reopened page from carrying the last year's chart.
// The page goes back to the start panel and proposes the current year.
void StatisticsPage::FormShow() {
  ChartStats->points.clear();
  static_cast<QStackedLayout*>(layout())->setCurrentWidget(panAvvio);
  txtAnno->propose(Today().toString(QStringLiteral("yyyy")));
}

void StatisticsPage::btnApriClick() {
  // The year is checked before any path is built from it.
  const QString year = txtAnno->text();
  if (!IsFourDigitYear(year)) {
    ShowWarning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    txtAnno->setFocus();
    return;
  }
  // The path and the title are built only from the checked four-digit year, and the title is
  // titlePrefix, then the year, then a full stop.
  const QString path = YearFilePath(config_.section, year);
  lblFile->setText(path);
  lblTitolo->setText(QString::fromUtf8(config_.titlePrefix) + year + u'.');
  // Resetting to "0" first means a failed read leaves zeros, not the figures of a year opened
  // earlier.
  for (QLabel* m : memMesi) m->setText(QStringLiteral("0"));
  MonthTotals totals;
  try {
    // Reads the year file using the layout, the positions of the date and total fields, and the
    // year as an integer. On an ArchiveError the page shows the failure and stays on the start
    // panel.
    totals = TotalsByMonth(path, *config_.layout,
                           {config_.layout->require(config_.dateField), config_.layout->require(config_.totalField)},
                           year.toInt());
  } catch (const ArchiveError&) {
    ShowError(msg::kArchiveFailure);
    return;
  }
  ChartStats->points.clear();
  for (int m = 0; m < 12; ++m) {
    // Rounds to zero decimals, so the hidden label and the bar height are the same whole-euro
    // figure, passed to the chart as whole.euros().
    const Money whole = totals.months[m].Rounded(0);
    memMesi[m]->setText(whole.ToText(0));
    ChartStats->points.push_back({QString::fromLatin1(kMonthNames[m]), static_cast<double>(whole.euros()),
                                  QColor::fromRgba(kMonthColours[m])});
  }
  // The panel is switched before update so the repaint happens on the visible chart.
  static_cast<QStackedLayout*>(layout())->setCurrentWidget(panContainer);
  ChartStats->update();
  // The warning comes after the chart is shown, so with 3 skipped records the user sees the chart
  // and then the note with 3 in place of %1.
  if (totals.unreadable > 0)
    ShowWarning(QString::fromUtf8(config_.unreadableNote).arg(totals.unreadable));
}

void StatisticsPage::btnBarreClick() {
  ChartStats->kind = report::ChartKind::Bars;
  ChartStats->update();
}

void StatisticsPage::btnTortaClick() {
  ChartStats->kind = report::ChartKind::Pie;
  ChartStats->update();
}

// Printing needs a yes to the confirmation and then a copy count. Cancelling the input box returns
// with nothing printed.
void StatisticsPage::btnStampaClick() {
  if (!AskYesNo(QStringLiteral("Si vuole stampare il presente grafico statistico?"))) return;
  const auto answer = platform().inputBox(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                          QStringLiteral("1"));
  if (!answer) return;
  const QString copiesText = Trim(*answer);
  // Only up to two digits are accepted, and anything else becomes 0, which fails the range check:
  // " 7 " trims to 7, "07" gives 7, "100" and "0" give the warning, and empty text gives 0 either
  // way.
  const int copies = IsAllDigits(copiesText) && copiesText.size() <= 2 ? copiesText.toInt() : 0;
  if (copies < 1 || copies > 99) {
    ShowWarning(QStringLiteral("Attenzione: indicare un numero di copie da 1 a 99."));
    return;
  }
  report::PrintRequest request;
  request.copies = copies;
  // Landscape whatever the dialog chose, and each copy drawn as a page of its own.
  request.orientationAfterDialog = QPageLayout::Landscape;
  request.copiesAsPages = true;
  try {
    report::Print(request, [&](QPainter& painter, QPagedPaintDevice& printer, const report::PrintChoice& choice) {
      // The printable area in device pixels at the printer's logical DPI, moved to 0,0 so the
      // drawing starts at the painter's origin on the page.
      const QRect paper = printer.pageLayout().paintRectPixels(printer.logicalDpiX());
      // The loop uses choice.copies from the print dialog. newPage comes only before the second
      // and later copies, so 3 copies give draw, newPage, draw, newPage, draw and no blank first
      // page.
      for (int i = 0; i < choice.copies; ++i) {
        if (i > 0) printer.newPage();
        report::DrawChart(painter, paper.translated(-paper.topLeft()), ChartView::Look(), ChartStats->points,
                          ChartStats->kind);
      }
    });
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

void StatisticsPage::help() { ShowHelp(this, QString::fromUtf8(kHelpTopic), HelpText()); }

// The factory builds the page with the receipt config under the receipts section's stats page
// name, the same name the year menu's FormClose shows.
void RegisterReceiptStatistics() {
  RegisterGlobalForm(QString::fromLatin1(ReceiptsSection().statsPage),
                     [] { return new StatisticsPage(ReceiptStatisticsConfig()); });
}

}  // namespace domarel
