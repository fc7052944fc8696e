/*
 * Builds the encrypted verification request and interprets the JSON reply. Parse reduces a reply
 * to its code, message and result, Judge turns these into a verdict, and ToLogText writes them
 * with the identity id blanked. The error message is filtered in Parse already, so those who log
 * errmsg directly get the filtered text too.
 */
#include "framework/antiaddiction/VerificationMessages.h"

#include "services/crypto/Ciphers.h"
#include "services/crypto/Encoding.h"
#include "services/relay/BirthDate.h"
#include "services/relay/RelayProtocol.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace VaskFramework {
namespace {

using Json = nlohmann::ordered_json;

/// Null when `object` is no object or lacks the member.
const Json& Member(const Json& object, const char* name)
{
    // Static because a reference to it is returned. As a null value contains nothing, lookups can
    // be chained: without "data", asking for "result" and then "pi" gives null each time.
    static const Json none;
    return object.contains(name) ? object[name] : none;
}

std::string TextOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : "";
}

std::optional<int> IntegerOf(const Json& value)
{
    // The comparison refuses numbers that do not fit an int. Otherwise 4294967296 could shrink to
    // 0 and pass for an errcode of success.
    return value.is_number_integer() && value == value.get<int>() ? std::optional(value.get<int>()) : std::nullopt;
}

bool CouldBePersonal(const std::string& message, const std::vector<std::string>& secrets)
{
    // A single digit is enough to withhold the message, as it may belong to an identity number; so
    // is a byte outside ASCII in the default locale, as in a Chinese name.
    return !std::ranges::all_of(message, [](unsigned char c) {
        return std::isalpha(c) || std::ispunct(c) || c == ' ';
    }) || std::ranges::any_of(secrets, [&](const std::string& secret) {
        // Empty entries are skipped, since find would match them in every message.
        return !secret.empty() && message.find(secret) != message.npos;
    });
}

} // namespace

std::string MakeAuthMessage(const std::string& ai, const std::string& name, const std::string& idNum,
                            const std::string& hexKey)
{
    // Invalid UTF-8 in a typed name is replaced; with the default handler dump would throw.
    const std::string request =
        Json{{"ai", ai}, {"name", name}, {"idNum", idNum}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    return std::string(authMessagePrefix) + ToBase64(SealAes128Gcm(request, HexToByteArray(hexKey).value_or("")));
}

std::optional<AuthenticationResponse> AuthenticationResponse::Parse(const std::string& text,
                                                                    std::vector<std::string> typed)
{
    // With exceptions off, malformed text gives a discarded value, in which no errcode is found,
    // so the function returns nothing.
    const Json reply = Json::parse(text, nullptr, false);
    const auto errcode = IntegerOf(Member(reply, "errcode"));
    if (!errcode)
        return {};

    AuthenticationResponse response{*errcode, TextOf(Member(reply, "errmsg"))};
    const Json& result = Member(Member(reply, "data"), "result");
    const std::string pi = TextOf(Member(result, "pi"));
    // Without a usable status there is no result, and Judge will call that a failure. A missing pi
    // becomes an empty string.
    if (const auto status = IntegerOf(Member(result, "status")))
        response.result = Result{*status, pi};

    // The returned id joins the typed values, so a message that quotes it is withheld as well.
    typed.push_back(pi);
    if (CouldBePersonal(response.errmsg, typed))
        response.errmsg = "(withheld)";
    return response;
}

AuthenticationResponse::Verdict AuthenticationResponse::Judge() const
{
    if (errcode != 0 || !result)
        return Verdict::Failed;
    if (result->status == verificationRejected)
        return Verdict::Rejected;
    const bool accepted = result->status == verificationPassed || result->status == verificationPending;
    // An empty pi is fine here, but one without a birth date fails, because the check on playing
    // hours could not tell the player's age from it.
    return accepted && (result->pi.empty() || BirthDateOfIdentityId(result->pi)) ? Verdict::Accepted : Verdict::Failed;
}

std::string AuthenticationResponse::ToLogText() const
{
    Json reply{{"errcode", errcode}, {"errmsg", errmsg}};
    if (result)
        reply["data"]["result"] = {{"status", result->status}, {"pi", ""}};
    return reply.dump();
}

} // namespace VaskFramework
