#include "ui/widgets.h"

#include <QFile>
#include <QImage>
#include <png.h>

namespace {

// The program's pictures are small; anything beyond this is a broken or hostile file.
constexpr png_uint_32 MaxPictureSide = 8192;
constexpr quint64 MaxPicturePixels = 16u * 1024u * 1024u;

// Frees libpng's read state however the decoding ends.
struct PngReader
{
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

} // namespace

ImageHandle LoadPicture(const QString& path)
{
    PngReader reader;
    png_image& image = reader.image;
    if (!png_image_begin_read_from_file(&image, QFile::encodeName(path).constData()))
        return nullptr;
    if (image.width == 0 || image.height == 0 || image.width > MaxPictureSide || image.height > MaxPictureSide ||
        quint64(image.width) * image.height > MaxPicturePixels)
        return nullptr;
    image.format = PNG_FORMAT_RGBA;
    auto picture = std::make_shared<QImage>(int(image.width), int(image.height), QImage::Format_RGBA8888);
    if (picture->isNull())
        return nullptr;
    if (!png_image_finish_read(&image, nullptr, picture->bits(), png_int_32(picture->bytesPerLine()), nullptr))
        return nullptr;
    return picture;
}
