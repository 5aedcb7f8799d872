#pragma once
// The deadline schedule's page, TfrmScadenzario / frmScadenzario: the start
// panel panAvvio, where a year is opened, a day is picked for the day and
// month views and imminent deadlines are signalled, and the record card
// panContainer over the open year's file.

#include "deadlines/DeadlineRules.h"
#include "ui/RecordCard.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace domarel {

const CardSpec& DeadlineCardSpec();

class TfrmScadenzario : public RecordCard {
  Q_OBJECT
 public:
  TfrmScadenzario();

  // The start panel.
  QWidget* panAvvio;
  QLabel* lblInfo05;
  QLabel* lblApri;
  TEdit* txtAnno;
  QPushButton* btnApri;
  QLabel* lblInfo06;
  QLabel* lblOK;
  QPushButton* btnOK;
  QLabel* imgPresenti;
  QLabel* imgAssenti;
  QCalendarWidget* calAppuntamenti;
  ClickLabel* btnGiorno;
  ClickLabel* btnMese;
  ClickLabel* imgGuida;
  ClickLabel* imgEsci;
  QLabel* lblFile;  // the open year's file, written by Apri only

  // The card.
  QWidget* panContainer() const { return panContainer_; }

  void btnApriClick();
  // Empties the card for a new deadline: day and month empty, time 00:00,
  // amount 0,00, boxes unticked, no position; year, date, time labels and the
  // file stay.
  void ClearDeadlineForm();
  // Loads a deadline read as record number onto the card.
  void ShowDeadlineRecord(const Record& deadline, qint64 number);
  void cmdNuovoClick() override { ClearDeadlineForm(); }
  void clearForm() override;

  // The imminent-deadline signal of the last showing.
  ImminentSignal signal() const { return signal_; }

 protected:
  void FormShow() override;
  void FormClose() override;
  QString archivePath() const override;
  void beforeSave() override;

 private:
  QWidget* buildStartPanel();
  void showStartPanel();
  void signalImminentDeadlines();

  QWidget* panContainer_ = nullptr;
  ImminentSignal signal_ = ImminentSignal::Absent;
  bool soundLoaded_ = false;
};

// Registers frmScadenzario and the commands of its card that open other
// parts of the program.
void RegisterDeadlineForms();

}  // namespace domarel
