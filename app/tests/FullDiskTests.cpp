// Every writer of a whole file, driven through its page as a user drives it,
// on a disk that fills up while it writes (a child process with a file-size
// limit): the page says the write failed, and the previous file is there byte
// for byte, with nothing left beside it. Each writer at a size that stays in
// the file's write buffer and at one that goes past it.
#include "contracts/ContractKind.h"
#include "contracts/ContractMenu.h"
#include "contracts/ContractPages.h"
#include "letters/LetterKind.h"
#include "letters/LetterMenu.h"
#include "letters/LetterPages.h"
#include "properties/AllegaCartella.h"
#include "properties/PropertyCard.h"
#include "receipts/PaymentReasons.h"
#include "receipts/PaymentReasonsDialog.h"
#include "registries/Cards.h"
#include "ui/ExportDialog.h"
#include "ui/Forms.h"
#include "shell/MainMenu.h"
#include "ui/Widgets.h"
#include "common/ArchiveFile.h"
#include "common/Attachments.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/Record.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/FullDisk.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

using namespace domarel;
using namespace domarel::testing;

namespace {

// The child may grow a file to the limit and no further.
enum class Size { InBuffer, PastBuffer };
rlim_t Limit(Size s) { return s == Size::InBuffer ? 1024 : 24 * 1024; }
// About how much a writer is given to write at each size.
int Bytes(Size s) { return s == Size::InBuffer ? 6 * 1024 : 60 * 1024; }

// Text of n characters that does not pack into much less.
QString Varied(int n) {
  QString out;
  for (quint32 i = 1; out.size() < n; ++i) out += QString::number(i * 2654435761u, 36) + u' ';
  return out.left(n);
}

// Text of about n bytes in lines, each ending with CR LF.
QByteArray Lines(const char* head, int n) {
  QByteArray out;
  for (int i = 1; out.size() < n; ++i) out += head + QByteArray::number(i) + "=vecchio valore\r\n";
  return out;
}

// The forms of every section that writes a file, over a fresh program folder.
struct FullDisk : public ::testing::Test {
  void SetUp() override {
    RegisterShellForms();
    RegisterRegistryForms();
    RegisterPropertyForms();
    RegisterContractForms();
    RegisterLetterForms();
  }
  void TearDown() override { DestroyGlobalForms(); }

  template <class Menu, class Page>
  Page& OpenFromMenu(const char* menu, const char* rowWord, const char* page) {
    auto& main = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(main);
    HandOver(&main, QString::fromLatin1(menu));
    Global<Menu>(QString::fromLatin1(menu)).rowLink(QString::fromLatin1(rowWord))->click();
    auto& p = dynamic_cast<Page&>(GlobalForm(QString::fromLatin1(page)));
    QApplication::setActiveWindow(&p);
    return p;
  }
  static const ContractKind& Lease() { return *FindContractKindByMenuToken(QStringLiteral("abitativo")); }
  static const LetterKind& Letter() { return *FindLetterKind(QStringLiteral("locazione")); }
  ContractPage& OpenLease() { return OpenFromMenu<TfrmContratti, ContractPage>("frmContratti", Lease().rowWord, Lease().page); }
  LetterPage& OpenLetter() {
    return OpenFromMenu<TfrmCorrispondenza, LetterPage>("frmCorrispondenza", Letter().rowWord, Letter().page);
  }
  template <class Page>
  static Page& Shown(const char* page) { return dynamic_cast<Page&>(GlobalForm(QString::fromLatin1(page))); }
  RecordCard& OpenCard(const char* page) {
    auto& main = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(main);
    HandOver(&main, QString::fromLatin1(page));
    auto& card = static_cast<RecordCard&>(GlobalForm(QString::fromLatin1(page)));
    QApplication::setActiveWindow(&card);
    return card;
  }
  // What the user was shown, one box a line.
  QString Boxes() const {
    QStringList out;
    for (const ShownBox& b : ui.boxes) out << QString::number(int(b.kind)) + u'|' + b.text;
    return out.join(u'\n');
  }
  QString File(const QString& name) const { return folder.file(name); }

  TempProgramFolder folder;
  ScriptedPlatform ui;
  QTemporaryDir elsewhere;
};

// One writer: the file it replaces, the old file and the page as they stand
// before the write (set up while the disk still has room), the user's action
// that writes, and the box that reports a failed write.
struct Writer {
  const char* name;
  QString file;  // in the program folder
  std::function<void(FullDisk&, Size)> prepare;
  std::function<void(FullDisk&)> act;
  BoxKind kind;
  QString failure;
};

const QString kPdf = QStringLiteral("lettera.pdf");
const QString kAttachment = QStringLiteral("Documenti_Allegati/contratto.pdf");

std::vector<Writer> Writers() {
  return {
      {"settings file (a contract page closing)", QString::fromLatin1(kSettingsFile),
       [](FullDisk& t, Size s) {
         WriteAll(t.File(QString::fromLatin1(kSettingsFile)),
                  "[Contratti Locazione]\r\nLuogo=Milano\r\n[Note]\r\n" + Lines("Nota", Bytes(s)));
         t.OpenLease().edit(QStringLiteral("txtLuogo"))->setText(QStringLiteral("Roma"));
       },
       [](FullDisk&) { FullDisk::Shown<ContractPage>(FullDisk::Lease().page).close(); }, BoxKind::Error,
       msg::kSettingsFailure},

      {"payment reason list (its dialog closing)", QString::fromLatin1(kPaymentReasonFile),
       [](FullDisk& t, Size s) {
         WriteAll(t.File(QString::fromLatin1(kPaymentReasonFile)), Lines("Canone mensile ", Bytes(s)));
       },
       [](FullDisk& t) {
         t.ui.confirmAnswers = {true};  // close, the changes lost
         t.ui.dialogScripts.push_back([](QDialog& d) {
           auto& reasons = static_cast<TfrmImportaMagazzino&>(d);
           reasons.txtTrova->setText(QStringLiteral("Spese condominiali"));
           reasons.btnTrova->click();
           reasons.btnChiudi->click();
         });
         OpenPaymentReasons(&GlobalForm(QStringLiteral("frmAvvio")), QStringLiteral("ric_art_01"));
       },
       BoxKind::Error, kReasonListWriteFailure},

      {"contract document (RTF export)", QString::fromLatin1(FullDisk::Lease().fileName),
       [](FullDisk& t, Size s) {
         WriteAll(t.File(QString::fromLatin1(FullDisk::Lease().fileName)), "{\\rtf1 " + Lines("vecchio", Bytes(s)) + "}");
         ContractPage& page = t.OpenLease();
         // Some 12 KB with short values; long ones take the document past the buffer.
         const QString value = s == Size::InBuffer ? QStringLiteral("valore") : Varied(600);
         for (const ContractField& f : page.spec().fields) SetControlText(page.edit(QString::fromLatin1(f.control)), value);
       },
       [](FullDisk& t) {
         t.ui.confirmAnswers = {true, false};
         t.ui.dialogScripts.push_back(
             [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("btnStampa"))->click(); });
         FullDisk::Shown<ContractPage>(FullDisk::Lease().page).command(QStringLiteral("Esporta"))->click();
       },
       BoxKind::Plain, msg::kDocumentFailure},

      {"spreadsheet (landlord export)", QStringLiteral("Locatori.xls"),
       [](FullDisk& t, Size s) {
         WriteAll(t.File(QStringLiteral("Locatori.xls")), Lines("vecchio", Bytes(s)));
         ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
         for (int i = file.count(), n = s == Size::InBuffer ? 2 : 60; i < n; ++i) {
           Record r(LandlordRecord());
           r.setText("CognomeLoc01", QStringLiteral("Rossi %1").arg(i));
           r.setText("ViaDom", QString(80, u'v'));
           r.setText("EmailLoc01", QStringLiteral("rossi%1@esempio.it").arg(i));
           file.append(r.bytes());
         }
         file.close();
       },
       [](FullDisk& t) {
         t.ui.confirmAnswers = {true, false};
         t.ui.dialogScripts.push_back([](QDialog& d) { static_cast<ExportDialog&>(d).cmdEsporta->click(); });
         t.OpenCard("frmLocatori").command(QStringLiteral("Excel"))->click();
       },
       BoxKind::Plain, msg::kExportFailure},

      {"attachment copy (over a file of the same name)", kAttachment,
       [](FullDisk& t, Size s) {
         QDir(t.folder.path()).mkpath(QStringLiteral("Documenti_Allegati"));
         WriteAll(t.File(kAttachment), Lines("vecchio", Bytes(s)));
         WriteAll(t.elsewhere.filePath(QStringLiteral("contratto.pdf")), Lines("nuovo", Bytes(s)));
       },
       [](FullDisk& t) {
         t.ui.fileAnswers = {t.elsewhere.filePath(QStringLiteral("contratto.pdf"))};
         t.ui.confirmAnswers = {true};  // replace the file there
         t.ui.dialogScripts.push_back(
             [](QDialog& d) { static_cast<TfrmAllegaCartella&>(d).btnSfoglia[0]->click(); });
         t.OpenCard("frmLocatori").command(QStringLiteral("Allega"))->click();
       },
       BoxKind::Warning, attachmsg::kCopyFailed},

      {"PDF file (a letter printed to a file)", kPdf,
       [](FullDisk& t, Size s) {
         WriteAll(t.File(kPdf), "%PDF-1.4\n%" + Lines("vecchio", Bytes(s)) + "%%EOF\n");
         LetterPage& page = t.OpenLetter();
         // A page or so with short values; long ones take the document past the buffer.
         const QString value = s == Size::InBuffer ? QStringLiteral("valore") : Varied(1500);
         for (const LetterField& f : page.spec().fields) SetControlText(page.field(QString::fromLatin1(f.control)), value);
       },
       [](FullDisk& t) {
         t.ui.printAnswers = {t.File(kPdf)};
         FullDisk::Shown<LetterPage>(FullDisk::Letter().page).command(QStringLiteral("Stampa"))->click();
       },
       BoxKind::Error, QString()},
  };
}

TEST_F(FullDisk, AFailedWriteIsReportedAndThePreviousFileStaysWhole) {
  for (const Writer& writer : Writers()) {
    for (const Size size : {Size::InBuffer, Size::PastBuffer}) {
      const std::string what = std::string(writer.name) + (size == Size::InBuffer ? ", in the buffer" : ", past it");
      const QString path = File(writer.file);
      const QString failure = writer.failure.isEmpty()
                                  ? QStringLiteral("Impossibile scrivere il file PDF:\n") + QDir::toNativeSeparators(path)
                                  : writer.failure;
      writer.prepare(*this, size);
      const QByteArray before = ReadAll(path);
      QStringList beside = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
      // A settings write leaves the lock file it takes beside the settings,
      // and nothing else.
      if (writer.file == QLatin1String(kSettingsFile) && !beside.contains(QFileInfo(IniLockPath(path)).fileName())) {
        beside << QFileInfo(IniLockPath(path)).fileName();
        beside.sort();
      }
      ui.clear();
      const QString shown = RunWithFileSizeLimit(Limit(size), [&] {
        writer.act(*this);
        return Boxes();
      });
      EXPECT_EQ(shown, QString::number(int(writer.kind)) + u'|' + failure) << what;
      EXPECT_TRUE(ReadAll(path) == before) << what << ": the previous file was changed";
      EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), beside) << what;

      // With room on the disk the same action writes the file, more of it
      // than the limit let through.
      DestroyGlobalForms();
      SetUp();
      writer.prepare(*this, size);
      ui.clear();
      writer.act(*this);
      EXPECT_EQ(Boxes(), QString()) << what;
      EXPECT_GT(ReadAll(path).size(), qint64(Limit(size))) << what;
      EXPECT_FALSE(ReadAll(path) == before) << what << ": nothing was written";
      DestroyGlobalForms();
      SetUp();
    }
  }
}

}  // namespace
