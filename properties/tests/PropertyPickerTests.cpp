// The property picker, opened from the cards as a user does: search, list,
// Trova, the list print, and the double-click that imports the chosen record.
#include "properties/PropertyImportMap.h"
#include "properties/PropertyPicker.h"
#include "common/testing/Keys.h"
#include "properties/tests/StandInPage.h"
#include "registries/Pickers.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Shots.h"
#include "common/testing/PdfReader.h"

#include "registries/tests/RegistryTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

using namespace domarel;
using domarel::testing::kBefore;
using domarel::testing::MakeStandIn;
using domarel::testing::PdfText;
using domarel::testing::StandInPage;

namespace {

// The texts of one archive record that the picker lists or searches. Every member but the first
// defaults to "", so a brace list may stop early.
struct Property {
  const char* immobile;
  const char* tipologia = "";
  const char* stipula = "";
  const char* contratto = "";
  const char* locatore = "";
  const char* conduttore = "";
  const char* comune = "";
  const char* zona = "";
};

// Every control of the property card that the import writes.
QStringList PropertyCardControls() {
  QStringList out;
  for (const auto& f : PropertyRecord().fields()) out << QString::fromLatin1(f.control);
  return out << QStringLiteral("lblPosizione");
}

class PropertyPicker : public domarel::testing::RegistryTest {
 protected:
  // Registers the property picker after the base set-up, so OpenPropertyPicker finds it.
  void SetUp() override {
    RegistryTest::SetUp();
    RegisterPropertyPicker();
  }

  // Appends one record per Property in list order, so record n (1-based) is the nth entry.
  void Write(std::initializer_list<Property> rows) {
    ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
    for (const auto& p : rows) {
      Record r(PropertyRecord());
      r.setText("Immobile", QString::fromUtf8(p.immobile));
      r.setText("Tipologia", QString::fromUtf8(p.tipologia));
      r.setText("DataStipula", QString::fromUtf8(p.stipula));
      r.setText("CodContratto", QString::fromUtf8(p.contratto));
      r.setText("CognomeLoc01", QString::fromUtf8(p.locatore));
      r.setText("CognomeCon01", QString::fromUtf8(p.conduttore));
      r.setText("Comune01", QString::fromUtf8(p.comune));
      r.setText("Zona01", QString::fromUtf8(p.zona));
      file.append(r.bytes());
    }
    file.close();
  }
  // Rewrites record n in place. n is 1-based: with three records, Update(3) changes the last one.
  void Update(qint64 n, const std::function<void(Record&)>& change) {
    ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
    Record r(PropertyRecord());
    file.read(n, r.bytes());
    change(r);
    file.write(n, r.bytes());
    file.close();
  }

  // Opens the property picker over a page with a token and runs a script in it.
  void Pick(QWidget& owner, const char* token, std::function<void(PickerDialog&)> script) {
    ui.dialogScripts.push_back([script](QDialog& d) { script(static_cast<PickerDialog&>(d)); });
    OpenPropertyPicker(&owner, QString::fromLatin1(token));
  }
  // Fills only the named criterion edits, then clicks Cerca. An empty list searches with the edits
  // as they stand, which in a fresh picker lists every record.
  static void Search(PickerDialog& d, std::initializer_list<std::pair<const char*, QString>> criteria) {
    for (const auto& [name, text] : criteria) d.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    d.btnCerca->click();
  }
  // Searches everything and double-clicks line row.
  static std::function<void(PickerDialog&)> Choose(int row) {
    // Lists every record, selects line row and double-clicks it. The picker must be hidden
    // afterwards.
    return [row](PickerDialog& d) {
      Search(d, {});
      d.lstRecords->setCurrentRow(row);
      d.lstRecordsDblClick();
      EXPECT_FALSE(d.isVisible());
    };
  }
};

TEST_F(PropertyPicker, CriteriaSearchAndListLines) {
  const char* longDescription = "Appartamento signorile con terrazzo panoramico vista collina e doppio box auto";
  // File order is villa, the long description, then Box. The long description exceeds the 60
  // characters that a line shows.
  Write({{"villa al mare", "Villa", "15/03/2023", "TRT23T000111000AA", "Rossi", "Bianchi", "Sanremo", "Capo Nero"},
         {longDescription, "Appartamento", "01/03/2024", "", "Rossini", "Ferraris Della Rovere", "Torino", "Centro"},
         {"Box", "Box", "", "", "", "", "Torino", ""}});
  QStringList all, byCriteria, byYear, none;
  QString conta, trovate, caption;
  QStringList enterChain;
  auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
  Pick(menu, "immobili", [&](PickerDialog& d) {
    caption = d.windowTitle();
    // Makes the picker the active window so the simulated key presses reach its focused edit.
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.focusWidget(), d.findChild<QLineEdit*>(QStringLiteral("txtImmobile")));
    // Ten Enter presses walk the ten criterion edits and end back on txtImmobile, where focus
    // began.
    for (int i = 0; i < 10; ++i) {
      domarel::testing::KeyToFocus(Qt::Key_Return);
      enterChain << domarel::testing::FocusName();
    }
    Search(d, {});
    all = d.lines();
    trovate = d.lblTrovate->text();
  });
  // All three criteria must hold, compared without regard to case and as substrings. Only the
  // second record has Torino, "/03/" in its date and "ross" in Rossini. Box fails on its empty
  // date and villa on Sanremo. lblConta shows the count of filled criteria, 3.
  Pick(menu, "immobili", [&](PickerDialog& d) {
    Search(d, {{"txtComune01", QStringLiteral("TORINO")}, {"txtDataStipula", QStringLiteral("/03/")},
               {"txtCognomeLoc01", QStringLiteral("ross")}});
    byCriteria = d.lines();
    conta = d.lblConta->text();
  });
  Pick(menu, "immobili", [&](PickerDialog& d) {
    // Only villa's date contains "2023".
    Search(d, {{"txtDataStipula", QStringLiteral("2023")}, {"txtZona01", QStringLiteral(" ")}});
    byYear = d.lines();
  });
  Pick(menu, "immobili", [&](PickerDialog& d) {
    // Villa matches the type, but no record has an "X" in the tenant's tax code, so the list is
    // empty.
    Search(d, {{"txtTipologia", QStringLiteral("Villa")}, {"txtCodFiscCon01", QStringLiteral("X")}});
    none = d.lines();
  });
  EXPECT_EQ(caption, QStringLiteral(" Trova immobili in archivio"));
  EXPECT_EQ(enterChain, (QStringList{"txtTipologia", "txtComune01", "txtZona01", "txtCognomeLoc01", "txtCodFiscLoc01",
                                     "txtCognomeCon01", "txtCodFiscCon01", "txtDataStipula", "txtCodContratto",
                                     "txtImmobile"}));
  // A line is description to 60, then "  ID: " and the contract to 17, then "  Loc. " and the
  // landlord to 18, then "  Con. " and the tenant to 18, then "  Stipula: " and the date. "Box"
  // pads with 57 blanks to 60. "Ferraris Della Rovere" (21 characters) is cut to "Ferraris Della
  // Rov". Lines are sorted by text, not file order.
  const QString blank17(17, u' '), blank18(18, u' ');
  ASSERT_EQ(all.size(), 3);
  EXPECT_EQ(all[0], QStringLiteral("Appartamento signorile con terrazzo panoramico vista collina  ID: ") + blank17 +
                        QStringLiteral("  Loc. Rossini             Con. Ferraris Della Rov  Stipula: 01/03/2024"));
  EXPECT_EQ(all[1], QStringLiteral("Box") + QString(57, u' ') + QStringLiteral("  ID: ") + blank17 +
                        QStringLiteral("  Loc. ") + blank18 + QStringLiteral("  Con. ") + blank18 +
                        QStringLiteral("  Stipula: "));
  EXPECT_EQ(all[2], QStringLiteral("villa al mare") + QString(47, u' ') +
                        QStringLiteral("  ID: TRT23T000111000AA  Loc. Rossi               Con. Bianchi"
                                       "             Stipula: 15/03/2023"));
  EXPECT_EQ(trovate, QStringLiteral("Il presente riepilogo contiene 3 schede."));
  EXPECT_EQ(byCriteria, QStringList{all[0]});
  EXPECT_EQ(conta, QStringLiteral("3"));
  EXPECT_EQ(byYear, QStringList{all[2]});  // a blank criterion is not counted and matches nothing
  EXPECT_TRUE(none.isEmpty());
  // None of the four searches, the empty one included, showed a message box.
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PropertyPicker, DoubleClickImportsExactlyTheChosenRecordEvenWhenLinesAreEqual) {
  // Records 1 and 3 differ only in type, which the line doesn't show, so their lines are
  // identical.
  Write({{"Bilocale", "Appartamento", "01/02/2020", "", "Verdi"},
         {"Attico", "Appartamento"},
         {"Bilocale", "Villa", "01/02/2020", "", "Verdi"}});
  // Opposite flags on records 1 and 3 reveal which of the twin lines was imported.
  Update(1, [](Record& r) { r.setText("Accatasta01", kYes); });
  Update(3, [](Record& r) { r.setText("Accatasta01", kNo); });
  StandInPage& card = MakeStandIn(QStringLiteral("frmImmobili"), PropertyCardControls());
  // The two equal lines follow "Attico", in file order.
  Pick(card, "immobili", Choose(2));
  EXPECT_EQ(card.value(QStringLiteral("lblPosizione")), QStringLiteral("3"));
  EXPECT_EQ(card.value(QStringLiteral("txtTipologia")), QStringLiteral("Villa"));
  EXPECT_EQ(card.value(QStringLiteral("chkAccatasta01")), kNo);
  EXPECT_EQ(card.value(QStringLiteral("txtComune01")), QString());
  Pick(card, "immobili", Choose(1));
  EXPECT_EQ(card.value(QStringLiteral("lblPosizione")), QStringLiteral("1"));
  EXPECT_EQ(card.value(QStringLiteral("txtTipologia")), QStringLiteral("Appartamento"));
  EXPECT_EQ(card.value(QStringLiteral("chkAccatasta01")), kYes);

  // The record changed after the search, or nothing was chosen: nothing is
  // loaded, no message, the picker closes.
  DestroyGlobalForms();
  StandInPage& fresh = MakeStandIn(QStringLiteral("frmImmobili"), PropertyCardControls());
  Pick(fresh, "immobili", [this](PickerDialog& d) {
    Search(d, {{"txtImmobile", QStringLiteral("Attico")}});
    // Changes the listed record after the search. Double-clicking its line must then load nothing.
    Update(2, [](Record& r) { r.setText("Immobile", QStringLiteral("Mansarda")); });
    d.lstRecords->setCurrentRow(0);
    d.lstRecordsDblClick();
    EXPECT_FALSE(d.isVisible());
  });
  Pick(fresh, "immobili", [](PickerDialog& d) {
    Search(d, {});
    // No line selected.
    d.lstRecords->setCurrentRow(-1);
    d.lstRecordsDblClick();
    EXPECT_FALSE(d.isVisible());
  });
  // The page keeps its initial values, kBefore and position "5", so neither double-click loaded
  // anything.
  EXPECT_EQ(fresh.value(QStringLiteral("txtImmobile")), kBefore);
  EXPECT_EQ(fresh.value(QStringLiteral("lblPosizione")), QStringLiteral("5"));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PropertyPicker, LandlordCardImportKeepsItsRecordAndItsIdentityDocument) {
  {
    // Three landlords with distinct TipoDoc and RecapitoLoc01, so the checks can tell which record
    // the card still holds.
    ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
    for (int i = 1; i <= 3; ++i) {
      Record r(LandlordRecord());
      r.setText("CognomeLoc01", QStringLiteral("Landlord %1").arg(i));
      r.setText("TipoDoc", QStringLiteral("Passaporto %1").arg(i));
      r.setText("RecapitoLoc01", QStringLiteral("011 %1").arg(i));
      file.append(r.bytes());
    }
    file.close();
  }
  Write({{"Trilocale corso Francia", "", "", "", "Rossi"}});
  // Landlord fields stored in the property record, which the import copies to the landlord card.
  Update(1, [](Record& r) {
    r.setText("NomeLoc01", QStringLiteral("Mario"));
    r.setText("ProvLoc01", QStringLiteral("AT"));
    r.setText("ProvDom", QStringLiteral("ZZ"));  // not one of the list items: shown as it is
    r.setText("ClausoleAge", QStringLiteral("Provvigione 3%"));
  });
  // Shows the last landlord, record 3, before importing.
  RecordCard& card = OpenCard("frmLocatori");
  card.cmdUltimoClick();
  ASSERT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
  ui.dialogScripts.push_back([](QDialog& d) { Choose(0)(static_cast<PickerDialog&>(d)); });
  // The import label opens the property picker, whose script chooses the only line.
  card.findChild<ClickLabel*>(QStringLiteral("impLocatore"))->click();
  EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmTrovaImmobili"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Rossi"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtNomeLoc01")), QStringLiteral("Mario"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtProvLoc01")), QStringLiteral("AT"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtProvDom")), QStringLiteral("ZZ"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtClausoleAge")), QStringLiteral("Provvigione 3%"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtImmobili")), QStringLiteral("Trilocale corso Francia"));
  // These keep the values the card showed from record 3.
  EXPECT_EQ(card.fieldText(QStringLiteral("txtTipoDoc")), QStringLiteral("Passaporto 3"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtRecapitoLoc01")), QStringLiteral("011 3"));
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
  // Salva overwrites the record the card showed.
  card.cmdSalvaClick();
  ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
  EXPECT_EQ(file.count(), 3);
  Record stored(LandlordRecord());
  file.read(3, stored.bytes());
  EXPECT_EQ(stored.text("CognomeLoc01"), QStringLiteral("Rossi"));
  EXPECT_EQ(stored.text("TipoDoc"), QStringLiteral("Passaporto 3"));
}

TEST_F(PropertyPicker, TenantCardImportTakesTheLandlordNameAndTheInstalment) {
  Write({{"Monolocale", "", "", "TRT24", "Neri", "Galli"}});
  Update(1, [](Record& r) {
    r.setText("ImpRata", QStringLiteral("450"));
    r.setText("ProvRes", QStringLiteral("TO"));
  });
  RecordCard& card = OpenCard("frmConduttori");
  // Set before the import, and still the same after it.
  card.setFieldText(QStringLiteral("txtCodiceDest"), QStringLiteral("ABC1234"));
  ui.dialogScripts.push_back([](QDialog& d) { Choose(0)(static_cast<PickerDialog&>(d)); });
  card.findChild<ClickLabel*>(QStringLiteral("impConduttore"))->click();
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeCon01")), QStringLiteral("Galli"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtLocatore")), QStringLiteral("Neri"));  // "Neri " trimmed by the reader
  EXPECT_EQ(static_cast<QLineEdit*>(card.field(QStringLiteral("txtLocatore")))->text(), QStringLiteral("Neri "));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtImpRata")), QStringLiteral("450"));
  // CentRata was never set, so it is empty.
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCentRata")), QString());
  EXPECT_EQ(card.fieldText(QStringLiteral("txtProvRes")), QStringLiteral("TO"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCodContratto")), QStringLiteral("TRT24"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCodiceDest")), QStringLiteral("ABC1234"));
  // The card showed no record, and the import doesn't give it a position.
  EXPECT_EQ(card.lblPosizione->text(), QString());
}

// The landlord and tenant pickers opened by the property card's sections.
TEST_F(PropertyPicker, LandlordAndTenantPickersFillThePropertyCardSections) {
  StandInPage& card = MakeStandIn(QStringLiteral("frmImmobili"), PropertyCardControls());
  // Controls the landlord picker must fill on the property page. tenantSection lists those of the
  // tenant picker.
  const QStringList landlordSection = {
      "txtCognomeLoc01", "txtNomeLoc01",     "txtSessoLoc01",     "txtCodFiscLoc01", "txtComuneLoc01",
      "txtProvLoc01",    "txtDataNascLoc01", "txtComuneDom",      "txtProvDom",      "txtViaDom",
      "txtCapLoc01",     "txtPartitaIvaLoc01", "txtTelCasaLoc01", "txtTelUffLoc01",  "txtTelCelLoc01",
      "txtFaxLoc01",     "txtEmailLoc01",    "txtComproprietari", "txtCognomeRap",   "txtNomeRap",
      "txtCodFiscRap",   "txtCodCarica",     "txtAgenzia",        "txtRecapitoAge",  "txtContattoAge",
      "txtClausoleAge"};
  const QStringList tenantSection = {
      "txtCognomeCon01",    "txtNomeCon01",    "txtSessoCon01",  "txtCodFiscCon01", "txtComuneCon01", "txtProvCon01",
      "txtDataNascCon01",   "txtComuneRes",    "txtProvRes",     "txtViaRes",       "txtCapCon01",    "txtRecapitoCon",
      "txtPartitaIvaCon01", "txtTelCasaCon01", "txtTelUffCon01", "txtTelCelCon01",  "txtEmailCon01",  "txtConviventi",
      "txtCriteri",         "txtPagamento",    "txtStatoImm",    "txtVisitaImm",    "txtPattuizioni"};
  // Each field holds a value of its own (cut to its width).
  const auto fill = [](const RecordLayout& layout, const char* file) {
    // Field i holds a letter (i mod 26) followed by i: field 0 is "a0", field 27 is "b27". Every
    // field differs, so a value copied to the wrong control is caught. The returned record gives
    // each value as cut to its width.
    ArchiveFile archive(QString::fromLatin1(file), layout.recordSize());
    Record r(layout);
    for (int i = 0; i < layout.fieldCount(); ++i)
      r.setText(i, QStringLiteral("%1%2").arg(QChar(u'a' + i % 26)).arg(i));
    archive.append(r.bytes());
    archive.close();
    return r;
  };
  const Record landlord = fill(LandlordRecord(), kLandlordFile);
  const Record tenant = fill(TenantRecord(), kTenantFile);
  // The null pointer only carries the dialog type D. The picker is run over the page with
  // lblMemory set to "immobili", and its first line is chosen.
  const auto pick = [&](auto* dialogTag) {
    using D = std::remove_pointer_t<decltype(dialogTag)>;
    ui.dialogScripts.push_back([](QDialog& d) { Choose(0)(static_cast<PickerDialog&>(d)); });
    RunDialog<D>(&card, std::function<void(D&)>([](D& d) { d.lblMemory()->setText(QStringLiteral("immobili")); }));
  };
  pick(static_cast<TfrmTrovaLocatori*>(nullptr));
  pick(static_cast<TfrmTrovaConduttori*>(nullptr));
  // A control's name without its "txt" prefix is the field name in the source record.
  for (const QString& c : landlordSection) EXPECT_EQ(card.value(c), landlord.text(c.mid(3).toStdString())) << c.toStdString();
  for (const QString& c : tenantSection) EXPECT_EQ(card.value(c), tenant.text(c.mid(3).toStdString())) << c.toStdString();
  // Every other control keeps its initial value: kNo for check boxes, "5" for lblPosizione,
  // kBefore for the rest.
  for (const QString& c : PropertyCardControls()) {
    if (landlordSection.contains(c) || tenantSection.contains(c)) continue;
    const QString before = c.startsWith(u"chk") ? kNo : c == u"lblPosizione" ? QStringLiteral("5") : kBefore;
    EXPECT_EQ(card.value(c), before) << c.toStdString();
  }
}

TEST_F(PropertyPicker, TrovaAndTheListPrint) {
  // Markup, brackets and an ampersand in a description check that the print shows them literally.
  Write({{"Villa <b>Liberty</b> & [Data]", "", "10/10/2010", "TRT10", "Rossi", "Bianchi"},
         {"Negozio centro", "", "", "", "Verdi"},
         {"Box doppio", "", "", "", "Rossi"}});
  const QString pdf = folder.file(QStringLiteral("immobili.pdf"));
  // The path that the next print dialog answers with, so the list prints to this PDF.
  ui.printAnswers.push_back(pdf);
  std::vector<int> rows;
  Pick(GlobalForm(QStringLiteral("frmAvvio")), "immobili", [&](PickerDialog& d) {
    Search(d, {});
    // The sorted lines are Box doppio (Rossi), Negozio centro, Villa (Rossi). "rossi" selects 0,
    // then 2, then wraps back to 0. "NEGOZIO" selects 1 regardless of case. "zzz" finds nothing
    // and leaves the selection on 1.
    for (const char* text : {"rossi", "rossi", "rossi", "NEGOZIO", "zzz"}) {
      d.txtTrova->setText(QString::fromLatin1(text));
      d.btnTrova->click();
      rows.push_back(d.lstRecords->currentRow());
    }
    d.btnStampa->click();
  });
  EXPECT_EQ(rows, (std::vector<int>{0, 2, 0, 1, 1}));
  const QString out = PdfText(pdf);
  EXPECT_TRUE(out.contains(QStringLiteral("Riepilogo Immobili")));
  EXPECT_TRUE(out.contains(QStringLiteral("Villa <b>Liberty</b> & [Data]")));
  EXPECT_TRUE(out.contains(QStringLiteral("ID: TRT10")));
  EXPECT_TRUE(out.contains(QStringLiteral("Stipula: 10/10/2010")));
  EXPECT_TRUE(out.contains(QStringLiteral("Negozio centro")));
  EXPECT_TRUE(out.contains(QStringLiteral("Stampa eseguita in data ") +
                           QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
  // The print follows the sorted list, so Box doppio comes before Negozio centro.
  EXPECT_LT(out.indexOf(QStringLiteral("Box doppio")), out.indexOf(QStringLiteral("Negozio centro")));
  // An empty list: Trova says so.
  QFile::remove(folder.file(QString::fromLatin1(kPropertyFile)));
  Pick(GlobalForm(QStringLiteral("frmAvvio")), "immobili", [](PickerDialog& d) {
    Search(d, {});
    EXPECT_EQ(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    d.btnTrova->click();
  });
  EXPECT_EQ(ui.last().text, msg::kEmptyListSearch);
  EXPECT_TRUE(QFile::exists(folder.file(QString::fromLatin1(kPropertyFile))));
}

// Pictures of the picker for a look, on screens of 1024x600 and 1366x768:
// set DOMAREL_SHOTS to a folder to write them.
TEST_F(PropertyPicker, Pictures) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  QDir().mkpath(dir);
  Write({{"Appartamento signorile con terrazzo panoramico vista collina", "Appartamento", "01/03/2024",
          "TRT24T000123000AB", "Rossini", "Ferraris Della Rovere"},
         {"Box doppio", "Box", "", "", "Rossi", "Bianchi"},
         {"villa al mare", "Villa", "15/03/2023", "TRT23T000111000AA", "Rossi", "Bianchi"}});
  const auto save = [&](QWidget& d, const QString& name) { domarel::testing::SaveOnScreens(d, dir, name); };
  // The list print goes into the pictures folder as well.
  ui.printAnswers.push_back(dir + QStringLiteral("/riepilogo.pdf"));
  Pick(GlobalForm(QStringLiteral("frmAvvio")), "immobili", [&](PickerDialog& d) {
    // The criteria picture shows Torino typed but not searched. The search then clears it to list
    // every record, and Trova selects the first "rossi" line.
    d.findChild<QLineEdit*>(QStringLiteral("txtComune01"))->setText(QStringLiteral("Torino"));
    save(d, QStringLiteral("criteri"));
    Search(d, {{"txtComune01", QString()}});
    d.txtTrova->setText(QStringLiteral("rossi"));
    d.btnTrova->click();
    save(d, QStringLiteral("elenco"));
    d.btnStampa->click();
  });
}

}  // namespace
