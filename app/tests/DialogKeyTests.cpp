// Escape in every dialog of the program that has a cancel or close button:
// from whichever control holds the focus, it closes the dialog as that button
// does and writes nothing.
#include "app/FormSet.h"
#include "app/tests/WindowWalk.h"
#include "common/IniFile.h"
#include "common/testing/Keys.h"
#include "common/testing/TempFolder.h"
#include "shell/CheckDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPointer>

#include <map>

namespace domarel::testing {
namespace {

// The windows with a button that cancels or closes them, and that button:
// every dialog and the two small windows of the login.
const std::map<QString, QString>& WaysOut() {
  static const std::map<QString, QString> ways = {
      {"frmAllegaCartella", "btnAnnulla"}, {"frmAnteprima", "btnChiudi"}, {"frmAnteprimaAvv", "btnAnnulla"},
      {"frmAnteprimaF24", "btnAnnulla"}, {"frmAnteprimaRic", "btnAnnulla"}, {"frmCalendario", "btnAnnulla"},
      {"frmCambiaPassword", "cmdEsci"}, {"frmCarta", "btnChiudi"}, {"frmCodFisc", "btnChiudi"},
      {"frmCodici_Tributo", "btnChiudi"}, {"frmConfermati", "btnChiudi"}, {"frmCrea_PDF_F24", "btnAnnulla"},
      {"frmDaConfermare", "btnChiudi"}, {"frmDaRegistrare", "btnChiudi"}, {"frmExpAtti", "cmdEsci"},
      {"frmExpAvvisi", "cmdEsci"}, {"frmExpConduttori", "cmdEsci"}, {"frmExpF24", "cmdEsci"},
      {"frmExpGiornaliere", "cmdEsci"}, {"frmExpImminenti", "cmdEsci"}, {"frmExpImmobili", "cmdEsci"},
      {"frmExpLocatori", "cmdEsci"}, {"frmExpMensili", "cmdEsci"}, {"frmExpRicevute", "cmdEsci"},
      {"frmExpScadenzario", "cmdEsci"}, {"frmGuida", "btnChiudi"}, {"frmIban", "btnChiudi"},
      {"frmImportaMagazzino", "btnChiudi"}, {"frmInfo", "btnChiudi"}, {"frmLocazioneInfo", "btnChiudi"},
      {"frmLogo", "btnAnnulla"}, {"frmNonConfermati", "btnChiudi"}, {"frmNumerazioneAvv", "btnAnnulla"},
      {"frmNumerazioneRic", "btnAnnulla"}, {"frmPartitaIva", "btnChiudi"}, {"frmPassword", "cmdEsci"},
      {"frmRiepAnnualeAvv", "btnEsci"}, {"frmRiepAnnualeRic", "btnEsci"}, {"frmRiepMensileAvv", "icoEsci"},
      {"frmRiepMensileRic", "icoEsci"}, {"frmRiepTrimestraleAvv", "icoEsci"}, {"frmRiepTrimestraleRic", "icoEsci"},
      {"frmSospeseAvv", "btnChiudi"}, {"frmSospeseRic", "btnChiudi"}, {"frmSplash", "btnChiudi"},
      {"frmStampaAtto", "btnAnnulla"}, {"frmStampaAvv", "btnAnnulla"}, {"frmStampaContratto", "btnAnnulla"},
      {"frmStampaElide", "btnAnnulla"}, {"frmStampaLettera", "btnAnnulla"}, {"frmStampaRic", "btnAnnulla"},
      {"frmTrovaAtti", "btnAnnulla"}, {"frmTrovaAvvisi", "btnAnnulla"}, {"frmTrovaConduttori", "btnAnnulla"},
      {"frmTrovaF24", "btnAnnulla"}, {"frmTrovaImmobili", "btnAnnulla"}, {"frmTrovaLocatori", "btnAnnulla"},
      {"frmTrovaRicevute", "btnAnnulla"}, {"frmTrovaScadenzario", "btnAnnulla"},
  };
  return ways;
}

// The control of a window that cancels or closes it as it stands, by its
// name; null when it shows none.
QWidget* WayOutOf(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() != &window || !w->isVisible() || !w->isEnabled()) continue;
    const QString name = w->objectName();
    if (name.contains(QLatin1String("Esci")) || name.contains(QLatin1String("Chiudi")) ||
        name.contains(QLatin1String("Annulla")))
      return w;
  }
  return nullptr;
}

// What the program folder holds: every file by its path, with its bytes.
QMap<QString, QByteArray> Contents(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) files[path] = file.readAll();
  }
  return files;
}

// A user who, in every window with a way out, puts the focus on each control
// that takes it, changes what an edit holds, and presses Escape.
class EscapePresser : public WindowWalker {
 public:
  explicit EscapePresser(const TempProgramFolder& folder) : folder_(folder) {}

  // Window name -> the way out found there.
  std::map<QString, QString> found;
  // Window name -> the controls Escape was pressed in.
  std::map<QString, int> presses;

 protected:
  void met(QWidget& window) override {
    const QString name = window.objectName();
    if (found.count(name)) return;
    const bool dialogLike = qobject_cast<QDialog*>(&window) || !qobject_cast<Page*>(&window);
    QWidget* out = dialogLike ? WayOutOf(window) : nullptr;
    if (!out) return;
    found[name] = out->objectName();
    // The way out closes the window; whatever it writes on the way (the
    // reason list its dialog rewrites) is written now, not by Escape below.
    if (auto* label = qobject_cast<ClickLabel*>(out))
      label->click();
    else if (auto* button = qobject_cast<QAbstractButton*>(out))
      button->click();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible()) << name.toStdString() << ": " << out->objectName().toStdString()
                                     << " leaves it open";
    QList<QPointer<QWidget>> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
      if (w->window() == &window && w->focusPolicy() != Qt::NoFocus) controls << w;
    QSet<QWidget*> tried;
    for (const QPointer<QWidget>& control : controls) {
      bringBack(window);
      if (!control || !control->isVisible() || !control->isEnabled()) continue;
      control->setFocus(Qt::TabFocusReason);
      QWidget* focused = QApplication::focusWidget();
      if (!focused || focused->window() != &window || tried.contains(focused)) continue;
      tried.insert(focused);
      const std::string where =
          (name + QStringLiteral(" from ") + focused->objectName() + QStringLiteral(" (") +
           QString::fromLatin1(focused->metaObject()->className()) + QStringLiteral(")"))
              .toStdString();
      const auto* combo = qobject_cast<QComboBox*>(focused);
      if (qobject_cast<QLineEdit*>(focused) || (combo && combo->isEditable()))
        TypeToFocus(QStringLiteral("7"));  // a change that Escape leaves unsaved
      const auto before = Contents(folder_.path());
      KeyToFocus(Qt::Key_Escape);
      QApplication::processEvents();
      ++presses[name];
      EXPECT_FALSE(window.isVisible()) << where;
      EXPECT_TRUE(Contents(folder_.path()) == before) << where << ": something was written";
    }
    bringBack(window);
  }

 private:
  const TempProgramFolder& folder_;
};

class DialogKeys : public ProgramWithArchives {};

TEST_F(DialogKeys, EscapeClosesEveryDialogAsItsCancelButtonAndWritesNothing) {
  const QString ini = QString::fromLatin1(kSettingsFile);
  const QString key = QStringLiteral("Inizio");
  IniWriteString(ini, QStringLiteral("Numerazione Ricevute"), key, QStringLiteral("120"));
  IniWriteString(ini, QStringLiteral("Numerazione Avvisi"), key, QStringLiteral("30"));

  EscapePresser user(folder);
  QWidget& menu = WalkFromMainMenu(user);
  // The card-number and IBAN checks, which no command opens.
  RunDialog<TfrmCarta>(&menu, {});
  RunDialog<TfrmIban>(&menu, {});
  OpenByOtherWays(user);
  ResetTermination();

  for (const auto& [window, button] : user.found) {
    const auto row = WaysOut().find(window);
    EXPECT_TRUE(row != WaysOut().end() && row->second == button)
        << window.toStdString() << " has the way out " << button.toStdString();
  }
  for (const auto& [window, button] : WaysOut()) {
    EXPECT_TRUE(user.found.count(window)) << window.toStdString() << " was never met";
    EXPECT_GT(user.presses[window], 0) << window.toStdString() << ": no control took the focus";
  }
  // The numbering starts are as stored, whatever was typed before Escape.
  EXPECT_EQ(IniReadString(ini, QStringLiteral("Numerazione Ricevute"), key), QStringLiteral("120"));
  EXPECT_EQ(IniReadString(ini, QStringLiteral("Numerazione Avvisi"), key), QStringLiteral("30"));
}

}  // namespace
}  // namespace domarel::testing
