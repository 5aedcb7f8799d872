#pragma once
// The contract fill-in page: one full-screen page per contract kind, declared
// by one spec: its title, export token, field table (in Enter and tab order,
// with captions, kinds, typing limits, upper-casing, alignment, presets and
// screen rows), check boxes with their statement labels, and whether it has
// the identity-document line. The page keeps no archive; the only value it
// remembers is the place of signing, in the settings file.

#include "ui/FillInInputs.h"
#include "ui/Forms.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QVBoxLayout>

#include <vector>

namespace domarel {

enum class ContractInput { Edit, Province };

struct ContractField {
  const char* control;
  const char* caption;  // shown left of the input; empty for none
  int row;              // screen row: 0-9 landlord, 10-19 tenant, 20 and on the terms
  int span = 4;         // relative width on its row
  ContractInput kind = ContractInput::Edit;
  int limit = 0;        // typing limit, 0 none
  bool upper = false;   // trimmed and upper-cased while typing
  Qt::Alignment align = Qt::AlignLeft;
  const char* after = "";   // text right of the input
  const char* preset = "";  // the text a cleared page shows
  const char* note = "";    // a dark-red note right of the input
};

// A check box and the statement label that the export command sets from it.
struct ContractOption {
  const char* check;
  const char* caption;
  const char* label;
  const char* ticked;
  const char* unticked;
};

struct ContractPageSpec {
  const char* menuToken;  // the kind ("abitativo")
  const char* title;      // the title band
  std::vector<ContractField> fields;
  std::vector<ContractOption> options;
  bool documentLine = false;  // impDocumento beside txtDocumento
  const char* footnote = "";  // a dark-red note at the left of the place and date
};

class ContractPage : public Page {
  Q_OBJECT
 public:
  ContractPage(const QString& name, const ContractPageSpec& spec);

  const ContractPageSpec& spec() const { return spec_; }
  QString exportToken() const;

  // The trimmed text of an input or statement label, as the writers read it;
  // throws std::out_of_range for a name the page does not have.
  QString input(const QString& control) const;
  // The edit of an input (the edit inside a province drop-down).
  TEdit* edit(const QString& control) const;
  QWidget* field(const QString& control) const { return fields_.value(control); }
  QCheckBox* check(const QString& name) const { return checks_.value(name); }
  QLabel* statement(const QString& name) const { return statements_.value(name); }
  ClickLabel* command(const QString& name) const { return commands_.value(name); }

  // Handlers.
  void cmdNuovoClick();
  void cmdImportaClick();
  void cmdEsportaClick();
  void cmdGuidaClick();
  void impOggiClick();
  void impDocumentoClick();
  // Empties the page but the place, today's date, boxes unticked, statement
  // labels at their unticked text, no province list selection.
  void ClearContractForm();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void buildCommandBar(QWidget* parent, QVBoxLayout* column);
  QWidget* buildFields(QWidget* parent);
  QWidget* makeInput(const ContractField& f, QWidget* parent);
  void focusFirst();

  const ContractPageSpec& spec_;
  QHash<QString, QWidget*> fields_;
  QHash<QString, QCheckBox*> checks_;
  QHash<QString, QLabel*> statements_;
  QHash<QString, ClickLabel*> commands_;
};

}  // namespace domarel
