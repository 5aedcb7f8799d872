/*
 * Tests the fixed-width record format and the archive file built on it. The layout tests pin field
 * counts, record sizes and offsets. The Record tests check that text is trimmed, cut to width,
 * stored behind a length byte and read back without passing the field width. The ArchiveFile tests
 * open archives by bare name inside a TempProgramFolder and check counting, 1-based reads, writes
 * and appends, a partial tail, and refusal without write access. SyntheticRecords is checked for
 * records whose dates, amounts, years and flags all parse.
 */
#include "common/ArchiveFile.h"
#include "common/Money.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/Text.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/Files.h"
#include "common/testing/TempFolder.h"

#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::ReadAll;
using domarel::testing::TempProgramFolder;
using domarel::testing::WriteAll;


// Each case pins one layout's field count, byte size and one field's offset. For example,
// CodFiscLoc01 starts at byte 64 of a 3219-byte landlord record.
TEST(RecordLayouts, SizesAndOffsetsMatchTheStoredFormat) {
  struct Case {
    const RecordLayout& layout;
    int fields;
    int size;
    const char* field;
    int offset;
  } cases[] = {
      {LandlordRecord(), 39, 3219, "CodFiscLoc01", 64},
      {LandlordRecord(), 39, 3219, "Desc03", 2968},
      {TenantRecord(), 42, 4310, "CentRata", 2801},
      {PropertyRecord(), 130, 6653, "Accatasta01", 5132},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.layout.fieldCount(), c.fields) << c.layout.typeName();
    EXPECT_EQ(c.layout.recordSize(), c.size) << c.layout.typeName();
    EXPECT_EQ(c.layout.offset(c.layout.require(c.field)), c.offset) << c.field;
  }
  int flags = 0;
  for (const auto& f : PropertyRecord().fields()) flags += f.kind == FieldKind::YesNo;
  EXPECT_EQ(flags, 5);
}

TEST(Record, StoresTrimmedCutEncodedTextFromAZeroFilledBuffer) {
  Record r(LandlordRecord());
  // The leading blanks and the trailing tab are dropped before storing, which leaves 16
  // characters.
  r.setText("CognomeLoc01", QStringLiteral("  D'Angelo Niccol\u00f2\t"));
  r.setText("SessoLoc01", QStringLiteral("MF"));                       // cut to its width of 1
  r.setText("ComuneLoc01", QStringLiteral("\u0141\u00f3d\u017a"));  // outside the code page
  const QByteArray& b = r.bytes();
  // Byte 0 is the length, 0x10 = 16, followed by the text in a single-byte code page where ò is
  // 0xF2.
  EXPECT_EQ(b.mid(0, 17), QByteArray("\x10" "D'Angelo Niccol\xF2"));
  EXPECT_EQ(b.mid(17, 14), QByteArray(14, '\0'));  // the rest of the field is zero
  EXPECT_EQ(b.mid(62, 2), QByteArray("\x01M"));
  // Characters the code page lacks become '?': Łódź is stored as length 4 followed by ?, ó, d and
  // ?.
  EXPECT_EQ(b.mid(81, 5), QByteArray("\x04?\xF3" "d?"));
  EXPECT_EQ(r.text("CognomeLoc01"), QStringLiteral("D'Angelo Niccol\u00f2"));

  Record p(PropertyRecord());
  const int flag = PropertyRecord().require("Accatasta01");
  p.setFlag(flag, true);
  // A flag is stored like any text field, behind a length byte of 2.
  EXPECT_EQ(p.bytes().mid(5132, 3), QByteArray("\x02\x53\xEC"));
  EXPECT_EQ(p.flag(flag), true);
  p.setFlag(flag, false);
  EXPECT_EQ(p.bytes().mid(5132, 3), QByteArray("\x02\x4E\x6F"));
  EXPECT_EQ(p.flag(flag), false);
  // Text given through setText that is neither of the two forms setFlag writes reads back as no
  // answer.
  p.setText(flag, QStringLiteral("Si"));
  EXPECT_EQ(p.flag(flag), std::nullopt);  // anything else leaves the box alone
}

TEST(Record, ReadingNeverGoesPastTheFieldWidth) {
  Record r(LandlordRecord());
  QByteArray& b = r.bytes();
  b[62] = static_cast<char>(200);  // SessoLoc01, width 1, with a damaged length byte
  b[63] = 'F';
  // Byte 64 is the length byte of CodFiscLoc01, the next field, and must not be read as part of
  // SessoLoc01.
  b[64] = 5;
  EXPECT_EQ(r.text("SessoLoc01"), QStringLiteral("F"));
  // The length of 3 covers ' ', 'A' and 0x80; the blank is trimmed away and 0x80 decodes to €.
  b[0] = 3;
  b[1] = ' ';
  b[2] = 'A';
  b[3] = '\x80';
  EXPECT_EQ(r.text("CognomeLoc01"), QStringLiteral("A\u20ac"));
  // Decoded into a reused buffer or appended, the same texts.
  char16_t buffer[30];
  for (const int field : {0, 2}) {
    // decodeText fills the caller's buffer and returns the character count, which sizes the view.
    EXPECT_EQ(QStringView(buffer, r.decodeText(field, buffer)), r.text(field));
    QString appended = QStringLiteral("x");
    r.appendText(field, appended);
    EXPECT_EQ(appended, u'x' + r.text(field));
  }
}

TEST(ArchiveFile, CreatesCountsReadsWritesAndAppends) {
  TempProgramFolder folder;
  const int size = LandlordRecord().recordSize();
  Record r(LandlordRecord());
  {
    // The bare name resolves inside the temporary program folder, as the later ReadAll of
    // folder.file confirms.
    ArchiveFile file(QString::fromLatin1(kLandlordFile), size);  // a missing file is created empty
    EXPECT_EQ(file.count(), 0);
    r.setText("CognomeLoc01", QStringLiteral("Rossi"));
    // append returns the new record's number, counted from 1.
    EXPECT_EQ(file.append(r.bytes()), 1);
    r.setText("CognomeLoc01", QStringLiteral("Bianchi"));
    EXPECT_EQ(file.append(r.bytes()), 2);
    r.setText("CognomeLoc01", QStringLiteral("Verdi"));
    // write(1) replaces the first record in place, so the file stays two records long.
    file.write(1, r.bytes());
    file.close();
  }
  const QByteArray bytes = ReadAll(folder.file(QString::fromLatin1(kLandlordFile)));
  ASSERT_EQ(bytes.size(), 2 * size);
  // 0x05 is the length of Verdi; 0x07, at offset size, is the length of Bianchi.
  EXPECT_EQ(bytes.mid(0, 6), QByteArray("\x05Verdi"));
  EXPECT_EQ(bytes.mid(size, 8), QByteArray("\x07" "Bianchi"));

  ArchiveFile again(QString::fromLatin1(kLandlordFile), size);
  QByteArray buffer;
  again.read(2, buffer);
  Record back(LandlordRecord());
  back.bytes() = buffer;
  EXPECT_EQ(back.text("CognomeLoc01"), QStringLiteral("Bianchi"));
  // Record 3 does not exist and 0 is below the 1-based range; both raise ArchiveError.
  EXPECT_THROW(again.read(3, buffer), ArchiveError);
  EXPECT_THROW(again.write(0, buffer), ArchiveError);
}

TEST(ArchiveFile, CountsWholeRecordsAndAppendsOverAPartialTail) {
  TempProgramFolder folder;
  const int size = TenantRecord().recordSize();
  const QString path = folder.file(QString::fromLatin1(kTenantFile));
  SyntheticRecords::WriteArchive(path, TenantRecord(), 3);
  const QByteArray original = ReadAll(path);
  // The 100 stray bytes are not counted. The append starts at byte 3*size and writes over them, so
  // the file ends exactly 4 records long.
  ASSERT_TRUE(WriteAll(path, original + QByteArray(100, 'x')));  // a torn last write

  ArchiveFile file(QString::fromLatin1(kTenantFile), size);
  EXPECT_EQ(file.count(), 3);
  Record r(TenantRecord());
  r.setText("CognomeCon01", QStringLiteral("Nuovo"));
  EXPECT_EQ(file.append(r.bytes()), 4);
  file.close();
  const QByteArray after = ReadAll(path);
  EXPECT_EQ(after.size(), 4 * size);
  EXPECT_EQ(after.left(3 * size), original);
  EXPECT_EQ(after.mid(3 * size), r.bytes());
}

TEST(ArchiveFile, FailsCleanlyWithoutWriteAccess) {
  TempProgramFolder folder;
  const QString name = QString::fromLatin1(kLandlordFile);
  {
    ReadOnlyGuard guard(folder.path());
    // The test is skipped where a folder cannot be made read-only, rather than failing.
    if (!guard.active()) GTEST_SKIP() << "cannot make a folder read-only here";
    // In the read-only folder the missing file cannot be created: the constructor throws and no
    // file appears.
    EXPECT_THROW(ArchiveFile(name, LandlordRecord().recordSize()), ArchiveError);
    EXPECT_FALSE(QFile::exists(folder.file(name)));
  }
  SyntheticRecords::WriteArchive(folder.file(name), LandlordRecord(), 2);
  const QByteArray before = ReadAll(folder.file(name));
  {
    ReadOnlyGuard guard(folder.file(name));  // a locked file
    ASSERT_TRUE(guard.active());
    // This time the file exists but is read-only. Opening still throws, and the bytes are checked
    // unchanged afterwards.
    EXPECT_THROW(ArchiveFile(name, LandlordRecord().recordSize()), ArchiveError);
  }
  EXPECT_EQ(ReadAll(folder.file(name)), before);
  // A name leading out of the folder with ../ is refused.
  EXPECT_THROW(ArchiveFile(QStringLiteral("../Locatori.pro"), 10), ArchiveError);
}

// Every field the program reads as a date, an amount or a year holds one; a
// year file ("2024.ric") holds dates of its year only.
TEST(SyntheticRecords, WritesValidRecordsOfEveryKind) {
  TempProgramFolder folder;
  for (const auto& kind : ArchiveKinds()) {
    // yyyy in a kind's file name becomes 2024, and a name then starting with 2024. is a year file.
    const QString name = QString::fromLatin1(kind.fileName).replace(QStringLiteral("yyyy"), QStringLiteral("2024"));
    const bool yearFile = name.startsWith(QStringLiteral("2024."));
    const QString path = folder.file(name);
    SyntheticRecords::WriteArchive(path, *kind.layout, 50, 7);
    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 50 * kind.layout->recordSize()) << kind.key;
    Record r(*kind.layout);
    for (int n = 0; n < 50; ++n) {
      r.bytes() = bytes.mid(n * kind.layout->recordSize(), kind.layout->recordSize());
      for (int f = 0; f < kind.layout->fieldCount(); ++f) {
        const auto& spec = kind.layout->fields()[f];
        const QByteArray field(spec.name);
        const QString text = r.text(f);
        SCOPED_TRACE(std::string(kind.key) + " " + spec.name + " " + text.toStdString());
        // The length byte must never exceed the field width.
        ASSERT_LE(static_cast<unsigned char>(r.bytes().at(kind.layout->offset(f))), spec.width);
        if (spec.kind == FieldKind::YesNo) EXPECT_TRUE(r.flag(f).has_value());
        // Fields are picked by name: date fields here, and amount and year fields below, by prefix
        // or exact name.
        const bool date = field.startsWith("Data") || field.startsWith("Scade") || field.startsWith("Inizio") ||
                          field.startsWith("Fine") || field == "DurataDAL" || field == "DurataAL";
        if (date) {
          EXPECT_TRUE(IsValidDate(text));
          if (yearFile) EXPECT_TRUE(text.endsWith(QStringLiteral("/2024")));
        }
        if (field.startsWith("Importo") || field.startsWith("Tot") || field == "Cauzione")
          EXPECT_TRUE(text.isEmpty() || Money::Parse(text));
        if (field.startsWith("Anno")) EXPECT_TRUE(text.size() == 4 && IsAllDigits(text));
      }
    }
  }
}
