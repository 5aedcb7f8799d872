#pragma once
// The print dialog (one large or two small copies per sheet) and the preview
// dialog of a payment card: the receipt's TfrmStampaRic and TfrmAnteprimaRic,
// and the notice's twins as a second configuration. Both read the card as it
// stands on screen through its global instance and never open the year file.

#include "PaymentCard.h"
#include "PaymentSlip.h"
#include "ui/Forms.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace domarel {

struct PaymentPrintConfig {
  const char* cardPage;      // "frmRicevute"
  const SlipConfig& slip;
  const char* printDialog;   // "frmStampaRic"
  const char* printCaption;
  const char* previewDialog; // "frmAnteprimaRic"
  const char* previewCaption;
  const char* oneText;       // optUno
  const char* twoText;       // optDue
  const char* illustration;  // the section picture of the dialogs: "Ricevute"
};

const PaymentPrintConfig& ReceiptPrintConfig();

// The values of the card's controls, as the fill reads them.
SlipValues CardValues(const PaymentCard& card);

class PaymentPrintDialog : public Dialog {
  Q_OBJECT
 public:
  // preview: the preview dialog (the large copy only, on screen).
  PaymentPrintDialog(QWidget* owner, const PaymentPrintConfig& config, bool preview);

  QRadioButton* optUno = nullptr;  // print dialog only
  QRadioButton* optDue = nullptr;
  QPushButton* btnAnnulla;
  QPushButton* btnStampa;
  QLabel* imgLogo;  // the logo loaded on showing
  QLabel* imgTemp;  // the built-in logo

  // The logo the copies print: "Logo.bmp", or null for the built-in one.
  const QImage& logo() const { return logo_; }

  void btnStampaClick();

  // The filled templates, as the dialog prints them.
  report::Report largeCopy() const;
  report::Report twoCopies() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const PaymentPrintConfig& config_;
  bool preview_;
  QImage logo_;
};

class TfrmStampaRic : public PaymentPrintDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaRic(QWidget* owner);
};

class TfrmAnteprimaRic : public PaymentPrintDialog {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaRic(QWidget* owner);
};

// Wires the card's Stampa and Anteprima to the dialogs of a configuration.
template <typename PrintDialog, typename PreviewDialog>
void RegisterPaymentPrint(const PaymentPrintConfig& config) {
  const QString page = QString::fromLatin1(config.cardPage);
  SetCardCommand(page, QStringLiteral("Stampa"),
                 [](RecordCard& card) { RunDialog<PrintDialog>(&card, std::function<void(PrintDialog&)>()); });
  SetCardCommand(page, QStringLiteral("Anteprima"),
                 [](RecordCard& card) { RunDialog<PreviewDialog>(&card, std::function<void(PreviewDialog&)>()); });
}

// frmRicevute's Stampa and Anteprima.
void RegisterReceiptPrint();

}  // namespace domarel
