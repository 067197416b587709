/*
 * Drives the curl client against servers on this machine and checks what it carries, what it
 * refuses and how it reports failures. Send returns a pending answer, and Await polls the client
 * until that answer is done. A failed request gives a response with a failure text rather than an
 * exception.
 */
#include "platform/net/curl_http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/net/await.h"
#include "platform/net/loopback_server.h"
#include "support/raw_server.h"

namespace platform {
namespace {

using testing::HasSubstr;

TEST(CurlHttpClient, CarriesAFormThereAndBackPastAnyProxy) {
    // A client that heeded this variable would go to port 1 instead of the server.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const LoopbackServer server([](const HttpRequest& request) {
        return HttpResponse{kHttpOk, request.url + " " + FormField(request.body, "params").value_or("none")};
    });
    CurlHttpClient client;

    const auto first = client.Send(FormPost(server.Origin() + "/one", "params", "a+b/c== &¿"));
    // The pending answer is dropped at once, which must not disturb the requests on either side of
    // it.
    client.Send(FormPost(server.Origin() + "/abandoned", "params", ""));
    const auto second = client.Send(FormPost(server.Origin() + "/two", "other", "x"));

    // Awaiting the second before the first shows that each answer finds its own request.
    EXPECT_EQ(Await(second).body, "/two none");
    EXPECT_EQ(Await(first).body, "/one a+b/c== &¿");
}

TEST(CurlHttpClient, ABrokenConnectionIsAFailureWithoutABody) {
    using enum RawServer::Manner;
    CurlHttpClient client;
    for (const auto manner : {Refuses, NeverAnswers, BreaksOffItsAnswer}) {
        SCOPED_TRACE(static_cast<int>(manner));
        const RawServer server(manner);
        // The timeout ends the wait for the server that never answers.
        const HttpResponse response = Await(client.Send({.url = server.Origin(), .timeoutSeconds = 1}));
        EXPECT_EQ(response.status, 0);
        // Even an answer that broke off midway leaves no partial body.
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.ErrorText(), testing::Not(HasSubstr("127.0.0.1")));
    }
}

TEST(CurlHttpClient, LimitsTheSizeOfAnAnswer) {
    const LoopbackServer server([](const HttpRequest& request) {
        // The comparison adds 1 for "/over", so one answer is exactly at the limit and the other a
        // single byte past it.
        return HttpResponse{kHttpOk, std::string(CurlHttpClient::kMaxResponseBytes + (request.url == "/over"), 'x')};
    });
    CurlHttpClient client;
    EXPECT_TRUE(Await(client.Send({.url = server.Origin() + "/full"})).Ok());
    EXPECT_THAT(Await(client.Send({.url = server.Origin() + "/over"})).failure, HasSubstr("too long"));
}

TEST(CurlHttpClient, SpeaksPlainHttpToThisMachineOnly) {
    CurlHttpClient client;
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1@example.invalid/",
                            "http://localhost.example.invalid/", "example.invalid", "file://localhost/etc/hostname"})
        EXPECT_EQ(Await(client.Send({.url = url})).failure, "Unsupported protocol") << url;
}

TEST(CurlHttpClient, RejectsACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The certificate is valid from a minute ago for an hour, so its dates are no reason to reject
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same, which makes it self-signed; signing comes last because the
    // signature covers the fields set before.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { server.listen_after_bind(); });
    CurlHttpClient client;
    const HttpResponse response = Await(client.Send({.url = "https://127.0.0.1:" + std::to_string(port)}));
    // The thread is joined at the end of the scope, which would never return if the server were
    // still listening.
    server.stop();

    EXPECT_THAT(response.failure, HasSubstr("certificate"));
}

}  // namespace
}  // namespace platform
