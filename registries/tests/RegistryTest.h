#pragma once
// The fixture of the registry tests: a fresh program folder, the scripted
// platform and the forms of the shell and the registries, freed afterwards.

#include "registries/Cards.h"
#include "shell/MainMenu.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace domarel::testing {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellForms();
    RegisterRegistryForms();
  }
  void TearDown() override { DestroyGlobalForms(); }

  // Opens a card from the main menu, as a user does.
  RecordCard& OpenCard(const char* page) {
    auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(menu);
    HandOver(&menu, QString::fromLatin1(page));
    auto& card = static_cast<RecordCard&>(GlobalForm(QString::fromLatin1(page)));
    QApplication::setActiveWindow(&card);  // the offscreen platform activates nothing by itself
    return card;
  }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

}  // namespace domarel::testing
