/*
 * Binds a port that the system picks and then, depending on the manner, refuses connections,
 * leaves them unanswered, or breaks off each answer on a thread.
 */
#include "support/raw_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

RawServer::RawServer(Manner manner) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("cannot bind a loopback port");
    origin = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    // Bound but not listening, the port refuses connections. Listening without accept, it lets
    // clients connect and wait.
    if (manner != Manner::Refuses) listen(listener, SOMAXCONN);
    if (manner == Manner::BreaksOffItsAnswer) thread = std::thread([this] { BreakOffAnswers(); });
}

RawServer::~RawServer() {
    // Wakes the thread from accept, without which join would never return.
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable()) thread.join();
    close(listener);
}

void RawServer::BreakOffAnswers() const {
    constexpr std::string_view kBeginning = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nCNlKf9fh";
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        send(client, kBeginning.data(), kBeginning.size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_WR);
        // Reads until the client closes, since closing with unread input could reset the
        // connection and lose the answer.
        for (char request[4096]; recv(client, request, sizeof request, 0) > 0;) continue;
    }
}
