// Decoding PNG pictures: colours and alpha as stored; any broken file gives no picture and no crash.
#include "support/test_support.h"
#include "ui/widgets.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QtEndian>
#include <zlib.h>

// Tests LoadPicture, which reads a PNG file by relative path and returns an ImageHandle that is
// null when it fails. Helpers build the inputs in memory: PngBytes encodes a QImage with Qt's PNG
// writer, SamplePicture gives known pixels at three alpha levels, and PngHeaderOnly builds a file
// that ends right after its header chunk. Each test first creates a TestWorkdir, writes the bytes
// into it, loads them back by name and then checks the size, the format, the pixel colours, or
// that no picture came back.
static QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, and it has to be opened before save, which returns
    // false on a closed device and leaves bytes empty.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A 4 x 2 picture: opaque, half transparent and fully transparent pixels.
static QImage SamplePicture()
{
    // ARGB32 is not premultiplied, so the half transparent green keeps its exact channels through
    // saving and loading.
    QImage image(4, 2, QImage::Format_ARGB32);
    // Every pixel that is not set below keeps this colour, so pixel (3, 1) checks the fill.
    image.fill(QColor(200, 100, 50, 255));
    image.setPixelColor(0, 0, QColor(255, 0, 0, 255));
    image.setPixelColor(1, 0, QColor(0, 255, 0, 128));
    image.setPixelColor(2, 0, QColor(0, 0, 0, 0));
    return image;
}

// The PNG signature and a header chunk claiming the given size, with a correct checksum.
static QByteArray PngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    char numbers[8];
    qToBigEndian(width, numbers);
    qToBigEndian(height, numbers + 4);
    chunk.append(numbers, 8);
    chunk.append("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
    char crc[4];
    // The checksum covers the chunk type and its data but not the length field, which is why it is
    // computed over chunk before the length goes in front.
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))), crc);
    char length[4];
    // 13 bytes of data: 4 for width, 4 for height and the 5 flag bytes appended above.
    qToBigEndian(quint32(13), length);
    // Signature, length, type and data, checksum; no data chunk and no end chunk follow.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(length, 4) + chunk + QByteArray(crc, 4);
}

class LoadPictureTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void decodesColoursAndAlpha()
    {
        TestWorkdir work(false);
        work.writeFile(QStringLiteral("sample.png"), PngBytes(SamplePicture()));
        const ImageHandle picture = LoadPicture(QStringLiteral("sample.png"));
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(4, 2));
        // Whatever the file stored, the result comes back as RGBA8888.
        QCOMPARE(picture->format(), QImage::Format_RGBA8888);
        QCOMPARE(picture->pixelColor(0, 0), QColor(255, 0, 0, 255));
        // Alpha 128 must come back unchanged, so the loaded channels are not premultiplied.
        QCOMPARE(picture->pixelColor(1, 0), QColor(0, 255, 0, 128));
        // Only alpha is checked here, because the colour of a fully transparent pixel need not
        // survive encoding.
        QCOMPARE(picture->pixelColor(2, 0).alpha(), 0);
        QCOMPARE(picture->pixelColor(3, 1), QColor(200, 100, 50, 255));
    }

    void decodesOtherColourTypes()
    {
        TestWorkdir work(false);
        // A grey-only PNG must come back as an opaque RGBA grey with all three channels equal.
        QImage grey(3, 3, QImage::Format_Grayscale8);
        grey.fill(77);
        work.writeFile(QStringLiteral("grey.png"), PngBytes(grey));
        const ImageHandle picture = LoadPicture(QStringLiteral("grey.png"));
        QVERIFY(picture);
        QCOMPARE(picture->pixelColor(1, 1), QColor(77, 77, 77, 255));
    }

    void brokenFilesGiveNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = PngBytes(SamplePicture());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Das ist kein Bild.\r\n");
        QTest::newRow("signature only") << good.left(8);
        QTest::newRow("header only") << PngHeaderOnly(4, 2);
        // Drops the last 20 bytes, more than the 12-byte end chunk, so the cut reaches into the
        // bytes before it.
        QTest::newRow("cut in the data") << good.left(good.size() - 20);
        // 100000 x 100000 pixels at 4 bytes each would need 40 000 000 000 bytes, so the loader
        // has to refuse the header and not try to allocate the picture.
        QTest::newRow("absurdly large") << PngHeaderOnly(100000, 100000);
        QTest::newRow("zero width") << PngHeaderOnly(0, 5);
        QByteArray badChecksum = good;
        // Flips bits of a byte 10 bytes past the start of the "IDAT" tag, inside the compressed
        // data, so the stored checksum no longer matches.
        badChecksum[good.indexOf("IDAT") + 10] = char(badChecksum[good.indexOf("IDAT") + 10] ^ 0x55);
        QTest::newRow("damaged data") << badChecksum;
    }

    void brokenFilesGiveNoPicture()
    {
        QFETCH(QByteArray, bytes);
        TestWorkdir work(false);
        work.writeFile(QStringLiteral("broken.png"), bytes);
        QVERIFY(!LoadPicture(QStringLiteral("broken.png")));
    }

    void everyTruncationGivesNoPicture()
    {
        TestWorkdir work(false);
        const QByteArray good = PngBytes(SamplePicture());
        // Subtracting 4 steps back over the length field, so endChunk is where the end chunk
        // starts.
        const qsizetype endChunk = good.lastIndexOf("IEND") - 4;
        QVERIFY(endChunk > 0);
        // Starts at 0 to include the empty file and stops one short of endChunk, because that full
        // prefix loads in missingEndChunkStillLoads.
        for (qsizetype length = 0; length < endChunk; ++length) {
            work.writeFile(QStringLiteral("cut.png"), good.left(length));
            // The failure message names the length that did load.
            QVERIFY2(!LoadPicture(QStringLiteral("cut.png")), qPrintable(QString::number(length)));
        }
    }

    // Every pixel is there: a file that lost only its end marker still shows.
    void missingEndChunkStillLoads()
    {
        TestWorkdir work(false);
        const QByteArray good = PngBytes(SamplePicture());
        work.writeFile(QStringLiteral("no-end.png"), good.left(good.lastIndexOf("IEND") - 4));
        const ImageHandle picture = LoadPicture(QStringLiteral("no-end.png"));
        QVERIFY(picture);
        QCOMPARE(picture->pixelColor(3, 1), QColor(200, 100, 50, 255));
    }

    void missingFileOrFolderGivesNoPicture()
    {
        TestWorkdir work(false);
        // Covers a file in a folder that does not exist, a name with no such file, and an empty
        // path.
        QVERIFY(!LoadPicture(QStringLiteral("media/avatar.png")));
        QVERIFY(!LoadPicture(QStringLiteral("saved")));
        QVERIFY(!LoadPicture(QString()));
    }

    void shippedPicturesLoad()
    {
        // Built with its default argument, unlike the false given everywhere else; the check below
        // needs a media folder holding at least one PNG.
        TestWorkdir work;
        const QStringList names = QDir(QStringLiteral("media")).entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QVERIFY2(LoadPicture(QStringLiteral("media/") + name), qPrintable(name));
    }
};

QTEST_MAIN(LoadPictureTest)
#include "test_load_picture.moc"
