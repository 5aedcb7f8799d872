#pragma once
// The start-up benchmark's probe (bench/startup.sh): once a window has been
// drawn for the first time, prints the wall clock in nanoseconds, which the
// benchmark sets against the moment it started the process, and the
// resident memory, then leaves the event loop.

#include "common/ProcessInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace domarel {

inline void ProbeFirstPaint(QObject& window) {
  class Probe : public QObject {
   public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // Runs once the whole window is drawn and handed to the screen.
        QTimer::singleShot(0, this, [] {
          const auto now = std::chrono::system_clock::now().time_since_epoch();
          std::printf("shown_ns=%lld rss_kb=%ld\n",
                      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                      ResidentKb());
          std::fflush(stdout);
          QCoreApplication::exit(0);
        });
      }
      return false;
    }

   private:
    bool seen_ = false;
  };
  window.installEventFilter(new Probe(&window));
}

}  // namespace domarel
