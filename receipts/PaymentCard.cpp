/*
 * Builds the record card shared by the payment documents. A PaymentDocument becomes a CardSpec
 * (edits, buttons, rows, checks, command bar) held in PaymentCardConfig. PaymentCard then adds a
 * grid of eight reason/amount lines, the ISTAT row, the total, the amount in words with its cents,
 * and the paid box. Every amount field has a key filter that clears the total while typing and
 * completes its text on focus-out through CompleteAmountText. Nuovo proposes a document number
 * from the numbering start and the year file's record count. Stampa and Anteprima go through
 * beforeSave, which commits the edited amount and recomputes the total through
 * ComputePaymentTotal.
 */
#include "PaymentCard.h"

#include "common/Clock.h"
#include "PaymentAmounts.h"
#include "ReceiptsHelp.h"
#include "common/ArchiveFile.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "properties/PropertyPicker.h"
#include "ui/Artwork.h"
#include "common/TMisc.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

#include <string_view>

namespace domarel {
namespace {

const QString kIstatPercentMissing = QStringLiteral(
    "Attenzione: per effettuare l'aggiornamento ISTAT \u00e8 necessario inserire un valore in percentuale.");
const QString kIstatRentMissing = QStringLiteral(
    "Attenzione: per effettuare l'aggiornamento ISTAT \u00e8 necessario specificare l'importo del canone di "
    "locazione.");
// The consumer-price revaluation page of the national statistics institute.
const char kRevaluationPage[] = "https://rivaluta.istat.it/";

// These hidden labels carry the card's state rather than anything for the user: the year file
// path, the year, the numbering start and the total without ISTAT.
QLabel* HiddenLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->hide();
  return label;
}

// A bold Verdana at 11 points, used for the total, the words, the cents and the paid box. The due
// date field uses a 12-point copy of it.
QFont FieldFont() {
  QFont f(QStringLiteral("Verdana"), 11);
  f.setBold(true);
  return f;
}

}  // namespace

namespace {

constexpr char kImportReason[] = "Importa i dati dalla tabella delle causali di pagamento.";
constexpr char kAmountTooLong[] =
    "Attenzione: l'importo indicato \u00e8 troppo lungo per essere archiviato (al massimo 10 caratteri).\n\r\n\r"
    "Per poter salvare la scheda \u00e8 necessario correggerlo.";

// A function-local static, so the list's address stays valid for as long as txtBollo's CardEdit
// points at it. clearForm puts the first sentence into the field.
const QStringList& StampDutySentences() {
  static const QStringList sentences = {
      QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."),
      QStringLiteral("Esente da imposta di bollo ai sensi della Tabella B del DPR 26/10/1972, n. 642, art. 27-bis.")};
  return sentences;
}

// The command bar of the payment cards: the words in order (an empty word
// starts a new frame, "@" places the record number), each with the
// document's own hint.
std::vector<CardCommandSpec> PaymentCommandBar(const std::vector<CardCommandSpec>& hints) {
  // Empty words split the bar into frames, and "@" marks where the record number goes, between
  // Indietro and Avanti.
  static const char* const kWords[] = {"Nuovo",  "Salva",    "Trova",       "Sospese",         "Importa",
                                       "",       "Anteprima", "Stampa",     "",                "Primo",
                                       "Indietro", "@",       "Avanti",     "Ultimo",          "",
                                       "Numerazione", "Esporta", "RiepMensile", "RiepTrimestrale", "RiepAnnuale",
                                       "",       "Guida",    "Esci"};
  std::vector<CardCommandSpec> bar;
  for (const char* word : kWords) {
    const char* hint = nullptr;
    // Every hint is scanned without breaking, so if two hints share a word the last one wins. A
    // word with no hint gets nullptr.
    for (const CardCommandSpec& h : hints)
      if (std::string_view(h.word) == word) hint = h.hint;
    bar.push_back({word, hint});
  }
  return bar;
}

// Assembles the whole CardSpec from the document description. The order of the edits and of the
// checks is the order they are handed to the card.
CardSpec PaymentCardSpec(const PaymentDocument& d) {
  using K = KeyRule;
  using T = TypedRule;
  // Amount edits have no caption, are right-aligned and are sized from kAmountSample.
  const auto amount = [](const char* control) {
    return CardEdit{control, "", K::None, T::Nothing, -1, false, Qt::AlignRight, nullptr, kAmountSample};
  };
  const auto centred = [](const char* control, const char* caption, const char* sample = nullptr) {
    return CardEdit{control, caption, K::None, T::Nothing, -1, false, Qt::AlignHCenter, nullptr, sample};
  };
  std::vector<CardEdit> edits = {
      centred(d.numberControl, d.numberCaption),
      centred("txtData", "Data emissione:", kDateSample),
      {"txtUfficioTer", "Ufficio territoriale:"},
      centred("txtDataStipula", "Data stipula:", kDateSample),
      centred("txtDataReg", "Data registrazione:", kDateSample),
      {"txtCodContratto", "Codice identificativo del contratto:"},
      {"txtDurataCon", "Durata contratto:"},
  };
  std::vector<const char*> contractRow = {"txtCodContratto", "txtDurataCon"};
  // The due date exists only for documents that name a dueControl. It is then added both as an
  // edit and at the end of the contract row.
  if (d.dueControl) {
    edits.push_back(centred(d.dueControl, d.dueCaption));
    contractRow.push_back(d.dueControl);
  }
  edits.insert(edits.end(), {
                                {"txtCognomeLoc01", "Cognome Locatore:"},
                                {"txtNomeLoc01", "Nome Locatore:"},
                                {"txtCodFiscLoc01", "Cod. Fiscale Locatore:", K::None, T::TrimUpper},
                                {"txtCognomeCon01", "Cognome Conduttore:"},
                                {"txtNomeCon01", "Nome Conduttore:"},
                                {"txtCodFiscCon01", "Cod. Fiscale Conduttore:", K::None, T::TrimUpper},
                                {"txtImmobile", "Descrizione unit\u00e0 immobiliare locata:"},
                                {"txtNote", "Note:"},
                            });
  // The payment lines: reason and amount, the ISTAT pair after line 1.
  for (int n = 1; n <= 8; ++n) {
    static const char* const kReasons[] = {"txtCausale01", "txtCausale02", "txtCausale03", "txtCausale04",
                                           "txtCausale05", "txtCausale06", "txtCausale07", "txtCausale08"};
    static const char* const kAmounts[] = {"txtImporto01", "txtImporto02", "txtImporto03", "txtImporto04",
                                           "txtImporto05", "txtImporto06", "txtImporto07", "txtImporto08"};
    edits.push_back({kReasons[n - 1], ""});
    edits.push_back(amount(kAmounts[n - 1]));
    if (n == 1) {
      edits.push_back(amount("txtPercIstat"));
      edits.push_back(amount("txtIstat"));
    }
  }
  edits.push_back({"txtBollo", "Bollo:", K::None, T::Nothing, -1, false, Qt::AlignLeft, &StampDutySentences()});

  std::vector<CardButton> buttons = {
      {"impOggi", nullptr, FieldButtonKind::Import, "Inserisci la data corrente.", "today"},
      {"btnLogo", nullptr, FieldButtonKind::Import, "Carica il logo del Locatore.", "logo"},
      {"btnCodFiscLoc01", "txtCodFiscLoc01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
      {"btnCodFiscCon01", "txtCodFiscCon01", FieldButtonKind::TaxCode, "Controlla il codice fiscale."},
  };
  for (const char* mag : {"impMag01", "impMag02", "impMag03", "impMag04", "impMag05", "impMag06", "impMag07", "impMag08"})
    buttons.push_back({mag, nullptr, FieldButtonKind::Import, kImportReason});

  std::vector<CardCheck> checks = {
      {"txtCognomeCon01", CardCheckKind::Required,
       "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Conduttore."},
      {d.numberControl, CardCheckKind::Required, d.missingNumber},
      {"txtData", CardCheckKind::Required, d.missingDate},
      {"txtData", CardCheckKind::ValidDate,
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario "
       "indicare una data valida nel formato gg/mm/anno."},
  };
  // Each of the ten amount fields gets a Fits check carrying the ten-character message.
  for (const char* name : PaymentCard::AmountFields()) checks.push_back({name, CardCheckKind::Fits, kAmountTooLong});
  checks.push_back({d.totalControl, CardCheckKind::Fits, d.totalTooLong});
  checks.push_back({"txtImpLettere", CardCheckKind::Fits,
                    "Attenzione: l'importo in lettere \u00e8 troppo lungo per essere archiviato (al massimo 250 "
                    "caratteri).\n\r\n\rPer poter salvare la scheda \u00e8 necessario ridurre gli importi."});
  checks.push_back({"txtCents", CardCheckKind::Fits,
                    "Attenzione: i centesimi del totale non sono due cifre.\n\r\n\rPer poter salvare la scheda "
                    "\u00e8 necessario ricalcolare il totale."});

  // A positional aggregate: each value must stay in the slot of the CardSpec member it fills.
  return CardSpec{
      d.section.cardPage,
      d.designCaption,
      d.panel,
      nullptr,  // the year file is named by lblFile
      d.layout,
      std::move(edits),
      {
          {d.numberControl, "txtData", "impOggi", "txtUfficioTer", "txtDataStipula", "txtDataReg"},
          contractRow,
          {"txtCognomeLoc01", "btnLogo", "txtNomeLoc01", "txtCodFiscLoc01", "btnCodFiscLoc01"},
          {"txtCognomeCon01", "txtNomeCon01", "txtCodFiscCon01", "btnCodFiscCon01"},
          {"txtImmobile", "txtNote"},
      },
      std::move(buttons),
      "txtCognomeLoc01",
      "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Locatore.",
      d.importToken,
      kReceiptsHelpTopic,
      ReceiptsHelpParagraphs(),
      d.sheetTitle,
      d.pdfFile,
      {},
      false,
      {},
      {},
      nullptr,
      PaymentCommandBar(d.hints),
      std::move(checks),
  };
}

}  // namespace

// The CardSpec is built once here and stored in the config, which the card then reads through
// config_.
PaymentCardConfig::PaymentCardConfig(const PaymentDocument& d)
    : section(d.section),
      card(PaymentCardSpec(d)),
      numberControl(d.numberControl),
      totalControl(d.totalControl),
      importToken(d.importToken),
      paidCaption(d.paidCaption),
      paidHint(d.paidHint),
      totalHint(d.totalHint),
      gradientTop(d.gradientTop),
      dueControl(d.dueControl) {}

// The nine amounts that ComputePaymentTotal expects, with txtPercIstat inserted at index 1.
// cmdCalcolaClick skips that entry to get back to nine.
const std::array<const char*, 10>& PaymentCard::AmountFields() {
  static const std::array<const char*, 10> fields = {"txtImporto01", "txtPercIstat", "txtIstat",     "txtImporto02",
                                                     "txtImporto03", "txtImporto04", "txtImporto05", "txtImporto06",
                                                     "txtImporto07", "txtImporto08"};
  return fields;
}

// The order matters. The hidden labels and the focus sink come first, then the grid that creates
// the total and the word fields. clearForm runs last so that it can already reach the total field.
PaymentCard::PaymentCard(const PaymentCardConfig& config) : RecordCard(config.card), config_(config) {
  setPageTop(QColor::fromRgba(config.gradientTop));

  lblFile = HiddenLabel(this, "lblFile", "");
  lblAnno = HiddenLabel(this, "lblAnno", "");
  lblInizio = HiddenLabel(this, "lblInizio", "1");
  txtTotImporti = HiddenLabel(this, "txtTotImporti", "0,00");
  // Salva takes the focus here, so that the field being edited is left first.
  // Only Salva gives it the focus: Tab passes it by, as the user never sees it.
  focusSink_ = new QWidget(this);
  focusSink_->setObjectName(QStringLiteral("ctlFuoco"));
  focusSink_->setFocusPolicy(Qt::NoFocus);
  // The sink stays a one-pixel widget at the top-left corner. Its NoFocus policy keeps Tab away
  // from it, while setFocus still reaches it.
  focusSink_->setGeometry(0, 0, 1, 1);
  buildPaymentSection();
  if (config.dueControl) {
    // The due date stands out: a larger edit under the page's one crimson caption.
    QFont large = FieldFont();
    large.setPointSize(12);
    field(QString::fromLatin1(config.dueControl))->setFont(large);
    // mid(3) drops the "txt" prefix, so a control named "txtAbc" looks for a caption label named
    // "lblAbcCaption".
    const QString name = QString::fromLatin1(config.dueControl).mid(3);
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lbl") + name + QStringLiteral("Caption"))) {
      QPalette pal = caption->palette();
      pal.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
      caption->setPalette(pal);
    }
  }
  clearForm();
}

// Returns a drop-down's own line edit or the plain line edit itself. Any other widget gives null.
QLineEdit* PaymentCard::lineOf(const char* control) const {
  QWidget* w = field(QString::fromLatin1(control));
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

void PaymentCard::buildPaymentSection() {
  // The panel's layout is taken to be a QVBoxLayout. The grid is later inserted before its last
  // item.
  auto* panel = findChild<QWidget*>(QString::fromLatin1(config_.card.panel));
  auto* outer = static_cast<QVBoxLayout*>(panel->layout());
  const QFont font = FieldFont();
  const QFontMetrics metrics(font);
  // The amount fields keep the width that shows ten digits whole (the card
  // sizes them from their sample); the total takes the same.
  const int amountWidth = WidthToShow(field(QStringLiteral("txtImporto01")), QString::fromLatin1(kAmountSample));

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->setColumnStretch(0, 1);
  grid->setColumnMinimumWidth(3, 18);
  grid->setColumnStretch(4, 1);
  const auto caption = [panel](const QString& text, const QString& name) {
    auto* l = new QLabel(text, panel);
    l->setObjectName(name);
    return l;
  };
  for (int side = 0; side < 2; ++side) {
    grid->addWidget(caption(QStringLiteral("Causale:"), QStringLiteral("lblCausale%1").arg(side + 1)), 0, side * 4);
    grid->addWidget(caption(QStringLiteral("Importo:"), QStringLiteral("lblImporto%1").arg(side + 1)), 0, side * 4 + 2);
  }
  // Lines 1-4 on the left with the ISTAT row after line 1, lines 5-8 on the right.
  const int rowOf[8] = {1, 3, 4, 5, 1, 2, 3, 4};
  for (int n = 1; n <= 8; ++n) {
    // Each side uses three columns: the reason at column, the import button at column+1 and the
    // amount at column+2. Column 3 is the 18-pixel gap between the two sides.
    const int column = n <= 4 ? 0 : 4;
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    grid->addWidget(field(QStringLiteral("txtCausale") + nn), rowOf[n - 1], column);
    // Import buttons are looked up by name, and a line whose button is missing simply gets none.
    if (auto* mag = findChild<QWidget*>(QStringLiteral("impMag") + nn)) grid->addWidget(mag, rowOf[n - 1], column + 1);
    QWidget* amount = field(QStringLiteral("txtImporto") + nn);
    grid->addWidget(amount, rowOf[n - 1], column + 2);
  }
  // The ISTAT row: percentage, link, "Calcola >>", and the ISTAT amount in the amount column.
  auto* istat = new QHBoxLayout;
  istat->setSpacing(6);
  istat->addWidget(caption(QStringLiteral("ISTAT:"), QStringLiteral("lblIstat")));
  QWidget* percent = field(QStringLiteral("txtPercIstat"));
  istat->addWidget(percent);
  istat->addWidget(caption(QStringLiteral("%"), QStringLiteral("lblPercento")));
  webIstat = new ClickLabel(QStringLiteral("webIstat"), panel);
  webIstat->setPixmap(SmallIcon(QStringLiteral("web"), 22));
  setHint(webIstat, QStringLiteral("Collegati al sito dell'Istat per calcolare le rivalutazioni monetarie in base "
                                   "all'indice dei prezzi al consumo."));
  connect(webIstat, &ClickLabel::clicked, this, Safe([] { TMisc::Open(QUrl(QString::fromLatin1(kRevaluationPage))); }));
  istat->addWidget(webIstat);
  istat->addStretch();
  cmdIstat = NamedButton(QStringLiteral("cmdIstat"), QStringLiteral("Calcola >>"), panel);
  setHint(cmdIstat, QStringLiteral("Aggiorna l'importo della rata mensile in base all'indice ISTAT."));
  connect(cmdIstat, &QPushButton::clicked, this, Safe([this] { cmdIstatClick(); }));
  istat->addWidget(cmdIstat);
  // The ISTAT controls span columns 0 and 1 of row 2, and the ISTAT amount sits at column 2, under
  // the left amounts.
  grid->addLayout(istat, 2, 0, 1, 2);
  QWidget* istatAmount = field(QStringLiteral("txtIstat"));
  grid->addWidget(istatAmount, 2, 2);
  // The total under the right column.
  auto* total = new QHBoxLayout;
  total->addStretch();
  cmdCalcola = NamedButton(QStringLiteral("cmdCalcola"), QStringLiteral("Calcola totale >>"), panel);
  setHint(cmdCalcola, QString::fromUtf8(config_.totalHint));
  connect(cmdCalcola, &QPushButton::clicked, this, Safe([this] { cmdCalcolaClick(); }));
  total->addWidget(cmdCalcola);
  grid->addLayout(total, 5, 4, 1, 2);
  auto* totalLabel = new QLabel(QStringLiteral("0,00"), panel);
  totalLabel->setObjectName(QString::fromLatin1(config_.totalControl));
  totalLabel->setFont(font);
  totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  totalLabel->setFixedWidth(amountWidth);
  totalLabel->setStyleSheet(QStringLiteral("QLabel { border-top: 2px solid #4f6d8f; padding-right: 4px; }"));
  // Registering the label as a field lets setFieldText and the Fits check reach it by
  // totalControl's name.
  addField(totalLabel->objectName(), totalLabel);
  grid->addWidget(totalLabel, 5, 6);

  // Stamp duty, the amount in words and the cents, the paid box.
  auto* bollo = new QHBoxLayout;
  bollo->addWidget(caption(QStringLiteral("Bollo:"), QStringLiteral("lblBollo")));
  bollo->addWidget(field(QStringLiteral("txtBollo")), 1);
  grid->addLayout(bollo, 6, 0, 1, 7);
  auto* words = new QHBoxLayout;
  words->addWidget(caption(QStringLiteral("Euro:"), QStringLiteral("lblEuro")));
  QWidget* previous = lineOf("txtBollo");
  // The limits of 250 and 2 match the Fits messages for words and cents. Both edits are read-only
  // and are filled only by cmdCalcolaClick.
  for (const auto& [name, limit] : {std::pair{"txtImpLettere", 250}, std::pair{"txtCents", 2}}) {
    auto* edit = new TEdit(QString::fromLatin1(name), panel);
    edit->setTypingLimit(limit);
    edit->setReadOnly(true);
    edit->setFont(font);
    // name + 3 skips the "txt" prefix, giving effImpLettere and effCents.
    new HighlightFrame(edit, QStringLiteral("eff") + QString::fromLatin1(name + 3), QColor(0xF5, 0xC5, 0x18));
    addField(edit->objectName(), edit);
    if (limit == 2) {
      words->addWidget(caption(QStringLiteral("/"), QStringLiteral("lblBarra")));
      edit->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("000")) + 16);
      edit->setAlignment(Qt::AlignCenter);
      words->addWidget(edit);
    } else {
      words->addWidget(edit, 1);
    }
    // The tab chain runs on from txtBollo's line edit through the words and then the cents.
    QWidget::setTabOrder(previous, edit);
    previous = edit;
  }
  chkSaldata = qobject_cast<QCheckBox*>(field(QStringLiteral("chkSaldata")));
  chkSaldata->setText(QString::fromUtf8(config_.paidCaption));
  chkSaldata->setFont(font);
  setHint(chkSaldata, QString::fromUtf8(config_.paidHint));
  words->addSpacing(18);
  words->addWidget(chkSaldata);
  grid->addLayout(words, 7, 0, 1, 7);
  outer->insertLayout(outer->count() - 1, grid);

  // Tab order: "Calcola totale >>" between line 8 and the stamp duty; after
  // the stamp duty the words, the cents, "Calcola >>" and the paid box.
  QWidget::setTabOrder(field(QStringLiteral("txtImporto08")), cmdCalcola);
  QWidget::setTabOrder(cmdCalcola, field(QStringLiteral("txtBollo")));
  QWidget::setTabOrder(lineOf("txtBollo"), field(QStringLiteral("txtImpLettere")));
  QWidget::setTabOrder(field(QStringLiteral("txtImpLettere")), field(QStringLiteral("txtCents")));
  QWidget::setTabOrder(field(QStringLiteral("txtCents")), cmdIstat);
  QWidget::setTabOrder(cmdIstat, chkSaldata);

  // The amount fields: their key rule and their completion on leaving.
  for (const char* name : AmountFields()) {
    QLineEdit* edit = lineOf(name);
    const bool percentage = QLatin1String(name) == QLatin1String("txtPercIstat");
    // Only a comma and a minus sign are accepted besides the rule's keys. Typing into any amount
    // resets the total, and typing into the percentage also empties the ISTAT amount.
    AmountKeyFilter(edit, QStringLiteral(",-"), nullptr, [this, percentage] { resetTotal(percentage); });
    // The filter lets eventFilter catch focus-out, and amountEdits_ marks which edits get
    // completed.
    edit->installEventFilter(this);
    amountEdits_[edit] = QString::fromLatin1(name);
  }
}

bool PaymentCard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && amountEdits_.contains(watched))
    Guarded([this, watched] { completeAmount(static_cast<QLineEdit*>(watched)); });
  return RecordCard::eventFilter(watched, event);
}

void PaymentCard::completeAmount(QLineEdit* edit) {
  const QString done = CompleteAmountText(edit->text());
  // Every amount edit is taken to be a TEdit, and its text is rewritten only when completion
  // changes it. For example, "650" becomes "650,00".
  if (done != edit->text()) static_cast<TEdit*>(edit)->setTextQuietly(done);
}

// txtTotImporti is not reset here, so it keeps its last computed value until the next total.
void PaymentCard::resetTotal(bool istatToo) {
  setFieldText(QString::fromLatin1(config_.totalControl), QStringLiteral("0,00"));
  setFieldText(QStringLiteral("txtImpLettere"), QString());
  setFieldText(QStringLiteral("txtCents"), QString());
  if (istatToo) setFieldText(QStringLiteral("txtIstat"), QString());
}

// The path must be the program folder, then exactly four digits, then the section's extension. Any
// other path, including an empty lblFile, gives an empty string.
QString PaymentCard::archivePath() const {
  // Only a year file of the program folder: the folder, four digits, the extension.
  const QString path = Trim(lblFile->text());
  const QString folder = ProgramFolder();
  const QString extension = QString::fromLatin1(config_.section.extension);
  if (!path.startsWith(folder) || !path.endsWith(extension)) return QString();
  const QString year = path.mid(folder.size(), path.size() - folder.size() - extension.size());
  return IsFourDigitYear(year) ? path : QString();
}

// After the base clear, the total goes back to "0,00" and every edit with a list of items gets its
// first item. txtBollo therefore starts with the stamp duty sentence.
void PaymentCard::clearForm() {
  RecordCard::clearForm();
  setFieldText(QString::fromLatin1(config_.totalControl), QStringLiteral("0,00"));
  for (const CardEdit& e : config_.card.edits)
    if (e.items && !e.items->isEmpty()) setFieldText(QString::fromLatin1(e.control), e.items->front());
}

// The start comes from the settings, with blank read as "1", and is kept in lblInizio. The year
// file is opened only to count its records. If that fails, an error is shown and the form is left
// exactly as it was.
void PaymentCard::cmdNuovoClick() {
  QString start = Trim(ReadNumberingStartText(config_.section));
  if (start.isEmpty()) start = QStringLiteral("1");
  lblInizio->setText(start);
  qint64 count = 0;
  try {
    ArchiveFile file(ArchiveFile::FullPath{archivePath()}, config_.card.layout->recordSize());
    count = file.count();
    file.close();
  } catch (const ArchiveError&) {
    ShowError(msg::kArchiveFailure);
    return;
  }
  clearForm();
  // The number is derived from the numeric start together with the count of records already in the
  // year file.
  setFieldText(QString::fromLatin1(config_.numberControl), ProposedDocumentNumber(NumberingStartValue(start), count));
  setFieldText(QStringLiteral("txtData"), Today().toString(QStringLiteral("dd/MM/yyyy")));
  FocusInView(field(QStringLiteral("txtUfficioTer")));
}

void PaymentCard::beforeSave() {
  // Leave the field being edited, so that its completion runs before the
  // values are read, even when the window is not the active one.
  if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()); focused && amountEdits_.contains(focused))
    completeAmount(focused);
  focusSink_->setFocus();
  // Recomputing here makes the total that is read match the amounts as they now stand.
  cmdCalcolaClick();
}

void PaymentCard::cmdIstatClick() {
  // Only an exactly empty text triggers the warning. A non-amount text goes on to IstatAmountText,
  // which yields "0,00".
  if (fieldText(QStringLiteral("txtPercIstat")).isEmpty()) {
    ShowWarning(kIstatPercentMissing);
    FocusInView(field(QStringLiteral("txtPercIstat")));
    return;
  }
  if (fieldText(QStringLiteral("txtImporto01")).isEmpty()) {
    ShowWarning(kIstatRentMissing);
    FocusInView(field(QStringLiteral("txtImporto01")));
    return;
  }
  // For example, 650,00 at 2 gives 650 × 2 / 100 = 13,00, rounded once to the cent.
  const auto istat =
      IstatAmountText(fieldText(QStringLiteral("txtImporto01")), fieldText(QStringLiteral("txtPercIstat")));
  // A result no amount can hold is never shown as some other value.
  setFieldText(QStringLiteral("txtIstat"), istat.value_or(QString()));
  // An overflow empties the ISTAT field and warns with the text used for amounts that are too
  // long.
  if (!istat) ShowWarning(QString::fromUtf8(kAmountTooLong));
}

void PaymentCard::cmdCalcolaClick() {
  std::array<QString, 9> amounts;
  int i = 0;
  for (const char* name : AmountFields())
    if (QLatin1String(name) != QLatin1String("txtPercIstat")) amounts[i++] = fieldText(QString::fromLatin1(name));
  const auto total = ComputePaymentTotal(amounts);
  // When any text is not an amount, only the total is reset to "0,00". The words, the cents and
  // txtTotImporti keep their previous values.
  if (!total) {
    setFieldText(QString::fromLatin1(config_.totalControl), QStringLiteral("0,00"));
    return;
  }
  // For example, 650,00 with an ISTAT amount of 13,00 gives a total of 663,00, cents "00", and
  // 650,00 without ISTAT in the hidden label.
  setFieldText(QString::fromLatin1(config_.totalControl), total->total);
  txtTotImporti->setText(total->withoutIstat);
  setFieldText(QStringLiteral("txtCents"), total->cents);
  setFieldText(QStringLiteral("txtImpLettere"), total->words);
}

void PaymentCard::cmdImportaClick() {
  // The picker fills the card's fields from a property chosen under this document's import token.
  OpenPropertyPicker(this, QString::fromLatin1(config_.importToken));
  // The instalment may have changed: the total follows it.
  cmdCalcolaClick();
}

// Print and preview read the card as Salva does: the field being edited is
// committed and the total worked out first, so a sheet never shows a stale
// or zero total.
void PaymentCard::cmdStampaClick() {
  // beforeSave commits the edited amount and recomputes the total before the generic Stampa
  // command reads the card.
  beforeSave();
  runCardCommand(QStringLiteral("Stampa"));
}

void PaymentCard::cmdAnteprimaClick() {
  beforeSave();
  runCardCommand(QStringLiteral("Anteprima"));
}

}  // namespace domarel
