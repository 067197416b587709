#include "platform/net/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 4 << 20;

HttpRequest Convert(const httplib::Request& incoming) {
    HttpRequest request{.method = incoming.method, .url = incoming.target, .body = incoming.body};
    for (const auto& [name, value] : incoming.headers) request.headers[HeaderName(name)] = value;
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(HttpHandler given)
    : handler(std::move(given)), server(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& incoming, httplib::Response& outgoing) {
        const HttpResponse response = handler(Convert(incoming));
        outgoing.status = response.status;
        for (const auto& [name, value] : response.headers) outgoing.set_header(name, value);
        outgoing.set_content(response.body, "text/plain; charset=UTF-8");
    };
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    server->set_payload_max_length(kMaxRequestBytes);
    // With one worker, a connection kept alive would hold up every other.
    server->new_task_queue = [] { return new httplib::ThreadPool(1); };
    server->set_keep_alive_max_count(1);
    // The default options would let another process listen on our port too.
    server->set_socket_options([](socket_t) {});

    const int port = server->bind_to_any_port(kHost);
    origin = fmt::format("http://{}:{}", kHost, port);
    if (port < 0) {
        engine::Warn("Cannot listen on the loopback interface");
        return;
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    // A server that is stopped before it runs does not notice.
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server->stop();
    if (thread.joinable()) thread.join();
}

}  // namespace platform
