#pragma once

#include "engine/ui/Text.h"
#include "framework/Framework.h"

namespace game {

/// A rolling number: its children "Text1" and "Text2" take turns to slide down through the window.
class CountComponent : public Component {
public:
    /// The step of every roll; negative to count down.
    float offset = 1;
    float StartValue = 0;
    float EndValue = unbounded;
    float moveTime = 0.2f;
    /// Whether it stays between the start and the end value.
    bool Range = false;

    void Add();
    /// The same as Add: the sign of `offset` gives the direction.
    void Minus() { Add(); }
    void ReStart();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static constexpr float unbounded = 2147483648.f;

    void Roll(Ref<Text> text);

    Ref<Text> text1, text2;
    float min = -unbounded;
    float max = unbounded;
    /// The value on the text that waits above the window.
    float curValue = 0;
};

} // namespace game
