#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 44100;

/// One sounding part of a sound. All times are seconds from the start of the sound.
struct Voice {
  enum class Kind { Tone, Noise, Formant };
  enum class Wave { Sine, Triangle, SoftSquare, Bell, Pluck, Marimba };
  Kind kind = Kind::Tone;
  Wave wave = Wave::Sine;
  double start = 0, duration = 0.1;
  double gain = 1;
  double attack = 0.005;             // rise time
  double decay = 0;                  // time constant of the exponential fall; 0 holds the level
  double release = 0.02;             // fade at the very end, so nothing clicks
  double freq = 440, freqEnd = 440;  // Tone, Formant: pitch, gliding from one to the other
  double cutoff = 4000, cutoffEnd = 4000;   // Noise: low-pass, gliding
  double highpass = 0;                      // Noise: removes rumble below this
  uint32_t seed = 1;                        // Noise
  std::string vowel = "a", vowelEnd = "a";  // Formant: sung vowel, morphing
};

/// One sound file to make: mono 16-bit PCM at 44.1 kHz.
struct SoundJob {
  std::string where;
  std::string file;  // relative to the output folder, with ".wav"
  double seconds = 1;
  bool loop = false;   // voices that run past the end come round to the start
  double peakDb = -6;  // the loudest sample, in dB below full scale
  std::vector<Voice> voices;
};

/// The samples of a sound, normalised to its peak level.
std::vector<int16_t> Synthesize(const SoundJob& job);

/// Writes a RIFF/WAVE file; false if it cannot be written.
bool WriteWav(const std::vector<int16_t>& samples, const std::string& path);

}  // namespace artgen
