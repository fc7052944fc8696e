#pragma once

#include "tools/pack/sheet/Geometry.h"

#include <cstdint>

namespace pack {

/// Values in rows, top row first.
template <class T>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<T> cells;

    Grid() = default;
    Grid(int width, int height) : width(width), height(height), cells(size_t(width) * height) {}

    T& At(int x, int y) { return cells[size_t(y) * width + x]; }
    const T& At(int x, int y) const { return cells[size_t(y) * width + x]; }
    T OrZero(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? At(x, y) : T{}; }

    /// A rectangle of it, which may reach beyond its edges.
    Grid Part(int left, int top, int partWidth, int partHeight) const
    {
        Grid part(partWidth, partHeight);
        for (int y = 0; y < partHeight; ++y)
            for (int x = 0; x < partWidth; ++x)
                part.At(x, y) = OrZero(left + x, top + y);
        return part;
    }
};

/// Premultiplied, in cairo's byte order.
struct Texel {
    uint8_t b = 0, g = 0, r = 0, a = 0;
};

/// Texels and the area of the sheet that they cover.
struct Picture {
    Grid<Texel> texels;
    Box area;

    /// A transparent picture of exactly this area.
    static Picture Blank(const Box& area, float density);

    bool IsEmpty() const { return texels.cells.empty(); }
    bool IsOpaque() const;
    /// Texels per canvas unit.
    float Density() const { return float(texels.width) / area.Size().x; }
    Point ToSheet(Point texel) const { return area.min + texel * area.Size() / Point(texels.width, texels.height); }
    /// Another area at the same density, to the nearest texel.
    Picture Part(const Box& part) const;
    /// Without its transparent margins.
    Picture Trimmed() const;
};

/// The smallest area around `area` whose sides fall between texels.
Box OnTexels(const Box& area, float density);

} // namespace pack
