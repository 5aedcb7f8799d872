#pragma once
// The F24 ELIDE card TfrmModello_F24_Elide (global frmModello_F24_Elide):
// one payment form over F24_ELIDE.pro, on the record card framework. This
// card adds the money of its three amount fields (their keys, completion on
// leaving, Calcola before every save), the today and tax-code buttons, and
// the print, preview and PDF of the official form.

#include "f24/F24Form.h"
#include "ui/RecordCard.h"

#include <QPushButton>

namespace domarel::f24 {

const CardSpec& F24CardSpec();

class TfrmModello_F24_Elide : public RecordCard {
  Q_OBJECT
 public:
  TfrmModello_F24_Elide();
  ~TfrmModello_F24_Elide() override;

  QPushButton* cmdCalcola;

  void cmdNuovoClick() override;
  void cmdStampaClick() override;
  void cmdAnteprimaClick() override;
  void cmdPDFClick() override;
  void cmdCalcolaClick();
  void cmdImportaClick();

  // The 27 texts as the form is printed: the field being edited left, and
  // with an amount present, the amounts completed and the balance computed.
  F24CardTexts printTexts();

 protected:
  void beforeSave() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* lineOf(const char* control) const;
  void completeAmount(QLineEdit* edit);
  // Leaves the field being edited as leaving it by hand does.
  void leaveField();
  QHash<QObject*, QString> amountEdits_;
};

// Registers frmModello_F24_Elide and wires its commands and dialogs.
void RegisterF24Forms();

}  // namespace domarel::f24
