// The shell as a user meets it: login, password change, main menu, help and
// information boxes, driven offscreen through their controls.
#include "shell/AccessPassword.h"
#include "ui/Forms.h"
#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"
#include "shell/PasswordForms.h"
#include "shell/ProgramHelp.h"
#include "shell/QtPlatform.h"
#include "common/TMisc.h"
#include "shell/UserGuide.h"
#include "ui/Widgets.h"
#include "common/IniFile.h"
#include "common/testing/Keys.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

using namespace domarel;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::ScriptedPlatform;
using domarel::testing::TempProgramFolder;

namespace {

// Each test gets its own program folder and scripted platform, because the folder and ui members
// are built anew with the fixture. Forms are registered before any Global lookup, and the forms
// are destroyed afterwards, so no form or its state carries over into the next test.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears any termination request left by an earlier test, so that the closing-the-menu check
    // in the section test starts from false.
    ResetTermination();
    RegisterShellForms();
  }
  void TearDown() override { DestroyGlobalForms(); }

  // Stores the normalised password; a test that never calls this starts with no store file, as the
  // closing-the-change-form test checks.
  void InstallStore(const QString& password) {
    PasswordStore().Replace(NormalizeAccessPassword(password));
  }
  // Shows the login form only while it is hidden, so repeated calls leave an already shown form
  // where it is, then activates it so key events reach its focused control.
  TfrmPassword& Login() {
    auto& login = Global<TfrmPassword>(QStringLiteral("frmPassword"));
    if (!login.isVisible()) ShowCentred(login);
    QApplication::setActiveWindow(&login);  // the offscreen platform activates nothing by itself
    return login;
  }
  // Only looks the menu up; it is shown by ShowPage or by a successful login.
  TfrmAvvio& Menu() { return Global<TfrmAvvio>(QStringLiteral("frmAvvio")); }
  // Types into the login form and presses Enter.
  void TypeAndEnter(QLineEdit* edit, const QString& text) {
    QApplication::setActiveWindow(edit->window());  // the offscreen platform activates nothing by itself
    // The focus is set after activation so that TypeToFocus and KeyToFocus deliver their keys to
    // this entry.
    edit->setFocus();
    domarel::testing::TypeToFocus(text);
    domarel::testing::KeyToFocus(Qt::Key_Return);
  }
  // Names of the visible top-level widgets; tests compare this with a one-name list, so at those
  // points exactly one window may be showing.
  QStringList VisibleWindows() const {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) names << w->objectName();
    return names;
  }

  // The folder is where the password store and Guida.pdf are looked for; ui records each box
  // (kind, text), each opened URL and each dialog shown, and runs dialogScripts against the
  // dialogs in turn.
  TempProgramFolder folder;
  ScriptedPlatform ui;
};

// The default password is installed, so "  ChiaveDiAccess " is expected to match it once blanks
// and case are ignored.
TEST_F(Shell, LoginAcceptsTheStoredPasswordInAnyCaseAndRefusesOthers) {
  InstallStore(QString::fromLatin1(kDefaultPassword));
  auto& login = Login();
  EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmPassword")});
  EXPECT_FALSE(login.cmdOK->isEnabled());
  // Size and place are taken before anything is typed, so the bold face can be checked not to
  // cause a new layout.
  const QSize formSize = login.size();
  const QRect entryPlace = login.txtPassword->geometry();
  login.txtPassword->setFocus();
  // DOMAREL_SHOTS names an optional folder for screenshots; when it is unset, nothing is saved and
  // the extra "abc" typing is skipped, so the checks run the same either way.
  const QString shots = qEnvironmentVariable("DOMAREL_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    login.grab().save(shots + QStringLiteral("/frmPassword-empty.png"));
  }
  domarel::testing::TypeToFocus(QStringLiteral("   "));
  EXPECT_FALSE(login.cmdOK->isEnabled());  // blanks only
  // What is typed shows in bold, and nothing moves when the bold face comes in.
  EXPECT_TRUE(login.txtPassword->font().bold());
  QApplication::processEvents();
  EXPECT_EQ(login.size(), formSize);
  EXPECT_EQ(login.txtPassword->geometry(), entryPlace);
  if (!shots.isEmpty()) {
    domarel::testing::TypeToFocus(QStringLiteral("abc"));
    login.grab().save(shots + QStringLiteral("/frmPassword-typed.png"));
    login.txtPassword->clear();
  }
  // The entry still holds only the three blanks, so Enter here must not count as a login attempt.
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_TRUE(ui.boxes.empty());  // Enter on an empty entry does nothing
  login.txtPassword->clear();

  // A wrong password yields exactly one plain box, empties the entry and keeps the login form
  // showing.
  TypeAndEnter(login.txtPassword, QStringLiteral("sbagliata"));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
  EXPECT_EQ(ui.last().text, passwordmsg::kWrong);
  EXPECT_TRUE(login.txtPassword->text().isEmpty());
  EXPECT_TRUE(login.isVisible());

  // The box count stays at 1, meaning a correct login shows no message; the login form hides and
  // the menu takes its place.
  TypeAndEnter(login.txtPassword, QStringLiteral("  ChiaveDiAccess "));
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_FALSE(login.isVisible());
  EXPECT_TRUE(Menu().isVisible());
}

TEST_F(Shell, LoginReportsABrokenStoreAndALegacyStoreIsUpgraded) {
  // The store file is written by hand, first with a Valore entry the store cannot read.
  QFile store(folder.file(QString::fromLatin1(kPasswordStoreFile)));
  ASSERT_TRUE(store.open(QIODevice::WriteOnly));
  store.write("[Accesso]\r\nValore=XYZ1\r\n");
  store.close();
  auto& login = Login();
  login.txtPassword->setFocus();
  domarel::testing::TypeToFocus(QStringLiteral("x"));
  // A read error shows kReadError and leaves the typed text in place, unlike a wrong password,
  // which clears it.
  login.cmdOK->click();
  EXPECT_EQ(ui.last().text, passwordmsg::kReadError);
  EXPECT_EQ(login.txtPassword->text(), QStringLiteral("x"));  // the form is left as it was

  // Truncate makes sure only the new content is in the file.
  ASSERT_TRUE(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
  store.write("[Accesso]\r\nValore=674F538A9A36042B6091EE04CE8D\r\n");
  store.close();
  login.txtPassword->clear();
  // After this login succeeds against the Valore entry, the file is expected to hold Impronta and
  // no longer Valore.
  TypeAndEnter(login.txtPassword, QStringLiteral("chiavediaccess"));
  EXPECT_TRUE(Menu().isVisible());
  const IniFile ini = IniFile::Load(folder.file(QString::fromLatin1(kPasswordStoreFile)));
  EXPECT_FALSE(ini.contains(QStringLiteral("Accesso"), QStringLiteral("Valore")));
  EXPECT_TRUE(ini.contains(QStringLiteral("Accesso"), QStringLiteral("Impronta")));
}

TEST_F(Shell, ChangePasswordFollowsItsChecksAndTheNewPasswordLogsIn) {
  InstallStore(QString::fromLatin1(kDefaultPassword));
  auto& login = Login();
  login.btnCambiaPassword->click();
  // Pressing the change button on the login form replaces it with the change form, with the focus
  // on the old-password field.
  auto& change = Global<TfrmCambiaPassword>(QStringLiteral("frmCambiaPassword"));
  EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmCambiaPassword")});
  EXPECT_EQ(change.focusWidget(), change.txtPasswordOld);

  // The fields are filled with setText, not typed, so each call replaces all three values at once.
  const auto fill = [&](const QString& old, const QString& fresh, const QString& again) {
    change.txtPasswordOld->setText(old);
    change.txtPasswordNew->setText(fresh);
    change.txtConferma->setText(again);
  };
  // An empty confirmation keeps OK disabled; the fields that hold text show it in bold, as on the
  // login form.
  fill(QStringLiteral("a"), QStringLiteral("b"), QString());
  EXPECT_FALSE(change.cmdOK->isEnabled());
  EXPECT_TRUE(change.txtPasswordOld->font().bold());
  EXPECT_TRUE(change.txtPasswordNew->font().bold());
  // A wrong old password clears only the old-password field.
  fill(QStringLiteral("errata"), QStringLiteral("Nuova123"), QStringLiteral("Nuova123"));
  change.cmdOK->click();
  EXPECT_EQ(ui.last().text, passwordmsg::kOldWrong);
  EXPECT_TRUE(change.txtPasswordOld->text().isEmpty());

  // The new password and its confirmation differ only in case, and this is refused; yet "Nuova123
  // " against "Nuova123" is accepted further down, so the confirmation ignores surrounding blanks
  // but not case.
  fill(QStringLiteral("chiavediaccess"), QStringLiteral("Nuova123"), QStringLiteral("nuova123"));
  change.cmdOK->click();
  EXPECT_EQ(ui.last().text, passwordmsg::kNotConfirmed);
  EXPECT_TRUE(change.txtPasswordNew->text().isEmpty());
  EXPECT_TRUE(change.txtConferma->text().isEmpty());

  // Two hundred fifty-six characters are refused with a Warning box, the only kind this test
  // checks besides the text.
  fill(QStringLiteral("chiavediaccess"), QString(256, u'x'), QString(256, u'x'));
  change.cmdOK->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text, passwordmsg::kTooLong);
  fill(QStringLiteral("chiavediaccess"), QStringLiteral("\u0141\u00f3d\u017a"), QStringLiteral("\u0141\u00f3d\u017a"));
  change.cmdOK->click();
  EXPECT_EQ(ui.last().text, passwordmsg::kBadCharacters);

  // Blanks around the old and the new password are accepted; on success the change form hides and
  // the login form is shown again with an empty entry.
  fill(QStringLiteral(" chiavediaccess"), QStringLiteral("Nuova123 "), QStringLiteral("Nuova123"));
  change.cmdOK->click();
  EXPECT_EQ(ui.last().text, passwordmsg::kChanged);
  EXPECT_FALSE(change.isVisible());
  EXPECT_TRUE(login.isVisible());
  EXPECT_TRUE(login.txtPassword->text().isEmpty());

  // The old password no longer logs in, and the new one is accepted in upper case.
  TypeAndEnter(login.txtPassword, QStringLiteral("chiavediaccess"));
  EXPECT_EQ(ui.last().text, passwordmsg::kWrong);
  TypeAndEnter(login.txtPassword, QStringLiteral("NUOVA123"));
  EXPECT_TRUE(Menu().isVisible());
}

TEST_F(Shell, ChangeOnAReadOnlyFolderFailsAndKeepsTheOldPassword) {
  InstallStore(QString::fromLatin1(kDefaultPassword));
  // The guard makes the program folder read-only while it lives; where it cannot, the test is
  // skipped rather than failed.
  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "cannot make a folder read-only here";
  auto& change = Global<TfrmCambiaPassword>(QStringLiteral("frmCambiaPassword"));
  // The change form is shown directly, without going through the login form.
  ShowCentred(change);
  change.txtPasswordOld->setText(QStringLiteral("chiavediaccess"));
  change.txtPasswordNew->setText(QStringLiteral("altra"));
  change.txtConferma->setText(QStringLiteral("altra"));
  // The save fails: the form stays showing with what was typed, and the stored password still
  // verifies in upper case.
  change.cmdOK->click();
  EXPECT_EQ(ui.last().text, passwordmsg::kChangeError);
  EXPECT_TRUE(change.isVisible());
  EXPECT_EQ(change.txtPasswordNew->text(), QStringLiteral("altra"));
  EXPECT_TRUE(PasswordStore().Verify(QStringLiteral("CHIAVEDIACCESS")));
}

TEST_F(Shell, ClosingTheChangeFormReturnsToAnEmptyLogin) {
  auto& login = Login();
  login.txtPassword->setText(QStringLiteral("qualcosa"));
  login.btnCambiaPassword->click();
  auto& change = Global<TfrmCambiaPassword>(QStringLiteral("frmCambiaPassword"));
  change.txtPasswordOld->setText(QStringLiteral("x"));
  // Closing with cmdEsci returns to the login form with its entry cleared.
  change.cmdEsci->click();
  EXPECT_TRUE(login.isVisible());
  EXPECT_TRUE(login.txtPassword->text().isEmpty());
  login.btnCambiaPassword->click();
  EXPECT_TRUE(change.txtPasswordOld->text().isEmpty());  // every showing starts empty
  // No store was installed and nothing was saved, so no store file may exist.
  EXPECT_FALSE(QFile::exists(folder.file(QString::fromLatin1(kPasswordStoreFile))));
}

TEST_F(Shell, EverySectionOpensFromPictureAndButtonAndComesBack) {
  auto& menu = Menu();
  ShowPage(menu);
  // Every section is opened twice, from its picture and from its button; each time its page must
  // be the only window showing and carry the section caption, and closing it must bring back only
  // the menu.
  for (const auto& section : TfrmAvvio::Sections()) {
    const QString word = QString::fromLatin1(section.word);
    const QString page = QString::fromLatin1(section.page);
    for (ClickLabel* trigger : {menu.sectionPicture(word), menu.sectionButton(word)}) {
      ASSERT_NE(trigger, nullptr) << word.toStdString();
      // ClickLabel::click acts as a mouse click would.
      trigger->click();
      QWidget* shown = ExistingGlobalForm(page);
      ASSERT_NE(shown, nullptr) << page.toStdString();
      EXPECT_EQ(VisibleWindows(), QStringList{page});
      EXPECT_EQ(shown->windowTitle(), QString::fromUtf8(section.caption));
      shown->close();
      EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmAvvio")});
    }
  }
  // A page keeps its state between visits.
  menu.sectionButton(QStringLiteral("Locatori"))->click();
  QWidget* page = ExistingGlobalForm(QStringLiteral("frmLocatori"));
  // A dynamic property marks the page, so that reopening it can show whether it is the same object
  // with its state.
  page->setProperty("visited", 1);
  page->close();
  menu.sectionPicture(QStringLiteral("Locatori"))->click();
  EXPECT_EQ(ExistingGlobalForm(QStringLiteral("frmLocatori")), page);
  EXPECT_EQ(page->property("visited").toInt(), 1);
  // Closing a page only goes back to the menu; closing the menu itself requests termination.
  EXPECT_FALSE(TerminationRequested());
  page->close();
  menu.close();
  EXPECT_TRUE(TerminationRequested());
}

TEST_F(Shell, APageNotBuiltYetLeadsBackToTheMenu) {
  auto& menu = Menu();
  ShowPage(menu);
  // The Scadenzario button gives a page with its own caption, and Escape on that page leads back
  // to the menu.
  menu.sectionButton(QStringLiteral("Scadenzario"))->click();
  QWidget* page = ExistingGlobalForm(QStringLiteral("frmScadenzario"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle(), QStringLiteral(" Domarel 4.0 - Scadenzario pagamenti"));
  EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmScadenzario")});
  // Activated by hand so that KeyToFocus sends Escape to this page.
  QApplication::setActiveWindow(page);
  domarel::testing::KeyToFocus(Qt::Key_Escape);
  EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmAvvio")});

  // The Storico section opens the form named frmAtti, whose visible cmdEsci button returns to the
  // menu.
  menu.sectionButton(QStringLiteral("Storico"))->click();
  page = ExistingGlobalForm(QStringLiteral("frmAtti"));
  ASSERT_NE(page, nullptr);
  auto* exit = page->findChild<QAbstractButton*>(QStringLiteral("cmdEsci"));
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->isVisible());
  exit->click();
  EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmAvvio")});
}

// A page with the state a user leaves behind: typed text with a selection,
// a chosen line scrolled into a long list, and the focus.
QWidget* StatePage() {
  auto* page = new Page(QStringLiteral("frmProva"), QStringLiteral(" Prova"));
  auto* layout = new QVBoxLayout(page);
  auto* edit = new QLineEdit(page);
  edit->setObjectName(QStringLiteral("txtNote"));
  auto* list = new QListWidget(page);
  list->setObjectName(QStringLiteral("lstRighe"));
  for (int i = 0; i < 300; ++i) list->addItem(QStringLiteral("Riga %1").arg(i));
  layout->addWidget(edit);
  layout->addWidget(list);
  return page;
}

// What a window shows on the screen (not a fresh rendering of its widgets).
QImage OnScreen(QWidget& window) {
  // The picture is read from the screen through the native window, so it shows what the buffer
  // holds; with DOMAREL_SHOTS set, it is also saved under the window's object name.
  QImage image = window.screen()->grabWindow(window.winId()).toImage();
  if (const QString folder = qEnvironmentVariable("DOMAREL_SHOTS"); !folder.isEmpty())
    image.save(QDir(folder).filePath(window.objectName() + QStringLiteral(".png")));
  return image;
}

TEST_F(Shell, AHiddenPageGivesBackItsScreenBufferAndKeepsItsState) {
  // The factory is registered so that GlobalForm builds frmProva on first use and returns the same
  // page afterwards.
  RegisterGlobalForm(QStringLiteral("frmProva"), StatePage);
  auto& menu = Menu();
  // HandOver passes from one window to the named form; the page is then activated and events are
  // processed so that the show and hide have taken effect before the checks.
  const auto visit = [](QWidget& from, const QString& name) -> QWidget& {
    HandOver(&from, name);
    QWidget& page = GlobalForm(name);
    QApplication::setActiveWindow(&page);  // the offscreen platform activates nothing by itself
    QApplication::processEvents();
    return page;
  };
  ShowPage(menu);
  QWidget& page = visit(menu, QStringLiteral("frmProva"));
  ASSERT_NE(page.backingStore(), nullptr);  // on screen it draws into its buffer
  auto* edit = page.findChild<QLineEdit*>(QStringLiteral("txtNote"));
  auto* list = page.findChild<QListWidget*>(QStringLiteral("lstRighe"));
  list->setCurrentRow(250);
  const int scrolled = list->verticalScrollBar()->value();
  ASSERT_GT(scrolled, 0);
  edit->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("canone di marzo"));
  // In "canone di marzo", characters 7 and 8 are "d" and "i", so the selection is "di"; typing
  // "la" later replaces it, giving "canone la marzo".
  edit->setSelection(7, 2);
  QApplication::processEvents();
  const QImage drawn = OnScreen(page);

  page.close();  // as its close box does: back to the menu
  QApplication::processEvents();
  EXPECT_EQ(VisibleWindows(), QStringList{QStringLiteral("frmAvvio")});
  // Once hidden, the page holds neither a backing store nor a native window.
  EXPECT_EQ(page.backingStore(), nullptr);
  EXPECT_EQ(page.windowHandle(), nullptr);

  QWidget& again = visit(menu, QStringLiteral("frmProva"));
  EXPECT_EQ(&again, &page);
  EXPECT_EQ(menu.backingStore(), nullptr);  // the menu, hidden in its turn, gives its buffer back too
  EXPECT_NE(page.backingStore(), nullptr);
  // The page is expected to come back maximised.
  EXPECT_TRUE(page.isMaximized());
  EXPECT_EQ(edit->text(), QStringLiteral("canone di marzo"));
  EXPECT_EQ(edit->selectedText(), QStringLiteral("di"));
  EXPECT_EQ(list->currentRow(), 250);
  EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  // Drawn again as it was left: the field with its selection, the list at its
  // lines (the offscreen screen's emulated frame may change the height).
  const QRect top(0, 0, 300, 300);
  EXPECT_EQ(OnScreen(page).copy(top), drawn.copy(top));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("la"));  // and it takes the keyboard as before
  EXPECT_EQ(edit->text(), QStringLiteral("canone la marzo"));

  // Shown again before the hide has run its course, it keeps its window.
  page.close();
  // No events are processed between close and ShowPage; after processEvents the reshown page must
  // still have its native window and be visible.
  ShowPage(page);
  QApplication::processEvents();
  EXPECT_NE(page.windowHandle(), nullptr);
  EXPECT_TRUE(page.isVisible());
}

TEST_F(Shell, ProgramHelpShowsTopicAndTextAndOpensTheGuide) {
  QString title, text;
  QSize size;
  QColor top, bottom;
  // The script runs while the guide dialog is up: it records what the dialog shows, clicks the PDF
  // picture and the web link, then closes it.
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& help = static_cast<TfrmGuida&>(dialog);
    title = help.lblTitolo->text();
    text = help.txtGuida->toPlainText();
    size = help.frameGeometry().size();
    // The window's background runs from its colour at the top towards white.
    const QImage picture = help.grab().toImage();
    // Pixels are taken two pixels in from the top and three up from the bottom; the top must be
    // darker by more than 10 lightness steps and bluer than it is red.
    top = picture.pixelColor(2, 2);
    bottom = picture.pixelColor(2, picture.height() - 3);
    if (const QString dir = qEnvironmentVariable("DOMAREL_SHOTS"); !dir.isEmpty())
      picture.save(dir + QStringLiteral("/frmGuida.png"));
    help.imgPDF->click();
    help.lnkWeb->click();
    help.btnChiudi->click();
  });
  Menu().imgGuida->click();
  EXPECT_EQ(ui.dialogsShown, QStringList{QStringLiteral("frmGuida")});
  EXPECT_EQ(title, QStringLiteral("Uno sguardo a Domarel 4.0."));
  // The help has 78 paragraphs; the shown text matches ProgramHelpText once its CRLF pairs are
  // replaced with LF, which is how toPlainText returns line breaks.
  EXPECT_EQ(ProgramHelpParagraphs().size(), 78);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Domarel 4.0 \u00e8 un semplice ma potente software destinato ai locatori")));
  EXPECT_EQ(text, QString(ProgramHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // The size is the frame geometry, window frame included.
  EXPECT_EQ(size, QSize(676, 598));
  EXPECT_LT(top.lightness(), bottom.lightness() - 10);
  EXPECT_LT(top.red(), top.blue());
  // Both the PDF picture and the web link are expected to open the same local Guida.pdf.
  ASSERT_EQ(ui.opened.size(), 2u);
  EXPECT_EQ(ui.opened[0], ui.opened[1]);
  EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(folder.file(QStringLiteral("Guida.pdf"))));
}

TEST_F(Shell, InformationAndCreditsOpenTheirLinks) {
  // The scripts answer the dialogs in the order they are shown: the info dialog clicks its mail
  // link, the splash clicks its web picture.
  ui.dialogScripts.push_back([](QDialog& d) { static_cast<TfrmInfo&>(d).lnkWeb->click(); });
  ui.dialogScripts.push_back([](QDialog& d) { static_cast<TfrmSplash&>(d).imgWeb->click(); });
  Menu().imgInfo->click();
  Menu().imgCopyright->click();
  // The site picture opens the web site without a dialog, so three URLs are expected (mail, site,
  // site) from only two dialogs.
  Menu().imgSito->click();
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmInfo"), QStringLiteral("frmSplash")}));
  ASSERT_EQ(ui.opened.size(), 3u);
  const QUrl mail = ui.opened[0];
  EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(mail.path(), QString::fromLatin1(kSupportEmail));
  const QUrlQuery query(mail);
  EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Software Domarel 4.0"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
            QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
  EXPECT_EQ(ui.opened[1], QUrl(QString::fromLatin1(kProductWebSite)));
  EXPECT_EQ(ui.opened[2], ui.opened[1]);
}

TEST(ShellOpener, MailLinksAndPathsCannotBeTurnedIntoSomethingElse) {
  // The address carries a "?bcc=" part, and the subject and body carry &, #, % and CRLF; all must
  // come back unchanged in their own fields.
  const QUrl url = TMisc::MailUrl(QStringLiteral("a@b.it?bcc=x@y.it"), QStringLiteral("Canone & spese #3"),
                                  QStringLiteral("Riga 1\r\nRiga 2 100%"));
  const QUrlQuery query(url);
  EXPECT_EQ(url.path(), QStringLiteral("a@b.it?bcc=x@y.it"));  // stays the address, no extra field
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("bcc")));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Canone & spese #3"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("Riga 1\r\nRiga 2 100%"));

  // This local scripted platform records the open made by OpenFile.
  ScriptedPlatform ui;
  // A path with spaces and quotes must arrive as a local-file URL with the same path.
  TMisc::OpenFile(QStringLiteral("/tmp/Cartella con spazi/Locatori \"1\".xls"));
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_TRUE(ui.opened[0].isLocalFile());
  EXPECT_EQ(ui.opened[0].toLocalFile(), QStringLiteral("/tmp/Cartella con spazi/Locatori \"1\".xls"));
}

// Answers the modal box of the given kind that the desktop platform shows
// next, once it is up.
template <class Box>
void WhenShown(std::function<void(Box&)> answer) {
  // A zero-delay timer runs the answer from inside the modal box's own event loop, once the box is
  // the active modal widget.
  QTimer::singleShot(0, [answer] {
    auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    answer(*box);
  });
}

// What a modal box of the desktop platform showed.
struct BoxSeen {
  // Filled in by the answer callback while the box is up.
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};
TEST(DesktopBoxes, EveryBoxShowsItsTextLiterallyAndThePlainOneHasNoIcon) {
  QtPlatform desktop;
  // The desktop platform is installed for this test only; the previous one is put back at the end.
  Platform* previous = SetPlatform(&desktop);
  // The text contains markup and an entity, so plain-text display shows it as typed.
  const QString stored = QStringLiteral("<b>Rossi</b> &amp; <i>figli</i>");
  struct Case {
    BoxKind kind;
    QMessageBox::Icon icon;
  } cases[] = {{BoxKind::Plain, QMessageBox::NoIcon},
               {BoxKind::Warning, QMessageBox::Warning},
               {BoxKind::Error, QMessageBox::Critical},
               {BoxKind::Information, QMessageBox::Information}};
  for (const auto& c : cases) {
    BoxSeen seen;
    WhenShown<QMessageBox>([&seen](QMessageBox& box) {
      seen.text = box.text();
      seen.format = box.textFormat();
      seen.icon = box.icon();
      // Closing the box ends its modal loop, so desktop.message returns.
      box.done(0);
    });
    desktop.message(c.kind, stored);
    EXPECT_EQ(seen.text, stored);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, c.icon);
  }
  BoxSeen question;
  WhenShown<QMessageBox>([&question](QMessageBox& box) {
    question.format = box.textFormat();
    // Answered No, confirm must return false and show its question as plain text too.
    box.done(QMessageBox::No);
  });
  EXPECT_FALSE(desktop.confirm(stored));
  EXPECT_EQ(question.format, Qt::PlainText);
  SetPlatform(previous);
}

// The box asking for the number of copies is as wide as its whole title in
// bold and the window buttons beside it, and asks with its own words.
TEST(DesktopBoxes, TheInputBoxShowsItsWholeTitle) {
  QtPlatform desktop;
  const QString caption = QStringLiteral("Numero copie da stampare");
  struct Seen {
    QString title, prompt, value;
    int width = 0;
    int needed = 0;
  } seen;
  WhenShown<QInputDialog>([&seen](QInputDialog& box) {
    seen.title = box.windowTitle();
    seen.prompt = box.labelText();
    seen.value = box.textValue();
    seen.width = box.width();
    QFont bold = box.font();
    bold.setBold(true);
    // 120 pixels are allowed for the window buttons beside the bold title.
    seen.needed = QFontMetrics(bold).horizontalAdvance(seen.title) + 120;
    box.reject();
  });
  // A rejected input box returns no value.
  EXPECT_EQ(desktop.inputBox(caption, QStringLiteral("Copie:"), QStringLiteral("1")), std::nullopt);
  EXPECT_EQ(seen.title, caption);
  EXPECT_EQ(seen.prompt, QStringLiteral("Copie:"));
  EXPECT_EQ(seen.value, QStringLiteral("1"));
  EXPECT_GE(seen.width, seen.needed);
}

TEST(DesktopBoxes, QtTextsSpeakItalian) {
  // The translations must load, or the Italian button texts below cannot appear; the & accelerator
  // markers are removed before comparing.
  ASSERT_TRUE(InstallQtTranslations());
  QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("S\u00ec"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("No"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Annulla"));
}

// The guide reads at paper sizes: body text at 11 points over as many pages as
// it needs, the title at 24, every paragraph of the program help in it.
TEST(UserGuide, PrintsEveryParagraphAtReadableSizesOverSeveralPages) {
  TempProgramFolder folder;
  const QString pdf = folder.file(QStringLiteral("Guida.pdf"));
  // The guide is written into a temporary folder; PdfInfo must report at least 5 pages at A4 size.
  ASSERT_TRUE(WriteUserGuide(pdf));
  EXPECT_GE(domarel::testing::PdfInfo(pdf, QStringLiteral("Pages")).toInt(), 5);
  EXPECT_EQ(domarel::testing::PdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));

  // Compared after compatibility normalisation: the "fi" ligature reads back as one character.
  const auto simplified = [](QString s) { return s.replace(u'\f', u' ').normalized(QString::NormalizationForm_KC).simplified(); };
  const QString text = simplified(domarel::testing::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
  const QStringList paragraphs = ProgramHelpParagraphs();
  ASSERT_EQ(paragraphs.size(), 78);
  for (const QString& p : paragraphs) {
    const QString whole = simplified(p);
    // Each paragraph is checked by its first 60 and last 40 characters rather than as a whole.
    EXPECT_TRUE(text.contains(whole.left(60))) << whole.left(60).toStdString();
    EXPECT_TRUE(text.contains(whole.right(40))) << whole.right(40).toStdString();
  }

  // Word boxes are as tall as the font's ascent and descent: about 1.16 em
  // for the guide's font. The body's size is the most frequent height.
  const QString boxes = domarel::testing::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  // Captures yMin, yMax and the word's text from each word element of the -bbox output.
  static const QRegularExpression word(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"));
  std::map<int, int> heights;  // tenths of a point -> words
  double titleHeight = 0;
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const auto m = it.next();
    // The height is yMax minus yMin, counted in tenths of a point rounded: 12.804 points falls
    // under 128.
    const double h = m.captured(2).toDouble() - m.captured(1).toDouble();
    // The first word matched is taken as part of the title, since the title comes first in the
    // guide.
    if (titleHeight == 0) titleHeight = h;  // the first word is the title's
    ++heights[int(h * 10 + 0.5)];
  }
  ASSERT_FALSE(heights.empty());
  // The body height is the most frequent bucket: bucket 128 gives 12.8 / 1.164 ≈ 11.0 points, and
  // a title 27.94 points tall gives 24.
  const auto body = std::max_element(heights.begin(), heights.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  const double em = 1.164;
  EXPECT_NEAR(body->first / 10.0 / em, 11.0, 0.3);
  EXPECT_NEAR(titleHeight / em, 24.0, 0.5);
}

// Buttons: Enter and Return press the focused button as Space does, never one
// without the focus, and the focused button shows its frame also when a
// handler, not Tab, moved the focus there.
TEST(Buttons, EnterPressesTheFocusedButtonWhichShowsItsFrame) {
  // Two buttons in a plain window; framed looks for any pixel in the button's picture that has the
  // focus-mark colour.
  QWidget window;
  window.resize(300, 60);
  QPushButton* first = NamedButton(QStringLiteral("btnPrimo"), QStringLiteral("Primo"), &window);
  QPushButton* second = NamedButton(QStringLiteral("btnSecondo"), QStringLiteral("Secondo"), &window);
  first->setGeometry(10, 10, 120, 34);
  second->setGeometry(150, 10, 120, 34);
  int firstPresses = 0, secondPresses = 0;
  QObject::connect(first, &QPushButton::clicked, [&] { ++firstPresses; });
  QObject::connect(second, &QPushButton::clicked, [&] { ++secondPresses; });
  window.show();
  QApplication::setActiveWindow(&window);
  const auto framed = [](QPushButton* b) {
    const QImage picture = b->grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, y) == FocusMarkColour()) return true;
    return false;
  };
  second->setFocus();
  EXPECT_TRUE(framed(second));
  EXPECT_FALSE(framed(first));
  // Return, Enter and Space each press the focused second button once, three presses in all, and
  // the first button none.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) domarel::testing::KeyToFocus(key);
  EXPECT_EQ(secondPresses, 3);
  EXPECT_EQ(firstPresses, 0);
  // The focus is moved by code, not by Tab; the frame must follow it, leaving the second button
  // unframed.
  first->setFocus();
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(firstPresses, 1);
  EXPECT_EQ(secondPresses, 3);
  EXPECT_FALSE(framed(second));
  const QString shots = qEnvironmentVariable("DOMAREL_SHOTS");
  if (!shots.isEmpty()) window.grab().save(shots + QStringLiteral("/button-focus.png"));
}

}  // namespace
