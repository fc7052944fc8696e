/*
 * Turns a parsed YAML file into a tree of values that own their text and know their file and line.
 * Load reads and converts the whole tree at once, with merges already applied, so the accessors
 * only look things up. Those check the kind first and report a mismatch through Expected and
 * Refuse, which throw with the place of the value.
 */
#include "tools/pack/common/Yaml.h"

#include "tools/pack/common/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace pack {
namespace {

constexpr int deepestNesting = 200;

Yaml Convert(const YAML::Node& node, const Where& where, int depth);

void ConvertEntries(const YAML::Node& node, Yaml& map, int depth)
{
    // Merged maps wait here until the map's own keys are in, so those win wherever `<<` stands.
    // Among several merged maps the first to give a key wins.
    std::vector<Yaml> defaults;
    for (const auto& pair : node) {
        Yaml entry = Convert(pair.second, {map.where.file, pair.first.Mark().line + 1}, depth + 1);
        entry.key = pair.first.Scalar();
        if (map.Find(entry.key))
            entry.Refuse("'" + entry.key + "' is given twice");
        if (entry.key == "<<")
            std::ranges::move(entry.OneOrMany(), std::back_inserter(defaults));
        else
            map.items.push_back(std::move(entry));
    }
    // Copied entries keep their own place, so a mistake in one is reported where it was written.
    for (const Yaml& merged : defaults)
        for (const Yaml& entry : merged.Entries())
            if (!map.Find(entry.key))
                map.items.push_back(entry);
}

Yaml Convert(const YAML::Node& node, const Where& where, int depth)
{
    Yaml value{.where = where};
    // An alias inside its own anchor would recurse without end; depth 200 still passes and 201 is
    // refused.
    if (depth > deepestNesting)
        value.Refuse("an anchor holds itself");
    if (node.IsScalar()) {
        value.kind = Yaml::Kind::Scalar;
        value.scalar = node.Scalar();
        // yaml-cpp tags a quoted scalar without a tag of its own as "!", and a plain one as "?".
        value.isQuoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
        value.kind = Yaml::Kind::List;
        for (const YAML::Node& item : node)
            value.items.push_back(Convert(item, {where.file, item.Mark().line + 1}, depth + 1));
    } else if (node.IsMap()) {
        // The kind must be set before the entries are converted, because Find, which looks for
        // repeated keys, finds nothing in a value that is not a map.
        value.kind = Yaml::Kind::Map;
        ConvertEntries(node, value, depth);
    }
    return value;
}

} // namespace

Yaml Yaml::Load(const std::string& file)
try {
    // The parser counts lines from 0 and Where from 1, hence the additions of 1 to its marks.
    return Convert(YAML::Load(ReadFile(file)), {file, 1}, 0);
} catch (const YAML::Exception& error) {
    throw SourceError({file, error.mark.line + 1}, error.msg);
}

std::optional<double> Yaml::AsNumber() const
{
    double number = 0;
    const char* end = scalar.data() + scalar.size();
    const auto [stop, error] = std::from_chars(scalar.data(), end, number);
    // The number must take up the whole scalar: "12px" stops early, and "inf" parses but is not
    // finite, so both give nothing.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

const Yaml* Yaml::Find(std::string_view name) const
{
    // Items of a list have empty keys, so a search for "" could match one if the kind were not
    // checked as well.
    const auto found = std::ranges::find(items, name, &Yaml::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

const Yaml& Yaml::At(std::string_view name) const
{
    const Yaml* entry = Find(name);
    if (!entry)
        Refuse(fmt::format("'{}' is missing", name));
    return *entry;
}

const std::string& Yaml::Text() const
{
    if (!IsScalar())
        Expected("a text");
    return scalar;
}

double Yaml::Number() const
{
    if (!AsNumber())
        Expected("a number");
    return *AsNumber();
}

int Yaml::Integer() const
{
    const double number = Number();
    // The range check comes before the cast, which is undefined for a double that an int cannot
    // hold.
    if (number != std::round(number) || std::abs(number) > std::numeric_limits<int>::max())
        Expected("a whole number");
    return int(number);
}

bool Yaml::Bool() const
{
    if (!Is("true") && !Is("false"))
        Expected("true or false");
    return Is("true");
}

std::vector<float> Yaml::Numbers(size_t least, size_t most) const
{
    if (!IsList() || items.size() < least || items.size() > most)
        Expected(least == most ? fmt::format("a list of {} numbers", least)
                               : fmt::format("a list of {} to {} numbers", least, most));
    std::vector<float> numbers;
    for (const Yaml& item : items)
        numbers.push_back(float(item.Number()));
    return numbers;
}

const std::vector<Yaml>& Yaml::List() const
{
    if (!IsList())
        Expected("a list");
    return items;
}

const std::vector<Yaml>& Yaml::Entries() const
{
    if (!IsMap() && kind != Kind::Null)
        Expected("a map");
    return items;
}

void Yaml::AllowKeys(std::initializer_list<std::string_view> names) const
{
    for (const Yaml& entry : Entries())
        if (std::ranges::find(names, entry.key) == names.end())
            entry.Refuse(fmt::format("unknown key '{}'; there are {}", entry.key, fmt::join(names, ", ")));
}

void Yaml::Expected(const std::string& what) const
{
    // An entry of a map reads "'depth' takes a number, not 'x'"; a list item has no key and reads
    // "expected a number, not 'x'".
    Refuse((key.empty() ? "expected " : "'" + key + "' takes ") + what + (IsScalar() ? ", not '" + scalar + "'" : ""));
}

} // namespace pack
