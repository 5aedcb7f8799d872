/*
 * Builds the deeds card frmAtti from a static CardSpec and adds the behaviour the spec cannot
 * express. The three stipula, registration and expiry date edits are read-only. A key pressed in
 * one of them reaches dateKey through eventFilter, which either empties the date or opens the
 * calendar with the date's token. The digital copy lives in txtCopia, with Sfoglia, Apri and the
 * erase picture. txtCopiaChange keeps Apri enabled only while txtCopia holds a name, and it runs
 * after every change the card makes to that field. RegisterDeedForms ties the card's command names
 * to these methods and to the find, to-register, export and print dialogs.
 */
#include "DeedCard.h"

#include "DeedDialogs.h"
#include "common/Attachments.h"
#include "common/Platform.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"
#include "properties/AllegaCartella.h"
#include "properties/PropertyPicker.h"
#include "ui/Artwork.h"
#include "shell/LogoAndCalendar.h"
#include "common/TMisc.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace domarel::deeds {
namespace {

// Shown as the hint on each of the three read-only date edits.
constexpr char kDateHint[] =
    "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";
// The only edits the constructor makes read-only and filters. eventFilter walks the same list, so
// any date added here gets both the filter and the picker.
const char* const kDates[] = {"txtDataSti", "txtDataReg", "txtDataSca"};
const QString kFileTitle = QStringLiteral("Selezionare il file da allegare:");
const QString kFileFilter = QStringLiteral("Tutti i file (*.*)");

}  // namespace

// Maps each of the three date edits to the token set on the calendar's lblMemory. Any other name
// gives an empty string, but dateKey is only reached for names in kDates.
QString DateToken(const QString& control) {
  if (control == QLatin1String("txtDataSti")) return QStringLiteral("datasti");
  if (control == QLatin1String("txtDataReg")) return QStringLiteral("datareg_atto");
  if (control == QLatin1String("txtDataSca")) return QStringLiteral("datasca_atto");
  return QString();
}

// The spec is built once, on the first call, and every later call returns that same object. The
// lambdas below only fill in the CardEdit fields that differ between kinds of edit.
const CardSpec& DeedCardSpec() {
  using K = KeyRule;
  using T = TypedRule;
  // The three dates: read-only, filled from the date picker; Enter opens it.
  const auto date = [](const char* control, const char* caption) {
    // The empty enterNext is the same value txtCopia uses to end the Enter chain. A key in these
    // edits is taken by eventFilter instead.
    return CardEdit{.control = control, .caption = caption, .align = Qt::AlignHCenter, .sample = kDateSample,
                    .enterNext = ""};
  };
  // With no next control, enterNext stays null. Only txtUfficio and txtAllegati name the control
  // Enter goes to.
  const auto text = [](const char* control, const char* caption, const char* next = nullptr) {
    return CardEdit{.control = control, .caption = caption, .enterNext = next};
  };
  const auto code = [](const char* control, const char* caption, const char* next) {
    // Used for the two tax codes. Keys are not restricted, and the typed text is trimmed and put
    // in upper case.
    return CardEdit{.control = control, .caption = caption, .keys = K::None, .typed = T::TrimUpper,
                    .enterNext = next};
  };
  // Birth dates look like the three dates but are not in kDates. They stay editable by hand, and
  // Enter moves to the matching birthplace.
  const auto birth = [](const char* control, const char* caption, const char* next) {
    return CardEdit{.control = control, .caption = caption, .align = Qt::AlignHCenter, .sample = kDateSample,
                    .enterNext = next};
  };
  // rows also places widgets that are not edits. impContratto, btnCodFisc01/02 and btnCancella
  // come from buttons, and chkDaRegistrare takes its caption from texts. txtAtto as requiredField
  // plus the two Required checks give the three mandatory fields the help text lists. The
  // duplicate list resets txtCopia, chkDaRegistrare and the three file/description label pairs,
  // which are the data the help says Duplica leaves out.
  static const CardSpec spec{
      .name = "frmAtti",
      .caption = " Domarel 4.0 - Storico Atti e Scritture",
      .panel = "panAtti",
      .fileName = kDeedFile,
      .layout = &DeedRecord(),
      .edits =
          {
              text("txtAtto", "Atto o scrittura:"),
              text("txtTipologia", "Tipologia:"),
              text("txtLuogo", "Luogo stipula:"),
              date("txtDataSti", "Data stipula:"),
              text("txtUfficio", "Ufficio territoriale:", "txtDataReg"),
              date("txtDataReg", "Data registrazione:"),
              text("txtCodice", "Codice identificativo:"),
              text("txtDurata", "Durata:"),
              date("txtDataSca", "Data scadenza:"),
              text("txtOggetto", "Oggetto:"),
              text("txtPrimo", "Primo firmatario:"),
              birth("txtDataNasc01", "Data di nascita:", "txtLuogoNasc01"),
              text("txtLuogoNasc01", "Luogo di nascita:"),
              code("txtCodFisc01", "Codice fiscale:", "txtSecondo"),
              text("txtSecondo", "Secondo firmatario:"),
              birth("txtDataNasc02", "Data di nascita:", "txtLuogoNasc02"),
              text("txtLuogoNasc02", "Luogo di nascita:"),
              code("txtCodFisc02", "Codice fiscale:", "txtSoggetti"),
              text("txtSoggetti", "Altri soggetti interessati:"),
              text("txtImporto", "Importo concordato:"),
              text("txtCauzione", "Cauzione:"),
              text("txtModalita", "Modalit\u00e0 di pagamento:"),
              text("txtPagine", "N. pagine:"),
              text("txtAllegati", "Allegati:", "txtNote"),
              CardEdit{.control = "txtNote", .caption = "Note:", .captionBeside = true},
              // The chain ends here: Enter in the digital copy does nothing.
              CardEdit{.control = "txtCopia", .caption = "Copia digitale atto o scrittura:", .enterNext = ""},
          },
      .rows =
          {
              {"txtAtto", "txtTipologia", "impContratto"},
              {"txtLuogo", "txtDataSti", "txtUfficio", "txtDataReg"},
              {"txtCodice", "txtDurata", "txtDataSca"},
              {"txtOggetto"},
              {"txtPrimo", "txtDataNasc01", "txtLuogoNasc01", "txtCodFisc01", "btnCodFisc01"},
              {"txtSecondo", "txtDataNasc02", "txtLuogoNasc02", "txtCodFisc02", "btnCodFisc02"},
              {"txtSoggetti"},
              {"txtImporto", "txtCauzione", "txtModalita"},
              {"txtPagine", "txtAllegati", "chkDaRegistrare"},
              {"txtNote"},
              {"txtCopia", "btnCancella"},
          },
      .buttons =
          {
              {"impContratto", nullptr, FieldButtonKind::Import, "Importa i dati dall'archivio degli immobili.",
               "import"},
              {"btnCodFisc01", "txtCodFisc01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
              {"btnCodFisc02", "txtCodFisc02", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
              {"btnCancella", nullptr, FieldButtonKind::Import,
               "Cancella il percorso del file allegato alla scheda corrente.", "erase"},
          },
      .requiredField = "txtAtto",
      .requiredMessage =
          "Attenzione: per salvare la scheda \u00e8 necessario indicare il nome dell'atto o scrittura.",
      .token = "atti",
      .helpTopic = "Applicazione Storico Atti e Scritture.",
      .helpParagraphs =
          {
              "L'archivio storico degli atti e delle scritture serve a conservare in ordine i dati di qualsiasi "
              "documento con valore legale: non soltanto i contratti di locazione, ma anche compravendite, "
              "scritture private, accordi, verbali e ogni altro atto che si desidera ritrovare con facilit\u00e0.",
              "Ogni scheda raccoglie il nome e la tipologia dell'atto, il luogo e la data di stipula, l'ufficio e la "
              "data di registrazione, il codice identificativo, la durata e la scadenza, l'oggetto, i dati dei due "
              "firmatari e degli altri soggetti interessati, l'importo concordato, la cauzione, le modalit\u00e0 di "
              "pagamento, il numero di pagine, gli allegati e le note.",
              "Per creare una nuova scheda premere Nuovo, compilare i campi e premere Salva. Sono obbligatori il nome "
              "dell'atto o scrittura, la data di stipula e il primo firmatario. Per un contratto di locazione \u00e8 "
              "possibile importare i dati dall'archivio degli immobili con il pulsante accanto al campo Tipologia; "
              "le date si scelgono dal calendario facendo clic sul campo e premendo un tasto qualsiasi.",
              "Per modificare una scheda gi\u00e0 salvata, ritrovarla con il pulsante Trova oppure scorrere l'archivio "
              "con i pulsanti di navigazione, apportare le modifiche e premere di nuovo Salva.",
              "La copia digitale dell'atto (ad esempio la scansione del documento firmato) si allega con il pulsante "
              "Sfoglia...: il file viene copiato nella cartella dei documenti allegati e il suo nome viene "
              "memorizzato nella scheda al successivo salvataggio. Il pulsante Apri visualizza il file.",
              "Il pulsante Duplica prepara una nuova scheda con gli stessi dati di quella visualizzata, senza la "
              "copia digitale e senza i file allegati: basta modificare i dati diversi e premere Salva.",
              "Con il pulsante Allega file \u00e8 possibile collegare alla scheda fino a tre ulteriori documenti, "
              "ciascuno con una breve descrizione.",
              "Spuntando la casella Da registrare si indica che l'atto non \u00e8 stato ancora registrato; il pulsante "
              "con il timbro visualizza il riepilogo di tutti gli atti e le scritture ancora da registrare, da cui "
              "si richiama una scheda con un doppio clic.",
              "Il pulsante Trova consente di cercare le schede in archivio utilizzando uno o pi\u00f9 campi "
              "contemporaneamente come filtri di ricerca.",
              "Il pulsante Stampa stampa la scheda riassuntiva dell'atto visualizzato, mentre il pulsante Esporta "
              "trasferisce l'intero archivio in un file di Microsoft Excel.",
          },
      .sheetTitle = "",
      .pdfFile = "",
      .sheet = {},
      .texts = {{"chkDaRegistrare", "Da registrare"}},
      .commandBar =
          {
              {"Nuovo", "Predisponi la schermata per l'inserimento di una nuova scheda."},
              {"Duplica",
               "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
              {"Salva", "Salva la scheda corrente in archivio."},
              {"Trova", "Trova una scheda in archivio."},
              {"", nullptr},
              {"File", "Allega file alla scheda corrente."},
              {"Stampa", "Stampa la scheda corrente."},
              {"", nullptr},
              {"Primo", "Visualizza la prima scheda in archivio."},
              {"Indietro", "Visualizza la scheda precedente in archivio."},
              {"@", nullptr},
              {"Avanti", "Visualizza la scheda successiva in archivio."},
              {"Ultimo", "Visualizza l'ultima scheda in archivio."},
              {"", nullptr},
              {"Esporta", "Esporta tutte le schede in archivio in un file di Microsoft Excel."},
              {"DaRegistrare", "Visualizza il riepilogo degli atti non ancora registrati."},
              {"", nullptr},
              {"Guida", "Visualizza la guida in linea."},
              {"Esci", "Esci da questa schermata di lavoro."},
          },
      .checks =
          {
              {"txtDataSti", CardCheckKind::Required,
               "Attenzione: per salvare la scheda \u00e8 necessario indicare la data di stipula dell'atto o "
               "scrittura."},
              {"txtPrimo", CardCheckKind::Required,
               "Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del primo firmatario dell'atto "
               "o scrittura."},
          },
      .duplicate = CardDuplicate{{{"txtCopia", ""},
                                  {"chkDaRegistrare", "No"},
                                  {"lblFile01", ""},
                                  {"lblFile02", ""},
                                  {"lblFile03", ""},
                                  {"lblDesc01", ""},
                                  {"lblDesc02", ""},
                                  {"lblDesc03", ""}},
                                 "txtAtto", BoxKind::Warning},
      .saveFailureBox = BoxKind::Error,
      .fieldLook = CardFieldLook{QColor(0xFF, 0xFF, 0x00), QColor(0xF0, 0xF8, 0xFF), QColor(0x87, 0xCE, 0xEB)},
  };
  // A reference to the function-local static, so RecordCard may keep it for the card's whole life.
  return spec;
}

// Everything below relies on the base constructor having already built the widgets named in the
// spec, since field() and command() look them up by name.
TfrmAtti::TfrmAtti() : RecordCard(DeedCardSpec()) {
  command(QStringLiteral("File"))->setPixmap(CommandIcon(QStringLiteral("Allega")));
  command(QStringLiteral("DaRegistrare"))->setPixmap(CommandIcon(QStringLiteral("DaConfermare")));
  // Read-only stops typed characters from changing a date. The installed filter then routes every
  // key press on these edits to eventFilter.
  for (const char* name : kDates) {
    auto* edit = qobject_cast<QLineEdit*>(field(QString::fromLatin1(name)));
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    setHint(edit, QString::fromLatin1(kDateHint));
  }
  setHint(field(QStringLiteral("chkDaRegistrare")),
          QStringLiteral("Spunta questa casella per indicare che l'atto non \u00e8 stato ancora registrato."));
  // The digital copy: a name the program writes, grey on the style's own
  // background, with Sfoglia and Apri after the erase picture.
  auto* copia = qobject_cast<QLineEdit*>(field(QStringLiteral("txtCopia")));
  // The file name is only written by btnSfogliaClick and btnCancellaClick, never typed.
  copia->setReadOnly(true);
  copia->setStyleSheet(QStringLiteral("QLineEdit { color: #707070; }"));
  // btnCancella is looked up first as a command and, failing that, as a ClickLabel child with that
  // object name.
  btnCancella = command(QStringLiteral("btnCancella"));
  if (!btnCancella) btnCancella = findChild<ClickLabel*>(QStringLiteral("btnCancella"));
  // Both buttons share txtCopia's parent, so they can sit in the same layout row.
  btnSfoglia = NamedButton(QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), copia->parentWidget());
  btnApri = NamedButton(QStringLiteral("btnApri"), QStringLiteral("Apri"), copia->parentWidget());
  // Starts disabled. txtCopiaChange enables it once txtCopia has a name.
  btnApri->setEnabled(false);
  setHint(btnSfoglia, QStringLiteral("Seleziona il file da allegare alla scheda corrente."));
  setHint(btnApri, QStringLiteral("Apri il file allegato alla scheda corrente."));
  // If no row of the layout holds btnCancella, the two new buttons are created but placed in no
  // row.
  if (QBoxLayout* row = RowOf(copia->parentWidget()->layout(), btnCancella)) {
    // The insertion point advances after Sfoglia, so the row reads erase picture, Sfoglia, Apri.
    int at = row->indexOf(btnCancella) + 1;
    row->insertWidget(at++, btnSfoglia, 0, Qt::AlignBottom);
    row->insertWidget(at, btnApri, 0, Qt::AlignBottom);
  }
  connect(btnSfoglia, &QPushButton::clicked, this, Safe([this] { btnSfogliaClick(); }));
  connect(btnApri, &QPushButton::clicked, this, Safe([this] { btnApriClick(); }));
  // Tab follows the rows: the box between the enclosures and the notes, then
  // the digital copy and its buttons.
  QWidget::setTabOrder(field(QStringLiteral("txtAllegati")), field(QStringLiteral("chkDaRegistrare")));
  QWidget::setTabOrder(field(QStringLiteral("chkDaRegistrare")), field(QStringLiteral("txtNote")));
  QWidget::setTabOrder(field(QStringLiteral("txtNote")), copia);
  QWidget::setTabOrder(copia, btnSfoglia);
  QWidget::setTabOrder(btnSfoglia, btnApri);
}

// clearForm runs first, so the focus lands on an already empty txtAtto.
void TfrmAtti::ClearDeedForm() {
  clearForm();
  FocusInView(field(QStringLiteral("txtAtto")));
}

// Called when the base card rewrites the fields, so Apri follows the file name of whatever record
// is now shown.
void TfrmAtti::fieldsRewritten() { txtCopiaChange(); }

// An empty txtCopia disables Apri, and any name enables it. Whether the file still exists is only
// checked when Apri is clicked.
void TfrmAtti::txtCopiaChange() { btnApri->setEnabled(!fieldText(QStringLiteral("txtCopia")).isEmpty()); }

// Only key presses on the three date edits are handled here. Any other event or widget goes to
// RecordCard::eventFilter.
bool TfrmAtti::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (const char* name : kDates) {
      const QString control = QString::fromLatin1(name);
      // field() is looked up for each of the three names, and the loop skips every date edit that
      // is not the watched object.
      if (watched != qobject_cast<QLineEdit*>(field(control))) continue;
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Breaking out of the loop passes Tab and Backtab to the base filter, so focus still moves
      // out of a date.
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) break;
      // Every other key, Enter included, is consumed by returning true, so the read-only edit
      // never sees it.
      Guarded([this, control, key] { dateKey(control, key); });
      return true;
    }
  }
  return RecordCard::eventFilter(watched, event);
}

// For example, 'A' pressed in txtDataReg gets past both tests below. The calendar then opens with
// "datareg_atto" in its lblMemory.
void TfrmAtti::dateKey(const QString& control, int key) {
  // Emptying through setFieldText is the only way to clear a read-only date from the keyboard.
  if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    setFieldText(control, QString());
    return;
  }
  // Modifier keys alone are not "a key" the user means.
  if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta) return;
  // control is always one of kDates here, so the token is never empty.
  const QString token = DateToken(control);
  RunDialog<TfrmCalendario>(this,
                            std::function<void(TfrmCalendario&)>([token](TfrmCalendario& d) { d.lblMemory()->setText(token); }));
}

// Cancelling the file dialog returns before anything else runs, leaving txtCopia and Apri as they
// were.
void TfrmAtti::btnSfogliaClick() {
  const auto chosen = platform().openFileName(kFileTitle, kFileFilter);
  if (!chosen) return;
  // The card names the file only once it is in the folder; a refused name,
  // a failed copy or No to the overwrite question keep the name it had.
  if (const auto name = CopyIntoAttachments(*chosen)) setFieldText(QStringLiteral("txtCopia"), *name);
  // Runs whether or not the copy succeeded, so Apri matches the name txtCopia holds either way.
  txtCopiaChange();
}

// txtCopia holds just the name. AttachmentPath turns it into a path, and when it yields none the
// user gets the cannot-open warning instead.
void TfrmAtti::btnApriClick() {
  const QString name = fieldText(QStringLiteral("txtCopia"));
  if (name.isEmpty()) return;
  if (const auto path = AttachmentPath(name)) {
    TMisc::OpenFile(*path);
  } else {
    ShowWarning(attachmsg::kCannotOpen);
  }
}

// Only the name in txtCopia is cleared. Nothing here deletes the file from the attachments folder.
void TfrmAtti::btnCancellaClick() {
  setFieldText(QStringLiteral("txtCopia"), QString());
  txtCopiaChange();
}

// Commands are registered under kDeedCard, whose factory builds a TfrmAtti. That is what makes the
// static_cast in deed valid for the cards these commands receive.
void RegisterDeedForms() {
  RegisterGlobalForm(kDeedCard, [] { return new TfrmAtti; });
  const auto deed = [](RecordCard& card) -> TfrmAtti& { return static_cast<TfrmAtti&>(card); };
  SetCardCommand(kDeedCard, QStringLiteral("btnCancella"), [deed](RecordCard& card) { deed(card).btnCancellaClick(); });
  // "atti" is the same token the card spec and the Trova command use.
  SetCardCommand(kDeedCard, QStringLiteral("impContratto"),
                 [](RecordCard& card) { OpenPropertyPicker(&card, QStringLiteral("atti")); });
  SetCardCommand(kDeedCard, QStringLiteral("File"), [](RecordCard& card) { OpenAttachments(card, QStringLiteral("atti")); });
  // The "atti" in lblMemory matches the {"atti", LoadDeed} entry of DeedPickerSpec, which loads
  // the chosen deed back into this card.
  SetCardCommand(kDeedCard, QStringLiteral("Trova"), [](RecordCard& card) {
    RunDialog<TfrmTrovaAtti>(&card, std::function<void(TfrmTrovaAtti&)>(
                                        [](TfrmTrovaAtti& d) { d.lblMemory()->setText(QStringLiteral("atti")); }));
  });
  SetCardCommand(kDeedCard, QStringLiteral("DaRegistrare"),
                 [](RecordCard& card) { RunDialog<TfrmDaRegistrare>(&card, std::function<void(TfrmDaRegistrare&)>()); });
  SetCardCommand(kDeedCard, QStringLiteral("Esporta"),
                 [](RecordCard& card) { RunDialog<TfrmExpAtti>(&card, std::function<void(TfrmExpAtti&)>()); });
}

// The print dialog reads the card's fields itself, through the global frmAtti, when Stampa is
// pressed.
void TfrmAtti::cmdStampaClick() { RunDialog<TfrmStampaAtto>(this, std::function<void(TfrmStampaAtto&)>()); }

}  // namespace domarel::deeds
