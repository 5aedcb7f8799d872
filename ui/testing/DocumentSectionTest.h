#pragma once
// The fixture of a document section's tests (contracts, letters): a fresh
// program folder, the scripted platform and the forms the section needs (the
// shell's, the registries', its own), whose menu and pages open as a user
// opens them from the main menu.

#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <vector>

namespace domarel::testing {

template <class Menu>
class DocumentSectionTest : public ::testing::Test {
 protected:
  using Registration = void (*)();
  DocumentSectionTest(const char* menuName, std::vector<Registration> registrations)
      : menuName_(QString::fromLatin1(menuName)), registrations_(std::move(registrations)) {}

  void SetUp() override {
    for (const Registration registerForms : registrations_) registerForms();
  }
  void TearDown() override { DestroyGlobalForms(); }

  Menu& OpenMenu() {
    auto& main = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(main);
    HandOver(&main, menuName_);
    auto& menu = Global<Menu>(menuName_);
    QApplication::setActiveWindow(&menu);
    return menu;
  }

  // Opens the page of a menu row from the main menu through the section's menu.
  template <class Page>
  Page& OpenRowPage(const char* rowWord, const char* pageName) {
    OpenMenu().rowLink(QString::fromLatin1(rowWord))->click();
    auto& page = dynamic_cast<Page&>(GlobalForm(QString::fromLatin1(pageName)));
    QApplication::setActiveWindow(&page);
    return page;
  }

  // Clicks the export command, then "Esporta e stampa" in the dialog it
  // opens, which carries title; true when the dialog closed.
  template <class Command>
  bool ExportThrough(Command* command, const QString& title) {
    bool closed = false;
    ui.dialogScripts.push_back([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), title);
      d.findChild<QPushButton*>(QStringLiteral("btnStampa"))->click();
      closed = d.result() == QDialog::Accepted;
    });
    command->click();
    return closed;
  }

  TempProgramFolder folder;
  ScriptedPlatform ui;

 private:
  QString menuName_;
  std::vector<Registration> registrations_;
};

}  // namespace domarel::testing
