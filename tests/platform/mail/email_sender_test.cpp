/*
 * Sends mail through the SMTP sender to a Python server run as a child process, and through the
 * outbox sender into files. SendOverSmtp starts the server, learns its port, polls the sender
 * until the result is in and then parses the server's JSON account of what it got. The texts
 * imitate headers and SMTP commands, and must arrive as text or, in an address, have the mail
 * cancelled.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <thread>

#include "platform/files/files.h"
#include "platform/mail/outbox_email_sender.h"
#include "platform/mail/smtp_email_sender.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class Mail : public testing::Test {
protected:
    struct Outcome {
        SendResult result;
        json serverGot;
    };

    /// A self-signed certificate with its key.
    std::string Certificate(const char* name, const char* subject) {
        // Key and certificate share one file, so the same path can be presented by the server and
        // trusted by the sender.
        const std::string file = folder / name;
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -subj /CN={0} "
            "-addext subjectAltName={1} -keyout '{2}' -out '{2}' 2>/dev/null",
            name, subject, file);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }

    /// Sends to a server that presents `presented`, or has no TLS if that is empty.
    Outcome SendOverSmtp(const std::string& presented, const std::string& trusted) {
        const std::string command = fmt::format("/usr/bin/python3 '{}' {}", SMTP_SERVER, presented);
        const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(command.c_str(), "r"), pclose);
        int port = 0;
        // This blocks until the server has printed its port, so nothing is sent before that.
        EXPECT_EQ(fscanf(server.get(), "%d", &port), 1);

        SmtpEmailSender sender({"127.0.0.1", port, "crew@example.org", "s3cret00", trusted});
        std::optional<SendResult> result;
        sender.Send("makers@example.org", subject, body, folder / "ship's log.txt", [&](auto end) { result = end; });
        // The callback fills `result`, and Poll keeps the sending going until it does.
        for (; !result; sender.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Parsing reads to the end of the output, so it waits until the server has closed it.
        return {*result, json::parse(server.get())};
    }

    TempFolder folder;
    const std::string subject = "Ahoy\r\nBcc: spy@example.org";
    // The blank line would end the headers, the lone dot would end the message and the rest would
    // then pass for a command. The 2000 letters exceed the line length that SMTP allows, and the
    // last word is not ASCII.
    const std::string body =
        "Cc: spy@example.org\r\n\r\n.\r\nRCPT TO:<spy@example.org>\n" + std::string(2000, 'z') + " мяу";
};

TEST_F(Mail, ArrivesOverTlsWithHostileTextsAsMereText) {
    ASSERT_TRUE(ReplaceFile(folder / "ship's log.txt", "calm seas"));
    const std::string certificate = Certificate("server", "IP:127.0.0.1");
    auto [result, got] = SendOverSmtp(certificate, certificate);

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(got["encrypted"], true);
    EXPECT_EQ(got["login"], "crew@example.org:s3cret00");
    EXPECT_EQ(got["recipients"], json{"makers@example.org"});
    EXPECT_EQ(got["headers"]["From"], "crew@example.org");
    // The line break comes back as part of the subject, so it did not start a Bcc header.
    EXPECT_EQ(got["headers"]["Subject"], subject);
    EXPECT_FALSE(got["headers"].contains("Bcc") || got["headers"].contains("Cc"));
    EXPECT_EQ(got["body"], body);
    EXPECT_EQ(got["files"], (json{{"ship's log.txt", "calm seas"}}));
}

TEST_F(Mail, AServerThatCannotProveItselfGetsNeitherPasswordNorMail) {
    const std::string right = Certificate("right", "IP:127.0.0.1"), other = Certificate("other", "DNS:example.org");
    // Each row has one fault: the first certificate names the right address but is not trusted,
    // the second is trusted but names another host.
    const struct {
        std::string fault, presented, trusted, error;
    } cases[] = {{"nobody vouches for it", right, "", "certificate"},
                 {"issued to another host", other, other, "certificate"},
                 {"offers no TLS", "", right, "SSL"}};
    for (const auto& [fault, presented, trusted, error] : cases) {
        const auto [result, got] = SendOverSmtp(presented, trusted);
        EXPECT_THAT(result.error, HasSubstr(error)) << fault;
        // An empty object means that the server saw no login, not just no mail.
        EXPECT_EQ(got, json::object()) << fault;
    }
}

TEST_F(Mail, TheOutboxKeepsEveryMailButNoneToAForgedAddress) {
    OutboxEmailSender sender(folder / "outbox");
    std::vector<bool> cancelled;
    for (const char* to : {"a@example.org", "a@example.org\r\nBcc: spy", "a@example.org,spy", "", "b@example.org"})
        sender.Send(to, "Ahoy", "", {}, [&](const SendResult& result) { cancelled.push_back(result.cancelled); });

    EXPECT_THAT(cancelled, testing::ElementsAre(false, true, true, true, false));
    EXPECT_THAT(ReadFile(folder / "outbox/1.eml").value(), HasSubstr("To: a@example.org\r\nSubject: Ahoy\r\n"));
    // Cancelled mails take no number: the fifth mail becomes 2.eml.
    EXPECT_THAT(ReadFile(folder / "outbox/2.eml").value(), HasSubstr("To: b@example.org\r\n"));
}

}  // namespace
}  // namespace platform
