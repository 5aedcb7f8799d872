// The sequential scan, the criterion compared on stored bytes, and the
// journal that makes a record overwrite survive a kill.
#include "common/ArchiveFile.h"
#include "common/ArchiveScan.h"
#include "common/ListSearch.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/testing/AtOnce.h"
#include "common/testing/Files.h"
#include "common/testing/TempFolder.h"
#include "common/tests/RecordVersions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstring>
#include <random>

using namespace domarel;
using domarel::testing::FillVersion;
using domarel::testing::ReadAll;
using domarel::testing::TempProgramFolder;
using domarel::testing::VersionOf;
using domarel::testing::WriteAll;

namespace {

// Every record a scan hands out, with its number.
std::vector<std::pair<qint64, QByteArray>> ScanAll(const QString& path, const RecordLayout& layout) {
  // The file is opened with the layout's record size, and ArchiveScan refuses a file whose record
  // size differs from its layout's, as the next test shows.
  ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());
  ArchiveScan scan(file, layout);
  // Each entry pairs scan.number(), counted from 1, with a copy of recordSize bytes taken at the
  // moment next() hands the record out.
  std::vector<std::pair<qint64, QByteArray>> seen;
  while (const Record* r = scan.next()) seen.emplace_back(scan.number(), QByteArray(r->bytes().constData(), layout.recordSize()));
  file.close();
  return seen;
}

// For each record count the archive is written three times, with a trailing fragment of 0, 100 or
// size-1 bytes. In all nine cases the scan must return exactly the whole records, in file order.
// For example, 250 records with a tail of size-1 make a file of 251*size-1 bytes that still yields
// 250 records.
TEST(ArchiveScan, VisitsEveryWholeRecordInFileOrder) {
  TempProgramFolder folder;
  const auto& layout = TenantRecord();
  const int size = layout.recordSize();
  const QString path = folder.file(QString::fromLatin1(kTenantFile));
  // Empty; one record; several blocks of records; and a partial tail after them.
  for (const qint64 records : {0, 1, 250}) {
    // WriteArchive replaces the file, so each count starts from a fresh archive, and whole keeps
    // its bytes without any tail.
    SyntheticRecords::WriteArchive(path, layout, records);
    const QByteArray whole = ReadAll(path);
    for (const int tail : {0, 100, size - 1}) {
      // The file is rebuilt from whole every time, so tails never pile up across the inner loop.
      ASSERT_TRUE(WriteAll(path, whole + QByteArray(tail, 'x')));
      const auto seen = ScanAll(path, layout);
      ASSERT_EQ(static_cast<qint64>(seen.size()), records) << "tail " << tail;
      for (qint64 n = 1; n <= records; ++n) {
        // Record n is the slice starting at byte (n-1)*size; with the 4310-byte tenant layout,
        // record 2 starts at byte 4310.
        EXPECT_EQ(seen[n - 1].first, n);
        EXPECT_EQ(seen[n - 1].second, whole.mid((n - 1) * size, size)) << "record " << n;
      }
    }
  }
}

// The scan has already handed out one record when the file is cut under it. Carrying on must raise
// ArchiveError rather than end quietly at record 100.
TEST(ArchiveScan, AFileThatShrinksWhileReadIsAnArchiveError) {
  TempProgramFolder folder;
  const auto& layout = TenantRecord();
  const QString path = folder.file(QString::fromLatin1(kTenantFile));
  SyntheticRecords::WriteArchive(path, layout, 250);
  ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());
  ArchiveScan scan(file, layout);
  ASSERT_NE(scan.next(), nullptr);
  // The truncation happens while the ArchiveFile is still open, and the extra 7 bytes also leave a
  // partial record at the end.
  ASSERT_TRUE(QFile::resize(path, qint64(100) * layout.recordSize() + 7));
  EXPECT_THROW(
      {
        while (scan.next()) {
        }
      },
      ArchiveError);
  // A layout of another record size is refused.
  EXPECT_THROW(ArchiveScan(file, LandlordRecord()), ArchiveError);
}

// The FieldCriterion check must agree with CriterionFound on the stored raw text for every pairing
// of five stored texts and twelve criteria. The pairings cover accented letters, the euro sign,
// letters the code page lacks, blanks, empty text and a criterion longer than anything stored.
TEST(FieldCriterion, FindsWhatCriterionFoundFindsInTheStoredText) {
  const auto& layout = LandlordRecord();
  const int surname = layout.require("CognomeLoc01");
  const QString stored[] = {QStringLiteral("D'Angelo Niccol\u00f2"), QStringLiteral("Perr\u00e8 \u20ac"),
                            QStringLiteral("ROSSI"), QString(), QStringLiteral("ab\u0160c")};
  const QString criteria[] = {QStringLiteral("angelo"), QStringLiteral("NICCOL\u00d2"), QStringLiteral("niccol\u00f2"),
                              QStringLiteral("\u20ac"), QStringLiteral("rossi "), QStringLiteral("rOsS"),
                              QStringLiteral(" "), QString(), QStringLiteral("\u0141"), QStringLiteral("\u0161"),
                              QStringLiteral("\u0160c"), QStringLiteral("d'angelo niccol\u00f2x")};
  Record r(layout);
  for (const QString& text : stored) {
    // setText encodes the text, so a character outside the code page may be stored differently
    // from how it was given. The expectation is built from rawText, which is what the field
    // actually holds.
    r.setText(surname, text);
    for (const QString& c : criteria)
      EXPECT_EQ(FieldCriterion(layout, surname, c).foundIn(r), CriterionFound(c, r.rawText(surname)))
          << text.toStdString() << " / " << c.toStdString();
  }
  // A damaged length byte never reaches past the field.
  r.setText(surname, QStringLiteral("Rossi"));
  // A length byte of 250 claims far more bytes than the surname field holds, so reading must stop
  // at the field width.
  r.bytes()[layout.offset(surname)] = static_cast<char>(250);
  // A 'Z' is planted just past NomeLoc01's length byte, where a reader that overran the surname
  // field could pick it up.
  r.bytes()[layout.offset(layout.require("NomeLoc01")) + 1] = 'Z';
  EXPECT_FALSE(FieldCriterion(layout, surname, QStringLiteral("z")).foundIn(r));
}

// Lower case for the letters A-Z only.
QString LowerAscii(QString text) {
  // Only A-Z change, so È, Š and Ł keep their case.
  for (QChar& c : text)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  return text;
}

TEST(FieldEquals, GivesWhatComparingTheTrimmedTextGives) {
  const auto& layout = LandlordRecord();
  const int surname = layout.require("CognomeLoc01");
  const QString stored[] = {QStringLiteral("Marzo"), QStringLiteral("  MARZO "), QStringLiteral("marzo"),
                            QStringLiteral("Perr\u00e8 \u20ac"), QString(), QStringLiteral("Marzo2")};
  const QString wanted[] = {QStringLiteral("marzo"), QStringLiteral("Marzo"), QStringLiteral(" Marzo"),
                            QStringLiteral("perr\u00e8 \u20ac"), QStringLiteral("PERR\u00c8 \u20ac"), QString(),
                            QStringLiteral("Marz"), QStringLiteral("\u0141"), QStringLiteral("marzo2")};
  Record r(layout);
  for (const QString& text : stored) {
    r.setText(surname, text);
    for (const QString& w : wanted) {
      // Without the flag, the result must match an exact comparison with text(), which is trimmed.
      // A stored "  MARZO " reads back as "MARZO", and a wanted " Marzo" with its leading blank
      // matches no stored text.
      EXPECT_EQ(FieldEquals(layout, surname, w).in(r), r.text(surname) == w)
          << text.toStdString() << " / " << w.toStdString();
      // With the flag, only ASCII letters fold. A stored "Perrè €" matches a wanted "perrè €",
      // because è is already lower case. It does not match "PERRÈ €", since È is left as it is.
      EXPECT_EQ(FieldEquals(layout, surname, w, true).in(r), LowerAscii(r.text(surname)) == LowerAscii(w))
          << text.toStdString() << " / " << w.toStdString();
    }
  }
  // A damaged length byte never reaches past the field.
  Record damaged(layout);
  damaged.setText(surname, QStringLiteral("Rossi"));
  // The surname field gets the same damage as in the criterion test: a length byte of 250, and a
  // 'Z' in NomeLoc01.
  damaged.bytes()[layout.offset(surname)] = static_cast<char>(250);
  damaged.bytes()[layout.offset(layout.require("NomeLoc01")) + 1] = 'Z';
  // Rossi must still match: the length is capped at the field width, so the planted 'Z' never
  // becomes part of the compared text.
  EXPECT_TRUE(FieldEquals(layout, surname, QStringLiteral("Rossi")).in(damaged));
}

// A journal as an interrupted save leaves it.
QByteArray Journal(qint64 n, const QByteArray& record) {
  // The journal is laid out as follows: the four-byte tag, the record size in 4 little-endian
  // bytes, the record number in 8, the record itself, and then an 8-byte little-endian hash. The
  // header is therefore the first 16 bytes.
  QByteArray j("DRJ1");
  for (int i = 0; i < 4; ++i) j.append(static_cast<char>((record.size() >> (8 * i)) & 0xFF));
  for (int i = 0; i < 8; ++i) j.append(static_cast<char>((n >> (8 * i)) & 0xFF));
  j.append(record);
  // The hash is FNV-1a 64-bit over every byte so far, tag and header included. Each step is a
  // bijection on the running value, so changing any one byte changes the result.
  quint64 h = 14695981039346656037ull;
  for (const char c : j) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  for (int i = 0; i < 8; ++i) j.append(static_cast<char>((h >> (8 * i)) & 0xFF));
  return j;
}

// Each case rebuilds a 3-record archive, leaves a journal for record 2 beside it and opens the
// file once. Only a whole journal that matches the archive's record size and record range is
// applied. Every journal, applied or not, must be gone after the open.
TEST(ArchiveJournal, TheNextOpenReplaysAWholeJournalAndDiscardsAnyOther) {
  TempProgramFolder folder;
  const auto& layout = TenantRecord();
  const int size = layout.recordSize();
  const QString path = folder.file(QString::fromLatin1(kTenantFile));
  const QString journal = ArchiveFile::JournalPath(path);
  Record fresh(layout);
  FillVersion(fresh, 2, 9);
  const QByteArray whole = Journal(2, fresh.bytes());
  QByteArray badSum = whole;
  // Byte 100 lies inside the record part, after the 16-byte header, so the size and number still
  // look right and only the hash disagrees.
  badSum[100] = static_cast<char>(badSum[100] ^ 1);
  // This journal holds a record one byte longer than the archive's, with a correct hash of its
  // own.
  QByteArray otherSize = Journal(2, fresh.bytes() + "x");
  const struct {
    const char* what;
    QByteArray journal;
    bool replayed;
  } cases[] = {
      {"whole", whole, true},
      {"cut short", whole.left(whole.size() - 1), false},
      {"header only", whole.left(16), false},
      {"empty", QByteArray(), false},
      {"bad checksum", badSum, false},
      {"another record size", otherSize, false},
      {"a record the archive lacks", Journal(4, fresh.bytes()), false},
  };
  for (const auto& c : cases) {
    SyntheticRecords::WriteArchive(path, layout, 3);
    // The save was cut inside the in-place write: half the record is new.
    QByteArray torn = ReadAll(path);
    // Only the first 890 bytes of record 2 are replaced, as a write cut partway through would
    // leave them; the replay has to complete the record.
    std::memcpy(torn.data() + size, fresh.bytes().constData(), 890);
    // Only the case that is replayed starts torn. The others get the fresh archive back unchanged,
    // so a journal applied by mistake shows up as a difference from before.
    ASSERT_TRUE(WriteAll(path, c.replayed ? torn : ReadAll(path)));
    const QByteArray before = ReadAll(path);
    ASSERT_TRUE(WriteAll(journal, c.journal));

    // The open itself replays or discards the journal, so the journal must be gone straight after
    // the constructor.
    ArchiveFile file(ArchiveFile::FullPath{path}, size);
    EXPECT_FALSE(QFile::exists(journal)) << c.what;
    QByteArray second;
    file.read(2, second);
    file.close();
    const QByteArray after = ReadAll(path);
    // A replay overwrites in place: the file stays 3 records long, with no fourth record appended.
    ASSERT_EQ(after.size(), 3 * size) << c.what;
    if (c.replayed) {
      EXPECT_EQ(second, fresh.bytes()) << c.what;
      // Records 1 and 3 must come through the replay byte for byte.
      EXPECT_EQ(after.left(size), before.left(size));
      EXPECT_EQ(after.mid(2 * size), before.mid(2 * size));
    } else {
      EXPECT_EQ(after, before) << c.what;
    }
  }
}

// An ordinary write of record 3 must give the same bytes as copying the record by hand to offset
// 2*recordSize, and it must leave no journal behind.
TEST(ArchiveJournal, AnOverwriteLeavesNoJournalAndTheSameBytes) {
  TempProgramFolder folder;
  const auto& layout = TenantRecord();
  const QString path = folder.file(QString::fromLatin1(kTenantFile));
  SyntheticRecords::WriteArchive(path, layout, 3);
  QByteArray expected = ReadAll(path);
  Record r(layout);
  FillVersion(r, 3, 1);
  std::memcpy(expected.data() + 2 * layout.recordSize(), r.bytes().constData(), layout.recordSize());
  ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());
  file.write(3, r.bytes());
  file.close();
  EXPECT_EQ(ReadAll(path), expected);
  EXPECT_FALSE(QFile::exists(ArchiveFile::JournalPath(path)));
}

// Each of forty rounds starts a child that overwrites records of a 12-record archive, then kills
// it at a random moment up to 20 ms after its first output. After each kill, every record must be
// one whole version, the file must be exactly 12 records long, and the journal must be gone.
TEST(ArchiveJournal, KillingASaveLeavesEveryRecordWhole) {
  TempProgramFolder folder;
  const auto& layout = TenantRecord();  // 4310 bytes: every record crosses a page boundary
  const QString path = folder.file(QString::fromLatin1(kTenantFile));
  constexpr qint64 kRecords = 12;
  {
    ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());
    Record r(layout);
    for (qint64 n = 1; n <= kRecords; ++n) {
      FillVersion(r, n, 0);
      file.append(r.bytes());
    }
    file.close();
  }
  // The fixed seed makes the kill delays repeat from run to run with the same standard library.
  std::mt19937 rng(12);
  int highest = 0;
  for (int round = 0; round < 40; ++round) {
    QProcess child;
    child.start(QStringLiteral(DOMAREL_ARCHIVE_OVERWRITER), {path});
    ASSERT_TRUE(child.waitForStarted(10000));
    // The kill is sent only after the child has written output, which the failure message ties to
    // a save.
    ASSERT_TRUE(child.waitForReadyRead(10000)) << "the child never saved";
    QThread::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(rng));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));

    // Reopening applies or discards any journal the killed child left, before the scan counts
    // records.
    ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());
    ArchiveScan scan(file, layout);
    ASSERT_EQ(scan.count(), kRecords) << "round " << round;
    while (const Record* r = scan.next()) {
      // A negative version means the record matches none of the versions record scan.number() can
      // hold, that is, it is torn.
      const int version = VersionOf(*r, scan.number());
      ASSERT_GE(version, 0) << "record " << scan.number() << " torn in round " << round;
      highest = std::max(highest, version);
    }
    file.close();
    EXPECT_FALSE(QFile::exists(ArchiveFile::JournalPath(path)));
    EXPECT_EQ(QFileInfo(path).size(), kRecords * layout.recordSize());
  }
  // A highest version of 0 would mean every record still holds what the setup wrote, so the kills
  // interrupted nothing.
  EXPECT_GT(highest, 0);  // the children did save
}

// The program started twice on one folder: two windows saving new cards at
// the same moment. Each append confirmed to a window is in the archive once,
// under the number it was given.
TEST(ArchiveJournal, TwoProcessesAppendingKeepEveryConfirmedRecordOnce) {
  TempProgramFolder folder;
  const auto& layout = TenantRecord();
  const QString path = folder.file(QString::fromLatin1(kTenantFile));
  constexpr int kEach = 500;
  std::vector<QStringList> runs;
  // Both children get the same path, the word append, a writer id of 1 or 2 and a count of 500.
  for (int w = 0; w < 2; ++w) runs.push_back({path, QStringLiteral("append"), QString::number(w + 1), QString::number(kEach)});
  std::vector<std::unique_ptr<QProcess>> writers;
  // RunAtOnce launches both writers together and hands back the processes, so their output can be
  // read afterwards.
  ASSERT_NO_FATAL_FAILURE(domarel::testing::RunAtOnce(QStringLiteral(DOMAREL_ARCHIVE_OVERWRITER), runs, 110000, writers));

  ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());
  // Exactly 1000 records means nothing was lost and nothing was appended twice.
  ASSERT_EQ(file.count(), 2 * kEach);
  Record r(layout);
  for (int w = 0; w < 2; ++w) {
    const QList<QByteArray> confirmed = writers[w]->readAllStandardOutput().split('\n');
    ASSERT_EQ(confirmed.size(), kEach + 1);  // and the empty piece after the last line
    for (int i = 1; i <= kEach; ++i) {
      // Each output line is the record number confirmed for one append, in that writer's order.
      const qint64 n = confirmed[i - 1].toLongLong();
      ASSERT_TRUE(n >= 1 && n <= 2 * kEach) << confirmed[i - 1].toStdString();
      file.read(n, r.bytes());
      // The i-th record of writer w+1 is keyed (w+1)*100000+i; for example, writer 2's seventh is
      // 200007. It must sit, in version 1, at its confirmed number. One slot can match only one
      // key, so two confirmations cannot share a number.
      ASSERT_EQ(VersionOf(r, qint64(w + 1) * 100000 + i), 1) << "writer " << w + 1 << ", record " << i << " at " << n;
    }
  }
  file.close();
  EXPECT_FALSE(QFile::exists(ArchiveFile::JournalPath(path)));
}

}  // namespace
