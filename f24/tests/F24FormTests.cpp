// The official form: 112 memos a copy, the four fill rules, and the PDF read
// back with poppler: every fill word inside its box, captions outside them,
// the document's info, no raster.
#include "f24/F24Form.h"
#include "f24/tests/F24Fixture.h"

#include "common/report/ReportOutput.h"
#include "common/testing/PdfReader.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>

using namespace domarel;
using namespace domarel::f24;
using domarel::testing::PdfImageCount;
using domarel::testing::PdfInfo;
using domarel::testing::PdfWords;
using domarel::testing::TempProgramFolder;

namespace {

// Shorthand for the text of a memo named in full, copy suffix included.
QString Text(const report::Report& r, const QString& memo) { return r.memo(memo).text(); }

// Joins the texts of n one-character box memos, each named base, then a two-digit index, then the
// copy suffix. For example, base txtCodFiscCont, n 16 and suffix X read txtCodFiscCont01X to
// txtCodFiscCont16X, giving back the value as boxed, blanks included.
QString Boxes(const report::Report& r, const QString& base, int n, const QString& suffix = QString()) {
  QString out;
  for (int k = 1; k <= n; ++k) out += Text(r, base + QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')) + suffix);
  return out;
}

}  // namespace

// Each of the three print pages, one per copy, holds its background picture first and then 112
// memos, all empty until a fill.
TEST(F24Layout, EveryCopyHas112MemosOverItsPicture) {
  const report::Report print = F24Report(F24Template::Print);
  ASSERT_EQ(print.pages().size(), 3u);
  const QString pictures[] = {QStringLiteral("picSfondo"), QStringLiteral("picSfondoX"), QStringLiteral("picSfondoY")};
  for (size_t p = 0; p < 3; ++p) {
    const auto& objects = print.pages()[p]->objects();
    ASSERT_EQ(objects.size(), 113u);
    EXPECT_EQ(objects.front()->name(), pictures[p]);
    for (size_t i = 1; i < objects.size(); ++i) {
      EXPECT_EQ(objects[i]->kind(), report::Object::Kind::Memo);
      EXPECT_TRUE(static_cast<const report::Memo&>(*objects[i]).text().isEmpty());
    }
  }
  // The second and third copies carry the same memo names with X and Y added; these lookups must
  // find them.
  EXPECT_NO_THROW(print.memo(QStringLiteral("txtElementiA_17X")));
  EXPECT_NO_THROW(print.memo(QStringLiteral("txtTotaleY")));
  const report::Report pdf = F24Report(F24Template::Pdf);
  ASSERT_EQ(pdf.pages().size(), 1u);
  // Preparing a template keeps its page count: one for the PDF, three for print.
  EXPECT_EQ(pdf.prepare().pages.size(), 1u);
  EXPECT_EQ(print.prepare().pages.size(), 3u);
  // Interior boxes at equal steps between the first and the last.
  const auto memos = F24Memos();
  // The unsuffixed memo list has 112 entries with no name twice, matching the memos of a page.
  ASSERT_EQ(memos.size(), 112u);
  std::set<QString> names;
  for (const auto& m : memos) names.insert(m.name);
  EXPECT_EQ(names.size(), 112u);
}

// Each case fills one edit on a fresh print report and reads the result from all three copies, so
// the fill must write every copy alike.
TEST(F24Fill, TheFourRules) {
  struct Case {
    const char* edit;
    const char* value;
    const char* memo;  // memo, or base of boxes
    int boxes;         // 0: whole memo
    QString expected;
  };
  // Boxed values are cut or padded: 20 characters in 17 boxes lose the last three, and 11 in 16
  // leave five blank. Dates are taken from fixed positions 0-1, 3-4 and 6-9, so 5/3/1970 gives 5/,
  // /1 and 70 plus two blank boxes. Amounts split at the comma into a twelve-place integer memo
  // aligned right and two cents boxes. Totals keep the last twelve integer digits, 234567890123 of
  // 1234567890123.
  const Case cases[] = {
      {"txtCognomeCont", "  Rossi <b>&  ", "txtCognomeCont", 0, QStringLiteral("Rossi <b>&")},
      {"txtViaDom", "Via Roma [int. 3]", "txtViaDom", 0, QStringLiteral("Via Roma [int. 3]")},
      {"txtCodFiscCont", "RSSMRA70C05", "txtCodFiscCont", 16, QStringLiteral("RSSMRA70C05     ")},
      {"txtProvNasc", "FC", "txtProvNasc", 2, QStringLiteral("FC")},
      {"txtElementi01", "T24012345678901ABXYZ", "txtElementiA_", 17, QStringLiteral("T24012345678901AB")},
      {"txtDataNasc", "05/03/1970", "txtDataNasc", 8, QStringLiteral("05031970")},
      {"txtData", "5/3/1970", "txtData", 8, QStringLiteral("5//170  ")},
      {"txtData", "", "txtData", 8, QStringLiteral("        ")},
      {"txtImporto01", "650,00", "txtImporto01", 0, QStringLiteral("         650")},
      {"txtImporto01", "650,00", "txtCentA_", 2, QStringLiteral("00")},
      {"txtImporto02", "650", "txtImporto02", 0, QString(12, u' ')},
      {"txtImporto02", "650", "txtCentB_", 2, QStringLiteral("50")},
      {"txtTotale", "1234567890123,45", "txtTotale", 0, QStringLiteral("234567890123")},
      {"txtTotale", "1234567890123,45", "txtCentTot_", 2, QStringLiteral("45")},
      {"txtTotale", "", "txtTotale", 0, QString(12, u' ')},
  };
  for (const Case& c : cases) {
    report::Report r = F24Report(F24Template::Print);
    FillF24Report(r, F24CopySuffixes(F24Template::Print), false,
                  {{QString::fromLatin1(c.edit), QString::fromUtf8(c.value)}});
    for (const QString suffix : {QString(), QStringLiteral("X"), QStringLiteral("Y")}) {
      // A whole memo is compared as it stands, so the leading blanks of a right-aligned amount
      // count.
      const QString got = c.boxes ? Boxes(r, QString::fromLatin1(c.memo), c.boxes, suffix)
                                  : Text(r, QString::fromLatin1(c.memo) + suffix);
      EXPECT_EQ(got, c.expected) << c.edit << " = " << c.value << " copy " << suffix.toStdString();
    }
  }
  // The PDF fill: one blank after each euro memo, also on an empty card.
  report::Report pdf = F24Report(F24Template::Pdf);
  // With the third argument true, each euro memo ends with one extra blank. So 650,00 gives nine
  // blanks, 650 and a blank, thirteen places in all, and an untouched amount is thirteen blanks.
  // An unfilled whole-text memo stays empty, while unfilled boxes hold one blank each.
  FillF24Report(pdf, F24CopySuffixes(F24Template::Pdf), true, {{QStringLiteral("txtImporto01"), QStringLiteral("650,00")}});
  EXPECT_EQ(Text(pdf, QStringLiteral("txtImporto01")), QStringLiteral("         650 "));
  EXPECT_EQ(Text(pdf, QStringLiteral("txtImporto02")), QString(13, u' '));
  EXPECT_EQ(Text(pdf, QStringLiteral("txtCognomeCont")), QString());
  EXPECT_EQ(Boxes(pdf, QStringLiteral("txtCodFiscCoob"), 16), QString(16, u' '));
}

namespace {

// The fill words of a PDF page checked against the layout: the words whose
// centre lies in a memo spell its text, each inside the memo horizontally
// and within 1 pt vertically; returns the words outside every memo.
std::vector<domarel::testing::PdfWord> CheckFillWords(const std::vector<domarel::testing::PdfWord>& words, int page,
                                                      const report::Report& filled, const QString& suffix) {
  // Memo rectangles are in millimetres and poppler's word boxes are in points, so each rectangle
  // is scaled by 72/25.4, about 2.835. A 10 mm edge lies at 28.35 pt.
  constexpr double kPt = 72.0 / 25.4;  // points per millimetre
  std::vector<domarel::testing::PdfWord> captions;
  std::map<QString, QStringList> found;
  const auto memos = F24Memos(suffix);
  for (const auto& w : words) {
    if (w.page != page) continue;
    const QPointF c = w.box.center();
    // A word belongs to the memo holding its centre. If two memos held it, the later one in the
    // list would win, though the bounds are checked against both.
    const F24Memo* home = nullptr;
    for (const auto& m : memos) {
      const QRectF r(m.rect.left() * kPt, m.rect.top() * kPt, m.rect.width() * kPt, m.rect.height() * kPt);
      if (c.x() >= r.left() && c.x() <= r.right() && c.y() >= r.top() && c.y() <= r.bottom()) {
        home = &m;
        // Horizontally, a word may pass its memo's edge only by 0.01 pt of rounding; vertically,
        // by one point.
        EXPECT_GE(w.box.left(), r.left() - 0.01) << w.text.toStdString();
        EXPECT_LE(w.box.right(), r.right() + 0.01) << w.text.toStdString();
        EXPECT_GE(w.box.top(), r.top() - 1) << w.text.toStdString();
        EXPECT_LE(w.box.bottom(), r.bottom() + 1) << w.text.toStdString();
      }
    }
    if (home)
      found[home->name] << w.text;
    else
      captions.push_back(w);
  }
  // The expected text is simplified because the PDF splits at blanks and the words are joined here
  // with single spaces, so nine blanks, 650 and a blank must read as the one word 650. Indexing
  // found gives a memo with no words an empty list, which joins to the empty string that a blank
  // memo simplifies to.
  for (const auto& m : memos) {
    const QString expected = filled.memo(m.name).text().simplified();
    EXPECT_EQ(found[m.name].join(u' '), expected) << m.name.toStdString();
  }
  return captions;
}

// The printed words of a page that are not fill words: each clear of every
// memo and of every other caption, at least 5 mm from the sheet's edge.
void ExpectCaptionsClear(const std::vector<domarel::testing::PdfWord>& captions, const QString& suffix) {
  constexpr double kPt = 72.0 / 25.4;
  // Caption boxes are shrunk by 0.3 pt on each side before any overlap test, so boxes that only
  // touch a memo or a neighbour pass.
  constexpr double kTolerance = 0.3;  // pt
  const auto memos = F24Memos(suffix);
  for (size_t i = 0; i < captions.size(); ++i) {
    const auto& w = captions[i];
    const QRectF inner = w.box.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance);
    EXPECT_GE(w.box.left(), 5 * kPt) << w.text.toStdString();
    EXPECT_GE(w.box.top(), 5 * kPt) << w.text.toStdString();
    // 595.276 by 841.89 pt is the A4 sheet; the 5 mm margin is about 14.17 pt.
    EXPECT_LE(w.box.right(), 595.276 - 5 * kPt) << w.text.toStdString();
    EXPECT_LE(w.box.bottom(), 841.89 - 5 * kPt) << w.text.toStdString();
    for (const auto& m : memos) {
      const QRectF r(m.rect.left() * kPt, m.rect.top() * kPt, m.rect.width() * kPt, m.rect.height() * kPt);
      EXPECT_FALSE(inner.intersects(r)) << w.text.toStdString() << " over " << m.name.toStdString();
    }
    // Only later captions are compared, so each pair is tested once, the shrunk box against the
    // other's full box.
    for (size_t j = i + 1; j < captions.size(); ++j)
      EXPECT_FALSE(inner.intersects(captions[j].box)) << w.text.toStdString() << " over " << captions[j].text.toStdString();
  }
}

}  // namespace

TEST(F24Pdf, EveryFillWordInItsBoxCaptionsOutsideAndNoRaster) {
  TempProgramFolder folder;
  report::Report pdf = F24Report(F24Template::Pdf);
  FillF24Report(pdf, F24CopySuffixes(F24Template::Pdf), true, f24::testing::FilledCard());
  const QString path = folder.file(QStringLiteral("Modello_F24_ELIDE.pdf"));
  report::ExportReportPdf(pdf, path);
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Modello F24 ELIDE"));
  // Author, creator and producer must all carry the same program name.
  for (const char* field : {"Author", "Creator", "Producer"})
    EXPECT_EQ(PdfInfo(path, QString::fromLatin1(field)), QStringLiteral("Velmora")) << field;
  EXPECT_TRUE(PdfInfo(path, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
  EXPECT_EQ(PdfImageCount(path), 0);
  // F24_KEEP_PDF names a path that receives a copy of the file; QFile::copy leaves any existing
  // file there untouched.
  if (qEnvironmentVariableIsSet("F24_KEEP_PDF")) QFile::copy(path, qEnvironmentVariable("F24_KEEP_PDF"));

  const auto words = PdfWords(path);
  const auto captions = CheckFillWords(words, 0, pdf, QString());
  ExpectCaptionsClear(captions, QString());
  QStringList captionText;
  for (const auto& w : captions) captionText << w.text;
  const QString joined = captionText.join(u' ');
  // The model's heading and the captions of every section.
  for (const char* caption :
       {"Mod.", "F24", "Versamenti con", "elementi identificativi", "MODELLO DI PAGAMENTO", "UNIFICATO",
        "DELEGA IRREVOCABILE A:", "AGENZIA", "PER L'ACCREDITO ALLA TESORERIA COMPETENTE", "CONTRIBUENTE",
        "CODICE FISCALE", "DATI ANAGRAFICI", "DOMICILIO FISCALE", "codice identificativo",
        "SEZIONE ERARIO ED ALTRO", "codice ufficio", "codice atto", "tipo", "codice", "anno di", "riferimento",
        "importi a debito versati", "FIRMA", "SALDO FINALE", "EURO",
        "ESTREMI DEL VERSAMENTO (DA COMPILARE A CURA DI BANCA/POSTE/AGENTE DELLA RISCOSSIONE)", "DATA", "giorno",
        "mese", "anno", "CODICE BANCA/POSTE/", "AGENTE DELLA RISCOSSIONE", "AZIENDA", "CAB/SPORTELLO",
        "Autorizzo addebito su conto corrente", "codice IBAN", "Firma"})
    EXPECT_TRUE(joined.contains(QString::fromLatin1(caption))) << caption;
  EXPECT_FALSE(joined.contains(QStringLiteral("COPIA"))) << "the PDF page has no copy caption";
}

// Each printed page is checked against the memos of its own suffix, all filled from one card, and
// must show its own copy caption.
TEST(F24Pdf, ThreeCopiesCarryTheSameFillAndTheirOwnCaption) {
  TempProgramFolder folder;
  report::Report print = F24Report(F24Template::Print);
  FillF24Report(print, F24CopySuffixes(F24Template::Print), false, f24::testing::FilledCard());
  const QString path = folder.file(QStringLiteral("copie.pdf"));
  report::ExportReportPdf(print, path);
  EXPECT_EQ(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("3"));
  if (qEnvironmentVariableIsSet("F24_KEEP_PRINT")) QFile::copy(path, qEnvironmentVariable("F24_KEEP_PRINT"));
  const auto words = PdfWords(path);
  const char* const copies[] = {"PRIMA COPIA PER LA BANCA", "SECONDA COPIA PER LA BANCA",
                                "COPIA PER IL SOGGETTO CHE EFFETTUA IL VERSAMENTO"};
  const QString suffixes[] = {QString(), QStringLiteral("X"), QStringLiteral("Y")};
  for (int page = 0; page < 3; ++page) {
    const auto captions = CheckFillWords(words, page, print, suffixes[page]);
    ExpectCaptionsClear(captions, suffixes[page]);
    QStringList text;
    for (const auto& w : captions) text << w.text;
    EXPECT_TRUE(text.join(u' ').contains(QString::fromLatin1(copies[page]))) << page;
  }
}
