#pragma once
// The property picker: the third member of the picker family, over the
// properties archive. A double-click applies the chosen property through the
// property import map to the page its token names.

#include "ui/PickerDialog.h"

namespace domarel {

const PickerSpec& PropertyPickerSpec();

// Description (60), contract code (17), landlord and tenant surnames (18
// each) and the signing date, with their fixed texts.
QString PropertyListLine(const Record& property);

class TfrmTrovaImmobili : public PickerDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaImmobili(QWidget* owner) : PickerDialog(owner, PropertyPickerSpec()) {}
};

// Opens a property picker owned by owner with a token, modally.
void OpenPropertyPicker(QWidget* owner, const QString& token);

// Wires the openers of the property picker on the cards: Trova of the
// property card, the import buttons of the landlord and tenant cards.
void RegisterPropertyPicker();

}  // namespace domarel
