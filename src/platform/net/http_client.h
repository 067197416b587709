#pragma once

#include "engine/core/service.h"
#include "platform/net/http.h"

namespace platform {

/// Makes requests without ever blocking a frame.
class HttpClient : public engine::Service<HttpClient> {
public:
    virtual ~HttpClient() = default;

    /// Every request ends, at the latest with a failure when its time-out runs out.
    virtual PendingResponse Send(const HttpRequest& request) = 0;
    /// Moves the requests along. Called once a frame.
    virtual void Poll() = 0;
};

}  // namespace platform
