/*
 * Edits the payment-reason list and copies a chosen reason into a card's reason field. On a
 * non-spontaneous show the list widget is reloaded from the file; adding and deleting change only
 * the widget. done() writes the whole widget list through WritePaymentReasons and, if that fails,
 * asks whether to close anyway. OpenPaymentReasons writes the caller's token into lblMemory, and
 * btnImportaClick resolves token() through FindReasonTarget to the page and field it fills.
 */
#include "PaymentReasonsDialog.h"

#include "common/Clock.h"
#include "PaymentReasons.h"
#include "common/Cp1252.h"
#include "common/Text.h"
#include "common/report/ListSummary.h"
#include "common/report/ReportOutput.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace domarel {
namespace {

// The width is the text's size hint plus 16 pixels of padding, so that long captions fit.
QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
  return NamedButton(name, text, parent, [](QPushButton& b) {
    b.setMinimumHeight(30);
    b.setMinimumWidth(b.sizeHint().width() + 16);
  });
}

}  // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmImportaMagazzino"), QStringLiteral(" Causali di pagamento")) {
  resize(760, 520);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->setVerticalSpacing(8);
  lblRigo01 = PlainLabel(QStringLiteral("lblRigo01"),
                   QStringLiteral("E' possibile creare un elenco personalizzato di causali di pagamento da richiamare "
                                  "all'atto della compilazione dei documenti."),
                   this);
  lblRigo02 = PlainLabel(QStringLiteral("lblRigo02"),
                   QStringLiteral("Indicare la nuova causale nel campo di testo sottostante e fare clic sul pulsante "
                                  "Aggiungi all'elenco."),
                   this);
  txtTrova = new TEdit(QStringLiteral("txtTrova"), this);
  txtTrova->setTypingLimit(50);
  QFont entry(QStringLiteral("Verdana"), 12);
  entry.setBold(true);
  txtTrova->setFont(entry);
  btnTrova = Button(QStringLiteral("btnTrova"), QStringLiteral("Aggiungi all'elenco"), this);
  lstRecords = new QListWidget(this);
  lstRecords->setObjectName(QStringLiteral("lstRecords"));
  lstRecords->setFont(QFont(QStringLiteral("Courier New"), 12));
  lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
  lblRigo04 = PlainLabel(QStringLiteral("lblRigo04"),
                   QStringLiteral("Per importare una causale, selezionarla con un clic e premere il pulsante Importa "
                                  "voce selezionata."),
                   this);
  lblRigo03 = PlainLabel(QStringLiteral("lblRigo03"),
                   QStringLiteral("Per rimuovere una causale dall'elenco, selezionarla con un clic e premere il "
                                  "pulsante Elimina voce selezionata."),
                   this);
  // The deletion hint is shown in crimson.
  lblRigo03->setStyleSheet(QStringLiteral("color: crimson;"));
  btnImporta = Button(QStringLiteral("btnImporta"), QStringLiteral("Importa voce selezionata"), this);
  btnElimina = Button(QStringLiteral("btnElimina"), QStringLiteral("Elimina voce selezionata"), this);
  btnStampa = Button(QStringLiteral("btnStampa"), QStringLiteral("Stampa elenco"), this);
  btnChiudi = Button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);

  layout->addWidget(lblRigo01, 0, 0, 1, 4);
  layout->addWidget(lblRigo02, 1, 0, 1, 4);
  layout->addWidget(txtTrova, 2, 0, 1, 3);
  layout->addWidget(btnTrova, 2, 3);
  layout->addWidget(lstRecords, 3, 0, 1, 4);
  layout->addWidget(lblRigo04, 4, 0, 1, 4);
  layout->addWidget(lblRigo03, 5, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  buttons->addWidget(btnImporta);
  buttons->addWidget(btnElimina);
  buttons->addStretch();
  buttons->addWidget(btnStampa);
  buttons->addWidget(btnChiudi);
  layout->addLayout(buttons, 6, 0, 1, 4);
  layout->setRowStretch(3, 1);
  layout->setColumnStretch(0, 1);

  // Without this filter eventFilter never sees the entry field's keys, and refused characters
  // would be typed.
  txtTrova->installEventFilter(this);
  connect(btnTrova, &QPushButton::clicked, this, Safe([this] { btnTrovaClick(); }));
  connect(btnElimina, &QPushButton::clicked, this, Safe([this] { btnEliminaClick(); }));
  connect(btnImporta, &QPushButton::clicked, this, Safe([this] { btnImportaClick(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
  connect(btnChiudi, &QPushButton::clicked, this, Safe([this] { btnChiudiClick(); }));
}

void TfrmImportaMagazzino::addItem(const QString& text) {
  auto* item = new QListWidgetItem(text);
  item->setFont(QFont(QStringLiteral("Courier New"), 12));
  item->setForeground(Qt::black);
  lstRecords->addItem(item);
}

// The list in display order, as it is saved and printed.
QStringList TfrmImportaMagazzino::reasons() const {
  QStringList out;
  for (int i = 0; i < lstRecords->count(); ++i) out << lstRecords->item(i)->text();
  return out;
}

void TfrmImportaMagazzino::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  // A spontaneous show, such as restoring a minimized window, must not reload, or unsaved
  // additions and deletions would be lost.
  if (event->spontaneous()) return;
  Guarded([this] {
    const QStringList lines = ReadPaymentReasons();
    txtTrova->setTextQuietly(QString());
    lstRecords->clear();
    for (const QString& line : lines) addItem(line);
    // With no current row or selection, Importa and Elimina need an explicit click before they
    // act.
    lstRecords->setCurrentRow(-1);
    lstRecords->clearSelection();
    txtTrova->setFocus();
  });
}

bool TfrmImportaMagazzino::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtTrova) {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // The key is swallowed and focus moves to btnTrova, so Enter never reaches the dialog from
      // the entry field.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        btnTrova->setFocus();
        return true;
      }
      const QString text = key->text();
      // Only a single typed character is dropped: typing "&" does nothing, while pasting "a&b" is
      // not a key press and keeps the "&".
      if (text.size() == 1 && IsRefusedReasonKey(text.at(0))) return true;
    } else if (event->type() == QEvent::InputMethod) {
      // Input-method commits are filtered the same way, but only when they commit a single
      // character.
      const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
      if (text.size() == 1 && IsRefusedReasonKey(text.at(0))) return true;
    }
  }
  return Dialog::eventFilter(watched, event);
}

void TfrmImportaMagazzino::btnTrovaClick() {
  // A pasted line break becomes a blank: a reason is always one line.
  const QString reason = CleanReasonEntry(txtTrova->text());
  if (reason.isEmpty()) {
    ShowWarning(kNoReasonToAdd);
    txtTrova->setFocus();
    return;
  }
  // A reason holding, for example, "Ω" cannot be stored in Windows-1252.
  if (!FitsCp1252(reason)) {
    // Never stored altered: the entry stays in the field to be corrected.
    ShowWarning(kReasonNotInCodePage);
    txtTrova->setFocus();
    return;
  }
  addItem(reason);
  txtTrova->setTextQuietly(QString());
  txtTrova->setFocus();
}

void TfrmImportaMagazzino::btnEliminaClick() {
  const auto selected = lstRecords->selectedItems();
  if (selected.isEmpty()) {
    ShowWarning(kSelectReasonToDelete);
    return;
  }
  // takeItem hands the item back to the caller, and delete frees it; with single selection, the
  // first selected item is the only one.
  delete lstRecords->takeItem(lstRecords->row(selected.first()));
  lstRecords->clearSelection();
}

void TfrmImportaMagazzino::btnImportaClick() {
  const auto selected = lstRecords->selectedItems();
  if (selected.isEmpty()) {
    ShowWarning(kSelectReasonToImport);
    return;
  }
  try {
    // A token that names no reason line sets nothing, and the reason is trimmed again before it
    // goes into the card.
    if (const auto target = FindReasonTarget(token()))
      SetPageField(target->page, target->field, Trim(selected.first()->text()));
  } catch (...) {
    // The dialog closes all the same.
  }
  // close() reaches done() through the dialog's close handling, so the list is saved here too; a
  // refused save keeps the dialog open after the field has already been set.
  close();
}

void TfrmImportaMagazzino::btnStampaClick() {
  try {
    // This prints the widget's current list, unsaved edits included, not the file, and dates it
    // Today().
    report::PrintReport(
        report::ListSummaryReport(QStringLiteral("Riepilogo causali di pagamento"), reasons(), Today()));
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

void TfrmImportaMagazzino::btnChiudiClick() { close(); }

bool TfrmImportaMagazzino::saveList() {
  // Unchanged counts as success: nothing needed writing.
  switch (WritePaymentReasons(reasons())) {
    case ReasonWriteResult::Written:
    case ReasonWriteResult::Unchanged:
      return true;
    case ReasonWriteResult::NotInCodePage:
      ShowWarning(kReasonListNotInCodePage);
      break;
    case ReasonWriteResult::Failed:
      ShowError(kReasonListWriteFailure);
      break;
  }
  // After a warning or an error, the user's answer decides whether the dialog closes with the list
  // unsaved.
  return AskYesNo(kCloseReasonsUnsaved);
}

void TfrmImportaMagazzino::done(int result) {
  // leave starts true, and only saveList's answer can turn it false.
  bool leave = true;
  Guarded([&] { leave = saveList(); });
  if (!leave) return;  // the dialog stays open with its list
  // The widget is emptied as the dialog finishes; the next non-spontaneous show reloads it from
  // the file.
  lstRecords->clear();
  Dialog::done(result);
}

// The token decides which card field an import fills, for example "ric_art_03" fills
// frmRicevute.txtCausale03.
void OpenPaymentReasons(QWidget* card, const QString& token) {
  RunDialog<TfrmImportaMagazzino>(
      card, std::function<void(TfrmImportaMagazzino&)>([&token](TfrmImportaMagazzino& d) { d.lblMemory()->setText(token); }));
}

}  // namespace domarel
