#pragma once

#include <string>
#include <thread>

/// A loopback socket that misbehaves in ways no HTTP library would.
class RawServer {
public:
    enum class Manner { Refuses, NeverAnswers, BreaksOffItsAnswer };

    explicit RawServer(Manner manner);
    ~RawServer();

    const std::string& Origin() const { return origin; }

private:
    void BreakOffAnswers() const;

    int listener;
    std::string origin;
    std::thread thread;
};
