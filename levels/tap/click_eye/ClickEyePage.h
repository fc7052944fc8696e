#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

class ClickEyeController;

/// A nursery wall of twenty baby portraits, each peeking at a neighbour. The player taps one and then always the one
/// the last looks at; a wrong one clears the chain. With all twenty chained, a flash takes a photo of the wall.
class ClickEyePage : public UILevel {
public:
    Ref<Node> photo;
    Ref<RawImage> photoMain;
    Ref<Image> lightImg;
    std::vector<Ref<ClickEyeController>> pictures;
    Ref<ClickEyeController> nextPicture;
    bool willWin = false;

    void AddPicture(Ref<ClickEyeController> picture);
    void PictureError();

private:
    void OnCreate() override;
    Routine FlashCoroutine();
    Routine ScreenShotCorutine();
};

/// One portrait: its eyes and head turn towards `nextPicture`, and its "OK" mark shows while it is chained.
class ClickEyeController : public Controller, public ClickHandler {
public:
    Ref<ClickEyeController> nextPicture;
    bool isClicked = false;
    Ref<ClickEyePage> page;

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

} // namespace game
