#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A bare `name@host`, with nothing in it that could end a header or a command, or name a second mailbox.
bool IsMailAddress(std::string_view text);

struct MailMessage {
    struct Attachment {
        std::string name, content;
    };

    /// The message as it travels. All but the addresses is encoded, so no text can pass for a header.
    std::string Compose() const;

    std::string from, to;       // each passes `IsMailAddress`
    std::string subject, body;  // UTF-8
    std::optional<Attachment> attachment;
};

}  // namespace platform
