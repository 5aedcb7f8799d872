/*
 * Implements the shared payment card fixture over the kind that parameterizes each test. SetUp
 * registers the shell forms, the property picker and the kind's own forms, and TearDown destroys
 * the global forms again. Open reaches the card the way the year menu does: it fills the card's
 * file and year labels for 2026, shows the start menu and hands over to the card page. The
 * remaining helpers write fixture data straight into the archive files (paid documents, one let
 * property) or drive the card's commands.
 */
#include "receipts/tests/PaymentCardTest.h"
#include "receipts/tests/ReceiptsTest.h"

#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "properties/PropertyPicker.h"
#include "shell/MainMenu.h"
#include "ui/PickerDialog.h"

#include <QListWidget>

#include <QDir>

namespace domarel::testing {

void PaymentCardTest::SetUp() {
  RegisterShellForms();
  RegisterPropertyPicker();
  K().registerForms();
}

void PaymentCardTest::TearDown() { DestroyGlobalForms(); }

PaymentCard& PaymentCardTest::Open() {
  const QString page = QString::fromLatin1(K().cardPage);
  auto& card = Global<PaymentCard>(page);
  // The file label is filled through YearFilePath, so the card sees the same path the year menu
  // would give it.
  card.lblFile->setText(YearFilePath(K().config().section, QStringLiteral("2026")));
  card.lblAnno->setText(QStringLiteral("2026"));
  auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
  ShowPage(menu);
  // The hand-over starts from the shown start menu, so the card becomes the active page as in
  // normal use.
  HandOver(&menu, page);
  QApplication::setActiveWindow(&card);
  return card;
}

void PaymentCardTest::Documents(int n) {
  // Each record has the layout's size and is appended in order, so record i carries the number Di.
  ArchiveFile file(ArchiveFile::FullPath{YearFile()}, Layout().recordSize());
  for (int i = 1; i <= n; ++i) {
    Record r(Layout());
    r.setText(K().numberField, QStringLiteral("D%1").arg(i));
    // The paid flag is set on every document so that the year file holds paid documents only.
    r.setFlag(r.layout().require("Saldata"), true);
    file.append(r.bytes());
  }
  file.close();
}

void PaymentCardTest::Fill(RecordCard& card) {
  Set(card, "txtCognomeLoc01", QStringLiteral("Rossi"));
  Set(card, "txtCognomeCon01", QStringLiteral("Bianchi"));
  Set(card, Number(), QStringLiteral("7"));
  Set(card, "txtData", QStringLiteral("05/03/2026"));
}

PaymentCard& PaymentCardTest::OpenNewFilled() {
  PaymentCard& card = Open();
  // Nuovo resets the card before Fill sets the four fields that Salva checks.
  card.command(QStringLiteral("Nuovo"))->click();
  Fill(card);
  return card;
}

void PaymentCardTest::Property(const QString& rent) {
  // The rent goes in as whole euros with cents "00". Importa shows, for example, "650" as
  // "650,00".
  ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
  Record p(PropertyRecord());
  p.setText("Immobile", QStringLiteral("Trilocale in via Po 3"));
  p.setText("UfficioTer", QStringLiteral("Torino 1"));
  p.setText("CognomeLoc01", QStringLiteral("Rossi"));
  p.setText("NomeLoc01", QStringLiteral("Mario"));
  p.setText("CognomeCon01", QStringLiteral("Bianchi"));
  p.setText("CodContratto", QStringLiteral("TRT24T000123000AB"));
  p.setText("Periodicita", QStringLiteral("Canone mensile"));
  p.setText("ImpRata", rent);
  p.setText("CentRata", QStringLiteral("00"));
  file.append(p.bytes());
  file.close();
}

void PaymentCardTest::Shot(QWidget& w, const QString& name, bool page) { SaveShots(w, name, page); }

void PaymentCardTest::ImportFirstProperty(PaymentCard& card) {
  const QString token = QString::fromLatin1(K().importToken);
  // The script is queued before the click because the picker is run during the Importa click. The
  // script checks the token, searches, and picks the first row by double click.
  ui.dialogScripts.push_back([token](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    EXPECT_EQ(picker.token(), token);
    picker.btnCerca->click();
    picker.lstRecords->setCurrentRow(0);
    picker.lstRecordsDblClick();
  });
  card.command(QStringLiteral("Importa"))->click();
  EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmTrovaImmobili"));
}

}  // namespace domarel::testing
