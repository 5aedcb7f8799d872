#pragma once
// The letters menu: one row per letter kind; a row writes its token and
// closes the menu, whose close handler shows the kind's page, or the main
// menu when no row was chosen.

#include "shell/Forms.h"
#include "shell/Widgets.h"

#include <QHash>

namespace domarel {

class TfrmCorrispondenza : public Page {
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

  static QColor Navy() { return QColor(0x00, 0x00, 0x80); }
  static QColor Crimson() { return QColor(0xDC, 0x14, 0x3C); }
  static QColor Orange() { return QColor(0xFF, 0xA5, 0x00); }

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, LinkLabel*> rowOf_;
  QList<QObject*> background_;
};

}  // namespace domarel
