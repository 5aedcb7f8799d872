#pragma once
// The fixture of the property registry tests: the registry fixture with the
// attachments and export commands wired, and a property card to open them
// from. The card here is a plain record card over the properties archive,
// enough to carry the Allega and Excel commands and the attachment labels.

#include "properties/AllegaCartella.h"
#include "properties/PropertyExport.h"
#include "common/RecordLayouts.h"

#include "registries/tests/RegistryTest.h"

namespace domarel::testing {

inline const CardSpec& PropertyCardForTests() {
  static const CardSpec spec{
      "frmImmobili",
      " Domarel 4.0 - Archivio immobili",
      "panImmobile",
      kPropertyFile,
      &PropertyRecord(),
      {{"txtImmobile", "Descrizione Immobile:"}},
      {{"txtImmobile"}},
      {},
      "txtImmobile",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare la descrizione dell'immobile.",
      "immobili",
      "Archivio Immobili.",
      {},
      "SCHEDA DATI IMMOBILE",
      "Immobile.pdf",
      {},
  };
  return spec;
}

class PropertyTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    RegisterGlobalForm(QStringLiteral("frmImmobili"), [] { return new RecordCard(PropertyCardForTests()); });
    RegisterAttachmentCommands();
    RegisterPropertyExport();
  }
};

}  // namespace domarel::testing
