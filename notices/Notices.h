#pragma once
// The payment notices: the second configuration of the payment-document code
// of the receipts. The notice card TfrmAvvisi (global frmAvvisi) over the
// notice file of one year (".avv"), with the due date of the instalment; the
// notices year menu TfrmMenuAvvisi and the numbering start TfrmNumerazioneAvv
// over Domarel.ini [Numerazione Avvisi].

#include "receipts/NumberingStartDialog.h"
#include "receipts/PaymentCard.h"
#include "receipts/YearMenu.h"

namespace domarel {

const PaymentCardConfig& NoticeCardConfig();

class TfrmAvvisi : public PaymentCard {
  Q_OBJECT
 public:
  TfrmAvvisi();
};

class TfrmMenuAvvisi : public YearMenu {
  Q_OBJECT
 public:
  TfrmMenuAvvisi() : YearMenu(NoticesSection()) {}
};

class TfrmNumerazioneAvv : public NumberingStartDialog {
  Q_OBJECT
 public:
  explicit TfrmNumerazioneAvv(QWidget* owner) : NumberingStartDialog(owner, NoticesSection()) {}
};

// The card operations the notice dialogs use through frmAvvisi: a whole
// notice onto the card as record number (search, unpaid list), and the empty
// card.
void ShowPaymentNoticeRecord(const Record& notice, qint64 number);
void ClearNoticeForm();

// Registers frmAvvisi, frmMenuAvvisi and the card's commands.
void RegisterNoticeForms();

}  // namespace domarel
