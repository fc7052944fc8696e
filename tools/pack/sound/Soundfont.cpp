/*
 * Plays a list of notes through FluidSynth and returns them as one channel. Perform turns notes
 * into key strokes and releases sorted by time, and alternates between rendering up to an event
 * and applying it. Each call builds its own synthesiser, so no sound carries over from one part to
 * the next.
 */
#include "tools/pack/sound/Soundfont.h"

#include "tools/pack/sound/Words.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace pack::sound {
namespace {

// General MIDI programs, counted from 0.
constexpr std::pair<std::string_view, int> instruments[] = {
    {"piano", 0},     {"epiano", 4},     {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12},  {"xylophone", 13}, {"accordion", 21}, {"harmonica", 22},   {"guitar", 24},   {"jazzguitar", 26},
    {"bass", 32},     {"cello", 42},     {"pizzicato", 45}, {"harp", 46},        {"strings", 49},  {"choir", 52},
    {"trumpet", 56},  {"tuba", 58},      {"oboe", 68},      {"bassoon", 70},     {"clarinet", 71}, {"flute", 73},
    {"panflute", 75}, {"ocarina", 79},   {"pad", 89},       {"zither", 107},     {"kalimba", 108}, {"steeldrum", 114},
};

constexpr double longestRelease = 4;

/// A synthesiser with one instrument loaded.
class Synthesiser {
public:
    explicit Synthesiser(int instrument)
    {
        // FluidSynth's first start-up fills global tables unguarded.
        static std::mutex startUp;
        std::unique_lock lock(startUp);
        // The settings come before the synthesiser, which reads them when it is created.
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        synth.reset(new_fluid_synth(settings.get()));
        const int font = fluid_synth_sfload(synth.get(), TOVEL_SOUNDFONT, false);
        // The lock covers start-up and loading; it is released before the check, and rendering
        // runs without it.
        lock.unlock();
        if (font == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, font, 0, instrument) == FLUID_FAILED)
            throw Mistake("cannot load the soundfont " TOVEL_SOUNDFONT);
    }

    /// A velocity of 0 lets the key go.
    void Press(int key, int velocity) { fluid_synth_noteon(synth.get(), 0, key, velocity); }
    bool IsSounding() const { return fluid_synth_get_active_voice_count(synth.get()) > 0; }

    // `end` counts from the beginning of `out` and must not lie before its present size. Left and
    // right are added into the one channel.
    void RenderUntil(size_t end, Signal& out)
    {
        const size_t start = out.size();
        Signal left(end - start), right(end - start);
        fluid_synth_write_float(synth.get(), left.size(), left.data(), 0, 1, right.data(), 0, 1);
        Mix(out, left, 1, start);
        Mix(out, right, 1, start);
    }

private:
    // Declared before `synth` so that it is destroyed after it, as the synthesiser still refers to
    // its settings.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

} // namespace

int Instrument(std::string_view name)
{
    for (const auto& [known, program] : instruments)
        if (known == name)
            return program;
    return -1;
}

Signal Perform(int instrument, const std::vector<Note>& notes)
{
    // The order of the fields is the sorting order. At the same sample a velocity of 0 comes
    // first, so a repeated key is let go before it is struck again; the other way round, the
    // release would hit the new note.
    struct Event {
        size_t sample;
        int velocity, key;
        auto operator<=>(const Event&) const = default;
    };
    std::vector<Event> events;
    // Keys must be 0 to 127, velocities above 0, and lengths at least a sample, so that each
    // stroke comes before its release.
    for (const Note& note : notes) {
        events.push_back({Samples(note.start), note.velocity, note.key});
        events.push_back({Samples(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);

    Synthesiser synthesiser(instrument);
    Signal out;
    int held[128] = {}; // A key struck again while it rings is let go only by its last note.
    for (const Event& event : events) {
        synthesiser.RenderUntil(event.sample, out);
        // With one key held from 0 to 2 s and again from 1 to 3 s, the release at 2 s lowers the
        // count from 2 to 1 and is skipped; the one at 3 s lets go.
        held[event.key] += event.velocity > 0 ? 1 : -1;
        if (event.velocity > 0 || held[event.key] == 0)
            synthesiser.Press(event.key, event.velocity);
    }
    // Bounds the tail, as an instrument may ring on for long after its last release.
    const size_t limit = out.size() + Samples(longestRelease);
    while (synthesiser.IsSounding() && out.size() < limit)
        synthesiser.RenderUntil(out.size() + Samples(0.05), out);
    return out;
}

} // namespace pack::sound
