#pragma once
// Settings files with the semantics of Windows profile files: Windows-1252
// text, section and key names compared without regard to case, a missing file
// or key reads as empty, and a write keeps every other line (comments, other
// sections and keys, line endings) byte for byte.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

namespace domarel {

class IniError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IniFile {
 public:
  IniFile() = default;
  // Reads a file; a missing or unreadable file gives an empty one.
  static IniFile Load(const QString& path);
  static IniFile FromBytes(const QByteArray& bytes);

  // The value of a key, trimmed, one pair of enclosing quotes removed; empty
  // when the section or key is missing. The first occurrence wins.
  QString value(const QString& section, const QString& key) const;
  bool contains(const QString& section, const QString& key) const;
  // Replaces the key's line, or adds the key at the end of its section, or
  // adds the section at the end of the file. An entry is one line: CR, LF and
  // NUL in the section, key or value are written as blanks.
  void setValue(const QString& section, const QString& key, const QString& value);
  // Removes every line of the key in its section.
  void remove(const QString& section, const QString& key);

  QByteArray toBytes() const;
  // Writes through a temporary file and a rename; throws IniError on failure,
  // leaving the previous file whole.
  void save(const QString& path) const;

 private:
  struct Line {
    QByteArray text;  // without its ending
    QByteArray ending;  // "\r\n", "\n", or empty for a last line without one
  };
  // Index of the section header line, -1 when missing.
  int findSection(const QString& section) const;
  // Index of the key line inside the section starting at header, -1 when missing.
  int findKey(int header, const QString& key) const;
  int sectionEnd(int header) const;

  std::vector<Line> lines_;
};

// The settings file of the program, Domarel.ini in the program folder.
inline constexpr char kSettingsFile[] = "Domarel.ini";

// Reads one value of a settings file in the program folder; empty when missing.
QString IniReadString(const QString& fileName, const QString& section, const QString& key);
// Writes one value, keeping the rest of the file; throws IniError on failure.
// Two programs writing the same file at once each keep their change: the
// read, change and write run under a lock (IniLockPath), waited for at most
// FileLock::kWait; a lock held longer fails the write with the file unchanged.
// So does a lock file that cannot serve: one that cannot be opened, or that
// is no regular file. Where there is no lock file and none can be made (a
// folder that takes no new file), the write goes on unlocked and fails itself.
void IniWriteString(const QString& fileName, const QString& section, const QString& key, const QString& value);

// The lock file of the settings file at path, kept beside it.
QString IniLockPath(const QString& path);

// Writes a whole file through a temporary file and a rename; false on failure,
// with the previous file left whole.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace domarel
