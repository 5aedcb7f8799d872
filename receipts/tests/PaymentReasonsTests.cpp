// The payment-reason list: the file as read and written, and the dialog
// driven as a user does: add, delete, pick into the card's reason line,
// print, and closing over a folder that cannot be written.
#include "receipts/PaymentReasons.h"
#include "receipts/PaymentReasonsDialog.h"
#include "receipts/tests/ReceiptsTest.h"
#include "common/testing/Files.h"
#include "common/testing/PdfReader.h"
#include "common/testing/Keys.h"
#include "common/testing/ReadOnly.h"

#include <QClipboard>
#include <QFile>
#include <QTest>

using namespace domarel;
using domarel::testing::kBefore;
using domarel::testing::ReadAll;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::WriteAll;

namespace {

const QString kFile = QString::fromLatin1(kPaymentReasonFile);

// ParsePaymentReasons splits on CRLF, a lone CR or a lone LF, trims each line, keeps blank lines
// as empty entries and adds no entry after a final break; unmarked bytes read as Windows-1252, and
// a UTF-8, UTF-16LE or UTF-16BE mark selects that encoding and is dropped.
TEST(PaymentReasonFile, ReadAndWrite) {
  const QString reasonE = QStringLiteral("Caparra \u20ac e pi\u00f9");
  // Each case pairs raw file bytes with the lines expected; the last UTF-16 case is a surrogate
  // pair that must decode to one character, not two.
  const std::pair<QByteArray, QStringList> cases[] = {
      {QByteArray(), {}},
      {QByteArray("Canone\r\n"), {"Canone"}},
      {QByteArray("Canone"), {"Canone"}},
      {QByteArray("  Canone  \r\n\r\nSpese\t\r\n"), {"Canone", "", "Spese"}},
      {QByteArray("A\rB\nC\r\n"), {"A", "B", "C"}},
      {QByteArray("\r\n"), {""}},
      {QByteArray("Caparra \x80 e pi\xf9\r\n"), {reasonE}},
      {QByteArray("\xEF\xBB\xBF") + reasonE.toUtf8() + "\n", {reasonE}},
      {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"A\r\nB"), 8), {"A", "B"}},
      {QByteArray("\xFE\xFF\x00\x41\x00\x0D\x00\x42", 8), {"A", "B"}},
      {QByteArray("\xEF\xBB\xBF" "Canone\r\n"), {"Canone"}},
      {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"\u00ff\u00fe A\r\n"), 10), {"\u00ff\u00fe A"}},
      {QByteArray("\xFE\xFF\x00\x41\x20\xAC\x00\x0D\x00\x0A", 10), {"A\u20ac"}},
      {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"\U0001F600"), 4), {"\U0001F600"}},
  };
  // The hex dump of the input names the failing case.
  for (const auto& [bytes, lines] : cases) EXPECT_EQ(ParsePaymentReasons(bytes), lines) << bytes.toHex().constData();
  // An empty list writes nothing at all, not even a line break.
  EXPECT_EQ(PaymentReasonBytes({}), QByteArray());
  // Writing ends every entry, blank ones too, with CRLF and uses Windows-1252 without a mark, so
  // reasonE comes out as the same bytes as the unmarked read case above.
  EXPECT_EQ(PaymentReasonBytes({"Canone", "", reasonE}), QByteArray("Canone\r\n\r\nCaparra \x80 e pi\xf9\r\n"));
  // CleanReasonEntry turns a CRLF pair into a single blank, as it does a lone LF or CR, and trims
  // the ends; the pasted field below gives two blanks for the same pair.
  EXPECT_EQ(CleanReasonEntry(QStringLiteral(" Acconto\r\nluglio\nagosto\r ")), QStringLiteral("Acconto luglio agosto"));
  // A "ric_art_NN" token targets txtCausaleNN on the receipts page; "avv_art_NN" targets the
  // notices page.
  EXPECT_EQ(FindReasonTarget(QStringLiteral("ric_art_03"))->field, QStringLiteral("txtCausale03"));
  EXPECT_EQ(FindReasonTarget(QStringLiteral("avv_art_08"))->page, QStringLiteral("frmAvvisi"));
  for (const char* other : {"ric_art_09", "RIC_ART_01", " ric_art_01", "ric_art_1", "ricevute"})
    EXPECT_FALSE(FindReasonTarget(QString::fromLatin1(other))) << other;
}

// Lists whose first reason begins like a byte-order mark come back as they
// were written, and a file with a real mark still reads in its encoding.
TEST(PaymentReasonFile, AListReadsBackAsWritten) {
  const QString euro = QStringLiteral("\u20ac");
  // Each first entry, written as Windows-1252, begins with the bytes of a byte-order mark, so a
  // naive reader would take it for one.
  const QStringList lists[] = {
      {QStringLiteral("\u00ff\u00fe")},
      {QStringLiteral("\u00fe\u00ff")},
      {QStringLiteral("\u00ff\u00feab"), QStringLiteral("Canone")},
      {QStringLiteral("\u00fe\u00ffab")},
      {QStringLiteral("\u00ff\u00fe") + euro + QStringLiteral(" x"), QString()},
      {QStringLiteral("\u00ef\u00bb\u00bfCanone"), QStringLiteral("Spese")},
      {QStringLiteral("\u00ef\u00bb\u00bf\u00e8")},
      {QStringLiteral("\u00ef\u00bb\u00bf")},
  };
  // Writing then reading must return each list unchanged, so the writer must choose bytes the
  // reader cannot misread.
  for (const QStringList& list : lists) {
    const QByteArray bytes = PaymentReasonBytes(list);
    EXPECT_EQ(ParsePaymentReasons(bytes), list) << bytes.toHex().constData();
    // Windows-1252 as always, but where those bytes would be UTF-8 behind its mark.
    EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF\xC3\xAF"), list.front().startsWith(QStringLiteral("\u00ef")) &&
                                                        list.front() != QStringLiteral("\u00ef\u00bb\u00bf\u00e8"))
        << bytes.toHex().constData();
  }
}

// Fixture for driving the reasons dialog against the receipts card in the test folder.
class PaymentReasons : public domarel::testing::ReceiptsTest {
 protected:
  void Open(const char* token, std::function<void(TfrmImportaMagazzino&)> script) {
    // The script is queued before the dialog opens so it is in place when the dialog appears;
    // activating the dialog first lets typed keys reach its focused field.
    ui.dialogScripts.push_back([script](QDialog& d) {
      QApplication::setActiveWindow(&d);
      script(static_cast<TfrmImportaMagazzino&>(d));
    });
    // The token chooses which reason line of the card a pick fills.
    OpenPaymentReasons(&Card(), QString::fromLatin1(token));
  }
  // Sets the entry directly, so no typing filter applies, then presses the add button.
  static void Add(TfrmImportaMagazzino& d, const QString& text) {
    d.txtTrova->setText(text);
    d.btnTrova->click();
  }
  // Raw bytes of the reasons file, for comparing encoding and line ends exactly.
  QByteArray File() const { return ReadAll(folder.file(kFile)); }
};

TEST_F(PaymentReasons, AddDeletePickAndPrint) {
  // No file: an empty list; closing creates an empty file.
  QStringList first;
  // With no file the list opens empty, and closing still creates the file, zero bytes long.
  Open("ric_art_01", [&](TfrmImportaMagazzino& d) {
    first = d.reasons();
    d.btnChiudi->click();
  });
  EXPECT_TRUE(first.isEmpty());
  EXPECT_TRUE(QFile::exists(folder.file(kFile)));
  EXPECT_EQ(File(), QByteArray());

  const QString pdf = folder.file(QStringLiteral("causali.pdf"));
  // The print step takes this path as its answer, so the PDF can be read back below.
  ui.printAnswers.push_back(pdf);
  Open("ric_art_03", [&](TfrmImportaMagazzino& d) {
    // The title starts with a blank.
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Causali di pagamento"));
    EXPECT_EQ(d.focusWidget(), d.txtTrova);
    domarel::testing::TypeToFocus(QStringLiteral("Canone <mensile> & spese/condominio\u00e8\u00b0\u20ac"));
    // Typing drops the angle brackets, the ampersand, the slash, è and °, but keeps €; the blanks
    // around the removed "&" stay, hence the double blank.
    EXPECT_EQ(d.txtTrova->text(), QStringLiteral("Canone mensile  spesecondominio\u20ac"));
    domarel::testing::KeyToFocus(Qt::Key_Return);  // only moves to the add button
    EXPECT_EQ(d.focusWidget(), d.btnTrova);
    EXPECT_TRUE(d.reasons().isEmpty());
    d.btnTrova->click();
    // Adding stores the entry and empties the field.
    EXPECT_EQ(d.txtTrova->text(), QString());
    Add(d, QStringLiteral("   "));
    // An entry of blanks alone is refused with a message.
    EXPECT_EQ(ui.last().text, kNoReasonToAdd);
    // Outer blanks are trimmed on add, but markup characters and è from pasted text are kept.
    Add(d, QStringLiteral("  Saldo canone d'affitto \u00e8 & <b>spese</b>  "));  // pasted text is not filtered
    Add(d, QStringLiteral("Deposito cauzionale"));
    // The list now holds four entries; row 3 is the second copy, deleted just below.
    Add(d, QStringLiteral("Deposito cauzionale"));  // equal reasons are both kept
    d.btnElimina->click();
    // Delete with nothing selected only warns.
    EXPECT_EQ(ui.last().text, kSelectReasonToDelete);
    d.lstRecords->setCurrentRow(3);
    d.btnElimina->click();
    d.btnImporta->click();
    // Import with nothing selected warns and leaves the dialog open.
    EXPECT_EQ(ui.last().text, kSelectReasonToImport);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.reasons(), (QStringList{"Canone mensile  spesecondominio\u20ac",
                                        "Saldo canone d'affitto \u00e8 & <b>spese</b>", "Deposito cauzionale"}));
    d.btnStampa->click();
    d.lstRecords->setCurrentRow(1);
    // Row 1 goes into txtCausale03, as the token chose, and the dialog closes.
    d.btnImporta->click();
    EXPECT_FALSE(d.isVisible());
  });
  auto& card = Card();
  EXPECT_EQ(card.value(QStringLiteral("txtCausale03")), QStringLiteral("Saldo canone d'affitto \u00e8 & <b>spese</b>"));
  // Every other line keeps the fixture's value, so a pick touches only its target field.
  for (const char* other : {"txtCausale01", "txtCausale02", "txtCausale04", "txtCausale08", "lblPosizione"})
    EXPECT_EQ(card.value(QString::fromLatin1(other)), other == std::string("lblPosizione") ? QStringLiteral("5") : kBefore);
  // The saved file holds the three entries in Windows-1252, € and è as single bytes.
  EXPECT_EQ(File(), QByteArray("Canone mensile  spesecondominio\x80\r\nSaldo canone d'affitto \xe8 & <b>spese</b>\r\n"
                               "Deposito cauzionale\r\n"));
  // The printed text must contain the heading and the unfiltered reason, markup characters as they
  // are.
  const QString printed = domarel::testing::PdfText(pdf);
  EXPECT_TRUE(printed.contains(QStringLiteral("Riepilogo causali di pagamento")));
  EXPECT_TRUE(printed.contains(QStringLiteral("Saldo canone d'affitto \u00e8 & <b>spese</b>")));

  // Reopened, the list is the file; a token of the notices writes nothing here.
  QStringList again;
  Open("avv_art_03", [&](TfrmImportaMagazzino& d) {
    again = d.reasons();
    d.lstRecords->setCurrentRow(0);
    d.btnImporta->click();
  });
  // Three entries show the reopened list was read from the file written above.
  EXPECT_EQ(again.size(), 3);
  EXPECT_EQ(card.value(QStringLiteral("txtCausale03")), QStringLiteral("Saldo canone d'affitto \u00e8 & <b>spese</b>"));
}

TEST_F(PaymentReasons, AFirstReasonThatLooksLikeAMarkSurvivesTheDialog) {
  for (const QString& first : {QStringLiteral("\u00ff\u00feab"), QStringLiteral("\u00fe\u00ffab"),
                               QStringLiteral("\u00ef\u00bb\u00bfCanone")}) {
    const QStringList list{first, QStringLiteral("Spese")};
    // The list is written straight to the file the dialog then loads.
    ASSERT_EQ(WritePaymentReasons(list), ReasonWriteResult::Written);
    const QByteArray written = File();
    QStringList shown;
    Open("ric_art_01", [&](TfrmImportaMagazzino& d) {
      shown = d.reasons();
      d.btnChiudi->click();
    });
    EXPECT_EQ(shown, list);
    // Opening and closing without changes leaves the file byte for byte as it was.
    EXPECT_EQ(File(), written);
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PaymentReasons, PastedLineBreakStaysOneReason) {
  Open("ric_art_01", [&](TfrmImportaMagazzino& d) {
    // Clipboard text with a CRLF pair and a lone LF; the pair gives two blanks in the field,
    // unlike CleanReasonEntry.
    QGuiApplication::clipboard()->setText(QStringLiteral("Acconto\r\nmese di luglio\nsaldo"));
    d.txtTrova->paste();
    d.btnTrova->click();
    d.btnChiudi->click();
  });
  // The field's rule: each pasted CR and LF is one blank.
  EXPECT_EQ(File(), QByteArray("Acconto  mese di luglio saldo\r\n"));
}

TEST_F(PaymentReasons, OutsideTheCodePageIsRefusedNotAltered) {
  const QString polish = QStringLiteral("Affitto ufficio \u0141\u00f3d\u017a");
  Open("ric_art_01", [&](TfrmImportaMagazzino& d) {
    // Typed, the field shows "?" for what the code page lacks, as every
    // field does, so what is added is what the user sees.
    d.txtTrova->setText(polish);
    // Ł and ź are shown as "?", while ó, which the code page has, stays.
    EXPECT_EQ(d.txtTrova->text(), QStringLiteral("Affitto ufficio ?\u00f3d?"));
    // Written by code, the text reaches the list unchanged and is refused.
    d.txtTrova->setTextQuietly(polish);
    d.btnTrova->click();
    EXPECT_EQ(ui.last().kind, BoxKind::Warning);
    EXPECT_EQ(ui.last().text, kReasonNotInCodePage);
    EXPECT_TRUE(d.reasons().isEmpty());
    EXPECT_EQ(d.txtTrova->text(), polish);  // kept for correction
    d.btnChiudi->click();
  });
  // Nothing was added, so closing writes an empty file.
  EXPECT_EQ(File(), QByteArray());

  // A file written elsewhere in UTF-8 is shown; closing would alter it, so
  // the user is told and may keep the dialog open; the file stays as it was.
  const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + polish.toUtf8() + "\r\nCanone\r\n";
  ASSERT_TRUE(WriteAll(folder.file(kFile), utf8));
  ui.clear();
  // The first close is declined, keeping the dialog open, and the second is accepted.
  ui.confirmAnswers = {false, true};
  bool keptOpen = false;
  Open("ric_art_01", [&](TfrmImportaMagazzino& d) {
    EXPECT_EQ(d.reasons(), (QStringList{polish, "Canone"}));
    d.btnChiudi->click();
    keptOpen = d.isVisible();
    d.btnChiudi->click();
  });
  EXPECT_TRUE(keptOpen);
  EXPECT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.last().text, kReasonListNotInCodePage);
  EXPECT_EQ(ui.confirmations, (QStringList{kCloseReasonsUnsaved, kCloseReasonsUnsaved}));
  // Even after the accepted close the file keeps its UTF-8 bytes.
  EXPECT_EQ(File(), utf8);
}

TEST_F(PaymentReasons, UnwritableFolderReportsAndKeepsTheList) {
  ASSERT_TRUE(WriteAll(folder.file(kFile), QByteArray("Canone\r\n")));
  // The guard makes the folder read-only for this test only; where it cannot, the test is skipped.
  ReadOnlyGuard readOnly(folder.path());
  if (!readOnly.active()) GTEST_SKIP() << "this machine cannot make a folder read-only";
  // Picking without changes says nothing: the file already holds the list.
  Open("ric_art_02", [&](TfrmImportaMagazzino& d) {
    d.lstRecords->setCurrentRow(0);
    d.btnImporta->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(Card().value(QStringLiteral("txtCausale02")), QStringLiteral("Canone"));

  ui.confirmAnswers = {false, true};
  QStringList kept;
  bool keptOpen = false;
  // Adding a reason makes the list differ from the file, so closing must try to write.
  Open("ric_art_01", [&](TfrmImportaMagazzino& d) {
    Add(d, QStringLiteral("Spese condominiali"));
    d.btnChiudi->click();
    keptOpen = d.isVisible();
    kept = d.reasons();
    d.btnChiudi->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(keptOpen);
  EXPECT_EQ(kept, (QStringList{"Canone", "Spese condominiali"}));
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].kind, BoxKind::Error);
  // The failed write is reported first as an error; the list stays in the dialog for a second try.
  EXPECT_EQ(ui.boxes[0].text, kReasonListWriteFailure);
  EXPECT_EQ(ui.confirmations.size(), 2);
  EXPECT_EQ(File(), QByteArray("Canone\r\n"));
  // The file keeps its old content and no other file is left in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{kFile});
}

TEST_F(PaymentReasons, Pictures) {
  // Pictures are taken only when DOMAREL_SHOTS is set, otherwise skipped.
  if (qEnvironmentVariable("DOMAREL_SHOTS").isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  ASSERT_TRUE(WriteAll(folder.file(kFile), QByteArray("Canone di locazione mensile\r\nSpese condominiali\r\n"
                                                      "Conguaglio spese di riscaldamento anno precedente\r\n"
                                                      "Rimborso imposta di registro (quota Conduttore)\r\n"
                                                      "Deposito cauzionale\r\n")));
  // An entry text and a selected row are set before the shot so both show in the picture.
  Open("ric_art_01", [&](TfrmImportaMagazzino& d) {
    d.txtTrova->setText(QStringLiteral("Adeguamento ISTAT"));
    d.lstRecords->setCurrentRow(2);
    Shot(d, QStringLiteral("causali"), false);
  });
}

}  // namespace
