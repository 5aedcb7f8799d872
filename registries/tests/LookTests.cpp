// The cards, the pickers and the main menu as they look: every field shows
// its longest expected value whole on the small and the common screen. With
// DOMAREL_SHOTS set to a folder, the tests also leave their pictures there.
#include "registries/Cards.h"
#include "registries/Pickers.h"
#include "ui/Artwork.h"
#include "shell/MainMenu.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"

#include "registries/tests/CardLook.h"
#include "registries/tests/RegistryTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>

using namespace domarel;
using domarel::testing::Shot;
using domarel::testing::ShotsFolder;

namespace {

const QSize kScreens[] = {{1024, 600}, {1366, 768}, {1920, 1080}};

class Look : public domarel::testing::RegistryTest {
 protected:
  // Opens the card and restores it to a normal window so the resize applies, then processes events
  // so the layout settles before any geometry is read.
  RecordCard& Show(const char* page, QSize size) {
    RecordCard& card = OpenCard(page);
    card.showNormal();
    card.resize(size);
    QApplication::processEvents();
    return card;
  }
};

// Runs the checks once per page and screen size, six runs in all.
TEST_F(Look, EveryCardFieldShowsItsLongestValueWholeOnSmallAndCommonScreens) {
  for (const char* page : {"frmLocatori", "frmConduttori"}) {
    for (const QSize screen : kScreens) {
      // Labels every failure with its run, for example "frmLocatori 1024x600".
      SCOPED_TRACE(std::string(page) + " " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
      RecordCard& card = Show(page, screen);
      // The page fits the screen: nothing asks for more room than it has.
      EXPECT_EQ(card.size(), screen);
      domarel::testing::ExpectFieldsShowWhole(card);
      // A field in the band keeps its highlight frame around it.
      QWidget* banded = card.field(QString::fromLatin1(card.spec().edits.back().control));
      banded->setFocus();
      // Processing events lets the focus change update the highlight frame before its visibility
      // is checked.
      QApplication::processEvents();
      // The frame's name is "eff" plus the control's name without its first three characters, so a
      // control "txtImmobile" would map to "effImmobile".
      auto* frame = banded->parentWidget()->findChild<QFrame*>(QStringLiteral("eff") + QString::fromLatin1(card.spec().edits.back().control).mid(3));
      ASSERT_TRUE(frame);
      EXPECT_TRUE(frame->isVisible());
      EXPECT_TRUE(frame->geometry().contains(banded->geometry()));
      // Moves the focus back to the first control in the spec's edit list before the status check
      // and the picture.
      card.field(QString::fromLatin1(card.spec().edits.front().control))->setFocus();
      // Maps the status panel's origin into card coordinates so its rectangle can be compared with
      // the card's own rectangle.
      const QRect status(card.panInfo->mapTo(&card, QPoint(0, 0)), card.panInfo->size());
      EXPECT_TRUE(card.rect().contains(status));
      domarel::testing::FillToTheBrim(card);
      QApplication::processEvents();
      // Picture names carry the page and size, for example "frmLocatori-1024x600".
      Shot(card, QStringLiteral("%1-%2x%3").arg(QString::fromLatin1(page)).arg(screen.width()).arg(screen.height()));
      card.close();
    }
  }
}

TEST_F(Look, TheMainMenuAndThePickerFitTheirScreens) {
  // The menu is fetched once and then shown and resized for each screen size in turn.
  auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
  for (const QSize screen : kScreens) {
    ShowPage(menu);
    menu.showNormal();
    menu.resize(screen);
    QApplication::processEvents();
    EXPECT_EQ(menu.size(), screen);
    // For every section, both its picture label and its button label must lie inside the menu and
    // be at least as wide as their size hint.
    for (const auto& s : TfrmAvvio::Sections()) {
      for (const char* prefix : {"img", "btn"}) {
        auto* w = menu.findChild<QLabel*>(QString::fromLatin1(prefix) + QString::fromLatin1(s.word));
        ASSERT_TRUE(w);
        const QRect onPage(w->mapTo(&menu, QPoint(0, 0)), w->size());
        EXPECT_TRUE(menu.rect().contains(onPage)) << s.word;
        EXPECT_GE(w->width(), w->sizeHint().width()) << s.word;
      }
    }
    Shot(menu, QStringLiteral("frmAvvio-%1x%2").arg(screen.width()).arg(screen.height()));
  }

  {
    // Writes three landlord records, the first with a long surname, so the picker has rows to list
    // and size against.
    ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
    for (const char* surname : {"Della Valle di San Giorgio", "Rossi", "Bianchi"}) {
      Record r(LandlordRecord());
      r.setText("CognomeLoc01", QString::fromUtf8(surname));
      r.setText("NomeLoc01", QStringLiteral("Maria Vittoria"));
      r.setText("CodFiscLoc01", QStringLiteral("DLLMVT70A41H501W"));
      r.setText("RecapitoLoc01", QStringLiteral("+39 06 12345678"));
      r.setText("Immobili", QStringLiteral("Via Appia Nuova 1250, Roma"));
      file.append(r.bytes());
    }
    // Closes the file before the card's search command opens the picker.
    file.close();
  }
  bool scripted = false;
  // The script runs on the dialog that the search command opens; setting the flag shows it
  // actually ran.
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    picker.show();
    QApplication::processEvents();
    // All ten search criteria, indices 0 to 9, must lie inside the picker.
    for (int i = 0; i < 10; ++i) {
      TEdit* c = picker.criterion(i);
      const QRect onDialog(c->mapTo(&picker, QPoint(0, 0)), c->size());
      EXPECT_TRUE(picker.rect().contains(onDialog)) << i;
    }
    Shot(picker, QStringLiteral("frmTrovaLocatori-criteri"));
    // Clicking the search button lists the stored records, so the second picture shows the result
    // list.
    picker.btnCerca->click();
    QApplication::processEvents();
    Shot(picker, QStringLiteral("frmTrovaLocatori-elenco"));
    scripted = true;
  });
  OpenCard("frmLocatori").command(QStringLiteral("Trova"))->click();
  // A false flag means no dialog reached the script.
  EXPECT_TRUE(scripted);
}

// Every picture is drawn, and no two of them look alike: one symbol never
// stands for two things.
TEST(Artwork, EveryPictureIsItsOwnDrawing) {
  std::vector<std::pair<QString, QPixmap>> pictures;
  for (const char* w : {"Nuovo", "Salva", "Trova", "Allega", "Anteprima", "Stampa", "PDF", "Primo", "Indietro", "Avanti",
                        "Ultimo", "Excel", "Guida", "Esci", "Duplica"})
    pictures.emplace_back(QStringLiteral("cmd") + QString::fromLatin1(w), CommandIcon(QString::fromLatin1(w), 48));
  for (const auto& s : TfrmAvvio::Sections())
    pictures.emplace_back(QStringLiteral("img") + QString::fromLatin1(s.word), SectionPicture(QString::fromLatin1(s.word), 48));
  for (const char* k : {"pdf", "email", "web", "help", "info", "copyright", "check", "import", "erase", "restore"})
    pictures.emplace_back(QString::fromLatin1(k), SmallIcon(QString::fromLatin1(k), 48));
  for (const char* n : {"imgLocatore", "imgConduttore", "imgEmail", "imgDocumento"})
    pictures.emplace_back(QString::fromLatin1(n), CardPicture(QString::fromLatin1(n)));
  pictures.emplace_back(QStringLiteral("mark"), ProductMark(48));

  // Two pictures look alike when their shapes, ignoring colour, are the same.
  const auto shape = [](const QPixmap& p) {
    // The shape helper scales each picture to 24 by 24 and converts it to grey.
    QImage image = p.toImage().scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    QImage bits(24, 24, QImage::Format_Grayscale8);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) bits.setPixel(x, y, qGray(image.pixel(x, y)) > 200 ? 0xFFFFFFFF : 0xFF000000);
    return bits;
  };
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    ASSERT_FALSE(pictures[i].second.isNull()) << pictures[i].first.toStdString();
    const QImage a = shape(pictures[i].second);
    for (std::size_t j = i + 1; j < pictures.size(); ++j) {
      const QImage b = shape(pictures[j].second);
      int differing = 0;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) differing += a.pixel(x, y) != b.pixel(x, y);
      // Each pair must differ in more than 8 of the 576 pixels.
      EXPECT_GT(differing, 8) << pictures[i].first.toStdString() << " " << pictures[j].first.toStdString();
    }
  }

  if (!ShotsFolder().isEmpty()) {
    // The sheet has ten columns 90 pixels wide and ceil(n/10) rows 110 pixels high; for example,
    // 23 pictures give three rows and a 900 by 330 sheet.
    QPixmap sheet(10 * 90, static_cast<int>((pictures.size() + 9) / 10) * 110);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      // Each picture is drawn 5 pixels into its cell, with its name centred in a 20-pixel band
      // starting 88 pixels down.
      const int x = static_cast<int>(i % 10) * 90, y = static_cast<int>(i / 10) * 110;
      p.drawPixmap(x + 5, y + 5, pictures[i].second);
      p.drawText(QRect(x, y + 88, 90, 20), Qt::AlignCenter, pictures[i].first);
    }
    p.end();
    // Creates the folder if it does not exist, so the save has a place to write.
    QDir().mkpath(ShotsFolder());
    sheet.save(QDir(ShotsFolder()).filePath(QStringLiteral("pictures.png")));
  }
}

}  // namespace
