/*
 * Declares the logo dialog, the date dialog and the logo messages. The logo dialog's picture_
 * holds the image under edit until Applica writes it to kLogoFile in the program folder. The date
 * dialog copies a chosen date into a deed-page field named by a token. The messages are shown when
 * reading a chosen file or saving the logo fails.
 */
#pragma once
// The logo dialog (the picture receipts and notices print) and the date
// picker of the deed card.

#include "ui/Forms.h"
#include "ui/Widgets.h"

#include <QCalendarWidget>
#include <QImage>
#include <QPushButton>

namespace domarel {

// File name resolved against the program folder; TfrmLogo loads it on each show and overwrites it
// on Applica.
inline constexpr char kLogoFile[] = "Logo.bmp";

class TfrmLogo : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmLogo(QWidget* owner);

  QLabel* imgLogo;
  QLabel* imgTemp;
  QLabel* imgBianco;
  QPushButton* btnSfoglia;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;
  ClickLabel* btnCancLogo;
  ClickLabel* imgEuro;

  // The picture on show.
  const QImage& picture() const { return picture_; }

  void btnSfogliaClick();
  void btnApplicaClick();

  static QImage DefaultLogo();
  static QImage BlankLogo();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showPicture(const QImage& image);
  QImage picture_;
};

class TfrmCalendario : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* owner);
  QCalendarWidget* calAppuntamenti;
  QPushButton* btnImportaData;
  QPushButton* btnAnnulla;
  void btnImportaDataClick();
};

namespace logomsg {
inline const QString kCannotRead =
    QStringLiteral("Attenzione: il file selezionato non contiene un'immagine leggibile.");
inline const QString kCannotSave = QStringLiteral(
    "Attenzione: il sistema non permette di salvare il logo.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}  // namespace logomsg

}  // namespace domarel
