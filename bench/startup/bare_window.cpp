// The yardstick: a plain Qt window of the main window's shape, with none of
// our own layer. Same client size, background picture, pictures, cursor,
// fonts and control count; both boxes hold 85 entries. With --with-icon it also
// gets the program's icon file the plain Qt way, so that the driver can tell
// the icon's cost from the layer's.

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

// Loads its picture once, on construction, so that a repaint only draws it. A QPixmap member needs
// the application object to exist before the window does.
class Window : public QWidget {
public:
    Window() : background_(QStringLiteral(":/tessivar/background.jpg")) {}

protected:
    // The temporary painter ends with the statement, before paintEvent returns. The picture is
    // drawn unscaled from the top left corner, and whatever exceeds the window is clipped.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, background_); }

private:
    QPixmap background_;
};

QFont Font(int pixels, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    // Pixels rather than points keep the text the same size whatever the screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The parent owns the label. An invalid colour, such as QColor(), leaves the palette's own text
// colour; align carries the horizontal part only.
QLabel* Text(QWidget* parent, const QRect& box, const QString& text, int pixels, QColor colour, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(box);
    label->setFont(Font(pixels, true));
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    if (colour.isValid()) palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void Picture(QWidget* parent, const QRect& box, const char* resource) {
    auto* label = new QLabel(parent);
    label->setGeometry(box);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(QString::fromLatin1(resource)));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // Declared after app, so it is destroyed before it, taking its child widgets along.
    Window window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    if (QCoreApplication::arguments().contains(QStringLiteral("--with-icon"))) {
        window.setWindowIcon(QIcon(QStringLiteral(":/tessivar/tessivar.ico")));
    }
    window.setFixedSize(386, 289);
    window.setFont(Font(13, false));

    // Bottom of the stacking order first.
    Text(&window, QRect(272, 16, 113, 17), QStringLiteral("Units"), 16, QColor(0x80, 0, 0), Qt::AlignLeft);
    Text(&window, QRect(120, 16, 113, 17), QStringLiteral("Cellphone Brand"), 16, QColor(0x80, 0, 0), Qt::AlignLeft);
    // Starts at x 384 in a window 386 wide, so only its first two pixel columns lie inside.
    Text(&window, QRect(384, 64, 113, 17), QStringLiteral("Compatible with"), 16, QColor(0x80, 0, 0), Qt::AlignLeft);
    QLabel* result =
        Text(&window, QRect(8, 72, 369, 161), QStringLiteral("\n\nBare\nwindow\nhere"), 19, QColor(), Qt::AlignHCenter);
    result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Siblings created later lie on top, so both faces must come before their captions. A caption
    // at y 256 to 272 then sits within its face at y 248 to 277.
    Picture(&window, QRect(200, 248, 121, 30), ":/tessivar/link-face.gif");
    Picture(&window, QRect(64, 248, 121, 30), ":/tessivar/link-face.gif");
    // A plain pixmap carries no hot spot, so it is given here: 12 across, 9 down.
    const QCursor hand(QPixmap(QStringLiteral(":/tessivar/hand.cur")), 12, 9);
    Text(&window, QRect(64, 256, 121, 17), QStringLiteral("About"), 16, QColor(0xc0, 0, 0), Qt::AlignHCenter)
        ->setCursor(hand);
    Text(&window, QRect(200, 256, 121, 17), QStringLiteral("Close"), 16, QColor(0xc0, 0, 0), Qt::AlignHCenter)
        ->setCursor(hand);
    Picture(&window, QRect(8, 8, 64, 61), ":/tessivar/phone-left.gif");
    // Overlaps the picture before it by 24 pixels, x 48 to 71, and covers it there.
    Picture(&window, QRect(48, 8, 64, 61), ":/tessivar/phone-right.gif");

    QStringList entries;
    for (int i = 1; i <= 85; ++i) entries << QStringLiteral("Entry %1").arg(i);
    auto* units = new QComboBox(&window);
    units->setEditable(true);
    units->setGeometry(272, 40, 105, 23);
    units->addItems(entries);
    // Adding entries to an empty box selects the first one; -1 clears that and leaves the edit
    // field blank. The other box keeps its first entry.
    units->setCurrentIndex(-1);
    auto* brands = new QComboBox(&window);
    brands->setGeometry(120, 40, 145, 23);
    brands->addItems(entries);

    // Subtracting the window's own centre, (192, 144), turns the screen's centre point into a top
    // left corner.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    units->setFocus();
    return app.exec();
}
