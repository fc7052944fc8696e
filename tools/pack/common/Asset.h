#pragma once

#include "engine/bundle/Bundle.h"
#include "engine/core/Data.h"
#include "tools/pack/common/SourceError.h"

namespace pack {

using engine::Data;

/// Levels of zstd.
enum class Compression { None = 0, Fast = 1, Small = 9 };

/// An asset ready for its bundle, and the source that it came from.
struct Asset {
    Asset(const Where& where, std::string path, std::string kind, const Data& fields, std::string bytes = "",
          Compression compression = Compression::Small);
    Asset(Where where, engine::StoredAsset stored) : where(std::move(where)), stored(std::move(stored)) {}

    const std::string& Path() const { return stored.entry.name; }
    const std::string& Kind() const { return stored.entry.type; }
    engine::BundleContent Unpack() const { return engine::UnpackAsset(stored).value(); }
    Data Fields() const { return Data::FromJson(Unpack().fields); }

    Where where;
    engine::StoredAsset stored;
};
using Assets = std::vector<Asset>;

/// The contents of a bundle file.
std::string BundleBytes(const std::vector<engine::StoredAsset>& assets);

/// A number without the noise of its last digits.
Data Rounded(double number, int decimals = 4);

/// A list of the rounded numbers.
template <class... Numbers>
Data ListOf(Numbers... numbers)
{
    Data list;
    (list.Add(Rounded(numbers)), ...);
    return list;
}

} // namespace pack
