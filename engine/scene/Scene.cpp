/*
 * Drives the frame: Tick advances the clock, then calls components and modules phase by phase,
 * with as many physics steps as the clock has reached. Components enter through List, get OnStart
 * once, and are then called while they are live and not frozen. Destroyed objects wait in the
 * graveyard until Sweep, which Tick runs last, so code still running in one of them can finish.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

Scene* current = nullptr;

constexpr double exactFrameSeconds = 1.0 / Time::framesPerSecond;
constexpr double exactStepSeconds = 0.02;
constexpr double slack = 1e-6;
static_assert(static_cast<float>(exactStepSeconds) == Time::stepSeconds);

} // namespace

Scene::Scene()
{
    if (current)
        throw std::logic_error("there is a scene already");
    current = this;
    root = std::make_unique<Node>("");
    // SpreadActivity reads the parent's flag, so without this no node below the root could become
    // active.
    root->isActiveInTree = true;
}

Scene::~Scene()
{
    // Has to run while current is still set, as destroying nodes uses Scene::Current().
    Clear();
    root.reset();
    // Later modules may rely on earlier ones.
    while (!modules.empty()) {
        const std::unique_ptr<SceneModule> last = std::move(modules.back());
        modules.pop_back();
        std::ranges::replace(modulesBySlot, last.get(), nullptr);
    }
    current = nullptr;
}

Scene& Scene::Current()
{
    return current ? *current : throw std::logic_error("there is no scene");
}

Ref<Node> Scene::Root() const
{
    return root.get();
}

void Scene::Tick()
{
    ++clock.frame;
    clock.delta = Time::frameSeconds * clock.scale;
    clock.now += exactFrameSeconds * clock.scale;

    Run(Phase::BeginFrame);
    RunPhysicsSteps();
    Run(Phase::Input);
    CallAll(&Component::OnUpdate);
    Run(Phase::Routines);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    CallAll(&Component::OnLateUpdate);
    Run(Phase::Layout);
    Run(Phase::EndOfFrame);
    DestroyDoomed();
    Sweep();
}

void Scene::Clear()
{
    while (root->ChildCount() > 0)
        root->Child(root->ChildCount() - 1)->DestroyNow();
    Sweep();
}

std::size_t Scene::NewModuleSlot()
{
    static std::size_t count = 0;
    return count++;
}

SceneModule& Scene::Module(std::size_t slot, std::unique_ptr<SceneModule> (*make)())
{
    if (slot >= modulesBySlot.size())
        modulesBySlot.resize(slot + 1);
    if (!modulesBySlot[slot]) {
        // The module's constructor may ask for other modules and so resize the table, which is why
        // the slot is looked up again afterwards. Those others come earlier in the list and are
        // destroyed later.
        auto module = make();
        modulesBySlot[slot] = module.get();
        modules.push_back(std::move(module));
    }
    return *modulesBySlot[slot];
}

void Scene::List(Component& component)
{
    if (!std::exchange(component.isListed, true))
        live.push_back(&component);
    if (!component.isStarted)
        newcomers.push_back(&component);
}

void Scene::Doom(float delay, Callback<> destroy)
{
    doomed.push_back({clock.now + delay, std::move(destroy)});
}

void Scene::Bury(std::unique_ptr<Object> object)
{
    graveyard.push_back(std::move(object));
    NoteStructureChange();
}

void Scene::Freeze(Ref<Node> node)
{
    if (node && std::ranges::find(frozen, node) == frozen.end())
        frozen.push_back(node);
}

void Scene::Thaw(Ref<Node> node)
{
    std::erase(frozen, node);
}

bool Scene::IsFrozen(const Node& node)
{
    if (frozen.empty())
        return false;
    std::erase_if(frozen, [](const Ref<Node>& root) { return !root; });
    return std::ranges::any_of(frozen, [&](const Ref<Node>& root) { return node.IsWithin(root); });
}

void Scene::StartNewcomers()
{
    // OnStart may bring more newcomers, so each batch is taken out of the list first, and the loop
    // goes on until none are left.
    while (!newcomers.empty())
        for (const Ref<Component>& component : std::exchange(newcomers, {}))
            if (component && component->isLive && !std::exchange(component->isStarted, true))
                component->Call(&Component::OnStart);
}

void Scene::CallAll(void (Component::*moment)())
{
    StartNewcomers();
    // The count is fixed up front: components listed during the walk wait for the next one.
    for (std::size_t i = 0, count = live.size(); i < count; ++i)
        if (Component* component = live[i].Get();
            component && component->isLive && component->isStarted && !IsFrozen(*component->node))
            component->Call(moment);
}

void Scene::Run(Phase phase)
{
    StartNewcomers();
    for (std::size_t i = 0; i < modules.size(); ++i)
        Guarded(*modules[i], [&] { modules[i]->Run(phase); });
}

void Scene::RunPhysicsSteps()
{
    // During the steps Time::Delta gives the length of a step.
    const float frameDelta = std::exchange(clock.delta, Time::stepSeconds);
    // With step 4 done and the clock at 0.1, step 5 ends at 0.1 and runs, while step 6 ends at
    // 0.12 and waits. A frame may run several steps or none.
    while ((clock.step + 1) * exactStepSeconds <= clock.now + slack) {
        ++clock.step;
        CallAll(&Component::OnPhysicsStep);
        Run(Phase::Step);
        Run(Phase::AfterStep);
    }
    clock.delta = frameDelta;
}

void Scene::DestroyDoomed()
{
    // Destroying may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (doomed[i].due <= clock.now + slack)
            doomed[i].destroy();
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.destroy; });
}

void Scene::Sweep()
{
    Run(Phase::Sweep);
    std::erase_if(live, [](const Ref<Component>& component) {
        if (component)
            component->isListed = component->isLive;
        return !component || !component->isListed;
    });
    // Destructors may bury more, so this repeats until nothing is left.
    while (!graveyard.empty())
        std::exchange(graveyard, {}).clear();
}

namespace Time {

float Delta()
{
    return Scene::Current().clock.delta;
}
double Now()
{
    return Scene::Current().clock.now;
}
double RealNow()
{
    // Counts frames at their nominal length, so neither the time scale nor a slow frame changes
    // it.
    return Frame() * exactFrameSeconds;
}
std::int64_t Frame()
{
    return Scene::Current().clock.frame;
}
std::int64_t Step()
{
    return Scene::Current().clock.step;
}
float StepShare()
{
    return Clamp01(static_cast<float>(Now() / exactStepSeconds - Step()));
}
float Scale()
{
    return Scene::Current().clock.scale;
}
void SetScale(float scale)
{
    // A negative or NaN scale becomes 0, so the clock cannot run backwards.
    Scene::Current().clock.scale = scale > 0 ? scale : 0;
}

} // namespace Time
} // namespace engine
