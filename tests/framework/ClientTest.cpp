/*
 * Plays a server on a loopback socket against the game's client and checks how an exchange ends.
 * The constructor binds the socket, Accept or Begin starts a request, the test sends or withholds
 * bytes while frames run, and Finish waits for the reply. Client and server share one thread, so
 * the sockets used between frames must not block. Failures arrive as an empty reply together with
 * one logged error, and the time they take is part of what is checked.
 */
#include "framework/client/IClientSystem.h"
#include "services/relay/RelayProtocol.h"
#include "tests/framework/FrameworkTest.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace VaskFramework {
namespace {

/// The client against a real socket, whose server side the test plays between frames.
class Client : public FrameworkTest {
protected:
    Client()
    {
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for the settings. The socket is bound but does not listen yet, so until a test calls
        // listen a connection is refused.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, Address(), size), 0);
        getsockname(listener, Address(), &size);
        options.settings.relay = {"127.0.0.1", ntohs(address.sin_port), std::string(32, '1'), std::string(16, '2'),
                                  std::string(32, '3')};
    }

    ~Client() override
    {
        close(listener);
        close(peer);
    }

    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }
    std::string Frame(const std::string& text) const { return EncryptData(text, options.settings.relay); }

    // Takes the relay from the options when it launches, so a test must change those before this
    // call.
    void Begin()
    {
        LaunchServices();
        reply.reset();
        GetSystem<IClientSystem>()->MessageWithServer(message, {&owner, [this](std::string text) { reply = text; }});
    }

    /// Begins, and takes the whole request.
    void Accept()
    {
        listen(listener, 1);
        Begin();
        std::string request;
        // Polls once per frame, because the client needs frames to connect and send. Until a peer
        // has been accepted, or while no bytes wait, read returns -1, which is clamped to an
        // append of nothing. Encrypting the same text gives the same frame, so the request can be
        // compared as a whole.
        ASSERT_TRUE(RunUntil([&] {
            if (peer < 0)
                peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            char buffer[4096];
            request.append(buffer, std::max<ssize_t>(0, read(peer, buffer, sizeof buffer)));
            return request == Frame(message);
        }));
        // Without this, the system may hold back small pieces to join them, and the tests could
        // not decide when one arrives.
        const int on = 1;
        setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // A client that gives up closes its end while a test may still be sending. The flag keeps that
    // from ending the process with a signal.
    void Send(std::string_view bytes) { send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Leaves -1 behind, so that the destructor does not close a descriptor number that may have
    // been given out again.
    void HangUp() { close(std::exchange(peer, -1)); }

    /// Runs frames until the exchange ends, and returns the seconds that took.
    double Finish(const std::function<void()>& eachFrame = [] {})
    {
        const double start = Time::RealNow();
        // The comma runs the test's own step first in each round and then looks for a reply.
        EXPECT_TRUE(RunUntil([&] { return eachFrame(), reply.has_value(); }));
        return Time::RealNow() - start;
    }

    void ExpectFailure(const char* cause)
    {
        // An empty string means that the callback was called with a failure. Without a call, reply
        // would hold no value.
        EXPECT_EQ(reply, "");
        EXPECT_THAT(errors.Take(),
                    ElementsAre(testing::AllOf(testing::StartsWith("Socket exception: "), HasSubstr(cause))));
    }

    const std::string message = std::string(3000, 'm');
    std::optional<std::string> reply;
    sockaddr_in address{.sin_family = AF_INET};
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int peer = -1;
};

TEST_F(Client, PutsTogetherAReplyThatComesInPieces)
{
    // A name in place of the address, so the client has to look it up first.
    options.settings.relay.host = "localhost";
    Accept();
    const std::string wire = Frame("answer");
    Send(wire.substr(0, 10));
    // Each pause is shorter than the three seconds of silence allowed, but together they are
    // longer, so an arriving piece must start the wait anew.
    RunSeconds(2);
    Send(wire.substr(10));
    RunSeconds(2);
    HangUp();
    Finish();
    EXPECT_EQ(reply, "answer");
}

TEST_F(Client, FailsWhenRefusedAndNeverFallsBackToTheLocalRelay)
{
    // Nothing listens on the bound port, so the system refuses the connection.
    Begin();
    Finish();
    ExpectFailure("refused");
    EXPECT_EQ(game->Relay(), nullptr);
}

TEST_F(Client, GivesUpConnectingAfterThreeSeconds)
{
    // With its one place in the queue taken, the listener ignores further callers.
    listen(listener, 0);
    // This socket takes the one place and is not accepted, which leaves the client's own attempt
    // unanswered.
    peer = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(peer, Address(), sizeof address), 0);
    Begin();
    EXPECT_NEAR(Finish(), 3, 0.1);
    ExpectFailure("timed out");
}

TEST_F(Client, GivesUpOnASilentServerAfterThreeSeconds)
{
    Accept();
    EXPECT_NEAR(Finish(), 3, 0.1);
    ExpectFailure("timed out");
}

TEST_F(Client, GivesUpOnATrickleAfterTenSeconds)
{
    Accept();
    // A byte per frame keeps the silence limit from ending the exchange, so a limit on the whole
    // must do it.
    EXPECT_NEAR(Finish([&] { Send("A"); }), 10, 0.2);
    ExpectFailure("timed out");
}

TEST_F(Client, StopsAFlood)
{
    Accept();
    // Ending within two seconds shows that the length stopped it, since the time limits come
    // later.
    EXPECT_LT(Finish([&] { Send(std::string(8192, 'A')); }), 2);
    ExpectFailure("too long");
}

TEST_F(Client, RefusesGarbage)
{
    Accept();
    // Plain text with spaces and colons is not Base64, so the client fails at deciphering and not
    // at the connection.
    Send("HTTP/1.1 400 Bad Request\r\n\r\n");
    HangUp();
    Finish();
    ExpectFailure("decipher");
}

} // namespace

} // namespace VaskFramework
