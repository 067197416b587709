#pragma once

#include <filesystem>
#include <memory>

#include "game/online/backend_protocol.h"
#include "platform/net/http.h"

namespace game {

/// The backend that the game runs for itself when the settings name no other. It touches no game state, so it can
/// serve from another thread.
class DefaultBackend {
public:
    /// `shipsFile` keeps the latest ship of each device between runs.
    DefaultBackend(backend::ChannelKeys keys, std::filesystem::path shipsFile);
    ~DefaultBackend();

    platform::HttpResponse Handle(const platform::HttpRequest& request);

private:
    class Ships;

    backend::ChannelKeys keys;
    std::unique_ptr<Ships> ships;
};

}  // namespace game
