#pragma once
// The fixture of the F24 card tests: the registry fixture with the property
// registry and the F24 forms registered, the card opened from the main menu,
// and the user's ways into its fields.

#include "common/testing/Keys.h"
#include "f24/F24Card.h"
#include "f24/F24Dialogs.h"
#include "properties/PropertyCard.h"
#include "registries/tests/RegistryTest.h"

#include <QLineEdit>
#include <QTest>

namespace domarel::testing {

class F24Test : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    RegisterPropertyForms();
    f24::RegisterF24Forms();
  }

  f24::TfrmModello_F24_Elide& OpenF24() {
    return static_cast<f24::TfrmModello_F24_Elide&>(OpenCard("frmModello_F24_Elide"));
  }

  static QLineEdit* Edit(RecordCard& card, const QString& name) { return qobject_cast<QLineEdit*>(card.field(name)); }
  static void Type(RecordCard& card, const QString& name, const QString& text) {
    QLineEdit* e = Edit(card, name);
    e->setFocus();
    domarel::testing::TypeToFocus(text);  // where a keyboard sends it
  }
  static void Key(RecordCard& card, const QString& name, Qt::Key key) {
    Edit(card, name)->setFocus();
    domarel::testing::KeyToFocus(key);
  }
  static QString Text(RecordCard& card, const QString& name) { return Edit(card, name)->text(); }
  // Fills the fields a save needs, and more, as code does.
  static void Fill(RecordCard& card, const QString& surname, const QString& total = QString()) {
    card.setFieldText(QStringLiteral("txtCognomeCont"), surname);
    card.setFieldText(QStringLiteral("txtData"), QStringLiteral("16/01/2025"));
    card.setFieldText(QStringLiteral("txtImporto01"), total);
  }
};

}  // namespace domarel::testing
