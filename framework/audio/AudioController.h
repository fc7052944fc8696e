#pragma once

#include "engine/audio/SoundSource.h"
#include "framework/core/Controller.h"

namespace VaskFramework {

/// Owns the sound sources: one for the music, and one on a node of its own for each effect and loop.
class AudioController : public Controller {
public:
    /// The sources of one kind, oldest first. Each goes by the name of its clip.
    class Voices {
    public:
        explicit Voices(Ref<Node> parent = {}) : parent(parent) {}

        /// The new source is not playing yet.
        Ref<SoundSource> Add(std::shared_ptr<Clip> clip, Callback<> onEnd = {});
        bool Has(std::string_view name) const;
        void ForEach(const std::function<void(SoundSource&)>& visit) const;
        void RemoveFirst(std::string_view name);
        void RemoveAll();
        /// Removes those that have played out, then tells whoever waits for them.
        void Sweep();

    private:
        struct Voice {
            Ref<SoundSource> source;
            Callback<> onEnd;
        };

        Ref<Node> parent;
        std::vector<Voice> voices;
    };

    Ref<SoundSource> BGM;
    Voices AMB, SFX;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { SFX.Sweep(); }
};

} // namespace VaskFramework
