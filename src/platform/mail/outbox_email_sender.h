#pragma once

#include "platform/mail/simple_email_sender.h"

namespace platform {

/// Leaves each mail in a folder, as a numbered file that any mail program opens. Nothing leaves the machine.
class OutboxEmailSender final : public SimpleEmailSender {
public:
    explicit OutboxEmailSender(std::filesystem::path folder);

private:
    void Deliver(const std::string& to, std::string message, const Callback& callback) override;

    std::filesystem::path folder;
};

}  // namespace platform
