/*
 * Encodes pictures as GIF and JPEG and saves the result. Both encoders build the complete file in
 * memory, giflib through a callback and libjpeg through its memory destination, then pass the
 * bytes to WriteBytes, so a failed encode never touches the target path. GIF and file errors are
 * thrown, while a libjpeg error ends the process.
 */
#include "encoders.h"

#include <QSaveFile>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <gif_lib.h>
#include <jpeglib.h>

namespace tessivar::assets::generator {
namespace {

std::string Text(const QString& s) {
    return s.toStdString();
}

// giflib delivers its encoded output here in pieces; UserData is the byte array given to EGifOpen.
// Returning less than length would count as a write error.
int AppendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

void WriteGif(const QString& path, const IndexedImage& image, int transparentEntry) {
    int error = 0;
    QByteArray bytes;
    GifFileType* gif = EGifOpen(&bytes, AppendToBuffer, &error);
    if (!gif) throw std::runtime_error("cannot start a GIF: " + std::string(GifErrorString(error)));

    GifColorType colours[256];
    for (int i = 0; i < 256; ++i) {
        const QRgb c = image.palette[static_cast<std::size_t>(i)];
        colours[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                      static_cast<GifByteType>(qBlue(c))};
    }
    ColorMapObject* map = GifMakeMapObject(256, colours);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = transparentEntry;
    GifByteType controlBytes[4];
    const size_t controlLength = EGifGCBToExtension(&control, controlBytes);

    // The version has to be set before the screen descriptor, which writes the file header; the
    // graphic control block needs GIF89a.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, image.width, image.height, 8, transparentEntry, map) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlLength), controlBytes) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
    for (int y = 0; ok && y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) row[static_cast<std::size_t>(x)] = image.at(x, y);
        ok = EGifPutLine(gif, row.data(), image.width) == GIF_OK;
    }
    GifFreeMapObject(map);
    // Closing frees gif, so its error is copied first. The close comes before the test of ok so
    // that a failed encode releases it too.
    const int lastError = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok)
        throw std::runtime_error("cannot encode " + Text(path) + ": " + GifErrorString(ok ? error : lastError));
    WriteBytes(path, bytes);
}

void WriteJpeg(const QString& path, const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // a libjpeg error ends the generator with its message
    jpeg_create_compress(&info);
    // Starting from null makes libjpeg allocate the buffer with malloc, which is why std::free
    // releases it once the bytes are copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // This has to follow jpeg_set_defaults, which sets up subsampled chroma for YCbCr.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Qt pads rows to four bytes, so each is fetched by its own address. jpeg_write_scanlines
        // advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    WriteBytes(path, bytes);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves an existing file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + Text(path));
}

}  // namespace tessivar::assets::generator
