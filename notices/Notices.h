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

// The one-line text of a notice in every notice list (search, unpaid list,
// summaries), with the due date of the instalment, and its format.
class ListLineFormat;
const ListLineFormat& NoticeLineFormat();
QString NoticeListLine(const Record& notice);
// The notice lists (frmTrovaAvvisi, frmSospeseAvv, frmRiepAnnualeAvv,
// frmRiepMensileAvv, frmRiepTrimestraleAvv) and the statistics page
// frmStatisticheAvv, declared as data of the receipts' list and chart code.
struct PaymentListsConfig;
struct StatisticsConfig;
const PaymentListsConfig& NoticeListsConfig();
const StatisticsConfig& NoticeStatisticsConfig();
void RegisterNoticeLists();

// Registers frmAvvisi, frmMenuAvvisi, the card's commands and dialogs.
void RegisterNoticeForms();

}  // namespace domarel
