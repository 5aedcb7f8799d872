// domarel-makechime OUT.mp3: synthesises the imminent-deadline chime, two
// strikes of a small bell, and writes it as an MP3 file.
//
// Each strike is a handful of inharmonic bell partials (hum, prime, minor
// third, fifth, nominal and two upper partials), each decaying exponentially,
// the higher ones faster. The sum is scaled so that its peak stays well below
// full scale, with room for the encoder's ringing, and fades out at the end.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 1.1;
constexpr double kPeak = 0.5;  // of full scale, before encoding

struct Partial {
  double ratio;      // of the strike's pitch
  double amplitude;  // relative
  double decay;      // seconds to fall to 1/e
};

// A small bell: partial ratios of a tuned bell, the upper ones brief.
constexpr Partial kBell[] = {
    {0.50, 0.35, 0.90}, {1.00, 1.00, 0.60}, {1.19, 0.45, 0.45}, {1.50, 0.30, 0.35},
    {2.00, 0.55, 0.30}, {2.51, 0.20, 0.18}, {3.01, 0.12, 0.12},
};

void Strike(std::vector<double>& out, double start, double pitch, double level) {
  const auto first = static_cast<std::size_t>(start * kRate);
  constexpr double attack = 0.004;  // seconds: no click at the onset
  for (std::size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kRate;
    const double onset = std::min(1.0, t / attack);
    double sample = 0;
    for (const Partial& p : kBell)
      sample += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * pitch * p.ratio * t);
    out[i] += level * onset * sample;
  }
}

std::vector<short> Chime() {
  std::vector<double> wave(static_cast<std::size_t>(kSeconds * kRate), 0.0);
  Strike(wave, 0.00, 1318.51, 1.0);  // E6
  Strike(wave, 0.28, 1046.50, 0.8);  // C6
  // The last 80 ms fade to silence.
  const auto fade = static_cast<std::size_t>(0.08 * kRate);
  for (std::size_t k = 0; k < fade; ++k) wave[wave.size() - 1 - k] *= static_cast<double>(k) / fade;
  double peak = 0;
  for (double s : wave) peak = std::max(peak, std::abs(s));
  std::vector<short> pcm(wave.size());
  for (std::size_t i = 0; i < wave.size(); ++i)
    pcm[i] = static_cast<short>(std::lround(wave[i] / peak * kPeak * 32767));
  return pcm;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: domarel-makechime OUT.mp3\n");
    return 2;
  }
  const std::vector<short> pcm = Chime();

  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) return 1;
  lame_set_in_samplerate(lame.get(), kRate);
  lame_set_out_samplerate(lame.get(), kRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), 96);
  lame_set_quality(lame.get(), 2);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) {
    std::fprintf(stderr, "cannot set up the MP3 encoder\n");
    return 1;
  }
  std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 7200);
  int size = lame_encode_buffer(lame.get(), pcm.data(), nullptr, static_cast<int>(pcm.size()), mp3.data(),
                                static_cast<int>(mp3.size()));
  if (size < 0) return 1;
  const int tail = lame_encode_flush(lame.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
  if (tail < 0) return 1;
  size += tail;

  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  const bool written = std::fwrite(mp3.data(), 1, static_cast<std::size_t>(size), file) == static_cast<std::size_t>(size);
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
