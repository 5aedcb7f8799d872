#pragma once
// The fixture of the contract tests: a fresh program folder, the scripted
// platform, the forms of the shell, the registries and the contracts.

#include "contracts/ContractKind.h"
#include "contracts/ContractMenu.h"
#include "contracts/ContractPages.h"
#include "registries/Cards.h"
#include "shell/MainMenu.h"
#include "ui/testing/DocumentSectionTest.h"

namespace domarel::testing {

class ContractTest : public DocumentSectionTest<TfrmContratti> {
 protected:
  ContractTest() : DocumentSectionTest("frmContratti", {&RegisterShellForms, &RegisterRegistryForms, &RegisterContractForms}) {}

  // Opens a contract page from the main menu through the contract menu.
  ContractPage& OpenPage(const char* menuToken) {
    const ContractKind* kind = FindContractKindByMenuToken(QString::fromLatin1(menuToken));
    return OpenRowPage<ContractPage>(kind->rowWord, kind->page);
  }
};

}  // namespace domarel::testing
