/*
 * Runs requests on a single curl multi handle that moves when polled. Send wraps a request in a
 * Transfer, which sets up an easy handle, joins it to the multi handle and shares a
 * PendingResponse with the caller; no bytes move until Poll. Poll lets curl work, during which the
 * two receiving callbacks fill the Transfer's buffers, then finishes and drops the transfers that
 * have ended. The caller's copy of the response outlives the Transfer.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

#include "engine/core/strings.h"

namespace platform {
namespace {

/// Asks the parser that will also connect, so that no spelling of an address can make the two disagree.
bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return false;
    const std::string host = part;
    curl_free(part);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi), easy(curl_easy_init()) {
        SetDestination(request);
        SetContent(request);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // A handle that could not be made or joined never turns up in curl's messages, so it is
        // finished here and the next Poll drops it.
        if (!easy || curl_multi_add_handle(multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is freed. The header list goes last,
        // because curl holds a pointer to it and no copy.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // curl keeps `this` as the callbacks' data, so a Transfer must stay at one address. That is
    // also why `transfers` holds pointers.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Owns(const CURL* handle) const { return handle == easy; }
    const PendingResponse& Response() const { return response; }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            // Receive refuses data only beyond the size limit, and curl reports that refusal as a
            // write error.
            const bool tooLong = result == CURLE_WRITE_ERROR;
            response.Finish(HttpResponse::Failure(tooLong ? "The answer is too long" : curl_easy_strerror(result)));
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.Finish(
            {.status = static_cast<int>(status), .body = std::move(received), .headers = std::move(receivedHeaders)});
    }

private:
    void SetDestination(const HttpRequest& request) {
        const bool loopback = IsLoopback(request.url);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        // Keeps requests to this machine away from a proxy that the environment may name.
        if (loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out waits, within the frame, for a name look-up that is still running.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent(const HttpRequest& request) {
        if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The size goes first, since curl would otherwise copy only up to the first zero byte.
            // A copy is needed because the caller's request may be gone by the time Poll sends it.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received;
        if (received.size() + count > kMaxResponseBytes) return CURL_WRITEFUNC_ERROR;
        received.append(data, count);
        return count;
    }

    /// Called once for each line of the head, the status line included.
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t count, void* transfer) {
        const std::string_view line(data, count);
        auto& received = static_cast<Transfer*>(transfer)->receivedHeaders;
        // An interim answer, such as 100 Continue, has a head of its own.
        if (line.starts_with("HTTP/")) received.clear();
        // The status line "HTTP/1.1 200 OK" and the blank line that ends the head have no colon
        // and add nothing. A repeated header keeps its last value.
        if (const auto colon = line.find(':'); colon != std::string_view::npos)
            received[HeaderName(line.substr(0, colon))] = engine::Trim(line.substr(colon + 1));
        return count;
    }

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    std::string received;
    std::map<std::string, std::string> receivedHeaders;
    PendingResponse response;
};

CurlHttpClient::CurlHttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Each Transfer detaches itself from `multi`, so they must go before it does; the member's own
    // destruction would come too late.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

PendingResponse CurlHttpClient::Send(const HttpRequest& request) {
    return transfers.emplace_back(std::make_unique<Transfer>(multi, request))->Response();
}

void CurlHttpClient::Poll() {
    if (transfers.empty()) return;

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        for (const auto& transfer : transfers) {
            if (message->msg == CURLMSG_DONE && transfer->Owns(message->easy_handle))
                transfer->Finish(message->data.result);
        }
    }
    // Erased after the loop, since a message from curl does not survive the removal of its handle.
    // This also takes transfers that failed in their constructor.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->Response().Done(); });
}

}  // namespace platform
