// The cellar, storage and garage leases, the consensual termination and the
// handover report: their pages, imports and documents; and one table over
// every contract kind that has its page and writer, read back by a word
// processor.
#include "contracts/tests/ContractTest.h"
#include "contracts/ContractDocument.h"
#include "contracts/ContractExport.h"
#include "properties/PropertyImportMap.h"
#include "common/IniFile.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/Keys.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "common/Messages.h"
#include "shell/Widgets.h"

#include <QDate>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace domarel;
using namespace domarel::testing;

namespace {

// Today's date as dd/MM/yyyy, ten characters, which is the text txtData is expected to hold after
// a reset.
QString Today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
// Dereferences the lookup's result without a check, so every token passed here must be the menu
// token of a known kind.
const ContractKind& Kind(const char* token) { return *FindContractKindByMenuToken(QString::fromLatin1(token)); }

// Types on the input as a keyboard does: the input takes the focus, the keys
// go to the widget holding it (a drop-down, for the edit inside one).
void Type(QWidget* w, const QString& text) {
  // Focus comes first because TypeToFocus sends its key events to whatever widget holds the focus,
  // not to w itself.
  w->setFocus();
  TypeToFocus(text);
}

// The five pages, one row each.
struct PageCase {
  const char* token;
  // How many inputs the spec lists; it also sizes the Return walk of the ring test.
  int inputs;
  // Null for the termination and handover pages, which also means the page has neither the
  // impDocumento command nor the txtDocumento input.
  const char* usage;                    // the preset of txtUtilizzo, or none
  // Each of these, like txtData, keeps only the first ten of the eleven characters typed in the
  // limit test.
  std::vector<const char*> dates;       // inputs limited to ten characters besides txtData
  // Pairs where a single Return is expected to move the focus from the first control to the
  // second.
  std::vector<std::pair<const char*, const char*>> enter;  // Enter in the first moves to the second
};
// The three ancillary leases share the 53-input layout and differ in their usage preset and in the
// Return jumps checked; the termination and handover pages have 45 inputs and their own extra date
// inputs.
const PageCase kPages[] = {
    {"cantina", 53, "cantina/soffitta", {},
     {{"txtCapCon01", "txtUtilizzo"}, {"txtUtilizzo", "txtComuneImm"}, {"txtDocumento", "txtStatoImm"}}},
    {"deposito", 53, "deposito/magazzino", {}, {{"txtCapCon01", "txtUtilizzo"}, {"txtDocumento", "txtStatoImm"}}},
    {"autorimessa", 53, "autorimessa privata/box/posto auto", {},
     {{"txtCapCon01", "txtUtilizzo"}, {"txtDocumento", "txtStatoImm"}}},
    {"risoluzione", 45, nullptr, {"txtDataStipula", "txtDataReg", "txtInizioCon", "txtFineCon", "txtDataRiconsegna"},
     {{"txtCapCon01", "txtComuneImm"}, {"txtImpCanone", "txtModoRiconsegna"}, {"txtCodContratto", "txtPattuizioni"}}},
    {"riconsegna", 45, nullptr, {"txtDataStipula", "txtDataReg", "txtInizioCon", "txtFineCon"},
     {{"txtImpCanone", "txtChiavi"}, {"txtChiavi", "txtImpCauzione"}, {"txtImpCauzione", "txtCodContratto"},
      {"txtCodContratto", "txtTestimoni"}, {"txtTestimoni", "txtLuogo"}}},
};

using Pages = ContractTest;

// For each page, checks the spec count, the shared window caption, the title label taken from the
// spec, the document line present exactly when a usage preset exists, the first focus on the
// landlord, the full Return ring and the listed jumps.
TEST_F(Pages, TheRingFollowsTheTableAndWrapsToTheLandlord) {
  for (const PageCase& c : kPages) {
    ContractPage& page = OpenPage(c.token);
    const auto& fields = page.spec().fields;
    ASSERT_EQ(static_cast<int>(fields.size()), c.inputs) << c.token;
    EXPECT_EQ(page.windowTitle(), QString::fromLatin1(kContractsCaption));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(), QString::fromUtf8(page.spec().title));
    EXPECT_EQ(page.command(QStringLiteral("impDocumento")) != nullptr, c.usage != nullptr) << c.token;
    EXPECT_EQ(page.field(QStringLiteral("txtDocumento")) != nullptr, c.usage != nullptr) << c.token;
    ASSERT_EQ(FocusName(), QStringLiteral("txtLocatore01")) << c.token;
    // Walks one step more than there are inputs, so with 53 inputs the 54th Return has to land
    // back on the first input for the sequence to match the ring.
    EXPECT_EQ(EnterWalk(c.inputs + 1), RingFromFirst(fields)) << c.token;
    // txtData is the last input of every spec, the one right before the wrap.
    EXPECT_EQ(fields.back().control, std::string("txtData")) << c.token;
    for (const auto& [from, to] : c.enter) {
      // Each jump starts by focusing its source directly, so it does not depend on where the
      // previous jump left the focus.
      page.field(QString::fromLatin1(from))->setFocus();
      KeyToFocus(Qt::Key_Return);
      EXPECT_EQ(FocusName(), QString::fromLatin1(to)) << c.token << ": Enter in " << from;
    }
    // Closed before the next page is opened; OpenPage can hand back this same object later, as the
    // reset test relies on.
    page.close();
  }
}

// The province inputs keep at most two characters, upper-cased and without the typed space, so "
// mix" becomes "MI". The tax code keeps sixteen of the seventeen typed characters, upper-cased.
// Date inputs stop at ten characters without checking the date, so "31/02/20250" becomes
// "31/02/2025".
TEST_F(Pages, TypingUpperCasesTheCodesAndStopsTheDatesAtTen) {
  for (const PageCase& c : kPages) {
    ContractPage& page = OpenPage(c.token);
    for (const char* province : {"txtProvLoc01", "txtProvDom", "txtProvCon01", "txtProvRes", "txtProvImm"}) {
      TEdit* e = page.edit(QString::fromLatin1(province));
      e->setFocus();
      Type(e, QStringLiteral(" mix"));
      EXPECT_EQ(e->text(), QStringLiteral("MI")) << c.token << " " << province;
    }
    TEdit* code = page.edit(QStringLiteral("txtCodFiscLoc01"));
    Type(code, QStringLiteral("vrdlcu70b02f205x9"));
    EXPECT_EQ(code->text(), QStringLiteral("VRDLCU70B02F205X"));
    std::vector<const char*> limited = c.dates;
    limited.push_back("txtData");
    for (const ContractField& f : page.spec().fields) {
      TEdit* e = page.edit(QString::fromLatin1(f.control));
      // Cleared quietly first, so presets such as the usage, the place or today's date do not sit
      // in front of the typed text.
      e->setTextQuietly(QString());
      Type(e, QStringLiteral("31/02/20250"));
      const bool isDate = std::any_of(limited.begin(), limited.end(), [&](const char* d) { return qstrcmp(d, f.control) == 0; });
      if (isDate) {
        EXPECT_EQ(e->text(), QStringLiteral("31/02/2025")) << c.token << " " << f.control;
      } else if (f.limit == 0) {
        EXPECT_EQ(e->text(), QStringLiteral("31/02/20250")) << c.token << " " << f.control;  // no limit
      }
    }
    page.close();
  }
}

// Stores Bari as the place in the settings file before any page opens, so each page is expected to
// show it in txtLuogo.
TEST_F(Pages, NuovoAndShowBringBackThePresetTodayAndThePlace) {
  IniWriteString(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kContractsSection),
                 QString::fromLatin1(kPlaceKey), QStringLiteral("Bari"));
  for (const PageCase& c : kPages) {
    // Round 0 resets the page with Nuovo and round 1 by closing and reopening it. Both must clear
    // every input except the place, today's date and the usage preset.
    for (int round = 0; round < 2; ++round) {
      ContractPage& page = OpenPage(c.token);
      EXPECT_EQ(page.input(QStringLiteral("txtLuogo")), QStringLiteral("Bari")) << c.token;
      for (const ContractField& f : page.spec().fields) SetControlText(page.edit(QString::fromLatin1(f.control)), QStringLiteral("x"));
      // txtProvImm is a drop-down, so besides its text it is given a real selection, which the
      // reset must take back to index -1.
      auto* combo = qobject_cast<QComboBox*>(page.field(QStringLiteral("txtProvImm")));
      combo->setCurrentIndex(combo->findText(QStringLiteral("BA")));
      if (round == 0) {
        // Nuovo leaves the place as typed: txtLuogo is expected to still read x afterwards.
        page.command(QStringLiteral("Nuovo"))->click();
      } else {
        // Puts Bari back before closing, so whatever the page does with the place on close, the
        // reopened page is expected to show Bari.
        SetControlText(page.edit(QStringLiteral("txtLuogo")), QStringLiteral("Bari"));
        page.close();
        // Reopening must return the same object rather than a new page, so the clearing checked
        // below has to happen when the page is shown again.
        EXPECT_EQ(&OpenPage(c.token), &page);
      }
      for (const ContractField& f : page.spec().fields) {
        const QString name = QString::fromLatin1(f.control);
        // Expected per input: the place (x after Nuovo, Bari after reopening), today's date for
        // txtData, the preset for txtUtilizzo (a null preset compares as empty), and empty for
        // every other input.
        const QString expected = name == u"txtLuogo" ? (round == 0 ? QStringLiteral("x") : QStringLiteral("Bari"))
                                 : name == u"txtData" ? Today()
                                 : name == u"txtUtilizzo" ? QString::fromLatin1(c.usage)
                                                          : QString();
        EXPECT_EQ(page.input(name), expected) << c.token << " round " << round << " " << f.control;
      }
      EXPECT_EQ(combo->currentIndex(), -1) << c.token;
      EXPECT_TRUE(page.edit(QStringLiteral("txtLocatore01"))->hasFocus()) << c.token;
      page.close();
      // Restores the place both in the page and in the settings file, so the next round and the
      // next page start from Bari whatever closing did.
      SetControlText(page.edit(QStringLiteral("txtLuogo")), QStringLiteral("Bari"));
      IniWriteString(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kContractsSection),
                     QString::fromLatin1(kPlaceKey), QStringLiteral("Bari"));
    }
  }
  // The cellar page after the storage page: its own preset.
  ContractPage& storage = OpenPage("deposito");
  // Changing the storage page's usage must not carry over to the cellar page, which still opens
  // with its own preset.
  SetControlText(storage.edit(QStringLiteral("txtUtilizzo")), QStringLiteral("magazzino"));
  storage.close();
  EXPECT_EQ(OpenPage("cantina").input(QStringLiteral("txtUtilizzo")), QStringLiteral("cantina/soffitta"));
}

// Each dialog that a command opens must receive con_ followed by the page token, and must be the
// dialog listed for that command.
TEST_F(Pages, EachCommandPassesThePageToken) {
  for (const PageCase& c : kPages) {
    ContractPage& page = OpenPage(c.token);
    const QString expected = QStringLiteral("con_") + QString::fromLatin1(c.token);
    const std::pair<const char*, const char*> commands[] = {
        {"Importa", "frmTrovaImmobili"}, {"Esporta", "frmStampaContratto"}, {"impDocumento", "frmTrovaConduttori"}};
    for (const auto& [command, dialog] : commands) {
      // The termination and handover pages have no impDocumento, so that command is skipped for
      // them.
      if (!page.command(QString::fromLatin1(command))) continue;  // no document line
      QString token;
      // Queued before the click, the script writes the shown dialog's token into the local by
      // reference, so it has to run within this iteration of the loop.
      ui.dialogScripts.push_back([&](QDialog& d) { token = static_cast<Dialog&>(d).token(); });
      page.command(QString::fromLatin1(command))->click();
      EXPECT_EQ(token, expected) << c.token << " " << command;
      EXPECT_EQ(ui.dialogsShown.back(), QString::fromLatin1(dialog));
    }
    page.close();
  }
}

// Reads one label of a page by its object name and returns "(none)" when the page lacks it, so a
// missing note can be asserted like any other text.
TEST_F(Pages, TheNotesOfTheUsage) {
  const auto note = [&](const char* token, const char* name) {
    ContractPage& page = OpenPage(token);
    const QLabel* label = page.findChild<QLabel*>(QString::fromLatin1(name));
    const QString text = label ? label->text() : QStringLiteral("(none)");
    page.close();
    return text;
  };
  EXPECT_EQ(note("cantina", "lblNotaUtilizzo"), QStringLiteral("(cancellare la voce che non interessa)"));
  EXPECT_EQ(note("deposito", "lblNotaUtilizzo"), QStringLiteral("(cancellare la voce che non interessa)"));
  // The storage page has no footer note, while the garage page marks its usage with an asterisk
  // that its footer note explains.
  EXPECT_EQ(note("deposito", "lblNotaPiede"), QStringLiteral("(none)"));
  EXPECT_EQ(note("autorimessa", "lblNotaUtilizzo"), QStringLiteral("(*)"));
  EXPECT_EQ(note("autorimessa", "lblNotaPiede"), QStringLiteral("(*) Cancellare le voci che non interessano."));
}

// The property import: one golden table per token.
QString V(const char* field) { return QStringLiteral("v") + QString::fromLatin1(field).left(8); }
// The value the import is expected to write for a text field: "v" and the first eight characters
// of the field name, cut to the field's width less two. For CognomeLoc01 with a width of 6 this
// gives vCog.
QString S(const char* field) {
  const auto& layout = PropertyRecord();
  return V(field).left(layout.fields()[layout.require(field)].width - 2);
}

// An import record whose text fields all hold the value S expects, with one space on each side, so
// a correct import must trim both ends. The two province fields are then overridden with a
// lower-case code and an upper-case code.
Record FilledProperty() {
  Record r(PropertyRecord());
  for (const auto& f : PropertyRecord().fields())
    if (f.kind == FieldKind::Text) r.setText(f.name, QStringLiteral(" ") + V(f.name).left(f.width - 2) + u' ');
  r.setText("ProvLoc01", QStringLiteral("to"));
  r.setText("Prov01", QStringLiteral("RM"));
  return r;
}

// One imported input, with the text expected after importing FilledProperty and the text expected
// after importing an empty record.
struct Golden {
  const char* control;
  QString filled;
  QString empty;
};

// A one-to-one row: the field's value when the record is filled, nothing when it is empty.
Golden Same(const char* control, const char* field) { return {control, S(field), QString()}; }

// Landlord and tenant, 18 rows. The names join surname and first name with a space, so an empty
// record still leaves that single space. txtProvLoc01 keeps the lower-case "to" exactly as the
// record holds it.
std::vector<Golden> Landlord() {
  return {
      {"txtLocatore01", S("CognomeLoc01") + u' ' + S("NomeLoc01"), QStringLiteral(" ")},
      Same("txtComuneLoc01", "ComuneLoc01"),
      {"txtProvLoc01", QStringLiteral("to"), QString()},
      Same("txtDataNascLoc01", "DataNascLoc01"),
      Same("txtCodFiscLoc01", "CodFiscLoc01"),
      Same("txtComuneDom", "ComuneDom"),
      {"txtProvDom", S("ProvDom"), QString()},
      Same("txtViaDom", "ViaDom"),
      Same("txtCapLoc01", "CapLoc01"),
      {"txtConduttore01", S("CognomeCon01") + u' ' + S("NomeCon01"), QStringLiteral(" ")},
      Same("txtComuneCon01", "ComuneCon01"),
      {"txtProvCon01", S("ProvCon01"), QString()},
      Same("txtDataNascCon01", "DataNascCon01"),
      Same("txtCodFiscCon01", "CodFiscCon01"),
      Same("txtComuneRes", "ComuneRes"),
      {"txtProvRes", S("ProvRes"), QString()},
      Same("txtViaRes", "ViaRes"),
      Same("txtCapCon01", "CapCon01"),
  };
}

// The premises, 8 rows. The street joins three fields with spaces and leaves two spaces for an
// empty record; the province is the RM set in FilledProperty.
std::vector<Golden> Place() {
  return {
      Same("txtComuneImm", "Comune01"),
      {"txtProvImm", QStringLiteral("RM"), QString()},
      {"txtViaImm", S("Via01") + u' ' + S("Indirizzo01") + u' ' + S("Civico01"), QStringLiteral("  ")},
      Same("txtCapImm", "Cap01"),
      Same("txtScala", "Scala01"),
      Same("txtInterno", "Interno01"),
      Same("txtPiano", "Piano01"),
      Same("txtVani", "Vani"),
  };
}

// Cadastral data, 6 rows. The parcel joins two fields with a slash, which stays on its own for an
// empty record.
std::vector<Golden> Cadastre() {
  return {
      Same("txtCodComune", "CodComune01"),
      Same("txtSezUrb", "SezUrb01"),
      Same("txtFoglio", "Foglio01"),
      {"txtParticella", S("ParticellaA01") + u'/' + S("ParticellaB01"), QStringLiteral("/")},
      Same("txtSubalterno", "Subalterno01"),
      Same("txtSuperficie", "Superficie"),
  };
}

// The duration and its two ends, 3 rows.
std::vector<Golden> Period() {
  return {Same("txtDurataCon", "DurataCon"), Same("txtInizioCon", "DurataDAL"), Same("txtFineCon", "DurataAL")};
}

// Concatenates the parts in order, which matters because the import's rows are compared index by
// index.
std::vector<Golden> Cat(std::initializer_list<std::vector<Golden>> parts) {
  std::vector<Golden> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The 48 rows of the three ancillary leases: 18 + 1 + 8 + 2 + 6 + 2 + 3 + 8. Amounts get a
// trailing comma, which stays on its own when the record is empty.
std::vector<Golden> AncillaryGolden() {
  return Cat({Landlord(),
              {Same("txtUtilizzo", "Utilizzo")},
              Place(),
              {Same("txtAccessori", "Accessori"), Same("txtTabelle", "Condominio")},
              Cadastre(),
              {Same("txtImpianti", "Impianti"), Same("txtCollaudo", "Collaudo")},
              Period(),
              {
                  {"txtImpCanone", S("ImpCanone") + u',', QStringLiteral(",")},
                  {"txtImpRata", S("ImpRata") + u',', QStringLiteral(",")},
                  Same("txtScadeRata", "ScadeRata"),
                  Same("txtCriteri", "Criteri"),
                  Same("txtPagamento", "Pagamento"),
                  {"txtImpCauzione", S("ImpCauzione") + u',', QStringLiteral(",")},
                  Same("txtStatoImm", "StatoImm"),
                  Same("txtPattuizioni", "Pattuizioni"),
              }});
}

// The 40 rows shared by termination and handover (18 + 1 + 8 + 2 + 6 + 1 + 3 + 1); the handover
// adds the deposit as a 41st row.
std::vector<Golden> RegistrationGolden(bool handover) {
  std::vector<Golden> rows = Cat({Landlord(),
                                  {Same("txtDataStipula", "DataStipula")},
                                  Place(),
                                  {Same("txtUfficioTer", "UfficioTer"), Same("txtDataReg", "DataReg")},
                                  Cadastre(),
                                  {Same("txtCodContratto", "CodContratto")},
                                  Period(),
                                  {{"txtImpCanone", S("ImpCanone") + u',', QStringLiteral(",")}}});
  if (handover) rows.push_back({"txtImpCauzione", S("ImpCauzione") + u',', QStringLiteral(",")});
  return rows;
}

using Import = ContractTest;

// The import entry must exist under con_<token>, target the kind's page and list exactly the
// golden controls in order. The page is then prefilled with "prima" and a filled record, then an
// empty one, is imported. Each golden input must take the expected text each time, and every other
// input must still read "prima".
TEST_F(Import, EachTokenWritesItsGoldenRowsAndNothingElse) {
  const std::pair<const char*, std::vector<Golden>> cases[] = {
      {"cantina", AncillaryGolden()},       {"deposito", AncillaryGolden()},
      {"autorimessa", AncillaryGolden()},   {"risoluzione", RegistrationGolden(false)},
      {"riconsegna", RegistrationGolden(true)},
  };
  // Checks the tables themselves, so a row dropped from a builder fails here instead of matching a
  // shorter entry.
  ASSERT_EQ(AncillaryGolden().size(), 48u);
  ASSERT_EQ(RegistrationGolden(false).size(), 40u);
  ASSERT_EQ(RegistrationGolden(true).size(), 41u);
  for (const auto& [token, golden] : cases) {
    ContractPage& page = OpenPage(token);
    const QString exportToken = QStringLiteral("con_") + QString::fromLatin1(token);
    const PropertyImport* entry = FindPropertyImport(exportToken);
    ASSERT_NE(entry, nullptr) << token;
    EXPECT_EQ(QString::fromLatin1(entry->page), QString::fromLatin1(Kind(token).page));
    ASSERT_EQ(entry->rows.size(), golden.size()) << token;
    for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_STREQ(entry->rows[i].control, golden[i].control) << token;
    for (const ContractField& f : page.spec().fields) SetControlText(page.edit(QString::fromLatin1(f.control)), QStringLiteral("prima"));
    // The empty record comes after the filled one, so it also shows that empty values overwrite
    // earlier text rather than leave it in place.
    for (const bool filled : {true, false}) {
      ASSERT_TRUE(ApplyPropertyImport(exportToken, filled ? FilledProperty() : Record(PropertyRecord()), 1));
      for (const Golden& g : golden)
        EXPECT_EQ(page.edit(QString::fromLatin1(g.control))->text(), filled ? g.filled : g.empty)
            << token << " " << g.control << (filled ? " filled" : " empty");
      for (const ContractField& f : page.spec().fields) {
        const bool written = std::any_of(golden.begin(), golden.end(),
                                         [&](const Golden& g) { return qstrcmp(g.control, f.control) == 0; });
        if (!written) EXPECT_EQ(page.input(QString::fromLatin1(f.control)), QStringLiteral("prima")) << token << " " << f.control;
      }
    }
    page.close();
  }
}

// The documents: every input filled with its own value, or all empty.
QString Filled(const QString& control) { return control.mid(3) + QStringLiteral("-v"); }
// Paired with Filled, which names each value after its input (txtUtilizzo gives Utilizzo-v, the
// form the document checks look for); this one leaves every input empty.
QString Empty(const QString&) { return QString(); }

// The golden file for a token and variant, pieno for filled and vuoto for empty, under the
// directory named by DOMAREL_CONTRACT_GOLDEN.
QString GoldenPath(const char* token, const char* variant) {
  return QStringLiteral(DOMAREL_CONTRACT_GOLDEN "/%1-%2.rtf").arg(QLatin1String(token), QLatin1String(variant));
}

// Compares the composed RTF byte for byte with the golden files. With DOMAREL_REGOLD set, each
// file is first rewritten from the current output, so the comparison then only confirms the write.
TEST(AncillaryDocuments, MatchTheirGoldenFilesFilledAndEmpty) {
  const bool rewrite = qEnvironmentVariableIsSet("DOMAREL_REGOLD");
  for (const char* token : {"cantina", "deposito", "autorimessa", "risoluzione", "riconsegna"}) {
    for (const bool filled : {true, false}) {
      const QByteArray bytes =
          ComposeContractDocument(Kind(token), filled ? ContractInputs(Filled) : ContractInputs(Empty)).bytes();
      const QString path = GoldenPath(token, filled ? "pieno" : "vuoto");
      if (rewrite) ASSERT_TRUE(WriteAll(path, bytes));
      EXPECT_EQ(bytes, ReadAll(path)) << token << (filled ? " filled" : " empty");
    }
  }
}

// Checks pieces of the composed RTF directly: the endings, the header and font table, the title
// with its usage, the garage's extra "." after the accessories and the area, its 18th article, the
// handover without the rent, and what empty values leave behind.
TEST(AncillaryDocuments, TheFixedPiecesStandAsWritten) {
  const auto rtf = [](const char* token) {
    return ComposeContractDocument(Kind(token), Filled).bytes();
  };
  const QByteArray cellar = rtf("cantina"), garage = rtf("autorimessa");
  const QByteArray ending = "\\par \\b0\\f1\\par }";
  for (const QByteArray& doc : {cellar, garage, rtf("riconsegna")}) EXPECT_TRUE(doc.endsWith(ending));
  // Only the termination ends on font 0; the other three documents checked end on font 1.
  EXPECT_TRUE(rtf("risoluzione").endsWith("\\par \\b0\\f0\\par }"));
  EXPECT_TRUE(cellar.contains(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}{\\f1\\fnil "
      "Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}"));
  EXPECT_TRUE(cellar.contains("\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 Contratto di locazione di immobile ad uso "
                              "Utilizzo-v\\f1\\par \\fs16 (Codice civile, artt. 2702-2704)\\par \\fs24 "
                              "________________________________________________\\par\\par \\pard\\nowidctlpar\\b0\\f0\\fs20 Con"));
  EXPECT_TRUE(cellar.contains("elementi accessori:\\b  Accessori-v\\par\\par \\b0 L'unit"));
  EXPECT_TRUE(garage.contains("elementi accessori:\\b  Accessori-v\\b0 .\\b\\par\\par \\b0 L'unit"));
  EXPECT_TRUE(cellar.contains("superficie: \\b Superficie-v\\par\\par \\b0 b)"));
  EXPECT_TRUE(garage.contains("superficie: \\b Superficie-v\\b0 .\\b\\par\\par \\b0 b)"));
  EXPECT_TRUE(cellar.contains("\\par \\pard\\nowidctlpar\\qc\\b Articolo 17.\\par \\pard\\nowidctlpar\\b0 Le parti"));
  EXPECT_TRUE(garage.contains("gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18."));
  EXPECT_TRUE(cellar.contains("gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17."));
  // The cellar lease has no "c) Certificato" clause.
  EXPECT_FALSE(cellar.contains("c) Certificato"));
  EXPECT_TRUE(rtf("riconsegna").contains("codice contratto:\\b  CodContratto-v, \\b0 per la durata di\\b  DurataCon-v"));
  EXPECT_TRUE(rtf("risoluzione").contains("modalit\\'e0:  \\b ModoRiconsegna-v\\b0 ."));
  EXPECT_FALSE(rtf("riconsegna").contains("ImpCanone-v"));
  // Empty values leave the fixed pieces and the lone ", ." of the place and date.
  const QByteArray empty = ComposeContractDocument(Kind("risoluzione"), Empty).bytes();
  // With every input empty, the closing place and date leave only ", .".
  EXPECT_TRUE(empty.contains("\\par \\b , .\\par\\par \\b0 Letto"));
  // An empty usage leaves the title ending right after "ad uso ".
  EXPECT_TRUE(ComposeContractDocument(Kind("cantina"), Empty).bytes().contains("immobile ad uso \\f1\\par"));
}

// Through the pages, the export dialog and a word processor.
class Documents : public ContractTest {
 protected:
  // Exports through the print dialog: the queued script presses btnStampa and records whether the
  // dialog ended accepted, so false also means the dialog never ran the script. The queued
  // confirmation answers are yes, then no.
  bool Export(ContractPage& page) {
    bool closed = false;
    ui.dialogScripts.push_back([&](QDialog& d) {
      static_cast<TfrmStampaContratto&>(d).btnStampa->click();
      closed = d.result() == QDialog::Accepted;
    });
    ui.confirmAnswers = {true, false};
    page.command(QStringLiteral("Esporta"))->click();
    return closed;
  }
  // Plain text of the kind's exported file as read back by the office program, with whitespace
  // collapsed so that phrases match across line breaks.
  QString Text(const char* token, const QTemporaryDir& work) {
    return OfficeText(folder.file(QString::fromLatin1(Kind(token).fileName)), work.path()).simplified();
  }
  // Gives every input the value Filled derives from its name.
  static void Fill(ContractPage& page) {
    for (const ContractField& f : page.spec().fields)
      SetControlText(page.edit(QString::fromLatin1(f.control)), Filled(QString::fromLatin1(f.control)));
  }
};

// Exports each of the five documents with every input filled, then checks through the office
// program that each reads back with two FIRMA lines and an A4 page, and that each text holds its
// kind's own clauses.
TEST_F(Documents, AWordProcessorReadsTheFiveDocuments) {
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir work;
  std::map<std::string, QString> texts;
  for (const char* token : {"cantina", "deposito", "autorimessa", "risoluzione", "riconsegna"}) {
    ContractPage& page = OpenPage(token);
    Fill(page);
    // The storage page gets magazzino as its usage, so the comparison below can tell the usage
    // apart from the rest of the text.
    if (QLatin1String(token) == QLatin1String("deposito"))
      SetControlText(page.edit(QStringLiteral("txtUtilizzo")), QStringLiteral("magazzino"));
    ASSERT_TRUE(Export(page)) << token;
    texts[token] = Text(token, work);
    ASSERT_FALSE(texts[token].isEmpty()) << token;
    EXPECT_EQ(texts[token].count(QStringLiteral("FIRMA")), 2) << token;
    const QString pdf = ConvertWithOffice(folder.file(QString::fromLatin1(Kind(token).fileName)), QStringLiteral("pdf"), work.path());
    EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)"))) << token;
    const QString shots = qEnvironmentVariable("DOMAREL_SHOTS");
    // With DOMAREL_SHOTS set, each PDF is also copied there as <token>.pdf.
    if (!shots.isEmpty()) QFile::copy(pdf, shots + u'/' + QString::fromLatin1(token) + QStringLiteral(".pdf"));
    page.close();
  }
  // The cellar and the storage documents differ only in the usage.
  QString storage = texts["deposito"];
  // Replacing magazzino with the cellar's Utilizzo-v in a copy of the storage text must give the
  // cellar text exactly.
  EXPECT_EQ(storage.replace(QStringLiteral("magazzino"), QStringLiteral("Utilizzo-v")), texts["cantina"]);
  EXPECT_TRUE(texts["cantina"].contains(QStringLiteral("Contratto di locazione di immobile ad uso Utilizzo-v (Codice civile")));
  EXPECT_TRUE(texts["autorimessa"].contains(QStringLiteral("gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18.")));
  EXPECT_TRUE(texts["autorimessa"].contains(QStringLiteral("serrande, saracinesche, cinghie, rulli, corde, molle, serrature, eccetera")));
  EXPECT_TRUE(texts["autorimessa"].contains(QStringLiteral("in particolare a deposito privato dell'autovettura di propriet\u00e0 del Conduttore")));
  // The clause on explosive or flammable goods appears in the cellar lease but not in the garage
  // lease.
  EXPECT_FALSE(texts["autorimessa"].contains(QStringLiteral("esplosivi, infiammabili o comunque pericolosi")));
  EXPECT_TRUE(texts["cantina"].contains(QStringLiteral("esplosivi, infiammabili o comunque pericolosi")));
  const QString& ending = texts["risoluzione"];
  EXPECT_TRUE(ending.contains(QStringLiteral("STABILISCONO CONCORDEMENTE di rescindere anticipatamente il suddetto contratto")));
  EXPECT_TRUE(ending.contains(QStringLiteral("con un canone annuo di euro ImpCanone-v,")));
  EXPECT_TRUE(ending.contains(QStringLiteral("in data DataRiconsegna-v secondo le seguenti modalit\u00e0: ModoRiconsegna-v.")));
  EXPECT_TRUE(ending.contains(QStringLiteral("20 (venti) giorni dalla data odierna")));
  EXPECT_TRUE(ending.contains(QStringLiteral("Luogo-v, Data-v.")));
  const QString& handover = texts["riconsegna"];
  EXPECT_TRUE(handover.contains(QStringLiteral("DICHIARA di riconsegnare in data odierna")));
  EXPECT_TRUE(handover.contains(QStringLiteral("restituisce il deposito cauzionale di euro ImpCauzione-v, comprensivo")));
  EXPECT_TRUE(handover.contains(QStringLiteral("non trattenersi copie delle stesse: Chiavi-v.")));
  EXPECT_TRUE(handover.contains(QStringLiteral("quali testimoni, delle seguenti persone: Testimoni-v.")));
  EXPECT_TRUE(handover.contains(QStringLiteral("n\u00e9 ora n\u00e9 mai")));
  EXPECT_FALSE(handover.contains(QStringLiteral("ImpCanone-v")));
}

// An existing document must stay byte for byte when the folder cannot be written. The export
// dialog still closes accepted, and exactly one plain message box shows kDocumentFailure.
TEST_F(Documents, AFailedWriteKeepsThePreviousDocumentWhole) {
  ContractPage& page = OpenPage("riconsegna");
  const QString path = folder.file(QString::fromLatin1(Kind("riconsegna").fileName));
  ASSERT_TRUE(WriteAll(path, "{\\rtf1 verbale di prima}"));
  ReadOnlyGuard guard(folder.path());
  // Skipped where the folder cannot be made read-only, since the write would then succeed.
  if (!guard.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  EXPECT_TRUE(Export(page));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
  EXPECT_EQ(ui.last().text, msg::kDocumentFailure);
  EXPECT_EQ(ReadAll(path), QByteArray("{\\rtf1 verbale di prima}"));
}

// Nuovo after filling brings back the garage's preset usage, which must then title the document. A
// usage made of RTF braces and control words must read back verbatim, three times, with the rest
// of the document intact.
TEST_F(Documents, AClearedPageTitlesItsUsageAndAHostileUsageStaysText) {
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir work;
  ContractPage& page = OpenPage("autorimessa");
  Fill(page);
  page.command(QStringLiteral("Nuovo"))->click();
  ASSERT_TRUE(Export(page));
  QString text = Text("autorimessa", work);
  EXPECT_TRUE(text.startsWith(QStringLiteral(
      "Contratto di locazione di immobile ad uso autorimessa privata/box/posto auto (Codice civile, artt. 2702-2704)")))
      << text.left(200).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("in particolare a deposito privato")));
  // The readback below shows these braces and backslashes reached the file as literal characters,
  // not as RTF groups or control words.
  SetControlText(page.edit(QStringLiteral("txtUtilizzo")), QStringLiteral("}{\\rtf1 \\par"));
  ASSERT_TRUE(Export(page));
  text = Text("autorimessa", work);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Contratto di locazione di immobile ad uso }{\\rtf1 \\par (Codice civile")))
      << text.left(200).toStdString();
  EXPECT_EQ(text.count(QStringLiteral("}{\\rtf1 \\par")), 3);
  EXPECT_EQ(text.count(QStringLiteral("FIRMA")), 2);
  EXPECT_TRUE(text.contains(QStringLiteral("IL CONDUTTORE:")));
}

// Every contract kind with its page and writer: file name, title, reference,
// articles, and how many times each input of the page reaches the text.
struct KindCase {
  // How many "Articolo N." headings the text must have, numbered 1 to N; 0 for the termination and
  // the handover.
  int articles;
  // A 0 means the input must not appear at all; the usage of the ancillary leases, for instance,
  // appears three times.
  std::map<std::string, int> counts;  // inputs read other than once
};
// Keyed by menu token; every kind with a writer needs a row here, since at() throws for a missing
// one and fails the test.
const std::map<std::string, KindCase> kKinds = {
    {"abitativo", {20, {}}},
    {"concordato", {18, {}}},
    {"cedolare", {20, {}}},
    {"transitorio", {20, {}}},
    {"comodato", {16, {}}},
    {"studenti", {21, {{"txtDurataCon", 2}}}},
    {"azienda", {22, {{"txtVisitaImm", 0}, {"txtStatoImm", 0}}}},
    {"turistico", {18, {}}},
    {"diverso", {21, {}}},
    {"cantina", {17, {{"txtUtilizzo", 3}}}},
    {"deposito", {17, {{"txtUtilizzo", 3}}}},
    {"autorimessa", {18, {{"txtUtilizzo", 3}}}},
    {"risoluzione", {0, {}}},
    {"riconsegna", {0, {{"txtImpCanone", 0}}}},
};

// For each contract kind with a writer, exports the page with every input set to a distinct value
// and reads the document back. It then checks the title, the title tail, the reference, the
// article numbering, the closing list of articles and how often each value appears.
TEST_F(Documents, EveryKindWithItsWriterReadsEachInputOfItsPage) {
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir work;
  const QRegularExpression heading(QStringLiteral("Articolo (\\d+)\\."));
  int covered = 0;
  for (const ContractKind& kind : ContractKinds()) {
    if (!FindContractWriter(QString::fromLatin1(kind.exportToken))) continue;  // a kind still to come
    ++covered;
    const KindCase& expected = kKinds.at(kind.menuToken);
    ContractPage& page = OpenPage(kind.menuToken);
    // Each input its own value, none a part of another.
    std::map<QString, QString> values;
    int n = 0;
    for (const ContractField& f : page.spec().fields) {
      // Two-digit numbers between Q and q, so the third input gets Qv03q; the fixed width and the
      // delimiters keep any value from matching inside another.
      const QString value = QStringLiteral("Qv%1q").arg(++n, 2, 10, QLatin1Char('0'));
      values[QString::fromLatin1(f.control)] = value;
      SetControlText(page.edit(QString::fromLatin1(f.control)), value);
    }
    ASSERT_TRUE(Export(page)) << kind.menuToken;
    const QString path = folder.file(QString::fromLatin1(kind.fileName));
    ASSERT_TRUE(QFile::exists(path)) << kind.menuToken;
    const QString text = Text(kind.menuToken, work);
    ASSERT_FALSE(text.isEmpty()) << kind.menuToken;
    QString title = QString::fromUtf8(kind.title).trimmed();
    // For kinds whose title continues with the usage, the usage value is appended to the expected
    // start.
    if (kind.tail == TitleTail::UseText) title += u' ' + values[QStringLiteral("txtUtilizzo")];
    EXPECT_TRUE(text.startsWith(title)) << kind.menuToken;
    if (kind.tail == TitleTail::NewLine || kind.tail == TitleTail::SecondFont)
      EXPECT_TRUE(text.contains(QString::fromUtf8(kind.titleTail).trimmed())) << kind.menuToken;
    EXPECT_TRUE(text.contains(QString::fromUtf8(kind.reference))) << kind.menuToken;
    QStringList headings, numbers;
    // Collects every heading number in order, so a gap, a repeat or a wrong order fails the
    // comparison with 1..N.
    for (auto it = heading.globalMatch(text); it.hasNext();) headings << it.next().captured(1);
    for (int i = 1; i <= expected.articles; ++i) numbers << QString::number(i);
    EXPECT_EQ(headings, numbers) << kind.menuToken;
    // Kinds with articles must close with "gli artt." listing all of them, for example "1, 2, 3."
    // for three.
    if (expected.articles > 0)
      EXPECT_TRUE(text.contains(QStringLiteral("gli artt. ") + numbers.join(QStringLiteral(", ")) + u'.')) << kind.menuToken;
    for (const auto& [control, value] : values) {
      const auto special = expected.counts.find(control.toStdString());
      // Inputs absent from counts must appear exactly once.
      const int times = special == expected.counts.end() ? 1 : special->second;
      EXPECT_EQ(text.count(value), times) << kind.menuToken << " " << control.toStdString();
    }
    page.close();
  }
  // At least nine kinds must have been exercised, so the loop cannot pass by skipping them all.
  EXPECT_GE(covered, 9);
}

}  // namespace

namespace {

// Pictures of the five pages at the two screen sizes; set DOMAREL_SHOTS.
TEST_F(Pages, Pictures) {
  // Saves grabs of the five pages at 1024x600 and 1366x768, with three inputs filled, as
  // frmCon_<token>_<w>x<h>.png. Pages with the scrPagina01 scroll area also get an _end picture
  // scrolled to the bottom.
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  for (const QSize size : {QSize(1024, 600), QSize(1366, 768)}) {
    for (const PageCase& c : kPages) {
      ContractPage& page = OpenPage(c.token);
      // Drops any maximized or full-screen state first, so resize sets the size that gets grabbed.
      page.setWindowState(Qt::WindowNoState);
      page.resize(size);
      SetControlText(page.edit(QStringLiteral("txtLocatore01")), QStringLiteral("Rossi Mario"));
      SetControlText(page.edit(QStringLiteral("txtCodFiscLoc01")), QStringLiteral("RSSMRA80A01H501U"));
      SetControlText(page.edit(QStringLiteral("txtComuneImm")), QStringLiteral("Roma"));
      // Lets pending layout and paint events run before the grab.
      QApplication::processEvents();
      page.grab().save(dir + QStringLiteral("/frmCon_%1_%2x%3.png").arg(QLatin1String(c.token)).arg(size.width()).arg(size.height()));
      // The lower part, scrolled to the end.
      if (auto* scroll = page.findChild<QScrollArea*>(QStringLiteral("scrPagina01"))) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
        page.grab().save(dir + QStringLiteral("/frmCon_%1_%2x%3_end.png").arg(QLatin1String(c.token)).arg(size.width()).arg(size.height()));
      }
      page.close();
    }
  }
}

}  // namespace
