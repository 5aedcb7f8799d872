#include "IniFile.h"

#include "Cp1252.h"
#include "FileLock.h"
#include "ProgramFolder.h"
#include "SaveFile.h"
#include "Text.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace domarel {
namespace {

QString Decode(const QByteArray& bytes) { return FromCp1252(bytes); }

// Section name of a header line "[ name ]", or nothing for any other line.
std::optional<QString> SectionName(const QByteArray& raw) {
  const QString line = Trim(Decode(raw));
  if (!line.startsWith(u'[')) return std::nullopt;
  const qsizetype close = line.indexOf(u']');
  if (close < 0) return std::nullopt;
  return Trim(line.mid(1, close - 1));
}

bool IsComment(const QString& trimmed) { return trimmed.startsWith(u';'); }

bool SameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// A settings entry is one line: CR, LF and NUL become blanks.
QString OneLine(QString text) {
  for (QChar& c : text)
    if (c == u'\r' || c == u'\n' || c == u'\0') c = u' ';
  return text;
}

}  // namespace

IniFile IniFile::FromBytes(const QByteArray& bytes) {
  IniFile ini;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype nl = bytes.indexOf('\n', start);
    Line line;
    if (nl < 0) {
      line.text = bytes.mid(start);
      start = bytes.size();
    } else {
      qsizetype end = nl;
      if (end > start && bytes.at(end - 1) == '\r') --end;
      line.text = bytes.mid(start, end - start);
      line.ending = bytes.mid(end, nl + 1 - end);
      start = nl + 1;
    }
    ini.lines_.push_back(std::move(line));
  }
  return ini;
}

IniFile IniFile::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return IniFile();
  return FromBytes(file.readAll());
}

int IniFile::findSection(const QString& section) const {
  const QString wanted = Trim(section);
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    const auto name = SectionName(lines_[i].text);
    if (name && SameName(*name, wanted)) return i;
  }
  return -1;
}

int IniFile::sectionEnd(int header) const {
  int i = header + 1;
  while (i < static_cast<int>(lines_.size()) && !SectionName(lines_[i].text)) ++i;
  return i;
}

int IniFile::findKey(int header, const QString& key) const {
  const QString wanted = Trim(key);
  const int end = sectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const QString line = Trim(Decode(lines_[i].text));
    if (line.isEmpty() || IsComment(line)) continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue;
    if (SameName(Trim(line.left(eq)), wanted)) return i;
  }
  return -1;
}

bool IniFile::contains(const QString& section, const QString& key) const {
  const int header = findSection(section);
  return header >= 0 && findKey(header, key) >= 0;
}

QString IniFile::value(const QString& section, const QString& key) const {
  const int header = findSection(section);
  if (header < 0) return QString();
  const int i = findKey(header, key);
  if (i < 0) return QString();
  const QString line = Decode(lines_[i].text);
  QString v = Trim(line.mid(line.indexOf(u'=') + 1));
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
  return v;
}

void IniFile::setValue(const QString& rawSection, const QString& rawKey, const QString& value) {
  const QString section = OneLine(rawSection);
  const QString key = OneLine(rawKey);
  const QByteArray entry = ToCp1252(Trim(key)) + '=' + ToCp1252(OneLine(value));
  const QByteArray crlf("\r\n");
  int header = findSection(section);
  if (header < 0) {
    if (!lines_.empty() && lines_.back().ending.isEmpty()) lines_.back().ending = crlf;
    lines_.push_back({'[' + ToCp1252(Trim(section)) + ']', crlf});
    lines_.push_back({entry, crlf});
    return;
  }
  const int i = findKey(header, key);
  if (i >= 0) {
    lines_[i].text = entry;
    return;
  }
  // After the section's last non-blank line.
  int at = sectionEnd(header);
  while (at - 1 > header && Trim(Decode(lines_[at - 1].text)).isEmpty()) --at;
  if (lines_[at - 1].ending.isEmpty()) lines_[at - 1].ending = crlf;
  lines_.insert(lines_.begin() + at, Line{entry, crlf});
}

void IniFile::remove(const QString& section, const QString& key) {
  const int header = findSection(section);
  if (header < 0) return;
  for (int i = findKey(header, key); i >= 0; i = findKey(header, key)) lines_.erase(lines_.begin() + i);
}

QByteArray IniFile::toBytes() const {
  QByteArray out;
  for (const auto& line : lines_) out += line.text + line.ending;
  return out;
}

void IniFile::save(const QString& path) const {
  if (!WriteFileAtomically(path, toBytes())) throw IniError(("cannot write " + path).toStdString());
}

QString IniReadString(const QString& fileName, const QString& section, const QString& key) {
  if (!IsBareFileName(fileName)) return QString();
  return IniFile::Load(ProgramPath(fileName)).value(section, key);
}

QString IniLockPath(const QString& path) { return path + QStringLiteral(".lock"); }

void IniWriteString(const QString& fileName, const QString& section, const QString& key, const QString& value) {
  if (!IsBareFileName(fileName)) throw IniError("settings name is not a bare file name");
  const QString path = ProgramPath(fileName);
  // Another window may be writing the same file: its read, change and write
  // end before this one reads. The lock lies on a file of its own, which the
  // rename of the new settings file leaves in place. A lock file that may
  // only be read (another user's, in a shared folder) is locked through a
  // handle that reads. One that cannot serve (it cannot be opened at all, or
  // is a folder or a FIFO) fails the write: writing without the lock would
  // lose other writers' changes. Where there is no lock file and the folder
  // takes no new one, the write goes on unlocked, and the write itself then
  // tells.
  const LockFile guard(IniLockPath(path));
  std::optional<FileLock> lock;
  switch (guard.state()) {
    case LockFile::State::Open:
      lock.emplace(guard.handle());
      if (!lock->holding()) throw IniError(("another program keeps " + path + " locked").toStdString());
      break;
    case LockFile::State::Unusable:
      throw IniError(("cannot lock " + path + " through " + IniLockPath(path)).toStdString());
    case LockFile::State::Missing:
      break;
  }
  if (QFile::exists(path)) {
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) throw IniError(("cannot read " + path).toStdString());
  }
  IniFile ini = IniFile::Load(path);
  ini.setValue(section, key, value);
  ini.save(path);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return CommitSaveFile(file);
}

}  // namespace domarel
