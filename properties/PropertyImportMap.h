#pragma once
// The property import: what a double-click in the property picker copies
// from the chosen property record into the page that opened the picker. For
// every token, the page it fills and the rows written there, in order, each
// row one control of that page, the kind of value and the record fields it
// is made of. Rows write only the controls they name and empty nothing first.
// Only "immobili" sets a record number (the property card is then bound to
// the record); every other page keeps its lblPosizione, so a card that showed
// a stored record stays bound to it.
//
// Amounts. The receipt, notice and F24 rows copy an amount the card computes
// with (rent instalment, registration tax) as a complete amount: euros
// without cents get ",00", and an amount the record lacks empties the
// control, so the card never keeps the amount of the property shown before.
// A page with a derived total (the receipt, notice and F24 totals)
// recomputes it after an import that changed an amount, once those pages
// call ApplyPropertyImport.

#include "common/ImportRows.h"

#include <QString>

#include <vector>

namespace domarel {

struct PropertyImport {
  const char* token;  // as the opener writes it into the picker's lblMemory
  const char* page;   // global name of the page filled
  std::vector<ImportRow> rows;
};

// Every token, in the order they are tested.
const std::vector<PropertyImport>& PropertyImportMap();
// The entry of a token, compared exactly (case included); null for none.
const PropertyImport* FindPropertyImport(const QString& token);

// Applies the rows of a token to its page for one property record read as
// record number; an unknown token applies nothing. Returns whether the token
// was known.
bool ApplyPropertyImport(const QString& token, const Record& property, qint64 number);

}  // namespace domarel
