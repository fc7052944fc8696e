#pragma once

#include <memory>
#include <string>
#include <vector>

namespace VaskFramework {

/// The base of the rows of JSON tables.
struct IConfig {
    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Icon;
};

/// Rows by key, in the order of their file. Copies of a table share their rows.
template <class Row>
class ConfigTable {
public:
    void Add(std::string key, std::shared_ptr<Row> row)
    {
        keys.push_back(std::move(key));
        rows.push_back(std::move(row));
    }

    int Count() const { return static_cast<int>(rows.size()); }
    const std::string& KeyAt(int index) const { return keys.at(index); }
    Row& At(int index) const { return *rows.at(index); }
    /// Null when there is no such row.
    Row* Find(std::string_view key) const
    {
        for (int i = 0; i < Count(); ++i)
            if (keys[i] == key)
                return &At(i);
        return nullptr;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::vector<std::string> keys;
    std::vector<std::shared_ptr<Row>> rows;
};

} // namespace VaskFramework
