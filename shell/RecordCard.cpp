/*
 * Builds a record card page from a CardSpec: a bar of clickable command icons, a white panel of
 * fields built from the spec's edits, layout fields, buttons and rows, and a status line (panInfo)
 * that shows hover hints. fields_ maps control names to widgets. fieldText, setFieldText,
 * showRecord and cardToRecord go through fields_ to copy values between the screen and a Record in
 * record-layout order. Salva checks the card, then overwrites or appends through ArchiveFile at
 * the position shown in lblPosizione, and navigation reads records into record_. Commands with no
 * member handler are looked up in a process-wide registry keyed by card name and command word,
 * which SetCardCommand fills.
 */
#include "RecordCard.h"

#include "Artwork.h"
#include "CheckDialogs.h"
#include "HelpWindows.h"
#include "TMisc.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/Cp1252.h"
#include "common/Text.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <map>

namespace domarel {
namespace {

// One entry of the default bar. The word names the icon and becomes the "cmd" object-name suffix,
// and the hint is the status-line text. Separators and "@" carry a null hint, so CommandHint never
// matches them.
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

// A function-local static, so the registry exists on first use whichever file registers first. It
// is keyed by (card object name, command word), so a second registration for the same pair
// replaces the first.
std::map<std::pair<QString, QString>, CardCommand>& CardCommands() {
  static std::map<std::pair<QString, QString>, CardCommand> commands;
  return commands;
}

// Strips one leading "txt", "lbl" or "chk", so "txtNome" gives "Nome". Any other name comes back
// unchanged. The short name is used for highlight-frame names, for caption-label names and for the
// record-layout lookup through indexOf.
QString ShortName(const QString& control) {
  for (const char* prefix : {"txt", "lbl", "chk"})
    if (control.startsWith(QLatin1String(prefix))) return control.mid(3);
  return control;
}

// Gives the line edit behind a field: the widget itself for a QLineEdit, the editable line for a
// QComboBox, and null for labels, check boxes or a null widget.
QLineEdit* LineOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return nullptr;
}

}  // namespace

// Does a linear search of the default bar only. An unknown word, a separator or "@" gives an empty
// string.
QString CommandHint(const QString& command) {
  for (const auto& c : kCommands)
    if (c.hint && command == QLatin1String(c.word)) return QString::fromUtf8(c.hint);
  return QString();
}

// Built once on the first call by splitting the space-separated literal. This order is the order
// of the drop-down list.
const QStringList& ProvinceCodes() {
  static const QStringList codes = QStringLiteral(
      "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
      "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG PI "
      "PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR "
      "VT VV").split(u' ');
  return codes;
}

// The ampersand is judged separately so that TextAndAmp can let it through. Every other character
// is refused only if it is in the fixed set below. For example, '&' with ampersandAllowed false
// returns true, so it is refused.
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

// Replaces any handler already stored for the pair. An empty handler is stored as well, and
// runCardCommand then does nothing for that command.
void SetCardCommand(const QString& card, const QString& command, CardCommand handler) {
  CardCommands()[{card, command}] = std::move(handler);
}

// spec_ keeps a reference, so the CardSpec must outlive the card. record_ starts as a record of
// the spec's layout. The command bar is added to the column before the panel, so it sits above the
// fields, and the status line goes last, at the bottom.
RecordCard::RecordCard(const CardSpec& spec)
    : Page(QString::fromLatin1(spec.name), QString::fromUtf8(spec.caption)), spec_(spec), record_(*spec.layout) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  // The gradient runs over 800 pixels from the top. Below that the end colour continues, because
  // the default spread pads it.
  QLinearGradient gradient(0, 0, 0, 800);
  gradient.setColorAt(0, QColor(0x7C, 0x98, 0xAE));
  gradient.setColorAt(1, Qt::white);
  pal.setBrush(QPalette::Window, gradient);
  setPalette(pal);

  auto* outer = new QVBoxLayout(this);
  auto* container = new QWidget(this);
  container->setObjectName(QStringLiteral("panContainer"));
  // The width cap plus the centred alignment leaves side margins on wide windows rather than
  // stretching the fields.
  container->setMaximumWidth(1100);
  outer->addWidget(container, 0, Qt::AlignHCenter);
  auto* column = new QVBoxLayout(container);
  buildCommandBar(container, column);
  auto* panel = new QFrame(container);
  panel->setObjectName(QString::fromLatin1(spec.panel));
  panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border-radius: 4px; }").arg(panel->objectName()));
  column->addWidget(panel, 1);
  buildFields(panel);
  panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), container);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setStyleSheet(QStringLiteral("QLabel { background: #4f6d8f; color: white; padding: 4px 8px; }"));
  column->addWidget(panInfo);
  // The page, the container and the panel get hover events and this filter, so moving the pointer
  // onto bare background clears the status line (see eventFilter).
  for (QWidget* background : {static_cast<QWidget*>(this), container, static_cast<QWidget*>(panel)}) {
    background->setAttribute(Qt::WA_Hover);
    background->installEventFilter(this);
  }
}

// Walks the spec's commandBar, or kCommands when the spec gives none, and puts each icon in the
// current white frame. An empty word opens a new frame, and "@" places lblPosizione. Each command
// is stored in commands_ by word and its hint in hints_. Clicks are then wired: listed words go to
// member handlers, Esci closes the page, and the rest go to the registry.
void RecordCard::buildCommandBar(QWidget* parent, QVBoxLayout* outer) {
  auto* bar = new QHBoxLayout;
  bar->setSpacing(10);
  QFrame* frame = nullptr;
  QHBoxLayout* group = nullptr;
  // Each frame is one bar item until addStretch runs, so the nth frame is named frmComandiN. The
  // first call sees count 0 and names its frame frmComandi1.
  const auto newFrame = [&] {
    frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("frmComandi%1").arg(bar->count() + 1));
    frame->setStyleSheet(QStringLiteral("QFrame { background: white; border-radius: 4px; }"));
    frame->installEventFilter(this);
    group = new QHBoxLayout(frame);
    group->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(frame);
  };
  newFrame();
  std::vector<CommandInfo> words;
  for (const auto& c : spec_.commandBar) words.push_back({c.word, c.hint});
  // Both tables have the same layout, so the fallback is a plain copy of the default bar.
  if (words.empty()) words.assign(std::begin(kCommands), std::end(kCommands));
  for (const auto& c : words) {
    const QString word = QString::fromLatin1(c.word);
    if (word.isEmpty()) {
      newFrame();
      continue;
    }
    // The position label sits inside the current frame, between Indietro and Avanti in the default
    // bar. position(), navigate, showRecord and Salva all read or write it.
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
    // Only the frmImmobili card gets its own Nuovo wording. Every other command takes its hint
    // from its bar entry.
    hints_[cmd] = word == QLatin1String("Nuovo") && QLatin1String(spec_.name) == QLatin1String("frmImmobili")
                      ? QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda.")
                      : QString::fromUtf8(c.hint);
    commands_[word] = cmd;
    group->addWidget(cmd);
  }
  bar->addStretch();
  outer->addLayout(bar);

  const std::pair<const char*, void (RecordCard::*)()> handlers[] = {
      {"Nuovo", &RecordCard::cmdNuovoClick},       {"Salva", &RecordCard::cmdSalvaClick},
      {"Primo", &RecordCard::cmdPrimoClick},       {"Indietro", &RecordCard::cmdIndietroClick},
      {"Avanti", &RecordCard::cmdAvantiClick},     {"Ultimo", &RecordCard::cmdUltimoClick},
      {"Stampa", &RecordCard::cmdStampaClick},     {"Anteprima", &RecordCard::cmdAnteprimaClick},
      {"PDF", &RecordCard::cmdPDFClick},           {"Guida", &RecordCard::cmdGuidaClick},
  };
  // commands_.value returns null for words this card's bar lacks, so those handlers are simply not
  // connected.
  for (const auto& [word, handler] : handlers)
    if (ClickLabel* cmd = commands_.value(QString::fromLatin1(word)))
      connect(cmd, &ClickLabel::clicked, this, Safe([this, h = handler] { (this->*h)(); }));
  // Every other command belongs to another part of the program (SetCardCommand).
  for (auto it = commands_.cbegin(); it != commands_.cend(); ++it) {
    const QString w = it.key();
    // Esci and the words in handlers are skipped so that each command gets exactly one click
    // connection.
    if (w == QLatin1String("Esci") || std::any_of(std::begin(handlers), std::end(handlers), [&w](const auto& h) {
          return w == QLatin1String(h.first);
        }))
      continue;
    connect(it.value(), &ClickLabel::clicked, this, Safe([this, w] { runCardCommand(w); }));
  }
  connect(commands_.value(QStringLiteral("Esci")), &ClickLabel::clicked, this, Safe([this] { close(); }));
}

// Builds a TEdit for one CardEdit. For a province field or a field with items, the edit is wrapped
// in an editable QComboBox: the combo takes the field's name and the edit gets name + "Edit".
// Returns the outer widget, which is stored in fields_. A limit of -1 follows the stored width:
// width 30 with limit -1 gives a typing limit of 30.
QWidget* RecordCard::makeEdit(const CardEdit& e, int width, QWidget* parent) {
  const QString name = QString::fromLatin1(e.control);
  auto* edit = new TEdit(e.province ? name + QStringLiteral("Edit") : name);
  const int limit = e.limit < 0 ? width : e.limit;
  edit->setTypingLimit(limit);
  QFont f(QStringLiteral("Verdana"), 11);
  f.setBold(true);
  edit->setFont(f);
  edit->setAlignment(e.align);
  QWidget* widget = edit;
  if (e.province || !e.items.empty()) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setLineEdit(edit);
    // Explicit items win even when province is set. Only a combo with no items gets the province
    // codes.
    if (e.items.empty()) {
      combo->addItems(ProvinceCodes());
    } else {
      for (const char* item : e.items) combo->addItem(QString::fromUtf8(item));
    }
    // Starts with no entry selected, and NoInsert keeps typed text from being added to the list.
    combo->setCurrentIndex(-1);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFont(f);
    widget = combo;
    // About to take the focus: no list item selected, the text kept.
    combo->installEventFilter(this);
    edit->installEventFilter(this);
  } else {
    edit->setParent(parent);
  }
  // Digits refuses every character outside '0' to '9'. The two text rules differ only in whether
  // '&' passes.
  switch (e.keys) {
    case KeyRule::Digits:
      edit->setRefused([](QChar c) { return c < u'0' || c > u'9'; });
      break;
    case KeyRule::Text:
      edit->setRefused([](QChar c) { return RefusedByTextRule(c, false); });
      break;
    case KeyRule::TextAndAmp:
      edit->setRefused([](QChar c) { return RefusedByTextRule(c, true); });
      break;
    case KeyRule::None:
      break;
  }
  // Trimming happens on textEdited, which fires only for user edits, so writes made through
  // setFieldText are left alone. Comparing before setText avoids resetting the text and cursor
  // when nothing changed. TrimAlsoOnExit trims once more when editing finishes.
  switch (e.typed) {
    case TypedRule::TrimUpper:
      TrimUpperWhileTyping(edit);
      break;
    case TypedRule::Trim:
    case TypedRule::TrimAlsoOnExit:
      connect(edit, &QLineEdit::textEdited, edit, [edit] {
        const QString t = Trim(edit->text());
        if (t != edit->text()) edit->setText(t);
      });
      if (e.typed == TypedRule::TrimAlsoOnExit)
        connect(edit, &QLineEdit::editingFinished, edit, [edit] {
          const QString t = Trim(edit->text());
          if (t != edit->text()) edit->setText(t);
        });
      break;
    case TypedRule::Nothing:
      break;
  }
  // Names the highlight frame "eff" plus the short name, so "txtNome" gets "effNome".
  new HighlightFrame(widget, QStringLiteral("eff") + ShortName(name), QColor(0xF5, 0xC5, 0x18));
  return widget;
}

// Creates widgets for the layout fields: hidden labels for lbl controls, check boxes for YesNo
// fields, and edits only for controls listed in spec_.edits. Other fields get no widget. It then
// makes the side buttons and lays out the rows. Last, it chains Enter and Tab over spec_.edits in
// order.
void RecordCard::buildFields(QWidget* panel) {
  const RecordLayout& layout = *spec_.layout;
  auto* grid = new QVBoxLayout(panel);
  grid->setContentsMargins(14, 10, 14, 10);
  grid->setSpacing(6);
  // Every control of the record: edits from the card's table, hidden labels
  // and check boxes from the layout.
  QHash<QString, const CardEdit*> edits;
  for (const auto& e : spec_.edits) edits[QString::fromLatin1(e.control)] = &e;
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const auto& f = layout.fields()[i];
    const QString control = QString::fromLatin1(f.control);
    // Hidden labels hold record values that are never typed. They still go through fieldText and
    // setFieldText, so they are saved and loaded with the rest.
    if (control.startsWith(QLatin1String("lbl"))) {
      auto* label = new QLabel(panel);
      label->setObjectName(control);
      label->hide();
      fields_[control] = label;
    } else if (f.kind == FieldKind::YesNo) {
      auto* box = new QCheckBox(panel);
      box->setObjectName(control);
      fields_[control] = box;
    } else if (const CardEdit* e = edits.value(control)) {
      fields_[control] = makeEdit(*e, f.width, panel);
    }
  }
  // Buttons beside fields.
  QHash<QString, QWidget*> buttons;
  for (const auto& b : spec_.buttons) {
    auto* button = new ClickLabel(QString::fromLatin1(b.name), panel);
    // An explicit icon wins. Otherwise Email and Import have their own pictures, and TaxCode and
    // VatNumber both fall to "check".
    const char* icon = b.icon                                ? b.icon
                       : b.kind == FieldButtonKind::Email  ? "email"
                       : b.kind == FieldButtonKind::Import ? "import"
                                                           : "check";
    button->setPixmap(SmallIcon(QString::fromLatin1(icon), 22));
    button->installEventFilter(this);
    hints_[button] = QString::fromUtf8(b.hint);
    buttons[QString::fromLatin1(b.name)] = button;
    // A null field becomes an empty name. Import ignores the target and runs the registry under
    // the button's own name, so its handler is registered by button name.
    const QString target = QString::fromLatin1(b.field ? b.field : "");
    switch (b.kind) {
      case FieldButtonKind::TaxCode:
        connect(button, &ClickLabel::clicked, this, Safe([this, target] { OpenTaxCodeCheck(this, fieldText(target)); }));
        break;
      case FieldButtonKind::VatNumber:
        connect(button, &ClickLabel::clicked, this, Safe([this, target] { OpenVatNumberCheck(this, fieldText(target)); }));
        break;
      case FieldButtonKind::Email:
        connect(button, &ClickLabel::clicked, this, Safe([this, target] { TMisc::OpenMail(fieldText(target)); }));
        break;
      case FieldButtonKind::Import:
        connect(button, &ClickLabel::clicked, this, Safe([this, n = button->objectName()] { runCardCommand(n); }));
        break;
    }
  }
  // Rows: each control under its caption.
  for (const auto& row : spec_.rows) {
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    for (const char* item : row) {
      const QString name = QString::fromLatin1(item);
      if (QWidget* button = buttons.value(name)) {
        line->addWidget(button, 0, Qt::AlignBottom);
        continue;
      }
      QWidget* control = fields_.value(name);
      const CardEdit* e = edits.value(name);
      // Only controls that have both a widget and a CardEdit get a captioned cell. Hidden labels,
      // check boxes and unknown names in a row are skipped without notice.
      if (!control || !e) continue;
      auto* cell = new QVBoxLayout;
      cell->setSpacing(2);
      auto* caption = new QLabel(QString::fromUtf8(e->caption), panel);
      caption->setObjectName(QStringLiteral("lbl") + ShortName(name) + QStringLiteral("Caption"));
      cell->addWidget(caption);
      cell->addWidget(control);
      // The stored width, clamped to 2..60, becomes the cell's stretch factor. Width 80 gives 60
      // and width 1 gives 2, so very wide fields do not crowd out their neighbours.
      const int width = spec_.layout->fields()[spec_.layout->indexOf(ShortName(name).toStdString())].width;
      line->addLayout(cell, std::clamp(width, 2, 60));
    }
    grid->addLayout(line);
  }
  grid->addStretch();
  // Enter moves along the chain, wrapping from the last field to the first.
  for (std::size_t i = 0; i < spec_.edits.size(); ++i) {
    QWidget* here = fields_.value(QString::fromLatin1(spec_.edits[i].control));
    QWidget* next = fields_.value(QString::fromLatin1(spec_.edits[(i + 1) % spec_.edits.size()].control));
    QWidget* target = LineOf(here);
    if (spec_.edits[i].keys == KeyRule::Digits)
      DigitKeyFilter(LineOf(here), [next] { next->setFocus(); });
    else
      OnEnter(target, [next] { next->setFocus(); });
    QWidget::setTabOrder(here, next);
  }
}

// On Enter or HoverEnter, a hinted control shows its hint, while the page, any QFrame or
// panContainer clears the line. Leave clears only for hinted controls. FocusIn on a combo or its
// line edit drops the list selection but keeps the text shown. The event is always passed on to
// Page.
bool RecordCard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
      if (hints_.contains(watched)) {
        hint(hints_.value(watched));
      } else if (watched == this || qobject_cast<QFrame*>(watched) || watched->objectName() == QLatin1String("panContainer")) {
        hint(QString());
      }
      break;
    case QEvent::Leave:
      if (hints_.contains(watched)) hint(QString());
      break;
    case QEvent::FocusIn:
      if (auto* combo = qobject_cast<QComboBox*>(watched); combo || qobject_cast<QComboBox*>(watched->parent())) {
        if (!combo) combo = qobject_cast<QComboBox*>(watched->parent());
        if (combo->currentIndex() != -1) {
          const QString text = combo->currentText();
          // Blocking the combo's signals keeps the index change from firing. setTextQuietly then
          // puts back the text that setCurrentIndex(-1) would clear.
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

// Overwrites any widget already registered under the name. From then on it takes part in
// fieldText, setFieldText and clearForm.
void RecordCard::addField(const QString& control, QWidget* widget) { fields_[control] = widget; }

void RecordCard::setHint(QWidget* widget, const QString& text) {
  widget->installEventFilter(this);
  hints_[widget] = text;
}

// Only a name that IsBareFileName accepts is placed in the program folder. Any other name gives an
// empty path.
QString RecordCard::archivePath() const {
  const QString name = QString::fromLatin1(spec_.fileName);
  return IsBareFileName(name) ? ProgramPath(name) : QString();
}

ClickLabel* RecordCard::command(const QString& name) const { return commands_.value(name); }

QWidget* RecordCard::field(const QString& control) const { return fields_.value(control); }

// Edits and combos give their line edit's text and labels give their own text, both trimmed. Check
// boxes, unknown names and null widgets give an empty string.
QString RecordCard::fieldText(const QString& control) const {
  QWidget* w = fields_.value(control);
  if (auto* e = LineOf(w)) return Trim(e->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return Trim(l->text());
  return QString();
}

// Does nothing for unknown names, for check boxes, or when the line edit is not a TEdit.
void RecordCard::setFieldText(const QString& control, const QString& text) {
  QWidget* w = fields_.value(control);
  if (auto* e = qobject_cast<TEdit*>(LineOf(w))) {
    e->setTextQuietly(text);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
  }
}

// An empty label means an unsaved card, so it gives 0. Non-numeric text also gives 0, because
// toLongLong returns 0 when it fails. The text "12" gives 12.
qint64 RecordCard::position() const {
  const QString p = Trim(lblPosizione->text());
  return p.isEmpty() ? 0 : p.toLongLong();
}

// Check boxes are unticked and every other field is emptied. Combos are then reset to no selection
// with their signals blocked, and their text is cleared again. Clearing lblPosizione makes the
// next Salva append.
void RecordCard::clearForm() {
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
}

// Starts a new card: everything is emptied and the first edit of the Enter chain gets the focus.
void RecordCard::FormShow() {
  clearForm();
  if (!spec_.edits.empty()) fields_.value(QString::fromLatin1(spec_.edits.front().control))->setFocus();
}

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
  // The number shown here is what the next Salva overwrites.
  lblPosizione->setText(QString::number(number));
}

Record RecordCard::cardToRecord() const {
  Record out(*spec_.layout);
  const auto fields = spec_.layout->fields();
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const QString control = QString::fromLatin1(fields[i].control);
    if (fields[i].kind == FieldKind::YesNo) {
      auto* box = qobject_cast<QCheckBox*>(fields_.value(control));
      // A YesNo field with no check box is stored as unticked.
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

// Runs the beforeSave hook, then the required field, then spec_.checks in order, stopping at the
// first failure with its warning and focus. Next it writes the card: a shown position overwrites
// that record, and 0 appends and shows the new number. An ArchiveError leaves record_ and the
// position label untouched.
void RecordCard::cmdSalvaClick() {
  beforeSave();
  const QString required = QString::fromLatin1(spec_.requiredField);
  if (fieldText(required).isEmpty()) {
    ShowWarning(QString::fromUtf8(spec_.requiredMessage));
    fields_.value(required)->setFocus();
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
      case CardCheckKind::Fits: {
        const int field = spec_.layout->indexOf(ShortName(control).toStdString());
        // A control missing from the layout (index -1) is not checked. Length is counted in Cp1252
        // bytes, so 31 characters in a 30-wide field fail.
        failed = field >= 0 && ToCp1252(text).size() > spec_.layout->fields()[field].width;
        break;
      }
    }
    if (failed) {
      ShowWarning(QString::fromUtf8(check.message));
      if (QWidget* w = fields_.value(control)) w->setFocus();
      return;
    }
  }
  const Record filled = cardToRecord();
  qint64 number = position();
  try {
    ArchiveFile file(ArchiveFile::FullPath{archivePath()}, spec_.layout->recordSize());
    if (number > 0) {
      file.write(number, filled.bytes());
    } else {
      number = file.append(filled.bytes());
    }
    file.close();
  } catch (const ArchiveError&) {
    ShowWarning(msg::kArchiveFailure);
    return;
  }
  record_ = filled;
  // This is read before the label is set, so it still tells whether the card had no position
  // before saving.
  const bool appended = position() == 0;
  lblPosizione->setText(QString::number(number));
  ShowInformation(appended ? msg::kRecordAppended : msg::kRecordOverwritten);
}

// On Previous at record 1 it returns at once. With c records and position p, First goes to 1 and
// Last to c. Next goes to p+1 while p < c, otherwise 0, and nothing is shown. Previous from an
// unsaved card (p 0) goes to 1, otherwise to p-1 capped at c. For example, c=5 and p=3 go Previous
// to 2, and p=5 goes Next to 0 with the card unchanged.
void RecordCard::navigate(Move move) {
  const qint64 p = position();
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
        case Move::Previous: target = p == 0 ? 1 : std::min(p - 1, c); break;
      }
      // The record is read into record_ before it is shown, so record_ follows the displayed
      // record.
      if (target > 0) file.read(target, record_.bytes());
    }
    file.close();
  } catch (const ArchiveError&) {
    ShowError(msg::kArchiveFailure);
    return;
  }
  if (empty) {
    // On an empty archive only Next clears the position. The other moves keep it.
    if (move == Move::Next) lblPosizione->clear();
    ShowInformation(msg::kEmptyArchive);
    return;
  }
  if (target > 0) showRecord(record_, target);
}

void RecordCard::cmdPrimoClick() { navigate(Move::First); }
void RecordCard::cmdIndietroClick() { navigate(Move::Previous); }
void RecordCard::cmdAvantiClick() { navigate(Move::Next); }
void RecordCard::cmdUltimoClick() { navigate(Move::Last); }

void RecordCard::cmdGuidaClick() {
  QStringList paragraphs;
  for (const char* p : spec_.helpParagraphs) paragraphs << QString::fromUtf8(p);
  ShowHelp(this, QString::fromUtf8(spec_.helpTopic), JoinHelpParagraphs(paragraphs));
}

// The lookup key is the page's object name plus the command word. A missing or empty handler is
// ignored.
void RecordCard::runCardCommand(const QString& command) {
  const auto it = CardCommands().find({objectName(), command});
  if (it != CardCommands().end() && it->second) it->second(*this);
}

// Builds each of the 24 rows by copying the template and replacing every {control} with that
// control's trimmed fieldText. An unknown control gives an empty string. For example, "{A} - {B}"
// with A "x" and B "y" gives "x - y".
std::array<QString, 24> RecordCard::sheetValues() const {
  std::array<QString, 24> values;
  for (int k = 0; k < 24; ++k) {
    // Substitute {control} in one pass, so a value is never read as a template.
    const QString pattern = QString::fromUtf8(spec_.sheet[k].value);
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
      if (pattern.at(i) == u'{') {
        const qsizetype close = pattern.indexOf(u'}', i);
        out += fieldText(pattern.mid(i + 1, close - i - 1));
        i = close;
      } else {
        out += pattern.at(i);
      }
    }
    values[k] = out;
  }
  return values;
}

}  // namespace domarel
