#pragma once

#include "app/Game.h"
#include "engine/platform/ScriptedPlatform.h"
#include "framework/Framework.h"
#include "tests/support/SceneTest.h"
#include "tests/support/game/ScriptedVideoProvider.h"

namespace VaskFramework {

/// A test of the whole game with its packed assets, on a scripted device with an empty data folder.
/// An error line that the test has not taken fails it.
class GameTest : public testing::Test, public IController, private AssetSource {
protected:
    /// An identity id of someone born on 1 January 2000.
    static constexpr const char* adultIdentityId = "1hjnoh0123456789";

    GameTest();
    ~GameTest() override;

    /// Starts the game on whatever the data folder holds, after ending the previous launch.
    void Launch();
    /// The same for a player who has agreed to the terms and is verified: the health notice is showing.
    void LaunchVerified(const std::string& identityId = adultIdentityId);
    /// The same with the health notice closed: all services, and an empty panel stack.
    void LaunchServices();

    /// The plain text of one of the player's enciphered files; no game need be running.
    void WritePlayerFile(const std::string& name, const std::string& text);
    std::string ReadPlayerFile(const std::string& name);

    /// These take the place of packed assets. `json` is a template as it lies in a bundle.
    void ReplaceText(const std::string& path, const std::string& text);
    void ReplaceTemplate(const std::string& path, const std::string& json);

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Returns whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& isMet, float seconds = 15);

    /// By its path from the main canvas.
    Ref<Node> Find(std::string_view path) const;
    /// The names on the panel stack, from the bottom up.
    std::vector<std::string> PanelNames() const;
    /// A real press and release: whatever is in front gets them. A node is tapped in its middle.
    void Tap(Vec2 screenPoint);
    void Tap(Ref<Node> target);
    void Tap(std::string_view path);
    /// Taps a text field and types into it.
    void Type(std::string_view path, const std::string& text);

    ErrorWatch errors;
    /// Every line so far, each with a line feed.
    std::string log;
    ScriptedPlatform platform;
    ScriptedVideoProvider videos;
    /// For the next launch. Its video provider is `videos`.
    GameOptions options;
    std::optional<Game> game;

private:
    std::optional<AssetData> Read(std::string_view kind, std::string_view path) override;

    std::map<std::string, AssetData, std::less<>> replacements;
    LogHook logHook;
};

} // namespace VaskFramework
