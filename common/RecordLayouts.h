#pragma once
// The record types of the archives, each declared once as a table of fields.

#include "Record.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace domarel {

inline constexpr char kLandlordFile[] = "Locatori.pro";
inline constexpr char kTenantFile[] = "Conduttori.pro";
inline constexpr char kPropertyFile[] = "Immobili.pro";
inline constexpr char kF24ElideFile[] = "F24_ELIDE.pro";  // every year in one file
inline constexpr char kDeedFile[] = "Atti.pro";            // every deed in one file

const RecordLayout& LandlordRecord();
const RecordLayout& TenantRecord();
const RecordLayout& PropertyRecord();
const RecordLayout& F24ElideRecord();
const RecordLayout& DeedRecord();

// Rent receipts: one file per calendar year (receipts/YearSection.h,
// YearFilePath: the program folder + the four-digit year + ".ric").
const RecordLayout& ReceiptRecord();
// Payment notices: the same per-year file with ".avv".
const RecordLayout& PaymentNoticeRecord();

// Deadlines and appointments: one file per calendar year, the program folder
// + the four-digit year + ".sca". The path is built only for a year of
// exactly four digits 0-9; any other text gives nothing.
inline constexpr char kDeadlineExtension[] = ".sca";
const RecordLayout& DeadlineRecord();
std::optional<QString> DeadlineFile(const QString& year);

// Every archive kind by a short key, for tools that work on any of them.
struct ArchiveKind {
  const char* key;
  const char* fileName;  // the fixed name, or a pattern for the per-year files
  const RecordLayout* layout;
};
const std::vector<ArchiveKind>& ArchiveKinds();
const ArchiveKind* FindArchiveKind(std::string_view key);

}  // namespace domarel
