#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIDepth.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

class ExamController;

/// A times-table quiz on a school desk. Each row of the paper misses its second factor; a number card dragged onto
/// the gap flies in and is marked with a tick or a cross. All rows right, a score card pops up and the level is won;
/// one wrong, the paper slides away and comes back with the rows dealt anew.
class UIExamPage : public UILevel {
public:
    /// One question and the numbers offered for it.
    struct exam {
        std::string question;
        std::string answer;
        std::vector<std::string> answers;
    };

    Ref<Node> questionNode;
    Ref<Node> answerNode;
    /// The score card, shown at the win.
    Ref<Node> fraction;
    /// The questions dealt, in the order of the rows.
    std::vector<exam> examList;
    int defaultorder = 160;
    /// The card being dragged, or flying in and being judged; while set, no other card is taken.
    Ref<ExamController> Draging;

    /// Deals the questions and the cards; `resetPos` also puts each card back in its place.
    void RandomExam(bool resetPos);
    /// Judges a card dropped on a row.
    void CheckExam(Ref<ExamController> anwers, Ref<Node> que);
    /// Marks the row and goes on with a right or a wrong answer.
    void CheckExam(bool isTrue, Ref<Node> que);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<ExamController>> Tiles() const;
    void Right();
    void Wrong();
};

/// A number card, dragged onto a row's gap.
class ExamController : public DragComponent {
public:
    /// The highest sorting order handed out, shared by every card.
    static inline int maxOrder = 160;
    Ref<Node> questionNode;
    Ref<UIExamPage> page;
    /// Where the card rests.
    Vec3 defaultPos;
    Ref<UIDepth> uiDepth;

    void ReSetPosition();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Land(Ref<Node> row);
};

} // namespace game
