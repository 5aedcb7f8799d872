#pragma once
// The rent receipts: the receipt card TfrmRicevute (global frmRicevute) over
// the receipt file of one year.

#include "PaymentCard.h"

namespace domarel {

const PaymentCardConfig& ReceiptCardConfig();

class TfrmRicevute : public PaymentCard {
  Q_OBJECT
 public:
  TfrmRicevute();
};

// The card operations the dialogs of the receipts use through frmRicevute:
// a whole receipt onto the card as record number (search, unpaid list), and
// the empty card.
void ShowReceiptRecord(const Record& receipt, qint64 number);
void ClearReceiptForm();

// Registers the global form of a payment card and wires its own commands
// (the property import, today's date, the logo).
void RegisterPaymentCard(const PaymentCardConfig& config, FormFactory factory);

// Registers frmRicevute.
void RegisterReceiptForms();

}  // namespace domarel
