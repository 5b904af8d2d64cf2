#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace artgen {

/// One word to speak into a sound file of its own.
struct SpeechJob {
  std::string where;
  std::string word;   // lower-case letters only, so it can stand in a synthesiser script as is
  std::string file;   // relative to the output folder, with ".wav"
  std::string voice;  // the synthesiser's voice, letters, digits and '_'
};

struct Manifest;

/// A manifest's "spoken_words" section: {"list": file beside the manifest, one word a line;
/// "folder": where the sounds go inside the manifest's folder; "voice" (optional)}. Adds one
/// job per distinct word, named after the word in lower case. Throws ManifestError.
void AddSpokenWords(const nlohmann::json& section, const std::string& folder,
                    const std::string& manifestPath, Manifest& manifest);

/// Speaks every word with festival (a Debian package, run once per thread on a script of its
/// words: no shell, and the words are letters only), trims the silence around each and writes
/// it at the peak level of the other sounds. The same words give the same bytes. Returns how
/// many files were written; logs and counts in `failures` those that were not.
int SpeakWords(const std::vector<SpeechJob>& jobs, const std::string& outputFolder, int threads,
               int& failures);

}  // namespace artgen
