// The numbering start: the rule Nuovo reads it by, and the dialog over
// Domarel.ini [Numerazione Ricevute] Inizio driven as a user does.
#include "receipts/NumberingStartDialog.h"
#include "receipts/tests/ReceiptsTest.h"
#include "common/IniFile.h"
#include "common/testing/Files.h"
#include "common/testing/Keys.h"
#include "common/testing/LockHolder.h"
#include "common/testing/ReadOnly.h"

#include <QFile>
#include <QTest>

#include <optional>

using namespace domarel;
using domarel::testing::ReadAll;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::WriteAll;

namespace {

const QString kIni = QString::fromLatin1(kSettingsFile);
const QString kSection = QStringLiteral("Numerazione Ricevute");

TEST(NumberingRule, StoredTextToStart) {
  const std::pair<const char*, qint64> cases[] = {
      {"", 1},         {"   ", 1},      {"120", 120},  {" 120 ", 120}, {"0", 0},
      {"007", 7},      {"99999", 99999}, {"12,5", 1},  {"12.5", 1},    {"-3", 1},
      {"+3", 1},       {"abc", 1},      {"1 2", 1},    {"\xef\xbc\x91\xef\xbc\x92", 1},  // full-width 12
      {"123456789012345678", 123456789012345678}, {"1234567890123456789", 1},
  };
  for (const auto& [text, start] : cases) EXPECT_EQ(NumberingStartValue(QString::fromUtf8(text)), start) << text;
}

TEST(NumberingRule, FieldLeftAsWholeNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "1"}, {"  ", "1"}, {"00250", "250"}, {"0", "0"}, {"007", "7"}, {"abc", "1"}, {"2,5", "3"}, {"2,4", "2"},
  };
  for (const auto& [text, normal] : cases)
    EXPECT_EQ(NormalizeNumberingStartText(QString::fromUtf8(text)), QString::fromUtf8(normal)) << text;
}

class NumberingStart : public domarel::testing::ReceiptsTest {
 protected:
  // Opens the dialog from the card, as its numbering command does.
  void Open(std::function<void(NumberingStartDialog&)> script) {
    ui.dialogScripts.push_back([script](QDialog& d) {
      QApplication::setActiveWindow(&d);
      script(static_cast<NumberingStartDialog&>(d));
    });
    OpenNumberingStart<TfrmNumerazioneRic>(&Card());
  }
  QString Stored(const QString& section = kSection) const {
    return IniFile::Load(folder.file(kIni)).value(section, QStringLiteral("Inizio"));
  }
};

TEST_F(NumberingStart, ReadNuovoProposal) {
  EXPECT_EQ(ProposedDocumentNumber(ReadNumberingStart(ReceiptsSection()), 0), QStringLiteral("1"));
  IniWriteString(kIni, kSection, QStringLiteral("Inizio"), QStringLiteral("120"));
  EXPECT_EQ(ProposedDocumentNumber(ReadNumberingStart(ReceiptsSection()), 3), QStringLiteral("123"));
  // A hand-edited value that is not a whole number reads as 1, never as a failure.
  IniWriteString(kIni, kSection, QStringLiteral("Inizio"), QStringLiteral("dieci"));
  EXPECT_EQ(ProposedDocumentNumber(ReadNumberingStart(ReceiptsSection()), 3), QStringLiteral("4"));
  EXPECT_EQ(ReadNumberingStart(NoticesSection()), 1);
}

TEST_F(NumberingStart, DialogShowsTypesAndApplies) {
  QString shown, caption, token;
  int result = -1;
  Open([&](NumberingStartDialog& d) {
    caption = d.windowTitle();
    token = d.lblMemory()->text();
    shown = d.txtInizio->text();
    EXPECT_EQ(d.focusWidget(), d.txtInizio);
    EXPECT_TRUE(d.effInizio->isVisible());
    domarel::testing::TypeToFocus(QStringLiteral("0a0-2,5.07"));  // replaces the proposed "1"  // letters and signs are dropped; five at most
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("00250"));
    domarel::testing::KeyToFocus(Qt::Key_Return);  // Enter moves to "Applica e chiudi"
    EXPECT_EQ(d.focusWidget(), d.btnApplica);
    EXPECT_FALSE(d.effInizio->isVisible());
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("250"));  // normalised on leaving
    d.btnApplica->click();
    result = d.result();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(caption, QStringLiteral(" Impostazione inizio numerazione ricevute"));
  EXPECT_EQ(token, QStringLiteral("ricevute"));
  EXPECT_EQ(shown, QStringLiteral("1"));  // no settings file
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(ReadAll(folder.file(kIni)), QByteArray("[Numerazione Ricevute]\r\nInizio=250\r\n"));

  // The stored value is shown; Annulla leaves it; a cleared field stores 1.
  Open([&](NumberingStartDialog& d) {
    shown = d.txtInizio->text();
    d.txtInizio->setText(QStringLiteral("7"));
    d.btnAnnulla->click();
  });
  EXPECT_EQ(shown, QStringLiteral("250"));
  EXPECT_EQ(Stored(), QStringLiteral("250"));
  Open([&](NumberingStartDialog& d) {
    d.txtInizio->clear();
    d.btnApplica->click();  // the value written is the one the field shows once left
  });
  EXPECT_EQ(Stored(), QStringLiteral("1"));
  EXPECT_TRUE(ui.boxes.empty());
}

// Settings that cannot be written, in a read-only folder or locked by another
// program stopped in the middle of a write: the failure is shown, the old
// value stays and the dialog stays open.
TEST_F(NumberingStart, UnwritableSettingsKeepTheDialogOpen) {
  IniWriteString(kIni, kSection, QStringLiteral("Inizio"), QStringLiteral("40"));
  const QByteArray before = ReadAll(folder.file(kIni));
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked by another program" : "read-only folder");
    std::optional<domarel::testing::LockHolder> other;
    std::optional<ReadOnlyGuard> readOnly;
    if (locked) {
      other.emplace(IniLockPath(folder.file(kIni)), std::chrono::minutes(1));
      ASSERT_TRUE(other->held());
    } else {
      readOnly.emplace(folder.path());
      if (!readOnly->active()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    }
    ui.boxes.clear();
    bool openAfterFailure = false;
    Open([&](NumberingStartDialog& d) {
      d.txtInizio->setText(QStringLiteral("90"));
      d.btnApplica->click();
      openAfterFailure = d.isVisible();
      EXPECT_EQ(d.txtInizio->text(), QStringLiteral("90"));
      d.btnAnnulla->click();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(openAfterFailure);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Error);
    EXPECT_EQ(ui.last().text, kSettingsWriteFailure);
    EXPECT_EQ(ReadAll(folder.file(kIni)), before);
  }
}

TEST_F(NumberingStart, OnlyItsOwnTokenReadsAndWrites) {
  IniWriteString(kIni, kSection, QStringLiteral("Inizio"), QStringLiteral("40"));
  QString shown;
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<NumberingStartDialog&>(dialog);
    shown = d.txtInizio->text();
    d.txtInizio->setText(QStringLiteral("55"));
    d.btnApplica->click();
  });
  RunDialog<TfrmNumerazioneRic>(&Card(), std::function<void(TfrmNumerazioneRic&)>([](TfrmNumerazioneRic& d) {
                                  d.lblMemory()->setText(QStringLiteral("avvisi"));
                                }));
  EXPECT_EQ(shown, QStringLiteral("1"));
  EXPECT_EQ(Stored(), QStringLiteral("40"));

  // The notices' own dialog writes their section only.
  ui.dialogScripts.push_back([](QDialog& dialog) {
    auto& d = static_cast<NumberingStartDialog&>(dialog);
    d.txtInizio->setText(QStringLiteral("300"));
    d.btnApplica->click();
  });
  RunDialog<NumberingStartDialog>(&Card(),
                                  std::function<void(NumberingStartDialog&)>([](NumberingStartDialog& d) {
                                    d.lblMemory()->setText(QStringLiteral("avvisi"));
                                  }),
                                  NoticesSection());
  EXPECT_EQ(Stored(QStringLiteral("Numerazione Avvisi")), QStringLiteral("300"));
  EXPECT_EQ(Stored(), QStringLiteral("40"));
}

TEST_F(NumberingStart, Pictures) {
  if (qEnvironmentVariable("DOMAREL_SHOTS").isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  Open([&](NumberingStartDialog& d) { Shot(d, QStringLiteral("numerazione"), false); });
}

}  // namespace
