#pragma once
// A document menu: a banner over a white frame with one row per document
// kind, and the help and exit pictures at the rows' right. A row writes its
// token and closes the menu, whose close handler shows the kind's page, or
// the main menu when no row was chosen.

#include "Forms.h"
#include "MenuRows.h"
#include "Widgets.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QPixmap>

namespace domarel {

// How a document menu looks.
struct DocumentMenuLook {
  QString frameStyle;     // style sheet of the rows' frame `shpLettere`
  QMargins frameMargins;  // inside the rows' frame
  int linkPointSize;
  int linkMinHeight;
  int helpIconSize;
  int exitIconSize;
};

// A row: `cmd<word>` and `lnk<word>` are its controls' names.
struct DocumentMenuRow {
  QString word;
  QString caption;
  QString token;
};

class DocumentMenu : public Page, public MenuRowColours {
  Q_OBJECT
 public:
  ClickLabel* imgGuida = nullptr;
  ClickLabel* imgEsci = nullptr;
  // The row controls by word ("Abitativo"): the picture and the link.
  ClickLabel* rowPicture(const QString& word) const;
  LinkLabel* rowLink(const QString& word) const;

  virtual void imgGuidaClick() = 0;
  void rowClick(const QString& token);

 protected:
  DocumentMenu(const QString& name, const QString& caption, const QColor& background);
  // Lays out the banner `logo` over the rows.
  void build(const DocumentMenuLook& look, QWidget* logo, const QList<DocumentMenuRow>& rows, const QPixmap& rowIcon);
  // The page a row's token shows; empty for a token of no row.
  virtual QString pageOf(const QString& token) const = 0;

  void FormShow() override;
  void FormClose() override;

 private:
  MenuRows* rows_;
};

}  // namespace domarel
