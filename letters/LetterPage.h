#pragma once
// The letter page: one full-screen page per letter kind, declared by one
// spec: its token and its inputs in tab and Enter order (block, caption,
// kind, typing limit, alignment, preset, list items). The page shows the
// letter as running text around its inputs, taken from the letter's one
// text. It keeps no archive; the only value it remembers is the place of
// writing, in the settings file, shared by every letter page.

#include "LetterKind.h"
#include "LetterText.h"
#include "common/report/Report.h"
#include "shell/Forms.h"
#include "shell/Widgets.h"

#include <QComboBox>
#include <QHash>

#include <vector>

class QVBoxLayout;

namespace domarel {

// Where an input lies on the page.
enum class LetterBlock { Sender, Addressee, Place, Text, Declarant, Unit };
enum class LetterInput { Edit, Province, List };

struct LetterField {
  const char* control;
  const char* caption;  // left of the input; the text inputs take theirs from the page's text
  LetterBlock block;
  int limit = 0;        // typing limit, 0 none
  LetterInput kind = LetterInput::Edit;
  Qt::Alignment align = Qt::AlignLeft;
  const char* preset = "";
  std::vector<const char*> items = {};  // the list of a drop-down that is not a province
  bool upper = false;                   // upper-cased while typing (tax codes)
  bool upperOnRelease = false;          // upper-cased when a key is released instead
  int width = 0;                        // characters shown, 0 as wide as its row lets it
};

struct LetterSpec {
  const char* token;
  // The letter as the page shows it: one row per line, "{txtName}" an input
  // in its place, a line without inputs a paragraph, a leading "*" a bold
  // heading of its own.
  const char* screen;
  std::vector<LetterField> fields;
  const char* addresseeCaption = "";  // caption of the office addressee block
  bool info = false;                  // cmdInfo beside the addressee opens the information dialog
};

class LetterPage : public Page {
  Q_OBJECT
 public:
  LetterPage(const QString& name, const LetterSpec& spec);

  const LetterSpec& spec() const { return spec_; }
  const LetterKind& kind() const { return *kind_; }

  // The trimmed text of an input, as the report and the writer read it;
  // throws std::out_of_range for a name the page does not have.
  QString input(const QString& control) const;
  LetterInputs inputs() const;
  TEdit* edit(const QString& control) const;
  QWidget* field(const QString& control) const { return fields_.value(control); }
  ClickLabel* command(const QString& name) const { return commands_.value(name); }

  // The report as the preview and the print fill it.
  report::Report repLettera() const;

  // Handlers.
  void cmdNuovoClick();
  void cmdImportaClick();
  void cmdEsportaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdGuidaClick();
  void impOggiClick();
  void cmdInfoClick();
  // Empties the page but the place: presets, today's date, no list selection.
  void ClearLetterForm();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void buildCommandBar(QVBoxLayout* column, QWidget* parent);
  QWidget* buildInputs(QWidget* parent);
  QWidget* makeInput(const LetterField& f, QWidget* parent);

  const LetterSpec& spec_;
  const LetterKind* kind_;
  QHash<QString, QWidget*> fields_;
  QHash<QString, ClickLabel*> commands_;
};

}  // namespace domarel
