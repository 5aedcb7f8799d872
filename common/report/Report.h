#pragma once
// The report layer: a page template of named objects (text memos, pictures,
// lines, rectangles) placed in millimetres, either straight on the page or in
// bands; code finds them by name and fills them, the report is prepared into
// pages and every page can be painted at any resolution.
//
// Text is always printed as it is: no markup, tag or expression in a text is
// ever read. Bold and italic parts are composed by code as runs.
//
// Positions are millimetres from the top left corner of the printable area
// (inside the margins), or of the band that holds the object. Templates given
// in report units of 1/96 inch convert with Units().

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

class QPainter;

namespace domarel::report {

// Report units per millimetre (1/96 inch).
inline constexpr double kUnitsPerMm = 96.0 / 25.4;
// Report units to millimetres.
constexpr double Units(double units) { return units / kUnitsPerMm; }

// Any failure of the report layer: a template object missing or of the wrong
// kind, a printer or file that cannot be written. The message is the one to
// show to the user.
class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const QString& message);
  QString message() const { return message_; }

 private:
  QString message_;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

// A part of a memo's text with its own weight and slant (added to the memo's).
struct TextRun {
  QString text;
  bool bold = false;
  bool italic = false;
};

struct FontSpec {
  QString family = QStringLiteral("Arial");
  double pointSize = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QColor colour = Qt::black;
};

class Object {
 public:
  enum class Kind { Memo, Picture, Line, Shape };
  virtual ~Object() = default;

  const QString& name() const { return name_; }
  Kind kind() const { return kind_; }
  virtual std::unique_ptr<Object> clone() const = 0;

  // Millimetres from the top left of the printable area or of the band.
  QRectF geometry;
  bool visible = true;

 protected:
  Object(Kind kind, const QString& name, const QRectF& geometry) : geometry(geometry), name_(name), kind_(kind) {}
  Object(const Object&) = default;

 private:
  QString name_;
  Kind kind_;
};

// A box of text.
class Memo : public Object {
 public:
  Memo(const QString& name, const QRectF& geometry, const QString& text = QString());
  std::unique_ptr<Object> clone() const override { return std::unique_ptr<Object>(new Memo(*this)); }

  // The text, printed exactly as given; line breaks ("\n" or "\r\n") start
  // new lines.
  void setText(const QString& text);
  // Text in parts, each optionally bold or italic.
  void setRuns(std::vector<TextRun> runs);
  // One text line per entry.
  void setLines(const QStringList& lines);
  QString text() const;
  const std::vector<TextRun>& runs() const { return runs_; }
  // A paragraph (a line of the text before word wrap, counted from 0) with
  // an alignment of its own instead of the memo's.
  void setParagraphAlign(int paragraph, HAlign align) { paragraphAligns_[paragraph] = align; }
  HAlign paragraphAlign(int paragraph) const {
    const auto it = paragraphAligns_.find(paragraph);
    return it == paragraphAligns_.end() ? hAlign : it->second;
  }
  // Lines of the text before any word wrap.
  int lineCount() const;

  FontSpec font;
  std::optional<QColor> fill;           // none: transparent
  std::optional<QColor> frame;          // none: no border
  double frameWidth = Units(1);         // mm
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wordWrap = true;
  bool clip = true;                     // text outside the box is not printed
  QMarginsF padding{Units(2), Units(1), Units(2), Units(1)};  // mm
  double linePitch = 0;                 // mm from one line's top to the next; 0: the font's

 private:
  Memo(const Memo&) = default;
  std::vector<TextRun> runs_;
  std::map<int, HAlign> paragraphAligns_;
};

// A picture: a raster image or a drawing made by code (printed as vectors).
class Picture : public Object {
 public:
  enum class Fit {
    KeepProportions,  // as large as the box allows, from its top left corner
    Stretch,          // fills the box
  };
  // Paints into box (millimetres; the painter works in millimetres).
  using Drawing = std::function<void(QPainter& painter, const QRectF& box)>;

  Picture(const QString& name, const QRectF& geometry) : Object(Kind::Picture, name, geometry) {}
  std::unique_ptr<Object> clone() const override { return std::unique_ptr<Object>(new Picture(*this)); }

  void setImage(const QImage& image);
  void setDrawing(Drawing drawing);
  const QImage& image() const { return image_; }
  bool hasDrawing() const { return bool(drawing_); }
  const Drawing& drawing() const { return drawing_; }

  Fit fit = Fit::KeepProportions;

 private:
  Picture(const Picture&) = default;
  QImage image_;
  Drawing drawing_;
};

// A straight line from the top left to the bottom right of its geometry (a
// horizontal rule has height 0).
class Line : public Object {
 public:
  Line(const QString& name, const QRectF& geometry) : Object(Kind::Line, name, geometry) {}
  std::unique_ptr<Object> clone() const override { return std::unique_ptr<Object>(new Line(*this)); }

  QColor colour = Qt::black;
  double width = Units(1);  // mm

 private:
  Line(const Line&) = default;
};

// A rectangle.
class Shape : public Object {
 public:
  Shape(const QString& name, const QRectF& geometry) : Object(Kind::Shape, name, geometry) {}
  std::unique_ptr<Object> clone() const override { return std::unique_ptr<Object>(new Shape(*this)); }

  std::optional<QColor> fill;
  std::optional<QColor> frame = QColor(Qt::black);
  double frameWidth = Units(1);  // mm

 private:
  Shape(const Shape&) = default;
};

// Objects with unique names, held by the page or by a band.
class Container {
 public:
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container() = default;

  Memo& addMemo(const QString& name, const QRectF& geometry, const QString& text = QString());
  Picture& addPicture(const QString& name, const QRectF& geometry);
  // A line from (left, top) to (left + width, top + height).
  Line& addLine(const QString& name, double left, double top, double width, double height = 0);
  Shape& addShape(const QString& name, const QRectF& geometry);

  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

 protected:
  explicit Container(std::shared_ptr<std::set<QString>> names) : names_(std::move(names)) {}
  Container(Container&&) noexcept = default;
  Container& operator=(Container&&) noexcept = default;
  template <typename T>
  T& add(std::unique_ptr<T> object);

  std::shared_ptr<std::set<QString>> names_;  // every name of the report
  std::vector<std::unique_ptr<Object>> objects_;
};

enum class BandKind {
  ReportTitle,    // once, at the top of the first page
  PageHeader,     // at the top of every page (under the report title)
  MasterData,     // once, in order; may split across pages
  ReportSummary,  // once, after the data
  PageFooter,     // at the bottom of every page
};

class Band : public Container {
 public:
  const QString& name() const { return name_; }
  BandKind kind() const { return kind_; }

  double height;            // mm
  // A master data band taller than the room left on a page continues on the
  // next page, its memos split between two lines of text.
  bool allowSplit = true;

 private:
  friend class Report;
  Band(std::shared_ptr<std::set<QString>> names, const QString& name, BandKind kind, double height)
      : Container(std::move(names)), height(height), name_(name), kind_(kind) {}
  QString name_;
  BandKind kind_;
};

// A page of a template made of pages: its objects give exactly one output
// page, in the order the pages were added.
class TemplatePage : public Container {
 public:
  const QString& name() const { return name_; }

 private:
  friend class Report;
  TemplatePage(std::shared_ptr<std::set<QString>> names, const QString& name)
      : Container(std::move(names)), name_(name) {}
  QString name_;
};

struct PageSetup {
  QSizeF paper{210, 297};  // mm, portrait
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins{10, 10, 10, 10};  // mm

  // The paper as it lies, in mm.
  QSizeF paperSize() const;
  // The paper inside the margins, in mm.
  QSizeF printableSize() const;
};

struct ReportInfo {
  QString name;
  QString author;
  QString title;
  QString subject;
  QString creator;
  QString producer;  // the PDF's producer; empty: the toolkit's name
};

struct TextBlock;

// One object as it lands on a prepared page.
struct PlacedObject {
  std::shared_ptr<const Object> object;
  QRectF rect;   // where the whole object lies, mm from the paper's corner
  QRectF clip;   // the part of it on this page
  // Memos: the laid-out text and the lines printed on this page.
  std::shared_ptr<const TextBlock> text;
  int firstLine = 0;
  int endLine = 0;
};

struct PreparedPage {
  QSizeF paper;  // mm, as it lies
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  std::vector<PlacedObject> objects;
};

// Pages ready to paint, independent of later changes to the template.
struct PreparedReport {
  ReportInfo info;
  std::vector<PreparedPage> pages;
};

class Report : public Container {
 public:
  explicit Report(const QString& name = QString());
  Report(Report&&) noexcept;
  Report& operator=(Report&&) noexcept;
  ~Report() override;

  ReportInfo info;
  PageSetup page;

  Band& addBand(const QString& name, BandKind kind, double height);
  const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }

  // Templates of several pages: each page added holds its own objects and
  // prints as one page of its own (with the report's page objects under
  // them). A report has either pages or bands, never both.
  TemplatePage& addPage(const QString& name);
  const std::vector<std::unique_ptr<TemplatePage>>& pages() const { return pages_; }
  TemplatePage& templatePage(const QString& name) const;

  // Lookups by name, on the page, in every band and on every template page;
  // nothing when missing.
  Object* find(const QString& name) const;
  // Lookups that throw ReportError when the object is missing or of another kind.
  Memo& memo(const QString& name) const;
  Picture& picture(const QString& name) const;
  Line& line(const QString& name) const;
  Shape& shape(const QString& name) const;
  Band& band(const QString& name) const;

  void setText(const QString& memoName, const QString& text) const { memo(memoName).setText(text); }
  void setRuns(const QString& memoName, std::vector<TextRun> runs) const { memo(memoName).setRuns(std::move(runs)); }

  // Lays the report out into pages.
  PreparedReport prepare() const;

 private:
  std::vector<std::unique_ptr<Band>> bands_;
  std::vector<std::unique_ptr<TemplatePage>> pages_;
};

// Draws a memo's text inside a picture's drawing (the painter working in
// millimetres, the memo's geometry in the drawing's millimetres): laid out
// and painted exactly as a memo on the page, at its point size whatever the
// device the drawing ends on.
void DrawMemo(QPainter& painter, const Memo& memo);

// The height in mm that a memo's text needs at the memo's width, padding
// included (a memo of that height shows every line).
double MemoTextHeight(const Memo& memo);

// Paints a prepared page so that the paper fills target (painter coordinates).
void RenderPage(QPainter& painter, const PreparedPage& page, const QRectF& target);
// A prepared page as an image at a resolution (white paper).
QImage RenderPageImage(const PreparedPage& page, double dotsPerInch);

}  // namespace domarel::report
