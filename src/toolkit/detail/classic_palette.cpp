/*
 * Assembles one fixed palette from the grey constants and a few literal colours, then installs it
 * on the application. UseClassicPalette builds it once and hands the same copy to Qt, first as the
 * general palette and then under each widget class name.
 */
#include "toolkit/detail/classic_palette.h"

#include <QApplication>

namespace tessivar::toolkit::detail {

QPalette ClassicPalette() {
    const QColor black(0, 0, 0);
    const QColor white(kClassicLight);
    const QColor face(kClassicFace);
    const QColor shadow(kClassicShadow);
    const QColor darkShadow(kClassicDarkShadow);

    // The arguments go by position: window text, button, light, dark, mid, text, bright text,
    // base, window. All are colours, so swapping two still compiles.
    QPalette palette(black, face, white, shadow, QColor(170, 168, 164), black, white, white, face);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Shadow, darkShadow);
    palette.setColor(QPalette::ButtonText, black);
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, shadow);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    // setColor without a group writes all three colour groups, so the Disabled overrides have to
    // come after the calls above; otherwise disabled button text would turn black again.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, shadow);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

void UseClassicPalette() {
    const QPalette classic = ClassicPalette();
    QApplication::setPalette(classic);
    // A platform theme may also set palettes per widget class, which win over
    // the application's: the classes the controls and the error report use.
    for (const char* className :
         {"QComboBox", "QLineEdit", "QAbstractItemView", "QLabel", "QMessageBoxLabel", "QAbstractButton"}) {
        QApplication::setPalette(classic, className);
    }
}

}  // namespace tessivar::toolkit::detail
