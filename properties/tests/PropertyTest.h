#pragma once
// The fixture of the property registry tests: the registry fixture with the
// property card and every command of the property registry registered, and
// the user's ways into the card's fields.

#include "common/testing/Keys.h"
#include "properties/PropertyCard.h"
#include "registries/tests/RegistryTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace domarel::testing {

class PropertyTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    RegisterPropertyForms();
  }

  TfrmImmobili& OpenProperty() { return static_cast<TfrmImmobili&>(OpenCard("frmImmobili")); }

  // The edit a user types into (a drop-down's own edit included).
  static QLineEdit* Edit(RecordCard& card, const QString& name) {
    QWidget* w = card.field(name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
  }
  // Shows the section that holds the field (as its tab does) and types into it.
  static void Type(RecordCard& card, const QString& name, const QString& text) {
    if (QWidget* home = card.sectionOf(name)) card.showSection(home->objectName());
    QLineEdit* e = Edit(card, name);
    e->setFocus();
    domarel::testing::TypeToFocus(text);  // where a keyboard sends it
  }
};

}  // namespace domarel::testing
