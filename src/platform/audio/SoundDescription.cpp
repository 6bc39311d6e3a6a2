/*
 * Builds a SoundDescription from parsed JSON, clamping most numbers into range and throwing on
 * unknown names or a structure that cannot be played. FromJson drives the helpers in a fixed
 * order: the loop flag and the instruments must be in place before layers and the song are parsed,
 * because those look them up in the half-built description. Layers take a copy of their
 * instrument's voices, while song tracks keep only its name. Errors found here leave as
 * std::runtime_error through Fail, and the JSON library's own exceptions are turned into the same
 * form at the outer calls.
 */
#include "platform/audio/SoundDescription.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace brivex {
namespace {

using nlohmann::json;

// Bounds a layer's end, a loop's length and a song's duration. The loop and song messages spell
// out the 300 themselves, so a new limit has to be changed there too.
constexpr double kMaxSeconds = 300;  // no game sound is longer; a typo must not fill the memory

// Callers rely on this not returning: they dereference a failed lookup's iterator right after it,
// and LayerVoices ends on it without a return value. The exception is no JSON exception, so the
// catch in FromJson lets it through with its text unchanged.
[[noreturn]] void Fail(const std::string& sound, const std::string& what) {
    throw std::runtime_error("sound " + sound + ": " + what);
}

// A missing key gives the fallback as it is, but a key that is present must hold a number: null or
// "5" in quotes is an error, not a default.
double Number(const json& j, const char* key, double fallback, const std::string& sound) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_number()) Fail(sound, std::string("\"") + key + "\" must be a number");
    const double d = v.get<double>();
    // NaN compares false with both bounds, so std::clamp in the callers would hand it on
    // unchanged.
    if (!std::isfinite(d)) Fail(sound, std::string("\"") + key + "\" must be finite");
    return d;
}

Waveform ParseWave(const std::string& text, const std::string& sound) {
    static const std::map<std::string, Waveform> waves{{"sine", Waveform::Sine}, {"square", Waveform::Square},
        {"saw", Waveform::Saw}, {"triangle", Waveform::Triangle}, {"noise", Waveform::Noise}};
    const auto it = waves.find(text);
    if (it == waves.end()) Fail(sound, "unknown wave \"" + text + "\"");
    return it->second;
}

FilterType ParseFilterType(const std::string& text, const std::string& sound) {
    static const std::map<std::string, FilterType> types{{"lowpass", FilterType::LowPass},
        {"highpass", FilterType::HighPass}, {"bandpass", FilterType::BandPass}};
    const auto it = types.find(text);
    if (it == types.end()) Fail(sound, "unknown filter \"" + text + "\"");
    return it->second;
}

Modulation ParseModulation(const json& j, const std::string& sound) {
    Modulation m;
    m.rate = std::max(0.0, Number(j, "rate", 0, sound));
    m.depth = std::max(0.0, Number(j, "depth", 0, sound));
    return m;
}

VoiceShape ParseVoice(const json& j, const std::string& sound) {
    if (!j.is_object()) Fail(sound, "a voice must be an object");
    VoiceShape v;
    if (j.contains("wave")) v.wave = ParseWave(j.at("wave").get<std::string>(), sound);
    // At 0 or 1 a pulse would stay at one level for the whole cycle and have no tone, so the width
    // stops short of both ends.
    v.duty = std::clamp(Number(j, "duty", v.duty, sound), 0.05, 0.95);
    v.gain = Number(j, "gain", v.gain, sound);
    v.pan = std::clamp(Number(j, "pan", v.pan, sound), -1.0, 1.0);
    v.transpose = Number(j, "transpose", 0, sound);
    v.detune = Number(j, "detune", 0, sound);
    // A negative pitch becomes 0, which means that the voice follows the note.
    v.freq = std::max(0.0, Number(j, "freq", 0, sound));
    if (j.contains("envelope")) {
        const json& e = j.at("envelope");
        v.envelope.attack = std::clamp(Number(e, "attack", v.envelope.attack, sound), 0.0, 60.0);
        v.envelope.decay = std::clamp(Number(e, "decay", v.envelope.decay, sound), 0.0, 60.0);
        v.envelope.sustain = std::clamp(Number(e, "sustain", v.envelope.sustain, sound), 0.0, 1.0);
        v.envelope.release = std::clamp(Number(e, "release", v.envelope.release, sound), 0.0, 60.0);
    }
    v.slide = Number(j, "slide", 0, sound);
    v.slideTime = std::max(0.0, Number(j, "slideTime", 0, sound));
    v.slideShape = std::max(0.1, Number(j, "slideShape", 1, sound));
    if (j.contains("vibrato")) v.vibrato = ParseModulation(j.at("vibrato"), sound);
    if (j.contains("tremolo")) v.tremolo = ParseModulation(j.at("tremolo"), sound);
    // Capped here and not in ParseModulation because vibrato shares that parser, and its depth is
    // in semitones and may well exceed 1.
    v.tremolo.depth = std::min(v.tremolo.depth, 1.0);
    if (j.contains("filter")) {
        const json& f = j.at("filter");
        // A filter object without a type is a low-pass; only leaving out the whole object keeps
        // FilterType::None.
        v.filter.type = ParseFilterType(f.value("type", std::string("lowpass")), sound);
        v.filter.cutoff = std::max(10.0, Number(f, "cutoff", v.filter.cutoff, sound));
        v.filter.cutoffEnd = std::max(0.0, Number(f, "cutoffEnd", 0, sound));
        v.filter.resonance = std::clamp(Number(f, "resonance", 0, sound), 0.0, 1.0);
    }
    v.drive = std::max(0.0, Number(j, "drive", 0, sound));
    return v;
}

// Takes one voice object or an array of them, so "voice" and "voices" in a layer accept the same
// forms. An empty array is refused, which means that an instrument parsed here has at least one
// voice.
Instrument ParseInstrument(const json& j, const std::string& sound) {
    Instrument voices;
    if (j.is_array()) {
        for (const json& v : j) voices.push_back(ParseVoice(v, sound));
    } else {
        voices.push_back(ParseVoice(j, sound));
    }
    if (voices.empty()) Fail(sound, "an instrument needs at least one voice");
    return voices;
}

// A number is a frequency in Hz and is taken unchecked; a string goes through NoteFrequency. With
// any other type get throws a JSON exception, which FromJson reports as a malformed description.
double ParseNote(const json& j, const std::string& sound) {
    if (j.is_number()) return j.get<double>();
    const auto f = SoundDescription::NoteFrequency(j.get<std::string>());
    if (!f) Fail(sound, "bad note \"" + j.get<std::string>() + "\"");
    return *f;
}

// The first key found wins, in the order instrument, voices, voice. A named instrument is returned
// by value, so the layer owns its voices and later changes to the instrument do not reach it.
Instrument LayerVoices(const json& j, const SoundDescription& d) {
    if (j.contains("instrument")) {
        const std::string name = j.at("instrument").get<std::string>();
        const auto it = d.instruments.find(name);
        if (it == d.instruments.end()) Fail(d.name, "unknown instrument \"" + name + "\"");
        return it->second;
    }
    if (j.contains("voices")) return ParseInstrument(j.at("voices"), d.name);
    if (j.contains("voice")) return ParseInstrument(j.at("voice"), d.name);
    Fail(d.name, "a layer needs an instrument, a voice or voices");
}

SoundLayer ParseLayer(const json& j, const SoundDescription& d) {
    SoundLayer layer;
    layer.voices = LayerVoices(j, d);
    layer.start = std::max(0.0, Number(j, "start", 0, d.name));
    layer.length = std::max(0.001, Number(j, "length", layer.length, d.name));
    // The default is the length just clamped, so the notes follow one another end to end unless a
    // step is given. This line must stay after the one that sets the length.
    layer.step = std::max(0.0, Number(j, "step", layer.length, d.name));
    layer.velocity = Number(j, "velocity", 1, d.name);
    layer.whole = j.value("whole", false);
    if (j.contains("notes")) {
        for (const json& n : j.at("notes")) layer.freqs.push_back(ParseNote(n, d.name));
    } else if (j.contains("note")) {
        layer.freqs.push_back(ParseNote(j.at("note"), d.name));
    } else if (j.contains("freq")) {
        layer.freqs.push_back(std::max(1.0, Number(j, "freq", 440, d.name)));
    } else {
        layer.freqs.push_back(440.0);  // fixed-pitch voices ignore it
    }
    // Depends on FromJson having read the loop flag before it parses the layers.
    if (layer.whole && !d.loop) Fail(d.name, "only a loop can have a whole layer");
    // This counts one step per note, although the last note starts one step earlier, so it errs on
    // the long side: four notes with step 0.1 and length 0.1 give 0.5 s, while the last is held
    // until 0.4 s. Envelope releases are not counted.
    const double end = layer.start + layer.step * static_cast<double>(layer.freqs.size()) + layer.length;
    if (end > kMaxSeconds) Fail(d.name, "a layer runs past " + std::to_string(static_cast<int>(kMaxSeconds)) + " s");
    return layer;
}

// A step is one of four fixed marks, or notes joined by plus signs: "C4+E4" splits into C4 and E4,
// each of which must be a note. "C4++E4" fails on the empty part in the middle.
bool ValidToken(const std::string& token) {
    if (token == "." || token == "-" || token == "x" || token == "X") return true;
    std::stringstream chord(token);
    std::string note;
    bool any = false;
    while (std::getline(chord, note, '+')) {
        if (!SoundDescription::NoteFrequency(note)) return false;
        any = true;
    }
    return any;
}

std::vector<std::string> PatternTokens(const std::string& text, const std::string& sound) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // Bar lines are for the reader of the file: they are dropped, and their position is not
        // checked. "C4 . | - x" gives four steps.
        if (token == "|") continue;
        if (!ValidToken(token)) Fail(sound, "bad step \"" + token + "\"");
        tokens.push_back(token);
    }
    return tokens;
}

Song ParseSong(const json& j, const SoundDescription& d) {
    Song song;
    song.tempo = Number(j, "tempo", song.tempo, d.name);
    // Clamped as a double first, because converting a value that does not fit an int is undefined.
    // The lower bound is 0 and not 1 so that 0 or a fraction such as 0.5, which truncates to 0,
    // still reaches the check below and is reported.
    song.beatsPerBar = static_cast<int>(std::clamp(Number(j, "beatsPerBar", song.beatsPerBar, d.name), 0.0, 64.0));
    song.stepsPerBeat = static_cast<int>(std::clamp(Number(j, "stepsPerBeat", song.stepsPerBeat, d.name), 0.0, 64.0));
    song.swing = std::clamp(Number(j, "swing", 0, d.name), 0.0, 0.5);
    if (song.tempo < 20 || song.tempo > 400) Fail(d.name, "tempo must be 20..400");
    // StepSeconds divides by the tempo and the steps per beat, and the pattern check takes a
    // remainder by the steps in a bar, so none of them may be zero from here on.
    if (song.beatsPerBar < 1 || song.stepsPerBeat < 1) Fail(d.name, "bars need beats and steps");
    std::map<std::string, std::vector<std::string>> patterns;
    const std::size_t barSteps = static_cast<std::size_t>(song.beatsPerBar * song.stepsPerBeat);
    for (const auto& [name, text] : j.at("patterns").items()) {
        patterns[name] = PatternTokens(text.get<std::string>(), d.name);
        // With 4 beats of 4 steps a bar has 16 steps: a pattern of 32 passes, one of 20 fails.
        // Whole bars keep every pattern laid after this one starting on a bar line.
        if (patterns[name].empty() || patterns[name].size() % barSteps != 0) {
            Fail(d.name, "pattern \"" + name + "\" has " + std::to_string(patterns[name].size()) +
                             " steps, not whole bars of " + std::to_string(barSteps));
        }
    }
    for (const json& t : j.at("tracks")) {
        SongTrack track;
        track.instrument = t.at("instrument").get<std::string>();
        // The track stores only the name, so this check is what lets a later lookup in the
        // instruments count on finding it.
        if (!d.instruments.contains(track.instrument)) Fail(d.name, "unknown instrument \"" + track.instrument + "\"");
        track.velocity = Number(t, "velocity", 1, d.name);
        track.gate = std::clamp(Number(t, "gate", track.gate, d.name), 0.05, 1.0);
        for (const json& p : t.at("patterns")) {
            const auto it = patterns.find(p.get<std::string>());
            if (it == patterns.end()) Fail(d.name, "unknown pattern \"" + p.get<std::string>() + "\"");
            // Pattern names are resolved here and not kept in the song: a track listing a 16-step
            // pattern twice ends up with 32 tokens of its own.
            track.tokens.insert(track.tokens.end(), it->second.begin(), it->second.end());
        }
        if (track.tokens.empty()) Fail(d.name, "track of " + track.instrument + " has no patterns");
        song.tracks.push_back(std::move(track));
    }
    if (song.tracks.empty()) Fail(d.name, "a song needs tracks");
    // At tempo 120 with 4 steps per beat a step lasts 60 / 120 / 4 = 0.125 s, so 2400 steps,
    // exactly 300 s, still pass.
    if (song.Steps() * song.StepSeconds() > kMaxSeconds) Fail(d.name, "the song is longer than 300 s");
    for (const SongTrack& t : song.tracks) {
        // Steps() is the longest track's length, known only once all tracks are in, so this needs
        // a second pass. A shorter track is refused, not padded.
        if (static_cast<int>(t.tokens.size()) != song.Steps()) Fail(d.name, "every track must be as long as the song");
    }
    return song;
}

} // namespace

int Song::Steps() const {
    std::size_t steps = 0;
    for (const SongTrack& t : tracks) steps = std::max(steps, t.tokens.size());
    return static_cast<int>(steps);
}

// Accepts a capital letter A to G, at most one accidental and a single octave digit 0 to 8, with
// nothing after it. The letter's semitone and the octave give a MIDI number, which is turned into
// equal-tempered Hz: A4 is (4 + 1) * 12 + 9 = 69, hence 440.
std::optional<double> SoundDescription::NoteFrequency(std::string_view note) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = kSemitone[note[0] - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') { ++semitone; ++i; }
    else if (note[i] == 'b') { --semitone; ++i; }
    // The length test comes first because after an accidental i may already be at the end, as in
    // "A#". It also refuses trailing characters and a second accidental.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
    const int octave = note[i] - '0';
    // The accidental is added after the octave, so it may cross into the neighbouring one: Cb4
    // gives 59, the same as B3, and B#4 gives 72, the same as C5.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SoundDescription SoundDescription::FromJson(const std::string& name, const nlohmann::json& j) {
    SoundDescription d;
    d.name = name;
    try {
        if (!j.is_object()) Fail(name, "the description must be an object");
        d.loop = j.value("loop", false);
        d.peak = std::clamp(Number(j, "peak", d.peak, name), 0.01, 0.99);
        d.length = std::max(0.0, Number(j, "length", 0, name));
        // The -14 is never used, since the key is known to be there. Without the key the optional
        // stays empty, and that absence is what selects scaling to the peak.
        if (j.contains("loudness")) d.loudness = std::clamp(Number(j, "loudness", -14, name), -40.0, -6.0);
        if (j.contains("steps")) {
            for (const json& s : j.at("steps")) d.steps.push_back(std::clamp(s.get<double>(), -24.0, 24.0));
        }
        if (d.length > kMaxSeconds) Fail(name, "the loop is longer than 300 s");
        if (j.contains("instruments")) {
            // Must come before the layers and the song, which look their instruments up in this
            // map.
            for (const auto& [iname, ij] : j.at("instruments").items()) d.instruments[iname] = ParseInstrument(ij, name);
        }
        if (j.contains("layers")) {
            for (const json& l : j.at("layers")) d.layers.push_back(ParseLayer(l, d));
        }
        if (j.contains("song")) d.song = ParseSong(j.at("song"), d);
    } catch (const nlohmann::json::exception& e) {
        Fail(name, std::string("malformed description (") + e.what() + ")");
    }
    // An empty "layers" array counts as no layers, so it is refused here too unless there is a
    // song.
    if (d.layers.empty() && !d.song) Fail(name, "nothing to play: no layers and no song");
    if (d.loop && !d.song && d.length <= 0) Fail(name, "a layered loop needs a length");
    return d;
}

// Works on a full copy, so the original is untouched. With steps {0, 2, 4}, step 2 of "coin" is
// named "coin_2", and a voice already transposed by -12 ends at -8. Step 0 or an index past the
// list gives an unchanged copy under the old name, not an error, so callers must check the range
// themselves.
SoundDescription SoundDescription::Step(std::size_t k) const {
    SoundDescription step = *this;
    if (k == 0 || k >= steps.size()) return step;
    step.name = name + "_" + std::to_string(k);
    // The copy is one finished pitch and has no steps of its own. The lambda below still reads the
    // original's list, which this does not touch.
    step.steps.clear();
    auto transpose = [&](Instrument& voices) {
        for (VoiceShape& v : voices) v.transpose += steps[k];
    };
    // Both loops are needed: song tracks reach their voices through the instruments, while layers
    // hold copies. As the copies are separate, each voice is shifted just once.
    for (auto& [n, voices] : step.instruments) transpose(voices);
    for (SoundLayer& layer : step.layers) transpose(layer.voices);
    return step;
}

SoundDescription SoundDescription::Load(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    std::ifstream in(file);
    if (!in) Fail(name, "cannot read " + file.string());
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        Fail(name, std::string("not valid JSON (") + e.what() + ")");
    }
    return FromJson(name, j);
}

} // namespace brivex
