#include "ContractDocument.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <vector>

namespace domarel {
namespace {

constexpr char16_t kOpen = u'\u27e8';
constexpr char16_t kClose = u'\u27e9';

// The text of a kind, by menu token.
const char* TextResource(const QString& menuToken) {
  static const QHash<QString, const char*> texts = {
      {QStringLiteral("abitativo"), ":/contracts/texts/residenziale.rtft"},
      {QStringLiteral("concordato"), ":/contracts/texts/residenziale.rtft"},
      {QStringLiteral("cedolare"), ":/contracts/texts/residenziale.rtft"},
      {QStringLiteral("transitorio"), ":/contracts/texts/transitorio.rtft"},
  };
  return texts.value(menuToken, nullptr);
}

// The lines of a text, comments and empty lines left out; read once.
const QStringList& TextLines(const char* resource) {
  static QHash<QString, QStringList> cache;
  const QString name = QString::fromLatin1(resource);
  auto it = cache.find(name);
  if (it == cache.end()) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) throw ContractTextError("missing contract text " + name.toStdString());
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
      QString l = line;
      if (l.endsWith(u'\r')) l.chop(1);
      if (l.isEmpty() || l.startsWith(u'#')) continue;
      lines << l;
    }
    it = cache.insert(name, lines);
  }
  return *it;
}

// Walks a text for a variant, handing out fixed pieces, values and article
// headings to the visitor.
struct TextVisitor {
  std::function<void(QStringView)> fixed;
  std::function<void(const QString& control)> value;
};

void Walk(const QStringList& lines, const QString& variant, const TextVisitor& visit) {
  std::vector<bool> active{true};  // one entry per open @if, and the outer level
  int articles = 0;
  for (const QString& line : lines) {
    if (line.startsWith(u'@')) {
      const QStringList words = line.mid(1).split(u' ', Qt::SkipEmptyParts);
      const QString directive = words.value(0);
      if (directive == u"if") {
        active.push_back(active.back() && words.mid(1).contains(variant));
      } else if (directive == u"else") {
        if (active.size() < 2) throw ContractTextError("@else without @if");
        const bool outer = active[active.size() - 2];
        active.back() = outer && !active.back();
      } else if (directive == u"end") {
        if (active.size() < 2) throw ContractTextError("@end without @if");
        active.pop_back();
      } else if (directive == u"articolo") {
        if (active.back())
          visit.fixed(QStringLiteral("\\par \\pard\\qc\\b Articolo %1.").arg(++articles));
      } else {
        throw ContractTextError("unknown directive " + line.toStdString());
      }
      continue;
    }
    if (!active.back()) continue;
    qsizetype at = 0;
    while (at < line.size()) {
      const qsizetype open = line.indexOf(kOpen, at);
      if (open < 0) {
        visit.fixed(QStringView(line).mid(at));
        break;
      }
      const qsizetype close = line.indexOf(kClose, open);
      if (close < 0) throw ContractTextError("unclosed marker in " + line.toStdString());
      visit.fixed(QStringView(line).mid(at, open - at));
      const QString name = line.mid(open + 1, close - open - 1);
      if (name == u"#") {
        QStringList numbers;
        for (int i = 1; i <= articles; ++i) numbers << QString::number(i);
        visit.fixed(numbers.join(QStringLiteral(", ")));
      } else {
        visit.value(name);
      }
      at = close + 1;
    }
  }
  if (active.size() != 1) throw ContractTextError("@if without @end");
}

// A text prepared for one variant: escaped fixed pieces, each followed by
// the input whose value comes after it (none after the last).
struct Piece {
  QByteArray fixed;
  QString control;
};

const std::vector<Piece>& Prepared(const char* resource, const QString& variant) {
  static QHash<QString, std::vector<Piece>> cache;
  const QString key = QString::fromLatin1(resource) + u'|' + variant;
  auto it = cache.find(key);
  if (it == cache.end()) {
    std::vector<Piece> pieces(1);
    Walk(TextLines(resource), variant,
         {[&pieces](QStringView piece) { pieces.back().fixed += RtfDocument::EscapeFixed(piece); },
          [&pieces](const QString& control) {
            pieces.back().fixed += "\\b ";
            pieces.back().control = control;
            pieces.push_back({QByteArray("\\b0 "), QString()});
          }});
    it = cache.insert(key, pieces);
  }
  return *it;
}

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
      doc.value(input(QStringLiteral("txtUtilizzo")));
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
  for (const Piece& piece : Prepared(resource, QString::fromLatin1(kind.menuToken))) {
    doc.fixedEscaped(piece.fixed);
    if (!piece.control.isEmpty()) doc.value(input(piece.control));
  }
  return doc;
}

QStringList ContractTextInputs(const ContractKind& kind) {
  QStringList names;
  const char* resource = TextResource(QString::fromLatin1(kind.menuToken));
  if (!resource) return names;
  if (kind.tail == TitleTail::UseText) names << QStringLiteral("txtUtilizzo");
  Walk(TextLines(resource), QString::fromLatin1(kind.menuToken),
       {[](QStringView) {}, [&names](const QString& control) { names << control; }});
  return names;
}

}  // namespace domarel
