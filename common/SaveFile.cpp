#include "SaveFile.h"

#include <QSaveFile>

namespace domarel {

bool CommitSaveFile(QSaveFile& file) {
  if (!file.flush()) {
    file.cancelWriting();  // the temporary file goes with the object
    return false;
  }
  return file.commit();
}

}  // namespace domarel
