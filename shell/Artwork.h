#pragma once
// The program's own pictures, drawn with the painter: section pictures of the
// main menu, the logo, the small icons of links and help.

#include <QPixmap>
#include <QString>

namespace domarel {

// A section picture: a rounded tile in the section's colour with a simple
// symbol. Known symbols: the section words of the main menu.
QPixmap SectionPicture(const QString& word, int size = 96);
// The product mark: a house with the name under it.
QPixmap ProductLogo(int width = 297, int height = 184);
// Small pictures: "pdf", "email", "web", "help", "info", "copyright", "exit",
// "check" (a tick), "import" (an arrow into a box).
// The picture of a card command (Nuovo, Salva, Trova, ...).
QPixmap CommandIcon(const QString& word, int size = 36);
QPixmap SmallIcon(const QString& kind, int size = 32);

}  // namespace domarel
