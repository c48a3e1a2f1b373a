#include "platform/loopback_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tindrel {
namespace {

// Bounds how long a waiting thread can overlook a request to stop.
constexpr int POLL_MS = 5;
constexpr std::chrono::seconds PATIENCE{20};

bool AwaitInput(int socket, const StopToken& stop) {
    pollfd watched{.fd = socket, .events = POLLIN};
    while (!stop.StopRequested()) {
        // A client that hangs up also counts as input; the read that follows then returns 0. A
        // time-out or an interrupted poll goes round again.
        if (poll(&watched, 1, POLL_MS) > 0) return true;
    }
    return false;
}

/// Until the request's headers have ended or the client has left.
void ReadRequest(int client, const StopToken& stop) {
    std::string request;
    // One byte at a time, so nothing after the blank line is taken from the socket.
    for (char byte = 0; !request.ends_with("\r\n\r\n") && AwaitInput(client, stop) && read(client, &byte, 1) == 1;) {
        request += byte;
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::string response)
    : _response(std::move(response)), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, which lets the system pick a free one; getsockname then writes it
    // back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket, generic, size) != 0 || listen(_socket, 1) != 0 || getsockname(_socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "no loopback socket");
    }
    _port = ntohs(address.sin_port);
    // Started last, since Serve uses the socket. That already listens, so a client may connect
    // before the thread gets to accept.
    _thread = StoppableThread([this](const StopToken& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
    // The thread must end before the socket closes, or it could poll a descriptor number that has
    // since been given to something else.
    _thread = {};
    close(_socket);
}

std::string LoopbackServer::Response(int status, const std::string& body, const std::string& headers) {
    // Extra headers must each bring their own line end, as in "Location: x\r\n". The line end
    // after them makes the blank line before the body.
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/remote.json", _port);
}

bool LoopbackServer::AwaitRequest() {
    // get_future throws when called a second time, so this can be asked once per server.
    return _requested.get_future().wait_for(PATIENCE) == std::future_status::ready;
}

void LoopbackServer::Serve(const StopToken& stop) {
    for (bool isFirst = true; AwaitInput(_socket, stop); isFirst = false) {
        const int client = accept(_socket, nullptr, nullptr);
        ReadRequest(client, stop);
        // A promise can be fulfilled only once; doing so for a second client would throw.
        if (isFirst) _requested.set_value();
        // The client has nothing more to send, so this holds the connection open until it leaves
        // or the server is stopped.
        if (_response.empty()) ReadRequest(client, stop);
        // Without the flag, a client that has already gone would raise SIGPIPE and end the test
        // program.
        send(client, _response.data(), _response.size(), MSG_NOSIGNAL);
        close(client);
    }
}

// pclose waits for the command to exit, which -naccept 1 lets it do after one client. Hence the
// need for that client before destruction.
SelfSignedServer::SelfSignedServer(const std::filesystem::path& folder) : _output(nullptr, pclose) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The command changes into the folder because -WWW serves files relative to the current one.
    // The key and certificate are written there too.
    const std::string command = fmt::format(
        "cd '{}' && exec 2>/dev/null && openssl req -x509 -newkey ed25519 -noenc -keyout key.pem -out cert.pem "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 && "
        "exec openssl s_server -key key.pem -cert cert.pem -no_dhe -WWW -accept 127.0.0.1:0 -naccept 1",
        folder.string());
    _output.reset(popen(command.c_str(), "r"));

    // It tells its port once it is ready.
    if (!_output || std::fscanf(_output.get(), " ACCEPT 127.0.0.1:%d", &_port) != 1) {
        throw std::runtime_error("no HTTPS server");
    }
}

std::string SelfSignedServer::Url() const {
    return fmt::format("https://127.0.0.1:{}/remote.json", _port);
}

}  // namespace tindrel
