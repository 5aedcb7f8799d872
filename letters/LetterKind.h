#pragma once
// The seventeen kinds of letter: for each, its token, its row on the letters
// menu, its position in the token tests of the menu and of the export
// dialog, its page, its title, the RTF file its writer makes, the variant of
// the printed letter and the addressee heading. One table drives the menu,
// the pages, the report, the export dialog and the writers.

#include <QString>

#include <vector>

namespace domarel {

// Whom the letter goes to, as the printed letter and the document show it.
enum class LetterAddressee { Tenant, Office };

struct LetterKind {
  const char* token;        // "disdetta"
  const char* rowWord;      // the menu row's controls: "cmd" / "lnk" + word
  const char* menuCaption;  // the text of the row's link
  int test;                 // position in the token tests
  const char* page;         // global name of the page ("frmDisdetta")
  const char* title;        // the page's title band
  const char* fileName;     // the RTF document, in the program's folder
  bool twoLineSubject;      // the printed subject on two lines
  LetterAddressee addressee;
  const char* heading;      // the addressee heading ("Spettabile:")
  double headingWidth;      // mm of the printed heading
  bool bareTown;            // address lines without parentheses round the province (RTF)
  bool fontSwitching;       // the place-and-date line and the closing as the tenant letters write them
};

// The kinds in the order of the menu rows.
const std::vector<LetterKind>& LetterKinds();
// The kinds in the order of the token tests.
std::vector<const LetterKind*> LetterKindsInTestOrder();
// The kind of a token, compared exactly after trimming; null for none.
const LetterKind* FindLetterKind(const QString& token);

inline constexpr char kLettersCaption[] = " Domarel 4.0 - Corrispondenza del Locatore";
inline constexpr char kLettersSection[] = "Corrispondenza Locatore";
inline constexpr char kLettersHelpTopic[] = "Corrispondenza del Locatore.";
// The help of the letters menu and of every letter page.
QString LettersHelpText();

}  // namespace domarel
