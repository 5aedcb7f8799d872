// The probe of the page-memory benchmark (bench/pagememory.sh): starts like
// the program and shows the login window, then hands over through every page
// at the screen's size, as a user visiting each once, and hides the last. It
// prints the resident memory at the login window and after the visit, how
// many hidden pages still hold a drawing buffer, and how long the pages took
// to open, the first time and when shown again.
#include "app/FormSet.h"
#include "common/ProcessInfo.h"
#include "common/ProgramFolder.h"
#include "common/testing/ScriptedPlatform.h"
#include "ui/Forms.h"
#include "shell/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every full-screen page, in the order of the form set.
const char* const kPages[] = {
    "frmAvvio",           "frmLocatori",        "frmConduttori",     "frmImmobili",        "frmModello_F24_Elide",
    "frmScadenzario",     "frmContratti",       "frmCon_Abitativo",  "frmCon_Autorimessa", "frmCon_Azienda",
    "frmCon_Cantina",     "frmCon_Cedolare",    "frmCon_Comodato",   "frmCon_Concordato",  "frmCon_Deposito",
    "frmCon_Diverso",     "frmCon_Riconsegna",  "frmCon_Risoluzione", "frmCon_Studenti",   "frmCon_Transitorio",
    "frmCon_Turistico",   "frmCorrispondenza",  "frmCedolare",       "frmPattuito",        "frmIstat",
    "frmRiparazioni",     "frmVisita",          "frmCertificato",    "frmEsposto",         "frmNonLocazione",
    "frmDifetti",         "frmLocazione",       "frmPrelazione",     "frmFumi",            "frmDisdetta",
    "frmDiniego",         "frmNonAbitativo",    "frmAbitativo",      "frmSfratto",         "frmMenuAvvisi",
    "frmAvvisi",          "frmStatisticheAvv",  "frmMenuRicevute",   "frmRicevute",        "frmStatisticheRic",
    "frmAtti"};

// Counts the paint events a window receives.
class PaintCounter : public QObject {
 public:
  int painted = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++painted;
    return false;
  }
};

// Hands over from one form to a page and waits until the page is drawn on
// screen; returns the milliseconds it took.
double Open(QWidget* from, const QString& page) {
  QElapsedTimer timer;
  timer.start();
  QWidget& target = domarel::GlobalForm(page);
  PaintCounter counter;
  target.installEventFilter(&counter);
  domarel::HandOver(from, page);
  while (counter.painted == 0 && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  target.removeEventFilter(&counter);
  return timer.nsecsElapsed() / 1e6;
}

// Lets the posted work run (hidden pages give back their windows).
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  domarel::GuardedApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Domarel"));
  domarel::InstallQtTranslations();
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  // Boxes and dialogs the pages raise on an empty folder are answered at once.
  domarel::testing::ScriptedPlatform quiet;
  QTemporaryDir folder;
  domarel::SetProgramFolder(folder.path());
  domarel::RegisterProgramForms();

  QWidget& login = domarel::GlobalForm(QStringLiteral("frmPassword"));
  domarel::ShowCentred(login);
  Settle();
  const long loginKb = domarel::ResidentKb();

  std::vector<double> first, again;
  QWidget* current = &login;
  for (const char* name : kPages) {
    const QString page = QString::fromLatin1(name);
    first.push_back(Open(current, page));
    current = &domarel::GlobalForm(page);
  }
  const QSize screen = current->screen()->size();
  current->hide();
  Settle();
  const long afterKb = domarel::ResidentKb();

  int holding = 0;
  for (const char* name : kPages)
    if (domarel::GlobalForm(QString::fromLatin1(name)).backingStore()) ++holding;

  current = &login;
  domarel::ShowCentred(login);
  Settle();
  for (const char* name : kPages) {
    const QString page = QString::fromLatin1(name);
    again.push_back(Open(current, page));
    current = &domarel::GlobalForm(page);
  }
  current->hide();
  Settle();

  const auto slowest = std::max_element(first.begin(), first.end());
  std::printf("screen=%dx%d pages=%zu login_kb=%ld after_kb=%ld holding=%d first_max_ms=%.1f first_slowest=%s "
              "first_median_ms=%.1f again_max_ms=%.1f again_median_ms=%.1f\n",
              screen.width(), screen.height(), std::size(kPages), loginKb, afterKb, holding, *slowest,
              kPages[slowest - first.begin()], Median(first),
              *std::max_element(again.begin(), again.end()), Median(again));
  domarel::DestroyGlobalForms();
  return 0;
}
