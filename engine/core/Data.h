#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// Data that is malformed, or not of the kind asked for.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A tree of values as JSON has them. Maps keep their order. Reading a value as what it is not throws DataError.
class Data {
public:
    enum class Kind { Null, Bool, Number, String, List, Map };

    Data();
    Data(bool value);
    Data(int value);
    Data(double value);
    Data(const char* value);
    Data(std::string value);
    Data(Vec2 value);
    Data(Vec3 value);
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    static Data List();
    static Data Map();
    static Data FromJson(std::string_view text);
    std::string ToJson() const;

    Kind GetKind() const { return kind; }
    bool Is(Kind other) const { return kind == other; }
    bool IsNull() const { return kind == Kind::Null; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    Vec2 AsVec2() const;
    /// Two numbers will do; z is then 0.
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// "#RRGGBB", "#RRGGBBAA" or four numbers.
    Color AsColor() const;

    /// The items of a list or the values of a map; none for anything else.
    const std::vector<Data>& Items() const { return items; }
    /// The keys of a map, in the order of Items.
    const std::vector<std::string>& Keys() const { return keys; }
    std::size_t Size() const { return items.size(); }
    const Data& At(std::size_t index) const;
    /// Null when there is no such key.
    const Data& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;

    /// These make a null into a list or a map, and return it for chaining.
    Data& Add(Data item);
    Data& Set(std::string_view key, Data value);

    bool operator==(const Data&) const;

private:
    void Expect(Kind wanted) const;
    void Become(Kind container);

    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<std::string> keys;
    std::vector<Data> items;
};

} // namespace engine
