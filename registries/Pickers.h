#pragma once
// The landlord and tenant pickers.

#include "ui/PickerDialog.h"

namespace domarel {

const PickerSpec& LandlordPickerSpec();
const PickerSpec& TenantPickerSpec();

// The list lines of the two pickers.
QString LandlordListLine(const Record& landlord);
QString TenantListLine(const Record& tenant);

class TfrmTrovaLocatori : public PickerDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaLocatori(QWidget* owner) : PickerDialog(owner, LandlordPickerSpec()) {}
};

class TfrmTrovaConduttori : public PickerDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaConduttori(QWidget* owner) : PickerDialog(owner, TenantPickerSpec()) {}
};

// Wires the Trova command of the landlord and tenant cards.
void RegisterRegistryPickers();

}  // namespace domarel
