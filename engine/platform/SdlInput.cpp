/*
 * Turns SDL events into the engine's input events. WindowSpace converts between SDL's window
 * points, counted from the top, and the screen's own units, counted from the bottom. Translate
 * sorts events by type and gives nothing for those the engine has no use for. For touches it keeps
 * a table that gives each SDL finger a small index from its press to its release, so the events of
 * one finger must come through the same SdlInput in order.
 */
#include "engine/platform/SdlInput.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

Key KeyOf(const SDL_Keysym& key)
{
    // Paste is looked for before the table, which has no entry for V or Insert: pressed without
    // their modifier, both give None.
    if ((key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT)))
        return Key::Paste;
    constexpr std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},       {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_w, Key::W},
        {SDLK_a, Key::A},           {SDLK_s, Key::S},
        {SDLK_d, Key::D},
    };
    for (const auto& [code, ours] : keys)
        if (code == key.sym)
            return ours;
    return Key::None;
}

std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& button, const WindowSpace& space)
{
    const Vec2 position = space.ToScreen({button.x, button.y});
    const bool pressed = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_LEFT)
        return pressed ? InputEvent::Press(position) : InputEvent::Release(position);
    // The right button stands for a second finger on a mouse. Each press toggles it, so the
    // release gives no event.
    if (button.button == SDL_BUTTON_RIGHT && pressed)
        return InputEvent::ToggleSecondFinger(position);
    return std::nullopt;
}

} // namespace

WindowSpace::WindowSpace(glm::ivec2 windowSize) : size(windowSize)
{
    const PixelRect viewport = ScreenViewport(windowSize);
    // The lower limit of 1 keeps the scale above zero for an empty viewport, since ToScreen
    // divides by it.
    pointsPerPixel = glm::max(Vec2(viewport.width, viewport.height), 1.0f) / Screen::size;
    bottomLeft = {viewport.x, viewport.y};
}

Vec2 WindowSpace::ToScreen(Vec2 point) const
{
    // Turns y over first. In a window 720 high, with the viewport at 0 and a scale of 2, y = 700
    // becomes (720 - 700) / 2 = 10.
    return (Vec2(point.x, size.y - point.y) - bottomLeft) / pointsPerPixel;
}

Vec2 WindowSpace::FromScreen(Vec2 position) const
{
    // The same steps as ToScreen in reverse: 10 * 2 = 20, and 720 - 20 = 700 again.
    const Vec2 point = bottomLeft + position * pointsPerPixel;
    return {point.x, size.y - point.y};
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, const WindowSpace& space)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return InputEvent::Move(space.ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return TranslateButton(event.button, space);
    case SDL_MOUSEWHEEL:
        return InputEvent::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event, space);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = KeyOf(event.key.keysym); key != Key::None)
            return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
        break;
    case SDL_TEXTINPUT:
        return InputEvent::Text(event.text.text);
    case SDL_TEXTEDITING:
        return InputEvent::Composition(event.edit.text);
    case SDL_TEXTEDITING_EXT: {
        // SDL allocates this text and leaves it to the receiver to free, so such an event may be
        // translated only once.
        const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
        return InputEvent::Composition(text.get());
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            // Fingers that are down are forgotten together with the focus. If they move or lift
            // later, they have no slot and give no event.
            fingers.clear();
            return InputEvent::FocusLost();
        }
        break;
    }
    return std::nullopt;
}

std::optional<InputEvent> SdlInput::TranslateFinger(const SDL_Event& event, const WindowSpace& space)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports its fingers too, but it is the mouse that it moves.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return std::nullopt;
    // SDL gives finger positions as shares of the window from 0 to 1; the size turns them into
    // window points.
    const Vec2 position = space.ToScreen(Vec2(finger.x, finger.y) * space.Size());

    if (event.type == SDL_FINGERDOWN) {
        // A new finger takes the lowest free slot. With A in 0 and B in 1, once A lifts, C gets 0
        // while B remains 1. The table grows only when no slot is free.
        auto slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (slot == fingers.end())
            slot = fingers.emplace(slot);
        *slot = finger.fingerId;
        return InputEvent::Press(position, slot - fingers.begin());
    }
    const auto slot = std::find(fingers.begin(), fingers.end(), finger.fingerId);
    // A finger whose press was not seen here, or was forgotten since, is passed over.
    if (slot == fingers.end())
        return std::nullopt;
    if (event.type == SDL_FINGERMOTION)
        return InputEvent::Move(position, slot - fingers.begin());
    // The slot is emptied and not erased, because erasing would shift the indices of the fingers
    // still down.
    slot->reset();
    return InputEvent::Release(position, slot - fingers.begin());
}

} // namespace engine
