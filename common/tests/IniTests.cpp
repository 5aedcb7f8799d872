#include "common/IniFile.h"
#include "common/testing/AtOnce.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/Files.h"
#include "common/testing/TempFolder.h"
#include "common/testing/LockHolder.h"

#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/capability.h>
#include <sys/prctl.h>
#endif

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::RunAtOnce;
using domarel::testing::ReadAll;
using domarel::testing::TempProgramFolder;
using domarel::testing::WriteAll;

namespace {
const QByteArray kSample =
    "; impostazioni\r\n"
    "[Contratti Locazione]\r\n"
    "Luogo = Forl\xEC, Italia \r\n"
    "\r\n"
    "[Numerazione Ricevute]\r\n"
    "Inizio=\"12\"\r\n"
    "Inizio=99\r\n";
}  // namespace

TEST(IniFile, ReadsWithWindowsSemantics) {
  const IniFile ini = IniFile::FromBytes(kSample);
  EXPECT_EQ(ini.value(QStringLiteral("contratti locazione"), QStringLiteral("LUOGO")), QStringLiteral("Forl\u00ec, Italia"));
  EXPECT_EQ(ini.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("12"));
  EXPECT_EQ(ini.value(QStringLiteral("Numerazione Avvisi"), QStringLiteral("Inizio")), QString());
  EXPECT_EQ(ini.value(QStringLiteral("Contratti Locazione"), QStringLiteral("; impostazioni")), QString());
  EXPECT_EQ(IniFile().value(QStringLiteral("a"), QStringLiteral("b")), QString());
}

TEST(IniFile, WritesKeepEveryOtherByte) {
  IniFile ini = IniFile::FromBytes(kSample);
  ini.setValue(QStringLiteral("CONTRATTI LOCAZIONE"), QStringLiteral("Luogo"), QStringLiteral("Cant\u00f9"));
  ini.setValue(QStringLiteral("Contratti Locazione"), QStringLiteral("Altro"), QStringLiteral("\u20ac"));
  ini.setValue(QStringLiteral("Corrispondenza Locatore"), QStringLiteral("Luogo"), QStringLiteral("Roma"));
  EXPECT_EQ(ini.toBytes(),
            QByteArray("; impostazioni\r\n"
                       "[Contratti Locazione]\r\n"
                       "Luogo=Cant\xF9\r\n"
                       "Altro=\x80\r\n"
                       "\r\n"
                       "[Numerazione Ricevute]\r\n"
                       "Inizio=\"12\"\r\n"
                       "Inizio=99\r\n"
                       "[Corrispondenza Locatore]\r\n"
                       "Luogo=Roma\r\n"));
  IniFile lf = IniFile::FromBytes("[A]\nk=1");
  lf.setValue(QStringLiteral("a"), QStringLiteral("j"), QStringLiteral("2"));
  EXPECT_EQ(lf.toBytes(), QByteArray("[A]\nk=1\r\nj=2\r\n"));
}

TEST(IniFile, AValueIsOneLineWhateverItHolds) {
  // A pasted line break, or a NUL, never starts a line of its own: no section
  // or key can be slipped in through a value, a key or a section name.
  struct Case {
    QString section, key, value;
    QByteArray line;  // what replaces the "Luogo" line
    QString readBack;  // the value read back under the key given, if any
  } cases[] = {
      {QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"),
       QStringLiteral("Roma\r\n[Numerazione Ricevute]\r\nInizio=99"),
       "Luogo=Roma  [Numerazione Ricevute]  Inizio=99", QStringLiteral("Roma  [Numerazione Ricevute]  Inizio=99")},
      {QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"), QStringLiteral("Roma\n\nInizio=99\r"),
       "Luogo=Roma  Inizio=99 ", QStringLiteral("Roma  Inizio=99")},
      {QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"), QString::fromUtf16(u"Ro\0ma", 5),
       QByteArray("Luogo=Ro ma"), QStringLiteral("Ro ma")},
      {QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo\r\nInizio"), QStringLiteral("99"),
       "Luogo = Forl\xEC, Italia \r\nLuogo  Inizio=99", QString()},
  };
  for (const auto& c : cases) {
    TempProgramFolder folder;
    const QString name = QString::fromLatin1(kSettingsFile);
    ASSERT_TRUE(WriteAll(folder.file(name), kSample));
    IniWriteString(name, c.section, c.key, c.value);
    const QByteArray written = ReadAll(folder.file(name));
    EXPECT_EQ(written, QByteArray(kSample).replace("Luogo = Forl\xEC, Italia ", c.line)) << c.line.constData();
    if (!c.readBack.isNull()) {
      EXPECT_EQ(IniReadString(name, c.section, c.key), c.readBack) << c.line.constData();
    }
    EXPECT_EQ(IniReadString(name, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("12"));
  }
  // On a fresh settings file the pasted place sets no receipt numbering.
  TempProgramFolder folder;
  const QString name = QString::fromLatin1(kSettingsFile);
  IniWriteString(name, QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"),
                 QStringLiteral("Roma\r\n[Numerazione Ricevute]\r\nInizio=99"));
  EXPECT_EQ(IniReadString(name, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QString());
  // A section name holding a line break stays one header line.
  IniFile ini;
  ini.setValue(QStringLiteral("Altro]\r\n[Numerazione Ricevute"), QStringLiteral("Inizio"), QStringLiteral("99"));
  EXPECT_EQ(ini.toBytes(), QByteArray("[Altro]  [Numerazione Ricevute]\r\nInizio=99\r\n"));
  EXPECT_EQ(ini.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QString());
}

TEST(IniFile, ProgramSettingsRoundTripAndFailWithoutWriteAccess) {
  TempProgramFolder folder;
  const QString name = QString::fromLatin1(kSettingsFile);
  EXPECT_EQ(IniReadString(name, QStringLiteral("S"), QStringLiteral("K")), QString());  // no file yet
  IniWriteString(name, QStringLiteral("Numerazione Avvisi"), QStringLiteral("Inizio"), QStringLiteral("5"));
  EXPECT_EQ(IniReadString(name, QStringLiteral("numerazione avvisi"), QStringLiteral("inizio")), QStringLiteral("5"));
  EXPECT_EQ(ReadAll(folder.file(name)), QByteArray("[Numerazione Avvisi]\r\nInizio=5\r\n"));

  ASSERT_TRUE(WriteAll(folder.file(name), kSample));
  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_THROW(IniWriteString(name, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")), IniError);
  EXPECT_EQ(ReadAll(folder.file(name)), kSample);  // the old file is whole
}

// Writers that may not take write access to a file, as another user of a
// shared program folder: the superuser's children give up its right to write
// whatever it is denied.
void WithoutWriteOverride(QProcess& process) {
#if defined(__linux__)
  process.setChildProcessModifier([] {
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
  });
#else
  Q_UNUSED(process);
#endif
}

// Whether such a writer passes `test <flag> path` (-r may read, -w may write).
bool WriterMay(const char* flag, const QString& path) {
  QProcess probe;
  WithoutWriteOverride(probe);
  probe.start(QStringLiteral("test"), {QString::fromLatin1(flag), path});
  return !probe.waitForFinished(10000) || probe.exitCode() == 0;
}

// Three windows writing the settings file at the same moment each keep every
// change: every key ends with its last value. The same holds where the lock
// file may only be read by the writers (another user wrote the settings
// first), so that they lock it through a handle that reads.
TEST(IniFile, ProgramsWritingAtOnceLoseNoChange) {
  for (const bool readOnlyLock : {false, true}) {
    SCOPED_TRACE(readOnlyLock ? "lock file only readable" : "lock file writable");
    TempProgramFolder folder;
    const QString name = QString::fromLatin1(kSettingsFile);
    ASSERT_TRUE(WriteAll(folder.file(name), kSample));
    const QString lockFile = IniLockPath(folder.file(name));
    if (readOnlyLock) {
      ASSERT_TRUE(WriteAll(lockFile, QByteArray()));
      ASSERT_TRUE(QFile::setPermissions(lockFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
      if (WriterMay("-w", lockFile)) GTEST_SKIP() << "cannot take write access to a file away here";
    }
    constexpr int kWrites = 200;
    const QString keys[3] = {QStringLiteral("Primo"), QStringLiteral("Secondo"), QStringLiteral("Terzo")};
    std::vector<QStringList> runs;
    for (const QString& key : keys) runs.push_back({folder.path(), key, QString::number(kWrites)});
    std::vector<std::unique_ptr<QProcess>> writers;
    ASSERT_NO_FATAL_FAILURE(
        RunAtOnce(QStringLiteral(DOMAREL_SETTINGS_WRITER), runs, 60000, writers, WithoutWriteOverride));
    const IniFile ini = IniFile::Load(folder.file(name));
    for (const QString& key : keys)
      EXPECT_EQ(ini.value(QStringLiteral("Prova"), key), QString::number(kWrites)) << key.toStdString();
    // Every other line is as it was.
    EXPECT_EQ(ini.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("12"));
    EXPECT_TRUE(ReadAll(folder.file(name)).startsWith(kSample));
  }
}

// A program stopped in the middle of a settings write keeps its lock: a write
// waits for it a bounded time, then fails with the file unchanged; a lock
// held briefly is waited for.
TEST(IniFile, AWriteWaitsABoundedTimeForAnotherProgramsLock) {
  TempProgramFolder folder;
  const QString name = QString::fromLatin1(kSettingsFile);
  IniWriteString(name, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"), QStringLiteral("40"));
  const QByteArray before = ReadAll(folder.file(name));
  {
    domarel::testing::LockHolder other(IniLockPath(folder.file(name)), std::chrono::minutes(1));
    ASSERT_TRUE(other.held());
    QElapsedTimer waited;
    waited.start();
    EXPECT_THROW(IniWriteString(name, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"),
                                QStringLiteral("90")),
                 IniError);
    EXPECT_GE(waited.elapsed(), 4900);
    EXPECT_LT(waited.elapsed(), 7000);
    EXPECT_EQ(ReadAll(folder.file(name)), before);
  }
  domarel::testing::LockHolder brief(IniLockPath(folder.file(name)), std::chrono::milliseconds(500));
  ASSERT_TRUE(brief.held());
  IniWriteString(name, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"), QStringLiteral("90"));
  EXPECT_EQ(IniReadString(name, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("90"));
}

// A lock file that cannot serve fails the write with the settings file as it
// was, at once: no waiting on a FIFO for a writer that never comes, no write
// without the lock while other writers keep theirs, and no link followed to
// lock another file (the settings themselves) or make one where it points.
// The writer is another user of the folder; the lock files are not its own.
// A case that needs a file the writer may not open skips alone where the
// tests cannot take that access away.
struct UnusableLock {
  const char* what;
  std::function<bool(const QString& lockFile, const QString& folder)> make;
  const char* denied;  // the access the writer must lack, as `test` asks it
  const char* untouched;  // a name in the folder the write must not make
};

void PrintTo(const UnusableLock& c, std::ostream* os) { *os << c.what; }

class LockFileThatCannotServe : public ::testing::TestWithParam<UnusableLock> {};

TEST_P(LockFileThatCannotServe, RefusesTheWriteAndLeavesTheSettingsAsTheyWere) {
  const UnusableLock& c = GetParam();
  TempProgramFolder folder;
  const QString name = QString::fromLatin1(kSettingsFile);
  ASSERT_TRUE(WriteAll(folder.file(name), kSample));
  const QString lockFile = IniLockPath(folder.file(name));
  ASSERT_TRUE(c.make(lockFile, folder.path()));
  if (c.denied && WriterMay(c.denied, lockFile)) GTEST_SKIP() << "cannot take access to a file away here";
  std::vector<std::unique_ptr<QProcess>> writer;
  EXPECT_NO_FATAL_FAILURE(RunAtOnce(QStringLiteral(DOMAREL_SETTINGS_WRITER),
                                    {{folder.path(), QStringLiteral("Primo"), QStringLiteral("1")}}, 10000, writer,
                                    WithoutWriteOverride, 1));
  writer.clear();  // a writer still hanging is killed before the file is read
  EXPECT_EQ(ReadAll(folder.file(name)), kSample);
  if (c.untouched) {
    EXPECT_FALSE(QFileInfo::exists(folder.file(QString::fromLatin1(c.untouched)))) << c.untouched;
  }
}

bool LinkTo(const QString& target, const QString& link) {
  return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

INSTANTIATE_TEST_SUITE_P(
    IniFile, LockFileThatCannotServe,
    ::testing::Values(
        UnusableLock{"a folder", [](const QString& path, const QString&) { return QDir().mkdir(path); }, nullptr,
                     nullptr},
        UnusableLock{"another user's file, mode 0600",
                     [](const QString& path, const QString&) {
                       const QByteArray name = QFile::encodeName(path);
                       if (!WriteAll(path, QByteArray()) || ::chmod(name.constData(), 0600) != 0) return false;
                       // Given away where this user may; otherwise the writer may read it and the case skips.
                       [[maybe_unused]] const int given = ::chown(name.constData(), 65534, 65534);
                       return true;
                     },
                     "-r", nullptr},
        UnusableLock{"a FIFO it may only read",
                     [](const QString& path, const QString&) {
                       const QByteArray name = QFile::encodeName(path);
                       return ::mkfifo(name.constData(), 0444) == 0 && ::chmod(name.constData(), 0444) == 0;
                     },
                     "-w", nullptr},
        UnusableLock{"a link to the settings file",
                     [](const QString& path, const QString& folder) {
                       return LinkTo(folder + u'/' + QString::fromLatin1(kSettingsFile), path);
                     },
                     nullptr, nullptr},
        UnusableLock{"a link to a file that is not there",
                     [](const QString& path, const QString& folder) {
                       return LinkTo(folder + QStringLiteral("/Altrove.lock"), path);
                     },
                     nullptr, "Altrove.lock"}),
    [](const ::testing::TestParamInfo<UnusableLock>& info) {
      QString name = QString::fromLatin1(info.param.what);
      name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
      return name.toStdString();
    });

// The lock file a write makes can be locked by every user who may read the
// settings, whatever this user's umask: a user whose umask takes everything
// from the others leaves no lock file that refuses their writes.
TEST(IniFile, TheLockFileAWriteMakesIsReadableByEveryUser) {
  TempProgramFolder folder;
  const QString name = QString::fromLatin1(kSettingsFile);
  const QByteArray lockName = QFile::encodeName(IniLockPath(folder.file(name)));
  for (const mode_t mask : {mode_t(077), mode_t(022), mode_t(0)}) {
    ::unlink(lockName.constData());
    const mode_t before = ::umask(mask);
    IniWriteString(name, QStringLiteral("Prova"), QStringLiteral("Chiave"), QString::number(mask, 8));
    ::umask(before);
    struct stat made;
    ASSERT_EQ(::lstat(lockName.constData(), &made), 0) << "umask " << std::oct << mask;
    EXPECT_TRUE(S_ISREG(made.st_mode));
    EXPECT_EQ(made.st_mode & 0644, 0644u) << "umask " << std::oct << mask << ": mode " << (made.st_mode & 07777);
    // No more than the umask allows of the rest: write access stays as it gave it.
    EXPECT_EQ(made.st_mode & 0022 & mask, 0u) << "umask " << std::oct << mask;
  }
  EXPECT_EQ(IniReadString(name, QStringLiteral("Prova"), QStringLiteral("Chiave")), QStringLiteral("0"));
}
