#pragma once

#include "engine/ui/Text.h"
#include "framework/Framework.h"

namespace game {

/// Makes the characters of its node's text hop one after another, in waves, while it is enabled.
class DynamicFont : public Controller {
public:
    /// Seconds of each half of a hop.
    float charAnimTime = 0.3f;
    /// Seconds between the starts of neighbouring characters.
    float stringAnimSpeed = 0.05f;
    /// Units that a character moves each frame of its hop.
    float floatRange = 1.8f;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { text = node->Get<Text>(); }
    void OnEnable() override { Start(waveName, Wave()); }
    void OnDisable() override { Stop(waveName); }

private:
    static constexpr const char* waveName = "Wave";

    Routine Wave();
    Routine Hop(int character);
    void Lift(int character, float amount);

    Ref<Text> text;
};

} // namespace game
