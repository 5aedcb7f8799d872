#pragma once
// A stand-in for a page that a property import fills: a page with controls of
// the given names, each showing "prima" (check boxes unticked, lblPosizione
// "5"), registered under the page's global name.

#include "ui/Forms.h"
#include "ui/Widgets.h"
#include "common/Record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <set>

namespace domarel::testing {

inline const QString kBefore = QStringLiteral("prima");

class StandInPage : public Page {
 public:
  StandInPage(const QString& name, const QStringList& controls) : Page(name, name) {
    static const std::set<QString> dropDowns = {
        QStringLiteral("txtTipologia"), QStringLiteral("txtUtilizzo"), QStringLiteral("txtPeriodicita"),
        QStringLiteral("txtProv01"),    QStringLiteral("txtProvLoc01"), QStringLiteral("txtProvDom"),
        QStringLiteral("txtProvCon01"), QStringLiteral("txtProvRes")};
    auto* layout = new QVBoxLayout(this);
    for (const QString& c : controls) {
      QWidget* w = nullptr;
      if (c.startsWith(u"chk")) {
        w = new QCheckBox(c, this);
      } else if (c.startsWith(u"lbl")) {
        w = new QLabel(c == u"lblPosizione" ? QStringLiteral("5") : kBefore, this);
      } else if (dropDowns.count(c)) {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setLineEdit(new TEdit(c + QStringLiteral("Edit")));
        combo->addItems({QStringLiteral("AT"), QStringLiteral("TO")});
        combo->setCurrentIndex(-1);
        combo->lineEdit()->setText(kBefore);
        w = combo;
      } else {
        auto* edit = new TEdit(c, this);
        edit->setText(kBefore);
        w = edit;
      }
      w->setObjectName(c);
      layout->addWidget(w);
    }
  }

  // What a control shows: the text, or "Sì" / "No" for a check box.
  QString value(const QString& control) const {
    QWidget* w = findChild<QWidget*>(control);
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->isChecked() ? kYes : kNo;
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return QStringLiteral("<missing>");
  }
  void tick(const QString& control, bool on) { findChild<QCheckBox*>(control)->setChecked(on); }
};

// Registers a stand-in under a page's global name and creates it.
inline StandInPage& MakeStandIn(const QString& name, const QStringList& controls) {
  RegisterGlobalForm(name, [name, controls] { return new StandInPage(name, controls); });
  return static_cast<StandInPage&>(GlobalForm(name));
}

}  // namespace domarel::testing
