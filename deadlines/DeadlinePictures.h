#pragma once
// The pictures of the deadline start panel, drawn with the painter.

#include <QPixmap>

namespace domarel {

// A bell: ringing, with a red badge, when deadlines are imminent; at rest,
// grey with a green tick, when none is.
QPixmap ImminentPicture(bool present, int size = 96);
// A calendar leaf: one day circled (the day view) or the whole month's grid
// shaded (the month view).
QPixmap ViewPicture(bool month, int size = 48);

}  // namespace domarel
