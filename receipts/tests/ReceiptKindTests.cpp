// The payment card tests over the receipts' configuration, and the receipt
// record against the stored file.
#include "receipts/tests/PaymentCardTest.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "receipts/Receipts.h"

namespace domarel::testing {
namespace {

// The receipt configuration handed by pointer to both parameterized suites. The entries are
// brace-initialized in the declaration order of PaymentKind's members, so moving one line here
// swaps what the following entries mean.
const PaymentKind kReceipts{
    "Ricevute",
    RegisterReceiptForms,
    ReceiptCardConfig,
    ShowReceiptRecord,
    ClearReceiptForm,
    "frmRicevute",
    "frmMenuRicevute",
    " Domarel 4.0 - Archivio ricevute d'affitto anno ",
    ".ric",
    "Numerazione Ricevute",
    "ricevute",
    "frmNumerazioneRic",
    "NumRic",
    "TotRicevuta",
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero della ricevuta.",
    "Attenzione: per salvare la scheda \u00e8 necessario indicare la data della ricevuta.",
    "Attenzione: il totale della ricevuta \u00e8 troppo lungo",
    "ricevute",
};

// Each suite is instantiated once, with the receipt configuration only; KindName builds the
// test-name suffix from the parameter.
INSTANTIATE_TEST_SUITE_P(Receipts, PaymentCardTest, ::testing::Values(&kReceipts), KindName);
INSTANTIATE_TEST_SUITE_P(Receipts, PaymentFlowTest, ::testing::Values(&kReceipts), KindName);

TEST(ReceiptRecord, LayoutMatchesTheStoredFile) {
  // Offsets of the length bytes, as the receipts have always been stored.
  const struct {
    const char* field;
    int offset;
  } expected[] = {
      {"NumRic", 0},          {"Data", 31},         {"UfficioTer", 52},    {"DataStipula", 83},
      {"DataReg", 94},        {"CodContratto", 105}, {"DurataCon", 156},    {"CognomeLoc01", 187},
      {"NomeLoc01", 218},     {"CodFiscLoc01", 249}, {"CognomeCon01", 266}, {"NomeCon01", 297},
      {"CodFiscCon01", 328},  {"Immobile", 345},     {"Note", 596},         {"Causale01", 847},
      {"Importo01", 968},     {"PercIstat", 979},    {"Istat", 990},        {"Causale02", 1001},
      {"Importo02", 1122},    {"Causale03", 1133},   {"Importo03", 1254},   {"Causale04", 1265},
      {"Importo04", 1386},    {"Causale05", 1397},   {"Importo05", 1518},   {"Causale06", 1529},
      {"Importo06", 1650},    {"Causale07", 1661},   {"Importo07", 1782},   {"Causale08", 1793},
      {"Importo08", 1914},    {"ImpLettere", 1925},  {"Cents", 2176},       {"TotRicevuta", 2179},
      {"Bollo", 2190},        {"Saldata", 2311},
  };
  // 38 fields over 2314 bytes. Each field's size is the gap to the next offset: NumRic takes 31
  // bytes (0 to 31), and Saldata, starting at 2311, takes the last 3 bytes up to the record size.
  const RecordLayout& layout = ReceiptRecord();
  ASSERT_EQ(layout.fieldCount(), 38);
  EXPECT_EQ(layout.recordSize(), 2314);
  // Fields are compared by index, so the layout must keep this exact order as well as these
  // offsets; the field name is streamed so a failing offset says which field moved.
  for (int i = 0; i < 38; ++i) {
    EXPECT_STREQ(layout.fields()[i].name, expected[i].field);
    EXPECT_EQ(layout.offset(i), expected[i].offset) << expected[i].field;
  }
  // A year file is the year text plus ".ric", placed directly in the program folder.
  EXPECT_EQ(YearFilePath(ReceiptsSection(), QStringLiteral("2024")), ProgramFolder() + QStringLiteral("2024.ric"));
}

}  // namespace
}  // namespace domarel::testing
