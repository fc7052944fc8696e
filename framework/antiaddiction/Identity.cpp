/*
 * Writes an identity as key=value lines and reads it back. Empty ids are left out, and the end
 * time is written only together with an anonymous id.
 */
#include "framework/antiaddiction/Identity.h"

#include "framework/core/Strings.h"
#include "services/relay/BirthDate.h"

#include <cstdio>
#include <fmt/format.h>

namespace VaskFramework {

std::string ToIdentityText(const Identity& identity)
{
    std::string text;
    if (!identity.current_pi.empty())
        text += fmt::format("current_pi={}\n", identity.current_pi);
    if (!identity.current_ai.empty()) {
        const DateTime& end = identity.aiEndTime;
        // Only minutes and seconds are padded, as in 2024/6/10 9:05:07. The field widths used for
        // reading are upper limits, so they take one digit or two.
        text += fmt::format("current_ai={}\nai_end_time={}/{}/{} {}:{:02}:{:02}\n", identity.current_ai, end.year,
                            end.month, end.day, end.hour, end.minute, end.second);
    }
    return text;
}

Identity FromIdentityText(std::string_view text)
{
    auto values = ParseKeyValueLines(text);
    Identity identity{values["current_pi"], values["current_ai"]};
    if (!identity.current_pi.empty() && !BirthDateOfIdentityId(identity.current_pi))
        return {};

    DateTime end;
    const int fields = std::sscanf(values["ai_end_time"].c_str(), "%4d/%2d/%2d %2d:%2d:%2d", &end.year, &end.month,
                                   &end.day, &end.hour, &end.minute, &end.second);
    // With fewer than six numbers, or an impossible date, aiEndTime keeps its default while the
    // ids are still returned.
    if (fields == 6 && end.IsValid())
        identity.aiEndTime = end;
    return identity;
}

} // namespace VaskFramework
