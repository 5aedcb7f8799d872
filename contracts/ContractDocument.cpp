/*
 * Builds a contract's RTF document from two sources: the kind's table row, and a resource text
 * that several kinds share, in which each kind selects its own lines by its menu token. TextLines
 * reads a resource once and expands its named blocks. Walk then resolves the @if sections and the
 * article headings for one variant, and reports fixed pieces and value markers to a visitor.
 * Prepared turns that walk into cached pieces of escaped RTF, each paired with the input whose
 * value follows it. ComposeContractDocument writes the opening and then those pieces with the
 * page's values, while ContractTextInputs runs the same walk only to collect the input names.
 */
#include "ContractDocument.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <vector>

namespace domarel {
namespace {

// These are the openers and closers of the bold marker and the raw marker. A marker's closer is
// searched for only among closers of its own kind, so the two kinds cannot close each other.
constexpr char16_t kOpen = u'\u27e8';
constexpr char16_t kClose = u'\u27e9';
constexpr char16_t kRawOpen = u'\u27e6';
constexpr char16_t kRawClose = u'\u27e7';

// The text of a kind, by menu token.
const char* TextResource(const QString& menuToken) {
  // Several kinds share one text and pick their lines with @if on the menu token, which is the
  // variant that Prepared and ContractTextInputs pass to Walk. The table is built on the first
  // call.
  static const QHash<QString, const char*> texts = {
      {QStringLiteral("abitativo"), ":/contracts/texts/residenziale.rtft"},
      {QStringLiteral("concordato"), ":/contracts/texts/residenziale.rtft"},
      {QStringLiteral("cedolare"), ":/contracts/texts/residenziale.rtft"},
      {QStringLiteral("transitorio"), ":/contracts/texts/transitorio.rtft"},
      // The tourist lease and the four documents told as changes to it.
      {QStringLiteral("turistico"), ":/contracts/texts/locazioni.rtft"},
      {QStringLiteral("studenti"), ":/contracts/texts/locazioni.rtft"},
      {QStringLiteral("comodato"), ":/contracts/texts/locazioni.rtft"},
      {QStringLiteral("azienda"), ":/contracts/texts/locazioni.rtft"},
      {QStringLiteral("diverso"), ":/contracts/texts/locazioni.rtft"},
      // Ancillary premises, termination and handover.
      {QStringLiteral("cantina"), ":/contracts/texts/accessori.rtft"},
      {QStringLiteral("deposito"), ":/contracts/texts/accessori.rtft"},
      {QStringLiteral("autorimessa"), ":/contracts/texts/accessori.rtft"},
      {QStringLiteral("risoluzione"), ":/contracts/texts/risoluzione.rtft"},
      {QStringLiteral("riconsegna"), ":/contracts/texts/riconsegna.rtft"},
  };
  // An unknown token gives null, which HasContractText reads as false and ComposeContractDocument
  // turns into a ContractTextError.
  return texts.value(menuToken, nullptr);
}

// The lines of a text, comments and empty lines left out; read once.
const QStringList& TextLines(const char* resource) {
  // The cache is keyed by resource path. A text enters it only after it has been read and checked
  // in full, so a text that throws is read again on the next call.
  static QHash<QString, QStringList> cache;
  const QString name = QString::fromLatin1(resource);
  auto it = cache.find(name);
  if (it == cache.end()) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) throw ContractTextError("missing contract text " + name.toStdString());
    QStringList lines;
    // Named blocks (clauses shared by several documents of one text) are
    // set aside where they are defined and written where they are used.
    QHash<QString, QStringList> blocks;
    QString block;
    // Lines are split on LF and a trailing CR is dropped, so CRLF and LF files read alike. Empty
    // lines and # lines are dropped before any directive is checked, inside blocks as well.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
      QString l = line;
      if (l.endsWith(u'\r')) l.chop(1);
      if (l.isEmpty() || l.startsWith(u'#')) continue;
      if (l.startsWith(QLatin1String("@blocco "))) {
        if (!block.isEmpty()) throw ContractTextError("nested block in " + name.toStdString());
        // The name is whatever follows the eight characters of "@blocco ", trimmed.
        block = l.mid(8).trimmed();
        // This creates the entry even if the block gets no lines, so a later @inserisci of it is
        // still accepted. Defining the same name again appends to the lines it already has.
        blocks[block];
      } else if (l == QLatin1String("@fineblocco")) {
        if (block.isEmpty()) throw ContractTextError("@fineblocco without @blocco");
        block.clear();
      } else if (l.startsWith(QLatin1String("@inserisci "))) {
        // A block must be defined above the line that inserts it. Its current lines are copied
        // into the open block if there is one, otherwise into the text, so one block can be built
        // from earlier blocks.
        const QString used = l.mid(11).trimmed();
        if (!blocks.contains(used)) throw ContractTextError("unknown block " + used.toStdString());
        (block.isEmpty() ? lines : blocks[block]) << blocks.value(used);
      } else {
        (block.isEmpty() ? lines : blocks[block]) << l;
      }
    }
    if (!block.isEmpty()) throw ContractTextError("@blocco without @fineblocco");
    it = cache.insert(name, lines);
  }
  return *it;
}

// Walks a text for a variant, handing out fixed pieces, values and article
// headings to the visitor.
struct TextVisitor {
  std::function<void(QStringView)> fixed;
  std::function<void(const QString& control)> value;     // in bold
  std::function<void(const QString& control)> rawValue;  // as the pieces around it set it
};

// active holds one flag for the outer level and one for each open @if; a line is written only when
// the innermost flag is true. Directives in a false region are still read so nesting stays
// balanced, but @articolo and @intestazioni act only in a true region.
void Walk(const QStringList& lines, const QString& variant, const TextVisitor& visit) {
  std::vector<bool> active{true};  // one entry per open @if, and the outer level
  // Only active @articolo lines are counted, so articles skipped for this variant leave no gap in
  // the numbering.
  int articles = 0;
  QString heading = QStringLiteral("\\par \\pard\\qc\\b Articolo %1.");
  for (const QString& line : lines) {
    if (line.startsWith(u'@')) {
      const QStringList words = line.mid(1).split(u' ', Qt::SkipEmptyParts);
      const QString directive = words.value(0);
      if (directive == u"if") {
        // The flag is true only when the enclosing level is true and the variant is among the
        // listed words; for example, "@if turistico studenti" is true for studenti and false for
        // comodato.
        active.push_back(active.back() && words.mid(1).contains(variant));
      } else if (directive == u"else") {
        if (active.size() < 2) throw ContractTextError("@else without @if");
        const bool outer = active[active.size() - 2];
        // This inverts the branch but keeps it false under a false enclosing level. With the outer
        // level true, a false @if branch becomes true after @else; with the outer level false,
        // both branches stay false.
        active.back() = outer && !active.back();
      } else if (directive == u"end") {
        if (active.size() < 2) throw ContractTextError("@end without @if");
        active.pop_back();
      } else if (directive == u"articolo") {
        // The count is raised before it is written, so the third active @articolo gives "Articolo
        // 3." with the default heading.
        if (active.back()) visit.fixed(heading.arg(++articles));
      } else if (directive == u"intestazioni") {
        // The RTF of the following headings, %1 the article's number.
        if (active.back()) heading = line.mid(line.indexOf(u' ') + 1);
      } else {
        // Any other word after @ is an error, so a line starting with @ is never written as text.
        // @blocco, @fineblocco and @inserisci never reach this point, because TextLines has
        // already consumed them.
        throw ContractTextError("unknown directive " + line.toStdString());
      }
      continue;
    }
    if (!active.back()) continue;
    qsizetype at = 0;
    while (at < line.size()) {
      const qsizetype bold = line.indexOf(kOpen, at);
      const qsizetype raw = line.indexOf(kRawOpen, at);
      // The earlier of the two openers wins; if only one kind is present on the rest of the line,
      // that one is taken.
      const bool isRaw = raw >= 0 && (bold < 0 || raw < bold);
      const qsizetype open = isRaw ? raw : bold;
      if (open < 0) {
        // With no marker left, the rest of the line is fixed text. Lines are joined back to back
        // with no break between them.
        visit.fixed(QStringView(line).mid(at));
        break;
      }
      const qsizetype close = line.indexOf(isRaw ? kRawClose : kClose, open);
      if (close < 0) throw ContractTextError("unclosed marker in " + line.toStdString());
      visit.fixed(QStringView(line).mid(at, open - at));
      const QString name = line.mid(open + 1, close - open - 1);
      if (isRaw) {
        visit.rawValue(name);
      } else if (name == u"#") {
        QStringList numbers;
        for (int i = 1; i <= articles; ++i) numbers << QString::number(i);
        visit.fixed(numbers.join(QStringLiteral(", ")));
      } else {
        visit.value(name);
      }
      at = close + 1;
    }
  }
  // Every @if must be closed by @end before the text ends.
  if (active.size() != 1) throw ContractTextError("@if without @end");
}

// A text prepared for one variant: escaped fixed pieces, each followed by
// the input whose value comes after it (none after the last).
struct Piece {
  // This is RTF that is already escaped, including the bold switches written around bold values.
  QByteArray fixed;
  // It is empty for the last piece, which no value follows.
  QString control;
};

// The result is cached per resource and variant because kinds share texts. Example: the line "Il
// ⟨txtNome⟩ vive" yields a piece with the escaped "Il " plus "\b " and control txtNome, then a
// piece that starts with "\b0 " and continues with the escaped " vive".
const std::vector<Piece>& Prepared(const char* resource, const QString& variant) {
  static QHash<QString, std::vector<Piece>> cache;
  const QString key = QString::fromLatin1(resource) + u'|' + variant;
  auto it = cache.find(key);
  if (it == cache.end()) {
    // The walk starts with one empty piece so the first fixed text has somewhere to go.
    std::vector<Piece> pieces(1);
    Walk(TextLines(resource), variant,
         {[&pieces](QStringView piece) { pieces.back().fixed += RtfDocument::EscapeFixed(piece); },
          [&pieces](const QString& control) {
            pieces.back().fixed += "\\b ";
            pieces.back().control = control;
            // Bold is switched off at the start of the next piece, straight after the value.
            pieces.push_back({QByteArray("\\b0 "), QString()});
          },
          [&pieces](const QString& control) {
            pieces.back().control = control;
            // A raw value gets no switches, and the next piece starts empty.
            pieces.push_back({});
          }});
    it = cache.insert(key, pieces);
  }
  return *it;
}

// Writes the title centred and bold in font 0 at size 24, then the tail in the form the kind's
// TitleTail selects, then the legal reference at size 16, and ends with a rule of underscores.
void Opening(RtfDocument& doc, const ContractKind& kind, const ContractInputs& input) {
  doc.fixed(u"\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 ").fixed(QString::fromUtf8(kind.title));
  switch (kind.tail) {
    case TitleTail::NewLine:
      doc.fixed(u"\\par ").fixed(QString::fromUtf8(kind.titleTail));
      break;
    case TitleTail::SecondFont:
      doc.fixed(u"\\f1 ").fixed(QString::fromUtf8(kind.titleTail));
      break;
    case TitleTail::UseText:
      // This is the only input the opening reads; ContractTextInputs lists txtUtilizzo first to
      // match this order.
      doc.value(input(QStringLiteral("txtUtilizzo"))).fixed(QString::fromUtf8(kind.titleTail));
      break;
    case TitleTail::Fixed:
      doc.fixed(QString::fromUtf8(kind.titleTail));
      break;
    case TitleTail::None:
      break;
  }
  doc.fixed(u"\\par \\fs16 ").fixed(QString::fromUtf8(kind.reference));
  doc.fixed(u"\\par \\fs24 ________________________________________________\\par");
}

}  // namespace

bool HasContractText(const ContractKind& kind) { return TextResource(QString::fromLatin1(kind.menuToken)); }

RtfDocument ComposeContractDocument(const ContractKind& kind, const ContractInputs& input) {
  const char* resource = TextResource(QString::fromLatin1(kind.menuToken));
  if (!resource) throw ContractTextError(std::string("no text for ") + kind.menuToken);
  RtfDocument doc(QString::fromLatin1(kind.fontTable));
  Opening(doc, kind, input);
  // The menu token serves as the variant for the text's @if lines.
  for (const Piece& piece : Prepared(resource, QString::fromLatin1(kind.menuToken))) {
    doc.fixedEscaped(piece.fixed);
    // The last piece, and any piece not followed by a value, add no value.
    if (!piece.control.isEmpty()) doc.value(input(piece.control));
  }
  return doc;
}

QStringList ContractTextInputs(const ContractKind& kind) {
  QStringList names;
  const char* resource = TextResource(QString::fromLatin1(kind.menuToken));
  // A kind with no text gives an empty list instead of throwing.
  if (!resource) return names;
  if (kind.tail == TitleTail::UseText) names << QStringLiteral("txtUtilizzo");
  // Names come in the order the document reads them and repeat each time a marker repeats; ⟨#⟩
  // adds no name.
  Walk(TextLines(resource), QString::fromLatin1(kind.menuToken),
       {[](QStringView) {}, [&names](const QString& control) { names << control; },
        [&names](const QString& control) { names << control; }});
  return names;
}

}  // namespace domarel
