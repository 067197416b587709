#include "platform/mail/outbox_email_sender.h"

#include <fmt/core.h>

#include "platform/files/files.h"

namespace platform {

OutboxEmailSender::OutboxEmailSender(std::filesystem::path folder)
    : SimpleEmailSender("feedback@localhost"), folder(std::move(folder)) {}

void OutboxEmailSender::Deliver(const std::string&, std::string message, const Callback& callback) {
    std::filesystem::path file;
    std::error_code unreadable;
    int number = 0;
    do file = folder / fmt::format("{}.eml", ++number);
    while (exists(file, unreadable));
    callback({ReplaceFile(file, message) ? "" : "The outbox cannot be written"});
}

}  // namespace platform
