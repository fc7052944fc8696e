/*
 * Turns the children of an SVG root into named sprites, each with its texels and a shape in sheet
 * coordinates. CutSheet sends a group with data-cut through CutPieces and DescribePiece, and other
 * drawn elements through DrawGroup, which chooses between a marker, a card and a plain drawing.
 * Both routes end in Describe, which reads the data- attributes and traces the outline from the
 * picture, so the texels must be final by then. Mistakes in the sheet are thrown as SourceError.
 */
#include "tools/pack/sheet/Sheet.h"

#include "tools/pack/sheet/Cuts.h"
#include "tools/pack/sheet/Mask.h"
#include "tools/pack/sheet/Outline.h"
#include "tools/pack/sheet/Painter.h"

#include <algorithm>
#include <cairo.h>
#include <numbers>
#include <set>

namespace pack {
namespace {

/// A picture with a fixed place and rounded corners.
struct Card {
    Box area;
    float radius;
    // Multiplies the group's own density: a hint with data-density 2 at zoom 1 gets 1.4 texels per
    // unit, so 1260 by 1680.
    float density;
};
const Card iconCard{Box::At({1600, 0}, {300, 300}), 60, 1};
const Card hintCard{Box::At({1600, 400}, {900, 1200}), 48, 0.7f};
constexpr float outlineTolerance = 2;

void CheckAttributes(const SvgElement& element)
{
    // A misspelt name would otherwise be ignored without a word. The attributes of child elements
    // are not looked at.
    static const std::set<std::string> known{"data-pivot",   "data-box",    "data-border", "data-density",
                                             "data-repeat",  "data-export", "data-cut",    "data-edge",
                                             "data-preview", "data-into",   "data-seed"};
    for (const auto& [name, value] : element.attributes)
        if (name.starts_with("data-") && !known.contains(name))
            throw SourceError(element.where, "unknown attribute '" + name + "'");
}

float DensityOf(const SvgElement& element)
{
    const float density = element.Numbers("data-density", 1).value_or(std::vector{1.f})[0];
    if (density <= 0)
        throw SourceError(element.where, "data-density must be above 0");
    return density;
}

void RoundCorners(Picture& picture, float radius)
{
    Picture cover{{picture.texels.width, picture.texels.height}, picture.area};
    Painter painter(cover);
    double angle = std::numbers::pi;
    // Each arc is a quarter turn, and cairo joins it to the one before with a line. The first,
    // from pi, is the top left one as y points down, so Corners must go clockwise from there.
    for (Point centre : picture.area.Grown(-radius).Corners()) {
        cairo_arc(painter, centre.x, centre.y, radius, angle, angle + std::numbers::pi / 2);
        angle += std::numbers::pi / 2;
    }
    cairo_fill(painter);
    KeepCovered(picture, cover);
}

Sprite Describe(const std::string& name, const SvgElement& element, Picture picture)
{
    CheckAttributes(element);
    SpriteShape shape{.name = name,
                      .line = element.where.line,
                      .exportPath = element.Attribute("data-export"),
                      .area = picture.area,
                      .pivot = picture.area.Middle(),
                      .isMarker = picture.IsEmpty(),
                      .repeats = element.Attribute("data-repeat") == "yes",
                      .inPreview = element.Attribute("data-preview") != "no"};
    if (name.find_first_of("@/") != std::string::npos)
        throw SourceError(element.where, "a sprite's name may hold neither '@' nor '/'");
    if (const auto pivot = element.Numbers("data-pivot", 2))
        shape.pivot = {(*pivot)[0], (*pivot)[1]};
    if (const auto border = element.Numbers("data-border", 4))
        std::ranges::copy(*border, shape.border.begin());
    shape.outline = TraceOutline(picture, outlineTolerance);
    // A shape has at least one polygon: where tracing finds none, the whole area stands in.
    if (shape.outline.empty())
        shape.outline = {shape.area.Corners()};
    return {std::move(shape), std::move(picture)};
}

Sprite DrawGroup(const Svg& svg, const SvgElement& group, float density)
{
    const std::string name = group.Attribute("id");
    if (name.empty())
        throw SourceError(group.where,
                          "this <" + group.tag + "> belongs to no sprite: give it an id or put it in a group");
    const std::optional<Box> box = group.Rectangle("data-box");
    // An empty group with a data-box is a marker: its picture has an area but no texels, which
    // Describe takes as the sign.
    if (box && group.tag == "g" && group.children.empty())
        return Describe(name, group, {{}, *box});

    const Card* card = name == "icon" ? &iconCard : HintFrameNumber(name) > 0 ? &hintCard : nullptr;
    // Another group may merely happen to have such a name; a card is moved to its place beside the screen.
    if (card && group.Attribute("transform").starts_with("translate(1600")) {
        // The card's fixed area is drawn, whatever data-box says. The corners are cut before
        // Describe so that the outline follows the rounded shape.
        Picture picture = svg.Draw(group.Markup(), card->area, density * card->density);
        RoundCorners(picture, card->radius);
        Sprite sprite = Describe(name, group, std::move(picture));
        sprite.shape.standsAlone = true;
        return sprite;
    }

    Picture picture = box ? svg.Draw(group.Markup(), *box, density) : svg.DrawTrimmed(group.Markup(), density);
    if (picture.IsEmpty())
        throw SourceError(group.where, "'" + name + "' draws nothing; a marker needs a data-box");
    return Describe(name, group, std::move(picture));
}

Sprite DescribePiece(Piece piece, const SvgElement& group, size_t number)
{
    Sprite sprite = Describe(piece.name, *piece.element, std::move(piece.picture));
    sprite.shape.inPreview &= group.Attribute("data-preview") != "no";
    if (piece.pivot)
        sprite.shape.pivot = *piece.pivot;
    // Pieces described by the group itself would share its data-export, so their number is added:
    // "egg" becomes "egg1", then "egg2".
    if (piece.element == &group && !sprite.shape.exportPath.empty())
        sprite.shape.exportPath += std::to_string(number);
    return sprite;
}

} // namespace

std::vector<Sprite> CutSheet(const Svg& svg, float zoom)
{
    const SvgElement& root = svg.Root();
    if (root.Rectangle("viewBox") != screenBox)
        throw SourceError(root.where, "a sheet has viewBox=\"0 0 1440 3120\"");

    std::vector<Sprite> sprites;
    for (const SvgElement& group : root.children) {
        if (!group.IsDrawn())
            continue;
        const float density = DensityOf(group) * zoom;
        if (!group.attributes.contains("data-cut")) {
            sprites.push_back(DrawGroup(svg, group, density));
            continue;
        }
        // The pieces may be described by elements of their own, which would leave the group's
        // attributes unchecked.
        CheckAttributes(group);
        size_t number = 0;
        for (Piece& piece : CutPieces(svg, group, density))
            sprites.push_back(DescribePiece(std::move(piece), group, ++number));
    }

    // The check on ids does not cover this, since a piece's name comes from CutPieces.
    std::set<std::string> names;
    for (const Sprite& sprite : sprites)
        if (!names.insert(sprite.shape.name).second)
            throw SourceError({root.where.file, sprite.shape.line},
                              "two sprites are named '" + sprite.shape.name + "'");
    return sprites;
}

int HintFrameNumber(const std::string& name)
{
    constexpr std::string_view stem = "hint";
    // At most two digits may follow, so stoi cannot overflow: "hint12" gives 12, "hint123" gives
    // 0. Both "hint" and "hint1" give 1.
    if (!name.starts_with(stem) || name.size() > stem.size() + 2 ||
        name.find_first_not_of("0123456789", stem.size()) != std::string::npos)
        return 0;
    return name == stem ? 1 : std::stoi(name.substr(stem.size()));
}

} // namespace pack
