/*
 * Answers HTTP requests with prepared bytes over real sockets on the loopback address. One thread
 * accepts connections and gives each a thread of its own, which reads a request up to its blank
 * line, notes the path and sends what is stored for it. The mutex guards the stored answers and
 * the noted paths, which these threads share with the test's. Waits on a socket poll in short
 * turns and end once closing is set, which lets the destructor join them all.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace thornvale {

LoopbackServer::LoopbackServer() : _listener(::socket(AF_INET, SOCK_STREAM, 0))
{
    ::setenv("no_proxy", "127.0.0.1", 1);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0, which has the system pick a free one; getsockname then writes it into
    // the address.
    if (::bind(_listener, generic, size) != 0 || ::listen(_listener, SOMAXCONN) != 0 ||
        ::getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    _port = ntohs(address.sin_port);
    _acceptor = std::thread(&LoopbackServer::_accept, this);
}

LoopbackServer::~LoopbackServer()
{
    _closing = true;
    // Joined before the listener is closed, since the thread polls that socket until it sees the
    // flag.
    _acceptor.join();
    ::close(_listener);
}

std::string LoopbackServer::serve(const std::string& path, const std::string& body)
{
    return serveRaw(path,
                    "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

std::string LoopbackServer::serveRaw(const std::string& path, std::string bytes, Then then)
{
    const std::lock_guard lock(_mutex);
    _answers[path] = {std::move(bytes), then};
    return url(path);
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::_accept()
{
    // A jthread joins when it is destroyed, so this method returns only after the last connection
    // has ended.
    std::vector<std::jthread> connections;
    while (_waitFor(_listener, POLLIN))
        connections.emplace_back([this, connection = ::accept(_listener, nullptr, nullptr)] {
            _answer(connection);
            ::close(connection);
        });
}

void LoopbackServer::_answer(int connection)
{
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte)
        if (!_waitFor(connection, POLLIN) || ::read(connection, &byte, 1) != 1)
            return;

    // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which leaves the two
    // characters "/a".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    std::unique_lock lock(_mutex);
    _requests.push_back(path);
    // Copied so that the lock can go before sending; an answer that hangs or never ends would
    // otherwise block the other connections. A path not served yet gets a default entry here, the
    // 404.
    const Answer answer = _answers[path];
    lock.unlock();

    bool connected = _send(connection, answer.bytes);
    if (answer.then == Then::hang)
        _waitFor(connection, POLLIN);
    // The filler is well-formed as a header, so that it can follow a status line as well as a blank one.
    const std::string filler = "Filler: " + std::string(1000, 'x') + "\r\n";
    while (answer.then == Then::sendForever && connected)
        connected = _send(connection, filler);
}

bool LoopbackServer::_send(int connection, std::string_view bytes) const
{
    while (!bytes.empty() && _waitFor(connection, POLLOUT)) {
        // MSG_NOSIGNAL turns a departed client into an error instead of a signal that ends the
        // process. MSG_DONTWAIT sends only what fits, so the loop gets back to the wait, where
        // closing is noticed.
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0)
            break;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return bytes.empty();
}

bool LoopbackServer::_waitFor(int socket, short event) const
{
    pollfd watched{socket, event, 0};
    // The timeout of 5 ms bounds how late closing is seen. Poll also reports errors and hang-ups,
    // so true does not promise that the next read or send succeeds.
    while (!_closing)
        if (::poll(&watched, 1, 5) > 0)
            return true;
    return false;
}

} // namespace thornvale
