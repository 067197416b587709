#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

/// While it lives, reported errors are collected instead of failing the test.
class ExpectedErrors {
public:
    ExpectedErrors()
        : previous(engine::SetErrorHandler([this](std::string_view text) { messages.emplace_back(text); })) {}
    ~ExpectedErrors() { engine::SetErrorHandler(previous); }

    std::vector<std::string> messages;

private:
    engine::ErrorHandler previous;
};
