// The check dialogs, the logo dialog and the date picker, opened from a
// card-like caller through the platform seam.
#include "common/Clock.h"
#include "shell/CheckDialogs.h"
#include "shell/Forms.h"
#include "shell/LogoAndCalendar.h"
#include "shell/MainMenu.h"
#include "shell/sound/SoundPlayer.h"
#include "common/FiscalChecks.h"
#include "common/testing/Keys.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QLibrary>
#include <QLineEdit>
#include <QTest>

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;

namespace {

// Each test registers the shell forms and shows a bare widget as the calling card. TearDown
// destroys the global forms so that every test opens fresh dialogs. Members are built in
// declaration order, so the temporary program folder exists before the scripted platform and the
// card.
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellForms();
    card.show();  // dialogs open over a shown card
  }
  void TearDown() override { DestroyGlobalForms(); }
  TempProgramFolder folder;
  ScriptedPlatform ui;
  QWidget card;  // the caller
};

// Only a field that trims to eleven digits opens the VAT dialog. Empty, blank and mixed fields
// open the tax-code dialog, with the entry filled from the trimmed field.
TEST_F(Dialogs, TaxCodeButtonsRouteByTheTrimmedField) {
  struct Case {
    QString field;
    QString dialog;
    QString entry;
  } cases[] = {
      {QStringLiteral(" 01234567890 "), QStringLiteral("frmPartitaIva"), QStringLiteral("01234567890")},
      {QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("frmCodFisc"), QStringLiteral("RSSMRA80A01H501U")},
      {QString(), QStringLiteral("frmCodFisc"), QString()},
      {QStringLiteral("   "), QStringLiteral("frmCodFisc"), QString()},
      {QStringLiteral("12 34"), QStringLiteral("frmCodFisc"), QStringLiteral("12 34")},
  };
  for (const auto& c : cases) {
    QString entry;
    // Each script is queued before the call that shows its dialog, and it reads the entry the
    // dialog opened with.
    ui.dialogScripts.push_back([&](QDialog& d) { entry = d.findChild<QLineEdit*>()->text(); });
    OpenTaxCodeCheck(&card, c.field);
    ASSERT_FALSE(ui.dialogsShown.isEmpty());
    EXPECT_EQ(ui.dialogsShown.last(), c.dialog) << c.field.toStdString();
    EXPECT_EQ(entry, c.entry);
  }
  // A field with letters still opens the VAT dialog when that check is asked for directly.
  OpenVatNumberCheck(&card, QStringLiteral("RSSMRA"));
  EXPECT_EQ(ui.dialogsShown.last(), QStringLiteral("frmPartitaIva"));
  EXPECT_TRUE(ui.boxes.empty());  // opening shows no verdict
}

TEST_F(Dialogs, TaxCodeDialogUppercasesWhileTypingAndShowsItsVerdict) {
  bool openAfterLengthError = false;
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& dialog = static_cast<TfrmCodFisc&>(d);
    // The leading blank is dropped and the letters are uppercased as they are typed. That leaves
    // fifteen characters, one short of sixteen, so the first check warns and the dialog stays
    // open.
    domarel::testing::TypeToFocus(QStringLiteral(" rssmra80a01h501"));
    EXPECT_EQ(dialog.txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501"));
    dialog.btnControlla->click();
    openAfterLengthError = dialog.isVisible();
    domarel::testing::TypeToFocus(QStringLiteral("uXYZ"));  // the limit of 16 stops the rest
    // Only U fitted: 15 + 1 reaches the limit of 16, so X, Y and Z find no room.
    EXPECT_EQ(dialog.txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
    dialog.btnControlla->click();
  });
  OpenTaxCodeCheck(&card, QString());
  EXPECT_TRUE(openAfterLengthError);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].kind, BoxKind::Warning);
  EXPECT_EQ(ui.boxes[0].text, msg::kTaxCodeLength);
  EXPECT_EQ(ui.boxes[1].kind, BoxKind::Information);
  EXPECT_EQ(ui.boxes[1].text, msg::kTaxCodeValid);
}

TEST_F(Dialogs, VatDialogAcceptsDigitsOnlyAndNamesTheOffice) {
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& dialog = static_cast<TfrmPartitaIva&>(d);
    // The digit filter refuses the letter, the dash and the blank, leaving four digits.
    domarel::testing::TypeToFocus(QStringLiteral("0a1-2 3"));
    EXPECT_EQ(dialog.txtPartitaIva->text(), QStringLiteral("0123"));
    dialog.btnControlla->click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.txtPartitaIva->clear();
    domarel::testing::TypeToFocus(QStringLiteral("00000010215"));
    // Eleven digits pass and the dialog closes. The office name comes from digits eight to ten of
    // 00000010215, which are 021.
    dialog.btnControlla->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  OpenVatNumberCheck(&card, QString());
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, msg::kVatLength);
  EXPECT_EQ(ui.boxes[1].kind, BoxKind::Information);
  EXPECT_EQ(ui.boxes[1].text, msg::kVatValidPrefix + VatOfficeName(QStringLiteral("021")) + u'.');
}

TEST_F(Dialogs, EnterOnControllaRunsTheCheck) {
  for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
    bool closed = false;
    // Clearing the recorded boxes lets each key be checked on its own.
    ui.clear();
    ui.dialogScripts.push_back([&](QDialog& d) {
      auto& dialog = static_cast<TfrmCodFisc&>(d);
      domarel::testing::TypeToFocus(QStringLiteral("rssmra80a01h501u"));
      domarel::testing::KeyToFocus(Qt::Key_Return);  // Enter in the entry only moves on
      EXPECT_TRUE(ui.boxes.empty());
      EXPECT_EQ(QApplication::focusWidget(), dialog.btnControlla);
      // On the Controlla button both Return and Enter run the check, and a valid code closes the
      // dialog.
      domarel::testing::KeyToFocus(Qt::Key(key));
      closed = !dialog.isVisible();
    });
    OpenTaxCodeCheck(&card, QString());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, msg::kTaxCodeValid);
    EXPECT_TRUE(closed);
  }
}

TEST_F(Dialogs, CardAndIbanFormsExistAndJudge) {
  auto& carta = Global<TfrmCarta>(QStringLiteral("frmCarta"));
  auto& iban = Global<TfrmIban>(QStringLiteral("frmIban"));
  EXPECT_FALSE(carta.isVisible());
  EXPECT_FALSE(iban.isVisible());
  carta.show();
  QApplication::setActiveWindow(&carta);
  // Blanks and dashes are dropped as they are typed, leaving sixteen digits.
  domarel::testing::TypeToFocus(QStringLiteral("4111 1111-1111 1111"));
  EXPECT_EQ(carta.txtNumero->text(), QStringLiteral("4111111111111111"));
  carta.btnControlla->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  EXPECT_TRUE(ui.last().text.endsWith(QStringLiteral("La carta di credito \u00e8 del tipo Visa.")));
  // A valid card closes the form.
  EXPECT_FALSE(carta.isVisible());

  iban.show();
  // The IBAN field is set directly. The second number is one character shorter, so it gives the
  // length message and keeps the form open.
  iban.txtIban->setText(QStringLiteral("IT60X0542811101000000123456"));
  iban.btnControlla->click();
  EXPECT_EQ(ui.last().text, msg::kIbanValid);
  iban.show();
  iban.txtIban->setText(QStringLiteral("IT60X054281110100000012345"));
  iban.btnControlla->click();
  EXPECT_EQ(ui.last().text, msg::kIbanLength);
  EXPECT_TRUE(iban.isVisible());
}

QString LogoPath(const TempProgramFolder& folder) { return folder.file(QString::fromLatin1(kLogoFile)); }

TEST_F(Dialogs, LogoIsChosenStoredAsBmpBlankedAndCancelled) {
  // Without a stored logo the default shows, and Annulla writes nothing.
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& logo = static_cast<TfrmLogo&>(d);
    EXPECT_EQ(logo.picture(), TfrmLogo::DefaultLogo());
    logo.btnAnnulla->click();
  });
  RunDialog<TfrmLogo>(&card, {});
  EXPECT_FALSE(QFile::exists(LogoPath(folder)));

  const QString jpeg = folder.file(QStringLiteral("ditta.jpg"));
  QImage source(120, 60, QImage::Format_RGB32);
  source.fill(QColor(200, 30, 30));
  ASSERT_TRUE(source.save(jpeg, "JPG"));
  // fileAnswers supplies the path that the Sfoglia file dialog returns.
  ui.fileAnswers.push_back(jpeg);
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& logo = static_cast<TfrmLogo&>(d);
    logo.btnSfoglia->click();
    logo.btnApplica->click();
  });
  RunDialog<TfrmLogo>(&card, {});
  QImageReader stored(LogoPath(folder));
  // The chosen JPEG is stored as BMP at its own size.
  EXPECT_EQ(stored.format(), QByteArray("bmp"));
  EXPECT_EQ(stored.size(), QSize(120, 60));

  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& logo = static_cast<TfrmLogo&>(d);
    EXPECT_EQ(logo.picture().size(), QSize(120, 60));  // the stored logo is shown
    // Cancelling the logo and then applying stores a 2x2 white blank in place of the picture.
    logo.btnCancLogo->click();
    logo.btnApplica->click();
  });
  RunDialog<TfrmLogo>(&card, {});
  const QImage blank(LogoPath(folder));
  EXPECT_EQ(blank.size(), QSize(2, 2));
  EXPECT_EQ(blank.pixelColor(1, 1), QColor(Qt::white));
  // None of the three runs shows a message.
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Dialogs, LogoFailuresAreReportedAndKeepTheOldLogo) {
  QFile bogus(folder.file(QStringLiteral("rotta.jpg")));
  ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
  bogus.write("not a picture");
  bogus.close();
  // An earlier logo is stored and its bytes are kept, so the test can show that a failed save
  // leaves it intact.
  TfrmLogo::BlankLogo().save(LogoPath(folder), "BMP");
  QFile before(LogoPath(folder));
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray old = before.readAll();
  before.close();

  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "cannot make a folder read-only here";
  ui.fileAnswers.push_back(bogus.fileName());
  bool stillOpen = false;
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& logo = static_cast<TfrmLogo&>(d);
    logo.btnSfoglia->click();
    // The unreadable choice is reported and the picture falls back to the default.
    EXPECT_EQ(logo.picture(), TfrmLogo::DefaultLogo());
    logo.btnApplica->click();
    stillOpen = logo.isVisible();
  });
  RunDialog<TfrmLogo>(&card, {});
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, logomsg::kCannotRead);
  EXPECT_EQ(ui.boxes[1].kind, BoxKind::Error);
  EXPECT_EQ(ui.boxes[1].text, logomsg::kCannotSave);
  // The failed save adds an error box after the reading message and keeps the dialog open.
  EXPECT_TRUE(stillOpen);
  QFile after(LogoPath(folder));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), old);
}

// A stand-in for the deed card with its three date fields.
class FakeDeedCard : public Page {
 public:
  // The page registers as frmAtti with three date fields that all start as "vecchia", so any field
  // the picker writes shows a change.
  FakeDeedCard() : Page(QStringLiteral("frmAtti"), QStringLiteral("atti")) {
    for (const char* name : {"txtDataSti", "txtDataReg", "txtDataSca"}) {
      auto* edit = new QLineEdit(QStringLiteral("vecchia"), this);
      edit->setObjectName(QString::fromLatin1(name));
    }
  }
  QString field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
};

TEST_F(Dialogs, DatePickerWritesTheFieldItsExactTokenNames) {
  // This factory supplies the deed card, so the picker finds these fields by name.
  RegisterGlobalForm(QStringLiteral("frmAtti"), [] { return new FakeDeedCard; });
  auto& deeds = static_cast<FakeDeedCard&>(GlobalForm(QStringLiteral("frmAtti")));
  // The pinned clock makes today 7 March 2031, which the calendar preselects and the fields
  // receive as 07/03/2031.
  const PinnedClock clock(QDateTime(QDate(2031, 3, 7), QTime(9, 30)));
  const QString today = QStringLiteral("07/03/2031");

  bool stayed = false;
  const auto pick = [&](const QString& token) {
    // RunDialog's setup function writes the token into lblMemory before the dialog shows; the
    // token names the field to fill.
    RunDialog<TfrmCalendario>(&deeds, std::function<void(TfrmCalendario&)>([&](TfrmCalendario& d) {
                                d.lblMemory()->setText(token);
                              }));
  };
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& cal = static_cast<TfrmCalendario&>(d);
    EXPECT_EQ(cal.calAppuntamenti->selectedDate(), QDate(2031, 3, 7));
    cal.btnImportaData->click();
    stayed = cal.isVisible();
  });
  pick(QStringLiteral("datasti "));  // a trailing blank matches nothing
  EXPECT_TRUE(stayed);
  EXPECT_EQ(deeds.field("txtDataSti"), QStringLiteral("vecchia"));

  QSize minimum, maximum, shown;
  ui.dialogScripts.push_back([&](QDialog& d) {
    minimum = d.minimumSize();
    maximum = d.maximumSize();
    shown = d.size();
  });
  // The same unmatched token reopens the picker only to read its sizes.
  pick(QStringLiteral("datasti "));
  EXPECT_EQ(minimum, maximum);  // a fixed size
  EXPECT_EQ(shown, minimum);

  ui.dialogScripts.push_back([&](QDialog& d) { static_cast<TfrmCalendario&>(d).btnImportaData->click(); });
  // An exact token fills its own field and leaves the other two untouched.
  pick(QStringLiteral("datareg_atto"));
  EXPECT_EQ(deeds.field("txtDataReg"), today);
  EXPECT_EQ(deeds.field("txtDataSti"), QStringLiteral("vecchia"));
  EXPECT_EQ(deeds.field("txtDataSca"), QStringLiteral("vecchia"));
}

}  // namespace

namespace {

TEST(SoundModule, LoadsBesideTheProgramAndPlaysQuietlyWithoutADevice) {
  // The module is looked up by its base name in the build's program folder.
  QLibrary module(QStringLiteral(DOMAREL_PROGRAM_DIR "/") + QString::fromLatin1(kSoundModule));
  auto create = reinterpret_cast<CreateSoundPlayerFn>(module.resolve(kSoundFactory));
  ASSERT_NE(create, nullptr) << module.errorString().toStdString();
  // The caller owns the player that the factory creates.
  std::unique_ptr<SoundPlayer> player(create());
  // The test passes when play and stop return, with or without an audio device, even for a path
  // that does not exist.
  player->play(QStringLiteral("/nessun/file/Avviso.mp3"));
  player->stop();
}

}  // namespace
