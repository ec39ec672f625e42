#include "ui/loaded_picture.h"
#include "ui/widgets.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <png.h>

namespace {

// The program's pictures are small; anything beyond this is a broken or hostile file.
constexpr png_uint_32 MaxPictureSide = 8192;
constexpr quint64 MaxPicturePixels = 16u * 1024u * 1024u;
constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;

// The keyword under which a larger drawing names the SHA-256 of the picture it was drawn with.
constexpr char LargerOfKeyword[] = "Larger-Of";

// Frees libpng's read state however the decoding ends.
struct PngReader
{
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

// The whole file, or nothing when it cannot be read or is larger than any picture of the program.
std::optional<QByteArray> ReadPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPictureFileSize)
        return std::nullopt;
    QByteArray bytes = file.read(MaxPictureFileSize + 1);
    if (bytes.size() > MaxPictureFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString LargerPath(const QString& path)
{
    const QString suffix = QStringLiteral(".png");
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        return QString();
    return path.chopped(suffix.size()) + QStringLiteral("@2x") + path.right(suffix.size());
}

QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

QImage DecodePng(const QByteArray& bytes)
{
    PngReader reader;
    png_image& image = reader.image;
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), size_t(bytes.size())))
        return QImage();
    if (image.width == 0 || image.height == 0 || image.width > MaxPictureSide || image.height > MaxPictureSide ||
        quint64(image.width) * image.height > MaxPicturePixels)
        return QImage();
    image.format = PNG_FORMAT_RGBA;
    QImage picture(int(image.width), int(image.height), QImage::Format_RGBA8888);
    if (picture.isNull())
        return QImage();
    if (!png_image_finish_read(&image, nullptr, picture.bits(), png_int_32(picture.bytesPerLine()), nullptr))
        return QImage();
    return picture;
}

QByteArray PngText(const QByteArray& bytes, const QByteArray& keyword)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return QByteArray();
    // Each chunk: length (4 bytes, big-endian), type (4), data (length), checksum (4).
    qsizetype at = signature.size();
    while (bytes.size() - at >= 12) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (length > quint32(bytes.size() - at - 12) || type == "IDAT" || type == "IEND")
            return QByteArray();
        if (type == "tEXt") {
            const QByteArray data = bytes.mid(at + 8, qsizetype(length));
            const qsizetype separator = data.indexOf('\0');
            if (separator >= 0 && data.left(separator) == keyword)
                return data.mid(separator + 1);
        }
        at += 12 + qsizetype(length);
    }
    return QByteArray();
}

LoadedPicture::LoadedPicture(const QImage& image, const QString& largerPath, const QByteArray& digest)
    : QImage(image), largerPath_(largerPath), digest_(digest)
{
}

const QImage& LoadedPicture::sourceFor(const QSize& deviceSize) const
{
    if (largerPath_.isEmpty() || (deviceSize.width() <= width() && deviceSize.height() <= height()))
        return *this;
    if (!larger_) {
        // Only the drawing made for this very picture, at exactly twice its size: beside a picture
        // the user put in place of a shipped one lies the shipped picture's larger drawing.
        const std::optional<QByteArray> bytes = ReadPictureFile(largerPath_);
        QImage larger;
        if (bytes && PngText(*bytes, LargerOfKeyword) == digest_)
            larger = DecodePng(*bytes);
        larger_ = larger.size() == size() * 2 ? larger : QImage();
    }
    if (larger_->isNull())
        return *this;
    return *larger_;
}

ImageHandle LoadPicture(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadPictureFile(path);
    if (!bytes)
        return nullptr;
    const QImage image = DecodePng(*bytes);
    if (image.isNull())
        return nullptr;
    const QString largerPath = LargerPath(path);
    if (largerPath.isEmpty() || !QFile::exists(largerPath))
        return std::make_shared<const LoadedPicture>(image, QString(), QByteArray());
    return std::make_shared<const LoadedPicture>(image, largerPath, Digest(*bytes));
}
