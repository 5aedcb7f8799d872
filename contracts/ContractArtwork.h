#pragma once
// The pictures of the contracts section, drawn with the painter.

#include <QPixmap>

namespace domarel {

// The banner at the top of the contract menu.
QPixmap ContractsBanner(int width, int height);
// The small sheet beside each row of the menu.
QPixmap ContractRowIcon(int width = 20, int height = 22);
// The illustration of the export dialog: a sheet going into a folder.
QPixmap ContractExportPicture(int width, int height);

}  // namespace domarel
