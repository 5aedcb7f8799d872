#pragma once
// The program's folder: where every archive, setting and document lives.

#include <QString>

namespace domarel {

// The folder of the running program, ending with "/".
QString ProgramFolder();
// The full path of a file in the program folder.
QString ProgramPath(const QString& fileName);
// Points the program folder elsewhere (tests); an empty path restores the default.
void SetProgramFolder(const QString& folder);

// True for a plain file name that stays inside its folder: not empty, no path
// separator or drive, not "." or "..", no control characters.
bool IsBareFileName(const QString& name);
// True for exactly four digits.
bool IsFourDigitYear(const QString& year);

}  // namespace domarel
