#pragma once

#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "framework/Framework.h"

/// Nothing leaves reach: a piece that the player drags or throws never ends where a finger cannot take it again.
/// A held piece stays wholly on the screen with a grip's height of it below the overlay's buttons and a grip of it
/// clear of the corner where the hint card docks (`Reach::Nearest`, `Reach::Keep`); a loose one that stays out of
/// reach comes back (`ReturnToReach`); and walls close above the top of the screen.
namespace game::Reach {

/// The top of the screen that belongs to the overlay's buttons, whose hit areas reach 338 units down.
inline constexpr float overlayBand = 340;
/// How much of a piece a finger needs, across and up, to take it.
inline constexpr float grip = 130;
/// The lower right corner of the screen, across and up, that the hint card covers once docked there. A press on it
/// goes to the card, and the card may dock at any time, so the corner belongs to the overlay from the start.
inline constexpr Vec2 hintCorner{420, 500};

/// Where a finger can take a piece: the screen below the overlay's band, in screen units with y up, but for the
/// hint card's corner.
Rect PlayArea();
/// The hint card's corner, in screen units.
inline Rect HintCorner()
{
    return {{Screen::width - hintCorner.x, 0}, {Screen::width, hintCorner.y}};
}
/// The box on the screen around a node's rectangle, shown pictures and colliders, but not its lines and sprays; around
/// its children's when it has none.
Rect ScreenBox(Ref<Node> node);

/// How far a box on the screen must move to be in reach: inside the screen, but for `overhang` of its size (a share
/// for each axis) on each side, with a grip of it below the overlay's band, and a grip of it clear of the hint card's
/// corner, to its left or above it, whichever is nearer. A box larger than the screen is centred on it.
Vec2 Shortfall(Rect box, Vec2 overhang = {});
/// Whether a finger can still take something with this box: a grip of it, or all of it if it is smaller, lies in
/// the play area and clear of the hint card's corner.
bool CanTake(Rect box);

/// The position nearest to `wanted`, in the node's `space`, at which the node would be in reach. Its box moves as its
/// position does, so a piece is kept on the screen wherever it was grabbed.
Vec2 Nearest(Ref<Node> node, Vec2 wanted, Space space = Space::World, Vec2 overhang = {});
/// Moves a node into reach, by its transform; true when it had to move.
bool Keep(Ref<Node> node, Vec2 overhang = {});

} // namespace game::Reach

namespace game {

/// Brings a piece back to where it started once it has been out of reach for `patience` seconds: a body that
/// fell out of the world, was flung off the screen or came to rest above it. It stops and turns as it began there.
/// Held pieces are kept in reach by their drag, so this never takes one from the hand.
class ReturnToReach : public Controller {
public:
    float patience = 1;
    /// In the world; where it stood when the level began unless set.
    std::optional<Vec2> home;
    /// It has come back.
    Signal<> returned;

    void Describe(Fields& fields) override;
    /// Comes back now.
    void Return();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Body2D> body;
    float homeAngle = 0;
    float outSeconds = 0;
};

} // namespace game
