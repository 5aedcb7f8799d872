/*
 * Builds and runs the attachments dialog for the record cards: three slots, each with a read-only
 * file name, an eraser, Sfoglia, Apri and a description, above Applica e chiudi and Annulla.
 * OpenAttachments fills the slots from the card's lblFile and lblDesc labels and stores the card's
 * token in the dialog. Sfoglia copies a chosen file into the attachments folder before naming it,
 * and Applica looks the token up in kCards and writes the six trimmed values back to that form.
 * RegisterAttachmentCommands binds this flow to Allega on each card flagged recordCard. Widget and
 * label names come from SlotName, so they must match the label names the cards use.
 */
#include "AllegaCartella.h"

#include "ui/Artwork.h"
#include "ui/RecordCard.h"
#include "common/TMisc.h"
#include "common/Attachments.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace domarel {
namespace {

// The cards that keep attachments: the token each writes into the dialog and
// the form whose labels "Applica e chiudi" fills, in the order compared.
struct AttachmentCard {
  // Compared with the dialog's token() in btnApplicaClick; RegisterAttachmentCommands also
  // captures it into each card's Allega command.
  const char* token;
  // Looked up with ExistingGlobalForm when applying; for record cards it is also the form
  // SetCardCommand binds Allega on.
  const char* form;
  bool recordCard;  // Allega of a record card; the deed card opens the dialog itself
};
// btnApplicaClick stops at the first entry whose token matches, so order would decide only between
// equal tokens. A token that matches no entry leaves the dialog open with nothing written.
constexpr AttachmentCard kCards[] = {
    {"immobili", "frmImmobili", true},
    {"locatori", "frmLocatori", true},
    {"conduttori", "frmConduttori", true},
    {"atti", "frmAtti", false},
};

// Title and filter handed to platform().openFileName by Sfoglia.
const QString kDialogTitle = QStringLiteral("Selezionare il file da allegare:");
// Every file, also one without an extension.
const QString kFilter = QStringLiteral("Tutti i file (*)");

QString SlotLabel(const char* format, int slot) {
  return QString::fromUtf8(format).arg(slot + 1);
}

QString SlotName(const char* prefix, int slot) {
  // Pads the 1-based number to two digits: SlotName("lblFile", 2) gives "lblFile03". The card
  // labels read in OpenAttachments and written in btnApplicaClick carry these names, so the
  // padding must not change.
  return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0'));
}

// A rubber eraser, tilted, over a short line.
QPixmap Eraser(int size) {
  QPixmap pixmap(size, size);
  // Transparent fill so the corners outside the shapes show the band behind the label.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Centres the drawing one pixel above the middle, so the tilted body clears the line drawn near
  // the bottom.
  p.translate(size / 2.0, size / 2.0 - 1);
  p.rotate(-35);
  // For size 22 the body is 17.6 by 8.36; the second rounded rectangle paints its left 38% in
  // another colour.
  const qreal w = size * 0.8, h = size * 0.38;
  const QRectF body(-w / 2, -h / 2, w, h);
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x3A), 1));
  p.setBrush(QColor(0xE8, 0x8A, 0x9A));
  p.drawRoundedRect(body, 2, 2);
  p.setBrush(QColor(0x4A, 0x78, 0xB0));
  p.drawRoundedRect(QRectF(-w / 2, -h / 2, w * 0.38, h), 2, 2);
  // Drops the rotation so the line is level: for size 22 it runs from x 3.3 to 18.7 at y 20.
  p.resetTransform();
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.2));
  p.drawLine(QPointF(size * 0.15, size - 2.0), QPointF(size * 0.85, size - 2.0));
  return pixmap;
}

// The banner: the product mark, the dialog's title and a paper clip.
QPixmap Banner(int width, int height) {
  // No transparent fill is needed here, because the gradient below covers the whole pixmap.
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, width, 0);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, QColor(0xD6, 0xE2, 0xEE));
  p.fillRect(pixmap.rect(), g);
  // The logo keeps a 297:184 ratio inside the height less 4 pixels: for height 66 that is 100 by
  // 62 after integer division, so the text starts at 112.
  p.drawPixmap(4, 2, ProductLogo((height - 4) * 297 / 184, height - 4));
  const int textLeft = 12 + (height - 4) * 297 / 184;
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(height * 3 / 10);
  p.setFont(f);
  p.setPen(QColor(0x1F, 0x3A, 0x5A));
  // The text width stops `height` pixels short of the right edge to leave room for the clip: 614 -
  // 112 - 66 = 436. The title fills the top 62%, bottom-aligned, at 19 pixels for height 66; the
  // subtitle below is 13 pixels.
  p.drawText(QRectF(textLeft, 0, width - textLeft - height, height * 0.62), Qt::AlignLeft | Qt::AlignBottom,
             QStringLiteral("Documenti allegati"));
  f.setBold(false);
  f.setPixelSize(height / 5);
  p.setFont(f);
  p.setPen(QColor(0x4F, 0x6D, 0x8F));
  p.drawText(QRectF(textLeft, height * 0.62, width - textLeft - height, height * 0.38), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Fino a tre file per ogni scheda, con la loro descrizione"));
  // Paper clip.
  p.translate(width - height * 0.7, height / 2.0);
  p.rotate(25);
  // The clip is drawn in units of height/70, so it scales with the banner; its centre sits 0.7 of
  // the height from the right edge, at x 567.8 for a 614 by 66 banner.
  const qreal s = height / 70.0;
  QPainterPath clip;
  clip.moveTo(6 * s, 18 * s);
  clip.lineTo(6 * s, -18 * s);
  clip.arcTo(QRectF(-8 * s, -26 * s, 14 * s, 16 * s), 0, 180);
  clip.lineTo(-8 * s, 22 * s);
  clip.arcTo(QRectF(-8 * s, 14 * s, 18 * s, 16 * s), 180, 180);
  clip.lineTo(10 * s, -12 * s);
  p.setPen(QPen(QColor(0x6B, 0x7B, 0x8C), 3 * s, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(clip);
  return pixmap;
}

}  // namespace

// Creates every widget up front; the slot arrays are filled only here, so the handlers and
// OpenAttachments rely on the constructor having run.
TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmAllegaCartella"), QStringLiteral(" Allega file")) {
  setFixedSize(634, 534);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
  setPalette(pal);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(10, 10, 10, 10);
  outer->setSpacing(8);
  auto* imgBanner = new QLabel(this);
  imgBanner->setObjectName(QStringLiteral("imgBanner"));
  // 614 is the fixed width 634 less the two 10-pixel margins, so the banner spans the dialog.
  imgBanner->setPixmap(Banner(614, 66));
  outer->addWidget(imgBanner);

  QFont nameFont(QStringLiteral("Verdana"), 10);
  nameFont.setBold(true);
  QFont descFont(QStringLiteral("Tahoma"), 12);
  descFont.setBold(true);
  QPalette grey;
  grey.setColor(QPalette::Text, QColor(0x70, 0x70, 0x70));

  for (int i = 0; i < kSlots; ++i) {
    auto* band = new RoundedPanel(SlotName("panFile", i), this, QColor(0xC9, 0xD3, 0xDD));
    auto* grid = new QGridLayout(band);
    grid->setContentsMargins(10, 6, 10, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);

    auto* nameCaption = new QLabel(SlotLabel("Nome %1\u00b0 file allegato:", i), band);
    nameCaption->setObjectName(SlotName("lblFile", i) + QStringLiteral("Caption"));
    txtFile[i] = new QLineEdit(band);
    txtFile[i]->setObjectName(SlotName("txtFile", i));
    // Read-only: a name changes only through Sfoglia, the eraser or OpenAttachments.
    txtFile[i]->setReadOnly(true);
    txtFile[i]->setFont(nameFont);
    txtFile[i]->setPalette(grey);
    imgCancella[i] = new ClickLabel(SlotName("imgCancella", i), band);
    imgCancella[i]->setPixmap(Eraser(22));
    imgCancella[i]->setCursor(Qt::PointingHandCursor);
    imgCancella[i]->setToolTip(QStringLiteral("Elimina il nome del file"));
    btnSfoglia[i] = NamedButton(SlotName("btnSfoglia", i), QStringLiteral("Sfoglia..."), band);
    btnApri[i] = NamedButton(SlotName("btnApri", i), QStringLiteral("Apri"), band);
    // Stays disabled until the textChanged connection below sees a non-blank name.
    btnApri[i]->setEnabled(false);
    auto* descCaption = new QLabel(SlotLabel("Descrizione %1\u00b0 file allegato:", i), band);
    descCaption->setObjectName(SlotName("lblDesc", i) + QStringLiteral("Caption"));
    txtDesc[i] = new TEdit(SlotName("txtDesc", i), band);
    txtDesc[i]->setFont(descFont);
    txtDesc[i]->setTypingLimit(kAttachmentDescriptionWidth);

    grid->addWidget(nameCaption, 0, 0, 1, 4);
    grid->addWidget(txtFile[i], 1, 0);
    grid->addWidget(imgCancella[i], 1, 1);
    grid->addWidget(btnSfoglia[i], 1, 2);
    grid->addWidget(btnApri[i], 1, 3);
    grid->addWidget(descCaption, 2, 0, 1, 4);
    grid->addWidget(txtDesc[i], 3, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    // One stretch before each band plus one after the loop gives four equal stretches, which share
    // spare height evenly around the bands.
    outer->addStretch(1);
    outer->addWidget(band);

    // setText in OpenAttachments and clear in imgCancellaClick both emit textChanged, so Apri
    // follows every change of the name, including names loaded from the card.
    connect(txtFile[i], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { btnApri[i]->setEnabled(!Trim(text).isEmpty()); });
    // Each lambda captures i by value, so every button acts on its own slot.
    connect(btnSfoglia[i], &QPushButton::clicked, this, Safe([this, i] { btnSfogliaClick(i); }));
    connect(btnApri[i], &QPushButton::clicked, this, Safe([this, i] { btnApriClick(i); }));
    connect(imgCancella[i], &ClickLabel::clicked, this, Safe([this, i] { imgCancellaClick(i); }));
  }
  outer->addStretch(1);

  btnApplica = NamedButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnApplica);
  buttons->addWidget(btnAnnulla);
  outer->addLayout(buttons);
  connect(btnApplica, &QPushButton::clicked, this, Safe([this] { btnApplicaClick(); }));
  connect(btnAnnulla, &QPushButton::clicked, this, Safe([this] { btnAnnullaClick(); }));

  // Slot by slot: name, Sfoglia, Apri, description; then the two buttons.
  QWidget* previous = nullptr;
  // Links each widget after the previous one; the first call only records it. The eraser labels
  // are not part of the chain.
  const auto chain = [&previous](QWidget* w) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  };
  for (int i = 0; i < kSlots; ++i) {
    chain(txtFile[i]);
    chain(btnSfoglia[i]);
    chain(btnApri[i]);
    chain(txtDesc[i]);
  }
  chain(btnApplica);
  chain(btnAnnulla);
}

// A cancelled picker or a failed copy leaves the slot's current name; the name shown is the one
// CopyIntoAttachments returns, not the chosen path.
void TfrmAllegaCartella::btnSfogliaClick(int slot) {
  const auto chosen = platform().openFileName(kDialogTitle, kFilter);
  if (!chosen) return;
  // The slot names the file only once it is in the folder.
  if (const auto name = CopyIntoAttachments(*chosen)) txtFile[slot]->setText(*name);
}

// A blank name does nothing; a name AttachmentPath cannot resolve raises the cannot-open warning
// instead of opening.
void TfrmAllegaCartella::btnApriClick(int slot) {
  const QString name = Trim(txtFile[slot]->text());
  if (name.isEmpty()) return;
  if (const auto path = AttachmentPath(name)) {
    TMisc::OpenFile(*path);
  } else {
    ShowWarning(attachmsg::kCannotOpen);
  }
}

// Clears only the name; the description stays, and Apri is disabled through textChanged.
void TfrmAllegaCartella::imgCancellaClick(int slot) { txtFile[slot]->clear(); }

// Writes all three slots, blanks included, so a cleared slot also empties the card's label. An
// unknown token or a card not on screen returns without closing the dialog.
void TfrmAllegaCartella::btnApplicaClick() {
  const QString token = this->token();
  for (const auto& card : kCards) {
    if (token != QLatin1String(card.token)) continue;
    QWidget* form = ExistingGlobalForm(QString::fromLatin1(card.form));
    if (!form) return;  // no such card on screen: nothing to write into
    for (int i = 0; i < kSlots; ++i) {
      SetPageField(form->objectName(), SlotName("lblFile", i), Trim(txtFile[i]->text()));
      SetPageField(form->objectName(), SlotName("lblDesc", i), Trim(txtDesc[i]->text()));
    }
    accept();
    return;
  }
}

void TfrmAllegaCartella::btnAnnullaClick() { reject(); }

// Labels are found by object name anywhere under the card, and one that is missing counts as
// empty. The token goes into lblMemory before the slots are filled.
void OpenAttachments(QWidget& card, const QString& token) {
  RunDialog<TfrmAllegaCartella>(&card, std::function<void(TfrmAllegaCartella&)>([&](TfrmAllegaCartella& d) {
                                  d.lblMemory()->setText(token);
                                  const auto label = [&card](const QString& name) {
                                    const auto* l = card.findChild<QLabel*>(name);
                                    return l ? Trim(l->text()) : QString();
                                  };
                                  for (int i = 0; i < TfrmAllegaCartella::kSlots; ++i) {
                                    d.txtFile[i]->setText(label(SlotName("lblFile", i)));
                                    d.txtDesc[i]->setTextQuietly(label(SlotName("lblDesc", i)));
                                  }
                                }));
}

// Skips the deed card, whose entry is not a record card; the init-capture gives each command its
// own copy of the token.
void RegisterAttachmentCommands() {
  for (const auto& card : kCards) {
    if (!card.recordCard) continue;
    SetCardCommand(QString::fromLatin1(card.form), QStringLiteral("Allega"),
                   [token = QString::fromLatin1(card.token)](RecordCard& c) { OpenAttachments(c, token); });
  }
}

}  // namespace domarel
