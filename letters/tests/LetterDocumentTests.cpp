// The letters as their readers meet them: the RTF document read back by a
// word processor and the printed letter read back from its PDF, both against
// the one text of each letter; hostile values, empty pages, a body longer
// than its frame, and the writer's questions, file and failure.
#include "letters/tests/LetterTest.h"
#include "letters/LetterExport.h"
#include "letters/LetterRendering.h"
#include "common/Messages.h"
#include "common/report/ReportOutput.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "shell/ReportPreview.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace domarel;
using namespace domarel::testing;

namespace {

// Dereferences FindLetterKind's result directly, so it must only be given tokens that name an
// existing kind.
const LetterKind& Kind(const char* token) { return *FindLetterKind(QString::fromLatin1(token)); }

// Every input of the page gets a value of its own: "<name>-è€".
void Fill(LetterPage& page) {
  // Each value is the control name without its first three characters, a blank on either side and
  // "-è€" after it: "txtScadenzaLegale" gives " ScadenzaLegale-è€ ". The blanks check that inputs
  // come out trimmed, the two characters check the encoding, and the distinct names show which
  // value landed where.
  for (const LetterField& f : page.spec().fields)
    SetControlText(page.field(QString::fromLatin1(f.control)),
                   QStringLiteral(" ") + QString::fromLatin1(f.control).mid(3) + QStringLiteral("-\u00e8\u20ac "));
}

// Converts every file of a folder with one run of the word processor.
QHash<QString, QString> OfficeTexts(const QString& folder, const QString& outDir, const QString& format) {
  // Keys each converted text by the name of its RTF file, which is the kind's fileName.
  QHash<QString, QString> texts;
  QStringList files;
  // Only the .rtf files of the folder are converted, each one an argument of the same command
  // line.
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.rtf")})) files << QDir(folder).filePath(name);
  QProcess lo;
  // A single headless run converts every file into outDir. -env:UserInstallation gives the
  // converter its own profile from OfficeProfileUrl().
  lo.start(OfficeProgram(), QStringList{QStringLiteral("-env:UserInstallation=") + OfficeProfileUrl(), QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                                        QStringLiteral("--outdir"), outDir} +
                                files);
  // Waits up to 300000 ms, five minutes. The exit status is not checked; a file that was not
  // produced shows up below as a missing entry.
  lo.waitForFinished(300000);
  // The output extension is the part of the filter before the first colon: "txt:Text
  // (encoded):UTF8" gives "txt", while "html" stays "html".
  const QString extension = format.section(u':', 0, 0);
  for (const QString& f : files) {
    QFile out(QDir(outDir).filePath(QFileInfo(f).completeBaseName() + u'.' + extension));
    // A file the converter did not write is skipped. texts.value() then returns an empty string,
    // which the callers' ASSERT_FALSE on isEmpty() catches.
    if (!out.open(QIODevice::ReadOnly)) continue;
    QString text = QString::fromUtf8(out.readAll());
    // U+2006 and U+FEFF are removed from the readback so they cannot break a match with the
    // expected text.
    text.remove(QChar(0x2006));
    text.remove(QChar(0xFEFF));
    texts.insert(QFileInfo(f).fileName(), text);
  }
  return texts;
}

// A text without any blank: a printed line may wrap at a hyphen.
QString Squeezed(QString s) {
  // Both sides of a comparison must be squeezed. Example: "un'azione\ngiudiziaria" and "un'azione
  // giudiziaria" both become "un'azionegiudiziaria".
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s;
}

// The paragraphs of the body, closing included, blanks normalised.
QStringList Expected(const LetterPage& page) {
  // Uses the same LetterBodyPlain as the product code, with the page's own inputs, so the
  // expectation follows the table instead of copying its words. simplified() trims and collapses
  // blanks, as the document lines are read back.
  QStringList out;
  for (const QString& p : LetterBodyPlain(LetterTextOf(QString::fromLatin1(page.spec().token)), page.inputs()))
    out << p.simplified();
  return out;
}

// Joins CAP, town and province into one town line. With bare, the province follows after a blank;
// otherwise it sits in parentheses, as in "CAP Town (Prov)".
QString Town(const LetterPage& page, const char* cap, const char* town, const char* prov, bool bare) {
  return page.input(QString::fromLatin1(cap)) + u' ' + page.input(QString::fromLatin1(town)) +
         (bare ? u' ' + page.input(QString::fromLatin1(prov))
               : QStringLiteral(" (") + page.input(QString::fromLatin1(prov)) + u')');
}

class Documents : public LetterTest {
 protected:
  // Prints the page through its Stampa command into a PDF.
  QString Print(LetterPage& page, const QString& path) {
    // Returns the path it was given, so the call can be passed straight to PdfText or PdfPages.
    ui.printAnswers.push_back(path);
    page.command(QStringLiteral("Stampa"))->click();
    return path;
  }
  // Clicks Esporta, then "Esporta e stampa"; true when the dialog closed.
  bool Export(LetterPage& page) {
    return ExportThrough(page.command(QStringLiteral("Esporta")), QStringLiteral(" Esporta e stampa lettera del Locatore"));
  }
  // The kind's document path in the test folder, the file an export writes.
  QString File(const char* token) const { return folder.file(QString::fromLatin1(Kind(token).fileName)); }
};

TEST_F(Documents, BothRenderingsOfEveryLetterReadAsItsOneText) {
  // Reading the RTF back needs LibreOffice; without it the test is skipped, not failed.
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir work;
  std::map<QString, QStringList> expected;
  std::map<QString, QString> printed, heads, printedPaths;
  // First pass: export and print each letter and record what to expect. All RTF files can then be
  // converted together afterwards, in one run per format.
  for (const char* token : PageTokens()) {
    LetterPage& page = OpenPage(token);
    Fill(page);
    // The two answers are yes to writing and no to opening, the sequence
    // TheWriterAsksWritesAndOffersToOpen checks.
    ui.confirmAnswers = {true, false};
    ASSERT_TRUE(Export(page)) << token;
    // The expectation is taken after the export, from the same page inputs the renderings used.
    expected[QString::fromLatin1(token)] = Expected(page);
    const bool bare = Kind(token).bareTown;
    // Office letters address txtDestinatario and the Dest town fields; the other letters address
    // the tenant's name and residence.
    const bool office = Kind(token).addressee == LetterAddressee::Office;
    const char* name = office ? "txtDestinatario" : "txtConduttore01";
    const char* cap = office ? "txtCapDest" : "txtCapCon01";
    const char* town = office ? "txtComuneDest" : "txtComuneRes";
    const char* prov = office ? "txtProvDest" : "txtProvRes";
    // The document's sender, its addressee, then the same town lines as the print has them.
    heads[QString::fromLatin1(token)] =
        page.input(QStringLiteral("txtLocatore01")) + u'|' + Town(page, "txtCapLoc01", "txtComuneDom", "txtProvDom", bare) +
        u'|' + page.input(QString::fromLatin1(name)) + u'|' + Town(page, cap, town, prov, bare) + u'|' +
        Town(page, "txtCapLoc01", "txtComuneDom", "txtProvDom", false) + u'|' + Town(page, cap, town, prov, false);
    // Each letter prints to its own PDF in the temporary folder, named after its token.
    const QString pdf = Print(page, QDir(work.path()).filePath(QString::fromLatin1(token) + QStringLiteral(".pdf")));
    printed[QString::fromLatin1(token)] = PdfText(pdf);
    printedPaths[QString::fromLatin1(token)] = pdf;
    // When DOMAREL_SHOTS names a folder, the PDF and the RTF are copied there. The old copies are
    // removed first because QFile::copy does not overwrite.
    const QString shots = qEnvironmentVariable("DOMAREL_SHOTS");
    if (!shots.isEmpty()) {
      QFile::remove(shots + QStringLiteral("/repLettera_") + QString::fromLatin1(token) + QStringLiteral(".pdf"));
      QFile::copy(pdf, shots + QStringLiteral("/repLettera_") + QString::fromLatin1(token) + QStringLiteral(".pdf"));
      QFile::remove(shots + u'/' + QString::fromLatin1(Kind(token).fileName));
      QFile::copy(File(token), shots + u'/' + QString::fromLatin1(Kind(token).fileName));
    }
    // With Fill's short values every body fits its frame, so each letter must print on exactly one
    // page.
    EXPECT_EQ(PdfPages(pdf).size(), 1) << token;
    page.close();
  }
  // The text conversion gives lines and words. The HTML one keeps bold and alignment for the
  // checks further down.
  const auto texts = OfficeTexts(folder.path(), work.path(), QStringLiteral("txt:Text (encoded):UTF8"));
  const auto html = OfficeTexts(folder.path(), work.path(), QStringLiteral("html"));
  for (const char* token : PageTokens()) {
    const QString t = QString::fromLatin1(token);
    const LetterKind& kind = Kind(token);
    const QString rtf = texts.value(QString::fromLatin1(kind.fileName));
    ASSERT_FALSE(rtf.isEmpty()) << token;
    const QString doc = rtf.simplified();
    const QString pdf = printed[t].simplified();
    const LetterText& text = LetterTextOf(t);
    // The body, paragraph by paragraph, in both.
    QStringList docLines;
    // Each document line is compared whole after collapsing blanks, so an expected paragraph must
    // come out as a line of its own.
    for (const QString& line : rtf.split(u'\n')) docLines << line.simplified();
    for (const QString& paragraph : expected[t]) {
      EXPECT_TRUE(docLines.contains(paragraph)) << token << ": " << paragraph.toStdString();
      // The PDF may wrap a paragraph anywhere, so its text is compared with all blanks removed.
      EXPECT_TRUE(Squeezed(pdf).contains(Squeezed(paragraph))) << token << ": " << paragraph.toStdString();
    }
    // The blocks: sender, addressee, subject, signature.
    const QStringList head = heads[t].split(u'|');
    // head holds the six fields recorded in the first pass. They are: 0 sender, 1 sender town as
    // the kind writes it, 2 addressee, 3 addressee town likewise, 4 and 5 both towns with the
    // province in parentheses. The document must hold the first four as whole lines.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(docLines.contains(head[i].simplified())) << token << ": " << head[i].toStdString();
    // The print always puts the province in parentheses.
    for (int i : {0, 2, 4, 5}) EXPECT_TRUE(pdf.contains(head[i].simplified())) << token << ": " << head[i].toStdString();
    // The heading, and on the letters to the mayor the town on the next line.
    const qsizetype headingAt = docLines.indexOf(QString::fromUtf8(kind.heading));
    // The heading must be a line of the document, and the line after it must be the addressee's
    // name.
    ASSERT_GE(headingAt, 0) << token;
    EXPECT_EQ(docLines.value(headingAt + 1), head[2].simplified()) << token;
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(kind.heading) + u' ' + head[2].simplified()) ||
                pdf.contains(QString::fromUtf8(kind.heading)))
        << token;
    // The document carries the subject on one line, subject1 and subject2 joined by a blank. The
    // print carries subject1 after "OGGETTO: ".
    EXPECT_TRUE(docLines.contains(text.subject()));
    EXPECT_TRUE(pdf.contains(QStringLiteral("OGGETTO: ") + text.subject1));
    EXPECT_TRUE(docLines.contains(QStringLiteral("FIRMATO: ______________________")));
    EXPECT_EQ(doc.count(QStringLiteral("__________________________________________")), 2) << token;
    EXPECT_TRUE(pdf.contains(QStringLiteral("Firmato: ____________________________")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("RACCOMANDATA A.R.")));
    // Values bold in the body; the fixed text plain.
    const QString h = html.value(QString::fromLatin1(kind.fileName));
    // The body's first value without its "txt" prefix, e.g. "CodContratto-" for a letter opening
    // with the contract reference, must follow a <b> tag in the HTML. The fixed openings must not.
    const QString firstValue = text.controls().front().mid(3) + u'-';
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<b>\\s*") + QRegularExpression::escape(firstValue)).match(h).hasMatch())
        << token;
    EXPECT_FALSE(QRegularExpression(QStringLiteral("<b>\\s*(In riferimento|Il sottoscritto|Io sottoscritto)")).match(h).hasMatch())
        << token;
    // A centred line is centred in both.
    for (const LetterParagraph& p : text.body) {
      // Only centred paragraphs are checked. Their first run is the verb: COMUNICA, DENUNCIA or
      // CHIEDE.
      if (!p.centred) continue;
      const QString verb = p.runs.front().text;
      EXPECT_TRUE(QRegularExpression(QStringLiteral("<p[^>]*align=\"center\"[^>]*>\\s*(<[^>]+>\\s*)*") + verb).match(h).hasMatch())
          << token;
      bool found = false;
      for (const PdfWord& w : PdfWords(printedPaths[t])) {
        if (w.text != verb) continue;
        found = true;
        // The body frame runs from 13 mm to 198 mm of the paper: its middle is 105.5 mm.
        const double middle = (w.box.left() + w.box.right()) / 2 / 72.0 * 25.4;
        // Word boxes are in points: dividing the centre by 72 gives inches and multiplying by 25.4
        // gives millimetres, so about 299 pt is 105.5 mm. The tolerance is 2 mm.
        EXPECT_NEAR(middle, 105.5, 2.0) << token;
      }
      // Each centred verb must be found in the PDF at least once.
      EXPECT_TRUE(found) << token << " " << verb.toStdString();
    }
    if (t == u"esposto") {
      // txtArea is the one value declared plain. Fill gives it "Area-è€", which must appear inside
      // its sentence but never right after a <b>.
      EXPECT_TRUE(doc.contains(QStringLiteral("nell'area Area-\u00e8\u20ac il proprio fabbricato")));
      EXPECT_FALSE(QRegularExpression(QStringLiteral("<b>\\s*Area-")).match(h).hasMatch());
    }
  }
}

// A value to type into a control and what both readbacks must contain afterwards. reads differs
// from value only where a reader changes it.
struct Hostile {
  const char* control;
  QString value;
  QString reads;  // as both readers show it
};

TEST_F(Documents, HostileValuesComeOutLiterallyAndEmptyPagesStayWhole) {
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  // The values carry RTF control words and braces, HTML markup and entities, a bracketed
  // placeholder, a letter outside Latin-1 and a line break. Each must read back as literal text in
  // both renderings.
  const Hostile cases[] = {
      {"txtLocatore01", QStringLiteral("}{\\rtf1 \\par"), QStringLiteral("}{\\rtf1 \\par")},
      {"txtCodContratto", QStringLiteral("<b>&amp;"), QStringLiteral("<b>&amp;")},
      {"txtDataReg", QStringLiteral("[DATE]"), QStringLiteral("[DATE]")},
      {"txtConduttore01", QStringLiteral("\u0141ukasz \u00e0\u20ac"), QStringLiteral("\u0141ukasz \u00e0\u20ac")},
      {"txtUfficioTer", QStringLiteral("Roma\nNord"), QStringLiteral("Roma Nord")},
      {"txtMotivi", QStringLiteral("{\\b0 no}\\"), QStringLiteral("{\\b0 no}\\")},
  };
  QTemporaryDir work;
  LetterPage& page = OpenPage("abitativo");
  for (const Hostile& c : cases) SetControlText(page.field(QString::fromLatin1(c.control)), c.value);
  ui.confirmAnswers = {true, false};
  ASSERT_TRUE(Export(page));
  // Printing after the export gives both renderings from the same inputs.
  const QString pdf = PdfText(Print(page, QDir(work.path()).filePath(QStringLiteral("h.pdf")))).simplified();
  // An empty page of another letter.
  LetterPage& empty = OpenPage("riparazioni");
  // The riparazioni page is left untouched, so every one of its values is empty.
  ui.confirmAnswers = {true, false};
  ASSERT_TRUE(Export(empty));
  const QString emptyPdf = PdfText(Print(empty, QDir(work.path()).filePath(QStringLiteral("e.pdf")))).simplified();
  // One conversion covers both exported letters, since both were written to the test folder.
  const auto texts = OfficeTexts(folder.path(), work.path(), QStringLiteral("txt:Text (encoded):UTF8"));
  const QString doc = texts.value(QString::fromLatin1(Kind("abitativo").fileName)).simplified();
  ASSERT_FALSE(doc.isEmpty());
  // Both texts are simplified, so the line break typed in txtUfficioTer reads back as the single
  // blank of "Roma Nord".
  for (const Hostile& c : cases) {
    EXPECT_TRUE(doc.contains(c.reads)) << c.control;
    EXPECT_TRUE(pdf.contains(c.reads)) << c.control;
  }
  EXPECT_TRUE(doc.contains(QStringLiteral("FIRMATO:")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("Firmato:")));
  // The empty letter: every fixed text, empty values, the signature.
  const QString emptyDoc = texts.value(QString::fromLatin1(Kind("riparazioni").fileName)).simplified();
  const LetterText& text = LetterTextOf(QStringLiteral("riparazioni"));
  // The expected paragraphs come from inputs that return an empty string for every control, as on
  // an untouched page.
  for (const QString& paragraph : LetterBodyPlain(text, [](const QString&) { return QString(); })) {
    EXPECT_TRUE(emptyDoc.contains(paragraph.simplified())) << paragraph.toStdString();
    EXPECT_TRUE(Squeezed(emptyPdf).contains(Squeezed(paragraph))) << paragraph.toStdString();
  }
  EXPECT_TRUE(emptyDoc.contains(QStringLiteral("FIRMATO:")));
  // Today's date must appear as dd/MM/yyyy between ", " and a full stop even when the page is
  // empty.
  EXPECT_TRUE(emptyPdf.contains(QStringLiteral(", ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + u'.'));
  // An empty province still prints its parentheses, giving " () ".
  EXPECT_TRUE(emptyPdf.contains(QStringLiteral(" () ")));
}

TEST_F(Documents, HostileValuesOnTheOfficeLettersAndAllEmptyPages) {
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  const Hostile cases[] = {
      {"txtDestinatario", QStringLiteral("}{\\rtf1 \\par"), QStringLiteral("}{\\rtf1 \\par")},
      {"txtArea", QStringLiteral("<b>&amp; \u0141ukasz"), QStringLiteral("<b>&amp; \u0141ukasz")},
      {"txtMotivi", QStringLiteral("{\\b0 [DATE]}"), QStringLiteral("{\\b0 [DATE]}")},
  };
  QTemporaryDir work;
  // esposto carries the one plain value, txtArea, so hostile text there checks the plain path as
  // well as the bold one.
  LetterPage& page = OpenPage("esposto");
  for (const Hostile& c : cases) SetControlText(page.field(QString::fromLatin1(c.control)), c.value);
  ui.confirmAnswers = {true, false};
  ASSERT_TRUE(Export(page));
  const QString pdf = PdfText(Print(page, QDir(work.path()).filePath(QStringLiteral("h.pdf")))).simplified();
  LetterPage& difetti = OpenPage("difetti");
  // One value mixing the markup of both formats with a letter outside Latin-1, typed into the
  // defects field.
  SetControlText(difetti.field(QStringLiteral("txtVizi")), QStringLiteral("<b>&amp; }{\\rtf1 \\par \u0141ukasz"));
  ui.confirmAnswers = {true, false};
  ASSERT_TRUE(Export(difetti));
  const QString difettiPdf = PdfText(Print(difetti, QDir(work.path()).filePath(QStringLiteral("d.pdf")))).simplified();
  // Every other office letter from an empty page.
  std::map<QString, QString> emptyPdf;
  // Each of these is exported and printed from an untouched page.
  for (const char* token : {"locazione", "nonlocazione", "certificato"}) {
    LetterPage& empty = OpenPage(token);
    ui.confirmAnswers = {true, false};
    ASSERT_TRUE(Export(empty));
    emptyPdf[QString::fromLatin1(token)] =
        PdfText(Print(empty, QDir(work.path()).filePath(QString::fromLatin1(token) + QStringLiteral(".pdf"))));
  }
  const auto texts = OfficeTexts(folder.path(), work.path(), QStringLiteral("txt:Text (encoded):UTF8"));
  const QString doc = texts.value(QString::fromLatin1(Kind("esposto").fileName)).simplified();
  ASSERT_FALSE(doc.isEmpty());
  for (const Hostile& c : cases) {
    EXPECT_TRUE(doc.contains(c.reads)) << c.control;
    EXPECT_TRUE(pdf.contains(c.reads)) << c.control;
  }
  const QString vizi = QStringLiteral("<b>&amp; }{\\rtf1 \\par \u0141ukasz");
  // This check uses the unsimplified text, so the value must read back with its blanks exactly as
  // typed.
  EXPECT_TRUE(texts.value(QString::fromLatin1(Kind("difetti").fileName)).contains(vizi));
  EXPECT_TRUE(difettiPdf.contains(vizi));
  for (const auto& [token, printedText] : emptyPdf) {
    const QString emptyDoc = texts.value(QString::fromLatin1(FindLetterKind(token)->fileName)).simplified();
    const LetterText& text = LetterTextOf(token);
    // As for riparazioni, every fixed text must survive with its values empty, in both renderings.
    for (const QString& paragraph : LetterBodyPlain(text, [](const QString&) { return QString(); })) {
      EXPECT_TRUE(emptyDoc.contains(paragraph.simplified())) << token.toStdString() << ": " << paragraph.toStdString();
      EXPECT_TRUE(Squeezed(printedText).contains(Squeezed(paragraph))) << token.toStdString();
    }
    EXPECT_TRUE(emptyDoc.contains(QStringLiteral("FIRMATO:")));
    EXPECT_TRUE(printedText.contains(QStringLiteral("Firmato:")));
  }
}

TEST_F(Documents, TheUnlimitedDefectsGoOnToASecondPage) {
  LetterPage& page = OpenPage("difetti");
  QString defects;
  // 150 entries of about 34 characters each make a body of over 5000 characters, far taller than
  // its frame. Printing alone is enough here, without any export.
  for (int i = 0; i < 150; ++i) defects += QStringLiteral("difetto numero %1 del fabbricato; ").arg(i);
  SetControlText(page.field(QStringLiteral("txtVizi")), defects);
  QTemporaryDir work;
  const QStringList pages = PdfPages(Print(page, QDir(work.path()).filePath(QStringLiteral("vizi.pdf"))));
  // Exactly two pages: the body continues once, and both the last entry and the signature land on
  // the second page.
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Firmato:")));
  EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("difetto numero 149 del fabbricato;")));
}

TEST_F(Documents, ABodyTallerThanItsFrameGoesOnToASecondPageWithItsSignature) {
  LetterPage& page = OpenPage("nonabitativo");
  // The report prepared straight from the empty page fits one page, the baseline for the growth
  // below.
  report::PreparedReport one = page.repLettera().prepare();
  EXPECT_EQ(one.pages.size(), 1u);
  QString reasons;
  // 120 reasons of about 31 characters each push the body past its frame.
  for (int i = 0; i < 120; ++i) reasons += QStringLiteral("motivo numero %1 del rilascio; ").arg(i);
  SetControlText(page.field(QStringLiteral("txtMotivi")), reasons);
  QTemporaryDir work;
  const QString pdf = Print(page, QDir(work.path()).filePath(QStringLiteral("long.pdf")));
  const QStringList pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 2);
  // The "RACCOMANDATA A.R." block must be on the first page and the signature on the second.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("RACCOMANDATA A.R.")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Firmato:")));
  EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("motivo numero 119 del rilascio;")));
  // The preview shows the same two pages.
  int previewPages = 0;
  // The script runs on the preview dialog and records its page count, so the preview must paginate
  // as the print does.
  ui.dialogScripts.push_back([&](QDialog& d) { previewPages = static_cast<TReportPreview&>(d).pageCount(); });
  page.command(QStringLiteral("Anteprima"))->click();
  EXPECT_EQ(previewPages, 2);
}

TEST_F(Documents, TheWriterAsksWritesAndOffersToOpen) {
  LetterPage& page = OpenPage("disdetta");
  Fill(page);
  // Declining the first question still closes the dialog, but no file is written and only the ask
  // was shown.
  ui.confirmAnswers = {false};
  EXPECT_TRUE(Export(page));
  EXPECT_FALSE(QFile::exists(File("disdetta")));
  EXPECT_EQ(ui.confirmations, QStringList{kLetterExportAsk});

  ui.clear();
  // Yes to writing, no to opening: the file is written, nothing is opened and the last
  // confirmation reports completion.
  ui.confirmAnswers = {true, false};
  EXPECT_TRUE(Export(page));
  const QByteArray doc = ReadAll(File("disdetta"));
  // The RTF declares code page 1252 and language 1040 (Italian), with Verdana as font 0.
  EXPECT_TRUE(doc.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"));
  EXPECT_TRUE(doc.endsWith("\\par \\cf0\\b0\\f2\\fs16\\par }"));
  // The whole document is one line, with no CR or LF byte anywhere.
  EXPECT_FALSE(doc.contains('\n') || doc.contains('\r'));
  // In code page 1252, è is byte E8 and € byte 80, so the bold value reads \'e8\'80 inside its {\b
  // ...} group. The blanks Fill added are trimmed away.
  EXPECT_TRUE(doc.contains("{\\b ScadenzaLegale-\\'e8\\'80}"));  // a value: its text, escaped
  EXPECT_TRUE(doc.contains("qualit\\'e0 di Conduttore"));  // the fixed text keeps its escapes
  EXPECT_TRUE(ui.opened.empty());
  EXPECT_EQ(ui.confirmations.back(), kLetterExportDone);

  ui.clear();
  // Yes to both questions: the file is opened by its local URL and no message box appears.
  ui.confirmAnswers = {true, true};
  EXPECT_TRUE(Export(page));
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened.front(), QUrl::fromLocalFile(File("disdetta")));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Documents, AnUnknownTokenLeavesTheDialogOpenAndAFailedWriteKeepsTheOldDocument) {
  LetterPage& page = OpenPage("prelazione");
  // The tokens differ in case, are empty, or name no letter. Pressing Stampa must leave the dialog
  // open, and Annulla then closes it.
  for (const char* token : {"Prelazione", "", "avvio", "con_abitativo"}) {
    bool open = false;
    ui.dialogScripts.push_back([&](QDialog& d) {
      static_cast<TfrmStampaLettera&>(d).btnStampa->click();
      open = d.isVisible();
      static_cast<TfrmStampaLettera&>(d).btnAnnulla->click();
    });
    OpenLetterExport(&page, QString::fromLatin1(token));
    EXPECT_TRUE(open) << token;
  }
  // None of those attempts reached a confirmation.
  EXPECT_TRUE(ui.confirmations.isEmpty());
  // An old document is written first, so the check below can tell whether a failed export touched
  // it.
  ASSERT_TRUE(WriteAll(File("prelazione"), "{\\rtf1 vecchia}"));
  ReadOnlyGuard guard(folder.path());
  // Where the folder cannot be made read-only, the remaining checks are skipped.
  if (!guard.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  ui.confirmAnswers = {true, true};
  EXPECT_TRUE(Export(page));
  // The failure shows one plain message box after only the first confirmation, and the file still
  // holds its old bytes.
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
  EXPECT_EQ(ui.last().text, msg::kDocumentFailure);
  EXPECT_EQ(ui.confirmations.size(), 1);
  EXPECT_EQ(ReadAll(File("prelazione")), QByteArray("{\\rtf1 vecchia}"));
}

}  // namespace
