#pragma once
// The payment-reason dialog (TfrmImportaMagazzino, " Causali di pagamento"),
// shared by the receipt and notice cards: keeps the user's list of reasons in
// "Causali.lst", and writes the chosen one into the reason line its token
// names. The list lives in the list box while the dialog is open and is
// written back when the dialog closes.

#include "ui/Forms.h"
#include "ui/Widgets.h"

#include <QListWidget>
#include <QPushButton>

namespace domarel {

inline const QString kNoReasonToAdd =
    QStringLiteral("Attenzione: non \u00e8 stata indicata alcuna voce da aggiungere all'elenco.");
inline const QString kSelectReasonToDelete = QStringLiteral(
    "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il pulsante di "
    "cancellazione.");
inline const QString kSelectReasonToImport = QStringLiteral(
    "Attenzione: selezionare dall'elenco la voce da richiamare nel documento prima di premere il pulsante di "
    "importazione.");
inline const QString kReasonNotInCodePage = QStringLiteral(
    "Attenzione: la voce contiene caratteri che non possono essere salvati nell'elenco delle causali.\n\r\n\r"
    "Sostituire i caratteri non ammessi prima di aggiungere la voce.");
inline const QString kReasonListNotInCodePage = QStringLiteral(
    "Attenzione: l'elenco contiene voci con caratteri che non possono essere salvati nel file delle causali.\n\r\n\r"
    "Eliminare queste voci e aggiungerle di nuovo senza i caratteri non ammessi.");
inline const QString kReasonListWriteFailure = QStringLiteral(
    "Attenzione: il sistema non permette di salvare l'elenco delle causali.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kCloseReasonsUnsaved = QStringLiteral(
    "Chiudere comunque l'elenco delle causali? Le modifiche apportate all'elenco non saranno salvate.");

class TfrmImportaMagazzino : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzino(QWidget* owner);

  QLabel* lblRigo01;
  QLabel* lblRigo02;
  TEdit* txtTrova;
  QPushButton* btnTrova;
  QListWidget* lstRecords;
  QLabel* lblRigo04;
  QLabel* lblRigo03;
  QPushButton* btnImporta;
  QPushButton* btnElimina;
  QPushButton* btnStampa;
  QPushButton* btnChiudi;

  void btnTrovaClick();
  void btnEliminaClick();
  void btnImportaClick();
  void btnStampaClick();
  void btnChiudiClick();

  // The reasons as the list shows them.
  QStringList reasons() const;

  // Every way of closing ends here: the list is written back; when it cannot
  // be, the user is told and may keep the dialog open with its list.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addItem(const QString& text);
  bool saveList();
};

// A card's reason image: the dialog owned by the card with the token of the
// reason line ("ric_art_01" .. "ric_art_08"), shown modally and freed.
void OpenPaymentReasons(QWidget* card, const QString& token);

}  // namespace domarel
