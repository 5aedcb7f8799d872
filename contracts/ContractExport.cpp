/*
 * Ties the contract kinds to the shared export dialog and to the common writing steps.
 * OpenContractExport puts the export token into the dialog. writer() maps that token through
 * FindContractWriter to one of fourteen parameterless functions. Each of those functions finds its
 * kind by the same token and calls WriteContractRtf, which composes the document from the kind's
 * global page and saves it under the kind's fixed file name in the program folder.
 */
#include "ContractExport.h"

#include "ContractArtwork.h"
#include "ContractDocument.h"
#include "ContractPage.h"
#include "common/ProgramFolder.h"

namespace domarel {

// The picture is drawn at 340 by 184, the same size as the inner rectangle passed just before it.
TfrmStampaContratto::TfrmStampaContratto(QWidget* owner)
    : DocumentExportDialog(owner, QStringLiteral("frmStampaContratto"),
                           QStringLiteral(" Esporta e stampa contratto di locazione"),
                           {QSize(388, 292), QStringLiteral("QFrame#shpSfondo { background: white; border: 1px solid #4682B4; }"),
                            QRect(16, 16, 356, 200), QRect(8, 8, 340, 184), false, QRect(16, 236, 150, 36),
                            QRect(222, 236, 150, 36), 0, false},
                           ContractExportPicture(340, 184)) {}

DocumentWriter TfrmStampaContratto::writer() const { return FindContractWriter(token()); }

void OpenContractExport(QWidget* owner, const QString& exportToken) {
  // The setup callback writes the export token into the dialog's lblMemory label.
  RunDialog<TfrmStampaContratto>(owner, std::function<void(TfrmStampaContratto&)>(
                                            [&exportToken](TfrmStampaContratto& d) { d.lblMemory()->setText(exportToken); }));
}

void WriteContractRtf(const ContractKind& kind) {
  WriteDocument(QString::fromUtf8(kind.prompts->before), QString::fromUtf8(kind.prompts->after),
                ProgramPath(QString::fromLatin1(kind.fileName)), [&kind](const QString& path) {
                  // The page is fetched only when the document is composed, so the values are
                  // those on screen at that moment. dynamic_cast on a reference throws
                  // std::bad_cast if the global form is not a ContractPage.
                  const auto& page = dynamic_cast<const ContractPage&>(GlobalForm(QString::fromLatin1(kind.page)));
                  ComposeContractDocument(kind, [&page](const QString& control) { return page.input(control); })
                      .save(path);
                });
}

namespace {
void WriteKind(const char* exportToken) {
  // Every token passed here appears as an exportToken in ContractKinds, so the lookup finds a
  // kind.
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
  // The lookup is an exact, case-sensitive match over fourteen entries, so their order here does
  // not affect the result.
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
  // Returns null for a token that has no writer.
  return nullptr;
}

}  // namespace domarel
