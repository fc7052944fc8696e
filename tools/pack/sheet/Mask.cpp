/*
 * Turns the alpha of a picture into coverage masks, blurs them, and tints or masks texels. Texels
 * are premultiplied, so scaling touches all four channels and white at a given alpha equals that
 * alpha. Reads outside a mask count as empty, which makes blurred shapes fade at the picture's
 * border.
 */
#include "tools/pack/sheet/Mask.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr int blurPasses = 3;
constexpr Texel ink{.b = 0x38, .g = 0x24, .r = 0x2E, .a = 255};

/// Averages each row over `reach` texels to both sides, and swaps rows and columns.
Mask AveragedAndTransposed(const Mask& mask, int reach)
{
    Mask result(mask.height, mask.width);
    for (int y = 0; y < mask.height; ++y) {
        double sum = 0;
        // Starting before the row fills the window, so each step adds one value and drops one, and
        // the cost does not depend on the reach.
        for (int x = -reach; x < mask.width; ++x) {
            sum += mask.OrZero(x + reach, y) - mask.OrZero(x - reach - 1, y);
            if (x >= 0)
                result.At(y, x) = float(sum / (2 * reach + 1));
        }
    }
    return result;
}

Texel DensestAround(const Grid<Texel>& texels, int x, int y)
{
    Texel densest;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (const Texel texel = texels.OrZero(x + dx, y + dy); texel.a > densest.a)
                densest = texel;
    return densest;
}

uint8_t Times(int a, int b)
{
    return uint8_t((a * b + 127) / 255);
}

} // namespace

Mask Silhouette(const Grid<Texel>& texels)
{
    int peak = 0;
    for (Texel texel : texels.cells)
        peak = std::max<int>(peak, texel.a);
    const auto isBody = [peak](Texel texel) {
        // Light texels count as body from a lower alpha than dark ones. With a peak of 255 a light
        // one needs 57 and a dark one 128.
        const bool isLight = std::max({texel.r, texel.g, texel.b}) > texel.a * 0.7f;
        return texel.a > peak * (isLight ? 0.22f : 0.5f);
    };

    Mask mask(texels.width, texels.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const Texel own = texels.At(x, y);
            if (own.a == 0)
                continue;
            // Measuring against the densest neighbour keeps the smooth edge of a translucent body.
            const Texel densest = own.a == peak ? own : DensestAround(texels, x, y);
            // An edge texel of alpha 60 beside a body of 120 yields 0.5. The densest alpha is at
            // least the texel's own, so it is never zero here.
            if (isBody(densest))
                mask.At(x, y) = float(own.a) / densest.a;
        }
    }
    return mask;
}

Mask Blurred(Mask mask, float radius)
{
    const int reach = std::max(1, int(std::lround(radius)));
    for (int pass = 0; pass < blurPasses; ++pass) {
        // The three shares add up to the reach: 10 splits into 3, 3 and 4. Repeated averaging
        // comes close to a bell-shaped blur.
        const int share = (reach + pass) / blurPasses;
        // The second call works on the columns and turns the mask upright again.
        mask = AveragedAndTransposed(AveragedAndTransposed(mask, share), share);
    }
    return mask;
}

void KeepCovered(Picture& picture, const Picture& cover)
{
    for (size_t i = 0; i < picture.texels.cells.size(); ++i) {
        Texel& texel = picture.texels.cells[i];
        const int share = cover.texels.cells[i].a;
        texel = {Times(texel.b, share), Times(texel.g, share), Times(texel.r, share), Times(texel.a, share)};
    }
}

Texel Lit(Texel texel, float light)
{
    const auto mix = [&](uint8_t own, uint8_t dark) {
        // The target is scaled by the texel's alpha to stay premultiplied, so an empty texel stays
        // empty.
        const float target = light > 0 ? texel.a : Times(dark, texel.a);
        return uint8_t(std::lround(std::lerp(float(own), target, std::min(std::abs(light), 1.f))));
    };
    return {mix(texel.b, ink.b), mix(texel.g, ink.g), mix(texel.r, ink.r), texel.a};
}

} // namespace pack
