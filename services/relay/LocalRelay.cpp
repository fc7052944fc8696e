#include "services/relay/LocalRelay.h"

#include "engine/platform/Platform.h"
#include "services/crypto/Ciphers.h"
#include "services/crypto/Encoding.h"
#include "services/relay/BirthDate.h"
#include "services/relay/RelayProtocol.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <list>
#include <nlohmann/json.hpp>

namespace VaskFramework {
namespace {

using asio::ip::tcp;
using nlohmann::json;

constexpr size_t maxConnections = 16;
constexpr int badRequestCode = 1012;
constexpr int noRecordCode = 2003;

/// One client: its request as far as it has come, then the reply as far as it is unsent.
struct Connection {
    tcp::socket socket;
    std::string request;
    std::string reply;
    float age = 0;

    /// Both return whether the connection is still of use.
    bool Read()
    {
        asio::error_code error;
        char buffer[1024];
        while (!error && request.size() <= maxFrameSize)
            request.append(buffer, socket.read_some(asio::buffer(buffer), error));
        return error == asio::error::would_block;
    }

    bool Write()
    {
        asio::error_code error;
        reply.erase(0, socket.write_some(asio::buffer(reply), error));
        return !reply.empty() && (!error || error == asio::error::would_block);
    }
};

std::string ErrorReply(int code, const char* message)
{
    return json{{"errcode", code}, {"errmsg", message}}.dump();
}

std::string ResultReply(VerificationStatus status, const std::string& identityId)
{
    return json{{"errcode", 0}, {"errmsg", "OK"}, {"data", {{"result", {{"status", status}, {"pi", identityId}}}}}}
        .dump();
}

} // namespace

struct LocalRelay::Sockets {
    asio::io_context io;
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    std::list<Connection> connections;
};

LocalRelay::LocalRelay() : sockets(std::make_unique<Sockets>())
{
    sockets->acceptor.non_blocking(true);
    const tcp::endpoint endpoint = sockets->acceptor.local_endpoint();
    address = {endpoint.address().to_string(), endpoint.port(), SecureRandomHex(32), SecureRandomHex(16),
               SecureRandomHex(32)};
}

LocalRelay::~LocalRelay() = default;

void LocalRelay::Poll(float seconds)
{
    asio::error_code error;
    if (sockets->connections.size() < maxConnections) {
        tcp::socket socket = sockets->acceptor.accept(error);
        if (!error && !socket.non_blocking(true, error))
            sockets->connections.push_back({std::move(socket)});
    }

    sockets->connections.remove_if([&](Connection& connection) {
        connection.age += seconds;
        if (connection.age > maxExchangeSeconds)
            return true;
        if (connection.reply.empty()) {
            if (!connection.Read())
                return true;
            // A frame carries no length: it is whole once it deciphers and its digest holds.
            const std::string message = ParsingData(connection.request, address).value_or("");
            if (message.empty())
                return false;
            connection.reply = EncryptData(scriptedReply ? scriptedReply(message) : Answer(message), address);
        }
        return !connection.Write();
    });
}

std::string LocalRelay::Answer(const std::string& message) const
{
    if (message.starts_with(queryMessagePrefix))
        return ErrorReply(noRecordCode, "NO RECORD");
    if (!message.starts_with(authMessagePrefix))
        return ErrorReply(badRequestCode, "UNKNOWN MESSAGE");

    const std::string envelope = FromBase64(message.substr(authMessagePrefix.size())).value_or("");
    const std::string plain = OpenAes128Gcm(envelope, HexToByteArray(address.secretKey).value()).value_or("");
    json request = json::parse(plain, nullptr, false);
    if (!request.is_object() || !request["name"].is_string() || !request["idNum"].is_string())
        return ErrorReply(badRequestCode, "BAD REQUEST");

    const auto birth = BirthDateOfIdentityNumber(request["idNum"].get<std::string>());
    if (request["name"] == "" || !birth || *birth > engine::Platform::Current().LocalTime())
        return ResultReply(verificationRejected, "");
    return ResultReply(verificationPassed, IdentityIdPrefix(*birth) + SecureRandomHex(32));
}

} // namespace VaskFramework
