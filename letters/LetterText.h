#pragma once
// The words of every letter, declared once and rendered twice (the printed
// letter and the RTF document): the subject on one or two lines, the body as
// paragraphs of runs (fixed text, or the trimmed text of a page input, bold
// unless declared plain), a paragraph optionally centred, and the closing
// formula. A value is always a run of text: nothing in it is ever read as
// markup in either rendering.

#include <QString>

#include <functional>
#include <vector>

namespace domarel {

struct LetterRun {
  QString text;     // fixed text, or the control whose value this run is
  bool value = false;
  bool bold = false;
};

struct LetterParagraph {
  std::vector<LetterRun> runs;
  bool centred = false;
};

struct LetterText {
  QString subject1;
  QString subject2;  // empty for a one-line subject
  std::vector<LetterParagraph> body;
  QString closing;
  // The subject as one line (the document's subject block).
  QString subject() const { return subject2.isEmpty() ? subject1 : subject1 + u' ' + subject2; }
  // The controls the body reads, each once, in the order they first appear.
  std::vector<QString> controls() const;
};

// The text of a letter token; throws std::out_of_range for an unknown token.
const LetterText& LetterTextOf(const QString& token);

// Reads a page input by control name: the trimmed text.
using LetterInputs = std::function<QString(const QString& control)>;

// The body with its values as plain paragraphs (values trimmed), for checks.
QStringList LetterBodyPlain(const LetterText& text, const LetterInputs& inputs);

}  // namespace domarel
