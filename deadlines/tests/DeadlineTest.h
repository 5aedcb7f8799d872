/*
 * Reaches the schedule page the way a user does and gives its tests field access by name, a card
 * filled to pass every check, and direct writing and reading of year files. SetUp adds the
 * property and deadline forms to those of the registry fixture. Show goes through the main menu
 * and hands over to the schedule, and Open then types a year and presses Apri. Tests of the start
 * panel call Show, and tests of a loaded card call Open. The clock member stays pinned for the
 * whole test, which gives the dates and print times the tests expect.
 */
#pragma once
// The fixture of the deadline page tests: a fresh program folder, the
// scripted platform, a pinned clock (5 March 2024, 09:15:30) and the forms of
// the shell, the registries, the property registry and the schedule.

#include "common/testing/Keys.h"
#include "deadlines/DeadlinePage.h"
#include "properties/PropertyCard.h"
#include "registries/tests/RegistryTest.h"
#include "common/ArchiveFile.h"
#include "common/Clock.h"
#include "common/RecordLayouts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace domarel::testing {

class DeadlineTest : public RegistryTest {
 protected:
  void SetUp() override {
    // The base runs first, so the registry forms exist before the property and deadline forms are
    // added to them.
    RegistryTest::SetUp();
    RegisterPropertyForms();
    RegisterDeadlineForms();
  }

  // Shows the schedule from the main menu, as a user does.
  TfrmScadenzario& Show() {
    auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(menu);
    HandOver(&menu, QStringLiteral("frmScadenzario"));
    auto& page = Global<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
    // Made the active window so that focus set on its widgets, and keys sent to the focus, reach
    // this page.
    QApplication::setActiveWindow(&page);
    return page;
  }
  // Shows the schedule and opens a year.
  TfrmScadenzario& Open(const QString& year = QStringLiteral("2024")) {
    auto& page = Show();
    page.txtAnno->setTextQuietly(year);
    page.btnApri->click();
    return page;
  }

  static QLineEdit* Edit(RecordCard& card, const QString& name) {
    QWidget* w = card.field(name);
    // A combo box is reached through its line edit; a widget that is neither a combo box nor a
    // line edit gives null.
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
  }
  static void Type(QWidget* w, const QString& text) {
    w->setFocus();
    domarel::testing::TypeToFocus(text);  // where a keyboard sends it
  }
  static QString Text(RecordCard& card, const char* name) { return card.fieldText(QString::fromLatin1(name)); }
  static void Set(RecordCard& card, const char* name, const QString& text) {
    card.setFieldText(QString::fromLatin1(name), text);
  }
  static bool Ticked(RecordCard& card, const char* name) {
    return static_cast<QCheckBox*>(card.field(QString::fromLatin1(name)))->isChecked();
  }
  static void Tick(RecordCard& card, const char* name, bool on) {
    static_cast<QCheckBox*>(card.field(QString::fromLatin1(name)))->setChecked(on);
  }

  // A card that passes every check: 5 March 2024 at 09:30.
  static void Fill(RecordCard& card) {
    // The field names are used as they stand. The sheet print shows what some of them hold:
    // txtMarca prints as the comune and txtTarga as the contract code.
    const std::pair<const char*, const char*> values[] = {
        {"txtGiorno", "05"},        {"txtMese", "Marzo"},          {"txtOreApp", "09"},
        {"txtMinutiApp", "30"},     {"txtAvviso", "3"},            {"txtConducente", "Rossi Mario"},
        {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "333 1234567"}, {"txtVeicolo", "Appartamento in Via Roma"},
        {"txtMarca", "Forl\u00ec"}, {"txtModello", "Via Roma 12"}, {"txtColore", "01/01/2023"},
        {"txtAlimentazione", "31/12/2026"}, {"txtTarga", "TRT23T000111000AA"}, {"txtManutenzione", "Bianchi Anna"},
        {"txtDettagli", "Rata canone di locazione mensile"}, {"txtOfficina", "Bonifico bancario"},
        {"txtCosto", "650,00"},     {"txtContatto", "Ricevuta n. 12"}, {"txtNote", "Citofonare Rossi"},
    };
    for (const auto& [name, value] : values) Set(card, name, QString::fromUtf8(value));
  }

  // Writes deadlines (date, notice days) into a year file.
  void WriteDeadlines(const QString& year, std::initializer_list<std::pair<const char*, const char*>> deadlines) {
    // Appends to the year file without removing it first, so a test that rewrites a year removes
    // its .sca file beforehand. Only day, date, year, notice and tenant are set, and the tenant
    // carries the date so that records can be told apart.
    ArchiveFile file(ArchiveFile::FullPath{*DeadlineFile(year)}, DeadlineRecord().recordSize());
    for (const auto& [date, notice] : deadlines) {
      Record r(DeadlineRecord());
      const QString d = QString::fromUtf8(date);
      r.setText("Giorno", d.left(2));
      r.setText("DataScadenza", d);
      r.setText("Anno", d.right(4));
      r.setText("GiorniPreavviso", QString::fromUtf8(notice));
      r.setText("Conduttore", QStringLiteral("Conduttore ") + d);
      file.append(r.bytes());
    }
    file.close();
  }
  QByteArray YearFile(const QString& year = QStringLiteral("2024")) const {
    QFile f(folder.file(year + QStringLiteral(".sca")));
    // Returns an empty array when the file cannot be opened, so a size check fails instead of
    // reading nothing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The pinned time of 09:15:30 on 5 March 2024 is what the imminence check and the print footers
  // read in these tests.
  PinnedClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 15, 30))};
};

}  // namespace domarel::testing
