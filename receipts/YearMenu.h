#pragma once
// The year menu of the receipts (and, in its second configuration, of the
// payment notices): the user types a calendar year and opens that year's card,
// or opens the statistics page. A menu: an entry writes its token into
// lblMemory and closes the page, whose close shows the page the token names.

#include "YearSection.h"
#include "ui/Forms.h"
#include "ui/RecordCard.h"
#include "ui/Widgets.h"

#include <QPushButton>

namespace domarel {

inline const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

class YearMenu : public Page {
  Q_OBJECT
 public:
  explicit YearMenu(const YearSection& section);
  const YearSection& section() const { return section_; }

  QLabel* lblInformazioni;
  QLabel* intAnnoFatture;
  QLabel* titAnnoFatture;
  TEdit* txtAnnoFatture;
  QPushButton* btnApriFatture;
  QLabel* intAnnoRiepStats;
  QPushButton* btnApriRiepStats;
  ClickLabel* imgGuida;
  ClickLabel* imgEsci;

  void btnApriFattureClick();
  void btnApriRiepStatsClick();
  void imgGuidaClick();
  void imgEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  const YearSection& section_;
};

class TfrmMenuRicevute : public YearMenu {
  Q_OBJECT
 public:
  TfrmMenuRicevute() : YearMenu(ReceiptsSection()) {}
};

// Registers a section's year menu as a global page and the caption of the
// statistics page it leads to, and wires the section card's numbering command
// (Numerazione, opening the section's numbering dialog) and its eight reason
// images (impMag01..impMag08, with the section's reason tokens).
void RegisterYearMenu(const YearSection& section, FormFactory menu, CardCommand numbering);
// The receipts' year menu (part of RegisterReceiptForms, receipts/Receipts.h).
void RegisterReceiptsMenu();

}  // namespace domarel
