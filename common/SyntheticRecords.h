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
  // Fills every field of the record with a plausible value for its name;
  // every field the program reads as a date, an amount, a year or a flag
  // holds one. A deadline keeps the rules its card enforces: day, month and
  // year make a date of the generator's year that exists, the time is
  // composed from hours and minutes, the required texts are filled and the
  // amount is money text. A receipt or payment notice is numbered in order
  // and dated in the generator's year, and its total, cents and words are
  // those its payment lines make.
  void fill(Record& record);
  // The year of the records of a year file: every date they hold falls in
  // it. Unless set, the current year dates the deadlines and payment
  // documents alone.
  void setYear(int year) {
    year_ = year;
    yearFile_ = true;
  }
  // Writes count records of the layout to path, replacing the file. A file
  // named by a four-digit year ("2024.ric", "2024.avv", "2024.sca") gets
  // records of that year.
  static void WriteArchive(const QString& path, const RecordLayout& layout, qint64 count, std::uint32_t seed = 20261212);

 private:
  QString valueFor(const FieldSpec& field);
  template <std::size_t N>
  QString pick(const char* const (&list)[N]) {
    return QString::fromUtf8(list[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng_)]);
  }
  int number(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  QString digits(int n);
  QDate dayOfYear();
  QString date();
  QString amount(int lowEuros, int highEuros);
  // The number, date, payment lines, total, cents and words of a receipt or notice.
  void completePayment(Record& record);

  std::mt19937 rng_;
  int year_;
  bool yearFile_ = false;
  QDate deadline_;      // the date of the record being filled
  qint64 documents_ = 0;  // the receipts or notices filled so far
};

}  // namespace domarel
