/*
 * Builds the print and preview dialogs of a payment card from a PaymentPrintConfig, with the
 * receipt's configuration kept as a function-local static. The constructor lays out either the two
 * copy options or a single preview text, and clicking an option writes "uno" or "due" into
 * lblMemory. btnStampaClick branches on token() being one of those words. showEvent reloads the
 * logo on every showing, and largeCopy and twoCopies then fill the slip templates with that logo
 * and with the card's current control values through CardValues. A control missing from the card
 * surfaces as a ReportError, which btnStampaClick shows while leaving the dialog open.
 */
#include "PaymentPrintDialogs.h"

#include "Receipts.h"
#include "common/Platform.h"
#include "common/report/ReportOutput.h"
#include "shell/Artwork.h"
#include "shell/ReportPreview.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace domarel {

// A static lives for the whole program, so the reference each dialog keeps in config_ never
// dangles.
const PaymentPrintConfig& ReceiptPrintConfig() {
  static const PaymentPrintConfig config{
      "frmRicevute",
      ReceiptSlip(),
      "frmStampaRic",
      " Stampa ricevuta d'affitto",
      "frmAnteprimaRic",
      " Anteprima di stampa",
      "Stampa una ricevuta grande su foglio A4.",
      "Stampa due ricevute piccole su foglio A4.",
      "Ricevute",
  };
  return config;
}

SlipValues CardValues(const PaymentCard& card) {
  // The lambda holds the card by reference, so the returned SlipValues must not outlive the card
  // it was built from.
  return [&card](const QString& control) -> QString {
    // A record field wins over a child label of the same name.
    if (card.field(control)) return card.fieldText(control);
    // The card's own labels that are no record field (the total without ISTAT).
    if (auto* label = card.findChild<QLabel*>(control)) return label->text();
    // Any other name aborts the whole fill, so one template naming an unknown control stops the
    // print before anything is sent.
    throw report::ReportError(QStringLiteral("Campo della scheda mancante: ") + control);
  };
}

PaymentPrintDialog::PaymentPrintDialog(QWidget* owner, const PaymentPrintConfig& config, bool preview)
    : Dialog(owner, QString::fromLatin1(preview ? config.previewDialog : config.printDialog),
             QString::fromUtf8(preview ? config.previewCaption : config.printCaption)),
      config_(config),
      preview_(preview) {
  // Set before the options exist so that the default matches optUno, which is checked below; the
  // preview path returns before it ever reads a token.
  lblMemory()->setText(QStringLiteral("uno"));
  auto* layout = new QVBoxLayout(this);
  // The dialog takes the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setSpacing(12);

  auto* body = new QHBoxLayout;
  body->setSpacing(16);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("imgIllustrazione"));
  picture->setPixmap(SectionPicture(QString::fromLatin1(config.illustration), 96));
  picture->setAlignment(Qt::AlignTop);
  body->addWidget(picture);

  QFont font = this->font();
  font.setPointSize(11);
  if (!preview) {
    auto* choices = new QVBoxLayout;
    choices->setSpacing(10);
    optUno = new QRadioButton(QString::fromUtf8(config.oneText), this);
    optUno->setObjectName(QStringLiteral("optUno"));
    optDue = new QRadioButton(QString::fromUtf8(config.twoText), this);
    optDue->setObjectName(QStringLiteral("optDue"));
    for (QRadioButton* option : {optUno, optDue}) {
      option->setFont(font);
      choices->addWidget(option);
    }
    optUno->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(optUno);
    group->addButton(optDue);
    connect(optUno, &QRadioButton::clicked, this, Safe([this] { lblMemory()->setText(QStringLiteral("uno")); }));
    connect(optDue, &QRadioButton::clicked, this, Safe([this] { lblMemory()->setText(QStringLiteral("due")); }));
    choices->addStretch();
    body->addLayout(choices);
  } else {
    auto* text = new QLabel(QStringLiteral("Anteprima di stampa del documento corrente su foglio A4."), this);
    text->setObjectName(QStringLiteral("lblAnteprima"));
    text->setFont(font);
    text->setTextFormat(Qt::PlainText);
    body->addWidget(text, 0, Qt::AlignVCenter);
  }
  layout->addLayout(body);

  // imgLogo and imgTemp are never shown; they only carry pixmaps, and imgTemp's built-in image is
  // the fallback showEvent falls back on.
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->hide();
  imgTemp = new QLabel(this);
  imgTemp->setObjectName(QStringLiteral("imgTemp"));
  imgTemp->setPixmap(QPixmap::fromImage(EuroLogoImage()));
  imgTemp->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnStampa = NamedButton(QStringLiteral("btnStampa"),
                          preview ? QStringLiteral("Mostra anteprima") : QStringLiteral("Stampa"), this);
  btnStampa->setDefault(true);
  for (QPushButton* b : {btnAnnulla, btnStampa}) {
    b->setMinimumWidth(110);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(btnAnnulla, &QPushButton::clicked, this, Safe([this] { reject(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
}

void PaymentPrintDialog::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  // The logo is read afresh on every showing; a missing or unreadable file
  // prints the built-in picture, without a message.
  logo_ = LoadSlipLogo();
  // logo_ itself stays null in the fallback case, and that null image is what the copies receive.
  imgLogo->setPixmap(logo_.isNull() ? imgTemp->pixmap() : QPixmap::fromImage(logo_));
}

report::Report PaymentPrintDialog::largeCopy() const {
  // The static_cast assumes the form registered under cardPage is a PaymentCard, and the values
  // are read from it as it stands on screen, edits included.
  auto& card = static_cast<PaymentCard&>(GlobalForm(QString::fromLatin1(config_.cardPage)));
  report::Report report = LargeSlipReport(config_.slip);
  // The large copy is always forced to portrait, whatever the template's orientation.
  report.page.orientation = QPageLayout::Portrait;
  FillSlip(report, config_.slip.largeFill, QString(), CardValues(card), logo_);
  return report;
}

report::Report PaymentPrintDialog::twoCopies() const {
  auto& card = static_cast<PaymentCard&>(GlobalForm(QString::fromLatin1(config_.cardPage)));
  report::Report report = TwinSlipReport(config_.slip);
  const SlipValues values = CardValues(card);
  // The same values fill the template twice, once with the suffix "_A" and once with "_B", so both
  // small copies show the same document.
  FillSlip(report, config_.slip.smallFill, QStringLiteral("_A"), values, logo_);
  FillSlip(report, config_.slip.smallFill, QStringLiteral("_B"), values, logo_);
  return report;
}

void PaymentPrintDialog::btnStampaClick() {
  try {
    // The preview builds only the large copy, shows it and closes, whichever option a print dialog
    // would have had.
    if (preview_) {
      const report::Report report = largeCopy();
      PreviewReport(this, report, PreviewOptions{});
      accept();
      return;
    }
    // A token other than "uno" or "due" leaves the dialog open and prints nothing.
    const QString choice = token();
    if (choice == QLatin1String("uno")) {
      report::PrintReport(largeCopy());
    } else if (choice == QLatin1String("due")) {
      report::PrintReport(twoCopies());
    } else {
      return;
    }
    // Printed or cancelled in the print dialog: either way this one closes.
    accept();
  } catch (const report::ReportError& e) {
    ShowError(e.message());  // the dialog stays open
  }
}

// Both receipt dialogs share one configuration and differ only in the preview flag.
TfrmStampaRic::TfrmStampaRic(QWidget* owner) : PaymentPrintDialog(owner, ReceiptPrintConfig(), false) {}

TfrmAnteprimaRic::TfrmAnteprimaRic(QWidget* owner) : PaymentPrintDialog(owner, ReceiptPrintConfig(), true) {}

void RegisterReceiptPrint() { RegisterPaymentPrint<TfrmStampaRic, TfrmAnteprimaRic>(ReceiptPrintConfig()); }

}  // namespace domarel
