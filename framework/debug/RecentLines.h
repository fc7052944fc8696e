#pragma once

#include <deque>
#include <string>

namespace VaskFramework {

/// The end of a log.
class RecentLines {
public:
    static constexpr size_t capacity = 201;

    void Add(std::string line)
    {
        if (lines.size() == capacity)
            lines.pop_front();
        lines.push_back(std::move(line));
    }

    /// Each line with a line feed after it.
    std::string Joined() const
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + '\n';
        return text;
    }

private:
    std::deque<std::string> lines;
};

} // namespace VaskFramework
