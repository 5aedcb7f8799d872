#include "AccessPassword.h"

#include "common/Cp1252.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

#include <QFile>

#include <sodium.h>

namespace domarel {
namespace {

constexpr quint16 kStartKey = 9264;
constexpr quint16 kMultiplier = 53917;
constexpr quint16 kAddend = 47306;
constexpr int kMaxCharacters = 255;

void EnsureSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw PasswordStoreError("the hashing library could not start");
}

int HexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

// Reads the store; a missing file is an empty store, one that exists but
// cannot be read is an error.
IniFile ReadStore(const QString& path) {
  QFile file(path);
  if (!file.exists()) return IniFile();
  if (!file.open(QIODevice::ReadOnly)) throw PasswordStoreError("the password store cannot be read");
  return IniFile::FromBytes(file.readAll());
}

const QString Section() { return QString::fromLatin1(kPasswordSection); }

}  // namespace

QString EncodeAccessPassword(const QString& text) {
  QString out;
  quint16 key = kStartKey;
  const qsizetype n = std::min<qsizetype>(text.size(), kMaxCharacters);
  for (qsizetype i = 0; i < n; ++i) {
    const quint8 c = static_cast<quint8>(text.at(i).unicode() & 0xFF);
    const quint8 cipher = c ^ static_cast<quint8>(key >> 8);
    out += QStringLiteral("%1").arg(cipher, 2, 16, QChar(u'0')).toUpper();
    key = static_cast<quint16>((cipher + key) * kMultiplier + kAddend);
  }
  return out;
}

QString DecodeAccessPassword(const QString& hex) {
  QString out;
  quint16 key = kStartKey;
  const qsizetype pairs = std::min<qsizetype>(hex.size() / 2, kMaxCharacters);
  for (qsizetype i = 0; i < pairs; ++i) {
    const int hi = HexValue(hex.at(2 * i)), lo = HexValue(hex.at(2 * i + 1));
    if (hi < 0 || lo < 0) throw std::invalid_argument("not hexadecimal");
    const quint8 cipher = static_cast<quint8>(hi * 16 + lo);
    out += QChar(static_cast<char16_t>(cipher ^ static_cast<quint8>(key >> 8)));
    key = static_cast<quint16>((cipher + key) * kMultiplier + kAddend);
  }
  return out;
}

QString NormalizeAccessPassword(const QString& typed) { return Trim(UpperAscii(typed)); }

NewPasswordProblem CheckNewPassword(const QString& normalized) {
  if (normalized.size() > kMaxCharacters) return NewPasswordProblem::TooLong;
  if (!FitsCp1252(normalized)) return NewPasswordProblem::OutsideCodePage;
  return NewPasswordProblem::None;
}

QString HashAccessPassword(const QString& normalized) {
  EnsureSodium();
  const QByteArray bytes = ToCp1252(normalized);
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw PasswordStoreError("out of memory while hashing");
  return QString::fromLatin1(hash);
}

PasswordStore::PasswordStore() : path_(ProgramPath(QString::fromLatin1(kPasswordStoreFile))) {}

bool PasswordStore::Verify(const QString& normalized) {
  EnsureSodium();
  IniFile store = ReadStore(path_);
  const QString hash = store.value(Section(), QString::fromLatin1(kPasswordHashKey));
  const QByteArray typed = ToCp1252(normalized);
  if (!hash.isEmpty()) {
    const QByteArray h = hash.toLatin1();
    // Only Windows-1252 text can have been stored; anything else would pass
    // as its "?" stand-ins.
    const bool storable = FitsCp1252(normalized);
    // A value the library cannot parse is damaged, not a wrong password.
    if (h.size() >= crypto_pwhash_STRBYTES || !h.startsWith("$argon2id$") ||
        crypto_pwhash_str_needs_rehash(h.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
      throw PasswordStoreError("the stored password is damaged");
    return storable && crypto_pwhash_str_verify(h.constData(), typed.constData(),
                                                static_cast<unsigned long long>(typed.size())) == 0;
  }

  QString stored;
  try {
    stored = Trim(DecodeAccessPassword(store.value(Section(), QString::fromLatin1(kLegacyPasswordKey))));
  } catch (const std::invalid_argument&) {
    throw PasswordStoreError("the stored password is damaged");
  }
  // The old store compares the texts exactly. Compare fixed-size digests of
  // them, so the time does not depend on where they differ.
  const QByteArray given = normalized.toUtf8();
  const QByteArray expected = stored.toUtf8();
  unsigned char a[crypto_generichash_BYTES], b[crypto_generichash_BYTES];
  crypto_generichash(a, sizeof a, reinterpret_cast<const unsigned char*>(given.constData()), given.size(), nullptr, 0);
  crypto_generichash(b, sizeof b, reinterpret_cast<const unsigned char*>(expected.constData()), expected.size(), nullptr, 0);
  const bool match = !stored.isEmpty() && sodium_memcmp(a, b, sizeof a) == 0;
  if (match) {
    try {
      Replace(normalized);
    } catch (const PasswordStoreError&) {
      // A read-only folder keeps the old form; the login still succeeds.
    }
  }
  return match;
}

void PasswordStore::Replace(const QString& normalized) {
  IniFile store = ReadStore(path_);
  store.setValue(Section(), QString::fromLatin1(kPasswordHashKey), HashAccessPassword(normalized));
  store.remove(Section(), QString::fromLatin1(kLegacyPasswordKey));
  try {
    store.save(path_);
  } catch (const IniError&) {
    throw PasswordStoreError("the password store cannot be written");
  }
}

}  // namespace domarel
