#pragma once

#include <stdexcept>

namespace tessivar::toolkit {

// An operation of the toolkit failed (a control of an unloaded form, an index
// out of range, a resource that does not decode). Thrown out of the operation;
// when it escapes a handler it ends the program through the error report.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tessivar::toolkit
