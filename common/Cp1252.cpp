#include "Cp1252.h"

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace domarel {
namespace {

constexpr const auto& kHigh = kCp1252High;

// Every byte's character, for decoding whole texts without a branch per byte.
constexpr std::array<char16_t, 256> kDecode = [] {
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : static_cast<char16_t>(b);
  return table;
}();

}  // namespace

QChar Cp1252ToChar(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return QChar(kHigh[byte - 0x80]);
  return QChar(static_cast<char16_t>(byte));
}

int CharToCp1252(QChar ch) {
  const char16_t u = ch.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

QString FromCp1252(const char* data, qsizetype size) {
  QString out(size, Qt::Uninitialized);
  char16_t* dst = reinterpret_cast<char16_t*>(out.data());
  for (qsizetype i = 0; i < size; ++i) dst[i] = kDecode[static_cast<unsigned char>(data[i])];
  return out;
}

#ifdef __SSE2__
namespace {
// Sixteen bytes to their characters when none of them falls in 0x80-0x9F:
// every other byte (ASCII and the Latin-1 range) stands for its character.
// False, with nothing written, otherwise.
inline bool Widen16(const char* src, char16_t* dst) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i c1 = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0x80)));
  if (_mm_movemask_epi8(c1) != 0) return false;
  const __m128i zero = _mm_setzero_si128();
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(bytes, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), _mm_unpackhi_epi8(bytes, zero));
  return true;
}

// The same for eight bytes.
inline bool Widen8(const char* src, char16_t* dst) {
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src));
  const __m128i c1 = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0x80)));
  if ((_mm_movemask_epi8(c1) & 0xFF) != 0) return false;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
  return true;
}
}  // namespace
#endif

void AppendCp1252(QString& out, const char* data, qsizetype size) {
  const qsizetype at = out.size();
  out.resize(at + size);
  DecodeCp1252(data, size, reinterpret_cast<char16_t*>(out.data()) + at);
}

void DecodeCp1252(const char* data, qsizetype size, char16_t* dst) {
  const auto byTable = [&](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) dst[i] = kDecode[static_cast<unsigned char>(data[i])];
  };
#ifdef __SSE2__
  // Sixteen bytes at a time (a group holding a byte of 0x80-0x9F by the
  // table); the last few as the last sixteen or eight again, overlapping
  // what is written with the same characters.
  if (size >= 16) {
    qsizetype i = 0;
    for (; i + 16 <= size; i += 16)
      if (!Widen16(data + i, dst + i)) byTable(i, i + 16);
    if (i < size && !Widen16(data + size - 16, dst + size - 16)) byTable(i, size);
    return;
  }
  if (size >= 8) {
    if (!Widen8(data, dst)) byTable(0, 8);
    if (!Widen8(data + size - 8, dst + size - 8)) byTable(8, size);
    return;
  }
#endif
  byTable(0, size);
}

QByteArray ToCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out.append('?');
      ++i;
      continue;
    }
    const int b = CharToCp1252(ch);
    out.append(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

bool FitsCp1252(const QString& text) {
  for (const QChar ch : text)
    if (CharToCp1252(ch) < 0) return false;
  return true;
}

}  // namespace domarel
