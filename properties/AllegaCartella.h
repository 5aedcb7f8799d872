#pragma once
// The attachments dialog: up to three documents, each with a description,
// for the record shown on a card. A document is copied into the attachments
// folder when it is chosen; "Applica e chiudi" writes the names and
// descriptions into the hidden labels of the card its token names, which
// stores them with its record on Salva.

#include "ui/Forms.h"
#include "ui/Widgets.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace domarel {

class TfrmAllegaCartella : public Dialog {
  Q_OBJECT
 public:
  static constexpr int kSlots = 3;

  explicit TfrmAllegaCartella(QWidget* owner);

  // Per slot, index 0 to 2: txtFile01..03, imgCancella01..03, btnSfoglia01..03,
  // btnApri01..03, txtDesc01..03.
  std::array<QLineEdit*, kSlots> txtFile;
  std::array<ClickLabel*, kSlots> imgCancella;
  std::array<QPushButton*, kSlots> btnSfoglia;
  std::array<QPushButton*, kSlots> btnApri;
  std::array<TEdit*, kSlots> txtDesc;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

  void btnSfogliaClick(int slot);
  void btnApriClick(int slot);
  void imgCancellaClick(int slot);
  void btnApplicaClick();
  void btnAnnullaClick();
};

// Opens the dialog for a card: writes the token and the card's six trimmed
// labels (lblFile01..03, lblDesc01..03) into it and shows it modally.
void OpenAttachments(QWidget& card, const QString& token);

// Wires Allega on the property, landlord and tenant cards.
void RegisterAttachmentCommands();

}  // namespace domarel
