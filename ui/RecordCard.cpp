/*
 * Builds a record card page from a CardSpec and moves records between its controls and an archive
 * file. The constructor lays out a command bar, an optional frame of section tabs, a scrolling
 * panel of fields built from the record layout and the spec's edits, and a status line that shows
 * the hint of whatever the pointer is over. fields_ holds every control by name; showRecord and
 * cardToRecord copy values between those controls and a Record field by field. lblPosizione holds
 * the number of the record on show and is empty for a new one. Save, navigation and duplicate open
 * the archive anew for each action; commands without a handler here run what SetCardCommand
 * registered for the card.
 */
#include "RecordCard.h"

#include "Artwork.h"
#include "SectionTabs.h"
#include "SharedDialogs.h"
#include "common/TMisc.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/Money.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/Cp1252.h"
#include "common/Text.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <map>

namespace domarel {
namespace {

// A command word and its status-line hint. A null hint marks a separator (empty word) or the
// position label (@), and CommandHint never matches either.
struct CommandInfo {
  const char* word;
  const char* hint;
};

// The command bar, left to right; an empty word starts a new frame.
const CommandInfo kCommands[] = {
    {"Nuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
    {"Salva", "Salva o aggiorna la scheda corrente."},
    {"Trova", "Trova una scheda in archivio."},
    {"", nullptr},
    {"Allega", "Allega file alla scheda corrente."},
    {"", nullptr},
    {"Anteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
    {"Stampa", "Stampa la scheda corrente."},
    {"PDF", "Esporta la scheda corrente in formato PDF."},
    {"", nullptr},
    {"Primo", "Visualizza la prima scheda in archivio."},
    {"Indietro", "Visualizza la scheda precedente in archivio."},
    {"@", nullptr},  // lblPosizione
    {"Avanti", "Visualizza la scheda successiva in archivio."},
    {"Ultimo", "Visualizza l'ultima scheda in archivio."},
    {"", nullptr},
    {"Excel", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"", nullptr},
    {"Guida", "Visualizza la pagina della guida in linea sensibile al contesto."},
    {"Esci", "Esci dalla schermata di lavoro corrente."},
};

// Handlers keyed by card object name and command word, kept in a function-local static for the
// whole run.
std::map<std::pair<QString, QString>, CardCommand>& CardCommands() {
  static std::map<std::pair<QString, QString>, CardCommand> commands;
  return commands;
}

// Drops a leading txt, lbl or chk: txtCitta gives Citta, and any other name comes back whole. The
// short name builds highlight frame names (eff…) and caption names (lbl…Caption).
QString ShortName(const QString& control) {
  for (const char* prefix : {"txt", "lbl", "chk"})
    if (control.startsWith(QLatin1String(prefix))) return control.mid(3);
  return control;
}

// The line edit that holds a field's text: the widget itself, or a drop-down's edit; null for
// check boxes, labels and anything else.
QLineEdit* LineOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return nullptr;
}

// The const overload only reuses the lookup above; callers just read through the result.
const QLineEdit* LineOf(const QWidget* w) { return LineOf(const_cast<QWidget*>(w)); }

// A rule that turns the typed text into capitals: the field holds a code.
bool UpperCased(TypedRule rule) {
  // Every rule except Nothing, Trim and TrimAlsoOnExit counts as upper-casing, and so does any
  // TypedRule added later.
  return rule != TypedRule::Nothing && rule != TypedRule::Trim && rule != TypedRule::TrimAlsoOnExit;
}

// The margin around the card's rows at the page's left and right.
constexpr int kPageMargin = 8;

// Colours of the card page.
const QColor kPageTop(0x7C, 0x98, 0xAE);
// The fill of the pale bands that a single pan… row opens in buildRows.
const QColor kBand(0xE3, 0xEA, 0xF2);
// The colour of a joined field's large caption.
const QColor kCommaBlue(0x00, 0x00, 0x8B);


// On every key release in the edit, whatever the key but those that change
// nothing (Tab, a modifier on its own), its text becomes the trimmed,
// upper-cased text.
class TrimUpperOnRelease : public QObject {
 public:
  // Parented to the edit, so it goes when the edit goes; it watches only that edit's events.
  explicit TrimUpperOnRelease(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && !ChangesNothing(*static_cast<QKeyEvent*>(event))) {
      const QString text = edit_->text();
      const QString fixed = Trim(UpperAscii(text));
      if (fixed != text) {
        // The text is rewritten only when trimming or upper-casing changed it, and the cursor is
        // clipped to the new length. With " ab " and the cursor at 4, the text becomes "AB" and
        // the cursor moves to 2.
        const int cursor = edit_->cursorPosition();
        edit_->setText(fixed);
        edit_->setCursorPosition(std::min<int>(cursor, static_cast<int>(fixed.size())));
      }
    }
    // The release always goes on to the edit.
    return false;
  }

 private:
  QLineEdit* edit_;
};

// The first fixed text the spec gives for a name, or null. It captions check boxes and labels the
// fixed texts between fields.
const char* FixedText(const CardSpec& spec, const QString& name) {
  for (const auto& t : spec.texts)
    if (name == QLatin1String(t.name)) return t.text;
  return nullptr;
}

}  // namespace

// The text a field is sized for. The spec's sample wins. Otherwise a digits field gets as many
// zeros as its stored width, an upper-cased code as many W, and other text n up to ten times: a
// 16-wide code gets 16 W, a 40-wide name ten n.
QString FieldSample(const CardEdit& edit, int storedWidth) {
  if (edit.sample) return QString::fromUtf8(edit.sample);
  if (edit.keys == KeyRule::Digits) return QString(storedWidth, u'0');
  if (UpperCased(edit.typed)) return QString(storedWidth, u'W');
  return QString(std::min(storedWidth, 10), u'n');
}

// Without a sample, every digits or upper-cased field is fixed, and so is free text of ten
// characters or fewer, whose ten-or-fewer n fill it.
bool FixedWidthField(const CardEdit& edit, int storedWidth) {
  // A list-only drop-down holds one of its items: its sample is its longest.
  return edit.listOnly || FieldSample(edit, storedWidth).size() >= storedWidth;
}

// The pixels left for text inside a field drawn width pixels wide, computed as the style lays it
// out. A drop-down is first narrowed to the edit area its style leaves inside the combo. Returns 0
// for a widget with no line edit.
int TextRoom(const QWidget* field, int width) {
  const QLineEdit* edit = LineOf(field);
  if (!edit) return 0;
  int editWidth = width;
  if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(0, 0, width, combo->height());
    option.editable = true;
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    // The edit area of an editable, framed combo of this width, leaving out the arrow.
    editWidth = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
  }
  // As the edit paints itself: the style's contents rectangle, less the text
  // margins and the two pixels the edit keeps on each side.
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = QRect(0, 0, editWidth, edit->height());
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  // For example, a 200-pixel contents rectangle with no text margins leaves 200 − 4 = 196.
  return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// The outer width that lets sample show whole. The field's chrome is measured once on a 400-pixel
// probe, as outer width less text room, and added to the text width.
int WidthToShow(const QWidget* field, const QString& sample) {
  const QLineEdit* edit = LineOf(field);
  if (!edit) return 0;
  // The text, the cursor after it and a pixel each side for the glyphs' overhang.
  const int text = QFontMetrics(edit->font()).horizontalAdvance(sample) + 1 + 2;
  constexpr int probe = 400;
  // Worked example: a sample 100 px wide gives 103; if a 400-pixel field leaves 380 for text, the
  // result is 103 + 400 − 380 = 123.
  return text + probe - TextRoom(field, probe);
}

// An unknown word, a separator or @ gives an empty string, since only entries with a hint can
// match.
QString CommandHint(const QString& command) {
  for (const auto& c : kCommands)
    if (c.hint && command == QLatin1String(c.word)) return QString::fromUtf8(c.hint);
  return QString();
}

// The fixed list offered by drop-downs marked province, split from one space-separated string on
// first use and then shared.
const QStringList& ProvinceCodes() {
  static const QStringList codes = QStringLiteral(
      "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
      "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG PI "
      "PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR "
      "VT VV").split(u' ');
  return codes;
}

// & is refused exactly when ampersandAllowed is false; every other character is refused only if it
// is in the fixed set below.
bool RefusedByTextRule(QChar c, bool ampersandAllowed) {
  static const QString refused = QStringLiteral(
      "/<>\u20ac\u00a3\u00b0"
      "\u00c0\u00c1\u00c2\u00c4\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce\u00cf\u00d1\u00d2\u00d3\u00d4\u00d6"
      "\u00d9\u00da\u00db\u00dc"
      "\u00e0\u00e1\u00e2\u00e4\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef\u00f1\u00f2\u00f3\u00f4\u00f6"
      "\u00f9\u00fa\u00fb\u00fc");
  if (c == u'&') return !ampersandAllowed;
  return refused.contains(c);
}

// Registering the same card and command again replaces the earlier handler.
void SetCardCommand(const QString& card, const QString& command, CardCommand handler) {
  CardCommands()[{card, command}] = std::move(handler);
}

// record_ starts as an empty record of the spec's layout and later holds the last record read or
// saved.
RecordCard::RecordCard(const CardSpec& spec)
    : Page(QString::fromLatin1(spec.name), QString::fromUtf8(spec.caption)), spec_(spec), record_(*spec.layout) {
  // The page paints its own gradient, from grey-blue at the top to white at
  // the bottom of the page, whatever its height.
  setAttribute(Qt::WA_OpaquePaintEvent);
  auto* outer = new QVBoxLayout(this);
  // The page's right margin is kept by the rows of the card, so that the
  // scroll bar of the fields, when they need one, stands in it.
  outer->setContentsMargins(kPageMargin, 6, 0, 6);
  auto* container = new QWidget(this);
  container->setObjectName(QStringLiteral("panContainer"));
  outer->addWidget(container);
  auto* column = new QVBoxLayout(container);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  // The command bar comes first in the column, above the scroll area, so it never scrolls away.
  buildCommandBar(container, column);
  // The sections and the fields scroll where the page is shorter than they
  // are; the command bar and the status line stay in sight.
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("panScheda"));
  column->addWidget(new ContentScroll(QStringLiteral("scrScheda"), content, container, kPageMargin), 1);
  auto* fields = new QVBoxLayout(content);
  fields->setContentsMargins(0, 0, 0, 0);
  fields->setSpacing(column->spacing());
  if (!spec.sections.empty()) fields->addWidget(buildSections(content));
  auto* panel = new RoundedPanel(QString::fromLatin1(spec.panel), content);
  fields->addWidget(panel, 1);
  buildFields(panel);
  // panInfo is the status line; hint writes every hover text into it.
  panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), container);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  StyleStatusLine(panInfo);
  auto* status = new QHBoxLayout;
  status->setContentsMargins(0, 0, kPageMargin, 0);
  status->addWidget(panInfo);
  column->addLayout(status);
  // Entering any of these bare backgrounds clears the status line in eventFilter, so a hint does
  // not stay after the pointer leaves a control.
  for (QWidget* background : {static_cast<QWidget*>(this), container, content, static_cast<QWidget*>(panel)}) {
    background->setAttribute(Qt::WA_Hover);
    background->installEventFilter(this);
  }
}

// Uses the spec's own command list, or kCommands when the spec gives none. An empty word closes
// the current rounded frame and opens the next, and @ places lblPosizione. Every other word
// becomes a cmd<word> click label with its icon, its word as tooltip and its hint, filed in
// commands_.
void RecordCard::buildCommandBar(QWidget* parent, QVBoxLayout* outer) {
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(0, 0, kPageMargin, 0);
  bar->setSpacing(10);
  QFrame* frame = nullptr;
  QHBoxLayout* group = nullptr;
  const auto newFrame = [&] {
    // Only frames are added to the bar until the final stretch, so frames are named frmComandi1,
    // frmComandi2 and so on.
    frame = new RoundedPanel(QStringLiteral("frmComandi%1").arg(bar->count() + 1), parent);
    frame->installEventFilter(this);
    group = new QHBoxLayout(frame);
    group->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(frame);
  };
  newFrame();
  std::vector<CommandInfo> words;
  for (const auto& c : spec_.commandBar) words.push_back({c.word, c.hint});
  if (words.empty()) words.assign(std::begin(kCommands), std::end(kCommands));
  for (const auto& c : words) {
    const QString word = QString::fromLatin1(c.word);
    if (word.isEmpty()) {
      newFrame();
      continue;
    }
    if (word == QLatin1String("@")) {
      lblPosizione = new QLabel(frame);
      lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
      lblPosizione->setAlignment(Qt::AlignCenter);
      lblPosizione->setMinimumWidth(48);
      QFont f = lblPosizione->font();
      f.setBold(true);
      lblPosizione->setFont(f);
      group->addWidget(lblPosizione);
      continue;
    }
    auto* cmd = new ClickLabel(QStringLiteral("cmd") + word, frame);
    cmd->setPixmap(CommandIcon(word));
    cmd->setToolTip(word);
    cmd->installEventFilter(this);
    // On the card named frmImmobili the Nuovo command gets a different hint wording.
    hints_[cmd] = word == QLatin1String("Nuovo") && QLatin1String(spec_.name) == QLatin1String("frmImmobili")
                      ? QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda.")
                      : QString::fromUtf8(c.hint);
    commands_[word] = cmd;
    group->addWidget(cmd);
    // With a duplicaHint, cmdDuplica follows Nuovo in the same frame and is filed as the Duplica
    // command.
    if (word == QLatin1String("Nuovo") && spec_.duplicaHint) {
      auto* duplica = new ClickLabel(QStringLiteral("cmdDuplica"), frame);
      duplica->setPixmap(CommandIcon(QStringLiteral("Duplica")));
      duplica->setToolTip(QStringLiteral("Duplica"));
      duplica->installEventFilter(this);
      hints_[duplica] = QString::fromUtf8(spec_.duplicaHint);
      commands_[QStringLiteral("Duplica")] = duplica;
      group->addWidget(duplica);
    }
  }
  bar->addStretch();
  outer->addLayout(bar);

  // The commands this class handles itself; each is connected only if the bar holds its word.
  const std::pair<const char*, void (RecordCard::*)()> handlers[] = {
      {"Nuovo", &RecordCard::cmdNuovoClick},       {"Salva", &RecordCard::cmdSalvaClick},
      {"Primo", &RecordCard::cmdPrimoClick},       {"Indietro", &RecordCard::cmdIndietroClick},
      {"Avanti", &RecordCard::cmdAvantiClick},     {"Ultimo", &RecordCard::cmdUltimoClick},
      {"Stampa", &RecordCard::cmdStampaClick},     {"Anteprima", &RecordCard::cmdAnteprimaClick},
      {"PDF", &RecordCard::cmdPDFClick},           {"Guida", &RecordCard::cmdGuidaClick},
      {"Duplica", &RecordCard::cmdDuplicaClick},
  };
  for (const auto& [word, handler] : handlers)
    if (ClickLabel* cmd = commands_.value(QString::fromLatin1(word)))
      connect(cmd, &ClickLabel::clicked, this, Safe([this, h = handler] { (this->*h)(); }));
  // Every other command belongs to another part of the program (SetCardCommand).
  for (auto it = commands_.cbegin(); it != commands_.cend(); ++it) {
    const QString w = it.key();
    if (w == QLatin1String("Esci") || std::any_of(std::begin(handlers), std::end(handlers), [&w](const auto& h) {
          return w == QLatin1String(h.first);
        }))
      continue;
    connect(it.value(), &ClickLabel::clicked, this, Safe([this, w] { runCardCommand(w); }));
  }
  // Esci closes the page.
  connect(commands_.value(QStringLiteral("Esci")), &ClickLabel::clicked, this, Safe([this] { close(); }));
}

namespace {

// The list-only rule of a drop-down (CardEdit::listOnly), watching both the
// drop-down and its edit.
class ListOnlyRule : public QObject {
 public:
  // The context menu and drops are turned off on the edit, so a value can only come from the list.
  explicit ListOnlyRule(QComboBox* combo) : QObject(combo), combo_(combo) {
    combo->installEventFilter(this);
    combo->lineEdit()->installEventFilter(this);
    combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    combo->lineEdit()->setAcceptDrops(false);
  }

 protected:
  // Filters both the combo and its edit; the edit is always the TEdit that makeEdit gave the
  // combo. Every other key is swallowed, so nothing can be typed.
  bool eventFilter(QObject*, QEvent* event) override {
    auto* edit = static_cast<TEdit*>(combo_->lineEdit());
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_F4:
          return false;
        case Qt::Key_Down:
        case Qt::Key_Up:
          // Without Alt, Up and Down are swallowed, so keys cannot step through the items; Alt
          // opens the list.
          return !(key->modifiers() & Qt::AltModifier);  // Alt+Down opens the list
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
          // Backspace and Delete empty both the selection and the text.
          combo_->setCurrentIndex(-1);
          edit->setTextQuietly(QString());
          return true;
        default:
          return true;
      }
    }
    // A focus loss caused by the combo's own popup is not treated as leaving the field.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      const QString text = Trim(edit->text());
      bool item = false;
      for (int i = 0; i < combo_->count() && !item; ++i) item = combo_->itemText(i) == text;
      // Text that, trimmed, equals no item is cleared with the combo's signals blocked; an empty
      // text is left alone.
      if (!item && !edit->text().isEmpty()) {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(-1);
        edit->setTextQuietly(QString());
      }
    }
    return false;
  }

 private:
  QComboBox* combo_;
};

// An amount field completed when it is left (CardEdit::amountDecimals).
class AmountCompletion : public QObject {
 public:
  // Parented to the edit, so it is deleted with it.
  AmountCompletion(TEdit* edit, int decimals) : QObject(edit), edit_(edit), decimals_(decimals) {
    edit->installEventFilter(this);
  }

 protected:
  // The completed text is written back only when CompleteAmountText changed it; a loss of focus to
  // a popup does nothing.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      const QString done = CompleteAmountText(edit_->text(), decimals_);
      if (done != edit_->text()) edit_->setTextQuietly(done);
    }
    return false;
  }

 private:
  TEdit* edit_;
  int decimals_;
};

}  // namespace

RecordCard::~RecordCard() {
  // The list-only rules watch their drop-downs and the drop-downs' edits;
  // gone before the fields are, they never see a half-destroyed one.
  for (QObject* child : findChildren<QObject*>())
    if (auto* rule = dynamic_cast<ListOnlyRule*>(child)) delete rule;
}

// Builds one field for a CardEdit and returns the widget to place. That is a TEdit named after the
// control, or, when the field has items or is a province field, an editable drop-down with that
// name that holds a TEdit named control + Edit.
QWidget* RecordCard::makeEdit(const CardEdit& e, int width, QWidget* parent) {
  const QString name = QString::fromLatin1(e.control);
  // The spec's own items win over the province codes.
  const QStringList* items = e.items ? e.items : e.province ? &ProvinceCodes() : nullptr;
  auto* edit = new TEdit(items ? name + QStringLiteral("Edit") : name);
  // A negative limit means the stored width: −1 on a 30-wide field allows 30 characters.
  const int limit = e.limit < 0 ? width : e.limit;
  edit->setTypingLimit(limit);
  QFont f(QStringLiteral("Verdana"), 11);
  f.setBold(true);
  edit->setFont(f);
  edit->setAlignment(e.align);
  QWidget* widget = edit;
  if (items) {
    // The combo takes the parent; the edit becomes the combo's through setLineEdit.
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // The font first: a font change once the list exists lays every item
    // out again.
    combo->setFont(f);
    combo->setEditable(true);
    combo->setLineEdit(edit);
    combo->addItems(*items);
    // A list of long items is as wide as its row allows.
    if (e.items) combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A new drop-down starts with no item chosen.
    combo->setCurrentIndex(-1);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);  // one or two characters stay as typed
    WheelOnlyWhenFocused(combo);
    ListFromShownItem(combo);
    widget = combo;
    // About to take the focus: no list item selected, the text kept.
    combo->installEventFilter(this);
    edit->installEventFilter(this);
  } else {
    edit->setParent(parent);
  }
  switch (e.keys) {
    case KeyRule::Digits:
      // Digits fields refuse everything outside 0–9.
      edit->setRefused([](QChar c) { return c < u'0' || c > u'9'; });
      break;
    case KeyRule::Text:
      // Text fields refuse & and the fixed set; TextAndAmp fields refuse only the fixed set.
      edit->setRefused([](QChar c) { return RefusedByTextRule(c, false); });
      break;
    case KeyRule::TextAndAmp:
      edit->setRefused([](QChar c) { return RefusedByTextRule(c, true); });
      break;
    case KeyRule::None:
      break;
  }
  // TrimUpper works while typing; TrimUpperOnKeyUp rewrites the text on each key release through
  // TrimUpperOnRelease.
  switch (e.typed) {
    case TypedRule::TrimUpper:
      TrimUpperWhileTyping(edit);
      break;
    case TypedRule::Trim:
    case TypedRule::TrimAlsoOnExit:
      TrimWhileTyping(edit);
      if (e.typed == TypedRule::TrimAlsoOnExit)
        connect(edit, &QLineEdit::editingFinished, edit, [edit] {
          const QString t = Trim(edit->text());
          if (t != edit->text()) edit->setText(t);
        });
      break;
    case TypedRule::TrimUpperOnKeyUp:
      new TrimUpperOnRelease(edit);
      break;
    case TypedRule::Nothing:
      break;
  }
  // Wide enough for the longest value expected; free text takes more where
  // the page has room.
  const int needed = WidthToShow(widget, FieldSample(e, width));
  // A fixed field is exactly as wide as its sample; free text starts there and may grow with the
  // row.
  if (FixedWidthField(e, width))
    widget->setFixedWidth(needed);
  else
    widget->setMinimumWidth(needed);
  // Only a drop-down gets the list-only rule.
  if (e.listOnly)
    if (auto* combo = qobject_cast<QComboBox*>(widget)) new ListOnlyRule(combo);
  if (e.amountDecimals > 0) new AmountCompletion(edit, e.amountDecimals);
  // With a fieldLook the spec's colours style the edit by stylesheet: %1 idle, %2 focused, %3
  // border. This replaces the highlight frame.
  if (spec_.fieldLook) {
    const CardFieldLook& look = *spec_.fieldLook;
    widget->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %3; border-radius: 0px; }"
                                         " QLineEdit:focus { background: %2; }")
                              .arg(look.idle.name(), look.focused.name(), look.stroke.name()));
  } else {
    // The frame's name, eff plus the short name, is how buildRows finds it to move it with the
    // field into a band.
    new HighlightFrame(widget, QStringLiteral("eff") + ShortName(name), QColor(0xF5, 0xC5, 0x18));
  }
  return widget;
}

// Creates each control of the record in layout order and files it in fields_. A name starting with
// lbl gives a hidden label, a yes/no field gives a check box captioned by its fixed text, and any
// other field is built only when the spec has a CardEdit for it. The buttons, rows, Enter ring and
// tab order follow, in that order, because buildRows places controls and buttons that must already
// exist.
void RecordCard::buildFields(QWidget* panel) {
  const RecordLayout& layout = *spec_.layout;
  auto* grid = new QVBoxLayout(panel);
  grid->setContentsMargins(12, 8, 12, 8);
  grid->setSpacing(4);
  // The sections lie on top of each other and keep one size, whichever is shown.
  QGridLayout* stack = nullptr;
  if (!spec_.sections.empty()) {
    stack = new QGridLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(stack, 1);
  }
  // Each section is a frame in the same grid cell. Keeping its size when hidden makes the cell as
  // big as the largest section.
  for (const auto& section : spec_.sections) {
    auto* home = new QFrame(panel);
    home->setObjectName(QString::fromLatin1(section.panel));
    home->setAttribute(Qt::WA_Hover);
    home->installEventFilter(this);
    auto* rows = new QVBoxLayout(home);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(grid->spacing());
    QSizePolicy policy = home->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    home->setSizePolicy(policy);
    stack->addWidget(home, 0, 0);
    sections_.push_back(home);
    // sectionHome_ maps every name a section's rows mention to that section's frame.
    for (const auto& row : section.rows)
      for (const char* item : row) sectionHome_[QString::fromLatin1(item)] = home;
  }
  // Every control of the record: edits from the card's table, hidden labels
  // and check boxes from the layout.
  QHash<QString, const CardEdit*> edits;
  for (const auto& e : spec_.edits) edits[QString::fromLatin1(e.control)] = &e;
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const auto& f = layout.fields()[i];
    const QString control = QString::fromLatin1(f.control);
    // A control named in no section lives in the panel.
    QWidget* home = sectionHome_.value(control, panel);
    if (control.startsWith(QLatin1String("lbl"))) {
      auto* label = new QLabel(panel);
      label->setObjectName(control);
      label->hide();
      fields_[control] = label;
    } else if (f.kind == FieldKind::YesNo) {
      auto* box = new QCheckBox(home);
      box->setObjectName(control);
      if (const char* caption = FixedText(spec_, control)) box->setText(QString::fromUtf8(caption));
      fields_[control] = box;
    } else if (const CardEdit* e = edits.value(control)) {
      fields_[control] = makeEdit(*e, f.width, home);
    }
  }
  // Buttons beside fields.
  QHash<QString, QWidget*> buttons;
  for (const auto& b : spec_.buttons) {
    const QString name = QString::fromLatin1(b.name);
    QWidget* const home = sectionHome_.value(name, panel);
    QWidget* button = nullptr;
    // A captioned button is a QPushButton and a picture button a ClickLabel; the action is
    // connected to whichever clicked signal the button has.
    const auto onClick = [&](std::function<void()> action) {
      if (auto* push = qobject_cast<QPushButton*>(button))
        connect(push, &QPushButton::clicked, this, Safe(std::move(action)));
      else
        connect(static_cast<ClickLabel*>(button), &ClickLabel::clicked, this, Safe(std::move(action)));
    };
    if (b.caption) {
      button = NamedButton(name, QString::fromUtf8(b.caption), home);
    } else {
      auto* picture = new ClickLabel(name, home);
      // An explicit icon wins, then one chosen by the button's kind, and the check icon for the
      // rest.
      const char* icon = b.icon                                ? b.icon
                         : b.kind == FieldButtonKind::Email  ? "email"
                         : b.kind == FieldButtonKind::Import ? "import"
                                                             : "check";
      picture->setPixmap(SmallIcon(QString::fromLatin1(icon), 22));
      button = picture;
    }
    button->installEventFilter(this);
    hints_[button] = QString::fromUtf8(b.hint);
    buttons[name] = button;
    // The text of this field is read when the button is clicked, not when the card is built.
    const QString target = QString::fromLatin1(b.field ? b.field : "");
    switch (b.kind) {
      case FieldButtonKind::TaxCode:
        onClick([this, target] { OpenTaxCodeCheck(this, fieldText(target)); });
        break;
      case FieldButtonKind::VatNumber:
        onClick([this, target] { OpenVatNumberCheck(this, fieldText(target)); });
        break;
      case FieldButtonKind::Email:
        onClick([this, target] { TMisc::OpenMail(fieldText(target)); });
        break;
      case FieldButtonKind::Import:
        // An import button runs the card command registered under the button's own name.
        onClick([this, name] { runCardCommand(name); });
        break;
    }
  }
  // The rows: in the panel, or in each section's own panel.
  if (spec_.sections.empty()) buildRows(panel, spec_.rows, buttons);
  for (std::size_t i = 0; i < spec_.sections.size(); ++i) buildRows(sections_[i], spec_.sections[i].rows, buttons);
  // Enter moves along the chain, wrapping from the last field to the first;
  // on a card with sections each section has its own ring.
  const std::size_t count = spec_.edits.size();
  for (std::size_t i = 0; i < count; ++i) {
    QWidget* here = fields_.value(QString::fromLatin1(spec_.edits[i].control));
    // j skips edits of other sections and, at worst, comes back to i, so an edit alone in its
    // section chains to itself. Edits in no section share the null section.
    std::size_t j = (i + 1) % count;
    while (sectionOf(QString::fromLatin1(spec_.edits[j].control)) != sectionOf(QString::fromLatin1(spec_.edits[i].control)))
      j = (j + 1) % count;
    QWidget* next = fields_.value(QString::fromLatin1(spec_.edits[j].control));
    // Tab follows the same ring.
    QWidget::setTabOrder(here, next);
    // Tab order is already set at this point, so enterNext changes only where Enter goes.
    if (const char* declared = spec_.edits[i].enterNext) {
      // A declared successor; none: Enter is left to the card.
      if (!*declared) continue;
      next = fields_.value(QString::fromLatin1(declared));
    }
    QWidget* target = LineOf(here);
    // Digits and amount fields have their own key filters, which also carry the Enter action; the
    // amount filter is given ",".
    if (spec_.edits[i].keys == KeyRule::Digits)
      DigitKeyFilter(LineOf(here), [next] { FocusInView(next); });
    else if (spec_.edits[i].amountDecimals > 0)
      AmountKeyFilter(LineOf(here), QStringLiteral(","), [next] { FocusInView(next); });
    else
      OnEnter(target, [next] { FocusInView(next); });
    // A drop-down hands its keys to its edit without passing the edit's
    // filters: it watches Enter itself.
    if (target != here) OnEnter(here, [next] { FocusInView(next); });
  }
  // Tab follows the rows of each section, check boxes included.
  QWidget* previous = nullptr;
  // This runs after the ring, and the later setTabOrder calls win. On a sectioned card Tab
  // therefore follows the rows of all sections in spec order, with the chain carried from one
  // section into the next.
  for (const auto& section : spec_.sections)
    for (const auto& row : section.rows)
      for (const char* item : row)
        if (QWidget* w = fields_.value(QString::fromLatin1(item))) {
          if (previous) QWidget::setTabOrder(previous, w);
          previous = w;
        }
  // A push button beside the fields follows the field before it in its row.
  const auto buttonsAfterFields = [&](const std::vector<std::vector<const char*>>& rows) {
    for (const auto& row : rows)
      for (std::size_t i = 0; i < row.size(); ++i) {
        auto* push = qobject_cast<QPushButton*>(buttons.value(QString::fromLatin1(row[i])));
        if (!push) continue;
        // j walks back to the nearest earlier item in the row that is a field Tab can reach. A
        // button with none before it keeps its place in the tab order.
        for (std::size_t j = i; j-- > 0;)
          if (QWidget* before = fields_.value(QString::fromLatin1(row[j])); before && before->focusPolicy() & Qt::TabFocus) {
            QWidget::setTabOrder(before, push);
            break;
          }
      }
  };
  buttonsAfterFields(spec_.rows);
  for (const auto& section : spec_.sections) buttonsAfterFields(section.rows);
  // The first section is shown at the start.
  if (!sections_.empty()) showSection(sections_.front()->objectName());
}

// Each section gets two tab pictures in one grid cell: a blue, clickable one that shows the
// section, and a red, plain one for the section on show. Tabs go two to a row, so the fifth
// section (i = 4) takes row 2, column 0.
QWidget* RecordCard::buildSections(QWidget* parent) {
  // The tabs, two to a row, on a white frame with the section picture beside them.
  auto* frame = new RoundedPanel(QStringLiteral("frmSezioni"), parent);
  frame->installEventFilter(this);
  auto* line = new QHBoxLayout(frame);
  line->setContentsMargins(6, 4, 6, 4);
  auto* tabs = new QGridLayout;
  tabs->setHorizontalSpacing(8);
  tabs->setVerticalSpacing(4);
  for (std::size_t i = 0; i < spec_.sections.size(); ++i) {
    const CardSection& section = spec_.sections[i];
    const QString tab = QString::fromLatin1(section.tab);
    const QString title = QString::fromUtf8(section.title);
    const QString panel = QString::fromLatin1(section.panel);
    auto* blue = new ClickLabel(QStringLiteral("cmd") + tab + QStringLiteral("_Blu"), frame);
    blue->setPixmap(SectionTabPicture(title, false));
    blue->setFixedSize(blue->pixmap().size());
    blue->installEventFilter(this);
    hints_[blue] = QString::fromUtf8(section.hint);
    connect(blue, &ClickLabel::clicked, this, Safe([this, panel] { showSection(panel); }));
    auto* red = new QLabel(frame);
    red->setObjectName(QStringLiteral("cmd") + tab + QStringLiteral("_Red"));
    red->setPixmap(SectionTabPicture(title, true));
    red->setFixedSize(red->pixmap().size());
    red->hide();
    // Both tabs keep their place while hidden: the frame, and the panel
    // under it, stay where they are whichever section is shown.
    for (QWidget* w : {static_cast<QWidget*>(blue), static_cast<QWidget*>(red)}) {
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
    }
    const int row = static_cast<int>(i) / 2, column = static_cast<int>(i) % 2;
    tabs->addWidget(blue, row, column);
    tabs->addWidget(red, row, column);
  }
  auto* logo = new QLabel(frame);
  logo->setObjectName(QStringLiteral("imgSezioni"));
  logo->setPixmap(SectionTabLogo());
  logo->installEventFilter(this);
  line->addLayout(tabs);
  line->addStretch();
  line->addWidget(logo);
  return frame;
}

// Shows the section whose frame has this object name, hides the others and swaps each tab's red
// and blue picture. A name that matches no section hides every section and shows every blue tab.
void RecordCard::showSection(const QString& panel) {
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const bool shown = sections_[i]->objectName() == panel;
    const QString tab = QStringLiteral("cmd") + QString::fromLatin1(spec_.sections[i].tab);
    sections_[i]->setVisible(shown);
    findChild<QWidget*>(tab + QStringLiteral("_Red"))->setVisible(shown);
    findChild<QWidget*>(tab + QStringLiteral("_Blu"))->setVisible(!shown);
  }
}

// Returns the first section not hidden, or an empty name when there are no sections or all are
// hidden.
QString RecordCard::visibleSection() const {
  for (QWidget* section : sections_)
    if (!section->isHidden()) return section->objectName();
  return QString();
}

// Null for a control that no section names.
QWidget* RecordCard::sectionOf(const QString& control) const { return sectionHome_.value(control); }

// Places rows of names into home's layout. Each name may be a button, an img picture, a fixed
// text, a control from fields_, or nothing known, which is skipped. A single-name row starting
// with pan opens a pale band that holds the rows after it. A row starting with img groups itself
// with the following rows that start with the same picture.
void RecordCard::buildRows(QWidget* home, const std::vector<std::vector<const char*>>& rows,
                           const QHash<QString, QWidget*>& buttons) {
  // home's layout is always a QVBoxLayout: buildFields gives one to the panel and to each section.
  auto* into = static_cast<QVBoxLayout*>(home->layout());
  QHash<QString, const CardEdit*> edits;
  for (const auto& e : spec_.edits) edits[QString::fromLatin1(e.control)] = &e;
  const auto picture = [this](const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(CardPicture(name));
    label->setAttribute(Qt::WA_Hover);
    label->installEventFilter(this);
    return label;
  };
  // Check boxes and fixed texts stand on the line of the edits.
  int editHeight = 0;
  // editHeight is the tallest edit's size-hint height, so that check boxes, labels and fixed texts
  // line up with the edits.
  for (const auto& e : spec_.edits)
    if (QWidget* w = fields_.value(QString::fromLatin1(e.control))) editHeight = std::max(editHeight, w->sizeHint().height());
  // One row: each control under its caption, check boxes, fixed texts,
  // buttons and pictures beside them.
  const auto row = [&](const std::vector<const char*>& items, std::size_t from, QWidget* parent) {
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    bool stretches = false;
    // from is 1 for rows in an img block, which skips the picture name already placed at the left.
    for (std::size_t i = from; i < items.size(); ++i) {
      const QString name = QString::fromLatin1(items[i]);
      if (QWidget* button = buttons.value(name)) {
        // Buttons and controls were created in the panel or a section; a row inside a band moves
        // them into it.
        if (button->parentWidget() != parent) button->setParent(parent);
        line->addWidget(button, 0, Qt::AlignBottom);
        continue;
      }
      if (name.startsWith(QLatin1String("img"))) {
        line->addWidget(picture(name, parent), 0, Qt::AlignBottom);
        continue;
      }
      QWidget* control = fields_.value(name);
      if (const char* text = FixedText(spec_, name); text && !control) {
        // A fixed text between fields, on the line of their edits.
        auto* label = new QLabel(QString::fromUtf8(text), parent);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFixedHeight(editHeight);
        line->addWidget(label, 0, Qt::AlignBottom);
        continue;
      }
      if (!control) continue;
      // The control's highlight frame moves with it, so it keeps outlining the field.
      if (control->parentWidget() != parent) {
        // A field in the band moves there with its highlight frame.
        if (auto* frame = control->parentWidget()->findChild<HighlightFrame*>(QStringLiteral("eff") + ShortName(name),
                                                                                Qt::FindDirectChildrenOnly))
          frame->setParent(parent);
        control->setParent(parent);
      }
      // A check box is given the edits' height and sits level with their boxes, not their
      // captions.
      if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setFixedHeight(editHeight);
        line->addWidget(box, 0, Qt::AlignBottom);
        continue;
      }
      if (auto* label = qobject_cast<QLabel*>(control)) {
        // A state label of the record named in a row shows there (the year
        // beside day and month).
        label->setFixedHeight(editHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->show();
        line->addWidget(label, 0, Qt::AlignBottom);
        continue;
      }
      const CardEdit* e = edits.value(name);
      if (!e) continue;
      auto* cell = new QVBoxLayout;
      cell->setSpacing(1);
      auto* caption = new QLabel(QString::fromUtf8(e->caption), parent);
      caption->setObjectName(QStringLiteral("lbl") + ShortName(name) + QStringLiteral("Caption"));
      if (e->joined) {
        // The caption, large and dark blue, joins the field to the one before.
        QFont big = caption->font();
        big.setPointSize(22);
        big.setBold(true);
        caption->setFont(big);
        QPalette pal = caption->palette();
        pal.setColor(QPalette::WindowText, kCommaBlue);
        caption->setPalette(pal);
        caption->setAlignment(Qt::AlignCenter);
        // The caption is as tall as the field, so the large glyph sits level with it.
        caption->setFixedSize(caption->sizeHint().width(), control->sizeHint().height());
        auto* joint = new QHBoxLayout;
        joint->setSpacing(2);
        joint->addWidget(caption);
        joint->addWidget(control);
        joint->addStretch(1);
        // A line of spacing stands in for the caption row a joined field lacks, keeping its edit
        // level with its neighbours'.
        cell->addSpacing(QFontMetrics(parent->font()).height());
        cell->addLayout(joint);
      } else if (e->captionBeside) {
        caption->setFixedHeight(control->sizeHint().height());
        auto* beside = new QHBoxLayout;
        beside->setSpacing(8);
        beside->addWidget(caption);
        beside->addWidget(control, 1);
        cell->addLayout(beside);
      } else {
        cell->addWidget(caption);
        // A field joined to the next one ends where the joint begins, under a
        // caption that may be wider.
        const CardEdit* next = i + 1 < items.size() ? edits.value(QString::fromLatin1(items[i + 1])) : nullptr;
        cell->addWidget(control, 0, next && next->joined ? Qt::AlignRight : Qt::Alignment());
      }
      // The stored width sets the stretch: fixed fields get none, others their share or the width
      // clamped to 10–60. A 100-wide field stretches by 60, a 30-wide one by 30.
      const int width = spec_.layout->fields()[spec_.layout->indexOfControl(name.toStdString())].width;
      const int stretch = FixedWidthField(*e, width) ? 0 : e->share > 0 ? e->share : std::clamp(width, 10, 60);
      stretches = stretches || stretch > 0;
      line->addLayout(cell, stretch);
    }
    // A row of fields of fixed width keeps them side by side from the left.
    if (!stretches) line->addStretch(1);
    return line;
  };
  // Room to spare opens the gaps between the rows, up to a limit; what is
  // left stays below the last row.
  QWidget* parent = home;
  QVBoxLayout* outer = into;
  QFrame* band = nullptr;
  int placed = 0;
  // An expanding spacer of at most 24 px with stretch 1; mouse events pass through it to the panel
  // beneath.
  const auto gap = [&] {
    auto* spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    spacer->setMaximumHeight(24);
    spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    into->addWidget(spacer, 1);
  };
  // The first row placed at each level gets no gap before it.
  const auto place = [&](QLayout* layout) {
    if (placed++ > 0) gap();
    into->addLayout(layout);
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& items = rows[r];
    if (items.empty()) continue;
    const QString first = QString::fromLatin1(items.front());
    if (items.size() == 1 && first.startsWith(QLatin1String("pan"))) {
      // The pale band: it holds the rows after it.
      band = new QFrame(home);
      band->setObjectName(first);
      band->setAttribute(Qt::WA_Hover);
      band->installEventFilter(this);
      band->setAutoFillBackground(true);
      QPalette pal = band->palette();
      pal.setColor(QPalette::Window, kBand);
      band->setPalette(pal);
      auto* inside = new QVBoxLayout(band);
      inside->setContentsMargins(10, 4, 10, 6);
      inside->setSpacing(into->spacing());
      // A gap comes before the band only when rows came before it. After this, rows go into the
      // band and the count of placed rows starts again.
      if (placed > 0) gap();
      into->addSpacing(4);
      into->addWidget(band);
      into = inside;
      parent = band;
      placed = 0;
      continue;
    }
    if (first.startsWith(QLatin1String("img"))) {
      // A picture at the start of consecutive rows stands at their left.
      std::size_t last = r;
      while (last + 1 < rows.size() && !rows[last + 1].empty() && first == QLatin1String(rows[last + 1].front())) ++last;
      // For example, rows {imgA, x}, {imgA, y}, {z} give one block with imgA to the left of rows x
      // and y; r then jumps to the second row and z is placed on its own.
      auto* block = new QHBoxLayout;
      block->setSpacing(10);
      block->addWidget(picture(first, parent), 0, Qt::AlignVCenter);
      auto* stack = new QVBoxLayout;
      stack->setSpacing(into->spacing());
      for (std::size_t k = r; k <= last; ++k) stack->addLayout(row(rows[k], 1, parent));
      block->addLayout(stack, 1);
      place(block);
      r = last;
      continue;
    }
    place(row(items, 0, parent));
  }
  // The band's stretch in the outer layout is the number of rows placed in the last band; both
  // branches end with a stretch that takes what is left.
  if (band) {
    into->addStretch(1);
    outer->setStretchFactor(band, placed);
  } else {
    into->addStretch(1);
  }
}

// WA_OpaquePaintEvent tells Qt nothing shows behind the page, so the gradient fills the whole
// rectangle. pageTop_, when it is valid, replaces the default top colour.
void RecordCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, pageTop_.isValid() ? pageTop_ : kPageTop);
  gradient.setColorAt(1, Qt::white);
  painter.fillRect(rect(), gradient);
}

// Every event goes on to Page::eventFilter afterwards; this filter never swallows one itself.
bool RecordCard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
      // A widget with a hint shows it. Bare background clears the line: the page, any watched
      // frame, panContainer or panScheda.
      if (hints_.contains(watched)) {
        hint(hints_.value(watched));
      } else if (watched == this || qobject_cast<QFrame*>(watched) || watched->objectName() == QLatin1String("panContainer") ||
                 watched->objectName() == QLatin1String("panScheda")) {
        hint(QString());
      }
      break;
    case QEvent::Leave:
      if (hints_.contains(watched)) hint(QString());
      break;
    case QEvent::FocusIn:
      // Taking the focus, a drop-down or its edit drops a chosen item but keeps its text, with
      // signals blocked, so the text can be edited freely.
      if (auto* combo = qobject_cast<QComboBox*>(watched); combo || qobject_cast<QComboBox*>(watched->parent())) {
        if (!combo) combo = qobject_cast<QComboBox*>(watched->parent());
        if (combo->currentIndex() != -1) {
          const QString text = combo->currentText();
          const QSignalBlocker block(combo);
          combo->setCurrentIndex(-1);
          static_cast<TEdit*>(combo->lineEdit())->setTextQuietly(text);
        }
      }
      break;
    default:
      break;
  }
  return Page::eventFilter(watched, event);
}

void RecordCard::hint(const QString& text) { panInfo->setText(text); }

// Puts a panel at the very top of the page, above the command bar, with the same right margin as
// the card's rows.
void RecordCard::addPagePanel(QWidget* panel) {
  auto* place = new QHBoxLayout;
  place->setContentsMargins(0, 0, kPageMargin, 0);
  place->addWidget(panel, 0, Qt::AlignCenter);
  // No stretch: an empty place (the panel hidden) takes no room from the card.
  static_cast<QVBoxLayout*>(layout())->insertLayout(0, place);
}

// A widget registered here is filled, read and cleared like the fields built from the spec.
void RecordCard::addField(const QString& control, QWidget* widget) { fields_[control] = widget; }

void RecordCard::setHint(QWidget* widget, const QString& text) {
  widget->installEventFilter(this);
  hints_[widget] = text;
}

// A bare file name resolves in the program folder; any other name gives an empty path.
QString RecordCard::archivePath() const {
  const QString name = QString::fromLatin1(spec_.fileName);
  return IsBareFileName(name) ? ProgramPath(name) : QString();
}

ClickLabel* RecordCard::command(const QString& name) const { return commands_.value(name); }

QWidget* RecordCard::field(const QString& control) const { return fields_.value(control); }

// Returns the trimmed text of an edit, drop-down or label; check boxes and unknown controls give
// an empty text.
QString RecordCard::fieldText(const QString& control) const {
  QWidget* w = fields_.value(control);
  if (auto* e = LineOf(w)) return Trim(e->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return Trim(l->text());
  return QString();
}

void RecordCard::setFieldText(const QString& control, const QString& text) {
  SetControlText(fields_.value(control), text);
}

// toLongLong gives 0 for text that is not a number, so an empty or unreadable label counts as a
// new record.
qint64 RecordCard::position() const {
  const QString p = Trim(lblPosizione->text());
  return p.isEmpty() ? 0 : p.toLongLong();
}

// Shows the first section, unticks the boxes, blanks every other field and drops every drop-down's
// item, then empties the position, so the next save appends.
void RecordCard::clearForm() {
  if (!sections_.empty()) showSection(sections_.front()->objectName());
  for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
    if (auto* box = qobject_cast<QCheckBox*>(it.value())) {
      box->setChecked(false);
    } else {
      setFieldText(it.key(), QString());
    }
    if (auto* combo = qobject_cast<QComboBox*>(it.value())) {
      const QSignalBlocker block(combo);
      combo->setCurrentIndex(-1);
      static_cast<TEdit*>(combo->lineEdit())->setTextQuietly(QString());
    }
  }
  lblPosizione->clear();
  fieldsRewritten();
}

// After clearing, the first edit in the spec takes the focus.
void RecordCard::FormShow() {
  clearForm();
  if (!spec_.edits.empty()) FocusInView(fields_.value(QString::fromLatin1(spec_.edits.front().control)));
}

// Copies the layout fields by index into their controls, then writes the record number into
// lblPosizione. fieldsRewritten follows, as it does after clearForm and Duplica.
void RecordCard::showRecord(const Record& record, qint64 number) {
  const auto fields = spec_.layout->fields();
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const QString control = QString::fromLatin1(fields[i].control);
    if (fields[i].kind == FieldKind::YesNo) {
      // Anything but "Sì" or "No" unticks the box: never keep another record's state.
      if (auto* box = qobject_cast<QCheckBox*>(fields_.value(control))) box->setChecked(record.flag(i).value_or(false));
    } else {
      setFieldText(control, record.text(i));
    }
  }
  lblPosizione->setText(QString::number(number));
  fieldsRewritten();
}

// The reverse of showRecord: text fields take their controls' trimmed text and yes/no fields the
// box's state.
Record RecordCard::cardToRecord() const {
  Record out(*spec_.layout);
  const auto fields = spec_.layout->fields();
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const QString control = QString::fromLatin1(fields[i].control);
    if (fields[i].kind == FieldKind::YesNo) {
      auto* box = qobject_cast<QCheckBox*>(fields_.value(control));
      // A yes/no field with no box on the card is stored as No.
      out.setFlag(i, box && box->isChecked());
    } else {
      out.setText(i, fieldText(control));
    }
  }
  return out;
}

void RecordCard::cmdNuovoClick() {
  try {
    FormShow();
  } catch (...) {
    // Emptying the card never reports anything.
  }
}

// Does the same for every drop-down on the card as eventFilter does for one that takes the focus.
void RecordCard::clearListSelections() {
  for (QWidget* w : std::as_const(fields_))
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->currentIndex() != -1) {
      const QString text = combo->currentText();
      const QSignalBlocker block(combo);
      combo->setCurrentIndex(-1);
      static_cast<TEdit*>(combo->lineEdit())->setTextQuietly(text);
    }
}

// Turns the stored record on show into a new, unsaved one. It needs the spec's duplicate settings
// and a shown position.
void RecordCard::cmdDuplicaClick() {
  if (!spec_.duplicate) return;
  if (Trim(lblPosizione->text()).isEmpty()) {
    ShowWarning(msg::kDuplicateNotStored);
    return;
  }
  // The archive is opened, and created when missing, before anything on the
  // card changes, so a failure leaves the card as it was.
  try {
    // The archive is only opened and closed here, as a check that it can be opened.
    ArchiveFile file(ArchiveFile::FullPath{archivePath()}, spec_.layout->recordSize());
    file.close();
  } catch (const ArchiveError&) {
    platform().message(spec_.duplicate->failureBox, msg::kArchiveFailure);
    return;
  }
  if (!sections_.empty()) showSection(sections_.front()->objectName());
  for (const auto& [control, text] : spec_.duplicate->resets)
    setFieldText(QString::fromLatin1(control), QString::fromUtf8(text));
  // With the position emptied, the next save appends a new record and leaves the original alone.
  lblPosizione->clear();
  clearListSelections();
  fieldsRewritten();
  if (QWidget* w = spec_.duplicate->focus ? fields_.value(QString::fromLatin1(spec_.duplicate->focus)) : nullptr)
    FocusInView(w);
  ShowInformation(msg::kDuplicated);
}

void RecordCard::cmdSalvaClick() {
  // beforeSave runs first, so whatever it changes on the card is checked and saved.
  beforeSave();
  const QString required = QString::fromLatin1(spec_.requiredField);
  // The required field is tested before the checks, then each check in order. The first failure
  // shows its message, shows the section of the control to focus, focuses it, and stops the save.
  if (spec_.requiredField && fieldText(required).isEmpty()) {
    ShowWarning(QString::fromUtf8(spec_.requiredMessage));
    if (QWidget* home = sectionOf(required)) showSection(home->objectName());
    FocusInView(fields_.value(required));
    return;
  }
  for (const CardCheck& check : spec_.checks) {
    const QString control = QString::fromLatin1(check.control);
    const QString text = fieldText(control);
    bool failed = false;
    switch (check.kind) {
      case CardCheckKind::Required:
        failed = text.isEmpty();
        break;
      case CardCheckKind::ValidDate:
        failed = !IsValidDate(text);
        break;
      case CardCheckKind::MinLength:
        // MinLength counts the trimmed text: " ab " fails a length of 3.
        failed = text.size() < check.length;
        break;
      case CardCheckKind::ValidDateAsTyped:
        // ValidDateAsTyped tests the edit's own text, untrimmed, where ValidDate tests the trimmed
        // text.
        failed = !IsValidDate(LineOf(fields_.value(control)) ? LineOf(fields_.value(control))->text() : text);
        break;
      case CardCheckKind::EmptyOrValidDate:
        failed = !text.isEmpty() && !IsValidDate(text);
        break;
      case CardCheckKind::Fits: {
        const int field = spec_.layout->indexOfControl(control.toStdString());
        // Fits compares the length of the text as ToCp1252 encodes it with the stored width; a
        // control missing from the layout (index below 0) never fails.
        failed = field >= 0 && ToCp1252(text).size() > spec_.layout->fields()[field].width;
        break;
      }
    }
    if (failed) {
      platform().message(check.box, fillTemplate(check.message));
      const QString focus = check.focus ? QString::fromLatin1(check.focus) : control;
      if (QWidget* home = sectionOf(focus)) showSection(home->objectName());
      if (QWidget* w = fields_.value(focus)) FocusInView(w);
      return;
    }
  }
  const Record filled = cardToRecord();
  qint64 number = position();
  try {
    ArchiveFile file(ArchiveFile::FullPath{archivePath()}, spec_.layout->recordSize());
    // A positive position overwrites that record; 0 appends and takes the number the archive
    // returns.
    if (number > 0) {
      file.write(number, filled.bytes());
    } else {
      number = file.append(filled.bytes());
    }
    file.close();
  } catch (const ArchiveError&) {
    platform().message(spec_.saveFailureBox, msg::kArchiveFailure);
    return;
  }
  // record_ takes what was written only once the write has succeeded.
  record_ = filled;
  // position() still reads the label from before the save, so appended is true only when the card
  // had no number.
  const bool appended = position() == 0;
  lblPosizione->setText(QString::number(number));
  const QString appendedText =
      spec_.appendedMessage ? QString::fromUtf8(spec_.appendedMessage) : msg::kRecordAppended;
  ShowInformation(appended ? appendedText : msg::kRecordOverwritten);
}

void RecordCard::navigate(Move move) {
  const qint64 p = position();
  // Previous from record 1 returns at once, without opening the archive.
  if (move == Move::Previous && Trim(lblPosizione->text()) == QLatin1String("1")) return;
  qint64 target = 0;
  bool empty = false;
  try {
    ArchiveFile file(ArchiveFile::FullPath{archivePath()}, spec_.layout->recordSize());
    const qint64 c = file.count();
    empty = c == 0;
    if (!empty) {
      switch (move) {
        case Move::First: target = 1; break;
        case Move::Last: target = c; break;
        case Move::Next: target = p < c ? p + 1 : 0; break;
        // Previous from a new card goes to 1, otherwise to p − 1, capped at the count: on record 7
        // of an archive now holding 5, it goes to 5. Next goes to p + 1, or, past the last record,
        // to 0.
        case Move::Previous: target = p == 0 ? 1 : std::min(p - 1, c); break;
      }
      if (target > 0) file.read(target, record_.bytes());
    }
    file.close();
  } catch (const ArchiveError&) {
    ShowError(msg::kArchiveFailure);
    return;
  }
  if (empty) {
    // On an empty archive, Next also empties the position label.
    if (move == Move::Next) lblPosizione->clear();
    ShowInformation(msg::kEmptyArchive);
    return;
  }
  // A target of 0 means Next past the last record, and the card stays as it is.
  if (target > 0) showRecord(record_, target);
}

void RecordCard::cmdPrimoClick() { navigate(Move::First); }
void RecordCard::cmdIndietroClick() { navigate(Move::Previous); }
void RecordCard::cmdAvantiClick() { navigate(Move::Next); }
void RecordCard::cmdUltimoClick() { navigate(Move::Last); }

// The spec's help paragraphs are joined into one text and shown under its help topic.
void RecordCard::cmdGuidaClick() {
  QStringList paragraphs;
  for (const char* p : spec_.helpParagraphs) paragraphs << QString::fromUtf8(p);
  ShowHelp(this, QString::fromUtf8(spec_.helpTopic), JoinHelpParagraphs(paragraphs));
}

// The lookup uses the page's object name. A missing or empty handler does nothing.
void RecordCard::runCardCommand(const QString& command) {
  const auto it = CardCommands().find({objectName(), command});
  if (it != CardCommands().end() && it->second) it->second(*this);
}

// Each placeholder names a control: a check box gives kYes or kNo, and any other control gives its
// trimmed text.
QString RecordCard::fillTemplate(const char* text) const {
  // A check box reads "Sì" or "No".
  return FillPlaceholders(QString::fromUtf8(text), [this](const QString& control) {
    if (auto* box = qobject_cast<QCheckBox*>(fields_.value(control))) return box->isChecked() ? kYes : kNo;
    return fieldText(control);
  });
}

// Each of the 24 sheet values is its template filled from the card as it stands.
std::array<QString, 24> RecordCard::sheetValues() const {
  std::array<QString, 24> values;
  for (int k = 0; k < 24; ++k) values[k] = fillTemplate(spec_.sheet[k].value);
  return values;
}

}  // namespace domarel
