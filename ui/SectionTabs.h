#pragma once
// Pictures of the section tabs of a record card: a blue tab, clickable, for a
// hidden section and a red one for the visible section; and the picture that
// stands beside the tabs.

#include <QPixmap>
#include <QString>

namespace domarel {

QPixmap SectionTabPicture(const QString& title, bool visible, int width = 230, int height = 26);
QPixmap SectionTabLogo(int size = 52);

}  // namespace domarel
