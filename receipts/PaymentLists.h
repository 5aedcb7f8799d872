#pragma once
// The list dialogs of a payment card over its year file: the search, the
// unpaid list and the annual, monthly and quarterly summaries, all on the
// picker's frame. The receipts and, as a second configuration, the payment
// notices declare their names, captions, widths and texts here as data.

#include "common/PeriodSummary.h"
#include "ui/PickerDialog.h"

#include <QComboBox>

namespace domarel {

class RecordCard;

struct SummaryTexts {
  const char* name;        // "frmRiepMensileRic"
  const char* caption;
  Period::Kind kind;
  const char* designType;  // "Ricevute emesse nel mese."
  const char* typePrefix;  // "Ricevute emesse nel mese di "
};

struct PaymentListsConfig {
  const char* cardPage;    // "frmRicevute"
  const RecordLayout* layout;
  const char* dateField;   // "Data"
  const char* totalField;  // "TotRicevuta"
  const char* paidField;   // "Saldata"
  const ListLineFormat& (*lineFormat)();  // the one-line text of a document in every list
  void (*showRecord)(const Record&, qint64);  // onto the card, with lblPosizione
  const char* token;       // the search's token, "ricevute"
  const char* searchName;
  const char* searchCaption;
  const char* searchTitle;
  std::array<PickerCriterion, 10> criteria;
  const char* unpaidName;
  const char* unpaidCaption;
  const char* unpaidTitle;
  SummaryTexts annual, monthly, quarterly;
  const char* summaryCount;  // "Il presente riepilogo contiene %1 ricevute."
  const char* unreadableNote;  // %1: the records of unreadable date or total left out
};

// The one-line text of a payment document in every list of its section, the
// key by which a double-click finds it again: the prefix, number " del " date
// (padded or cut to numberWidth), "  ", the tenant's surname and name
// (nameWidth), "  C.F. ", the tax code (16), "  ", the first reason
// (reasonWidth), then, for a dated instalment, its label and due date
// (dueWidth), and "  Tot. € " with the total as stored.
struct ListLineSpec {
  const RecordLayout* layout;
  const char* prefix;       // "Ric. n. "
  const char* numberField;  // "NumRic"
  const char* totalField;   // "TotRicevuta"
  int numberWidth;
  int nameWidth;
  int reasonWidth;
  const char* dueLabel = nullptr;  // "  Scad. "
  const char* dueField = nullptr;  // "ScadeRata"
  int dueWidth = 0;
};

// The line of a spec as a table of pieces.
ListLineFormat PaymentLineFormat(const ListLineSpec& spec);

// The one-line text of a receipt in every receipt list, and its format.
const ListLineFormat& ReceiptLineFormat();
QString ReceiptListLine(const Record& receipt);
const PaymentListsConfig& ReceiptListsConfig();

// The picker declarations of the search and the unpaid list.
const PickerSpec& SearchSpec(const PaymentListsConfig& config);
const PickerSpec& UnpaidSpec(const PaymentListsConfig& config);

// The unpaid list: builds its list when shown.
class UnpaidListDialog : public PickerDialog {
  Q_OBJECT
 public:
  UnpaidListDialog(QWidget* owner, const PaymentListsConfig& config);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const PaymentListsConfig& config_;
};

// A summary of the year, a month or a quarter: the list of the period's
// documents, their number and the sum of their totals.
class PeriodSummaryDialog : public PickerDialog {
  Q_OBJECT
 public:
  PeriodSummaryDialog(QWidget* owner, const PaymentListsConfig& config, const SummaryTexts& texts);

  QWidget* panSelezione;
  QComboBox* cboSelezione = nullptr;
  QLabel* lblAnno;
  QPushButton* btnVisualizza = nullptr;
  QLabel* titTipologia;
  QLabel* lblTotale;
  QLabel* panInfo;

  // Builds the summary of the chosen period (Visualizza; the annual one when shown).
  void btnVisualizzaClick();

 protected:
  void showEvent(QShowEvent* event) override;
  QString printTitle() const override;
  QStringList printLines() const override;

 private:
  const PaymentListsConfig& config_;
  const SummaryTexts& texts_;
};

// Wires the card's Trova, Sospese, RiepAnnuale, RiepMensile and RiepTrimestrale.
void RegisterPaymentLists(const PaymentListsConfig& config);

}  // namespace domarel
