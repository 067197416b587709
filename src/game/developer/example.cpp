/*
 * Fills a mail form, sends what was typed into it and keeps part of it for the next run. OnStart
 * fills the fields from the settings and the store, and OnQuit writes the body and the attachment
 * back. In between, sendEmail builds a new sender when the server settings differ from the last
 * ones, and OnUpdate keeps the replaced senders working.
 */
#include "game/developer/example.h"

#include "engine/core/strings.h"
#include "engine/ui/text_field.h"
#include "platform/settings/settings.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

// OnStart reads these keys and OnQuit writes them; renaming one loses the text kept under it.
constexpr std::string_view kBodyKey = "Body", kAttachmentKey = "AttachFile";

std::string Trimmed(const engine::TextField& field) { return std::string(engine::Trim(field.Text())); }

}  // namespace

ENGINE_COMPONENT(Example);

void Example::Describe(engine::Type<Example>& type) {
    type.Field("SMTPClient", &Example::SMTPClient);
    type.Field("SMTPPort", &Example::SMTPPort);
    type.Field("UserName", &Example::UserName);
    type.Field("UserPass", &Example::UserPass);
    type.Field("To", &Example::To);
    type.Field("Subject", &Example::Subject);
    type.Field("Body", &Example::Body);
    type.Field("AttachFile", &Example::AttachFile);
    type.Method("sendEmail", &Example::sendEmail);
}

void Example::OnStart() {
    const platform::Settings& settings = platform::Settings::Get();
    const std::string& account = platform::SimpleEmailSender::Get().Account();
    SMTPClient->SetText(settings.Get("smtpHost"));
    SMTPPort->SetText(std::to_string(platform::EmailSettings::kUsualPort));
    UserName->SetText(account);
    UserPass->SetText(settings.Get("smtpPassword"));
    To->SetText(account);
    Subject->SetText("test title");
    Body->SetText(platform::KeyValueStore::Get().GetText(kBodyKey));
    AttachFile->SetText(platform::KeyValueStore::Get().GetText(kAttachmentKey));
}

void Example::OnUpdate() {
    // The game moves the mails of the sender in use along.
    for (size_t i = 0; i + 1 < senders.size(); ++i) senders[i]->Poll();
}

void Example::OnQuit() {
    platform::KeyValueStore::Get().SetText(kBodyKey, Body->Text());
    platform::KeyValueStore::Get().SetText(kAttachmentKey, AttachFile->Text());
}

void Example::sendEmail() {
    // Checked before the server name, so a port that is no number stops the mail even when no
    // server is given.
    const std::optional<int> port = engine::ParseNumber<int>(Trimmed(*SMTPPort));
    if (!port) return platform::LogSendResult({.error = "The port is not a number", .cancelled = true});

    if (const std::string server = Trimmed(*SMTPClient); !server.empty()) {
        platform::EmailSettings settings{
            .STMPClient = server,
            .SMTPPort = *port,
            .UserName = Trimmed(*UserName),
            .UserPass = Trimmed(*UserPass),
            .trustedCertificates = platform::Settings::Get().Get("smtpCertificates"),
        };
        // Repeated mails with unchanged settings share one sender.
        if (senders.empty() || settings != lastSettings) {
            senders.push_back(std::make_unique<platform::SmtpEmailSender>(settings));
            // Moved from only after the sender has been built from it.
            lastSettings = std::move(settings);
        }
    }
    // Get() must come after the block above, so that a sender just created there is the one that
    // carries this mail.
    platform::SimpleEmailSender::Get().Send(To->Text(), Subject->Text(), Body->Text(), AttachFile->Text(),
                                            platform::LogSendResult);
}

}  // namespace game
