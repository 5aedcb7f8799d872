#include "ListSearch.h"

#include "Text.h"

#include <algorithm>

namespace domarel {
namespace {
QString FoldLower(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c.unicode() >= u'A' && c.unicode() <= u'Z') c = QChar(static_cast<char16_t>(c.unicode() + 32));
  return out;
}
}  // namespace

QString FixedWidth(const QString& text, int n) { return text.left(n).leftJustified(n, u' '); }

bool CriterionFound(const QString& criterion, const QString& field) {
  return !criterion.isEmpty() && ContainsAsciiCaseless(field, criterion);
}

int CountCriteria(const std::vector<QString>& criteria) {
  int count = 0;
  for (const auto& c : criteria)
    if (!Trim(c).isEmpty()) ++count;
  return count;
}

bool MatchesCriteria(const std::vector<QString>& criteria, const std::vector<QString>& fields) {
  for (std::size_t i = 0; i < criteria.size() && i < fields.size(); ++i) {
    if (Trim(criteria[i]).isEmpty()) continue;
    if (!CriterionFound(criteria[i], fields[i])) return false;
  }
  return true;
}

bool ListLineLess(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
    if (x >= u'a' && x <= u'z') x -= 32;
    if (y >= u'a' && y <= u'z') y -= 32;
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

int FindNextInList(const QStringList& lines, int selected, const QString& text, QString& lastSearchText) {
  const int count = static_cast<int>(lines.size());
  if (count == 0) return -1;
  if (selected < 0 || selected >= count) selected = 0;
  const QString key = FoldLower(text);
  const auto matches = [&](int i) { return CriterionFound(key, lines.at(i)); };
  int found = -1;
  int start = selected;
  if (key != lastSearchText) {
    start = 0;
    if (matches(0)) found = 0;
  }
  for (int step = 1; found < 0 && step <= count; ++step) {
    const int i = (start + step) % count;
    if (matches(i)) found = i;
  }
  lastSearchText = key;
  return found >= 0 ? found : selected;
}

std::vector<ListedRecord> SearchArchive(ArchiveFile& file, const RecordLayout& layout, const std::vector<int>& fields,
                                        const std::vector<QString>& criteria,
                                        const std::function<QString(const Record&)>& listLine) {
  // Only the counted criteria are sought.
  std::vector<std::pair<int, QString>> sought;
  for (std::size_t i = 0; i < criteria.size() && i < fields.size(); ++i)
    if (!Trim(criteria[i]).isEmpty()) sought.emplace_back(fields[i], criteria[i]);
  std::vector<ListedRecord> listed;
  Record record(layout);
  const qint64 count = file.count();
  for (qint64 n = 1; n <= count; ++n) {
    file.read(n, record.bytes());
    const bool match = std::all_of(sought.begin(), sought.end(), [&](const auto& s) {
      return CriterionFound(s.second, record.rawText(s.first));
    });
    if (match) listed.push_back({listLine(record), n});
  }
  std::stable_sort(listed.begin(), listed.end(),
                   [](const ListedRecord& a, const ListedRecord& b) { return ListLineLess(a.line, b.line); });
  return listed;
}

}  // namespace domarel
