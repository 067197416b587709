#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr int kHttpOk = 200;
constexpr int kHttpCreated = 201;
constexpr int kHttpNotFound = 404;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    int timeoutSeconds = 20;
};

struct HttpResponse {
    /// No whole answer arrived. `reason` is fit for a log: it names no address.
    static HttpResponse Failure(std::string reason) { return {0, {}, std::move(reason)}; }

    bool Ok() const { return status >= 200 && status < 300; }
    /// Why the response is not Ok, for the log.
    std::string ErrorText() const;

    int status = 0;
    std::string body;
    std::string failure;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
};

/// A response that may still be on its way. Copies share it, and it is safe to drop them all before it arrives.
class PendingResponse {
public:
    PendingResponse() = default;
    explicit PendingResponse(HttpResponse ready) { Finish(std::move(ready)); }

    bool Done() const { return response->has_value(); }
    /// Only once Done.
    const HttpResponse& Get() const { return response->value(); }
    void Finish(HttpResponse result) { *response = std::move(result); }

private:
    std::shared_ptr<std::optional<HttpResponse>> response = std::make_shared<std::optional<HttpResponse>>();
};

/// The serving side of a request.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;
/// Puts a handler within reach of the HttpClient, and gives the origin that it answers at.
using HttpHost = std::function<std::string(HttpHandler)>;

/// A header's name as a receiver keeps it: in lower case, since the sender's spelling means nothing.
std::string HeaderName(std::string_view name);
/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// `path` starts with a slash; `base` may end with one.
std::string JoinUrl(std::string_view base, std::string_view path);
/// From the first slash after the host up to the query; empty when there is none.
std::string_view UrlPath(std::string_view url);

/// A POST of a form with one field.
HttpRequest FormPost(std::string url, std::string_view field, std::string_view value);
/// The decoded value of a field in a form body.
std::optional<std::string> FormField(std::string_view body, std::string_view field);

}  // namespace platform
