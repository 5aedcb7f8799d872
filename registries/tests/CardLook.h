#pragma once
// How a card looks on a screen: every field shown on the page shows its
// longest expected value whole, and no two fields overlap. With DOMAREL_SHOTS
// set to a folder, the tests also leave their pictures there.

#include "shell/RecordCard.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>

#include <vector>

namespace domarel::testing {

inline QString ShotsFolder() { return qEnvironmentVariable("DOMAREL_SHOTS"); }

inline void Shot(QWidget& w, const QString& name) {
  const QString folder = ShotsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

inline int StoredWidth(const RecordCard& card, const CardEdit& e) {
  const RecordLayout& layout = *card.spec().layout;
  return layout.fields()[layout.indexOf(QString::fromLatin1(e.control).mid(3).toStdString())].width;
}

// A record whose every field is at its longest: the sample of the fields
// that hold codes, digits, dates, telephones and addresses; free text as long
// as its field.
inline void FillToTheBrim(RecordCard& card) {
  const QString prose = QStringLiteral(
      "Via Giuseppe Garibaldi 125, scala B, interno 14 - Appartamento al terzo piano con cantina e box auto, "
      "riscaldamento autonomo, due bagni, cucina abitabile e terrazzo panoramico sul lago; ");
  for (const CardEdit& e : card.spec().edits) {
    const int width = StoredWidth(card, e);
    const QString value = e.sample || FixedWidthField(e, width) ? FieldSample(e, width) : prose.repeated(3).left(width);
    card.setFieldText(QString::fromLatin1(e.control), value);
  }
}

// Every edit of the card that lies in `section` (nullptr: the card has
// none) is visible on the page and wide enough for its sample; no two of
// them overlap.
inline void ExpectFieldsShowWhole(RecordCard& card, const QWidget* section = nullptr) {
  std::vector<std::pair<const char*, QRect>> placed;
  for (const CardEdit& e : card.spec().edits) {
    const QString name = QString::fromLatin1(e.control);
    if (card.sectionOf(name) != section) continue;
    QWidget* field = card.field(name);
    ASSERT_TRUE(field) << e.control;
    EXPECT_TRUE(field->isVisible()) << e.control;
    const QRect onPage(field->mapTo(&card, QPoint(0, 0)), field->size());
    EXPECT_TRUE(card.rect().contains(onPage)) << e.control;
    for (const auto& [other, rect] : placed) EXPECT_FALSE(rect.intersects(onPage)) << e.control << " " << other;
    placed.emplace_back(e.control, onPage);
    const QString sample = FieldSample(e, StoredWidth(card, e));
    const auto* edit = qobject_cast<QComboBox*>(field) ? qobject_cast<QComboBox*>(field)->lineEdit()
                                                       : qobject_cast<QLineEdit*>(field);
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(sample) + 1;
    EXPECT_GE(TextRoom(field, field->width()), needed) << e.control << " " << sample.toStdString();
  }
}

}  // namespace domarel::testing
