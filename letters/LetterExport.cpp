#include "LetterExport.h"

#include "LetterPage.h"
#include "LetterRendering.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "shell/Artwork.h"
#include "shell/TMisc.h"

#include <QFrame>
#include <QPainter>

namespace domarel {

TfrmStampaLettera::TfrmStampaLettera(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmStampaLettera"), QStringLiteral(" Esporta e stampa lettera del Locatore")) {
  setFixedSize(377, 292);
  shpSfondo = new QFrame(this);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setStyleSheet(QStringLiteral("QFrame#shpSfondo { background: white; border: 1px solid white; }"));
  shpSfondo->setGeometry(18, 18, 340, 207);
  imgEsporta01 = new QLabel(shpSfondo);
  imgEsporta01->setObjectName(QStringLiteral("imgEsporta01"));
  imgEsporta01->setGeometry(8, 6, 326, 195);
  imgEsporta01->setAlignment(Qt::AlignCenter);
  imgEsporta01->setPixmap(SectionPicture(QStringLiteral("Corrispondenza"), 180));
  btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
  btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
  btnAnnulla->setGeometry(18, 244, 145, 28);
  btnAnnulla->setCursor(Qt::PointingHandCursor);
  btnStampa = new QPushButton(QStringLiteral("Esporta e stampa"), this);
  btnStampa->setObjectName(QStringLiteral("btnStampa"));
  btnStampa->setGeometry(214, 244, 145, 28);
  btnStampa->setCursor(Qt::PointingHandCursor);
  for (QPushButton* b : {btnAnnulla, btnStampa}) b->setFont(QFont(QStringLiteral("Verdana"), 9));
  setTabOrder(btnAnnulla, btnStampa);
  lblMemory()->raise();
  connect(btnAnnulla, &QPushButton::clicked, this, Safe([this] { btnAnnullaClick(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
}

void TfrmStampaLettera::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x46, 0x82, 0xB4));
  g.setColorAt(1, Qt::white);
  p.fillRect(rect(), g);
  Dialog::paintEvent(event);
}

void TfrmStampaLettera::btnAnnullaClick() { reject(); }

void TfrmStampaLettera::btnStampaClick() {
  const LetterDocumentWriter writer = FindLetterWriter(lblMemory()->text());
  if (!writer) return;  // a token of no letter: the dialog stays open
  writer();
  accept();
}

void OpenLetterExport(QWidget* owner, const QString& token) {
  RunDialog<TfrmStampaLettera>(
      owner, std::function<void(TfrmStampaLettera&)>([&token](TfrmStampaLettera& d) { d.lblMemory()->setText(token); }));
}

void WriteLetterRtf(const LetterKind& kind) {
  if (!AskYesNo(kLetterExportAsk)) return;
  const QString path = ProgramPath(QString::fromLatin1(kind.fileName));
  try {
    const auto& page = dynamic_cast<const LetterPage&>(GlobalForm(QString::fromLatin1(kind.page)));
    ComposeLetterRtf(kind, page.inputs()).save(path);
  } catch (const std::exception&) {
    ShowMessage(msg::kDocumentFailure);
    return;
  }
  if (AskYesNo(kLetterExportDone)) TMisc::OpenFile(path);
}

namespace {
void WriteKind(const char* token) { WriteLetterRtf(*FindLetterKind(QString::fromLatin1(token))); }
}  // namespace

void WriteCedolareLetterRtf() { WriteKind("cedolare"); }
void WritePattuitoLetterRtf() { WriteKind("pattuito"); }
void WriteIstatLetterRtf() { WriteKind("istat"); }
void WriteRiparazioniLetterRtf() { WriteKind("riparazioni"); }
void WriteVisitaLetterRtf() { WriteKind("visita"); }
void WriteSfrattoLetterRtf() { WriteKind("sfratto"); }
void WriteAbitativoLetterRtf() { WriteKind("abitativo"); }
void WriteNonAbitativoLetterRtf() { WriteKind("nonabitativo"); }
void WriteDiniegoLetterRtf() { WriteKind("diniego"); }
void WriteDisdettaLetterRtf() { WriteKind("disdetta"); }
void WriteFumiLetterRtf() { WriteKind("fumi"); }
void WritePrelazioneLetterRtf() { WriteKind("prelazione"); }
void WriteLocazioneLetterRtf() { WriteKind("locazione"); }
void WriteDifettiLetterRtf() { WriteKind("difetti"); }
void WriteNonLocazioneLetterRtf() { WriteKind("nonlocazione"); }
void WriteEspostoLetterRtf() { WriteKind("esposto"); }
void WriteCertificatoLetterRtf() { WriteKind("certificato"); }

LetterDocumentWriter FindLetterWriter(const QString& token) {
  // In the test order of the dispatch.
  static const std::pair<const char*, LetterDocumentWriter> writers[] = {
      {"cedolare", &WriteCedolareLetterRtf},       {"pattuito", &WritePattuitoLetterRtf},
      {"istat", &WriteIstatLetterRtf},             {"riparazioni", &WriteRiparazioniLetterRtf},
      {"visita", &WriteVisitaLetterRtf},           {"sfratto", &WriteSfrattoLetterRtf},
      {"abitativo", &WriteAbitativoLetterRtf},     {"nonabitativo", &WriteNonAbitativoLetterRtf},
      {"diniego", &WriteDiniegoLetterRtf},         {"disdetta", &WriteDisdettaLetterRtf},
      {"fumi", &WriteFumiLetterRtf},               {"prelazione", &WritePrelazioneLetterRtf},
      {"locazione", &WriteLocazioneLetterRtf},     {"difetti", &WriteDifettiLetterRtf},
      {"nonlocazione", &WriteNonLocazioneLetterRtf}, {"esposto", &WriteEspostoLetterRtf},
      {"certificato", &WriteCertificatoLetterRtf},
  };
  const QString t = token.trimmed();
  for (const auto& [name, writer] : writers)
    if (t == QLatin1String(name)) return writer;
  return nullptr;
}

}  // namespace domarel
