#pragma once
// Import rows: what a picker or import copies from a record into the controls
// of a page, declared as data. A row names one control, the kind of value it
// receives and the record fields the value is made of.

#include "Record.h"

#include <QString>

#include <array>
#include <optional>

namespace domarel {

enum class ImportKind {
  Field,           // the trimmed text of one field
  NamePair,        // two fields joined by one blank, in the order the row gives
  Address,         // three fields joined by blanks (street type, street, number)
  Amount,          // euros "," cents, always written ("," when both are empty)
  CompleteAmount,  // euros "," cents of an amount a card computes with; see ImportValue
  Flag,            // a yes/no field: "Sì" ticks the box, "No" unticks it
  RecordNumber,    // the number of the record read, from 1
  Parcel,          // two fields joined by "/" (cadastral parcel)
  DurationLine,    // duration ", dal " start " al " end "," (contract period)
};

struct ImportRow {
  const char* control;
  ImportKind kind;
  std::array<const char*, 3> fields{};  // source fields, as the kind needs them
};

// A field into the control that bears its name after a three-letter prefix
// ("txtCognomeLoc01" takes the field CognomeLoc01).
constexpr ImportRow SameNamedField(const char* control) { return {control, ImportKind::Field, {control + 3}}; }

// The text a row writes for a record, or nothing when the row leaves its
// control as it is. Composed values join the trimmed parts and are not
// trimmed again. A flag gives "Sì" or "No", anything else nothing.
// A complete amount with euros and cents gives "euros,cents"; euros without
// cents give "euros,00"; cents without euros give "0,cents"; neither gives
// the empty text, so a card never keeps the amount of an earlier import.
std::optional<QString> ImportValue(const ImportRow& row, const Record& record, qint64 number);

}  // namespace domarel
