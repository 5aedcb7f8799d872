#pragma once
// The access password and its store. The store is "unins000.dll" in the
// program folder, a settings file despite its name, section "Accesso". It
// holds a salted, slow hash of the password (key "Impronta"). An installation
// from before the hash still holds only the scrambled password (key "Valore");
// it is read with the old routine and replaced by the hash at the first login.

#include <QString>

#include <stdexcept>

namespace domarel {

// The old scrambling routine, kept exact so that existing stores still open.
QString EncodeAccessPassword(const QString& text);
// Throws std::invalid_argument when a pair is not hexadecimal.
QString DecodeAccessPassword(const QString& hex);

// What the user typed, as it is compared: ASCII upper case, trimmed.
QString NormalizeAccessPassword(const QString& typed);

inline constexpr char kPasswordStoreFile[] = "unins000.dll";
inline constexpr char kPasswordSection[] = "Accesso";
inline constexpr char kLegacyPasswordKey[] = "Valore";
inline constexpr char kPasswordHashKey[] = "Impronta";
inline constexpr char kDefaultPassword[] = "chiavediaccess";

// The store cannot be read, holds a damaged value or cannot be written.
class PasswordStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why a new password cannot be stored.
enum class NewPasswordProblem { None, TooLong, OutsideCodePage };
NewPasswordProblem CheckNewPassword(const QString& normalized);

// The salted hash of a normalised password (Argon2id, in its standard text form).
QString HashAccessPassword(const QString& normalized);

class PasswordStore {
 public:
  // The store beside the program.
  PasswordStore();
  explicit PasswordStore(const QString& path) : path_(path) {}

  // True when the typed password (normalised) matches the stored one, in
  // constant time. A missing store matches nothing. Throws PasswordStoreError
  // for an unreadable store or a damaged value. A match against an old
  // scrambled value replaces it with the hash when the folder allows.
  bool Verify(const QString& normalized);
  // Stores a new password (already normalised and checked); throws
  // PasswordStoreError when the store cannot be written, leaving it whole.
  void Replace(const QString& normalized);

  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace domarel
