/*
 * Opens the help, tax-code and VAT-number dialogs by form name through RunNamedDialog, handing
 * each the text for its named controls.
 */
#include "SharedDialogs.h"

#include "Forms.h"

#include "common/FiscalChecks.h"
#include "common/Text.h"

namespace domarel {

void ShowHelp(QWidget* owner, const QString& topic, const QString& text) {
  RunNamedDialog(QStringLiteral("frmGuida"), owner, {{QStringLiteral("lblTitolo"), topic}, {QStringLiteral("txtGuida"), text}});
}

QString JoinHelpParagraphs(const QStringList& paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

void OpenTaxCodeCheck(QWidget* owner, const QString& field) {
  const QString code = Trim(field);
  // A code routed to the VAT check goes there trimmed, and the tax-code form is not opened.
  if (RouteTaxCodeButton(code) == TaxCodeDialog::PartitaIva) {
    OpenVatNumberCheck(owner, code);
    return;
  }
  RunNamedDialog(QStringLiteral("frmCodFisc"), owner, {{QStringLiteral("txtCodFisc"), code}});
}

void OpenVatNumberCheck(QWidget* owner, const QString& field) {
  RunNamedDialog(QStringLiteral("frmPartitaIva"), owner, {{QStringLiteral("txtPartitaIva"), Trim(field)}});
}

}  // namespace domarel
