/*
 * Flattens a description into a list of timed notes, layers and song apart. Each event points at
 * voices inside the description, so the description must outlive the list and stay unchanged.
 */
#include "platform/audio/Sequencer.h"

#include <sstream>

namespace brivex {
namespace {
constexpr double kSoftHit = 0.6;  // "x" against an accented "X"
} // namespace

std::vector<NoteEvent> Sequencer::LayerNotes(const SoundDescription& description) {
    std::vector<NoteEvent> notes;
    for (const SoundLayer& layer : description.layers) {
        // Whole layers are left out, as they have no timed notes.
        if (layer.whole) continue;
        for (std::size_t k = 0; k < layer.freqs.size(); ++k) {
            notes.push_back({&layer.voices, layer.start + static_cast<double>(k) * layer.step, layer.length,
                             layer.freqs[k], layer.velocity});
        }
    }
    return notes;
}

std::vector<NoteEvent> Sequencer::SongNotes(const SoundDescription& description) {
    std::vector<NoteEvent> notes;
    if (!description.song) return notes;
    for (const SongTrack& track : description.song->tracks) {
        AddTrackNotes(*description.song, track, description.instruments.at(track.instrument), notes);
    }
    return notes;
}

void Sequencer::AddTrackNotes(const Song& song, const SongTrack& track, const Instrument& instrument,
                              std::vector<NoteEvent>& notes) {
    const double stepSeconds = song.StepSeconds();
    const auto& tokens = track.tokens;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "." || token == "-") continue;
        // Counts the "-" steps right after this one, which lengthen the note.
        std::size_t tied = 0;
        while (i + 1 + tied < tokens.size() && tokens[i + 1 + tied] == "-") ++tied;
        // At 120 bpm with 4 steps per beat a step is 0.125 s; with swing 0.5, step 1 starts at
        // 0.1875 s instead of 0.125.
        const double start = (static_cast<double>(i) + (i % 2 == 1 ? song.swing : 0.0)) * stepSeconds;
        // With gate 0.85, a note and two ties last 2.85 steps.
        const double hold = (static_cast<double>(tied) + track.gate) * stepSeconds;
        if (token == "x" || token == "X") {
            notes.push_back({&instrument, start, hold, 440.0, track.velocity * (token == "X" ? 1.0 : kSoftHit)});
            continue;
        }
        std::stringstream chord(token);
        std::string note;
        while (std::getline(chord, note, '+')) {
            // Dereferenced unchecked: ParseSong lets through only tokens whose notes have a
            // frequency.
            notes.push_back({&instrument, start, hold, *SoundDescription::NoteFrequency(note), track.velocity});
        }
    }
}

} // namespace brivex
