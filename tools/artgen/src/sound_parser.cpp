/*
 * Turns one JSON entry into a SoundJob, checking ranges as it reads. ParseSound takes the job's
 * own settings first, then walks the voice list: a tone, noise or formant entry gives one Voice,
 * while a melody gives one Voice per note and none for a rest. Both paths share the envelope and
 * wave readers. Bad values go to Fields::Fail under a key, and the code after a check relies on
 * that call not returning. Whether the voices fit the sound's length is checked last, once
 * melodies have been spread into notes.
 */
#include "tools/artgen/src/sound_parser.h"

#include <cmath>
#include <map>
#include <sstream>

#include "tools/artgen/src/fields.h"
#include "tools/artgen/src/names.h"

namespace artgen {

namespace {

const std::map<std::string, Voice::Wave>& Waves() {
  static const std::map<std::string, Voice::Wave> waves = {
      {"sine", Voice::Wave::Sine},
      {"triangle", Voice::Wave::Triangle},
      {"soft_square", Voice::Wave::SoftSquare},
      {"bell", Voice::Wave::Bell},
      {"pluck", Voice::Wave::Pluck},
      {"marimba", Voice::Wave::Marimba},
  };
  return waves;
}

bool IsVowel(const std::string& v) {
  return v == "a" || v == "e" || v == "i" || v == "o" || v == "u";
}

// "C4", "F#5", "Bb3" to hertz (A4 = 440).
bool NoteFrequency(const std::string& note, double& hz) {
  static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                            {'G', -2}, {'A', 0},  {'B', 2}};
  if (note.size() < 2 || steps.count(note[0]) == 0) return false;
  int semitone = steps.at(note[0]);
  size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    --semitone;
    ++i;
  }
  // Exactly one octave digit, 0 to 8, must remain. The length is compared first, so "C#" fails
  // before a character past its end is looked at.
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return false;
  int octave = note[i] - '0';
  hz = 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
  return true;
}

// Holds the settings a single voice and a melody have in common. A missing attack or release keeps
// the value already in the Voice, 0.005 s and 0.02 s for a fresh one.
void ReadEnvelope(Fields& fields, Voice& voice) {
  voice.start = fields.NumberOr("start", 0);
  voice.gain = fields.NumberOr("gain", 1);
  voice.attack = fields.NumberOr("attack", voice.attack);
  voice.decay = fields.NumberOr("decay", 0);
  voice.release = fields.NumberOr("release", voice.release);
  if (voice.start < 0) fields.Fail("start", "must not be negative");
  if (voice.gain <= 0 || voice.gain > 4) fields.Fail("gain", "must be above 0 and at most 4");
  // The three times share one check, so a negative decay or release is also reported under
  // "attack".
  if (voice.attack < 0 || voice.decay < 0 || voice.release < 0) {
    fields.Fail("attack", "decay and release must not be negative");
  }
}

Voice::Wave ReadWave(Fields& fields) {
  auto name = fields.StringOr("wave", "sine");
  auto found = Waves().find(name);
  if (found == Waves().end()) fields.Fail("wave", "names no wave form: \"" + name + "\"");
  return found->second;
}

// The lower limit also keeps both ends of a glide above zero, which the synthesiser needs because
// it divides the end by the start.
double ReadFrequency(Fields& fields, const std::string& key, double fallback) {
  double hz = fields.NumberOr(key, fallback);
  if (hz < 20 || hz > 20000) fields.Fail(key, "must be from 20 to 20000 Hz");
  return hz;
}

Voice ReadVoice(Fields& fields, const std::string& type) {
  Voice voice;
  ReadEnvelope(fields, voice);
  voice.duration = fields.Number("duration");
  if (voice.duration <= 0) fields.Fail("duration", "must be positive");
  if (type == "tone" || type == "formant") {
    voice.kind = type == "tone" ? Voice::Kind::Tone : Voice::Kind::Formant;
    voice.freq = ReadFrequency(fields, "freq", 440);
    // Without an end value the pitch stays level, since the start serves as the fallback; the
    // vowel and the cutoff below work the same way.
    voice.freqEnd = ReadFrequency(fields, "freq_end", voice.freq);
    if (type == "tone") voice.wave = ReadWave(fields);
    if (type == "formant") {
      voice.vowel = fields.StringOr("vowel", "a");
      voice.vowelEnd = fields.StringOr("vowel_end", voice.vowel);
      if (!IsVowel(voice.vowel) || !IsVowel(voice.vowelEnd)) {
        fields.Fail("vowel", "must be one of a, e, i, o, u");
      }
    }
  } else {
    voice.kind = Voice::Kind::Noise;
    voice.cutoff = ReadFrequency(fields, "cutoff", 4000);
    voice.cutoffEnd = ReadFrequency(fields, "cutoff_end", voice.cutoff);
    voice.highpass = fields.NumberOr("highpass", 0);
    voice.seed = static_cast<uint32_t>(fields.IntOr("seed", 1, 1, 1 << 30));
  }
  return voice;
}

// A melody line: notes separated by spaces, each a note name or "-" for a rest, optionally
// followed by "*n" to last n beats ("C5*2").
void ReadMelody(Fields& fields, std::vector<Voice>& voices) {
  Voice base;
  ReadEnvelope(fields, base);
  base.wave = ReadWave(fields);
  double beat = fields.Number("beat");
  double legato = fields.NumberOr("legato", 0.9);
  if (beat <= 0) fields.Fail("beat", "must be positive");
  if (legato <= 0 || legato > 32) fields.Fail("legato", "must be above 0 and at most 32");
  std::istringstream tokens(fields.String("notes"));
  std::string token;
  double at = base.start;
  while (tokens >> token) {
    double beats = 1;
    auto star = token.find('*');
    if (star != std::string::npos) {
      try {
        beats = std::stod(token.substr(star + 1));
      } catch (const std::exception&) {
        fields.Fail("notes", "has a bad length in \"" + token + "\"");
      }
      if (beats <= 0) fields.Fail("notes", "has a bad length in \"" + token + "\"");
      // Cut only after the length checks, so their messages quote the whole token. From here "-*2"
      // is a plain rest that still lasts two beats.
      token = token.substr(0, star);
    }
    if (token != "-") {
      Voice note = base;
      if (!NoteFrequency(token, note.freq)) fields.Fail("notes", "has no note \"" + token + "\"");
      note.freqEnd = note.freq;
      note.start = at;
      note.duration = beat * beats * legato;
      voices.push_back(note);
    }
    at += beat * beats;
  }
}

}  // namespace

SoundJob ParseSound(const nlohmann::json& entry, const std::string& folder,
                    const std::string& where) {
  Fields fields(entry, where);
  SoundJob job;
  job.where = where;
  job.file = JoinResourcePath(folder, fields.String("name"), fields) + ".wav";
  job.seconds = fields.Number("seconds");
  if (job.seconds <= 0 || job.seconds > 30)
    fields.Fail("seconds", "must be above 0 and at most 30");
  job.loop = fields.BoolOr("loop", false);
  job.peakDb = fields.NumberOr("peak_db", -6);
  if (job.peakDb > 0 || job.peakDb < -40) fields.Fail("peak_db", "must be from -40 to 0");
  fields.Skip("note");
  const auto& list = fields.Raw("voices");
  if (!list.is_array() || list.empty()) fields.Fail("voices", "must be a non-empty list");
  for (size_t i = 0; i < list.size(); ++i) {
    Fields voiceFields(list[i], where + " voice " + std::to_string(i));
    auto type = voiceFields.String("type");
    if (type == "melody") {
      ReadMelody(voiceFields, job.voices);
    } else if (type == "tone" || type == "noise" || type == "formant") {
      job.voices.push_back(ReadVoice(voiceFields, type));
    } else {
      voiceFields.Fail("type", "names no voice type: \"" + type + "\"");
    }
    voiceFields.Finish();
  }
  // A looping sound wraps its late voices round instead, so only a one-shot sound has to contain
  // them. The small tolerance absorbs rounding: 0.1 + 0.2 comes out a hair above 0.3 in doubles
  // and must still fit a sound of 0.3 s.
  if (!job.loop) {
    for (const auto& voice : job.voices) {
      if (voice.start + voice.duration > job.seconds + 1e-9) {
        throw ManifestError(where + ": a voice ends after the sound does (at " +
                            std::to_string(voice.start + voice.duration) + " s)");
      }
    }
  }
  fields.Finish();
  return job;
}

}  // namespace artgen
