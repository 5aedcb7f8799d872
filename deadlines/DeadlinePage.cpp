/*
 * Builds the deadline schedule's page from a static card description: its fields, layout rows,
 * print sheet, help, command bar, save checks and duplicate resets. RecordCard is constructed from
 * that description, and a start panel is built and added in front of it. Each showing returns to
 * the start panel, offers the current year and checks that year's file for imminent deadlines.
 * Apri turns the typed year into a file path, stores it in the hidden lblFile that archivePath
 * reads, and swaps to the card. Before each save the hidden lblOra and lblData are composed so the
 * checks can test the date.
 */
#include "DeadlinePage.h"

#include "DeadlineExports.h"
#include "DeadlinePictures.h"
#include "DeadlineSearch.h"

#include "ui/Artwork.h"

#include "properties/PropertyPicker.h"
#include "common/Clock.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace domarel {
namespace {

// kCaption is restored each time the start panel is shown; kYearCaption is completed with the
// typed year in btnApriClick.
const QString kCaption = QStringLiteral(" Domarel 4.0 - Scadenzario pagamenti");
const QString kYearCaption = QStringLiteral(" Domarel 4.0 - Scadenzario pagamenti anno ");
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// Looked up in the program folder and played only when that file exists and the current year has
// imminent deadlines.
const QString kSound = QStringLiteral("Avviso.mp3");

// A string-literal prefix joined to each check message by adjacent-literal concatenation at
// compile time; it is undefined right after the spec so it reaches no other code.
#define SAVE_NEEDS "Attenzione: per salvare la scheda \u00e8 necessario indicare "

}  // namespace

// The description is built on the first call as a function-local static and returned by reference,
// so it lives as long as the program and every page made from it shares it.
const CardSpec& DeadlineCardSpec() {
  using K = KeyRule;
  using T = TypedRule;
  // A drop-down whose value is picked from its list.
  const auto pick = [](const char* control, const char* caption, const QStringList& items, const char* sample) {
    // listOnly makes the value come from the list, and items is kept by address, so every list
    // passed here must outlive the static spec.
    return CardEdit{.control = control, .caption = caption, .align = Qt::AlignHCenter, .items = &items,
                    .sample = sample, .listOnly = true};
  };
  // fileName and requiredField are left null: the file is the one opened with Apri (see
  // archivePath), and the required fields are covered by the checks below. In the sheet rows, each
  // name in braces is a control of this card.
  static const CardSpec spec{
      .name = "frmScadenzario",
      .caption = " Domarel 4.0 - Scadenzario pagamenti",
      .panel = "panScadenza",
      .fileName = nullptr,  // the open year's file: lblFile
      .layout = &DeadlineRecord(),
      .edits =
          {
              pick("txtGiorno", "Giorno:", DayItems(), "00"),
              pick("txtMese", "Mese:", MonthNames(), "Settembre"),
              pick("txtOreApp", "Ore:", HourItems(), "00"),
              pick("txtMinutiApp", "Minuti:", MinuteItems(), "00"),
              {.control = "txtAvviso", .caption = "Avvisa n.", .keys = K::Digits, .align = Qt::AlignHCenter},
              {"txtConducente", "Cognome e nome Conduttore:"},
              {"txtCodFisc", "Codice fiscale:", K::None, T::TrimUpperOnKeyUp},
              {"txtRecapito", "Recapito preferenziale:"},
              {"txtVeicolo", "Descrizione immobile:"},
              {"txtMarca", "Comune di ubicazione:"},
              {"txtModello", "Indirizzo:"},
              {.control = "txtColore", .caption = "Data inizio locazione:", .align = Qt::AlignHCenter,
               .sample = kDateSample},
              {.control = "txtAlimentazione", .caption = "Data fine locazione:", .align = Qt::AlignHCenter,
               .sample = kDateSample},
              {.control = "txtTarga", .caption = "Codice identificativo del contratto:", .typed = T::TrimUpperOnKeyUp,
               .sample = "WWWWWWWWWWWWWWWWW"},
              {"txtManutenzione", "Cognome e nome Locatore:"},
              {"txtDettagli", "Causale scadenza:"},
              {"txtOfficina", "Modalit\u00e0 di pagamento:"},
              {.control = "txtCosto", .caption = "Importo in euro:", .align = Qt::AlignRight,
               .sample = "000000000,0000", .amountDecimals = 4},
              {"txtContatto", "Estremi ricevuta:"},
              {"txtNote", "Note:"},
          },
      .rows =
          {
              {"lblGruppoData", "txtGiorno", "txtMese", "lblAnno", "lblGruppoOra", "txtOreApp", "lblDuePunti",
               "txtMinutiApp", "txtAvviso", "lblGiorni"},
              {"txtConducente", "txtCodFisc", "btnCodFisc", "txtRecapito"},
              {"txtVeicolo"},
              {"txtMarca", "txtModello"},
              {"txtColore", "txtAlimentazione", "txtTarga"},
              {"txtManutenzione"},
              {"txtDettagli"},
              {"txtOfficina", "txtCosto"},
              {"txtContatto"},
              {"chkDaConfermare", "txtNote", "chkEffettuata"},
          },
      .buttons = {{"btnCodFisc", "txtCodFisc", FieldButtonKind::TaxCode, "Controlla il codice fiscale."}},
      .requiredField = nullptr,
      .requiredMessage = nullptr,
      .token = "scadenzario",
      .helpTopic = "Scadenzario pagamenti.",
      .helpParagraphs =
          {
              "Lo scadenzario raccoglie, anno per anno, le scadenze dei pagamenti e gli appuntamenti legati agli "
              "immobili in locazione: canoni, imposte, spese condominiali, visite e consegne. Per lavorare su un anno "
              "indicarlo con quattro cifre nella schermata iniziale e premere Apri.",
              "Per salvare una scheda occorre indicare il giorno e il mese della scadenza, l'ora e i minuti "
              "dell'appuntamento, i giorni di preavviso, il nome del Conduttore, la descrizione dell'immobile, il "
              "nome del Locatore e la causale. L'importo vuoto viene salvato come 0,00.",
              "Per le scadenze che si ripetono nel corso dell'anno, come il canone mensile, visualizzare una scheda "
              "gi\u00e0 salvata e premere Duplica: la scheda conserva tutti i dati tranne la data e l'ora; "
              "indicata la nuova data, premere Salva per aggiungerla all'archivio come nuova scheda.",
              "Ogni volta che si apre lo scadenzario il programma controlla le scadenze dell'anno in corso: se una "
              "scadenza rientra nei giorni di preavviso indicati, compare l'immagine di avviso e viene riprodotto un "
              "segnale acustico; il pulsante OK mostra l'elenco delle scadenze imminenti. Scelto un giorno nel "
              "calendario, i pulsanti accanto mostrano le scadenze di quel giorno o di quel mese.",
              "La casella \"Appuntamento da confermare\" segnala gli appuntamenti non ancora concordati con il "
              "Conduttore; il comando Da confermare ne mostra l'elenco, da cui si pu\u00f2 richiamare ogni scheda.",
              "Quando un pagamento \u00e8 stato eseguito, richiamare la scheda dagli elenchi dei pagamenti da "
              "effettuare o dalla ricerca, spuntare la casella \"Pagamento effettuato\" e premere Salva. Il "
              "comando Effettuati mostra lo storico dei pagamenti eseguiti.",
              "Gli elenchi delle scadenze imminenti, giornaliere e mensili sono ordinati cronologicamente per data "
              "e ora dell'appuntamento.",
              "Il comando Trova apre la ricerca avanzata: si possono combinare pi\u00f9 criteri, come il nome del "
              "Conduttore, l'immobile o la causale, e con un doppio clic su una voce dell'elenco la scheda viene "
              "visualizzata.",
              "Il comando Esporta archivio salva tutte le schede dell'anno aperto in un file di Microsoft Excel, "
              "che si pu\u00f2 aprire con qualsiasi foglio di calcolo.",
          },
      .sheetTitle = "SCHEDA SCADENZA PAGAMENTO",
      .pdfFile = nullptr,
      .sheet =
          {{
              {"Data scadenza:", "{txtGiorno} {txtMese} {lblAnno}"},
              {"Ora appuntamento:", "{txtOreApp}:{txtMinutiApp}"},
              {"Giorni preavviso:", "{txtAvviso}"},
              {"Cognome e nome Conduttore:", "{txtConducente}"},
              {"Codice fiscale:", "{txtCodFisc}"},
              {"Recapito preferenziale:", "{txtRecapito}"},
              {"Descrizione immobile:", "{txtVeicolo}"},
              {"Comune di ubicazione:", "{txtMarca}"},
              {"Indirizzo:", "{txtModello}"},
              {"Data inizio locazione:", "{txtColore}"},
              {"Data fine locazione:", "{txtAlimentazione}"},
              {"Codice ID del contratto:", "{txtTarga}"},
              {"Cognome e nome Locatore:", "{txtManutenzione}"},
              {"Causale scadenza:", "{txtDettagli}"},
              {"Modalit\u00e0 di pagamento:", "{txtOfficina}"},
              {"Importo in euro:", "{txtCosto}"},
              {"Estremi ricevuta:", "{txtContatto}"},
              {"Note:", "{txtNote}"},
              {"Appuntamento da confermare:", "{chkDaConfermare}"},
              {"Pagamento effettuato:", "{chkEffettuata}"},
              {" ", " "},
              {" ", " "},
              {" ", " "},
              {" ", " "},
          }},
      .texts =
          {
              {"lblGruppoData", " Data scadenza: "},
              {"lblGruppoOra", " Ora appuntamento: "},
              {"lblDuePunti", ":"},
              {"lblGiorni", "giorni prima della scadenza."},
              {"chkDaConfermare", "Appuntamento da confermare"},
              {"chkEffettuata", "Pagamento effettuato"},
          },
      .commandBar =
          {
              {"Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
              {"Duplica",
               "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
              {"Importa", "Importa i dati dall'archivio degli immobili."},
              {"Salva", "Salva la scheda corrente in archivio."},
              {"", nullptr},
              {"Trova", "Trova una scheda in archivio."},
              {"Stampa", "Stampa la scheda corrente."},
              {"Esporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
              {"", nullptr},
              {"DaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
              {"DaEffettuare", "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
              {"Effettuate", "Visualizza il riepilogo storico dei pagamenti effettuati."},
              {"", nullptr},
              {"Primo", "Visualizza la prima scheda in archivio."},
              {"Indietro", "Visualizza la scheda precedente in archivio."},
              {"@", nullptr},
              {"Avanti", "Visualizza la scheda successiva in archivio."},
              {"Ultimo", "Visualizza l'ultima scheda in archivio."},
              {"", nullptr},
              {"Guida", "Visualizza la pagina della guida sensibile al contesto."},
              {"Esci", "Esci da questa schermata di lavoro."},
          },
      .checks =
          {
              {"txtGiorno", CardCheckKind::Required, SAVE_NEEDS "il giorno della scadenza."},
              {.control = "txtGiorno", .kind = CardCheckKind::MinLength,
               .message = SAVE_NEEDS "il giorno della scadenza usando due cifre.", .length = 2},
              {"txtMese", CardCheckKind::Required, SAVE_NEEDS "il mese della scadenza."},
              {"txtOreApp", CardCheckKind::Required, SAVE_NEEDS "l'ora dell'appuntamento."},
              {"txtMinutiApp", CardCheckKind::Required, SAVE_NEEDS "i minuti dell'ora dell'appuntamento."},
              {.control = "txtOreApp", .kind = CardCheckKind::MinLength,
               .message = SAVE_NEEDS "l'ora dell'appuntamento usando due cifre.", .length = 2},
              {.control = "txtMinutiApp", .kind = CardCheckKind::MinLength,
               .message = SAVE_NEEDS "i minuti dell'ora dell'appuntamento usando due cifre.", .length = 2},
              {"txtAvviso", CardCheckKind::Required, SAVE_NEEDS "i giorni di preavviso."},
              {"txtConducente", CardCheckKind::Required, SAVE_NEEDS "il nome del Conduttore."},
              {"txtVeicolo", CardCheckKind::Required,
               SAVE_NEEDS "l'immobile a cui il pagamento si riferisce."},
              {"txtManutenzione", CardCheckKind::Required, SAVE_NEEDS "il nome del Locatore."},
              {"txtDettagli", CardCheckKind::Required, SAVE_NEEDS "la causale della scadenza."},
              // The month must name one of the twelve, in any case; the date
              // it makes with the day and the year must exist.
              {.control = "lblData", .kind = CardCheckKind::Required,
               .message = "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                          "Per poter salvare la scheda \u00e8 necessario indicare una data valida.",
               .focus = "txtMese"},
              {.control = "lblData", .kind = CardCheckKind::ValidDate,
               .message = "Attenzione: la data {lblData} non esiste.\n\r\n\r"
                          "Per poter salvare la scheda \u00e8 necessario indicare una data valida.",
               .box = BoxKind::Plain, .focus = "txtGiorno"},
          },
      .duplicate =
          CardDuplicate{
              .resets = {{"txtGiorno", ""}, {"txtMese", ""}, {"txtOreApp", "00"}, {"txtMinutiApp", "00"}},
              .focus = "txtGiorno",
          },
      .saveFailureBox = BoxKind::Error,
      .appendedMessage = "La scheda corrente \u00e8 stata salvata in archivio.",
      .sheetValueWidth = 128,
  };
  return spec;
}

#undef SAVE_NEEDS

// panContainer is looked up by name among direct children only; showStartPanel and btnApriClick
// hide and show it to switch between the start panel and the card.
TfrmScadenzario::TfrmScadenzario() : RecordCard(DeadlineCardSpec()) {
  panContainer_ = findChild<QWidget*>(QStringLiteral("panContainer"), Qt::FindDirectChildrenOnly);
  // Must run before the calendar line below, because buildStartPanel is what creates
  // calAppuntamenti and every other start-panel widget.
  addPagePanel(buildStartPanel());
  // lblData and lblOra stay hidden; the year shows beside day and month.
  if (auto* anno = qobject_cast<QLabel*>(field(QStringLiteral("lblAnno")))) {
    QFont f(QStringLiteral("Verdana"), 11);
    f.setBold(true);
    anno->setFont(f);
  }
  // Keyboard order: the table's, with the two boxes on either side of the note.
  const auto at = [this](const char* name) { return field(QString::fromLatin1(name)); };
  // The chain runs txtContatto, chkDaConfermare, txtNote, chkEffettuata and back to txtGiorno, so
  // Tab wraps from the last box to the first field of the card.
  QWidget::setTabOrder(at("txtContatto"), at("chkDaConfermare"));
  QWidget::setTabOrder(at("chkDaConfermare"), at("txtNote"));
  QWidget::setTabOrder(at("txtNote"), at("chkEffettuata"));
  QWidget::setTabOrder(at("chkEffettuata"), at("txtGiorno"));
  setHint(at("chkDaConfermare"),
          QStringLiteral("Spunta questa casella per annotare che l'appuntamento \u00e8 in attesa di conferma."));
  setHint(at("chkEffettuata"),
          QStringLiteral("Spunta questa casella per annotare che il pagamento \u00e8 stata effettuato."));
  // The calendar starts on today; the day and month views are built from the day picked here.
  calAppuntamenti->setSelectedDate(Today());
  // The page always opens on the start panel, never on the card.
  showStartPanel();
}

// Creates every start-panel widget as a child of panAvvio, wires its buttons and lays it out, then
// returns panAvvio. The members it sets stay unset until this has run.
QWidget* TfrmScadenzario::buildStartPanel() {
  panAvvio = new QFrame(this);
  panAvvio->setObjectName(QStringLiteral("panAvvio"));
  panAvvio->setStyleSheet(QStringLiteral("QFrame#panAvvio { background: white; border-radius: 6px; }"));
  // Bold labels are the 12-point section headings; plain ones are 10-point instructions. Word wrap
  // lets the long texts fold within the left column.
  const auto label = [this](const char* name, const QString& text, bool bold = false) {
    auto* l = new QLabel(text, panAvvio);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSize(bold ? 12 : 10);
    f.setBold(bold);
    l->setFont(f);
    return l;
  };
  lblInfo05 = label("lblInfo05", QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."), true);
  lblApri = label("lblApri", QStringLiteral("Indicare l'anno solare e premere Apri."));
  txtAnno = new TEdit(QStringLiteral("txtAnno"), panAvvio);
  // A year has at most four digits, both when typed and when set in code.
  txtAnno->setTypingLimit(4);
  txtAnno->setMaxLength(4);
  QFont big(QStringLiteral("Verdana"), 14);
  big.setBold(true);
  txtAnno->setFont(big);
  txtAnno->setAlignment(Qt::AlignHCenter);
  // Sized to show exactly "0000" in the big font, plus 8 pixels of margin.
  txtAnno->setFixedWidth(WidthToShow(txtAnno, QStringLiteral("0000")) + 8);
  btnApri = NamedButton(QStringLiteral("btnApri"), QStringLiteral("Apri"), panAvvio);
  // The filter is given a callback that moves focus to Apri.
  DigitKeyFilter(txtAnno, [this] { btnApri->setFocus(); });
  connect(btnApri, &QPushButton::clicked, this, Safe([this] { btnApriClick(); }));

  lblInfo06 = label("lblInfo06", QStringLiteral("Visualizza le scadenze imminenti."), true);
  lblOK = label("lblOK", QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."));
  btnOK = NamedButton(QStringLiteral("btnOK"), QStringLiteral("OK"), panAvvio);
  imgPresenti = new QLabel(panAvvio);
  imgPresenti->setObjectName(QStringLiteral("imgPresenti"));
  // Both pictures are built once and only their visibility changes: imgPresenti stays hidden until
  // signalImminentDeadlines finds deadlines.
  imgPresenti->setPixmap(ImminentPicture(true));
  imgAssenti = new QLabel(panAvvio);
  imgAssenti->setObjectName(QStringLiteral("imgAssenti"));
  imgAssenti->setPixmap(ImminentPicture(false));
  imgPresenti->hide();

  // Italian month and day names, weeks starting on Monday, and no week-number column.
  calAppuntamenti = new QCalendarWidget(panAvvio);
  calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
  calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
  calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  btnGiorno = new ClickLabel(QStringLiteral("btnGiorno"), panAvvio);
  btnGiorno->setPixmap(ViewPicture(false));
  btnMese = new ClickLabel(QStringLiteral("btnMese"), panAvvio);
  btnMese->setPixmap(ViewPicture(true));
  btnGiorno->setToolTip(QStringLiteral("Scadenze del giorno"));
  btnMese->setToolTip(QStringLiteral("Scadenze del mese"));
  imgGuida = PageTile(QStringLiteral("imgGuida"), QStringLiteral("help"), panAvvio);
  imgEsci = PageTile(QStringLiteral("imgEsci"), QStringLiteral("exit"), panAvvio);
  connect(imgGuida, &ClickLabel::clicked, this, Safe([this] { cmdGuidaClick(); }));
  // Each view is run with an empty setup function. The day and month dialogs take the picked day
  // in their constructor, so it is read at the moment the button is clicked.
  connect(btnOK, &QPushButton::clicked, this,
          Safe([this] { RunDialog<TfrmExpImminenti>(this, std::function<void(TfrmExpImminenti&)>()); }));
  connect(btnGiorno, &ClickLabel::clicked, this,
          Safe([this] { RunDialog<TfrmExpGiornaliere>(this, std::function<void(TfrmExpGiornaliere&)>()); }));
  connect(btnMese, &ClickLabel::clicked, this,
          Safe([this] { RunDialog<TfrmExpMensili>(this, std::function<void(TfrmExpMensili&)>()); }));
  connect(imgEsci, &ClickLabel::clicked, this, Safe([this] { close(); }));
  // Hidden; it holds the placeholder text "FilePath" until Apri writes the open year's path into
  // it.
  lblFile = new QLabel(QStringLiteral("FilePath"), panAvvio);
  lblFile->setObjectName(QStringLiteral("lblFile"));
  lblFile->hide();

  // Composed as the other entry pages: the section's picture and name over
  // the year and the imminent deadlines, the calendar at its own size beside
  // them with the day and month views under it, help and exit at the foot.
  auto* column = new QVBoxLayout(panAvvio);
  // Margins and spacing match the other entry pages described in the comment above.
  column->setContentsMargins(28, 18, 28, 14);
  column->setSpacing(12);
  column->addLayout(EntryHeading(panAvvio, SectionPicture(QStringLiteral("Scadenzario"), 64),
                                 QStringLiteral("Scadenzario pagamenti")));
  const auto rule = [this] {
    auto* line = new QFrame(panAvvio);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #9fb3c8;"));
    return line;
  };
  column->addWidget(rule());

  auto* body = new QHBoxLayout;
  body->setSpacing(32);
  auto* left = new QVBoxLayout;
  left->setSpacing(6);
  left->addWidget(lblInfo05);
  left->addWidget(lblApri);
  auto* open = new QHBoxLayout;
  open->addWidget(txtAnno);
  open->addWidget(btnApri);
  open->addStretch();
  left->addLayout(open);
  left->addSpacing(8);
  left->addWidget(rule());
  left->addSpacing(8);
  left->addWidget(lblInfo06);
  left->addWidget(lblOK);
  auto* picture = new QHBoxLayout;
  picture->addWidget(imgPresenti);
  picture->addWidget(imgAssenti);
  picture->addWidget(btnOK, 0, Qt::AlignBottom);
  picture->addStretch();
  left->addLayout(picture);
  left->addStretch();
  // A minimum width keeps the wrapped labels from being squeezed to a narrow column by the
  // calendar beside them.
  for (QLabel* l : {lblInfo05, lblApri, lblInfo06, lblOK}) l->setMinimumWidth(340);
  auto* calendar = new QVBoxLayout;
  calendar->setSpacing(8);
  // Fixed to its own size hint so the calendar neither stretches nor shrinks with the window.
  calAppuntamenti->setFixedSize(calAppuntamenti->sizeHint());
  calendar->addWidget(calAppuntamenti);
  auto* views = new QHBoxLayout;
  views->addStretch();
  views->addWidget(btnGiorno);
  views->addSpacing(12);
  views->addWidget(btnMese);
  views->addStretch();
  calendar->addLayout(views);
  calendar->addStretch();
  // Stretch factor 1 gives all extra width to the left column; the calendar column keeps its
  // natural width.
  body->addLayout(left, 1);
  body->addLayout(calendar);
  column->addLayout(body);

  auto* foot = new QHBoxLayout;
  foot->addWidget(imgGuida);
  foot->addStretch();
  foot->addWidget(imgEsci);
  column->addLayout(foot);
  return panAvvio;
}

// Restores the plain caption, because btnApriClick replaced it with the year caption.
void TfrmScadenzario::showStartPanel() {
  setWindowTitle(kCaption);
  panContainer_->hide();
  panAvvio->show();
}

// Each showing resets to the start panel and offers the current year zero-padded to four digits
// (year 987 becomes "0987"). It then re-checks the imminent deadlines, so the signal reflects the
// files as they are now.
void TfrmScadenzario::FormShow() {
  showStartPanel();
  txtAnno->propose(QStringLiteral("%1").arg(Today().year(), 4, 10, QChar(u'0')));
  signalImminentDeadlines();
}

// Checks the file of the current year, whatever year is open on the card. If DeadlineFile gives no
// path, the state becomes Unreadable without reading anything.
void TfrmScadenzario::signalImminentDeadlines() {
  const auto path = DeadlineFile(QStringLiteral("%1").arg(Today().year(), 4, 10, QChar(u'0')));
  signal_ = path ? CheckImminentDeadlines(*path, Today()) : ImminentSignal::Unreadable;
  const bool present = signal_ == ImminentSignal::Present;
  imgPresenti->setVisible(present);
  imgAssenti->setVisible(!present);
  // A file that could not be read leaves OK enabled: its list reports why.
  btnOK->setEnabled(signal_ != ImminentSignal::Absent);
  // The sound plays only when deadlines are present and the sound file exists; soundLoaded_
  // records this so FormClose stops only a sound that was started.
  if (present) {
    const QString sound = ProgramPath(kSound);
    if (QFileInfo(sound).isFile()) {
      platform().playSound(sound);
      soundLoaded_ = true;
    }
  }
}

// Returns to the start panel first, so the next showing starts there. It stops the sound only if
// one was started, then lets RecordCard do its own closing.
void TfrmScadenzario::FormClose() {
  showStartPanel();
  if (soundLoaded_) {
    platform().stopSound();
    soundLoaded_ = false;
  }
  RecordCard::FormClose();
}

// If DeadlineFile rejects the typed text, a warning asks for four digits and focus goes back to
// the year. Otherwise the path goes to lblFile for archivePath, the year goes to lblAnno for the
// date and the sheet, and the card replaces the start panel with an empty form.
void TfrmScadenzario::btnApriClick() {
  const QString year = txtAnno->text();
  const auto path = DeadlineFile(year);
  if (!path) {
    ShowWarning(kYearWarning);
    txtAnno->setFocus();
    return;
  }
  lblFile->setText(*path);
  setFieldText(QStringLiteral("lblAnno"), year);
  setWindowTitle(kYearCaption + year);
  panAvvio->hide();
  panContainer_->show();
  ClearDeadlineForm();
}

// The three labels are saved before the base reset and restored by index in the same order, so
// both loops must list them alike. After that the time becomes 00:00 and the amount 0,00, and
// these defaults are what a new deadline starts with.
void TfrmScadenzario::clearForm() {
  // The year, date and time labels keep what they hold.
  QStringList kept;
  for (const char* label : {"lblAnno", "lblData", "lblOra"}) kept << fieldText(QString::fromLatin1(label));
  RecordCard::clearForm();
  int i = 0;
  for (const char* label : {"lblAnno", "lblData", "lblOra"}) setFieldText(QString::fromLatin1(label), kept[i++]);
  setFieldText(QStringLiteral("txtOreApp"), QStringLiteral("00"));
  setFieldText(QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
  setFieldText(QStringLiteral("txtCosto"), QStringLiteral("0,00"));
}

void TfrmScadenzario::ClearDeadlineForm() {
  clearForm();
  // Besides clearing, brings the day field into view with focus, since the day is the first thing
  // a new deadline needs.
  FocusInView(field(QStringLiteral("txtGiorno")));
}

void TfrmScadenzario::ShowDeadlineRecord(const Record& deadline, qint64 number) { showRecord(deadline, number); }

// Trimmed text of lblFile; before any Apri it still holds the placeholder set in buildStartPanel.
QString TfrmScadenzario::archivePath() const { return Trim(lblFile->text()); }

// Runs before the save checks and fills in what they test. An empty amount becomes 0,00, and
// lblOra is composed from the hour and minute fields.
void TfrmScadenzario::beforeSave() {
  clearListSelections();
  // An empty amount is saved as 0,00; a typed one was completed on leaving it.
  if (fieldText(QStringLiteral("txtCosto")).isEmpty()) setFieldText(QStringLiteral("txtCosto"), QStringLiteral("0,00"));
  // The time and the date the record is given; the checks test the date.
  setFieldText(QStringLiteral("lblOra"), ComposeAppointmentTime(fieldText(QStringLiteral("txtOreApp")),
                                                               fieldText(QStringLiteral("txtMinutiApp"))));
  // If ComposeDeadlineDate gives no value, lblData is left empty. The Required check on lblData
  // then fails with the message about the month and puts focus on txtMese; a composed date goes on
  // to the ValidDate check instead.
  setFieldText(QStringLiteral("lblData"),
               ComposeDeadlineDate(fieldText(QStringLiteral("txtGiorno")), fieldText(QStringLiteral("txtMese")),
                                   fieldText(QStringLiteral("lblAnno")))
                   .value_or(QString()));
}

// Registers the page under frmScadenzario. Importa opens the property picker with the token
// "scadenzario", and Esporta runs the export of the whole open year. The search is registered with
// them.
void RegisterDeadlineForms() {
  RegisterGlobalForm(QStringLiteral("frmScadenzario"), [] { return new TfrmScadenzario; });
  SetCardCommand(QStringLiteral("frmScadenzario"), QStringLiteral("Importa"),
                 [](RecordCard& card) { OpenPropertyPicker(&card, QStringLiteral("scadenzario")); });
  SetCardCommand(QStringLiteral("frmScadenzario"), QStringLiteral("Esporta"), [](RecordCard& card) {
    RunDialog<TfrmExpScadenzario>(&card, std::function<void(TfrmExpScadenzario&)>());
  });
  RegisterDeadlineSearch();
}

}  // namespace domarel
