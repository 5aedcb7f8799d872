#pragma once
// The export dialog of a document page: a picture in a white frame over a
// blue-to-white background, "Annulla" and "Esporta e stampa". "Esporta e
// stampa" runs the writer the dialog's token names and closes the dialog
// whatever the writer's outcome; a token of no writer leaves it open.

#include "Forms.h"

#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSize>

#include <functional>

namespace domarel {

using DocumentWriter = void (*)();

// How an export dialog looks.
struct DocumentExportLook {
  QSize size;
  QString frameStyle;  // style sheet of the frame `shpSfondo`
  QRect frame;
  QRect picture;  // inside the frame
  bool centredPicture;
  QRect cancelButton;
  QRect printButton;
  int buttonPointSize;  // 0 keeps the dialog's font
  bool handCursor;      // on the buttons
};

class DocumentExportDialog : public Dialog {
  Q_OBJECT
 public:
  QWidget* shpSfondo;
  QLabel* imgEsporta01;
  QPushButton* btnAnnulla;
  QPushButton* btnStampa;

  void btnStampaClick();
  void btnAnnullaClick();

 protected:
  DocumentExportDialog(QWidget* owner, const QString& name, const QString& caption, const DocumentExportLook& look,
                       const QPixmap& picture);
  // The writer of the dialog's token; null for none.
  virtual DocumentWriter writer() const = 0;
  void paintEvent(QPaintEvent* event) override;
};

// The steps every document writer takes: asks `ask`, writes the document
// through `save` to `path`, and offers with `done` to open it; a failure of
// `save` shows the document failure message.
void WriteDocument(const QString& ask, const QString& done, const QString& path,
                   const std::function<void(const QString& path)>& save);

}  // namespace domarel
