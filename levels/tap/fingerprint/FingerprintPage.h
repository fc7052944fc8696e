#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Image;
class Skeleton;
class TrackEntry;
} // namespace engine

namespace game {

/// A treasure chest shut with a fingerprint padlock. A finger held on the reader runs the scan; once it is through, the
/// padlock's body lights up from the bottom and then its shackle, which springs open when it is full. Let go, the
/// light drains away and the scan runs back.
class FingerprintPage : public UILevel {
public:
    Ref<Skeleton> sg;
    Ref<TrackEntry> sgCurrent;
    Ref<Image> lockImg;
    Ref<Image> lockHeadImg;
    bool isDown = false;
    bool isWin = false;
    float sharpness = 0.1f;

    /// On the print: takes the finger's press and release.
    class FingerprintMono : public Controller, public ColliderPointerHandler {
    public:
        Ref<FingerprintPage> page;

        /// Raises the page's sharpness from 0.1 to 1 over the first three seconds of a hold.
        Routine SharpnessCoroutine();

    private:
        void OnCreate() override;
        void OnColliderPress(const PointerEvent& event) override;
        void OnColliderRelease(const PointerEvent& event) override;
    };

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Open();
};

} // namespace game
