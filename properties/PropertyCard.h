#pragma once
// The property card: TfrmImmobili / frmImmobili over "Immobili.pro", in four
// sections (property, landlord, tenant, contract).

#include "ui/RecordCard.h"

namespace domarel {

const CardSpec& PropertyCardSpec();

class TfrmImmobili : public RecordCard {
  Q_OBJECT
 public:
  TfrmImmobili();
};

// Registers frmImmobili and wires its landlord and tenant import buttons,
// and every command of the property registry on the cards: the property
// picker, the attachments dialog and the export.
void RegisterPropertyForms();

}  // namespace domarel
