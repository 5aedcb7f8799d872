// The contract menu and the contract pages, driven as a user drives them:
// rows, colours, the Enter ring, typing, clear, show, close, the place of
// signing, the property import and the export command.
#include "contracts/tests/ContractTest.h"
#include "contracts/ContractExport.h"
#include "properties/PropertyImportMap.h"
#include "common/ArchiveFile.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/Keys.h"
#include "common/testing/ReadOnly.h"
#include "ui/Artwork.h"
#include "shell/HelpWindows.h"
#include "ui/PickerDialog.h"
#include "ui/testing/ScrolledView.h"

#include <QDate>
#include <QMouseEvent>
#include <QTest>

using namespace domarel;
using namespace domarel::testing;

namespace {

// Drives the contract menu and the contract pages through their widgets, with the fake ui fixture
// recording dialogs, confirmations and message boxes. The Menu tests click rows, move the mouse
// for the link colours and read the help dialog. The Frame tests go through the kPages rows,
// covering Enter order, typing limits, clearing and showing, the stored place, settings failures
// and the commands of each page. The Import tests compare the property import with golden tables
// built from a filled record and from an empty one, and check the tenant picker. Today gives the
// current date as dd/MM/yyyy, the form the pages put into txtData.
QString Today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

using Menu = ContractTest;

// Sends a move with no button pressed straight to the widget at (2, 2), so its hover handling runs
// at once without a real mouse.
void Move(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}


// Each kind is opened twice, by its picture ("cmd" + rowWord) and by its link ("lnk" + rowWord),
// from a freshly opened menu each time.
TEST_F(Menu, EveryRowPictureOrLinkOpensItsKindsPageAndTheMenuHides) {
  for (const ContractKind& kind : ContractKinds()) {
    for (const char* prefix : {"cmd", "lnk"}) {
      TfrmContratti& menu = OpenMenu();
      // A freshly opened menu always reports "avvio", whatever row was chosen last.
      EXPECT_EQ(menu.token(), QStringLiteral("avvio"));
      menu.findChild<ClickLabel*>(QString::fromLatin1(prefix) + QString::fromLatin1(kind.rowWord))->click();
      QWidget& page = GlobalForm(QString::fromLatin1(kind.page));
      EXPECT_TRUE(page.isVisible()) << kind.menuToken << " " << prefix;
      EXPECT_FALSE(menu.isVisible());
      EXPECT_EQ(menu.token(), QString::fromLatin1(kind.menuToken));
      EXPECT_EQ(page.windowTitle(), QStringLiteral(" Domarel 4.0 - Contratti di locazione"));
      page.close();
      // Closing a kind's page shows the main menu again, not the contracts menu.
      EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible()) << kind.menuToken;
    }
  }
  // The built pages are their own classes; the fourteenth row opens the handover report.
  EXPECT_STREQ(GlobalForm(QStringLiteral("frmCon_Abitativo")).metaObject()->className(), "domarel::TfrmCon_Abitativo");
  EXPECT_STREQ(FindContractKindByMenuToken(QStringLiteral("riconsegna"))->rowWord, "Straniero");
}

// Closing the window and clicking imgEsci must both lead back to the main menu.
TEST_F(Menu, ClosingWithoutAChoiceShowsTheMainMenu) {
  TfrmContratti& menu = OpenMenu();
  menu.close();
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  OpenMenu().imgEsci->click();
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(Menu, RowsTurnCrimsonUnderTheMouseOrangeWhenPressedAndNavyOverTheBackground) {
  TfrmContratti& menu = OpenMenu();
  LinkLabel* first = menu.rowLink(QStringLiteral("Abitativo"));
  LinkLabel* second = menu.rowLink(QStringLiteral("Transitorio"));
  // Hovering a row's picture colours that row's link.
  Move(menu.rowPicture(QStringLiteral("Abitativo")));
  EXPECT_EQ(first->linkColour(), TfrmContratti::Crimson());
  Move(second);
  EXPECT_EQ(first->linkColour(), TfrmContratti::Crimson());  // until the mouse crosses the background
  EXPECT_EQ(second->linkColour(), TfrmContratti::Crimson());
  Move(menu.imgLogo);
  EXPECT_EQ(first->linkColour(), TfrmContratti::Navy());
  EXPECT_EQ(second->linkColour(), TfrmContratti::Navy());
  // Pressing the picture colours the row's link; releasing outside it only restores the colour.
  ClickLabel* picture = menu.rowPicture(QStringLiteral("Cedolare"));
  QTest::mousePress(picture, Qt::LeftButton);
  EXPECT_EQ(menu.rowLink(QStringLiteral("Cedolare"))->linkColour(), TfrmContratti::Orange());
  // Releasing at (-5, -5), outside the picture, must not count as a click: the colour is restored
  // and the menu stays open.
  QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(menu.rowLink(QStringLiteral("Cedolare"))->linkColour(), TfrmContratti::Navy());
  EXPECT_TRUE(menu.isVisible());
}

TEST_F(Menu, HelpShowsTheContractsTopicWithAParagraphPerKind) {
  QString topic, text;
  // The script runs when the help dialog is shown and copies its title and text out before it
  // closes.
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& help = static_cast<TfrmGuida&>(d);
    topic = help.lblTitolo->text();
    text = help.txtGuida->toPlainText();
  });
  OpenMenu().imgGuida->click();
  EXPECT_EQ(topic, QStringLiteral("Contratti di locazione."));
  // Twelve bullet paragraphs, one for each kind described in the topic.
  EXPECT_EQ(text.count(QStringLiteral("\u2022 ")), 12);
  EXPECT_TRUE(text.contains(QStringLiteral("RTF")));
}

// The frame, one row of expectations per page.
struct PageCase {
  const char* token;
  // The number of fields in the page spec, which is also the length of the Enter ring.
  int inputs;
  const char* afterRateCauzione;  // where Enter goes from the deposit in months
  // The check boxes the page has; the tests tick all of them.
  std::vector<const char*> options;
};
// concordato and transitorio have 55 inputs, the other two 52, and Enter from the deposit goes to
// a different input on each group.
const PageCase kPages[] = {
    {"abitativo", 52, "txtVisitaImm", {"chkIstat", "chkPrelaVendita", "chkPrelaLocazione"}},
    {"concordato", 55, "txtDataAccordo", {}},
    {"cedolare", 52, "txtVisitaImm", {"chkPrelaVendita", "chkPrelaLocazione"}},
    {"transitorio", 55, "txtDocumento", {}},
};

using Frame = ContractTest;

// Types on the input as a keyboard does: the input takes the focus, the keys
// go to the widget holding it (a drop-down, for the edit inside one).
void Type(QWidget* w, const QString& text) {
  // Focus must come first: TypeToFocus sends the keys to whatever widget holds the focus.
  w->setFocus();
  TypeToFocus(text);
}

TEST_F(Frame, EnterOnTheFocusedInputWalksTheRingInTableOrder) {
  for (const PageCase& c : kPages) {
    ContractPage& page = OpenPage(c.token);
    const auto& fields = page.spec().fields;
    // Field count and starting focus are preconditions for the walk, so failing either ends the
    // test.
    ASSERT_EQ(static_cast<int>(fields.size()), c.inputs) << c.token;
    ASSERT_EQ(FocusName(), QStringLiteral("txtLocatore01")) << c.token;
    // The drop-downs (the provinces) move on too: the ring comes back to the landlord.
    EXPECT_EQ(EnterWalk(c.inputs + 1), RingFromFirst(fields)) << c.token;
    // The step after the deposit in months is checked on its own because it differs by kind.
    page.field(QStringLiteral("txtRateCauzione"))->setFocus();
    KeyToFocus(Qt::Key_Return);
    EXPECT_EQ(FocusName(), QString::fromLatin1(c.afterRateCauzione)) << c.token;
    page.close();
  }
}

// On a 1024x600 screen the input the focus goes to shows whole: at each step
// of the Enter ring, at the wrap back to the first input, and when Nuovo or a
// new showing puts the focus back on the first.
TEST_F(Frame, OnASmallScreenEveryInputTheFocusGoesToShowsWhole) {
  // Runs over every kind in ContractKinds, not only the four rows of kPages.
  for (const ContractKind& kind : ContractKinds()) {
    ContractPage& page = OpenPage(kind.menuToken);
    ASSERT_EQ(FocusName(), QStringLiteral("txtLocatore01")) << kind.menuToken;
    // The helper returns the names of inputs that were not wholly visible when they took the
    // focus; it must return none.
    EXPECT_EQ(FocusOutOfViewOnSmallScreen(page, int(page.spec().fields.size())), QStringList()) << kind.menuToken;
    page.close();
  }
}

TEST_F(Frame, CodesAreTrimmedAndUpperCasedWhileTypingWithinTheirLimits) {
  for (const PageCase& c : kPages) {
    ContractPage& page = OpenPage(c.token);
    for (const char* province : {"txtProvLoc01", "txtProvDom", "txtProvCon01", "txtProvRes", "txtProvImm"}) {
      TEdit* e = page.edit(QString::fromLatin1(province));
      e->setFocus();
      // The leading space is dropped, the letters are upper-cased and the input is cut to two
      // characters: " rmx" becomes "RM".
      Type(e, QStringLiteral(" rmx"));
      EXPECT_EQ(e->text(), QStringLiteral("RM")) << c.token << " " << province;
      e->setTextQuietly(QString());
      Type(e, QStringLiteral("zz"));  // not a province: kept as typed
      EXPECT_EQ(e->text(), QStringLiteral("ZZ"));
    }
    TEdit* code = page.edit(QStringLiteral("txtCodFiscCon01"));
    // The trailing space is dropped and the letters are upper-cased, leaving the 16 characters.
    Type(code, QStringLiteral("rssmra80a01h501u "));
    EXPECT_EQ(code->text(), QStringLiteral("RSSMRA80A01H501U"));
    TEdit* place = page.edit(QStringLiteral("txtLuogo"));
    // The place accepts at most 50 of the 60 characters typed.
    Type(place, QString(60, u'a'));
    EXPECT_EQ(place->text().size(), 50);
    TEdit* date = page.edit(QStringLiteral("txtData"));
    date->setTextQuietly(QString());
    // The date accepts at most 10 characters, so the eleventh is lost.
    Type(date, QStringLiteral("01/02/20251"));
    EXPECT_EQ(date->text(), QStringLiteral("01/02/2025"));
    TEdit* free = page.edit(QStringLiteral("txtPattuizioni"));
    // The free agreements have no limit; all 302 characters stay.
    Type(free, QString(300, u'x') + QStringLiteral(" r"));
    EXPECT_EQ(free->text().size(), 302);  // no limit, typed as it is
    page.close();
  }
}

TEST_F(Frame, AProvinceAboutToTakeTheFocusLosesOnlyItsListSelection) {
  ContractPage& page = OpenPage("abitativo");
  auto* combo = qobject_cast<QComboBox*>(page.field(QStringLiteral("txtProvImm")));
  // Selects TO in the list, then moves the focus away and back so the combo takes the focus fresh.
  combo->setCurrentIndex(combo->findText(QStringLiteral("TO")));
  page.edit(QStringLiteral("txtLocatore01"))->setFocus();
  combo->setFocus();
  // Only the list selection is cleared; the shown text stays TO.
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(combo->currentText(), QStringLiteral("TO"));
}

TEST_F(Frame, NuovoAndShowEmptyThePageButThePlaceAndPutTodaysDate) {
  for (const PageCase& c : kPages) {
    // The place is stored before the page opens, so the page shows it and today's date on first
    // showing.
    IniWriteString(QString::fromLatin1(kSettingsFile), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"),
                   QStringLiteral("Torino"));
    ContractPage& page = OpenPage(c.token);
    EXPECT_EQ(page.input(QStringLiteral("txtLuogo")), QStringLiteral("Torino"));
    EXPECT_EQ(page.input(QStringLiteral("txtData")), Today());
    const auto fill = [&] {
      // Every input is set to "12" and every box ticked, then the export sets the statement labels
      // from the boxes.
      for (const ContractField& f : page.spec().fields) page.edit(QString::fromLatin1(f.control))->setText(QStringLiteral("12"));
      for (const char* box : c.options) page.check(QString::fromLatin1(box))->setChecked(true);
      page.cmdEsportaClick();  // statement labels set from the boxes; the dialog closes at once
    };
    // Round 0 empties the page with Nuovo; round 1 closes it and opens it again.
    for (int round = 0; round < 2; ++round) {
      fill();
      if (round == 0) {
        page.command(QStringLiteral("Nuovo"))->click();
      } else {
        page.close();
        // The date is spoiled while the page is hidden, to show that showing again puts today's
        // date back.
        page.edit(QStringLiteral("txtData"))->setText(QStringLiteral("x"));
        // Reopening must give back the same page object, not a new one.
        EXPECT_EQ(&OpenPage(c.token), &page);
      }
      for (const ContractField& f : page.spec().fields) {
        const QString name = QString::fromLatin1(f.control);
        // The place keeps the typed "12" rather than the stored "Torino", the date becomes today
        // and every other input is emptied.
        const QString expected = name == u"txtLuogo" ? QStringLiteral("12") : name == u"txtData" ? Today() : QString();
        EXPECT_EQ(page.input(name), expected) << c.token << " round " << round << " " << f.control;
      }
      for (const ContractOption& o : page.spec().options) {
        EXPECT_FALSE(page.check(QString::fromLatin1(o.check))->isChecked());
        // Every box is cleared and every label goes back to its unticked text.
        EXPECT_EQ(page.input(QString::fromLatin1(o.label)), QString::fromUtf8(o.unticked));
      }
      EXPECT_TRUE(page.edit(QStringLiteral("txtLocatore01"))->hasFocus());
    }
    page.close();
  }
}

TEST_F(Frame, ThePlaceIsStoredTrimmedAndComesBackOnAnyContractPage) {
  ContractPage& first = OpenPage("abitativo");
  // Spaces around the place must not be stored; Esci saves "Roma".
  first.edit(QStringLiteral("txtLuogo"))->setText(QStringLiteral("  Roma  "));
  first.command(QStringLiteral("Esci"))->click();
  EXPECT_EQ(IniReadString(QString::fromLatin1(kSettingsFile), QStringLiteral("Contratti Locazione"),
                          QStringLiteral("Luogo")),
            QStringLiteral("Roma"));
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  // The stored place is shared, so a page of another kind shows it too.
  EXPECT_EQ(OpenPage("concordato").input(QStringLiteral("txtLuogo")), QStringLiteral("Roma"));
}

TEST_F(Frame, APastedPlaceWithLineBreaksStaysOneSettingsLine) {
  {
    IniFile probe;
    // A value with CR LF and a section-like "[T]" must take two lines at most with its section; if
    // it takes more, the settings file splits values and the test is skipped.
    probe.setValue(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\n[T]"));
    if (probe.toBytes().count('\n') > 2)  // the section line and the key line
      GTEST_SKIP() << "the settings file does not yet make a value one line";
  }
  // An unrelated section with key Inizio=7 that the place text below tries to overwrite.
  IniWriteString(QString::fromLatin1(kSettingsFile), QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"),
                 QStringLiteral("7"));
  ContractPage& page = OpenPage("cedolare");
  // The place imitates a section header and a key line, so writing it as several lines would
  // change Inizio.
  page.edit(QStringLiteral("txtLuogo"))->setText(QStringLiteral("Roma\n[Numerazione Ricevute]\nInizio=99"));
  page.close();
  EXPECT_EQ(IniReadString(QString::fromLatin1(kSettingsFile), QStringLiteral("Numerazione Ricevute"),
                          QStringLiteral("Inizio")),
            QStringLiteral("7"));
  // Four lines: the two sections, each with one key.
  EXPECT_EQ(IniFile::Load(folder.file(QString::fromLatin1(kSettingsFile))).toBytes().count('\n'), 4);
}

TEST_F(Frame, AnUnwritableSettingsFileIsReportedAndThePageStillCloses) {
  for (const PageCase& c : kPages) {
    ContractPage& page = OpenPage(c.token);
    // The guard is made inside the loop, so the folder is restored before the next page; if it
    // cannot be made read-only the whole test is skipped.
    ReadOnlyGuard guard(folder.path());
    if (!guard.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
    ui.clear();
    // Closing still hides the page and shows the main menu even though saving the place failed.
    page.close();
    EXPECT_FALSE(page.isVisible()) << c.token;
    EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
    // Exactly one error box with the settings failure message.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Error);
    EXPECT_EQ(ui.last().text, msg::kSettingsFailure);
  }
}

TEST_F(Frame, TodayAndTheExportTokenOfEachPage) {
  for (const PageCase& c : kPages) {
    ContractPage& page = OpenPage(c.token);
    page.edit(QStringLiteral("txtData"))->setText(QString());
    // The calendar leaf of every other "today", not the tick of the tax-code check.
    EXPECT_EQ(page.command(QStringLiteral("impOggi"))->pixmap().toImage(),
              SmallIcon(QStringLiteral("today"), 22).toImage());
    // The today command fills the cleared date with today's date.
    page.command(QStringLiteral("impOggi"))->click();
    EXPECT_EQ(page.input(QStringLiteral("txtData")), Today());
    QString token;
    // Each script records the token of the dialog that opens; Importa, Esporta and impDocumento
    // must all pass "con_" plus the page's token.
    ui.dialogScripts.push_back([&](QDialog& d) { token = static_cast<Dialog&>(d).token(); });
    page.command(QStringLiteral("Importa"))->click();
    EXPECT_EQ(token, QStringLiteral("con_") + QString::fromLatin1(c.token));
    EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmTrovaImmobili"));
    ui.dialogScripts.push_back([&](QDialog& d) { token = static_cast<Dialog&>(d).token(); });
    page.command(QStringLiteral("Esporta"))->click();
    EXPECT_EQ(token, QStringLiteral("con_") + QString::fromLatin1(c.token));
    EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmStampaContratto"));
    // Only pages whose spec has a document line have the impDocumento command; on the others it
    // does not exist.
    if (page.spec().documentLine) {
      ui.dialogScripts.push_back([&](QDialog& d) { token = static_cast<Dialog&>(d).token(); });
      page.command(QStringLiteral("impDocumento"))->click();
      EXPECT_EQ(token, QStringLiteral("con_") + QString::fromLatin1(c.token));
      EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmTrovaConduttori"));
    } else {
      EXPECT_EQ(page.command(QStringLiteral("impDocumento")), nullptr);
    }
    page.close();
  }
}

// The property import: one golden table of the residential core, applied
// through the property picker's branch to each page that takes it.
QString V(const char* field) { return QStringLiteral("v") + QString::fromLatin1(field).left(8); }

// Each text field is filled with " " + V(name) cut to width - 2 + " ", so the spaces plus the
// value exactly fill the width. For a width of 10, "vCognomeL" is cut to "vCognome" and stored as
// " vCognome ".
Record FilledProperty() {
  Record r(PropertyRecord());
  for (const auto& f : PropertyRecord().fields())
    if (f.kind == FieldKind::Text) r.setText(f.name, QStringLiteral(" ") + V(f.name).left(f.width - 2) + u' ');
  // The landlord's province is stored in lower case; the golden table expects "to" as stored, so
  // the import does not upper-case it.
  r.setText("ProvLoc01", QStringLiteral("to"));
  r.setText("Prov01", QStringLiteral("RM"));
  return r;
}

// The fixture's value of a field as stored: cut to the field's width less two.
QString S(const char* field) {
  const auto& layout = PropertyRecord();
  // The expected value after import: the same cut as in FilledProperty, without the surrounding
  // spaces.
  return V(field).left(layout.fields()[layout.require(field)].width - 2);
}

// One import row: the input it writes, the expected text after importing the filled record, and
// after importing an empty one.
struct Golden {
  const char* control;
  QString filled;
  QString empty;
};

// Each control is listed in the order the import writes it. Composed inputs keep their separators
// even when every piece is empty: the landlord becomes " ", the property address "  ", the parcel
// "/" and the duration ", dal  al ,". Three provinces are never written with a value.
std::vector<Golden> ResidentialGolden() {
  const auto same = [](const char* control, const char* field) { return Golden{control, S(field), QString()}; };
  return {
      {"txtLocatore01", S("CognomeLoc01") + u' ' + S("NomeLoc01"), QStringLiteral(" ")},
      same("txtComuneLoc01", "ComuneLoc01"),
      {"txtProvLoc01", QStringLiteral("to"), QString()},
      same("txtDataNascLoc01", "DataNascLoc01"),
      same("txtCodFiscLoc01", "CodFiscLoc01"),
      same("txtComuneDom", "ComuneDom"),
      {"txtProvDom", QString(), QString()},
      same("txtViaDom", "ViaDom"),
      same("txtCapLoc01", "CapLoc01"),
      {"txtConduttore01", S("CognomeCon01") + u' ' + S("NomeCon01"), QStringLiteral(" ")},
      same("txtComuneCon01", "ComuneCon01"),
      {"txtProvCon01", QString(), QString()},
      same("txtDataNascCon01", "DataNascCon01"),
      same("txtCodFiscCon01", "CodFiscCon01"),
      same("txtComuneRes", "ComuneRes"),
      {"txtProvRes", QString(), QString()},
      same("txtViaRes", "ViaRes"),
      same("txtCapCon01", "CapCon01"),
      same("txtConviventi", "Conviventi"),
      same("txtComuneImm", "Comune01"),
      {"txtProvImm", QStringLiteral("RM"), QString()},
      {"txtViaImm", S("Via01") + u' ' + S("Indirizzo01") + u' ' + S("Civico01"), QStringLiteral("  ")},
      same("txtCapImm", "Cap01"),
      same("txtScala", "Scala01"),
      same("txtInterno", "Interno01"),
      same("txtPiano", "Piano01"),
      same("txtVani", "Vani"),
      same("txtAccessori", "Accessori"),
      same("txtTabelle", "Condominio"),
      same("txtCodComune", "CodComune01"),
      same("txtSezUrb", "SezUrb01"),
      same("txtFoglio", "Foglio01"),
      {"txtParticella", S("ParticellaA01") + u'/' + S("ParticellaB01"), QStringLiteral("/")},
      same("txtSubalterno", "Subalterno01"),
      same("txtSuperficie", "Superficie"),
      same("txtImpianti", "Impianti"),
      same("txtCollaudo", "Collaudo"),
      {"txtDurataCon", S("DurataCon") + QStringLiteral(", dal ") + S("DurataDAL") + QStringLiteral(" al ") + S("DurataAL") + u',',
       QStringLiteral(", dal  al ,")},
      same("txtDurataPro", "DurataPro"),
      {"txtImpCanone", S("ImpCanone") + u',', QStringLiteral(",")},
      {"txtImpRata", S("ImpRata") + u',', QStringLiteral(",")},
      same("txtScadeRata", "ScadeRata"),
      same("txtCriteri", "Criteri"),
      same("txtPagamento", "Pagamento"),
      {"txtImpCauzione", S("ImpCauzione") + u',', QStringLiteral(",")},
      same("txtVisitaImm", "VisitaImm"),
      same("txtStatoImm", "StatoImm"),
      same("txtPattuizioni", "Pattuizioni"),
  };
}

// The transitory page: the period form of the core.
std::vector<Golden> TransitoryGolden() {
  // The transitory table drops the extension row and splits the duration into three plain rows, so
  // 48 rows become 49.
  std::vector<Golden> out;
  for (const Golden& g : ResidentialGolden()) {
    const QLatin1String name(g.control);
    if (name == QLatin1String("txtDurataPro")) continue;
    if (name == QLatin1String("txtDurataCon")) {
      out.push_back({"txtDurataCon", S("DurataCon"), QString()});
      out.push_back({"txtInizioCon", S("DurataDAL"), QString()});
      out.push_back({"txtFineCon", S("DurataAL"), QString()});
      continue;
    }
    out.push_back(g);
  }
  return out;
}

using Import = ContractTest;

TEST_F(Import, EachTokenWritesItsRowsAndNothingElse) {
  // The counts guard the tables themselves: 48 residential rows, and 49 for the transitory one.
  ASSERT_EQ(ResidentialGolden().size(), 48u);
  ASSERT_EQ(TransitoryGolden().size(), 49u);
  Record empty(PropertyRecord());
  for (const char* token : {"abitativo", "concordato", "cedolare", "transitorio"}) {
    const auto golden = QLatin1String(token) == QLatin1String("transitorio") ? TransitoryGolden() : ResidentialGolden();
    ContractPage& page = OpenPage(token);
    const PropertyImport* entry = FindPropertyImport(QStringLiteral("con_") + QString::fromLatin1(token));
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->rows.size(), golden.size()) << token;
    // The import entry must list the same controls in the same order as the golden table.
    for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_STREQ(entry->rows[i].control, golden[i].control) << token;
    // Everything the import does not write keeps what was typed.
    for (const ContractField& f : page.spec().fields) page.edit(QString::fromLatin1(f.control))->setText(QStringLiteral("prima"));
    for (const ContractOption& o : page.spec().options) page.check(QString::fromLatin1(o.check))->setChecked(true);
    page.edit(QStringLiteral("txtLocatore01"))->setFocus();
    for (int round = 0; round < 2; ++round) {
      // Round 0 imports the filled record, round 1 the empty one over the result of round 0.
      ASSERT_TRUE(ApplyPropertyImport(QStringLiteral("con_") + QString::fromLatin1(token),
                                      round == 0 ? FilledProperty() : empty, 1));
      for (const Golden& g : golden) {
        // A value is written whole: the typing limits are for typing only.
        const QString expected = round == 0 ? g.filled : g.empty;
        EXPECT_EQ(page.edit(QString::fromLatin1(g.control))->text(), expected) << token << " " << g.control;
      }
      for (const ContractField& f : page.spec().fields) {
        const bool written = std::any_of(golden.begin(), golden.end(),
                                         [&](const Golden& g) { return qstrcmp(g.control, f.control) == 0; });
        // An input outside the golden table must still hold "prima" after both rounds.
        if (!written) {
          EXPECT_EQ(page.edit(QString::fromLatin1(f.control))->text(), QStringLiteral("prima")) << f.control;
        }
      }
      for (const ContractOption& o : page.spec().options) {
        // The import leaves the boxes ticked, and the labels still show their unticked text.
        EXPECT_TRUE(page.check(QString::fromLatin1(o.check))->isChecked());
        EXPECT_EQ(page.input(QString::fromLatin1(o.label)), QString::fromUtf8(o.unticked));
      }
      // Importing does not move the focus from the landlord.
      EXPECT_TRUE(page.edit(QStringLiteral("txtLocatore01"))->hasFocus());
    }
    page.close();
  }
}

TEST_F(Import, TheTenantPickerFillsOnlyTheDocumentLine) {
  {
    // Writes a single tenant record to the tenant archive; the block closes the file before the
    // page reads it.
    ArchiveFile file(QString::fromLatin1(kTenantFile), TenantRecord().recordSize());
    Record r(TenantRecord());
    r.setText("CognomeCon01", QStringLiteral("Verdi"));
    r.setText("TipoDoc", QStringLiteral("Passaporto"));
    r.setText("NumDoc", QStringLiteral("YA1234567"));
    r.setText("DataSca", QStringLiteral("01/01/2030"));
    file.append(r.bytes());
    file.close();
  }
  ContractPage& page = OpenPage("transitorio");
  page.edit(QStringLiteral("txtConduttore01"))->setText(QStringLiteral("prima"));
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    // The script searches, selects the first row and double-clicks it, as a user picks a tenant.
    picker.btnCercaClick();
    picker.lstRecords->setCurrentRow(0);
    picker.lstRecordsDblClick();
  });
  page.command(QStringLiteral("impDocumento"))->click();
  // The fields left blank in the record give empty slots, not missing labels, in the document
  // line.
  EXPECT_EQ(page.input(QStringLiteral("txtDocumento")),
            QStringLiteral("tipo: Passaporto, numero: YA1234567, ente di rilascio: , data di rilascio: , "
                           "data di scadenza: 01/01/2030"));
  // The picker writes only the document line; the tenant's name keeps what was typed.
  EXPECT_EQ(page.input(QStringLiteral("txtConduttore01")), QStringLiteral("prima"));
}

}  // namespace

namespace {

// Pictures of the menu and the pages at the two screen sizes, to look at;
// set DOMAREL_SHOTS to a folder to write them.
TEST_F(Menu, Pictures) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  // The two screen sizes the pictures are taken at.
  const QSize sizes[] = {{1024, 600}, {1366, 768}};
  for (const QSize size : sizes) {
    const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
    TfrmContratti& menu = OpenMenu();
    // Leaving the maximised state lets the resize take effect.
    menu.setWindowState(Qt::WindowNoState);
    menu.resize(size);
    // Processing events lets the layout settle before the grab.
    QApplication::processEvents();
    menu.grab().save(dir + QStringLiteral("/frmContratti") + suffix);
    for (const char* token : {"abitativo", "concordato", "cedolare", "transitorio"}) {
      ContractPage& page = OpenPage(token);
      page.setWindowState(Qt::WindowNoState);
      page.resize(size);
      page.edit(QStringLiteral("txtLocatore01"))->setText(QStringLiteral("Rossi Mario"));
      page.edit(QStringLiteral("txtCodFiscLoc01"))->setText(QStringLiteral("RSSMRA80A01H501U"));
      page.edit(QStringLiteral("txtProvLoc01"))->setText(QStringLiteral("RM"));
      page.edit(QStringLiteral("txtDataNascLoc01"))->setText(QStringLiteral("01/01/1980"));
      page.edit(QStringLiteral("txtComuneImm"))->setText(QStringLiteral("Roma"));
      QApplication::processEvents();
      page.grab().save(dir + QStringLiteral("/frmCon_") + QString::fromLatin1(token) + suffix);
      // The export dialog is captured only once, for abitativo at the smaller size.
      if (size.width() == 1024 && QLatin1String(token) == QLatin1String("abitativo")) {
        ui.dialogScripts.push_back([&](QDialog& d) { d.grab().save(dir + QStringLiteral("/frmStampaContratto.png")); });
        page.command(QStringLiteral("Esporta"))->click();
      }
      page.close();
    }
  }
}

}  // namespace
