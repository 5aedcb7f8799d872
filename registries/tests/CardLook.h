#pragma once
// How a card looks on a screen: every field shown on the page shows its
// longest expected value whole, and no two fields overlap. With DOMAREL_SHOTS
// set to a folder, the tests also leave their pictures there.

#include "ui/RecordCard.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProcess>

#include <vector>

namespace domarel::testing {

inline QString ShotsFolder() { return qEnvironmentVariable("DOMAREL_SHOTS"); }

inline void Shot(QWidget& w, const QString& name) {
  const QString folder = ShotsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The pages of a printed PDF as pictures at 80 dpi, name-1.png, name-2.png...,
// beside a copy of the PDF.
inline void ShotPdf(const QString& pdf, const QString& name) {
  const QString folder = ShotsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QFile::remove(QDir(folder).filePath(name + QStringLiteral(".pdf")));
  QFile::copy(pdf, QDir(folder).filePath(name + QStringLiteral(".pdf")));
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"), pdf, QDir(folder).filePath(name)});
}

inline int StoredWidth(const RecordCard& card, const CardEdit& e) {
  const RecordLayout& layout = *card.spec().layout;
  return layout.fields()[layout.indexOfControl(e.control)].width;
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

// A widget's place on the card's page.
inline QRect OnPage(const RecordCard& card, const QWidget* w) { return QRect(w->mapTo(&card, QPoint(0, 0)), w->size()); }

// Every control the rows of `section` place (nullptr: the card's own rows) —
// fields and their captions, buttons, pictures, check boxes and fixed texts —
// is visible, lies on the page, shows its text or picture whole and overlaps
// no other of them.
inline void ExpectRowsShowWhole(RecordCard& card, const QWidget* section = nullptr) {
  const CardSpec& spec = card.spec();
  const std::vector<std::vector<const char*>>* rows = &spec.rows;
  for (const CardSection& s : spec.sections)
    if (section && section->objectName() == QLatin1String(s.panel)) rows = &s.rows;
  QStringList names;
  for (const auto& row : *rows)
    for (const char* item : row)
      if (!QString::fromLatin1(item).startsWith(QLatin1String("pan"))) names << QString::fromLatin1(item);
  for (const CardEdit& e : spec.edits)
    if (names.contains(QString::fromLatin1(e.control)))
      names << QStringLiteral("lbl") + QString::fromLatin1(e.control).mid(3) + QStringLiteral("Caption");
  std::vector<std::pair<QString, QRect>> placed;
  for (const QString& name : names) {
    QWidget* w = card.field(name);
    if (!w) w = card.findChild<QWidget*>(name);
    ASSERT_TRUE(w) << name.toStdString();
    EXPECT_TRUE(w->isVisible()) << name.toStdString();
    const QRect rect = OnPage(card, w);
    EXPECT_TRUE(card.rect().contains(rect)) << name.toStdString();
    for (const auto& [other, there] : placed)
      EXPECT_FALSE(there.intersects(rect)) << name.toStdString() << " " << other.toStdString();
    placed.emplace_back(name, rect);
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
      if (!label->pixmap().isNull()) {
        EXPECT_GE(label->width(), label->pixmap().width()) << name.toStdString();
        EXPECT_GE(label->height(), label->pixmap().height()) << name.toStdString();
      } else if (!label->text().isEmpty()) {
        const QSize hint = label->minimumSizeHint();
        EXPECT_GE(label->width(), hint.width()) << name.toStdString();
        EXPECT_GE(label->height(), QFontMetrics(label->font()).height()) << name.toStdString();
      }
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      EXPECT_GE(box->width(), box->sizeHint().width()) << name.toStdString();
    }
  }
}

}  // namespace domarel::testing
