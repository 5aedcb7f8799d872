#pragma once
// The sequential pass over a whole archive. Every command that walks a whole
// archive goes through it: the picker searches and the spreadsheet exports
// today, and every later whole-archive pass (summaries, charts, unpaid lists,
// deadline alerts, state lists). Commands that load one record by its number
// read it directly (ArchiveFile::read).
//
// The scan reads the file in large blocks of whole records and hands each
// record to the caller in place, inside its block: no seek, size query, copy
// or allocation per record. A caller reads only the fields it asks for
// (Record::text decodes one field; FieldCriterion in ListSearch compares a
// criterion with one field's bytes without decoding it).
//
// It keeps every guarantee of ArchiveFile: the records counted when the scan
// begins are visited in file order and a trailing piece shorter than one
// record is never one of them; a file that cannot be read, or that ends before
// the counted records do (it shrank while read), throws ArchiveError, so a
// partial pass is never taken for the whole archive.
//
//   ArchiveScan scan(file, layout);
//   while (const Record* r = scan.next()) use(*r, scan.number());

#include "ArchiveFile.h"
#include "Record.h"

#include <memory>

namespace domarel {

class ArchiveScan {
 public:
  // The file must have the layout's record size.
  ArchiveScan(ArchiveFile& file, const RecordLayout& layout);
  ArchiveScan(const ArchiveScan&) = delete;
  ArchiveScan& operator=(const ArchiveScan&) = delete;

  // The whole records the file held when the scan began.
  qint64 count() const { return count_; }
  // The next record in file order, valid until the following call; nullptr
  // after the last one. Throws ArchiveError.
  const Record* next();
  // The record number (1-based) of the record next() returned last.
  qint64 number() const { return number_; }

 private:
  ArchiveFile& file_;
  Record record_;
  qint64 count_;
  qint64 number_ = 0;
  qint64 perBlock_;            // records per block
  qint64 blockFirst_ = 0;      // number of the block's first record, minus one
  qint64 blockRecords_ = 0;    // records held by the block
  std::unique_ptr<char[]> block_;
};

}  // namespace domarel
