// The profile's picture: chosen by a click on it while the profile is edited, stored as
// media/avatar.png with the picture it replaces kept beside it, shown at once; its tooltip names
// the file.
#include "app/avatar.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QDir>
#include <QImage>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

// A picture of one colour, with a differently coloured top left quarter to tell its turn.
QImage Marked(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(colour);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, Qt::yellow);
    return image;
}

} // namespace

class ProfilePictureTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;
    QStringList dialogs; // the title of every open dialogue asked for
    QStringList answers; // what the user chooses each time; then the dialogue is cancelled
    QByteArray shipped;  // media/avatar.png as the program ships it

    void click(WidgetId id)
    {
        QTest::mouseClick(NativeWidget(id), Qt::LeftButton, {}, QPoint(5, 5));
        DispatchPending(s);
    }

    // Chooses path through the picture while the profile is edited.
    void choose(const QString& path)
    {
        if (s.ProfileEditing == 0)
            click(ProfileLink);
        answers = {path};
        click(AvatarPicture);
    }

    QString writePicture(const QString& name, const QImage& image, const char* format)
    {
        const QString path = work->path() + u"/pictures/"_s + name;
        QDir().mkpath(work->path() + u"/pictures"_s);
        if (!image.save(path, format, 100))
            qFatal("cannot write a test picture");
        return path;
    }

  private Q_SLOTS:
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageFreshData();
        PinToday(QDate(2026, 12, 9));
        shipped = work->readFile(AvatarFileName);
        dialogs.clear();
        answers.clear();
        SetOpenFileAnswer([this](const QString& title) {
            dialogs.append(title);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        QVERIFY(StartWindow(s));
        work->clearMessages();
    }

    void cleanup()
    {
        SetOpenFileAnswer(nullptr);
        StopWindow();
        PinToday(QDate());
        work.reset();
    }

    void toolTipNamesTheWholePath()
    {
        const QString path = QDir(work->path()).absoluteFilePath(u"media/avatar.png"_s);
        const QString expected = u"Dein Bild: %1. Um ein anderes zu wählen, bearbeite dein Profil und klicke auf "
                                 u"das Bild."_s.arg(path);
        QCOMPARE(NativeWidget(AvatarPicture)->toolTip(), expected);
    }

    void choosingStoresAndShowsThePicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QPoint>("yellowAt"); // a point of the stored picture in the marked quarter
        QTest::addColumn<QColor>("rest");     // the colour of its bottom right corner

        QTest::newRow("PNG") << u"PNG 200x240"_s << QSize(200, 240) << QPoint(10, 10) << QColor(Qt::blue);
        QTest::newRow("PNG with transparency")
            << u"PNG transparent 64x64"_s << QSize(64, 64) << QPoint(10, 10) << QColor(0, 0, 0, 0);
        QTest::newRow("JPEG") << u"JPEG 120x100"_s << QSize(120, 100) << QPoint(10, 10) << QColor(Qt::blue);
        QTest::newRow("large picture scaled to fit")
            << u"PNG 3000x1500"_s << QSize(1024, 512) << QPoint(100, 100) << QColor(Qt::blue);
        // The camera lay on its side: stored upright, turned a quarter clockwise.
        QTest::newRow("JPEG turned by its mark") << u"turned.jpg"_s << QSize(4, 8) << QPoint(1, 1) << QColor(Qt::blue);
    }

    void choosingStoresAndShowsThePicture()
    {
        QFETCH(QString, file);
        QFETCH(QSize, stored);
        QFETCH(QPoint, yellowAt);
        QFETCH(QColor, rest);

        QString path;
        if (file == u"turned.jpg"_s) {
            // A red left half and a blue right half, marked to be turned a quarter clockwise.
            path = SourceDir() + u"/tests/fixtures/avatar/turned.jpg"_s;
        } else {
            const QStringList parts = file.split(u' ');
            const QStringList size = parts.last().split(u'x');
            const bool transparent = parts.contains(u"transparent"_s);
            const QImage image = Marked(size[0].toInt(), size[1].toInt(), transparent ? Qt::transparent : Qt::blue,
                                        transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            path = writePicture(u"chosen."_s + parts[0].toLower(), image, qPrintable(parts[0]));
        }
        choose(path);

        QCOMPARE(dialogs, QStringList{u"Ein Bild für dein Profil wählen"_s});
        QVERIFY2(work->messages().isEmpty(), qPrintable(work->messages().value(0).text));
        const QByteArray bytes = work->readFile(AvatarFileName);
        QVERIFY(bytes.startsWith(PngSignature));
        QCOMPARE(work->readFile(PreviousAvatarFileName), shipped);
        const ImageHandle loaded = LoadPicture(AvatarFileName);
        QVERIFY(loaded);
        QCOMPARE(loaded->size(), stored);
        const QImage corner = loaded->copy(QRect(QPoint(0, 0), stored)).convertToFormat(QImage::Format_ARGB32);
        const QColor bottomRight = corner.pixelColor(stored.width() - 1, stored.height() - 1);
        if (file == u"turned.jpg"_s) {
            // Red on top, blue below, give or take what JPEG does to colours.
            QVERIFY(corner.pixelColor(yellowAt).red() > 200 && corner.pixelColor(yellowAt).blue() < 60);
            QVERIFY(bottomRight.blue() > 200 && bottomRight.red() < 60);
        } else if (file.startsWith(u"JPEG"_s)) {
            QVERIFY(qAbs(corner.pixelColor(yellowAt).red() - 255) < 8 && corner.pixelColor(yellowAt).blue() < 8);
            QVERIFY(bottomRight.blue() > 247 && bottomRight.red() < 8);
        } else {
            QCOMPARE(corner.pixelColor(yellowAt), QColor(Qt::yellow));
            QCOMPARE(bottomRight, rest);
        }
        // Shown at once, the very picture the next start loads.
        QCOMPARE(s.AvatarImage->convertToFormat(QImage::Format_ARGB32), loaded->convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(PictureImage(AvatarPicture), s.AvatarImage);
        QCOMPARE(s.ProfileEditing, 1);
    }

    // The second choice keeps the first one as the previous picture, and the previous picture can
    // be chosen back: both files are read before either is written.
    void previousPictureFollowsEachChoice()
    {
        choose(writePicture(u"first.png"_s, Marked(40, 40, Qt::green), "PNG"));
        const QByteArray first = work->readFile(AvatarFileName);
        choose(writePicture(u"second.png"_s, Marked(40, 40, Qt::red), "PNG"));
        const QByteArray second = work->readFile(AvatarFileName);
        QCOMPARE(work->readFile(PreviousAvatarFileName), first);
        choose(work->path() + u"/media/avatar.previous.png"_s);
        QCOMPARE(work->readFile(PreviousAvatarFileName), second);
        QCOMPARE(LoadPicture(AvatarFileName)->pixelColor(30, 30), QColor(Qt::green));
        QVERIFY(work->messages().isEmpty());
    }

    // Nothing is written unless a readable picture was chosen and both files could be written.
    void nothingChangesWithoutANewPicture_data()
    {
        QTest::addColumn<QString>("chosen"); // "" cancels
        QTest::addColumn<QString>("message");

        QTest::newRow("cancelled") << QString() << QString();
        QTest::newRow("not a picture") << u"notes.png"_s << u"Das Bild %1 konnte nicht gelesen werden."_s;
        QTest::newRow("missing file") << u"missing.jpg"_s << u"Das Bild %1 konnte nicht gelesen werden."_s;
        QTest::newRow("previous picture cannot be kept")
            << u"blocked"_s << u"Das Bild konnte nicht als %1 gespeichert werden; dein bisheriges Bild bleibt."_s;
    }

    void nothingChangesWithoutANewPicture()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, message);

        work->writeFile(u"notes.png"_s, "Kniebeugen|3|10|\r\n");
        QString path = chosen.isEmpty() ? QString() : work->path() + u'/' + chosen;
        if (chosen == u"blocked"_s) {
            // A folder where the previous picture would go.
            QVERIFY(QDir(work->path()).mkpath(PreviousAvatarFileName));
            path = writePicture(u"chosen.png"_s, Marked(20, 20, Qt::red), "PNG");
        }
        const auto before = SnapshotFiles(work->path());
        choose(path);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(SnapshotFiles(work->path()), before);
        QCOMPARE(PictureImage(AvatarPicture), s.AvatarImage);
        QCOMPARE(LoadPicture(AvatarFileName)->size(), s.AvatarImage->size());
        if (message.isEmpty()) {
            QVERIFY(work->messages().isEmpty());
            return;
        }
        QCOMPARE(work->messages().size(), 1);
        QCOMPARE(work->messages()[0].title, u"Fehler"_s);
        const QString named = chosen == u"blocked"_s ? QDir(work->path()).absoluteFilePath(AvatarFileName) : path;
        QVERIFY2(work->messages()[0].text.startsWith(message.arg(named)), qPrintable(work->messages()[0].text));
    }

    // Outside profile editing a click on the picture does nothing, as before.
    void clickOutsideProfileEditingChoosesNothing()
    {
        answers = {writePicture(u"chosen.png"_s, Marked(20, 20, Qt::red), "PNG")};
        const auto before = SnapshotFiles(work->path());
        click(AvatarPicture);
        click(ProfileLink);
        click(ProfileLink);
        click(AvatarPicture);
        QVERIFY(dialogs.isEmpty());
        QCOMPARE(SnapshotFiles(work->path()), before);
    }
};

QTEST_MAIN(ProfilePictureTest)
#include "test_profile_picture.moc"
