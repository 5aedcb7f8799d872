#include "ContractExport.h"

#include "ContractArtwork.h"
#include "ContractDocument.h"
#include "ContractPage.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "shell/TMisc.h"

#include <QFrame>
#include <QPainter>

namespace domarel {

TfrmStampaContratto::TfrmStampaContratto(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmStampaContratto"), QStringLiteral(" Esporta e stampa contratto di locazione")) {
  setFixedSize(388, 292);
  shpSfondo = new QFrame(this);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setStyleSheet(QStringLiteral("QFrame#shpSfondo { background: white; border: 1px solid #4682B4; }"));
  shpSfondo->setGeometry(16, 16, 356, 200);
  imgEsporta01 = new QLabel(shpSfondo);
  imgEsporta01->setObjectName(QStringLiteral("imgEsporta01"));
  imgEsporta01->setGeometry(8, 8, 340, 184);
  imgEsporta01->setPixmap(ContractExportPicture(340, 184));
  btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
  btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
  btnAnnulla->setGeometry(16, 236, 150, 36);
  btnStampa = new QPushButton(QStringLiteral("Esporta e stampa"), this);
  btnStampa->setObjectName(QStringLiteral("btnStampa"));
  btnStampa->setGeometry(222, 236, 150, 36);
  setTabOrder(btnAnnulla, btnStampa);
  lblMemory()->raise();
  connect(btnAnnulla, &QPushButton::clicked, this, Safe([this] { btnAnnullaClick(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
}

void TfrmStampaContratto::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x46, 0x82, 0xB4));
  g.setColorAt(1, Qt::white);
  p.fillRect(rect(), g);
  Dialog::paintEvent(event);
}

void TfrmStampaContratto::btnAnnullaClick() { reject(); }

void TfrmStampaContratto::btnStampaClick() {
  const ContractDocumentWriter writer = FindContractWriter(token());
  if (!writer) return;  // a token of no kind: the dialog stays open
  writer();
  accept();
}

void OpenContractExport(QWidget* owner, const QString& exportToken) {
  RunDialog<TfrmStampaContratto>(owner, std::function<void(TfrmStampaContratto&)>(
                                            [&exportToken](TfrmStampaContratto& d) { d.lblMemory()->setText(exportToken); }));
}

void WriteContractRtf(const ContractKind& kind) {
  if (!AskYesNo(QString::fromUtf8(kind.prompts->before))) return;
  const QString path = ProgramPath(QString::fromLatin1(kind.fileName));
  try {
    const auto& page = dynamic_cast<const ContractPage&>(GlobalForm(QString::fromLatin1(kind.page)));
    ComposeContractDocument(kind, [&page](const QString& control) { return page.input(control); }).save(path);
  } catch (const std::exception&) {
    ShowMessage(msg::kDocumentFailure);
    return;
  }
  if (AskYesNo(QString::fromUtf8(kind.prompts->after))) TMisc::OpenFile(path);
}

namespace {
void WriteKind(const char* exportToken) {
  const ContractKind* kind = FindContractKindByExportToken(QString::fromLatin1(exportToken));
  Q_ASSERT(kind);
  WriteContractRtf(*kind);
}
}  // namespace

void WriteAbitativoContractRtf() { WriteKind("con_abitativo"); }
void WriteConcordatoContractRtf() { WriteKind("con_concordato"); }
void WriteCedolareContractRtf() { WriteKind("con_cedolare"); }
void WriteTransitorioContractRtf() { WriteKind("con_transitorio"); }
void WriteTuristicoContractRtf() { WriteKind("con_turistico"); }
void WriteStudentiContractRtf() { WriteKind("con_studenti"); }
void WriteComodatoContractRtf() { WriteKind("con_comodato"); }
void WriteAziendaContractRtf() { WriteKind("con_azienda"); }
void WriteDiversoContractRtf() { WriteKind("con_diverso"); }
void WriteCantinaContractRtf() { WriteKind("con_cantina"); }
void WriteDepositoContractRtf() { WriteKind("con_deposito"); }
void WriteAutorimessaContractRtf() { WriteKind("con_autorimessa"); }
void WriteRisoluzioneContractRtf() { WriteKind("con_risoluzione"); }
void WriteRiconsegnaContractRtf() { WriteKind("con_riconsegna"); }

ContractDocumentWriter FindContractWriter(const QString& exportToken) {
  static const std::pair<const char*, ContractDocumentWriter> writers[] = {
      {"con_abitativo", &WriteAbitativoContractRtf},
      {"con_concordato", &WriteConcordatoContractRtf},
      {"con_transitorio", &WriteTransitorioContractRtf},
      {"con_cedolare", &WriteCedolareContractRtf},
      {"con_turistico", &WriteTuristicoContractRtf},
      {"con_studenti", &WriteStudentiContractRtf},
      {"con_comodato", &WriteComodatoContractRtf},
      {"con_azienda", &WriteAziendaContractRtf},
      {"con_diverso", &WriteDiversoContractRtf},
      {"con_cantina", &WriteCantinaContractRtf},
      {"con_deposito", &WriteDepositoContractRtf},
      {"con_autorimessa", &WriteAutorimessaContractRtf},
      {"con_risoluzione", &WriteRisoluzioneContractRtf},
      {"con_riconsegna", &WriteRiconsegnaContractRtf},
  };
  for (const auto& [token, writer] : writers)
    if (exportToken == QLatin1String(token)) return writer;
  return nullptr;
}

}  // namespace domarel
