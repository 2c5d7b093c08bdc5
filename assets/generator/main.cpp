// Draws every picture, the cursor and the icon, and encodes them into the
// files the program embeds. Run by the build; see assets/README.md.

#include "encoders.h"
#include "icon_file.h"
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int transparentEntry = 255;
constexpr int firstIconResourceId = 30001;

// A GIF with 255 colours for the opaque pixels and entry 255, white, transparent.
IndexedImage gifImage(const QImage &hardened, bool dither) {
    IndexedImage indexed = indexImage(hardened, buildPalette(hardened, 255), 0, transparentEntry, dither);
    indexed.palette[transparentEntry] = qRgb(255, 255, 255);
    return indexed;
}

// The 8-bit icon image: entry 0 is black and serves the masked pixels.
IconImage indexedIcon(const QImage &soft) {
    const QImage hardened = hardenAlpha(soft);
    return indexedIconImage(indexImage(hardened, buildPalette(hardened, 255), 1, 0, false), 0);
}

QImage straight(const QImage &soft) { return soft.convertToFormat(QImage::Format_ARGB32); }

// Previews for people: the pictures as PNG, and the phones and the button
// face scaled into their boxes over a pale blue like the background's.
void writePreviews(const QDir &dir, const std::vector<std::pair<QString, QImage>> &pictures) {
    for (const auto &[name, image] : pictures) image.save(dir.filePath(name + ".png"));
    auto find = [&](const QString &name) {
        for (const auto &[n, image] : pictures)
            if (n == name) return image;
        return QImage();
    };
    QImage scene(240, 110, QImage::Format_RGB32);
    scene.fill(QColor(214, 228, 244));
    QPainter p(&scene);
    // Scaled as a label with scaled contents does it: area-averaged, so dithered fades blend.
    auto boxed = [&](const QString &name, int w, int h) {
        return find(name).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    p.drawImage(8, 8, boxed("phone-left", 64, 61));
    p.drawImage(48, 8, boxed("phone-right", 64, 61));
    p.drawImage(8, 74, boxed("link-face", 121, 30));
    p.drawImage(135, 74, boxed("link-face", 121, 30));
    p.end();
    scene.scaled(scene.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(dir.filePath("composite.png"));
}

void generate(const QDir &out, const QDir *previews) {
    std::vector<std::pair<QString, QImage>> shown;

    const QImage background = drawBackground();
    writeJpeg(out.filePath("background.jpg"), background, 92);
    shown.emplace_back("background", background);

    const QImage about = drawAboutDesk();
    writeJpeg(out.filePath("about.jpg"), about, 92);
    shown.emplace_back("about", about);

    const struct {
        const char *name;
        QImage image;
        bool dither;
    } gifs[] = {{"phone-left", drawLeftPhone(), true},
                {"phone-right", drawRightPhone(), true},
                {"link-face", drawLinkFace(), false}};
    for (const auto &gif : gifs) {
        writeGif(out.filePath(QString(gif.name) + ".gif"), gifImage(gif.image, gif.dither), transparentEntry);
        shown.emplace_back(gif.name, gif.image);
    }

    const std::vector<const char *> hand = handShape();
    writeBytes(out.filePath("hand.cur"), cursorFile(monochromeCursorImage(32, hand, 8, 9), 12, 9));

    const int sizes[] = {256, 48, 32, 24, 16};
    std::vector<QImage> drawings;
    for (int size : sizes) drawings.push_back(drawSmiley(size));
    std::vector<IconImage> icon;
    for (const QImage &drawing : drawings) icon.push_back(indexedIcon(drawing));
    for (const QImage &drawing : drawings) icon.push_back(argbIconImage(straight(drawing)));
    writeBytes(out.filePath("tessivar.ico"), iconFile(icon));

    // Windows resources: the group directory and each image on its own.
    writeBytes(out.filePath("icon-group.bin"), iconGroupDirectory(icon, firstIconResourceId));
    for (std::size_t i = 0; i < icon.size(); ++i)
        writeBytes(out.filePath(QString("icon-%1.bin").arg(firstIconResourceId + int(i))), icon[i].bitmap);

    // The desktop's icon theme takes the same drawings as PNG.
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const QString name = QString("tessivar-%1.png").arg(sizes[i]);
        if (!straight(drawings[i]).save(out.filePath(name))) throw std::runtime_error("cannot write " + name.toStdString());
        shown.emplace_back(QString("icon-%1").arg(sizes[i]), straight(drawings[i]));
    }

    if (previews) writePreviews(*previews, shown);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--previews")) {
        std::fprintf(stderr, "usage: asset_generator OUTPUT_DIR [--previews PREVIEW_DIR]\n");
        return 2;
    }
    try {
        QDir out(args[1]);
        if (!out.mkpath(".")) throw std::runtime_error("cannot create " + args[1].toStdString());
        std::optional<QDir> previews;
        if (args.size() == 4) {
            previews.emplace(args[3]);
            if (!previews->mkpath(".")) throw std::runtime_error("cannot create " + args[3].toStdString());
        }
        generate(out, previews ? &*previews : nullptr);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "asset_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
