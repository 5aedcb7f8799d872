// The tourist, student, free-loan, business and non-residential leases: the
// pages (ring, typing, clear), the property import of each token, and the
// documents: golden bytes, the pieces they must carry, and the text a word
// processor reads back, hostile values included.
#include "contracts/tests/ContractTest.h"
#include "contracts/ContractDocument.h"
#include "contracts/ContractExport.h"
#include "properties/PropertyImportMap.h"
#include "common/ArchiveFile.h"
#include "common/IniFile.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/Keys.h"
#include "common/testing/OfficeReader.h"
#include "ui/PickerDialog.h"
#include "ui/Widgets.h"

#include <QDate>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

using namespace domarel;
using namespace domarel::testing;

namespace {

// Formats today's date as day/month/four-digit year, the form a page puts in txtData when it opens
// and after Nuovo; the ring test compares against it.
QString Today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
// Looks up the contract kind by its menu token and returns it by reference. Every caller here
// passes one of the five tokens listed in kLeases.
const ContractKind& Kind(const char* token) { return *FindContractKindByMenuToken(QString::fromLatin1(token)); }

// One row per lease page. The three typing, import and writer tests all walk these rows in the
// same order.
struct LeaseCase {
  // Menu token of the page. Prefixed with "con_" it gives the export token, and it names the
  // golden files and the screenshots.
  const char* token;
  // Expected number of entries in the page spec's fields, which is also the length of the Enter
  // walk checked against the ring.
  int inputs;
  // Number of "Articolo N." headings the document must carry, numbered 1 to this value with no
  // gap.
  int articles;
  std::vector<std::pair<const char*, const char*>> enter;  // Enter in the first goes to the second
  // Check boxes ticked before the export handler runs; only the non-residential page has any.
  std::vector<const char*> options;
  // Only the non-residential page lists labels. Each one is added to the expected inputs of
  // ContractTextInputs alongside the spec's own fields.
  std::vector<const char*> labels;  // statement labels the writer reads
};

// The five leases with their counts. The enter pairs are the Enter steps each page's table names
// explicitly, for example txtCapCon01 to txtConviventi on the tourist page.
const LeaseCase kLeases[] = {
    {"turistico", 50, 18, {{"txtCapCon01", "txtConviventi"}, {"txtImpCanone", "txtSpese"}, {"txtPattuizioni", "txtLuogo"}}, {}, {}},
    {"studenti", 55, 21,
     {{"txtProvImm", "txtTabelle"}, {"txtTabelle", "txtViaImm"}, {"txtRateCauzione", "txtDocumento"}, {"txtCorso", "txtVisitaImm"}},
     {}, {}},
    {"comodato", 47, 16,
     {{"txtFineCon", "txtImpPenale"}, {"txtDocumento", "txtVisitaImm"}, {"txtPattuizioni", "txtLuogo"}}, {}, {}},
    {"azienda", 53, 22,
     {{"txtCapCon01", "txtAttivita"}, {"txtProvImm", "txtViaImm"}, {"txtCapImm", "txtPartitaIvaLoc01"},
      {"txtZona", "txtCodComune"}, {"txtRateCauzione", "txtDocumento"}, {"txtContratti", "txtVisitaImm"}},
     {}, {}},
    {"diverso", 53, 21,
     {{"txtCapCon01", "txtUtilizzo"}, {"txtDurataCon", "txtInizioCon"}, {"txtRateCauzione", "txtDocumento"},
      {"txtDocumento", "txtStatoImm"}},
     {"chkPubblico", "chkPrelaVendita", "chkPrelaLocazione"},
     {"memPubblico", "memPrelaVendita", "memPrelaLocazione"}},
};

// Types on the input as a keyboard does: the input takes the focus, the keys
// go to the widget holding it (a drop-down, for the edit inside one).
void Type(QWidget* w, const QString& text) {
  // Setting the focus first matters: without it, the keys would land on whichever input still held
  // the focus, for instance the last one reached by the Enter walk.
  w->setFocus();
  TypeToFocus(text);
}

using LeasePage = ContractTest;

// For each lease, checks in order: the field count and export token, the defaults a fresh page
// shows, the Enter ring, the typing filters, the option labels after an export, and what Nuovo
// leaves behind.
TEST_F(LeasePage, RingTypingAndClearOfEachPage) {
  for (const LeaseCase& c : kLeases) {
    // Written before the page opens, because the page picks up the place from the settings file on
    // opening, as the check on txtLuogo below shows. It is rewritten on every pass, so each page
    // starts from "Torino" whatever earlier passes did.
    IniWriteString(QString::fromLatin1(kSettingsFile), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"),
                   QStringLiteral("Torino"));
    ContractPage& page = OpenPage(c.token);
    const auto& fields = page.spec().fields;
    // This is an ASSERT because the walk length and the Nuovo loop below depend on the field
    // count; a wrong count would otherwise produce a cascade of misleading failures.
    ASSERT_EQ(static_cast<int>(fields.size()), c.inputs) << c.token;
    EXPECT_EQ(page.exportToken(), QStringLiteral("con_") + QString::fromLatin1(c.token));
    EXPECT_EQ(page.input(QStringLiteral("txtLuogo")), QStringLiteral("Torino"));
    EXPECT_EQ(page.input(QStringLiteral("txtData")), Today());
    // The document-import command must exist on every page; the tenant picker test clicks it.
    EXPECT_NE(page.command(QStringLiteral("impDocumento")), nullptr) << c.token;
    // The ring, in table order, and the steps the page's table names.
    ASSERT_EQ(FocusName(), QStringLiteral("txtLocatore01")) << c.token;
    // Asks for one more Enter step than there are fields (51 on the tourist page) and compares the
    // names visited with the ring RingFromFirst derives from the same table order.
    EXPECT_EQ(EnterWalk(c.inputs + 1), RingFromFirst(fields)) << c.token;
    // Each named step is tried on its own: focus is put on the source input, and a single Return
    // must land exactly on the target.
    for (const auto& [from, to] : c.enter) {
      page.field(QString::fromLatin1(from))->setFocus();
      KeyToFocus(Qt::Key_Return);
      EXPECT_EQ(FocusName(), QString::fromLatin1(to)) << c.token << ": " << from << " -> " << to;
    }
    // Typing: provinces and tax codes upper-cased within their limits, the
    // place and date limited, everything else as typed.
    for (const char* province : {"txtProvLoc01", "txtProvDom", "txtProvCon01", "txtProvRes", "txtProvImm"}) {
      TEdit* e = page.edit(QString::fromLatin1(province));
      e->setFocus();
      // Emptied first so that the two-character limit counts only the keys typed here.
      e->setTextQuietly(QString());
      Type(e, QStringLiteral(" rmx"));
      EXPECT_EQ(e->text(), QStringLiteral("RM")) << c.token << " " << province;
    }
    TEdit* code = page.edit(QStringLiteral("txtCodFiscLoc01"));
    // A 17-key entry: 16 lower-case characters and a trailing space. The result must be the 16
    // characters upper-cased with the space dropped.
    Type(code, QStringLiteral("rssmra80a01h501u "));
    EXPECT_EQ(code->text(), QStringLiteral("RSSMRA80A01H501U"));
    TEdit* place = page.edit(QStringLiteral("txtLuogo"));
    // Sixty keys into the place input must stop at 50 characters.
    Type(place, QString(60, u'a'));
    EXPECT_EQ(place->text().size(), 50);
    TEdit* date = page.edit(QStringLiteral("txtData"));
    // The date is emptied before typing, so the 11 keys of "01/02/20251" meet the 10-character
    // limit and the final "1" is dropped.
    date->setTextQuietly(QString());
    Type(date, QStringLiteral("01/02/20251"));
    EXPECT_EQ(date->text(), QStringLiteral("01/02/2025"));
    TEdit* document = page.edit(QStringLiteral("txtDocumento"));
    // The document line takes 124 keys, including an inner space, unchanged: no limit applies at
    // this length and spaces are kept.
    Type(document, QString(120, u'x') + QStringLiteral(" abc"));
    EXPECT_EQ(document->text().size(), 124);
    // Nuovo empties all but the place, puts today's date, unticks the boxes.
    for (const ContractField& f : fields) SetControlText(page.edit(QString::fromLatin1(f.control)), QStringLiteral("12"));
    for (const char* box : c.options) page.check(QString::fromLatin1(box))->setChecked(true);
    // Runs the export handler directly, without the print dialog. Afterwards each option's label
    // input must show the option's ticked text.
    page.cmdEsportaClick();
    for (const ContractOption& o : page.spec().options)
      EXPECT_EQ(page.input(QString::fromLatin1(o.label)), QString::fromUtf8(o.ticked));
    // Nuovo is clicked through its command button, the same path a user takes.
    page.command(QStringLiteral("Nuovo"))->click();
    for (const ContractField& f : fields) {
      const QString name = QString::fromLatin1(f.control);
      // After Nuovo only txtLuogo keeps the "12" typed above, not the "Torino" from the settings.
      // txtData becomes today's date and every other input is empty.
      const QString expected = name == u"txtLuogo" ? QStringLiteral("12") : name == u"txtData" ? Today() : QString();
      EXPECT_EQ(page.input(name), expected) << c.token << " " << f.control;
    }
    for (const ContractOption& o : page.spec().options) {
      // Nuovo must untick each option box and switch its label back to the unticked text.
      EXPECT_FALSE(page.check(QString::fromLatin1(o.check))->isChecked());
      EXPECT_EQ(page.input(QString::fromLatin1(o.label)), QString::fromUtf8(o.unticked));
    }
    // Nuovo must hand the focus back to the first input of the ring.
    EXPECT_TRUE(page.edit(QStringLiteral("txtLocatore01"))->hasFocus());
    page.close();
  }
}

// Checks captions that are specific to one lease, keyed by token and control, plus one check box
// text on the non-residential page.
TEST_F(LeasePage, CaptionsThatDifferFromTheResidentialPages) {
  const std::map<std::pair<std::string, std::string>, const char*> captions = {
      {{"turistico", "txtConviventi"}, "Persone ospitate:"},
      {{"turistico", "txtSpese"}, "Spese a carico del Conduttore:"},
      {{"turistico", "txtImpCanone"}, "Importo canone:"},
      {{"comodato", "txtLocatore01"}, "Cognome e nome Comodante:"},
      {{"comodato", "txtConduttore01"}, "Cognome e nome Comodatario:"},
      {{"comodato", "txtDocumento"}, "Estremi documento Comodatario:"},
      {{"comodato", "txtImpPenale"}, "Importo penale giornaliera:"},
      {{"studenti", "txtUniversita"}, "Università:"},
      {{"studenti", "txtInizioCon"}, "mesi: dal"},
      {{"azienda", "txtComuneImm"}, "Comune ubicazione azienda:"},
      {{"azienda", "txtRegistro"}, "Registro imprese n."},
      {{"diverso", "txtUtilizzo"}, "Utilizzo locali:"},
  };
  // Opens a page once per entry, so twelve pages are opened and closed here, one after another.
  for (const auto& [key, caption] : captions) {
    ContractPage& page = OpenPage(key.first.c_str());
    const auto& fields = page.spec().fields;
    // Compares the std::string control name against each field's C string with std::string's
    // operator ==, so the match is on content, not on pointer identity.
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&control = key.second](const ContractField& f) { return control == f.control; });
    // An ASSERT, because dereferencing the end iterator on the next line would be undefined.
    ASSERT_NE(it, fields.end()) << key.first << " " << key.second;
    // EXPECT_STREQ compares the characters of the two C strings, including the accented
    // "Università".
    EXPECT_STREQ(it->caption, caption);
    page.close();
  }
  // The page is opened after the loop closed its own pages, so the check box text is read from a
  // fresh non-residential page.
  const ContractPage& diverso = OpenPage("diverso");
  EXPECT_EQ(diverso.check(QStringLiteral("chkPubblico"))->text(), QStringLiteral("Contatti diretti con il pubblico"));
}

// ---- The property import: one golden table per token.

QString Short(const char* field) { return QStringLiteral("v") + QString::fromLatin1(field).left(8); }

// Builds a property record whose every text field holds a space, the field's short value cut to
// the field's width less two, and another space, so each value fills its width exactly. For a
// hypothetical 10-wide field CognomeLoc01, Short gives "vCognomeL", which is cut to "vCognome" and
// stored as " vCognome ". Written expects only the middle part back, so the import is expected to
// trim the padding.
Record FilledProperty() {
  Record r(PropertyRecord());
  for (const auto& f : PropertyRecord().fields())
    if (f.kind == FieldKind::Text) r.setText(f.name, QStringLiteral(" ") + Short(f.name).left(f.width - 2) + u' ');
  // Prov01 is set by hand because a two-wide field keeps none of its short value (width less two
  // is zero). "RM" gives the property's province a visible value.
  r.setText("Prov01", QStringLiteral("RM"));
  return r;
}

// A field's value as the fixture stores it, cut to the field's width less two.
QString Stored(const char* field) {
  // require returns the index of the named field in the layout, and that field's width gives the
  // cut.
  const auto& layout = PropertyRecord();
  return Short(field).left(layout.fields()[layout.require(field)].width - 2);
}

// What the import writes into a control from the filled and the empty record.
std::pair<QString, QString> Written(const QString& control) {
  // For a control copied from a single field: the filled record yields the stored value, the empty
  // record yields an empty input.
  const auto field = [](const char* f) { return std::pair{Stored(f), QString()}; };
  // Controls the import fills from exactly one property field. Some map to differently named
  // fields, for example txtTabelle to Condominio and txtInizioCon to DurataDAL.
  static const std::map<QString, const char*> single = {
      {"txtComuneLoc01", "ComuneLoc01"}, {"txtProvLoc01", "ProvLoc01"},     {"txtDataNascLoc01", "DataNascLoc01"},
      {"txtCodFiscLoc01", "CodFiscLoc01"}, {"txtComuneDom", "ComuneDom"},     {"txtProvDom", "ProvDom"},
      {"txtViaDom", "ViaDom"},             {"txtCapLoc01", "CapLoc01"},       {"txtComuneCon01", "ComuneCon01"},
      {"txtProvCon01", "ProvCon01"},       {"txtDataNascCon01", "DataNascCon01"}, {"txtCodFiscCon01", "CodFiscCon01"},
      {"txtComuneRes", "ComuneRes"},       {"txtProvRes", "ProvRes"},         {"txtViaRes", "ViaRes"},
      {"txtCapCon01", "CapCon01"},         {"txtConviventi", "Conviventi"},   {"txtComuneImm", "Comune01"},
      {"txtProvImm", "Prov01"},            {"txtCapImm", "Cap01"},            {"txtScala", "Scala01"},
      {"txtInterno", "Interno01"},         {"txtPiano", "Piano01"},           {"txtVani", "Vani"},
      {"txtAccessori", "Accessori"},       {"txtTabelle", "Condominio"},      {"txtCodComune", "CodComune01"},
      {"txtSezUrb", "SezUrb01"},           {"txtFoglio", "Foglio01"},         {"txtSubalterno", "Subalterno01"},
      {"txtSuperficie", "Superficie"},     {"txtImpianti", "Impianti"},       {"txtCollaudo", "Collaudo"},
      {"txtDurataCon", "DurataCon"},       {"txtInizioCon", "DurataDAL"},     {"txtFineCon", "DurataAL"},
      {"txtScadeRata", "ScadeRata"},       {"txtCriteri", "Criteri"},         {"txtPagamento", "Pagamento"},
      {"txtVisitaImm", "VisitaImm"},       {"txtStatoImm", "StatoImm"},       {"txtPattuizioni", "Pattuizioni"},
      {"txtPartitaIvaLoc01", "PartitaIvaLoc01"}, {"txtUtilizzo", "Utilizzo"},
  };
  if (auto it = single.find(control); it != single.end()) {
    // The only province with a value, set by FilledProperty.
    if (control == u"txtProvImm") return {QStringLiteral("RM"), QString()};
    // The other province fields are two wide, so the filled record holds just two spaces there,
    // and after trimming the input stays empty in both rounds.
    if (control.startsWith(QLatin1String("txtProv"))) return {QString(), QString()};  // a province fits no field of 2 less 2
    return field(it->second);
  }
  // Surname, one space, name. From the empty record the joining space survives alone, so the
  // joined result is not trimmed.
  if (control == u"txtLocatore01") return {Stored("CognomeLoc01") + u' ' + Stored("NomeLoc01"), QStringLiteral(" ")};
  if (control == u"txtConduttore01") return {Stored("CognomeCon01") + u' ' + Stored("NomeCon01"), QStringLiteral(" ")};
  // Three parts joined by single spaces. From the empty record both separators remain, giving two
  // spaces.
  if (control == u"txtViaImm")
    return {Stored("Via01") + u' ' + Stored("Indirizzo01") + u' ' + Stored("Civico01"), QStringLiteral("  ")};
  // The two parcel parts are joined by a slash, which stays on its own when both parts are empty.
  if (control == u"txtParticella") return {Stored("ParticellaA01") + u'/' + Stored("ParticellaB01"), QStringLiteral("/")};
  // The import appends a comma to the amount, so from the empty record the input holds just ",".
  // The same holds for the two amounts below.
  if (control == u"txtImpCanone") return {Stored("ImpCanone") + u',', QStringLiteral(",")};
  if (control == u"txtImpRata") return {Stored("ImpRata") + u',', QStringLiteral(",")};
  if (control == u"txtImpCauzione") return {Stored("ImpCauzione") + u',', QStringLiteral(",")};
  // A control in kImportRows with no value here fails the test instead of being compared against
  // an empty pair.
  ADD_FAILURE() << "no golden value for " << control.toStdString();
  return {};
}

// The rows of each token, in the order the import writes them.
const std::map<std::string, QStringList> kImportRows = {
    {"turistico",
     QStringList{"txtLocatore01", "txtComuneLoc01", "txtProvLoc01", "txtDataNascLoc01", "txtCodFiscLoc01", "txtComuneDom",
                 "txtProvDom", "txtViaDom", "txtCapLoc01", "txtConduttore01", "txtComuneCon01", "txtProvCon01",
                 "txtDataNascCon01", "txtCodFiscCon01", "txtComuneRes", "txtProvRes", "txtViaRes", "txtCapCon01",
                 "txtConviventi", "txtComuneImm", "txtProvImm", "txtViaImm", "txtCapImm", "txtScala", "txtInterno",
                 "txtPiano", "txtVani", "txtAccessori", "txtTabelle", "txtCodComune", "txtSezUrb", "txtFoglio",
                 "txtParticella", "txtSubalterno", "txtSuperficie", "txtImpianti", "txtCollaudo", "txtDurataCon",
                 "txtInizioCon", "txtFineCon", "txtImpCanone", "txtPagamento", "txtImpCauzione", "txtVisitaImm",
                 "txtStatoImm", "txtPattuizioni"}},
    {"studenti",
     QStringList{"txtLocatore01", "txtComuneLoc01", "txtProvLoc01", "txtDataNascLoc01", "txtCodFiscLoc01", "txtComuneDom",
                 "txtProvDom", "txtViaDom", "txtCapLoc01", "txtConduttore01", "txtComuneCon01", "txtProvCon01",
                 "txtDataNascCon01", "txtCodFiscCon01", "txtComuneRes", "txtProvRes", "txtViaRes", "txtCapCon01",
                 "txtComuneImm", "txtProvImm", "txtViaImm", "txtCapImm", "txtScala", "txtInterno", "txtPiano",
                 "txtVani", "txtAccessori", "txtTabelle", "txtCodComune", "txtSezUrb", "txtFoglio", "txtParticella",
                 "txtSubalterno", "txtSuperficie", "txtImpianti", "txtCollaudo", "txtDurataCon", "txtInizioCon",
                 "txtFineCon", "txtImpCanone", "txtImpRata", "txtScadeRata", "txtCriteri", "txtPagamento",
                 "txtImpCauzione", "txtVisitaImm", "txtStatoImm", "txtPattuizioni"}},
    {"comodato",
     QStringList{"txtLocatore01", "txtComuneLoc01", "txtProvLoc01", "txtDataNascLoc01", "txtCodFiscLoc01", "txtComuneDom",
                 "txtProvDom", "txtViaDom", "txtCapLoc01", "txtConduttore01", "txtComuneCon01", "txtProvCon01",
                 "txtDataNascCon01", "txtCodFiscCon01", "txtComuneRes", "txtProvRes", "txtViaRes", "txtCapCon01",
                 "txtConviventi", "txtComuneImm", "txtProvImm", "txtViaImm", "txtCapImm", "txtScala", "txtInterno",
                 "txtPiano", "txtVani", "txtAccessori", "txtTabelle", "txtCodComune", "txtSezUrb", "txtFoglio",
                 "txtParticella", "txtSubalterno", "txtSuperficie", "txtImpianti", "txtCollaudo", "txtDurataCon",
                 "txtInizioCon", "txtFineCon", "txtVisitaImm", "txtStatoImm", "txtPattuizioni"}},
    {"azienda",
     QStringList{"txtLocatore01", "txtComuneLoc01", "txtProvLoc01", "txtDataNascLoc01", "txtCodFiscLoc01", "txtComuneDom",
                 "txtProvDom", "txtViaDom", "txtCapLoc01", "txtConduttore01", "txtComuneCon01", "txtProvCon01",
                 "txtDataNascCon01", "txtCodFiscCon01", "txtComuneRes", "txtProvRes", "txtViaRes", "txtCapCon01",
                 "txtPartitaIvaLoc01", "txtComuneImm", "txtProvImm", "txtViaImm", "txtCapImm", "txtCodComune",
                 "txtSezUrb", "txtFoglio", "txtParticella", "txtSubalterno", "txtSuperficie", "txtImpianti",
                 "txtCollaudo", "txtDurataCon", "txtInizioCon", "txtFineCon", "txtImpCanone", "txtImpRata",
                 "txtScadeRata", "txtCriteri", "txtPagamento", "txtImpCauzione", "txtVisitaImm", "txtStatoImm",
                 "txtPattuizioni"}},
    {"diverso",
     QStringList{"txtLocatore01", "txtComuneLoc01", "txtProvLoc01", "txtDataNascLoc01", "txtCodFiscLoc01", "txtComuneDom",
                 "txtProvDom", "txtViaDom", "txtCapLoc01", "txtConduttore01", "txtComuneCon01", "txtProvCon01",
                 "txtDataNascCon01", "txtCodFiscCon01", "txtComuneRes", "txtProvRes", "txtViaRes", "txtCapCon01",
                 "txtUtilizzo", "txtComuneImm", "txtProvImm", "txtViaImm", "txtCapImm", "txtScala", "txtInterno",
                 "txtPiano", "txtVani", "txtAccessori", "txtTabelle", "txtCodComune", "txtSezUrb", "txtFoglio",
                 "txtParticella", "txtSubalterno", "txtSuperficie", "txtImpianti", "txtCollaudo", "txtDurataCon",
                 "txtInizioCon", "txtFineCon", "txtImpCanone", "txtImpRata", "txtScadeRata", "txtCriteri",
                 "txtPagamento", "txtImpCauzione", "txtStatoImm", "txtPattuizioni"}},
};

using LeaseImport = ContractTest;

// For each token: checks the row count and order of the import entry and that it targets the
// token's page, then imports a filled and an empty property over a page whose inputs hold "prima"
// and whose boxes are ticked.
TEST_F(LeaseImport, EachTokenWritesItsGoldenRowsAndKeepsTheRest) {
  // Hand-counted sizes of kImportRows, so an edit to one of those lists must also be made here.
  const std::map<std::string, int> counts = {
      {"turistico", 46}, {"studenti", 48}, {"comodato", 43}, {"azienda", 43}, {"diverso", 48}};
  Record empty(PropertyRecord());
  for (const auto& [token, rows] : kImportRows) {
    ASSERT_EQ(rows.size(), counts.at(token)) << token;
    const QString exportToken = QStringLiteral("con_") + QString::fromStdString(token);
    // The import table is keyed by the export token, "con_" plus the menu token.
    const PropertyImport* entry = FindPropertyImport(exportToken);
    ASSERT_NE(entry, nullptr) << token;
    QStringList order;
    // Collects the control names in the entry's own row order, which must match the list above
    // element by element.
    for (const ImportRow& row : entry->rows) order << QString::fromLatin1(row.control);
    EXPECT_EQ(order, rows) << token;
    ContractPage& page = OpenPage(token.c_str());
    // The entry must name the same page as the contract kind, or it would write into a different
    // form.
    EXPECT_STREQ(entry->page, Kind(token.c_str()).page);
    // Seeds every input with "prima", so each row can be told apart from an input the import does
    // not touch.
    for (const ContractField& f : page.spec().fields) SetControlText(page.edit(QString::fromLatin1(f.control)), QStringLiteral("prima"));
    for (const ContractOption& o : page.spec().options) page.check(QString::fromLatin1(o.check))->setChecked(true);
    // The first round imports the filled property; the second imports the empty record over it.
    // Every row must then show the empty-record value, so an empty field overwrites rather than
    // being skipped.
    for (int round = 0; round < 2; ++round) {
      // ASSERT, because a failed import would make every row comparison below fail as well.
      ASSERT_TRUE(ApplyPropertyImport(exportToken, round == 0 ? FilledProperty() : empty, 1));
      for (const QString& control : rows) {
        const auto [filled, none] = Written(control);
        EXPECT_EQ(page.edit(control)->text(), round == 0 ? filled : none) << token << " " << control.toStdString();
      }
      // Inputs outside the token's rows must still read "prima" after both rounds.
      for (const ContractField& f : page.spec().fields)
        if (!rows.contains(QString::fromLatin1(f.control)))
          EXPECT_EQ(page.input(QString::fromLatin1(f.control)), QStringLiteral("prima")) << token << " " << f.control;
      // The import never changes an option box, so the boxes ticked before it stay ticked.
      for (const ContractOption& o : page.spec().options) EXPECT_TRUE(page.check(QString::fromLatin1(o.check))->isChecked());
    }
    page.close();
  }
}

TEST_F(LeaseImport, TheTenantPickerFillsOnlyTheDocumentLineOfEachPage) {
  {
    // Writes a single tenant record into the tenant archive. The block closes the file before any
    // page opens, so the picker reads a complete file.
    ArchiveFile file(QString::fromLatin1(kTenantFile), TenantRecord().recordSize());
    Record r(TenantRecord());
    r.setText("CognomeCon01", QStringLiteral("Verdi"));
    r.setText("TipoDoc", QStringLiteral("Carta d'identit\u00e0"));
    r.setText("NumDoc", QStringLiteral("CA00000AA"));
    r.setText("EnteRil", QStringLiteral("Comune di Roma"));
    file.append(r.bytes());
    file.close();
  }
  for (const LeaseCase& c : kLeases) {
    ContractPage& page = OpenPage(c.token);
    for (const ContractField& f : page.spec().fields) SetControlText(page.edit(QString::fromLatin1(f.control)), QStringLiteral("prima"));
    // Queued before the click. When the picker dialog opens, the script searches, selects the
    // first and only record, and double-clicks it to choose it.
    ui.dialogScripts.push_back([](QDialog& d) {
      auto& picker = static_cast<PickerDialog&>(d);
      picker.btnCercaClick();
      picker.lstRecords->setCurrentRow(0);
      picker.lstRecordsDblClick();
    });
    // The document-import command opens the tenant picker the script above drives.
    page.command(QStringLiteral("impDocumento"))->click();
    for (const ContractField& f : page.spec().fields) {
      const QString name = QString::fromLatin1(f.control);
      // Only txtDocumento changes; it gets type, number and issuer from the record. The two dates
      // were never set in the record, so they come out empty.
      EXPECT_EQ(page.input(name), name == u"txtDocumento"
                                      ? QStringLiteral("tipo: Carta d'identit\u00e0, numero: CA00000AA, ente di rilascio: "
                                                       "Comune di Roma, data di rilascio: , data di scadenza:")
                                      : QStringLiteral("prima"))
          << c.token << " " << f.control;
    }
    page.close();
  }
}

// ---- The documents.

TEST(LeaseText, EachDocumentReadsItsPageAsItsTextSays) {
  // Compares, as multisets, the inputs each document's text reads with those the page spec
  // declares, so both missing and repeated reads show up.
  for (const LeaseCase& c : kLeases) {
    // A list that may name an input more than once, which is why the comparison uses multisets
    // rather than plain sets.
    const QStringList read = ContractTextInputs(Kind(c.token));
    std::multiset<QString> expected;
    const ContractPage* none = nullptr;
    (void)none;
    const QString t = QString::fromLatin1(c.token);
    // Picks the page spec by token. Any token that is not one of the first four falls through to
    // the non-residential spec.
    const ContractPageSpec& spec = t == u"turistico" ? TuristicoPageSpec()
                                   : t == u"studenti" ? StudentiPageSpec()
                                   : t == u"comodato" ? ComodatoPageSpec()
                                   : t == u"azienda"  ? AziendaPageSpec()
                                                      : DiversoPageSpec();
    // Each declared field is expected to be read exactly once, before the per-lease adjustments
    // below.
    for (const ContractField& f : spec.fields) expected.insert(QString::fromLatin1(f.control));
    for (const char* label : c.labels) expected.insert(QString::fromLatin1(label));
    // The student lease prints its duration twice; the business lease
    // refers to the annexed description of the premises instead of the
    // visits and the state.
    if (t == u"studenti") expected.insert(QStringLiteral("txtDurataCon"));
    // erase by key removes every copy of the value, so neither input may be read even once.
    if (t == u"azienda") {
      expected.erase(QStringLiteral("txtVisitaImm"));
      expected.erase(QStringLiteral("txtStatoImm"));
    }
    // The multiset built from the read list keeps its duplicates, so a count mismatch fails as
    // surely as a missing name.
    EXPECT_EQ(std::multiset<QString>(read.begin(), read.end()), expected) << c.token;
  }
}

// Pieces each document must carry as they are written, with the fixture's
// values in place.
const std::map<std::string, std::vector<const char*>> kPieces = {
    {"turistico",
     {"\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 Contratto di locazione di immobile ad uso turistico\\par \\fs16 (ai sensi "
      "dell'art. 1, comma 2, lettera c, della legge 9 dicembre 1998, n. 431)\\par \\fs24 "
      "________________________________________________\\par\\par \\pard\\nowidctlpar\\b0\\f1\\fs20 Con il presente "
      "contratto, redatto in duplice originale, il Locatore,\\b  \\b0 Sig.\\b  Locatore01-v\\b0 , nato a\\b  ComuneLoc01-v\\b0 "
      ", prov. \\b ProvLoc01-v\\b0 , il\\b  DataNascLoc01-v",
      "\\b0 , in\\b  ViaDom-v\\b0 ,\\b\\par\\par \\pard\\nowidctlpar\\qc\\fs24 CONCEDE IN LOCAZIONE\\par\\par "
      "\\pard\\nowidctlpar\\b0\\fs20 al Conduttore,\\b  \\b0 Sig.\\b  Conduttore01-v\\b0 , nato a",
      "\\b0 , identificato mediante il seguente documento di riconoscimento:\\fs16 \\'b9\\fs20  \\b Documento-v\\b0 , "
      "l'unit\\'e0 immobiliare sita in \\b ComuneImm-v",
      "\\b0 , ammobiliata come da elenco a parte, costituita da n.\\b  Vani-v \\b0 vani e dotata altres\\'ec dei seguenti "
      "elementi accessori:\\b  Accessori-v\\b0 .\\b\\par\\par \\b0 L'unit\\'e0 immobiliare locata presenta i seguenti dati "
      "nelle tabelle millesimali:\\b  Tabelle-v\\b0 .\\b\\par\\par \\b0 Come previsto",
      "\\b0 , sezione urbana: \\b SezUrb-v\\b0 ,  foglio:\\b  Foglio-v",
      "\\par \\pard\\nowidctlpar\\qc\\b Articolo 1.\\par \\pard\\nowidctlpar\\b0 Il contratto \\'e8 stipulato per la durata "
      "di giorni\\'b2\\b  DurataCon-v\\b0 ,\\b  \\b0 con inizio dal \\b InizioCon-v \\b0 e termine il\\b  FineCon-v\\b0 , fatto "
      "salvo",
      "Sono, invece, a carico del Conduttore le seguenti spese:\\b  Spese-v\\b0 .",
      "quanto segue:\\par\\par \\b Pattuizioni-v\\par\\par Luogo-v, Data-v.\\par\\par \\b0 Letto, confermato e "
      "sottoscritto.\\par\\par \\b\\par IL LOCATORE:\\par\\par _____________________________________\\par FIRMA\\par\\par "
      "\\b0 Ai sensi degli artt. 1341",
      "gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18.\\par \\b\\par\\par IL CONDUTTORE:",
      "\\par FIRMA\\par\\par \\b0\\fs16\\'b9 Tipo ed estremi del documento di riconoscimento.",
      "\\par\\par \\'b2 La durata massima \\'e8 di giorni 30 (trenta).\\par \\f0\\fs20\\par }"}},
    {"studenti",
     {"\\fs24 Contratto di locazione per le esigenze abitative\\par degli studenti universitari\\par \\fs16 (ai sensi "
      "dell'art. 5, comma 2, della legge 9 dicembre 1998, n. 431)",
      "\\b0\\f1\\fs20 Con il presente contratto, redatto in duplice originale oltre all'esemplare per il registro, il "
      "Locatore,\\b  \\b0 Sig.\\b  Locatore01-v",
      "documento di riconoscimento:\\'b9 \\b Documento-v\\b0 , l'unit\\'e0 immobiliare di sua propriet\\'e0 sita in \\b ",
      "\\b0 , ammobiliata come da elenco a parte e costituita da n.\\b  Vani-v \\b0 vani, oltre a cucina e servizi, e dotata "
      "altres\\'ec dei seguenti elementi accessori:\\b  Accessori-v\\b0\\par \\b\\par \\b0 L'unit\\'e0 immobiliare presenta i "
      "seguenti dati nelle tabelle millesimali:\\b  Tabelle-v\\par",
      "superficie: \\b Superficie-v\\par\\par \\b0 b) Documentazione",
      "durata di mesi\\'b2\\b  DurataCon-v\\b0 , dal\\b  InizioCon-v \\b0 al\\b  FineCon-v\\b0 . Alla prima scadenza il "
      "contratto si rinnova automaticamente per uguale periodo",
      "per un periodo non eccedente i\\b  DurataCon-v\\b0  mesi, frequentando il corso di studi di\\b  Corso-v \\b0 presso "
      "l'Universit\\'e0 di\\b  Universita-v\\b0 .",
      "n. 404 del 1988",
      "ai sensi dell'art. 1590 del Codice civile, di quanto segue:\\b\\par\\par StatoImm-v\\par",
      "\\par \\b\\par\\par IL LOCATORE:",
      "gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21.",
      "\\par \\'b2 La durata minima \\'e8 di mesi uno mentre quella massima \\'e8 di mesi trentasei.\\par \\f0\\fs20\\par }"}},
    {"comodato",
     {"\\fs24 Contratto di comodato gratuito di immobile\\f1  ad uso abitativo\\f0\\par \\fs16 (Codice civile, art. 1803)",
      "\\par \\pard\\nowidctlpar\\b0\\f2\\fs20 Con il presente contratto, redatto in duplice originale oltre all'esemplare "
      "per il registro, il Comodante,\\b  \\b0 Sig.\\b  Locatore01-v",
      "\\par \\pard\\nowidctlpar\\qc\\fs24 CONCEDE IN COMODATO GRATUITO\\par\\par \\pard\\nowidctlpar\\b0\\fs20 al "
      "Comodatario,\\b  \\b0 Sig.\\b  Conduttore01-v",
      "documento di riconoscimento: \\b Documento-v\\b0 , l'unit\\'e0 immobiliare di sua propriet\\'e0 sita in \\b ",
      "\\b0 , costituita da n.\\b  Vani-v \\b0 vani, oltre a cucina e servizi, e dotata altres\\'ec dei seguenti elementi "
      "accessori:\\b  Accessori-v\\par\\par \\b0 L'unit\\'e0 immobiliare presenta",
      "Il contratto di comodato \\'e8 stipulato per la durata di \\b DurataCon-v\\b0 , dal\\b  InizioCon-v\\b0  al\\b  "
      "FineCon-v\\b0 ,\\b  \\b0 allorch\\'e9 cesser\\'e0 senza bisogno di disdetta alcuna.",
      "con lui conviventi:\\par\\par \\b Conviventi-v\\par",
      "pagher\\'e0 al Comodante una penale, che le parti convengono pari a euro\\b  ImpPenale-v\\b0  per ogni giorno di "
      "ritardo.",
      "di quanto segue:\\par\\par \\b StatoImm-v\\b0\\par",
      "con le seguenti modalit\\'e0:\\b  VisitaImm-v\\par \\b0\\par \\pard\\nowidctlpar\\qc\\b Articolo 13.",
      "quanto segue:\\par\\par\\par \\b Pattuizioni-v\\par \\b0\\par \\b Luogo-v, Data-v.\\par",
      "\\par IL COMODANTE:",
      "il Comodatario dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente "
      "contratto e, specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.\\par \\b\\par\\par IL "
      "COMODATARIO:\\par\\par _____________________________________\\par \\pard FIRMA\\par \\f0\\par \\cf0\\b0\\f3\\fs16\\par }"}},
    {"azienda",
     {"\\fs24 Contratto di locazione di azienda\\par \\fs16 (ai sensi dell'art. 27 della legge 27 luglio 1978, n. 392)",
      "documento di riconoscimento: \\b Documento-v\\b0 , l'azienda di sua propriet\\'e0 con Partita IVA n. \\b "
      "PartitaIvaLoc01-v\\b0 , iscritta presso la Camera di Commercio di \\b Camera-v\\b0  al n. \\b Registro-v\\b0  del "
      "Registro delle imprese, avente ad oggetto la seguente attivit\\'e0 imprenditoriale: \\b Attivita-v\\b0 , sita in\\b  "
      "ComuneImm-v\\b0 , prov.\\b  ProvImm-v\\b0 , CAP:\\b  CapImm-v\\b0 , in\\b  ViaImm-v\\b0 , costituita come da "
      "documento sullo stato descrittivo dei locali allegato al presente contratto e controfirmato da entrambi i "
      "contraenti.\\par\\par Come previsto dall'ex art. 8",
      "\\par a) Estremi catastali identificativi dell'unit\\'e0 immobiliare in cui viene esercitata l'attivit\\'e0: codice "
      "Comune:\\b  CodComune-v",
      "superficie: \\b Superficie-v.\\par",
      "sicurezza degli impianti:\\b  Impianti-v.\\par",
      "energetica: \\b Collaudo-v. \\b0\\par\\par \\pard\\nowidctlpar\\qc\\b Articolo 1.",
      "\\b0  e termine il\\b  FineCon-v\\b0 , previa disdetta tramite raccomandata A/R da inviarsi almeno dodici mesi prima",
      "si impegna a non iniziare nella zona di\\b  Zona-v\\b0  nuove imprese idonee a sviare la clientela dell'azienda locata",
      "fatta eccezione per i seguenti:\\b  Contratti-v\\par",
      "gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22.",
      "\\par FIRMA\\par \\b0\\f0\\par }"}},
    {"diverso",
     {"\\fs24 Contratto di locazione ad uso diverso dall'abitativo\\par \\fs16 (Legge 27 luglio 1978, n. 392, capitolo "
      "II, titolo I capo II e titolo II capo II)",
      "\\b0 , l'unit\\'e0 immobiliare ad uso non abitativo sita in \\b ComuneImm-v",
      "\\b0 , costituita da n.\\b  Vani-v \\b0 vani e dotata altres\\'ec dei seguenti elementi accessori:\\b  Accessori-v"
      "\\b0 .\\b\\par\\par \\b0 L'unit\\'e0 immobiliare locata presenta",
      "energetica: \\b Collaudo-v\\b0 .\\b\\par \\b0\\par \\pard\\nowidctlpar\\qc\\b Articolo 1.",
      "\\b0 , che il Conduttore si obbliga a corrispondere al Locatore con le seguenti modalit\\'e0 di pagamento:\\b  "
      "Pagamento-v\\b0  in n.\\b  NumRate-v",
      "I locali si concedono esclusivamente per il seguente utilizzo:\\b  Utilizzo-v\\b0 . Ai fini di quanto previsto dagli "
      "artt. 34, 35, 37 e seguenti della legge 392/78, il Conduttore dichiara che l'immobile sar\\'e0 utilizzato per "
      "attivit\\'e0 che\\b  comportano\\b0  contatti diretti con il pubblico.",
      "\\par \\pard\\nowidctlpar\\b0 Il Locatore\\b  concede\\b0  il diritto di prelazione al Conduttore in caso di vendita "
      "dell'immobile locato",
      "\\par \\pard\\nowidctlpar\\b0 Il Locatore\\b  non concede\\b0  il diritto di prelazione al Conduttore in caso di nuova "
      "locazione, alla scadenza del contratto",
      "Le parti stabiliscono altres\\'ec quanto segue:\\b  Pattuizioni-v\\par\\par\\par Luogo-v, Data-v.\\par\\par \\b0 Letto",
      "gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21.",
      "\\par FIRMA\\par\\par }"}},
};

// Fixture for the document tests: fills a page, exports it through the print dialog, and compares
// the exported file with golden files or known pieces.
class LeaseWriter : public ContractTest {
 protected:
  // Every input "<name>-v"; on the non-residential page the public box and
  // the sale pre-emption ticked.
  static void Fill(ContractPage& page) {
    // Each input gets its control name without the first three characters, plus "-v":
    // txtLocatore01 becomes "Locatore01-v", the form that appears throughout kPieces.
    for (const ContractField& f : page.spec().fields)
      SetControlText(page.edit(QString::fromLatin1(f.control)), QString::fromLatin1(f.control).mid(3) + QStringLiteral("-v"));
    // check returns null on pages without the box, so only the non-residential page gets a tick
    // here; its lease pre-emption box stays unticked.
    if (QCheckBox* box = page.check(QStringLiteral("chkPubblico"))) box->setChecked(true);
    if (QCheckBox* box = page.check(QStringLiteral("chkPrelaVendita"))) box->setChecked(true);
  }
  // Queues two confirmation answers, first yes then no, and a script that presses the print button
  // in the export dialog. It returns whether that dialog closed as accepted, and false if the
  // script never ran.
  bool Export(ContractPage& page) {
    bool closed = false;
    ui.confirmAnswers = {true, false};
    // The script captures closed by reference, so it must run during the click below, before
    // Export returns.
    ui.dialogScripts.push_back([&](QDialog& d) {
      static_cast<TfrmStampaContratto&>(d).btnStampa->click();
      closed = d.result() == QDialog::Accepted;
    });
    page.command(QStringLiteral("Esporta"))->click();
    return closed;
  }
  // The exported file sits in the test folder under the file name of the token's contract kind.
  QString File(const char* token) const { return folder.file(QString::fromLatin1(Kind(token).fileName)); }
  // Golden files are named "<token>_<which>.rtf" in the directory given by
  // DOMAREL_CONTRACT_GOLDEN.
  static QString Golden(const char* token, const char* which) {
    return QStringLiteral(DOMAREL_CONTRACT_GOLDEN "/%1_%2.rtf").arg(QLatin1String(token), QLatin1String(which));
  }
  // Compares with the golden file, or writes it when DOMAREL_WRITE_GOLDEN is set.
  static void ExpectGolden(const QByteArray& bytes, const char* token, const char* which) {
    const QString path = Golden(token, which);
    // When DOMAREL_WRITE_GOLDEN is set, the bytes are written first, so the comparison that
    // follows compares the file with itself.
    if (qEnvironmentVariableIsSet("DOMAREL_WRITE_GOLDEN")) {
      QFile out(path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(bytes);
    }
    EXPECT_EQ(bytes, ReadAll(path)) << token << " " << which;
  }
};

// For each lease: exports the filled page and checks it against its "pieno" golden file and the
// inner markers. It then clears the page and checks the export against the "vuoto" golden file.
TEST_F(LeaseWriter, GoldenDocumentsOfAFilledAndAnEmptyPage) {
  for (const LeaseCase& c : kLeases) {
    ContractPage& page = OpenPage(c.token);
    Fill(page);
    ASSERT_TRUE(Export(page)) << c.token;
    const QByteArray filled = ReadAll(File(c.token));
    ExpectGolden(filled, c.token, "pieno");
    // The whole document is written without a single newline byte.
    EXPECT_FALSE(filled.contains('\n'));
    // The page width and height control words must appear together in this exact form.
    EXPECT_TRUE(filled.contains("\\paperw11906\\paperh16838"));
    // Each piece is searched byte for byte, so control words, accents written as \' escapes, and
    // spacing must all match.
    for (const char* piece : kPieces.at(c.token)) EXPECT_TRUE(filled.contains(piece)) << c.token << ": " << piece;
    QStringList headings;
    // A heading counts only with the exact paragraph, centring and bold control words before it. A
    // heading written any other way is missed, and the list comparison below then fails.
    const QRegularExpression heading(QStringLiteral("\\\\par \\\\pard\\\\nowidctlpar\\\\qc\\\\b Articolo (\\d+)\\."));
    // The file is read as Latin-1 so each byte maps to one character, and the \' escapes stay
    // literal text.
    for (auto it = heading.globalMatch(QString::fromLatin1(filled)); it.hasNext();) headings << it.next().captured(1);
    QStringList expected;
    for (int i = 1; i <= c.articles; ++i) expected << QString::number(i);
    // The headings must run 1, 2, ... up to the article count, in order, with no gap or repeat.
    EXPECT_EQ(headings, expected) << c.token;
    // No footnotes in the free loan, business and non-residential leases.
    const bool footnotes = QLatin1String(c.token) == QLatin1String("turistico") || QLatin1String(c.token) == QLatin1String("studenti");
    EXPECT_EQ(filled.contains("\\'b9 Tipo ed estremi"), footnotes) << c.token;
    EXPECT_EQ(filled.contains("\\'b2 La durata"), footnotes) << c.token;

    // Nuovo keeps the place and puts today's date, so both are cleared afterwards. This keeps the
    // "vuoto" golden file independent of the settings and of the day the test runs.
    page.command(QStringLiteral("Nuovo"))->click();
    SetControlText(page.edit(QStringLiteral("txtLuogo")), QString());
    SetControlText(page.edit(QStringLiteral("txtData")), QString());
    ASSERT_TRUE(Export(page)) << c.token;
    ExpectGolden(ReadAll(File(c.token)), c.token, "vuoto");
    page.close();
  }
}

// Exports a fresh non-residential page with its boxes unticked, then ticks only the lease
// pre-emption box, and checks which wording each export uses.
TEST_F(LeaseWriter, TheNonResidentialAlternativesFollowTheBoxes) {
  ContractPage& page = OpenPage("diverso");
  ASSERT_TRUE(Export(page));
  const QByteArray cleared = ReadAll(File("diverso"));
  // With the public box unticked, the sentence must say the premises involve no direct contact
  // with the public.
  EXPECT_TRUE(cleared.contains("che\\b  non comportano\\b0  contatti diretti con il pubblico."));
  // Both pre-emption clauses, on sale and on new lease, must read "non concede" while their boxes
  // are unticked.
  EXPECT_EQ(cleared.count("Il Locatore\\b  non concede\\b0  il diritto di prelazione"), 2);
  page.check(QStringLiteral("chkPrelaLocazione"))->setChecked(true);
  ASSERT_TRUE(Export(page));
  const QByteArray one = ReadAll(File("diverso"));
  // The sale box is still unticked, so the sale clause keeps "non concede".
  EXPECT_TRUE(one.contains("in caso di vendita") && one.contains("Il Locatore\\b  non concede\\b0  il diritto di prelazione al Conduttore in caso di vendita"));
  // Ticking the lease box switches only the new-lease clause to "concede".
  EXPECT_TRUE(one.contains("Il Locatore\\b  concede\\b0  il diritto di prelazione al Conduttore in caso di nuova locazione"));
}

// Converts each exported document with the office program and checks the plain text, the HTML and
// the PDF. RTF control text typed into inputs must come out as literal characters.
TEST_F(LeaseWriter, AWordProcessorReadsTheFiveDocumentsWithHostileValuesLiterally) {
  // The test is skipped, not failed, on machines without the office program.
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir work;
  for (const LeaseCase& c : kLeases) {
    ContractPage& page = OpenPage(c.token);
    Fill(page);
    // The document line holds a brace-closing, group-opening RTF sequence; it must survive into
    // the text unchanged and start no new group.
    SetControlText(page.edit(QStringLiteral("txtDocumento")), QStringLiteral("}{\\rtf1 \\par"));
    // Only pages that have a txtUtilizzo field, here the non-residential one, get the field
    // instruction, which must be shown as text and not run.
    if (page.field(QStringLiteral("txtUtilizzo")))
      SetControlText(page.edit(QStringLiteral("txtUtilizzo")), QStringLiteral("{\\field{\\*\\fldinst INCLUDETEXT \"x\"}}"));
    ASSERT_TRUE(Export(page)) << c.token;
    const QString path = File(c.token);
    // simplified collapses runs of whitespace, so the fragments below are matched with single
    // spaces.
    const QString text = OfficeText(path, work.path()).simplified();
    ASSERT_FALSE(text.isEmpty()) << c.token;
    const QString t = QString::fromLatin1(c.token);
    QStringList headings;
    for (auto it = QRegularExpression(QStringLiteral("Articolo (\\d+)\\.")).globalMatch(text); it.hasNext();)
      headings << it.next().captured(1);
    QStringList expected;
    for (int i = 1; i <= c.articles; ++i) expected << QString::number(i);
    EXPECT_EQ(headings, expected) << c.token;
    // The approval clause must list every article, 1 up to the article count, separated by commas
    // and ending with a full stop.
    EXPECT_TRUE(text.contains(QStringLiteral("specificatamente, gli artt. ") + expected.join(QStringLiteral(", ")) + u'.'))
        << c.token;
    // Exactly two signature lines, one for each party.
    EXPECT_EQ(text.count(QStringLiteral("FIRMA")), 2) << c.token;
    // The hostile value must appear literally, followed by the ", l" that starts the next words
    // ("l'unità" or "l'azienda").
    EXPECT_TRUE(text.contains(QStringLiteral("documento di riconoscimento:")) &&
                text.contains(QStringLiteral(" }{\\rtf1 \\par, l")))
        << c.token;
    if (t == u"comodato") {
      EXPECT_TRUE(text.contains(QStringLiteral("CONCEDE IN COMODATO GRATUITO")));
      EXPECT_TRUE(text.contains(QStringLiteral("IL COMODANTE:")) && text.contains(QStringLiteral("IL COMODATARIO:")));
      // The free loan names its parties Comodante and Comodatario, so the lease headings must be
      // absent from its text.
      EXPECT_FALSE(text.contains(QStringLiteral("IL LOCATORE:")) || text.contains(QStringLiteral("IL CONDUTTORE:")));
    } else {
      EXPECT_TRUE(text.contains(QStringLiteral("CONCEDE IN LOCAZIONE")));
      EXPECT_TRUE(text.contains(QStringLiteral("IL LOCATORE:")) && text.contains(QStringLiteral("IL CONDUTTORE:")));
    }
    if (t == u"turistico") EXPECT_TRUE(text.contains(QStringLiteral("La durata massima \u00e8 di giorni 30 (trenta).")));
    if (t == u"studenti") {
      EXPECT_TRUE(text.contains(QStringLiteral("quella massima \u00e8 di mesi trentasei.")));
      // The duration value printed twice by the student text must appear twice in the converted
      // text as well.
      EXPECT_EQ(text.count(QStringLiteral("DurataCon-v")), 2);
    }
    if (t == u"azienda") {
      // The business lease prints neither the visit nor the state value, and has no thousandths
      // table.
      EXPECT_FALSE(text.contains(QStringLiteral("VisitaImm-v")) || text.contains(QStringLiteral("StatoImm-v")));
      EXPECT_FALSE(text.contains(QStringLiteral("tabelle millesimali")));
      EXPECT_TRUE(text.contains(QStringLiteral("Partita IVA n. PartitaIvaLoc01-v")));
    }
    if (t == u"diverso") {
      // The field instruction is read back as plain characters, including braces and the quoted
      // argument.
      EXPECT_TRUE(text.contains(QStringLiteral("utilizzo: {\\field{\\*\\fldinst INCLUDETEXT \"x\"}}.")));
      EXPECT_TRUE(text.contains(QStringLiteral("attivit\u00e0 che comportano contatti diretti con il pubblico")));
      EXPECT_TRUE(text.contains(QStringLiteral("Il Locatore concede il diritto di prelazione al Conduttore in caso di vendita")));
      EXPECT_TRUE(text.contains(QStringLiteral("Il Locatore non concede il diritto di prelazione al Conduttore in caso di nuova")));
    }
    // The identity-document line is a bold value after its caption.
    const QString html = QString::fromUtf8(ReadAll(ConvertWithOffice(path, QStringLiteral("html"), work.path())));
    // Strips HTML tags and collapses whitespace; QString::remove works on the copy passed by
    // value.
    const auto plain = [](QString html) { return html.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified(); };
    // The search for the bold run starts at the identity-document caption, so an earlier bold run
    // is not picked up.
    const qsizetype caption = html.indexOf(QStringLiteral("riconoscimento:"));
    const qsizetype boldOn = html.indexOf(QStringLiteral("<b>"), caption);
    const qsizetype boldOff = html.indexOf(QStringLiteral("</b>"), boldOn);
    // ASSERT, because the mid() calls below would use meaningless offsets if any of the three
    // positions were missing.
    ASSERT_TRUE(caption >= 0 && boldOn > caption && boldOff > boldOn) << c.token;
    // 15 is the length of "riconoscimento:". The gap between the caption and the bold run may hold
    // nothing or the footnote mark ¹, which the tourist and student texts place there.
    const QString between = plain(html.mid(caption + 15, boldOn - caption - 15));
    EXPECT_TRUE(between.isEmpty() || between == QStringLiteral("\u00b9")) << c.token << " " << between.toStdString();
    // The whole bold run, tags stripped, must be exactly the typed value, so none of its braces or
    // backslashes were taken as RTF.
    EXPECT_EQ(plain(html.mid(boldOn, boldOff - boldOn)), QStringLiteral("}{\\rtf1 \\par")) << c.token;
    const QString pdf = ConvertWithOffice(path, QStringLiteral("pdf"), work.path());
    ASSERT_FALSE(pdf.isEmpty());
    // When DOMAREL_SHOTS names a folder, the PDF of each lease is kept there as "<token>.pdf".
    const QString shots = qEnvironmentVariable("DOMAREL_SHOTS");
    if (!shots.isEmpty()) {
      // Removed first because QFile::copy does not overwrite an existing file.
      QFile::remove(shots + u'/' + t + QStringLiteral(".pdf"));
      QFile::copy(pdf, shots + u'/' + t + QStringLiteral(".pdf"));
    }
    page.close();
  }
}

// Pictures of the five pages at the two screen sizes; set DOMAREL_SHOTS.
TEST_F(LeasePage, Pictures) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  for (const QSize size : {QSize(1024, 600), QSize(1366, 768)}) {
    for (const LeaseCase& c : kLeases) {
      ContractPage& page = OpenPage(c.token);
      // The window state is cleared so that the size set next applies, rather than a maximized or
      // full-screen state.
      page.setWindowState(Qt::WindowNoState);
      page.resize(size);
      SetControlText(page.edit(QStringLiteral("txtLocatore01")), QStringLiteral("Rossi Mario"));
      SetControlText(page.edit(QStringLiteral("txtCodFiscLoc01")), QStringLiteral("RSSMRA80A01H501U"));
      SetControlText(page.edit(QStringLiteral("txtDataNascLoc01")), QStringLiteral("01/01/1980"));
      SetControlText(page.edit(QStringLiteral("txtDocumento")),
                     QStringLiteral("tipo: Passaporto, numero: YA1234567, ente di rilascio: Questura"));
      // Processes pending events so layout and repaint caused by the resize and the new text are
      // done before the grab.
      QApplication::processEvents();
      // The first arg fills the folder and the token; the two chained calls fill width and height,
      // giving for example frmCon_comodato_1024x600.png.
      page.grab().save(QStringLiteral("%1/frmCon_%2_%3x%4.png").arg(dir, QLatin1String(c.token)).arg(size.width()).arg(size.height()));
      page.close();
    }
  }
}

}  // namespace
