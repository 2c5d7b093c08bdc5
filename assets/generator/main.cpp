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

namespace tessivar::assets::generator {
namespace {

constexpr int kTransparentEntry = 255;
constexpr int kFirstIconResourceId = 30001;

// A GIF with 255 colours for the opaque pixels and entry 255, white, transparent.
IndexedImage GifImage(const QImage& hardened, bool dither) {
    IndexedImage indexed = IndexImage(hardened, BuildPalette(hardened, 255), 0, kTransparentEntry, dither);
    indexed.palette[kTransparentEntry] = qRgb(255, 255, 255);
    return indexed;
}

// The 8-bit icon image: entry 0 is black and serves the masked pixels.
IconImage IndexedIcon(const QImage& soft) {
    const QImage hardened = HardenAlpha(soft);
    return IndexedIconImage(IndexImage(hardened, BuildPalette(hardened, 255), 1, 0, false), 0);
}

QImage Straight(const QImage& soft) {
    return soft.convertToFormat(QImage::Format_ARGB32);
}

// Previews for people: the pictures as PNG, and the phones and the button
// face scaled into their boxes over a pale blue like the background's.
void WritePreviews(const QDir& dir, const std::vector<std::pair<QString, QImage>>& pictures) {
    for (const auto& [name, image] : pictures) image.save(dir.filePath(name + ".png"));
    auto find = [&](const QString& name) {
        for (const auto& [n, image] : pictures)
            if (n == name) return image;
        return QImage();
    };
    QImage scene(240, 110, QImage::Format_RGB32);
    scene.fill(QColor(214, 228, 244));
    QPainter p(&scene);
    // Scaled as a label with scaled contents does it: area-averaged, so dithered fades blend.
    auto boxed = [&](const QString& name, int w, int h) {
        return find(name).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    p.drawImage(8, 8, boxed("phone-left", 64, 61));
    p.drawImage(48, 8, boxed("phone-right", 64, 61));
    p.drawImage(8, 74, boxed("link-face", 121, 30));
    p.drawImage(135, 74, boxed("link-face", 121, 30));
    p.end();
    scene.scaled(scene.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(dir.filePath("composite.png"));
}

void Generate(const QDir& out, const QDir* previews) {
    std::vector<std::pair<QString, QImage>> shown;

    const QImage background = DrawBackground();
    WriteJpeg(out.filePath("background.jpg"), background, 92);
    shown.emplace_back("background", background);

    const QImage about = DrawAboutDesk();
    WriteJpeg(out.filePath("about.jpg"), about, 92);
    shown.emplace_back("about", about);

    const struct {
        const char* name;
        QImage image;
        bool dither;
    } gifs[] = {{"phone-left", DrawLeftPhone(), true},
                {"phone-right", DrawRightPhone(), true},
                {"link-face", DrawLinkFace(), false}};
    for (const auto& gif : gifs) {
        WriteGif(out.filePath(QString(gif.name) + ".gif"), GifImage(gif.image, gif.dither), kTransparentEntry);
        shown.emplace_back(gif.name, gif.image);
    }

    const std::vector<const char*> hand = HandShape();
    WriteBytes(out.filePath("hand.cur"), CursorFile(MonochromeCursorImage(32, hand, 8, 9), 12, 9));

    const int sizes[] = {256, 48, 32, 24, 16};
    std::vector<QImage> drawings;
    for (int size : sizes) drawings.push_back(DrawSmiley(size));
    std::vector<IconImage> icon;
    for (const QImage& drawing : drawings) icon.push_back(IndexedIcon(drawing));
    for (const QImage& drawing : drawings) icon.push_back(ArgbIconImage(Straight(drawing)));
    WriteBytes(out.filePath("tessivar.ico"), IconFile(icon));

    // Windows resources: the group directory and each image on its own.
    WriteBytes(out.filePath("icon-group.bin"), IconGroupDirectory(icon, kFirstIconResourceId));
    for (std::size_t i = 0; i < icon.size(); ++i)
        WriteBytes(out.filePath(QString("icon-%1.bin").arg(kFirstIconResourceId + int(i))), icon[i].bitmap);

    // The desktop's icon theme takes the same drawings as PNG.
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const QString name = QString("tessivar-%1.png").arg(sizes[i]);
        if (!Straight(drawings[i]).save(out.filePath(name)))
            throw std::runtime_error("cannot write " + name.toStdString());
        shown.emplace_back(QString("icon-%1").arg(sizes[i]), Straight(drawings[i]));
    }

    if (previews) WritePreviews(*previews, shown);
}

}  // namespace
}  // namespace tessivar::assets::generator

int main(int argc, char* argv[]) {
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
        tessivar::assets::generator::Generate(out, previews ? &*previews : nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
