/*
 * Renders a SoundJob to samples and stores them as a WAVE file. Synthesize adds the voices one
 * after another into a buffer of doubles through AddVoice, then scales the sum to the wanted peak
 * and rounds it to 16 bits. AddVoice makes each sample from filtered noise, a wave form or a sung
 * vowel, and shapes it with the envelope. Since the scaling comes last, voice gains matter only
 * relative to each other.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "tools/artgen/src/sound.h"

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Attack, decay and release are factors that multiply, and the decay runs from the voice's start,
// not from the end of the attack. The release lies inside the duration: with 0.1 s and a release
// of 0.02 s, the factor at 0.09 s is 0.5.
double Envelope(const Voice& v, double t) {
  double level = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
  if (v.decay > 0) level *= std::exp(-t / v.decay);
  if (v.release > 0) level *= std::clamp((v.duration - t) / v.release, 0.0, 1.0);
  return level;
}

// Partials (frequency ratio, level, how much faster than the voice's decay they fade).
struct Partial {
  double ratio, level, fade;
};

double Partials(const Partial* partials, size_t count, double phase, double t, double decay) {
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    // Envelope later applies the voice's own decay to the whole sum, so only the extra part, fade
    // - 1, belongs here. Together they make a partial fall fade times as fast.
    double fall = decay > 0 ? std::exp(-t * (partials[i].fade - 1) / decay) : 1.0;
    sum += partials[i].level * fall * std::sin(2 * kPi * partials[i].ratio * phase);
  }
  return sum;
}

// Phase counts cycles and must come in unwrapped: partials at ratios such as 2.76 would jump if it
// went back to 0 after each cycle.
double Wave(Voice::Wave wave, double phase, double t, double decay) {
  static constexpr Partial bell[] = {
      {1, 1, 1}, {2.76, 0.45, 1.8}, {5.4, 0.22, 2.6}, {8.93, 0.1, 3.5}};
  static constexpr Partial pluck[] = {
      {1, 1, 1}, {2, 0.5, 1.6}, {3, 0.3, 2.2}, {4, 0.18, 2.8}, {5, 0.1, 3.4}};
  static constexpr Partial marimba[] = {{1, 1, 1}, {3.93, 0.3, 2.5}, {9.1, 0.08, 4}};
  double cycle = phase - std::floor(phase);
  switch (wave) {
    case Voice::Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Voice::Wave::Triangle:
      return 1 - 4 * std::abs(cycle - 0.5);
    case Voice::Wave::SoftSquare: {
      double sum = 0;
      // Odd harmonics only, divided by 1, 5.8, 15.4 and 29.8, so the upper ones are much weaker
      // than in a true square wave.
      for (int h = 1; h <= 7; h += 2) sum += std::sin(2 * kPi * h * phase) / (h * h * 0.6 + 0.4);
      return sum * 0.8;
    }
    case Voice::Wave::Bell:
      return Partials(bell, std::size(bell), phase, t, decay);
    case Voice::Wave::Pluck:
      return Partials(pluck, std::size(pluck), phase, t, decay);
    case Voice::Wave::Marimba:
      return Partials(marimba, std::size(marimba), phase, t, decay);
  }
  return 0;
}

struct Formants {
  std::array<double, 3> freq;
};

Formants VowelFormants(const std::string& vowel) {
  if (vowel == "e") return {{530, 1840, 2480}};
  if (vowel == "i") return {{320, 2300, 3000}};
  if (vowel == "o") return {{500, 900, 2400}};
  if (vowel == "u") return {{350, 720, 2400}};
  return {{780, 1250, 2600}};
}

// A sung vowel: the harmonics of the pitch, each as loud as the vowel's resonances are near it.
double FormantSample(const Voice& v, double phase, double f0, double share) {
  Formants from = VowelFormants(v.vowel), to = VowelFormants(v.vowelEnd);
  constexpr std::array<double, 3> levels = {1.0, 0.55, 0.25};
  constexpr std::array<double, 3> widths = {140, 180, 240};
  double sum = 0;
  for (int h = 1; h * f0 < 5000; ++h) {
    double hz = h * f0, level = 0;
    for (size_t j = 0; j < 3; ++j) {
      double center = from.freq[j] + (to.freq[j] - from.freq[j]) * share;
      double off = (hz - center) / widths[j];
      level += levels[j] / (1 + off * off);
    }
    sum += level / std::sqrt(h) * std::sin(2 * kPi * h * phase);
  }
  return sum;
}

// A small generator of our own, so noise is the same on every machine.
struct Noise {
  uint32_t state;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits divided by 2^23 give 0 to just under 2, so the result runs from -1 to just
    // under 1.
    return (state & 0xFFFFFF) / 8388608.0 - 1.0;
  }
};

void AddVoice(const Voice& v, std::vector<double>& mix, bool loop) {
  const auto total = mix.size();
  const auto first = static_cast<size_t>(std::llround(v.start * kSampleRate));
  const auto count = static_cast<size_t>(std::llround(v.duration * kSampleRate));
  // These carry over from sample to sample; resetting them inside the loop would break the wave
  // and the filters.
  double phase = 0, low = 0, lowForHigh = 0;
  Noise noise{v.seed * 747796405u + 2891336453u};
  for (size_t n = 0; n < count; ++n) {
    size_t index = first + n;
    if (index >= total) {
      if (!loop) break;
      // Only the write position wraps. Time and phase run on, so a looping voice crosses the seam
      // without a break.
      index %= total;
    }
    double t = static_cast<double>(n) / kSampleRate;
    double share = static_cast<double>(n) / static_cast<double>(count);
    double sample = 0;
    if (v.kind == Voice::Kind::Noise) {
      // Glides move by equal ratios, not equal steps in hertz, here and for the pitch below: 440
      // to 880 Hz passes 622 Hz halfway.
      double cutoff = v.cutoff * std::pow(v.cutoffEnd / v.cutoff, share);
      double k = 1 - std::exp(-2 * kPi * cutoff / kSampleRate);
      double white = noise.Next();
      // A one-pole low-pass moves part of the way towards each new value, about 0.43 of it at 4000
      // Hz. The high-pass below runs a second one and subtracts its output.
      low += k * (white - low);
      sample = low;
      if (v.highpass > 0) {
        double kh = 1 - std::exp(-2 * kPi * v.highpass / kSampleRate);
        lowForHigh += kh * (sample - lowForHigh);
        sample -= lowForHigh;
      }
    } else {
      double f = v.freq * std::pow(v.freqEnd / v.freq, share);
      if (v.kind == Voice::Kind::Formant) {
        f *= 1 + 0.012 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.15);  // gentle vibrato
        sample = FormantSample(v, phase, f, share) * 0.5;
      } else {
        sample = Wave(v.wave, phase, t, v.decay);
      }
      // Adding up the phase keeps the wave continuous while the pitch changes, which frequency
      // times time would not.
      phase += f / kSampleRate;
    }
    mix[index] += sample * v.gain * Envelope(v, t);
  }
}

}  // namespace

std::vector<int16_t> Synthesize(const SoundJob& job) {
  std::vector<double> mix(static_cast<size_t>(std::llround(job.seconds * kSampleRate)), 0.0);
  for (const Voice& voice : job.voices) AddVoice(voice, mix, job.loop);
  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  std::vector<int16_t> samples(mix.size(), 0);
  // Silence has no peak to scale to, and dividing by it would fail.
  if (peak <= 0) return samples;
  // A peak of -6 dB is a factor of about 0.501, so the loudest sample becomes 16422.
  double scale = std::pow(10.0, job.peakDb / 20) / peak;
  for (size_t i = 0; i < mix.size(); ++i) {
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767));
  }
  return samples;
}

// Numbers go out byte by byte, lowest first, so the file is the same whatever the machine's byte
// order. The folder must already exist.
bool WriteWav(const std::vector<int16_t>& samples, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  auto u32 = [&out](uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF),
                           static_cast<char>((v >> 24) & 0xFF)};
    out.write(bytes, 4);
  };
  auto u16 = [&out](uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(bytes, 2);
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);  // size of the format block
  u16(1);   // PCM
  u16(1);   // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);  // bytes per second
  u16(2);                // bytes per frame
  u16(16);               // bits per sample
  out.write("data", 4);
  u32(dataBytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  // Stream errors stick, so one check after the flush covers all the writes.
  return static_cast<bool>(out.flush());
}

}  // namespace artgen
