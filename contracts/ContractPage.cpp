/*
 * Builds one contract fill-in page from a ContractPageSpec and runs its commands. The constructor
 * lays out the command bar, the title band and a scroll area whose panel holds three coloured
 * sections, filled row by row from the spec's field table. Every input, check box, hidden
 * statement label and clickable command is kept in a name-keyed hash, and the accessors, clearing,
 * export and help handlers reach widgets only through those hashes. Showing the page loads the
 * place of signing from the settings file and then clears the rest; closing writes the place back.
 * The export command first copies each check box's state into its statement label, then hands the
 * page's export token to the export dialog.
 */
#include "ContractPage.h"

#include "ContractArtwork.h"
#include "ContractExport.h"
#include "ContractKind.h"
#include "ContractMenu.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "properties/PropertyPicker.h"
#include "registries/Pickers.h"
#include "ui/Artwork.h"
#include "ui/FillInInputs.h"
#include "shell/HelpWindows.h"
#include "ui/RecordCard.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace domarel {
namespace {

// Scoping the style sheet to the frame's own object name keeps it off the child widgets. The
// horizontal layout is what callers reach through layout() to add the tile's single widget.
QFrame* Tile(const QString& name, const QString& style, QWidget* parent) {
  auto* tile = new QFrame(parent);
  tile->setObjectName(name);
  tile->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(name, style));
  auto* layout = new QHBoxLayout(tile);
  layout->setContentsMargins(6, 3, 6, 3);
  return tile;
}

// Plain-text format stops a caption from being read as rich text, so markup-like characters show
// exactly as typed.
QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(QFont(QStringLiteral("Verdana"), 9));
  return label;
}

}  // namespace

// Ends by clearing the form, so a freshly built page already shows its presets, today's date and
// unticked boxes before FormShow runs.
ContractPage::ContractPage(const QString& name, const ContractPageSpec& spec)
    : Page(name, QString::fromLatin1(kContractsCaption)), spec_(spec) {
  FadeToWhiteBackground(this, QColor(0x7C, 0x98, 0xAE));

  // The column's parent widget becomes the parent of the command bar, the title band and the
  // scroll area.
  QVBoxLayout* column = CentredColumn(this, 1180);
  QWidget* container = column->parentWidget();
  buildCommandBar(container, column);

  AddFillInTitle(container, column, QString::fromUtf8(spec.title), 11, QStringLiteral("yellow"));
  QScrollArea* scroll = AddFillInScroll(container, column);
  scroll->setWidget(buildFields(scroll));
  ClearContractForm();
}

// Tiles go left to right as Nuovo, Importa, Esporta, the section picture, Guida and Esci, with a
// trailing stretch that keeps them at the left. Each ClickLabel is named "cmd" plus its word but
// stored under the bare word, so command("Esporta") returns cmdEsporta. The section picture is a
// plain label and is not in commands_.
void ContractPage::buildCommandBar(QWidget* parent, QVBoxLayout* column) {
  auto* shpControlli = new QFrame(parent);
  shpControlli->setObjectName(QStringLiteral("shpControlli"));
  shpControlli->setStyleSheet(QStringLiteral("QFrame#shpControlli { background: #99BAD5; border-radius: 4px; }"));
  auto* bar = new QHBoxLayout(shpControlli);
  bar->setContentsMargins(8, 4, 8, 4);
  bar->setSpacing(8);
  const QString white = QStringLiteral("background: white; border-radius: 4px;");
  // Captures bar and shpControlli by reference, so it is only usable inside this method. It
  // returns the tile so a caller can size it, as is done for the export tile.
  const auto add = [&](const QString& word, const QPixmap& picture, const QString& tileStyle) {
    QFrame* tile = Tile(QStringLiteral("shp") + word, tileStyle, shpControlli);
    auto* cmd = new ClickLabel(QStringLiteral("cmd") + word, tile);
    cmd->setPixmap(picture);
    cmd->setToolTip(word);
    tile->layout()->addWidget(cmd);
    bar->addWidget(tile);
    commands_[word] = cmd;
    return tile;
  };
  add(QStringLiteral("Nuovo"), CommandIcon(QStringLiteral("Nuovo")), white);
  add(QStringLiteral("Importa"), SmallIcon(QStringLiteral("import"), 36), white);
  QFrame* export_ = add(QStringLiteral("Esporta"), ContractExportPicture(96, 36),
                        QStringLiteral("background: #277DC7; border: 2px solid yellow; border-radius: 4px;"));
  // The export tile carries the wider export picture and its own blue, yellow-bordered style; the
  // minimum width keeps the tile at least 130 pixels wide.
  export_->setMinimumWidth(130);
  QFrame* home = Tile(QStringLiteral("shpCasa"), white, shpControlli);
  auto* icoCasa = new QLabel(home);
  icoCasa->setObjectName(QStringLiteral("icoCasa"));
  icoCasa->setPixmap(SectionPicture(QStringLiteral("Contratti"), 36));
  home->layout()->addWidget(icoCasa);
  bar->addWidget(home);
  add(QStringLiteral("Guida"), CommandIcon(QStringLiteral("Guida")), white);
  add(QStringLiteral("Esci"), CommandIcon(QStringLiteral("Esci")), white);
  bar->addStretch();
  column->addWidget(shpControlli);

  // Every handler is wrapped in Safe; Esci just closes the page.
  connect(commands_.value(QStringLiteral("Nuovo")), &ClickLabel::clicked, this, Safe([this] { cmdNuovoClick(); }));
  connect(commands_.value(QStringLiteral("Importa")), &ClickLabel::clicked, this, Safe([this] { cmdImportaClick(); }));
  connect(commands_.value(QStringLiteral("Esporta")), &ClickLabel::clicked, this, Safe([this] { cmdEsportaClick(); }));
  connect(commands_.value(QStringLiteral("Guida")), &ClickLabel::clicked, this, Safe([this] { cmdGuidaClick(); }));
  connect(commands_.value(QStringLiteral("Esci")), &ClickLabel::clicked, this, Safe([this] { close(); }));
}

// Chooses a sample text that MakeFillInInput uses so the longest value fits. A limit of 16 gets a
// 16-character code sample, and a limit of 10 or a caption starting with "Data" gets a date-shaped
// sample; anything else gets none. For example, txtDataNascLoc01 has no limit, but its caption
// "Data di nascita:" still earns the date sample. Province inputs become drop-downs filled with
// the province codes.
QWidget* ContractPage::makeInput(const ContractField& f, QWidget* parent) {
  // Codes and dates are never cut: room for the longest of them.
  const QString caption = QString::fromUtf8(f.caption);
  const QString sample = f.limit == 16 ? QStringLiteral("RSSMRA80A01H501U")
                         : f.limit == 10 || caption.startsWith(u"Data") ? QStringLiteral("00/00/0000")
                                                                         : QString();
  const bool province = f.kind == ContractInput::Province;
  return MakeFillInInput({QString::fromLatin1(f.control), province, province ? ProvinceCodes() : QStringList(), f.limit,
                          f.upper, f.align, sample},
                         parent);
}

// Sections 0 and 1 (landlord, tenant) share the top line with equal stretch. Section 2 (terms)
// spans the full width below them.
QWidget* ContractPage::buildFields(QWidget* parent) {
  auto* panPagina01 = new QWidget(parent);
  panPagina01->setObjectName(QStringLiteral("panPagina01"));
  auto* column = new QVBoxLayout(panPagina01);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  column->addLayout(top);

  struct Section {
    const char* name;
    const char* colour;
    QVBoxLayout* rows = nullptr;
    QWidget* frame = nullptr;
  };
  Section sections[] = {{"panLocatore", "#EBF1F7"}, {"panConduttore", "#F8EDED"}, {"panImmobile", "#E9E8E8"}};
  for (int i = 0; i < 3; ++i) {
    auto* frame = new QFrame(panPagina01);
    frame->setObjectName(QString::fromLatin1(sections[i].name));
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 4px; }")
                             .arg(frame->objectName(), QString::fromLatin1(sections[i].colour)));
    sections[i].rows = new QVBoxLayout(frame);
    sections[i].rows->setContentsMargins(8, 6, 8, 6);
    sections[i].rows->setSpacing(5);
    sections[i].frame = frame;
    if (i < 2)
      top->addWidget(frame, 1);
    else
      column->addWidget(frame);
  }

  // The inputs, row by row, in the order of the table.
  QMap<int, QHBoxLayout*> rows;
  // Returns the line for a screen row, creating it on first use in the section chosen by row:
  // below 10 the landlord, below 20 the tenant, otherwise the terms. Lines are appended in the
  // order rows first appear in the table, not in row-number order, so tables list rows ascending.
  // A row number that reappears later rejoins its existing line, and unused row numbers create
  // nothing.
  const auto rowLayout = [&](int row) {
    if (QHBoxLayout* line = rows.value(row)) return line;
    Section& s = sections[row < 10 ? 0 : row < 20 ? 1 : 2];
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    s.rows->addLayout(line);
    rows[row] = line;
    return line;
  };
  // Control names must be unique within a spec. fields_ is keyed by name, so a repeated name would
  // replace the earlier widget, and the Enter ring and clearing would miss it.
  for (const ContractField& f : spec_.fields) {
    const QString name = QString::fromLatin1(f.control);
    QWidget* host = sections[f.row < 10 ? 0 : f.row < 20 ? 1 : 2].frame;
    QHBoxLayout* line = rowLayout(f.row);
    // The footnote goes left of the place caption, followed by a stretch that pushes place and
    // date to the right end of their row. Only specs with a non-empty footnote get it.
    if (name == QLatin1String("txtLuogo") && *spec_.footnote) {
      QLabel* footnote = Caption(QString::fromUtf8(spec_.footnote), host);
      footnote->setObjectName(QStringLiteral("lblNotaPiede"));
      footnote->setStyleSheet(QStringLiteral("color: #8B0000;"));
      line->addWidget(footnote);
      line->addStretch(1);
    }
    if (*f.caption) line->addWidget(Caption(QString::fromUtf8(f.caption), host));
    QWidget* input = makeInput(f, host);
    fields_[name] = input;
    // Province drop-downs get no stretch and keep their natural width. Other inputs share the
    // row's spare width in proportion to span, so with Via at span 5 and CAP at span 1 the street
    // grows five times as much.
    line->addWidget(input, f.kind == ContractInput::Province ? 0 : f.span);
    if (*f.after) line->addWidget(Caption(QString::fromUtf8(f.after), host));
    // The note label's name drops the three-letter prefix, so the note beside txtUtilizzo is named
    // lblNotaUtilizzo.
    if (*f.note) {
      QLabel* note = Caption(QString::fromUtf8(f.note), host);
      note->setObjectName(QStringLiteral("lblNota") + name.mid(3));
      note->setStyleSheet(QStringLiteral("color: #8B0000;"));
      line->addWidget(note);
    }
    // Only the date input gets the today button, which is registered in commands_ as impOggi.
    if (name == QLatin1String("txtData")) {
      auto* impOggi = new ClickLabel(QStringLiteral("impOggi"), host);
      impOggi->setPixmap(SmallIcon(QStringLiteral("today"), 22));
      impOggi->setToolTip(QStringLiteral("Oggi"));
      commands_[QStringLiteral("impOggi")] = impOggi;
      line->addWidget(impOggi);
      connect(impOggi, &ClickLabel::clicked, this, Safe([this] { impOggiClick(); }));
    }
    // The document import button appears only when the spec sets documentLine and the table
    // contains txtDocumento.
    if (name == QLatin1String("txtDocumento") && spec_.documentLine) {
      auto* impDocumento = new ClickLabel(QStringLiteral("impDocumento"), host);
      impDocumento->setPixmap(SmallIcon(QStringLiteral("import"), 22));
      commands_[QStringLiteral("impDocumento")] = impDocumento;
      line->addWidget(impDocumento);
      connect(impDocumento, &ClickLabel::clicked, this, Safe([this] { impDocumentoClick(); }));
    }
  }

  // Check boxes on the last row, each with its hidden statement label.
  if (!spec_.options.empty()) {
    // All boxes go on one new line at the end of the terms section. Each statement label is
    // parented to that section but never laid out and stays hidden; it only holds the text that
    // input() returns for it.
    auto* line = new QHBoxLayout;
    sections[2].rows->addLayout(line);
    for (const ContractOption& o : spec_.options) {
      auto* box = new QCheckBox(QString::fromUtf8(o.caption), sections[2].frame);
      box->setObjectName(QString::fromLatin1(o.check));
      box->setFont(QFont(QStringLiteral("Verdana"), 9));
      checks_[box->objectName()] = box;
      line->addWidget(box);
      auto* label = new QLabel(QString::fromUtf8(o.unticked), sections[2].frame);
      label->setObjectName(QString::fromLatin1(o.label));
      label->hide();
      statements_[label->objectName()] = label;
    }
    line->addStretch();
  }
  column->addStretch();

  // The Enter ring and the tab order: the table's order, wrapping from the
  // last input to the first; the check boxes follow the last input on Tab.
  const auto& fs = spec_.fields;
  // Enter on field i moves focus to field i+1, and the last field wraps to the first. The tab
  // chain stops at the last field so the check boxes can follow it. With fields A, B and C, Enter
  // cycles A, B, C, A, while Tab goes A, B, C, then the boxes.
  for (std::size_t i = 0; i < fs.size(); ++i) {
    QWidget* here = fields_.value(QString::fromLatin1(fs[i].control));
    QWidget* next = fields_.value(QString::fromLatin1(fs[(i + 1) % fs.size()].control));
    OnEnter(FillInLine(here), [next] { FocusInView(next); });
    if (i + 1 < fs.size()) QWidget::setTabOrder(here, next);
  }
  QWidget* previous = fields_.value(QString::fromLatin1(fs.back().control));
  for (const ContractOption& o : spec_.options) {
    QWidget::setTabOrder(previous, checks_.value(QString::fromLatin1(o.check)));
    previous = checks_.value(QString::fromLatin1(o.check));
  }
  return panPagina01;
}

QString ContractPage::exportToken() const {
  // An unknown menu token yields an empty export token instead of failing.
  const ContractKind* kind = FindContractKindByMenuToken(QString::fromLatin1(spec_.menuToken));
  return kind ? QString::fromLatin1(kind->exportToken) : QString();
}

// Returns null when the control is unknown or its line is not a TEdit.
TEdit* ContractPage::edit(const QString& control) const {
  return qobject_cast<TEdit*>(FillInLine(fields_.value(control)));
}

QString ContractPage::input(const QString& control) const {
  // Inputs are searched before statement labels, so a name present in both would read the input.
  if (const QLineEdit* e = FillInLine(fields_.value(control))) return Trim(e->text());
  if (const QLabel* label = statements_.value(control)) return Trim(label->text());
  throw std::out_of_range("no input " + control.toStdString());
}

// txtLuogo is skipped so the place read from the settings survives, and txtData always gets
// today's date instead of its preset. Boxes are unticked, statement labels go back to their
// unticked text, and every drop-down loses its list selection.
void ContractPage::ClearContractForm() {
  for (const ContractField& f : spec_.fields) {
    const QString name = QString::fromLatin1(f.control);
    if (name == QLatin1String("txtLuogo")) continue;
    edit(name)->setTextQuietly(name == QLatin1String("txtData") ? TodayText() : QString::fromUtf8(f.preset));
  }
  for (const ContractOption& o : spec_.options) {
    checks_.value(QString::fromLatin1(o.check))->setChecked(false);
    statements_.value(QString::fromLatin1(o.label))->setText(QString::fromUtf8(o.unticked));
  }
  for (QWidget* w : fields_)
    if (auto* combo = qobject_cast<QComboBox*>(w)) ClearListSelection(combo);
}

void ContractPage::focusFirst() { FocusInView(fields_.value(QString::fromLatin1(spec_.fields.front().control))); }

// The place is loaded before clearing, and clearing leaves txtLuogo alone, so the loaded value is
// what the user sees.
void ContractPage::FormShow() {
  edit(QStringLiteral("txtLuogo"))
      ->setTextQuietly(IniReadString(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kContractsSection),
                                     QString::fromLatin1(kPlaceKey)));
  ClearContractForm();
  focusFirst();
}

// A failed settings write is reported, but the base close still runs afterwards.
void ContractPage::FormClose() {
  try {
    IniWriteString(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kContractsSection),
                   QString::fromLatin1(kPlaceKey), input(QStringLiteral("txtLuogo")));
  } catch (const IniError&) {
    ShowError(msg::kSettingsFailure);
  }
  Page::FormClose();
}

void ContractPage::cmdNuovoClick() {
  try {
    ClearContractForm();
    focusFirst();
  } catch (...) {
    // Emptying the page never reports anything.
  }
}

void ContractPage::cmdImportaClick() { OpenPropertyPicker(this, exportToken()); }

// Hands the export token to a TfrmTrovaConduttori dialog by setting its lblMemory label from the
// setup callback.
void ContractPage::impDocumentoClick() {
  const QString token = exportToken();
  RunDialog<TfrmTrovaConduttori>(
      this, std::function<void(TfrmTrovaConduttori&)>([&token](TfrmTrovaConduttori& d) { d.lblMemory()->setText(token); }));
}

// The statement labels are refreshed just before the export, so they match the boxes at this
// moment. A ticked chkIstat puts the adjustment sentence into memIstat; an unticked one puts ".".
void ContractPage::cmdEsportaClick() {
  for (const ContractOption& o : spec_.options) {
    const bool ticked = checks_.value(QString::fromLatin1(o.check))->isChecked();
    statements_.value(QString::fromLatin1(o.label))->setText(QString::fromUtf8(ticked ? o.ticked : o.unticked));
  }
  OpenContractExport(this, exportToken());
}

void ContractPage::cmdGuidaClick() { ShowHelp(this, QString::fromLatin1(kContractsHelpTopic), ContractsHelpText()); }

// Overwrites only the date; every other input keeps its text.
void ContractPage::impOggiClick() { edit(QStringLiteral("txtData"))->setTextQuietly(TodayText()); }

}  // namespace domarel
