#pragma once
// The landlord and tenant cards.

#include "ui/RecordCard.h"

namespace domarel {

const CardSpec& LandlordCardSpec();
const CardSpec& TenantCardSpec();

// TfrmLocatori / frmLocatori and TfrmConduttori / frmConduttori.
class TfrmLocatori : public RecordCard {
  Q_OBJECT
 public:
  TfrmLocatori();
};

class TfrmConduttori : public RecordCard {
  Q_OBJECT
 public:
  TfrmConduttori();
};

// Registers the pages of the landlord and tenant registries and wires the
// commands of their cards (pickers, exports).
void RegisterRegistryForms();

}  // namespace domarel
