/*
 * Picks what stands behind each service by whether one setting is there: servUrl for the backend,
 * storageUrl for the cloud, smtpHost for mail. Without it the service falls back on something
 * local: a backend of the program's own, a folder or an outbox. With it, the settings that go
 * along are read too, and Needed warns of those that are missing. The constructor makes the picks
 * in the order in which the members are declared.
 */
#include "app/outside_services.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/online/default_backend.h"
#include "platform/cloud/folder_blob_store.h"
#include "platform/cloud/rest_blob_store.h"
#include "platform/mail/outbox_email_sender.h"
#include "platform/mail/smtp_email_sender.h"
#include "platform/settings/settings.h"

namespace app {
namespace {

using std::filesystem::path;

// A missing setting is only reported here; what comes back for it is up to Get.
std::string Needed(const platform::Settings& settings, std::string_view name) {
    if (!settings.Has(name)) engine::Warn("The setting {} is missing", name);
    return settings.Get(name);
}

game::BackendChannel PickBackend(const platform::Settings& settings, const path& dataFolder,
                                 const platform::HttpHost& host) {
    if (settings.Has("servUrl"))
        return {settings.Get("servUrl"), {Needed(settings, "channelKey"), Needed(settings, "channelIv")}};

    // The keys are new on each start and go both to the backend and to the channel, since the two
    // ends must agree on them.
    const auto keys = game::backend::ChannelKeys::Random();
    const auto backend = std::make_shared<game::DefaultBackend>(keys, dataFolder / "backend_ships.json");
    // The handler holds a share of the backend, which therefore lives at least as long as the
    // handler.
    return {host([backend](const platform::HttpRequest& request) { return backend->Handle(request); }), keys};
}

/// Beside the data folder, so that it outlasts it.
path CloudFolder(const path& dataFolder) {
    const path folder = absolute(dataFolder).lexically_normal();
    // A trailing slash leaves the filename empty, and "/a/save/" would become "/a/save/-cloud",
    // inside the data folder. Taking the parent path first gives "/a/save-cloud".
    return (folder.has_filename() ? folder : folder.parent_path()).string() + "-cloud";
}

std::unique_ptr<platform::BlobStore> PickCloud(const platform::Settings& settings, const path& dataFolder) {
    if (!settings.Has("storageUrl")) return std::make_unique<platform::FolderBlobStore>(CloudFolder(dataFolder));
    return std::make_unique<platform::RestBlobStore>(settings.Get("storageUrl"), Needed(settings, "storageAccount"),
                                                     settings.Get("accessKey"));
}

std::unique_ptr<platform::SimpleEmailSender> PickMail(const platform::Settings& settings, const path& dataFolder) {
    if (!settings.Has("smtpHost")) return std::make_unique<platform::OutboxEmailSender>(dataFolder / "outbox");
    // A port that does not parse as a number becomes the usual one, without a warning.
    return std::make_unique<platform::SmtpEmailSender>(platform::EmailSettings{
        .STMPClient = settings.Get("smtpHost"),
        .SMTPPort = engine::ParseNumber<int>(settings.Get("smtpPort")).value_or(platform::EmailSettings::kUsualPort),
        .UserName = Needed(settings, "smtpAccount"),
        .UserPass = Needed(settings, "smtpPassword"),
        .trustedCertificates = settings.Get("smtpCertificates"),
    });
}

}  // namespace

OutsideServices::OutsideServices(const platform::Settings& settings, const path& dataFolder,
                                 const platform::HttpHost& host)
    : backend(PickBackend(settings, dataFolder, host)),
      cloud(PickCloud(settings, dataFolder)),
      mail(PickMail(settings, dataFolder)),
      analytics(dataFolder / "analytics.jsonl"),
      notifications(dataFolder / "notifications.jsonl"),
      album(dataFolder) {}

}  // namespace app
