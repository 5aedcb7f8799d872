// The rules of attached documents: which names a record may keep, where they
// lead, and how a chosen file reaches the attachments folder.
#include "common/Attachments.h"
#include "common/ProgramFolder.h"
#include "common/testing/Files.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace domarel;
using domarel::testing::ReadAll;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;
using domarel::testing::WriteAll;

namespace {

using P = AttachmentNameProblem;

// A stored name only has to be bare: not ".", not "..", and with no slash, backslash, drive prefix
// or line break. Empty names are refused too. A chosen name must also be encodable in Windows-1252
// and at most 250 characters long. "..x" is bare because it is neither ".." nor holds a separator.
// A name of 300 "Ł" characters reports NotStorable rather than TooLong.
TEST(AttachmentNames, StoredNamesMustBeBareAndChosenNamesMustAlsoBeKeptExactly) {
  const struct {
    QString name;
    P stored;
    P chosen;
  } cases[] = {
      {QStringLiteral("contratto.pdf"), P::None, P::None},
      {QStringLiteral("Perizia \u20ac 2024 - cortile (1).JPG"), P::None, P::None},
      {QStringLiteral("..x"), P::None, P::None},
      {QStringLiteral("senza estensione"), P::None, P::None},
      {QStringLiteral("../x"), P::NotBare, P::NotBare},
      {QStringLiteral(".."), P::NotBare, P::NotBare},
      {QStringLiteral("."), P::NotBare, P::NotBare},
      {QStringLiteral("C:\\x"), P::NotBare, P::NotBare},
      {QStringLiteral("C:x"), P::NotBare, P::NotBare},
      {QStringLiteral("\\\\server\\share\\x"), P::NotBare, P::NotBare},
      {QStringLiteral("/etc/passwd"), P::NotBare, P::NotBare},
      {QStringLiteral("a/b"), P::NotBare, P::NotBare},
      {QStringLiteral("a\\b"), P::NotBare, P::NotBare},
      {QStringLiteral("riga\ndue"), P::NotBare, P::NotBare},
      {QString(), P::NotBare, P::NotBare},
      {QStringLiteral("\u0141\u00f3d\u017a.pdf"), P::None, P::NotStorable},
      {QStringLiteral("foto \U0001F600.jpg"), P::None, P::NotStorable},
      {QString(250, u'a'), P::None, P::None},
      {QString(251, u'a'), P::None, P::TooLong},
      {QString(300, u'\u0141'), P::None, P::NotStorable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckStoredAttachmentName(c.name), c.stored) << c.name.toStdString();
    EXPECT_EQ(CheckChosenAttachmentName(c.name), c.chosen) << c.name.toStdString();
  }
  // Each of the three problems maps to its own warning text.
  EXPECT_EQ(AttachmentNameMessage(P::NotStorable), attachmsg::kNotStorable);
  EXPECT_EQ(AttachmentNameMessage(P::TooLong), attachmsg::kTooLong);
  EXPECT_EQ(AttachmentNameMessage(P::NotBare), attachmsg::kNotBare);
}

// Uses a temporary program folder and a second temporary folder outside it for chosen files.
// ScriptedPlatform records the boxes and confirmations and supplies the scripted answers.
class Attachments : public ::testing::Test {
 protected:
  QString Folder() const { return folder.file(QStringLiteral("Documenti_Allegati")); }
  QString InFolder(const QString& name) const { return Folder() + u'/' + name; }
  // A file outside the program folder, as the user picks it.
  QString Outside(const QString& name, const QByteArray& bytes) {
    const QString path = elsewhere.filePath(name);
    EXPECT_TRUE(WriteAll(path, bytes));
    return path;
  }
  // Hidden and system entries are listed too, so a temporary file left behind by a copy would show
  // up here.
  QStringList FolderEntries() const {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  TempProgramFolder folder;
  QTemporaryDir elsewhere;
  ScriptedPlatform ui;
};

TEST_F(Attachments, PathsLeadOnlyIntoTheFolder) {
  // The expected value joins ProgramFolder and the folder name with no separator, so ProgramFolder
  // is expected to end with one.
  EXPECT_EQ(AttachmentFolder(), ProgramFolder() + QStringLiteral("Documenti_Allegati"));
  EXPECT_EQ(AttachmentPath(QStringLiteral("a b.pdf")), std::optional<QString>(InFolder(QStringLiteral("a b.pdf"))));
  // Each of these names gives no path at all, the empty name included.
  for (const char* hostile : {"../x", "..", "C:\\x", "/etc/passwd", "a/b", ""})
    EXPECT_EQ(AttachmentPath(QString::fromLatin1(hostile)), std::nullopt) << hostile;

  // Links inside the folder count by where they lead.
  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QString secret = Outside(QStringLiteral("segreto.txt"), "segreto");
  ASSERT_TRUE(WriteAll(InFolder(QStringLiteral("vero.txt")), "vero"));
  // fuori.txt leads out of the folder, dentro.txt leads to a real file inside it, and rotto.txt
  // leads to a file that doesn't exist. Only dentro.txt may give a path. A plain missing name is
  // accepted below, but a broken link is not.
  ASSERT_TRUE(QFile::link(secret, InFolder(QStringLiteral("fuori.txt"))));
  ASSERT_TRUE(QFile::link(InFolder(QStringLiteral("vero.txt")), InFolder(QStringLiteral("dentro.txt"))));
  ASSERT_TRUE(QFile::link(InFolder(QStringLiteral("manca.txt")), InFolder(QStringLiteral("rotto.txt"))));
  EXPECT_EQ(AttachmentPath(QStringLiteral("fuori.txt")), std::nullopt);
  EXPECT_EQ(AttachmentPath(QStringLiteral("rotto.txt")), std::nullopt);
  EXPECT_EQ(AttachmentPath(QStringLiteral("dentro.txt")), std::optional<QString>(InFolder(QStringLiteral("dentro.txt"))));
  // A missing file is still a path: opening it is the desktop's business.
  EXPECT_EQ(AttachmentPath(QStringLiteral("manca.txt")), std::optional<QString>(InFolder(QStringLiteral("manca.txt"))));
}

// The question is asked whenever a file of that name is already in the folder, even when it is the
// very file chosen. Yes on the same file gives back the name and leaves the bytes intact. No gives
// back nothing.
TEST_F(Attachments, ACopyAsksBeforeReplacingAndNeverLosesTheFileInPlace) {
  const struct {
    const char* what;
    bool existing;        // a file of that name is in the folder already
    bool fromTheFolder;   // the file chosen is that very file
    std::deque<bool> answers;
    bool stored;          // a name comes back
    QByteArray after;     // the folder's file afterwards
  } cases[] = {
      {"first copy", false, false, {}, true, "nuovo"},
      {"replace: Yes", true, false, {true}, true, "nuovo"},
      {"replace: No", true, false, {false}, false, "vecchio"},
      {"same file: Yes", true, true, {true}, true, "vecchio"},
      {"same file: No", true, true, {false}, false, "vecchio"},
  };
  for (const auto& c : cases) {
    // The folder is deleted before each case, so the first copy also shows that a missing folder
    // gets created.
    QDir(Folder()).removeRecursively();
    ui.clear();
    ui.confirmAnswers = c.answers;
    if (c.existing) {
      ASSERT_TRUE(QDir().mkpath(Folder()));
      ASSERT_TRUE(WriteAll(InFolder(QStringLiteral("Planimetria.pdf")), "vecchio"));
    }
    const QString chosen = c.fromTheFolder ? InFolder(QStringLiteral("Planimetria.pdf"))
                                           : Outside(QStringLiteral("Planimetria.pdf"), "nuovo");
    const auto name = CopyIntoAttachments(chosen);
    EXPECT_EQ(name.has_value(), c.stored) << c.what;
    if (name) {
      EXPECT_EQ(*name, QStringLiteral("Planimetria.pdf")) << c.what;
    }
    EXPECT_EQ(ReadAll(InFolder(QStringLiteral("Planimetria.pdf"))), c.after) << c.what;
    EXPECT_EQ(ui.confirmations, c.existing ? QStringList{attachmsg::kOverwrite} : QStringList()) << c.what;
    EXPECT_TRUE(ui.boxes.empty()) << c.what;
    // Only the final file may remain, with no temporary copy left beside it.
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Planimetria.pdf")}) << c.what;  // no temporary left
  }
}

// Every case gives std::nullopt and exactly one warning, and the folder and the file outside it
// are left untouched. The overwrite question is scripted to Yes, so a refusal can't come from a
// No. In the link case the chosen file shares the name of the link in the folder, so writing
// through that link would change segreto.txt.
TEST_F(Attachments, RefusedNamesAndFailedCopiesAreReportedAndChangeNothing) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_TRUE(WriteAll(InFolder(QStringLiteral("Contratto.pdf")), "vecchio"));
  const QString secret = Outside(QStringLiteral("segreto.txt"), "segreto");
  ASSERT_TRUE(QFile::link(secret, InFolder(QStringLiteral("Collegamento.txt"))));
  const struct {
    const char* what;
    QString chosen;
    QString warning;
  } cases[] = {
      {"outside Windows-1252", Outside(QStringLiteral("\u0141\u00f3d\u017a.pdf"), "x"), attachmsg::kNotStorable},
      {"too long", Outside(QString(251, u'n'), "x"), attachmsg::kTooLong},
      {"a backslash in the name", Outside(QStringLiteral("C:\\x"), "x"), attachmsg::kNotBare},
      {"a file that is not there", elsewhere.filePath(QStringLiteral("Contratto.pdf")), attachmsg::kCopyFailed},
      {"a link that leads out of the folder", Outside(QStringLiteral("Collegamento.txt"), "x"), attachmsg::kCopyFailed},
  };
  for (const auto& c : cases) {
    ui.clear();
    ui.confirmAnswers = {true};
    EXPECT_EQ(CopyIntoAttachments(c.chosen), std::nullopt) << c.what;
    ASSERT_EQ(ui.boxes.size(), 1u) << c.what;
    EXPECT_EQ(ui.boxes[0].kind, BoxKind::Warning) << c.what;
    EXPECT_EQ(ui.boxes[0].text, c.warning) << c.what;
  }
  EXPECT_EQ(ReadAll(InFolder(QStringLiteral("Contratto.pdf"))), "vecchio");
  EXPECT_EQ(ReadAll(secret), "segreto");
  // entryList sorts by name by default, so the two entries come back in this order.
  EXPECT_EQ(FolderEntries(), (QStringList{QStringLiteral("Collegamento.txt"), QStringLiteral("Contratto.pdf")}));

  // The name is trimmed before it is checked and stored.
  ui.clear();
  // A name with blanks around it is stored and checked without them: " nota.txt " becomes
  // "nota.txt".
  EXPECT_EQ(CopyIntoAttachments(Outside(QStringLiteral(" nota.txt "), "nota")), std::optional(QStringLiteral("nota.txt")));
  EXPECT_EQ(ReadAll(InFolder(QStringLiteral("nota.txt"))), "nota");
}

TEST_F(Attachments, AFolderThatCannotBeWrittenOrCreatedIsReported) {
  const QString source = Outside(QStringLiteral("Foto.jpg"), "foto");
  // "Documenti_Allegati" is a file, not a folder.
  ASSERT_TRUE(WriteAll(Folder(), "file"));
  EXPECT_EQ(CopyIntoAttachments(source), std::nullopt);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().text, attachmsg::kCopyFailed);
  QFile::remove(Folder());

  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_TRUE(WriteAll(InFolder(QStringLiteral("Foto.jpg")), "vecchia"));
  // The guard makes the folder read-only. Where that has no effect, as under some accounts, the
  // rest of the test is skipped.
  ReadOnlyGuard guard(Folder());
  if (!guard.active()) GTEST_SKIP() << "cannot lock a folder here";
  ui.clear();
  // Even with the overwrite accepted, the copy fails, and the old file and the listing stay as
  // they were.
  ui.confirmAnswers = {true};
  EXPECT_EQ(CopyIntoAttachments(source), std::nullopt);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().text, attachmsg::kCopyFailed);
  EXPECT_EQ(ReadAll(InFolder(QStringLiteral("Foto.jpg"))), "vecchia");
  EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Foto.jpg")});
}

}  // namespace
