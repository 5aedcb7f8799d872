#pragma once
// The information dialog of the letting communication: to whom and within
// what time the communication goes, and when it is compulsory. It changes
// nothing.

#include "ui/Forms.h"

#include <QPushButton>

namespace domarel {

class TfrmLocazioneInfo : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmLocazioneInfo(QWidget* owner);

  QLabel* imgLogo;
  QLabel* icoIstruzioni;
  QPushButton* btnChiudi;

  void btnChiudiClick() { accept(); }

  static QString LogoText();
  static QString NoteText();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace domarel
