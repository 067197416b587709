#include "platform/mail/smtp_email_sender.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <utility>

namespace platform {
namespace {

size_t Supply(char* buffer, size_t, size_t room, void* source) {
    std::string_view& unsent = *static_cast<std::string_view*>(source);
    const size_t count = unsent.copy(buffer, room);
    unsent.remove_prefix(count);
    return count;
}

int ShouldBreakOff(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

void SetServer(CURL* easy, const EmailSettings& settings) {
    constexpr long kTimeoutSeconds = 30;
    curl_easy_setopt(easy, CURLOPT_URL, fmt::format("smtp://{}:{}", settings.STMPClient, settings.SMTPPort).c_str());
    curl_easy_setopt(easy, CURLOPT_USERNAME, settings.UserName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, settings.UserPass.c_str());
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustedCertificates.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.trustedCertificates.c_str());
    // A web proxy named in the environment does not speak SMTP.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
}

SendResult Transmit(const EmailSettings& settings, const std::string& to, std::string_view message,
                    std::stop_token stop) {
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                                 curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* easy = handle.get();
    SetServer(easy, settings);
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, settings.UserName.c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Supply);
    curl_easy_setopt(easy, CURLOPT_READDATA, &message);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &ShouldBreakOff);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(easy);
    return {result == CURLE_OK ? "" : curl_easy_strerror(result)};
}

}  // namespace

SmtpEmailSender::SmtpEmailSender(EmailSettings settings)
    : SimpleEmailSender(settings.UserName), emailSettings(std::move(settings)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

SmtpEmailSender::~SmtpEmailSender() {
    quitting.request_stop();
    sendings.clear();
    curl_global_cleanup();
}

void SmtpEmailSender::Deliver(const std::string& to, std::string message, const Callback& callback) {
    // On a thread, because curl waits for an SMTP server's last replies even in a polled transfer.
    sendings.push_back(
        {std::async(std::launch::async, Transmit, emailSettings, to, std::move(message), quitting.get_token()),
         callback});
}

void SmtpEmailSender::Poll() {
    for (Sending& sending : std::exchange(sendings, {})) {
        if (sending.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            sending.callback(sending.result.get());
        else
            sendings.push_back(std::move(sending));
    }
}

}  // namespace platform
