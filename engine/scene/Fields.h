#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/ResponseCurve.h"
#include "engine/scene/Node.h"

namespace engine {

/// Finds a copy's counterpart of each object in the original.
class CopyMap {
public:
    void Add(const Object& original, Object& copy);
    /// Empty for an object outside the copied tree.
    Ref<Object> Find(ObjectId original) const;

private:
    std::vector<std::pair<ObjectId, Ref<Object>>> pairs;
};

/// Where a template's values are being read: node paths start at `node`, or with "/" at `root`.
struct FieldContext {
    Ref<Node> node;
    Ref<Node> root;

    Ref<Node> Resolve(const Data& path) const;
};

/// How a type serves as a field: `Schema()`, `Read(data, value, context)` and, if it holds handles, `Remap(value,
/// map)`.
template <class T>
struct FieldType;

/// The fields that a component, or a struct inside one, names in its `Describe`: `fields("speed", speed)`.
class Fields {
public:
    template <class T>
    void operator()(const char* name, T& value)
    {
        entries.push_back({name, &value, &opsOf<T>, {}});
    }

    /// An enumeration, with the names of its values from 0 up.
    template <class Enum>
    void operator()(const char* name, Enum& value, std::initializer_list<const char*> names)
    {
        static_assert(std::is_enum_v<Enum>);
        entries.push_back({name, &value, &opsOf<Enum>, names});
    }

    /// The name of a sound clip, which the packer checks.
    void Clip(const char* name, std::string& value);

    template <class T>
    static Fields Of(T& described)
    {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// A map from each name to "bool", "int", "float", "string", "vec2", "vec3", "vec4", "color", "node", "clip",
    /// "data", {enum: names}, {asset: kind}, {list: type} or {struct: such a map}.
    Data Schema() const;
    void Read(const Data& values, const FieldContext& context) const;
    void Assign(const Fields& original) const;
    void Remap(const CopyMap& map) const;

private:
    struct Ops {
        Data (*schema)();
        void (*read)(const Data&, void*, const FieldContext&);
        void (*assign)(const void*, void*);
        void (*remap)(void*, const CopyMap&);
    };

    struct Entry {
        const char* name;
        void* value;
        const Ops* ops;
        std::vector<const char*> enumNames;
    };

    template <class T>
    static constexpr Ops opsOf{
        &FieldType<T>::Schema,
        [](const Data& data, void* value, const FieldContext& context) {
            FieldType<T>::Read(data, *static_cast<T*>(value), context);
        },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const CopyMap& map) { FieldType<T>::Remap(*static_cast<T*>(value), map); },
    };

    std::vector<Entry> entries;
};

/// The base of field types that hold no handles.
struct PlainField {
    template <class T>
    static void Remap(T&, const CopyMap&)
    {
    }
};

#define ENGINE_PLAIN_FIELD(Type, schema, expression)                                                                   \
    template <>                                                                                                        \
    struct FieldType<Type> : PlainField {                                                                              \
        static Data Schema() { return schema; }                                                                        \
        static void Read(const Data& data, Type& value, const FieldContext&) { value = expression; }                   \
    }
ENGINE_PLAIN_FIELD(bool, "bool", data.AsBool());
ENGINE_PLAIN_FIELD(int, "int", data.AsInt());
ENGINE_PLAIN_FIELD(float, "float", data.AsFloat());
ENGINE_PLAIN_FIELD(std::string, "string", data.AsString());
ENGINE_PLAIN_FIELD(Vec2, "vec2", data.AsVec2());
ENGINE_PLAIN_FIELD(Vec3, "vec3", data.AsVec3());
ENGINE_PLAIN_FIELD(Vec4, "vec4", data.AsVec4());
ENGINE_PLAIN_FIELD(Color, "color", data.AsColor());
ENGINE_PLAIN_FIELD(Data, "data", data);
#undef ENGINE_PLAIN_FIELD

template <class T>
requires std::is_enum_v<T>
struct FieldType<T> : PlainField {
    static Data Schema() { return "int"; }
    static void Read(const Data& data, T& value, const FieldContext&) { value = static_cast<T>(data.AsInt()); }
};

/// An asset, by its path.
template <class T>
struct FieldType<std::shared_ptr<T>> : PlainField {
    static Data Schema() { return Data().Set("asset", std::string(T::assetKind)); }
    static void Read(const Data& data, std::shared_ptr<T>& value, const FieldContext&)
    {
        value = data.IsNull() ? nullptr : LoadAsset<std::remove_const_t<T>>(data.AsString());
    }
};

/// A node or a component, by the node's path.
template <class T>
struct FieldType<Ref<T>> {
    static Data Schema() { return "node"; }
    static void Read(const Data& data, Ref<T>& value, const FieldContext& context)
    {
        if constexpr (std::is_same_v<T, Node>)
            value = context.Resolve(data);
        else if (!(value = context.Resolve(data)->template Get<T>()))
            throw DataError(data.AsString() + " lacks the component");
    }
    static void Remap(Ref<T>& value, const CopyMap& map)
    {
        if (const Ref<Object> copy = map.Find(value.Id()))
            value = copy.As<T>();
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static Data Schema() { return Data().Set("list", FieldType<T>::Schema()); }
    static void Read(const Data& data, std::vector<T>& value, const FieldContext& context)
    {
        value.assign(data.Size(), T());
        for (std::size_t i = 0; i < value.size(); ++i)
            FieldType<T>::Read(data.At(i), value[i], context);
    }
    static void Remap(std::vector<T>& value, const CopyMap& map)
    {
        for (T& item : value)
            FieldType<T>::Remap(item, map);
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static Data Schema() { return FieldType<T>::Schema(); }
    static void Read(const Data& data, std::optional<T>& value, const FieldContext& context)
    {
        FieldType<T>::Read(data, *(value = T()), context);
    }
    static void Remap(std::optional<T>& value, const CopyMap& map)
    {
        if (value)
            FieldType<T>::Remap(*value, map);
    }
};

/// A list of points, put in rising order of their inputs.
template <>
struct FieldType<ResponseCurve> : PlainField {
    static Data Schema() { return Data().Set("list", "vec2"); }
    static void Read(const Data& data, ResponseCurve& value, const FieldContext& context)
    {
        FieldType<std::vector<Vec2>>::Read(data, value.points, context);
        std::ranges::stable_sort(value.points, {}, &Vec2::x);
    }
};

/// A struct with a `Describe` of its own.
template <class T>
requires requires(T value, Fields fields)
{
    value.Describe(fields);
}
struct FieldType<T> {
    static Data Schema()
    {
        T sample;
        return Data().Set("struct", Fields::Of(sample).Schema());
    }
    static void Read(const Data& data, T& value, const FieldContext& context) { Fields::Of(value).Read(data, context); }
    static void Remap(T& value, const CopyMap& map) { Fields::Of(value).Remap(map); }
};

} // namespace engine
