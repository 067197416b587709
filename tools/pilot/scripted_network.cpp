/*
 * Holds each request in a queue until its frame comes: Send stamps it with a due frame, and Poll
 * counts one frame, then has Answer produce the responses that are due. The network state that
 * counts is therefore the one at delivery, not at sending.
 */
#include "pilot/scripted_network.h"

#include <chrono>
#include <thread>

namespace pilot {
namespace {

constexpr const char* kServedOrigin = "direct://backend";
constexpr int kLatencyFrames = 6;

}  // namespace

std::string ScriptedNetwork::Serve(platform::HttpHandler handler) {
    served = std::move(handler);
    return kServedOrigin;
}

platform::PendingResponse ScriptedNetwork::Send(const platform::HttpRequest& request) {
    // Sent at frame 10, it falls due at 16, on the sixth Poll. Equal delays keep the queue sorted,
    // so Poll checks only the front.
    exchanges.push_back({request, {}, frame + kLatencyFrames});
    return exchanges.back().response;
}

void ScriptedNetwork::Poll() {
    for (++frame; !exchanges.empty() && exchanges.front().dueFrame <= frame; exchanges.pop_front())
        exchanges.front().response.Finish(Answer(exchanges.front().request));
}

platform::HttpResponse ScriptedNetwork::Answer(const platform::HttpRequest& request) {
    if (!online) return platform::HttpResponse::Failure("The network is off");
    if (request.url.starts_with(kServedOrigin)) return served(request);

    const platform::PendingResponse pending = sockets.Send(request);
    for (sockets.Poll(); !pending.Done(); sockets.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pending.Get();
}

}  // namespace pilot
