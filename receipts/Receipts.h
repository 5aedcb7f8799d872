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

// Registers the global form of a payment card and wires its own commands
// (the property import, today's date, the logo).
void RegisterPaymentCard(const PaymentCardConfig& config, FormFactory factory);

// Registers frmRicevute.
void RegisterReceiptForms();

}  // namespace domarel
