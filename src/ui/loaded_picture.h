// A picture decoded from a PNG file, with the larger drawing of it that may lie beside the file
// (NAME@2x.png) for screens that have more than one device pixel to a pixel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class LoadedPicture : public QImage
{
  public:
    // largerPath: the file of the larger drawing; digest: SHA-256 of this picture's file, which the
    // larger drawing names when it belongs to this very picture.
    LoadedPicture(const QImage& image, const QString& largerPath, const QByteArray& digest);

    // The pixels to scale from when the picture is shown at deviceSize device pixels: the larger
    // drawing where this picture has fewer pixels than that and the drawing is usable, else this one.
    const QImage& sourceFor(const QSize& deviceSize) const;

  private:
    QString largerPath_;
    QByteArray digest_;
    mutable std::optional<QImage> larger_; // decoded when first needed; null when unusable
};

// The picture in PNG bytes, decoded to RGBA by libpng; null when they are no picture or too large.
QImage DecodePng(const QByteArray& bytes);
// The text of the PNG text chunk (tEXt) with this keyword before the image data; "" when none.
QByteArray PngText(const QByteArray& bytes, const QByteArray& keyword);
