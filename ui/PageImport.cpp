/*
 * Sets each page control that an import row names to the row's value, when ImportValue yields one,
 * in row order.
 */
#include "PageImport.h"

#include "Forms.h"

namespace domarel {

void ApplyImportRows(const QString& page, std::span<const ImportRow> rows, const Record& record, qint64 number) {
  for (const ImportRow& row : rows)
    if (const auto value = ImportValue(row, record, number))
      SetPageField(page, QString::fromLatin1(row.control), *value);
}

}  // namespace domarel
