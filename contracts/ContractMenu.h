#pragma once
// The contract menu: one row per contract kind; a row writes its menu token
// and closes the menu, whose close handler shows the kind's page, or the main
// menu when no row was chosen.

#include "ui/DocumentMenu.h"

namespace domarel {

// The topic of the contracts help.
inline constexpr char kContractsHelpTopic[] = "Contratti di locazione.";
// The help of the contract menu and of every contract page: the contracts
// the section offers, their legal frame, the import and the RTF export.
QString ContractsHelpText();

class TfrmContratti : public DocumentMenu {
  Q_OBJECT
 public:
  TfrmContratti();

  ClickLabel* imgLogo;

  void imgGuidaClick() override;

 protected:
  QString pageOf(const QString& menuToken) const override;
};

}  // namespace domarel
