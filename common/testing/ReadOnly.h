#pragma once
// Makes a folder or file unwritable for the length of a test, also for root
// (tests run as root in CI, where permission bits alone change nothing).

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace domarel::testing {

class ReadOnlyGuard {
 public:
  explicit ReadOnlyGuard(const QString& path) : path_(path) {
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (!Unwritable(path_)) immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    active_ = Unwritable(path_);
  }
  ~ReadOnlyGuard() {
    if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // False when this machine cannot make the path unwritable; tests skip then.
  bool active() const { return active_; }

 private:
  static bool Unwritable(const QString& path) {
    if (QFileInfo(path).isDir()) {
      QFile probe(path + QStringLiteral("/.probe"));
      if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
      }
      return true;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadWrite)) return false;
    return true;
  }

  QString path_;
  bool immutable_ = false;
  bool active_ = false;
};

}  // namespace domarel::testing
