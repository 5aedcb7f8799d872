#include "AccessPassword.h"

#include "common/Cp1252.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

#include <QFile>

#include <sodium.h>

#include <cstddef>
#include <optional>

namespace domarel {
namespace {

constexpr quint16 kStartKey = 9264;
constexpr quint16 kMultiplier = 53917;
constexpr quint16 kAddend = 47306;
constexpr int kMaxCharacters = 255;

// The next key of the scrambling routine. Computed unsigned: only the low 16
// bits are kept, and the product of the sum and the multiplier does not fit a
// signed int.
quint16 NextKey(quint8 cipher, quint16 key) {
  return static_cast<quint16>((quint32{cipher} + key) * kMultiplier + kAddend);
}

// Our own hashing cost, and the bound beyond which a stored hash is taken as
// damage rather than computed: four times our own time and memory, so that a
// crafted value cannot keep the login busy for minutes.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
constexpr unsigned long long kMaxOps = 4 * kOpsLimit;
constexpr unsigned long long kMaxMemKiB = 4 * kMemLimit / 1024;
constexpr unsigned long long kMinMemKiB = crypto_pwhash_MEMLIMIT_MIN / 1024;
constexpr std::size_t kHashBytes = 32;  // the hash length crypto_pwhash_str writes

// A stored hash in the one form HashAccessPassword writes:
// $argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>, salt and hash in
// unpadded base64 of their exact sizes.
struct StoredHash {
  unsigned long long ops = 0;
  unsigned long long memKiB = 0;
  unsigned char salt[crypto_pwhash_SALTBYTES];
  unsigned char hash[kHashBytes];
};

class HashReader {
 public:
  explicit HashReader(const QByteArray& text) : text_(text) {}
  bool literal(const char* expected) {
    const QByteArray want(expected);
    if (!text_.mid(at_).startsWith(want)) return false;
    at_ += want.size();
    return true;
  }
  // A decimal without leading zeros, within [min, max].
  bool number(unsigned long long min, unsigned long long max, unsigned long long& out) {
    unsigned long long v = 0;
    const qsizetype start = at_;
    while (at_ < text_.size() && text_.at(at_) >= '0' && text_.at(at_) <= '9' && at_ - start < 12)
      v = v * 10 + static_cast<unsigned>(text_.at(at_++) - '0');
    const qsizetype digits = at_ - start;
    if (digits == 0 || digits >= 12 || (digits > 1 && text_.at(start) == '0') || v < min || v > max) return false;
    out = v;
    return true;
  }
  // Unpadded base64 up to the next '$' or the end, decoding to exactly n bytes.
  bool base64(unsigned char* out, std::size_t n) {
    qsizetype end = text_.indexOf('$', at_);
    if (end < 0) end = text_.size();
    std::size_t length = 0;
    const char* last = nullptr;
    const char* begin = text_.constData() + at_;
    if (sodium_base642bin(out, n, begin, static_cast<std::size_t>(end - at_), nullptr, &length, &last,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        length != n || last != text_.constData() + end)
      return false;
    at_ = end;
    return true;
  }
  bool atEnd() const { return at_ == text_.size(); }

 private:
  const QByteArray& text_;
  qsizetype at_ = 0;
};

std::optional<StoredHash> ReadStoredHash(const QByteArray& text) {
  StoredHash h;
  HashReader r(text);
  if (r.literal("$argon2id$v=19$m=") && r.number(kMinMemKiB, kMaxMemKiB, h.memKiB) && r.literal(",t=") &&
      r.number(crypto_pwhash_OPSLIMIT_MIN, kMaxOps, h.ops) && r.literal(",p=1$") && r.base64(h.salt, sizeof h.salt) &&
      r.literal("$") && r.base64(h.hash, sizeof h.hash) && r.atEnd())
    return h;
  return std::nullopt;
}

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
    key = NextKey(cipher, key);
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
    key = NextKey(cipher, key);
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
  const auto length = static_cast<unsigned long long>(bytes.size());
  if (crypto_pwhash_str(hash, bytes.constData(), length, kOpsLimit, kMemLimit) != 0)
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
    // A value not in our form, or asking for more work than a bound of ours,
    // is damage, not a wrong password, and is never computed.
    const auto stored = ReadStoredHash(hash.toLatin1());
    if (!stored) throw PasswordStoreError("the stored password is damaged");
    // Only Windows-1252 text can have been stored; anything else would pass
    // as its "?" stand-ins.
    if (!FitsCp1252(normalized)) return false;
    unsigned char computed[kHashBytes];
    if (crypto_pwhash(computed, sizeof computed, typed.constData(), static_cast<unsigned long long>(typed.size()),
                      stored->salt, stored->ops, static_cast<std::size_t>(stored->memKiB * 1024),
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
      throw PasswordStoreError("the stored password cannot be checked");
    return sodium_memcmp(computed, stored->hash, sizeof computed) == 0;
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
