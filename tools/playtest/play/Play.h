#pragma once

// All that a play-through has: fingers and eyes.

#include <source_location>

#include "engine/core/Screen.h"
#include "engine/scene/Time.h"
#include "tools/playtest/play/Finger.h"

namespace playtest {

inline Finger finger(0);
inline Finger secondFinger(1);
/// The level that is being played.
inline Seen page;

bool IsWon();
/// Fails the play-through unless the condition holds.
void Expect(bool condition, const char* what, std::source_location where = std::source_location::current());
/// Every play-through makes a player's mistake first, and then says this.
void ExpectNotWon(std::source_location where = std::source_location::current());
/// Whether nobody has touched the level since it was entered. After random play it has been, and a play-through whose
/// mistake needs what cannot be seen, such as how often something has happened, skips it.
bool IsUntouched();
/// Waits until the thing has lain still for a moment (it moved by less than `pixels` in each of three looks, a
/// quarter of a second apart), or the level is won.
Routine WaitUntilStill(Seen thing, float pixels = 2);
/// Waits, for at most that long, until a finger can take the thing: one flung out of reach comes back.
Routine WaitForGrip(Seen thing, float mostSeconds = 4);

/// A level's play-through. It is stopped when the win page shows, which may be a while after it has ended.
struct Playthrough {
    Routine (*run)();
    const char* file;

    static bool Register(const char* pageClass, Playthrough play);
    /// Null when the level has none.
    static const Playthrough* Of(const std::string& pageClass);
    /// How often ExpectNotWon has been reached.
    static inline int mistakeCount = 0;
    static inline bool isUntouched = true;
};

} // namespace playtest

#define PLAYTHROUGH(Page)                                                                                              \
    static ::engine::Routine Play##Page();                                                                             \
    [[maybe_unused]] static const bool is##Page##Playable =                                                            \
        ::playtest::Playthrough::Register(#Page, {&Play##Page, __FILE__});                                             \
    static ::engine::Routine Play##Page()
