#pragma once

#include <stdexcept>

namespace zelvo {

// The one error the program knows. A failing operation raises it, with the message made
// where its subject lives; the guard around the running handler shows the message in
// the standard error box and the program goes on. The messages are the ones players of
// the game have always seen.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zelvo
