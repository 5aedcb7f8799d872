/*
 * Resolves the program folder from a test override, kept in a function-local static, or else the
 * executable's directory, always ending it with '/' so ProgramPath can append a bare name; also
 * checks names and years.
 */
#include "ProgramFolder.h"

#include "Text.h"

#include <QCoreApplication>

namespace domarel {
namespace {
QString& Override() {
  static QString folder;
  return folder;
}
}  // namespace

QString ProgramFolder() {
  QString folder = Override();
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

QString ProgramPath(const QString& fileName) { return ProgramFolder() + fileName; }

void SetProgramFolder(const QString& folder) { Override() = folder; }

bool IsBareFileName(const QString& name) {
  if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
  for (const QChar ch : name) {
    const char16_t c = ch.unicode();
    // Codes below 32 are controls; ':' rules out drive prefixes such as "C:x".
    if (c < 32 || c == u'/' || c == u'\\' || c == u':') return false;
  }
  return true;
}

bool IsFourDigitYear(const QString& year) { return year.size() == 4 && IsAllDigits(year); }

}  // namespace domarel
