#pragma once
// The program's clock: today's date and the time of day, read from the
// system unless a test pinned them. Every date the deadline schedule works
// with (the year shown on opening, the imminent-deadline window, the day of
// the calendar, the date and time printed on a sheet) is read here.

#include <QDate>
#include <QDateTime>

namespace domarel {

// Today, without time.
QDate Today();
// The current date and time.
QDateTime Now();

// Tests: the clock answers with this moment until it is unpinned.
void PinClock(const QDateTime& moment);
void UnpinClock();

// Pins the clock for the life of the object.
class PinnedClock {
 public:
  explicit PinnedClock(const QDateTime& moment) { PinClock(moment); }
  ~PinnedClock() { UnpinClock(); }
  PinnedClock(const PinnedClock&) = delete;
  PinnedClock& operator=(const PinnedClock&) = delete;
};

}  // namespace domarel
