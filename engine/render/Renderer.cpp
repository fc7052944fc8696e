/*
 * Composes the scene into a draw list and has the device draw it, whole or only where it changed.
 * Prepare comes before Draw and DrawChanges, which paint the list it left behind; captures prepare
 * a list of their own and so replace that one. Three lists trade places to reuse their memory: the
 * spare, the prepared one and the one DrawChanges last drew. The device is made when first needed.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Changes.h"
#include "engine/render/Composer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/HeadlessContext.h"

#include <utility>

namespace engine {
namespace {

/// The renderer that already holds the scene's textures, if there is one.
Renderer* newestRenderer = nullptr;

} // namespace

struct Renderer::State {
    Device& GetDevice()
    {
        // The context has to exist before the device does.
        if (!device && !HeadlessContext::AnyContextIsCurrent())
            context.emplace();
        return device ? *device : device.emplace();
    }

    // Members are destroyed in reverse order, so the context, declared first, outlives the device
    // and the framebuffers.
    std::optional<HeadlessContext> context;
    std::optional<Device> device;
    std::optional<Framebuffer> offscreen;
    DrawList list;
    /// The list before, kept for its memory.
    DrawList spare;
    /// The last picture drawn by DrawChanges, and whether `list` is that picture.
    DrawList keptList;
    bool isKept = false;
    /// Where it went, and where it is kept: in that framebuffer or, when it does not keep it, in this one.
    std::optional<unsigned> shownIn;
    bool isKeptThere = false;
    std::optional<Framebuffer> kept;
    int drawCalls = 0;

    /// The next picture on the screen is drawn whole.
    void ForgetKept()
    {
        keptList.Clear();
        // No real target has this size, so the emptied list cannot pass for a prepared one.
        keptList.targetSize = glm::ivec2(-1);
        isKept = false;
    }
};

PixelRect ScreenViewport(glm::ivec2 targetSize)
{
    // The smaller scale fits the whole screen in. If the screen is 1920 by 1080, a target of 960
    // by 960 gives 0.5 and about 0.89, so the viewport is 960 by 540 with bars of 210. Neither
    // side falls below one pixel.
    const Vec2 scales = Vec2(targetSize) / Screen::size;
    const glm::ivec2 size = glm::max(glm::round(Screen::size * std::min(scales.x, scales.y)), 1.f);
    return {(targetSize.x - size.x) / 2, (targetSize.y - size.y) / 2, size.x, size.y};
}

Renderer::Renderer() : state(std::make_unique<State>())
{
    newestRenderer = this;
}

Renderer::~Renderer()
{
    // An older renderer that goes must not clear the entry of a newer one.
    if (newestRenderer == this)
        newestRenderer = nullptr;
}

bool Renderer::Prepare(glm::ivec2 targetSize)
{
    return Prepare(targetSize, ScreenViewport(targetSize));
}

bool Renderer::Prepare(glm::ivec2 targetSize, PixelRect viewport)
{
    DrawList& next = state->spare;
    next.targetSize = targetSize;
    next.viewport = viewport;
    Compose(next);
    const bool changed = next != state->list;
    std::swap(next, state->list);
    // If the outgoing list is the picture DrawChanges drew, it now lies in the spare and moves on
    // to be compared with later. Preparing several times between two drawings therefore keeps the
    // list that was really drawn.
    if (std::exchange(state->isKept, false))
        std::swap(state->spare, state->keptList);
    state->spare.Clear();
    return changed;
}

void Renderer::Draw(unsigned framebuffer)
{
    state->drawCalls = state->GetDevice().Draw(state->list, framebuffer);
}

void Renderer::DrawChanges(unsigned framebuffer, bool keepsPicture)
{
    Device& device = state->GetDevice();
    const glm::ivec2 size = state->list.targetSize;
    // Another target, or another way of keeping the picture, leaves nothing to build on.
    if (state->shownIn != framebuffer || state->isKeptThere != keepsPicture) {
        state->shownIn = framebuffer;
        state->isKeptThere = keepsPicture;
        state->ForgetKept();
    }
    if (keepsPicture) {
        state->kept.reset();
    } else if (!state->kept || state->kept->Size() != size) {
        // A new framebuffer holds no earlier picture, so all of it must be drawn.
        state->kept.emplace(size, true);
        state->ForgetKept();
    }
    if (!state->isKept) {
        const std::vector<PixelRect> changed = ChangedAreas(state->keptList, state->list);
        // With no changes nothing is drawn, and the count of draw calls stays that of the last
        // drawing.
        if (!changed.empty())
            state->drawCalls = device.Draw(state->list, state->kept ? state->kept->Name() : framebuffer, changed);
        state->isKept = true;
    }
    // Needed even when nothing changed, because this target does not keep what it showed.
    if (state->kept)
        Device::Copy(state->kept->Name(), framebuffer, size);
}

void Renderer::DrawOffscreen(glm::ivec2 size)
{
    // Makes sure of a context before the framebuffer is created.
    state->GetDevice();
    if (!state->offscreen || state->offscreen->Size() != size)
        state->offscreen.emplace(size, true);
    Prepare(size);
    Draw(state->offscreen->Name());
    Device::Finish();
}

TexturePtr Renderer::Capture(glm::ivec2 size)
{
    DrawOffscreen(size);
    const TexturePtr picture = state->offscreen->Read();
    state->offscreen.reset();
    return picture;
}

TexturePtr Renderer::CaptureScreen(PixelRect area)
{
    state->GetDevice();
    const Framebuffer picture({area.width, area.height}, true);
    // Shifts the screen so that the area's corner lands on the target's origin: an area at (100,
    // 50) puts the viewport at (-100, -50). Its full size keeps one pixel to the logical pixel.
    Prepare({area.width, area.height}, {-area.x, -area.y, int(Screen::width), int(Screen::height)});
    Draw(picture.Name());
    Device::Finish();
    return picture.Read();
}

int Renderer::DrawCalls() const
{
    return state->drawCalls;
}

TexturePtr ReadScreen(Rect area)
{
    const glm::ivec2 corner = glm::round(area.min), size = glm::round(area.Size());
    const PixelRect wanted{corner.x, corner.y, size.x, size.y};
    // Only the part on the screen is drawn; the rest stays clear.
    const PixelRect shown = wanted.Intersection({0, 0, int(Screen::width), int(Screen::height)});
    if (shown.IsEmpty())
        return std::make_shared<Texture>(size.x, size.y);
    const TexturePtr part = newestRenderer ? newestRenderer->CaptureScreen(shown) : Renderer().CaptureScreen(shown);
    // Restores the size asked for: if 10 columns lie left of the screen, the copy starts at -10.
    return part->Copy({wanted.x - shown.x, wanted.y - shown.y, size.x, size.y});
}

} // namespace engine
