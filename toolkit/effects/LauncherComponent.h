#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace game {

/// Lets short-lived pictures drift down and vanish: continuously while it runs, or as a counted burst.
class LauncherComponent : public Controller {
public:
    /// Each new picture is one of these, at random.
    std::vector<SpritePtr> sprites;
    /// Seconds that a picture lives.
    float lifeTime = 5;
    /// Children kept at least while it runs.
    int createCount = 20;
    /// Children above which it makes no more.
    int maxCount = 500;
    /// Lowest and highest anchored x and y of a new picture.
    Vec2 posXRange, posYRange;
    Color dyeing;

    void Run() { isRunning = true; }
    /// Stops the continuous flow, and makes `count` pictures over `time` seconds.
    void Pause(int count, float time);
    /// Stops, and clears away every picture at once.
    void Stop();

    int LiveCount() const { return static_cast<int>(creations.size()); }
    void Describe(Fields& fields) override;

protected:
    void OnPhysicsStep() override;

private:
    struct SCreation {
        Ref<Node> creation;
        /// Seconds.
        float time = 0;
    };

    Ref<Node> Create();
    /// Hides the picture at that place in the list, and drops it.
    void Destroy(int index);
    Routine OnPause(int count, float time);

    bool isRunning = false;
    /// Drift a physics step, in hundredths of a unit.
    Vec2 direction{0, -2};
    std::vector<SCreation> creations;
};

} // namespace game
