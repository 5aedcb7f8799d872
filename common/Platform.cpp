#include "Platform.h"

#include <stdexcept>

namespace domarel {
namespace {
Platform*& Current() {
  static Platform* current = nullptr;
  return current;
}
}  // namespace

Platform& platform() {
  Platform* p = Current();
  if (!p) throw std::logic_error("no platform in place");
  return *p;
}

Platform* SetPlatform(Platform* platform) {
  Platform* previous = Current();
  Current() = platform;
  return previous;
}

void ReportUnexpected(const char* what) {
  QString text = QStringLiteral("Si \u00e8 verificato un errore imprevisto.");
  if (what && *what) text += QStringLiteral("\n\n") + QString::fromUtf8(what);
  try {
    platform().message(BoxKind::Error, text);
  } catch (...) {
    // No platform to show it on: nothing more can be done.
  }
}

}  // namespace domarel
