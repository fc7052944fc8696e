/*
 * Sends a message to the relay as an enciphered request and hands back the deciphered reply
 * without holding up the frame. MessageWithServer begins the exchange and starts a Deliver
 * routine, which waits while the poll set up in OnInit moves the exchange on.
 */
#include "framework/client/ClientSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "framework/timer/ITimerSystem.h"
#include "services/relay/RelayProtocol.h"

namespace VaskFramework {
namespace {

std::string ReplyOf(const Exchange& exchange, const RelayAddress& relay)
{
    const auto reply = exchange.error.empty() ? ParsingData(exchange.reply, relay) : std::nullopt;
    if (!reply)
        LogError("Socket exception: {}", exchange.error.empty() ? "the reply does not decipher" : exchange.error);
    else if (!reply->empty())
        Log("数据完整性验证成功");
    return reply.value_or("");
}

// The exchange and the callback are taken by value because the routine outlives the call that made
// it, and TcpClient drops its own hold on an exchange once it has finished.
Routine Deliver(std::shared_ptr<const Exchange> exchange, const RelayAddress& relay, Callback<std::string> onReply)
{
    // Waiting comes first, so `onReply` does not run inside MessageWithServer, even for an
    // exchange that fails at once.
    do
        co_await NextFrame();
    while (!exchange->finished);
    onReply(ReplyOf(*exchange, relay));
}

} // namespace

void ClientSystem::OnInit()
{
    Timers().AddParasiticExecution(
        this, [this] { client.Poll(Time::frameSeconds); }, ParasiticExectionType::Update);
}

void ClientSystem::MessageWithServer(const std::string& message, Callback<std::string> onReply)
{
    Timers().StartThirdCoroutine(
        this, Deliver(client.Begin(relay.host, relay.port, EncryptData(message, relay)), relay, std::move(onReply)));
}

} // namespace VaskFramework
