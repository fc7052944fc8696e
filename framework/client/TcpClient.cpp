/*
 * Runs TCP exchanges with asio on the thread that calls Poll. Each Connection goes through
 * connecting, Send and Receive, where the completion handler of one step starts the next, until
 * the server closes, an error comes or time runs out. These endings all go through Finish.
 * Handlers run only inside Poll, so the shared state needs no lock.
 */
#include "framework/client/TcpClient.h"

#include "services/relay/RelayProtocol.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <vector>

namespace VaskFramework {
namespace {

using asio::ip::tcp;

constexpr size_t chunkSize = 1024;
/// The limit on connecting, and on each write and read.
constexpr float stepTimeoutSeconds = 3;
/// How long a frame waits for an open exchange. Unnoticed in play, it gives the other side
/// some real time when frames are stepped as fast as they can be computed.
constexpr std::chrono::microseconds patience{300};

// A shared_ptr must hold the object before Open is called, since each handler takes
// shared_from_this to keep it alive until the handler has run.
class Connection : public Exchange, public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, std::string request) : resolver(io), socket(io), request(std::move(request)) {}

    void Open(const std::string& host, unsigned short port);
    void CountTime(float seconds);

private:
    /// A completion handler that runs `next` with the operation's result, unless the exchange ends here.
    template <class Next>
    auto Then(Next next)
    {
        return [this, self = shared_from_this(), next](asio::error_code code, const auto&... result) {
            // Closing the socket in Finish makes a pending operation complete with an error.
            // Without this check that error would overwrite the first outcome, such as a time-out.
            if (finished)
                return;
            // The server's close marks the end of the reply, so it leaves the error empty, which
            // means success.
            if (code)
                return Finish(code == asio::error::eof ? "" : code.message());
            next(result...);
        };
    }

    void Send(size_t offset);
    void Receive();
    void Finish(std::string failure);

    tcp::resolver resolver;
    tcp::socket socket;
    std::string request;
    std::array<char, chunkSize> buffer{};
    float age = 0;
    float stepAge = 0;
};

void Connection::Open(const std::string& host, unsigned short port)
{
    // A literal IP address needs no name lookup. For a host name, lookup and connecting share one
    // step limit, as `stepAge` is not reset between them.
    asio::error_code notNumeric;
    const auto address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric)
        return socket.async_connect({address, port}, Then([this] { Send(0); }));

    resolver.async_resolve(host, std::to_string(port), Then([this](const tcp::resolver::results_type& endpoints) {
                               asio::async_connect(socket, endpoints, Then([this](const auto&) { Send(0); }));
                           }));
}

void Connection::Send(size_t offset)
{
    stepAge = 0;
    if (offset == request.size())
        return Receive();
    // At most 1024 bytes are offered and fewer may be taken, so the offset advances by what was
    // sent: 2500 bytes go out as 1024, 1024 and 452 when each write is complete.
    socket.async_write_some(asio::buffer(asio::buffer(request) + offset, chunkSize),
                            Then([this, offset](size_t sent) { Send(offset + sent); }));
}

void Connection::Receive()
{
    stepAge = 0;
    // Checked before each read, so `reply` can pass the limit by one chunk at most before the
    // exchange fails.
    if (reply.size() > maxFrameSize)
        return Finish("the reply is too long");
    socket.async_read_some(asio::buffer(buffer), Then([this](size_t received) {
                               reply.append(buffer.data(), received);
                               Receive();
                           }));
}

void Connection::CountTime(float seconds)
{
    age += seconds;
    stepAge += seconds;
    if (!finished && (stepAge > stepTimeoutSeconds || age > maxExchangeSeconds))
        Finish("timed out");
}

void Connection::Finish(std::string failure)
{
    finished = true;
    error = std::move(failure);
    resolver.cancel();
    asio::error_code ignored;
    socket.close(ignored);
}

} // namespace

struct TcpClient::State {
    asio::io_context io;
    // Declared after `io` so that it is destroyed first: a socket must not outlive the context it
    // belongs to.
    std::vector<std::shared_ptr<Connection>> open;
};

TcpClient::TcpClient() : state(std::make_unique<State>()) {}
TcpClient::~TcpClient() = default;

std::shared_ptr<const Exchange> TcpClient::Begin(const std::string& host, unsigned short port, std::string request)
{
    const auto connection = std::make_shared<Connection>(state->io, std::move(request));
    connection->Open(host, port);
    state->open.push_back(connection);
    return connection;
}

void TcpClient::Poll(float seconds)
{
    if (state->open.empty())
        return;
    // A context that has run out of work stays stopped, and would run no more handlers without
    // this.
    state->io.restart();
    state->io.run_one_for(patience);
    state->io.poll();
    // Time is counted after the ready handlers have run, so a reply that has just ended is
    // finished rather than timed out.
    for (const auto& connection : state->open)
        connection->CountTime(seconds);
    std::erase_if(state->open, [](const auto& connection) { return connection->finished; });
}

} // namespace VaskFramework
