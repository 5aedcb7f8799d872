/*
 * Generates fake archive records from one Mersenne Twister seeded once, so the same seed and the
 * same order of calls give the same records. fill clears a record, draws its deadline date and
 * asks valueFor for each field by name. It then patches the fields that must agree with each
 * other: the appointment time, the order of lease start and end, an F24 form's total and, through
 * completePayment, a receipt's or notice's lines and totals. setYear must come before fill for the
 * dates to fall in a year file's year, and documents_ numbers payment documents across calls.
 * WriteArchive calls fill repeatedly and streams the records' bytes to a file in chunks.
 */
#include "SyntheticRecords.h"

#include "AmountWords.h"
#include "Clock.h"
#include "Money.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace domarel {
namespace {

// Pools of names, places and texts; some entries carry accented letters or apostrophes, so the
// generated text includes characters outside ASCII, and pick reads every entry as UTF-8.
const char* const kSurnames[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                                 "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa",
                                 "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro",
                                 "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone", "D'Angelo",
                                 "Niccolò", "Serafìni", "Perù"};
const char* const kNames[] = {"Mario", "Giuseppe", "Giovanni", "Luca", "Marco", "Francesco", "Andrea", "Niccolò",
                              "Anna", "Giulia", "Francesca", "Chiara", "Sara", "Maria", "Lucia", "Elena",
                              "Paola", "Nicolò", "Ilaria", "Federica", "Mattia", "Gabriele", "Noemi", "Zoë"};
const char* const kCities[] = {"Roma", "Milano", "Napoli", "Torino", "Palermo", "Genova", "Bologna", "Firenze",
                               "Bari", "Catania", "Venezia", "Verona", "Forlì", "Cantù", "Sant'Antìoco",
                               "Reggio nell'Emilia", "Aosta", "Trento", "Perugia", "L'Aquila"};
// It has as many entries as kCities, but pick draws each list on its own, so a province never
// follows from the city chosen.
const char* const kProvinces[] = {"RM", "MI", "NA", "TO", "PA", "GE", "BO", "FI", "BA", "CT",
                                  "VE", "VR", "FC", "CO", "SU", "RE", "AO", "TN", "PG", "AQ"};
const char* const kStreets[] = {"Via Roma", "Via Garibaldi", "Corso Vittorio Emanuele", "Piazza della Libertà",
                                "Via Mazzini", "Viale dei Mille", "Via Cavour", "Largo Santa Chiara",
                                "Via XX Settembre", "Via dell'Università"};
const char* const kDocuments[] = {"Carta d'identità", "Patente di guida", "Passaporto"};
const char* const kOffices[] = {"Comune di Roma", "Prefettura di Milano", "Questura di Napoli",
                                "Motorizzazione civile di Torino"};
const char* const kNotes[] = {"Appartamento al secondo piano con cantina", "Box auto doppio",
                              "Pagamento mensile anticipato entro il giorno 5",
                              "Canone aggiornato secondo l'indice ISTAT al 75%",
                              "Deposito cauzionale di tre mensilità (€ 1.950,00)",
                              "Immobile arredato, classe energetica C", "Nessuna nota particolare",
                              "Visite su appuntamento il sabato mattina"};
// Indexed by month - 1; completePayment lowercases the name for its rent line.
const char* const kMonths[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                               "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
const char* const kReasons[] = {"Rata canone di locazione mensile", "Imposta di registro annuale",
                                "Rimborso spese condominiali", "Conguaglio riscaldamento",
                                "Appuntamento per la visita dell'immobile", "Consegna delle chiavi",
                                "Aggiornamento ISTAT del canone", "Deposito cauzionale (€ 1.950,00)"};
const char* const kPayments[] = {"Bonifico bancario", "Contanti", "Assegno bancario", "Bollettino postale",
                                 "Addebito diretto SEPA"};
const char* const kTypes[] = {"Appartamento", "Villetta", "Negozio", "Ufficio", "Box", "Magazzino"};
const char* const kBanks[] = {"Banca Popolare di Sondrio", "Poste Italiane S.p.A.", "Cassa di Risparmio di Forlì",
                              "Banca Nazionale del Lavoro", "Credito Emiliano", "Banca di Credito Cooperativo"};
const char* const kTaxCodes[] = {"1500", "1501", "1502", "1503", "1504", "1505", "1506", "1507", "A135"};
// The lines of a payment document after the rent.
const char* const kCharges[] = {"Rimborso spese condominiali", "Conguaglio riscaldamento",
                                "Quota imposta di registro a carico del Conduttore", "Rimborso consumi acqua",
                                "Spese di pulizia delle scale"};

// A case-sensitive substring test: "Cognome" does not contain "Nome", while "Importo01" contains
// both "Importo" and "Imp".
bool Has(const char* name, const char* part) { return std::string_view(name).find(part) != std::string_view::npos; }

}  // namespace

// year_ starts as the year of Today(), and yearFile_ stays false until setYear, so date() spreads
// ordinary dates over 1940-2026.
SyntheticRecords::SyntheticRecords(std::uint32_t seed) : rng_(seed), year_(Today().year()) {}

// Gives n random decimal digits, leading zeros included; an n of 0 or less gives the empty string.
// Each digit takes one draw from rng_.
QString SyntheticRecords::digits(int n) {
  QString out;
  for (int i = 0; i < n; ++i) out += QChar(u'0' + number(0, 9));
  return out;
}

// Any day of year_: in a leap year daysInYear is 366, so the offset runs 0-365 and 31/12 can be
// reached.
QDate SyntheticRecords::dayOfYear() {
  const QDate first(year_, 1, 1);
  return first.addDays(number(0, first.daysInYear() - 1));
}

// A year file keeps every date inside its year. Otherwise day, month and year are drawn
// separately, and the table gives February 28 days, so no day past a month's end (such as 30/02)
// is ever produced.
QString SyntheticRecords::date() {
  if (yearFile_) return dayOfYear().toString(QStringLiteral("dd/MM/yyyy"));
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int month = number(1, 12);
  return QStringLiteral("%1/%2/%3")
      .arg(number(1, kDays[month - 1]), 2, 10, QChar(u'0'))
      .arg(month, 2, 10, QChar(u'0'))
      .arg(number(1940, 2026));
}

// Money text with a comma and two-digit cents: draws of 137 and 5 give "137,05".
QString SyntheticRecords::amount(int lowEuros, int highEuros) {
  return QStringLiteral("%1,%2").arg(number(lowEuros, highEuros)).arg(number(0, 99), 2, 10, QChar(u'0'));
}

// The first rule that matches wins, so the order matters: exact names come first, then substring
// rules, and any name left unmatched gets a note. "Importo01" reaches the "Importo" rule before
// "Imp" and gets cents; "ScadeRata" matches "Scade" and becomes a date.
QString SyntheticRecords::valueFor(const FieldSpec& f) {
  const char* n = f.name;
  if (f.kind == FieldKind::YesNo) return number(0, 1) ? kYes : kNo;
  // Deadlines: the date of the record, its appointment and its texts.
  const std::string_view exact(n);
  // Day and month come from deadline_, which fill draws before this call, so Giorno, Mese and
  // DataScadenza all describe one date.
  if (exact == "Giorno") return deadline_.toString(QStringLiteral("dd"));
  if (exact == "Mese") return QString::fromUtf8(kMonths[deadline_.month() - 1]);
  // Padded to four digits, so a small year set through setYear, such as 987, reads "0987".
  if (exact == "Anno") return QString::number(year_).rightJustified(4, u'0');
  if (exact == "DataScadenza") return deadline_.toString(QStringLiteral("dd/MM/yyyy"));
  if (exact == "Ore") return QStringLiteral("%1").arg(number(8, 19), 2, 10, QChar(u'0'));
  // Quarter hours only: 0, 15, 30 or 45.
  if (exact == "Minuti") return QStringLiteral("%1").arg(number(0, 3) * 15, 2, 10, QChar(u'0'));
  // Left empty here because Ore and Minuti may come later in the layout; fill composes this field
  // after every field is set.
  if (exact == "OraAppuntamento") return QString();  // composed once hours and minutes are known
  if (exact == "GiorniPreavviso") return QString::number(number(0, 30));
  if (exact == "Conduttore" || exact == "Locatore") return pick(kSurnames) + u' ' + pick(kNames);
  if (exact == "DescrizioneImmobile") return pick(kTypes) + QStringLiteral(" in ") + pick(kStreets);
  if (exact == "Causale") return pick(kReasons);
  if (exact == "ModalitaPagamento") return pick(kPayments);
  if (exact == "Importo" || exact == "Cauzione") return amount(20, 2400);
  if (exact == "EstremiRicevuta") return QStringLiteral("Ricevuta n. %1").arg(number(1, 400));
  if (exact == "CodiceContratto") return QStringLiteral("T") + digits(3) + QStringLiteral("A") + digits(4);
  // Dates of every record: of leases, instalments and taxes due.
  if (exact == "InizioLocazione" || exact == "FineLocazione" || exact == "DurataDAL" || exact == "DurataAL" ||
      Has(n, "Scade"))
    return date();
  if (Has(n, "AnnoCostruz")) return QString::number(number(1900, 2020));
  // One record in four gets a file name (the same odds apply to Desc and Identificativo), so empty
  // optional fields also appear.
  if (Has(n, "File")) return number(0, 3) == 0 ? QStringLiteral("Contratto_%1.pdf").arg(digits(4)) : QString();
  if (Has(n, "Desc")) return number(0, 3) == 0 ? QStringLiteral("Copia firmata del contratto") : QString();
  // F24 ELIDE forms: bank and branch, the lease's payment lines.
  if (Has(n, "Delegato")) return pick(kBanks);
  if (Has(n, "Identificativo")) return number(0, 3) == 0 ? QStringLiteral("63") : QString();
  if (Has(n, "Tipo0")) return QStringLiteral("F");
  if (Has(n, "Elementi")) return QStringLiteral("T") + digits(2) + QStringLiteral("0") + digits(13);
  if (Has(n, "Codice0")) return pick(kTaxCodes);
  if (Has(n, "Anno")) return QString::number(number(2015, 2026));
  if (Has(n, "Importo")) return amount(67, 2400);
  if (Has(n, "Cognome")) return pick(kSurnames);
  if (Has(n, "Nome")) return pick(kNames);
  if (Has(n, "Sesso")) return number(0, 1) ? QStringLiteral("M") : QStringLiteral("F");
  // 16 characters: six letters, two digits, a letter from A-L, two digits, a letter, three digits
  // and a letter, each drawn at random.
  if (Has(n, "CodFisc")) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString code;
    for (int i = 0; i < 6; ++i) code += QChar::fromLatin1(kLetters[number(0, 25)]);
    code += digits(2) + QChar::fromLatin1(kLetters[number(0, 11)]) + digits(2);
    code += QChar::fromLatin1(kLetters[number(0, 25)]) + digits(3) + QChar::fromLatin1(kLetters[number(0, 25)]);
    return code;
  }
  if (Has(n, "PartitaIva")) return digits(11);
  if (Has(n, "Prov")) return pick(kProvinces);
  if (Has(n, "Data")) return date();
  if (Has(n, "Cap")) return digits(5);
  if (Has(n, "Comune") || Has(n, "Luogo") || Has(n, "Citta")) return pick(kCities);
  if (Has(n, "Via") || Has(n, "Indirizzo")) return pick(kStreets) + QStringLiteral(", ") + QString::number(number(1, 180));
  if (Has(n, "Tel") || Has(n, "Fax") || Has(n, "Recapito")) return QStringLiteral("3") + digits(2) + u' ' + digits(7);
  if (Has(n, "Email") || Has(n, "Pec")) return pick(kNames).toLower() + QStringLiteral(".") + digits(3) + QStringLiteral("@example.it");
  if (Has(n, "Cent")) return digits(2);
  // Whole euros without cents, for names holding "Imp" but not "Importo", and for rents.
  if (Has(n, "Imp") || Has(n, "Canone")) return QString::number(number(250, 2400));
  if (Has(n, "TipoDoc")) return pick(kDocuments);
  if (Has(n, "NumDoc")) return QStringLiteral("AX") + digits(7);
  if (Has(n, "EnteRil")) return pick(kOffices);
  if (Has(n, "Tipologia")) return pick(kTypes);
  if (Has(n, "Civico")) return QString::number(number(1, 250));
  return pick(kNotes);
}

// clear() comes first, so no value from the previous record survives. deadline_ is drawn before
// the loop because valueFor reads it.
void SyntheticRecords::fill(Record& record) {
  record.clear();
  deadline_ = dayOfYear();
  const auto fields = record.layout().fields();
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) record.setText(i, valueFor(fields[i]));
  const RecordLayout& layout = record.layout();
  // Composed from the values already written: Ore "09" and Minuti "45" give "09:45".
  if (const int time = layout.indexOf("OraAppuntamento"); time >= 0)
    record.setText(time, record.text("Ore") + u':' + record.text("Minuti"));
  // A lease ends after it begins.
  for (const auto& [begins, ends] : {std::pair{"InizioLocazione", "FineLocazione"}, std::pair{"DurataDAL", "DurataAL"}}) {
    // A pair is skipped unless both of its fields are in the layout.
    if (layout.indexOf(begins) < 0 || layout.indexOf(ends) < 0) continue;
    const QString first = record.text(begins), last = record.text(ends);
    const auto day = [](const QString& text) { return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")); };
    // Dates are compared as dates, not as text: as text "05/01/2001" sorts before "31/12/2000".
    // Equal dates are left as they are.
    if (day(last) < day(first)) {
      record.setText(begins, last);
      record.setText(ends, first);
    }
  }
  // A form's final balance is the sum of its two payment lines.
  if (std::string_view(record.layout().typeName()) == "F24ElideRecord") {
    record.setText("Agenzia", QStringLiteral("Filiale di ") + pick(kCities));
    // Parses "euros,cents" back to cents, with a missing part read as 0: "137,05" and "20,40" give
    // 13705 + 2040 = 15745 cents, written as "157,45".
    const auto cents = [&](const char* name) {
      const QStringList parts = record.text(name).split(u',');
      return parts.value(0).toLongLong() * 100 + parts.value(1).toLongLong();
    };
    const qint64 total = cents("Importo01") + cents("Importo02");
    record.setText("Totale", QStringLiteral("%1,%2").arg(total / 100).arg(total % 100, 2, 10, QChar(u'0')));
  }
  // A layout with an Istat field is handled as a receipt or notice, and completePayment overwrites
  // the lines valueFor filled.
  if (layout.indexOf("Istat") >= 0) completePayment(record);
}

// The layout alone decides the kind of document: a TotRicevuta field marks a receipt, otherwise it
// is a notice. The issue date is drawn afresh and is separate from deadline_.
void SyntheticRecords::completePayment(Record& record) {
  const RecordLayout& layout = record.layout();
  const bool receipt = layout.indexOf("TotRicevuta") >= 0;
  const QDate issued = dayOfYear();
  // The count runs across every fill of this generator and starts at 1.
  record.setText(receipt ? "NumRic" : "NumAvv", QString::number(++documents_));
  record.setText("Data", issued.toString(QStringLiteral("dd/MM/yyyy")));
  if (layout.indexOf("ScadeRata") >= 0) {
    // The instalment falls due within a month of the notice, in its year.
    const QDate due = std::min(issued.addDays(number(0, 30)), QDate(issued.year(), 12, 31));
    record.setText("ScadeRata", due.toString(QStringLiteral("dd/MM/yyyy")));
  }
  // The rent of the month, one time in four with its ISTAT update (both
  // positive: the update rounds half up to the cent, as the card rounds it).
  const qint64 rent = number(250, 2400) * qint64{100} + number(0, 1) * 50;
  qint64 total = rent;
  record.setText("Causale01", QStringLiteral("Canone di locazione ") +
                                  QString::fromUtf8(kMonths[issued.month() - 1]).toLower() + u' ' +
                                  QString::number(issued.year()));
  record.setText("Importo01", Money::FromCents(rent).ToText(2));
  QString percent, update;
  if (number(0, 3) == 0) {
    const qint64 hundredths = number(10, 300);  // 0,10 % to 3,00 %
    // Adding 5000 before dividing by 10000 rounds half up: 80050 cents at 175 hundredths (1,75 %)
    // gives (14008750 + 5000) / 10000 = 1401 cents, that is 14,01.
    const qint64 cents = (rent * hundredths + 5000) / 10000;
    percent = Money::FromCents(hundredths).ToText(2);
    update = Money::FromCents(cents).ToText(2);
    total += cents;
  }
  // Both fields are written even when empty, so a document without an update shows a blank percent
  // and amount.
  record.setText("PercIstat", percent);
  record.setText("Istat", update);
  // Up to two further charges; the other lines empty.
  const int charges = number(0, 2);
  for (int line = 2; line <= 8; ++line) {
    const std::string n = "0" + std::to_string(line);
    QString reason, value;
    if (line - 1 <= charges) {
      const qint64 cents = number(20, 300) * qint64{100} + number(0, 99);
      reason = pick(kCharges);
      value = Money::FromCents(cents).ToText(2);
      total += cents;
    }
    record.setText("Causale" + n, reason);
    record.setText("Importo" + n, value);
  }
  // Cents holds the last two characters of the total's text, and the words cover only whole euros
  // (total / 100): 15745 cents gives "45" and the words for 157.
  const QString text = Money::FromCents(total).ToText(2);
  record.setText(receipt ? "TotRicevuta" : "TotAvviso", text);
  record.setText("Cents", text.right(2));
  record.setText("ImpLettere", AmountToWords(Money::FromEuros(total / 100)));
}

// Opening with Truncate empties an existing file before the first record is written. A short write
// or a failed flush throws std::runtime_error.
void SyntheticRecords::WriteArchive(const QString& path, const RecordLayout& layout, qint64 count, std::uint32_t seed) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(("cannot write " + path).toStdString());
  SyntheticRecords gen(seed);
  // The name before the last suffix picks the year, so "2024.ric" gives "2024". A name that is not
  // a four-digit year above 0 keeps the current year, with yearFile_ false.
  if (const QString year = QFileInfo(path).completeBaseName(); IsFourDigitYear(year) && year.toInt() > 0)
    gen.setYear(year.toInt());
  Record record(layout);
  QByteArray chunk;
  constexpr qint64 kPerChunk = 256;
  for (qint64 i = 0; i < count; ++i) {
    gen.fill(record);
    chunk += record.bytes();
    // Writes after every 256th record and after the last one, so a count of 0 writes nothing and a
    // final partial chunk is not lost.
    if ((i + 1) % kPerChunk == 0 || i + 1 == count) {
      if (file.write(chunk) != chunk.size()) throw std::runtime_error(("cannot write " + path).toStdString());
      chunk.clear();
    }
  }
  if (!file.flush()) throw std::runtime_error(("cannot write " + path).toStdString());
}

}  // namespace domarel
