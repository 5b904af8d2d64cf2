#include "tools/artgen/src/speech.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "tools/artgen/src/fields.h"
#include "tools/artgen/src/log.h"
#include "tools/artgen/src/manifest.h"
#include "tools/artgen/src/names.h"
#include "tools/artgen/src/sound.h"

extern char** environ;

namespace artgen {

namespace {

namespace fs = std::filesystem;

// The clearer of the two Debian voices tried: a recogniser held to the word list took 24 of 30
// of its words right, against 22 for flite's.
constexpr const char* kDefaultVoice = "cmu_us_slt_arctic_hts";
constexpr const char* kSynthesiser = "festival";
constexpr double kPeakDb = -3;        // speech is quieter than a tone at the same peak
constexpr double kSilence = 0.02;     // of the peak: below it, a sample is silence
constexpr double kPadSeconds = 0.03;  // kept around the word, so its edges do not click
constexpr size_t kMaxWordLength = 32;

bool IsWord(const std::string& word) {
  return !word.empty() && word.size() <= kMaxWordLength &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsVoiceName(const std::string& voice) {
  return !voice.empty() && std::all_of(voice.begin(), voice.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Runs the synthesiser on a script of its own language; true when it ran to the end.
bool RunSynthesiser(const fs::path& script) {
  const std::string path = script.string();
  char* argv[] = {const_cast<char*>(kSynthesiser), const_cast<char*>("-b"),
                  const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, kSynthesiser, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The samples of a 16-bit mono WAV file at the game's rate, or nothing.
std::vector<int16_t> ReadSpeech(const fs::path& file) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &format, &bytes, &length)) return {};
  std::vector<int16_t> samples;
  if (format.format == AUDIO_S16LSB && format.channels == 1 && format.freq == kSampleRate) {
    samples.resize(length / 2);
    std::copy_n(bytes, samples.size() * 2, reinterpret_cast<Uint8*>(samples.data()));
  }
  SDL_FreeWAV(bytes);
  return samples;
}

// Cuts the silence before and after the word (keeping a short pad) and scales it to the peak.
std::vector<int16_t> Trimmed(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  if (peak == 0) return {};
  const auto loud = [&](int16_t s) { return std::abs(static_cast<int>(s)) > kSilence * peak; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  const auto pad = static_cast<std::ptrdiff_t>(kPadSeconds * kSampleRate);
  const auto begin = samples.begin() + std::max<std::ptrdiff_t>(0, first - samples.begin() - pad);
  const auto end =
      samples.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples.size()),
                                                 last - samples.begin() + pad);
  const double scale = std::pow(10.0, kPeakDb / 20) * 32767 / peak;
  std::vector<int16_t> out;
  out.reserve(static_cast<size_t>(end - begin));
  for (auto it = begin; it != end; ++it)
    out.push_back(static_cast<int16_t>(std::clamp(std::lround(*it * scale), -32767L, 32767L)));
  return out;
}

// Speaks one share of the words into `scratch`, then trims each into the output folder.
int SpeakShare(const std::vector<const SpeechJob*>& share, const fs::path& scratch,
               const fs::path& out, int& failures) {
  const fs::path script = scratch / "words.scm";
  {
    std::ofstream text(script);
    std::string voice;
    for (size_t i = 0; i < share.size(); ++i) {
      if (share[i]->voice != voice) {
        voice = share[i]->voice;
        text << "(voice_" << voice << ")\n";
      }
      text << "(utt.save.wave (utt.wave.resample (SynthText \"" << share[i]->word << "\") "
           << kSampleRate << ") \"" << (scratch / (std::to_string(i) + ".wav")).string()
           << "\" 'riff)\n";
    }
    if (!text.flush()) {
      LogError("cannot write the speech script " + script.string());
      failures += static_cast<int>(share.size());
      return 0;
    }
  }
  if (!RunSynthesiser(script)) {
    LogError(std::string("cannot speak the words: ") + kSynthesiser +
             " did not run to the end (scripts/deps installs festival and festvox-us-slt-hts)");
    failures += static_cast<int>(share.size());
    return 0;
  }
  int written = 0;
  for (size_t i = 0; i < share.size(); ++i) {
    const std::vector<int16_t> samples =
        Trimmed(ReadSpeech(scratch / (std::to_string(i) + ".wav")));
    const fs::path file = out / share[i]->file;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (samples.empty() || error || !WriteWav(samples, file.string())) {
      LogError(share[i]->where + ": \"" + share[i]->word + "\" could not be spoken into " +
               file.string());
      ++failures;
      continue;
    }
    ++written;
  }
  return written;
}

}  // namespace

void AddSpokenWords(const nlohmann::json& section, const std::string& folder,
                    const std::string& manifestPath, Manifest& manifest) {
  const std::string where = manifestPath + ": spoken_words";
  Fields fields(section, where);
  const fs::path list = fs::path(manifestPath).parent_path() / fields.String("list");
  const std::string voice = fields.StringOr("voice", kDefaultVoice);
  if (!IsVoiceName(voice)) fields.Fail("voice", "must be letters, digits and _");
  const std::string into = JoinResourcePath(folder, fields.String("folder"), fields);
  fields.Skip("note");
  fields.Finish();
  std::ifstream in(list);
  if (!in) throw ManifestError(where + ": the list " + list.string() + " cannot be read");
  std::set<std::string> seen;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string word = Lower(line);
    if (!IsWord(word))
      throw ManifestError(list.string() + ":" + std::to_string(number) +
                          ": a word must be 1 to 32 letters a to z");
    if (!seen.insert(word).second) continue;  // a word the levels ask for twice is spoken once
    manifest.speech.push_back(
        {where + " \"" + word + "\"", word, into + "/" + word + ".wav", voice});
  }
}

int SpeakWords(const std::vector<SpeechJob>& jobs, const std::string& outputFolder, int threads,
               int& failures) {
  if (jobs.empty()) return 0;
  std::error_code error;
  const fs::path scratch = fs::temp_directory_path(error) /
                           ("artgen-speech-" + std::to_string(static_cast<long>(getpid())));
  fs::remove_all(scratch, error);
  const int shares = std::clamp(threads, 1, static_cast<int>(jobs.size()));
  std::vector<std::vector<const SpeechJob*>> work(static_cast<size_t>(shares));
  for (size_t i = 0; i < jobs.size(); ++i) work[i % work.size()].push_back(&jobs[i]);
  std::vector<int> written(work.size(), 0), failed(work.size(), 0);
  std::vector<std::thread> pool;
  for (size_t s = 0; s < work.size(); ++s) {
    const fs::path own = scratch / std::to_string(s);
    fs::create_directories(own, error);
    pool.emplace_back(
        [&, s, own] { written[s] = SpeakShare(work[s], own, outputFolder, failed[s]); });
  }
  for (auto& thread : pool) thread.join();
  fs::remove_all(scratch, error);
  int total = 0;
  for (size_t s = 0; s < work.size(); ++s) {
    total += written[s];
    failures += failed[s];
  }
  return total;
}

}  // namespace artgen
