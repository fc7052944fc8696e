/*
 * Deals random equations to the rows, lets one number card at a time be dropped on a row, and
 * judges it by comparing node names. RandomExam names each row after its index in examList and
 * each card after its number; a drop goes from OnEndDrag through Land to CheckExam, which ends in
 * Right or Wrong once the mark has flown in. Draging is the lock they share: OnBeginDrag takes it,
 * and it is freed by a miss, a right answer or the end of the slide back after a wrong one.
 */
#include "levels/placing/ui_exam/UIExamPage.h"

#include <array>
#include <limits>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

struct Question {
    const char* question;
    const char* answer;
};

/// Always dealt from this order. Each text is the first factor, " x", ten spaces, "= " and the product in two places.
constexpr std::array<Question, 8> questions{{
    {"5 x          = 30", "6"},
    {"7 x          = 49", "7"},
    {"5 x          = 15", "3"},
    {"2 x          =  4", "2"},
    {"3 x          = 27", "9"},
    {"4 x          = 32", "8"},
    {"6 x          = 24", "4"},
    {"9 x          = 45", "5"},
}};

/// The gap lies between the "x" and the "=".
constexpr int gapFrom = 3, gapTo = 13;
constexpr float flySeconds = 0.2f;
constexpr float markSeconds = 0.5f;
constexpr float cardSeconds = 0.3f;
constexpr float slideOutSeconds = 0.5f;
constexpr float slideInSeconds = 0.3f;
/// World x of the paper off the page, to the left on the way out and to the right on the way back.
constexpr float awayX = 30;
/// Where a mark flies in from, in world units.
const Vec3 markFrom{10, 10, 0};
constexpr float unbounded = 2147483648.0f;

void SetWords(const Ref<Node>& node, const std::string& words)
{
    if (const Ref<Text> text = node ? node->Get<Text>() : Ref<Text>())
        text->text = words;
}

} // namespace

REGISTER_COMPONENT(UIExamPage);
REGISTER_COMPONENT(ExamController);

void UIExamPage::Describe(Fields& fields)
{
    UILevel::Describe(fields);
    fields("defaultorder", defaultorder);
}

void UIExamPage::OnCreate()
{
    questionNode = node->Find("questionNode");
    answerNode = node->Find("answerNode");
    fraction = node->Find("fraction");
    fraction->SetActive(false);
    // maxOrder is static and outlives the page, so each new page starts it again from its own
    // defaultorder.
    ExamController::maxOrder = defaultorder;
    RandomExam(false);
}

std::vector<Ref<ExamController>> UIExamPage::Tiles() const
{
    std::vector<Ref<ExamController>> tiles;
    for (const Ref<Node>& child : answerNode->Children())
        if (const Ref<ExamController> tile = child->Get<ExamController>())
            tiles.push_back(tile);
    return tiles;
}

void UIExamPage::RandomExam(bool resetPos)
{
    examList.clear();
    std::vector<exam> pool;
    for (const Question& q : questions)
        pool.push_back({q.question, q.answer, {"2", "3", "4", "5", "6", "7", "8", "9"}});
    const std::vector<Ref<Node>> rows = questionNode->Children();
    for (std::size_t i = 0; i < rows.size() && !pool.empty(); ++i) {
        const Ref<Node>& row = rows[i];
        const int pick = Random::Int(0, static_cast<int>(pool.size()));
        examList.push_back(pool[pick]);
        // A drawn question leaves the pool, so no two rows of a deal share one, and rows beyond
        // the eighth get none.
        pool.erase(pool.begin() + pick);
        SetWords(row, examList.back().question);
        // CheckExam reads this index back to find the row's answer. Naming the row anew also wipes
        // the "True" of the last deal, which opens the row again.
        row->name = std::to_string(examList.size() - 1);
        const Ref<Node> gap = row->Find("valueImage");
        gap->Find("Text")->SetActive(false);
        row->Find("resultNode/true")->SetActive(false);
        row->Find("resultNode/false")->SetActive(false);
        // The gap sits in the blank of the equation, wherever the font puts it.
        if (const Ref<Text> text = row->Get<Text>()) {
            // With the carets at 60 and 160, the gap's x becomes 110; its y and z stay as they
            // were.
            const float middle = (text->CaretPosition(gapFrom).x + text->CaretPosition(gapTo).x) / 2;
            const Vec3 at = gap->LocalPosition();
            gap->SetLocalPosition(Vec3(middle, at.y, at.z));
        }
    }
    // Each question carries the same eight numbers, so the first one's list serves for all the
    // cards.
    const std::vector<std::string> numbers = examList.empty() ? std::vector<std::string>() : examList.front().answers;
    const std::vector<Ref<ExamController>> tiles = Tiles();
    for (std::size_t i = 0; i < tiles.size() && i < numbers.size(); ++i) {
        const Ref<ExamController>& tile = tiles[i];
        SetWords(tile->node->Find("Text"), numbers[i]);
        tile->node->name = numbers[i];
        if (tile->uiDepth)
            tile->uiDepth->SetOrder(SortingLayer::GameUI, defaultorder);
        tile->node->SetActive(true);
        if (resetPos)
            tile->ReSetPosition();
    }
}

void UIExamPage::CheckExam(Ref<ExamController> anwers, Ref<Node> que)
{
    // std::stoul throws on a name that does not start with a number, such as "True", so OnEndDrag
    // must keep answered rows out.
    const std::size_t index = std::stoul(que->name);
    const bool isTrue = index < examList.size() && anwers->node->name == examList[index].answer;
    CheckExam(isTrue, que);
}

void UIExamPage::CheckExam(bool isTrue, Ref<Node> que)
{
    const Ref<Node> mark = que->Find(isTrue ? "resultNode/true" : "resultNode/false");
    // Read before the mark is moved to markFrom, since this is where the tween must bring it back.
    const Vec3 home = mark->Position();
    mark->SetActive(true);
    mark->SetPosition(markFrom);
    mark->SetScale(0);
    mark->ScaleTo(1, markSeconds);
    mark->MoveTo(home, markSeconds).OnComplete(this, [this, isTrue, que] {
        if (!isTrue) {
            Wrong();
            return;
        }
        que->name = "True";
        Right();
    });
}

void UIExamPage::Right()
{
    Draging = {};
    for (const Ref<Node>& row : questionNode->Children())
        if (row->name != "True")
            return;
    Audio().PlayEFF("shengli");
    answerNode->SetActive(false);
    fraction->SetActive(true);
    fraction->SetScale(0);
    fraction->ScaleTo(1, cardSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] { Win(); });
}

void UIExamPage::Wrong()
{
    // defaultPos is a world position, so the cards go back before answerNode slides; put back
    // while it stood at -30, they would be off their places once it returned to 0.
    for (const Ref<ExamController>& tile : Tiles())
        tile->ReSetPosition();
    Audio().PlayEFF("cuowu");
    answerNode->MoveXTo(-awayX, slideOutSeconds);
    questionNode->MoveXTo(-awayX, slideOutSeconds).OnComplete(this, [this] {
        RandomExam(false);
        Failed();
        // Both nodes left towards -30 and now jump to 30 in zero seconds, so that they come in
        // from the right with the new deal.
        answerNode->MoveXTo(awayX, 0);
        questionNode->MoveXTo(awayX, 0).OnComplete(this, [this] {
            answerNode->MoveXTo(0, slideInSeconds);
            questionNode->MoveXTo(0, slideInSeconds).OnComplete(this, [this] { Draging = {}; });
        });
    });
}

void ExamController::OnCreate()
{
    page = node->GetAbove<UIExamPage>();
    questionNode = page->node->Find("questionNode");
    uiDepth = node->Get<UIDepth>();
}

void ExamController::OnStart()
{
    // Set up at once: a card taken in its first moments still has its drag and its place.
    DragComponent::OnStart();
    SetBoundary(-unbounded, unbounded, -unbounded, unbounded);
    defaultPos = node->Position();
}

void ExamController::ReSetPosition()
{
    node->SetPosition(defaultPos);
}

void ExamController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // The first card taken claims the lock; another is turned away here, and by the same test in
    // OnDrag and OnEndDrag.
    if (!page->Draging)
        page->Draging = this;
    else if (page->Draging.Get() != this)
        return;
    DragComponent::OnBeginDrag(event);
    // Counts up over all cards: from 160 the first card taken gets 161 and the next 162, so the
    // latest outranks the rest.
    ++maxOrder;
    if (uiDepth)
        uiDepth->SetOrder(SortingLayer::GameUI, maxOrder);
    Audio().PlayEFF("zhinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void ExamController::OnDrag(const PointerEvent& event)
{
    if (page->Draging.Get() == this && !IsGameLevelPaused())
        DragComponent::OnDrag(event);
}

void ExamController::OnEndDrag(const PointerEvent& event)
{
    if (page->Draging.Get() != this)
        return;
    DragComponent::OnEndDrag(event);
    Vibrate(15, 0, 0.8f, 0.4f);
    // The finger's place decides, not the card's. Graphics that are not direct children of
    // questionNode are passed over, the card itself among them.
    for (const Ref<Graphic>& hit : GraphicsAt(event.position)) {
        const Ref<Node> row = hit->node;
        if (row->Parent() != questionNode || row->name == "True")
            continue;
        Land(row);
        return;
    }
    // Nothing to answer here: back to its place, and the next card may be taken.
    page->Draging = {};
    node->MoveTo(defaultPos, flySeconds);
}

void ExamController::Land(Ref<Node> row)
{
    // The card stays the one in hand while it flies in and is judged.
    Audio().PlayEFF("zhifangxia");
    const Ref<Node> gap = row->Find("valueImage");
    node->MoveTo(gap->Position(), flySeconds).OnComplete(this, [this, row, gap] {
        const Ref<Node> value = gap->Find("Text");
        SetWords(value, node->name);
        value->SetActive(true);
        page->Draging = this;
        page->CheckExam(Ref<ExamController>(this), row);
        // A used card stays hidden until RandomExam deals again; no two questions share an answer,
        // so no open row lacks it.
        node->SetActive(false);
    });
}

} // namespace game
