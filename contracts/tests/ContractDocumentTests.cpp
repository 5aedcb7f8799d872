// The contract documents: what each text reads, its articles and approval
// list, the writer's questions, file and failure, and the documents read
// back by a word processor.
#include "contracts/tests/ContractTest.h"
#include "contracts/ContractDocument.h"
#include "contracts/ContractExport.h"
#include "ui/Widgets.h"
#include "common/Messages.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

using namespace domarel;
using namespace domarel::testing;

namespace {

// Checks the generated documents of the four residential contract kinds, one kDocuments row at a
// time. Kind and SpecOf turn a row's token into its ContractKind and page spec. The ContractText
// tests call ContractTextInputs and ComposeContractDocument directly and compare the inputs read,
// the article headings, the approval list and the opening with the row. The Writer fixture goes
// through the page instead: it fills the inputs, clicks Esporta and answers the confirmations the
// fake ui records. It then reads the written file, and where an office program is installed it
// converts the file and checks what that program reads back.
struct DocumentCase {
  const char* token;
  int articles;
  std::vector<const char*> labels;  // statement labels read besides the edits
};
// Each row gives a menu token, the number of articles its document must have, and the statement
// labels its text reads besides the page's edits; "concordato" and "transitorio" read only edits.
const DocumentCase kDocuments[] = {
    {"abitativo", 20, {"memIstat", "memPrelaVendita", "memPrelaLocazione"}},
    {"concordato", 18, {}},
    {"cedolare", 20, {"memPrelaVendita", "memPrelaLocazione"}},
    {"transitorio", 20, {}},
};

// The lookup result is dereferenced directly, so the token must be one FindContractKindByMenuToken
// knows.
const ContractKind& Kind(const char* token) { return *FindContractKindByMenuToken(QString::fromLatin1(token)); }
// Any token other than the first three maps to TransitorioPageSpec, so a misspelt token silently
// gets the transitory spec.
const ContractPageSpec& SpecOf(const char* token) {
  const QString t = QString::fromLatin1(token);
  return t == u"abitativo"    ? AbitativoPageSpec()
         : t == u"concordato" ? ConcordatoPageSpec()
         : t == u"cedolare"   ? CedolarePageSpec()
                              : TransitorioPageSpec();
}

// The headings in the order they appear.
QStringList Headings(const QString& text) {
  QStringList out;
  // Only the digits are captured, and the period is required: "Articolo 3. … Articolo 4." gives
  // {"3", "4"}, while a heading written "Articolo 3" is not counted.
  const QRegularExpression heading(QStringLiteral("Articolo (\\d+)\\."));
  for (auto it = heading.globalMatch(text); it.hasNext();) out << it.next().captured(1);
  return out;
}

// Builds the approval list text, for example Numbers(3) is "1, 2, 3"; for zero it returns an empty
// string.
QString Numbers(int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i) out << QString::number(i);
  return out.join(QStringLiteral(", "));
}

// Comparing multisets ignores order but not counts, so an input read twice, a spec field left
// unread or a label missing from the row all fail.
TEST(ContractText, EachDocumentReadsEveryInputOfItsPageOnceAndNothingElse) {
  for (const DocumentCase& c : kDocuments) {
    const QStringList read = ContractTextInputs(Kind(c.token));
    std::multiset<QString> expected;
    for (const ContractField& f : SpecOf(c.token).fields) expected.insert(QString::fromLatin1(f.control));
    for (const char* label : c.labels) expected.insert(QString::fromLatin1(label));
    EXPECT_EQ(std::multiset<QString>(read.begin(), read.end()), expected) << c.token;
  }
}

TEST(ContractText, ArticlesRunFromOneAndTheApprovalListNamesThemAll) {
  for (const DocumentCase& c : kDocuments) {
    // The callback answers every name with an empty string, so the document holds only its fixed
    // text and the headings cannot come from input values.
    const RtfDocument doc = ComposeContractDocument(Kind(c.token), [](const QString&) { return QString(); });
    // fromLatin1 maps each byte to one character, so RTF control words and escapes can be matched
    // as written.
    const QString rtf = QString::fromLatin1(doc.bytes());
    QStringList expected;
    for (int i = 1; i <= c.articles; ++i) expected << QString::number(i);
    EXPECT_EQ(Headings(rtf), expected) << c.token;
    // The list is accepted with or without the bold-off "\b0 " before the numbers; for 18 articles
    // the expected tail is "… gli artt. 1, 2, …, 18.".
    EXPECT_TRUE(rtf.contains(QStringLiteral("specificatamente, gli artt. \\b0 ") + Numbers(c.articles) + u'.') ||
                rtf.contains(QStringLiteral("specificatamente, gli artt. ") + Numbers(c.articles) + u'.'))
        << c.token;
    // The transitory document closes without "\b0" and "\fs16" before its last paragraph; the
    // other three share one ending.
    EXPECT_TRUE(rtf.endsWith(QLatin1String(c.token) == QLatin1String("transitorio")
                                 ? QStringLiteral("\\par \\cf0\\f3\\par }")
                                 : QStringLiteral("\\par \\cf0\\b0\\f3\\fs16\\par }")))
        << c.token;
    // The whole document must be one line of RTF, with no newline characters between groups.
    EXPECT_FALSE(rtf.contains(u'\n'));
  }
}

TEST(ContractText, TheOpeningCarriesTitleTailAndReference) {
  const auto opening = [](const char* token) {
    const QString rtf = QString::fromLatin1(
        ComposeContractDocument(Kind(token), [](const QString&) { return QString(); }).bytes());
    // Takes 300 characters starting at "\viewkind4", where the body of the document begins after
    // the header tables.
    return rtf.mid(rtf.indexOf(QStringLiteral("\\viewkind4")), 300);
  };
  // For the plain kind the body must open with the centred bold title, the reference line in the
  // smaller size and the rule, in that order.
  EXPECT_TRUE(opening("abitativo").startsWith(QStringLiteral(
      "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 Contratto di locazione ad uso abitativo\\par \\fs16 (ai sensi "
      "dell'art. 2, comma 3, della legge 9 dicembre 1998, n. 431)\\par \\fs24 ________________________________________________\\par")));
  // The concordato tail is switched to font \f1 and sits on the same line as the title.
  EXPECT_TRUE(opening("concordato").contains(QStringLiteral("ad uso abitativo\\f1  a canone concordato\\par \\fs16 (")));
  EXPECT_TRUE(opening("cedolare").contains(QStringLiteral(
      "ad uso abitativo\\par con l'esercizio dell'opzione per la cedolare secca\\par \\fs16 (art. 2, comma 3, della "
      "legge 9 dicembre 1998 e art. 3 del decreto legislativo 14 marzo 2011, n. 23)")));
}

// Through the page, the export command and the dialog.
class Writer : public ContractTest {
 protected:
  // Fills every input with a value of its own: "<name>-v".
  static void Fill(ContractPage& page) {
    // mid(3) drops the three-letter prefix, so "txtLocatore01" gets "Locatore01-v"; every value
    // differs, which lets later checks count each one in the document.
    for (const ContractField& f : page.spec().fields)
      SetControlText(page.edit(QString::fromLatin1(f.control)), QString::fromLatin1(f.control).mid(3) + QStringLiteral("-v"));
  }
  // Clicks Esporta, then "Esporta e stampa" in the dialog; true when the dialog closed.
  bool Export(ContractPage& page) {
    return ExportThrough(page.command(QStringLiteral("Esporta")),
                         QStringLiteral(" Esporta e stampa contratto di locazione"));
  }
  // The path of this kind's document inside the test folder; the same name is overwritten by each
  // export.
  QString File(const char* token) const { return folder.file(QString::fromLatin1(Kind(token).fileName)); }
};

TEST_F(Writer, AskWriteAndOfferToOpen) {
  ContractPage& page = OpenPage("abitativo");
  Fill(page);
  // Refusing the first prompt must end the export before anything is written, with only the
  // "before" question asked.
  ui.confirmAnswers = {false};
  EXPECT_TRUE(Export(page));
  EXPECT_FALSE(QFile::exists(File("abitativo")));
  EXPECT_EQ(ui.confirmations, QStringList{QString::fromUtf8(Kind("abitativo").prompts->before)});

  ui.clear();
  // Yes to writing, no to opening: the file exists, nothing is opened, and the last question asked
  // is the "after" prompt.
  ui.confirmAnswers = {true, false};
  EXPECT_TRUE(Export(page));
  const QByteArray first = ReadAll(File("abitativo"));
  // Each value is written between "\b" and "\b0 ", so the typed date of birth appears in bold.
  EXPECT_TRUE(first.contains("\\b DataNascLoc01-v\\b0 "));
  EXPECT_TRUE(ui.opened.empty());
  EXPECT_EQ(ui.confirmations.back(), QString::fromUtf8(Kind("abitativo").prompts->after));

  ui.clear();
  ui.confirmAnswers = {true, true};
  // The surrounding spaces are trimmed and the braces escaped: "  Verdi {Anna}  " must come out as
  // "\b Verdi \{Anna\}\b0 ".
  SetControlText(page.edit(QStringLiteral("txtLocatore01")), QStringLiteral("  Verdi {Anna}  "));
  EXPECT_TRUE(Export(page));
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened.front(), QUrl::fromLocalFile(File("abitativo")));
  EXPECT_TRUE(ReadAll(File("abitativo")).contains("Sig. \\b Verdi \\{Anna\\}\\b0 , nato a"));
  // A successful export shows no message box.
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Writer, TheStatementLabelsFollowTheBoxesAtExportTime) {
  ContractPage& page = OpenPage("abitativo");
  // Only the rental prelation box is ticked, so its label reads "concede" and the other two keep
  // their unticked text.
  page.check(QStringLiteral("chkPrelaLocazione"))->setChecked(true);
  ui.confirmAnswers = {true, false};
  Export(page);
  EXPECT_EQ(page.input(QStringLiteral("memIstat")), QStringLiteral("."));
  EXPECT_EQ(page.input(QStringLiteral("memPrelaVendita")), QStringLiteral("non concede"));
  EXPECT_EQ(page.input(QStringLiteral("memPrelaLocazione")), QStringLiteral("concede"));
  QByteArray doc = ReadAll(File("abitativo"));
  // The labels are set on the page at export time and written in bold like the typed values.
  EXPECT_TRUE(doc.contains("Il Locatore \\b non concede\\b0  il diritto di prelazione al Conduttore in caso di vendita"));
  EXPECT_TRUE(doc.contains("Il Locatore \\b concede\\b0  il diritto di prelazione al Conduttore in caso di nuova"));
  // Flipping the boxes and exporting again must rewrite the labels: Istat ticked, both prelation
  // labels back to "non concede".
  page.check(QStringLiteral("chkIstat"))->setChecked(true);
  page.check(QStringLiteral("chkPrelaLocazione"))->setChecked(false);
  ui.confirmAnswers = {true, false};
  Export(page);
  doc = ReadAll(File("abitativo"));
  // The à is written as the RTF hex escape "\'e0"; the text follows the bold label that the ticked
  // Istat box sets.
  EXPECT_TRUE(doc.contains("\\b . Il canone sar\\'e0 aggiornato annualmente nella misura contrattata"));
  // With both prelation labels now "non concede", a bare bold "concede" would mean a label kept
  // its earlier value.
  EXPECT_FALSE(doc.contains("\\b concede\\b0"));
}

TEST_F(Writer, AnUnknownTokenLeavesTheDialogOpenAndCancelWritesNothing) {
  ContractPage& page = OpenPage("cedolare");
  // The tokens are an unknown one, an empty one, a kind token without the "con_" prefix and a
  // prefixed token in the wrong case; each must be refused.
  for (const char* token : {"con_nessuno", "", "abitativo", "con_Comodato"}) {
    bool open = false;
    // The script clicks Stampa, records whether the dialog stayed visible, then clicks Annulla so
    // the dialog can close.
    ui.dialogScripts.push_back([&](QDialog& d) {
      static_cast<TfrmStampaContratto&>(d).btnStampa->click();
      open = d.isVisible();
      static_cast<TfrmStampaContratto&>(d).btnAnnulla->click();
    });
    OpenContractExport(&page, QString::fromLatin1(token));
    EXPECT_TRUE(open) << token;
  }
  // No token reached the confirmations, and no RTF file exists in the folder.
  EXPECT_TRUE(ui.confirmations.isEmpty());
  EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.rtf")}).isEmpty());
}

TEST_F(Writer, AFailedWriteShowsThePlainMessageAndKeepsTheOldDocument) {
  ContractPage& page = OpenPage("concordato");
  // An old document is written first so the test can show that a failed export leaves it
  // untouched.
  ASSERT_TRUE(WriteAll(File("concordato"), "{\\rtf1 vecchio}"));
  // The guard makes the folder read-only for as long as it is in scope; where that is not possible
  // the test is skipped rather than failed.
  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  // Only the first answer is used: the write fails before the offer to open, which is why exactly
  // one confirmation is recorded.
  ui.confirmAnswers = {true, true};
  EXPECT_TRUE(Export(page));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
  EXPECT_EQ(ui.last().text, msg::kDocumentFailure);
  EXPECT_EQ(ui.confirmations.size(), 1);  // nothing is offered to open
  EXPECT_EQ(ReadAll(File("concordato")), QByteArray("{\\rtf1 vecchio}"));
}

// The documents as a word processor reads them.
TEST_F(Writer, AWordProcessorReadsTheFourResidentialDocuments) {
  // OfficeText, ConvertWithOffice and PdfInfo depend on the external office program, so without it
  // the whole test is skipped.
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  // Holds the conversion outputs and is removed when the test ends.
  QTemporaryDir work;
  for (const DocumentCase& c : kDocuments) {
    ContractPage& page = OpenPage(c.token);
    Fill(page);
    // RTF control text typed into the names must come back from the word processor as literal text
    // (checked below), not act as groups, fields or paragraphs.
    SetControlText(page.edit(QStringLiteral("txtLocatore01")), QStringLiteral("}{\\rtf1 \\par"));
    SetControlText(page.edit(QStringLiteral("txtConduttore01")), QStringLiteral("{\\field{\\*\\fldinst HYPERLINK \"x\"}}"));
    // A letter outside Latin-1 and a line break; after simplified() the break must read as a
    // single space between the two words.
    SetControlText(page.edit(QStringLiteral("txtComuneRes")), QStringLiteral("\u0141ukasz\nNicol\u00f2"));
    // Ticking the sale box makes the sale label "concede" on the kinds that read labels; the
    // abitativo checks further down expect exactly that.
    if (!c.labels.empty()) page.check(QStringLiteral("chkPrelaVendita"))->setChecked(true);
    ui.confirmAnswers = {true, false};
    ASSERT_TRUE(Export(page));
    const QString path = File(c.token);
    // simplified() collapses every run of whitespace to one space, so phrases can be matched
    // across the document's line and paragraph breaks.
    const QString text = OfficeText(path, work.path()).simplified();
    ASSERT_FALSE(text.isEmpty()) << c.token;
    const ContractKind& kind = Kind(c.token);
    EXPECT_TRUE(text.contains(QString::fromUtf8(kind.reference))) << c.token;
    EXPECT_TRUE(text.contains(QStringLiteral("Sig. }{\\rtf1 \\par, nato a"))) << c.token;
    EXPECT_TRUE(text.contains(QStringLiteral("Sig. {\\field{\\*\\fldinst HYPERLINK \"x\"}}, nato a"))) << c.token;
    EXPECT_TRUE(text.contains(QStringLiteral("residente a \u0141ukasz Nicol\u00f2, prov."))) << c.token;
    QStringList expected;
    for (int i = 1; i <= c.articles; ++i) expected << QString::number(i);
    // The headings are checked again on the text the word processor reads, not only on the RTF.
    EXPECT_EQ(Headings(text), expected) << c.token;
    EXPECT_TRUE(text.contains(QStringLiteral("specificatamente, gli artt. ") + Numbers(c.articles) + u'.')) << c.token;
    // Exactly two signature blocks, one for each party.
    EXPECT_EQ(text.count(QStringLiteral("FIRMA")), 2) << c.token;
    EXPECT_TRUE(text.contains(QStringLiteral("IL LOCATORE:")) && text.contains(QStringLiteral("IL CONDUTTORE:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Corte costituzionale 7 aprile 1988, n. 404")));
    // Every other input once, where its piece stands.
    for (const ContractField& f : page.spec().fields) {
      const QString value = QString::fromLatin1(f.control).mid(3) + QStringLiteral("-v");
      const QString name = QString::fromLatin1(f.control);
      // These three inputs were overwritten above, so they no longer hold their "<name>-v" value.
      if (name == u"txtLocatore01" || name == u"txtConduttore01" || name == u"txtComuneRes") continue;
      // Each value must appear exactly once: a count of zero means its piece is missing, two means
      // it is printed twice.
      EXPECT_EQ(text.count(value), 1) << c.token << " " << f.control;
    }
    // Only the transitory document states the duration in months, with superscript footnote marks
    // ¹ and ² and the two footnotes that explain them.
    if (QLatin1String(c.token) == QLatin1String("transitorio")) {
      EXPECT_TRUE(text.contains(QStringLiteral("per la durata di mesi\u00b2 DurataCon-v, dal InizioCon-v al FineCon-v, "
                                               "allorch\u00e9")));
      EXPECT_TRUE(text.contains(QStringLiteral("documento di riconoscimento:\u00b9 Documento-v, l'unit\u00e0 immobiliare")));
      EXPECT_TRUE(text.contains(QStringLiteral("\u00b9 Tipo ed estremi del documento di riconoscimento.")));
      EXPECT_TRUE(text.contains(QStringLiteral("\u00b2 La durata minima \u00e8 di mesi uno mentre quella massima \u00e8 di mesi diciotto.")));
      EXPECT_TRUE(text.contains(QStringLiteral("giustificano da entrambe le parti la transitoriet\u00e0 del contratto: Esigenze-v")));
    } else {
      // The other kinds state the duration in years, followed by the extension period.
      EXPECT_TRUE(text.contains(QStringLiteral("per la durata di anni DurataCon-v e alla prima scadenza si intender\u00e0 "
                                               "prorogato di anni DurataPro-v, fatta salva")))
          << c.token;
    }
    if (QString::fromLatin1(c.token) == u"abitativo") {
      // The Criteri value must close article 4, immediately before the heading "Articolo 5.".
      EXPECT_TRUE(text.contains(QStringLiteral("criteri e parametri: Criteri-v. Articolo 5.")));
      EXPECT_TRUE(text.contains(QStringLiteral("Il Locatore concede il diritto di prelazione al Conduttore in caso di vendita")));
      EXPECT_TRUE(text.contains(QStringLiteral("Il Locatore non concede il diritto di prelazione al Conduttore in caso di nuova")));
    }
    if (QString::fromLatin1(c.token) == u"concordato") {
      EXPECT_TRUE(text.contains(QStringLiteral("depositato in data DataAccordo-v presso il Comune di Depositario-v")));
      // The concordato document has no prelation text at all, whatever the boxes say.
      EXPECT_FALSE(text.contains(QStringLiteral("prelazione")));
    }
    if (QString::fromLatin1(c.token) == u"cedolare") {
      EXPECT_TRUE(text.contains(QStringLiteral("dichiara di optare per il regime fiscale della cedolare secca")));
    }

    // Values in bold.
    const QString html = QString::fromUtf8(ReadAll(ConvertWithOffice(path, QStringLiteral("html"), work.path())));
    // Allows whitespace and any tags between <b> and the value, for example "<b><span
    // …>CodFiscLoc01-v".
    const QRegularExpression bold(QStringLiteral("<b>\\s*(<[^>]*>\\s*)*CodFiscLoc01-v"));
    EXPECT_TRUE(bold.match(html).hasMatch()) << c.token;
    // A4 pages.
    const QString pdf = ConvertWithOffice(path, QStringLiteral("pdf"), work.path());
    ASSERT_FALSE(pdf.isEmpty());
    // The page size line pdfinfo reports must name A4.
    EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)"))) << c.token;
    // When DOMAREL_SHOTS names a folder, each PDF is copied there as "<token>.pdf" for inspection.
    const QString shots = qEnvironmentVariable("DOMAREL_SHOTS");
    if (!shots.isEmpty()) QFile::copy(pdf, shots + u'/' + QString::fromLatin1(c.token) + QStringLiteral(".pdf"));
    // Closing the page before the next kind makes OpenPage show a fresh page for it.
    page.close();
  }
}

}  // namespace
