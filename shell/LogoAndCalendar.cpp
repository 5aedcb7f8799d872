/*
 * Runs two small dialogs: a logo editor and a date picker. TfrmLogo keeps the picture under edit
 * in picture_, which is filled from the stored logo file on each show, from a chosen JPEG or BMP,
 * or from the blank or default image. Applica writes picture_ back as a BMP through a save file
 * and accepts only when every step succeeds. TfrmCalendario reads the token in lblMemory(), maps
 * it to one field of the frmAtti page, writes the selected date there as dd/MM/yyyy and closes.
 */
#include "LogoAndCalendar.h"

#include "common/Clock.h"
#include "Artwork.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/SaveFile.h"
#include "Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSaveFile>
#include <QShowEvent>
#include <QVBoxLayout>

namespace domarel {
namespace {

// Size of the logo preview box, and the size at which the default logo is rendered; showPicture
// scales every picture to fit inside this box.
constexpr int kLogoWidth = 297;
constexpr int kLogoHeight = 184;

}  // namespace

// Rendered at the preview size, so showing the default logo needs no real rescaling.
QImage TfrmLogo::DefaultLogo() { return ProductLogo(kLogoWidth, kLogoHeight).toImage(); }

// The "erased" logo is a tiny white image. showPicture scales it with the aspect ratio kept,
// giving a 184×184 white square in the 297×184 box, and Applica would store it as a 2×2 white BMP.
QImage TfrmLogo::BlankLogo() {
  QImage blank(2, 2, QImage::Format_RGB32);
  blank.fill(Qt::white);
  return blank;
}

TfrmLogo::TfrmLogo(QWidget* owner) : Dialog(owner, QStringLiteral("frmLogo"), QStringLiteral(" Impostazione logo")) {
  auto* layout = new QVBoxLayout(this);
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(kLogoWidth, kLogoHeight);
  imgLogo->setAlignment(Qt::AlignCenter);
  imgLogo->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #9fb3c8; background: white; }"));
  // Hidden labels that hold copies of the default and blank pictures; the restore and erase
  // handlers build fresh images with DefaultLogo and BlankLogo rather than reading these labels.
  imgTemp = new QLabel(this);
  imgTemp->setObjectName(QStringLiteral("imgTemp"));
  imgTemp->setPixmap(QPixmap::fromImage(DefaultLogo()));
  imgTemp->hide();
  imgBianco = new QLabel(this);
  imgBianco->setObjectName(QStringLiteral("imgBianco"));
  imgBianco->setPixmap(QPixmap::fromImage(BlankLogo()));
  imgBianco->hide();
  btnCancLogo = new ClickLabel(QStringLiteral("btnCancLogo"), this);
  btnCancLogo->setPixmap(SmallIcon(QStringLiteral("erase"), 24));
  btnCancLogo->setToolTip(QStringLiteral("Elimina il logo"));
  imgEuro = new ClickLabel(QStringLiteral("imgEuro"), this);
  imgEuro->setPixmap(SmallIcon(QStringLiteral("restore"), 24));
  imgEuro->setToolTip(QStringLiteral("Ripristina il logo predefinito"));
  btnSfoglia = NamedButton(QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), this);
  btnApplica = NamedButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);

  auto* pictureRow = new QHBoxLayout;
  pictureRow->addWidget(imgLogo);
  auto* side = new QVBoxLayout;
  side->addWidget(btnCancLogo);
  side->addWidget(imgEuro);
  side->addStretch();
  pictureRow->addLayout(side);
  layout->addLayout(pictureRow);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnSfoglia);
  buttons->addStretch();
  buttons->addWidget(btnApplica);
  buttons->addWidget(btnAnnulla);
  layout->addLayout(buttons);

  // Annulla only closes, so a picture chosen, erased or restored since the dialog opened is
  // dropped and the stored file stays as it was.
  connect(btnSfoglia, &QPushButton::clicked, this, Safe([this] { btnSfogliaClick(); }));
  connect(btnApplica, &QPushButton::clicked, this, Safe([this] { btnApplicaClick(); }));
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::close);
  // Erase and restore change only the preview and picture_; nothing reaches the disk until
  // Applica.
  connect(btnCancLogo, &ClickLabel::clicked, this, Safe([this] { showPicture(BlankLogo()); }));
  connect(imgEuro, &ClickLabel::clicked, this, Safe([this] { showPicture(DefaultLogo()); }));
}

// picture_ keeps the full-resolution image and only the label's pixmap is scaled, so Applica saves
// the image as chosen. Example: a 1000×500 picture is shown at 297×148 but saved at 1000×500.
void TfrmLogo::showPicture(const QImage& image) {
  picture_ = image;
  imgLogo->setPixmap(QPixmap::fromImage(image.scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// The stored logo is reloaded on every show, which drops any edit left unsaved by an earlier
// Annulla. A missing or unreadable file falls back to the default logo. The size is fixed after
// the base show so the layout is settled first.
void TfrmLogo::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  setFixedSize(sizeHint());
  QImage stored;
  if (!stored.load(ProgramPath(QString::fromLatin1(kLogoFile)))) stored = DefaultLogo();
  showPicture(stored);
}

// The platform dialog returns an empty result on cancel, and the preview is then left unchanged.
// An unreadable file shows kCannotRead and resets the preview to the default logo, replacing any
// earlier choice.
void TfrmLogo::btnSfogliaClick() {
  const auto path = platform().openFileName(
      QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
      QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
  if (!path) return;
  QImage chosen;
  if (!chosen.load(*path)) {
    ShowError(logomsg::kCannotRead);
    showPicture(DefaultLogo());
    return;
  }
  showPicture(chosen);
}

// Converting to RGB32 drops any alpha so the BMP is opaque. The three steps run in order and stop
// at the first failure. QSaveFile writes to a temporary file, and an uncommitted one is discarded
// when it is destroyed, so a failed save leaves the old logo file whole.
void TfrmLogo::btnApplicaClick() {
  QSaveFile file(ProgramPath(QString::fromLatin1(kLogoFile)));
  const QImage opaque = picture_.convertToFormat(QImage::Format_RGB32);
  if (!file.open(QIODevice::WriteOnly) || !opaque.save(&file, "BMP") || !CommitSaveFile(file)) {
    ShowError(logomsg::kCannotSave);
    return;  // the dialog stays open; the stored logo is untouched
  }
  accept();
}

// The layout's fixed-size constraint makes the dialog size follow the calendar. The calendar opens
// on today's date with Italian names and Monday as the first day.
TfrmCalendario::TfrmCalendario(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmCalendario"), QStringLiteral(" Importazione data")) {
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* label = new QLabel(QStringLiteral("Importare una data:"), this);
  calAppuntamenti = new QCalendarWidget(this);
  calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
  calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
  calAppuntamenti->setSelectedDate(Today());
  btnImportaData = NamedButton(QStringLiteral("btnImportaData"), QStringLiteral("Importa"), this);
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  layout->addWidget(label);
  layout->addWidget(calAppuntamenti);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnImportaData);
  buttons->addWidget(btnAnnulla);
  layout->addLayout(buttons);
  connect(btnImportaData, &QPushButton::clicked, this, Safe([this] { btnImportaDataClick(); }));
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::close);
}

// Each token maps to exactly one field of the frmAtti page. The first matching entry writes the
// date and closes. A token that matches none leaves the dialog open and writes nothing, so Importa
// then has no effect.
void TfrmCalendario::btnImportaDataClick() {
  // The token is compared as it was written, without trimming.
  static const std::pair<const char*, const char*> kTargets[] = {
      {"datasti", "txtDataSti"}, {"datareg_atto", "txtDataReg"}, {"datasca_atto", "txtDataSca"}};
  const QString token = lblMemory()->text();
  for (const auto& [literal, field] : kTargets) {
    if (token != QLatin1String(literal)) continue;
    // Day and month are zero-padded, so day 5 of month 3 becomes "05/03/" followed by the
    // four-digit year.
    const QString date = calAppuntamenti->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
    SetPageField(QStringLiteral("frmAtti"), QString::fromLatin1(field), date);
    close();
    return;
  }
}

}  // namespace domarel
