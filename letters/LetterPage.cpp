/*
 * Builds and runs the page of one letter kind, declared by its LetterSpec. The constructor finds
 * the kind from the spec's token and then lays out the command bar, the sender, addressee and
 * place blocks, any declarant and unit blocks, and the running letter text with its inputs set
 * into it. Every input is kept in fields_ and every command in commands_, each under its control
 * name, so the handlers and input() reach them by name. FormShow restores the place of writing
 * from the settings file and FormClose saves it back. Preview and print both rebuild the report
 * from the current inputs.
 */
#include "LetterPage.h"

#include "LetterExport.h"
#include "LetterInfo.h"
#include "LetterRendering.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/report/ReportOutput.h"
#include "properties/PropertyPicker.h"
#include "ui/Artwork.h"
#include "ui/FillInInputs.h"
#include "ui/Widgets.h"
#include "shell/HelpWindows.h"
#include "ui/RecordCard.h"
#include "ui/ReportPreview.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace domarel {
namespace {

QFrame* Tile(const QString& name, QWidget* parent) { return new RoundedPanel(name, parent); }

// Plain text format, so any markup characters in captions or letter text show as typed.
QLabel* Caption(const QString& text, QWidget* parent, bool wrap = false) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(QFont(QStringLiteral("Verdana"), 9));
  label->setWordWrap(wrap);
  return label;
}

// A command's picture: its icon and its word, on a white tile.
QPixmap CommandPicture(const QPixmap& icon, const QString& word) {
  // A 148 by 32 tile: the icon is scaled into the left 32 pixels and the word is drawn from x 38
  // across the remaining 108.
  QPixmap picture(148, 32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawPixmap(2, 0, icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  QFont f(QStringLiteral("Verdana"), 10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0x19, 0x19, 0x70));
  p.drawText(QRect(38, 0, 108, 32), Qt::AlignVCenter | Qt::AlignLeft, word);
  return picture;
}

// Puts the text of an edit in capitals, trimmed, whenever a key is released
// in it (a paste by mouse waits for the next key), but for the keys that
// change nothing, as Tab released in the field it came to.
class UpperOnKeyRelease : public QObject {
 public:
  // The filter is a child of the edit, so it is destroyed together with the edit.
  explicit UpperOnKeyRelease(TEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && !ChangesNothing(*static_cast<QKeyEvent*>(event))) {
      const QString shaped = edit_->text().trimmed().toUpper();
      // Comparing first leaves the text and cursor alone when the text is already trimmed
      // capitals.
      if (shaped != edit_->text()) {
        // Trimming can shorten the text, so the cursor is clamped: "abc " with the cursor at 4
        // becomes "ABC" with the cursor at 3.
        const int cursor = std::min(edit_->cursorPosition(), int(shaped.size()));
        edit_->setTextQuietly(shaped);
        edit_->setCursorPosition(cursor);
      }
    }
    // Returning false lets the edit still receive every key event.
    return false;
  }

 private:
  TEdit* edit_;
};

// The sample handed to MakeFillInInput depends only on the typing limit: 16 gives a tax-code
// shape, 10 a date shape, and any other limit gets none.
QString Sample(const LetterField& f) {
  if (f.limit == 16) return QStringLiteral("RSSMRA80A01H501U");
  if (f.limit == 10) return QStringLiteral("00/00/0000");
  return QString();
}

}  // namespace

LetterPage::LetterPage(const QString& name, const LetterSpec& spec)
    : Page(name, QString::fromLatin1(kLettersCaption)), spec_(spec), kind_(FindLetterKind(QString::fromLatin1(spec.token))) {
  // Every later step dereferences kind_, so a spec whose token has no kind fails here, before any
  // widget is built.
  if (!kind_) throw std::logic_error("no letter kind");
  FadeToWhiteBackground(this, QColor(0xA6, 0xC7, 0xE2));

  QVBoxLayout* column = CentredColumn(this, 1180);
  QWidget* container = column->parentWidget();
  buildCommandBar(column, container);

  AddFillInTitle(container, column, QString::fromUtf8(kind_->title), 12, QStringLiteral("#9DF644"));
  QScrollArea* scroll = AddFillInScroll(container, column);
  scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  // buildInputs fills fields_, which ClearLetterForm reads, so the clear has to come after it.
  scroll->setWidget(buildInputs(scroll));
  ClearLetterForm();
}

void LetterPage::buildCommandBar(QVBoxLayout* column, QWidget* parent) {
  auto* shpControlli = new QFrame(parent);
  shpControlli->setObjectName(QStringLiteral("shpControlli"));
  auto* bar = new QHBoxLayout(shpControlli);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(6);
  // Each command is a tile named "shp" + word holding a ClickLabel named "cmd" + word. It is
  // stored in commands_ under the bare word, and the connects below look it up by that word.
  const auto add = [&](const QString& word, const QPixmap& picture) {
    QFrame* tile = Tile(QStringLiteral("shp") + word, shpControlli);
    auto* layout = new QHBoxLayout(tile);
    layout->setContentsMargins(3, 3, 3, 3);
    auto* cmd = new ClickLabel(QStringLiteral("cmd") + word, tile);
    cmd->setPixmap(picture);
    cmd->setToolTip(word);
    cmd->setCursor(Qt::PointingHandCursor);
    layout->addWidget(cmd);
    bar->addWidget(tile);
    commands_[word] = cmd;
  };
  add(QStringLiteral("Nuovo"), CommandPicture(CommandIcon(QStringLiteral("Nuovo")), QStringLiteral("Nuovo")));
  add(QStringLiteral("Importa"), CommandPicture(SmallIcon(QStringLiteral("import"), 32), QStringLiteral("Importa")));
  add(QStringLiteral("Esporta"),
      CommandPicture(SectionPicture(QStringLiteral("Corrispondenza"), 32), QStringLiteral("Esporta RTF")));
  add(QStringLiteral("Anteprima"), CommandPicture(CommandIcon(QStringLiteral("Anteprima")), QStringLiteral("Anteprima")));
  add(QStringLiteral("Stampa"), CommandPicture(CommandIcon(QStringLiteral("Stampa")), QStringLiteral("Stampa")));
  // The stretch pushes Guida and Esci to the right end of the bar.
  bar->addStretch();
  add(QStringLiteral("Guida"), CommandIcon(QStringLiteral("Guida"), 32));
  add(QStringLiteral("Esci"), CommandIcon(QStringLiteral("Esci"), 32));
  column->addWidget(shpControlli);

  connect(commands_.value(QStringLiteral("Nuovo")), &ClickLabel::clicked, this, Safe([this] { cmdNuovoClick(); }));
  connect(commands_.value(QStringLiteral("Importa")), &ClickLabel::clicked, this, Safe([this] { cmdImportaClick(); }));
  connect(commands_.value(QStringLiteral("Esporta")), &ClickLabel::clicked, this, Safe([this] { cmdEsportaClick(); }));
  connect(commands_.value(QStringLiteral("Anteprima")), &ClickLabel::clicked, this,
          Safe([this] { cmdAnteprimaClick(); }));
  connect(commands_.value(QStringLiteral("Stampa")), &ClickLabel::clicked, this, Safe([this] { cmdStampaClick(); }));
  connect(commands_.value(QStringLiteral("Guida")), &ClickLabel::clicked, this, Safe([this] { cmdGuidaClick(); }));
  // Esci does no work of its own; it only closes the page.
  connect(commands_.value(QStringLiteral("Esci")), &ClickLabel::clicked, this, Safe([this] { close(); }));
}

QWidget* LetterPage::makeInput(const LetterField& f, QWidget* parent) {
  QStringList items;
  // A province input starts from the province codes, and any listed items are appended after them;
  // other kinds get only their own items.
  if (f.kind == LetterInput::Province) items = ProvinceCodes();
  for (const char* item : f.items) items << QString::fromUtf8(item);
  // Province and list inputs both set the second flag; province inputs are also always
  // upper-cased.
  QWidget* input = MakeFillInInput({QString::fromLatin1(f.control), f.kind != LetterInput::Edit, items, f.limit,
                                    f.upper || f.kind == LetterInput::Province, f.align, Sample(f)},
                                   parent);
  // The reshaping filter is attached to the input's inner line edit.
  if (f.upperOnRelease) new UpperOnKeyRelease(qobject_cast<TEdit*>(FillInLine(input)));
  return input;
}

QWidget* LetterPage::buildInputs(QWidget* parent) {
  auto* panPagina01 = new QWidget(parent);
  panPagina01->setObjectName(QStringLiteral("panPagina01"));
  auto* column = new QVBoxLayout(panPagina01);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  column->addLayout(top);
  auto* right = new QVBoxLayout;
  right->setSpacing(4);

  // The kind's addressee decides the picture and heading of the addressee block.
  const bool office = kind_->addressee == LetterAddressee::Office;
  QHash<int, QFrame*> tiles;
  QHash<int, QVBoxLayout*> rows;
  // Each block's tile is created on first request, and later calls return the same layout. The
  // names array is indexed by the LetterBlock value, so it must follow the enum's order, Sender to
  // Unit.
  const auto block = [&](LetterBlock b) -> QVBoxLayout* {
    if (QVBoxLayout* l = rows.value(int(b))) return l;
    static const char* const names[] = {"panLocatore", "panDestinatario", "panLuogo", "panLettera", "panDichiarante",
                                        "panImmobile"};
    QFrame* tile = Tile(QString::fromLatin1(names[int(b)]), panPagina01);
    auto* l = new QVBoxLayout(tile);
    l->setContentsMargins(8, 6, 8, 6);
    l->setSpacing(5);
    tiles[int(b)] = tile;
    rows[int(b)] = l;
    return l;
  };
  // The picture and heading of the two top blocks.
  const auto heading = [&](LetterBlock b, const QPixmap& picture, const QString& text) {
    auto* line = new QHBoxLayout;
    auto* icon = new QLabel(tiles.value(int(b)));
    icon->setPixmap(picture.scaledToHeight(28, Qt::SmoothTransformation));
    line->addWidget(icon);
    QLabel* caption = Caption(text, tiles.value(int(b)));
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    line->addWidget(caption, 1);
    block(b)->addLayout(line);
  };
  // The tiles have to exist before heading runs, because heading finds its tile through
  // tiles.value, which is null for a block not yet made.
  block(LetterBlock::Sender);
  heading(LetterBlock::Sender, CardPicture(QStringLiteral("imgLocatore")), QStringLiteral("Mittente"));
  block(LetterBlock::Addressee);
  heading(LetterBlock::Addressee, office ? SectionPicture(QStringLiteral("Corrispondenza"), 28)
                                         : CardPicture(QStringLiteral("imgConduttore")),
          office ? QString::fromUtf8(spec_.addresseeCaption) : QStringLiteral("Spettabile:   RACCOMANDATA A.R."));
  if (spec_.info) {
    auto* cmdInfo = new ClickLabel(QStringLiteral("cmdInfo"), tiles.value(int(LetterBlock::Addressee)));
    cmdInfo->setPixmap(SmallIcon(QStringLiteral("info"), 24));
    cmdInfo->setCursor(Qt::PointingHandCursor);
    cmdInfo->setToolTip(QStringLiteral("Informazioni"));
    commands_[QStringLiteral("cmdInfo")] = cmdInfo;
    // itemAt(0) is the heading row that heading added first, so the info icon lands at the right
    // end of that heading.
    static_cast<QHBoxLayout*>(block(LetterBlock::Addressee)->itemAt(0)->layout())->addWidget(cmdInfo);
    connect(cmdInfo, &ClickLabel::clicked, this, Safe([this] { cmdInfoClick(); }));
  }
  block(LetterBlock::Place);
  // The sender fills the left half of the top row; the addressee and place blocks stack in the
  // right half.
  top->addWidget(tiles.value(int(LetterBlock::Sender)), 1);
  right->addWidget(tiles.value(int(LetterBlock::Addressee)));
  right->addWidget(tiles.value(int(LetterBlock::Place)));
  right->addStretch();
  top->addLayout(right, 1);

  // The inputs outside the text: one row each, caption left, in table order;
  // consecutive short inputs (postcode and province, the three telephones)
  // share a row.
  QHBoxLayout* line = nullptr;
  LetterBlock lineBlock = LetterBlock::Text;
  int onLine = 0;
  for (const LetterField& f : spec_.fields) {
    // Inputs of the Text block are placed later, where their names appear in the screen text.
    if (f.block == LetterBlock::Text) continue;
    QVBoxLayout* l = block(f.block);
    QWidget* host = tiles.value(int(f.block));
    // An input is short if it is a province or has a limit from 1 to 10: a postcode of limit 5 or
    // a date of limit 10 is short, a tax code of limit 16 is not.
    const bool shortInput = f.kind == LetterInput::Province || (f.limit > 0 && f.limit <= 10);
    // A new row starts for the first input, when the block changes, for any wide input, and after
    // three short inputs. So three telephones share one row and a fourth would start a new one.
    if (!line || lineBlock != f.block || !shortInput || onLine >= 3) {
      line = new QHBoxLayout;
      line->setSpacing(6);
      l->addLayout(line);
      lineBlock = f.block;
      onLine = 0;
    }
    if (*f.caption) line->addWidget(Caption(QString::fromUtf8(f.caption), host));
    QWidget* input = makeInput(f, host);
    fields_[QString::fromLatin1(f.control)] = input;
    // Short inputs are capped at their size hint plus 30 pixels for a province and 60 for the
    // others.
    if (shortInput) input->setMaximumWidth(input->minimumSizeHint().width() + (f.kind == LetterInput::Province ? 30 : 60));
    line->addWidget(input, shortInput ? 0 : 1);
    // The stretch keeps short inputs packed to the left; txtData instead gets its stretch after
    // the today icon.
    if (shortInput && f.control != QLatin1String("txtData")) line->addStretch();
    ++onLine;
    // A wide input closes its row, so the next input opens a new one.
    if (!shortInput) line = nullptr;
    if (f.control == QLatin1String("txtData")) {
      auto* impOggi = new ClickLabel(QStringLiteral("impOggi"), host);
      impOggi->setPixmap(SmallIcon(QStringLiteral("today"), 22));
      impOggi->setToolTip(QStringLiteral("Oggi"));
      commands_[QStringLiteral("impOggi")] = impOggi;
      // When txtData was wide, line is null, so the block's last layout, which is txtData's own
      // row, is reused to hold the icon.
      line = line ? line : static_cast<QHBoxLayout*>(l->itemAt(l->count() - 1)->layout());
      line->addWidget(impOggi);
      line->addStretch();
      connect(impOggi, &ClickLabel::clicked, this, Safe([this] { impOggiClick(); }));
    }
  }
  // The declarant and unit tiles exist only if some input used them; they go below the top row in
  // that order.
  for (LetterBlock b : {LetterBlock::Declarant, LetterBlock::Unit})
    if (QFrame* tile = tiles.value(int(b))) column->addWidget(tile);

  // The letter as the page shows it, row by row: the words around each input
  // stay on its row; a line without inputs is a paragraph of its own.
  QVBoxLayout* text = block(LetterBlock::Text);
  QWidget* host = tiles.value(int(LetterBlock::Text));
  // The line is taken by value so the leading '*' can be removed. For example "*OGGETTO" becomes a
  // centred bold paragraph.
  for (QString line : QString::fromUtf8(spec_.screen).split(u'\n')) {
    const bool heading = line.startsWith(u'*');
    if (heading) line.remove(0, 1);
    if (!line.contains(u'{')) {
      QLabel* paragraph = Caption(line, host, true);
      if (heading) {
        QFont bold = paragraph->font();
        bold.setBold(true);
        paragraph->setFont(bold);
        paragraph->setAlignment(Qt::AlignCenter);
      }
      text->addWidget(paragraph);
      continue;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    bool stretches = false;
    qsizetype at = 0;
    while (at < line.size()) {
      const qsizetype open = line.indexOf(u'{', at);
      // The words run from the current position up to the next '{', or to the end of the line.
      const QString words = line.mid(at, open < 0 ? -1 : open - at).trimmed();
      // The words take their width on one line, a long sentence wrapping
      // only when the row is short of room; the wide inputs share the rest.
      if (!words.isEmpty()) {
        // Only captions longer than 30 characters may wrap. The maximum width and the stretch
        // factor both equal the natural width, so a caption never grows past its text.
        QLabel* caption = Caption(words, host, words.size() > 30);
        const int natural = QFontMetrics(caption->font()).horizontalAdvance(words) + 4;
        caption->setMaximumWidth(natural);
        row->addWidget(caption, natural);
      }
      if (open < 0) break;
      const qsizetype close = line.indexOf(u'}', open);
      // The input's name lies between the braces, and the scan resumes just past the '}'.
      const QString name = line.mid(open + 1, close - open - 1);
      at = close + 1;
      const auto it = std::find_if(spec_.fields.begin(), spec_.fields.end(), [&name](const LetterField& f) {
        return f.block == LetterBlock::Text && name == QLatin1String(f.control);
      });
      // Each name must match an input of the Text block and appear only once, so a misspelt or
      // repeated name in the screen text throws at construction.
      if (it == spec_.fields.end() || fields_.contains(name))
        throw std::logic_error("letter text names no input of its own: " + name.toStdString());
      QWidget* input = makeInput(*it, host);
      fields_[name] = input;
      if (it->kind == LetterInput::Province) {
        input->setMaximumWidth(input->minimumSizeHint().width() + 30);
        row->addWidget(input);
      } else if (it->width > 0) {
        // A fixed width of the given number of zeros plus 16 pixels: width 4 measures "0000" and
        // adds 16.
        input->setFixedWidth(QFontMetrics(input->font()).horizontalAdvance(QString(it->width, u'0')) + 16);
        row->addWidget(input);
      } else {
        // Inputs with no width are at least 120 pixels wide and share the row's leftover space
        // with stretch 250.
        input->setMinimumWidth(std::max(input->minimumWidth(), 120));
        row->addWidget(input, 250);
        stretches = true;
      }
    }
    // A row with no stretching input is packed to the left.
    if (!stretches) row->addStretch();
    text->addLayout(row);
  }
  // The pen and the signature close the letter at the lower right.
  auto* signature = new QHBoxLayout;
  signature->addStretch();
  // The signature and then the pen, bottom-aligned at the right.
  for (const char* name : {"imgFirma", "imgPenna"}) {
    auto* picture = new QLabel(host);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(CardPicture(QString::fromLatin1(name)));
    signature->addWidget(picture, 0, Qt::AlignBottom);
  }
  text->addLayout(signature);
  column->addWidget(tiles.value(int(LetterBlock::Text)));
  column->addStretch();

  // The Enter ring and the tab order: the table's order, wrapping.
  const auto& fs = spec_.fields;
  // Enter in each input moves to the next one in table order, and the last wraps to the first. The
  // tab order links only consecutive inputs. Any table input left unplaced, such as a Text input
  // that the screen text never names, throws here.
  for (std::size_t i = 0; i < fs.size(); ++i) {
    QWidget* here = fields_.value(QString::fromLatin1(fs[i].control));
    QWidget* next = fields_.value(QString::fromLatin1(fs[(i + 1) % fs.size()].control));
    if (!here || !next) throw std::logic_error(std::string("letter input not placed: ") + fs[i].control);
    OnEnter(FillInLine(here), [next] { FocusInView(next); });
    if (i + 1 < fs.size()) QWidget::setTabOrder(here, next);
  }
  return panPagina01;
}

// Null when the control is unknown or its line is not a TEdit.
TEdit* LetterPage::edit(const QString& control) const {
  return qobject_cast<TEdit*>(FillInLine(fields_.value(control)));
}

QString LetterPage::input(const QString& control) const {
  const QLineEdit* e = FillInLine(fields_.value(control));
  if (!e) throw std::out_of_range("no input " + control.toStdString());
  // A pasted line break or tab stays inside the edit: it reads as a blank.
  QString text = e->text();
  for (QChar& c : text)
    if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
  // A pasted "Via\nRoma\t" reads as "Via Roma " before the trim.
  return Trim(text);
}

LetterInputs LetterPage::inputs() const {
  // The function captures this, so it must not be called after the page is gone.
  return [this](const QString& control) { return input(control); };
}

// txtLuogo is skipped so the remembered place survives. txtData gets today's date and every other
// input its preset, "" by default; then every drop-down loses its selection.
void LetterPage::ClearLetterForm() {
  for (const LetterField& f : spec_.fields) {
    const QString name = QString::fromLatin1(f.control);
    if (name == QLatin1String("txtLuogo")) continue;
    edit(name)->setTextQuietly(name == QLatin1String("txtData") ? TodayText() : QString::fromUtf8(f.preset));
  }
  for (QWidget* w : fields_)
    if (auto* combo = qobject_cast<QComboBox*>(w)) ClearListSelection(combo);
}

void LetterPage::FormShow() {
  // The place is read from the Luogo key of the letters section, which every letter page shares.
  edit(QStringLiteral("txtLuogo"))
      ->setTextQuietly(IniReadString(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kLettersSection),
                                     QStringLiteral("Luogo")));
  // Clearing comes after the place is set; ClearLetterForm skips txtLuogo, so the place stays.
  ClearLetterForm();
  FocusInView(fields_.value(QStringLiteral("txtLocatore01")));
}

void LetterPage::FormClose() {
  // The place is one line: a pasted line break becomes a blank.
  QString place = input(QStringLiteral("txtLuogo"));
  place.replace(u'\r', u' ').replace(u'\n', u' ');
  // The trimmed place is written back under the key FormShow reads. A failed write shows the
  // settings error, and the page still closes.
  try {
    IniWriteString(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kLettersSection), QStringLiteral("Luogo"),
                   Trim(place));
  } catch (const IniError&) {
    ShowError(msg::kSettingsFailure);
  }
  Page::FormClose();
}

void LetterPage::cmdNuovoClick() {
  // Any exception while emptying the page is swallowed.
  try {
    ClearLetterForm();
    FocusInView(fields_.value(QStringLiteral("txtLocatore01")));
  } catch (...) {
    // Emptying the page never reports anything.
  }
}

void LetterPage::cmdImportaClick() { OpenPropertyPicker(this, QString::fromLatin1(spec_.token)); }

void LetterPage::cmdEsportaClick() { OpenLetterExport(this, QString::fromLatin1(spec_.token)); }

// Preview and print both rebuild the report from the current inputs, so they match what the page
// shows.
report::Report LetterPage::repLettera() const { return FillLetterReport(*kind_, inputs()); }

void LetterPage::cmdAnteprimaClick() {
  const report::Report r = repLettera();
  PreviewReport(this, r, PreviewOptions{});
}

void LetterPage::cmdStampaClick() {
  try {
    report::PrintReport(repLettera());
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

void LetterPage::cmdGuidaClick() { ShowHelp(this, QString::fromLatin1(kLettersHelpTopic), LettersHelpText()); }

// The information dialog is opened with an empty setup function.
void LetterPage::cmdInfoClick() { RunDialog<TfrmLocazioneInfo>(this, std::function<void(TfrmLocazioneInfo&)>()); }

// Overwrites whatever date is in the field with today's.
void LetterPage::impOggiClick() { edit(QStringLiteral("txtData"))->setTextQuietly(TodayText()); }

}  // namespace domarel
