#pragma once
// What the kernel says of this process.

#include <fstream>
#include <string>

namespace domarel {

// Resident memory in kilobytes; -1 when it cannot be read.
inline long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

}  // namespace domarel
