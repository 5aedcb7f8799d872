#pragma once
// Attached documents: the folder "Documenti_Allegati" beside the program and
// the names by which records refer to the files in it. A record keeps only a
// bare file name; every path into the folder is built and checked here, so
// no name taken from a record or from the open-file dialog can reach a file
// outside the folder. Files are copied in through a temporary file and a
// rename, and the program never deletes or renames a file that is there.

#include <QString>

#include <optional>

namespace domarel {

inline constexpr char kAttachmentFolderName[] = "Documenti_Allegati";
// The longest name a record can keep.
inline constexpr int kAttachmentNameWidth = 250;
// The longest description a record can keep.
inline constexpr int kAttachmentDescriptionWidth = 250;

// The attachments folder in the program folder, without a trailing separator.
QString AttachmentFolder();

enum class AttachmentNameProblem {
  None,
  NotBare,     // empty, a separator, a drive, "." or "..", a control character
  NotStorable, // a character Windows-1252 lacks
  TooLong,     // more than kAttachmentNameWidth characters
};

// A name read from a record: it must be a bare file name.
AttachmentNameProblem CheckStoredAttachmentName(const QString& name);
// A name about to be stored: bare, and kept exactly by the record.
AttachmentNameProblem CheckChosenAttachmentName(const QString& name);
// The warning that refuses a chosen name ("" for None).
QString AttachmentNameMessage(AttachmentNameProblem problem);

// The full path of the file a stored name refers to, once the name is bare
// and the path, links resolved, lies inside the attachments folder; nothing
// otherwise. Whether the file exists is not asked.
std::optional<QString> AttachmentPath(const QString& name);

// Copies a file chosen by the user into the attachments folder under its own
// name (trimmed), creating the folder on first use. A name already there is
// replaced only after the overwrite question is answered Yes; a file chosen
// from the folder itself stays as it is. Returns the name to store in the
// record, or nothing: name refused or copy failed (a warning was shown), or
// overwrite declined.
std::optional<QString> CopyIntoAttachments(const QString& sourcePath);

namespace attachmsg {
inline const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00e8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
inline const QString kNotBare = QStringLiteral(
    "Attenzione: il nome del file scelto contiene caratteri non ammessi (\\ / :).\r\n\r\n"
    "Rinominare il file e ripetere l'operazione.");
inline const QString kNotStorable = QStringLiteral(
    "Attenzione: il nome del file scelto contiene caratteri che non possono essere memorizzati nella scheda.\r\n\r\n"
    "Rinominare il file e ripetere l'operazione.");
inline const QString kTooLong = QStringLiteral(
    "Attenzione: il nome del file scelto supera i 250 caratteri e non pu\u00f2 essere memorizzato nella scheda.\r\n\r\n"
    "Rinominare il file e ripetere l'operazione.");
inline const QString kCopyFailed = QStringLiteral(
    "Attenzione: il sistema non permette di copiare il file nella cartella dei documenti allegati.\r\n\r\n"
    "Accertarsi che il file sia leggibile e di possedere i privilegi di scrittura nella cartella di installazione "
    "del programma.");
inline const QString kCannotOpen = QStringLiteral(
    "Attenzione: il nome del file allegato non \u00e8 valido e il file non pu\u00f2 essere aperto.\r\n\r\n"
    "Allegare di nuovo il documento con il pulsante Sfoglia...");
}  // namespace attachmsg

}  // namespace domarel
