#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class MultiPlugController;

/// Four plugs hang on their cables from the lamps and radio above a power strip; each belongs in one socket of it,
/// the one ringed in its colour. A plug brought over a free socket snaps in, and a wrong one pops out after a second.
class MultiPlugPage : public GameLevel {
public:
    /// Names of the sockets that hold a plug.
    std::vector<std::string> usedSockets;

    bool IsUsed(const std::string& socket) const;
    void Use(const std::string& socket);
    void Free(const std::string& socket);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<MultiPlugController> orange, green, blue, yellow;
};

/// One plug. Its child "head" is the pair of pins, which slide into the plug as it goes into a socket.
class MultiPlugController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// Seated in its own socket.
    bool isOk = false;
    /// Seated in a socket, right or wrong.
    bool isOnSocket = false;
    /// The current drag moves it.
    bool canDrag = true;
    bool isDown = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

private:
    void OnCreate() override;
    void SeatIn(const Ref<Node>& socket);
    /// Out of the socket it sits in, which is free again.
    void Unseat();
    bool IsOwnSocket(const std::string& socket) const;
    Routine PopOut();

    Ref<MultiPlugPage> page;
    Ref<Node> head;
    Vec3 headRest;
    /// The socket it sits in, while it does: only this one can let it out, and the others are not heard meanwhile.
    Ref<Node> seat;
    Vec2 posDelta;
};

} // namespace game
