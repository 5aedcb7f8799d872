#pragma once
// The numbering start dialog of a section (receipts: TfrmNumerazioneRic over
// Domarel.ini [Numerazione Ricevute] Inizio). The card writes its token into
// lblMemory; only the section's own token makes the dialog read or write.

#include "YearSection.h"
#include "ui/Forms.h"
#include "ui/Widgets.h"

#include <QPushButton>

namespace domarel {

// The box shown when the settings file cannot be written.
inline const QString kSettingsWriteFailure = QStringLiteral(
    "Attenzione: il sistema non permette di salvare l'impostazione.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

class NumberingStartDialog : public Dialog {
  Q_OBJECT
 public:
  NumberingStartDialog(QWidget* owner, const YearSection& section);
  const YearSection& section() const { return section_; }

  TEdit* txtInizio;
  HighlightFrame* effInizio;
  QPushButton* btnAnnulla;
  QPushButton* btnApplica;

  void btnApplicaClick();
  void btnAnnullaClick();
  // Leaving the field: the text becomes a whole number, "1" when empty or
  // not a number.
  void txtInizioExit();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ownToken() const;
  const YearSection& section_;
};

class TfrmNumerazioneRic : public NumberingStartDialog {
  Q_OBJECT
 public:
  explicit TfrmNumerazioneRic(QWidget* owner) : NumberingStartDialog(owner, ReceiptsSection()) {}
};

// The card's numbering command: a dialog of class D (TfrmNumerazioneRic)
// owned by the card, with its section's token and caption, shown modally and
// freed.
template <typename D>
void OpenNumberingStart(QWidget* card) {
  RunDialog<D>(card, std::function<void(D&)>([](D& d) {
                 d.lblMemory()->setText(QString::fromLatin1(d.section().numberingToken));
                 d.setWindowTitle(QString::fromUtf8(d.section().numberingCaption));
               }));
}

}  // namespace domarel
