/*
 * Adds sounds to the template's hooks and decides the win from the pieces' isOk flags.
 */
#include "levels/puzzle/cookie_puzzle/CookiePuzzlePage.h"

namespace game {
namespace {

constexpr int pieceCount = 13;

} // namespace

REGISTER_COMPONENT(CookiePuzzlePage);
REGISTER_COMPONENT(CookiePieceController);

void CookiePuzzlePage::LevelCheckWin()
{
    if (IsWin)
        return;
    // Only the first 13 children are looked at, so pieces must stay among them; other names are
    // skipped.
    for (int i = 0; i < pieceCount; ++i) {
        const Ref<Node> child = node->Child(i);
        if (child->name.starts_with("piece") && !child->Get<CookiePieceController>()->isOk)
            return;
    }
    Win();
}

void CookiePieceController::OnDown()
{
    Audio().PlayEFF("binggannaqi");
}

void CookiePieceController::OnUp(bool)
{
    Audio().PlayRandomEFF({"bingganfangxia1", "bingganfangxia2"});
    Vibrate(15, 0, 0.8f, 0.4f);
}

} // namespace game
