#pragma once
// The property card: TfrmImmobili / frmImmobili over "Immobili.pro", in four
// sections (property, landlord, tenant, contract).

#include "shell/RecordCard.h"

namespace domarel {

const CardSpec& PropertyCardSpec();

class TfrmImmobili : public RecordCard {
  Q_OBJECT
 public:
  TfrmImmobili();

  // Prepares a copy of the stored record on the card as a new card: every
  // field kept, attachments and position emptied.
  void cmdDuplicaClick();
};

// Registers frmImmobili and wires its landlord and tenant import buttons,
// and every command of the property registry on the cards: the property
// picker, the attachments dialog and the export.
void RegisterPropertyForms();

}  // namespace domarel
