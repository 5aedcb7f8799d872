#pragma once
// The program help shown from the main menu, and the source of the user guide.
#include <QString>
#include <QStringList>
namespace domarel {
// The topic line of the program help.
QString ProgramHelpTopic();          // returns "Uno sguardo a Domarel 4.0."
// The 78 paragraphs of the program help, in order.
const QStringList& ProgramHelpParagraphs();
// The paragraphs joined by "\r\n\r\n", nothing before the first or after the last.
QString ProgramHelpText();
}  // namespace domarel
