#pragma once

#include <chrono>
#include <thread>

#include "platform/net/http_client.h"

/// A pending answer once it is there.
template <class Pending>
auto Await(const Pending& pending) {
    while (!pending.Done()) {
        platform::HttpClient::Get().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pending.Get();
}
