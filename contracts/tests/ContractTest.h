#pragma once
// The fixture of the contract tests: a fresh program folder, the scripted
// platform, the forms of the shell, the registries and the contracts.

#include "contracts/ContractKind.h"
#include "contracts/ContractMenu.h"
#include "contracts/ContractPages.h"
#include "registries/Cards.h"
#include "shell/MainMenu.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace domarel::testing {

class ContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellForms();
    RegisterRegistryForms();
    RegisterContractForms();
  }
  void TearDown() override { DestroyGlobalForms(); }

  TfrmContratti& OpenMenu() {
    auto& main = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(main);
    HandOver(&main, QStringLiteral("frmContratti"));
    auto& menu = Global<TfrmContratti>(QStringLiteral("frmContratti"));
    QApplication::setActiveWindow(&menu);
    return menu;
  }

  // Opens a contract page from the main menu through the contract menu.
  ContractPage& OpenPage(const char* menuToken) {
    const ContractKind* kind = FindContractKindByMenuToken(QString::fromLatin1(menuToken));
    OpenMenu().rowLink(QString::fromLatin1(kind->rowWord))->click();
    auto& page = Global<ContractPage>(QString::fromLatin1(kind->page));
    QApplication::setActiveWindow(&page);
    return page;
  }

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

}  // namespace domarel::testing
