#pragma once

#include <chrono>
#include <thread>

#include "platform/net/http_client.h"

inline platform::HttpResponse Await(const platform::PendingResponse& pending) {
    while (!pending.Done()) {
        platform::HttpClient::Get().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pending.Get();
}
