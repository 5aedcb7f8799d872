#pragma once
// Searching archives and lists: the multi-criteria search of the pickers, the
// fixed-width list lines, their order and the Trova walk over a list.

#include <QString>
#include <QStringList>

#include <vector>

namespace domarel {

// The text cut to n characters or padded with spaces to n.
QString FixedWidth(const QString& text, int n);

// True when the criterion, as typed, occurs in the field, letters A-Z
// compared without regard to case and every other character exactly. An
// empty criterion never occurs.
bool CriterionFound(const QString& criterion, const QString& field);

// The criteria that count: those not empty after trimming.
int CountCriteria(const std::vector<QString>& criteria);

// A record is listed when every counted criterion occurs in its field (each
// sought as typed); a criterion made of blanks counts for nothing. With no
// counted criterion every record is listed.
bool MatchesCriteria(const std::vector<QString>& criteria, const std::vector<QString>& fields);

// The order of a sorted list: character by character by code, a-z taken as A-Z.
bool ListLineLess(const QString& a, const QString& b);

// The Trova box of a list. Returns the index to select (-1 only for an empty
// list). A new text starts at the first line, the same text again continues
// after the selected one, wrapping once around with the starting line tested
// last; when nothing matches the selection stays (on the first line if none
// was selected). lastSearchText is updated.
int FindNextInList(const QStringList& lines, int selected, const QString& text, QString& lastSearchText);

}  // namespace domarel
