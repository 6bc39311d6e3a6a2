#pragma once
// A sound or a piece of music as data, read from a JSON file in assets/audio (the file's stem is
// the sound's name). A sound is made of voices (how an instrument sounds: oscillator, envelope,
// pitch slide, wobble, filter), timed layers that play them (effects), and optionally a song
// (tempo and patterns of notes per track) for music and jingles. Looping sounds join their end
// to their start; layers marked "whole" hum for the whole loop.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brivex {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct EnvelopeShape {
    double attack = 0.005;  // seconds
    double decay = 0.05;    // seconds
    double sustain = 0.7;   // level 0..1 while the note is held
    double release = 0.05;  // seconds after the note lets go
};

struct FilterShape {
    FilterType type = FilterType::None;
    double cutoff = 1000;   // Hz at the note's start
    double cutoffEnd = 0;   // Hz at the note's end; 0 keeps the cutoff
    double resonance = 0;   // 0 (one-pole, gentle) .. 1 (ringing)
};

struct Modulation {
    double rate = 0;   // Hz
    double depth = 0;  // semitones for vibrato, 0..1 for tremolo
};

struct VoiceShape {
    Waveform wave = Waveform::Sine;
    double duty = 0.5;       // square pulse width
    double gain = 1;
    double pan = 0;          // -1 left .. 1 right
    double transpose = 0;    // semitones from the played note
    double detune = 0;       // cents
    double freq = 0;         // fixed pitch in Hz (drums); 0 follows the note
    EnvelopeShape envelope;
    double slide = 0;        // semitones the pitch travels over slideTime
    double slideTime = 0;    // seconds; 0 slides over the whole note
    double slideShape = 1;   // 1 even, larger drops fast then settles (kicks)
    Modulation vibrato;
    Modulation tremolo;
    FilterShape filter;
    double drive = 0;        // soft saturation amount, 0 = clean
};

using Instrument = std::vector<VoiceShape>;

struct SoundLayer {
    Instrument voices;
    double start = 0;            // seconds
    double length = 0.1;         // seconds each note is held
    std::vector<double> freqs;   // one note, or an arpeggio played every `step` seconds
    double step = 0;
    double velocity = 1;
    bool whole = false;          // loops only: hums for the whole loop without a seam
};

struct SongTrack {
    std::string instrument;
    double velocity = 1;
    double gate = 0.85;          // share of its steps a note is held
    std::vector<std::string> tokens;  // every step of the track, patterns laid end to end
};

struct Song {
    double tempo = 120;          // beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    double swing = 0;            // 0..0.5 of a step, delays every second step
    std::vector<SongTrack> tracks;

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    int Steps() const;           // steps of the longest track
};

class SoundDescription {
public:
    std::string name;
    bool loop = false;
    double peak = 0.8;           // the rendered sound is scaled to this peak (full scale = 1)
    // Mastered to this loudness (LUFS) instead, `peak` then the ceiling a limiter holds it under.
    std::optional<double> loudness;
    // Pitches, in semitones, of the sound's steps: step k (k >= 1) is rendered as "<name>_<k>"
    // (coins rising through a streak); step 0 is the sound itself.
    std::vector<double> steps;
    double length = 0;           // loop length in seconds for layered loops; songs use their bars
    std::map<std::string, Instrument> instruments;
    std::vector<SoundLayer> layers;
    std::optional<Song> song;

    // Throws std::runtime_error naming the sound and what is wrong.
    static SoundDescription FromJson(const std::string& name, const nlohmann::json& json);
    static SoundDescription Load(const std::filesystem::path& file);
    // Step k of the sound: every voice transposed by steps[k], named "<name>_<k>".
    SoundDescription Step(std::size_t k) const;

    // "A4" = 440 Hz, "C#5", "Eb3"; nullopt for anything else.
    static std::optional<double> NoteFrequency(std::string_view note);
};

} // namespace brivex
