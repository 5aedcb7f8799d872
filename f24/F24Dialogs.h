#pragma once
// The dialogs of the F24 ELIDE card: print, preview and PDF of the official
// form (one dialog declared by data), the tax-code table, the search and the
// spreadsheet export.

#include "f24/F24Form.h"
#include "ui/ExportDialog.h"
#include "ui/Forms.h"
#include "ui/PickerDialog.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace domarel::f24 {

inline const QString kF24Card = QStringLiteral("frmModello_F24_Elide");
inline const QString kF24PdfFile = QStringLiteral("Modello_F24_ELIDE.pdf");

// Where the print, preview and PDF dialogs read the card: the 27 texts as
// they stand, once the card has left the field being edited and completed
// its amounts and balance. The card installs it.
std::function<F24CardTexts()>& F24CardSource();

// One of the three dialogs that print, preview or save the form.
struct F24OutputSpec {
  enum class Action { Print, Preview, Pdf };
  const char* name;
  const char* caption;
  QSize client;
  QRect picture;
  const char* button;
  QRect buttonRect;
  F24Template templ;
  Action action;
  QColor shade;  // the top of the background
  const char* title;
  const char* paragraphs[2];
};

class F24OutputDialog : public Dialog {
  Q_OBJECT
 public:
  F24OutputDialog(QWidget* owner, const F24OutputSpec& spec);

  QLabel* shpSfondo;
  QLabel* imgLogo;
  QLabel* lblAttendere;
  QPushButton* btnAnnulla;
  QPushButton* btnStampa;

  void btnStampaClick();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const F24OutputSpec& spec_;
};

const F24OutputSpec& F24PrintSpec();
const F24OutputSpec& F24PreviewSpec();
const F24OutputSpec& F24PdfSpec();

class TfrmStampaElide : public F24OutputDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaElide(QWidget* owner) : F24OutputDialog(owner, F24PrintSpec()) {}
};
class TfrmAnteprimaF24 : public F24OutputDialog {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaF24(QWidget* owner) : F24OutputDialog(owner, F24PreviewSpec()) {}
};
class TfrmCrea_PDF_F24 : public F24OutputDialog {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_F24(QWidget* owner) : F24OutputDialog(owner, F24PdfSpec()) {}
};

// The tax-code table: find, print, and a double-click that writes the code
// into the card's line named by the token.
class TfrmCodici_Tributo : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmCodici_Tributo(QWidget* owner);

  QLabel* imgLogo;
  QLabel* imgLente;
  TEdit* txtTrova;
  QPushButton* btnTrova;
  QListWidget* lstRecords;
  QPushButton* btnChiudi;
  QPushButton* btnStampa;

  void btnTrovaClick();
  void btnStampaClick();
  void lstRecordsDblClick();
  QStringList lines() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};
// The find text of the tax-code table, kept for the whole run.
QString& TaxCodeSearchText();

// The search of the archive.
const PickerSpec& F24PickerSpec();
class TfrmTrovaF24 : public PickerDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaF24(QWidget* owner) : PickerDialog(owner, F24PickerSpec()) {}
};

// The spreadsheet export, "Versamenti.xls".
const ExportSpec& F24ExportSpec();
class TfrmExpF24 : public ExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpF24(QWidget* owner) : ExportDialog(owner, F24ExportSpec()) {}
};

}  // namespace domarel::f24
