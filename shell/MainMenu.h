#pragma once
// The main menu: the ten sections, the program help, the information and
// credits boxes, the web-site link and the exit.

#include "ui/Forms.h"
#include "ui/Widgets.h"

namespace domarel {

class TfrmAvvio : public Page {
  Q_OBJECT
 public:
  TfrmAvvio();

  // The section words, in menu order, and the page each opens.
  struct Section {
    const char* word;
    const char* page;
    const char* caption;
  };
  static const std::vector<Section>& Sections();

  ClickLabel* sectionPicture(const QString& word) const;
  ClickLabel* sectionButton(const QString& word) const;

  ClickLabel* imgGuida;
  ClickLabel* imgInfo;
  ClickLabel* imgCopyright;
  ClickLabel* imgSito;
  ClickLabel* imgEsci;

  void imgGuidaClick();
  void imgInfoClick();
  void imgCopyrightClick();
  void imgSitoClick();

 protected:
  void FormClose() override;
};

// Registers the global forms of the shell and the captions of the section
// pages that later sections replace with their own.
void RegisterShellForms();

}  // namespace domarel
