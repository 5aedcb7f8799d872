#pragma once
// The help window every help command fills, and the information and credits
// boxes of the main menu.

#include "ui/Forms.h"
#include "ui/SharedDialogs.h"
#include "ui/Widgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace domarel {

class TfrmGuida : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner);

  QLabel* lblTitolo;
  QPlainTextEdit* txtGuida;
  LinkLabel* lnkWeb;
  ClickLabel* imgPDF;
  QPushButton* btnChiudi;
  QLabel* imgLogo;

  void lnkWebClick();
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
};


class TfrmInfo : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner);
  LinkLabel* lnkWeb;
  ClickLabel* imgEmail;
  QPushButton* btnChiudi;
  void lnkWebClick();
};

class TfrmSplash : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner);
  LinkLabel* lnkWeb;
  ClickLabel* imgWeb;
  QPushButton* btnChiudi;
  void lnkWebClick();
};

inline constexpr char kUserGuideFile[] = "Guida.pdf";

}  // namespace domarel
