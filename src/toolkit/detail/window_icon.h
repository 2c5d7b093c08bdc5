#pragma once

#include <QIcon>

#include <string_view>

class QWidget;

namespace tessivar::toolkit::detail {

// A window's icon, decoded once when the window is built. The platform gets
// the title bar and task bar sizes with the window and the larger images
// after the window's first paint, since sending a large image to the window
// system holds up that paint.
class WindowIcon {
public:
    // No icon: Apply leaves the window's icon alone.
    WindowIcon() = default;

    // Decodes the icon file at path. Of a Windows icon file it keeps the
    // deepest image of each size; other image files load as Qt reads them.
    // Throws RuntimeError if the file holds no image that decodes.
    static WindowIcon Load(std::string_view path);

    // Gives the icon to window, a top-level window not yet painted.
    void Apply(QWidget& window) const;

private:
    QIcon early_;  // shown from the start
    QIcon full_;   // every size, once the window has first painted; null for no icon
};

}  // namespace tessivar::toolkit::detail
