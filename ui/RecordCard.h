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
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QVBoxLayout>

#include <array>
#include <optional>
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
// TrimUpperOnKeyUp: the trimmed, upper-cased text on every key release
// instead of after each typed change.
enum class TypedRule { Nothing, TrimUpper, Trim, TrimAlsoOnExit, TrimUpperOnKeyUp };

struct CardEdit {
  const char* control;
  const char* caption;
  KeyRule keys = KeyRule::None;
  TypedRule typed = TypedRule::Nothing;
  int limit = -1;  // typing limit: -1 the stored width, 0 none
  bool province = false;
  Qt::Alignment align = Qt::AlignLeft;
  const QStringList* items = nullptr;  // a drop-down edit with these items (any text may be typed)
  // The longest value the field is expected to show whole; nullptr: made
  // from its rules (see FieldSample).
  const char* sample = nullptr;
  // The caption is drawn large beside the edit, joining it to the field
  // before it (the comma between euros and cents), instead of above it.
  bool joined = false;
  // The caption stands to the left of the edit, on its line, instead of
  // above it.
  bool captionBeside = false;
  // The field's share of the room its row has to spare; 0: from its stored
  // width. Fields whose sample is their whole value take none.
  int share = 0;
  // A drop-down whose value is picked from its list: Enter moves on,
  // Backspace and Delete empty the text, Left and Right pass, every other key
  // is swallowed; on leaving, a text that is not exactly one of the items is
  // emptied.
  bool listOnly = false;
  // An amount: digits and the comma only; on leaving, the text is completed
  // with CompleteAmountText at this many decimals (0: not an amount).
  int amountDecimals = 0;
  // Where Enter moves: nullptr the next edit of the card (wrapping); "" no
  // move (the card handles the key, or the chain ends here); else the named
  // control.
  const char* enterNext = nullptr;
};

// The look of a card's edits in place of the highlight frames: the background
// with and without the focus and the stroke around it.
struct CardFieldLook {
  QColor focused;
  QColor idle;
  QColor stroke;
};

// Samples of the common kinds of values.
inline constexpr const char* kDateSample = "00/00/0000";
inline constexpr const char* kPhoneSample = "+39 000 0000000";
inline constexpr const char* kEmailSample = "nome.cognome@dominio.it";

// The longest value a field is expected to show whole: its declared sample;
// else as many "0" as its stored width for a digit field and as many "W" for
// a code typed in capitals; else ten average letters of free text.
QString FieldSample(const CardEdit& edit, int storedWidth);
// A field whose sample is its whole value (codes, digits, dates, the items
// of a list-only drop-down) keeps the width that shows it; free text takes a
// share of the room the page has.
bool FixedWidthField(const CardEdit& edit, int storedWidth);
// The room for text inside an edit, or inside the edit of an editable
// drop-down, when the field is `width` pixels wide.
int TextRoom(const QWidget* field, int width);
// The width at which a field shows `sample` whole in its own font.
int WidthToShow(const QWidget* field, const QString& sample);

// A small button beside a field.
enum class FieldButtonKind { TaxCode, VatNumber, Email, Import };
struct CardButton {
  const char* name;
  const char* field;  // the field it works on (the import: none)
  FieldButtonKind kind;
  const char* hint;
  const char* icon = nullptr;  // a SmallIcon kind in place of the kind's own picture
  // A push button showing this text in place of a picture: the keyboard
  // reaches it by Tab after the field before it in its row, and Space or
  // Enter presses it.
  const char* caption = nullptr;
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
  MinLength,  // the trimmed text has at least `length` characters
  ValidDateAsTyped,  // as ValidDate, on the text untrimmed (blanks around it fail)
  EmptyOrValidDate,  // empty after trimming, or a valid date
};
struct CardCheck {
  const char* control;
  CardCheckKind kind;
  // The box's text; {control} stands for the trimmed text of that control.
  const char* message;
  BoxKind box = BoxKind::Warning;
  const char* focus = nullptr;  // the control given the focus; nullptr: `control`
  int length = 0;               // MinLength
};

// Duplica: the card on screen, once stored, becomes a new card for the next
// Salva to append; these fields get these texts, every list selection is
// cleared and the rest is kept.
struct CardDuplicate {
  std::vector<std::pair<const char*, const char*>> resets;
  const char* focus = nullptr;
  BoxKind failureBox = BoxKind::Error;  // the box of an archive failure
};

// One row of the sheet: a caption and a value template in which
// {control} stands for the trimmed text of that control.
struct SheetRow {
  const char* caption;
  const char* value;
};

// A section of a card that has several: a panel of its own among panels of
// equal size, one visible at a time, switched by a pair of tab pictures at the
// same place: cmd<tab>_Blu, clickable, while the section is hidden, and
// cmd<tab>_Red while it is visible. Enter moves along a ring of the section's
// own edits, in the card's edit order.
struct CardSection {
  const char* panel;  // "panImmobile"
  const char* tab;    // "Immobile": cmdImmobile_Blu and cmdImmobile_Red
  const char* title;  // drawn on the tab
  const char* hint;   // status-line hint of the clickable tab
  std::vector<std::vector<const char*>> rows;
};

// A named text placed on the card: the caption of a check box, or a fixed
// text standing in a row between fields.
struct CardText {
  const char* name;
  const char* text;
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
  // Sections: when given, they hold the rows in place of `rows`; the first
  // is shown whenever the card is emptied, and a Salva that fails its
  // validation shows the section of the field concerned.
  std::vector<CardSection> sections = {};
  std::vector<CardText> texts = {};        // check-box captions and fixed texts of the rows
  const char* duplicaHint = nullptr;    // a Duplica command after Nuovo, wired by the card
  std::vector<CardCommandSpec> commandBar = {};  // empty: the bar of the registry cards
  std::vector<CardCheck> checks = {};            // further checks of Salva, in order
  std::optional<CardDuplicate> duplicate = std::nullopt;  // the Duplica command, when the card has one
  BoxKind saveFailureBox = BoxKind::Warning;    // the box of an archive failure in Salva
  const char* appendedMessage = nullptr;        // after an append; nullptr: the common text
  double sheetValueWidth = 0;                   // mm; 0: the sheet template's own
  std::optional<CardFieldLook> fieldLook = std::nullopt;  // no highlight frames: the edits paint their state
};

// Hints of the shared commands.
QString CommandHint(const QString& command);

class RecordCard : public Page {
  Q_OBJECT
 public:
  explicit RecordCard(const CardSpec& spec);
  ~RecordCard() override;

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
  void cmdDuplicaClick();
  void cmdSalvaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  virtual void cmdStampaClick();
  virtual void cmdAnteprimaClick();
  virtual void cmdPDFClick();
  void cmdGuidaClick();
  // Commands whose dialogs belong to other parts of the program; each card
  // kind installs them (see SetCardCommand).
  void runCardCommand(const QString& command);

  // Sections (cards that have them): shows one, hiding the others; the
  // panel name of the visible one, empty without sections.
  void showSection(const QString& panel);
  QString visibleSection() const;
  // The section panel that holds a control, or nullptr.
  QWidget* sectionOf(const QString& control) const;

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
  void paintEvent(QPaintEvent* event) override;
  // The archive's full path: the card's file in the program folder, unless a
  // card keeps it elsewhere (the per-year files).
  virtual QString archivePath() const;
  // Runs first in Salva, before any check.
  virtual void beforeSave() {}
  // Runs after code rewrote the fields: a record shown, the card emptied,
  // Duplica (controls that follow another field's text).
  virtual void fieldsRewritten() {}
  // Clears the list selection of every drop-down; their texts stay.
  void clearListSelections();
  // A message template with {control} replaced by that control's trimmed text.
  QString fillTemplate(const char* pattern) const;
  // Makes a control of the card's own a field of the record (a total label)
  // and gives a control a status-line hint.
  void addField(const QString& control, QWidget* widget);
  void setHint(QWidget* widget, const QString& text);
  // The colour the page's gradient starts from at the top, down to white; a
  // card of its own colour sets it (the house colour otherwise).
  void setPageTop(const QColor& colour) { pageTop_ = colour; update(); }
  // Places a panel of the page's own above the card, centred within the
  // page's margins, taking the room the card leaves while it is hidden (a
  // start panel that opens the card).
  void addPagePanel(QWidget* panel);

 private:
  enum class Move { First, Previous, Next, Last };
  void navigate(Move move);
  void buildCommandBar(QWidget* parent, QVBoxLayout* outer);
  void buildFields(QWidget* panel);
  QWidget* buildSections(QWidget* parent);
  // Lays the rows out in `home` (the panel, or a section's panel): each field
  // under its caption, sized by its sample; check boxes and fixed texts on the
  // line of the edits; a picture that begins several rows stands at their
  // left; a row naming a panel ("pan...") opens the pale band that holds the
  // rows after it.
  void buildRows(QWidget* home, const std::vector<std::vector<const char*>>& rows,
                 const QHash<QString, QWidget*>& buttons);
  QWidget* makeEdit(const CardEdit& edit, int width, QWidget* parent);
  void hint(const QString& text);
  qint64 position() const;

  const CardSpec& spec_;
  QColor pageTop_;
  Record record_;
  QHash<QString, QWidget*> fields_;
  QHash<QObject*, QString> hints_;
  QHash<QString, ClickLabel*> commands_;
  std::vector<QWidget*> sections_;       // section panels, in the order the card declares them
  QHash<QString, QWidget*> sectionHome_;  // control -> its section panel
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
