#pragma once

// Pictures and cursors decoded from their resource files.

#include <QCursor>
#include <QImage>

#include <string_view>

namespace tessivar::toolkit::detail {

// The picture in the file at path, in any format Qt reads; throws
// RuntimeError naming the file when it does not decode.
QImage LoadPicture(std::string_view path);

// The cursor in the cursor file at path, with the file's hot spot; throws
// RuntimeError naming the file when it is not a cursor file or does not decode.
QCursor LoadCursor(std::string_view path);

}  // namespace tessivar::toolkit::detail
