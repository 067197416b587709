/*
 * Owns the outside services for as long as the object lives. It offers no accessors, so it is held
 * for what its members do by existing; App, for one, polls the mail through
 * SimpleEmailSender::Get() and not through this class.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "game/online/backend_channel.h"
#include "platform/ads/stand_in_advertisements.h"
#include "platform/cloud/blob_store.h"
#include "platform/mail/simple_email_sender.h"
#include "platform/purchases/stand_in_store.h"
#include "platform/reporting/analytics_recorder.h"
#include "platform/reporting/notification_recorder.h"
#include "platform/sharing/album.h"

namespace platform {
class Settings;
}

namespace app {

/// The services beyond the device: those that the settings name, and for the rest defaults that work offline.
class OutsideServices {
public:
    OutsideServices(const platform::Settings& settings, const std::filesystem::path& dataFolder,
                    const platform::HttpHost& host);

private:
    game::BackendChannel backend;
    // A pointer, because the settings decide at run time which kind of store it is.
    std::unique_ptr<platform::BlobStore> cloud;
    std::unique_ptr<platform::SimpleEmailSender> mail;
    platform::AnalyticsRecorder analytics;
    platform::NotificationRecorder notifications;
    platform::Album album;
    platform::StandInAdvertisements advertisements;
    platform::StandInStore inAppStore;
};

}  // namespace app
