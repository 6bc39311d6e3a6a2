#pragma once
// Turns a description's layers and song into the notes to render: which instrument, when, how
// long it is held, at what pitch and velocity.
#include <vector>

#include "platform/audio/SoundDescription.h"

namespace brivex {

struct NoteEvent {
    const Instrument* instrument = nullptr;
    double start = 0;    // seconds
    double hold = 0;     // seconds
    double freq = 440;   // Hz
    double velocity = 1;
};

class Sequencer {
public:
    static std::vector<NoteEvent> LayerNotes(const SoundDescription& description);
    static std::vector<NoteEvent> SongNotes(const SoundDescription& description);

private:
    static void AddTrackNotes(const Song& song, const SongTrack& track, const Instrument& instrument,
                              std::vector<NoteEvent>& notes);
};

} // namespace brivex
