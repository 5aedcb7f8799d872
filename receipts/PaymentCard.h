#pragma once
// The card of a payment document over the file of one year: the rent receipt
// card (TfrmRicevute) and, as a second configuration of the same code, the
// payment notice card. The record card framework gives the fields, the command
// bar, navigation and Salva; this card adds the year file named by lblFile,
// the automatic number and date of Nuovo, the payment lines with the ISTAT
// update, the total in figures and in words, and the import of a let property.

#include "YearSection.h"
#include "ui/RecordCard.h"

#include <QCheckBox>
#include <QPushButton>

#include <array>

namespace domarel {

// The widest text an amount field (ten characters) holds: ten digits.
inline constexpr char kAmountSample[] = "0000000000";

// What tells one payment document from the other, as data: its section
// (year file, numbering, reason tokens, pages), its record, and the names and
// texts of its card. The notice adds the due date of the instalment.
struct PaymentDocument {
  const YearSection& section;     // ReceiptsSection(), NoticesSection()
  const RecordLayout* layout;     // ReceiptRecord(), PaymentNoticeRecord()
  const char* designCaption;      // the card's caption before a year is opened
  const char* panel;              // "panRicevuta"
  const char* numberControl;      // "txtNumRic"
  const char* numberCaption;      // "Ricevuta d'affitto n."
  const char* totalControl;       // the total label, "txtTotRicevuta"
  const char* importToken;        // the property picker's token, "ricevute"
  const char* paidCaption;        // "Saldata"
  const char* paidHint;
  const char* totalHint;          // "Calcola totale >>"
  QRgb gradientTop;               // the page's background, down to white
  // The hint of each command of the bar, by its word ("Nuovo", ...).
  std::vector<CardCommandSpec> hints;
  // The warnings of Salva that name the document.
  const char* missingNumber;
  const char* missingDate;
  const char* totalTooLong;
  const char* sheetTitle;
  const char* pdfFile;
  // A dated instalment: the edit after the lease duration, its caption drawn
  // in crimson; nullptr when the document has none.
  const char* dueControl = nullptr;
  const char* dueCaption = nullptr;
};

// The card of a payment document, declared from its data.
struct PaymentCardConfig {
  explicit PaymentCardConfig(const PaymentDocument& document);
  const YearSection& section;
  CardSpec card;
  const char* numberControl;
  const char* totalControl;
  const char* importToken;
  const char* paidCaption;
  const char* paidHint;
  const char* totalHint;
  QRgb gradientTop;
  const char* dueControl;
};

class PaymentCard : public RecordCard {
  Q_OBJECT
 public:
  explicit PaymentCard(const PaymentCardConfig& config);
  const PaymentCardConfig& config() const { return config_; }

  // State written by the year menu and read by the dialogs of the card.
  QLabel* lblFile;    // the year file's full path
  QLabel* lblAnno;    // the four-digit year
  QLabel* lblInizio;  // the numbering start read by Nuovo
  QLabel* txtTotImporti;  // the total without the ISTAT amount (printed, not stored)

  QPushButton* cmdIstat;
  QPushButton* cmdCalcola;
  ClickLabel* webIstat;
  QCheckBox* chkSaldata;

  void cmdNuovoClick() override;
  void cmdStampaClick() override;
  void cmdAnteprimaClick() override;
  void cmdIstatClick();
  void cmdCalcolaClick();
  void cmdImportaClick();
  // Empties the card: every field, the total "0,00", the first stamp-duty
  // sentence, the paid box unticked, no record number.
  void clearForm() override;

  // The year file named by lblFile, checked as Salva checks it (the program
  // folder, four digits, the section's extension); empty otherwise.
  QString yearFilePath() const { return archivePath(); }

  // The ten amount fields: the eight lines, the ISTAT percentage and amount.
  static const std::array<const char*, 10>& AmountFields();

 protected:
  QString archivePath() const override;
  // Salva first commits the field being edited, then totals the receipt.
  void beforeSave() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildPaymentSection();
  QLineEdit* lineOf(const char* control) const;
  void completeAmount(QLineEdit* edit);
  void resetTotal(bool istatToo);

  const PaymentCardConfig& config_;
  QWidget* focusSink_;
  QHash<QObject*, QString> amountEdits_;
};

}  // namespace domarel
