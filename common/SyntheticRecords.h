#pragma once
// Synthetic archive records for tests and benchmarks: realistic Italian names,
// places, dates and amounts in valid Windows-1252 text, the same for the same
// seed.

#include "Record.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <random>

namespace domarel {

class SyntheticRecords {
 public:
  explicit SyntheticRecords(std::uint32_t seed = 20261212);
  // Fills every field of the record with a plausible value for its name.
  // A deadline keeps the rules its card enforces: day, month and year make a
  // date of the generator's year that exists, the time is composed from hours
  // and minutes, the required texts are filled and the amount is money text.
  void fill(Record& record);
  // The year of the deadlines (the current one unless set).
  void setYear(int year) { year_ = year; }
  // Writes count records of the layout to path, replacing the file. A file
  // named by a four-digit year ("2024.sca") gets deadlines of that year.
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
  int year_;
  QDate deadline_;  // the date of the record being filled
};

}  // namespace domarel
