#pragma once
// The letters menu: one row per letter kind; a row writes its token and
// closes the menu, whose close handler shows the kind's page, or the main
// menu when no row was chosen.

#include "shell/Forms.h"
#include "shell/MenuRows.h"
#include "shell/Widgets.h"

namespace domarel {

class TfrmCorrispondenza : public Page, public MenuRowColours {
  Q_OBJECT
 public:
  TfrmCorrispondenza();

  QLabel* imgLogo;
  ClickLabel* imgGuida;
  ClickLabel* imgEsci;
  ClickLabel* rowPicture(const QString& word) const;
  LinkLabel* rowLink(const QString& word) const;

  void imgGuidaClick();
  void rowClick(const QString& token);

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  MenuRows* rows_;
};

}  // namespace domarel
