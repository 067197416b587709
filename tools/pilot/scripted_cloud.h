#pragma once

#include "pilot/scripted_network.h"
#include "platform/cloud/blob_store.h"

namespace pilot {

/// Stands in front of the game's blob store, so that even the folder is out of reach while the network is off.
class ScriptedCloud final : public platform::BlobStore {
public:
    ScriptedCloud(platform::BlobStore& store, const ScriptedNetwork& network) : store(store), network(network) {}

    platform::PendingBlob GetText(const std::string& container, const std::string& name) override {
        return network.online ? store.GetText(container, name) : Unreachable();
    }
    platform::PendingBlob PutText(const std::string& container, const std::string& name,
                                  const std::string& text) override {
        return network.online ? store.PutText(container, name, text) : Unreachable();
    }

private:
    static platform::PendingBlob Unreachable() {
        return platform::PendingBlob({platform::BlobAnswer::Outcome::Failed, "The network is off"});
    }

    platform::BlobStore& store;
    const ScriptedNetwork& network;
};

}  // namespace pilot
