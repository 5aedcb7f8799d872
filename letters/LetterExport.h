#pragma once
// The letter export dialog and the letter document writers. "Esporta e
// stampa" tests the trimmed token against the seventeen tokens in their test
// order, runs the first match's writer and closes the dialog whatever the
// writer's outcome; a token of no letter leaves the dialog open. A writer
// asks, composes the document from its page's inputs as they stand, writes
// it beside the program through a temporary file and offers to open it; any
// failure shows the document failure message and keeps an earlier document.

#include "LetterKind.h"
#include "ui/DocumentExport.h"

namespace domarel {

class TfrmStampaLettera : public DocumentExportDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaLettera(QWidget* owner);

 protected:
  DocumentWriter writer() const override;
};

// Opens the export dialog owned by the page with the letter token, modally.
void OpenLetterExport(QWidget* owner, const QString& token);

inline const QString kLetterExportAsk = QStringLiteral(
    "Questa procedura esporterà la lettera del Locatore in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
inline const QString kLetterExportDone = QStringLiteral(
    "Il file della lettera del Locatore è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");

using LetterDocumentWriter = void (*)();
void WriteCedolareLetterRtf();
void WritePattuitoLetterRtf();
void WriteIstatLetterRtf();
void WriteRiparazioniLetterRtf();
void WriteVisitaLetterRtf();
void WriteSfrattoLetterRtf();
void WriteAbitativoLetterRtf();
void WriteNonAbitativoLetterRtf();
void WriteDiniegoLetterRtf();
void WriteDisdettaLetterRtf();
void WriteFumiLetterRtf();
void WritePrelazioneLetterRtf();
void WriteLocazioneLetterRtf();
void WriteDifettiLetterRtf();
void WriteNonLocazioneLetterRtf();
void WriteEspostoLetterRtf();
void WriteCertificatoLetterRtf();
// The writer of a token, tested in the test order after trimming; null for none.
LetterDocumentWriter FindLetterWriter(const QString& token);

// The steps every writer takes, for one kind.
void WriteLetterRtf(const LetterKind& kind);

}  // namespace domarel
