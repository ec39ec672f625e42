// Pictures on screens with more device pixels than pixels: each shipped picture is drawn from its
// twice-size drawing (NAME@2x.png), scaled smoothly where the ratio lies in between; a large picture
// kept within a limit is scaled once from its own pixels; a larger drawing that does not belong to
// the picture beside it is never shown in its place.
#include "support/test_support.h"
#include "ui/native.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QtEndian>
#include <cmath>
#include <zlib.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The picture widget as painted on a device with ratio device pixels to a pixel, on transparency.
QImage Render(WidgetId id, qreal ratio)
{
    QWidget* widget = NativeWidget(id);
    QImage target(qRound(widget->width() * ratio), qRound(widget->height() * ratio),
                  QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    widget->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    target.setDevicePixelRatio(1);
    return target;
}

// The largest difference of any channel of any pixel; INT_MAX when the sizes differ.
int LargestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return INT_MAX;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            for (int shift : {0, 8, 16, 24})
                largest =
                    std::max(largest, std::abs(int((p[column] >> shift) & 0xFF) - int((q[column] >> shift) & 0xFF)));
        }
    }
    return largest;
}

QImage Smoothly(const QImage& image, QSize size)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture with fine detail that blocks would spoil: rings and a diagonal edge.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int ring = 1; ring < 12; ++ring) {
        painter.setPen(QPen(ring % 2 ? Qt::darkBlue : Qt::red, width / 80.0));
        painter.drawEllipse(QPointF(width / 2.0, height / 2.0), ring * width / 26.0, ring * height / 26.0);
    }
    painter.setPen(QPen(Qt::darkGreen, width / 50.0));
    painter.drawLine(0, 0, width, height);
    return image;
}

// PNG bytes with a text chunk put in right after the header chunk, as the drawing script writes it.
QByteArray WithText(const QByteArray& png, const QByteArray& keyword, const QByteArray& text)
{
    const QByteArray data = "tEXt" + keyword + '\0' + text;
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size() - 4), chunk.data());
    chunk += data;
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()))), crc);
    chunk.append(crc, 4);
    constexpr int headerEnd = 8 + 25; // signature, then IHDR: length, type, 13 bytes, checksum
    return png.left(headerEnd) + chunk + png.mid(headerEnd);
}

constexpr int Tolerance = 2; // rounding between the scaling paths

} // namespace

class SharpPicturesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;

  private Q_SLOTS:
    void initTestCase() { QVERIFY(InitWidgetLayer()); }

    void init()
    {
        work = std::make_unique<TestWorkdir>();
        QVERIFY(OpenMainWindow(0, 0, 810, 510, u"Trevamo"_s, WindowSystemMenu | WindowMinimizeButton));
    }

    void cleanup()
    {
        DestroyWidgetLayer();
        work.reset();
    }

    void shippedPicturesUseTheirLargerDrawing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        const QStringList names = QDir(SourceDir() + u"/media"_s)
                                      .entryList({u"*.png"_s}, QDir::Files)
                                      .filter(QRegularExpression(u"^[^@]*$"_s));
        QCOMPARE(names.size(), 16);
        for (const QString& name : names) {
            QVERIFY2(QFile::exists(SourceDir() + u"/media/"_s + name.chopped(4) + u"@2x.png"_s), qPrintable(name));
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %g", qPrintable(name), ratio) << name << ratio;
        }
    }
    void shippedPicturesUseTheirLargerDrawing()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const ImageHandle picture = LoadPicture(u"media/"_s + name);
        QVERIFY(picture);
        QVERIFY(CreatePicture(1, 10, 10, 20, 20, picture));
        QCOMPARE(NativeWidget(1)->size(), picture->size()); // the layout keeps the nominal size
        const QImage larger(u"media/"_s + name.chopped(4) + u"@2x.png"_s);
        QCOMPARE(larger.size(), picture->size() * 2);
        const QSize device(qRound(picture->width() * ratio), qRound(picture->height() * ratio));
        const QImage expected = ratio == 1.0 ? *picture : Smoothly(larger, device);
        const int difference = LargestDifference(Render(1, ratio), expected);
        QVERIFY2(difference <= Tolerance, qPrintable(u"differs by %1"_s.arg(difference)));
    }

    // A large own avatar shown within 100 x 120: scaled once from its pixels to the device pixels.
    void largePictureIsScaledOnceFromItsPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%g", ratio) << ratio;
    }
    void largePictureIsScaledOnceFromItsPixels()
    {
        QFETCH(qreal, ratio);
        const QImage own = Pattern(800, 960);
        work->writeFile(u"media/avatar.png"_s, PngBytes(own));
        QVERIFY(CreatePicture(1, 308, 28, 100, 120, LoadPicture(u"media/avatar.png"_s)));
        SetPictureLimit(1, 100, 120);
        QCOMPARE(NativeWidget(1)->size(), QSize(100, 120));
        const QSize device(qRound(100 * ratio), qRound(120 * ratio));
        QVERIFY(LargestDifference(Render(1, ratio), Smoothly(own, device)) <= Tolerance);
    }

    // Beside the user's own avatar.png: the shipped avatar@2x.png, or a larger drawing that names the
    // picture but cannot be used. The picture itself is shown, enlarged smoothly. One that names it
    // and fits is shown.
    void onlyTheDrawingOfThisPictureIsShown_data()
    {
        QTest::addColumn<QString>("larger");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the shipped one") << u"shipped"_s << false;
        QTest::newRow("of another size") << u"other size"_s << false;
        QTest::newRow("cut short") << u"cut short"_s << false;
        QTest::newRow("fitting") << u"fitting"_s << true;
    }
    void onlyTheDrawingOfThisPictureIsShown()
    {
        QFETCH(QString, larger);
        QFETCH(bool, shown);
        const QImage own = Pattern(100, 120);
        const QByteArray ownBytes = PngBytes(own);
        work->writeFile(u"media/avatar.png"_s, ownBytes);
        const QByteArray digest = QCryptographicHash::hash(ownBytes, QCryptographicHash::Sha256).toHex();
        const QImage ownLarger = Pattern(200, 240);
        if (larger == u"other size"_s)
            work->writeFile(u"media/avatar@2x.png"_s, WithText(PngBytes(Pattern(150, 180)), "Larger-Of", digest));
        else if (larger == u"cut short"_s)
            work->writeFile(u"media/avatar@2x.png"_s, WithText(PngBytes(ownLarger), "Larger-Of", digest).chopped(40));
        else if (larger == u"fitting"_s)
            work->writeFile(u"media/avatar@2x.png"_s, WithText(PngBytes(ownLarger), "Larger-Of", digest));
        QVERIFY(CreatePicture(1, 308, 28, 100, 120, LoadPicture(u"media/avatar.png"_s)));
        const QImage expected = shown ? ownLarger : Smoothly(own, QSize(200, 240));
        QVERIFY(LargestDifference(Render(1, 2), expected) <= Tolerance);
    }
};

QTEST_MAIN(SharpPicturesTest)
#include "test_sharp_pictures.moc"
