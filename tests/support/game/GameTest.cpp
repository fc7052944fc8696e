/*
 * Launches the whole game on a scripted platform and drives it with ticks, player files and taps.
 * The options, files and replaced assets have to be in place before a launch, and each kind of
 * launch builds on a simpler one. Every helper that runs frames, finds nodes or taps needs a
 * launched game.
 */
#include "tests/support/game/GameTest.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "framework/antiaddiction/AntiAddictionSystem.h"
#include "framework/core/SceneLayout.h"
#include "framework/save/EncryptionUtility.h"
#include "framework/startup/Tovelgame.h"
#include "services/crypto/Encoding.h"

namespace VaskFramework {

GameTest::GameTest() : logHook([this](LogLevel, std::string_view line) { log.append(line) += '\n'; })
{
    SetLogThreshold(LogLevel::Warning);
    Random::Seed(1);
    options.assetFolder = TOVEL_ASSET_FOLDER;
    options.extraAssets = this;
    options.videoProvider = &videos;
    // Whatever the build was configured with, a test talks to no real server.
    options.settings.relay = {};
}

GameTest::~GameTest()
{
    // Members are destroyed in reverse order, so without this the replacements and the log hook
    // would be gone before the game that uses them.
    game.reset();
}

void GameTest::Launch()
{
    game.emplace(options);
    RunFrames(1);
}

void GameTest::LaunchVerified(const std::string& identityId)
{
    // The consent and the identity file must be stored before the launch, which then finds them as
    // if left by an earlier run.
    platform.Prefs().Set(Tovelgame::privacyKey, 1);
    WritePlayerFile(AntiAddictionSystem::saveFileName, ToIdentityText({identityId}));
    Launch();
}

void GameTest::LaunchServices()
{
    LaunchVerified();
    UI().CloseCurrentPanel(false);
    RunFrames(1);
}

void GameTest::WritePlayerFile(const std::string& name, const std::string& text)
{
    // Base64 first, then the cipher; ReadPlayerFile() undoes them in the opposite order with the
    // same key.
    const std::string stored = EncryptionUtility(options.settings.saveKey).AESEncrypt(ToBase64(text));
    ASSERT_TRUE(WriteFileAtomically(platform.DataFolder() + "/" + name, stored));
}

std::string GameTest::ReadPlayerFile(const std::string& name)
{
    const std::string stored = ReadFile(platform.DataFolder() + "/" + name).value_or("");
    return FromBase64(EncryptionUtility(options.settings.saveKey).AESDecrypt(stored)).value_or("");
}

void GameTest::ReplaceText(const std::string& path, const std::string& text)
{
    const auto bytes = std::make_shared<std::vector<std::uint8_t>>(text.begin(), text.end());
    replacements[path] = {{}, *bytes, bytes};
}

void GameTest::ReplaceTemplate(const std::string& path, const std::string& json)
{
    replacements[path] = {Data::FromJson(json)};
}

std::optional<AssetData> GameTest::Read(std::string_view, std::string_view path)
{
    // The kind is ignored, so a path has one replacement whatever is asked for. No entry gives
    // nullopt.
    const auto found = replacements.find(path);
    return found == replacements.end() ? std::nullopt : std::optional(found->second);
}

void GameTest::RunFrames(int count)
{
    while (count-- > 0)
        game->Tick();
}

void GameTest::RunSeconds(float seconds)
{
    RunFrames(std::lround(seconds * Time::framesPerSecond));
}

bool GameTest::RunUntil(const std::function<bool()>& isMet, float seconds)
{
    // The limit is real time, not game frames. The condition is asked once more after the loop, so
    // one that comes true in the last tick still counts; it must bear being called repeatedly.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !isMet();)
        game->Tick();
    return isMet();
}

Ref<Node> GameTest::Find(std::string_view path) const
{
    return FindInScene(mainCanvasPath)->Find(path);
}

std::vector<std::string> GameTest::PanelNames() const
{
    std::vector<std::string> names;
    for (const Ref<Node>& panel : UI().GetPanels())
        names.push_back(panel->name);
    return names;
}

void GameTest::Tap(Vec2 screenPoint)
{
    Input::Send(InputEvent::Press(screenPoint));
    Input::Send(InputEvent::Release(screenPoint));
    RunFrames(3);
}

void GameTest::Tap(Ref<Node> target)
{
    const Rect rect = target->LocalRect();
    const Vec2 point = Camera::Of(target)->WorldToScreen(target->ToWorld((rect.min + rect.max) / 2.f));
    // Clamping changes any point off the screen: x = -5 becomes 0 and the comparison fails. The
    // assertion leaves only this method, so no tap is sent but the calling test goes on.
    ASSERT_EQ(point, glm::clamp(point, Vec2(0), Screen::size)) << target->Path() << " is off the screen";
    Tap(point);
}

void GameTest::Tap(std::string_view path)
{
    ASSERT_TRUE(Find(path)) << "no node " << path;
    Tap(Find(path));
}

void GameTest::Type(std::string_view path, const std::string& text)
{
    Tap(path);
    Input::Send(InputEvent::Text(text));
    RunFrames(1);
}

} // namespace VaskFramework
