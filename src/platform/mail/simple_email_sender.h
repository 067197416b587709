#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/service.h"

namespace platform {

struct SendResult {
    /// Empty when the mail went out. Fit for a log: it names no server and no account.
    std::string error;
    /// The sending never began.
    bool cancelled = false;
};

void LogSendResult(const SendResult& result);

/// Sends mail from the makers' own account without blocking a frame.
class SimpleEmailSender : public engine::Service<SimpleEmailSender> {
public:
    using Callback = std::function<void(const SendResult&)>;

    explicit SimpleEmailSender(std::string account) : account(std::move(account)) {}
    virtual ~SimpleEmailSender() = default;

    const std::string& Account() const { return account; }

    /// `attachFile` is left out unless it can be read. `callback` may come at once, or from a later `Poll`.
    void Send(const std::string& to, const std::string& subject, const std::string& body,
              const std::filesystem::path& attachFile, const Callback& callback);
    /// Moves the mails along. Called once a frame.
    virtual void Poll() {}

protected:
    /// `message` is whole, headers and all.
    virtual void Deliver(const std::string& to, std::string message, const Callback& callback) = 0;

private:
    std::string account;
};

}  // namespace platform
