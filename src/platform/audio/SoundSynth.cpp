/*
 * Turns a description into interleaved 16-bit samples. Render works out the loop length, Mix adds
 * the voices up in doubles, FoldTail wraps what rings past the loop's end, and ToPcm scales the
 * result. The loop length in frames goes through the first three steps, and 0 there means a sound
 * that plays once and keeps its full tail.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/Sequencer.h"

namespace brivex {
namespace {

uint32_t NameSeed(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::ceil(seconds * SoundSynth::kRate)); }

} // namespace

std::size_t SoundSynth::LoopFrames(const SoundDescription& d) {
    if (!d.loop) return 0;
    if (d.song) return ToFrames(d.song->Steps() * d.song->StepSeconds());
    return ToFrames(d.length);
}

StereoBuffer SoundSynth::Mix(const SoundDescription& d, std::size_t loopFrames) {
    std::vector<NoteEvent> notes = Sequencer::LayerNotes(d);
    const std::vector<NoteEvent> songNotes = Sequencer::SongNotes(d);
    notes.insert(notes.end(), songNotes.begin(), songNotes.end());

    // Starting from the loop length leaves room for whole-loop voices even when there are no
    // notes. The extra frame is needed because RenderNote rounds a note's start and its length up
    // separately, which can reach one frame past their rounded sum.
    std::size_t frames = loopFrames;
    for (const NoteEvent& n : notes) {
        for (const VoiceShape& v : *n.instrument) frames = std::max(frames, ToFrames(n.start + SynthVoice::NoteSeconds(v, n.hold)) + 1);
    }
    StereoBuffer buffer;
    buffer.Resize(frames);

    // The voices get different seeds, seed + 7919 for the first and seed + 15838 for the second,
    // so their noise is not identical. The index follows the order of notes and layers, so
    // reordering them changes the rendered samples.
    const uint32_t seed = NameSeed(d.name);
    uint32_t index = 0;
    for (const NoteEvent& n : notes) {
        for (const VoiceShape& v : *n.instrument) {
            SynthVoice(v, kRate, seed + 7919u * ++index).RenderNote(n.freq, n.hold, n.velocity, ToFrames(n.start), buffer);
        }
    }
    for (const SoundLayer& layer : d.layers) {
        if (!layer.whole) continue;
        for (const VoiceShape& v : layer.voices) {
            SynthVoice(v, kRate, seed + 7919u * ++index).RenderWhole(layer.freqs.front(), layer.velocity, loopFrames, buffer);
        }
    }
    return buffer;
}

void SoundSynth::FoldTail(StereoBuffer& buffer, std::size_t loopFrames) {
    // Notes that ring past the end of the loop sound again at its start, as they would on the
    // next time round, so the seam is as smooth as any other moment of the loop.
    for (std::size_t i = loopFrames; i < buffer.Frames(); ++i) {
        // With a loop of 100 frames, frame 250 is added to frame 50, so a tail longer than the
        // loop wraps more than once. A loop length of 0 would divide by zero, hence the test in
        // Render.
        buffer.left[i % loopFrames] += buffer.left[i];
        buffer.right[i % loopFrames] += buffer.right[i];
    }
    buffer.Resize(loopFrames);
}

std::vector<int16_t> SoundSynth::ToPcm(const StereoBuffer& buffer, double peak) {
    double loudest = 0;
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        loudest = std::max({loudest, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
    }
    // One scale serves both channels, which keeps the stereo balance. With a peak of 0.5 and a
    // loudest sample of 2.0 the scale is 8191.75, and that sample becomes 16384. Silence takes 0
    // instead of dividing by zero.
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<int16_t> pcm(buffer.Frames() * kChannels);
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        pcm[2 * i] = static_cast<int16_t>(std::lround(std::clamp(buffer.left[i] * scale, -32767.0, 32767.0)));
        pcm[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(buffer.right[i] * scale, -32767.0, 32767.0)));
    }
    return pcm;
}

AudioClip SoundSynth::Render(const SoundDescription& d) {
    const std::size_t loopFrames = LoopFrames(d);
    StereoBuffer buffer = Mix(d, loopFrames);
    // Folding comes before ToPcm because the added tail can raise the loudest sample, which the
    // scaling has to measure.
    if (loopFrames > 0) FoldTail(buffer, loopFrames);
    return AudioClip(d.name, ToPcm(buffer, d.peak), kChannels, kRate);
}

AudioClip SoundSynth::RenderFile(const std::filesystem::path& file) { return Render(SoundDescription::Load(file)); }

} // namespace brivex
