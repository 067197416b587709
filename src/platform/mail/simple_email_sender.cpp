#include "platform/mail/simple_email_sender.h"

#include "engine/core/log.h"
#include "platform/files/files.h"
#include "platform/mail/mail_message.h"

namespace platform {

void LogSendResult(const SendResult& result) {
    if (result.error.empty())
        engine::Log("Email successfully sent.");
    else
        engine::Warn("Email not sent: {}", result.error);
}

void SimpleEmailSender::Send(const std::string& to, const std::string& subject, const std::string& body,
                             const std::filesystem::path& attachFile, const Callback& callback) {
    if (!IsMailAddress(account) || !IsMailAddress(to)) {
        const SendResult refusal{.error = "Not a mail address", .cancelled = true};
        engine::Warn("SimpleEmail: {}", refusal.error);
        return callback(refusal);
    }

    MailMessage message{account, to, subject, body};
    if (auto content = attachFile.empty() ? std::nullopt : ReadFile(attachFile))
        message.attachment = {attachFile.filename().string(), *std::move(content)};
    engine::Log("SimpleEmail: Sending Email.");
    Deliver(to, message.Compose(), callback);
}

}  // namespace platform
