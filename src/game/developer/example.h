#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "platform/mail/smtp_email_sender.h"

namespace engine {
class TextField;
}

namespace game {

/// A form for trying out a mail server, in the scene MailTest.
class Example : public engine::Component {
public:
    static void Describe(engine::Type<Example>& type);

    /// With no server named, the mail takes the way that the game's feedback would.
    void sendEmail();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;

    engine::Ref<engine::TextField> SMTPClient, SMTPPort, UserName, UserPass, To, Subject, Body, AttachFile;
    /// The last takes the place of the game's sender for good, so the scene must have no way out. The earlier ones
    /// live on to finish the mails sent before the settings changed.
    std::vector<std::unique_ptr<platform::SmtpEmailSender>> senders;
    platform::EmailSettings lastSettings;
};

}  // namespace game
