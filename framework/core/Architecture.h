#pragma once

#include "engine/scene/Scene.h"
#include "framework/core/Event.h"

namespace VaskFramework {

/// The application object: every system, model and utility under its interface type, and the event registry.
/// It is made on first use and ends with the scene.
class Architecture final : public SceneModule {
public:
    static Architecture& Instance();
    ~Architecture() override;

    /// These replace what was registered under the same type; a system or model is initialised before they return.
    template <class TSystem>
    void RegisterSystem(std::unique_ptr<TSystem> system)
    {
        Store(std::move(system)).Init();
    }
    template <class TModel>
    void RegisterModel(std::unique_ptr<TModel> model)
    {
        Store(std::move(model)).Init();
    }
    template <class TUtility>
    void RegisterUtility(std::unique_ptr<TUtility> utility)
    {
        Store(std::move(utility));
    }

    /// These are empty when nothing is registered under the type.
    template <class TSystem>
    Ref<TSystem> GetSystem() const
    {
        return static_cast<TSystem*>(Find(typeid(TSystem)));
    }
    template <class TModel>
    Ref<TModel> GetModel() const
    {
        return GetSystem<TModel>();
    }
    template <class TUtility>
    Ref<TUtility> GetUtility() const
    {
        return GetSystem<TUtility>();
    }

    EventSystem& Events() { return mEventSystem; }

private:
    template <class T>
    T& Store(std::unique_ptr<T> object)
    {
        T& stored = *object;
        Store(typeid(T), std::move(object));
        return stored;
    }

    void Store(std::type_index type, std::unique_ptr<Object> object);
    Object* Find(std::type_index type) const;

    std::map<std::type_index, Object*> mContainer;
    std::vector<std::unique_ptr<Object>> inOrderOfRegistration;
    EventSystem mEventSystem;
};

} // namespace VaskFramework
