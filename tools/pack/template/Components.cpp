/*
 * Compiles a node's plan into a list of components, each with its type and fields.
 * ComponentList::Compile runs through the short keys, then the components written by name, then
 * the colliders, and outputs them in the order in which they were first added. Open reuses the
 * first component of a type, so that several keys can fill one, while Append makes another of the
 * same type. Values pass through the FieldCompiler, guided by the schema in Names.
 */
#include "tools/pack/template/Components.h"

#include "tools/pack/template/Colliders.h"
#include "tools/pack/template/FieldCompiler.h"

#include <algorithm>
#include <list>

namespace pack {
namespace {

/// Collects a node's components. What a short key and the component's own name say of one component is merged.
class ComponentList {
public:
    ComponentList(const Plan& plan, Names& names) : plan(plan), names(names), compiler(plan, names) {}

    Data Compile()
    {
        // The picture, text and rig come before tint and hit, because Drawer takes the first
        // component for the one that draws.
        AddPicture();
        AddShort("text", "Text", "text");
        AddShort("rig", "Skeleton", "rig");
        AddTint();
        AddHit();
        AddOrder();
        AddShort("body", "Body2D", "type");
        // The value is itself a component's type. It is added without fields, and an entry of that
        // name merges into it below.
        if (const Yaml* page = plan.Find("page"))
            Open(page->Text(), *page);
        // These follow the short keys, so where both set a field the named component wins.
        for (const Yaml& entry : plan.source->Entries())
            if (NamesComponent(entry.key))
                AddNamed(entry);
        // Colliders come last and are appended, so a Collider2D written by name remains a
        // component of its own.
        AddColliders("collider");
        AddColliders("trigger");

        Data list = Data::List();
        for (const auto& [type, fields] : components)
            list.Add(Data().Set("type", type).Set("fields", fields));
        return list;
    }

private:
    struct Component {
        std::string type;
        Data fields = Data::Map();
    };

    Component& Append(const std::string& type, const Yaml& askedBy)
    {
        if (!names.Schema().Has(type))
            askedBy.Refuse("unknown component '" + type + "'; is it named in a REGISTER_COMPONENT?");
        return components.emplace_back(type);
    }

    /// The first one of that type, or a new one.
    Component& Open(const std::string& type, const Yaml& askedBy)
    {
        const auto found = std::ranges::find(components, type, &Component::type);
        return found != components.end() ? *found : Append(type, askedBy);
    }

    // Replaces the fields that `values` gives and leaves the others as they were.
    void Merge(Component& component, const Yaml& values)
    {
        const Data fields = compiler.Struct(values, names.Schema()[component.type], component.type);
        for (const std::string& key : fields.Keys())
            component.fields.Set(key, fields[key]);
    }

    void Set(Component& component, const std::string& field, const Yaml& value)
    {
        // The schema may lack the field, as when a tint meets a component without a color. The
        // message names the key as written in the template.
        const Data& type = names.Schema()[component.type][field];
        if (type.IsNull())
            value.Refuse("'" + value.key + "' does not apply to a " + component.type);
        component.fields.Set(field, compiler.Value(value, type));
    }

    void AddPicture()
    {
        const Yaml* sprite = plan.Find("sprite");
        if (!sprite)
            return;
        // `plan.sprite` must be set whenever the node has a `sprite` key, as it is read below
        // without a test.
        Component& picture = Open(plan.isWorld ? "SpriteView" : "Image", *sprite);
        Set(picture, "sprite", *sprite);
        // The size is written just when it differs from the sprite's own area.
        if (plan.isWorld && plan.size != plan.sprite->area.Size())
            picture.fields.Set("size", ListOf(plan.size.x / plan.Unit(), plan.size.y / plan.Unit()));
        // Compares with a default border of the same type, so any border that differs from it
        // makes the image sliced.
        if (!plan.isWorld && plan.sprite->border != decltype(plan.sprite->border){})
            picture.fields.Set("sliced", true);
    }

    /// A key that takes a component's fields, or the value of its main field alone.
    void AddShort(const char* key, const std::string& type, const std::string& mainField)
    {
        // `text: Hello` sets the main field alone, while a map can set any field of the component.
        if (const Yaml* value = plan.Find(key))
            value->IsMap() ? Merge(Open(type, *value), *value) : Set(Open(type, *value), mainField, *value);
    }

    /// What draws the node; null if nothing does.
    Component* Drawer(const Yaml& askedBy)
    {
        if (!components.empty())
            return &components.front();
        // Nothing has been added yet, so this looks among the named entries for a type with a
        // `material` field. It is opened early and empty; AddNamed fills it in later.
        for (const Yaml& entry : plan.source->Entries())
            if (names.Schema()[entry.key].Has("material"))
                return &Open(entry.key, askedBy);
        return nullptr;
    }

    void AddTint()
    {
        if (const Yaml* tint = plan.Find("tint")) {
            Component* drawer = Drawer(*tint);
            Set(drawer ? *drawer : Open("Image", *tint), "color", *tint);
        }
    }

    void AddHit()
    {
        const Yaml* hit = plan.Find("hit");
        Component* drawer = hit ? Drawer(*hit) : nullptr;
        // `hit: false` has something to switch off just where a drawer exists outside the world.
        if (!hit || (hit->Is("false") && (!drawer || plan.isWorld)))
            return;
        if (!drawer) {
            // Something must be there to catch the pointer, so the node gets an image whose color
            // has zero alpha.
            drawer = &Open("Image", *hit);
            drawer->fields.Set("color", "#FFFFFF00");
        }
        // A copy, so that it keeps the key and position for messages. `hit: 12` thus sets
        // hitPadding to 12 and catchesPointer to true.
        Yaml yes = *hit;
        yes.scalar = "true";
        if (hit->Is("shape"))
            Set(*drawer, "hitShape", yes);
        else if (hit->AsNumber())
            Set(*drawer, "hitPadding", *hit);
        else if (!hit->Is("true") && !hit->Is("false"))
            hit->Expected("true, false, shape or a number");
        Set(*drawer, "catchesPointer", hit->Is("false") ? *hit : yes);
    }

    void AddOrder()
    {
        const Yaml* order = plan.Find("order");
        if (!order)
            return;
        if (order->IsList() && order->items.size() != 2)
            order->Expected("a number or [layer, order]");
        Component& sorting = Open("Sorting", *order);
        // Stands unless the two-part form names a layer, which then replaces it.
        sorting.fields.Set("layer", "GameUI");
        if (order->IsList())
            Set(sorting, "layer", order->items[0]);
        // The last element serves both forms: 5 gives 5, and [Top, 5] gives 5 too.
        Set(sorting, "order", order->OneOrMany().back());
    }

    void AddNamed(const Yaml& entry)
    {
        if (!entry.IsList())
            return Merge(Open(entry.key, entry), entry);
        // A list makes a new component per item, even if one of that type exists; a single map
        // merges into the first.
        for (const Yaml& values : entry.items)
            Merge(Append(entry.key, entry), values);
    }

    void AddColliders(const std::string& key)
    {
        const Yaml* colliders = plan.Find(key);
        for (const Yaml& source : colliders ? colliders->OneOrMany() : std::vector<Yaml>{}) {
            Component& collider = Append("Collider2D", source);
            const auto [shape, otherFields] = CompileColliderShape(source, plan, names);
            // Assigning the shape replaces all fields, so it has to come first. The other fields
            // are merged last, so an `isTrigger` written there wins over the key.
            collider.fields = shape;
            if (key == "trigger")
                collider.fields.Set("isTrigger", true);
            Merge(collider, otherFields);
        }
    }

    const Plan& plan;
    Names& names;
    FieldCompiler compiler;
    // A list leaves its elements in place as it grows, which keeps the references from Open and
    // Append valid.
    std::list<Component> components;
};

} // namespace

bool NamesComponent(const std::string& key)
{
    // Short keys must therefore be all lower case. The letter is taken as uint8_t because isupper
    // is undefined for negative values, which bytes beyond ASCII can have as char.
    return std::ranges::any_of(key, [](uint8_t letter) { return std::isupper(letter); });
}

Data CompileComponents(const Plan& plan, Names& names)
{
    return ComponentList(plan, names).Compile();
}

} // namespace pack
