#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace thornvale {

/// A real HTTP server on a free port of 127.0.0.1, which can be told to behave badly.
class LoopbackServer {
public:
    /// What happens once an answer's bytes have been sent.
    enum class Then { close, hang, sendForever };

    LoopbackServer();
    ~LoopbackServer();

    /// Answers `path` with `body`, and gives its address. Paths that nothing serves get a 404.
    std::string serve(const std::string& path, const std::string& body);
    /// The same with the status line and the headers left to the caller.
    std::string serveRaw(const std::string& path, std::string bytes, Then then = Then::close);
    std::string url(const std::string& path) const;

    /// The paths asked for so far.
    std::vector<std::string> requests() const;

private:
    struct Answer {
        std::string bytes = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        Then then = Then::close;
    };

    void _accept();
    void _answer(int connection);
    bool _send(int connection, std::string_view bytes) const;
    bool _waitFor(int socket, short event) const;

    int _listener;
    int _port = 0;
    std::atomic<bool> _closing = false;
    mutable std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::vector<std::string> _requests;
    std::thread _acceptor;
};

} // namespace thornvale
