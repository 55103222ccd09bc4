#pragma once

#include <memory>

namespace testsupport {

// A window as its program's main() builds it, shown: a group's shared window from the program's
// design, or the program's own window.
template <class Window, const auto &...design> std::unique_ptr<Window> shownWindow()
{
    auto window = std::make_unique<Window>(design...);
    window->ShowModeless();
    return window;
}

} // namespace testsupport
