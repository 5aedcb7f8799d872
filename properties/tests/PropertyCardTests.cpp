// The property card, driven as a user drives it: the record it writes, the
// four sections, the Enter rings, the typing rules, Duplica and the buttons.
#include "properties/tests/PropertyTest.h"

#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"
#include "shell/PickerDialog.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/ReadOnly.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>

using namespace domarel;
using domarel::testing::ReadAll;
using domarel::testing::ReadOnlyGuard;

namespace {

// Drives the property card through its widgets and checks the archive it writes, using the
// PropertyCard fixture built on PropertyTest. Records live in one archive file as fixed-size
// blocks, one per card, where each text field is a length byte followed by a fixed width and each
// yes/no flag is stored as a short word. The fixture reads that file back, writes hand-made
// records into it, and finds widgets and the focus by object name. Each test opens the card, acts
// on it through buttons, keys and dialog scripts, then checks the widgets, the message boxes in ui
// and the archive bytes.
const QString kFile = QString::fromLatin1(kPropertyFile);
// Tab order of the four sections; rings[s] in the Enter test is walked while kSections[s] is
// shown.
const QStringList kSections = {QStringLiteral("panImmobile"), QStringLiteral("panLocatore"),
                               QStringLiteral("panConduttore"), QStringLiteral("panContratto")};

class PropertyCard : public domarel::testing::PropertyTest {
 protected:
  // The whole archive as raw bytes, so record n (counting from 1) starts at (n - 1) * 6653.
  QByteArray Archive() const { return ReadAll(folder.file(kFile)); }
  // Looks a check box up by object name; findChild gives null when no such child exists.
  QCheckBox* Box(RecordCard& card, const char* name) { return card.findChild<QCheckBox*>(QString::fromLatin1(name)); }
  // The label is dereferenced without a check, so the name must exist on the card.
  void Click(RecordCard& card, const QString& name) { card.findChild<ClickLabel*>(name)->click(); }
  // Falls back to the card's own focus widget when the application reports none, for example while
  // the window is not active.
  QWidget* Focused(RecordCard& card) { return QApplication::focusWidget() ? QApplication::focusWidget() : card.focusWidget(); }
  // True when the named field (a drop-down or its edit) has the focus.
  bool HasFocus(RecordCard& card, const QString& name) {
    QWidget* f = Focused(card);
    // A drop-down holds its own line edit, so focus on either the combo or that edit counts as the
    // field having focus.
    return f && (f == card.field(name) || f == Edit(card, name));
  }
  // Stores records made by hand.
  void Store(std::initializer_list<Record> records) {
    // Each record is appended in the given order, so the first one becomes position 1 when
    // browsing.
    ArchiveFile file(kFile, PropertyRecord().recordSize());
    for (const Record& r : records) file.append(r.bytes());
    file.close();
  }
};

// Checks the layout table against known offsets, then fills every field, saves, and compares the
// bytes written, a reload-and-resave, and an almost empty card.
TEST_F(PropertyCard, RecordBytesFollowTheLayoutAndASaveReadsBackByteForByte) {
  // A few fields of each block: the record's offset of the length byte and width.
  struct Field {
    const char* name;
    int offset;
    int width;
  } fields[] = {
      {"Immobile", 0, 250},          {"Tipologia", 251, 50},        {"Via01", 302, 18},
      {"Prov01", 400, 2},            {"Condominio", 760, 120},      {"ParticellaB01", 1032, 4},
      {"CentRend01", 1057, 2},       {"CognomeLoc01", 1060, 30},    {"ImpPoss01", 1291, 10},
      {"CapLoc01", 1305, 10},        {"CodCarica", 1833, 2},        {"ClausoleAge", 2059, 250},
      {"CognomeCon01", 2310, 30},    {"RecapitoCon", 2541, 50},     {"CapCon01", 2592, 10},
      {"Pattuizioni", 4045, 250},    {"UfficioTer", 4296, 30},      {"Periodicita", 4367, 50},
      {"CodContratto", 4432, 17},    {"RateCauzione", 5093, 4},     {"Mappe", 5129, 2},
      {"Accatasta01", 5132, 2},      {"Sospensiva", 5144, 2},       {"File01", 5147, 250},
      {"Desc03", 6402, 250},
  };
  // Offsets follow from each field taking one length byte plus its width: Immobile at 0 with width
  // 250 puts Tipologia at 0 + 1 + 250 = 251, and Tipologia's 50 puts Via01 at 302.
  const RecordLayout& layout = PropertyRecord();
  ASSERT_EQ(layout.fieldCount(), 130);
  // Desc03, the last field, at 6402 with width 250 ends at 6402 + 1 + 250 = 6653, the whole
  // record.
  ASSERT_EQ(layout.recordSize(), 6653);
  for (const auto& f : fields) {
    const int i = layout.require(f.name);
    EXPECT_EQ(layout.offset(i), f.offset) << f.name;
    EXPECT_EQ(layout.fields()[i].width, f.width) << f.name;
  }

  auto& card = OpenProperty();
  // Every text field gets its own value, longer than the field by one; the
  // flags alternate.
  const auto value = [](int i, int width) { return QStringLiteral("%1-").arg(i, 3, 10, QLatin1Char('0')).leftJustified(width + 1, u'x'); };
  const auto fieldsOfLayout = layout.fields();
  // Flags go through the check box, text through setFieldText, so every one of the 130 fields gets
  // a value.
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const QString control = QString::fromLatin1(fieldsOfLayout[i].control);
    if (fieldsOfLayout[i].kind == FieldKind::YesNo)
      card.findChild<QCheckBox*>(control)->setChecked(i % 2 == 0);
    else
      card.setFieldText(control, value(i, fieldsOfLayout[i].width));
  }
  // The archive does not exist yet, so the save appends and the card becomes record 1.
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordAppended);
  const QByteArray saved = Archive();
  ASSERT_EQ(saved.size(), 6653);
  for (const auto& f : fields) {
    const int i = layout.require(f.name);
    // Reads the length byte plus the full width, so a stray length or padding byte would show up.
    const QByteArray stored = saved.mid(f.offset, f.width + 1);
    if (fieldsOfLayout[i].kind == FieldKind::YesNo) {
      // A checked flag is stored as length 2 then the Latin-1 bytes of "Sì"; an unchecked one as
      // length 2 then "No".
      EXPECT_EQ(stored, i % 2 == 0 ? QByteArray("\x02S\xEC") : QByteArray("\x02No")) << f.name;
    } else {
      // The value is one character too long, so the save keeps exactly width characters and writes
      // width as the length: the index-7, width-2 value "007-" is stored as byte 2 followed by
      // "00".
      EXPECT_EQ(stored, char(f.width) + value(i, f.width).left(f.width).toLatin1()) << f.name;
    }
  }

  // Loaded and saved again, the record is the same byte for byte.
  card.command(QStringLiteral("Nuovo"))->click();
  // Nuovo clears the position and Primo loads record 1 again, so the save overwrites that record
  // instead of appending.
  card.command(QStringLiteral("Primo"))->click();
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  // The whole file must match, proving that loading and saving loses no byte of any field.
  EXPECT_EQ(Archive(), saved);

  // A card with the description alone: 129 empty or "No" fields.
  card.command(QStringLiteral("Nuovo"))->click();
  // The blanks around the text are dropped before storing.
  card.setFieldText(QStringLiteral("txtImmobile"), QStringLiteral("  Bilocale  "));
  card.command(QStringLiteral("Salva"))->click();
  // A card with no position appends, so this becomes record 2.
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  Record second(layout);
  // Record 2 starts right after the first 6653 bytes.
  second.bytes() = Archive().mid(6653);
  ASSERT_EQ(second.bytes().size(), 6653);
  // Eight characters remain once trimmed, so the length byte is 8.
  EXPECT_EQ(second.bytes().left(9), QByteArray("\x08" "Bilocale"));
  // Starting at 1 skips the description, which is field 0 since its offset is 0.
  for (int i = 1; i < layout.fieldCount(); ++i) {
    if (fieldsOfLayout[i].kind == FieldKind::YesNo)
      EXPECT_EQ(second.flag(i), false) << fieldsOfLayout[i].name;
    else
      EXPECT_EQ(second.bytes().at(layout.offset(i)), 0) << fieldsOfLayout[i].name;
  }
}

// Walks each section's Enter ring all the way round and checks focus, section and highlight frame
// at every step, then checks that Tab still reaches the check boxes.
TEST_F(PropertyCard, EnterWalksTheRingOfEachSectionAndSkipsTheCheckBoxes) {
  const std::vector<QStringList> rings = {
      QStringLiteral("txtImmobile txtTipologia txtVia01 txtIndirizzo01 txtCivico01 txtComune01 txtProv01 txtCap01 "
                     "txtScala01 txtInterno01 txtPiano01 txtZona01 txtAnnoCostruz01 txtUtilizzo txtVolume "
                     "txtSuperficie txtVani txtAccessori txtMercato txtCondominio txtTasse txtPert01 txtCodComune01 "
                     "txtTU01 txtIP01 txtSezUrb01 txtFoglio01 txtParticellaA01 txtParticellaB01 txtSubalterno01 "
                     "txtCategoria01 txtImpRend01 txtCentRend01").split(u' '),
      QStringLiteral("txtCognomeLoc01 txtNomeLoc01 txtSessoLoc01 txtCodFiscLoc01 txtComuneLoc01 txtProvLoc01 "
                     "txtDataNascLoc01 txtComuneDom txtProvDom txtViaDom txtImpPoss01 txtCentPoss01 txtCapLoc01 "
                     "txtPartitaIvaLoc01 txtTelCasaLoc01 txtTelUffLoc01 txtTelCelLoc01 txtFaxLoc01 txtEmailLoc01 "
                     "txtComproprietari txtCognomeRap txtNomeRap txtCodFiscRap txtCodCarica txtAgenzia "
                     "txtRecapitoAge txtContattoAge txtClausoleAge").split(u' '),
      QStringLiteral("txtCognomeCon01 txtNomeCon01 txtSessoCon01 txtCodFiscCon01 txtComuneCon01 txtProvCon01 "
                     "txtDataNascCon01 txtComuneRes txtProvRes txtViaRes txtRecapitoCon txtCapCon01 "
                     "txtPartitaIvaCon01 txtTelCasaCon01 txtTelUffCon01 txtTelCelCon01 txtFaxCon01 txtEmailCon01 "
                     "txtConviventi txtCriteri txtPagamento txtStatoImm txtVisitaImm txtPattuizioni").split(u' '),
      QStringLiteral("txtUfficioTer txtTipoContratto txtDataStipula txtImpCanone txtCentCanone txtScadeRata "
                     "txtPeriodicita txtImpRata txtCentRata txtCodContratto txtCodUff txtAnnoAdemp txtSerieAdemp "
                     "txtNumAdemp txtSottonumAdemp txtNumPagine txtNumCopie txtEsenzioni txtDurataDAL txtDurataAL "
                     "txtDurataCon txtDurataPro txtImpianti txtCollaudo txtDataReg txtImpCauzione txtCentCauzione "
                     "txtRateCauzione txtImpRegistro txtCentRegistro txtScadeRegistro txtInventari txtQuietanze "
                     "txtMappe").split(u' '),
  };
  auto& card = OpenProperty();
  // The four rings cover 119 fields; the other 11 of the layout's 130 are never reached with
  // Enter.
  ASSERT_EQ(rings[0].size() + rings[1].size() + rings[2].size() + rings[3].size(), 119);
  for (std::size_t s = 0; s < rings.size(); ++s) {
    const QStringList& ring = rings[s];
    // The section must be shown first, or its fields cannot take the focus.
    card.showSection(kSections[s]);
    QLineEdit* edit = Edit(card, ring.front());
    edit->setFocus();
    // k runs one past the last index, so the final press must wrap from the last field back to the
    // first and close the ring.
    for (qsizetype k = 1; k <= ring.size(); ++k) {
      // Odd presses use Return and even ones the keypad Enter, so both keys are checked to advance
      // the same way.
      domarel::testing::KeyToFocus(k % 2 ? Qt::Key_Return : Qt::Key_Enter);
      const QString expected = ring[k % ring.size()];
      ASSERT_TRUE(HasFocus(card, expected)) << "Enter after " << ring[k - 1].toStdString();
      ASSERT_EQ(card.sectionOf(expected)->objectName(), kSections[s]);
      // Only the focused field shows its highlight frame.
      EXPECT_TRUE(card.findChild<QWidget*>(QStringLiteral("eff") + expected.mid(3))->isVisible()) << expected.toStdString();
      EXPECT_FALSE(card.findChild<QWidget*>(QStringLiteral("eff") + ring[k - 1].mid(3))->isVisible());
    }
  }
  // Tab does reach the check boxes, which the rings pass over.
  card.showSection(QStringLiteral("panContratto"));
  Edit(card, QStringLiteral("txtScadeRegistro"))->setFocus();
  domarel::testing::KeyToFocus(Qt::Key_Tab);
  // From txtScadeRegistro, Enter goes on to txtInventari, but Tab goes to a check box.
  EXPECT_EQ(Focused(card), Box(card, "chkCedSi01"));
  Edit(card, QStringLiteral("txtImpRegistro"))->setFocus();  // a digit-only field lets Tab through too
  domarel::testing::KeyToFocus(Qt::Key_Tab);
  EXPECT_EQ(Focused(card), Edit(card, QStringLiteral("txtCentRegistro")));
}

// Types into fields one key at a time and checks what each field keeps: digit-only fields drop
// everything else, code fields are upper-cased and lose outer blanks, e-mail fields are trimmed,
// and free-text fields keep what was typed.
TEST_F(PropertyCard, TypingRulesOfTheFields) {
  auto& card = OpenProperty();
  struct Case {
    const char* field;
    QString typed;
    QString shown;
  } cases[] = {
      {"txtImpRend01", QStringLiteral("1a 2,3.4-5"), QStringLiteral("12345")},
      {"txtCentPoss01", QStringLiteral("x5,0"), QStringLiteral("50")},
      {"txtPartitaIvaCon01", QStringLiteral("IT0123"), QStringLiteral("0123")},
      {"txtMercato", QStringLiteral("1.000,50 circa"), QStringLiteral("1.000,50 circa")},
      {"txtProv01", QStringLiteral("mi"), QStringLiteral("MI")},
      {"txtCategoria01", QStringLiteral(" a/2 "), QStringLiteral("A/2")},
      {"txtFoglio01", QStringLiteral("\u00e8b"), QStringLiteral("\u00e8B")},
      {"txtCodFiscLoc01", QStringLiteral("rss mra"), QStringLiteral("RSSMRA")},
      {"txtSessoCon01", QStringLiteral("f"), QStringLiteral("F")},
      {"txtProvRes", QStringLiteral(" rm"), QStringLiteral("RM")},
      {"txtCodCarica", QStringLiteral(" 1a "), QStringLiteral("1A")},
      {"txtEmailLoc01", QStringLiteral(" a@b.it "), QStringLiteral("a@b.it")},
      {"txtEmailCon01", QStringLiteral("C@D.it "), QStringLiteral("C@D.it")},
      {"txtComune01", QStringLiteral(" forl\u00ec "), QStringLiteral(" forl\u00ec ")},
      {"txtCognomeLoc01", QStringLiteral("d'angelo"), QStringLiteral("d'angelo")},
  };
  // Each case shows how a field class treats a typed key: "1a 2,3.4-5" keeps only 12345 in a digit
  // field, while txtMercato keeps dots, commas and words.
  for (const auto& c : cases) {
    // In "rss mra" the blank is typed at the end of "RSS", so it is dropped as a trailing blank.
    Type(card, QString::fromLatin1(c.field), c.typed);
    EXPECT_EQ(Edit(card, QString::fromLatin1(c.field))->text(), c.shown) << c.field;
  }

  // A blank typed between two characters stays.
  QLineEdit* codice = Edit(card, QStringLiteral("txtCodFiscLoc01"));
  // Position 3 lies between "RSS" and "MRA", so the blank is no longer trailing and is kept.
  codice->setCursorPosition(3);
  codice->setFocus();
  domarel::testing::KeyToFocus(Qt::Key_Space);
  EXPECT_EQ(codice->text(), QStringLiteral("RSS MRA"));

  // The digit filter also swallows Home, End, Up and Down; the editing keys work.
  QLineEdit* rata = Edit(card, QStringLiteral("txtImpRata"));
  card.setFieldText(QStringLiteral("txtImpRata"), QStringLiteral("123"));
  card.showSection(QStringLiteral("panContratto"));
  rata->setFocus();
  rata->setCursorPosition(3);
  // Each of these keys must leave the cursor at 3, the end of "123".
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Up, Qt::Key_Down}) {
    domarel::testing::KeyToFocus(key);
    EXPECT_EQ(rata->cursorPosition(), 3) << key;
  }
  // Left moves the cursor to 2 and the swallowed End leaves it there.
  domarel::testing::KeyToFocus(Qt::Key_Left);
  domarel::testing::KeyToFocus(Qt::Key_End);
  EXPECT_EQ(rata->cursorPosition(), 2);
  // From "123" with the cursor at 2, Backspace removes the 2 giving "13" with the cursor at 1,
  // Delete removes the 3 giving "1", and keypad 7 makes "17".
  domarel::testing::KeyToFocus(Qt::Key_Backspace);
  domarel::testing::KeyToFocus(Qt::Key_Delete);
  domarel::testing::KeyToFocus(Qt::Key_7, Qt::KeypadModifier);
  EXPECT_EQ(rata->text(), QStringLiteral("17"));

  // The office code is normalised on every key release, whatever the key.
  QLineEdit* carica = Edit(card, QStringLiteral("txtCodCarica"));
  // Text set by code bypasses the typing rules, so the leading blank and the lower case stay until
  // a key is released in the field.
  card.setFieldText(QStringLiteral("txtCodCarica"), QStringLiteral(" b"));
  card.showSection(QStringLiteral("panLocatore"));
  carica->setFocus();
  EXPECT_EQ(carica->text(), QStringLiteral(" b"));  // written by code: as it came
  domarel::testing::KeyToFocus(Qt::Key_Left);
  // Left changes no text, yet its release trims and upper-cases the field.
  EXPECT_EQ(carica->text(), QStringLiteral("B"));

  // An e-mail written by code keeps its blanks until the field is left.
  QLineEdit* mail = Edit(card, QStringLiteral("txtEmailCon01"));
  card.setFieldText(QStringLiteral("txtEmailCon01"), QStringLiteral(" x@y.it "));
  card.showSection(QStringLiteral("panConduttore"));
  mail->setFocus();
  EXPECT_EQ(mail->text(), QStringLiteral(" x@y.it "));
  Edit(card, QStringLiteral("txtConviventi"))->setFocus();
  // Moving the focus to another field is what trims the address.
  EXPECT_EQ(mail->text(), QStringLiteral("x@y.it"));

  // Entering a drop-down clears its list selection and keeps its text.
  auto* tipologia = qobject_cast<QComboBox*>(card.field(QStringLiteral("txtTipologia")));
  ASSERT_EQ(tipologia->count(), 12);
  EXPECT_EQ(tipologia->itemText(11), QStringLiteral("Villa"));
  card.showSection(QStringLiteral("panImmobile"));
  // Item 1 is "Box", so picking it puts "Box" in the combo's text.
  tipologia->setCurrentIndex(1);
  Edit(card, QStringLiteral("txtVia01"))->setFocus();
  // Focus has to leave and come back for the entry step to run.
  tipologia->setFocus();
  EXPECT_EQ(tipologia->currentIndex(), -1);
  EXPECT_EQ(tipologia->currentText(), QStringLiteral("Box"));
  const auto items = [&](const char* name) { return qobject_cast<QComboBox*>(card.field(QString::fromLatin1(name))); };
  EXPECT_EQ(items("txtUtilizzo")->count(), 14);
  EXPECT_EQ(items("txtUtilizzo")->itemText(1), QStringLiteral("Attivit\u00e0 commerciale"));
  EXPECT_EQ(items("txtPeriodicita")->itemText(2), QStringLiteral("Rata canone di locazione semestrale"));
  // All five province lists hold the same 112 entries and end with VV.
  for (const char* p : {"txtProv01", "txtProvLoc01", "txtProvDom", "txtProvCon01", "txtProvRes"}) {
    EXPECT_EQ(items(p)->count(), 112) << p;
    EXPECT_EQ(items(p)->itemText(111), QStringLiteral("VV")) << p;
  }
  // Typing stops at the stored width.
  Type(card, QStringLiteral("txtCivico01"), QStringLiteral("12345678"));
  // The six characters kept are the stored width of the house-number field.
  EXPECT_EQ(Edit(card, QStringLiteral("txtCivico01"))->text(), QStringLiteral("123456"));
}

// Checks the opening state, that a blank description blocks saving, that browsing keeps the shown
// section and shows stored values as they are, and that Nuovo clears every widget.
TEST_F(PropertyCard, SalvaValidatesTheDescriptionAndBrowsingKeepsTheSection) {
  auto& card = OpenProperty();
  EXPECT_EQ(card.windowTitle(), QStringLiteral(" Domarel 4.0 - Archivio immobili"));
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panImmobile"));
  EXPECT_EQ(Focused(card), Edit(card, QStringLiteral("txtImmobile")));

  // Blank description while the contract section is shown.
  Click(card, QStringLiteral("cmdContratto_Blu"));
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panContratto"));
  EXPECT_TRUE(card.findChild<QWidget*>(QStringLiteral("cmdContratto_Red"))->isVisible());
  EXPECT_FALSE(card.findChild<QWidget*>(QStringLiteral("cmdContratto_Blu"))->isVisible());
  EXPECT_TRUE(card.findChild<QWidget*>(QStringLiteral("cmdImmobile_Blu"))->isVisible());
  // A description of blanks alone counts as missing.
  card.setFieldText(QStringLiteral("txtImmobile"), QStringLiteral("   "));
  card.setFieldText(QStringLiteral("txtUfficioTer"), QStringLiteral("Roma 2"));
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text,
            QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la descrizione dell'immobile."));
  // The warning brings back the property section and puts the focus on the description so it can
  // be filled in.
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panImmobile"));
  EXPECT_EQ(Focused(card), Edit(card, QStringLiteral("txtImmobile")));
  // Nothing was written: no archive file was created.
  EXPECT_FALSE(QFile::exists(folder.file(kFile)));

  // Two properties; browsing with the tenant section shown keeps it shown.
  Record a(PropertyRecord()), b(PropertyRecord());
  a.setText("Immobile", QStringLiteral("Villa al mare"));
  a.setText("CognomeCon01", QStringLiteral("Bianchi"));
  // Both the Sì and No flags of the same pair are stored as set, and the card shows both checked
  // without forcing one off.
  a.setFlag(PropertyRecord().require("CedSi01"), true);
  a.setFlag(PropertyRecord().require("CedNo01"), true);
  b.setText("Immobile", QStringLiteral("Box"));
  // A value absent from the drop-down's list is still shown as text.
  b.setText("Tipologia", QStringLiteral("Posto barca"));  // not among the items
  // Two blanks are neither stored word for a flag, so the box loads unchecked.
  b.setText(PropertyRecord().require("Accatasta01"), QStringLiteral("  "));  // neither S\u00ec nor No
  Store({a, b});
  // The tenant section is shown before browsing so the test can see that loading keeps it.
  Click(card, QStringLiteral("cmdConduttore_Blu"));
  card.command(QStringLiteral("Primo"))->click();
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panConduttore"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeCon01")), QStringLiteral("Bianchi"));
  EXPECT_TRUE(Box(card, "chkCedSi01")->isChecked());
  EXPECT_TRUE(Box(card, "chkCedNo01")->isChecked());
  // Avanti moves from record 1 to record 2.
  card.command(QStringLiteral("Avanti"))->click();
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panConduttore"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtTipologia")), QStringLiteral("Posto barca"));
  EXPECT_FALSE(Box(card, "chkAccatasta01")->isChecked());

  // Nuovo empties everything and shows the property section.
  Box(card, "chkContrIva")->setChecked(true);
  // The attachment label is set so Nuovo has to clear it as well.
  card.setFieldText(QStringLiteral("lblFile01"), QStringLiteral("foto.jpg"));
  card.command(QStringLiteral("Nuovo"))->click();
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panImmobile"));
  EXPECT_EQ(card.lblPosizione->text(), QString());
  EXPECT_EQ(card.fieldText(QStringLiteral("lblFile01")), QString());
  for (const char* box : {"chkAccatasta01", "chkCedSi01", "chkCedNo01", "chkContrIva", "chkSospensiva"})
    EXPECT_FALSE(Box(card, box)->isChecked()) << box;
  // Every drop-down, not only those whose value was set, must lose both its selection and its
  // text.
  for (QComboBox* combo : card.findChildren<QComboBox*>()) {
    EXPECT_EQ(combo->currentIndex(), -1) << combo->objectName().toStdString();
    EXPECT_EQ(combo->currentText(), QString()) << combo->objectName().toStdString();
  }
}

// Makes the archive read-only and checks that saving and duplicating both fail with the archive
// message while the card and the file stay as they were.
TEST_F(PropertyCard, SaveFailsCleanlyWithoutWriteAccess) {
  Record a(PropertyRecord());
  a.setText("Immobile", QStringLiteral("Villa"));
  Store({a});
  auto& card = OpenProperty();
  card.command(QStringLiteral("Ultimo"))->click();
  const QByteArray before = Archive();
  ReadOnlyGuard guard(folder.file(kFile));
  // Some platforms or file systems cannot make the file read-only, and then the test is skipped
  // rather than failed.
  if (!guard.active()) GTEST_SKIP() << "cannot lock a file here";
  card.setFieldText(QStringLiteral("txtImmobile"), QStringLiteral("Cambiata"));
  card.command(QStringLiteral("Salva"))->click();
  // Both commands report the same text, but a failed save warns while a failed duplicate shows an
  // error.
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
  card.command(QStringLiteral("Duplica"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
  // Position 1 still shows, so the failed Duplica did not turn the card into a new one.
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));  // the card as it was
  EXPECT_EQ(Archive(), before);
}

// Checks that Duplica refuses an unsaved card, and that on a stored card it keeps the data, drops
// the attachments and makes a new card that Salva appends.
TEST_F(PropertyCard, DuplicaMakesANewCardWithTheDataButNotTheAttachments) {
  auto& card = OpenProperty();
  card.setFieldText(QStringLiteral("txtImmobile"), QStringLiteral("Trilocale"));
  // The card has no position yet, so Duplica refuses with a warning and leaves the typed text
  // alone.
  card.command(QStringLiteral("Duplica"))->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo "
                                           "che questa \u00e8 stata inserita in archivio."));
  EXPECT_FALSE(QFile::exists(folder.file(kFile)));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtImmobile")), QStringLiteral("Trilocale"));

  Record stored(PropertyRecord());
  stored.setText("Immobile", QStringLiteral("Trilocale"));
  stored.setText("Tipologia", QStringLiteral("Attico"));
  stored.setText("Utilizzo", QStringLiteral("Abitativo"));
  stored.setText("CognomeLoc01", QStringLiteral("Rossi"));
  stored.setText("File02", QStringLiteral("planimetria.pdf"));
  stored.setText("Desc02", QStringLiteral("Planimetria"));
  // Only ContrIva is set; the loop stores the other four flags as cleared.
  for (const char* flag : {"Accatasta01", "CedSi01", "CedNo01", "ContrIva", "Sospensiva"})
    stored.setFlag(PropertyRecord().require(flag), std::string_view(flag) == "ContrIva");
  // Four identical records, so the duplicate must land as record 5.
  Store({stored, stored, stored, stored});
  card.command(QStringLiteral("Ultimo"))->click();
  ASSERT_EQ(card.lblPosizione->text(), QStringLiteral("4"));
  auto* utilizzo = qobject_cast<QComboBox*>(card.field(QStringLiteral("txtUtilizzo")));
  // Choosing from the list sets an index, which Duplica must then clear while keeping the text.
  utilizzo->setCurrentIndex(0);  // "Abitativo" chosen from the list
  // Leaving the locator section shown checks that Duplica goes back to the property section.
  Click(card, QStringLiteral("cmdLocatore_Blu"));
  // Earlier boxes are cleared so the single box counted next is Duplica's own.
  ui.clear();
  card.command(QStringLiteral("Duplica"))->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  EXPECT_EQ(ui.last().text, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                           "Al termine premere Salva per inserire la scheda in archivio."));
  // An empty position marks the card as new, so the next Salva appends.
  EXPECT_EQ(card.lblPosizione->text(), QString());
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panImmobile"));
  EXPECT_TRUE(HasFocus(card, QStringLiteral("txtImmobile")));
  EXPECT_EQ(card.fieldText(QStringLiteral("lblFile02")), QString());
  EXPECT_EQ(card.fieldText(QStringLiteral("lblDesc02")), QString());
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Rossi"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtTipologia")), QStringLiteral("Attico"));
  EXPECT_EQ(utilizzo->currentIndex(), -1);
  EXPECT_EQ(utilizzo->currentText(), QStringLiteral("Abitativo"));
  EXPECT_TRUE(Box(card, "chkContrIva")->isChecked());

  // The card has no position, so Salva appends as record 5 instead of overwriting record 4.
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordAppended);
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("5"));
  Record copy(PropertyRecord());
  // Record 5 begins after four records of 6653 bytes each.
  copy.bytes() = Archive().mid(4 * 6653);
  ASSERT_EQ(copy.bytes().size(), 6653);
  Record expected = stored;
  expected.setText("File02", QString());
  expected.setText("Desc02", QString());
  // Every field, flags included, has to match the source record with only File02 and Desc02
  // emptied.
  for (int i = 0; i < PropertyRecord().fieldCount(); ++i)
    EXPECT_EQ(copy.text(i), expected.text(i)) << PropertyRecord().fields()[i].name;
}

// Opens the card from the main menu and checks the import, tax-code, VAT and e-mail buttons, the
// hover hints, the help text and the return to the menu.
TEST_F(PropertyCard, ButtonsHintsHelpAndTheMainMenu) {
  auto& menu = static_cast<TfrmAvvio&>(GlobalForm(QStringLiteral("frmAvvio")));
  ShowPage(menu);
  menu.sectionButton(QStringLiteral("Immobili"))->click();
  auto* card = qobject_cast<TfrmImmobili*>(ExistingGlobalForm(QStringLiteral("frmImmobili")));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible());
  EXPECT_FALSE(menu.isVisible());

  // The import buttons open the landlord and tenant pickers with the card's token.
  QStringList tokens;
  const auto token = [&](QDialog& d) { tokens << static_cast<Dialog&>(d).token(); };
  // Dialog scripts run in the order the dialogs open, one script per dialog.
  ui.dialogScripts = {token, token};
  Click(*card, QStringLiteral("impLocatore"));
  Click(*card, QStringLiteral("impConduttore"));
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmTrovaLocatori"), QStringLiteral("frmTrovaConduttori")}));
  // Both pickers get the token "immobili", which ties their choice back to this card.
  EXPECT_EQ(tokens, (QStringList{QStringLiteral("immobili"), QStringLiteral("immobili")}));

  // Tax-code, VAT-number and e-mail buttons.
  ui.clear();
  // A tax-code field holding 11 digits opens the VAT-number dialog rather than the tax-code one.
  card->setFieldText(QStringLiteral("txtCodFiscLoc01"), QStringLiteral("01234567890"));
  card->setFieldText(QStringLiteral("txtCodFiscCon01"), QStringLiteral("rssmra80a01h501u "));
  card->setFieldText(QStringLiteral("txtPartitaIvaCon01"), QStringLiteral("123"));
  card->setFieldText(QStringLiteral("txtEmailCon01"), QStringLiteral(" luca@example.it "));
  // Five buttons but four dialogs: the e-mail button opens the address instead of a dialog.
  for (const char* b : {"btnCodFiscLoc01", "btnCodFiscRap", "btnCodFiscCon01", "btnPartitaIvaCon01", "btnEmailCon01"})
    Click(*card, QString::fromLatin1(b));
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmPartitaIva"), QStringLiteral("frmCodFisc"),
                                          QStringLiteral("frmCodFisc"), QStringLiteral("frmPartitaIva")}));
  ASSERT_EQ(ui.opened.size(), 1u);
  // The address is trimmed of its blanks before the mailto link is built.
  EXPECT_EQ(ui.opened[0].toString(), QStringLiteral("mailto:luca@example.it"));

  // Hints of the tabs and of the card's own commands.
  const std::pair<const char*, const char*> hints[] = {
      {"cmdDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
      {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
      {"cmdLocatore_Blu", "Visualizza la sezione relativa ai dati del Locatore."},
      {"cmdContratto_Blu", "Visualizza la sezione relativa ai riferimenti del contratto."},
      {"impConduttore", "Importa i dati dall'archivio dei Conduttori."},
      {"impLocatore", "Importa i dati dall'archivio dei Locatori."},
  };
  // Sending Enter stands in for the mouse moving over the control, which is what sets the hint.
  for (const auto& [control, hint] : hints) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(card->findChild<QWidget*>(QString::fromLatin1(control)), &enter);
    EXPECT_EQ(card->panInfo->text(), QString::fromUtf8(hint)) << control;
  }
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(card->findChild<QWidget*>(QStringLiteral("panLocatore")), &enter);
  // Entering a section panel, which has no hint of its own, clears the info line.
  EXPECT_EQ(card->panInfo->text(), QString());

  // Help: the card's topic and six paragraphs.
  QString topic, text;
  // The script runs while the help dialog is open and copies out its title and text.
  ui.dialogScripts.push_back([&](QDialog& d) {
    topic = static_cast<TfrmGuida&>(d).lblTitolo->text();
    text = static_cast<TfrmGuida&>(d).txtGuida->toPlainText();
  });
  card->command(QStringLiteral("Guida"))->click();
  EXPECT_EQ(topic, QStringLiteral("Archivio Immobili."));
  // Paragraphs are separated by one blank line each.
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  ASSERT_EQ(paragraphs.size(), 6) << text.toStdString();
  EXPECT_TRUE(paragraphs[2].contains(QStringLiteral("proprietari e si vuole creare una scheda")));
  EXPECT_TRUE(paragraphs[5].endsWith(QStringLiteral("in un file di Microsoft Excel.")));

  // Esci hides the card and shows the main menu again.
  card->command(QStringLiteral("Esci"))->click();
  EXPECT_FALSE(card->isVisible());
  EXPECT_TRUE(menu.isVisible());
}

// Trova on the card itself: the property picker loads exactly the chosen
// record onto the card, sets the position and leaves the shown section.
TEST_F(PropertyCard, TrovaLoadsTheChosenRecordAndKeepsTheSection) {
  auto& card = OpenProperty();
  Record a(PropertyRecord()), b(PropertyRecord());
  a.setText("Immobile", QStringLiteral("Villa al mare"));
  a.setText("CognomeCon01", QStringLiteral("Bianchi"));
  b.setText("Immobile", QStringLiteral("Box auto"));
  b.setText("CognomeCon01", QStringLiteral("Verdi"));
  b.setText("ProvCon01", QStringLiteral("TO"));
  b.setFlag(PropertyRecord().require("Sospensiva"), true);
  Store({a, b});
  Click(card, QStringLiteral("cmdConduttore_Blu"));
  QString token;
  // The script runs inside the picker: it searches, then double-clicks the first row of the sorted
  // list.
  ui.dialogScripts.push_back([&token](QDialog& dialog) {
    auto& d = static_cast<PickerDialog&>(dialog);
    token = d.token();
    d.btnCercaClick();
    ASSERT_EQ(d.lstRecords->count(), 2);
    // The list is sorted: "Box auto" comes first and is record 2.
    d.lstRecords->setCurrentRow(0);
    d.lstRecordsDblClick();
  });
  // The card's Trova opens the property picker, not the landlord or tenant one.
  card.command(QStringLiteral("Trova"))->click();
  EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmTrovaImmobili"));
  EXPECT_EQ(token, QStringLiteral("immobili"));
  // The picker loads the stored record it points to, position 2, not the row number it had in the
  // list.
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtImmobile")), QStringLiteral("Box auto"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeCon01")), QStringLiteral("Verdi"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtProvCon01")), QStringLiteral("TO"));
  EXPECT_TRUE(Box(card, "chkSospensiva")->isChecked());
  // Loading from the picker keeps the tenant section that was shown before.
  EXPECT_EQ(card.visibleSection(), QStringLiteral("panConduttore"));
}

}  // namespace
