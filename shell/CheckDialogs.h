#pragma once
// The check dialogs of tax codes, VAT numbers, card numbers and IBANs. They
// only show a verdict and never write back to the card that opened them.

#include "ui/Forms.h"
#include "ui/SharedDialogs.h"
#include "ui/Widgets.h"
#include "common/FiscalChecks.h"

#include <QPushButton>

namespace domarel {

// The common make of the four dialogs: a prompt, one entry, Controlla and Chiudi.
class CheckDialog : public Dialog {
  Q_OBJECT
 public:
  CheckDialog(QWidget* owner, const QString& name, const QString& caption, const QString& prompt,
              const QString& entryName, int limit);
  TEdit* entry() const { return entry_; }
  QPushButton* btnControlla;
  QPushButton* btnChiudi;
  void btnControllaClick();

 protected:
  virtual CheckVerdict verdict() const = 0;
  void showEvent(QShowEvent* event) override;

 private:
  TEdit* entry_;
};

class TfrmCodFisc : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* owner);
  TEdit* txtCodFisc;

 protected:
  CheckVerdict verdict() const override;
};

class TfrmPartitaIva : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* owner);
  TEdit* txtPartitaIva;

 protected:
  CheckVerdict verdict() const override;
};

class TfrmCarta : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* owner = nullptr);
  TEdit* txtNumero;

 protected:
  CheckVerdict verdict() const override;
};

class TfrmIban : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* owner = nullptr);
  TEdit* txtIban;

 protected:
  CheckVerdict verdict() const override;
};


}  // namespace domarel
