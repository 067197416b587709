#pragma once

#include <deque>
#include <string>

#include "platform/net/http_client.h"

namespace pilot {

/// A network on which every answer takes the same number of frames, so that a run replays exactly. It reaches the
/// default backend without a socket. For any other address it uses the real client, and holds the frame until that
/// ends.
class ScriptedNetwork final : public platform::HttpClient {
public:
    explicit ScriptedNetwork(platform::HttpClient& sockets) : sockets(sockets) {}

    std::string Serve(platform::HttpHandler handler);

    platform::PendingResponse Send(const platform::HttpRequest& request) override;
    void Poll() override;

    /// While false every request fails, those under way included.
    bool online = true;

private:
    struct Exchange {
        platform::HttpRequest request;
        platform::PendingResponse response;
        int dueFrame;
    };

    platform::HttpResponse Answer(const platform::HttpRequest& request);

    platform::HttpClient& sockets;
    platform::HttpHandler served;
    std::deque<Exchange> exchanges;
    int frame = 0;
};

}  // namespace pilot
