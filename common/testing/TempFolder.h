#pragma once
// A fresh program folder for one test, removed afterwards.

#include "common/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace domarel::testing {

class TempProgramFolder {
 public:
  TempProgramFolder() { SetProgramFolder(dir_.path()); }
  ~TempProgramFolder() { SetProgramFolder(QString()); }
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace domarel::testing
