#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

class MilkyTeaStrawController;

/// A cup of milky tea on a shop counter, and a gauge whose pointer runs up and down: a tap stops it. Inside the green
/// band the straw stabs through the sealed film and the level is won; outside it bends on the film and springs back.
class MilkyTeaPage : public UILevel, public PressHandler {
public:
    float moveTime = 1;
    Ref<Node> pointerRT;
    Ref<Node> progressRT;
    Ref<Node> greenAreaRT;
    float maxAnchorY = 0;
    float minAnchorY = 0;
    Ref<MilkyTeaStrawController> strawController;
    bool isStop = false;
    bool isAnim = false;

    void pointerMoving();
    void ContinuePointer();

    /// On the pointer: hands a tap on to the straw, with whether the pointer lay inside the band.
    class PointerMono : public Component {
    public:
        Ref<MilkyTeaPage> page;
        Ref<Node> rt;
        bool isEnter = false;

    private:
        void OnUpdate() override;
    };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
};

/// The straw over the cup: the winning stab, or a fall on the film that bends it.
class MilkyTeaStrawController : public Controller, public ContactHandler2D {
public:
    SpritePtr okSpr;
    SpritePtr faliedSpr;
    Ref<Image> img;
    Ref<MilkyTeaPage> page;
    Ref<Node> rt;
    Vec2 originAnchor;
    bool isFailed = true;
    bool isTrigger = false;

    void MoveToWin();
    void MoveToFailed();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void Show(const SpritePtr& sprite);
    Routine FailedCoroutine();
};

} // namespace game
