/*
 * Builds the export dialog of a document page and the steps shared by document writers. The
 * constructor lays out a fixed-size dialog with a framed picture and two buttons from a
 * DocumentExportLook, and wires the buttons through Safe. "Esporta e stampa" asks the subclass for
 * its writer, runs it and accepts the dialog. WriteDocument is the ask, save and offer-to-open
 * sequence that writers call.
 */
#include "DocumentExport.h"

#include "common/TMisc.h"
#include "Widgets.h"
#include "common/Messages.h"
#include "common/Platform.h"

#include <QFrame>
#include <QPainter>

namespace domarel {

DocumentExportDialog::DocumentExportDialog(QWidget* owner, const QString& name, const QString& caption,
                                           const DocumentExportLook& look, const QPixmap& picture)
    : Dialog(owner, name, caption) {
  setFixedSize(look.size);
  shpSfondo = new QFrame(this);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setStyleSheet(look.frameStyle);
  shpSfondo->setGeometry(look.frame);
  imgEsporta01 = new QLabel(shpSfondo);
  imgEsporta01->setObjectName(QStringLiteral("imgEsporta01"));
  imgEsporta01->setGeometry(look.picture);
  if (look.centredPicture) imgEsporta01->setAlignment(Qt::AlignCenter);
  imgEsporta01->setPixmap(picture);
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnAnnulla->setGeometry(look.cancelButton);
  btnStampa = NamedButton(QStringLiteral("btnStampa"), QStringLiteral("Esporta e stampa"), this);
  btnStampa->setGeometry(look.printButton);
  for (QPushButton* b : {btnAnnulla, btnStampa}) {
    if (look.handCursor) b->setCursor(Qt::PointingHandCursor);
    if (look.buttonPointSize > 0) b->setFont(QFont(QStringLiteral("Verdana"), look.buttonPointSize));
  }
  setTabOrder(btnAnnulla, btnStampa);
  // Raised above its siblings, since the frame and buttons created in this constructor would
  // otherwise stack over it.
  lblMemory()->raise();
  connect(btnAnnulla, &QPushButton::clicked, this, Safe([this] { btnAnnullaClick(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
}

void DocumentExportDialog::paintEvent(QPaintEvent* event) {
  // The fade is painted first, so whatever Dialog paints lands on top of it.
  PaintFadeToWhite(this, QColor(0x46, 0x82, 0xB4));
  Dialog::paintEvent(event);
}

void DocumentExportDialog::btnAnnullaClick() { reject(); }

void DocumentExportDialog::btnStampaClick() {
  const DocumentWriter write = writer();
  if (!write) return;  // a token of no writer: the dialog stays open
  write();
  accept();
}

void WriteDocument(const QString& ask, const QString& done, const QString& path,
                   const std::function<void(const QString& path)>& save) {
  // Declining returns before anything is written.
  if (!AskYesNo(ask)) return;
  try {
    save(path);
  } catch (const std::exception&) {
    ShowMessage(msg::kDocumentFailure);
    return;
  }
  if (AskYesNo(done)) TMisc::OpenFile(path);
}

}  // namespace domarel
