#pragma once
// The record card: a full-screen page over one archive that shows one record
// at a time, with the command bar (Nuovo, Salva, Trova, Allega, Anteprima,
// Stampa, PDF, Primo, Indietro, Avanti, Ultimo, Excel, Guida, Esci), the
// status line and the fields. A card is declared as data: its fields, their
// behaviour, its rows, its sheet and its help; the copies between the card
// and its record walk the record layout.

#include "Forms.h"
#include "Widgets.h"
#include "common/Record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace domarel {

// Key rule of a field.
enum class KeyRule {
  None,        // Enter moves on, every other key passes
  Digits,      // 0-9 and the editing keys only
  Text,        // the refused characters of the text fields are swallowed
  TextAndAmp,  // as Text, but "&" passes
};

// What happens to the text after each typed change.
enum class TypedRule { Nothing, TrimUpper, Trim, TrimAlsoOnExit };

struct CardEdit {
  const char* control;
  const char* caption;
  KeyRule keys = KeyRule::None;
  TypedRule typed = TypedRule::Nothing;
  int limit = -1;  // typing limit: -1 the stored width, 0 none
  bool province = false;
  Qt::Alignment align = Qt::AlignLeft;
  // A drop-down edit (typing allowed) with these items; none selected at first.
  std::vector<const char*> items = {};
};

// A small button beside a field.
enum class FieldButtonKind { TaxCode, VatNumber, Email, Import };
struct CardButton {
  const char* name;
  const char* field;  // the field it works on (the import: none)
  FieldButtonKind kind;
  const char* hint;
  const char* icon = nullptr;  // a SmallIcon kind in place of the kind's own picture
};

// A command of the bar: "cmd" + word, with its hint. An empty word starts a
// new frame of the bar; "@" places lblPosizione.
struct CardCommandSpec {
  const char* word;
  const char* hint;
};

// A check of Salva, run in order after the required field; the first that
// fails shows its warning, puts the focus on its control and nothing is
// written.
enum class CardCheckKind {
  Required,   // the trimmed text is not empty
  ValidDate,  // the text is a valid dd/mm/yyyy date
  Fits,       // the text fits its stored field whole (never stored cut)
};
struct CardCheck {
  const char* control;
  CardCheckKind kind;
  const char* message;
};

// One row of the sheet: a caption and a value template in which
// {control} stands for the trimmed text of that control.
struct SheetRow {
  const char* caption;
  const char* value;
};

struct CardSpec {
  const char* name;      // global name, "frmLocatori"
  const char* caption;   // window caption
  const char* panel;     // the fields' panel, "panLocatore"
  const char* fileName;  // archive file
  const RecordLayout* layout;
  std::vector<CardEdit> edits;                 // in tab and Enter order
  std::vector<std::vector<const char*>> rows;  // the layout, top to bottom: controls and buttons
  std::vector<CardButton> buttons;
  const char* requiredField;      // validated on Salva
  const char* requiredMessage;
  const char* token;              // the card's token for pickers and dialogs
  const char* helpTopic;
  std::vector<const char*> helpParagraphs;
  const char* sheetTitle;
  const char* pdfFile;
  std::array<SheetRow, 24> sheet;
  bool previewNavigator = false;  // thumbnails and page navigator in the preview
  std::vector<CardCommandSpec> commandBar = {};  // empty: the bar of the registry cards
  std::vector<CardCheck> checks = {};            // further checks of Salva, in order
};

// Hints of the shared commands.
QString CommandHint(const QString& command);

class RecordCard : public Page {
  Q_OBJECT
 public:
  explicit RecordCard(const CardSpec& spec);

  const CardSpec& spec() const { return spec_; }
  QLabel* lblPosizione;
  QLabel* panInfo;
  ClickLabel* command(const QString& name) const;

  // The text of a field control (edit, drop-down, hidden label), trimmed.
  QString fieldText(const QString& control) const;
  // Writes a field as code does: shown whole, no typing handlers.
  void setFieldText(const QString& control, const QString& text);
  QWidget* field(const QString& control) const;

  // Commands.
  virtual void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  virtual void cmdStampaClick();
  virtual void cmdAnteprimaClick();
  void cmdPDFClick();
  void cmdGuidaClick();
  // Commands whose dialogs belong to other parts of the program; each card
  // kind installs them (see SetCardCommand).
  void runCardCommand(const QString& command);

  // Loads a record onto the card and sets the position (pickers).
  void showRecord(const Record& record, qint64 number);
  virtual void clearForm();
  // The card's fields into a zero-filled record.
  Record cardToRecord() const;
  // The 24 sheet values as they stand on screen.
  std::array<QString, 24> sheetValues() const;

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The archive's full path: the card's file in the program folder, unless a
  // card keeps it elsewhere (the per-year files).
  virtual QString archivePath() const;
  // Runs first in Salva, before any check.
  virtual void beforeSave() {}
  // Makes a control of the card's own a field of the record (a total label)
  // and gives a control a status-line hint.
  void addField(const QString& control, QWidget* widget);
  void setHint(QWidget* widget, const QString& text);

 private:
  enum class Move { First, Previous, Next, Last };
  void navigate(Move move);
  void buildCommandBar(QWidget* parent, QVBoxLayout* outer);
  void buildFields(QWidget* panel);
  QWidget* makeEdit(const CardEdit& edit, int width, QWidget* parent);
  void hint(const QString& text);
  qint64 position() const;

  const CardSpec& spec_;
  Record record_;
  QHash<QString, QWidget*> fields_;
  QHash<QObject*, QString> hints_;
  QHash<QString, ClickLabel*> commands_;
};

// Installs the handler of a command (Trova, Excel, Allega, an import button)
// for every card with that global name.
using CardCommand = std::function<void(RecordCard&)>;
void SetCardCommand(const QString& card, const QString& command, CardCommand handler);

// The 112 province codes of the drop-down fields.
const QStringList& ProvinceCodes();

// Characters refused by the text key rule.
bool RefusedByTextRule(QChar c, bool ampersandAllowed);

}  // namespace domarel
