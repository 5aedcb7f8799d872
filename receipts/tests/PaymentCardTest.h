#pragma once
// The payment card tests run over each configuration of the payment card:
// the receipts here, the payment notices in their own folder. A kind names
// what differs between them as the user sees it; the tests that hold for
// both are written once (PaymentCardTests.cpp, PaymentFlowTests.cpp) and
// each test binary instantiates them with its kind.

#include "common/testing/Keys.h"
#include "receipts/PaymentCard.h"
#include "common/Record.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTest>

namespace domarel::testing {

struct PaymentKind {
  const char* name;  // the main menu's section: "Ricevute", "Avvisi"
  void (*registerForms)();
  const PaymentCardConfig& (*config)();
  void (*show)(const Record&, qint64);  // ShowReceiptRecord, ShowPaymentNoticeRecord
  void (*clear)();                       // ClearReceiptForm, ClearNoticeForm
  const char* cardPage;                  // "frmRicevute"
  const char* menuPage;                  // "frmMenuRicevute"
  const char* yearCaption;               // the card's caption the menu writes, before the year
  const char* extension;                 // ".ric"
  const char* settingsSection;           // "Numerazione Ricevute"
  const char* importToken;               // "ricevute"
  const char* numberingDialog;           // "frmNumerazioneRic"
  const char* numberField;               // "NumRic"
  const char* totalField;                // "TotRicevuta"
  const char* missingNumber;
  const char* missingDate;
  const char* totalTooLong;  // how the warning of a total that does not fit begins
  const char* picture;       // the pictures' file name: "ricevute"
};

inline std::string KindName(const ::testing::TestParamInfo<const PaymentKind*>& info) { return info.param->name; }

class PaymentCardTest : public ::testing::TestWithParam<const PaymentKind*> {
 protected:
  const PaymentKind& K() const { return *GetParam(); }
  void SetUp() override;
  void TearDown() override;

  QString YearFile() const { return folder.file(QStringLiteral("2026") + QString::fromLatin1(K().extension)); }
  const RecordLayout& Layout() const { return *K().config().card.layout; }
  int At(const char* field) const { return Layout().offset(Layout().require(field)); }
  // The controls named after the document.
  const char* Number() const { return K().config().numberControl; }
  const char* Total() const { return K().config().totalControl; }

  // Opens the card over the year 2026 as the year menu does.
  PaymentCard& Open();
  static QLineEdit* Edit(RecordCard& card, const char* name) {
    QWidget* w = card.field(QString::fromLatin1(name));
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
  }
  static void Set(RecordCard& card, const char* name, const QString& text) {
    card.setFieldText(QString::fromLatin1(name), text);
  }
  static QString Get(RecordCard& card, const char* name) { return card.fieldText(QString::fromLatin1(name)); }
  static void Type(RecordCard& card, const char* name, const QString& text) {
    QLineEdit* e = Edit(card, name);
    e->setFocus();
    domarel::testing::TypeToFocus(text);  // where a keyboard sends it
  }
  // n documents in the year file, numbered D1..Dn, paid.
  void Documents(int n);
  void Fill(RecordCard& card);
  // The card opened on a new document (Nuovo) with what Salva asks for filled in.
  PaymentCard& OpenNewFilled();
  // A let property in the property archive, its instalment `rent` euros.
  void Property(const QString& rent);
  // Saves a picture of a widget at 1024x600 and 1366x768 when DOMAREL_SHOTS
  // is set; a page is laid out at the screen's size, a dialog keeps its own.
  static void Shot(QWidget& w, const QString& name, bool page);
  // Importa on the card, the first let property picked from the picker,
  // which must carry the section's token.
  void ImportFirstProperty(PaymentCard& card);

  TempProgramFolder folder;
  ScriptedPlatform ui;
};

// The flow tests share the fixture.
class PaymentFlowTest : public PaymentCardTest {};

}  // namespace domarel::testing
