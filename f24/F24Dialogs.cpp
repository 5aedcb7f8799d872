/*
 * Builds the dialogs around the F24 ELIDE card: one output dialog class serves print, preview and
 * PDF, each described by its own static spec, and a tax-code table dialog offers search, print and
 * picking a code by double-click. The output dialog reads the card's texts only through
 * F24CardSource, a static slot that stays empty until something assigns it. The tax-code dialog
 * keeps its search key in TaxCodeSearchText across openings and writes a picked code into a card
 * field chosen by the dialog's token. The archive's picker and Excel export are plain static
 * specs.
 */
#include "F24Dialogs.h"

#include "common/Clock.h"
#include "F24Data.h"
#include "common/ListSearch.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/report/ListSummary.h"
#include "common/report/ReportOutput.h"
#include "registries/Exports.h"
#include "ui/Artwork.h"
#include "ui/RecordCard.h"
#include "ui/ReportPreview.h"
#include "common/TMisc.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace domarel::f24 {
namespace {

QFont Verdana(int points, bool bold = false, bool italic = false) {
  QFont f(QStringLiteral("Verdana"), points);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// The dialog's picture: a small drawing of the form beside the title, and two
// short paragraphs under them.
QPixmap OutputPicture(const F24OutputSpec& spec) {
  // Sized to spec.picture, the same rectangle imgLogo is given, so the drawing fills its label
  // exactly.
  QPixmap pixmap(spec.picture.size());
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A sheet with its boxes.
  const QRectF sheet(12, 12, 44, 60);
  p.setPen(QPen(QColor(0x42, 0x7A, 0xA8), 1.5));
  p.setBrush(QColor(0xF4, 0xF7, 0xFB));
  p.drawRect(sheet);
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(Qt::NoBrush);
  // Six rows of five 5-pixel boxes at a 7-pixel column and 8-pixel row pitch; the last box ends at
  // 38 across and 53 down, inside the 44 by 60 sheet.
  for (int row = 0; row < 6; ++row)
    for (int k = 0; k < 5; ++k) p.drawRect(QRectF(sheet.left() + 5 + k * 7, sheet.top() + 8 + row * 8, 5, 5));
  p.setPen(QColor(0x1E, 0x3C, 0x64));
  p.setFont(Verdana(11, true));
  // The title sits right of the sheet from x 66 and keeps a 12-pixel right margin: with the print
  // picture's width of 313 the box is 235 wide.
  p.drawText(QRectF(66, 12, spec.picture.width() - 78, 56), Qt::AlignVCenter | Qt::TextWordWrap,
             QString::fromUtf8(spec.title));
  p.setPen(QColor(0x20, 0x20, 0x20));
  p.setFont(Verdana(8));
  // Only the first two paragraphs are drawn, joined by a blank line.
  const QString text = QString::fromUtf8(spec.paragraphs[0]) + QStringLiteral("\n\n") + QString::fromUtf8(spec.paragraphs[1]);
  // Starts at y 82, below the sheet that ends at 72, and keeps 12 pixels on each side.
  p.drawText(QRectF(12, 82, spec.picture.width() - 24, spec.picture.height() - 90), Qt::TextWordWrap, text);
  return pixmap;
}

}  // namespace

// Empty until assigned; btnStampaClick then fills the form from default-constructed texts.
std::function<F24CardTexts()>& F24CardSource() {
  static std::function<F24CardTexts()> source;
  return source;
}

const F24OutputSpec& F24PrintSpec() {
  static const F24OutputSpec spec{
      "frmStampaElide", " Stampa Modello F24 ELIDE", {364, 295}, {24, 30, 313, 187}, "Stampa", {208, 246, 137, 28},
      F24Template::Print, F24OutputSpec::Action::Print, QColor(0x42, 0x7A, 0xA8), "Stampa Modello F24 ELIDE",
      {"Il modello compilato viene stampato in tre copie su normali fogli A4, come il modello ufficiale.",
       "Premere Stampa per avviare la stampa, oppure Annulla per tornare alla scheda."}};
  return spec;
}

const F24OutputSpec& F24PreviewSpec() {
  static const F24OutputSpec spec{
      "frmAnteprimaF24", " Anteprima di stampa", {364, 287}, {25, 30, 313, 183}, "Mostra anteprima",
      {200, 243, 145, 28}, F24Template::Preview, F24OutputSpec::Action::Preview, QColor(0x42, 0x7A, 0xA8),
      "Anteprima del Modello F24 ELIDE",
      {"Le tre copie del modello compilato vengono mostrate a video come verranno stampate.",
       "Premere Mostra anteprima per aprirla, oppure Annulla per tornare alla scheda."}};
  return spec;
}

const F24OutputSpec& F24PdfSpec() {
  static const F24OutputSpec spec{
      "frmCrea_PDF_F24", "Esporta in PDF", {370, 308}, {30, 30, 313, 202}, "Crea PDF", {216, 262, 137, 28},
      F24Template::Pdf, F24OutputSpec::Action::Pdf, QColor(0x46, 0x82, 0xB4), "Esporta il Modello F24 ELIDE in PDF",
      {"Il modello compilato viene salvato nel file Modello_F24_ELIDE.pdf, nella cartella del programma.",
       "Premere Crea PDF per creare il file, oppure Annulla per tornare alla scheda."}};
  return spec;
}

F24OutputDialog::F24OutputDialog(QWidget* owner, const F24OutputSpec& spec)
    : Dialog(owner, QString::fromLatin1(spec.name), QString::fromUtf8(spec.caption)), spec_(spec) {
  // Customizing the hints with only the title hint leaves the title bar without a close button, so
  // the dialog ends through Annulla or its action.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(spec.client);
  shpSfondo = new QLabel(this);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setStyleSheet(QStringLiteral("background: white;"));
  // A white backing 6 pixels wider than the picture on every side.
  shpSfondo->setGeometry(spec.picture.adjusted(-6, -6, 6, 6));
  imgLogo = new QLabel(this);
  // The logo's object name follows the action: imgLogo03 for print, imgLogo02 for preview,
  // imgLogo01 for PDF.
  imgLogo->setObjectName(spec.action == F24OutputSpec::Action::Print     ? QStringLiteral("imgLogo03")
                         : spec.action == F24OutputSpec::Action::Preview ? QStringLiteral("imgLogo02")
                                                                         : QStringLiteral("imgLogo01"));
  imgLogo->setGeometry(spec.picture);
  imgLogo->setPixmap(OutputPicture(spec));
  lblAttendere = new QLabel(QStringLiteral("Elaborazione in corso. Attendere..."), this);
  lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
  lblAttendere->setFont(Verdana(9, false, true));
  lblAttendere->setStyleSheet(QStringLiteral("color: #DC143C; background: white;"));
  lblAttendere->setAlignment(Qt::AlignCenter);
  // The wait label lies inside the bottom of the picture, 8 pixels in from each side, and stays
  // hidden until the action button is used.
  lblAttendere->setGeometry(spec.picture.left() + 8, spec.picture.bottom() - 26, spec.picture.width() - 16, 20);
  lblAttendere->hide();
  btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  // Annulla takes the action button's row and size but sits at x 18, on the left.
  btnAnnulla->setGeometry(18, spec.buttonRect.top(), spec.buttonRect.width(), spec.buttonRect.height());
  btnStampa = NamedButton(QStringLiteral("btnStampa"), QString::fromUtf8(spec.button), this);
  btnStampa->setGeometry(spec.buttonRect);
  for (QPushButton* b : {btnAnnulla, btnStampa}) {
    b->setFont(Verdana(9));
    b->setCursor(Qt::PointingHandCursor);
  }
  connect(btnAnnulla, &QPushButton::clicked, this, Safe([this] { reject(); }));
  // Showing the wait label on pressed makes it visible from mouse-down, before the clicked handler
  // starts the work; btnStampaClick shows it again for clicks that produce no press.
  connect(btnStampa, &QPushButton::pressed, this, [this] { lblAttendere->show(); });
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
}

void F24OutputDialog::paintEvent(QPaintEvent*) {
  PaintFadeToWhite(this, spec_.shade);
}

void F24OutputDialog::btnStampaClick() {
  lblAttendere->show();
  try {
    const F24CardTexts texts = F24CardSource() ? F24CardSource()() : F24CardTexts();
    report::Report form = F24Report(spec_.templ);
    // The third argument is true only for the PDF action; the copy suffixes follow the spec's
    // template.
    FillF24Report(form, F24CopySuffixes(spec_.templ), spec_.action == F24OutputSpec::Action::Pdf, texts);
    switch (spec_.action) {
      case F24OutputSpec::Action::Print:
        // The wait label is hidden before printing and previewing start, then accept closes the
        // dialog once they return.
        lblAttendere->hide();
        report::PrintReport(form);
        accept();
        return;
      case F24OutputSpec::Action::Preview:
        lblAttendere->hide();
        PreviewReport(this, form, PreviewOptions{});
        accept();
        return;
      case F24OutputSpec::Action::Pdf: {
        const QString path = ProgramPath(kF24PdfFile);
        try {
          report::ExportReportPdf(form, path);
        } catch (const report::ReportError&) {
          lblAttendere->hide();
          ShowError(msg::kPdfFailed);
          return;
        }
        lblAttendere->hide();
        // Only a yes answer opens the file and closes the dialog; no leaves the dialog open with
        // the file already written.
        if (AskYesNo(msg::kPdfDone)) {
          TMisc::OpenFile(path);
          accept();
        }
        return;
      }
    }
  } catch (const report::ReportError& e) {
    lblAttendere->hide();
    ShowError(e.message());
  } catch (...) {
    lblAttendere->hide();
    throw;
  }
}

// A static string, so it outlives each opening of the tax-code dialog; every Trova hands it to
// FindNextInList.
QString& TaxCodeSearchText() {
  static QString text;
  return text;
}

TfrmCodici_Tributo::TfrmCodici_Tributo(QWidget* owner)
    : Dialog(owner, QStringLiteral("frmCodici_Tributo"),
             QStringLiteral(" Tabella Codici Tributo per versamenti con Modello F24 ELIDE")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(862, 560);
  auto* outer = new QVBoxLayout(this);
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFont(Verdana(14, true));
  imgLogo->setText(QStringLiteral("Tabella Codici Tributo - Modello F24 ELIDE"));
  imgLogo->setStyleSheet(QStringLiteral("color: #1E3C64;"));
  outer->addWidget(imgLogo);
  // Adds a word-wrapped Verdana 9 label to the outer column, coloured only when a colour is given.
  const auto line = [this, outer](const char* name, const QString& text, const char* colour) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Verdana(9));
    label->setWordWrap(true);
    if (colour) label->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(colour)));
    outer->addWidget(label);
    return label;
  };
  line("lblRigo01",
       QStringLiteral("Immettere una o pi\u00f9 parole consecutive presenti nel codice tributo in elenco da cercare e "
                      "premere il pulsante Trova."),
       nullptr);
  line("lblRigo02",
       QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic "
                      "su Trova."),
       nullptr);
  auto* find = new QHBoxLayout;
  imgLente = new QLabel(this);
  imgLente->setObjectName(QStringLiteral("imgLente"));
  imgLente->setPixmap(CommandIcon(QStringLiteral("Trova"), 32));
  txtTrova = new TEdit(QStringLiteral("txtTrova"), this);
  txtTrova->setFont(Verdana(12, true));
  btnTrova = NamedButton(QStringLiteral("btnTrova"), QStringLiteral("Trova"), this);
  find->addWidget(imgLente);
  find->addWidget(txtTrova, 1);
  find->addWidget(btnTrova);
  outer->addLayout(find);
  lstRecords = new QListWidget(this);
  lstRecords->setObjectName(QStringLiteral("lstRecords"));
  lstRecords->setAlternatingRowColors(true);
  lstRecords->setFont(QFont(QStringLiteral("Courier New"), 12));
  lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  outer->addWidget(lstRecords, 1);
  line("lblRigo03", QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), "#DC143C");
  auto* buttons = new QHBoxLayout;
  btnChiudi = NamedButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  btnStampa = NamedButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), this);
  buttons->addWidget(btnChiudi);
  buttons->addStretch(1);
  buttons->addWidget(btnStampa);
  outer->addLayout(buttons);
  for (QPushButton* b : {btnTrova, btnChiudi, btnStampa}) b->setMinimumWidth(110);
  // Tab runs search field, list, Stampa, Trova, Chiudi.
  setTabOrder(txtTrova, lstRecords);
  setTabOrder(lstRecords, btnStampa);
  setTabOrder(btnStampa, btnTrova);
  setTabOrder(btnTrova, btnChiudi);
  // Enter in the search field only moves the focus to Trova; the search runs when Trova is
  // clicked.
  OnEnter(txtTrova, [this] { btnTrova->setFocus(); });
  connect(btnTrova, &QPushButton::clicked, this, Safe([this] { btnTrovaClick(); }));
  connect(btnStampa, &QPushButton::clicked, this, Safe([this] { btnStampaClick(); }));
  connect(btnChiudi, &QPushButton::clicked, this, Safe([this] { reject(); }));
  connect(lstRecords, &QListWidget::itemDoubleClicked, this, Safe([this] { lstRecordsDblClick(); }));
}

// Each showing clears the search field, reloads every line from TaxCodeTable and leaves no row
// current or selected, so the next search starts from the top.
void TfrmCodici_Tributo::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  Guarded([this] {
    txtTrova->clear();
    lstRecords->clear();
    lstRecords->addItems(TaxCodeLines());
    lstRecords->setCurrentRow(-1);
    lstRecords->clearSelection();
    txtTrova->setFocus();
  });
}

void TfrmCodici_Tributo::closeEvent(QCloseEvent* event) {
  // The list is emptied on close; showEvent fills it again on the next opening.
  lstRecords->clear();
  Dialog::closeEvent(event);
}

// Reads the lines from the widget, so searching and printing see exactly what the list shows.
QStringList TfrmCodici_Tributo::lines() const {
  QStringList out;
  for (int i = 0; i < lstRecords->count(); ++i) out << lstRecords->item(i)->text();
  return out;
}

void TfrmCodici_Tributo::btnTrovaClick() {
  // An empty list gets a message and no search.
  if (lstRecords->count() == 0) {
    ShowMessage(msg::kEmptyListSearch);
    return;
  }
  // A current row without a selection counts as none, so the search starts from the top; otherwise
  // it continues after the selected row, which is how repeated Trova clicks move to the next
  // match.
  const int selected = lstRecords->selectedItems().isEmpty() ? -1 : lstRecords->currentRow();
  lstRecords->setCurrentRow(FindNextInList(lines(), selected, txtTrova->text(), TaxCodeSearchText()));
}

void TfrmCodici_Tributo::btnStampaClick() {
  // Prints every line of the list as a summary dated today; a report error is shown instead.
  try {
    report::PrintReport(report::ListSummaryReport(
        QStringLiteral("Tabella Codici Tributo per versamenti con Modello F24 ELIDE"), lines(), Today()));
  } catch (const report::ReportError& e) {
    ShowError(e.message());
  }
}

void TfrmCodici_Tributo::lstRecordsDblClick() {
  QListWidgetItem* item = lstRecords->currentItem();
  // Only a current item that is also selected counts as a pick.
  if (item && item->isSelected()) {
    // The first four characters are the code, as TaxCodeLine puts it at the start.
    const QString code = item->text().left(4);
    const QString token = this->token();
    // The token decides which card field receives the code; with any other token nothing is
    // written, though the dialog still closes.
    if (token == QLatin1String("f24_codice01")) SetPageField(kF24Card, QStringLiteral("txtCodice01"), code);
    if (token == QLatin1String("f24_codice02")) SetPageField(kF24Card, QStringLiteral("txtCodice02"), code);
  }
  // The dialog closes whether or not a code was picked.
  accept();
}

const PickerSpec& F24PickerSpec() {
  static const PickerSpec spec{
      "frmTrovaF24",
      " Trova Modelli F24 ELIDE in archivio",
      kF24ElideFile,
      &F24ElideRecord(),
      {{
          // Two columns of five rows: Enter runs through them row by row and
          // wraps, the focus starts on the payment date.
          {"txtData", "Data del versamento (gg/mm/aaaa):", "effData", "Data"},
          {"txtTotale", "Saldo finale:", "effTotale", "Totale"},
          {"txtCognomeCont", "Cognome o Ragione Sociale del Contribuente:", "effCognomeCont", "CognomeCont"},
          {"txtNomeCont", "Nome del Contribuente:", "effNomeCont", "NomeCont"},
          {"txtCodFiscCont", "Codice fiscale del Contribuente:", "effCodFiscCont", "CodFiscCont"},
          {"txtCodFiscCoob", "Codice fiscale del Coobbligato:", "effCodFiscCoob", "CodFiscCoob"},
          {"txtElementi01", "Elementi identificativi (1^ voce):", "effElementi01", "Elementi01"},
          {"txtAnnoRif01", "Anno di riferimento (1^ voce):", "effAnnoRif01", "AnnoRif01"},
          {"txtElementi02", "Elementi identificativi (2^ voce):", "effElementi02", "Elementi02"},
          {"txtAnnoRif02", "Anno di riferimento (2^ voce):", "effAnnoRif02", "AnnoRif02"},
      }},
      F24ListLine,
      "Riepilogo Modelli F24 ELIDE",
      {
          {"f24",
           [](const Record& r, qint64 number) {
             // The record is shown only if the global form kF24Card is a RecordCard; otherwise the
             // pick does nothing.
             if (auto* card = qobject_cast<RecordCard*>(&GlobalForm(kF24Card))) card->showRecord(r, number);
           }},
      },
  };
  return spec;
}

const ExportSpec& F24ExportSpec() {
  // Each column's text is built from card controls named in braces; agency, birthplace and
  // domicile each join two controls with a blank.
  static const ExportSpec spec{
      "frmExpF24",
      " Esporta archivio versamenti in Microsoft Excel",
      kF24ElideFile,
      &F24ElideRecord(),
      "Versamenti.xls",
      "Riepilogo versamenti",
      {
          {"colData", "Data versamento", 150, true, "{txtData}", "Data versamento", 200},
          {"colDelegato", "Delega irrevocabile a", 250, true, "{txtDelegato}", "Delega irrevocabile a", 250},
          {"colAgenzia", "Agenzia", 250, true, "{txtAgenzia} {txtProvAg}", "Agenzia", 250},
          {"colCodFiscCont", "Codice Fiscale Contribuente", 200, true, "{txtCodFiscCont}", "Codice Fiscale Contribuente",
           280},
          {"colCognomeCont", "Cognome o Ragione Sociale Contribuente", 250, true, "{txtCognomeCont}",
           "Cognome o Ragione Sociale Contribuente", 300},
          {"colNomeCont", "Nome Contribuente", 250, true, "{txtNomeCont}", "Nome Contribuente", 250},
          {"colDataNasc", "Data di nascita", 150, true, "{txtDataNasc}", "Data di nascita", 200},
          {"colSesso", "Sesso", 80, true, "{txtSesso}", "Sesso", 100},
          {"colComuneNasc", "Comune (o Stato estero) di nascita", 250, true, "{txtComuneNasc} {txtProvNasc}",
           "Comune (o Stato estero) di nascita", 250},
          {"colComuneDom", "Comune di domicilio", 250, true, "{txtComuneDom} {txtProvDom}", "Comune di domicilio", 250},
          {"colViaDom", "Via e numero civico", 250, true, "{txtViaDom}", "Via e numero civico", 250},
          {"colCodFiscCoob", "Codice Fiscale del Coobbligato", 200, true, "{txtCodFiscCoob}",
           "Codice Fiscale del Coobbligato", 280},
          {"colIdentificativo", "Codice identificativo", 150, true, "{txtIdentificativo}", "Codice identificativo", 150},
          {"colElementi01", "Elementi identificativi (1^ voce)", 250, true, "{txtElementi01}",
           "Elementi identificativi (1^ voce)", 250},
          {"colAnnoRif01", "Anno rif. (1^ voce)", 150, true, "{txtAnnoRif01}", "Anno rif. (1^ voce)", 150},
          {"colImporto01", "Importo versato (1^ voce)", 200, true, "{txtImporto01}", "Importo versato (1^ voce)", 200},
          {"colElementi02", "Elementi identificativi (2^ voce)", 250, true, "{txtElementi02}",
           "Elementi identificativi (2^ voce)", 250},
          {"colAnnoRif02", "Anno rif. (2^ voce)", 150, true, "{txtAnnoRif02}", "Anno rif. (2^ voce)", 150},
          {"colImporto02", "Importo versato (2^ voce)", 200, true, "{txtImporto02}", "Importo versato (2^ voce)", 200},
          {"colTotale", "Saldo finale", 200, true, "{txtTotale}", "Saldo finale", 200},
      },
      "Esportazione archivio versamenti in Microsoft Excel.",
      {
          "Questa funzione consente di esportare i versamenti effettuati con il modello F24 ELIDE e registrati in "
          "archivio in un foglio di calcolo, che potr\u00e0 essere aperto con qualsiasi programma in grado di leggere "
          "il formato XLS, come Microsoft Excel.",
          kExportHelpSecond,
          kExportHelpThird,
      },
  };
  return spec;
}

}  // namespace domarel::f24
