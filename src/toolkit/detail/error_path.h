#pragma once

// The layer's one way out on a fatal error: every exception that escapes a
// handler, and every failure of the layer itself, ends here.

#include <exception>
#include <functional>
#include <new>
#include <string>

namespace tessivar::toolkit::detail {

// Shows the error report and ends the process with a non-zero status at once,
// from any depth of nested event loops; no destructor runs.
[[noreturn]] void Fail(const std::string& reason) noexcept;

// Replaces how Fail shows its report; an empty function restores the default
// message box.
void SetErrorReport(std::function<void(const std::string& message)> report);

// Runs call; an exception that escapes it never reaches Qt's event loop but
// ends the program through Fail.
template <typename Call>
void Guarded(Call&& call) noexcept {
    try {
        call();
    } catch (const std::bad_alloc&) {
        Fail("Out of memory");
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("Unknown error");
    }
}

}  // namespace tessivar::toolkit::detail
