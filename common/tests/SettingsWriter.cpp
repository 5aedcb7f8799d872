// A child process for the settings lock test: another window writing the
// settings file.
//
//   settings_writer <folder> <key> <count>
//     waits for a line on its input, then writes <key> = 1, 2, ... <count>
//     into Domarel.ini [Prova] of the folder, one write at a time as a
//     window's handler does; exits 1 on the first failed write.
#include "common/IniFile.h"
#include "common/ProgramFolder.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  domarel::SetProgramFolder(QString::fromLocal8Bit(argv[1]));
  const QString key = QString::fromLocal8Bit(argv[2]);
  const int count = std::atoi(argv[3]);
  char line[16];
  if (!std::fgets(line, sizeof line, stdin)) return 2;
  try {
    for (int i = 1; i <= count; ++i)
      domarel::IniWriteString(QString::fromLatin1(domarel::kSettingsFile), QStringLiteral("Prova"), key,
                              QString::number(i));
  } catch (const domarel::IniError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
