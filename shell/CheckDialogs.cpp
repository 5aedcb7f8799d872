/*
 * Four check dialogs share one base that lays out a prompt, one entry and the Controlla and Chiudi
 * buttons. Each subclass sets the entry's name and typing limit and computes a verdict from the
 * entry text. Pressing Controlla asks the subclass for that verdict, shows its text in a message
 * box, and then either puts the focus back on the entry or closes the dialog. The two open
 * functions trim a field's text and run the matching dialog with its entry already filled, sending
 * a tax code that routes to the VAT check to the VAT dialog instead.
 */
#include "CheckDialogs.h"

#include "common/FiscalChecks.h"
#include "common/Platform.h"
#include "common/Text.h"

#include <QGridLayout>
#include <QShowEvent>

namespace domarel {

CheckDialog::CheckDialog(QWidget* owner, const QString& name, const QString& caption, const QString& prompt,
                         const QString& entryName, int limit)
    : Dialog(owner, name, caption) {
  // The grid has three rows: the prompt across both columns, then the entry across both columns,
  // then Controlla and Chiudi side by side.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(20, 18, 20, 18);
  grid->setVerticalSpacing(12);
  auto* label = new QLabel(prompt, this);
  label->setObjectName(QStringLiteral("lblPrompt"));
  label->setWordWrap(true);
  entry_ = new TEdit(entryName, this);
  entry_->setTypingLimit(limit);
  // The entry's text is shown two points larger than the entry's default font, and bold.
  QFont f = entry_->font();
  f.setPointSize(f.pointSize() + 2);
  f.setBold(true);
  entry_->setFont(f);
  btnControlla = NamedButton(QStringLiteral("btnControlla"), QStringLiteral("Controlla"), this);
  btnChiudi = NamedButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  grid->addWidget(label, 0, 0, 1, 2);
  grid->addWidget(entry_, 1, 0, 1, 2);
  grid->addWidget(btnControlla, 2, 0);
  grid->addWidget(btnChiudi, 2, 1);
  connect(btnControlla, &QPushButton::clicked, this, Safe([this] { btnControllaClick(); }));
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
  // Enter in the entry only moves the focus to Controlla, so the check runs on a second, separate
  // press.
  OnEnter(entry_, [this] { btnControlla->setFocus(); });
  setMinimumWidth(420);
}

void CheckDialog::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  // Freezes the dialog at the size the layout gave it, then puts the cursor in the entry for
  // typing.
  setFixedSize(size());
  entry_->setFocus();
}

// The message comes before any refocus or close, so the verdict is read while the dialog is still
// on screen. A verdict may ask for both a refocus and a close.
void CheckDialog::btnControllaClick() {
  const CheckVerdict v = verdict();
  // Only an Information verdict gets an information box; every other kind is shown as a warning.
  platform().message(v.kind == VerdictKind::Information ? BoxKind::Information : BoxKind::Warning, v.text);
  if (v.focusEntry) entry_->setFocus();
  if (v.closes) close();
}

// txtCodFisc is set from entry(), which the base constructor has already created; the typing limit
// is 16.
TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : CheckDialog(owner, QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                  QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                  QStringLiteral("txtCodFisc"), 16),
      txtCodFisc(entry()) {
  TrimUpperWhileTyping(txtCodFisc);
}

CheckVerdict TfrmCodFisc::verdict() const { return CheckCodiceFiscale(txtCodFisc->text()); }

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : CheckDialog(owner, QStringLiteral("frmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
                  QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                  QStringLiteral("txtPartitaIva"), 11),
      txtPartitaIva(entry()) {
  // The VAT entry keeps an 11-character limit, and Enter in it moves the focus to Controlla as the
  // other entries do.
  DigitKeyFilter(txtPartitaIva, [this] { btnControlla->setFocus(); });
}

CheckVerdict TfrmPartitaIva::verdict() const { return CheckPartitaIva(txtPartitaIva->text()); }

TfrmCarta::TfrmCarta(QWidget* owner)
    : CheckDialog(owner, QStringLiteral("frmCarta"), QStringLiteral(" Controllo carta di credito"),
                  QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                  QStringLiteral("txtNumero"), 30),
      txtNumero(entry()) {
  // The card number is trimmed and upper-cased and also filtered to digits, with a 30-character
  // limit.
  TrimUpperWhileTyping(txtNumero);
  DigitKeyFilter(txtNumero, [this] { btnControlla->setFocus(); });
}

CheckVerdict TfrmCarta::verdict() const { return CheckCartaDiCredito(txtNumero->text()); }

TfrmIban::TfrmIban(QWidget* owner)
    : CheckDialog(owner, QStringLiteral("frmIban"), QStringLiteral(" Controllo IBAN"),
                  QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), QStringLiteral("txtIban"), 27),
      txtIban(entry()) {
  // The IBAN entry has a 27-character limit.
  TrimUpperWhileTyping(txtIban);
}

CheckVerdict TfrmIban::verdict() const { return CheckIban(txtIban->text()); }

void OpenTaxCodeCheck(QWidget* owner, const QString& field) {
  const QString code = Trim(field);
  // A code that RouteTaxCodeButton assigns to the VAT route opens the VAT dialog and skips the
  // tax-code dialog.
  if (RouteTaxCodeButton(code) == TaxCodeDialog::PartitaIva) {
    OpenVatNumberCheck(owner, code);
    return;
  }
  // The callback handed to RunDialog writes the trimmed code into the dialog's entry through
  // setTextQuietly.
  RunDialog<TfrmCodFisc>(owner, std::function<void(TfrmCodFisc&)>(
                                    [&](TfrmCodFisc& d) { d.txtCodFisc->setTextQuietly(code); }));
}

// Trims the field and runs the VAT dialog with the trimmed number written into its entry.
void OpenVatNumberCheck(QWidget* owner, const QString& field) {
  const QString vat = Trim(field);
  RunDialog<TfrmPartitaIva>(owner, std::function<void(TfrmPartitaIva&)>(
                                       [&](TfrmPartitaIva& d) { d.txtPartitaIva->setTextQuietly(vat); }));
}

}  // namespace domarel
