#include "engine/render/Changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

/// How far ahead the comparison looks for a piece that both pictures share again after a difference.
constexpr std::size_t lookAhead = 32;
/// Rectangles closer than this are drawn as one.
constexpr int nearPixels = 8;
/// Past this share of the picture, drawing it all costs little more.
constexpr double mostShare = 0.6;

void Mix(std::uint64_t& hash, std::uint64_t word)
{
    hash = (hash ^ word) * 0x100000001B3ull;
    hash ^= hash >> 29;
}

template <class T>
void MixBytes(std::uint64_t& hash, const T& value)
{
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    std::uint32_t words[sizeof(T) / sizeof(std::uint32_t)];
    std::memcpy(words, &value, sizeof(T));
    for (const std::uint32_t word : words)
        Mix(hash, word);
}

std::int64_t AreaOf(const PixelRect& rect)
{
    return rect.IsEmpty() ? 0 : std::int64_t(rect.width) * rect.height;
}

bool Deforms(const DrawState& state)
{
    return state.material && state.material->shader &&
           state.material->shader->source.find("vec3 Deform(") != std::string::npos;
}

/// The rectangles to draw again, few and apart.
class Areas {
public:
    Areas(PixelRect whole, int most) : whole(whole), most(std::max(most, 1)) {}

    void Add(PixelRect area)
    {
        area = area.Intersection(whole);
        if (area.IsEmpty())
            return;
        // A rectangle swallows every one that it comes near, and then looks again around what it has grown into.
        for (bool grew = true; grew;) {
            grew = false;
            for (auto other = rects.begin(); other != rects.end();) {
                if (AreNear(*other, area)) {
                    area = area.Union(*other);
                    other = rects.erase(other);
                    grew = true;
                } else {
                    ++other;
                }
            }
        }
        rects.push_back(area);
        if (std::ssize(rects) > most)
            MergeCheapestPair();
    }

    bool CoversMost() const
    {
        std::int64_t covered = 0;
        for (const PixelRect& rect : rects)
            covered += AreaOf(rect);
        return covered > mostShare * AreaOf(whole);
    }

    const std::vector<PixelRect>& Rects() const { return rects; }

private:
    static bool AreNear(const PixelRect& a, const PixelRect& b)
    {
        const PixelRect grown{a.x - nearPixels, a.y - nearPixels, a.width + 2 * nearPixels, a.height + 2 * nearPixels};
        return !grown.Intersection(b).IsEmpty();
    }

    /// Joins the two rectangles whose union adds the least.
    void MergeCheapestPair()
    {
        std::size_t first = 0, second = 1;
        std::int64_t leastCost = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < rects.size(); ++a)
            for (std::size_t b = a + 1; b < rects.size(); ++b)
                if (const std::int64_t cost = AreaOf(rects[a].Union(rects[b])) - AreaOf(rects[a]) - AreaOf(rects[b]);
                    cost < leastCost) {
                    leastCost = cost;
                    first = a;
                    second = b;
                }
        const PixelRect joined = rects[first].Union(rects[second]);
        rects.erase(rects.begin() + second);
        rects.erase(rects.begin() + first);
        Add(joined);
    }

    PixelRect whole;
    int most;
    std::vector<PixelRect> rects;
};

/// Tells which pieces of two pictures are the same: the same state, masks alike, and the same triangles.
class Comparison {
public:
    Comparison(const DrawList& before, const DrawList& now)
        : before(before), now(now), beforeHashes(Hashes(before)), nowHashes(Hashes(now))
    {
    }

    bool Same(std::size_t beforePiece, std::size_t nowPiece) const
    {
        const DrawPiece& a = before.pieces[beforePiece];
        const DrawPiece& b = now.pieces[nowPiece];
        return beforeHashes[beforePiece] == nowHashes[nowPiece] && IsAlike(a, b) &&
               SameRun(a.firstIndex, b.firstIndex, a.indexCount);
    }

    /// In the same state, with as many triangles, which may have moved.
    bool IsAlike(const DrawPiece& a, const DrawPiece& b) const
    {
        return a.indexCount == b.indexCount && SameState(before.batches[a.batch].state, now.batches[b.batch].state);
    }

    /// Of pieces alike: whether the triangle that starts there is the same in both.
    bool SameTriangle(const DrawPiece& a, const DrawPiece& b, std::uint32_t offset) const
    {
        return SameRun(a.firstIndex + offset, b.firstIndex + offset, 3);
    }

private:
    static std::vector<std::uint64_t> Hashes(const DrawList& list)
    {
        std::vector<std::uint64_t> hashes;
        hashes.reserve(list.pieces.size());
        for (const DrawPiece& piece : list.pieces) {
            const DrawState& state = list.batches[piece.batch].state;
            std::uint64_t hash = 0;
            Mix(hash, reinterpret_cast<std::uintptr_t>(state.texture.get()));
            Mix(hash, state.textureRevision);
            MixBytes(hash, state.transform);
            MixBytes(hash, state.scissor);
            Mix(hash, static_cast<std::uint64_t>(state.depth) << 3 | state.blended << 2 | state.lit << 1 |
                          (state.mask != DrawState::noMask));
            for (std::uint32_t at = piece.firstIndex; at < piece.firstIndex + piece.indexCount; ++at)
                MixBytes(hash, list.vertices[list.indices[at]]);
            hashes.push_back(hash);
        }
        return hashes;
    }

    bool SameRun(std::uint32_t beforeFirst, std::uint32_t nowFirst, std::uint32_t count) const
    {
        for (std::uint32_t at = 0; at < count; ++at)
            if (before.vertices[before.indices[beforeFirst + at]] != now.vertices[now.indices[nowFirst + at]])
                return false;
        return true;
    }

    /// Masks are told by what they hold, not by their place in the list.
    bool SameState(const DrawState& a, const DrawState& b) const
    {
        if (!SameMask(a.mask, b.mask))
            return false;
        if (a.mask == b.mask)
            return a == b;
        DrawState renamed = b;
        renamed.mask = a.mask;
        return a == renamed;
    }

    bool SameMask(int beforeMask, int nowMask) const
    {
        if (beforeMask == DrawState::noMask || nowMask == DrawState::noMask)
            return beforeMask == nowMask;
        const DrawMask& a = before.masks[beforeMask];
        const DrawMask& b = now.masks[nowMask];
        if (a.bounds != b.bounds || a.level != b.level || a.batches.size() != b.batches.size())
            return false;
        for (std::size_t batch = 0; batch < a.batches.size(); ++batch) {
            const DrawBatch &x = a.batches[batch], &y = b.batches[batch];
            if (x.indexCount != y.indexCount || !SameState(x.state, y.state) ||
                !SameRun(x.firstIndex, y.firstIndex, x.indexCount))
                return false;
        }
        return true;
    }

    const DrawList& before;
    const DrawList& now;
    const std::vector<std::uint64_t> beforeHashes;
    const std::vector<std::uint64_t> nowHashes;
};

/// The pixels of the viewport that a run of a piece's triangles may touch.
PixelRect AreaOf(const DrawList& list, const DrawPiece& piece, std::uint32_t firstIndex, std::uint32_t indexCount)
{
    const DrawState& state = list.batches[piece.batch].state;
    // A shader that moves the vertices may draw anywhere.
    if (Deforms(state))
        return state.scissor;
    const Vec2 size(list.viewport.width, list.viewport.height);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (std::uint32_t at = firstIndex; at < firstIndex + indexCount; ++at) {
        const Vec4 clip = state.transform * Vec4(list.vertices[list.indices[at]].position, 1);
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
        if (clip.w <= 0 || !std::isfinite(pixel.x + pixel.y))
            return state.scissor;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A pixel more on each side, for the rounding of the edges.
    const glm::ivec2 min = glm::ivec2(glm::floor(glm::max(low, -size))) - 1;
    const glm::ivec2 max = glm::ivec2(glm::ceil(glm::min(high, 2.f * size))) + 1;
    return PixelRect{min.x, min.y, max.x - min.x, max.y - min.y}.Intersection(state.scissor);
}

PixelRect AreaOf(const DrawList& list, const DrawPiece& piece)
{
    return AreaOf(list, piece, piece.firstIndex, piece.indexCount);
}

} // namespace

std::vector<PixelRect> ChangedAreas(const DrawList& before, const DrawList& now, int mostAreas)
{
    const PixelRect target{0, 0, now.targetSize.x, now.targetSize.y};
    const bool isComparable = before.targetSize == now.targetSize && before.viewport == now.viewport &&
                              before.background == now.background && before.covered == now.covered &&
                              before.usesDepth == now.usesDepth;
    if (!isComparable)
        return {target};

    Areas areas({0, 0, now.viewport.width, now.viewport.height}, mostAreas);
    const Comparison comparison(before, now);
    const std::size_t beforeCount = before.pieces.size(), nowCount = now.pieces.size();
    std::size_t beforeAt = 0, nowAt = 0;
    while (beforeAt < beforeCount || nowAt < nowCount) {
        // Where the pictures differ, the nearest piece that they share again: after a change, an addition or a removal.
        std::size_t beforeSkip = beforeCount - beforeAt, nowSkip = nowCount - nowAt;
        if (beforeAt < beforeCount && nowAt < nowCount) {
            beforeSkip = nowSkip = 1;
            for (std::size_t ahead = 0; ahead <= lookAhead; ++ahead) {
                const bool beforeHas = beforeAt + ahead < beforeCount, nowHas = nowAt + ahead < nowCount;
                if (beforeHas && nowHas && comparison.Same(beforeAt + ahead, nowAt + ahead)) {
                    beforeSkip = nowSkip = ahead;
                    break;
                }
                if (ahead > 0 && beforeHas && comparison.Same(beforeAt + ahead, nowAt)) {
                    beforeSkip = ahead;
                    nowSkip = 0;
                    break;
                }
                if (ahead > 0 && nowHas && comparison.Same(beforeAt, nowAt + ahead)) {
                    beforeSkip = 0;
                    nowSkip = ahead;
                    break;
                }
            }
        }
        // A piece that changed into one alike, such as a skeleton that moved a bone, gives only the triangles that
        // changed: those that did not are the same triangles in the same order.
        for (; beforeSkip > 0 && nowSkip > 0; --beforeSkip, --nowSkip) {
            const DrawPiece &was = before.pieces[beforeAt++], &is = now.pieces[nowAt++];
            if (!comparison.IsAlike(was, is)) {
                areas.Add(AreaOf(before, was));
                areas.Add(AreaOf(now, is));
                continue;
            }
            for (std::uint32_t offset = 0; offset + 2 < is.indexCount; offset += 3)
                if (!comparison.SameTriangle(was, is, offset)) {
                    areas.Add(AreaOf(before, was, was.firstIndex + offset, 3));
                    areas.Add(AreaOf(now, is, is.firstIndex + offset, 3));
                }
        }
        for (; beforeSkip > 0; --beforeSkip)
            areas.Add(AreaOf(before, before.pieces[beforeAt++]));
        for (; nowSkip > 0; --nowSkip)
            areas.Add(AreaOf(now, now.pieces[nowAt++]));
        if (beforeAt < beforeCount && nowAt < nowCount && comparison.Same(beforeAt, nowAt)) {
            ++beforeAt;
            ++nowAt;
        }
        if (areas.CoversMost())
            return {target};
    }

    std::vector<PixelRect> changed;
    for (const PixelRect& area : areas.Rects())
        changed.push_back({area.x + now.viewport.x, area.y + now.viewport.y, area.width, area.height});
    return changed;
}

} // namespace engine
