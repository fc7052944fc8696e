#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VaskFramework {

/// The message that asks the relay to verify a name and an identity number. `hexKey` seals them.
std::string MakeAuthMessage(const std::string& ai, const std::string& name, const std::string& idNum,
                            const std::string& hexKey);

/// The verification service's reply to a request or a query.
struct AuthenticationResponse {
    struct Result {
        int status = 0;
        std::string pi;
    };
    enum class Verdict { Failed, Accepted, Rejected };

    int errcode = 0;
    std::string errmsg;
    std::optional<Result> result;

    /// Nothing unless the text is JSON with an integer `errcode`. `typed` are the texts that the player sent:
    /// a server may quote those or the identity id in `errmsg`, so a message that could hold any is withheld.
    static std::optional<AuthenticationResponse> Parse(const std::string& text, std::vector<std::string> typed = {});

    Verdict Judge() const;
    /// The reply as JSON, rebuilt from its known members, with the identity id blank.
    std::string ToLogText() const;
};

} // namespace VaskFramework
