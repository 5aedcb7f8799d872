#pragma once
// The inputs of the fill-in pages (contracts, letters): an edit or a
// drop-down edit in the pages' bold face, with its typing limit, its
// alignment, upper-casing while typing where asked and its highlight frame
// "eff" + the name without "txt". A drop-down takes any typed text (no
// completer) and loses its list selection, never its text, whenever it is
// about to take the focus or the page is emptied; Enter pressed in it runs the
// Enter handler installed on its edit.

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QString>
#include <QStringList>

namespace domarel {

struct FillInInput {
  QString name;                          // "txtProvDom"
  bool dropDown = false;
  QStringList items;                     // the list of a drop-down
  int limit = 0;                         // typing limit, 0 none
  bool upper = false;                    // trimmed and upper-cased while typing
  Qt::Alignment align = Qt::AlignLeft;
  QString sample;                        // the longest value to show whole; empty none
};

// Builds the input under parent: the edit itself, or the drop-down holding it.
QWidget* MakeFillInInput(const FillInInput& input, QWidget* parent);
// The edit of an input (the edit inside a drop-down); null for other widgets.
QLineEdit* FillInLine(QWidget* input);
// No list item selected, the text kept as it stands.
void ClearListSelection(QComboBox* combo);
// The title band `shpTitolo` of a fill-in page, added to column: the title
// `lblTitolo` centred in bold Verdana of pointSize, in colour, on navy.
void AddFillInTitle(QWidget* container, QVBoxLayout* column, const QString& title, int pointSize,
                    const QString& colour);
// The scroll area `scrPagina01` of a fill-in page, added to column to take
// the rest of its height; it never scrolls sideways.
QScrollArea* AddFillInScroll(QWidget* container, QVBoxLayout* column);
// Today's date as the pages write it (dd/mm/yyyy).
QString TodayText();

}  // namespace domarel
