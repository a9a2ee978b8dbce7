#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// How a request to a device service ended.
struct Outcome {
    enum class Status { Succeeded, Failed, Canceled };

    Status status = Status::Succeeded;
    std::string error;

    static Outcome Failure(std::string error) { return {Status::Failed, std::move(error)}; }
    bool Canceled() const { return status == Status::Canceled; }
    explicit operator bool() const { return status == Status::Succeeded; }
};

/// Runs once, on the main thread, and never inside the request that it answers.
using Answer = std::function<void(const Outcome&)>;

} // namespace kivra
