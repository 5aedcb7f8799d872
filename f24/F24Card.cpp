/*
 * Builds the F24 ELIDE payment card: one static CardSpec declares its fields, rows, field buttons,
 * headings, toolbar and save checks, and the card class adds the amount handling. The three amount
 * edits accept digits and the comma; typing in either item amount empties the balance, and leaving
 * an amount completes its text. The balance is recomputed before each save, after an import that
 * changes the first amount, and before the print texts are taken. While a card exists its
 * printTexts is the F24CardSource the print dialogs read, and its destructor clears that source.
 * RegisterF24Forms registers the card's factory and the commands the spec names.
 */
#include "F24Card.h"

#include "common/Clock.h"
#include "F24Data.h"
#include "F24Dialogs.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"
#include "properties/PropertyPicker.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QPainter>

namespace domarel::f24 {
namespace {

// Sample text that sizes the three amount edits: twelve digits, a comma and two.
constexpr char kAmountSample[] = "000000000000,00";
constexpr char kTaxCodeHint[] = "Importa i dati dalla Tabella dei Codici Tributo.";
constexpr char kDateInvalid[] =
    "la data %1 indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario indicare una data valida "
    "nel formato gg/mm/anno.";

// The two item amounts and the balance; only the first two empty the balance when typed in.
const char* const kAmounts[] = {"txtImporto01", "txtImporto02", "txtTotale"};

// Today's date as day, month and four-digit year, e.g. 9 March 2025 gives "09/03/2025".
QString TodayText() { return domarel::Today().toString(QStringLiteral("dd/MM/yyyy")); }

// The sex picture beside its field: a man and a woman, drawn as tall as
// the field.
QPixmap SexPicture(int height) {
  // Drawn on a grid 34 by 30 units and scaled to the height: a height of 21 gives a pixmap
  // qRound(23.8) = 24 wide, scale 0.7.
  QPixmap pixmap(qRound(height * 34 / 30.0), height);
  // Transparent so only the two figures cover what is behind the label.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(height / 30.0, height / 30.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1F, 0x4E, 0x8C));
  p.drawEllipse(QPointF(9, 6), 4, 4);
  p.drawRoundedRect(QRectF(5, 11, 8, 11), 2, 2);
  p.drawRect(QRectF(6, 21, 2.5, 8));
  p.drawRect(QRectF(9.5, 21, 2.5, 8));
  p.setBrush(QColor(0xC0, 0x39, 0x5A));
  p.drawEllipse(QPointF(25, 6), 4, 4);
  p.drawPolygon(QPolygonF({QPointF(25, 10), QPointF(31, 23), QPointF(19, 23)}));
  p.drawRect(QRectF(22, 23, 2.5, 6));
  p.drawRect(QRectF(25.5, 23, 2.5, 6));
  return pixmap;
}

}  // namespace

// Built once on first call and then shared by every card; the lambdas give the edit presets: upper
// trims and upper-cases as typed, year accepts digits only and is sized by "0000", amount is
// right-aligned and sized by kAmountSample.
const CardSpec& F24CardSpec() {
  using K = KeyRule;
  using T = TypedRule;
  const auto upper = [](const char* control, const char* caption, Qt::Alignment align = Qt::AlignLeft) {
    return CardEdit{control, caption, K::None, T::TrimUpper, -1, false, align};
  };
  const auto centred = [](const char* control, const char* caption, const char* sample) {
    return CardEdit{control, caption, K::None, T::Nothing, -1, false, Qt::AlignHCenter, nullptr, sample};
  };
  const auto year = [](const char* control, const char* caption) {
    return CardEdit{control, caption, K::Digits, T::Nothing, -1, false, Qt::AlignHCenter, nullptr, "0000"};
  };
  const auto amount = [](const char* control, const char* caption) {
    return CardEdit{control, caption, K::None, T::Nothing, -1, false, Qt::AlignRight, nullptr, kAmountSample};
  };
  // The checks run in listed order: the payment date must be given and must be a real date as
  // typed, while the birth date may stay empty but otherwise must exist.
  static const CardSpec spec{
      "frmModello_F24_Elide",
      " Domarel 4.0 - Compilazione e stampa Modello F24 ELIDE",
      "panModello",
      kF24ElideFile,
      &F24ElideRecord(),
      {
          {"txtDelegato", "DELEGA IRREVOCABILE A:"},
          {"txtAgenzia", "AGENZIA:"},
          upper("txtProvAg", "PROV.", Qt::AlignHCenter),
          upper("txtCodFiscCont", "Codice Fiscale:"),
          {"txtCognomeCont", "Cognome, denominazione o Ragione Sociale:"},
          {"txtNomeCont", "Nome:"},
          centred("txtDataNasc", "Data di nascita (gg/mm/aaaa):", kDateSample),
          upper("txtSesso", "Sesso:", Qt::AlignHCenter),
          {"txtComuneNasc", "Comune (o Stato estero) di nascita:"},
          upper("txtProvNasc", "Prov.", Qt::AlignHCenter),
          {"txtComuneDom", "Comune di domicilio fiscale:"},
          upper("txtProvDom", "Prov.", Qt::AlignHCenter),
          {"txtViaDom", "Via e numero civico:"},
          upper("txtCodFiscCoob", "Codice Fiscale del Coobbligato:"),
          upper("txtIdentificativo", "Codice identificativo:", Qt::AlignHCenter),
          upper("txtTipo01", "Tipo:", Qt::AlignHCenter),
          upper("txtElementi01", "Elementi identificativi:"),
          upper("txtCodice01", "Codice:", Qt::AlignHCenter),
          year("txtAnnoRif01", "Anno riferimento:"),
          amount("txtImporto01", "Importi a debito versati:"),
          upper("txtTipo02", "Tipo:", Qt::AlignHCenter),
          upper("txtElementi02", "Elementi identificativi:"),
          upper("txtCodice02", "Codice:", Qt::AlignHCenter),
          year("txtAnnoRif02", "Anno riferimento:"),
          amount("txtImporto02", "Importi a debito versati:"),
          centred("txtData", "DATA VERSAMENTO:", kDateSample),
          amount("txtTotale", "SALDO FINALE IN  EURO:"),
      },
      {
          {"icoAgenzia", "icoModF24"},
          {"txtDelegato", "txtAgenzia", "txtProvAg", "lblTesoreria"},
          {"icoContribuente"},
          {"txtCodFiscCont", "btnCodFiscCont", "txtCognomeCont", "txtNomeCont"},
          {"txtDataNasc", "txtSesso", "icoSesso", "txtComuneNasc", "txtProvNasc"},
          {"txtComuneDom", "txtProvDom", "txtViaDom"},
          {"txtCodFiscCoob", "btnCodFiscCoob", "txtIdentificativo"},
          {"icoErario"},
          {"txtTipo01", "txtElementi01", "txtCodice01", "impCodice01", "txtAnnoRif01", "txtImporto01"},
          {"txtTipo02", "txtElementi02", "txtCodice02", "impCodice02", "txtAnnoRif02", "txtImporto02"},
          {"txtData", "impData", "cmdCalcola", "txtTotale"},
      },
      {
          {"btnCodFiscCont", "txtCodFiscCont", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"btnCodFiscCoob", "txtCodFiscCoob", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
          {"impCodice01", nullptr, FieldButtonKind::Import, kTaxCodeHint, "import"},
          {"impCodice02", nullptr, FieldButtonKind::Import, kTaxCodeHint, "import"},
          {"impData", nullptr, FieldButtonKind::Import, "Inserisci la data corrente.", "today"},
          {"cmdCalcola", nullptr, FieldButtonKind::Import, "Calcola il saldo finale.", nullptr, "Calcola"},
      },
      "txtCognomeCont",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome o la ragione sociale del contribuente.",
      "f24",
      "Gestione Modello F24 ELIDE.",
      {
          "Il Modello F24 ELIDE (versamenti con elementi identificativi) \u00e8 il modulo con cui si pagano l'imposta "
          "di registro, l'imposta di bollo e gli altri tributi legati ai contratti di locazione; dal 2015 ha preso il "
          "posto del vecchio Modello F23 per il versamento delle imposte sulle locazioni.",
          "La schermata di lavoro riproduce i campi del modello ufficiale. I dati possono essere digitati a mano "
          "oppure importati dall'archivio degli immobili con il pulsante Importa dati: il locatore diventa il "
          "contribuente, il primo conduttore il coobbligato, e vengono ripresi il codice del contratto e l'imposta "
          "di registro.",
          "Le piccole frecce accanto ai campi del codice tributo aprono la Tabella dei Codici Tributo, da cui si "
          "sceglie il codice con un doppio clic; le immagini accanto ai due codici fiscali ne controllano la "
          "correttezza.",
          "Il saldo finale viene calcolato automaticamente al momento del salvataggio della scheda, oppure in "
          "qualsiasi momento premendo il pulsante Calcola.",
          "Nella sezione del contribuente vanno indicati codice fiscale, dati anagrafici e domicilio fiscale di chi "
          "paga; se a pagare \u00e8 l'altra parte del contratto, nel campo del coobbligato si indica il suo codice "
          "fiscale con il codice identificativo 63. Nella sezione Erario ed altro si indicano, per ogni voce, il tipo "
          "(F per le locazioni), gli elementi identificativi (il codice di 17 caratteri con cui il contratto \u00e8 "
          "stato registrato), il codice tributo, l'anno di riferimento e l'importo dovuto; in fondo si trovano la "
          "data del versamento, lo spazio per la firma e il saldo finale.",
          "Il pulsante Trova consente di ottenere riepiloghi dei versamenti in archivio utilizzando pi\u00f9 criteri "
          "di ricerca contemporaneamente, ad esempio il contribuente, il codice del contratto o l'anno di "
          "riferimento.",
          "La stampa produce le tre copie del modello su normali fogli A4, riproducendo fedelmente il modello "
          "ufficiale: due per la banca o l'ufficio postale e una per chi paga. Il modello pu\u00f2 anche essere "
          "visualizzato in anteprima o salvato in un file PDF.",
      },
      "",
      "Modello_F24_ELIDE.pdf",
      {},
      false,
      {},
      {
          {"icoAgenzia", "MODELLO DI PAGAMENTO UNIFICATO"},
          {"icoModF24", "Mod. F24 Versamenti con elementi identificativi"},
          {"lblTesoreria", "PER L'ACCREDITO ALLA TESORERIA COMPETENTE"},
          {"icoContribuente", "CONTRIBUENTE"},
          {"icoSesso", ""},
          {"icoErario", "SEZIONE ERARIO ED ALTRO"},
      },
      nullptr,
      {
          {"Nuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
          {"Salva", "Salva o aggiorna la scheda corrente."},
          {"Trova", "Trova una scheda in archivio."},
          {"", nullptr},
          {"Importa", "Importa i dati dall'archivio degli immobili."},
          {"", nullptr},
          {"Anteprima", "Visualizza l'anteprima di stampa del documento corrente."},
          {"Stampa", "Stampa su carta il documento corrente."},
          {"PDF", "Esporta il documento corrente in un file PDF."},
          {"", nullptr},
          {"Primo", "Visualizza la prima scheda in archivio."},
          {"Indietro", "Visualizza la scheda precedente in archivio."},
          {"@", nullptr},
          {"Avanti", "Visualizza la scheda successiva in archivio."},
          {"Ultimo", "Visualizza l'ultima scheda in archivio."},
          {"", nullptr},
          {"Excel", "Esporta le schede in archivio in un file di Microsoft Excel."},
          {"", nullptr},
          {"Guida", "Visualizza la pagina della guida in linea sensibile al contesto."},
          {"", nullptr},
          {"Esci", "Esci dalla schermata di lavoro corrente."},
      },
      {
          {"txtData", CardCheckKind::Required,
           "Attenzione: per salvare la scheda \u00e8 necessario indicare la data del versamento."},
          {"txtData", CardCheckKind::ValidDateAsTyped,
           "Attenzione: la data di versamento indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 "
           "necessario indicare una data valida nel formato gg/mm/anno."},
          {"txtDataNasc", CardCheckKind::EmptyOrValidDate,
           "Attenzione: la data di nascita indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario "
           "indicare una data valida nel formato gg/mm/anno."},
      },
  };
  return spec;
}

TfrmModello_F24_Elide::TfrmModello_F24_Elide() : RecordCard(F24CardSpec()) {
  // The pictures of the form's headings: its words on strips of our own.
  const auto strip = [this](const char* name, const char* style) {
    // A heading the form lacks is skipped; the height is fixed at its hint plus 2 pixels so the
    // strip does not stretch vertically.
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) {
      label->setStyleSheet(QString::fromLatin1(style));
      label->setFixedHeight(label->sizeHint().height() + 2);
      label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
  };
  strip("icoAgenzia", "QLabel { color: #1F4E8C; font: bold 11pt 'Verdana'; }");
  strip("icoModF24", "QLabel { color: #1F4E8C; font: bold 11pt 'Verdana'; }");
  strip("icoContribuente", "QLabel { background: #1F4E8C; color: white; font: bold 9pt 'Verdana'; padding: 1px 6px; }");
  strip("icoErario", "QLabel { background: #1F4E8C; color: white; font: bold 9pt 'Verdana'; padding: 1px 6px; }");
  strip("lblTesoreria", "QLabel { color: #1F4E8C; font: bold 8pt 'Verdana'; }");
  // The picture stands on the line of the edits, as tall as they are.
  if (auto* sex = findChild<QLabel*>(QStringLiteral("icoSesso"))) sex->setPixmap(SexPicture(sex->maximumHeight()));
  // The form's name stands at the right end of its row, as on the form.
  if (auto* heading = findChild<QLabel*>(QStringLiteral("icoModF24")))
    if (QBoxLayout* line = RowOf(heading->parentWidget()->layout(), heading)) {
      // A spacer at the row's end is removed first, and a stretch is put before the heading, so
      // the heading is pushed to the right edge.
      if (QLayoutItem* end = line->itemAt(line->count() - 1); end && end->spacerItem()) delete line->takeAt(line->count() - 1);
      line->insertStretch(line->indexOf(heading), 1);
    }
  cmdCalcola = findChild<QPushButton*>(QStringLiteral("cmdCalcola"));
  // The amounts and the balance: digits and the comma; a key that changes an
  // amount's text empties the balance, a key that leaves it as it was (Enter,
  // Tab, an arrow) does not, and typing in the balance empties nothing.
  for (const char* name : kAmounts) {
    QLineEdit* edit = lineOf(name);
    std::function<void()> onTyped;
    if (QLatin1String(name) != QLatin1String("txtTotale"))
      onTyped = [this] { setFieldText(QStringLiteral("txtTotale"), QString()); };
    AmountKeyFilter(edit, QStringLiteral(","), nullptr, std::move(onTyped));
    // The card watches each amount edit to complete it on FocusOut; amountEdits_ maps the edit
    // back to its control name for setFieldText.
    edit->installEventFilter(this);
    amountEdits_[edit] = QString::fromLatin1(name);
  }
  // The lambda holds this card, which is why the destructor resets the source.
  F24CardSource() = [this] { return printTexts(); };
}

TfrmModello_F24_Elide::~TfrmModello_F24_Elide() { F24CardSource() = nullptr; }

// For a combo box it returns the combo's line edit; for any other widget that is not a QLineEdit
// it returns null.
QLineEdit* TfrmModello_F24_Elide::lineOf(const char* control) const {
  QWidget* w = field(QString::fromLatin1(control));
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

// Only a FocusOut on an amount edit is acted on, inside Guarded; every event is then passed on to
// the base filter, so nothing is consumed here.
bool TfrmModello_F24_Elide::eventFilter(QObject* watched, QEvent* event) {
  if (amountEdits_.contains(watched) && event->type() == QEvent::FocusOut)
    Guarded([this, watched] { completeAmount(static_cast<QLineEdit*>(watched)); });
  return RecordCard::eventFilter(watched, event);
}

void TfrmModello_F24_Elide::completeAmount(QLineEdit* edit) {
  // The field is rewritten only when completion changes the text, so an amount already complete
  // causes no write.
  const QString done = CompleteAmount(edit->text());
  if (done != edit->text()) setFieldText(amountEdits_.value(edit), done);
}

// An amount that still has the focus is completed here, because no FocusOut has reached it yet;
// the FocusOut caused by the move to txtDelegato then finds nothing to change.
void TfrmModello_F24_Elide::leaveField() {
  if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()); focused && amountEdits_.contains(focused))
    completeAmount(focused);
  FocusInView(field(QStringLiteral("txtDelegato")));
}

void TfrmModello_F24_Elide::cmdCalcolaClick() {
  // The balance comes from the two amounts' texts; when they cannot be converted, the result's
  // text is still written and the focus goes to the balance.
  const Balance balance = FinalBalance(lineOf("txtImporto01")->text(), lineOf("txtImporto02")->text());
  setFieldText(QStringLiteral("txtTotale"), balance.text);
  if (!balance.converted) FocusInView(field(QStringLiteral("txtTotale")));
}

// Completing the amounts before computing makes the saved balance follow the texts as saved.
void TfrmModello_F24_Elide::beforeSave() {
  leaveField();
  cmdCalcolaClick();
}

void TfrmModello_F24_Elide::cmdNuovoClick() {
  try {
    // Any exception while emptying the card is swallowed, and the payment date is then today's.
    clearForm();
    setFieldText(QStringLiteral("txtData"), TodayText());
    FocusInView(field(QStringLiteral("txtDelegato")));
  } catch (...) {
    // Emptying the card never reports anything.
  }
}

void TfrmModello_F24_Elide::cmdImportaClick() {
  // The first amount is remembered so the balance is recomputed only when the import changed it.
  const QString before = lineOf("txtImporto01")->text();
  OpenPropertyPicker(this, QStringLiteral("f24"));
  // The registration tax may have changed: the balance follows it.
  if (lineOf("txtImporto01")->text() != before) cmdCalcolaClick();
}

F24CardTexts TfrmModello_F24_Elide::printTexts() {
  leaveField();
  // With both amounts empty nothing is completed or computed, so an empty card prints with its
  // balance as it stands.
  if (!Trim(lineOf("txtImporto01")->text()).isEmpty() || !Trim(lineOf("txtImporto02")->text()).isEmpty()) {
    for (const char* name : {"txtImporto01", "txtImporto02"}) completeAmount(lineOf(name));
    cmdCalcolaClick();
  }
  F24CardTexts texts;
  // One text per field of the F24 ELIDE record, keyed by control name, taken after the amounts and
  // balance are settled.
  for (const FieldSpec& f : F24ElideRecord().fields())
    texts.insert(QString::fromLatin1(f.control), lineOf(f.control)->text());
  return texts;
}

void TfrmModello_F24_Elide::cmdStampaClick() { RunDialog<TfrmStampaElide>(this, std::function<void(TfrmStampaElide&)>()); }

void TfrmModello_F24_Elide::cmdAnteprimaClick() {
  RunDialog<TfrmAnteprimaF24>(this, std::function<void(TfrmAnteprimaF24&)>());
}

void TfrmModello_F24_Elide::cmdPDFClick() { RunDialog<TfrmCrea_PDF_F24>(this, std::function<void(TfrmCrea_PDF_F24&)>()); }

// Card commands are bound by name to this card's methods; the card cast assumes kF24Card always
// builds a TfrmModello_F24_Elide, as the factory here does.
void RegisterF24Forms() {
  RegisterGlobalForm(kF24Card, [] { return new TfrmModello_F24_Elide; });
  const auto f24 = [](RecordCard& card) -> TfrmModello_F24_Elide& { return static_cast<TfrmModello_F24_Elide&>(card); };
  SetCardCommand(kF24Card, QStringLiteral("cmdCalcola"), [f24](RecordCard& card) { f24(card).cmdCalcolaClick(); });
  SetCardCommand(kF24Card, QStringLiteral("Importa"), [f24](RecordCard& card) { f24(card).cmdImportaClick(); });
  SetCardCommand(kF24Card, QStringLiteral("impData"),
                 [](RecordCard& card) { card.setFieldText(QStringLiteral("txtData"), TodayText()); });
  // Each tax code button opens the table with its own token in lblMemory, "f24_codice01" for
  // impCodice01 and "f24_codice02" for impCodice02.
  for (const char* line : {"01", "02"}) {
    const QString token = QStringLiteral("f24_codice") + QString::fromLatin1(line);
    SetCardCommand(kF24Card, QStringLiteral("impCodice") + QString::fromLatin1(line), [token](RecordCard& card) {
      RunDialog<TfrmCodici_Tributo>(&card, std::function<void(TfrmCodici_Tributo&)>(
                                               [token](TfrmCodici_Tributo& d) { d.lblMemory()->setText(token); }));
    });
  }
  // The search dialog is given the token "f24" in lblMemory before it runs.
  SetCardCommand(kF24Card, QStringLiteral("Trova"), [](RecordCard& card) {
    RunDialog<TfrmTrovaF24>(&card, std::function<void(TfrmTrovaF24&)>(
                                       [](TfrmTrovaF24& d) { d.lblMemory()->setText(QStringLiteral("f24")); }));
  });
  SetCardCommand(kF24Card, QStringLiteral("Excel"),
                 [](RecordCard& card) { RunDialog<TfrmExpF24>(&card, std::function<void(TfrmExpF24&)>()); });
}

}  // namespace domarel::f24
