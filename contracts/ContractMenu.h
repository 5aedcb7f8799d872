#pragma once
// The contract menu: one row per contract kind; a row writes its menu token
// and closes the menu, whose close handler shows the kind's page, or the main
// menu when no row was chosen.

#include "shell/Forms.h"
#include "shell/MenuRows.h"
#include "shell/Widgets.h"

namespace domarel {

// The topic of the contracts help.
inline constexpr char kContractsHelpTopic[] = "Contratti di locazione.";
// The help of the contract menu and of every contract page: the contracts
// the section offers, their legal frame, the import and the RTF export.
QString ContractsHelpText();

class TfrmContratti : public Page, public MenuRowColours {
  Q_OBJECT
 public:
  TfrmContratti();

  ClickLabel* imgLogo;
  ClickLabel* imgGuida;
  ClickLabel* imgEsci;
  // The row controls by word ("Abitativo"): the picture and the link.
  ClickLabel* rowPicture(const QString& word) const;
  LinkLabel* rowLink(const QString& word) const;

  void imgGuidaClick();
  void rowClick(const QString& menuToken);

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  MenuRows* rows_;
};

}  // namespace domarel
