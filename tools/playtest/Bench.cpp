/*
 * Measures what levels cost and prints a row for each, setting frame and entry times against
 * yardsticks taken on the same machine. BenchLevel times the sprite yardstick and an undrawn
 * play-through first, then the entry in a new session whose texture reads are noted, then sampled
 * frames up to the win. The noted textures feed the yardstick for entering, so that one can only
 * be measured after the entry.
 */
#include "tools/playtest/Bench.h"

#include <chrono>
#include <ctime>
#include <set>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteView.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/TextureCache.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

const glm::ivec2 targetSize{720, 1560};
constexpr int framesBetweenDraws = 6;

template <class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // Of 31 samples this is the one at index 15; of an even number, the upper of the middle two.
    // Without samples, at throws.
    return samples.at(samples.size() / 2);
}

/// Notes which textures the game reads, and leaves the reading to the bundles.
struct TextureSpy : AssetSource {
    std::optional<AssetData> Read(std::string_view kind, std::string_view path) override
    {
        if (kind == Texture::assetKind)
            paths.emplace(path);
        return std::nullopt;
    }

    // A set, so that a texture read twice is uploaded once in the yardstick.
    std::set<std::string> paths;
};

/// The yardstick for frames: a scene with nothing but a translucent sprite that has a texel for each pixel.
double BlendedSpriteMs(Renderer& renderer)
{
    constexpr int drawCount = 31;
    const Scene scene;
    const Ref<SpriteView> view = scene.Root()->AddChild("yardstick")->Add<SpriteView>();
    view->sprite = Sprite::Of(std::make_shared<Texture>(targetSize.x, targetSize.y, Color{1, 0, 0, 0.5f}));
    view->node->SetScale(Screen::height / targetSize.y);
    std::vector<double> samples;
    for (int draw = 0; draw < drawCount; ++draw)
        samples.push_back(Milliseconds([&] { renderer.DrawOffscreen(targetSize); }));
    return Median(samples);
}

/// The yardstick for entering.
double UploadMs(const std::set<std::string>& paths)
{
    TextureCache uploads;
    return Milliseconds([&] {
        for (const std::string& path : paths)
            uploads.Bind(Texture::Decode(ReadAsset(Texture::assetKind, path).value(), path), targetSize.y);
        Device::Finish();
    });
}

double Realtime(const std::string& pageClass)
{
    Session session(1, Session::Opening::Bare);
    session.Enter(pageClass);
    // Counts processor time, not waiting: 60 game seconds for 2 processor seconds give 30.
    const std::clock_t start = std::clock();
    session.PlayToWin();
    return Time::RealNow() * CLOCKS_PER_SEC / static_cast<double>(std::clock() - start);
}

void BenchLevel(const std::string& pageClass, Renderer& renderer)
{
    const double yardstickMs = BlendedSpriteMs(renderer);
    const double realtime = Realtime(pageClass);

    TextureSpy spy;
    Session session(1, Session::Opening::MainPage, {.extraAssets = &spy});
    // Draws the main page before the timing, so that its first frame is not charged to the level,
    // and then forgets the textures read so far.
    renderer.DrawOffscreen(targetSize);
    spy.paths.clear();
    const double entryMs = Milliseconds([&] {
        session.Enter(pageClass);
        renderer.DrawOffscreen(targetSize);
    });
    // Works on a copy, because reading the assets again may reach the spy and add to its set
    // during the loop.
    const double uploadMs = UploadMs(std::set(spy.paths));

    std::vector<double> frames;
    // Starts from the entry's frame, so that it counts towards the maximum too.
    int drawCalls = renderer.DrawCalls();
    session.onFrame = [&] {
        if (Time::Frame() % framesBetweenDraws != 0)
            return;
        frames.push_back(Milliseconds([&] { renderer.DrawOffscreen(targetSize); }));
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    };
    session.PlayToWin();

    fmt::print("{}\t{:.2f}\t{:.2f}\t{:.0f}\t{:.2f}\t{:.0f}\t{}\n", pageClass, Median(frames),
               Median(frames) / yardstickMs, entryMs, entryMs / uploadMs, realtime, drawCalls);
    // Shows the row at once, even when the output goes to a file or pipe.
    std::fflush(stdout);
}

} // namespace

void Bench(const std::vector<std::string>& pageClasses)
{
    Renderer renderer;
    fmt::print("page\tframe_ms\tframe_ratio\tentry_ms\tentry_ratio\trealtime\tdraw_calls\n");
    for (const std::string& pageClass : pageClasses)
        BenchLevel(pageClass, renderer);
}

} // namespace playtest
