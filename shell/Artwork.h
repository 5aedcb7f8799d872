#pragma once
// The program's own pictures, drawn with the painter: section pictures of the
// main menu, the logo, the pictures of the cards and their commands, the
// small icons of links and help. No symbol stands for two things.

#include <QPixmap>
#include <QString>

namespace domarel {

// A section picture of the main menu, each section its own drawing: a person
// (Locatori), two people (Conduttori), a house (Immobili), a receipt
// (Ricevute), a notice (Avvisi), a contract (Contratti), a letter
// (Corrispondenza), a calendar (Scadenzario), a register (Storico), the F24
// form (Elide).
QPixmap SectionPicture(const QString& word, int size = 96);
// The product's icon: its initial under a roof line, on a dark blue tile.
QPixmap ProductMark(int size = 64);
// The product mark: a house with the name under it.
QPixmap ProductLogo(int width = 297, int height = 184);
// The picture of a card command: Nuovo (a new sheet), Salva (a diskette),
// Trova (a magnifying glass), Allega (a paper clip), Anteprima (a sheet and an
// eye), Stampa (a printer), PDF, Primo, Indietro, Avanti, Ultimo (arrows),
// Excel (a spreadsheet), Guida (a question mark), Esci (a door), Duplica (two
// sheets).
QPixmap CommandIcon(const QString& word, int size = 36);
// Small pictures: "pdf", "email" (an envelope with the at sign), "web" (a
// globe), "help" (a question mark), "info" (the letter i), "copyright",
// "exit" (the door of Esci), "check" (a tick), "import" (an arrow into a
// tray), "erase" (a cross: blank it), "restore" (a circular arrow: back to the
// default).
QPixmap SmallIcon(const QString& kind, int size = 32);
// The pictures on the cards: "imgLocatore" (a person with a house),
// "imgConduttore" (a person with a key), "imgEmail", "imgDocumento" (an
// identity card), "imgFirma" (a handwritten signature), "imgPenna" (a
// fountain pen).
QPixmap CardPicture(const QString& name);

}  // namespace domarel
