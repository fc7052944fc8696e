#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/Framework.h"

namespace game {

class NormalSearchFindableTemplate;

/// The search board, on a horizontal scroll view with one slot for each hidden object. It takes the found objects in
/// one at a time.
class NormalSearchViewerTemplate : public Controller, public ClickHandler {
public:
    /// An object is on its way to its slot.
    bool isExcuting = false;

    /// The number of slots.
    int MaxCount() const { return maxCount; }
    /// The slot of that name, if any.
    Ref<Node> GetTargetTransform(const std::string& targetName) const;
    void AddToQueue(Ref<NormalSearchFindableTemplate> findable);
    /// Scrolls to a position from 0 to 1.
    void MoveToPos(float value, Callback<> action = {});

    /// Keeps a tap on the board from counting as a miss.
    void OnPointerClick(const PointerEvent&) final {}

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    int maxCount = 0;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<NormalSearchFindableTemplate>> addQueue;
};

} // namespace game
