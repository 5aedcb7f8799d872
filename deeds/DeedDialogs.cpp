/*
 * Provides the dialogs the deeds card opens. The print sheet comes from DeedSheetRows.
 * DeedSheetReport lays out one caption and one value memo per row, FillDeedSheet writes the
 * current values and print time into it, and TfrmStampaAtto reads those values from the open
 * frmAtti before printing. The find picker and the to-register list share DeedLineFormat for their
 * lines and LoadDeed to show a chosen record on the card. The export spec lists the same fields,
 * in card order, as spreadsheet columns.
 */
#include "DeedDialogs.h"

#include "DeedCard.h"
#include "common/ArchiveScan.h"
#include "common/Clock.h"
#include "common/ListSearch.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"
#include "common/report/ReportOutput.h"
#include "registries/Exports.h"
#include "ui/RecordCard.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace domarel::deeds {
namespace {

// Local shorthand for NamedButton, so the print dialog's buttons carry object names.
QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
  return NamedButton(name, text, parent);
}

// Report units (96 to the inch) of the sheet's geometry, in millimetres.
QRectF U(double left, double top, double width, double height) {
  return QRectF(report::Units(left), report::Units(top), report::Units(width), report::Units(height));
}

// Every memo gets the same Arial black, vertically centred, unwrapped and unpadded look. Only the
// size and horizontal alignment vary. The memo is returned so a caller can change it further.
report::Memo& SheetText(report::Report& r, const QString& name, const QRectF& box, const QString& text, double points,
                        report::HAlign align) {
  report::Memo& m = r.addMemo(name, box, text);
  m.font.family = QStringLiteral("Arial");
  m.font.pointSize = points;
  m.font.colour = Qt::black;
  m.hAlign = align;
  m.vAlign = report::VAlign::Centre;
  m.wordWrap = false;
  m.padding = QMarginsF(0, 0, 0, 0);
  return m;
}

// The printer of the print dialog.
QPixmap PrinterPicture() {
  // A transparent 96 by 80 picture drawn in code, so the dialog needs no image file.
  QPixmap pixmap(96, 80);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x40, 0x48, 0x55), 1.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(26, 6, 44, 30));  // the sheet going in
  p.setBrush(QColor(0x5A, 0x6B, 0x7D));
  p.drawRoundedRect(QRectF(8, 30, 80, 30), 6, 6);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(24, 50, 48, 26));  // the printed sheet
  p.setPen(QPen(QColor(0x9A, 0xA5, 0xB1), 1.2));
  // y takes 57, 62, 67 and 72: four grey lines across the printed sheet.
  for (int y = 57; y < 74; y += 5) p.drawLine(QPointF(29, y), QPointF(67, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3C, 0xC0, 0x5A));
  p.drawEllipse(QPointF(78, 38), 3, 3);
  return pixmap;
}

// Does nothing if the global frmAtti is not a RecordCard. Otherwise the record and its number go
// to showRecord.
void LoadDeed(const Record& record, qint64 number) {
  if (auto* card = qobject_cast<RecordCard*>(&GlobalForm(kDeedCard))) card->showRecord(record, number);
}

}  // namespace

// Built once. The name, stipula date and two signatories use Fixed with the given sizes, and the
// expiry date closes the line whole.
const ListLineFormat& DeedLineFormat() {
  static const ListLineFormat format(DeedRecord(), {Fixed("Atto", 40), Literal("  Data: "), Fixed("DataSti", 10),
                                                    Literal("  Firma 1: "), Fixed("Primo", 28), Literal("  Firma 2: "),
                                                    Fixed("Secondo", 28), Literal("  Scad. "), Whole("DataSca")});
  return format;
}

QString DeedListLine(const Record& deed) { return DeedLineFormat().build(deed); }

// The order sets both the print order and the index i DeedSheetReport uses for each row's
// position. Each control is also the name of that row's value memo. The sheet's caption "Importo:"
// is shorter than the card's.
const std::array<DeedSheetRow, kDeedSheetRows>& DeedSheetRows() {
  static const std::array<DeedSheetRow, kDeedSheetRows> rows = {{
      {"Atto o scrittura:", "txtAtto"},
      {"Tipologia:", "txtTipologia"},
      {"Luogo stipula:", "txtLuogo"},
      {"Data stipula:", "txtDataSti"},
      {"Ufficio territoriale:", "txtUfficio"},
      {"Data registrazione:", "txtDataReg"},
      {"Codice identificativo:", "txtCodice"},
      {"Durata:", "txtDurata"},
      {"Data scadenza:", "txtDataSca"},
      {"Oggetto:", "txtOggetto"},
      {"Primo firmatario:", "txtPrimo"},
      {"Data di nascita:", "txtDataNasc01"},
      {"Luogo di nascita:", "txtLuogoNasc01"},
      {"Codice fiscale:", "txtCodFisc01"},
      {"Secondo firmatario:", "txtSecondo"},
      {"Data di nascita:", "txtDataNasc02"},
      {"Luogo di nascita:", "txtLuogoNasc02"},
      {"Codice fiscale:", "txtCodFisc02"},
      {"Altri soggetti interessati:", "txtSoggetti"},
      {"Importo:", "txtImporto"},
      {"Cauzione:", "txtCauzione"},
      {"Modalit\u00e0 di pagamento:", "txtModalita"},
      {"N. pagine:", "txtPagine"},
      {"Allegati:", "txtAllegati"},
      {"Note:", "txtNote"},
  }};
  return rows;
}

// A4 portrait with 10 mm margins. Row i's band starts 18.8977 below row i-1. For example, row 25
// starts at 26.457 + 18.8977 × 24 = 480.00 and ends at 497.39, before the footer band at 502.68.
report::Report DeedSheetReport() {
  using report::HAlign;
  report::Report r(QStringLiteral("Scheda Atto"));
  r.info.title = QStringLiteral("Scheda Atto");
  r.page.paper = QSizeF(210, 297);
  r.page.orientation = QPageLayout::Portrait;
  r.page.margins = QMarginsF(10, 10, 10, 10);
  report::Shape& title = r.addShape(QStringLiteral("shpTitolo"), U(3.78, 3.78, 710.55, 21.92));
  title.fill = QColor(0xB0, 0xC4, 0xDE);  // light steel blue
  SheetText(r, QStringLiteral("titArcataSup"), U(7.56, 7.56, 702.24, 15.87),
            QStringLiteral("SCHEDA RIASSUNTIVA DELL'ATTO O SCRITTURA"), 9, HAlign::Centre);
  for (int i = 1; i <= kDeedSheetRows; ++i) {
    const DeedSheetRow& row = DeedSheetRows()[size_t(i - 1)];
    const double top = 26.457 + 18.8977 * (i - 1);
    r.addShape(QStringLiteral("shpRiga%1").arg(i, 2, 10, QChar(u'0')), U(3.78, top, 710.55, 17.39));
    // Rows 6, 16 and 19 (registration date, second birth date, other parties) and row 9 (expiry
    // date) get wider caption boxes than the default 142.87.
    const double captionWidth = (i == 6 || i == 16 || i == 19) ? 146.65 : i == 9 ? 145.51 : 142.87;
    SheetText(r, QStringLiteral("titRiga%1").arg(i, 2, 10, QChar(u'0')), U(7.56, top + 1.89, captionWidth, 13.23),
              QString::fromUtf8(row.caption), 7, HAlign::Left);
    // Named after the card control, so FillDeedSheet can find it with setText by that name. It
    // starts empty.
    SheetText(r, QString::fromLatin1(row.control), U(166.30, top + 1.89, 544.25, 13.23), QString(), 7, HAlign::Left);
  }
  // The separator starts at 26.457 with length 470.93, so it ends at 497.39, the bottom of row 25.
  r.addLine(QStringLiteral("linSepara"), report::Units(158.74), report::Units(26.457), 0, report::Units(470.93));
  report::Shape& foot = r.addShape(QStringLiteral("shpCalce"), U(3.78, 502.68, 710.55, 21.92));
  foot.fill = QColor(0xFF, 0xD7, 0x00);  // gold
  SheetText(r, QStringLiteral("txtCalce"), U(7.56, 506.46, 702.24, 15.87), QStringLiteral("Data e ora stampa"), 8,
            HAlign::Centre);
  return r;
}

// Every value is trimmed before it is written. The footer states the print date as dd/MM/yyyy and
// the time as HH:mm:ss.
void FillDeedSheet(report::Report& sheet, const std::array<QString, kDeedSheetRows>& values, const QDateTime& now) {
  sheet.page.orientation = QPageLayout::Portrait;
  for (int i = 0; i < kDeedSheetRows; ++i)
    sheet.setText(QString::fromLatin1(DeedSheetRows()[size_t(i)].control), Trim(values[size_t(i)]));
  sheet.setText(QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data ") +
                                                now.date().toString(QStringLiteral("dd/MM/yyyy")) +
                                                QStringLiteral(" alle ore ") +
                                                now.time().toString(QStringLiteral("HH:mm:ss")));
}

TfrmStampaAtto::TfrmStampaAtto(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmStampaAtto"), QStringLiteral(" Stampa scheda")) {
  // A fixed-size dialog with only a title bar, so the printer picture and the two buttons keep
  // their layout.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(364, 287);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 20);
  imgStampante = new QLabel(this);
  imgStampante->setObjectName(QStringLiteral("imgStampante"));
  imgStampante->setPixmap(PrinterPicture());
  imgStampante->setAlignment(Qt::AlignCenter);
  imgStampante->setStyleSheet(QStringLiteral("QLabel { background: white; border-radius: 4px; }"));
  column->addWidget(imgStampante, 1);
  auto* buttons = new QHBoxLayout;
  btnAnnulla = Button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnStampa = Button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), this);
  buttons->addWidget(btnAnnulla);
  buttons->addStretch();
  buttons->addWidget(btnStampa);
  column->addLayout(buttons);
  // Annulla closes without printing.
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::close);
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
}

void TfrmStampaAtto::paintEvent(QPaintEvent*) {
  PaintFadeToWhite(this, QColor(0x74, 0x94, 0xB3));
}

// When no frmAtti exists, every value stays empty, so a blank sheet is printed.
void TfrmStampaAtto::btnStampaClick() {
  std::array<QString, kDeedSheetRows> values;
  const auto* card = qobject_cast<RecordCard*>(ExistingGlobalForm(kDeedCard));
  for (int i = 0; i < kDeedSheetRows; ++i)
    values[size_t(i)] = card ? card->fieldText(QString::fromLatin1(DeedSheetRows()[size_t(i)].control)) : QString();
  report::Report sheet = DeedSheetReport();
  FillDeedSheet(sheet, values, Now());
  try {
    report::PrintReport(sheet);
  } catch (const report::ReportError& e) {
    ShowError(e.message());
    return;
  }
  close();  // printed or cancelled
}

// Ten search fields, each giving the picker control, its caption, a second control name and the
// record field. The "atti" entry pairs the token that the card's Trova command sets with LoadDeed.
const PickerSpec& DeedPickerSpec() {
  static const PickerSpec spec{
      "frmTrovaAtti",
      " Trova atti e scritture in archivio",
      kDeedFile,
      &DeedRecord(),
      {{
          {"txtAtto", "Atto o scrittura:", "effAtto", "Atto"},
          {"txtDataSti", "Data stipula (gg/mm/aaaa):", "effDataSti", "DataSti"},
          {"txtTipologia", "Tipologia:", "effTipologia", "Tipologia"},
          {"txtCodice", "Codice identificativo:", "effCodice", "Codice"},
          {"txtPrimo", "Primo firmatario:", "effPrimo", "Primo"},
          {"txtCodFisc01", "Codice fiscale primo firmatario:", "effCodFisc01", "CodFisc01"},
          {"txtSecondo", "Secondo firmatario:", "effSecondo", "Secondo"},
          {"txtCodFisc02", "Codice fiscale secondo firmatario:", "effCodFisc02", "CodFisc02"},
          {"txtOggetto", "Oggetto:", "effOggetto", "Oggetto"},
          {"txtNote", "Note:", "effNote", "Note"},
      }},
      DeedListLine,
      "Riepilogo atti e scritture",
      {{"atti", LoadDeed}},
  };
  return spec;
}

// Has no search fields, shows the list only and has no count label. The single loader has a null
// token, and its lines come from fill, not from a search.
const PickerSpec& DeedsToRegisterSpec() {
  static const PickerSpec spec = [] {
    PickerSpec s{"frmDaRegistrare", " Riepilogo atti e scritture da registrare", kDeedFile, &DeedRecord(), {},
                 DeedListLine, "Riepilogo atti e scritture da registrare", {{nullptr, LoadDeed}}};
    s.list.listOnly = true;
    s.list.countLabel = nullptr;
    return s;
  }();
  return spec;
}

// The list is filled as soon as the dialog is built, before it is shown.
TfrmDaRegistrare::TfrmDaRegistrare(QWidget* owner) : PickerDialog(owner, DeedsToRegisterSpec()) { fill(); }

// Reads the whole archive in order and keeps only records whose DaRegistrare field equals kYes.
// Each kept record is stored with its number, so a double click can load it into the card.
bool TfrmDaRegistrare::fill() {
  ListedLines listed;
  try {
    const RecordLayout& layout = DeedRecord();
    const FieldEquals toRegister(layout, layout.require("DaRegistrare"), kYes);
    ArchiveFile file(ArchiveFile::FullPath{ProgramPath(QString::fromLatin1(kDeedFile))}, layout.recordSize());
    ArchiveScan scan(file, layout);
    while (const Record* r = scan.next())
      if (toRegister.in(*r)) listed.add(DeedLineFormat(), *r, scan.number());
    file.close();
  } catch (const ArchiveError&) {
    ShowMessage(msg::kArchiveFailure);
    return false;
  }
  // Sorting happens after the scan, so the list order does not follow record numbers.
  listed.sort();
  setListed(std::move(listed));
  txtTrova->setFocus();
  return true;
}

// 25 columns in the card's field order, each taking its value from a {control} placeholder of the
// card field. Atti.xls is the file name used for the export.
const ExportSpec& DeedExportSpec() {
  static const ExportSpec spec{
      "frmExpAtti",
      " Esporta archivio atti e scritture in Microsoft Excel",
      kDeedFile,
      &DeedRecord(),
      "Atti.xls",
      "Atti e Scritture",
      {
          {"colAtto", "Atto o scrittura", 300, true, "{txtAtto}", "Atto o scrittura", 300},
          {"colTipologia", "Tipologia", 250, true, "{txtTipologia}", "Tipologia", 250},
          {"colLuogo", "Luogo stipula", 250, true, "{txtLuogo}", "Luogo stipula", 250},
          {"colDataSti", "Data stipula", 180, true, "{txtDataSti}", "Data stipula", 200},
          {"colUfficio", "Ufficio territoriale", 250, true, "{txtUfficio}", "Ufficio territoriale", 250},
          {"colDataReg", "Data registrazione", 180, true, "{txtDataReg}", "Data registrazione", 200},
          {"colCodice", "Codice identificativo", 250, true, "{txtCodice}", "Codice identificativo", 250},
          {"colDurata", "Durata", 200, true, "{txtDurata}", "Durata", 200},
          {"colDataSca", "Data scadenza", 180, true, "{txtDataSca}", "Data scadenza", 200},
          {"colOggetto", "Oggetto", 350, true, "{txtOggetto}", "Oggetto", 400},
          {"colPrimo", "Primo firmatario", 250, true, "{txtPrimo}", "Primo firmatario", 250},
          {"colDataNasc01", "Data nascita", 180, true, "{txtDataNasc01}", "Data nascita", 200},
          {"colLuogoNasc01", "Luogo nascita", 250, true, "{txtLuogoNasc01}", "Luogo nascita", 250},
          {"colCodFisc01", "Codice fiscale", 200, true, "{txtCodFisc01}", "Codice fiscale", 200},
          {"colSecondo", "Secondo firmatario", 250, true, "{txtSecondo}", "Secondo firmatario", 250},
          {"colDataNasc02", "Data nascita", 180, true, "{txtDataNasc02}", "Data nascita", 200},
          {"colLuogoNasc02", "Luogo nascita", 250, true, "{txtLuogoNasc02}", "Luogo nascita", 250},
          {"colCodFisc02", "Codice fiscale", 200, true, "{txtCodFisc02}", "Codice fiscale", 200},
          {"colSoggetti", "Altri soggetti interessati", 350, true, "{txtSoggetti}", "Altri soggetti interessati",
           400},
          {"colImporto", "Importo", 200, true, "{txtImporto}", "Importo", 200},
          {"colCauzione", "Cauzione", 200, true, "{txtCauzione}", "Cauzione", 200},
          {"colModalita", "Modalit\u00e0 di pagamento", 250, true, "{txtModalita}", "Modalit\u00e0 di pagamento", 250},
          {"colPagine", "N. pagine", 180, true, "{txtPagine}", "Pagine", 200},
          {"colAllegati", "Allegati", 300, true, "{txtAllegati}", "Allegati", 300},
          {"colNote", "Note", 300, true, "{txtNote}", "Note", 300},
      },
      "Esportazione archivio atti e scritture in Microsoft Excel.",
      {
          "Questa funzione consente di esportare l'archivio storico degli atti e delle scritture in un foglio di "
          "calcolo, che potr\u00e0 essere aperto con qualsiasi programma in grado di leggere il formato XLS, come "
          "Microsoft Excel.",
          kExportHelpSecond,
          kExportHelpThird,
      },
  };
  return spec;
}

}  // namespace domarel::deeds
