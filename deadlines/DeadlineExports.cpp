/*
 * Builds the column layout, help text and export specs for the deadline lists, plus the text key
 * that orders them. Three views share one spec shape from ViewSpec: imminent deadlines, one day's
 * deadlines and one month's deadlines. In each view, lists() chooses which records of the year
 * file appear and archivePath() picks that file. The last column is filled by
 * AppendDeadlineSortKey rather than a template, and afterFill sorts the grid on it. The year
 * export reuses the columns without the key and takes its file from a label on the scheduler form.
 */
#include "DeadlineExports.h"

#include "DeadlinePage.h"
#include "DeadlineRules.h"

#include "registries/Exports.h"
#include "common/Clock.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"

#include <algorithm>

namespace domarel {
namespace {

// The columns of the deadline lists, declared once: the views show all
// twenty, the year export the first nineteen. The grid and the file differ
// in the widths of four columns.
const std::vector<ExportColumn>& DeadlineColumns() {
  // Built once on first call and returned by reference, so every spec and the year-export copy
  // share one definition. The last entry has an empty template; its text comes from
  // DeadlineView::appendCellText.
  static const std::vector<ExportColumn> columns = {
      {"colData", "Data scadenza", 150, true, "{lblData}", "Data scadenza", 150},
      {"colOraApp", "Ora appuntamento", 150, true, "{lblOra}", "Ora appuntamento", 150},
      {"colConducente", "Cognome e nome Conduttore", 250, true, "{txtConducente}", "Cognome e nome Conduttore", 250},
      {"colCodFisc", "Codice fiscale", 180, true, "{txtCodFisc}", "Codice fiscale", 200},
      {"colRecapito", "Recapito preferenziale", 250, true, "{txtRecapito}", "Recapito preferenziale", 250},
      {"colVeicolo", "Descrizione immobile", 300, true, "{txtVeicolo}", "Descrizione immobile", 300},
      {"colMarca", "Comune di ubicazione", 250, true, "{txtMarca}", "Comune di ubicazione", 250},
      {"colModello", "Indirizzo", 250, true, "{txtModello}", "Indirizzo", 250},
      {"colColore", "Inizio locazione", 150, true, "{txtColore}", "Inizio locazione", 150},
      {"colAlimentazione", "Fine locazione", 150, true, "{txtAlimentazione}", "Fine locazione", 150},
      {"colTarga", "Codice ID contratto", 250, true, "{txtTarga}", "Codice ID contratto", 250},
      {"colManutenzione", "Cognome e nome Locatore", 250, true, "{txtManutenzione}", "Cognome e nome Locatore", 250},
      {"colDettagli", "Causale scadenza", 300, true, "{txtDettagli}", "Causale scadenza", 300},
      {"colOfficina", "Modalit\u00e0 di pagamento", 300, true, "{txtOfficina}", "Modalit\u00e0 di pagamento", 300},
      {"colCosto", "Importo in euro", 180, true, "{txtCosto}", "Importo in euro", 200},
      {"colContatto", "Estremi ricevuta", 250, true, "{txtContatto}", "Estremi ricevuta", 250},
      {"colDaConfermare", "Appuntamento da confermare", 200, true, "{chkDaConfermare}", "Appuntamento da confermare",
       250},
      {"colEffettuata", "Pagamento effettuato", 200, true, "{chkEffettuata}", "Pagamento effettuato", 250},
      {"colNote", "Note", 300, true, "{txtNote}", "Note", 300},
      {"colCodice", "Codice univoco", 150, true, "", "Codice univoco", 150},  // DeadlineSortKey
  };
  return columns;
}
// appendCellText gets zero-based indices, so the twentieth entry arrives as 19 and is matched by
// column + 1 == kSortColumn. The same 20 is passed to SortGridByColumn.
constexpr int kSortColumn = 20;  // grid column of "Codice univoco"

// Shared by all three views; the year export has its own first paragraph.
const std::vector<const char*> kViewHelp = {
    "L'elenco delle scadenze imminenti si apre con il pulsante OK della schermata iniziale dello scadenzario, "
    "che \u00e8 attivo soltanto quando esistono scadenze imminenti nell'anno in corso.",
    "L'elenco tiene conto dei giorni di preavviso indicati in ciascuna scheda: con un preavviso lungo possono "
    "comparire anche scadenze non ancora vicine.",
    "I due pulsanti posti sotto il calendario visualizzano le scadenze del giorno scelto nel calendario oppure "
    "quelle dell'intero mese a cui il giorno appartiene.",
    "Le scadenze elencate sono sempre ordinate per data e ora dell'appuntamento, qualunque sia l'ordine in cui "
    "sono state registrate.",
    "L'elenco pu\u00f2 essere esportato in un foglio di lavoro di Microsoft Excel facendo clic sulla relativa icona.",
};

// Every view gets all twenty columns, the deadline record layout and the shared help; only the
// form name, caption, file name and worksheet differ.
ExportSpec ViewSpec(const char* name, const char* caption, const char* file, const char* worksheet) {
  return ExportSpec{name,      caption, nullptr, &DeadlineRecord(), file, worksheet, DeadlineColumns(),
                    "Visualizzazione scadenze pagamenti.", kViewHelp};
}

// The year as the date dd/mm/yyyy writes it.
QString YearOf(const QDate& day) { return QStringLiteral("%1").arg(day.year(), 4, 10, QChar(u'0')); }

}  // namespace

// Wraps AppendDeadlineSortKey when the key is wanted on its own string.
QString DeadlineSortKey(const Record& deadline) {
  QString key;
  AppendDeadlineSortKey(deadline, key);
  return key;
}

// Builds month, day, hours and minutes as text, with no year, so it orders deadlines only within
// one year file, and sorting compares text. For example, date "05/03/2024", Giorno "05", Ore "09"
// and Minuti "30" give "03050930". The four field indexes are resolved once, on the first call.
void AppendDeadlineSortKey(const Record& deadline, QString& out) {
  static const int date = DeadlineRecord().require("DataScadenza"), day = DeadlineRecord().require("Giorno"),
                   hours = DeadlineRecord().require("Ore"), minutes = DeadlineRecord().require("Minuti");
  // Characters 4-5 of the trimmed date (as MidStr(date, 4, 2)), kept in place.
  const qsizetype at = out.size();
  // The date is appended first and then cut down in place, so text already in out before `at` is
  // left untouched.
  deadline.appendText(date, out);
  // Keeps the characters after index 3 of the appended date, at most two. A ten-character date
  // keeps 2 ("03" from "05/03/2024"), a four-character one keeps 1, and three or fewer keep none.
  const qsizetype kept = std::clamp<qsizetype>(out.size() - at - 3, 0, 2);
  // Copies forward and then truncates, so the month ends up at `at` and the rest of the date is
  // dropped.
  for (qsizetype i = 0; i < kept; ++i) out[at + i] = out[at + 3 + i];
  out.truncate(at + kept);
  deadline.appendText(day, out);
  deadline.appendText(hours, out);
  deadline.appendText(minutes, out);
}

// Lists a deadline whose DataScadenza matches the day written as dd/MM/yyyy; for example, 5 March
// 2024 becomes "05/03/2024".
DaySelection::DaySelection(const QDate& day)
    : date_(DeadlineRecord(), DeadlineRecord().require("DataScadenza"), day.toString(QStringLiteral("dd/MM/yyyy"))) {}

// valid_ is read while month_ is built, so it must stay declared before month_. Month 3 picks
// MonthNames()[2]. An invalid date gives an empty month name and, since QDate::year() is then 0,
// the year "0000".
MonthSelection::MonthSelection(const QDate& day)
    : valid_(day.isValid()),
      month_(DeadlineRecord(), DeadlineRecord().require("Mese"), valid_ ? MonthNames()[day.month() - 1] : QString(),
             true),
      year_(DeadlineRecord(), DeadlineRecord().require("Anno"), YearOf(day)) {}

// Each call builds a fresh selection; for many records, holding one DaySelection or MonthSelection
// avoids rebuilding it.
bool ListedOnDay(const Record& deadline, const QDate& day) { return DaySelection(day).lists(deadline); }

bool ListedInMonth(const Record& deadline, const QDate& day) { return MonthSelection(day).lists(deadline); }

// Each spec is a function-local static, built on first use and shared by every dialog that asks
// for it.
const ExportSpec& ImminentViewSpec() {
  static const ExportSpec spec =
      ViewSpec("frmExpImminenti", " Scadenze imminenti", "Scadenze_Imminenti.xls", "Scadenze imminenti");
  return spec;
}

const ExportSpec& DailyViewSpec() {
  static const ExportSpec spec =
      ViewSpec("frmExpGiornaliere", " Scadenze del giorno", "Scadenze_Giornaliere.xls", "Scadenze del giorno");
  return spec;
}

const ExportSpec& MonthlyViewSpec() {
  static const ExportSpec spec =
      ViewSpec("frmExpMensili", " Scadenze del mese", "Scadenze_Mensili.xls", "Scadenze del mese");
  return spec;
}

const ExportSpec& YearExportSpec() {
  // Drops the last column, the sort key, so the file gets nineteen columns; the help keeps the
  // shared second and third paragraphs.
  static const ExportSpec spec{
      "frmExpScadenzario",
      " Esporta archivio Scadenzario pagamenti",
      nullptr,
      &DeadlineRecord(),
      "Scadenzario_Pagamenti.xls",
      "Scadenzario pagamenti",
      std::vector<ExportColumn>(DeadlineColumns().begin(), DeadlineColumns().end() - 1),
      "Esportazione archivio Scadenzario pagamenti in Microsoft Excel.",
      {
          "Il pulsante Esporta archivio consente di esportare tutte le schede delle scadenze registrate in un anno "
          "solare in un foglio di lavoro di Microsoft Excel, che potr\u00e0 essere aperto con qualsiasi software in "
          "grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
          kExportHelpSecond,
          kExportHelpThird,
      },
  };
  return spec;
}

DeadlineView::DeadlineView(QWidget* owner, const ExportSpec& spec, const QDate& day)
    : ExportDialog(owner, spec), day_(day) {}

// Only the key column is filled here; every other column goes through the base dialog's template
// text.
void DeadlineView::appendCellText(int column, const Record& record, QString& out) const {
  if (column + 1 == kSortColumn)
    AppendDeadlineSortKey(record, out);
  else
    ExportDialog::appendCellText(column, record, out);
}

// Runs after the grid is filled, so rows appear in key order whatever order the file holds them
// in.
void DeadlineView::afterFill() { SortGridByColumn(*grid(), kSortColumn); }

std::optional<QString> DeadlineView::archivePath() const {
  // A year outside four digits gives no file: nothing is listed, nothing made.
  return DeadlineFile(YearOf(day_));
}

// Returns the date selected in the calendar of the global frmScadenzario form.
QDate PickedDeadlineDay() {
  return Global<TfrmScadenzario>(QStringLiteral("frmScadenzario")).calAppuntamenti->selectedDate();
}

// The day is fixed to Today() at construction, and it also picks the year file through
// archivePath.
TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : DeadlineView(owner, ImminentViewSpec(), Today()) {}

// Imminence is judged against the day fixed at construction, not the current time.
bool TfrmExpImminenti::lists(const Record& record) const { return IsImminentDeadline(record, day_); }

// Both views delegate to their selection_ member.
bool TfrmExpGiornaliere::lists(const Record& record) const { return selection_.lists(record); }

bool TfrmExpMensili::lists(const Record& record) const { return selection_.lists(record); }

// Unlike the views, the file is the trimmed path shown in the scheduler form's lblFile, not one
// derived from a date.
std::optional<QString> TfrmExpScadenzario::archivePath() const {
  return Trim(Global<TfrmScadenzario>(QStringLiteral("frmScadenzario")).lblFile->text());
}

}  // namespace domarel
