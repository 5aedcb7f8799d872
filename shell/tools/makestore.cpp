// domarel-makestore OUT: writes the password store of a fresh installation,
// holding the hash of the first-access password.
#include "shell/AccessPassword.h"
#include "common/IniFile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: domarel-makestore OUT\n");
    return 2;
  }
  try {
    domarel::IniFile store;
    store.setValue(QString::fromLatin1(domarel::kPasswordSection), QString::fromLatin1(domarel::kPasswordHashKey),
                   domarel::HashAccessPassword(
                       domarel::NormalizeAccessPassword(QString::fromLatin1(domarel::kDefaultPassword))));
    store.save(QString::fromLocal8Bit(argv[1]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
