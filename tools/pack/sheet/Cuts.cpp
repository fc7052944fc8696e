/*
 * Cuts one drawn picture into separate pieces, along a generated pattern or along shapes drawn by
 * hand inside the group. CutPieces draws the whole picture once, and both ways then make a cover
 * for each piece, whose alpha Covered multiplies into a copy of that whole. Covers and whole must
 * share one texel grid, or the pieces would not fit together again. Bevelling comes last, on the
 * finished pieces.
 */
#include "tools/pack/sheet/Cuts.h"

#include "tools/pack/sheet/CutPatterns.h"
#include "tools/pack/sheet/Mask.h"
#include "tools/pack/sheet/Painter.h"

#include <cairo.h>
#include <sstream>

namespace pack {
namespace {

constexpr float bevelWidth = 9;
constexpr int mostPieces = 400;

void Bevel(Picture& piece)
{
    const float radius = bevelWidth * piece.Density();
    const Mask body = Silhouette(piece.texels);
    // The extra border of one texel lets the differences below reach past each side, so texel (x,
    // y) of the body lies at (x + 1, y + 1) here.
    const Mask height = Blurred(body.Part(-1, -1, body.width + 2, body.height + 2), radius);
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            const float slope = (height.At(x + 2, y + 1) - height.At(x, y + 1)) * 0.6f +
                                (height.At(x + 1, y + 2) - height.At(x + 1, y)) * 0.8f;
            // Slopes flatten as the radius grows, so multiplying by it keeps the strength
            // independent of the density. Height rises inwards and y runs down, so left and upper
            // edges get a positive slope and turn lighter, while right and lower ones turn darker.
            const float light = slope * radius * (slope > 0 ? 0.42f : 0.30f);
            // A straight edge blurs to about 0.5, where the seam is at full strength. It has faded
            // out by 0.72, a little further in.
            const float seam = 1 - glm::smoothstep(0.52f, 0.72f, height.At(x + 1, y + 1));
            if (Texel& texel = piece.texels.At(x, y); height.At(x + 1, y + 1) < 0.999f)
                texel = Lit(Lit(texel, light), -0.22f * seam);
        }
    }
}

/// Lets smooth edges overlap their neighbours by a hair, so that nothing shows through the seams.
void Harden(Picture& cover)
{
    // An alpha of 85 or more becomes 255. The colours are not scaled along, which is enough
    // because KeepCovered reads only the cover's alpha.
    for (Texel& texel : cover.texels.cells)
        texel.a = uint8_t(std::min(255, texel.a * 3));
}

Picture Covered(const Picture& whole, Picture cover)
{
    Harden(cover);
    Picture piece = whole.Part(cover.area);
    // KeepCovered pairs the cells of both grids by index, so their sizes have to agree exactly.
    cover.texels = cover.texels.Part(0, 0, piece.texels.width, piece.texels.height);
    KeepCovered(piece, cover);
    return piece.Trimmed();
}

Pattern PatternOf(const SvgElement& group, const Picture& whole)
{
    std::istringstream words(group.Attribute("data-into"));
    std::string kind;
    int first = 0, second = 1;
    words >> kind >> first;
    if (kind != "shards")
        words >> second;
    // Dividing the limit avoids a product that could overflow: 20 by 20 passes, since 400 / 20 is
    // 20, and 21 by 20 fails. Shards leave the second number at 1, so their count alone may reach
    // 400.
    if (words && first > 0 && second > 0 && first <= mostPieces / second) {
        const auto seed = unsigned(group.Numbers("data-seed", 1).value_or(std::vector{1.f})[0]);
        if (kind == "jigsaw")
            return JigsawPattern(whole.area, first, second, seed);
        if (kind == "tiles")
            return TilePattern(whole.area, first, second);
        if (Pattern shards = kind == "shards" ? ShardPattern(whole, first, seed) : Pattern{}; !shards.empty())
            return shards;
    }
    throw SourceError(group.where, "data-into is 'jigsaw COLUMNS ROWS', 'tiles COLUMNS ROWS' or 'shards COUNT'");
}

std::vector<Piece> CutByPattern(const SvgElement& group, const Picture& whole)
{
    if (group.Attribute("id").empty())
        throw SourceError(group.where, "a group with data-into needs an id to name its pieces after");
    std::vector<Piece> pieces;
    for (const auto& [edge, pivot] : PatternOf(group, whole)) {
        // Two texels of room on each side hold the smoothed edge. The copy only supplies an area
        // on the whole's grid, and its texels are replaced next.
        Picture cover = whole.Part(BoundsOf(edge).Grown(2 / whole.Density()));
        cover.texels = {cover.texels.width, cover.texels.height};
        Painter painter(cover);
        painter.Trace(edge);
        cairo_fill(painter);
        pieces.push_back(
            {group.Attribute("id") + std::to_string(pieces.size() + 1), &group, Covered(whole, cover), pivot});
    }
    return pieces;
}

/// Markup for an element as if it stood alone in the group.
std::string Within(const SvgElement& group, const SvgElement& element)
{
    SvgElement wrapper{"g", {}, "", {element}};
    if (group.attributes.contains("transform"))
        wrapper.attributes["transform"] = group.Attribute("transform");
    return wrapper.Markup();
}

std::vector<Piece> CutByHand(const Svg& svg, const SvgElement& group, const Picture& whole)
{
    std::vector<Piece> pieces;
    for (SvgElement const& child : group.children) {
        if (child.Attribute("id").empty())
            throw SourceError(child.tag.empty() ? group.where : child.where, "a piece needs an id");
        SvgElement shape = child;
        // Plain opaque white turns the drawn alpha into the shape's coverage, whatever fill or
        // stroke the element has.
        shape.attributes["style"] = "fill:#fff;stroke:none;opacity:1;fill-opacity:1";
        const std::string markup = Within(group, shape);
        const Picture bounds = svg.DrawTrimmed(markup, whole.Density());
        // The first drawing only finds the bounds. Taking the box from a part of the whole puts
        // the second drawing on the whole's texels.
        const Box area = whole.Part(bounds.area.Grown(2)).area;
        pieces.push_back({child.Attribute("id"), &child, Covered(whole, svg.Draw(markup, area, whole.Density()))});
    }
    return pieces;
}

} // namespace

// The pieces point at the group or its children, which must therefore outlive them.
std::vector<Piece> CutPieces(const Svg& svg, const SvgElement& group, float density)
{
    const std::string source = group.Attribute("data-cut"), edge = group.Attribute("data-edge");
    if (!source.starts_with('#') || !svg.Find(source.substr(1)))
        throw SourceError(group.where, "data-cut names no picture: '" + source + "'");
    if (edge != "" && edge != "bevel" && edge != "none")
        throw SourceError(group.where, "data-edge is 'bevel' or 'none'");

    const std::string markup = Within(group, {"use", {{"href", source}}});
    const std::optional<Box> box = group.Rectangle("data-box");
    const Picture whole = box ? svg.Draw(markup, OnTexels(*box, density), density) : svg.DrawTrimmed(markup, density);
    if (whole.IsEmpty())
        throw SourceError(group.where, "'" + source + "' draws nothing");

    auto pieces = group.attributes.contains("data-into") ? CutByPattern(group, whole) : CutByHand(svg, group, whole);
    for (Piece& piece : pieces) {
        if (piece.picture.IsEmpty())
            throw SourceError(piece.element->where, "the piece '" + piece.name + "' holds nothing of the picture");
        if (edge != "none")
            Bevel(piece.picture);
    }
    return pieces;
}

} // namespace pack
