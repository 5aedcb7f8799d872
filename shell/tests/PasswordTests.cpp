/*
 * Tests the access password in several forms: the legacy scrambled hex form, the salted argon2id
 * store kept in an INI file in the program folder, and the upgrade from the legacy value at the
 * first good login. They also cover how damaged or crafted stores are handled. Helpers write raw
 * store bytes with CRLF lines, so each test controls exactly what PasswordStore reads, and
 * DamagedForms derives bad variants from a freshly made hash. The last test drives the login form
 * through the scripted platform and checks that a damaged hash is reported as a reading error
 * without delay.
 */
#include "shell/AccessPassword.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"
#include "shell/PasswordForms.h"
#include "common/IniFile.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/Keys.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;

namespace {

// Overwrites the store with the given raw bytes. A failed open ends only this helper and marks the
// test failed.
void WriteStore(const TempProgramFolder& folder, const QByteArray& bytes) {
  QFile f(folder.file(QString::fromLatin1(kPasswordStoreFile)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

IniFile ReadStore(const TempProgramFolder& folder) {
  return IniFile::Load(folder.file(QString::fromLatin1(kPasswordStoreFile)));
}

const QString kSection = QString::fromLatin1(kPasswordSection);

// The damage tests rely on PasswordStore reading this section and key. Without them a missing hash
// would return false rather than throw.
void WriteHash(const TempProgramFolder& folder, const QString& hash) {
  WriteStore(folder, "[Accesso]\r\nImpronta=" + hash.toLatin1() + "\r\n");
}

// A store of "SEGRETO" and its hash.
QString InstallHash(const TempProgramFolder& folder) {
  // PasswordStore with no argument works on the store in the temporary program folder, which is
  // where ReadStore reads it back.
  PasswordStore().Replace(QStringLiteral("SEGRETO"));
  return ReadStore(folder).value(kSection, QString::fromLatin1(kPasswordHashKey));
}

// Damaged or crafted forms of a stored hash: every one is reported as damage
// before any hashing, so none can keep the login busy.
QStringList DamagedForms(const QString& good) {
  QStringList forms;
  // For a hash of n characters this adds n-1 prefixes, from one character up to all but the last.
  for (qsizetype n = 1; n < good.size(); ++n) forms << good.left(n);  // every truncation
  // Costs beyond our bound (billions of passes, 4 GiB), below the minimum,
  // or written in another form.
  const QString params = QStringLiteral("m=65536,t=2,p=1");
  // These replacements change something only because the good hash contains the params string
  // exactly, which the test asserts first.
  for (const char* crafted : {"m=65536,t=4294967295,p=1", "m=4194304,t=2,p=1", "m=65536,t=9,p=1", "m=262145,t=2,p=1",
                              "m=65536,t=0,p=1", "m=7,t=2,p=1", "m=65536,t=2,p=2", "m=065536,t=2,p=1",
                              "m=65536,t=2", "m=99999999999999999999,t=2,p=1"})
    forms << QString(good).replace(params, QString::fromLatin1(crafted));
  forms << good + QStringLiteral("A") << good + QStringLiteral("$") << QString(good).replace(u'$', u'*')
        << QString(good).replace(QStringLiteral("v=19"), QStringLiteral("v=16"))
        << QString(good).replace(QStringLiteral("argon2id"), QStringLiteral("argon2i"));
  QString badChar = good;
  // A character inside the encoded hash near the end becomes '*', which base64 does not use.
  badChar[badChar.size() - 5] = u'*';
  forms << badChar;
  return forms;
}

}  // namespace

// Each character becomes two hex digits, so 300 characters cut to 255 give 255 × 2 = 510 digits.
TEST(AccessPasswordScrambling, MatchesTheStoredFormOfExistingInstallations) {
  EXPECT_EQ(EncodeAccessPassword(QStringLiteral("CHIAVEDIACCESS")), QStringLiteral("67AC18C45D7108B2001883D9CC4F"));
  EXPECT_EQ(DecodeAccessPassword(QStringLiteral("67AC18C45D7108B2001883D9CC4F")), QStringLiteral("CHIAVEDIACCESS"));
  // Decoding accepts either letter case of the hexadecimal.
  EXPECT_EQ(DecodeAccessPassword(QStringLiteral("678c18550222be50da9dce085e0b")), QStringLiteral("CHIAVEDIACCESS"));
  EXPECT_EQ(DecodeAccessPassword(EncodeAccessPassword(QStringLiteral("abc"))), QStringLiteral("abc"));
  EXPECT_EQ(EncodeAccessPassword(QString()), QString());
  // A last odd character is ignored; a pair that is not hexadecimal is an error.
  EXPECT_EQ(DecodeAccessPassword(QStringLiteral("674F5")), QStringLiteral("CH"));
  EXPECT_THROW(DecodeAccessPassword(QStringLiteral("67G4")), std::invalid_argument);
  // Sums near the top of the key range, where the product no longer fits a
  // signed int, give the results of existing stores.
  EXPECT_EQ(EncodeAccessPassword(QString::fromLatin1("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF")), QStringLiteral("DB594B96994ABC75"));
  // At most 255 characters are handled.
  EXPECT_EQ(EncodeAccessPassword(QString(300, u'A')).size(), 510);
}

TEST(AccessPasswordStore, HashedStoreVerifiesInEitherCaseAndKeepsNoClearText) {
  TempProgramFolder folder;
  PasswordStore store;
  // The password is normalized both before storing and before each check, so "segreto1" matches
  // what was stored from "  Segreto1 ".
  store.Replace(NormalizeAccessPassword(QStringLiteral("  Segreto1 ")));
  const IniFile ini = ReadStore(folder);
  const QString hash = ini.value(kSection, QString::fromLatin1(kPasswordHashKey));
  EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
  // Neither the normalized clear text nor the legacy key appears in the file.
  EXPECT_FALSE(hash.contains(QStringLiteral("SEGRETO1")));
  EXPECT_FALSE(ini.contains(kSection, QString::fromLatin1(kLegacyPasswordKey)));
  EXPECT_TRUE(store.Verify(NormalizeAccessPassword(QStringLiteral("segreto1"))));
  EXPECT_FALSE(store.Verify(NormalizeAccessPassword(QStringLiteral("segreto2"))));
  // Two stores of the same password differ: the hash is salted.
  PasswordStore(folder.file(QStringLiteral("other"))).Replace(QStringLiteral("SEGRETO1"));
  // A second file path gives an independent store; the same password must give a different hash
  // there.
  EXPECT_NE(IniFile::Load(folder.file(QStringLiteral("other"))).value(kSection, QString::fromLatin1(kPasswordHashKey)),
            hash);
}

TEST(AccessPasswordStore, OldScrambledStoreIsUpgradedAtTheFirstLogin) {
  TempProgramFolder folder;
  // The legacy store carries a comment and a second section, and the upgrade must keep the
  // section.
  WriteStore(folder, "; store\r\n[Accesso]\r\nValore=67AC18C45D7108B2001883D9CC4F\r\n[Altro]\r\nx=1\r\n");
  PasswordStore store;
  EXPECT_FALSE(store.Verify(QStringLiteral("CHIAVE")));
  EXPECT_TRUE(ReadStore(folder).contains(kSection, QStringLiteral("Valore")));  // a failed login changes nothing
  // The right password against the legacy value succeeds and rewrites the section with a hash.
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));
  const IniFile ini = ReadStore(folder);
  EXPECT_FALSE(ini.contains(kSection, QStringLiteral("Valore")));
  EXPECT_TRUE(ini.value(kSection, QString::fromLatin1(kPasswordHashKey)).startsWith(QStringLiteral("$argon2id$")));
  EXPECT_EQ(ini.value(QStringLiteral("Altro"), QStringLiteral("x")), QStringLiteral("1"));
  // Later logins verify against the new hash.
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));
}

TEST(AccessPasswordStore, BadStoresNeverLetAnyoneIn) {
  TempProgramFolder folder;
  PasswordStore store;
  EXPECT_FALSE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));  // no store at all
  EXPECT_FALSE(QFile::exists(folder.file(QString::fromLatin1(kPasswordStoreFile))));  // and none is created
  // Each stage overwrites the whole store. An empty section is simply no match, while a value that
  // cannot be read throws PasswordStoreError.
  WriteStore(folder, "[Accesso]\r\n");
  EXPECT_FALSE(store.Verify(QStringLiteral("X")));
  WriteStore(folder, "[Accesso]\r\nValore=ZZ\r\n");
  EXPECT_THROW(store.Verify(QStringLiteral("X")), PasswordStoreError);
  WriteStore(folder, "[Accesso]\r\nImpronta=$argon2id$rotto\r\n");
  EXPECT_THROW(store.Verify(QStringLiteral("X")), PasswordStoreError);
  // Legacy hex under the hash key is not accepted as a hash.
  WriteStore(folder, "[Accesso]\r\nImpronta=67AC18C45D7108B2001883D9CC4F\r\n");
  EXPECT_THROW(store.Verify(QStringLiteral("CHIAVEDIACCESS")), PasswordStoreError);
}

TEST(AccessPasswordStore, ReadOnlyFolderKeepsTheOldPassword) {
  TempProgramFolder folder;
  WriteStore(folder, "[Accesso]\r\nValore=67AC18C45D7108B2001883D9CC4F\r\n");
  ReadOnlyGuard guard(folder.path());
  // Where a folder cannot be made read-only, the test is skipped instead of failing.
  if (!guard.active()) GTEST_SKIP() << "cannot make a folder read-only here";
  PasswordStore store;
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));  // the upgrade waits for a writable folder
  // Replace cannot write, so it throws and leaves the legacy value usable.
  EXPECT_THROW(store.Replace(QStringLiteral("NUOVA")), PasswordStoreError);
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));
}

TEST(AccessPasswordStore, NewPasswordsThatNoEntryCouldMatchAreRefused) {
  // 255 is the most the legacy encoding handles, so a longer password is refused before it is
  // stored.
  EXPECT_EQ(CheckNewPassword(QString(255, u'A')), NewPasswordProblem::None);
  EXPECT_EQ(CheckNewPassword(QString(256, u'A')), NewPasswordProblem::TooLong);
  // Characters outside the store's code page are refused, while the euro sign and è pass.
  EXPECT_EQ(CheckNewPassword(QStringLiteral("CASA\u20ac\u00e8")), NewPasswordProblem::None);
  EXPECT_EQ(CheckNewPassword(QStringLiteral("\u0141\u00d3D\u0179")), NewPasswordProblem::OutsideCodePage);
}

TEST(AccessPasswordStore, DamagedOrCraftedHashIsDamageAndAnsweredAtOnce) {
  TempProgramFolder folder;
  const QString good = InstallHash(folder);
  // The crafted forms depend on this exact cost string being in the hash.
  ASSERT_TRUE(good.contains(QStringLiteral("$m=65536,t=2,p=1$"))) << good.toStdString();
  PasswordStore store;
  for (const QString& form : DamagedForms(good)) {
    WriteHash(folder, form);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(store.Verify(QStringLiteral("SEGRETO")), PasswordStoreError) << form.toStdString();
    // The one-second limit catches any form that reached the hash computation.
    EXPECT_LT(clock.elapsed(), 1000) << form.toStdString();
  }
  // Within our bound a hash of other costs is computed: a wrong password
  // stays a wrong password.
  WriteHash(folder, QString(good).replace(QStringLiteral("t=2,"), QStringLiteral("t=3,")));
  // t=3 is within the bound, so the hash is computed and simply does not match.
  EXPECT_FALSE(store.Verify(QStringLiteral("SEGRETO")));
  WriteHash(folder, good);
  // Restoring the good hash shows the store still accepts the right password and refuses a wrong
  // one.
  EXPECT_TRUE(store.Verify(QStringLiteral("SEGRETO")));
  EXPECT_FALSE(store.Verify(QStringLiteral("SEGRETA")));
}

TEST(AccessPasswordStore, LoginAnswersACraftedHashAtOnceWithTheReadingError) {
  // The global forms are registered afresh, and FormsGuard destroys them even when an ASSERT ends
  // the test early.
  ResetTermination();
  RegisterShellForms();
  struct FormsGuard {
    ~FormsGuard() { DestroyGlobalForms(); }
  } formsGuard;
  ScriptedPlatform ui;
  TempProgramFolder folder;
  const QString good = InstallHash(folder);
  auto& login = Global<TfrmPassword>(QStringLiteral("frmPassword"));
  ShowCentred(login);
  // The login must be the active window for typed keys to reach its focused field.
  QApplication::setActiveWindow(&login);
  // Three crafted forms are tried: a truncation, a huge pass count and an oversized memory cost.
  const QString forms[] = {
      good.left(good.size() - 1),
      QString(good).replace(QStringLiteral("t=2,"), QStringLiteral("t=4294967295,")),
      QString(good).replace(QStringLiteral("m=65536,"), QStringLiteral("m=4194304,")),
  };
  for (const QString& form : forms) {
    WriteHash(folder, form);
    login.txtPassword->clear();
    login.txtPassword->setFocus();
    domarel::testing::TypeToFocus(QStringLiteral("segreto"));
    // Counting the boxes before the click checks that exactly one message appears.
    const std::size_t shown = ui.boxes.size();
    QElapsedTimer clock;
    clock.start();
    login.cmdOK->click();
    EXPECT_LT(clock.elapsed(), 1000) << form.toStdString();
    ASSERT_EQ(ui.boxes.size(), shown + 1);
    EXPECT_EQ(ui.last().text, passwordmsg::kReadError) << form.toStdString();
    EXPECT_EQ(login.txtPassword->text(), QStringLiteral("segreto"));  // the form is left as it was
  }
}
