#include "levels/tap/water_pipe/UIWaterPipePage.h"

#include <charconv>

#include "engine/core/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/rotators/TapTurn.h"

namespace game {
namespace {

const std::string straightName = "Vertical";
constexpr float turnSeconds = 0.3f;
constexpr float streamSeconds = 0.5f;
constexpr float poolSeconds = 5;

} // namespace

REGISTER_COMPONENT(UIWaterPipePage);
REGISTER_COMPONENT(waterpipeController);

void UIWaterPipePage::OnCreate()
{
    waterpipeNode = node->Find("waterpipeNode");
    water_Vert_Rect = waterpipeNode->Find("6-2/water");
    water_Hori_Rect = node->Find("tank/water");
    fish = node->Find("fish");
    const auto pieces = waterpipeNode->GetInChildren<waterpipeController>();
    const std::vector<int> turns = TapTurn::Scramble(static_cast<int>(pieces.size()), 4);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->node->SetAngle(static_cast<float>(turns[i] * TapTurn::quarterTurn), Space::Local);
}

void UIWaterPipePage::OnUpdate()
{
    if (IsDeveloperKeyDown(Key::Tab))
        CheckWin();
}

void UIWaterPipePage::CheckWin()
{
    if (willWin)
        return;
    for (const Ref<Node>& child : waterpipeNode->Children()) {
        const auto piece = child->Get<waterpipeController>();
        if (piece && !piece->IsOk())
            return;
    }
    Start(ReadyWin());
}

Routine UIWaterPipePage::ReadyWin()
{
    willWin = true;
    Audio().PlayAMB("shuixunhuan");
    co_await water_Vert_Rect->ResizeTo({water_Vert_Rect->Size().x, Screen::height}, streamSeconds);
    fish->Get<Skeleton>()->Play("swim", true);
    // The tank clips the pool, which rises evenly as the stream pours.
    co_await water_Hori_Rect->ResizeTo({water_Hori_Rect->Size().x, Screen::height}, poolSeconds).SetEase(Ease::Linear);
    Audio().StopAMB("shuixunhuan");
    Win();
}

void waterpipeController::OnCreate()
{
    page = node->GetAbove<UIWaterPipePage>();
    if (node->name != straightName) {
        const std::string& name = node->name;
        std::from_chars(name.data(), name.data() + name.size(), tareuler);
    }
    // Read in whole degrees: an angle of 269.99997 is a quarter turn short of 0, not of 359.
    cureuler = TapTurn::WholeDegrees(node->Angle(Space::Local));
}

bool waterpipeController::IsOk() const
{
    return node->name == straightName ? TapTurn::StandsAt(cureuler, 0, 180) : TapTurn::StandsAt(cureuler, tareuler);
}

void waterpipeController::OnPointerClick(const PointerEvent&)
{
    if (page->willWin || IsGameLevelPaused())
        return;
    Audio().PlayEFF("shuiguan");
    Vibrate(15, 0, 0.8f, 0.8f);
    node->RotateTo(static_cast<float>(cureuler + TapTurn::quarterTurn), turnSeconds, Space::Local)
        .OnComplete(this, [this] { page->CheckWin(); });
    cureuler += TapTurn::quarterTurn;
}

} // namespace game
