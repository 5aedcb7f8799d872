/*
 * Builds a fixed-size information dialog. A white rounded panel holds an info icon beside the
 * wrapped main text, with an italic note below it. A centred close button sits under the panel,
 * and PaintFadeToWhite with a blue is drawn behind everything. Closing only accepts the dialog.
 * The two texts come from static functions, so they can be read without building the dialog.
 */
#include "LetterInfo.h"

#include "ui/Artwork.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace domarel {

QString TfrmLocazioneInfo::LogoText() {
  return QStringLiteral(
      "La comunicazione di locazione di unit\u00e0 immobiliare deve essere spedita tramite lettera raccomandata A.R. "
      "entro 48 (quarantotto) ore dalla data di inizio della locazione. Essa deve essere indirizzata al\n\n"
      "1. Questore (per i capoluoghi di provincia);\n"
      "2. Dirigente il Commissariato di P.S. (per i centri in cui esiste);\n"
      "3. Sindaco del Comune in cui \u00e8 ubicato l'immobile (per tutti gli altri centri).");
}

QString TfrmLocazioneInfo::NoteText() {
  return QStringLiteral(
      "N.B. La comunicazione di locazione \u00e8 obbligatoria nei casi in cui la cessione dei fabbricati non \u00e8 "
      "soggetta alla registrazione del contratto oppure quando la locazione \u00e8 a favore di cittadini "
      "extracomunitari.");
}

TfrmLocazioneInfo::TfrmLocazioneInfo(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmLocazioneInfo"),
             QStringLiteral(" Comunicazione di locazione di unit\u00e0 immobiliare.")) {
  setFixedSize(509, 449);
  // Only the title hint is kept among the customised hints, so the title bar shows no close,
  // minimise or maximise buttons and Chiudi is the way out by mouse.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 18, 18, 14);
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("shpSfondo"));
  frame->setStyleSheet(QStringLiteral("QFrame#shpSfondo { background: white; border-radius: 4px; }"));
  auto* inner = new QVBoxLayout(frame);
  inner->setContentsMargins(14, 12, 14, 12);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(frame);
  icon->setPixmap(SmallIcon(QStringLiteral("info"), 40));
  icon->setAlignment(Qt::AlignTop);
  top->addWidget(icon, 0, Qt::AlignTop);
  QFont text(QStringLiteral("Verdana"), 10);
  imgLogo = new QLabel(LogoText(), frame);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  // Plain text format keeps both texts from being interpreted as rich text.
  imgLogo->setTextFormat(Qt::PlainText);
  imgLogo->setWordWrap(true);
  imgLogo->setFont(text);
  imgLogo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  top->addWidget(imgLogo, 1);
  // Stretch 1 gives the main text all the spare height, pushing the note to the bottom of the
  // panel.
  inner->addLayout(top, 1);
  icoIstruzioni = new QLabel(NoteText(), frame);
  icoIstruzioni->setObjectName(QStringLiteral("icoIstruzioni"));
  icoIstruzioni->setTextFormat(Qt::PlainText);
  icoIstruzioni->setWordWrap(true);
  QFont note(QStringLiteral("Verdana"), 9);
  note.setItalic(true);
  icoIstruzioni->setFont(note);
  icoIstruzioni->setStyleSheet(QStringLiteral("color: #191970;"));
  inner->addWidget(icoIstruzioni);
  column->addWidget(frame, 1);
  btnChiudi = NamedButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  btnChiudi->setCursor(Qt::PointingHandCursor);
  btnChiudi->setMinimumWidth(145);
  column->addWidget(btnChiudi, 0, Qt::AlignHCenter);
  // Raised so the memory label stays above the frame, which was added after it in the stacking
  // order.
  lblMemory()->raise();
  connect(btnChiudi, &QPushButton::clicked, this, Safe([this] { btnChiudiClick(); }));
}

void TfrmLocazioneInfo::paintEvent(QPaintEvent* event) {
  // The fade is painted first, and the base paint runs after it.
  PaintFadeToWhite(this, QColor(0x46, 0x82, 0xB4));
  Dialog::paintEvent(event);
}

}  // namespace domarel
