// One diary on two computers, kept in step by two real Syncthing instances on the loopback address,
// the program running on each in turn on a real display: a save on one appears on the other, and two
// saves made while the computers could not reach each other end with both versions present and the
// user told at the next start. Run by scripts/soak-syncthing, not by make test: it starts four
// servers and waits on a sync tool's own timing.
#include "storage/data_files.h"
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString FolderId = QStringLiteral("trevamo");
// How long Syncthing may take to carry a change over; it takes about a second here.
constexpr int SyncTimeoutMs = 60000;

int FreePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// One computer's Syncthing: its own home (keys, configuration, database), its own ports, one shared
// folder, and nothing that reaches beyond this machine (no discovery, relays, NAT, usage reports).
class Syncthing
{
  public:
    Syncthing(const QString& home, const QString& name) : home_(home), name_(name)
    {
        QDir().mkpath(home_);
        RunTool(QStringLiteral("syncthing"),
                {QStringLiteral("generate"), QStringLiteral("--home=") + home_, QStringLiteral("--no-default-folder"),
                 QStringLiteral("--skip-port-probing")});
        id_ = RunTool(QStringLiteral("syncthing"),
                      {QStringLiteral("serve"), QStringLiteral("--home=") + home_, QStringLiteral("--device-id")});
        port_ = FreePort();
        guiPort_ = FreePort();
    }
    ~Syncthing() { stop(); }

    bool ok() const { return QRegularExpression(QStringLiteral("^[A-Z0-9-]{63}$")).match(id_).hasMatch(); }

    // Shares folder with peer, each reaching the other at its fixed loopback address.
    bool share(const QString& folder, const Syncthing& peer) const
    {
        QDir(folder).mkpath(QStringLiteral(".stfolder")); // Syncthing's mark that the folder is there
        const QString device = QStringLiteral("<device id=\"%1\" name=\"%2\"><address>tcp://127.0.0.1:%3</address>"
                                              "</device>\n");
        const QString config =
            QStringLiteral(
                "<configuration version=\"36\">\n"
                "<folder id=\"%1\" label=\"%1\" path=\"%2\" type=\"sendreceive\" rescanIntervalS=\"3600\" "
                "fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\">\n"
                "<maxConflicts>10</maxConflicts>\n"
                "<device id=\"%3\"></device><device id=\"%4\"></device>\n"
                "</folder>\n%5%6"
                "<gui enabled=\"true\" tls=\"false\"><address>127.0.0.1:%7</address><apikey>%8</apikey></gui>\n"
                "<options><listenAddress>tcp://127.0.0.1:%9</listenAddress>"
                "<globalAnnounceEnabled>false</globalAnnounceEnabled><localAnnounceEnabled>false</localAnnounceEnabled>"
                "<relaysEnabled>false</relaysEnabled><natEnabled>false</natEnabled><urAccepted>-1</urAccepted>"
                "<autoUpgradeIntervalH>0</autoUpgradeIntervalH><startBrowser>false</startBrowser>"
                "<crashReportingEnabled>false</crashReportingEnabled>"
                "<reconnectionIntervalS>1</reconnectionIntervalS></options>\n"
                "</configuration>\n")
                .arg(FolderId, folder, id_, peer.id_, device.arg(id_, name_).arg(port_),
                     device.arg(peer.id_, peer.name_).arg(peer.port_))
                .arg(guiPort_)
                .arg(apiKey())
                .arg(port_);
        QFile file(home_ + QStringLiteral("/config.xml"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(config.toUtf8()) > 0;
    }

    // Starts the instance and waits until it answers.
    bool start()
    {
        process_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
        environment.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
        process_->setProcessEnvironment(environment);
        process_->setStandardOutputFile(home_ + QStringLiteral("/log.txt"), QIODevice::Append);
        process_->setStandardErrorFile(home_ + QStringLiteral("/log.txt"), QIODevice::Append);
        process_->start(QStringLiteral("syncthing"),
                        {QStringLiteral("serve"), QStringLiteral("--home=") + home_, QStringLiteral("--no-browser"),
                         QStringLiteral("--no-restart"), QStringLiteral("--no-upgrade")});
        return process_->waitForStarted(10000) &&
               WaitUntil([&] { return request("GET", "/rest/system/ping").contains("pong"); }, 30000);
    }

    void stop() { Stop(process_); }

    // Scans the folder now, as its watcher does a moment after a change; returns once it is done.
    bool scan() const
    {
        return request("POST", "/rest/db/scan?folder=" + FolderId.toUtf8()).startsWith("HTTP/1.0 200");
    }

    QString log() const
    {
        QFile file(home_ + QStringLiteral("/log.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(3000)) : QString();
    }

  private:
    QString apiKey() const { return QStringLiteral("trevamo-test-") + name_; }

    // A request to the instance's REST interface; the whole answer with its headers, or "".
    QByteArray request(const QByteArray& method, const QByteArray& path) const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(guiPort_));
        if (!socket.waitForConnected(2000))
            return {};
        socket.write(method + ' ' + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nX-API-Key: " + apiKey().toUtf8() +
                     "\r\nContent-Length: 0\r\n\r\n");
        QByteArray answer;
        while (socket.waitForReadyRead(30000))
            answer += socket.readAll();
        return answer + socket.readAll();
    }

    QString home_;
    QString name_;
    QString id_;
    int port_ = 0;
    int guiPort_ = 0;
    std::unique_ptr<QProcess> process_;
};

QByteArray Read(const QString& folder, const QString& name)
{
    QFile file(folder + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ConflictCopiesOfNotes(const QString& folder)
{
    return QDir(folder + QStringLiteral("/saved")).entryList({QStringLiteral("notes.sync-conflict-*")}, QDir::Files);
}

} // namespace

class SyncedComputersSoak : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty())
            QSKIP("syncthing is not installed (Debian: apt install syncthing)");
        QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)");
    }

    void oneDiaryOnTwoComputers()
    {
        TestWorkdir desktop; // the desktop's data folder, and the environment both computers' programs see
        desktop.stageNewUser();
        QTemporaryDir laptopDir;
        QTemporaryDir homes;
        const QString laptop = QDir(laptopDir.path()).canonicalPath();
        Syncthing desktopSync(homes.filePath(QStringLiteral("desktop")), QStringLiteral("desktop"));
        Syncthing laptopSync(homes.filePath(QStringLiteral("laptop")), QStringLiteral("laptop"));
        QVERIFY(desktopSync.ok() && laptopSync.ok());
        QVERIFY(desktopSync.share(QDir(desktop.path()).canonicalPath(), laptopSync));
        QVERIFY(laptopSync.share(laptop, desktopSync));
        QVERIFY2(desktopSync.start(), qPrintable(desktopSync.log()));
        QVERIFY2(laptopSync.start(), qPrintable(laptopSync.log()));
        const auto inStep = [&](const QString& name) {
            return Read(laptop, name) == desktop.readFile(name) && !desktop.readFile(name).isEmpty();
        };
        // The new user's diary reaches the laptop whole.
        QVERIFY2(WaitUntil(
                     [&] {
                         return inStep(HistoryFileName) && inStep(ExerciseFileName) &&
                                inStep(QStringLiteral("ini.ini"));
                     },
                     SyncTimeoutMs),
                 qPrintable(laptopSync.log()));

        // Notes typed and saved on the desktop appear on the laptop.
        const QString onDesktop = QStringLiteral("Typed on the desktop");
        type(desktop.path(), onDesktop);
        QVERIFY(desktop.readFile(NotesFileName).contains(Utf16Le(onDesktop)));
        QVERIFY2(
            WaitUntil([&] { return inStep(NotesFileName) && !QFile::exists(laptop + QStringLiteral("/trevamo.lock")); },
                      SyncTimeoutMs),
            qPrintable(laptopSync.log()));

        // The laptop's program loads them: what it saves holds both computers' words, and that comes back.
        const QString onLaptop = QStringLiteral(" and on the laptop");
        type(laptop, onLaptop);
        QVERIFY(Read(laptop, NotesFileName).contains(Utf16Le(onDesktop + onLaptop)));
        QVERIFY2(WaitUntil([&] { return inStep(NotesFileName) && !desktop.exists(QStringLiteral("trevamo.lock")); },
                           SyncTimeoutMs),
                 qPrintable(desktopSync.log()));

        // The laptop goes offline; both computers save other notes meanwhile.
        laptopSync.stop();
        type(desktop.path(), QStringLiteral(", desktop alone"));
        QVERIFY(desktopSync.scan());
        type(laptop, QStringLiteral(", laptop alone"));
        const QByteArray desktopVersion = desktop.readFile(NotesFileName);
        const QByteArray laptopVersion = Read(laptop, NotesFileName);
        QVERIFY(desktopVersion != laptopVersion);

        // Back online, Syncthing keeps one version as the file and the other as its conflict copy, on
        // both computers.
        QVERIFY2(laptopSync.start(), qPrintable(laptopSync.log()));
        QVERIFY2(WaitUntil(
                     [&] {
                         const QStringList copies = ConflictCopiesOfNotes(laptop);
                         return copies.size() == 1 && ConflictCopiesOfNotes(desktop.path()) == copies &&
                                inStep(NotesFileName) && inStep(QStringLiteral("saved/") + copies.first());
                     },
                     SyncTimeoutMs),
                 qPrintable(laptopSync.log() + desktopSync.log()));
        const QByteArray copy = desktop.readFile(QStringLiteral("saved/") + ConflictCopiesOfNotes(laptop).first());
        QCOMPARE(QSet<QByteArray>({desktop.readFile(NotesFileName), copy}),
                 QSet<QByteArray>({desktopVersion, laptopVersion}));

        // The next start on either computer tells the user.
        for (const QString& folder : {desktop.path(), laptop}) {
            RunningProgram program(display_, folder);
            const QString box = display_.waitForWindow(QStringLiteral("^Conflict copies in the data folder$"));
            QVERIFY2(!box.isEmpty(), qPrintable(folder));
            display_.key(box, QStringLiteral("Return"));
            QVERIFY(WaitUntil([&] { return display_.windowGone(box); }));
            const QString window = program.waitForMainWindow();
            QVERIFY(!window.isEmpty());
            display_.clickCloseBox(window);
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        }
        QCOMPARE(desktop.readFile(QStringLiteral("saved/") + ConflictCopiesOfNotes(laptop).first()), copy);
    }

  private:
    // The program on this computer: text typed at the end of the notes, saved, the window closed.
    void type(const QString& folder, const QString& text)
    {
        const QByteArray before = Read(folder, NotesFileName);
        RunningProgram program(display_, folder);
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::NotesEditor.x(), places::NotesEditor.y());
        display_.key(window, QStringLiteral("ctrl+End"));
        display_.type(window, text);
        display_.key(window, QStringLiteral("ctrl+s"));
        QVERIFY(WaitUntil([&] { return Read(folder, NotesFileName) != before; }));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        QVERIFY(Read(folder, NotesFileName).contains(Utf16Le(text)));
    }

    TestDisplay display_;
};

QTEST_MAIN(SyncedComputersSoak)
#include "synced_computers.moc"
