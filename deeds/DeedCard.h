#pragma once
// The deeds register: the deed card TfrmAtti (global frmAtti) over
// "Atti.pro", on the record card framework. The card adds the three date
// edits filled from the date picker, the digital copy of the deed in the
// attachments folder, the attachments dialog and the property import.

#include "ui/RecordCard.h"

#include <QPushButton>

namespace domarel::deeds {

inline const QString kDeedCard = QStringLiteral("frmAtti");

const CardSpec& DeedCardSpec();

class TfrmAtti : public RecordCard {
  Q_OBJECT
 public:
  TfrmAtti();

  QPushButton* btnSfoglia;
  QPushButton* btnApri;
  ClickLabel* btnCancella;

  // Empties the card and puts the focus on the deed's name.
  void ClearDeedForm();
  void cmdStampaClick() override;
  void btnSfogliaClick();
  void btnApriClick();
  void btnCancellaClick();
  // A key in a date edit: Backspace and Delete empty it, Tab moves on, any
  // other key opens the date picker on it.
  void dateKey(const QString& control, int key);

 protected:
  void fieldsRewritten() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void txtCopiaChange();
};

// The token by which the date picker names each date edit.
QString DateToken(const QString& control);

// Registers frmAtti and wires its commands and dialogs.
void RegisterDeedForms();

}  // namespace domarel::deeds
