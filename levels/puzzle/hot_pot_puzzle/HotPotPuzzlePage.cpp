/*
 * Lets a held ingredient push others as a dynamic body that cannot turn, and makes it kinematic
 * once it is in place. The clip for picking up and letting go comes from a table keyed by node
 * name.
 */
#include "levels/puzzle/hot_pot_puzzle/HotPotPuzzlePage.h"

#include <map>

namespace game {
namespace {

/// Empty for an ingredient that makes no sound.
std::string_view ClipOf(std::string_view name)
{
    static const std::map<std::string_view, std::string_view> clips{
        {"Piece01", "huluobo"},  {"Piece03", "huluobo"},   {"Piece02", "pashuang"},    {"Piece04", "pashuang"},
        {"Piece09", "pashuang"}, {"Piece12", "pashuang"},  {"Piece05", "yitanrou"},    {"Piece06", "yitanrou"},
        {"Piece08", "yitanrou"}, {"Piece07", "beikedala"}, {"Piece10", "zhaishuyeka"}, {"Piece11", "fanqie"},
    };
    const auto found = clips.find(name);
    // "Piece03" gives "huluobo"; a name missing from the table gives an empty view, which
    // PlayOwnClip() passes over in silence.
    return found == clips.end() ? "" : found->second;
}

} // namespace

REGISTER_COMPONENT(HotPotPuzzlePage);
REGISTER_COMPONENT(HotPotPuzzlePieceController);

void HotPotPuzzlePieceController::OnDown()
{
    rb->type = BodyType::Dynamic;
    // Knocks against other ingredients would otherwise spin the piece in the hand; OnUp lifts the
    // lock again.
    rb->FreezeOnlyRotation();
    Vibrate(15, 0, 0.8f, 1);
    PlayOwnClip();
}

void HotPotPuzzlePieceController::OnUp(bool)
{
    rb->Unfreeze();
    Vibrate(15, 0, 0.8f, 0.3f);
    PlayOwnClip();
}

void HotPotPuzzlePieceController::OnOk()
{
    // What counts as in place must not be shoved out of it.
    rb->type = BodyType::Kinematic;
    // A kinematic body keeps its velocity, so speed left over from the drag would carry it off its
    // place.
    rb->Halt();
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 1, 1);
}

void HotPotPuzzlePieceController::PlayOwnClip()
{
    if (const std::string_view clip = ClipOf(node->name); !clip.empty())
        Audio().PlayEFF(clip);
}

} // namespace game
