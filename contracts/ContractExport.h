#pragma once
// The contract export dialog and the document writers. "Esporta e stampa"
// runs the writer of the export token and closes the dialog whatever the
// writer's outcome; a token of no writer leaves the dialog open. A writer
// asks, composes the document from the inputs of its page as they stand on
// screen, writes it beside the program and offers to open it; any failure
// shows the document failure message.

#include "ContractKind.h"
#include "ui/DocumentExport.h"

namespace domarel {

class TfrmStampaContratto : public DocumentExportDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaContratto(QWidget* owner);

 protected:
  DocumentWriter writer() const override;
};

// Opens the export dialog owned by the page with the export token, modally.
void OpenContractExport(QWidget* owner, const QString& exportToken);

// The writers of the contract documents built so far.
using ContractDocumentWriter = void (*)();
void WriteAbitativoContractRtf();
void WriteConcordatoContractRtf();
void WriteCedolareContractRtf();
void WriteTransitorioContractRtf();
void WriteTuristicoContractRtf();
void WriteStudentiContractRtf();
void WriteComodatoContractRtf();
void WriteAziendaContractRtf();
void WriteDiversoContractRtf();
void WriteCantinaContractRtf();
void WriteDepositoContractRtf();
void WriteAutorimessaContractRtf();
void WriteRisoluzioneContractRtf();
void WriteRiconsegnaContractRtf();
// The writer of an export token; null for none.
ContractDocumentWriter FindContractWriter(const QString& exportToken);

// Writes the document of a kind from its page: the steps every writer takes.
void WriteContractRtf(const ContractKind& kind);

}  // namespace domarel
