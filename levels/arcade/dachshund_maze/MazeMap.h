#pragma once

#include <array>

namespace game {

/// The hedge maze as it is drawn: the passages out of each cell, row by row from the top, in the order up, down,
/// left, right; a letter is open, a point closed.
inline constexpr std::array<std::array<const char*, 7>, 13> dachshundMaze = {{
    {".D..", ".D..", ".D.R", ".DL.", ".D..", ".D.R", "..L."},
    {"UD.R", "U.L.", "UD.R", "U.LR", "UDL.", "U..R", ".DL."},
    {"U.LR", "...R", "U.L.", ".D..", "U..R", ".DLR", "UDL."},
    {"...R", ".DLR", ".DLR", "U.LR", ".DL.", "UD..", "U..."},
    {".D.R", "U.LR", "U.L.", "...R", "UDL.", "U..R", ".DL."},
    {"UD.R", "..LR", "..LR", ".DL.", "UD.R", "..L.", "UD.."},
    {"U...", ".D.R", ".DL.", "UD..", "UD..", ".D.R", "U.L."},
    {".D.R", "UDL.", "U..R", "U.L.", "U..R", "U.L.", ".D.."},
    {"UD.R", "U.L.", "...R", ".DLR", ".DLR", "..LR", "U.L."},
    {"U..R", ".DL.", "...R", "UDL.", "U..R", ".DLR", ".DL."},
    {".D.R", "U.L.", ".D..", "UD.R", ".DL.", "UD..", "U..."},
    {"UD..", ".D.R", "UDL.", "U...", "UD..", "U..R", ".DL."},
    {"U..R", "U.L.", "U..R", "..LR", "U.L.", "...R", "U.L."},
}};

} // namespace game
