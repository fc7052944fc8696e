/*
 * Lays out a grid of beans copied from one bean, steers the man by swipes and wins once no bean is
 * active. Releasing a swipe sets the man's facing and snaps him onto a lane; each physics step
 * then reads that facing from his rotation and moves him along it. The controller switches off
 * beans he touches, then has the page check for the win.
 */
#include "levels/arcade/pea_mouse/UIPacmanPage.h"

#include <fmt/format.h>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"

namespace game {

REGISTER_COMPONENT(UIPacmanPage);
REGISTER_COMPONENT(PacmanController);

void UIPacmanPage::Describe(Fields& fields)
{
    UILevel::Describe(fields);
    fields("width", width);
    fields("height", height);
    fields("speed", speed);
}

void UIPacmanPage::OnCreate()
{
    beansNode = node->Find("beansList");
    firstBeans = beansNode->Find("1-1");
    man = node->Find("man");
    // Comes before the lookups below, which find the copies by name.
    InitBeans();
    firstPoint = firstBeans;
    lastPoint = beansNode->Find(fmt::format("{}-{}", width, height));
    for (int r = 1; r <= static_cast<int>(height); ++r)
        column5.push_back(beansNode->Find(fmt::format("5-{}", r)));
    for (int c = 1; c <= static_cast<int>(width); ++c)
        row5.push_back(beansNode->Find(fmt::format("{}-5", c)));
}

void UIPacmanPage::InitBeans()
{
    const int columns = static_cast<int>(width);
    const int count = columns * static_cast<int>(height);
    // Bean 1-1 already exists, so b starts at 1. With nine columns, b = 9 gives 9 % 9 + 1 = 1 and
    // 9 / 9 + 1 = 2: bean 1-2.
    for (int b = 1; b < count; ++b) {
        const Ref<Node> bean = firstBeans->Copy(beansNode);
        bean->name = fmt::format("{}-{}", b % columns + 1, b / columns + 1);
    }
}

void UIPacmanPage::OnStart()
{
    After(0.5f, [this] {
        beansNode->Get<GridLayout>()->SetEnabled(false);
        man->Get<Collider2D>()->SetEnabled(true);
    });
}

void UIPacmanPage::OnPointerDown(const PointerEvent& event)
{
    beginPos = event.position;
}

// Eaten beans still count, as they are only switched off. With no bean nearer than 5000 units, the
// man's own position comes back and the snap changes nothing.
Vec3 UIPacmanPage::NearestOf(const std::vector<Ref<Node>>& lane) const
{
    float nearest = 5000;
    Vec3 found = man->Position();
    for (const Ref<Node>& bean : lane) {
        const float distance = Distance(bean->Position(), man->Position());
        if (distance < nearest) {
            nearest = distance;
            found = bean->Position();
        }
    }
    return found;
}

void UIPacmanPage::OnPointerUp(const PointerEvent& event)
{
    // A swipe made while the game stands paused steers nothing.
    if (IsGameLevelPaused())
        return;
    start = true;
    direction = Normalized(event.position - beginPos);
    Vec3 snapped = man->Position();
    if (std::abs(direction.x) > std::abs(direction.y)) {
        const bool right = direction.x > 0;
        // The man faces left at angle 0. Half a turn alone would leave him upside down, so the y
        // scale flips him back.
        man->SetScale(Vec3(1, right ? -1 : 1, 1));
        man->SetAngle(right ? 180 : 0, Space::Local);
        // Column 5 has a bean in each row, so its nearest bean gives the nearest row's y.
        snapped.y = NearestOf(column5).y;
    } else {
        man->SetScale(Vec3(1));
        man->SetAngle(direction.y > 0 ? -90 : 90, Space::Local);
        snapped.x = NearestOf(row5).x;
    }
    snapped.z = 0;
    man->SetPosition(snapped);
}

void UIPacmanPage::OnPhysicsStep()
{
    if (!start || IsWin)
        return;
    const Vec3 ahead = man->Rotation() * Vec3(-1, 0, 0);
    Vec3 at = man->Position() + ahead * speed;
    const Vec3 topLeft = firstPoint->Position(), bottomRight = lastPoint->Position();
    at.x = std::clamp(at.x, topLeft.x, bottomRight.x);
    at.y = std::clamp(at.y, bottomRight.y, topLeft.y);
    man->SetPosition(at);
}

void UIPacmanPage::CheckWin()
{
    for (const Ref<Node>& bean : beansNode->Children())
        if (bean->IsActive())
            return;
    Win();
}

void PacmanController::OnCreate()
{
    page = node->GetAbove<UIPacmanPage>();
}

void PacmanController::OnTriggerBegin(const Contact2D& contact)
{
    // Only the beans of the board are food.
    if (!page || !contact.node || contact.node->Parent() != page->beansNode || !contact.node->IsActive())
        return;
    Audio().PlayEFF("8bitchidouren");
    contact.node->SetActive(false);
    Vibrate(15, 0, 0.5f, 0.5f);
    const Ref<Node> chew = node->Find("chew");
    // A bean eaten within 0.18 seconds of the last restarts the chew; the old tween would
    // otherwise hide it partway.
    chew->KillTweens();
    chew->SetActive(true);
    chew->SetScale(1);
    chew->ScaleTo(0.2f, 0.18f).OnComplete(chew, [chew] { chew->SetActive(false); });
    page->CheckWin();
}

} // namespace game
