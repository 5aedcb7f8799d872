/*
 * Turns a letter kind and its inputs into either a report layout (FillLetterReport) or an RTF
 * document (ComposeLetterRtf). Both look up the kind's printed text by token, then write the
 * sender block, the kind's heading, the addressee block picked by AddresseeOf, the place and date,
 * the subject and the body. Inputs are read through the LetterInputs callable by control name, so
 * the names here must match the page field lists. In the body, a run flagged as a value holds a
 * control name and is replaced by that input.
 */
#include "LetterRendering.h"

#include <algorithm>

namespace domarel {
namespace {

using report::HAlign;
using report::Memo;
using report::TextRun;
using report::VAlign;

// The controls of the addressee block: name, street, postcode, town, province.
struct AddresseeControls {
  const char* name;
  const char* street;
  const char* postcode;
  const char* town;
  const char* province;
};

// Office kinds read the addressee controls of the Office block. Any other addressee value reads
// the tenant controls.
AddresseeControls AddresseeOf(const LetterKind& kind) {
  if (kind.addressee == LetterAddressee::Office)
    return {"txtDestinatario", "txtViaDest", "txtCapDest", "txtComuneDest", "txtProvDest"};
  return {"txtConduttore01", "txtViaRes", "txtCapCon01", "txtComuneRes", "txtProvRes"};
}

// Joins three inputs as "postcode town (province)", so "20100", "Milano" and "MI" give "20100
// Milano (MI)". An empty province still prints "()".
QString Town(const LetterInputs& in, const char* postcode, const char* town, const char* province) {
  return in(QString::fromLatin1(postcode)) + u' ' + in(QString::fromLatin1(town)) + QStringLiteral(" (") +
         in(QString::fromLatin1(province)) + u')';
}

// A single unwrapped, vertically centred memo. Callers change alignment afterwards where needed,
// as the second subject line does with top alignment.
Memo& Line(report::Container& page, const QString& name, double left, double top, double width, double height,
           double points, bool bold = false) {
  Memo& m = page.addMemo(name, QRectF(left, top, width, height));
  m.font.pointSize = points;
  m.font.bold = bold;
  m.wordWrap = false;
  m.vAlign = VAlign::Centre;
  return m;
}

// The height of the heading band. Everything placed in it must end above this, and the lowest item
// is the separator at 83.6.
constexpr double kBodyTop = 89.0;
// The minimum body height. The band grows past it when the measured text needs more room.
constexpr double kBodyHeight = 185.8;

}  // namespace

report::Report FillLetterReport(const LetterKind& kind, const LetterInputs& in) {
  const LetterText& text = LetterTextOf(QString::fromLatin1(kind.token));
  report::Report r(QStringLiteral("repLettera"));
  r.info.name = QStringLiteral("Lettera del Locatore");
  r.info.title = QString::fromUtf8(kind.title);
  r.info.creator = QStringLiteral("Domarel 4.0");
  r.info.producer = QStringLiteral("Domarel 4.0");
  r.page.orientation = QPageLayout::Portrait;
  report::Band& head = r.addBand(QStringLiteral("bndIntestazione"), report::BandKind::ReportTitle, kBodyTop);
  // The framed box sits one unit outside the title memo at 128, 3, sized 59 by 6, on every side.
  report::Shape& mark = head.addShape(QStringLiteral("shpRaccomandataAR"), QRectF(127.0, 2.0, 61.0, 8.0));
  mark.frameWidth = 0.3;
  Memo& raccomandata = Line(head, QStringLiteral("titRaccomandataAR"), 128.0, 3.0, 59.0, 6.0, 10, true);
  raccomandata.hAlign = HAlign::Centre;
  raccomandata.setText(QStringLiteral("RACCOMANDATA A.R."));

  Line(head, QStringLiteral("txtLocatore"), 3.0, 3.0, 122.0, 5.6, 10).setText(in(QStringLiteral("txtLocatore01")));
  Line(head, QStringLiteral("txtIndirizzoLoc"), 3.0, 8.8, 186.0, 5.6, 10).setText(in(QStringLiteral("txtViaDom")));
  Line(head, QStringLiteral("txtComuneLoc"), 3.0, 14.6, 186.0, 5.6, 10)
      .setText(Town(in, "txtCapLoc01", "txtComuneDom", "txtProvDom"));
  const struct {
    const char* caption;
    const char* captionText;
    const char* memo;
    const char* control;
    double top;
  } phones[] = {{"titTelCasa", "Tel. casa:", "txtTelCasa", "txtTelCasaLoc01", 21.0},
                {"titTelUff", "Tel. ufficio:", "txtTelUff", "txtTelUffLoc01", 25.0},
                {"titTelCel", "Tel. cellulare:", "txtTelCel", "txtTelCelLoc01", 29.0}};
  // Three caption and value pairs in 8 point, four units apart at 21, 25 and 29.
  for (const auto& p : phones) {
    Line(head, QString::fromLatin1(p.caption), 3.0, p.top, 23.0, 4.2, 8).setText(QString::fromLatin1(p.captionText));
    Line(head, QString::fromLatin1(p.memo), 27.0, p.top, 120.0, 4.2, 8).setText(in(QString::fromLatin1(p.control)));
  }
  // The width comes from the kind, so longer headings such as the mayor caption can get a wider
  // memo.
  Line(head, QStringLiteral("titSpettabile"), 80.0, 33.0, kind.headingWidth, 5.6, 10, true)
      .setText(QString::fromUtf8(kind.heading));
  const AddresseeControls a = AddresseeOf(kind);
  const bool office = kind.addressee == LetterAddressee::Office;
  // The memo names differ by addressee, but the text always comes from the controls that
  // AddresseeOf picked.
  Line(head, office ? QStringLiteral("txtDestinatario") : QStringLiteral("txtConduttore"), 84.0, 39.0, 105.0, 5.8, 10)
      .setText(in(QString::fromLatin1(a.name)));
  Line(head, office ? QStringLiteral("txtViaDest") : QStringLiteral("txtIndirizzoCon"), 84.0, 45.2, 105.0, 5.8, 10)
      .setText(in(QString::fromLatin1(a.street)));
  Line(head, office ? QStringLiteral("txtComuneDest") : QStringLiteral("txtComuneCon"), 84.0, 51.2, 105.0, 5.8, 10)
      .setText(Town(in, a.postcode, a.town, a.province));
  Line(head, QStringLiteral("txtLuogo"), 84.0, 60.0, 105.0, 5.8, 10, true)
      .setText(in(QStringLiteral("txtLuogo")) + QStringLiteral(", ") + in(QStringLiteral("txtData")) + u'.');

  // A two-line subject moves the label and first line up to 71.4, adds a second line at 77 and
  // drops the lower separator from 79.6 to 83.6.
  const bool two = kind.twoLineSubject;
  head.addLine(QStringLiteral("linSepara02"), 0.0, 70.0, 190.0).width = 0.3;
  Line(head, QStringLiteral("titOggetto"), 3.0, two ? 71.4 : 72.0, 24.0, 5.6, 10).setText(QStringLiteral("OGGETTO:"));
  Line(head, QStringLiteral("txtOggetto01"), 30.0, two ? 71.4 : 72.0, 159.0, 5.6, 10, true).setText(text.subject1);
  if (two) {
    Memo& second = Line(head, QStringLiteral("txtOggetto02"), 30.0, 77.0, 159.0, 5.6, 10, true);
    second.vAlign = VAlign::Top;
    second.setText(text.subject2);
  }
  head.addLine(QStringLiteral("linSepara01"), 0.0, two ? 83.6 : 79.6, 190.0).width = 0.3;

  // The body: every value a bold run of its own, never read as markup.
  std::vector<TextRun> runs;
  std::vector<HAlign> aligns;
  // Each paragraph's runs are followed by "\n\n", so every text paragraph is followed by an empty
  // one.
  for (std::size_t i = 0; i < text.body.size(); ++i) {
    const LetterParagraph& p = text.body[i];
    for (const LetterRun& run : p.runs)
      runs.push_back(run.value ? TextRun{in(run.text), run.bold} : TextRun{run.text});
    runs.push_back({QStringLiteral("\n\n")});
  }
  // Four line breaks, then kSignatureIndent spaces, put the bold signature below the closing and
  // to its right.
  runs.push_back({text.closing + QStringLiteral("\n\n\n\n") + QString(kSignatureIndent, u' ')});
  runs.push_back({QString::fromLatin1(kPrintedSignature), true});

  // This memo only measures. It gets the same font size and runs as the real one, so
  // MemoTextHeight matches what the band will print.
  Memo body(QStringLiteral("txtCorpo"), QRectF(3.0, 0.0, 185.0, kBodyHeight));
  body.font.pointSize = 11;
  body.setRuns(runs);
  const double needed = report::MemoTextHeight(body);
  report::Band& band = r.addBand(QStringLiteral("bndCorpo"), report::BandKind::MasterData,
                                 std::max(kBodyHeight, needed));
  Memo& corpo = band.addMemo(QStringLiteral("txtCorpo"), QRectF(3.0, 0.0, 185.0, std::max(kBodyHeight, needed)));
  corpo.font.pointSize = 11;
  // The runs are moved only now, after the measuring memo has finished with them.
  corpo.setRuns(std::move(runs));
  for (std::size_t i = 0; i < text.body.size(); ++i)
    if (text.body[i].centred) corpo.setParagraphAlign(int(2 * i), HAlign::Centre);
  return r;
}

RtfDocument ComposeLetterRtf(const LetterKind& kind, const LetterInputs& in) {
  const LetterText& text = LetterTextOf(QString::fromLatin1(kind.token));
  // Built once. f0 is the body font, f2 the font switched to just before the end, and f1 is
  // declared but never selected here.
  static const QString kFonts =
      QStringLiteral("{\\f0\\fnil Verdana;}{\\f1\\fnil\\fcharset0 Verdana;}{\\f2\\fnil Tahoma;}");
  RtfDocument d(kFonts);
  const auto v = [&in](const char* control) { return in(QString::fromLatin1(control)); };
  // bareTown drops the parentheses, so the same inputs give "20100 Milano MI" instead of "20100
  // Milano (MI)".
  const auto town = [&](const char* postcode, const char* townName, const char* province) {
    d.value(v(postcode)).fixed(u" ").value(v(townName));
    if (kind.bareTown)
      d.fixed(u" ").value(v(province));
    else
      d.fixed(u" (").value(v(province)).fixed(u")");
  };
  // Fixed pieces carry the RTF control words, and value pieces carry only input text. \fs counts
  // half-points, so \fs20 is 10 point.
  d.fixed(u"\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20 ").value(v("txtLocatore01"));
  d.fixed(u"\\par ").value(v("txtViaDom"));
  d.fixed(u"\\par ");
  town("txtCapLoc01", "txtComuneDom", "txtProvDom");
  d.fixed(u"\\par");
  // \fs16 puts the phone lines in 8 point, as in the report layout.
  d.fixed(u"\\par \\fs16 Tel. casa: \\tab ").value(v("txtTelCasaLoc01"));
  d.fixed(u"\\par Tel. ufficio: \\tab ").value(v("txtTelUffLoc01"));
  d.fixed(u"\\par Tel. cellulare: \\tab ").value(v("txtTelCelLoc01"));
  d.fixed(u"\\par");
  // Six tabs indent the heading, the addressee lines and the place and date.
  const QString tabs = QStringLiteral("\\par \\tab\\tab\\tab\\tab\\tab\\tab ");
  d.fixed(u"\\par \\fs20\\tab\\tab\\tab\\tab\\tab\\tab ").fixed(QString::fromUtf8(kind.heading));
  const AddresseeControls a = AddresseeOf(kind);
  d.fixed(tabs).value(v(a.name));
  d.fixed(tabs).value(v(a.street));
  d.fixed(tabs);
  town(a.postcode, a.town, a.province);
  d.fixed(u"\\par");
  d.fixed(tabs).value(v("txtLuogo")).fixed(u", ").value(v("txtData")).fixed(u".");
  d.fixed(u"\\par");
  // \b is turned on here and stays on through the subject. It is turned off only by the \b0
  // written before the first body paragraph.
  d.fixed(u"\\par \\b\\fs24 __________________________________________");
  d.fixed(u"\\par");
  d.fixed(u"\\par \\fs20 ").fixed(text.subject());
  d.fixed(u"\\par \\fs24 __________________________________________");
  d.fixed(u"\\par");
  for (std::size_t i = 0; i < text.body.size(); ++i) {
    const LetterParagraph& p = text.body[i];
    if (i > 0) d.fixed(u"\\par");
    // \pard resets paragraph formatting, so a centred paragraph's \qc never carries into the next
    // one. The extra \par before every paragraph after the first leaves a blank line between them.
    d.fixed(p.centred ? u"\\par \\pard\\qc " : u"\\par \\pard ");
    if (i == 0) d.fixed(u"\\b0\\fs20 ");
    for (const LetterRun& run : p.runs) {
      if (!run.value)
        d.fixed(run.text);
      else if (run.bold)
        d.fixed(u"{\\b ").value(in(run.text)).fixed(u"}");
      else
        d.value(in(run.text));
    }
  }
  d.fixed(u"\\par");
  d.fixed(u"\\par \\pard ").fixed(text.closing);
  d.fixed(u"\\par");
  // The signature is right-aligned and bold.
  d.fixed(u"\\par \\pard\\qr\\b");
  d.fixed(u"\\par ").fixed(QString::fromLatin1(kDocumentSignature));
  // Resets colour, bold, font and size before the final paragraph mark.
  d.fixed(u"\\par \\cf0\\b0\\f2\\fs16");
  d.fixed(u"\\par }");
  return d;
}

}  // namespace domarel
