// A picture the user chooses from their own files, brought into the form the program keeps its
// pictures in: PNG, upright, and small enough that loading it never fails or takes long.
#include "ui/widgets.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

QByteArray PictureFileAsPng(const QString& path, int maxSide)
{
    QImageReader reader(path);
    // A camera's picture is stored as the camera lay and turned by a mark in the file.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
}
