/*
 * Wires the letter export dialog to the seventeen letter writers. OpenLetterExport puts the token
 * into the dialog's memory label, writer() reads it back when asked, and FindLetterWriter maps it
 * to one of the named functions. Each named function finds its kind by the same token and hands it
 * to WriteLetterRtf. That function supplies the ask and done messages, the target path made by
 * ProgramPath from the kind's file name, and a composing step that saves to whatever path it is
 * given.
 */
#include "LetterExport.h"

#include "LetterPage.h"
#include "LetterRendering.h"
#include "common/ProgramFolder.h"
#include "ui/Artwork.h"

namespace domarel {

TfrmStampaLettera::TfrmStampaLettera(QWidget* owner)
    : DocumentExportDialog(owner, QStringLiteral("frmStampaLettera"), QStringLiteral(" Esporta e stampa lettera del Locatore"),
                           {QSize(377, 292), QStringLiteral("QFrame#shpSfondo { background: white; border: 1px solid white; }"),
                            QRect(18, 18, 340, 207), QRect(8, 6, 326, 195), true, QRect(18, 244, 145, 28),
                            QRect(214, 244, 145, 28), 9, true},
                           SectionPicture(QStringLiteral("Corrispondenza"), 180)) {}

// The token is read when the writer is asked for, not at construction, so the text
// OpenLetterExport sets after the dialog is built is what counts. An unknown token yields a null
// writer.
DocumentWriter TfrmStampaLettera::writer() const { return FindLetterWriter(lblMemory()->text()); }

void OpenLetterExport(QWidget* owner, const QString& token) {
  RunDialog<TfrmStampaLettera>(
      owner, std::function<void(TfrmStampaLettera&)>([&token](TfrmStampaLettera& d) { d.lblMemory()->setText(token); }));
}

void WriteLetterRtf(const LetterKind& kind) {
  WriteDocument(kLetterExportAsk, kLetterExportDone, ProgramPath(QString::fromLatin1(kind.fileName)),
                [&kind](const QString& path) {
                  // The kind's page name must name a form that is a LetterPage, because
                  // dynamic_cast on a reference throws std::bad_cast otherwise. The page's inputs
                  // are read at the moment of writing.
                  const auto& page = dynamic_cast<const LetterPage&>(GlobalForm(QString::fromLatin1(kind.page)));
                  ComposeLetterRtf(kind, page.inputs()).save(path);
                });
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

// The table follows the test numbers of LetterKinds, 1 to 17. The tokens are distinct, so the
// order only decides how soon a match is found. Matching is exact and case-sensitive after
// trimming: " istat " finds the Istat writer, while "Istat" finds none.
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
