#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/net/http_client.h"

namespace platform {

/// HTTPS with verified certificates to anywhere, plain HTTP to this machine only. Follows no redirects.
class CurlHttpClient final : public HttpClient {
public:
    /// A longer answer is a failure. The largest honest one, a full cloud save, is a fraction of this.
    static constexpr std::size_t kMaxResponseBytes = 4 << 20;

    CurlHttpClient();
    ~CurlHttpClient() override;

    PendingResponse Send(const HttpRequest& request) override;
    void Poll() override;

private:
    class Transfer;

    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace platform
