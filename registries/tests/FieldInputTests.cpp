// What reaches a card's fields: pasted and typed text through the field rules
// (typing limit, refused characters, trimming and capitals), text written by
// code (pickers, imports) shown whole and kept whole by the next key, and the
// wheel, which turns only the drop-down that holds the focus.
#include "registries/tests/RegistryTest.h"

#include "ui/Forms.h"
#include "common/RecordLayouts.h"
#include "common/testing/Keys.h"
#include "common/testing/Wheel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

using namespace domarel;

namespace {

class FieldInput : public domarel::testing::RegistryTest {
 protected:
  static QLineEdit* Edit(RecordCard& card, const char* name) {
    QWidget* w = card.field(QString::fromLatin1(name));
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
  }
};

// One step of a user at the keyboard.
struct Step {
  enum Kind { Paste, Type, SelectAll, Delete, Home } kind;
  QString text;
};
Step Paste(const QString& t) { return {Step::Paste, t}; }
Step Type(const QString& t) { return {Step::Type, t}; }
const Step kSelectAll{Step::SelectAll, {}};
const Step kDelete{Step::Delete, {}};
const Step kHome{Step::Home, {}};

void Drive(QLineEdit* edit, const std::vector<Step>& steps) {
  edit->setFocus();
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::Paste:
        QGuiApplication::clipboard()->setText(s.text);
        domarel::testing::KeyToFocus(Qt::Key_V, Qt::ControlModifier);
        break;
      case Step::Type:
        domarel::testing::TypeToFocus(s.text);
        break;
      case Step::SelectAll:
        domarel::testing::KeyToFocus(Qt::Key_A, Qt::ControlModifier);
        break;
      case Step::Delete:
        domarel::testing::KeyToFocus(Qt::Key_Delete);
        break;
      case Step::Home:
        domarel::testing::KeyToFocus(Qt::Key_Home);
        break;
    }
  }
}

TEST_F(FieldInput, EveryPasteKeepsTheFieldRules) {
  const QString forty(40, u'A');
  struct Case {
    const char* card;
    const char* field;  // text edit, digit edit or province drop-down
    std::vector<Step> steps;
    QString shown;
  } cases[] = {
      // Typing limit, text edit: the second paste over a selection is cut too.
      {"frmLocatori", "txtCognomeLoc01", {Paste(forty), kSelectAll, kDelete, Paste(forty)}, QString(30, u'A')},
      {"frmLocatori", "txtCognomeLoc01", {Paste(QString(25, u'B')), Paste(QString(10, u'C'))},
       QString(25, u'B') + QString(5, u'C')},
      {"frmLocatori", "txtCodFiscLoc01", {Paste(QStringLiteral("RSSMRA80A01H501U")), kSelectAll,
                                          Paste(QStringLiteral("RSSMRA80A01H501UXXXX"))}, QStringLiteral("RSSMRA80A01H501U")},
      // Refused characters, text edit: every paste is filtered.
      {"frmConduttori", "txtCognomeCon01", {Paste(QStringLiteral("D&Amato")), kSelectAll, kDelete,
                                            Paste(QStringLiteral("D&Amato"))}, QStringLiteral("DAmato")},
      {"frmConduttori", "txtCognomeCon01", {Paste(QStringLiteral("D&Amato")), kSelectAll,
                                            Paste(QStringLiteral("R&S/\u00e8<x>"))}, QStringLiteral("RSx")},
      {"frmConduttori", "txtCognomeCon01", {Type(QStringLiteral("Rossi")), kHome, Paste(QStringLiteral("De/&")),
                                            Type(QStringLiteral("_"))}, QStringLiteral("De_Rossi")},
      {"frmConduttori", "txtDenominazioneCliente", {Paste(QStringLiteral("Rossi & Figli/")), Paste(QStringLiteral(" &"))},
       QStringLiteral("Rossi & Figli &")},
      // Trimmed before it is cut, then in capitals.
      {"frmLocatori", "txtCodFiscLoc01", {Paste(QStringLiteral("   rssmra80a01h501u   "))}, QStringLiteral("RSSMRA80A01H501U")},
      {"frmConduttori", "txtCodFiscCon01", {Paste(QStringLiteral(" rss/mr\u00e080 ")), kSelectAll,
                                            Paste(QStringLiteral(" rssmra80a01h501u\r\n"))}, QStringLiteral("RSSMRA80A01H501U")},
      {"frmConduttori", "txtEmailCon01", {Paste(QStringLiteral("  mario@rossi.it\r\n"))}, QStringLiteral("mario@rossi.it")},
      // Digit edits: a paste keeps its digits, up to the limit.
      {"frmConduttori", "txtCapCon01", {Paste(QStringLiteral("00184 Roma")), kSelectAll,
                                        Paste(QStringLiteral("I-201219 Milano"))}, QStringLiteral("20121")},
      {"frmLocatori", "txtPartitaIvaLoc01", {Paste(QStringLiteral("IT 0123456789012"))}, QStringLiteral("01234567890")},
      // Province drop-downs: two characters as typed or pasted, in capitals.
      {"frmLocatori", "txtProvLoc01", {Paste(QStringLiteral(" rm "))}, QStringLiteral("RM")},
      {"frmLocatori", "txtProvDom", {Paste(QStringLiteral("mi")), kSelectAll, Paste(QStringLiteral("roma"))},
       QStringLiteral("RO")},
      {"frmConduttori", "txtProvRes", {Paste(QStringLiteral("\u00e8/")), Paste(QStringLiteral("na"))}, QStringLiteral("NA")},
      {"frmLocatori", "txtProvLoc01", {Type(QStringLiteral("r"))}, QStringLiteral("R")},
      // A line break becomes a blank; what the archive cannot hold shows as "?".
      {"frmLocatori", "txtViaDom", {Paste(QStringLiteral("Via Roma 1\r\nScala B"))}, QStringLiteral("Via Roma 1  Scala B")},
      {"frmLocatori", "txtComuneLoc01", {Paste(QStringLiteral("\u0141\u00f3d\u017a \U0001F600")), Type(QStringLiteral("\u6771"))},
       QStringLiteral("?\u00f3d? ??")},
  };
  for (const auto& c : cases) {
    auto& card = OpenCard(c.card);
    QLineEdit* edit = Edit(card, c.field);
    ASSERT_NE(edit, nullptr) << c.field;
    Drive(edit, c.steps);
    EXPECT_EQ(edit->text(), c.shown) << c.card << " " << c.field;
    card.close();
  }
}

// A card over the property record, which has check boxes, as a page other
// forms write into.
const CardSpec& FlagCardSpec() {
  static const CardSpec spec{"frmProvaScrittura", "prova", "panProva", kPropertyFile, &PropertyRecord(),
                             {{"txtImmobile", "Descrizione Immobile:"}}, {{"txtImmobile"}}, {}, "txtImmobile", "x",
                             "immobili", "t", {}, "T", "p.pdf", {}, false};
  return spec;
}

TEST_F(FieldInput, TextWrittenByCodeStaysWholeAndTheNextKeyKeepsIt) {
  RegisterGlobalForm(QStringLiteral("frmProvaScrittura"), [] { return new RecordCard(FlagCardSpec()); });
  struct Case {
    const char* page;
    const char* field;
    QString written;
    QString typed;   // typed afterwards, key by key
    QString shown;   // the field's text, or "Sì"/"No" for a check box's state
  } cases[] = {
      // Longer than the typing limit: shown whole, and a key adds nothing.
      {"frmConduttori", "txtCapCon01", QStringLiteral("ABCDEFGH"), QStringLiteral("1"), QStringLiteral("ABCDEFGH")},
      {"frmLocatori", "txtCodFiscLoc01", QStringLiteral("rssmra80a01h501u-extra"), QString(),
       QStringLiteral("rssmra80a01h501u-extra")},
      // Characters the field refuses when typed stay when code writes them.
      {"frmConduttori", "txtComuneRes", QStringLiteral("01/02/2024"), QStringLiteral("x/"), QStringLiteral("01/02/2024x")},
      {"frmConduttori", "txtCognomeCon01", QStringLiteral("D'Amato & C."), QStringLiteral("&o"), QStringLiteral("D'Amato & C.o")},
      // Province drop-downs take any text, in the list or not.
      {"frmLocatori", "txtProvLoc01", QStringLiteral("RM"), QString(), QStringLiteral("RM")},
      {"frmLocatori", "txtProvDom", QStringLiteral("Roma"), QStringLiteral("x"), QStringLiteral("Roma")},
      {"frmConduttori", "txtProvRes", QString(), QStringLiteral("m"), QStringLiteral("M")},
      // Check boxes: "Sì" ticks, "No" unticks, anything else leaves the box.
      {"frmProvaScrittura", "chkAccatasta01", QStringLiteral("S\u00ec"), QString(), QStringLiteral("S\u00ec")},
      {"frmProvaScrittura", "chkAccatasta01", QStringLiteral("si"), QString(), QStringLiteral("S\u00ec")},
      {"frmProvaScrittura", "chkAccatasta01", QString(), QString(), QStringLiteral("S\u00ec")},
      {"frmProvaScrittura", "chkAccatasta01", QStringLiteral("No"), QString(), QStringLiteral("No")},
      {"frmProvaScrittura", "chkAccatasta01", QStringLiteral("X"), QString(), QStringLiteral("No")},
      {"frmProvaScrittura", "chkCedSi01", QStringLiteral(" S\u00ec "), QString(), QStringLiteral("S\u00ec")},
      // Hidden labels hold the text literally.
      {"frmLocatori", "lblFile01", QStringLiteral("<b>atto</b>.pdf"), QString(), QStringLiteral("<b>atto</b>.pdf")},
  };
  for (const auto& c : cases) {
    const QString where = QStringLiteral("%1.%2 <- '%3'").arg(QLatin1String(c.page), QLatin1String(c.field), c.written);
    auto& page = GlobalForm(QString::fromLatin1(c.page));
    ShowPage(page);
    QApplication::setActiveWindow(&page);
    QWidget* target = page.findChild<QWidget*>(QString::fromLatin1(c.field));
    ASSERT_NE(target, nullptr) << where.toStdString();
    auto* box = qobject_cast<QCheckBox*>(target);
    auto* combo = qobject_cast<QComboBox*>(target);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
    // Writing raises none of the page's typing handlers.
    std::unique_ptr<QSignalSpy> edited(edit ? new QSignalSpy(edit, &QLineEdit::textEdited) : nullptr);
    std::unique_ptr<QSignalSpy> toggled(box ? new QSignalSpy(box, &QCheckBox::toggled) : nullptr);

    EXPECT_TRUE(SetPageField(QString::fromLatin1(c.page), QString::fromLatin1(c.field), c.written)) << where.toStdString();
    if (edited) {
      EXPECT_EQ(edited->count(), 0) << where.toStdString();
    }
    if (toggled) {
      EXPECT_EQ(toggled->count(), 0) << where.toStdString();
    }
    if (edit && !c.typed.isEmpty()) {
      edit->setFocus();
      edit->end(false);
      domarel::testing::TypeToFocus(c.typed);
    }
    QString shown;
    if (box) {
      shown = box->isChecked() ? QStringLiteral("S\u00ec") : QStringLiteral("No");
    } else if (edit) {
      shown = edit->text();
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
      shown = label->text();
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << where.toStdString();
    }
    EXPECT_EQ(shown, c.shown) << where.toStdString();
    if (combo) {
      EXPECT_EQ(combo->currentIndex(), -1) << where.toStdString();
    }
  }
  // A card writes its own fields the same way.
  auto& card = static_cast<RecordCard&>(GlobalForm(QStringLiteral("frmProvaScrittura")));
  card.setFieldText(QStringLiteral("chkSospensiva"), QStringLiteral("S\u00ec"));
  EXPECT_TRUE(card.findChild<QCheckBox*>(QStringLiteral("chkSospensiva"))->isChecked());
  card.setFieldText(QStringLiteral("chkSospensiva"), QStringLiteral("forse"));
  EXPECT_TRUE(card.findChild<QCheckBox*>(QStringLiteral("chkSospensiva"))->isChecked());
}

}  // namespace

namespace {

TEST_F(FieldInput, EmailButtonOpensABareMailtoWhenTheAddressIsEmpty) {
  auto& card = OpenCard("frmConduttori");
  card.findChild<ClickLabel*>(QStringLiteral("btnEmailCon01"))->click();
  card.setFieldText(QStringLiteral("txtEmailCon01"), QStringLiteral(" anna@example.it "));
  card.findChild<ClickLabel*>(QStringLiteral("btnEmailCon01"))->click();
  ASSERT_EQ(ui.opened.size(), 2u);
  EXPECT_EQ(ui.opened[0].toString(), QStringLiteral("mailto:"));
  EXPECT_EQ(ui.opened[1].toString(), QStringLiteral("mailto:anna@example.it"));
}

}  // namespace

namespace {

// The wheel turns a card's drop-down only while it holds the focus: passing
// over one leaves its list, its text and the focus as they were.
TEST_F(FieldInput, TheWheelTurnsOnlyTheDropDownThatHoldsTheFocus) {
  RecordCard& card = OpenCard("frmLocatori");
  auto* combo = qobject_cast<QComboBox*>(card.field(QStringLiteral("txtProvLoc01")));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isVisible());
  QWidget* other = card.field(QStringLiteral("txtComuneLoc01"));
  other->setFocus();
  domarel::testing::WheelOver(combo, -3);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(combo->currentText(), QString());
  EXPECT_TRUE(other->hasFocus());

  combo->setFocus();
  domarel::testing::WheelOver(combo, -1);
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(combo->currentText(), combo->itemText(0));
}

}  // namespace
