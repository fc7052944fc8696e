/*
 * Gives each toy its sound, vibration and search for a group slot, and gives the glasses loose
 * eyes. The glasses' body is kinematic while they are held and static once they are let go or set.
 * Their eyes are moved by physics, while each update puts them back within their lenses and a
 * small component on each eye plays the knocks.
 */
#include "levels/puzzle/organize_toys/OrganizeToysPage.h"

#include <map>

namespace game {
namespace {

/// Where each eye of the glasses may roll.
const Rect lens01{{47, -32}, {113, 32}};
const Rect lens02{{-110, -30}, {-50, 30}};

/// Empty for a toy that makes no sound.
std::string_view ClipOf(std::string_view name)
{
    static const std::map<std::string_view, std::string_view> clips{
        {"CrystalBall01", "bolidingling"},
        {"Stick01", "gutoudong"},
        {"Stick02", "gutoudong"},
        {"Bear01", "caodishasha"},
        {"Drum01", "gudong"},
        {"Glass01", "yanzhu"},
        {"Pigeon01", "mutouhuala"},
        {"BigFish01", "mutouhuala"},
        {"Fish01", "mutouhuala"},
        {"Fish02", "mutouhuala"},
        {"Fish03", "mutouhuala"},
        {"Car01", "didi"},
        {"Horn01", "laba"},
        {"Chestnut01", "shuyeshasha"},
    };
    const auto found = clips.find(name);
    return found == clips.end() ? "" : found->second;
}

} // namespace

REGISTER_COMPONENT(OrganizeToysPage);
REGISTER_COMPONENT(OrganizeToysController);

void OrganizeToysController::OnDown()
{
    // Does nothing for the other toys, as SetGlassesBody tests the name itself.
    SetGlassesBody(BodyType::Kinematic);
    Vibrate(15, 0, 0.8f, 0.8f);
    PlayOwnClip();
}

void OrganizeToysController::OnUp(bool)
{
    SetGlassesBody(BodyType::Static);
    Vibrate(15, 0, 0.8f, 0.4f);
    AcceptGroupSlot();
    PlayOwnClip();
}

void OrganizeToysController::OnOk()
{
    SetGlassesBody(BodyType::Static);
    Vibrate(15, 0, 0.8f, 1);
}

/// Clicks when its eye knocks against the rim.
class OrganizeToysController::EyeMono : public Controller, public ContactHandler2D {
    void OnCollisionBegin(const Contact2D&) override { Audio().PlayEFF("yanzhu"); }
};

void OrganizeToysController::OnCreate()
{
    // Comes before the early return because all toys need the base's set-up, which this override
    // would otherwise replace.
    GroupPieceController::OnCreate();
    if (!IsGlasses())
        return;
    black01 = node->Find("Board/Eye01");
    black02 = node->Find("Board/Eye02");
    black01->Add<EyeMono>();
    black02->Add<EyeMono>();
}

void OrganizeToysController::OnUpdate()
{
    // The eyes are looked up for the glasses alone, so this test also keeps the lines below from
    // using empty references.
    if (!IsGlasses())
        return;
    // Positions are relative to the eye's anchor. An eye at (130, 10) goes back to (113, 10), the
    // nearest point of its lens, and one already inside stays where it is.
    black01->SetAnchoredPosition(lens01.Nearest(black01->AnchoredPosition()));
    black02->SetAnchoredPosition(lens02.Nearest(black02->AnchoredPosition()));
}

void OrganizeToysController::SetGlassesBody(BodyType type)
{
    if (IsGlasses())
        rb->type = type;
}

void OrganizeToysController::PlayOwnClip()
{
    if (const std::string_view clip = ClipOf(node->name); !clip.empty())
        Audio().PlayEFF(clip);
}

} // namespace game
