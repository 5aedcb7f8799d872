/*
 * Keeps an optional module folder in a function-local static and loads the print backend from it
 * once, on the first call to LoadedPrintBackend.
 */
#include "PrintBackend.h"

#include <QCoreApplication>
#include <QLibrary>

namespace domarel::report {
namespace {

QString& ModuleFolder() {
  static QString folder;
  return folder;
}

}  // namespace

void SetPrintModuleFolder(const QString& folder) { ModuleFolder() = folder; }

PrintBackend* LoadedPrintBackend() {
  // The lambda runs only on the first call. After that the folder is no longer read, and a failed
  // load stays nullptr for the rest of the run.
  static PrintBackend* const backend = []() -> PrintBackend* {
    const QString folder = ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
    // The module stays loaded for the rest of the run.
    QLibrary module(folder + u'/' + QString::fromLatin1(kPrintModule));
    const auto make = reinterpret_cast<PrintBackendFn>(module.resolve(kPrintFactory));
    return make ? make() : nullptr;
  }();
  return backend;
}

}  // namespace domarel::report
