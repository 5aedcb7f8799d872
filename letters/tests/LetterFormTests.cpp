// The letters menu and the letter pages, driven as a user drives them: the
// two dispatch tables, the rows, the page's life cycle and its place of
// writing, the Enter ring and the wheel on a small screen, typing, the
// property import of every tenant letter and the commands that open the
// picker and the export dialog.
#include "letters/tests/LetterTest.h"
#include "letters/LetterExport.h"
#include "properties/PropertyImportMap.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Keys.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/Wheel.h"
#include "ui/FillInInputs.h"
#include "ui/Artwork.h"
#include "shell/HelpWindows.h"
#include "ui/testing/ScrolledView.h"

#include <QDate>
#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <set>

using namespace domarel;
using namespace domarel::testing;

namespace {

// The date as the pages are expected to show it in txtData, day first with four-digit year, taken
// from the system clock at each call so every comparison uses the current day.
QString Today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
// Reads the stored place of writing: key "Luogo" in section "Corrispondenza Locatore" of the
// settings file. The page tests compare both what a closed page stored and what a newly shown page
// shows against this value.
QString Place() {
  return IniReadString(QString::fromLatin1(kSettingsFile), QStringLiteral("Corrispondenza Locatore"),
                       QStringLiteral("Luogo"));
}
// Types on the input as a keyboard does: the input takes the focus, the keys
// go to the widget holding it (a drop-down, for the edit inside one).
void Type(QWidget* w, const QString& text) {
  w->setFocus();
  // The text goes out as key events, not as a set text, so per-key handling on the input takes
  // part: the length limits, the province and tax-code upper-casing and the release-time
  // conversion tested below.
  TypeToFocus(text);
}

// Pins the order of the test-ordered kind list against a literal list: 17 entries, each with the
// expected token, a 1-based test number equal to its position plus one, and a registered writer.
// Counting distinct page and file names in two sets shows that no two kinds share either.
TEST(LetterDispatch, TheMenuAndTheExportTestTheSeventeenTokensInOneOrder) {
  const char* const order[] = {"cedolare", "pattuito", "istat",   "riparazioni",  "visita",  "sfratto",
                               "abitativo", "nonabitativo", "diniego", "disdetta", "fumi", "prelazione",
                               "locazione", "difetti", "nonlocazione", "esposto", "certificato"};
  const auto tested = LetterKindsInTestOrder();
  // Asserted rather than expected, because the loop indexes the 17-entry literal array by the same
  // position and must not run past it.
  ASSERT_EQ(tested.size(), 17u);
  std::set<QString> pages, files;
  for (std::size_t i = 0; i < tested.size(); ++i) {
    EXPECT_STREQ(tested[i]->token, order[i]);
    EXPECT_EQ(tested[i]->test, int(i) + 1);
    EXPECT_NE(FindLetterWriter(QString::fromLatin1(order[i])), nullptr) << order[i];
    pages.insert(QString::fromLatin1(tested[i]->page));
    files.insert(QString::fromLatin1(tested[i]->fileName));
  }
  // Both sets hold 17 names only if all 17 kinds have different page names and different file
  // names; one duplicate would leave 16.
  EXPECT_EQ(pages.size(), 17u);
  EXPECT_EQ(files.size(), 17u);
  // The menu rows: the flat-rate letter first, then by caption.
  const auto& rows = LetterKinds();
  EXPECT_STREQ(rows.front().token, "cedolare");
  // The loop starts at 2, so row 0 (cedolare) is exempt from the sort and the first comparison is
  // between rows 1 and 2. The comparison is strict, so no two captions after the first row may be
  // equal. QString's operator< compares UTF-16 code units, not locale order.
  for (std::size_t i = 2; i < rows.size(); ++i)
    EXPECT_LT(QString::fromUtf8(rows[i - 1].menuCaption), QString::fromUtf8(rows[i].menuCaption));
  // Blanks round a token are ignored, its letter case is not.
  EXPECT_EQ(FindLetterWriter(QStringLiteral("  disdetta ")), &WriteDisdettaLetterRtf);
  EXPECT_EQ(FindLetterWriter(QStringLiteral("Disdetta")), nullptr);
  // "avvio" is the token the menu itself reports, not a letter, so it has no writer.
  EXPECT_EQ(FindLetterWriter(QStringLiteral("avvio")), nullptr);
  // The kind lookup trims as the writer lookup does. It returns a pointer into the same array
  // LetterKinds() gives, so identity with the element at index 10 also fixes fumi's place among
  // the sorted menu rows.
  EXPECT_EQ(FindLetterKind(QStringLiteral(" fumi ")), &rows[10]);
}

using Menu = LetterTest;

// Each menu row is tried twice, through its picture ("cmd" prefix) and its link ("lnk" prefix).
// The menu is reopened for every click because a click hides it. Closing the page must bring back
// the main menu, not the letters menu.
TEST_F(Menu, EveryRowPictureOrLinkOpensItsPageAndTheMenuHides) {
  for (const LetterKind& kind : LetterKinds()) {
    for (const char* prefix : {"cmd", "lnk"}) {
      TfrmCorrispondenza& menu = OpenMenu();
      // A freshly opened letters menu reports the token "avvio", the same token no writer accepts.
      EXPECT_EQ(menu.token(), QStringLiteral("avvio"));
      // The row's controls are named by prefix plus the row word of its kind, so the two loops
      // reach both controls of every row.
      auto* control = menu.findChild<ClickLabel*>(QString::fromLatin1(prefix) + QString::fromLatin1(kind.rowWord));
      ASSERT_NE(control, nullptr) << kind.token;
      control->click();
      EXPECT_FALSE(menu.isVisible());
      QWidget& page = GlobalForm(QString::fromLatin1(kind.page));
      EXPECT_TRUE(page.isVisible()) << kind.token;
      EXPECT_EQ(page.windowTitle(), QString::fromLatin1(kLettersCaption));
      page.close();
      EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible()) << kind.token;
    }
  }
}

// Follows the path from the main menu: its "Corrispondenza" section button must hide the main menu
// and show the letters menu under the letters caption.
TEST_F(Menu, TheMainMenusCorrespondenceButtonShowsTheLettersMenu) {
  auto& main = Global<TfrmAvvio>(QStringLiteral("frmAvvio"));
  ShowPage(main);
  main.sectionButton(QStringLiteral("Corrispondenza"))->click();
  auto& menu = Global<TfrmCorrispondenza>(QStringLiteral("frmCorrispondenza"));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(menu.windowTitle(), QString::fromLatin1(kLettersCaption));
}

// Both ways out of the menu without picking a letter, closing the window and clicking the exit
// picture imgEsci, must end with the main menu shown.
TEST_F(Menu, ClosingWithoutAChoiceOrByExitShowsTheMainMenu) {
  OpenMenu().close();
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  TfrmCorrispondenza& menu = OpenMenu();
  menu.imgEsci->click();
  EXPECT_FALSE(menu.isVisible());
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
}

// Opens help once from the menu and once from a page. A reading script is queued before each
// click, and the size check on the collected topics then shows that both help windows opened and
// were read.
TEST_F(Menu, HelpOfTheMenuAndOfEveryPageIsOneTopicInFourParagraphs) {
  QStringList topics, texts;
  const auto read = [&](QDialog& d) {
    // The dialog is treated as the help window to reach its title label and its text box.
    auto& help = static_cast<TfrmGuida&>(d);
    topics << help.lblTitolo->text();
    texts << help.txtGuida->toPlainText();
  };
  ui.dialogScripts.push_back(read);
  OpenMenu().imgGuida->click();
  ui.dialogScripts.push_back(read);
  OpenPage("sfratto").command(QStringLiteral("Guida"))->click();
  ASSERT_EQ(topics.size(), 2);
  EXPECT_EQ(topics[0], QStringLiteral("Corrispondenza del Locatore."));
  // The page's help is the same topic with the same text as the menu's, so one help text serves
  // the whole letters section.
  EXPECT_EQ(topics[1], topics[0]);
  EXPECT_EQ(texts[1], texts[0]);
  // Splitting on a blank line gives one piece per paragraph, so four pieces means exactly three
  // blank-line breaks in the text.
  EXPECT_EQ(texts[0].split(QStringLiteral("\n\n")).size(), 4);
  EXPECT_TRUE(texts[0].contains(QStringLiteral("RTF")));
}

// The pages, one row of expectations per page.
struct PageCase {
  const char* token;
  int inputs;
  std::vector<std::pair<const char*, const char*>> presets;
};
// Rows follow the same order as the dispatch table's test order. Only istat has presets, its
// percentage and its period placeholder.
const PageCase kPages[] = {
    {"cedolare", 21, {}},    {"pattuito", 21, {}},
    {"istat", 26, {{"txtPercAumento", "75%"}, {"txtPeriodo", "dal... al..."}}},
    {"riparazioni", 27, {}}, {"visita", 20, {}},     {"sfratto", 21, {}},   {"abitativo", 21, {}},
    {"nonabitativo", 21, {}}, {"diniego", 21, {}},   {"disdetta", 20, {}},  {"fumi", 19, {}},
    {"prelazione", 22, {}},  {"locazione", 43, {}},   {"difetti", 35, {}},   {"nonlocazione", 41, {}},
    {"esposto", 33, {}},     {"certificato", 27, {}},
};

using Frame = LetterTest;

TEST_F(Frame, EveryPageHasItsInputsNamedFramedAndInAWrappingEnterRing) {
  // Keeps the table complete: a page added to PageTokens() without a row here makes the sizes
  // differ.
  ASSERT_EQ(std::size(kPages), PageTokens().size());
  for (const PageCase& c : kPages) {
    LetterPage& page = OpenPage(c.token);
    const auto& fields = page.spec().fields;
    EXPECT_EQ(int(fields.size()), c.inputs) << c.token;
    // The title label shows the title of the kind found by the page's token.
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(),
              QString::fromUtf8(FindLetterKind(QString::fromLatin1(c.token))->title));
    // The same eight commands are looked up by object name on every page, including the "today"
    // picture impOggi.
    for (const char* cmd : {"cmdNuovo", "cmdImporta", "cmdEsporta", "cmdAnteprima", "cmdStampa", "cmdGuida",
                            "cmdEsci", "impOggi"})
      EXPECT_NE(page.findChild<ClickLabel*>(QString::fromLatin1(cmd)), nullptr) << cmd;
    for (const LetterField& f : fields) {
      const QString name = QString::fromLatin1(f.control);
      ASSERT_NE(page.field(name), nullptr) << c.token << " " << f.control;
      // Each input's frame is named "eff" plus the input name without its three-letter prefix, so
      // txtLuogo is framed by effLuogo.
      EXPECT_NE(page.findChild<QWidget*>(QStringLiteral("eff") + name.mid(3)), nullptr) << f.control;
    }
    // Enter pressed where the keyboard sends it, drop-downs included, walks
    // the whole ring back to the first input.
    page.field(QString::fromLatin1(fields.front().control))->setFocus();
    // One Enter more than there are inputs, so the last step shows the wrap. With 21 inputs, the
    // 22nd press must land on the first input again.
    EXPECT_EQ(EnterWalk(c.inputs + 1), RingFromFirst(fields)) << c.token;
    page.close();
  }
}

// On a 1024x600 screen the pages scroll, and the input the focus goes to
// shows whole: at each step of the Enter ring, at the wrap back to the first
// input, and when Nuovo or a new showing puts the focus back on the first.
TEST_F(Frame, OnASmallScreenEveryInputTheFocusGoesToShowsWhole) {
  for (const PageCase& c : kPages) {
    LetterPage& page = OpenPage(c.token);
    // Each page opens with the focus on txtLocatore01, the ring's start on every page.
    ASSERT_EQ(FocusName(), QStringLiteral("txtLocatore01")) << c.token;
    // The helper returns the names of inputs that were not wholly visible when they got the focus;
    // an empty list means none were cut.
    EXPECT_EQ(FocusOutOfViewOnSmallScreen(page, c.inputs), QStringList()) << c.token;
    page.close();
  }
}

// The wheel over a drop-down that does not hold the focus scrolls the page
// and leaves the drop-down as it stood, its list, its text and the focus;
// over one that holds the focus it steps through the list as usual.
TEST_F(Frame, TheWheelScrollsPastADropDownAndTurnsOnlyTheFocusedOne) {
  // One drop-down each on two pages: the province of residence on disdetta and the visitors on
  // visita.
  const std::pair<const char*, const char*> cases[] = {{"disdetta", "txtProvDom"}, {"visita", "txtVisitatori"}};
  for (const auto& [token, control] : cases) {
    LetterPage& page = OpenPage(token);
    OnSmallScreen(page);
    auto* combo = qobject_cast<QComboBox*>(page.field(QString::fromLatin1(control)));
    ASSERT_NE(combo, nullptr) << control;
    QScrollArea* area = ScrollAreaAround(combo);
    // Scrolled into view first so that its position in the viewport can change in either direction
    // once the wheel turns.
    area->ensureWidgetVisible(combo);
    // The drop-down's top edge in viewport coordinates. It moves only when the page scrolls, so a
    // changed value proves the page scrolled.
    const auto shownAt = [&] { return combo->mapTo(area->viewport(), QPoint(0, 0)).y(); };
    const int before = shownAt();
    const int notches = area->verticalScrollBar()->value() > 0 ? 3 : -3;  // towards the room there is
    WheelOver(combo, notches);
    // With the focus elsewhere the wheel must not pick an item: the index stays -1, the text stays
    // empty and the focus stays on the first input.
    EXPECT_EQ(combo->currentIndex(), -1) << control;
    EXPECT_EQ(combo->currentText(), QString()) << control;
    EXPECT_EQ(FocusName(), QStringLiteral("txtLocatore01")) << control;
    EXPECT_NE(shownAt(), before) << control << ": the page did not scroll";

    // Second half: the same drop-down now holds the focus and is brought into view again, so the
    // wheel goes to the list.
    combo->setFocus();
    area->ensureWidgetVisible(combo);
    const int focusedAt = shownAt();
    // One notch down from no choice selects item 0, and the page must stay where it was.
    WheelOver(combo, -1);
    EXPECT_EQ(combo->currentIndex(), 0) << control;
    EXPECT_EQ(combo->currentText(), combo->itemText(0)) << control;
    EXPECT_EQ(shownAt(), focusedAt) << control;
    page.close();
  }
}

// The words that lead to an input on the page, as each letter's input table
// gives them. A leading comma or full stop may close the row above instead.
struct CaptionCase {
  // One expected caption: the page token, the input it leads to, and the text the label before
  // that input must end with.
  const char* token;
  const char* control;
  const char* caption;
};
// Entries are grouped by page, and each is checked only while that page is open. A caption
// starting with a comma or full stop is matched without it, so the punctuation may close the label
// before.
const CaptionCase kCaptions[] = {
    {"disdetta", "txtCodContratto",
     "In riferimento al contratto di locazione ad uso non abitativo con codice identificativo n."},
    {"disdetta", "txtDataStipula", "in qualità di Conduttore dell'immobile in data"},
    {"disdetta", "txtUfficioTer", "e registrato presso l'Ufficio territoriale di"},
    {"disdetta", "txtDataReg", "in data"},
    {"disdetta", "txtScadenzaLegale",
     ", le comunico, ad ogni effetto di legge, formale disdetta per la scadenza legale prevista in data"},
    {"diniego", "txtCodContratto", "In riferimento al contratto di locazione con codice identificativo n."},
    {"diniego", "txtDataStipula", "Conduttore dell'immobile in data"},
    {"diniego", "txtMotivazioni", "sensi dell'art. 3 della legge 9 dicembre 1998, n. 431:"},
    {"diniego", "txtScadenza",
     "Per quanto sopra esposto, sono costretto a denegare il rinnovo della locazione al termine della prevista prima "
     "scadenza contrattuale del"},
    {"abitativo", "txtMotivi", "legge 27 luglio 1978, n. 392, per i seguenti motivi:"},
    {"abitativo", "txtArt",
     "locazione tra noi intercorrente è sancita non solo dalla legge summenzionata ma anche dall'articolo n."},
    {"nonabitativo", "txtMotivi", "73 della legge 27 luglio 1978, n. 392, per i seguenti motivi:"},
    {"sfratto", "txtMensilita", ", rilevo che il canone relativo alle mensilità di"},
    {"sfratto", "txtNumGiorni", "La invito, pertanto, a saldare quanto da lei dovuto entro e non oltre n."},
    {"pattuito", "txtNuovoCanone", "dell'importo di euro"},
    {"pattuito", "txtNuovaRata", "La nuova rata del canone da lei dovuta sarà quindi di euro"},
    {"riparazioni", "txtRiparazioni", "straordinarie:"},
    {"riparazioni", "txtSpesa", "Tali riparazioni hanno comportato una spesa complessiva di euro"},
    {"riparazioni", "txtVisione", "visione presso"},
    {"riparazioni", "txtMillesimi", ". Considerato che alla sua abitazione competono n."},
    {"riparazioni", "txtPercSpesa", "essendo il 2,51% della spesa sostenuta uguale a euro"},
    {"riparazioni", "txtPercTot", "euro"},
    {"riparazioni", "txtTotCanone", ", si ottiene che il totale del canone aggiornato equivale a euro"},
    {"riparazioni", "txtNuovaRata",
     "A partire dalla prossima mensilità, il canone di locazione da lei dovuto sarà, pertanto, di euro"},
    {"istat", "txtPrimoMese", "le comunico che il suo canone di locazione aumenterà, a partire dalla mensilità di"},
    {"istat", "txtImpAumento", "euro"},
    {"istat", "txtVecchioCanone", "in base ai seguenti calcoli: al canone annuo precedente di euro"},
    {"istat", "txtPercAumento", "applicato un aumento calcolato sul"},
    {"istat", "txtPeriodo", "della variazione Istat per il periodo"},
    {"istat", "txtTotAumento", "euro"},
    {"istat", "txtNuovoCanone", ", per cui il totale del canone aggiornato sarà di euro"},
    {"visita", "txtVisitatori", "sia visitato da"},
    {"prelazione", "txtPrezzoVendita", "che il prezzo di vendita dell'immobile è di euro"},
    {"prelazione", "txtMillesimi",
     "rogito definitivo di acquisto. La informo, altresì, che all'immobile sono attribuiti n."},
    {"prelazione", "txtNumGiorni",
     "dell'edificio in cui è sito l'immobile medesimo. La invito, pertanto, a volermi segnalare, entro e non oltre n."},
    {"cedolare", "txtDataDurata", "per la cedolare secca, vale a dire fino alla data del"},
    {"cedolare", "txtImpRata", "Pertanto, alla rata del canone di affitto concordata di euro"},
    {"locazione", "txtNomeLoc01", "Il sottoscritto"},
    {"locazione", "txtDataNascLoc01", "il"},
    {"locazione", "txtCodFiscLoc01", ", C.F."},
    {"locazione", "txtCapLocatore01", ", CAP:"},
    {"locazione", "txtGiornoInizio", "comunica di aver concesso in locazione dal giorno"},
    {"locazione", "txtUtilizzo", "l'unità immobiliare di sua proprietà ad uso"},
    {"locazione", "txtScala01", ", scala:"},
    {"locazione", "txtIndirizzo01", "al seguente indirizzo:"},
    {"locazione", "txtVani", ", composta di n."},
    {"locazione", "txtConduttore01", "al Sig."},
    {"locazione", "txtCodFiscCon01", "C.F."},
    {"locazione", "txtComuneRes", ", residente a"},
    {"locazione", "txtDocCon01", ". Il Conduttore ha esibito il seguente documento di identità:"},
    {"locazione", "txtDataConsegna", "e ha preso in consegna l'immobile in data"},
    {"difetti", "txtNomeLoc01", "Io sottoscritto"},
    {"difetti", "txtUtilizzo", "in riferimento all'unità immobiliare di mia proprietà ad uso"},
    {"difetti", "txtDataConsegna", "vani, consegnata dalla sua impresa in data"},
    {"difetti", "txtVizi",
     "per gli effetti dell'art. 1690 del Codice civile, che nello stesso edificio si sono verificati i seguenti vizi e "
     "difetti:"},
    {"difetti", "txtNumGiorni",
     "La invito, pertanto, a provvedere alle necessarie riparazioni a regola d'arte entro e non oltre n."},
    {"nonlocazione", "txtCodFiscLoc01", ", C.F."},
    {"nonlocazione", "txtComune01", "sita in"},
    {"nonlocazione", "txtPiano01", ", piano:"},
    {"nonlocazione", "txtGiornoInizio", "denuncia lo stato di non locazione della medesima a far tempo dal giorno"},
    {"nonlocazione", "txtUfficioTer",
     "pagamento dell'imposta di registro per la risoluzione del contratto registrato presso l'Ufficio territoriale "
     "di"},
    {"nonlocazione", "txtDataStipula", ", sottoscritto in data"},
    {"nonlocazione", "txtConduttore01", "dal Sig."},
    {"nonlocazione", "txtCodFiscCon01", ", C.F."},
    {"nonlocazione", "txtDocCon01", ", estremi documento di riconoscimento:"},
    {"nonlocazione", "txtCodContratto",
     "in qualità di Conduttore dell'immobile, codice identificativo del contratto:"},
    {"esposto", "txtCodFiscLoc01", ", C.F."},
    {"esposto", "txtArea", "denuncia, ai sensi e per gli effetti della legge 28 febbraio 1985, n. 47, che nell'area"},
    {"esposto", "txtMotivi", "eseguendo opere edilizie reputate illegittime per i seguenti motivi:"},
    {"certificato", "txtIndirizzo01",
     "essendo stata ultimata la costruzione dell'immobile di sua proprietà sito in questo Comune all'indirizzo:"},
    {"certificato", "txtProgetto", "come da progetto n."},
    {"certificato", "txtConcessione", "e concessione edilizia n."},
    {"certificato", "txtDataConcessione", "del"},
};

// The rows of the letter area of a page in reading order: on each row the
// text of each label, and for each input or picture "{name}".
void LetterRows(QLayout* layout, QList<QStringList>& rows) {
  QStringList row;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    // A vertical layout stacks rows, so the walk descends into it and adds its rows in place,
    // keeping reading order.
    if (auto* box = qobject_cast<QVBoxLayout*>(item->layout())) {
      LetterRows(box, rows);
    } else if (item->layout()) {
      QStringList inner;
      for (int j = 0; j < item->layout()->count(); ++j) {
        QWidget* w = item->layout()->itemAt(j)->widget();
        // A label without a picture contributes its text. A picture label or any other widget
        // contributes its name in braces, so the caption test can find an input by "{txtName}".
        // Items with no widget, such as spacers, add nothing.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
          inner << label->text();
        else if (w)
          inner << QStringLiteral("{%1}").arg(w->objectName());
      }
      rows << inner;
    } else if (auto* label = qobject_cast<QLabel*>(item->widget())) {
      rows << QStringList{label->text()};
    }
  }
}

bool HasWords(const QString& text) {
  // True when at least one character is a letter or digit: "," gives false, "C.F." gives true.
  return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
}

TEST_F(Frame, EachPageShowsItsCaptionsWithNoRowOfPunctuationAndItsPenAndSignature) {
  for (const char* token : PageTokens()) {
    LetterPage& page = OpenPage(token);
    // Leaves the maximised state and sets the small-screen size, then processes events so the
    // layout is settled before positions and rows are read.
    page.setWindowState(Qt::WindowNoState);
    page.resize(1024, 600);
    QApplication::processEvents();
    auto* area = page.findChild<QFrame*>(QStringLiteral("panLettera"));
    ASSERT_NE(area, nullptr) << token;
    QList<QStringList> rows;
    LetterRows(area->layout(), rows);
    QStringList words;
    // The rows are flattened so a caption that ends one row still counts as the entry before an
    // input that starts the next.
    for (const QStringList& row : rows) words << row;
    for (const CaptionCase& c : kCaptions) {
      if (QLatin1String(c.token) != QLatin1String(token)) continue;
      const auto at = words.indexOf(QStringLiteral("{%1}").arg(QLatin1String(c.control)));
      // Greater than zero, not merely found: the input must have an entry before it to serve as
      // its lead.
      ASSERT_GT(at, 0) << token << " " << c.control;
      QString caption = QString::fromUtf8(c.caption);
      QString lead = words[at - 1];
      // For ", C.F." the check becomes "C.F." against the trimmed lead, so a lead of "nato il
      // 1/1/1980, C.F." and a lead of "C.F." both pass.
      if (caption.startsWith(u',') || caption.startsWith(u'.')) {
        caption = caption.mid(1).trimmed();
        lead = lead.trimmed();
      }
      // endsWith rather than equality, because one label may carry earlier text of the sentence
      // before the caption.
      EXPECT_TRUE(lead.endsWith(caption)) << token << " " << c.control << ": \"" << lead.toStdString() << '"';
    }
    // Every row and every line of text on the page reads as words: no row of
    // a lone comma or full stop, and the tax code is "C.F." as the page's
    // sentences write it.
    for (const QStringList& row : rows) {
      // A row holding an input passes as it is. Any other row needs a letter or digit in its
      // joined text, so a row holding only "," or "." fails.
      const bool filled = std::any_of(row.begin(), row.end(), [](const QString& t) { return t.startsWith(u'{'); });
      EXPECT_TRUE(filled || HasWords(row.join(u' '))) << token << ": \"" << row.join(u'|').toStdString() << '"';
    }
    for (const QLabel* label : page.findChildren<QLabel*>()) {
      // Only labels of more than one line are checked line by line, so no inner line may be bare
      // punctuation or empty.
      const QStringList lines = label->text().split(u'\n');
      if (lines.size() > 1)
        for (const QString& line : lines) EXPECT_TRUE(HasWords(line)) << token << ": \"" << line.toStdString() << '"';
      EXPECT_FALSE(label->text().contains(QStringLiteral("Codice Fiscale"))) << token;
    }
    // contains on a string list matches whole entries, so this rejects a row entry reading exactly
    // "DENUNCIA".
    EXPECT_FALSE(words.contains(QStringLiteral("DENUNCIA"))) << token;
    // The signature and the pen at the lower right of the letter area.
    for (const char* name : {"imgFirma", "imgPenna"}) {
      auto* picture = area->findChild<QLabel*>(QString::fromLatin1(name));
      ASSERT_NE(picture, nullptr) << token << " " << name;
      EXPECT_FALSE(picture->pixmap().isNull());
      // The picture's rectangle in the letter area's coordinates, so it can be compared with the
      // area's width and with input positions.
      const QRect r(picture->mapTo(area, QPoint(0, 0)), picture->size());
      // The left edge past the middle and the right edge within the width put the picture on the
      // right half of the area.
      EXPECT_GT(r.left(), area->width() / 2) << token << " " << name;
      EXPECT_LE(r.right(), area->width()) << token << " " << name;
      // The picture's top must be at or below the top of every input in the Text block, so it sits
      // under the letter's body.
      for (const LetterField& f : page.spec().fields)
        if (f.block == LetterBlock::Text)
          EXPECT_GE(r.top(), page.field(QString::fromLatin1(f.control))->mapTo(area, QPoint(0, 0)).y())
              << token << " " << f.control;
    }
    // "Today" shows the calendar leaf of every other card, not the tick of the tax-code check.
    EXPECT_EQ(page.command(QStringLiteral("impOggi"))->pixmap().toImage(),
              SmallIcon(QStringLiteral("today"), 22).toImage());
    page.close();
  }
}

TEST_F(Frame, ShowAndNuovoEmptyThePageButThePlaceWithTodayAndThePresets) {
  // Stores a known place before any page opens, so every page must start from "Bergamo".
  IniWriteString(QString::fromLatin1(kSettingsFile), QStringLiteral("Corrispondenza Locatore"), QStringLiteral("Luogo"),
                 QStringLiteral("Bergamo"));
  for (const PageCase& c : kPages) {
    LetterPage& page = OpenPage(c.token);
    // Round 0 fills the inputs and closes and reopens the page. Round 1 fills them and presses
    // Nuovo. After each round every input must hold its preset, except the place (the stored
    // value) and the date (today), and every drop-down must have no choice.
    for (int round = 0; round < 2; ++round) {
      for (const LetterField& f : page.spec().fields)
        if (QLatin1String(f.control) != QLatin1String("txtLuogo"))
          SetControlText(page.field(QString::fromLatin1(f.control)), QStringLiteral("scritto"));
      if (round == 0) {
        page.close();
        EXPECT_EQ(Place(), QStringLiteral("Bergamo"));
        // The return value is dropped and the test goes on through the page reference taken before
        // the close.
        OpenPage(c.token);
      } else {
        page.command(QStringLiteral("Nuovo"))->click();
      }
      for (const LetterField& f : page.spec().fields) {
        const QString name = QString::fromLatin1(f.control);
        QString expected = QString::fromUtf8(f.preset);
        if (name == u"txtLuogo") expected = QStringLiteral("Bergamo");
        if (name == u"txtData") expected = Today();
        EXPECT_EQ(page.input(name), expected) << c.token << " " << f.control;
        if (auto* combo = qobject_cast<QComboBox*>(page.field(name))) EXPECT_EQ(combo->currentIndex(), -1);
      }
    }
    // After Nuovo, the presets written in kPages are checked against what the page shows, so the
    // table and the spec's presets must agree.
    for (const auto& [control, preset] : c.presets)
      EXPECT_EQ(page.input(QString::fromLatin1(control)), QString::fromUtf8(preset));
    page.close();
  }
}

TEST_F(Frame, TypingLimitsProvincesAndTheDropDownsOwnText) {
  LetterPage& page = OpenPage("visita");
  // Through the visita page: twelve digits typed into the landlord's CAP leave the first ten.
  TEdit* cap = page.edit(QStringLiteral("txtCapLoc01"));
  cap->setFocus();
  Type(cap, QStringLiteral("123456789012"));
  EXPECT_EQ(cap->text(), QStringLiteral("1234567890"));
  TEdit* prov = page.edit(QStringLiteral("txtProvRes"));
  prov->setFocus();
  // The leading blank is dropped and the letters are upper-cased, so " mi" ends as "MI".
  Type(prov, QStringLiteral(" mi"));
  EXPECT_EQ(prov->text(), QStringLiteral("MI"));
  // Visitors: any text, no limit; a chosen item loses only its selection on focus.
  auto* visitors = qobject_cast<QComboBox*>(page.field(QStringLiteral("txtVisitatori")));
  ASSERT_NE(visitors, nullptr);
  EXPECT_EQ(visitors->count(), 4);
  // Picks item 1, moves the focus away and back into the drop-down's edit. The choice is dropped
  // to index -1, but the item's text stays as the input's value.
  visitors->setCurrentIndex(1);
  page.edit(QStringLiteral("txtLuogo"))->setFocus();
  visitors->lineEdit()->setFocus();
  EXPECT_EQ(visitors->currentIndex(), -1);
  EXPECT_EQ(page.input(QStringLiteral("txtVisitatori")), QStringLiteral("aspiranti all'acquisto."));
  TEdit* v = page.edit(QStringLiteral("txtVisitatori"));
  // Emptied without key events, then 300 keys are typed, and all 300 stay, so the visitors' input
  // has no length cap.
  v->setTextQuietly(QString());
  Type(v, QString(300, u'a'));
  EXPECT_EQ(v->text().size(), 300);
  // The "today" command writes the current date into txtData.
  page.impOggiClick();
  EXPECT_EQ(page.input(QStringLiteral("txtData")), Today());
}

TEST_F(Frame, OfficeDropDownsTakeAnyTextAndTaxCodesAreUpperCased) {
  LetterPage& page = OpenPage("locazione");
  auto* uses = qobject_cast<QComboBox*>(page.field(QStringLiteral("txtUtilizzo")));
  ASSERT_NE(uses, nullptr);
  // The use drop-down on locazione offers 14 items, and typed text outside the list is kept as the
  // value.
  EXPECT_EQ(uses->count(), 14);
  EXPECT_EQ(uses->itemText(1), QStringLiteral("Attività commerciale"));
  TEdit* use = page.edit(QStringLiteral("txtUtilizzo"));
  use->setFocus();
  Type(use, QStringLiteral("Box auto"));
  EXPECT_EQ(page.input(QStringLiteral("txtUtilizzo")), QStringLiteral("Box auto"));
  TEdit* landlordCode = page.edit(QStringLiteral("txtCodFiscLoc01"));
  landlordCode->setFocus();
  // Nineteen lower-case characters typed into the landlord's tax code end as sixteen upper-case
  // ones: the extra "xyz" is cut and the rest is upper-cased.
  Type(landlordCode, QStringLiteral("rssmra80a01h501uxyz"));
  EXPECT_EQ(landlordCode->text(), QStringLiteral("RSSMRA80A01H501U"));
  // The tenant's code on this page: on key release; a paste waits for the next key.
  TEdit* tenantCode = page.edit(QStringLiteral("txtCodFiscCon01"));
  tenantCode->setFocus();
  TypeToFocus(QStringLiteral("vrd"));
  EXPECT_EQ(tenantCode->text(), QStringLiteral("VRD"));
  // insert() changes the text without a key, so "lgu" stays lower case until a later key (End,
  // which adds no text) upper-cases the whole field.
  tenantCode->insert(QStringLiteral("lgu"));
  EXPECT_EQ(tenantCode->text(), QStringLiteral("VRDlgu"));
  KeyToFocus(Qt::Key_End);
  EXPECT_EQ(tenantCode->text(), QStringLiteral("VRDLGU"));
  page.close();
  LetterPage& esposto = OpenPage("esposto");
  auto* area = qobject_cast<QComboBox*>(esposto.field(QStringLiteral("txtArea")));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->count(), 2);
  EXPECT_EQ(area->itemText(1), QStringLiteral("confinante con"));
  // On esposto there is no day-count input. The reasons input reports a typing limit of 0 and the
  // addressee input a limit of 50.
  EXPECT_EQ(esposto.edit(QStringLiteral("txtNumGiorni")), nullptr);
  EXPECT_EQ(esposto.edit(QStringLiteral("txtMotivi"))->typingLimit(), 0);
  EXPECT_EQ(esposto.edit(QStringLiteral("txtDestinatario"))->typingLimit(), 50);
}

// Opens the information dialog of locazione with a landlord name already typed. The script reads
// the caption, size, logo text and note, then closes through btnChiudi. The name must be unchanged
// afterwards.
TEST_F(Frame, TheInformationDialogShowsItsTextsAndChangesNothing) {
  LetterPage& page = OpenPage("locazione");
  SetControlText(page.field(QStringLiteral("txtNomeLoc01")), QStringLiteral("Anna Verdi"));
  QString caption, logo, note;
  QSize size;
  ui.dialogScripts.push_back([&](QDialog& d) {
    caption = d.windowTitle();
    size = d.size();
    logo = d.findChild<QLabel*>(QStringLiteral("imgLogo"))->text();
    note = d.findChild<QLabel*>(QStringLiteral("icoIstruzioni"))->text();
    d.findChild<QPushButton*>(QStringLiteral("btnChiudi"))->click();
  });
  page.command(QStringLiteral("cmdInfo"))->click();
  EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmLocazioneInfo"));
  // The caption is compared with its leading blank.
  EXPECT_EQ(caption, QStringLiteral(" Comunicazione di locazione di unità immobiliare."));
  EXPECT_EQ(size, QSize(509, 449));
  EXPECT_TRUE(logo.contains(QStringLiteral("entro 48 (quarantotto) ore")));
  EXPECT_TRUE(logo.contains(QStringLiteral("3. Sindaco del Comune in cui è ubicato l'immobile (per tutti gli altri centri).")));
  EXPECT_TRUE(note.startsWith(QStringLiteral("N.B. La comunicazione di locazione è obbligatoria")));
  EXPECT_EQ(page.input(QStringLiteral("txtNomeLoc01")), QStringLiteral("Anna Verdi"));
  // Five other pages were checked and have no information command; each is opened without closing
  // the one before.
  for (const char* token : {"difetti", "nonlocazione", "esposto", "certificato", "fumi"})
    EXPECT_EQ(OpenPage(token).command(QStringLiteral("cmdInfo")), nullptr) << token;
}

TEST_F(Frame, ThePlaceIsStoredTrimmedAsOneLineAndServesEveryLetterPage) {
  // A receipts setting stored beforehand shows whether saving the place could write anything
  // beyond its own key.
  IniWriteString(QString::fromLatin1(kSettingsFile), QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"),
                 QStringLiteral("7"));
  LetterPage& first = OpenPage("fumi");
  // The place is typed with blanks around it and with both a CR LF pair and a bare LF inside.
  SetControlText(first.field(QStringLiteral("txtLuogo")), QStringLiteral("  Roma\r\n[Numerazione Ricevute]\nInizio=99 "));
  first.command(QStringLiteral("Esci"))->click();
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  // Trimmed at both ends, and each line-break character becomes one blank: the CR LF gives the two
  // blanks after "Roma", the LF one blank before "Inizio=99". As a single line it cannot open a
  // section in the file, so the stored receipts start is still 7.
  EXPECT_EQ(Place(), QStringLiteral("Roma  [Numerazione Ricevute] Inizio=99"));
  EXPECT_EQ(IniReadString(QString::fromLatin1(kSettingsFile), QStringLiteral("Numerazione Ricevute"),
                          QStringLiteral("Inizio")),
            QStringLiteral("7"));
  // Another letter page shows the same stored place.
  EXPECT_EQ(OpenPage("istat").input(QStringLiteral("txtLuogo")), Place());
}

TEST_F(Frame, AnUnwritableSettingsFileIsReportedAndThePageStillCloses) {
  LetterPage& page = OpenPage("diniego");
  // Makes the test folder read-only while the guard lives. Where that is not possible the test is
  // skipped rather than failed.
  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  page.close();
  EXPECT_FALSE(page.isVisible());
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  // Closing must still hide the page and show the main menu, with exactly one error box carrying
  // the settings-failure message.
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  EXPECT_EQ(ui.last().text, msg::kSettingsFailure);
}

// For every page, the import command must open the property finder and the export command the
// print dialog, each reporting the page's token. One script is queued before each click to read
// the token.
TEST_F(Frame, ImportAndExportOpenTheirDialogsWithThePagesToken) {
  for (const PageCase& c : kPages) {
    LetterPage& page = OpenPage(c.token);
    QString token;
    ui.dialogScripts.push_back([&](QDialog& d) { token = static_cast<Dialog&>(d).token(); });
    page.command(QStringLiteral("Importa"))->click();
    EXPECT_EQ(token, QString::fromLatin1(c.token));
    EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmTrovaImmobili"));
    ui.dialogScripts.push_back([&](QDialog& d) { token = static_cast<Dialog&>(d).token(); });
    page.command(QStringLiteral("Esporta"))->click();
    EXPECT_EQ(token, QString::fromLatin1(c.token));
    EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmStampaLettera"));
    page.close();
  }
}

// The property import: one golden table of the tenant letters.
QString V(const char* field) { return QStringLiteral("v") + QString::fromLatin1(field).left(8); }

// A property record whose text fields are each a blank, the name-derived value cut to two less
// than the field's width, and a blank. The value fills the width, and its blanks show whether the
// import trims.
Record FilledProperty() {
  Record r(PropertyRecord());
  for (const auto& f : PropertyRecord().fields())
    if (f.kind == FieldKind::Text) r.setText(f.name, QStringLiteral(" ") + V(f.name).left(f.width - 2) + u' ');
  return r;
}
// What the import must put in an input for one field of the filled record: the text between the
// two blanks that FilledProperty added.
QString S(const char* field) {
  const auto& layout = PropertyRecord();
  return V(field).left(layout.fields()[layout.require(field)].width - 2);
}

// One imported input: its control, the text after importing the filled record, and the text after
// importing an empty record.
struct Golden {
  const char* control;
  QString filled;
  QString empty;
};

// The tenant letters' import rows, in the order the import table must list them. A name joins
// first and last with one blank, so an empty record leaves " ". Only cedolare adds the instalment,
// euros and cents joined by a comma, so empty gives ",".
std::vector<Golden> TenantGolden(bool instalment) {
  const auto same = [](const char* control, const char* field) { return Golden{control, S(field), QString()}; };
  std::vector<Golden> g = {
      {"txtLocatore01", S("NomeLoc01") + u' ' + S("CognomeLoc01"), QStringLiteral(" ")},
      same("txtViaDom", "ViaDom"),
      same("txtCapLoc01", "CapLoc01"),
      same("txtComuneDom", "ComuneDom"),
      same("txtProvDom", "ProvDom"),
      same("txtTelCasaLoc01", "TelCasaLoc01"),
      same("txtTelUffLoc01", "TelUffLoc01"),
      same("txtTelCelLoc01", "TelCelLoc01"),
      {"txtConduttore01", S("NomeCon01") + u' ' + S("CognomeCon01"), QStringLiteral(" ")},
      same("txtViaRes", "ViaRes"),
      same("txtCapCon01", "CapCon01"),
      same("txtComuneRes", "ComuneRes"),
      same("txtProvRes", "ProvRes"),
      same("txtCodContratto", "CodContratto"),
      same("txtDataStipula", "DataStipula"),
      same("txtUfficioTer", "UfficioTer"),
      same("txtDataReg", "DataReg"),
  };
  if (instalment) g.push_back({"txtImpRata", S("ImpRata") + u',' + S("CentRata"), QStringLiteral(",")});
  return g;
}

// Built from the first eight tenant rows plus eight declarant rows, then groups that depend on the
// token. Counts: 16 + 4 + 3 + 2 + 8 = 33 for locazione, 25 for difetti, 16 + 4 + 1 + 3 + 8 = 32
// for nonlocazione, 24 for esposto and 16 + 1 = 17 for certificato, the same counts the row-count
// test expects.
std::vector<Golden> OfficeGolden(const QString& token) {
  const auto same = [](const char* control, const char* field) { return Golden{control, S(field), QString()}; };
  std::vector<Golden> g = TenantGolden(false);
  // Keeps the landlord's name, street, CAP, town, province and three phones, and drops the tenant
  // rows.
  g.resize(8);
  const Golden declarant[] = {
      {"txtNomeLoc01", S("NomeLoc01") + u' ' + S("CognomeLoc01"), QStringLiteral(" ")},
      same("txtLuogoNascLoc01", "ComuneLoc01"),
      same("txtDataNascLoc01", "DataNascLoc01"),
      same("txtCodFiscLoc01", "CodFiscLoc01"),
      same("txtComuneLoc01", "ComuneDom"),
      same("txtProvLoc01", "ProvDom"),
      same("txtCapLocatore01", "CapLoc01"),
      same("txtViaLoc01", "ViaDom"),
  };
  g.insert(g.end(), std::begin(declarant), std::end(declarant));
  // Street type, street and number joined by single blanks, so an empty record gives two blanks.
  const Golden address{"txtIndirizzo01", S("Via01") + u' ' + S("Indirizzo01") + u' ' + S("Civico01"),
                       QStringLiteral("  ")};
  const Golden tenantName{"txtConduttore01", S("NomeCon01") + u' ' + S("CognomeCon01"), QStringLiteral(" ")};
  const std::vector<Golden> head = {same("txtUtilizzo", "Utilizzo"), same("txtComune01", "Comune01"),
                                    same("txtProv01", "Prov01"), same("txtCap01", "Cap01")};
  const std::vector<Golden> flat = {same("txtScala01", "Scala01"), same("txtInterno01", "Interno01"),
                                    same("txtPiano01", "Piano01")};
  const auto add = [&g](const std::vector<Golden>& rows) { g.insert(g.end(), rows.begin(), rows.end()); };
  // The order of groups differs by letter, and order matters because the import table is compared
  // position by position: locazione and difetti put the flat details before the address,
  // nonlocazione and esposto after it.
  if (token == u"locazione" || token == u"difetti") {
    add(head);
    add(flat);
    add({address, same("txtVani", "Vani")});
    if (token == u"locazione")
      add({tenantName, same("txtComuneCon01", "ComuneCon01"), same("txtDataNascCon01", "DataNascCon01"),
           same("txtCodFiscCon01", "CodFiscCon01"), same("txtComuneRes", "ComuneRes"), same("txtProvRes", "ProvRes"),
           same("txtCapCon01", "CapCon01"), same("txtViaRes", "ViaRes")});
  } else if (token == u"nonlocazione" || token == u"esposto") {
    add(head);
    add({address});
    add(flat);
    if (token == u"nonlocazione")
      add({same("txtUfficioTer", "UfficioTer"), same("txtDataReg", "DataReg"), same("txtDataStipula", "DataStipula"),
           tenantName, same("txtComuneCon01", "ComuneCon01"), same("txtDataNascCon01", "DataNascCon01"),
           same("txtCodFiscCon01", "CodFiscCon01"), same("txtCodContratto", "CodContratto")});
  } else {
    add({address});
  }
  return g;
}

using Import = LetterTest;

TEST_F(Import, EachTenantLetterTakesItsRowsAndKeepsEverythingElse) {
  Record empty(PropertyRecord());
  for (const char* token : PageTokens()) {
    const QString t = QString::fromLatin1(token);
    // Office-bound letters take the office table; every other letter takes the tenant table, with
    // the instalment only for cedolare.
    const auto golden = FindLetterKind(t)->addressee == LetterAddressee::Office
                            ? OfficeGolden(t)
                            : TenantGolden(t == u"cedolare");
    LetterPage& page = OpenPage(token);
    const PropertyImport* entry = FindPropertyImport(QString::fromLatin1(token));
    ASSERT_NE(entry, nullptr) << token;
    // The import entry found by the token must point to the same page as the kind of the opened
    // page.
    EXPECT_EQ(QString::fromLatin1(entry->page), QString::fromLatin1(page.kind().page));
    ASSERT_EQ(entry->rows.size(), golden.size()) << token;
    // Every control of the import entry must match the golden table in position, not just as a
    // set.
    for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_STREQ(entry->rows[i].control, golden[i].control) << token;
    // Every input starts as "prima", so inputs the import must not touch can be told apart from
    // ones it wrote.
    for (const LetterField& f : page.spec().fields) SetControlText(page.field(QString::fromLatin1(f.control)), QStringLiteral("prima"));
    for (int round = 0; round < 2; ++round) {
      // Round 0 imports the filled record, round 1 an empty one. The empty import must still write
      // the joining blanks and comma instead of leaving the filled values.
      ASSERT_TRUE(ApplyPropertyImport(QString::fromLatin1(token), round == 0 ? FilledProperty() : empty, 1));
      for (const Golden& g : golden)
        EXPECT_EQ(page.edit(QString::fromLatin1(g.control))->text(), round == 0 ? g.filled : g.empty)
            << token << " " << g.control;
      for (const LetterField& f : page.spec().fields) {
        const bool written = std::any_of(golden.begin(), golden.end(),
                                         [&](const Golden& g) { return qstrcmp(g.control, f.control) == 0; });
        // Every input outside the golden list must still read "prima" after both rounds.
        if (!written) EXPECT_EQ(page.input(QString::fromLatin1(f.control)), QStringLiteral("prima")) << f.control;
      }
    }
    page.close();
  }
}

TEST_F(Import, TheOfficeLettersTakeTheirRowCountsAndNeverTheAddressee) {
  // The office letters' import row counts, which match the sums built by OfficeGolden.
  const std::pair<const char*, std::size_t> counts[] = {
      {"locazione", 33}, {"difetti", 25}, {"nonlocazione", 32}, {"esposto", 24}, {"certificato", 17}};
  for (const auto& [token, rows] : counts) {
    const PropertyImport* entry = FindPropertyImport(QString::fromLatin1(token));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->rows.size(), rows) << token;
    // No import row may target a control whose name ends in "Dest". The next line also checks that
    // the last row is not the addressee input.
    for (const ImportRow& row : entry->rows) EXPECT_FALSE(QByteArray(row.control).endsWith("Dest")) << token;
    EXPECT_STRNE(entry->rows.back().control, "txtDestinatario");
  }
}

TEST_F(Import, LongNamesAndTownsShowWhole) {
  LetterPage& page = OpenPage("sfratto");
  Record r(PropertyRecord());
  const QString first(30, u'N'), last(30, u'C'), town(50, u'T');
  r.setText("NomeCon01", first);
  r.setText("CognomeCon01", last);
  r.setText("ComuneRes", town);
  ASSERT_TRUE(ApplyPropertyImport(QStringLiteral("sfratto"), r, 1));
  // 30 + 1 + 30 = 61: the tenant's name is joined with one blank and not cut, and the 50-character
  // town arrives whole.
  EXPECT_EQ(page.input(QStringLiteral("txtConduttore01")).size(), 61);
  EXPECT_EQ(page.input(QStringLiteral("txtComuneRes")), town);
}

}  // namespace

namespace {

// Pictures of the menu and the pages at the two screen sizes, to look at;
// set DOMAREL_SHOTS to a folder to write them.
TEST_F(Menu, Pictures) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  // Without the variable the test is skipped, so normal runs write no files.
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  const QSize sizes[] = {{1024, 600}, {1366, 768}};
  for (const QSize size : sizes) {
    // The size goes into each file name, for example "_1024x600.png".
    const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
    TfrmCorrispondenza& menu = OpenMenu();
    menu.setWindowState(Qt::WindowNoState);
    menu.resize(size);
    QApplication::processEvents();
    menu.grab().save(dir + QStringLiteral("/frmCorrispondenza") + suffix);
    for (const char* token : PageTokens()) {
      LetterPage& page = OpenPage(token);
      page.setWindowState(Qt::WindowNoState);
      page.resize(size);
      // A few sample inputs are filled so the pictures show typed text; the fields the helper is
      // given may be absent on some pages.
      SetControlText(page.field(QStringLiteral("txtLocatore01")), QStringLiteral("Mario Rossi"));
      SetControlText(page.field(QStringLiteral("txtCapLoc01")), QStringLiteral("00100"));
      SetControlText(page.field(QStringLiteral("txtProvDom")), QStringLiteral("RM"));
      SetControlText(page.field(QStringLiteral("txtCodContratto")), QStringLiteral("TX123456789"));
      QApplication::processEvents();
      page.grab().save(dir + u'/' + QString::fromLatin1(page.kind().page) + suffix);
      // The whole page below the title, as it scrolls.
      page.findChild<QWidget*>(QStringLiteral("panPagina01"))
          ->grab()
          .save(dir + u'/' + QString::fromLatin1(page.kind().page) + QStringLiteral("_all") + suffix);
      if (QLatin1String(token) == QLatin1String("riparazioni")) {
        // Enter down the letter to the new instalment at the page's end, then
        // around to the first input.
        const std::size_t inputs = page.spec().fields.size();
        // Both Enter walks are bounded by the input count, so they stop even if the target input
        // is never reached.
        for (std::size_t i = 1; i < inputs && FocusName() != u"txtNuovaRata"; ++i) KeyToFocus(Qt::Key_Return);
        page.grab().save(dir + QStringLiteral("/frmRiparazioni_txtNuovaRata") + suffix);
        for (std::size_t i = 0; i < inputs && FocusName() != u"txtLocatore01"; ++i) KeyToFocus(Qt::Key_Return);
        page.grab().save(dir + QStringLiteral("/frmRiparazioni_wrap") + suffix);
      }
      // The information dialog is grabbed at the small size only, under a file name without a size
      // suffix.
      if (size.width() == 1024 && QLatin1String(token) == QLatin1String("locazione")) {
        ui.dialogScripts.push_back([&](QDialog& d) { d.grab().save(dir + QStringLiteral("/frmLocazioneInfo.png")); });
        page.command(QStringLiteral("cmdInfo"))->click();
      }
      if (QLatin1String(token) == QLatin1String("disdetta")) {
        // The letter's preview, at the size of the screen.
        ui.dialogScripts.push_back([&](QDialog& d) {
          d.setWindowState(Qt::WindowNoState);
          d.resize(size);
          QApplication::processEvents();
          d.grab().save(dir + QStringLiteral("/frmAnteprima-lettera") + suffix);
        });
        page.command(QStringLiteral("Anteprima"))->click();
      }
      // The preview is grabbed at both sizes, resized to the screen, but the export dialog only at
      // the small one, under a name without a size suffix.
      if (size.width() == 1024 && QLatin1String(token) == QLatin1String("disdetta")) {
        ui.dialogScripts.push_back([&](QDialog& d) { d.grab().save(dir + QStringLiteral("/frmStampaLettera.png")); });
        page.command(QStringLiteral("Esporta"))->click();
      }
      page.close();
    }
  }
}

}  // namespace
