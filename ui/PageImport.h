#pragma once
// Applies import rows to a page: each row's value goes into the control of
// that name through SetPageField, in row order; a row whose value is nothing
// leaves its control as it is. Nothing else on the page changes.

#include "common/ImportRows.h"

#include <span>

namespace domarel {

void ApplyImportRows(const QString& page, std::span<const ImportRow> rows, const Record& record, qint64 number);

}  // namespace domarel
