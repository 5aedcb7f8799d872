#pragma once
// Synthetic archive records for tests and benchmarks: realistic Italian names,
// places, dates and amounts in valid Windows-1252 text, the same for the same
// seed.

#include "Record.h"

#include <QString>

#include <cstdint>
#include <random>

namespace domarel {

class SyntheticRecords {
 public:
  explicit SyntheticRecords(std::uint32_t seed = 20261212);
  // Fills every field of the record with a plausible value for its name.
  void fill(Record& record);
  // Writes count records of the layout to path, replacing the file.
  static void WriteArchive(const QString& path, const RecordLayout& layout, qint64 count, std::uint32_t seed = 20261212);

 private:
  QString valueFor(const FieldSpec& field);
  template <std::size_t N>
  QString pick(const char* const (&list)[N]) {
    return QString::fromUtf8(list[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng_)]);
  }
  int number(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  QString digits(int n);
  QString date();

  std::mt19937 rng_;
};

}  // namespace domarel
