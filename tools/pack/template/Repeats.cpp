/*
 * Copies a Yaml tree and unrolls its repeats. Expand walks the tree, and Append handles the
 * entries of lists and maps; in a list, a `for` becomes one round of its `do` per item from
 * ItemsOf. Each round has its own copy of the variables, which Substitute and Fill put into
 * scalars. Outside any repeat there are no variables and scalars are copied as they stand, so a
 * `$` means nothing there.
 */
#include "tools/pack/template/Repeats.h"

#include "tools/pack/template/Arithmetic.h"

#include <cmath>
#include <fmt/format.h>
#include <fnmatch.h>
#include <map>

namespace pack {
namespace {

constexpr int longestRange = 10000;

/// What may follow a `$`: nothing for the item, "#" for its index, or a name.
using Variables = std::map<std::string, Yaml>;

Yaml ScalarAt(const Where& where, std::string text)
{
    return {.kind = Yaml::Kind::Scalar, .where = where, .scalar = std::move(text)};
}

class Expander {
public:
    explicit Expander(const std::vector<std::string>& spriteNames) : spriteNames(spriteNames) {}

    Yaml Expand(const Yaml& source, const Variables& variables) const
    {
        if (source.IsScalar())
            return variables.empty() ? source : Substitute(source, variables);
        Yaml result{source.kind, source.where, source.key};
        for (const Yaml& item : source.items)
            Append(item, variables, result);
        return result;
    }

private:
    void Append(const Yaml& item, const Variables& variables, Yaml& parent) const
    {
        if (!parent.IsList() || !item.Find("for")) {
            parent.items.push_back(Expand(item, variables));
            return;
        }
        item.AllowKeys({"for", "as", "do"});
        const std::vector<Yaml> body = item.At("do").OneOrMany();
        int index = 0;
        // Only `for` is expanded with the outer variables here; the body waits for those of its
        // round. The index counts on over all items, so [1..2, 5..6] has 0 to 3.
        for (const Yaml& value : ItemsOf(Expand(item.At("for"), variables))) {
            Variables inner = variables;
            // These hide the item and index of an outer repeat, whose item stays within reach
            // through `as`.
            inner[""] = value;
            inner["#"] = ScalarAt(value.where, std::to_string(index++));
            if (const Yaml* name = item.Find("as"))
                inner[name->Text()] = value;
            if (value.IsMap())
                for (const Yaml& entry : value.items)
                    inner[entry.key] = entry;
            // Steps go straight into the same parent, so the result is one flat list, and a step
            // may itself be a repeat.
            for (const Yaml& step : body)
                Append(step, inner, parent);
        }
    }

    std::vector<Yaml> ItemsOf(const Yaml& source) const
    {
        std::vector<Yaml> items;
        for (const Yaml& item : source.OneOrMany()) {
            int first = 0, last = 0;
            char extra = 0;
            // The third conversion catches text after the range: "1..3" reads two values, while
            // "1..3x" reads three and is no range.
            if (std::sscanf(item.scalar.c_str(), "%d..%d%c", &first, &last, &extra) == 2) {
                // Taken as doubles, the difference cannot overflow.
                if (std::abs(double(last) - first) > longestRange)
                    item.Refuse("this range is too long");
                // Both ends belong to the range, and it may run down: 3..1 gives 3, 2, 1.
                for (int step = last < first ? -1 : 1, n = first; n != last + step; n += step)
                    items.push_back(ScalarAt(item.where, std::to_string(n)));
            } else if (item.scalar.find_first_of("*?") != std::string::npos) {
                const size_t before = items.size();
                for (const std::string& name : spriteNames)
                    if (fnmatch(item.scalar.c_str(), name.c_str(), 0) == 0)
                        items.push_back(ScalarAt(item.where, name));
                if (items.size() == before)
                    item.Refuse("no sprite matches '" + item.scalar + "'");
            } else {
                items.push_back(item);
            }
        }
        return items;
    }

    static Yaml Substitute(const Yaml& source, const Variables& variables)
    {
        if (source.scalar.find('$') == std::string::npos)
            return source;
        // A variable that stands alone may be a list or a map.
        const auto whole = source.scalar.starts_with('$') ? variables.find(source.scalar.substr(1)) : variables.end();
        Yaml result = whole != variables.end() ? whole->second : ScalarAt({}, Fill(source.scalar, source, variables));
        // The variable brings a key and a position of its own. Those of the scalar are put back,
        // so that the entry keeps its key and refusals point to where the variable is used.
        result.key = source.key;
        result.where = source.where;
        return result;
    }

    static std::string Fill(std::string_view text, const Yaml& source, const Variables& variables)
    {
        std::string filled;
        for (size_t sign; (sign = text.find('$')) != text.npos;) {
            filled += text.substr(0, sign);
            text.remove_prefix(sign + 1);
            if (text.starts_with('$')) {
                filled += '$';
                text.remove_prefix(1);
            } else if (const size_t end = text.find('}'); text.starts_with('{') && end != text.npos) {
                const std::string sum = Fill(text.substr(1, end - 1), source, variables);
                const std::optional<double> value = Evaluate(sum);
                if (!value)
                    source.Refuse("cannot work out '" + sum + "'");
                // Rounding to six places drops binary remainders, as in 0.1 + 0.2, and adding 0.0
                // turns -0 into 0.
                filled += fmt::format("{}", std::round(*value * 1e6) / 1e6 + 0.0);
                text.remove_prefix(end + 1);
            } else {
                // The longest name that fits; the empty one always does.
                auto variable = variables.rbegin();
                // The map sorts a name before its longer forms, so going backwards meets `xy`
                // before `x`. The search ends because Append sets the empty name in every set of
                // variables it makes.
                while (!text.starts_with(variable->first))
                    ++variable;
                if (!variable->second.IsScalar())
                    source.Refuse("'" + source.scalar + "' names no plain entry of this item");
                filled += variable->second.scalar;
                text.remove_prefix(variable->first.size());
            }
        }
        return filled += text;
    }

    const std::vector<std::string>& spriteNames;
};

} // namespace

Yaml ExpandRepeats(const Yaml& source, const std::vector<std::string>& spriteNames)
{
    return Expander(spriteNames).Expand(source, {});
}

} // namespace pack
