// The property import map: for every token, every control it writes, checked
// against a stand-in of the target page for a filled and an empty property.
#include "properties/PropertyImportMap.h"
#include "properties/tests/StandInPage.h"
#include "common/RecordLayouts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace domarel;
using domarel::testing::kBefore;
using domarel::testing::MakeStandIn;
using domarel::testing::StandInPage;

namespace {

// The fixture's value of each field, as the import reads it (trimmed). Fields
// with room for it hold their own name stored between blanks; narrower ones a
// two-letter code of their position; the sexes and the flags literal values.
QString V(const char* field) {
  // The index of the field in the property layout decides the two-letter code.
  const auto& layout = PropertyRecord();
  const int i = layout.require(field);
  const QString name = QString::fromLatin1(field);
  if (name == u"SessoLoc01") return QStringLiteral("M");
  if (name == u"SessoCon01") return QStringLiteral("F");
  // The +2 leaves room for one blank on each side. A field too narrow for that gets a code from
  // its index instead: index 27 gives 'A'+1 followed by 'a'+1, that is "Bb".
  if (name.size() + 2 <= layout.fields()[i].width) return name;
  return QString(QChar(u'A' + i / 26)) + QChar(u'a' + i % 26);
}

// A field is stored as one length byte followed by its bytes. The caller keeps bytes within the
// field's width and under 256.
void SetRaw(Record& r, int field, const QByteArray& bytes) {
  char* data = r.bytes().data() + r.layout().offset(field);
  data[0] = static_cast<char>(bytes.size());
  std::memcpy(data + 1, bytes.constData(), bytes.size());
}

// Every field holds V's value, and then the five flags are overwritten. Sospensiva gets "si",
// which is neither kYes nor kNo, so its box must keep whatever state it had.
Record Fixture() {
  Record r(PropertyRecord());
  const auto fields = PropertyRecord().fields();
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const QString v = V(fields[i].name);
    // Stored with blanks around it where it fits: the import trims.
    SetRaw(r, i, (v.size() + 2 <= fields[i].width ? u' ' + v + u' ' : v).toLatin1());
  }
  r.setText("Accatasta01", kYes);
  r.setText("CedSi01", kNo);
  r.setText("CedNo01", kYes);
  r.setText("ContrIva", kNo);
  r.setText("Sospensiva", QStringLiteral("si"));  // neither: the box keeps its state
  return r;
}

// A golden row gives a control and its expected text after importing the filled fixture and after
// importing an all-empty record.
struct Golden {
  QString control;
  QString filled;  // after importing the fixture
  QString empty;   // after importing an all-empty record
};

// The control is "txt" followed by the field name. After an empty record it must read as empty.
Golden Same(const char* field) { return {QStringLiteral("txt") + QString::fromLatin1(field), V(field), QString()}; }
Golden Into(const char* control, const char* field) { return {QString::fromLatin1(control), V(field), QString()}; }
// Joins two values with one blank. For an empty record this gives " ", as several goldens expect.
QString Pair(const char* a, const char* b) { return V(a) + u' ' + V(b); }

class ImportMap : public ::testing::Test {
 protected:
  void TearDown() override { DestroyGlobalForms(); }

  // Imports the fixture and then an empty record into fresh stand-ins of the
  // token's page; compares every written control and the untouched ones.
  void Check(const char* token, const char* page, std::size_t rowCount, const std::vector<Golden>& golden,
             const QStringList& untouched, const std::function<void(StandInPage&)>& preset = {}) {
    const PropertyImport* entry = FindPropertyImport(QString::fromLatin1(token));
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->page, page);
    EXPECT_EQ(entry->rows.size(), rowCount);
    // The controls are compared as sets, which folds duplicates together. That is why the row
    // count is also checked on its own above.
    std::set<QString> written, expected;
    for (const auto& row : entry->rows) written.insert(QString::fromLatin1(row.control));
    QStringList controls = untouched;
    for (const auto& g : golden) {
      expected.insert(g.control);
      controls << g.control;
    }
    EXPECT_EQ(written, expected) << token;
    // lblPosizione is always created so that a write to it shows. Unless a golden writes it, it
    // must keep its 5.
    if (!controls.contains(QStringLiteral("lblPosizione"))) controls << QStringLiteral("lblPosizione");

    for (const bool filled : {true, false}) {
      DestroyGlobalForms();
      StandInPage& target = MakeStandIn(QString::fromLatin1(page), controls);
      if (preset) preset(target);
      // Untouched check boxes start ticked, so that a write unticking them would be seen.
      for (const auto& u : untouched)  // ticked, so that a write would show
        if (u.startsWith(u"chk")) target.tick(u, true);
      // Record number 7 is passed in, and only the immobili page writes it into lblPosizione.
      EXPECT_TRUE(ApplyPropertyImport(QString::fromLatin1(token), filled ? Fixture() : Record(PropertyRecord()), 7));
      for (const auto& g : golden)
        EXPECT_EQ(target.value(g.control), filled ? g.filled : g.empty) << token << " " << g.control.toStdString()
                                                                        << (filled ? " (filled)" : " (empty)");
      for (const auto& u : untouched)
        EXPECT_EQ(target.value(u), u == u"lblPosizione" ? QStringLiteral("5") : u.startsWith(u"chk") ? kYes : kBefore)
            << token << " " << u.toStdString();
    }
  }
};

// The 130 layout fields map by index. Indexes 0 to 118 go to txt controls, the five flags 119 to
// 123 to chk, and 124 to 129 to lbl. lblPosizione makes 131.
TEST_F(ImportMap, Immobili) {
  // The whole record: text fields into txt + name, flags into chk + name,
  // attachments into lbl + name, then the record number.
  std::vector<Golden> golden;
  const auto fields = PropertyRecord().fields();
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const QString prefix = i < 119 ? QStringLiteral("txt") : i < 124 ? QStringLiteral("chk") : QStringLiteral("lbl");
    golden.push_back({prefix + QString::fromLatin1(fields[i].name), V(fields[i].name), QString()});
  }
  // Flags: "Sì" ticks and "No" unticks; anything else, the empty text
  // included, leaves the box as it was.
  const std::map<QString, std::pair<QString, QString>> flags = {
      {QStringLiteral("chkAccatasta01"), {kYes, kNo}}, {QStringLiteral("chkCedSi01"), {kNo, kYes}},
      {QStringLiteral("chkCedNo01"), {kYes, kNo}},     {QStringLiteral("chkContrIva"), {kNo, kYes}},
      {QStringLiteral("chkSospensiva"), {kYes, kYes}}};
  // Each flag's pair is its state after the fixture and after the empty record. CedSi, ContrIva
  // and Sospensiva start ticked, and the other two start unticked. Examples: a "No" unticks CedSi,
  // and the empty text leaves it ticked.
  for (auto& g : golden)
    if (const auto it = flags.find(g.control); it != flags.end()) std::tie(g.filled, g.empty) = it->second;
  golden.push_back({QStringLiteral("lblPosizione"), QStringLiteral("7"), QStringLiteral("7")});
  ASSERT_EQ(golden.size(), 131u);
  Check("immobili", "frmImmobili", 131, golden, {}, [](StandInPage& p) {
    p.tick(QStringLiteral("chkCedSi01"), true);
    p.tick(QStringLiteral("chkContrIva"), true);
    p.tick(QStringLiteral("chkSospensiva"), true);
  });
}

// 26 fields keep their own control names and Immobile goes to txtImmobili, for 27 rows. The card's
// identity-document, attachment and position controls are never written.
TEST_F(ImportMap, Locatori) {
  std::vector<Golden> golden;
  for (const char* f : {"CognomeLoc01", "NomeLoc01", "SessoLoc01", "CodFiscLoc01", "ComuneLoc01", "ProvLoc01",
                        "DataNascLoc01", "ComuneDom", "ProvDom", "ViaDom", "CapLoc01", "PartitaIvaLoc01",
                        "TelCasaLoc01", "TelUffLoc01", "TelCelLoc01", "FaxLoc01", "EmailLoc01", "Comproprietari",
                        "CognomeRap", "NomeRap", "CodFiscRap", "CodCarica", "Agenzia", "RecapitoAge", "ContattoAge",
                        "ClausoleAge"})
    golden.push_back(Same(f));
  golden.push_back(Into("txtImmobili", "Immobile"));
  Check("locatori", "frmLocatori", 27, golden,
        {"txtRecapitoLoc01", "txtTipoDoc", "txtNumDoc", "txtEnteRil", "txtDataRil", "txtDataSca", "lblFile01",
         "lblDesc01", "lblPosizione"});
}

// 25 fields keep their names, the landlord's surname and name are joined into txtLocatore, and the
// instalment's euros and cents go into two controls, for 28 rows.
TEST_F(ImportMap, Conduttori) {
  std::vector<Golden> golden;
  for (const char* f : {"CognomeCon01", "NomeCon01", "SessoCon01", "CodFiscCon01", "ComuneCon01", "ProvCon01",
                        "DataNascCon01", "ComuneRes", "ProvRes", "ViaRes", "RecapitoCon", "CapCon01",
                        "PartitaIvaCon01", "TelCasaCon01", "TelUffCon01", "TelCelCon01", "EmailCon01", "Immobile",
                        "CodContratto", "Conviventi", "Criteri", "Pagamento", "StatoImm", "VisitaImm", "Pattuizioni"})
    golden.push_back(Same(f));
  golden.push_back({QStringLiteral("txtLocatore"), Pair("CognomeLoc01", "NomeLoc01"), QStringLiteral(" ")});
  golden.push_back(Same("ImpRata"));   // euros and cents stay apart
  golden.push_back(Same("CentRata"));
  Check("conduttori", "frmConduttori", 28, golden,
        {"txtCodiceDest", "txtDenominazioneCliente", "txtPecDest", "txtTipoDoc", "txtNumDoc", "txtEnteRil",
         "txtDataRil", "txtDataSca", "lblFile01", "lblDesc03", "lblPosizione"});
}

// Twelve fields are copied as they are, and the registration euros and cents are joined with a
// comma. The empty record gives an empty amount, not ",".
TEST_F(ImportMap, F24) {
  const std::vector<Golden> golden = {
      Into("txtCognomeCont", "CognomeLoc01"), Into("txtNomeCont", "NomeLoc01"),
      Into("txtSesso", "SessoLoc01"),         Into("txtCodFiscCont", "CodFiscLoc01"),
      Into("txtComuneNasc", "ComuneLoc01"),   Into("txtProvNasc", "ProvLoc01"),
      Into("txtDataNasc", "DataNascLoc01"),   Into("txtComuneDom", "ComuneDom"),
      Into("txtProvDom", "ProvDom"),          Into("txtViaDom", "ViaDom"),
      Into("txtCodFiscCoob", "CodFiscCon01"), Into("txtElementi01", "CodContratto"),
      {QStringLiteral("txtImporto01"), V("ImpRegistro") + u',' + V("CentRegistro"), QString()},
  };
  Check("f24", "frmModello_F24_Elide", 13, golden,
        {"txtData", "txtDelegato", "txtAgenzia", "txtProvAg", "txtIdentificativo", "txtTipo01", "txtCodice01",
         "txtAnnoRif01", "txtTipo02", "txtElementi02", "txtCodice02", "txtAnnoRif02", "txtImporto02", "txtTotale",
         "lblPosizione"});
}

// Shared by the receipt and notice pages: 13 controls plus the instalment amount joined with a
// comma.
std::vector<Golden> InstalmentGolden() {
  return {Same("UfficioTer"),   Same("DataStipula"),
          Same("DataReg"),      Same("CodContratto"),
          Same("DurataCon"),    Same("CognomeLoc01"),
          Same("NomeLoc01"),    Same("CodFiscLoc01"),
          Same("CognomeCon01"), Same("NomeCon01"),
          Same("CodFiscCon01"), Same("Immobile"),
          Into("txtCausale01", "Periodicita"),
          {QStringLiteral("txtImporto01"), V("ImpRata") + u',' + V("CentRata"), QString()}};
}

TEST_F(ImportMap, Ricevute) {
  Check("ricevute", "frmRicevute", 14, InstalmentGolden(),
        {"txtNumRic", "txtData", "txtNote", "txtPercIstat", "txtIstat", "txtCausale02", "txtImporto02",
         "txtCausale08", "txtImporto08", "txtImpLettere", "txtCents", "txtBollo", "chkSaldata", "lblPosizione",
         "lblFile", "lblAnno"});
}

TEST_F(ImportMap, Avvisi) {
  Check("avvisi", "frmAvvisi", 14, InstalmentGolden(),
        {"txtNumAvv", "txtData", "txtScadeRata", "txtImporto02", "txtImpLettere", "txtBollo", "lblPosizione", "lblAnno"});
}

// The page's controls take other property fields: the street, address and house number are joined
// with blanks into txtModello, which gives "  " for an empty record.
TEST_F(ImportMap, Scadenzario) {
  const std::vector<Golden> golden = {
      {QStringLiteral("txtConducente"), Pair("CognomeCon01", "NomeCon01"), QStringLiteral(" ")},
      Into("txtCodFisc", "CodFiscCon01"),
      Into("txtRecapito", "RecapitoCon"),
      Into("txtVeicolo", "Immobile"),
      Into("txtMarca", "Comune01"),
      {QStringLiteral("txtModello"), V("Via01") + u' ' + V("Indirizzo01") + u' ' + V("Civico01"), QStringLiteral("  ")},
      Into("txtColore", "DurataDAL"),
      Into("txtAlimentazione", "DurataAL"),
      Into("txtTarga", "CodContratto"),
      {QStringLiteral("txtManutenzione"), Pair("CognomeLoc01", "NomeLoc01"), QStringLiteral(" ")},
  };
  Check("scadenzario", "frmScadenzario", 10, golden,
        {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp", "txtAvviso", "txtDettagli", "txtOfficina", "txtCosto",
         "txtContatto", "txtNote", "chkEffettuata", "chkDaConfermare", "lblAnno", "lblPosizione", "txtAnno", "lblFile"});
}

// Both amounts are joined with a comma and no further rule, so the empty record gives ",".
TEST_F(ImportMap, Atti) {
  const std::vector<Golden> golden = {
      Into("txtTipologia", "TipoContratto"),
      Into("txtDataSti", "DataStipula"),
      Into("txtUfficio", "UfficioTer"),
      Into("txtDataReg", "DataReg"),
      Into("txtCodice", "CodContratto"),
      Into("txtDurata", "DurataCon"),
      Into("txtDataSca", "DurataAL"),
      {QStringLiteral("txtPrimo"), Pair("CognomeLoc01", "NomeLoc01"), QStringLiteral(" ")},
      Into("txtDataNasc01", "DataNascLoc01"),
      Into("txtLuogoNasc01", "ComuneLoc01"),
      Into("txtCodFisc01", "CodFiscLoc01"),
      {QStringLiteral("txtSecondo"), Pair("CognomeCon01", "NomeCon01"), QStringLiteral(" ")},
      Into("txtDataNasc02", "DataNascCon01"),
      Into("txtLuogoNasc02", "ComuneCon01"),
      Into("txtCodFisc02", "CodFiscCon01"),
      {QStringLiteral("txtImporto"), V("ImpCanone") + u',' + V("CentCanone"), QStringLiteral(",")},
      {QStringLiteral("txtCauzione"), V("ImpCauzione") + u',' + V("CentCauzione"), QStringLiteral(",")},
      Into("txtModalita", "Pagamento"),
  };
  Check("atti", "frmAtti", 18, golden,
        {"txtAtto", "txtLuogo", "txtOggetto", "txtSoggetti", "txtPagine", "txtAllegati", "txtNote", "txtCopia",
         "chkDaRegistrare", "lblFile01", "lblPosizione"});
}

// The amounts the receipt, notice and F24 cards compute with: a partial or
// missing amount never leaves the previous property's amount on the card.
TEST_F(ImportMap, CompleteAmountsAreWrittenWholeOrEmptied) {
  struct Case {
    const char* euros;
    const char* cents;
    const char* written;
  };
  const Case cases[] = {{"450", "50", "450,50"}, {"450", "", "450,00"}, {"", "50", "0,50"}, {"", "", ""},
                        {" 450 ", "05", "450,05"}};
  // Each tuple names a token, its page, and the euro and cent fields that page reads.
  for (const auto& [token, page, euros, cents] :
       {std::tuple{"ricevute", "frmRicevute", "ImpRata", "CentRata"}, std::tuple{"avvisi", "frmAvvisi", "ImpRata", "CentRata"},
        std::tuple{"f24", "frmModello_F24_Elide", "ImpRegistro", "CentRegistro"}}) {
    DestroyGlobalForms();
    StandInPage& target = MakeStandIn(QString::fromLatin1(page), {QStringLiteral("txtImporto01")});
    for (const Case& c : cases) {
      Record r(PropertyRecord());
      SetRaw(r, PropertyRecord().require(euros), QByteArray(c.euros));
      SetRaw(r, PropertyRecord().require(cents), QByteArray(c.cents));
      ApplyPropertyImport(QString::fromLatin1(token), r, 1);
      EXPECT_EQ(target.value(QStringLiteral("txtImporto01")), QString::fromLatin1(c.written))
          << token << " '" << c.euros << "' '" << c.cents << "'";
    }
  }
}

TEST_F(ImportMap, ATokenMatchesOnlyAsWritten) {
  StandInPage& target = MakeStandIn(QStringLiteral("frmRicevute"), {QStringLiteral("txtImmobile")});
  // Matching is exact: a different case, a leading blank, a near spelling or the empty token all
  // fail, return false and write nothing.
  for (const char* token : {"Ricevute", " ricevute", "ricevuta", ""})
    EXPECT_FALSE(ApplyPropertyImport(QString::fromLatin1(token), Fixture(), 1)) << token;
  EXPECT_EQ(target.value(QStringLiteral("txtImmobile")), kBefore);
  const QStringList tokens = [] {
    QStringList out;
    for (const auto& e : PropertyImportMap()) out << QString::fromLatin1(e.token);
    return out;
  }();
  // QStringList equality checks order as well, so all 39 tokens must appear in this exact order.
  EXPECT_EQ(tokens, (QStringList{"immobili", "locatori", "conduttori", "f24", "ricevute", "avvisi", "scadenzario", "atti",
                                 "con_abitativo", "con_concordato", "con_transitorio", "con_cedolare", "con_turistico",
                                 "con_studenti", "con_comodato", "con_azienda", "con_diverso", "con_cantina",
                                 "con_deposito", "con_autorimessa", "con_risoluzione", "con_riconsegna", "cedolare",
                                 "pattuito", "istat", "riparazioni", "visita", "sfratto", "abitativo", "nonabitativo",
                                 "diniego", "disdetta", "fumi", "prelazione", "locazione", "difetti", "nonlocazione",
                                 "esposto", "certificato"}));
}

}  // namespace
