#pragma once

#include "tools/pack/common/SourceError.h"
#include "tools/pack/sheet/Picture.h"

#include <map>
#include <optional>

namespace pack {

/// An element of an SVG file.
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    /// Of a run of characters, which has no tag.
    std::string text;
    std::vector<SvgElement> children;
    Where where;

    /// Empty if there is none.
    std::string Attribute(const std::string& name) const;
    /// An attribute that must hold exactly `count` numbers, if it is there.
    std::optional<std::vector<float>> Numbers(const std::string& name, size_t count) const;
    /// An attribute "x y w h".
    std::optional<Box> Rectangle(const std::string& name) const;
    /// Whether it draws where it stands, unlike a definition.
    bool IsDrawn() const;
    std::string Markup() const;
};

/// An SVG file, with the definitions that all sheets share, whose parts can be drawn one at a time.
class Svg {
public:
    /// Refuses broken XML, an id given twice and a reference to no id. `sharedFile` may be empty.
    Svg(const std::string& file, const std::string& sharedFile);
    Svg(const Svg&) = delete;

    const SvgElement& Root() const { return root; }
    const SvgElement* Find(const std::string& id) const;
    /// The elements from a child of the root down to the one with this id; empty if the file has none.
    std::vector<const SvgElement*> Ancestry(const std::string& id) const;
    /// The markup of everything that `markup` refers to, directly or not.
    std::string DefinitionsFor(const std::string& markup) const;

    /// Draws exactly `area` of some markup, which may refer to anything in the file.
    Picture Draw(const std::string& markup, const Box& area, float density) const;
    /// Draws all of the markup, trimmed to its ink.
    Picture DrawTrimmed(const std::string& markup, float density) const;

private:
    void Index(const SvgElement& element, bool isShared);

    SvgElement root;
    SvgElement shared;
    std::map<std::string, const SvgElement*> byId;
    std::string styles;
};

} // namespace pack
