/*
 * Checks attachment names, places them inside the attachment folder of the program folder, and
 * copies a chosen file there. CopyIntoAttachments checks the name and creates the folder. It then
 * resolves the destination through AttachmentPath, which refuses any path or link leading outside
 * the folder. If the destination exists, it asks before replacing it. The copy goes through a save
 * file, so the destination changes only when the copy is committed.
 */
#include "Attachments.h"

#include "Cp1252.h"
#include "Platform.h"
#include "ProgramFolder.h"
#include "SaveFile.h"
#include "Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace domarel {
namespace {

// True when path, once cleaned, is a direct child of folder.
bool DirectChild(const QString& path, const QString& folder) {
  // Compares the cleaned parent folder of path with the cleaned folder.
  return QFileInfo(QDir::cleanPath(path)).absolutePath() == QDir::cleanPath(folder);
}

bool CopyFile(const QString& source, const QString& destination) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  // QSaveFile writes to a temporary file and replaces the destination only on commit, so any early
  // return leaves the old attachment in place.
  QSaveFile out(destination);
  if (!out.open(QIODevice::WriteOnly)) return false;
  char buffer[64 * 1024];
  for (;;) {
    const qint64 n = in.read(buffer, sizeof buffer);
    if (n < 0) return false;  // the temporary file is discarded
    if (n == 0) break;
    if (out.write(buffer, n) != n) return false;
  }
  return CommitSaveFile(out);
}

}  // namespace

QString AttachmentFolder() { return ProgramPath(QString::fromLatin1(kAttachmentFolderName)); }

AttachmentNameProblem CheckStoredAttachmentName(const QString& name) {
  return IsBareFileName(name) ? AttachmentNameProblem::None : AttachmentNameProblem::NotBare;
}

// The checks run in order and the first failing one is reported. A name already stored only has to
// be bare, while a newly chosen one must also fit Windows-1252 and the stored width.
AttachmentNameProblem CheckChosenAttachmentName(const QString& name) {
  if (!IsBareFileName(name)) return AttachmentNameProblem::NotBare;
  if (!FitsCp1252(name)) return AttachmentNameProblem::NotStorable;
  if (name.size() > kAttachmentNameWidth) return AttachmentNameProblem::TooLong;
  return AttachmentNameProblem::None;
}

QString AttachmentNameMessage(AttachmentNameProblem problem) {
  switch (problem) {
    case AttachmentNameProblem::NotBare: return attachmsg::kNotBare;
    case AttachmentNameProblem::NotStorable: return attachmsg::kNotStorable;
    case AttachmentNameProblem::TooLong: return attachmsg::kTooLong;
    case AttachmentNameProblem::None: break;
  }
  // None maps to the empty text.
  return QString();
}

std::optional<QString> AttachmentPath(const QString& name) {
  if (CheckStoredAttachmentName(name) != AttachmentNameProblem::None) return std::nullopt;
  const QString folder = AttachmentFolder();
  const QString path = folder + u'/' + name;
  if (!DirectChild(path, folder)) return std::nullopt;
  // What is on the disk must resolve inside the folder too: a link that
  // leads elsewhere (or nowhere) is not followed.
  const QFileInfo info(path);
  // The link test matters because exists() follows links and is false for a broken one;
  // canonicalFilePath() is then empty, so the path is refused.
  if (info.exists() || info.isSymLink()) {
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realFile = info.canonicalFilePath();
    if (realFolder.isEmpty() || realFile.isEmpty() || !DirectChild(realFile, realFolder)) return std::nullopt;
  }
  return path;
}

std::optional<QString> CopyIntoAttachments(const QString& sourcePath) {
  // The chosen file's own name, trimmed, is what gets stored and checked.
  const QString name = Trim(QFileInfo(sourcePath).fileName());
  if (const auto problem = CheckChosenAttachmentName(name); problem != AttachmentNameProblem::None) {
    ShowWarning(AttachmentNameMessage(problem));
    return std::nullopt;
  }
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(AttachmentFolder())) {
    ShowWarning(attachmsg::kCopyFailed);
    return std::nullopt;
  }
  const auto destination = AttachmentPath(name);
  if (!destination) {
    ShowWarning(attachmsg::kCopyFailed);
    return std::nullopt;
  }
  const QFileInfo existing(*destination);
  if (existing.exists()) {
    if (!AskYesNo(attachmsg::kOverwrite)) return std::nullopt;
    // The file chosen is the one already there: nothing to copy.
    const QString real = existing.canonicalFilePath();
    // Choosing the very file already stored returns its name without copying it onto itself.
    if (!real.isEmpty() && real == QFileInfo(sourcePath).canonicalFilePath()) return name;
  }
  if (!CopyFile(sourcePath, *destination)) {
    ShowWarning(attachmsg::kCopyFailed);
    return std::nullopt;
  }
  return name;
}

}  // namespace domarel
