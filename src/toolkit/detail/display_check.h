#pragma once

#include <memory>

class QApplication;

namespace tessivar::toolkit::detail {

// Constructs the QApplication on argc/argv. Where the X display cannot be
// opened, prints one line naming the display tried to stderr and ends the
// process with status 1, in place of Qt's fatal message and abort. Qt's other
// messages from the construction reach the message handler afterwards, as
// they would have.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

}  // namespace tessivar::toolkit::detail
