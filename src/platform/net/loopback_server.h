#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/net/http.h"

namespace httplib {
class Server;
}

namespace platform {

/// Serves plain HTTP to this machine, on a port that the system picks, for as long as it lives.
class LoopbackServer {
public:
    /// `handler` runs on the server's own thread, one request at a time, and sees header names in lower case.
    explicit LoopbackServer(HttpHandler handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:" and the port. If none could be had, requests to it fail like any without a network.
    const std::string& Origin() const { return origin; }

private:
    HttpHandler handler;
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
};

}  // namespace platform
