#pragma once
// The fixture of the letter tests: a fresh program folder, the scripted
// platform, the forms of the shell, the registries and the letters.

#include "letters/LetterKind.h"
#include "letters/LetterMenu.h"
#include "letters/LetterPages.h"
#include "registries/Cards.h"
#include "shell/MainMenu.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace domarel::testing {

class LetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellForms();
    RegisterRegistryForms();
    RegisterLetterForms();
  }
  void TearDown() override { DestroyGlobalForms(); }

  TfrmCorrispondenza& OpenMenu() {
    auto& main = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(main);
    HandOver(&main, QStringLiteral("frmCorrispondenza"));
    auto& menu = Global<TfrmCorrispondenza>(QStringLiteral("frmCorrispondenza"));
    QApplication::setActiveWindow(&menu);
    return menu;
  }

  // Opens a letter page from the main menu through the letters menu.
  LetterPage& OpenPage(const char* token) {
    const LetterKind* kind = FindLetterKind(QString::fromLatin1(token));
    OpenMenu().rowLink(QString::fromLatin1(kind->rowWord))->click();
    auto& page = dynamic_cast<LetterPage&>(GlobalForm(QString::fromLatin1(kind->page)));
    QApplication::setActiveWindow(&page);
    return page;
  }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

// The tokens of the letters with a page.
inline std::vector<const char*> PageTokens() {
  std::vector<const char*> out;
  for (const LetterKind& k : LetterKinds())
    if (FindLetterSpec(QString::fromLatin1(k.token))) out.push_back(k.token);
  return out;
}

}  // namespace domarel::testing
