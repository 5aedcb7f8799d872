/*
 * Builds the list dialogs of a payment card from a PaymentListsConfig and registers them as the
 * card's Trova, Sospese, RiepAnnuale, RiepMensile and RiepTrimestrale commands. The picker specs
 * are built once for each configuration and kind and kept for the life of the program. Before
 * showing its dialog, each command sets the archive path to the card's trimmed lblFile; the
 * summaries also copy the card's year. UnpaidListDialog fills its list on show with the records
 * whose paid flag is kNo. PeriodSummaryDialog lists one period's records with their total, at once
 * on show for the annual summary and on Visualizza for the monthly and quarterly ones.
 */
#include "PaymentLists.h"

#include "PaymentCard.h"
#include "Receipts.h"

#include "common/ArchiveFile.h"
#include "common/Cp1252.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"
#include "shell/HelpWindows.h"
#include "ui/RecordCard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace domarel {
namespace {

// The title of the help window, shared by the help tiles of all three summaries.
constexpr char kSummaryHelpTopic[] = "Riepilogo avvisi di pagamento e ricevute di affitto.";

QString SummaryHelpText() {
  return JoinHelpParagraphs({
      QStringLiteral("I riepiloghi mensili, trimestrali e annuali delle ricevute d'affitto e degli avvisi di pagamento "
                     "si aprono con i pulsanti contrassegnati dalle lettere M, T e A della scheda."),
      QStringLiteral("Scelto il tipo di riepilogo, selezionare un mese o un trimestre dell'anno dell'archivio aperto "
                     "(nessuna scelta per il riepilogo annuale) e premere Visualizza: l'elenco mostra tutti i "
                     "documenti del periodo con il totale in calce."),
      QStringLiteral("Per trovare un documento nell'elenco scrivere una parola nella casella di ricerca in alto, per "
                     "esempio il nome del Conduttore, e premere Trova; premendo di nuovo Trova si passa al documento "
                     "successivo dello stesso Conduttore."),
      QStringLiteral("Il pulsante \"Stampa riepilogo\" stampa il riepilogo visualizzato."),
  });
}

// Plain text format, so text that looks like markup is shown as typed.
QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  return l;
}

QFont Bold(int size) {
  QFont f(QStringLiteral("Verdana"), size);
  f.setBold(true);
  return f;
}

// Letters A-Z in lower case, every other character as it is.
QString LowerAscii(const QString& text) {
  // Only ASCII letters are changed, so accented letters stay as they are. For example "MARZO"
  // becomes "marzo" for the summary heading.
  QString out = text;
  for (QChar& ch : out)
    if (ch >= u'A' && ch <= u'Z') ch = QChar(ch.unicode() + 32);
  return out;
}

// The entries of the period drop-downs, and their names in a title.
const QStringList& MonthEntries() {
  // The position in this list plus one is the month number that btnVisualizzaClick passes to the
  // period.
  static const QStringList m = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  return m;
}
// Four entries of three months each, the first being "GENNAIO, FEBBRAIO, MARZO". The list is
// rebuilt on every call.
QStringList QuarterEntries() {
  QStringList q;
  for (int i = 0; i < 12; i += 3) q << MonthEntries().mid(i, 3).join(QStringLiteral(", "));
  return q;
}

// The specs live as long as the program; one per configuration.
template <typename Make>
const PickerSpec& Cached(const void* key, int kind, Make make) {
  // The key is an address and a kind: 0 is search and 1 is unpaid, both keyed by the config; 2 is
  // a summary, keyed by its SummaryTexts, so the three summaries of one config get three specs.
  // The specs are never freed, so the references handed out stay valid.
  static std::map<std::pair<const void*, int>, std::unique_ptr<PickerSpec>> specs;
  auto& slot = specs[{key, kind}];
  // make runs only when the slot is new; later calls return the spec built the first time.
  if (!slot) slot = std::make_unique<PickerSpec>(make());
  return *slot;
}

// A picker's line of a document: the one the section's format writes.
std::function<QString(const Record&)> LineOf(const PaymentListsConfig& c) { return std::cref(c.lineFormat()); }

// A list-only picker with no search criteria, no title and no record commands. It shows its count
// in panInfo using the config's summaryCount text and prints under the caption "Stampa riepilogo".
const PickerSpec& SummarySpec(const PaymentListsConfig& c, const SummaryTexts& t) {
  return Cached(&t, 2, [&] {
    PickerSpec s{t.name, t.caption, "", c.layout, {}, LineOf(c), "", {}};
    s.list.fileOrder = true;
    s.list.listOnly = true;
    s.list.countLabel = "panInfo";
    s.list.countText = c.summaryCount;
    s.list.loads = false;
    s.list.printCaption = "Stampa riepilogo";
    s.list.closeName = "btnEsci";
    s.list.closeCaption = "Esci";
    s.list.emptyListInformation = true;
    s.list.enterToTrova = false;
    s.list.itemWidth = 1400;
    return s;
  });
}

// An unchecked cast: every card page passed to RegisterPaymentLists must be a PaymentCard.
PaymentCard& CardOf(RecordCard& card) { return static_cast<PaymentCard&>(card); }

}  // namespace

// A line is the prefix, then "number del date" in one fixed-width group, the tenant's surname and
// name in a second group, "C.F." with the 16-character fiscal code, the first reason in its own
// width, and finally "Tot. €" with the total. The widths come from the spec.
ListLineFormat PaymentLineFormat(const ListLineSpec& spec) {
  std::vector<ListLinePiece> pieces = {
      Literal(spec.prefix),
      FixedGroup(spec.numberWidth, {Whole(spec.numberField), Literal(" del "), Whole("Data")}),
      Literal("  "),
      FixedGroup(spec.nameWidth, {Whole("CognomeCon01"), Literal(" "), Whole("NomeCon01")}),
      Literal("  C.F. "),
      Fixed("CodFiscCon01", 16),
      Literal("  "),
      Fixed("Causale01", spec.reasonWidth),
  };
  // The due label and field go in only when the spec names a due field, and they sit just before
  // the total.
  if (spec.dueField) pieces.insert(pieces.end(), {Literal(spec.dueLabel), Fixed(spec.dueField, spec.dueWidth)});
  pieces.insert(pieces.end(), {Literal("  Tot. \u20ac "), Whole(spec.totalField)});
  return ListLineFormat(*spec.layout, pieces);
}

// Built once; ReceiptListLine and every receipt picker share this format.
const ListLineFormat& ReceiptLineFormat() {
  static const ListLineFormat format =
      PaymentLineFormat({&ReceiptRecord(), "Ric. n. ", "NumRic", "TotRicevuta", 25, 30, 45});
  return format;
}

QString ReceiptListLine(const Record& r) { return ReceiptLineFormat().build(r); }

// Built once, and referenced for the life of the program by the commands registered with it. In
// each search criterion the last name is the first control of the next criterion, and the last
// criterion leads back to txtNumRic, so the ten form one ring. summaryCount and unreadableNote
// take their number at %1.
const PaymentListsConfig& ReceiptListsConfig() {
  static const PaymentListsConfig config{
      "frmRicevute",
      &ReceiptRecord(),
      "Data",
      "TotRicevuta",
      "Saldata",
      &ReceiptLineFormat,
      &ShowReceiptRecord,
      "ricevute",
      "frmTrovaRicevute",
      " Trova ricevute in archivio",
      "Riepilogo ricevute d'affitto emesse",
      {{
          {"txtNumRic", "RICEVUTA N.", "effCampo01", "NumRic", "txtData"},
          {"txtData", "Data emissione (gg/mm/aaaa):", "effCampo02", "Data", "txtImmobile"},
          {"txtImmobile", "Descrizione unit\u00e0 immobiliare locata:", "effCampo09", "Immobile", "txtNote"},
          {"txtNote", "Note:", "effCampo10", "Note", "txtCognomeLoc01"},
          {"txtCognomeLoc01", "Cognome Locatore:", "effCampo05", "CognomeLoc01", "txtCodFiscLoc01"},
          {"txtCodFiscLoc01", "Codice fiscale Locatore:", "effCampo06", "CodFiscLoc01", "txtCognomeCon01"},
          {"txtCognomeCon01", "Cognome Conduttore:", "effCampo07", "CognomeCon01", "txtCodFiscCon01"},
          {"txtCodFiscCon01", "Codice fiscale Conduttore:", "effCampo08", "CodFiscCon01", "txtDataStipula"},
          {"txtDataStipula", "Data stipula contratto (gg/mm/aaaa):", "effCampo03", "DataStipula", "txtCodContratto"},
          {"txtCodContratto", "Codice identificativo contratto:", "effCampo04", "CodContratto", "txtNumRic"},
      }},
      "frmSospeseRic",
      " Riepilogo affitti non saldati",
      "Riepilogo affitti non saldati",
      {"frmRiepAnnualeRic", " Domarel 4.0 - Riepilogo annuale ricevute emesse", Period::Kind::Year,
       "Ricevute emesse nell'anno solare.", "Ricevute emesse nell'anno "},
      {"frmRiepMensileRic", " Domarel 4.0 - Riepilogo mensile ricevute emesse", Period::Kind::Month,
       "Ricevute emesse nel mese.", "Ricevute emesse nel mese di "},
      {"frmRiepTrimestraleRic", " Domarel 4.0 - Riepilogo trimestrale ricevute emesse", Period::Kind::Quarter,
       "Ricevute emesse nel trimestre.", "Ricevute emesse nel trimestre di "},
      "Il presente riepilogo contiene %1 ricevute.",
      "Attenzione: %1 ricevute con data o totale illeggibile non sono comprese nel riepilogo.",
  };
  return config;
}

// Kind 0 of the cache. The one record command sits under the config's token and passes the chosen
// record and its number to showRecord.
const PickerSpec& SearchSpec(const PaymentListsConfig& c) {
  return Cached(&c, 0, [&] {
    PickerSpec s{c.searchName, c.searchCaption, "", c.layout, c.criteria, LineOf(c), c.searchTitle,
                 {{c.token, [show = c.showRecord](const Record& r, qint64 n) { show(r, n); }}}};
    s.list.fileOrder = true;
    return s;
  });
}

const PickerSpec& UnpaidSpec(const PaymentListsConfig& c) {
  return Cached(&c, 1, [&] {
    // The same record command as the search, but with no token.
    PickerSpec s{c.unpaidName, c.unpaidCaption, "", c.layout, {}, LineOf(c), c.unpaidTitle,
                 {{nullptr, [show = c.showRecord](const Record& r, qint64 n) { show(r, n); }}}};
    s.list.fileOrder = true;
    s.list.listOnly = true;
    s.list.countLabel = nullptr;
    return s;
  });
}

UnpaidListDialog::UnpaidListDialog(QWidget* owner, const PaymentListsConfig& config)
    : PickerDialog(owner, UnpaidSpec(config)), config_(config) {}

// The list is filled before the base showEvent, so the dialog opens with it in place. If the
// archive fails, an error is shown, the list is left as it was and the dialog still opens.
void UnpaidListDialog::showEvent(QShowEvent* event) {
  // The flag, trimmed, compared on its stored bytes.
  const FieldEquals unpaid(*config_.layout, config_.layout->require(config_.paidField), kNo);
  try {
    setListed(ListArchive(
        archivePath(), [&unpaid](const Record& r) { return unpaid.in(r); }, config_.lineFormat()));
  } catch (const ArchiveError&) {
    ShowError(msg::kArchiveFailure);
  }
  PickerDialog::showEvent(event);
}

// Adds the heading, the count and total line, and the period selection panel to the picker's
// pages. lblAnno starts as "ANNO"; the command that runs the dialog replaces it with the card's
// year.
PeriodSummaryDialog::PeriodSummaryDialog(QWidget* owner, const PaymentListsConfig& config, const SummaryTexts& texts)
    : PickerDialog(owner, SummarySpec(config, texts)), config_(config), texts_(texts) {
  // The summary heading, above the list.
  auto* lblTipologia = Label(QStringLiteral("lblTipologia"), QStringLiteral("Tipologia riepilogo:"), panContainer);
  lblTipologia->setFont(Bold(12));
  lblTipologia->setStyleSheet(QStringLiteral("color: white; background: #2f4f6f; padding: 4px;"));
  titTipologia = Label(QStringLiteral("titTipologia"), QString::fromUtf8(texts.designType), panContainer);
  titTipologia->setFont(Bold(12));
  auto* imgGuida = PageTile(QStringLiteral("imgGuida"), QStringLiteral("help"), panContainer);
  resultTop()->addWidget(lblTipologia);
  resultTop()->addWidget(titTipologia, 1);
  resultTop()->addWidget(imgGuida);
  // The total, under the count.
  panInfo = countLabel();
  StyleStatusLine(panInfo);
  panInfo->setText(QString::fromUtf8(config.summaryCount).arg(0));
  auto* infTotale = Label(QStringLiteral("infTotale"), QStringLiteral("TOTALE:"), panContainer);
  infTotale->setFont(Bold(12));
  lblTotale = Label(QStringLiteral("lblTotale"), QStringLiteral("0,00"), panContainer);
  lblTotale->setFont(Bold(12));
  lblTotale->setStyleSheet(QStringLiteral("color: maroon;"));
  resultFoot()->addStretch();
  resultFoot()->addWidget(infTotale);
  resultFoot()->addWidget(lblTotale);

  // The selection panel of the monthly and quarterly summaries.
  panSelezione = new QWidget(panAvvio);
  panSelezione->setObjectName(QStringLiteral("panSelezione"));
  auto* holder = new QVBoxLayout(panAvvio);
  holder->addStretch();
  holder->addWidget(panSelezione, 0, Qt::AlignHCenter);
  holder->addStretch();
  auto* grid = new QGridLayout(panSelezione);
  const bool monthly = texts.kind == Period::Kind::Month;
  auto* lblApri = Label(QStringLiteral("lblApri"),
                        monthly ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
                        panSelezione);
  lblApri->setFont(QFont(QStringLiteral("Verdana"), 11));
  lblAnno = Label(QStringLiteral("lblAnno"), QStringLiteral("ANNO"), panSelezione);
  lblAnno->setFont(Bold(14));
  grid->addWidget(lblApri, 0, 0, 1, 3);
  // Only the monthly and quarterly summaries get the drop-down, Visualizza and the exit and help
  // tiles. For the annual one cboSelezione is never created here, and btnVisualizzaClick checks
  // for that.
  if (texts.kind != Period::Kind::Year) {
    cboSelezione = new QComboBox(panSelezione);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    cboSelezione->addItems(monthly ? MonthEntries() : QuarterEntries());
    cboSelezione->setFont(Bold(11));
    btnVisualizza = NamedButton(QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"), panSelezione);
    auto* icoEsci = PageTile(QStringLiteral("icoEsci"), QStringLiteral("exit"), panSelezione);
    auto* icoGuida = PageTile(QStringLiteral("icoGuida"), QStringLiteral("help"), panSelezione);
    grid->addWidget(cboSelezione, 1, 0);
    grid->addWidget(lblAnno, 1, 1);
    grid->addWidget(btnVisualizza, 1, 2);
    grid->addWidget(icoGuida, 2, 1, Qt::AlignRight);
    grid->addWidget(icoEsci, 2, 2, Qt::AlignRight);
    connect(btnVisualizza, &QPushButton::clicked, this, Safe([this] { btnVisualizzaClick(); }));
    connect(icoEsci, &ClickLabel::clicked, this, &QDialog::close);
    connect(icoGuida, &ClickLabel::clicked, this,
            Safe([this] { ShowHelp(this, QString::fromUtf8(kSummaryHelpTopic), SummaryHelpText()); }));
    // The monthly and quarterly summaries open on the selection page; the annual one keeps the
    // picker's current page.
    panels()->setCurrentWidget(panAvvio);
  } else {
    lblApri->hide();
    lblAnno->hide();
  }
  connect(imgGuida, &ClickLabel::clicked, this,
          Safe([this] { ShowHelp(this, QString::fromUtf8(kSummaryHelpTopic), SummaryHelpText()); }));
  FillScreen(*this);  // full screen, as the pages
}

// The base runs first. The annual summary is then built straight away, while the other two reset
// the drop-down to its first entry only while still on the selection page.
void PeriodSummaryDialog::showEvent(QShowEvent* event) {
  PickerDialog::showEvent(event);
  if (texts_.kind == Period::Kind::Year) {
    btnVisualizzaClick();
  } else if (panels()->currentWidget() == panAvvio) {
    cboSelezione->setCurrentIndex(0);
  }
}

// Clears the remembered search text for this dialog's name and the search box, so Trova starts
// again at the top of the new list.
void PeriodSummaryDialog::btnVisualizzaClick() {
  LastSearchText(objectName()).clear();
  txtTrova->setTextQuietly(QString());
  lblTotale->setText(QStringLiteral("0,00"));
  const QString year = Trim(lblAnno->text());
  // A year that is not four digits is passed as -1.
  Period period{texts_.kind, IsFourDigitYear(year) ? year.toInt() : -1, 0};
  QString entry;
  if (cboSelezione) {
    // Month and quarter numbers start at 1: January, and the first quarter, are index 0 plus one.
    period.index = cboSelezione->currentIndex() + 1;
    entry = LowerAscii(Trim(cboSelezione->currentText())) + u' ';
  }
  PeriodSummary summary;
  try {
    const DatedTotalFields fields{config_.layout->require(config_.dateField), config_.layout->require(config_.totalField)};
    // An archive failure shows the error and returns, leaving the page, list and heading as they
    // were, with the total already reset to "0,00".
    summary = SummarisePeriod(archivePath(), fields, period, config_.lineFormat());
  } catch (const ArchiveError&) {
    ShowError(msg::kArchiveFailure);
    return;
  }
  // The heading changes only if some record had a readable date. A monthly March summary reads
  // typePrefix + "marzo " + the year; otherwise the heading keeps its earlier text.
  if (summary.anyDated) titTipologia->setText(QString::fromUtf8(texts_.typePrefix) + entry + year);
  const bool any = !summary.listed.empty();
  setListed(std::move(summary.listed));
  if (any) lstRecords->setCurrentRow(0);
  lblTotale->setText(SummaryTotalText(summary.total));
  // Records with an unreadable date or total are counted apart. The note is added to the count
  // line and also shown as a warning.
  if (summary.unreadable > 0) {
    const QString note = QString::fromUtf8(config_.unreadableNote).arg(summary.unreadable);
    panInfo->setText(panInfo->text() + u' ' + note);
    ShowWarning(note);
  }
  panels()->setCurrentWidget(panContainer);
  txtTrova->setFocus();
}

QString PeriodSummaryDialog::printTitle() const {
  return QStringLiteral("Tipologia riepilogo: ") + Trim(titTipologia->text());
}

// The printout is the listed lines, then a rule of 26 dashes and the total.
QStringList PeriodSummaryDialog::printLines() const {
  QStringList out = lines();
  out << QString(26, u'-') << QStringLiteral("TOTALE:       ") + Trim(lblTotale->text());
  return out;
}

// The commands capture config by reference, so config must outlive them, as the static
// ReceiptListsConfig does. Each command reads the card's lblFile when it runs, not at
// registration.
void RegisterPaymentLists(const PaymentListsConfig& config) {
  const QString card = QString::fromLatin1(config.cardPage);
  const auto yearFile = [](RecordCard& c) { return Trim(CardOf(c).lblFile->text()); };
  SetCardCommand(card, QStringLiteral("Trova"), [&config, yearFile](RecordCard& c) {
    RunDialog<PickerDialog>(&c, std::function<void(PickerDialog&)>([&](PickerDialog& d) {
                              d.setArchivePath(yearFile(c));
                              // The search picker also gets the config's token in its memory
                              // label.
                              d.lblMemory()->setText(QString::fromLatin1(config.token));
                            }),
                            SearchSpec(config));
  });
  SetCardCommand(card, QStringLiteral("Sospese"), [&config, yearFile](RecordCard& c) {
    RunDialog<UnpaidListDialog>(
        &c, std::function<void(UnpaidListDialog&)>([&](UnpaidListDialog& d) { d.setArchivePath(yearFile(c)); }), config);
  });
  const std::pair<const char*, const SummaryTexts*> summaries[] = {
      {"RiepAnnuale", &config.annual}, {"RiepMensile", &config.monthly}, {"RiepTrimestrale", &config.quarterly}};
  for (const auto& [command, texts] : summaries) {
    // texts points into config, so it lives as long as config does.
    SetCardCommand(card, QString::fromLatin1(command), [&config, texts = texts, yearFile](RecordCard& c) {
      RunDialog<PeriodSummaryDialog>(&c, std::function<void(PeriodSummaryDialog&)>([&](PeriodSummaryDialog& d) {
                                       d.setArchivePath(yearFile(c));
                                       // The year comes from the card, trimmed; btnVisualizzaClick
                                       // reads it back from this label.
                                       SetControlText(d.lblAnno, Trim(CardOf(c).lblAnno->text()));
                                     }),
                                     config, *texts);
    });
  }
}

}  // namespace domarel
