/*
 * Create puts each picture into `creations`, and the physics step ages, moves and finally destroys
 * the ones listed there. The flow makes new pictures in that same step, while a burst makes them
 * from a routine, frame by frame. Children of the node double as a pool, in that Create takes an
 * inactive one before adding another.
 */
#include "toolkit/effects/LauncherComponent.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float creationScale = 3;
/// Sideways jitter and extra fall of a drifting picture, per physics step, in hundredths of a unit.
constexpr float jitter = 3;
constexpr float extraFall = 20;

} // namespace

REGISTER_COMPONENT(LauncherComponent);

void LauncherComponent::Describe(Fields& fields)
{
    fields("sprites", sprites);
    fields("lifeTime", lifeTime);
    fields("createCount", createCount);
    fields("maxCount", maxCount);
    fields("posXRange", posXRange);
    fields("posYRange", posYRange);
    fields("dyeing", dyeing);
}

void LauncherComponent::OnPhysicsStep()
{
    // Runs backwards so that erasing an entry shifts only those already handled.
    for (int index = std::ssize(creations) - 1; index >= 0; --index) {
        SCreation& item = creations[index];
        item.time += Time::stepSeconds;
        // The node may have been destroyed elsewhere, which leaves an entry with nothing to move.
        if (!item.creation) {
            creations.erase(creations.begin() + index);
        } else if (item.time >= lifeTime) {
            item.creation->Destroy();
            creations.erase(creations.begin() + index);
        } else {
            // With the default direction a picture falls 0.02 to 0.22 units a step and sways up to
            // 0.03 either way, along its own turned axes.
            const Vec2 drift(direction.x + Random::Float(-jitter, jitter), direction.y + Random::Float(-extraFall, 0));
            const Ref<Node> moving = item.creation;
            moving->SetPosition(moving->Position() + moving->Rotation() * Vec3(drift / 100.f, 0));
        }
    }
    // Checked only after the ageing, so pictures already made live out their time when the flow is
    // off.
    if (!isRunning)
        return;
    // All children of the node count here, not just the listed pictures. From none, the defaults
    // add two a step for ten steps, then one a step up to 500.
    if (node->ChildCount() < createCount) {
        Create();
        Create();
    } else if (node->ChildCount() < maxCount) {
        Create();
    }
}

Ref<Node> LauncherComponent::Create()
{
    Ref<Node> creation;
    for (const Ref<Node>& child : node->Children())
        if (!child->IsActive() && !creation)
            creation = child;
    if (!creation) {
        creation = node->AddChild("", false);
        creation->SetSize({100, 100});
        creation->Add<Image>();
        creation->SetLocalPosition(Vec3(0));
        creation->SetScale(creationScale);
    }
    creation->SetActive(true);
    creation->name = std::to_string(creation->SiblingIndex());
    const Ref<Image> image = creation->Get<Image>();
    image->color = dyeing;
    // Without sprites the picture keeps the size it has, which is 100 by 100 for a new one.
    if (!sprites.empty()) {
        image->sprite = Random::Pick(sprites);
        image->SetNativeSize();
    }
    creation->SetAnchoredPosition({Random::Float(posXRange.x, posXRange.y), Random::Float(posYRange.x, posYRange.y)});
    // The age starts at 0, so a reused child gets a full life as well.
    creations.push_back({creation, 0});
    return creation;
}

void LauncherComponent::Destroy(int index)
{
    if (const Ref<Node> creation = creations.at(index).creation)
        creation->SetActive(false);
    creations.erase(creations.begin() + index);
}

void LauncherComponent::Pause(int count, float time)
{
    isRunning = false;
    // A zero time would also divide by zero in OnPause.
    if (count != 0 && time != 0)
        Start(OnPause(count, time));
}

// The share per frame is cut to a whole number: 200 pictures over 50 frames make 4 each frame,
// while 30 over 60 frames come to 0 and are raised to 1, so that burst is over after 30 frames.
Routine LauncherComponent::OnPause(int count, float time)
{
    // A burst shorter than a frame a picture still makes one each frame, so that it ends.
    const int perFrame = std::max(1, static_cast<int>(count / (time / Time::frameSeconds)));
    for (int made = 0; made < count;) {
        for (int i = 0; i < perFrame && made < count; ++i, ++made)
            Create();
        co_await NextFrame();
    }
}

void LauncherComponent::Stop()
{
    isRunning = false;
    while (!creations.empty()) {
        if (const Ref<Node> creation = creations.back().creation)
            creation->Destroy();
        creations.pop_back();
    }
}

} // namespace game
