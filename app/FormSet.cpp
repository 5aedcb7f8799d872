/*
 * Collects every section's form registrations into one call, which start-up makes before looking
 * up the login form by name.
 */
#include "FormSet.h"

#include "shell/MainMenu.h"
#include "registries/Cards.h"
#include "properties/PropertyCard.h"
#include "receipts/Receipts.h"
#include "notices/Notices.h"
#include "deadlines/DeadlinePage.h"
#include "f24/F24Card.h"
#include "deeds/DeedCard.h"
#include "contracts/ContractPages.h"
#include "letters/LetterPages.h"

namespace domarel {

// Each test fixture calls this in SetUp and pairs it with DestroyGlobalForms in TearDown, so it
// runs again after the global forms are destroyed.
void RegisterProgramForms() {
  RegisterShellForms();
  RegisterRegistryForms();
  RegisterPropertyForms();
  RegisterReceiptForms();
  RegisterNoticeForms();
  RegisterDeadlineForms();
  f24::RegisterF24Forms();
  deeds::RegisterDeedForms();
  RegisterContractForms();
  RegisterLetterForms();
}

}  // namespace domarel
