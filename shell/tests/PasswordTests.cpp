#include "shell/AccessPassword.h"
#include "common/IniFile.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/TempFolder.h"

#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::TempProgramFolder;

namespace {

void WriteStore(const TempProgramFolder& folder, const QByteArray& bytes) {
  QFile f(folder.file(QString::fromLatin1(kPasswordStoreFile)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

IniFile ReadStore(const TempProgramFolder& folder) {
  return IniFile::Load(folder.file(QString::fromLatin1(kPasswordStoreFile)));
}

const QString kSection = QString::fromLatin1(kPasswordSection);

}  // namespace

TEST(AccessPasswordScrambling, MatchesTheStoredFormOfExistingInstallations) {
  EXPECT_EQ(EncodeAccessPassword(QStringLiteral("CHIAVEDIACCESS")), QStringLiteral("674F538A9A36042B6091EE04CE8D"));
  EXPECT_EQ(DecodeAccessPassword(QStringLiteral("674F538A9A36042B6091EE04CE8D")), QStringLiteral("CHIAVEDIACCESS"));
  EXPECT_EQ(DecodeAccessPassword(QStringLiteral("674f538a9a36042b6091ee04ce8d")), QStringLiteral("CHIAVEDIACCESS"));
  EXPECT_EQ(DecodeAccessPassword(EncodeAccessPassword(QStringLiteral("abc"))), QStringLiteral("abc"));
  EXPECT_EQ(EncodeAccessPassword(QString()), QString());
  // A last odd character is ignored; a pair that is not hexadecimal is an error.
  EXPECT_EQ(DecodeAccessPassword(QStringLiteral("674F5")), QStringLiteral("CH"));
  EXPECT_THROW(DecodeAccessPassword(QStringLiteral("67G4")), std::invalid_argument);
  // At most 255 characters are handled.
  EXPECT_EQ(EncodeAccessPassword(QString(300, u'A')).size(), 510);
}

TEST(AccessPasswordStore, HashedStoreVerifiesInEitherCaseAndKeepsNoClearText) {
  TempProgramFolder folder;
  PasswordStore store;
  store.Replace(NormalizeAccessPassword(QStringLiteral("  Segreto1 ")));
  const IniFile ini = ReadStore(folder);
  const QString hash = ini.value(kSection, QString::fromLatin1(kPasswordHashKey));
  EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
  EXPECT_FALSE(hash.contains(QStringLiteral("SEGRETO1")));
  EXPECT_FALSE(ini.contains(kSection, QString::fromLatin1(kLegacyPasswordKey)));
  EXPECT_TRUE(store.Verify(NormalizeAccessPassword(QStringLiteral("segreto1"))));
  EXPECT_FALSE(store.Verify(NormalizeAccessPassword(QStringLiteral("segreto2"))));
  // Two stores of the same password differ: the hash is salted.
  PasswordStore(folder.file(QStringLiteral("other"))).Replace(QStringLiteral("SEGRETO1"));
  EXPECT_NE(IniFile::Load(folder.file(QStringLiteral("other"))).value(kSection, QString::fromLatin1(kPasswordHashKey)),
            hash);
}

TEST(AccessPasswordStore, OldScrambledStoreIsUpgradedAtTheFirstLogin) {
  TempProgramFolder folder;
  WriteStore(folder, "; store\r\n[Accesso]\r\nValore=674F538A9A36042B6091EE04CE8D\r\n[Altro]\r\nx=1\r\n");
  PasswordStore store;
  EXPECT_FALSE(store.Verify(QStringLiteral("CHIAVE")));
  EXPECT_TRUE(ReadStore(folder).contains(kSection, QStringLiteral("Valore")));  // a failed login changes nothing
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));
  const IniFile ini = ReadStore(folder);
  EXPECT_FALSE(ini.contains(kSection, QStringLiteral("Valore")));
  EXPECT_TRUE(ini.value(kSection, QString::fromLatin1(kPasswordHashKey)).startsWith(QStringLiteral("$argon2id$")));
  EXPECT_EQ(ini.value(QStringLiteral("Altro"), QStringLiteral("x")), QStringLiteral("1"));
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));
}

TEST(AccessPasswordStore, BadStoresNeverLetAnyoneIn) {
  TempProgramFolder folder;
  PasswordStore store;
  EXPECT_FALSE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));  // no store at all
  EXPECT_FALSE(QFile::exists(folder.file(QString::fromLatin1(kPasswordStoreFile))));  // and none is created
  WriteStore(folder, "[Accesso]\r\n");
  EXPECT_FALSE(store.Verify(QStringLiteral("X")));
  WriteStore(folder, "[Accesso]\r\nValore=ZZ\r\n");
  EXPECT_THROW(store.Verify(QStringLiteral("X")), PasswordStoreError);
  WriteStore(folder, "[Accesso]\r\nImpronta=$argon2id$rotto\r\n");
  EXPECT_THROW(store.Verify(QStringLiteral("X")), PasswordStoreError);
  WriteStore(folder, "[Accesso]\r\nImpronta=674F538A9A36042B6091EE04CE8D\r\n");
  EXPECT_THROW(store.Verify(QStringLiteral("CHIAVEDIACCESS")), PasswordStoreError);
}

TEST(AccessPasswordStore, ReadOnlyFolderKeepsTheOldPassword) {
  TempProgramFolder folder;
  WriteStore(folder, "[Accesso]\r\nValore=674F538A9A36042B6091EE04CE8D\r\n");
  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "cannot make a folder read-only here";
  PasswordStore store;
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));  // the upgrade waits for a writable folder
  EXPECT_THROW(store.Replace(QStringLiteral("NUOVA")), PasswordStoreError);
  EXPECT_TRUE(store.Verify(QStringLiteral("CHIAVEDIACCESS")));
}

TEST(AccessPasswordStore, NewPasswordsThatNoEntryCouldMatchAreRefused) {
  EXPECT_EQ(CheckNewPassword(QString(255, u'A')), NewPasswordProblem::None);
  EXPECT_EQ(CheckNewPassword(QString(256, u'A')), NewPasswordProblem::TooLong);
  EXPECT_EQ(CheckNewPassword(QStringLiteral("CASA\u20ac\u00e8")), NewPasswordProblem::None);
  EXPECT_EQ(CheckNewPassword(QStringLiteral("\u0141\u00d3D\u0179")), NewPasswordProblem::OutsideCodePage);
}
