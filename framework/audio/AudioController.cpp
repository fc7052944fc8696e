/*
 * Creates and destroys sound sources as scene nodes, and finds effects and loops by node name.
 * Music has one lasting source, while each effect or loop gets a child node that is destroyed when
 * it is removed. On start the saved volumes are pushed into the audio system's properties, and
 * each update sweeps the effects but not the loops.
 */
#include "framework/audio/AudioController.h"

#include "framework/audio/IAudioSystem.h"
#include "framework/save/SaveDataClass.h"

#include <algorithm>

namespace VaskFramework {

void AudioController::OnCreate()
{
    BGM = node->AddChild("BGM_NODE")->Add<SoundSource>();
    AMB = Voices(node->AddChild("AMB_NODE"));
    SFX = Voices(node->AddChild("SFX_NODE"));
}

void AudioController::OnStart()
{
    Audio().GetSFXVolume().SetValue(SaveData().sfxVolume);
    Audio().GetAMBVolume().SetValue(SaveData().sfxVolume);
    Audio().GetBGMVolume().SetValue(SaveData().bgmVolume);
}

Ref<SoundSource> AudioController::Voices::Add(std::shared_ptr<Clip> clip, Callback<> onEnd)
{
    // The name is read before the clip is moved away on the next line, and it is what Has and
    // RemoveFirst search by.
    const auto source = parent->AddChild(clip->Name())->Add<SoundSource>();
    source->SetClip(std::move(clip));
    voices.push_back({source, std::move(onEnd)});
    return source;
}

bool AudioController::Voices::Has(std::string_view name) const
{
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source->node->name == name; });
}

void AudioController::Voices::ForEach(const std::function<void(SoundSource&)>& visit) const
{
    for (const Voice& voice : voices)
        visit(*voice.source);
}

void AudioController::Voices::RemoveFirst(std::string_view name)
{
    const auto found =
        std::ranges::find_if(voices, [&](const Voice& voice) { return voice.source->node->name == name; });
    if (found == voices.end())
        return;
    found->source->node->DestroyNow();
    voices.erase(found);
}

void AudioController::Voices::RemoveAll()
{
    // The list is emptied before the nodes go, and the end callbacks are dropped without being
    // run.
    for (const Voice& voice : std::exchange(voices, {}))
        voice.source->node->DestroyNow();
}

void AudioController::Voices::Sweep()
{
    // Callbacks wait until the list is settled, because one may start another effect: Add would
    // then grow `voices` during the loop and invalidate it.
    std::vector<Callback<>> waiting;
    for (const Voice& voice : voices) {
        if (voice.source->IsStopped()) {
            waiting.push_back(voice.onEnd);
            voice.source->node->DestroyNow();
        }
    }
    // Destroying a node empties the references to its source, which is how the finished voices are
    // told apart here.
    std::erase_if(voices, [](const Voice& voice) { return !voice.source; });
    for (const Callback<>& onEnd : waiting)
        onEnd();
}

} // namespace VaskFramework
