/*
 * Checks that a ScriptedPlatform, while it lives, answers the program's questions from scripted
 * lists, records every message box it is asked to show, and on destruction hands back the platform
 * it replaced. It also checks that Guarded turns an escaping exception into an error box and lets
 * later calls run.
 */
#include "common/Platform.h"
#include "common/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace domarel;
using domarel::testing::ScriptedPlatform;

TEST(Platform, ScriptedAnswersAndRecords) {
  ScriptedPlatform ui;
  ui.confirmAnswers = {true};
  ui.inputAnswers = {QStringLiteral("3")};
  EXPECT_TRUE(AskYesNo(QStringLiteral("Aprire il file?")));
  EXPECT_FALSE(AskYesNo(QStringLiteral("Ancora?")));  // unscripted: the cautious answer
  EXPECT_EQ(ui.unscripted, 1);
  EXPECT_EQ(platform().inputBox(QString(), QStringLiteral("Copie:"), QString()), QStringLiteral("3"));
  ShowWarning(QStringLiteral("w"));
  ShowMessage(QStringLiteral("m"));
  // Only the two boxes count here: the yes/no questions asked above add nothing to boxes.
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
}

TEST(Platform, GuardTurnsAnEscapingExceptionIntoAnErrorBox) {
  ScriptedPlatform ui;
  bool after = false;
  Guarded([] { throw std::runtime_error("disk full"); });
  // A thrown value that is not a standard exception is caught too; only the first box's text is
  // checked.
  Guarded([] { throw 42; });
  Guarded([&] { after = true; });
  EXPECT_TRUE(after);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].kind, BoxKind::Error);
  EXPECT_TRUE(ui.boxes[0].text.contains(QStringLiteral("disk full")));
}

TEST(Platform, ScriptedPlatformRestoresThePreviousOne) {
  ScriptedPlatform outer;
  {
    ScriptedPlatform inner;
    ShowError(QStringLiteral("x"));
    EXPECT_EQ(inner.boxes.size(), 1u);
  }
  // Once inner is destroyed, outer is current again, so this error lands in outer alone.
  ShowError(QStringLiteral("y"));
  EXPECT_EQ(outer.boxes.size(), 1u);
}
