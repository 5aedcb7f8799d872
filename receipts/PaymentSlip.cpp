/*
 * Builds the printed payment document's templates and fills them. Two object tables, the large
 * portrait copy and the small "_A" copy, are built once on first use. Changed applies a
 * configuration's changes to each object, and Add turns the object into a report line, shape,
 * picture or text. TwinSlipReport lays the small table twice, renaming the second pass to "_B" and
 * moving it right. FillSlip then writes each fill entry's composed runs and the logo into a built
 * report. ReceiptSlip and NoticeSlip are the two configurations, and the notice's fill is derived
 * from the receipt's.
 */
#include "PaymentSlip.h"

#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "shell/LogoAndCalendar.h"

#include <QPainter>
#include <QPainterPath>

namespace domarel {
namespace {

using O = SlipObject;
// Short style flags for the tables, combined with |; for example B | C is 1 | 4 = 5, bold and
// centred.
constexpr unsigned B = O::Bold, I = O::Italic, C = O::Centre, R = O::Right, M = O::Middle;

// Fill of the large copy's number box.
constexpr QRgb kLavender = 0xFFE6E6FA;
// Small-copy boxes in this colour become kBeige on the right copy in TwinSlipReport.
constexpr QRgb kLightBlue = 0xFFADD8E6;
constexpr QRgb kBeige = 0xFFF5F5DC;
// The small frame runs from 10 to 145 mm, so the right copy spans 150 to 285 mm and stays inside
// the 297 mm width of landscape A4.
constexpr double kSecondCopyShift = 140;  // mm

// Parallel tables: entry k of the captions belongs with entry k of the name stems, which become
// "tit" + stem and "txt" + stem.
const char kContractCaptions[5][40] = {"Ufficio territoriale:", "Data stipula:", "Data registrazione:",
                                       "Codice identificativo del contratto:", "Durata contratto:"};
const char kContractNames[5][16] = {"UfficioTer", "DataStipula", "DataReg", "CodContratto", "DurataCon"};
const char kTotalCaptions[4][32] = {"Totale importi:", "Perc. ISTAT su affitto:", "Totale ISTAT:", "TOTALE:"};
const char kTotalNames[4][12] = {"TotImporti", "PercIstat", "Istat", "Totale"};

// Names built at run time live as long as the tables.
const char* Name(const QString& name) {
  // SlipObject keeps only a const char*, so each built name is held in its own heap QByteArray.
  // The vector owns it, and the unique_ptr keeps its address fixed while the vector grows. Every
  // call adds an entry; the table builders run once each, behind the statics below.
  static std::vector<std::unique_ptr<QByteArray>> names;
  names.push_back(std::make_unique<QByteArray>(name.toLatin1()));
  return names.back()->constData();
}

// Object order is fixed, constant rows interleaved with generated ones; each text object is later
// reached by name.
std::vector<SlipObject> LargeTable() {
  std::vector<O> t = {
      {"lineTop", O::Rule, 10, 10, 190, 0},
      {"lineLeft", O::Rule, 10, 10, 0, 278},
      {"lineRight", O::Rule, 200, 10, 0, 278},
      {"lineBottom", O::Rule, 10, 288, 190, 0},
      {"imgLogo", O::Logo, 14, 14, 77, 38},
      {"shpNumFatt", O::Box, 100, 14, 96, 12, 0, 0, nullptr, kLavender},
      {"txtNumRic", O::Text, 103, 15.5, 90, 4, 9, B},
      {"txtData", O::Text, 103, 20.5, 90, 4, 9},
      {"icoBollo", O::Box, 141, 30, 55, 40},
      {"titBollo", O::Text, 142, 46, 53, 6.5, 8, C | M, "BOLLO VIGENTE"},
      {"txtBollo", O::Text, 14, 66, 125, 4, 7},
      {"shpContratto", O::Box, 14, 72, 182, 6},
      {"titContratto", O::Text, 15, 73, 180, 4, 9, B | C, "CONTRATTO DI LOCAZIONE"},
      {"shpDatiContratto", O::Box, 14, 79, 182, 34},
  };
  // Contract rows are 6 mm apart: k = 0 gives "titUfficioTer"/"txtUfficioTer" at 82 mm and k = 4
  // gives the DurataCon pair at 106 mm, inside shpDatiContratto (79 to 113).
  for (int k = 0; k < 5; ++k) {
    const QString n = QString::fromLatin1(kContractNames[k]);
    t.push_back({Name(QStringLiteral("tit") + n), O::Text, 16, 82.0 + 6 * k, 67, 4, 9, B, kContractCaptions[k]});
    t.push_back({Name(QStringLiteral("txt") + n), O::Text, 86, 82.0 + 6 * k, 109, 4, 9});
  }
  const std::vector<O> middle = {
      {"shpDescImmobile", O::Box, 14, 117, 182, 6},
      {"titDescImmobile", O::Text, 15, 118, 180, 4, 9, B | C, "UNITA' IMMOBILIARE LOCATA"},
      {"shpDatiImmobile", O::Box, 14, 124, 182, 28},
      {"titImmobile", O::Text, 16, 127, 41, 4, 9, B, "Descrizione immobile:"},
      {"titLocatore", O::Text, 16, 133, 41, 4, 9, B, "Locatore:"},
      {"titConduttore", O::Text, 16, 139, 41, 4, 9, B, "Conduttore:"},
      {"titNote", O::Text, 16, 145, 41, 4, 9, B, "Note:"},
      {"txtImmobile", O::Text, 60, 127, 135, 4, 9},
      {"txtNote", O::Text, 60, 145, 135, 4, 9},
      {"txtLocatore", O::Text, 60, 133, 89, 4, 9},
      {"txtConduttore", O::Text, 60, 139, 89, 4, 9},
      {"txtCodFiscLoc01", O::Text, 151, 133, 44, 4, 9},
      {"txtCodFiscCon01", O::Text, 151, 139, 44, 4, 9},
      {"titTitoli01", O::Text, 14, 156, 185, 4, 9, I,
       "Con la presente, in riferimento al contratto di locazione di cui sopra, il Locatore dichiara di aver "
       "ricevuto dal"},
      {"titTitoli02", O::Text, 14, 161, 182, 4, 9, I, "Conduttore la somma di"},
      {"titTotRicevuta", O::Box, 14, 168, 182, 6},
      {"txtTotRicevuta", O::Text, 15, 169, 180, 4, 9, B | C},
      {"titTitoli03", O::Text, 14, 177, 182, 4, 9, I, "a pagamento dei seguenti titoli:"},
      {"shpCausali", O::Box, 14, 183, 137, 6},
      {"txtCausale", O::Text, 15, 184, 135, 4, 9, B | C, "Causale:"},
      {"shpImporti", O::Box, 152, 183, 44, 6},
      {"txtImporto", O::Text, 153, 184, 42, 4, 9, B | C, "Importo:"},
      {"shpCausale", O::Box, 14, 190, 137, 50},
      {"shpImporto", O::Box, 152, 190, 44, 50},
  };
  t.insert(t.end(), middle.begin(), middle.end());
  // Eight reason/amount rows with two-digit suffixes: n = 3 gives "03", hence "txtCausale03". Row
  // 8 sits at 192 + 42 = 234 mm, inside the 190 to 240 mm boxes.
  for (int n = 1; n <= 8; ++n) {
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    t.push_back({Name(QStringLiteral("txtCausale") + nn), O::Text, 16, 192.0 + 6 * (n - 1), 134, 4, 9});
    t.push_back({Name(QStringLiteral("txtImporto") + nn), O::Text, 153, 192.0 + 6 * (n - 1), 41, 4, 9, R});
  }
  const std::vector<O> foot = {
      {"shpFirma", O::Box, 14, 242, 95, 30},
      {"shpQuietanza", O::Box, 15, 243, 93, 6},
      {"titQuietanza", O::Text, 16, 244, 91, 4, 9, B | C, "Firma per quietanza:"},
      {"lineFirma", O::Rule, 18, 265, 87, 0},
  };
  t.insert(t.end(), foot.begin(), foot.end());
  // Totals rows are 8 mm apart starting at 242, so TOTALE (k = 3) sits at 266 to 272, level with
  // the bottom of shpFirma. Only that row is bold, and only the percentage value starts 0.4 mm
  // further right.
  for (int k = 0; k < 4; ++k) {
    const QString n = QString::fromLatin1(kTotalNames[k]);
    const unsigned bold = k == 3 ? B : 0;
    t.push_back({Name(QStringLiteral("shp") + n), O::Box, 111, 242.0 + 8 * k, 85, 6});
    t.push_back({Name(QStringLiteral("tit") + n), O::Text, 113, 243.0 + 8 * k, 39, 4, 9, bold, kTotalCaptions[k]});
    t.push_back({Name(QStringLiteral("txt") + n), O::Text, k == 1 ? 153.4 : 153, 243.0 + 8 * k, 41, 4, 9, bold | R});
  }
  const std::vector<O> end = {
      {"Shape6", O::Box, 14, 274, 182, 4},
      {"Memo10", O::Text, 15, 274.6, 179, 3, 6, 0, "Tutti gli importi sono espressi in euro e centesimi di euro."},
      {"titPrivacy01", O::Text, 14, 280, 191, 3.2, 7, 0,
       "I dati personali del Conduttore saranno trattati nel rispetto della normativa sulla privacy "
       "esclusivamente per l'erogazione del servizio e non saranno"},
      {"titPrivacy02", O::Text, 14, 283.6, 191, 3.2, 7, 0,
       "forniti a terzi o utilizzati per l'invio di pubblicit\u00e0."},
  };
  t.insert(t.end(), end.begin(), end.end());
  return t;
}

// The same layout scaled to a 135 mm wide frame, with every name ending in "_A" so that
// TwinSlipReport can swap the suffix.
std::vector<SlipObject> SmallTable() {
  std::vector<O> t = {
      {"lineTop_A", O::Rule, 10, 10, 135, 0},
      {"lineLeft_A", O::Rule, 10, 10, 0, 190},
      {"lineRight_A", O::Rule, 145, 10, 0, 190},
      {"lineBottom_A", O::Rule, 10, 200, 135, 0},
      {"imgLogo_A", O::Logo, 12, 12, 60, 38},
      {"shpNumRic_A", O::Box, 74, 12, 69, 11, 0, 0, nullptr, kLightBlue},
      {"txtNumRic_A", O::Text, 76, 13, 65, 4, 9, B},
      {"txtData_A", O::Text, 76, 17.4, 65, 4, 9},
      {"icoBollo_A", O::Box, 88, 25, 55, 40},
      {"titBollo_A", O::Text, 88.9, 41, 53, 6.5, 8, C | M, "BOLLO VIGENTE"},
      {"shpCopia_A", O::Box, 12, 59, 72, 6, 0, 0, nullptr, kLightBlue},
      {"titCopia_A", O::Text, 13, 60, 69.8, 3.8, 8, B | C, "COPIA PER IL CONDUTTORE"},
      {"shpDatiContratto_A", O::Box, 12, 67, 131, 26},
      {"titContratto_A", O::Text, 14, 67.8, 127.8, 3.8, 8, B | C, "CONTRATTO DI LOCAZIONE"},
  };
  // Contract rows are 4 mm apart here: k = 4 sits at 72.2 + 16 = 88.2 mm, inside
  // shpDatiContratto_A (67 to 93).
  for (int k = 0; k < 5; ++k) {
    const QString n = QString::fromLatin1(kContractNames[k]);
    t.push_back({Name(QStringLiteral("tit") + n + QStringLiteral("_A")), O::Text, 14, 72.2 + 4 * k, 54, 3.2, 7, B, kContractCaptions[k]});
    t.push_back({Name(QStringLiteral("txt") + n + QStringLiteral("_A")), O::Text, 70.6, 72.2 + 4 * k, 71.2, 3.2, 7});
  }
  const std::vector<O> middle = {
      {"shpDatiImmobile_A", O::Box, 12, 95, 131, 23},
      {"titDescImmobile_A", O::Text, 14, 96, 127.8, 4, 8, B | C, "UNITA' IMMOBILIARE LOCATA"},
      {"titImmobile_A", O::Text, 14, 101, 35, 3.2, 7, B, "Descrizione immobile:"},
      {"titLocatore_A", O::Text, 14, 105, 35, 3.2, 7, B, "Locatore:"},
      {"titConduttore_A", O::Text, 14, 109, 35, 3.2, 7, B, "Conduttore:"},
      {"titNote_A", O::Text, 14, 113, 35, 3.2, 7, B, "Note:"},
      {"txtImmobile_A", O::Text, 51, 101, 91, 3.2, 7},
      {"txtNote_A", O::Text, 51, 113, 91, 3.2, 7},
      {"txtLocatore_A", O::Text, 51, 105, 50, 3.2, 7},
      {"txtConduttore_A", O::Text, 51, 109, 50, 3.2, 7},
      {"txtCodFiscLoc01_A", O::Text, 104, 105, 38, 3.2, 7},
      {"txtCodFiscCon01_A", O::Text, 104, 109, 38, 3.2, 7},
      {"titTitoli01_A", O::Text, 12, 119, 131, 3.6, 8, I,
       "Con la presente, in riferimento al contratto di locazione di cui sopra, il Locatore dichiara di"},
      {"titTitoli02_A", O::Text, 12, 122.2, 131, 3.6, 8, I, "aver ricevuto dal Conduttore la somma di"},
      {"titTotRicevuta_A", O::Box, 12, 127, 131, 6},
      {"txtTotRicevuta_A", O::Text, 13, 128, 128.8, 4, 8, B | C},
      {"titTitoli03_A", O::Text, 12, 134, 131, 3.6, 8, I, "a pagamento dei seguenti titoli:"},
      {"shpCausale_A", O::Box, 12, 139, 90, 41},
      {"shpImporto_A", O::Box, 104, 139, 39, 41},
      {"txtCausale_A", O::Text, 14, 140, 86, 4, 8, B | C, "Causale:"},
      {"txtImporto_A", O::Text, 105, 140, 37, 4, 8, B | C, "Importo:"},
  };
  t.insert(t.end(), middle.begin(), middle.end());
  // Rows are 4.4 mm apart: row 8 at 145 + 30.8 = 175.8 mm ends at 179, inside the boxes ending at
  // 180.
  for (int n = 1; n <= 8; ++n) {
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    t.push_back({Name(QStringLiteral("txtCausale") + nn + QStringLiteral("_A")), O::Text, 14, 145 + 4.4 * (n - 1), 86, 3.2, 7});
    t.push_back({Name(QStringLiteral("txtImporto") + nn + QStringLiteral("_A")), O::Text, 105, 145 + 4.4 * (n - 1), 36, 3.2, 7, R});
  }
  const std::vector<O> foot = {
      {"shpFirma_A", O::Box, 12, 182, 64, 16},
      {"titQuietanza_A", O::Text, 13, 183, 62, 3.2, 7, B | C, "Firma per quietanza:"},
      {"lineFirma_A", O::Rule, 15, 194, 58.2, 0},
      {"shpQuietanza_A", O::Box, 78, 182, 65, 16},
  };
  t.insert(t.end(), foot.begin(), foot.end());
  // Totals are 3.8 mm apart; TOTALE_A lands at 182.8 + 11.4 = 194.2 mm, inside shpQuietanza_A (182
  // to 198).
  for (int k = 0; k < 4; ++k) {
    const QString n = QString::fromLatin1(kTotalNames[k]);
    const unsigned bold = k == 3 ? B : 0;
    t.push_back({Name(QStringLiteral("tit") + n + QStringLiteral("_A")), O::Text, 79, 182.8 + 3.8 * k, 33, 3.2, 7, bold, kTotalCaptions[k]});
    t.push_back({Name(QStringLiteral("txt") + n + QStringLiteral("_A")), O::Text, 113, 182.8 + 3.8 * k, 28, 3.2, 7, bold | R});
  }
  // The stamp line sits at 201 mm, below the frame's bottom rule at 200.
  t.push_back({"txtBollo_A", O::Text, 10, 201, 135, 4, 7});
  return t;
}

// The object as a configuration has it.
SlipObject Changed(SlipObject o, const std::vector<SlipChange>& changes, const QString& suffix, QString& name) {
  // The configuration's name is returned through name; o.name is never changed, so the table's own
  // name survives for later matches.
  name = QString::fromLatin1(o.name);
  for (const SlipChange& c : changes) {
    // A change matches when its name plus the suffix equals the object's name, so "txtNumRic"
    // matches "txtNumRic_A" on the small copy. Later matching changes override earlier ones.
    if (QString::fromLatin1(c.name) + suffix != QLatin1String(o.name)) continue;
    // The rename gets the suffix back: with suffix "_A", "txtNumAvv" gives "txtNumAvv_A".
    if (c.rename) name = QString::fromLatin1(c.rename) + suffix;
    if (c.width > 0) o.width = c.width;
    if (c.height > 0) o.height = c.height;
    if (c.left >= 0) o.left = c.left;
    if (c.top >= 0) o.top = c.top;
    // Style is replaced whole, not merged: a change to Regular drops the centring and italics too.
    if (c.style >= 0) o.style = unsigned(c.style);
    if (c.points > 0) o.points = c.points;
  }
  return o;
}

// The shift moves only the horizontal position, so both small copies share the same tops.
void Add(report::Report& report, const SlipObject& o, const QString& name, double shift, QRgb fill) {
  const QRectF box(o.left + shift, o.top, o.width, o.height);
  switch (o.kind) {
    case O::Rule: {
      // A rule's width and height are its run from (left, top), which is why 0 is a valid height
      // here.
      auto& line = report.addLine(name, o.left + shift, o.top, o.width, o.height);
      line.width = 0.2;
      break;
    }
    case O::Box: {
      auto& shape = report.addShape(name, box);
      // A fill of 0 stands for white.
      shape.fill = QColor::fromRgb(fill ? fill : 0xFFFFFFFF);
      shape.frameWidth = 0.2;
      break;
    }
    case O::Logo:
      // The built-in euro sign is only the template's drawing; FillSlip replaces or resets it.
      report.addPicture(name, box).setDrawing(DrawEuroLogo);
      break;
    case O::Text: {
      // A null template text gives an empty memo, later overwritten by the fill when the object is
      // in it.
      auto& memo = report.addMemo(name, box, QString::fromUtf8(o.text ? o.text : ""));
      memo.font.family = QStringLiteral("Arial");
      memo.font.pointSize = o.points;
      memo.font.bold = o.style & B;
      memo.font.italic = o.style & I;
      // When both flags are set, centring wins over right alignment.
      memo.hAlign = (o.style & C) ? report::HAlign::Centre : (o.style & R) ? report::HAlign::Right : report::HAlign::Left;
      memo.vAlign = (o.style & M) ? report::VAlign::Centre : report::VAlign::Top;
      memo.wordWrap = false;
      memo.clip = true;
      // Padding is horizontal only, so a one-line memo keeps its full height for the text.
      memo.padding = QMarginsF(report::Units(2), 0, report::Units(2), 0);
      break;
    }
  }
}

report::Report Base(const SlipConfig& config, QPageLayout::Orientation orientation) {
  report::Report report(QString::fromUtf8(config.reportName));
  report.info.title = QString::fromUtf8(config.reportName);
  report.info.subject = QString::fromUtf8(config.reportName);
  report.info.author = QStringLiteral("Domarel");
  report.info.creator = QStringLiteral("Domarel");
  // The paper is always given as A4 portrait size; orientation alone makes the twin sheet
  // landscape.
  report.page.paper = QSizeF(210, 297);
  report.page.orientation = orientation;
  report.page.margins = QMarginsF(0, 0, 0, 0);  // places are measured from the sheet's corner
  return report;
}

// The value of "{control}" patterns, each value trimmed.
QString Compose(const QString& pattern, const SlipValues& values) {
  // Each placeholder's value is looked up through values and trimmed before it is inserted. For
  // example, "{txtCognomeLoc01} {txtNomeLoc01}" with " AB " and "CD" gives "AB CD".
  return FillPlaceholders(pattern, [&](const QString& control) { return Trim(values(control)); });
}

}  // namespace

const std::vector<SlipObject>& LargeSlipObjects() {
  // Built on the first call, by a thread-safe static initialisation; the returned reference stays
  // valid for the program's life.
  static const std::vector<SlipObject> table = LargeTable();
  return table;
}

const std::vector<SlipObject>& SmallSlipObjects() {
  static const std::vector<SlipObject> table = SmallTable();
  return table;
}

report::Report LargeSlipReport(const SlipConfig& config) {
  report::Report report = Base(config, QPageLayout::Portrait);
  for (const SlipObject& base : LargeSlipObjects()) {
    QString name;
    // The large copy's objects have no suffix, so changes match plain names.
    const SlipObject o = Changed(base, config.largeChanges, QString(), name);
    Add(report, o, name, 0, o.fill);
  }
  return report;
}

report::Report TwinSlipReport(const SlipConfig& config) {
  report::Report report = Base(config, QPageLayout::Landscape);
  // The left pass comes first; the right pass reuses the same objects and the same smallChanges.
  for (const bool right : {false, true}) {
    for (const SlipObject& base : SmallSlipObjects()) {
      QString name;
      const SlipObject o = Changed(base, config.smallChanges, QStringLiteral("_A"), name);
      QRgb fill = o.fill;
      if (right) {
        // Every small name ends in "_A" after Changed, so dropping two characters and adding "_B"
        // turns "txtNumAvv_A" into "txtNumAvv_B".
        name.chop(2);
        name += QStringLiteral("_B");
        if (fill == kLightBlue) fill = kBeige;
      }
      Add(report, o, name, right ? kSecondCopyShift : 0, fill);
      // The caption can only be changed after Add has created the object; the left copy keeps the
      // tenant's caption.
      if (right && name == QLatin1String("titCopia_B")) report.setText(name, QStringLiteral("COPIA PER IL LOCATORE"));
    }
  }
  return report;
}

void FillSlip(report::Report& report, const std::vector<SlipFill>& fill, const QString& suffix,
              const SlipValues& values, const QImage& logo) {
  for (const SlipFill& f : fill) {
    std::vector<report::TextRun> runs;
    // Each part becomes one run carrying its own bold and italic flags, on top of the object's
    // font.
    for (const SlipPart& part : f.parts)
      runs.push_back({Compose(QString::fromUtf8(part.pattern), values), part.bold, part.italic});
    // The object is found by the fill's name plus the suffix, so one fill table serves "", "_A"
    // and "_B".
    report.setRuns(QString::fromLatin1(f.object) + suffix, std::move(runs));
  }
  report::Picture& picture = report.picture(QStringLiteral("imgLogo") + suffix);
  // Without a logo image the drawing is set again, so a picture filled earlier with an image goes
  // back to the euro sign.
  if (logo.isNull())
    picture.setDrawing(DrawEuroLogo);
  else
    picture.setImage(logo);
  picture.fit = report::Picture::Fit::KeepProportions;
}

QImage LoadSlipLogo() {
  QImage image;
  // The file is looked up in the program folder through ProgramPath. Any load failure gives a null
  // image, which FillSlip prints as the euro sign.
  if (!image.load(ProgramPath(QString::fromLatin1(kLogoFile)))) return QImage();
  return image;
}

void DrawEuroLogo(QPainter& painter, const QRectF& box) {
  // The smaller ratio keeps the 297 x 184 field inside the box. For the large logo box of 77 x 38
  // mm, the ratios are 0.259 and 0.207, so the sign is 61.3 mm wide and the rest of the width
  // stays empty on the right.
  const double scale = std::min(box.width() / 297.0, box.height() / 184.0);
  // The painter's transform, pen and brush are restored for the caller.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.topLeft());
  painter.scale(scale, scale);
  const QColor blue(0x1E, 0x5A, 0xC8);
  // The pen width is in field units and scales with the field. Flat caps leave the ring's open
  // ends square.
  QPen pen(blue, 22, Qt::SolidLine, Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The open ring of the sign and its two bars.
  const QRectF ring(88, 22, 140, 140);
  QPainterPath arc;
  arc.arcMoveTo(ring, 45);
  // Qt counts angles counterclockwise from three o'clock, so the arc runs from 45 to 315 degrees
  // and leaves the opening on the right.
  arc.arcTo(ring, 45, 270);
  painter.drawPath(arc);
  // The bars are filled without an outline.
  painter.setPen(Qt::NoPen);
  painter.setBrush(blue);
  painter.drawRect(QRectF(62, 70, 120, 14));
  painter.drawRect(QRectF(62, 100, 112, 14));
  painter.restore();
}

QImage EuroLogoImage() {
  // The image has the field's own size, so the drawing's scale is 1.
  QImage image(297, 184, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawEuroLogo(painter, QRectF(0, 0, 297, 184));
  return image;
}

const SlipConfig& ReceiptSlip() {
  // Fill names carry no suffix, so this one table serves the large copy and each small copy alike.
  // TOTALE repeats the receipt total, and the ISTAT percentage gets a "%" after its value.
  static const std::vector<SlipFill> common = {
      {"txtNumRic", {{"Ricevuta d'affitto n. {txtNumRic}"}}},
      {"txtData", {{"Data emissione:  {txtData}"}}},
      {"txtBollo", {{"{txtBollo}"}}},
      {"txtUfficioTer", {{"{txtUfficioTer}"}}},
      {"txtDataStipula", {{"{txtDataStipula}"}}},
      {"txtDataReg", {{"{txtDataReg}"}}},
      {"txtCodContratto", {{"{txtCodContratto}"}}},
      {"txtDurataCon", {{"{txtDurataCon}"}}},
      {"txtImmobile", {{"{txtImmobile}"}}},
      {"txtNote", {{"{txtNote}"}}},
      {"txtLocatore", {{"{txtCognomeLoc01} {txtNomeLoc01}"}}},
      {"txtCodFiscLoc01", {{"C.F.  {txtCodFiscLoc01}"}}},
      {"txtConduttore", {{"{txtCognomeCon01} {txtNomeCon01}"}}},
      {"txtCodFiscCon01", {{"C.F.  {txtCodFiscCon01}"}}},
      {"txtTotRicevuta", {{"\u20ac  {txtTotRicevuta}   dicasi euro   {txtImpLettere}/{txtCents}"}}},
      {"txtCausale01", {{"{txtCausale01}"}}},
      {"txtCausale02", {{"{txtCausale02}"}}},
      {"txtCausale03", {{"{txtCausale03}"}}},
      {"txtCausale04", {{"{txtCausale04}"}}},
      {"txtCausale05", {{"{txtCausale05}"}}},
      {"txtCausale06", {{"{txtCausale06}"}}},
      {"txtCausale07", {{"{txtCausale07}"}}},
      {"txtCausale08", {{"{txtCausale08}"}}},
      {"txtImporto01", {{"{txtImporto01}"}}},
      {"txtImporto02", {{"{txtImporto02}"}}},
      {"txtImporto03", {{"{txtImporto03}"}}},
      {"txtImporto04", {{"{txtImporto04}"}}},
      {"txtImporto05", {{"{txtImporto05}"}}},
      {"txtImporto06", {{"{txtImporto06}"}}},
      {"txtImporto07", {{"{txtImporto07}"}}},
      {"txtImporto08", {{"{txtImporto08}"}}},
      {"txtTotImporti", {{"{txtTotImporti}"}}},
      {"txtPercIstat", {{"{txtPercIstat}%"}}},
      {"txtIstat", {{"{txtIstat}"}}},
      {"txtTotale", {{"{txtTotRicevuta}"}}},
  };
  // The receipt changes no object, and the same fill serves both copies.
  static const SlipConfig config{"Ricevuta", {}, {}, common, common};
  return config;
}

namespace {

// The notice's fill: the receipt's, its number and total under their own
// names, and the notice's own sentences with the due date in bold italics.
std::vector<SlipFill> NoticeFill(bool large) {
  std::vector<SlipFill> fill;
  // Only largeFill is read; for the receipt it is the same table as smallFill.
  for (const SlipFill& f : ReceiptSlip().largeFill) {
    const QLatin1String name(f.object);
    // These three are dropped: the notice renames txtNumRic and txtTotRicevuta, and txtTotale is
    // filled from txtTotAvviso instead.
    if (name == QLatin1String("txtNumRic") || name == QLatin1String("txtTotRicevuta") ||
        name == QLatin1String("txtTotale"))
      continue;
    fill.push_back(f);
  }
  fill.push_back({"txtNumAvv", {{"Avviso di pagamento n. {txtNumAvv}"}}});
  fill.push_back({"txtTotAvviso", {{"\u20ac  {txtTotAvviso}   dicasi euro   {txtImpLettere}/{txtCents}"}}});
  fill.push_back({"txtTotale", {{"{txtTotAvviso}"}}});
  // A fixed template caption is overwritten through the fill like any value.
  fill.push_back({"titQuietanza", {{"Firma del Locatore:"}}});
  // Only the large table has titPrivacy objects, so the privacy sentences are filled only there.
  // The two sizes also break the sentences at different points.
  if (large) {
    // The notice's large changes set titTitoli01 to 03 to Regular, so italics must come from the
    // parts.
    fill.push_back({"titTitoli01",
                    {{"Con la presente, in riferimento al contratto di locazione di cui sopra, si comunica al "
                      "Conduttore che",
                      false, true}}});
    fill.push_back({"titTitoli02",
                    {{"il giorno ", false, true},
                     {"{txtScadeRata}", true, true},
                     {" scade la rata dell'importo di", false, true}}});
    fill.push_back({"titTitoli03", {{"a pagamento dei seguenti titoli:", false, true}}});
    fill.push_back({"titPrivacy01",
                    {{"I dati personali del Conduttore saranno trattati nel rispetto della normativa sulla privacy "
                      "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi"}}});
    fill.push_back({"titPrivacy02",
                    {{"o utilizzati per l'invio di pubblicit\u00e0. Il presente documento costituisce quietanza di "
                      "pagamento nel momento in cui il Conduttore versa le somme dovute."}}});
  } else {
    fill.push_back({"titTitoli01",
                    {{"Con la presente, in riferimento al contratto di locazione di cui sopra, si comunica al", false,
                      true}}});
    fill.push_back({"titTitoli02",
                    {{"Conduttore che il giorno ", false, true},
                     {"{txtScadeRata}", true, true},
                     {" scade la rata dell'importo di", false, true}}});
    // No italic flag is needed here, because the small changes leave titTitoli03_A in the
    // template's italic style.
    fill.push_back({"titTitoli03", {{"a pagamento dei seguenti titoli:"}}});
  }
  return fill;
}

}  // namespace

const SlipConfig& NoticeSlip() {
  using S = SlipObject;
  // SlipChange fields are positional: name, rename, width, height, left, top, style, points. The
  // box number grows from 12 to 14 mm high (14 to 28 mm), which holds the date moved to 21.4 mm
  // with its 4.8 mm height, ending at 26.2 mm.
  static const SlipConfig config{
      "Avviso",
      {
          {"txtNumRic", "txtNumAvv", 90, 4.8, 103, 15.5, S::Bold, 9},
          {"txtData", nullptr, 90, 4.8, 103, 21.4, S::Bold, 9},
          {"shpNumFatt", nullptr, 96, 14},
          {"titTitoli01", nullptr, 182, 4, -1, -1, S::Regular},
          {"titTitoli02", nullptr, 182, 4.6, -1, -1, S::Regular},
          {"titTitoli03", nullptr, 182, 4.4, -1, -1, S::Regular},
          {"txtTotRicevuta", "txtTotAvviso"},
          {"titPrivacy01", nullptr, 190},
          {"titPrivacy02", nullptr, 190},
      },
      {
          {"txtNumRic", "txtNumAvv", 65, 4.4},
          {"txtData", nullptr, 65, 4.4},
          {"txtTotRicevuta", "txtTotAvviso"},
          {"titTitoli01", nullptr, 0, 0, -1, -1, S::Regular},
          {"titTitoli02", nullptr, 0, 0, -1, -1, S::Regular},
      },
      NoticeFill(true),
      NoticeFill(false),
  };
  return config;
}

}  // namespace domarel
