#pragma once
// Message texts shared by every section.

#include <QString>

namespace domarel::msg {

inline const QString kArchiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Shares its first sentence with kDocumentFailure; only the advice differs, naming a spreadsheet
// file instead of the document.
inline const QString kExportFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\u00e0 aperto.");
inline const QString kDocumentFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il documento non sia gi\u00e0 aperto.");
// A setting that cannot be stored (a page closing with the place of signing
// or of writing).
inline const QString kSettingsFailure = QStringLiteral(
    "Attenzione: il sistema non permette di salvare le impostazioni del programma.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kRecordAppended = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
inline const QString kRecordOverwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown when a record is duplicated before it has been stored in the archive; kDuplicated is the
// text for a duplication that goes ahead.
inline const QString kDuplicateNotStored = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 stata inserita in "
    "archivio.");
inline const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
// Ends in a question (whether to open the exported file), so it suits a yes-or-no box rather than
// a plain message.
inline const QString kPdfDone =
    QStringLiteral("L'esportazione della scheda in PDF \u00e8 terminata con successo.\r\n\r\nSi vuole aprire il file?");
inline const QString kPdfFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare la scheda in PDF.\n\r\n\r"
    "Accertarsi che il file non sia gi\u00e0 aperto e di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");
inline const QString kEmptyListSearch =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

}  // namespace domarel::msg
