#pragma once

#include "tools/pack/common/SourceError.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace pack {

/// A value of a YAML file that knows where it was written. Asking it for what it is not throws a SourceError.
struct Yaml {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    Where where;
    /// Its key, if it is an entry of a map.
    std::string key;
    std::string scalar;
    bool isQuoted = false;
    /// The items of a list or the entries of a map.
    std::vector<Yaml> items;

    /// Resolves anchors and `<<`, and refuses a key given twice.
    static Yaml Load(const std::string& file);

    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool Is(std::string_view text) const { return IsScalar() && scalar == text; }
    std::optional<double> AsNumber() const;

    const Yaml* Find(std::string_view name) const;
    const Yaml& At(std::string_view name) const;
    const std::string& Text() const;
    double Number() const;
    int Integer() const;
    bool Bool() const;
    /// A list of `least` to `most` numbers.
    std::vector<float> Numbers(size_t least, size_t most) const;
    const std::vector<Yaml>& List() const;
    /// A map's entries; nothing at all counts as an empty map.
    const std::vector<Yaml>& Entries() const;
    /// A list's items, or any other value by itself.
    std::vector<Yaml> OneOrMany() const { return IsList() ? items : std::vector{*this}; }
    void AllowKeys(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Refuse(const std::string& cause) const { throw SourceError(where, cause); }
    [[noreturn]] void Expected(const std::string& what) const;
};

} // namespace pack
