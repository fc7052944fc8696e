#pragma once

#include "framework/Framework.h"

namespace game {

/// A friends' feed on a phone on a café table. Every post has a like button; the level is won when every post is
/// liked. A second tap takes a like back.
class MomentsPage : public UILevel {
public:
    /// The heart of every post, in post order; shown while the post is liked.
    std::vector<Ref<Node>> hearts;

    void OnPause() override;
    void OnResume() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ToggleLike(Ref<Node> post);
};

} // namespace game
