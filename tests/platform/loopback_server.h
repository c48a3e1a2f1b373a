#pragma once

#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/core/stoppable_thread.h"

namespace tindrel {

/// A real HTTP server on a free port of this machine. It gives every request the same answer, and stops when destroyed.
class LoopbackServer {
public:
    /// With an empty response it takes a request and never answers.
    explicit LoopbackServer(std::string response);
    ~LoopbackServer();

    static std::string Response(int status, const std::string& body, const std::string& headers = {});

    std::string Url() const;

    /// False if none has come within several seconds.
    bool AwaitRequest();

private:
    void Serve(const StopToken& stop);

    std::string _response;
    int _socket;
    int _port = 0;
    std::promise<void> _requested;
    StoppableThread _thread;
};

/// A real HTTPS server on a free port of this machine, whose certificate is in order but for being signed by itself.
/// It serves the files of a folder to one client, and must have had that client before it is destroyed.
class SelfSignedServer {
public:
    explicit SelfSignedServer(const std::filesystem::path& folder);

    std::string Url() const;

private:
    std::unique_ptr<FILE, int (*)(FILE*)> _output;
    int _port = 0;
};

}  // namespace tindrel
