#pragma once

#include "error/AppError.h"

#include <functional>
#include <string>

namespace zelvo::test {

// The message of the game's error that `action` raises, or "no error".
inline std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace zelvo::test
