#pragma once
// The letters menu: one row per letter kind; a row writes its token and
// closes the menu, whose close handler shows the kind's page, or the main
// menu when no row was chosen.

#include "ui/DocumentMenu.h"

namespace domarel {

class TfrmCorrispondenza : public DocumentMenu {
  Q_OBJECT
 public:
  TfrmCorrispondenza();

  QLabel* imgLogo;

  void imgGuidaClick() override;

 protected:
  QString pageOf(const QString& token) const override;
};

}  // namespace domarel
