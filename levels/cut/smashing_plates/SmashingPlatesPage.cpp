/*
 * Turns a tap into a thrown stone and decides what it breaks. The tap copies the stone, sends it
 * to the tapped point and arms it there; the armed stone's overlap callbacks reach Hit, which
 * moves the thing's name on from Item to ItemTwo to ItemOk and passes pieces to BreakOff. A broken
 * piece leaves its parent and gets an ItemMono, which handles its clinks and its coming to rest.
 * The page polls for emptied things by name, so the node names are the state that stone and page
 * share.
 */
#include "levels/cut/smashing_plates/SmashingPlatesPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

/// More than this many things emptied win.
constexpr int mostLeft = 15;
// Shorter than the shrinking, so the stone waits about 0.05 s at its goal before it is armed, and
// breaks nothing on its way there.
constexpr float flightSeconds = 0.15f;
constexpr float shrinkSeconds = 0.2f, shrunk = 0.1f;
constexpr float vanishDelay = 0.02f, vanishSeconds = 0.05f;
/// World units a second, and degrees a second, below which a shard on the floor lies still.
constexpr float restingSpeed = 3, restingSpin = 10;

} // namespace

REGISTER_COMPONENT(SmashingPlatesPage);
REGISTER_COMPONENT(SmashingPlatesStoneController);

// The page

void SmashingPlatesPage::OnCreate()
{
    stoneObj = node->Find("Stone");
}

void SmashingPlatesPage::OnUpdate()
{
    if (IsWin)
        return;
    // The name ItemOk alone means two hits, not an empty thing, so the child count is tested too.
    int emptied = 0;
    for (const Ref<Node>& child : node->Children())
        if (child->name == "ItemOk" && child->ChildCount() == 0)
            ++emptied;
    if (emptied > mostLeft)
        Win();
}

void SmashingPlatesPage::OnPointerDown(const PointerEvent& event)
{
    if (IsWin)
        return;
    const Ref<Node> stone = stoneObj->Copy(node);
    stone->SetAnchoredPosition({0, -0.5f * Screen::height + 0.5f * stone->Size().y});
    stone->SetActive(true);
    const Ref<SmashingPlatesStoneController> controller = stone->Get<SmashingPlatesStoneController>();
    stone->ScaleTo(stone->Scale() * shrunk, shrinkSeconds).OnComplete(controller, [controller] {
        // Armed only now: the 0.02 + 0.05 s until it has vanished are the stone's one chance to
        // hit.
        controller->Check();
        const Ref<Node> thrown = controller->node;
        thrown->ScaleTo(0, vanishSeconds).SetDelay(vanishDelay).OnComplete(thrown, [thrown] { thrown->Destroy(); });
    });
    stone->MoveTo(Vec3(event.WorldPosition(), 0), flightSeconds).SetEase(Ease::OutQuart);
    Audio().PlayEFF("so", Random::Float(0.8f, 1.1f), Random::Float(0.9f, 1.1f));
    Vibrate(15, 0, 1, 0.4f);
}

// The stone

void SmashingPlatesStoneController::Hit(const Contact2D& contact)
{
    // The overlap often begins before the stone is armed, which is why the stay callback has to
    // lead here as well.
    if (!isChecking || contact.node->name != "ItemPiece")
        return;
    const Ref<Body2D> body = contact.node->Get<Body2D>();
    // A loose piece keeps its name, so its body tells it apart: dynamic while it falls, gone once
    // it has settled.
    if (!body || body->type == BodyType::Dynamic)
        return;
    const Ref<Node> item = contact.node->Parent();
    if (item->name == "Item") {
        item->name = "ItemTwo";
        BreakOff(contact.node);
    } else if (item->name == "ItemTwo") {
        item->name = "ItemOk";
        BreakOff(contact.node);
    } else if (item->name == "ItemOk") {
        // Works on a copy, because BreakOff takes each piece out of the item's children.
        const std::vector<Ref<Node>> pieces = item->Children();
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
            BreakOff(*piece);
    } else {
        return;
    }
    // One stone scores one hit. A piece under some other parent returned above and leaves the
    // stone armed.
    isChecking = false;
    Vibrate(Random::Int(10, 17), 0, 1, Random::Float(0.7f, 1));
}

void SmashingPlatesStoneController::BreakOff(Ref<Node> piece)
{
    const Ref<Body2D> body = piece->Get<Body2D>();
    body->type = BodyType::Dynamic;
    const Ref<Node> item = piece->Parent();
    // Moving the piece up beside its item lowers the item's child count, which the win test relies
    // on.
    piece->SetParent(item->Parent());
    const Vec2 away = Normalized(Vec2(piece->Position()) - Vec2(node->Position()));
    body->AddImpulse(away * static_cast<float>(Random::Int(50, 80)));
    piece->Add<ItemMono>();
    const std::vector<std::string> clips{"dengpaosui", "panzisui", "bolisui"};
    Audio().PlayRandomEFF(clips, Random::Float(0.8f, 1.2f), Random::Float(0.6f, 1));
}

// A loose piece

void SmashingPlatesStoneController::ItemMono::OnCreate()
{
    rb = node->Get<Body2D>();
}

void SmashingPlatesStoneController::ItemMono::SetStatic()
{
    isOk = true;
    // With neither body nor collider the shard can no longer be pushed, hit or heard.
    if (rb)
        rb->Destroy();
    if (const Ref<Collider2D> collider = node->Get<Collider2D>())
        collider->Destroy();
}

void SmashingPlatesStoneController::ItemMono::Clink()
{
    const std::vector<std::string> clips{"boliluoxia", "boliluoxia2"};
    Audio().PlayRandomEFF(clips, Random::Float(0.8f, 1.2f), Random::Float(0.6f, 1));
    Vibrate(Random::Int(10, 17), 0, Random::Float(0.6f, 0.8f), Random::Float(0.2f, 0.8f));
}

void SmashingPlatesStoneController::ItemMono::SettleIfResting(const Contact2D& contact)
{
    if (!isOk && rb && contact.node->name == "Down" && Length(rb->velocity) < restingSpeed &&
        std::abs(rb->angularVelocity) < restingSpin)
        SetStatic();
}

void SmashingPlatesStoneController::ItemMono::OnCollisionBegin(const Contact2D& contact)
{
    if (isOk)
        return;
    SettleIfResting(contact);
    const std::string& other = contact.node->name;
    // The flags start true and mean "not yet heard"; contact with anything else, such as another
    // shard, gives null and stays silent.
    bool* unsounded = other == "Left" ? &isLeft : other == "Right" ? &isRight : other == "Down" ? &isDown : nullptr;
    if (unsounded && *unsounded) {
        *unsounded = false;
        Clink();
    }
}

void SmashingPlatesStoneController::ItemMono::OnCollisionStay(const Contact2D& contact)
{
    // A shard mostly meets the floor too fast to settle and slows down while touching it, so the
    // test is repeated here.
    SettleIfResting(contact);
}

} // namespace game
