#pragma once
// The contract menu: one row per contract kind; a row writes its menu token
// and closes the menu, whose close handler shows the kind's page, or the main
// menu when no row was chosen.

#include "shell/Forms.h"
#include "shell/Widgets.h"

#include <QHash>

namespace domarel {

// The topic of the contracts help.
inline constexpr char kContractsHelpTopic[] = "Contratti di locazione.";
// The help of the contract menu and of every contract page: the contracts
// the section offers, their legal frame, the import and the RTF export.
QString ContractsHelpText();

class TfrmContratti : public Page {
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

  static QColor Navy() { return QColor(0x00, 0x00, 0x80); }
  static QColor Crimson() { return QColor(0xDC, 0x14, 0x3C); }
  static QColor Orange() { return QColor(0xFF, 0xA5, 0x00); }

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void allNavy();
  QHash<QObject*, LinkLabel*> rowOf_;  // picture or link -> the row's link
  QList<QObject*> background_;
};

}  // namespace domarel
