/*
 * Reads an SVG file and the shared definitions into trees of SvgElement and writes parts of them
 * back as markup. Parse builds a tree with libxml2; the constructor then indexes both trees by id
 * and checks the sheet's references against that index. DefinitionsFor later follows references
 * through the same index to gather what a fragment needs to be drawn by itself. The index holds
 * pointers into the two trees, so neither may change once it is built.
 */
#include "tools/pack/sheet/Svg.h"

#include "tools/pack/common/Files.h"

#include <algorithm>
#include <libxml/parser.h>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

namespace pack {
namespace {

std::string ToString(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

SvgElement Convert(const xmlNode& node, const std::string& file)
{
    SvgElement element{.tag = ToString(node.name), .where = {file, int(xmlGetLineNo(&node))}};
    // libxml2 keeps a declared namespace prefix apart from the name, so xlink:href is stored as
    // href, the form that ReferencesIn looks for.
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.attributes[ToString(attribute->name)] =
            attribute->children ? ToString(attribute->children->content) : "";
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(Convert(*child, file));
        else if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && !xmlIsBlankNode(child))
            element.children.push_back({.text = ToString(child->content)});
    }
    return element;
}

SvgElement Parse(const std::string& file)
{
    static std::once_flag once;
    std::call_once(once, xmlInitParser);

    // The parser goes on after a mistake; only the first one is worth telling.
    std::optional<SourceError> mistake;
    xmlSetStructuredErrorFunc(&mistake, [](void* first, xmlError* error) {
        auto& slot = *static_cast<std::optional<SourceError>*>(first);
        const std::string message = error->message;
        if (!slot)
            slot.emplace(Where{error->file ? error->file : "", error->line}, message.substr(0, message.find('\n')));
    });
    const std::string text = ReadFile(file);
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        xmlReadMemory(text.data(), int(text.size()), file.c_str(), "UTF-8", XML_PARSE_NONET), xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Without the recover option, broken XML yields no document. Mistakes noted beside a usable
    // one, such as warnings, are ignored.
    if (!document)
        throw mistake.value_or(SourceError({file}, "is not XML"));
    // The tree copies all it needs, as the document is freed on return.
    return Convert(*xmlDocGetRootElement(document.get()), file);
}

std::string Escaped(const std::string& text)
{
    // Parsing has resolved entities such as &amp;, so they must be put back or the markup would
    // not parse again.
    std::string escaped;
    for (char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    return escaped;
}

/// The ids named by href="#id" and url(#id).
std::vector<std::string> ReferencesIn(const std::string& markup)
{
    std::vector<std::string> ids;
    for (std::string_view opening : {"href=\"#", "url(#", "url('#"}) {
        for (size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            // The id ends at a quote or a closing bracket: url(#sky) gives "sky".
            ids.push_back(markup.substr(at, markup.find_first_of("\"')", at) - at));
        }
    }
    return ids;
}

void CheckReferences(const SvgElement& element, const Svg& svg)
{
    // A copy without the children, so that an error names the element that holds the reference;
    // the children follow in their own turn.
    for (const std::string& id : ReferencesIn(SvgElement{element.tag, element.attributes}.Markup()))
        if (!svg.Find(id))
            throw SourceError(element.where, "nothing has the id '" + id + "'");
    for (const SvgElement& child : element.children)
        CheckReferences(child, svg);
}

bool FindPath(const SvgElement& parent, const SvgElement* target, std::vector<const SvgElement*>& path)
{
    for (const SvgElement& child : parent.children) {
        path.push_back(&child);
        // Elements are told apart by address. On success the path is left as it stands; a dead end
        // takes back its last step.
        if (&child == target || FindPath(child, target, path))
            return true;
        path.pop_back();
    }
    return false;
}

} // namespace

std::string SvgElement::Attribute(const std::string& name) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

std::optional<std::vector<float>> SvgElement::Numbers(const std::string& name, size_t count) const
{
    if (!attributes.contains(name))
        return std::nullopt;
    std::string value = Attribute(name);
    std::ranges::replace(value, ',', ' ');
    std::istringstream words(value);
    std::vector<float> numbers;
    for (float number; words >> number;)
        numbers.push_back(number);
    // Reading stops at anything that is no number, so "5 wide" leaves characters over and is
    // refused, as is a wrong count. "0,0 20 30" passes as four numbers.
    if (!words.eof() || numbers.size() != count)
        throw SourceError(where, name + " takes " + std::to_string(count) + " number(s)");
    return numbers;
}

std::optional<Box> SvgElement::Rectangle(const std::string& name) const
{
    const auto numbers = Numbers(name, 4);
    if (!numbers)
        return std::nullopt;
    const Box box = Box::At({(*numbers)[0], (*numbers)[1]}, {(*numbers)[2], (*numbers)[3]});
    if (box.IsEmpty())
        throw SourceError(where, name + " needs a width and a height above 0");
    return box;
}

bool SvgElement::IsDrawn() const
{
    static const std::set<std::string> drawn{"g",    "use",      "path",    "rect", "circle", "ellipse",
                                             "line", "polyline", "polygon", "text", "image",  "svg"};
    // Elements such as defs and style are not among these, nor are text runs, whose tag is empty,
    // so CutSheet passes over them.
    return drawn.contains(tag);
}

std::string SvgElement::Markup() const
{
    if (tag.empty())
        return Escaped(text);
    std::string markup = "<" + tag;
    for (const auto& [name, value] : attributes)
        markup += " " + name + "=\"" + Escaped(value) + "\"";
    markup += ">";
    for (const SvgElement& child : children)
        markup += child.Markup();
    return markup + "</" + tag + ">";
}

Svg::Svg(const std::string& file, const std::string& sharedFile)
    : root(Parse(file)), shared(sharedFile.empty() ? SvgElement{} : Parse(sharedFile))
{
    // The sheet goes first: emplace keeps the first element with an id, so the sheet's own hides a
    // shared one. References may point forward or into the shared file, so their check waits for
    // both.
    Index(root, false);
    Index(shared, true);
    CheckReferences(root, *this);
}

const SvgElement* Svg::Find(const std::string& id) const
{
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

std::vector<const SvgElement*> Svg::Ancestry(const std::string& id) const
{
    std::vector<const SvgElement*> path;
    // Only the sheet's own tree is walked, so a shared id, like an unknown one, gives an empty
    // path.
    FindPath(root, Find(id), path);
    return path;
}

void Svg::Index(const SvgElement& element, bool isShared)
{
    // Styles are gathered apart because they apply without being referred to by id; DefinitionsFor
    // puts them all into its result.
    if (element.tag == "style")
        styles += element.Markup();
    if (const std::string id = element.Attribute("id"); !id.empty()) {
        const auto [first, isNew] = byId.emplace(id, &element);
        if (!isNew && !isShared)
            throw SourceError(element.where, "the id '" + id + "' is already given at " + first->second->where.Text());
    }
    for (const SvgElement& child : element.children)
        Index(child, isShared);
}

std::string Svg::DefinitionsFor(const std::string& markup) const
{
    std::string definitions = styles;
    std::set<std::string> included;
    std::vector<std::string> wanted = ReferencesIn(styles + markup);
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // An id is followed only once, which ends cycles: if a refers to b and b back to a, the
        // second a is dropped. Unknown ids are passed over.
        if (const SvgElement* element = Find(id); element && included.insert(id).second) {
            const std::string definition = element->Markup();
            std::ranges::move(ReferencesIn(definition), std::back_inserter(wanted));
            definitions += definition;
        }
    }
    return definitions;
}

} // namespace pack
