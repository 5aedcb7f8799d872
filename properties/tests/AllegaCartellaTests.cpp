// The attachments dialog, opened with Allega from the cards and driven
// through its buttons.
#include "properties/AllegaCartella.h"
#include "common/ArchiveFile.h"
#include "common/Attachments.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"

#include "properties/tests/PropertyTest.h"
#include "common/testing/Keys.h"
#include "common/testing/Shots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace domarel;
using domarel::testing::ReadAll;
using domarel::testing::WriteAll;

namespace {

// Adds to PropertyTest the helpers that drive the attachments dialog. The members ui and folder
// and the OpenCard call come from PropertyTest. picked is a temporary folder that the tests choose
// files from, so each chosen file lies outside the attachments folder.
class Allega : public domarel::testing::PropertyTest {
 protected:
  // Clicks Allega on a card whose labels hold the given texts and runs body
  // on the dialog while it is shown.
  void WithDialog(const char* page, const std::function<void(TfrmAllegaCartella&)>& body) {
    RecordCard& card = OpenCard(page);
    bool ran = false;
    // The script is queued before the click because the dialog runs modally inside click(). The
    // body can only act on the dialog while it is shown. ran stays false if the Allega click never
    // showed a dialog.
    ui.dialogScripts.push_back([&](QDialog& d) {
      ran = true;
      body(static_cast<TfrmAllegaCartella&>(d));
    });
    card.command(QStringLiteral("Allega"))->click();
    // Fails the test, naming the page, when Allega showed no dialog and so the body never ran.
    EXPECT_TRUE(ran) << page;
  }
  // Writes the six label fields in slot order, as file and description pairs for slots 1 to 3. six
  // must hold at least six entries.
  void SetLabels(RecordCard& card, const QStringList& six) {
    const char* names[] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};
    for (int i = 0; i < 6; ++i) card.setFieldText(QString::fromLatin1(names[i]), six[i]);
  }
  // Reads the same six labels back in the same order as SetLabels. A label missing from the card
  // dereferences null and crashes the test rather than failing it.
  QStringList Labels(RecordCard& card) {
    QStringList out;
    for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
      out << card.findChild<QLabel*>(QString::fromLatin1(name))->text();
    return out;
  }
  // Creates a file with the given bytes in picked and returns its full path. That path is what a
  // scripted file dialog hands back.
  QString Pick(const QString& name, const QByteArray& bytes) {
    const QString path = picked.filePath(name);
    EXPECT_TRUE(WriteAll(path, bytes));
    return path;
  }
  // Returns the path a copied attachment ends up at, inside Documenti_Allegati of the fixture's
  // folder.
  QString InFolder(const QString& name) const { return folder.file(QStringLiteral("Documenti_Allegati/") + name); }

  QTemporaryDir picked;
};

// The dialog takes its token and slot texts from the card, with blanks trimmed. A file label of
// only blanks becomes an empty slot, and its Apri stays disabled just like the wholly empty third
// slot. A description is kept even when its file is empty.
TEST_F(Allega, TheCardPresetsTheDialogWithItsTokenAndTrimmedLabels) {
  RecordCard& card = OpenCard("frmLocatori");
  SetLabels(card, {QStringLiteral("  carta.pdf "), QStringLiteral(" Carta d'identit\u00e0  "), QStringLiteral("   "),
                   QStringLiteral("solo descrizione"), QString(), QString()});
  WithDialog("frmLocatori", [&](TfrmAllegaCartella& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmAllegaCartella"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Allega file"));
    EXPECT_EQ(d.size(), QSize(634, 534));
    EXPECT_EQ(d.parentWidget(), &card);
    EXPECT_EQ(d.lblMemory()->text(), QStringLiteral("locatori"));
    EXPECT_EQ(d.txtFile[0]->text(), QStringLiteral("carta.pdf"));
    EXPECT_EQ(d.txtDesc[0]->text(), QStringLiteral("Carta d'identit\u00e0"));
    EXPECT_EQ(d.txtFile[1]->text(), QString());
    EXPECT_EQ(d.txtDesc[1]->text(), QStringLiteral("solo descrizione"));
    EXPECT_TRUE(d.btnApri[0]->isEnabled());
    EXPECT_FALSE(d.btnApri[1]->isEnabled());
    EXPECT_FALSE(d.btnApri[2]->isEnabled());
    // The file names can't be typed into. Only Sfoglia or the eraser change them.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(d.txtFile[i]->isReadOnly());
    for (const char* name : {"txtFile01", "imgCancella02", "btnSfoglia03", "btnApri01", "txtDesc03", "btnApplica",
                             "btnAnnulla", "lblMemory"})
      EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // Tab order: slot by slot, then the two buttons.
    const QWidget* expected[] = {d.txtFile[0], d.btnSfoglia[0], d.btnApri[0], d.txtDesc[0], d.txtFile[1],
                                 d.btnSfoglia[1], d.btnApri[1], d.txtDesc[1], d.txtFile[2], d.btnSfoglia[2],
                                 d.btnApri[2], d.txtDesc[2], d.btnApplica, d.btnAnnulla};
    // Walks the focus chain forward, skipping widgets that take no Tab focus, to find where Tab
    // would land next.
    const auto nextTabStop = [](const QWidget* w) {
      do w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus));
      return w;
    };
    // Checks each neighbouring pair, so the 14 widgets give 13 checks.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
      EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << i;
    // Screenshots are taken only when DOMAREL_SHOTS names a folder; otherwise this step is
    // skipped.
    if (const QString dir = qEnvironmentVariable("DOMAREL_SHOTS"); !dir.isEmpty()) {
      QDir().mkpath(dir);
      domarel::testing::SaveOnScreens(d, dir, QStringLiteral("allega-file"));
    }
  });
  // Exactly one dialog was shown, and it was the attachments dialog.
  EXPECT_EQ(ui.dialogsShown, QStringList{QStringLiteral("frmAllegaCartella")});
}

// One pass through every button. Sfoglia copies a file into the folder, a cancelled file dialog
// and the eraser act on one slot each, and Apri opens the copy. Applica closes the dialog as
// accepted and writes the trimmed six values into the card's labels. Salva then stores them in the
// tenant archive.
TEST_F(Allega, SfogliaCopiesTheFileAndApplicaWritesTheSlotsIntoTheCardWhichSavesThem) {
  RecordCard& card = OpenCard("frmConduttori");
  card.setFieldText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Verdi"));
  SetLabels(card, {QString(), QString(), QStringLiteral("vecchio.doc"), QStringLiteral("Da tenere"),
                   QStringLiteral("via.jpg"), QStringLiteral("Descrizione rimasta")});
  const QString contract = Pick(QStringLiteral("Contratto firmato.pdf"), "%PDF contratto");
  WithDialog("frmConduttori", [&](TfrmAllegaCartella& d) {
    // Each entry in fileAnswers answers one file dialog in turn. This one answers the Sfoglia of
    // slot 1.
    ui.fileAnswers = {contract};
    d.btnSfoglia[0]->click();
    EXPECT_EQ(d.txtFile[0]->text(), QStringLiteral("Contratto firmato.pdf"));
    EXPECT_TRUE(d.btnApri[0]->isEnabled());
    // The blanks around the description are expected to be gone after Applica, as the label check
    // below shows.
    d.txtDesc[0]->setText(QStringLiteral("  Contratto \u20ac 450  "));
    // Cancelling the file dialog changes nothing.
    ui.fileAnswers = {std::nullopt};
    d.btnSfoglia[1]->click();
    EXPECT_EQ(d.txtFile[1]->text(), QStringLiteral("vecchio.doc"));
    // The eraser empties the name and keeps the description.
    d.imgCancella[2]->click();
    EXPECT_EQ(d.txtFile[2]->text(), QString());
    EXPECT_FALSE(d.btnApri[2]->isEnabled());
    // Apri hands the open request to the scripted platform as a local file URL inside the
    // attachments folder. It is recorded in ui.opened, not really opened.
    d.btnApri[0]->click();
    d.btnApplica->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  EXPECT_EQ(ReadAll(InFolder(QStringLiteral("Contratto firmato.pdf"))), "%PDF contratto");
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(InFolder(QStringLiteral("Contratto firmato.pdf"))));
  // The copy went into an empty folder, so no overwrite question and no warning was expected.
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(ui.confirmations.isEmpty());
  // Slot 3 lost its file name to the eraser but kept its description. Slot 2 is unchanged because
  // its Sfoglia was cancelled.
  EXPECT_EQ(Labels(card), (QStringList{QStringLiteral("Contratto firmato.pdf"), QStringLiteral("Contratto \u20ac 450"),
                                       QStringLiteral("vecchio.doc"), QStringLiteral("Da tenere"), QString(),
                                       QStringLiteral("Descrizione rimasta")}));

  // Salva stores the six values with the record.
  card.command(QStringLiteral("Salva"))->click();
  // Reads record 1 straight from the tenant archive file. A count of 1 shows that Salva wrote
  // exactly one record.
  Record back(TenantRecord());
  ArchiveFile file(QString::fromLatin1(kTenantFile), TenantRecord().recordSize());
  ASSERT_EQ(file.count(), 1);
  file.read(1, back.bytes());
  EXPECT_EQ(back.text("File01"), QStringLiteral("Contratto firmato.pdf"));
  EXPECT_EQ(back.text("Desc01"), QStringLiteral("Contratto \u20ac 450"));
  EXPECT_EQ(back.text("File03"), QString());
  EXPECT_EQ(back.text("Desc03"), QStringLiteral("Descrizione rimasta"));
}

// Every case starts with slot 1 holding prima.pdf and Foto.jpg in the folder holding "foto
// vecchia". The case where the user answers Yes to overwriting must run last, because it replaces
// the bytes every earlier case expects to be unchanged. Choosing the folder's own Foto.jpg and
// answering Yes takes the name without changing the bytes.
TEST_F(Allega, ASlotChangesOnlyWhenTheFileIsInTheFolder) {
  ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Documenti_Allegati"))));
  ASSERT_TRUE(WriteAll(InFolder(QStringLiteral("Foto.jpg")), "foto vecchia"));
  const struct {
    const char* what;
    std::optional<QString> chosen;
    std::deque<bool> answers;
    QString slot;        // the slot afterwards
    QString warning;     // the box shown, if any
    QByteArray inFolder; // Foto.jpg afterwards
  } cases[] = {
      {"overwrite answered No", Pick(QStringLiteral("Foto.jpg"), "foto nuova"), {false}, QStringLiteral("prima.pdf"),
       QString(), "foto vecchia"},
      {"the same file chosen again", InFolder(QStringLiteral("Foto.jpg")), {true}, QStringLiteral("Foto.jpg"), QString(),
       "foto vecchia"},
      {"a file that cannot be read", picked.filePath(QStringLiteral("sparito.pdf")), {}, QStringLiteral("prima.pdf"),
       attachmsg::kCopyFailed, "foto vecchia"},
      {"a name outside Windows-1252", Pick(QStringLiteral("\u0141\u00f3d\u017a.jpg"), "x"), {},
       QStringLiteral("prima.pdf"), attachmsg::kNotStorable, "foto vecchia"},
      {"overwrite answered Yes", Pick(QStringLiteral("Foto.jpg"), "foto nuova"), {true}, QStringLiteral("Foto.jpg"),
       QString(), "foto nuova"},
  };
  RecordCard& card = OpenCard("frmLocatori");
  for (const auto& c : cases) {
    SetLabels(card, {QStringLiteral("prima.pdf"), QString(), QString(), QString(), QString(), QString()});
    // Clears the boxes, answers and opened files left over from the previous case, so that
    // ui.last() below belongs to this case.
    ui.clear();
    WithDialog("frmLocatori", [&](TfrmAllegaCartella& d) {
      ui.fileAnswers = {c.chosen};
      ui.confirmAnswers = c.answers;
      d.btnSfoglia[0]->click();
      EXPECT_EQ(d.txtFile[0]->text(), c.slot) << c.what;
      // A refused or failed Sfoglia leaves the dialog open on the slot it had.
      EXPECT_TRUE(d.isVisible()) << c.what;
      d.btnApplica->click();
    });
    EXPECT_EQ(card.fieldText(QStringLiteral("lblFile01")), c.slot) << c.what;
    // An empty string stands for no warning box at all. Otherwise the check compares the text of
    // the last box shown.
    EXPECT_EQ(ui.boxes.empty() ? QString() : ui.last().text, c.warning) << c.what;
    EXPECT_EQ(ReadAll(InFolder(QStringLiteral("Foto.jpg"))), c.inFolder) << c.what;
  }
}

// Names stored in a record that point outside the folder are still shown, and their Apri is
// enabled. Clicking Apri gives one kCannotOpen warning instead of an open request. A bare name is
// opened even when the file is missing.
TEST_F(Allega, AHostileStoredNameIsShownButNeverOpened) {
  RecordCard& card = OpenCard("frmLocatori");
  const QString names[] = {QStringLiteral("../Locatori.pro"), QStringLiteral("C:\\Windows\\notepad.exe"),
                           QStringLiteral("/etc/passwd")};
  SetLabels(card, {names[0], QString(), names[1], QString(), names[2], QString()});
  WithDialog("frmLocatori", [&](TfrmAllegaCartella& d) {
    for (int i = 0; i < 3; ++i) {
      ui.clear();
      EXPECT_EQ(d.txtFile[i]->text(), names[i]);
      EXPECT_TRUE(d.btnApri[i]->isEnabled());
      d.btnApri[i]->click();
      EXPECT_TRUE(ui.opened.empty()) << i;
      ASSERT_EQ(ui.boxes.size(), 1u) << i;
      EXPECT_EQ(ui.last().kind, BoxKind::Warning);
      EXPECT_EQ(ui.last().text, attachmsg::kCannotOpen);
    }
    // A missing file with a sound name goes to the opener all the same.
    ui.clear();
    d.txtFile[0]->setText(QStringLiteral("manca.pdf"));
    d.btnApri[0]->click();
    ASSERT_EQ(ui.opened.size(), 1u);
    EXPECT_EQ(ui.opened[0], QUrl::fromLocalFile(InFolder(QStringLiteral("manca.pdf"))));
    EXPECT_TRUE(ui.boxes.empty());
    // Annulla closes the dialog without Applica, so the card's labels must keep the hostile names.
    d.btnAnnulla->click();
  });
  // Annulla writes nothing back.
  EXPECT_EQ(card.fieldText(QStringLiteral("lblFile01")), names[0]);
}

// The dialog writes back only into the card whose token it was opened with, and the landlord card
// opened first stays as it was. The second pass finds Visura.pdf already copied by the first, so
// the overwrite question is answered Yes on every pass.
TEST_F(Allega, EachTokenWritesIntoItsOwnCardAndAnUnknownOneIntoNone) {
  RecordCard& landlord = OpenCard("frmLocatori");
  SetLabels(landlord, {QStringLiteral("locatore.pdf"), QString(), QString(), QString(), QString(), QString()});
  const QString chosen = Pick(QStringLiteral("Visura.pdf"), "visura");
  for (const char* page : {"frmConduttori", "frmImmobili"}) {
    RecordCard& card = OpenCard(page);
    WithDialog(page, [&](TfrmAllegaCartella& d) {
      // lblMemory shows the token from the card's spec, which is how the dialog knows which card
      // to write into.
      EXPECT_EQ(d.lblMemory()->text(), QString::fromLatin1(card.spec().token));
      ui.fileAnswers = {chosen};
      ui.confirmAnswers = {true};
      d.btnSfoglia[1]->click();
      d.txtDesc[1]->setText(QStringLiteral("Visura catastale"));
      d.btnApplica->click();
    });
    // Only slot 2 was set, so the other labels must be empty.
    EXPECT_EQ(Labels(card), (QStringList{QString(), QString(), QStringLiteral("Visura.pdf"),
                                         QStringLiteral("Visura catastale"), QString(), QString()}))
        << page;
  }
  EXPECT_EQ(landlord.fieldText(QStringLiteral("lblFile01")), QStringLiteral("locatore.pdf"));
  EXPECT_EQ(landlord.fieldText(QStringLiteral("lblFile02")), QString());

  // A token that names no card: "Applica e chiudi" does nothing; Annulla closes.
  RecordCard& property = OpenCard("frmImmobili");
  // The script replaces the token in lblMemory before Applica, so the dialog looks up a token that
  // names no card. Applica then leaves the dialog open and writes nothing, and only Annulla closes
  // it.
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<TfrmAllegaCartella&>(dialog);
    d.lblMemory()->setText(QStringLiteral("Immobili"));
    d.txtDesc[0]->setText(QStringLiteral("mai scritta"));
    d.btnApplica->click();
    EXPECT_TRUE(d.isVisible());
    d.btnAnnulla->click();
    EXPECT_FALSE(d.isVisible());
  });
  property.command(QStringLiteral("Allega"))->click();
  EXPECT_EQ(property.fieldText(QStringLiteral("lblDesc01")), QString());
}

TEST_F(Allega, ADescriptionTakesNoMoreThanItsStoredFieldHolds) {
  // Typed past the field, the description would be stored cut without a word.
  RecordCard& card = OpenCard("frmImmobili");
  // Finds the stored lblDesc01 field of the property layout through the control it is bound to.
  // Its width is the largest description the record can hold.
  const auto& field = card.spec().layout->fields()[card.spec().layout->indexOfControl("lblDesc01")];
  // Ten characters more than the field holds. With a width of 60, 70 are typed and 60 are expected
  // to remain.
  const QString typed(field.width + 10, u'd');
  WithDialog("frmImmobili", [&](TfrmAllegaCartella& d) {
    d.txtDesc[0]->setFocus();
    domarel::testing::TypeToFocus(typed);
    EXPECT_EQ(d.txtDesc[0]->text(), typed.left(field.width));
    d.btnApplica->click();
  });
  // The label gets exactly what the editor kept, so nothing is cut again when it is stored.
  EXPECT_EQ(card.fieldText(QStringLiteral("lblDesc01")), typed.left(field.width));
}

}  // namespace
