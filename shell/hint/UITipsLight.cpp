#include "shell/hint/UITipsLight.h"

#include "engine/effects/Line.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "shell/video/VideoRequest.h"

namespace game {
namespace {

constexpr float cordDepth = -0.5f;

} // namespace

REGISTER_COMPONENT(UITipsLight);

void UITipsLight::OnStart()
{
    const Ref<Button> lightBtn = node->GetInSubtree<Button>().at(0);
    lr = node->GetInSubtree<Line>().at(0);
    head = node->Find("Head");
    bulb = lightBtn->node;
    lightBtn->onClick.Add(this, [this] { RequestVideo(VideoKind::Hint, onPaid); });
    node->Get<Animator>()->Queue("Swing", true);
    Audio().PlayEFF("UItishi");
}

void UITipsLight::OnLateUpdate()
{
    lr->points = {Vec3(Vec2(head->Position()), cordDepth), Vec3(Vec2(bulb->Position()), cordDepth)};
}

} // namespace game
