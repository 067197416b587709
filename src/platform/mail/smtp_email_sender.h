#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "platform/mail/simple_email_sender.h"

namespace platform {

struct EmailSettings {
    static constexpr int kUsualPort = 25;

    std::string STMPClient;  // the host
    int SMTPPort = kUsualPort;
    /// Also the sender's address.
    std::string UserName;
    std::string UserPass;
    /// A PEM file of authorities to trust, for a server that those of the system do not vouch for. Optional.
    std::string trustedCertificates;

    bool operator==(const EmailSettings&) const = default;
};

/// SMTP with STARTTLS. Neither the password nor the mail goes to a server that cannot prove to be the host named.
class SmtpEmailSender final : public SimpleEmailSender {
public:
    explicit SmtpEmailSender(EmailSettings settings);
    /// Breaks off the mails that are still under way.
    ~SmtpEmailSender() override;

    void Poll() override;

private:
    struct Sending {
        std::future<SendResult> result;
        Callback callback;
    };

    void Deliver(const std::string& to, std::string message, const Callback& callback) override;

    EmailSettings emailSettings;
    std::stop_source quitting;
    std::vector<Sending> sendings;
};

}  // namespace platform
