/*
 * Builds an archive picker dialog from a PickerSpec and runs it. A stacked layout holds a criteria
 * panel and a result panel, and the dialog opens on the criteria unless the spec's list options
 * make it listOnly. Cerca reads the ten criterion edits, searches the archive file with
 * SearchArchive, fills the RecordList and switches to the result panel. Trova steps through the
 * list lines from the current row and keeps the last text per picker name in a table that lasts
 * the whole run and is emptied each time a picker is shown. A double-click rereads the chosen
 * record by its number, hands it to the spec's matching targets and closes the dialog; spec_ is a
 * reference, so the spec must outlive the dialog.
 */
#include "PickerDialog.h"

#include "common/ArchiveFile.h"
#include "common/Clock.h"
#include "common/ListSearch.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "common/report/ListSummary.h"
#include "common/report/ReportOutput.h"
#include "Widgets.h"

#include <QGridLayout>
#include <QHash>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace domarel {
namespace {

// Every text of the picker is a word-wrapped label that carries an object name, so it can be
// looked up by name.
QLabel* Text(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setWordWrap(true);
  return l;
}

}  // namespace

// The table is a function-local static and lasts the whole run; operator[] creates an empty entry
// for a picker name not seen before, so a lookup never fails.
QString& LastSearchText(const QString& pickerName) {
  static QHash<QString, QString> texts;
  return texts[pickerName];
}

// The object name and caption come from the spec; spec_ binds to the caller's spec and does not
// copy it.
PickerDialog::PickerDialog(QWidget* owner, const PickerSpec& spec)
    : Dialog(owner, QString::fromLatin1(spec.name), QString::fromUtf8(spec.caption)), spec_(spec) {
  resize(862, 560);
  // A black-to-white gradient behind two pale panels of 833 x 529, centred.
  setAutoFillBackground(true);
  // With ObjectMode the 0..1 coordinates map onto the filled area, so the fade spans the dialog's
  // full height at any size.
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, Qt::black);
  gradient.setColorAt(1, Qt::white);
  QPalette pal = palette();
  pal.setBrush(QPalette::Window, gradient);
  setPalette(pal);
  auto* frame = new QVBoxLayout(this);
  // These margins give the panels their size: 862 − 14 − 15 = 833 wide and 560 − 15 − 16 = 529
  // high.
  frame->setContentsMargins(14, 15, 15, 16);
  auto* stack = new QStackedLayout;
  stack_ = stack;
  frame->addLayout(stack);
  const PickerListOptions& options = spec.list;
  // Both panels get the same pale fill from this one lambda.
  const auto panelLook = [](QWidget* panel) {
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(0xF0, 0xF4, 0xF8));
    panel->setPalette(p);
  };

  // The criteria panel.
  panAvvio = new QWidget(this);
  panAvvio->setObjectName(QStringLiteral("panAvvio"));
  panelLook(panAvvio);
  // A listOnly dialog leaves panAvvio empty, and the criterion edits, btnCerca, btnAnnulla,
  // lblConta and lblAttendere stay null.
  if (!options.listOnly) buildCriteria();
  stack->addWidget(panAvvio);

  // The result panel.
  panContainer = new QWidget(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  panelLook(panContainer);
  auto* column = new QVBoxLayout(panContainer);
  resultTop_ = new QHBoxLayout;
  column->addLayout(resultTop_);
  auto* result = new QGridLayout;
  column->addLayout(result, 1);
  resultFoot_ = new QHBoxLayout;
  column->addLayout(resultFoot_);
  // The result grid has four columns. The instructions span all four, the Trova box takes three
  // with its button in the fourth, the list spans four, and the foot row gives the count two
  // columns and each button one.
  result->addWidget(Text(QStringLiteral("lblRigo01"),
                         QStringLiteral("Immettere una o pi\u00f9 parole consecutive presenti nella scheda in elenco da "
                                        "cercare e premere il pulsante Trova."),
                         panContainer),
                    0, 0, 1, 4);
  result->addWidget(Text(QStringLiteral("lblRigo02"),
                         QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                                        "fare di nuovo clic su Trova."),
                         panContainer),
                    1, 0, 1, 4);
  txtTrova = new TEdit(QStringLiteral("txtTrova"), panContainer);
  QFont find(QStringLiteral("Verdana"), 12);
  find.setBold(true);
  txtTrova->setFont(find);
  btnTrova = NamedButton(QStringLiteral("btnTrova"), QStringLiteral("Trova"), panContainer);
  result->addWidget(txtTrova, 2, 0, 1, 3);
  result->addWidget(btnTrova, 2, 3);
  auto* hint = Text(QStringLiteral("lblRigo03"),
                    QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), panContainer);
  hint->setStyleSheet(QStringLiteral("color: crimson;"));
  // The double-click hint shows only when a double-click loads the record.
  hint->setVisible(options.loads);
  result->addWidget(hint, 3, 0, 1, 4);
  lstRecords = new RecordList(panContainer);
  lstRecords->setObjectName(QStringLiteral("lstRecords"));
  lstRecords->setItemWidth(options.itemWidth);
  lstRecords->setFont(QFont(QStringLiteral("Courier New"), 12));
  QPalette ink = lstRecords->palette();
  ink.setColor(QPalette::Text, Qt::black);
  lstRecords->setPalette(ink);
  lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  result->addWidget(lstRecords, 4, 0, 1, 4);
  // When countLabel is null the label is still built, under the default name lblTrovate, and kept
  // hidden, so setListed can always write to it.
  lblTrovate = Text(QString::fromLatin1(options.countLabel ? options.countLabel : "lblTrovate"),
                    QStringLiteral("Il presente elenco contiene 0 schede."), panContainer);
  lblTrovate->setStyleSheet(QStringLiteral("color: darkcyan; border-top: 2px solid crimson; padding-top: 4px;"));
  lblTrovate->setVisible(options.countLabel != nullptr);
  // The close button's object name and caption come from the spec, so list dialogs can rename it.
  btnChiudi = NamedButton(QString::fromLatin1(options.closeName), QString::fromUtf8(options.closeCaption), panContainer);
  btnStampa = NamedButton(QStringLiteral("btnStampa"), QString::fromUtf8(options.printCaption), panContainer);
  result->addWidget(lblTrovate, 5, 0, 1, 2);
  result->addWidget(btnChiudi, 5, 2);
  result->addWidget(btnStampa, 5, 3);
  stack->addWidget(panContainer);
  // A listOnly dialog opens on its list, which the caller fills through setListed; any other
  // dialog opens on its criteria.
  stack->setCurrentWidget(options.listOnly ? panContainer : panAvvio);

  // btnCerca exists only when buildCriteria ran. pressed fires before clicked, so the wait label
  // is already visible while the search in btnCercaClick runs.
  if (btnCerca) {
    connect(btnCerca, &QPushButton::pressed, lblAttendere, &QWidget::show);
    connect(btnCerca, &QPushButton::clicked, this, Safe([this] { btnCercaClick(); }));
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::close);
  }
  connect(btnTrova, &QPushButton::clicked, this, Safe([this] { btnTrovaClick(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
  connect(lstRecords, &QAbstractItemView::doubleClicked, this, Safe([this] { lstRecordsDblClick(); }));
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
  if (options.enterToTrova) OnEnter(txtTrova, [this] { btnTrova->setFocus(); });
}

// Lays out three instruction rows, then ten criteria in a four-column grid. Each criterion takes a
// slot, which is a caption row above an edit row, two columns wide; two slots share a pair of
// rows. After the criteria comes a foot row with the wait label and the two buttons.
void PickerDialog::buildCriteria() {
  const PickerSpec& spec = spec_;
  auto* criteria = new QGridLayout(panAvvio);
  criteria->addWidget(Text(QStringLiteral("lblRigo04"),
                           QStringLiteral("Immettere nei campi prescelti una o pi\u00f9 parole consecutive presenti nelle "
                                          "schede da trovare e premere il pulsante Cerca."),
                           panAvvio),
                      0, 0, 1, 4);
  criteria->addWidget(Text(QStringLiteral("lblRigo05"), QStringLiteral("Lasciare in bianco tutti gli altri campi."), panAvvio),
                      1, 0, 1, 4);
  criteria->addWidget(Text(QStringLiteral("lblRigo06"),
                           QStringLiteral("Per ogni ricerca \u00e8 possibile utilizzare uno o pi\u00f9 campi "
                                          "contemporaneamente."),
                           panAvvio),
                      2, 0, 1, 4);
  int slot = 0;
  for (int i = 0; i < 10; ++i) {
    const auto& c = spec.criteria[i];
    auto* caption = Text(QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QChar(u'0')), QString::fromUtf8(c.caption), panAvvio);
    criteria_[i] = new TEdit(QString::fromLatin1(c.edit), panAvvio);
    QFont f(QStringLiteral("Verdana"), 11);
    f.setBold(true);
    criteria_[i]->setFont(f);
    // Two criteria a row, or one across both columns.
    if (c.wide && slot % 2) ++slot;
    // Worked example: criterion 0 is narrow, 1 is wide and 2 is narrow. Criterion 0 takes slot 0
    // (row 3, column 0, span 2). Criterion 1 is wide and slot is odd, so slot moves to 2, giving
    // row 5, column 0, span 4, and slot becomes 4. Criterion 2 lands on row 7, column 0.
    const int row = 3 + (slot / 2) * 2, column = (slot % 2) * 2, span = c.wide ? 4 : 2;
    slot += c.wide ? 2 : 1;
    criteria->addWidget(caption, row, column, 1, span);
    criteria->addWidget(criteria_[i], row + 1, column, 1, span);
    new HighlightFrame(criteria_[i], QString::fromLatin1(c.frame), QColor(0xF5, 0xC5, 0x18));
  }
  // Runs only after all ten edits exist, so any of them can be named as the next one. The default
  // is the following criterion, and the tenth wraps to the first; a next name that matches no edit
  // keeps that default.
  for (int i = 0; i < 10; ++i) {
    TEdit* next = criteria_[(i + 1) % 10];
    if (const char* name = spec.criteria[i].next)
      for (TEdit* e : criteria_)
        if (e->objectName() == QLatin1String(name)) next = e;
    OnEnter(criteria_[i], [next] { FocusInView(next); });
  }
  // The hidden lblConta receives the number of filled criteria in btnCercaClick.
  lblConta = Text(QStringLiteral("lblConta"), QStringLiteral("0"), panAvvio);
  lblConta->hide();
  lblAttendere = Text(QStringLiteral("lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio);
  lblAttendere->hide();
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), panAvvio);
  btnCerca = NamedButton(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), panAvvio);
  // (slot + 1) / 2 rounds a half-filled last row up. Nine or ten narrow criteria both give 3 + 5 ×
  // 2 = 13, the row just below the last edit row, 12.
  const int foot = 3 + ((slot + 1) / 2) * 2;  // the row under the criteria
  criteria->addWidget(lblAttendere, foot, 0, 1, 2);
  criteria->addWidget(btnAnnulla, foot, 2);
  criteria->addWidget(btnCerca, foot, 3);
  // The stretch below the foot keeps the rows packed at the top of a taller panel.
  criteria->setRowStretch(foot + 1, 1);
}

PickerDialog::~PickerDialog() = default;

// Each showing starts a fresh Trova. The stored search text is emptied, the Trova box is blanked
// through setTextQuietly, and the first line is selected if there is one. Focus goes to the first
// criterion, or to the Trova box when there are no criteria.
void PickerDialog::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  LastSearchText(objectName()).clear();
  if (lstRecords->count() > 0) lstRecords->setCurrentRow(0);
  txtTrova->setTextQuietly(QString());
  if (criteria_[0])
    criteria_[0]->setFocus();
  else
    txtTrova->setFocus();
}

// Reached only through btnCerca, so the criterion edits all exist. It counts the filled criteria
// into lblConta and resolves each criterion's field name to a layout index, keeping the same
// position as the typed texts. Then it searches the archive. On ArchiveError it shows the failure
// message and the dialog stays on the criteria panel.
void PickerDialog::btnCercaClick() {
  std::vector<QString> typed;
  for (TEdit* e : criteria_) typed.push_back(e->text());
  lblConta->setText(QString::number(CountCriteria(typed)));
  const RecordLayout& recordLayout = *spec_.layout;
  std::vector<int> fields;
  for (const auto& c : spec_.criteria) fields.push_back(recordLayout.require(c.field));
  // The list is emptied before the archive is read, so a failed search leaves no earlier result on
  // show.
  lstRecords->setListed({});
  ListedLines found;
  try {
    ArchiveFile file(ArchiveFile::FullPath{archivePathOrDefault()}, recordLayout.recordSize());
    found = SearchArchive(file, recordLayout, fields, typed, spec_.listLine);
    // Closing happens inside the try, so any ArchiveError it raises is handled like one from the
    // search.
    file.close();
  } catch (const ArchiveError&) {
    ShowMessage(msg::kArchiveFailure);
    return;
  }
  // fileOrder puts the found lines back in record-number order.
  if (spec_.list.fileOrder) found.sortByNumber();
  setListed(std::move(found));
  stack_->setCurrentWidget(panContainer);
  txtTrova->setTextQuietly(QString());
  txtTrova->setFocus();
}

// A path given through setArchivePath wins; without one, the spec's file name in the program
// folder is used.
QString PickerDialog::archivePathOrDefault() const {
  return archivePath_.isEmpty() ? ProgramPath(QString::fromLatin1(spec_.fileName)) : archivePath_;
}

// countText carries a %1 that receives the number of lines now in the list; 12 lines put 12 in its
// place.
void PickerDialog::setListed(ListedLines listed) {
  lstRecords->setListed(std::move(listed));
  lblTrovate->setText(QString::fromUtf8(spec_.list.countText).arg(lstRecords->count()));
}

QStringList PickerDialog::lines() const { return lstRecords->listed().lines(); }

// On an empty list only a message appears: an information box when emptyListInformation is set, a
// plain message otherwise.
void PickerDialog::btnTrovaClick() {
  if (lstRecords->count() == 0) {
    if (spec_.list.emptyListInformation)
      ShowInformation(msg::kEmptyListSearch);
    else
      ShowMessage(msg::kEmptyListSearch);
    return;
  }
  // FindNextInList gets the lines, the current row, the typed text and this picker's last search
  // text, and the row it returns becomes current.
  const int row = FindNextInList(lines(), lstRecords->currentRow(), txtTrova->text(), LastSearchText(objectName()));
  lstRecords->setCurrentRow(row);
}

// The title and the lines come from virtual methods, so summary dialogs can add their totals. The
// report is dated today; a ReportError shows its message and nothing is printed.
void PickerDialog::btnStampaClick() {
  try {
    report::PrintReport(report::ListSummaryReport(printTitle(), printLines(), Today()));
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

QString PickerDialog::printTitle() const { return QString::fromUtf8(spec_.reportTitle); }

// After the loads check, every path ends in close: a record loaded, a row of −1, a line that no
// longer matches, or a failed archive.
void PickerDialog::lstRecordsDblClick() {
  if (!spec_.list.loads) return;  // a list to read only
  const int row = lstRecords->currentRow();
  if (row >= 0) {
    const qint64 number = lstRecords->listed().number(row);  // the record the line was built from
    // Read once, then compared with each target's literal.
    const QString token = this->token();
    try {
      // The record is reread by its number, and its list line is rebuilt and compared, trimmed,
      // with the shown line. Only on a match does the record reach the targets, in the spec's
      // order. A target with a null literal matches any token, and every matching target runs, so
      // one double-click may fill more than one page.
      ArchiveFile file(ArchiveFile::FullPath{archivePathOrDefault()}, spec_.layout->recordSize());
      Record record(*spec_.layout);
      file.read(number, record.bytes());
      file.close();
      // A record changed since the search no longer yields the chosen line: nothing is loaded.
      if (Trim(spec_.listLine(record)) == Trim(lstRecords->listed().line(row)))
        for (const auto& [literal, apply] : spec_.targets)
          if (!literal || token == QLatin1String(literal)) apply(record, number);
    } catch (const ArchiveError&) {
      // The dialog closes; nothing more is said.
    }
  }
  close();
}

}  // namespace domarel
