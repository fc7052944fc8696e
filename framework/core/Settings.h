#pragma once

#include "services/relay/RelayAddress.h"

#include <string>

namespace VaskFramework {

/// An outside page: its address, and the app that shows it better when installed.
struct LinkSettings {
    std::string url;
    std::string deepLink;
    std::string packageName;
};

/// What differs from one deployment to the next. The values come from the TOVEL_ variables of the build.
struct Settings {
    std::string saveKey;
    /// Without a host, the game serves itself.
    RelayAddress relay;

    std::string displayName;
    std::string adAppId;
    std::string jumpLevelCODEID;
    std::string tipsCODEID;
    std::string pageLockCODEID;

    std::string testerName;
    std::string testerPassword;

    LinkSettings shortVideoLink;
    LinkSettings videoSiteLink;
    LinkSettings microBlogLink;
    LinkSettings storeReviewLink;
};

} // namespace VaskFramework
