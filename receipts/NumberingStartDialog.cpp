/*
 * Lets the user choose the number from which a section's automatic document numbering starts. The
 * constructor builds an information panel, a group holding a five-character start field, and the
 * Annulla and Applica buttons. When the program shows the dialog, it loads the stored start if its
 * token is the section's own, then proposes that value or "1". Leaving the field normalises its
 * text. Applica normalises once more, writes the trimmed text to the section's numbering key in
 * the settings file (only under the section's own token) and closes; a failed write shows an error
 * and keeps the dialog open.
 */
#include "NumberingStartDialog.h"

#include "common/IniFile.h"
#include "common/Text.h"
#include "ui/Artwork.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace domarel {

// The window's object name and caption come from the section. section_ holds a reference, so the
// YearSection must outlive the dialog.
NumberingStartDialog::NumberingStartDialog(QWidget* owner, const YearSection& section)
    : Dialog(owner, QString::fromLatin1(section.numberingDialog), QString::fromUtf8(section.numberingCaption)),
      section_(section) {
  auto* layout = new QVBoxLayout(this);
  // SetFixedSize makes the dialog take exactly the size of its content, so the user cannot resize
  // it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(18, 16, 18, 14);
  layout->setSpacing(12);

  // What the function does, in two points; the second one in red.
  auto* info = new QFrame(this);
  info->setObjectName(QStringLiteral("imgInformazioni"));
  info->setStyleSheet(QStringLiteral("QFrame#imgInformazioni { background: #f3f6fa; border: 1px solid #9fb3c8; "
                                     "border-radius: 4px; }"));
  auto* infoLayout = new QHBoxLayout(info);
  auto* icon = new QLabel(info);
  icon->setPixmap(SmallIcon(QStringLiteral("info"), 40));
  icon->setAlignment(Qt::AlignTop);
  infoLayout->addWidget(icon);
  auto* points = new QVBoxLayout;
  const QString documents = QString::fromUtf8(section.numberingDocuments);
  auto* point1 = new QLabel(
      QStringLiteral("1. Questa funzione consente di far partire la numerazione automatica %1 da un numero "
                     "superiore a 1.").arg(documents),
      info);
  auto* point2 = new QLabel(QStringLiteral("2. La numerazione automatica funziona soltanto se si preme il pulsante "
                                           "Nuovo prima di compilare il documento."),
                            info);
  point2->setStyleSheet(QStringLiteral("color: #c00000;"));
  // Plain text keeps the inserted documents string from being read as markup. A fixed 380-pixel
  // width with word wrap lets each point break onto several lines instead of widening the dialog.
  for (QLabel* p : {point1, point2}) {
    p->setTextFormat(Qt::PlainText);
    p->setWordWrap(true);
    p->setFixedWidth(380);
    p->setFont(QFont(QStringLiteral("Verdana"), 10));
    points->addWidget(p);
  }
  infoLayout->addLayout(points);
  layout->addWidget(info);

  auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
  group->setObjectName(QStringLiteral("grpInizio"));
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(16, 14, 16, 12);
  auto* hand = new QLabel(QString(QChar(0x261E)), group);  // a hand pointing at the field
  hand->setObjectName(QStringLiteral("imgMano"));
  hand->setFont(QFont(QStringLiteral("DejaVu Sans"), 26));
  hand->setStyleSheet(QStringLiteral("color: #4f6d8f;"));
  txtInizio = new TEdit(QStringLiteral("txtInizio"), group);
  // At most five characters can be typed, so the start never goes beyond 99999.
  txtInizio->setTypingLimit(5);
  QFont f(QStringLiteral("Verdana"), 14);
  f.setBold(true);
  txtInizio->setFont(f);
  txtInizio->setAlignment(Qt::AlignCenter);
  // The width fits seven zeros plus 16 pixels of padding, which leaves room around the
  // five-character limit in the large bold font.
  txtInizio->setFixedWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("0000000")) + 16);
  // The field holds "1" until showEvent replaces it with the stored start.
  txtInizio->setTextQuietly(QStringLiteral("1"));
  row->addStretch();
  row->addWidget(hand);
  row->addSpacing(10);
  row->addWidget(txtInizio);
  row->addStretch();
  layout->addWidget(group);
  effInizio = new HighlightFrame(txtInizio, QStringLiteral("effInizio"), QColor(0xFF, 0xD7, 0x00));

  auto* buttons = new QHBoxLayout;
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnApplica = NamedButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
  for (QPushButton* b : {btnAnnulla, btnApplica}) b->setMinimumWidth(140);
  buttons->addStretch();
  buttons->addWidget(btnAnnulla);
  buttons->addWidget(btnApplica);
  layout->addLayout(buttons);

  DigitKeyFilter(txtInizio, [this] { btnApplica->setFocus(); });
  // Without this filter, eventFilter would never see txtInizio lose the focus, and the typed text
  // would not be normalised until Applica.
  txtInizio->installEventFilter(this);
  connect(btnApplica, &QPushButton::clicked, this, Safe([this] { btnApplicaClick(); }));
  connect(btnAnnulla, &QPushButton::clicked, this, Safe([this] { btnAnnullaClick(); }));
}

// A dialog opened with any other token neither reads nor writes the settings. Applica then simply
// closes it.
bool NumberingStartDialog::ownToken() const { return token() == QLatin1String(section_.numberingToken); }

void NumberingStartDialog::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Skipping them keeps a restored dialog from replacing what the user has already typed
  // with the stored value.
  if (event->spontaneous()) return;
  Guarded([this] {
    if (ownToken()) txtInizio->setTextQuietly(ReadNumberingStartText(section_));
    // A blank or whitespace-only start is proposed as "1", while any other text is proposed as it
    // stands.
    txtInizio->propose(Trim(txtInizio->text()).isEmpty() ? QStringLiteral("1") : txtInizio->text());
  });
}

bool NumberingStartDialog::eventFilter(QObject* watched, QEvent* event) {
  // The focus-out is handled first, and the event is then still passed on to Dialog's own filter.
  if (watched == txtInizio && event->type() == QEvent::FocusOut) Guarded([this] { txtInizioExit(); });
  return Dialog::eventFilter(watched, event);
}

void NumberingStartDialog::txtInizioExit() {
  const QString normal = NormalizeNumberingStartText(txtInizio->text());
  // The field is rewritten only when normalisation changes its text. Text that is already normal
  // is left untouched.
  if (normal != txtInizio->text()) txtInizio->setTextQuietly(normal);
}

void NumberingStartDialog::btnApplicaClick() {
  // The field may still hold focus with unnormalised text when Applica is clicked, so normalising
  // here decides what gets written.
  txtInizioExit();  // the value written is always the one the field shows once left
  if (ownToken()) {
    try {
      IniWriteString(QString::fromLatin1(kSettingsFile), QString::fromUtf8(section_.numberingSection),
                     QString::fromLatin1(kNumberingKey), Trim(txtInizio->text()));
    } catch (const IniError&) {
      // The old value stays; the dialog stays open for another try or Annulla.
      ShowError(kSettingsWriteFailure);
      // Returning before accept() is what keeps the dialog open after the error.
      return;
    }
  }
  // A dialog with a foreign token reaches this line without writing anything.
  accept();
}

// Annulla closes the dialog and writes nothing, so any stored start stays as it was.
void NumberingStartDialog::btnAnnullaClick() { reject(); }

}  // namespace domarel
