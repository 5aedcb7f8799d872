// A year of 50,000 receipts: reaching the last one (Ultimo: count, then read
// record n) and Nuovo's automatic number (the numbering start from the
// settings file, then count), each against the same reads done raw on the
// same files in the same run.
//
// The year file holds synthetic receipts of the receipt layout; Ultimo
// decodes every field of the last one, as the card does to show it.
#include "common/ArchiveFile.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "receipts/YearSection.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace {

// The year's record count; NuovoNumber also checks its result against 120 + this.
constexpr qint64 kReceipts = 50000;
constexpr int kRecordSize = 2314;  // the receipt record
const QString kYear = QStringLiteral("2026");

// A function-local static, so the temporary folder is created on first use and stays until the
// program exits; main makes it the program folder before anything is written.
QTemporaryDir& Dir() {
  static QTemporaryDir dir;
  return dir;
}

QString YearFile() { return domarel::YearFilePath(domarel::ReceiptsSection(), kYear); }

const domarel::RecordLayout& Layout() { return *domarel::FindArchiveKind("receipt")->layout; }

void WriteYear() { domarel::SyntheticRecords::WriteArchive(YearFile(), Layout(), kReceipts); }

// Each iteration times what Ultimo does: open the year file afresh, count, read the last record,
// close, then decode every field. DoNotOptimize on each decoded text keeps the decoding from being
// dropped.
void Ultimo(benchmark::State& state) {
  domarel::Record record(Layout());
  QString shown;
  for (auto _ : state) {
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{YearFile()}, kRecordSize);
    const qint64 count = file.count();
    // Records are numbered from 1, so the count is the last record's number; with 50,000 records
    // the read starts at byte 2314 × 49,999 = 115,697,686.
    file.read(count, record.bytes());
    file.close();
    // What the card shows: every field decoded from Windows-1252.
    for (int i = 0; i < Layout().fieldCount(); ++i) {
      shown = record.text(i);
      benchmark::DoNotOptimize(shown.data());
    }
  }
}

// The baseline for Ultimo: the same open, size, seek, read and close on the same file through
// stdio, with no decoding.
void RawUltimo(benchmark::State& state) {
  const QByteArray path = YearFile().toLocal8Bit();
  QByteArray record(kRecordSize, '\0');
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.constData(), "rb");
    std::fseek(f, 0, SEEK_END);
    // The integer division drops a trailing piece shorter than one record, as the count above
    // does.
    const long count = std::ftell(f) / kRecordSize;
    std::fseek(f, (count - 1) * kRecordSize, SEEK_SET);
    benchmark::DoNotOptimize(std::fread(record.data(), 1, kRecordSize, f));
    std::fclose(f);
  }
}

// Each iteration reads the numbering start from the settings, as Nuovo does, then counts the
// year's records.
void NuovoNumber(benchmark::State& state) {
  QString number;
  for (auto _ : state) {
    const qint64 start = domarel::ReadNumberingStart(domarel::ReceiptsSection());
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{YearFile()}, kRecordSize);
    const qint64 count = file.count();
    file.close();
    number = domarel::ProposedDocumentNumber(start, count);
    benchmark::DoNotOptimize(number.data());
  }
  // main stored 120 as the start, so with 50,000 receipts the expected text is "50120"; anything
  // else marks the benchmark as failed.
  if (number != QString::number(120 + kReceipts)) state.SkipWithError("wrong number");
}

// The baseline for Nuovo's number: up to 4096 raw bytes of the settings file, unparsed, then the
// year file's size in records.
void RawNuovoNumber(benchmark::State& state) {
  const QByteArray ini = domarel::ProgramPath(QString::fromLatin1(domarel::kSettingsFile)).toLocal8Bit();
  const QByteArray path = YearFile().toLocal8Bit();
  char settings[4096];
  for (auto _ : state) {
    std::FILE* s = std::fopen(ini.constData(), "rb");
    benchmark::DoNotOptimize(std::fread(settings, 1, sizeof settings, s));
    std::fclose(s);
    std::FILE* f = std::fopen(path.constData(), "rb");
    std::fseek(f, 0, SEEK_END);
    benchmark::DoNotOptimize(std::ftell(f) / kRecordSize);
    std::fclose(f);
  }
}

// main looks these timings up by the function names.
BENCHMARK(Ultimo)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawUltimo)->Unit(benchmark::kMicrosecond);
BENCHMARK(NuovoNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawNuovoNumber)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // This must come before the year file and the settings are written, so that both land in the
  // temporary folder.
  domarel::SetProgramFolder(Dir().path());
  // Stops the run when the layout no longer matches the record size that the raw benchmarks seek
  // and read with.
  if (Layout().recordSize() != kRecordSize) throw std::logic_error("the receipt record changed size");
  WriteYear();
  // Stores 120 as the receipts' numbering start, which the check in NuovoNumber relies on.
  domarel::IniWriteString(QString::fromLatin1(domarel::kSettingsFile), QStringLiteral("Numerazione Ricevute"),
                          QString::fromLatin1(domarel::kNumberingKey), QStringLiteral("120"));
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  // The summary line is printed only when all four timings are positive.
  if (t["Ultimo"] > 0 && t["RawUltimo"] > 0 && t["NuovoNumber"] > 0 && t["RawNuovoNumber"] > 0)
    std::printf("\n50,000 receipts: Ultimo %.1f us, raw %.1f us, ratio %.2f; Nuovo's number %.1f us, raw %.1f us, "
                "ratio %.2f\n",
                t["Ultimo"], t["RawUltimo"], t["Ultimo"] / t["RawUltimo"], t["NuovoNumber"], t["RawNuovoNumber"],
                t["NuovoNumber"] / t["RawNuovoNumber"]);
  benchmark::Shutdown();
  return 0;
}
