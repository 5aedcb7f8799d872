// The deadline record, its year file, the generator's deadlines and the
// imminent window.
#include "deadlines/DeadlineRules.h"

#include "common/ArchiveFile.h"
#include "common/Money.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/Text.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace domarel {
namespace {

TEST(DeadlineRecord, FieldsStandAtTheirOffsetsWithTheirControls) {
  const RecordLayout& layout = DeadlineRecord();
  // 1348 is the last field's offset, 1345, plus its three bytes.
  EXPECT_EQ(layout.recordSize(), 1348);
  ASSERT_EQ(layout.fieldCount(), 25);
  // Each field starts where the one before it ends. For example, the day at 0 takes three bytes,
  // so the month starts at 3, and the amount spans 1024 to 1039, so the receipt starts at 1040.
  const struct {
    const char* field;
    int offset;
    const char* control;
  } cases[] = {
      {"Giorno", 0, "txtGiorno"},           {"Mese", 3, "txtMese"},
      {"Anno", 14, "lblAnno"},              {"DataScadenza", 19, "lblData"},
      {"Ore", 30, "txtOreApp"},             {"Minuti", 33, "txtMinutiApp"},
      {"OraAppuntamento", 36, "lblOra"},    {"GiorniPreavviso", 42, "txtAvviso"},
      {"Conduttore", 46, "txtConducente"},  {"CodiceFiscale", 97, "txtCodFisc"},
      {"Recapito", 114, "txtRecapito"},     {"DescrizioneImmobile", 165, "txtVeicolo"},
      {"Comune", 416, "txtMarca"},          {"Indirizzo", 467, "txtModello"},
      {"InizioLocazione", 518, "txtColore"}, {"FineLocazione", 529, "txtAlimentazione"},
      {"CodiceContratto", 540, "txtTarga"}, {"Locatore", 571, "txtManutenzione"},
      {"Causale", 622, "txtDettagli"},      {"ModalitaPagamento", 873, "txtOfficina"},
      {"Importo", 1024, "txtCosto"},        {"EstremiRicevuta", 1040, "txtContatto"},
      {"Note", 1091, "txtNote"},            {"DaConfermare", 1342, "chkDaConfermare"},
      {"Effettuato", 1345, "chkEffettuata"},
  };
  for (const auto& c : cases) {
    const int i = layout.require(c.field);
    EXPECT_EQ(layout.offset(i), c.offset) << c.field;
    EXPECT_STREQ(layout.fields()[i].control, c.control) << c.field;
    // The lookup by control name has to return the same index as the lookup by field name.
    EXPECT_EQ(layout.indexOfControl(c.control), i) << c.control;
  }
  // Only the last two fields, at indices 23 and 24, are yes/no flags.
  EXPECT_EQ(layout.fields()[23].kind, FieldKind::YesNo);
  EXPECT_EQ(layout.fields()[24].kind, FieldKind::YesNo);
}

TEST(DeadlineRecord, YearFileOnlyForFourDigits) {
  testing::TempProgramFolder folder;
  // The year file is built in the program folder the fixture provides. Any four ASCII digits are
  // accepted, including 0000.
  EXPECT_EQ(DeadlineFile(QStringLiteral("2024")), folder.file(QStringLiteral("2024.sca")));
  EXPECT_EQ(DeadlineFile(QStringLiteral("0000")), folder.file(QStringLiteral("0000.sca")));
  // Wrong lengths, blanks, signs, dots, slashes and digits outside ASCII all give no path.
  for (const QString& bad : {QStringLiteral("202"), QStringLiteral("20245"), QString(), QStringLiteral(" 202"),
                             QStringLiteral("20a4"), QStringLiteral("../1"), QStringLiteral("2024/"),
                             QStringLiteral("\uFF12\uFF10\uFF12\uFF14"),  // full-width digits
                             QStringLiteral("\u0662\u0660\u0662\u0664"),  // Arabic-Indic digits
                             QStringLiteral("+202"), QStringLiteral("20.4")})
    EXPECT_FALSE(DeadlineFile(bad)) << qPrintable(bad);
}

// The generator writes deadlines that keep every rule the card enforces, in
// the year the file is named after.
TEST(DeadlineRecord, GeneratedDeadlinesKeepTheCardRules) {
  testing::TempProgramFolder folder;
  // Dereferencing the result is fine here because 2024 passes the four-digit check.
  const QString path = *DeadlineFile(QStringLiteral("2024"));
  const auto* kind = FindArchiveKind("deadline");
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->layout, &DeadlineRecord());
  // 400 records of the deadline kind are written to the 2024 year file.
  SyntheticRecords::WriteArchive(path, *kind->layout, 400);
  ArchiveFile file(ArchiveFile::FullPath{path}, 1348);
  ASSERT_EQ(file.count(), 400);
  Record r(DeadlineRecord());
  int leapDays = 0, imminentSomewhere = 0;
  // Record numbers in the file start at 1.
  for (qint64 n = 1; n <= file.count(); ++n) {
    file.read(n, r.bytes());
    SCOPED_TRACE(n);
    EXPECT_EQ(r.text("Giorno").size(), 2);
    EXPECT_EQ(r.text("Ore").size(), 2);
    EXPECT_EQ(r.text("Minuti").size(), 2);
    EXPECT_EQ(r.text("Anno"), QStringLiteral("2024"));
    // The stored date has to equal the one composed from the stored day, month and year, which is
    // what Salva writes.
    EXPECT_EQ(ComposeDeadlineDate(r.text("Giorno"), r.text("Mese"), r.text("Anno")), r.text("DataScadenza"));
    EXPECT_TRUE(IsValidDate(r.text("DataScadenza")));
    EXPECT_EQ(r.text("OraAppuntamento"), r.text("Ore") + u':' + r.text("Minuti"));
    for (const char* required : {"GiorniPreavviso", "Conduttore", "DescrizioneImmobile", "Locatore", "Causale"})
      EXPECT_FALSE(r.text(required).isEmpty()) << required;
    EXPECT_TRUE(IsAllDigits(r.text("GiorniPreavviso")));
    EXPECT_TRUE(Money::Parse(r.text("Importo")));
    EXPECT_TRUE(r.flag(23).has_value());
    leapDays += r.text("DataScadenza").startsWith(QStringLiteral("29/02"));
    const QDate date = QDate::fromString(r.text("DataScadenza"), QStringLiteral("dd/MM/yyyy"));
    // Each record is tested on its own date, so its notice days, which are all digits, always
    // cover that same day.
    imminentSomewhere += IsImminentDeadline(r, date);
  }
  EXPECT_EQ(imminentSomewhere, 400);  // every deadline is imminent on its own day
  (void)leapDays;
}

// A record with only its date and notice days set, which are the two fields the imminent check
// reads here.
Record Deadline(const QString& date, const QString& notice) {
  Record r(DeadlineRecord());
  r.setText("DataScadenza", date);
  r.setText("GiorniPreavviso", notice);
  return r;
}

// One table for the window, in whole days with both bounds inclusive.
TEST(ImminentDeadline, WindowOfNoticeDays) {
  // Counting from 5 March 2024: 15/03 is 10 days away, so it needs a notice of at least 10. 05/04
  // is 31 days away, because March has 31 days. A notice of 007 reads as 7.
  const QDate today(2024, 3, 5);
  const struct {
    const char* date;
    const char* notice;
    bool imminent;
  } cases[] = {
      {"05/03/2024", "0", true},    // today, no notice
      {"06/03/2024", "0", false},   // tomorrow, no notice
      {"06/03/2024", "1", true},    // tomorrow, one day's notice
      {"04/03/2024", "0", false},   // yesterday never
      {"04/03/2024", "999", false},
      {"15/03/2024", "10", true},   // ten days ahead
      {"15/03/2024", "9", false},
      {"15/03/2024", "11", true},
      {"05/04/2024", "31", true},   // across a month end
      {"02/01/2025", "5", false},   // next year, outside the window
      {"29/02/2024", "0", false},   // a leap day in the past
      {"31/02/2024", "30", false},  // a day that does not exist
      {"5/3/2024", "0", false},     // not dd/mm/yyyy
      {"", "3", false},
      {"05/03/2024", "", false},    // notice days that do not convert
      {"05/03/2024", "tre", false},
      {"05/03/2024", "007", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsImminentDeadline(Deadline(QString::fromUtf8(c.date), QString::fromUtf8(c.notice)), today), c.imminent)
        << c.date << " " << c.notice;
}

TEST(ImminentDeadline, FlagsPlayNoPart) {
  // 07/03 is two days after 5 March, inside a notice of three days, so the record is imminent even
  // with both flags set.
  Record paid = Deadline(QStringLiteral("07/03/2024"), QStringLiteral("3"));
  paid.setFlag(24, true);
  paid.setFlag(23, true);
  EXPECT_TRUE(IsImminentDeadline(paid, QDate(2024, 3, 5)));
}

TEST(DeadlineDates, MonthNamesAndComposition) {
  // MonthOfName trims blanks and ignores case but refuses partial names. ComposeDeadlineDate does
  // not check that the day exists, so it composes 31/02/2024, and it fails only for a month it
  // does not know.
  EXPECT_EQ(MonthNames().size(), 12);
  EXPECT_EQ(MonthOfName(QStringLiteral("MARZO")), 3);
  EXPECT_EQ(MonthOfName(QStringLiteral(" dicembre ")), 12);
  EXPECT_FALSE(MonthOfName(QStringLiteral("Marz")));
  EXPECT_FALSE(MonthOfName(QString()));
  EXPECT_EQ(ComposeDeadlineDate(QStringLiteral("05"), QStringLiteral("Marzo"), QStringLiteral("2024")),
            QStringLiteral("05/03/2024"));
  EXPECT_EQ(ComposeDeadlineDate(QStringLiteral("31"), QStringLiteral("febbraio"), QStringLiteral("2024")),
            QStringLiteral("31/02/2024"));
  EXPECT_FALSE(ComposeDeadlineDate(QStringLiteral("05"), QStringLiteral("Mars"), QStringLiteral("2024")));
  EXPECT_EQ(ComposeAppointmentTime(QStringLiteral("09 "), QStringLiteral(" 30")), QStringLiteral("09:30"));
  // The drop-down lists hold 31 days from 01, hours ending at 23, and 60 minute items.
  EXPECT_EQ(DayItems().front(), QStringLiteral("01"));
  EXPECT_EQ(DayItems().size(), 31);
  EXPECT_EQ(HourItems().back(), QStringLiteral("23"));
  EXPECT_EQ(MinuteItems().size(), 60);
}

}  // namespace
}  // namespace domarel
