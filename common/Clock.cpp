/*
 * Answers every time query from the pinned moment while one is set, else from the system; Today()
 * goes through Now(), so pinning fixes both.
 */
#include "Clock.h"

#include <optional>

namespace domarel {
namespace {
std::optional<QDateTime>& Pinned() {
  static std::optional<QDateTime> moment;
  return moment;
}
}  // namespace

QDate Today() { return Now().date(); }

QDateTime Now() { return Pinned() ? *Pinned() : QDateTime::currentDateTime(); }

void PinClock(const QDateTime& moment) { Pinned() = moment; }

void UnpinClock() { Pinned().reset(); }

}  // namespace domarel
