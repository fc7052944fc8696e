#pragma once

#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

namespace game {

/// The studio's logo, shown once the health notice has closed. It opens the main page and the title page over it as
/// soon as the save file is read, and leaves by itself. It never enters the panel stack.
class UILogo : public BasePanel {
public:
    Ref<Node> logo;
    Ref<Node> audioSource;
    Ref<Text> logoName;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Animate();
    Routine WaitForLoadFile();
    Routine Leave();
};

} // namespace game
