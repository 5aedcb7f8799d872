/*
 * Holds a print template of named objects, either in bands or on fixed template pages, never both,
 * and turns it into paginated pages. prepare() runs a Paginator. It freezes each visible object as
 * a clone, lays memo text out once through LayOut, then places objects on PreparedPages as
 * PlacedObjects, each with a clip and, for text, a range of lines. Geometry is in millimetres
 * throughout. RenderPage paints a prepared page scaled into any target rectangle, and
 * RenderPageImage draws one into an image at a chosen resolution.
 */
#include "Report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace domarel::report {

// Text is laid out once, on a reference device of 720 dots per inch with
// unhinted design metrics, and painted through a scaled painter: line breaks
// and widths are then the same on screen, on paper and in a PDF.
struct TextBlock {
  struct Line {
    int paragraph;  // index into paragraphs
    int index;      // line of that paragraph
    double x;       // mm from the memo's left edge
    double top;     // mm from the memo's top edge
    double height;  // mm
  };
  // One QTextLayout per hard line of the text. lines holds every visual line of all paragraphs, in
  // order from the top.
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  std::vector<Line> lines;
};

namespace {

// At 720 dpi one layout unit is 25.4/720, about 0.035 mm, so rounding in the design metrics stays
// well under what shows.
constexpr double kLayoutDpi = 720;
constexpr double kMmPerLayoutUnit = 25.4 / kLayoutDpi;
constexpr double kEpsilon = 1e-4;  // mm

// A 1×1 image is enough, because only its resolution is used for text metrics.
const QPaintDevice* LayoutDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    // 720 / 0.0254 gives about 28346 dots per metre.
    const int dotsPerMetre = qRound(kLayoutDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return &device;
}

QFont MakeFont(const FontSpec& spec) {
  QFont font(spec.family);
  font.setPointSizeF(spec.pointSize);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  // No ligatures: "fi" stays two letters for whoever searches or copies the
  // text of a PDF.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// The runs split at line breaks: one list of runs per line.
std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs) {
  std::vector<std::vector<TextRun>> lines(1);
  for (const TextRun& run : runs) {
    QString part;
    for (qsizetype i = 0; i < run.text.size(); ++i) {
      const QChar c = run.text.at(i);
      if (c == u'\r' || c == u'\n') {
        if (c == u'\r' && i + 1 < run.text.size() && run.text.at(i + 1) == u'\n') ++i;
        lines.back().push_back({part, run.bold, run.italic});
        part.clear();
        lines.emplace_back();
      } else {
        part += c;
      }
    }
    lines.back().push_back({part, run.bold, run.italic});
  }
  return lines;
}

std::shared_ptr<const TextBlock> LayOut(const Memo& memo) {
  auto block = std::make_shared<TextBlock>();
  // An empty memo gets a block with no lines, which later code reads as nothing to print.
  if (memo.text().isEmpty()) return block;
  const QFont font = MakeFont(memo.font);
  // An explicit linePitch wins; otherwise the font's line spacing on the layout device is
  // converted to millimetres.
  const double pitch =
      memo.linePitch > 0 ? memo.linePitch : QFontMetricsF(font, LayoutDevice()).lineSpacing() * kMmPerLayoutUnit;
  const QMarginsF& pad = memo.padding;
  const double innerWidth = std::max(0.0, memo.geometry.width() - pad.left() - pad.right());
  const double innerHeight = std::max(0.0, memo.geometry.height() - pad.top() - pad.bottom());

  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(memo.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  // Without word wrap, the width is 1e6 layout units, about 35 m, so a line never breaks.
  const double lineWidth = memo.wordWrap ? innerWidth / kMmPerLayoutUnit : 1e6;

  double top = 0;
  for (const auto& runs : SplitLines(memo.runs())) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : runs) {
      // Format ranges are only recorded for bold or italic runs, using the run's offset in the
      // joined paragraph text.
      if ((run.bold || run.italic) && !run.text.isEmpty()) {
        QTextLayout::FormatRange range;
        range.start = int(text.size());
        range.length = int(run.text.size());
        if (run.bold) range.format.setFontWeight(QFont::Bold);
        if (run.italic) range.format.setFontItalic(true);
        formats << range;
      }
      text += run.text;
    }
    auto layout = std::make_unique<QTextLayout>(text, font, LayoutDevice());
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    const int paragraph = int(block->paragraphs.size());
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      // Every line is placed at the layout's origin. Its real position is kept in Line.x and
      // Line.top and applied by translating the painter.
      line.setLineWidth(lineWidth);
      line.setPosition(QPointF(0, 0));
      // The slack is negative when unwrapped text is wider than the box, so centred or
      // right-aligned text then moves left past the padding.
      const double slack = innerWidth - line.naturalTextWidth() * kMmPerLayoutUnit;
      double x = pad.left();
      const HAlign align = memo.paragraphAlign(paragraph);
      if (align == HAlign::Centre) x += slack / 2;
      if (align == HAlign::Right) x += slack;
      // Each line is given the same pitch whatever its own height, so lines are spaced evenly and
      // the line count times the pitch gives the text's height.
      block->lines.push_back({paragraph, line.lineNumber(), x, top, pitch});
      top += pitch;
    }
    layout->endLayout();
    block->paragraphs.push_back(std::move(layout));
  }

  // Positions the text vertically. The free space can be negative, which puts centred or
  // bottom-aligned lines above the box's top. Example: inner height 10 and text height 14 with
  // Centre shift the lines by pad.top − 2.
  double shift = pad.top();
  if (memo.vAlign == VAlign::Centre) shift += (innerHeight - top) / 2;
  if (memo.vAlign == VAlign::Bottom) shift += innerHeight - top;
  for (auto& line : block->lines) line.top += shift;
  return block;
}

// The box is the memo's rectangle cut to the piece's clip, so the fill and frame of a split memo
// cover only the part on this page. Each line is painted in layout units through a translate and a
// scale to millimetres.
void PaintMemo(QPainter& painter, const Memo& memo, const PlacedObject& placed) {
  const QRectF box = placed.rect & placed.clip;
  if (memo.fill) painter.fillRect(box, *memo.fill);
  if (placed.text && placed.endLine > placed.firstLine) {
    painter.save();
    if (memo.clip) painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(memo.font.colour);
    for (int i = placed.firstLine; i < placed.endLine; ++i) {
      const TextBlock::Line& line = placed.text->lines[size_t(i)];
      const QTextLayout& layout = *placed.text->paragraphs[size_t(line.paragraph)];
      painter.save();
      painter.translate(placed.rect.left() + line.x, placed.rect.top() + line.top);
      painter.scale(kMmPerLayoutUnit, kMmPerLayoutUnit);
      layout.lineAt(line.index).draw(&painter, QPointF(0, 0));
      painter.restore();
    }
    painter.restore();
  }
  if (memo.frame) {
    QPen pen(*memo.frame, memo.frameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
  }
}

// A drawing callback takes priority over an image and is clipped to the rectangle. With
// KeepProportions the image is scaled by the smaller ratio and kept at the top-left: 200×100 into
// 50×50 gives a scale of 0.25 and a 50×25 image.
void PaintPicture(QPainter& painter, const Picture& picture, const QRectF& rect) {
  if (picture.hasDrawing()) {
    painter.setClipRect(rect, Qt::IntersectClip);
    picture.drawing()(painter, rect);
    return;
  }
  const QImage& image = picture.image();
  // A null image or empty rectangle draws nothing, which also avoids dividing by a zero image
  // size.
  if (image.isNull() || rect.isEmpty()) return;
  QRectF target = rect;
  if (picture.fit == Picture::Fit::KeepProportions) {
    const double scale = std::min(rect.width() / image.width(), rect.height() / image.height());
    target.setSize(QSizeF(image.width() * scale, image.height() * scale));
  }
  painter.drawImage(target, image);
}

void PaintPlaced(QPainter& painter, const PlacedObject& placed) {
  const Object& object = *placed.object;
  switch (object.kind()) {
    case Object::Kind::Memo:
      PaintMemo(painter, static_cast<const Memo&>(object), placed);
      break;
    case Object::Kind::Picture:
      PaintPicture(painter, static_cast<const Picture&>(object), placed.rect);
      break;
    case Object::Kind::Line: {
      const auto& line = static_cast<const Line&>(object);
      // A line runs from its rectangle's top-left to its bottom-right, so width and height give
      // its direction. The flat cap keeps it from reaching past either end.
      painter.setPen(QPen(line.colour, line.width, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(placed.rect.topLeft(), placed.rect.bottomRight());
      break;
    }
    case Object::Kind::Shape: {
      const auto& shape = static_cast<const Shape&>(object);
      // Unlike a memo, a shape's fill and frame use the full rectangle, not cut by the piece's
      // clip.
      if (shape.fill) painter.fillRect(placed.rect, *shape.fill);
      if (shape.frame) {
        QPen pen(*shape.frame, shape.frameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(placed.rect);
      }
      break;
    }
  }
}

QString Quoted(const QString& name) { return QStringLiteral("\u00ab") + name + QStringLiteral("\u00bb"); }

// An object frozen for preparation, with its text laid out.
struct Frozen {
  std::shared_ptr<const Object> object;
  std::shared_ptr<const TextBlock> text;
};

// Invisible objects are left out. Memo text is laid out here, once, and every placement on every
// page shares that layout.
std::vector<Frozen> Freeze(const std::vector<std::unique_ptr<Object>>& objects) {
  std::vector<Frozen> frozen;
  for (const auto& object : objects) {
    if (!object->visible) continue;
    Frozen f{std::shared_ptr<const Object>(object->clone()), nullptr};
    if (object->kind() == Object::Kind::Memo) f.text = LayOut(static_cast<const Memo&>(*object));
    frozen.push_back(std::move(f));
  }
  return frozen;
}

// True when a line (band millimetres) was printed before a piece of a band
// that starts at from; the first piece takes every line, also one pushed
// above the band by vertical centring.
bool StartsBefore(double top, double from) { return from > kEpsilon && top < from - kEpsilon; }

// Lays the bands out page after page.
class Paginator {
 public:
  // Every page-level object, band object and template-page object is frozen once, when the
  // Paginator is built.
  Paginator(const Report& report, PreparedReport& out)
      : out_(out),
        setup_(report.page),
        paper_(report.page.paperSize()),
        area_(report.page.printableSize()),
        pageObjects_(Freeze(report.objects())) {
    for (const auto& band : report.bands()) bands_.push_back({band.get(), Freeze(band->objects())});
    for (const auto& page : report.pages()) templatePages_.push_back(Freeze(page->objects()));
  }

  // Template pages give one page each, with band printing skipped, and their memos cut to the
  // lines inside the box. Otherwise all master data bands flow in order, possibly split, and then
  // all summary bands flow unsplit, whatever order the bands were added in.
  void run() {
    if (!templatePages_.empty()) {
      for (const auto& objects : templatePages_) {
        startPage();
        for (const Frozen& f : objects) {
          PlacedObject placed{f.object, f.object->geometry.translated(origin()), paperRect(), f.text, 0, 0};
          if (f.text) placed.endLine = VisibleLines(f);
          page().objects.push_back(std::move(placed));
        }
      }
      return;
    }
    startPage();
    for (const auto& band : bands_)
      if (band.band->kind() == BandKind::MasterData) flow(band, band.band->allowSplit);
    for (const auto& band : bands_)
      if (band.band->kind() == BandKind::ReportSummary) flow(band, false);
  }

 private:
  struct FrozenBand {
    const Band* band;
    std::vector<Frozen> objects;
  };

  QPointF origin() const { return QPointF(setup_.margins.left(), setup_.margins.top()); }
  QRectF paperRect() const { return QRectF(QPointF(0, 0), paper_); }
  PreparedPage& page() { return out_.pages.back(); }

  // Each new page gets the page-level objects with all their lines, then the report title on the
  // first page only, then the page headers stacked from the top. Page footers are stacked up from
  // the bottom. Example: a printable height of 277 with footers of 10 and 5 gives bottom_ 262,
  // with the footers at 262 and 272. dataTop_ records where data starts, so flow can tell a fresh
  // page.
  void startPage() {
    out_.pages.push_back({paper_, setup_.orientation, {}});
    for (const Frozen& f : pageObjects_) {
      PlacedObject placed{f.object, f.object->geometry.translated(origin()), paperRect(), f.text, 0, 0};
      if (f.text) placed.endLine = int(f.text->lines.size());
      page().objects.push_back(std::move(placed));
    }
    y_ = 0;
    if (out_.pages.size() == 1)
      for (const auto& band : bands_)
        if (band.band->kind() == BandKind::ReportTitle) placeWhole(band);
    for (const auto& band : bands_)
      if (band.band->kind() == BandKind::PageHeader) placeWhole(band);
    double footers = 0;
    for (const auto& band : bands_)
      if (band.band->kind() == BandKind::PageFooter) footers += band.band->height;
    bottom_ = area_.height() - footers;
    double y = bottom_;
    for (const auto& band : bands_)
      if (band.band->kind() == BandKind::PageFooter) {
        placePiece(band, 0, band.band->height, y);
        y += band.band->height;
      }
    dataTop_ = y_;
  }

  void placeWhole(const FrozenBand& band) {
    placePiece(band, 0, band.band->height, y_);
    y_ += band.band->height;
  }

  // The lines of a memo that start inside its box (all of them when it does
  // not clip); a line that runs past the bottom is cut there.
  static int VisibleLines(const Frozen& f) {
    const auto& memo = static_cast<const Memo&>(*f.object);
    const auto& lines = f.text->lines;
    if (!memo.clip) return int(lines.size());
    int n = 0;
    while (n < int(lines.size()) && lines[size_t(n)].top < memo.geometry.height() - kEpsilon) ++n;
    return n;
  }

  // Places the part of a band between from and to (band millimetres) with
  // its top at y (millimetres below the printable area's top).
  void placePiece(const FrozenBand& band, double from, double to, double y) {
    const bool whole = from <= kEpsilon && to >= band.band->height - kEpsilon;
    const QPointF shift = origin() + QPointF(0, y - from);
    const QRectF clip = whole ? paperRect()
                              : QRectF(0, origin().y() + y, paper_.width(), to - from);
    for (const Frozen& f : band.objects) {
      const QRectF& g = f.object->geometry;
      PlacedObject placed{f.object, g.translated(shift), clip, f.text, 0, 0};
      if (f.text) {
        if (!whole && (g.top() >= to || g.bottom() <= from)) continue;
        const int visible = VisibleLines(f);
        int first = 0;
        while (first < visible && StartsBefore(g.top() + f.text->lines[size_t(first)].top, from)) ++first;
        int end = first;
        while (end < visible) {
          const auto& line = f.text->lines[size_t(end)];
          if (!whole && g.top() + line.top + line.height > to + kEpsilon) break;
          ++end;
        }
        placed.firstLine = first;
        placed.endLine = end;
      } else if (!whole && (StartsBefore(g.top(), from) || g.top() >= to)) {
        continue;
      }
      page().objects.push_back(std::move(placed));
    }
  }

  // Where a band split at limit breaks: above the first line that does not fit.
  double splitPoint(const FrozenBand& band, double from, double limit) const {
    double cut = limit;
    for (const Frozen& f : band.objects) {
      if (!f.text) continue;
      const double top = f.object->geometry.top();
      const int visible = VisibleLines(f);
      for (int i = 0; i < visible; ++i) {
        const auto& line = f.text->lines[size_t(i)];
        if (StartsBefore(top + line.top, from)) continue;
        if (top + line.top + line.height > limit + kEpsilon) {
          cut = std::min(cut, top + line.top);
          break;
        }
      }
    }
    return cut;
  }

  // True when anything is printed in the band from a position on.
  static bool HasContent(const FrozenBand& band, double from) {
    for (const Frozen& f : band.objects) {
      const double top = f.object->geometry.top();
      if (!f.text) {
        if (!StartsBefore(top, from)) return true;
        continue;
      }
      const int visible = VisibleLines(f);
      for (int i = 0; i < visible; ++i)
        if (!StartsBefore(top + f.text->lines[size_t(i)].top, from)) return true;
    }
    return false;
  }

  // Each pass either finishes the band in the room left or moves on. A band that cannot split
  // starts a new page, unless the page is already fresh; then it is printed anyway and runs past
  // the bottom. A splitting band prints up to the cut and continues on a new page.
  void flow(const FrozenBand& band, bool split) {
    const double height = band.band->height;
    double from = 0;
    for (;;) {
      const double rest = height - from;
      const double room = bottom_ - y_;
      const bool freshPage = y_ <= dataTop_ + kEpsilon;
      if (rest <= room + kEpsilon) {
        placePiece(band, from, height, y_);
        y_ += rest;
        return;
      }
      if (!split) {
        if (!freshPage) {
          startPage();
          continue;
        }
        placePiece(band, from, height, y_);  // taller than a page: printed as far as it goes
        y_ += rest;
        return;
      }
      double cut = splitPoint(band, from, from + room);
      // The first remaining line does not fit. On a page that already has data, the band moves to
      // a new page; on a fresh page the line is cut at the page's room.
      if (cut <= from + kEpsilon) {
        if (!freshPage) {
          startPage();
          continue;
        }
        if (room <= kEpsilon) {  // no room at all on an empty page: give up on the rest
          placePiece(band, from, height, y_);
          y_ += rest;
          return;
        }
        cut = from + room;  // a line taller than the page
      }
      placePiece(band, from, cut, y_);
      from = cut;
      if (!HasContent(band, from)) {
        // With nothing left to print, the page counts as full, so the next band that needs room
        // starts a new page.
        y_ = bottom_;
        return;
      }
      startPage();
    }
  }

  // setup_ refers to the report's page setup, so a Paginator must not outlive its report; prepare
  // uses it only during the call.
  PreparedReport& out_;
  const PageSetup& setup_;
  QSizeF paper_;
  QSizeF area_;
  std::vector<Frozen> pageObjects_;
  std::vector<FrozenBand> bands_;
  std::vector<std::vector<Frozen>> templatePages_;
  // y_ is the next free position below the printable area's top, bottom_ is where the footers
  // begin, and dataTop_ is where data began on the current page.
  double y_ = 0;
  double dataTop_ = 0;
  double bottom_ = 0;
};

}  // namespace

// The QString message is kept alongside what(), so the Italian text needs no conversion back from
// std::string.
ReportError::ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

Memo::Memo(const QString& name, const QRectF& geometry, const QString& text) : Object(Kind::Memo, name, geometry) {
  setText(text);
}

// Replaces all runs with one plain run, dropping any bold or italic runs.
void Memo::setText(const QString& text) { runs_.assign(1, TextRun{text, false, false}); }

void Memo::setRuns(std::vector<TextRun> runs) { runs_ = std::move(runs); }

// The '\n' joins are what SplitLines breaks apart again into one paragraph per entry.
void Memo::setLines(const QStringList& lines) { setText(lines.join(u'\n')); }

QString Memo::text() const {
  QString text;
  for (const TextRun& run : runs_) text += run.text;
  return text;
}

// Counts hard lines, not wrapped ones. An empty text gives 0 here, although SplitLines would
// return one empty line.
int Memo::lineCount() const {
  if (text().isEmpty()) return 0;
  return int(SplitLines(runs_).size());
}

// An image and a drawing exclude each other: setting one clears the other.
void Picture::setImage(const QImage& image) {
  image_ = image;
  drawing_ = nullptr;
}

void Picture::setDrawing(Drawing drawing) {
  drawing_ = std::move(drawing);
  image_ = QImage();
}

// names_ is one set shared by the report, its bands and its pages, so a name must be unique across
// the whole report. A duplicate throws before anything is stored, leaving the container unchanged.
template <typename T>
T& Container::add(std::unique_ptr<T> object) {
  if (!names_->insert(object->name()).second)
    throw ReportError(QStringLiteral("Il modello di stampa contiene due oggetti di nome %1.").arg(Quoted(object->name())));
  T& added = *object;
  objects_.push_back(std::move(object));
  return added;
}

Memo& Container::addMemo(const QString& name, const QRectF& geometry, const QString& text) {
  return add(std::make_unique<Memo>(name, geometry, text));
}

Picture& Container::addPicture(const QString& name, const QRectF& geometry) {
  return add(std::make_unique<Picture>(name, geometry));
}

Line& Container::addLine(const QString& name, double left, double top, double width, double height) {
  return add(std::make_unique<Line>(name, QRectF(left, top, width, height)));
}

Shape& Container::addShape(const QString& name, const QRectF& geometry) {
  return add(std::make_unique<Shape>(name, geometry));
}

// The stored paper size is first put in portrait order, so either order works. Example: 297×210
// set to landscape becomes 210×297, then 297×210.
QSizeF PageSetup::paperSize() const {
  const QSizeF portrait(std::min(paper.width(), paper.height()), std::max(paper.width(), paper.height()));
  return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QSizeF PageSetup::printableSize() const {
  const QSizeF size = paperSize();
  return QSizeF(size.width() - margins.left() - margins.right(), size.height() - margins.top() - margins.bottom());
}

Report::Report(const QString& name) : Container(std::make_shared<std::set<QString>>()) { info.name = name; }
Report::Report(Report&&) noexcept = default;
Report& Report::operator=(Report&&) noexcept = default;
Report::~Report() = default;

// Bands and template pages exclude each other, and a band's name goes into the same set as the
// object names.
Band& Report::addBand(const QString& name, BandKind kind, double height) {
  if (!pages_.empty()) throw ReportError(QStringLiteral("Il modello di stampa ha gi\u00e0 delle pagine."));
  if (!names_->insert(name).second)
    throw ReportError(QStringLiteral("Il modello di stampa contiene due oggetti di nome %1.").arg(Quoted(name)));
  bands_.push_back(std::unique_ptr<Band>(new Band(names_, name, kind, height)));
  return *bands_.back();
}

TemplatePage& Report::addPage(const QString& name) {
  if (!bands_.empty()) throw ReportError(QStringLiteral("Il modello di stampa ha gi\u00e0 delle bande."));
  if (!names_->insert(name).second)
    throw ReportError(QStringLiteral("Il modello di stampa contiene due oggetti di nome %1.").arg(Quoted(name)));
  pages_.push_back(std::unique_ptr<TemplatePage>(new TemplatePage(names_, name)));
  return *pages_.back();
}

TemplatePage& Report::templatePage(const QString& name) const {
  for (const auto& page : pages_)
    if (page->name() == name) return *page;
  throw ReportError(QStringLiteral("Il modello di stampa non contiene la pagina %1.").arg(Quoted(name)));
}

// Searches page-level objects first, then template pages, then bands, and returns the first match,
// or nullptr when no object has that name.
Object* Report::find(const QString& name) const {
  for (const auto& object : objects_)
    if (object->name() == name) return object.get();
  for (const auto& page : pages_)
    for (const auto& object : page->objects())
      if (object->name() == name) return object.get();
  for (const auto& band : bands_)
    for (const auto& object : band->objects())
      if (object->name() == name) return object.get();
  return nullptr;
}

namespace {
// Throws when the name is missing or the object is of another kind, so the cast always matches the
// requested type.
template <typename T>
T& Lookup(const Report& report, const QString& name, Object::Kind kind, const char* what) {
  Object* object = report.find(name);
  if (!object) throw ReportError(QStringLiteral("Il modello di stampa non contiene l'oggetto %1.").arg(Quoted(name)));
  if (object->kind() != kind)
    throw ReportError(QStringLiteral("L'oggetto %1 del modello di stampa non \u00e8 %2.")
                          .arg(Quoted(name), QString::fromUtf8(what)));
  return static_cast<T&>(*object);
}
}  // namespace

Memo& Report::memo(const QString& name) const { return Lookup<Memo>(*this, name, Object::Kind::Memo, "un testo"); }

Picture& Report::picture(const QString& name) const {
  return Lookup<Picture>(*this, name, Object::Kind::Picture, "un'immagine");
}

Line& Report::line(const QString& name) const { return Lookup<Line>(*this, name, Object::Kind::Line, "una linea"); }

Shape& Report::shape(const QString& name) const {
  return Lookup<Shape>(*this, name, Object::Kind::Shape, "un rettangolo");
}

Band& Report::band(const QString& name) const {
  for (const auto& band : bands_)
    if (band->name() == name) return *band;
  throw ReportError(QStringLiteral("Il modello di stampa non contiene la banda %1.").arg(Quoted(name)));
}

PreparedReport Report::prepare() const {
  PreparedReport out;
  out.info = info;
  Paginator(*this, out).run();
  return out;
}

// Lays the memo out anew and returns the bottom of its last line plus the bottom padding. With top
// alignment and 3 lines of pitch 4.5 and padding 1 at top and bottom, that is 1 + 13.5 + 1 = 15.5.
// Centred or bottom text depends on the box height.
double MemoTextHeight(const Memo& memo) {
  const auto text = LayOut(memo);
  if (text->lines.empty()) return memo.padding.top() + memo.padding.bottom();
  const auto& last = text->lines.back();
  return last.top + last.height + memo.padding.bottom();
}

// Paints a single memo at its own geometry, outside preparation. The huge clip leaves only the
// memo's own clip setting in force, and trailing lines that start at or below the box's bottom are
// dropped, as in VisibleLines.
void DrawMemo(QPainter& painter, const Memo& memo) {
  if (!memo.visible) return;
  const auto text = LayOut(memo);
  PlacedObject placed{nullptr, memo.geometry, QRectF(-1e6, -1e6, 2e6, 2e6), text, 0, int(text->lines.size())};
  if (memo.clip)
    while (placed.endLine > 0 && text->lines[size_t(placed.endLine - 1)].top >= memo.geometry.height() - kEpsilon)
      --placed.endLine;
  painter.save();
  PaintMemo(painter, memo, placed);
  painter.restore();
}

// Maps paper millimetres onto the target rectangle; a target with a different aspect ratio
// stretches the page. Each object is painted inside save and restore, because the painting helpers
// change the clip, pen and brush.
void RenderPage(QPainter& painter, const PreparedPage& page, const QRectF& target) {
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  painter.translate(target.topLeft());
  painter.scale(target.width() / page.paper.width(), target.height() / page.paper.height());
  for (const PlacedObject& placed : page.objects) {
    painter.save();
    PaintPlaced(painter, placed);
    painter.restore();
  }
  painter.restore();
}

// The pixel size is millimetres / 25.4 × dpi, at least 1. Example: A4's 210 mm width at 96 dpi is
// 793.7, which rounds to 794 pixels. The white fill gives an opaque page.
QImage RenderPageImage(const PreparedPage& page, double dotsPerInch) {
  const QSize size(std::max(1, qRound(page.paper.width() / 25.4 * dotsPerInch)),
                   std::max(1, qRound(page.paper.height() / 25.4 * dotsPerInch)));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
  image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  RenderPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

}  // namespace domarel::report
