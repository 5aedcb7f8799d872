#pragma once
// The fixture of the letter tests: a fresh program folder, the scripted
// platform, the forms of the shell, the registries and the letters.

#include "letters/LetterKind.h"
#include "letters/LetterMenu.h"
#include "letters/LetterPages.h"
#include "registries/Cards.h"
#include "shell/MainMenu.h"
#include "ui/testing/DocumentSectionTest.h"

namespace domarel::testing {

class LetterTest : public DocumentSectionTest<TfrmCorrispondenza> {
 protected:
  LetterTest() : DocumentSectionTest("frmCorrispondenza", {&RegisterShellForms, &RegisterRegistryForms, &RegisterLetterForms}) {}

  // Opens a letter page from the main menu through the letters menu.
  LetterPage& OpenPage(const char* token) {
    const LetterKind* kind = FindLetterKind(QString::fromLatin1(token));
    return OpenRowPage<LetterPage>(kind->rowWord, kind->page);
  }
};

// The tokens of the letters with a page.
inline std::vector<const char*> PageTokens() {
  std::vector<const char*> out;
  for (const LetterKind& k : LetterKinds())
    if (FindLetterSpec(QString::fromLatin1(k.token))) out.push_back(k.token);
  return out;
}

}  // namespace domarel::testing
