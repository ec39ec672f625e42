// One running copy per working folder, whatever the folder allows, and no lock that blocks for ever:
// a lock from another computer is named and may be opened anyway, an empty or unreadable one is stale.
#include "lang/string_table.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTest>

namespace {

const QDate Monday(2026, 12, 7);

const auto ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                            QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

QString Message(QStringView group, QStringView key, const QString& replace = {}, const QString& replace2 = {})
{
    return FillPlaceholders(GetText(group, key), replace, replace2);
}

} // namespace

class TestSingleCopy : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { LoadStringTable(QString()); }

    // Where trevamo.lock cannot be created, a second copy is still refused as before.
    void folderThatTakesNoNewFileHasOneCopy()
    {
        TestWorkdir work;
        work.stageFreshData();
        QVERIFY(QFile::setPermissions(work.path(), ReadOnlyFolder));
        QProcess first;
        RunAsNobody(first);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(work.path());
        first.start(QStringLiteral(TREVAMO_STARTUP_RUNNER), {Monday.toString(Qt::ISODate), QStringLiteral("wait")});
        QByteArray output;
        while (!output.contains("WINDOW\n") && first.waitForReadyRead(60000))
            output += first.readAllStandardOutput();
        QVERIFY2(output.contains("WINDOW\n"), output.constData());
        QVERIFY(!work.exists(QStringLiteral("trevamo.lock")));

        const RunResult second = RunProgram(work.path(), Monday, {QStringLiteral("close")}, true);

        first.kill();
        first.waitForFinished();
        QFile::setPermissions(work.path(), ReadOnlyFolder | QFileDevice::WriteOwner);
        QVERIFY(!second.windowOpened);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.messages,
                 QStringList{GetText(u"Errors", u"Title") + u'|' + Message(u"Errors", u"Running", work.path())});
    }

    // A lock left by another computer (a synced or restored folder) names it and the time, and opens
    // only when the user says so; Quit, the default, leaves the lock as it was. A lock that cannot be
    // checked otherwise is stale.
    void lockThatCannotBeChecked_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("answer"); // "" when nothing is asked
        QTest::addColumn<bool>("opens");
        const QByteArray foreign("4242\ntrevamo\nlaptop-of-mara\n\n");
        QTest::newRow("another computer's, quit") << foreign << false << QStringLiteral("answer:cancel") << false;
        QTest::newRow("another computer's, open anyway") << foreign << false << QStringLiteral("answer:accept") << true;
        QTest::newRow("empty") << QByteArray() << false << QString() << true;
        QTest::newRow("not a lock") << QByteArray("x") << false << QString() << true;
        QTest::newRow("unreadable") << foreign << true << QString() << true;
        QTest::newRow("this computer's, of a copy that ended")
            << QByteArray("999999\ntrevamo\n" + QSysInfo::machineHostName().toUtf8() + "\n\n") << false << QString()
            << true;
    }

    void lockThatCannotBeChecked()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, unreadable);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        TestWorkdir work;
        work.stageFreshData();
        const QString lock = work.path() + QStringLiteral("/trevamo.lock");
        work.writeFile(QStringLiteral("trevamo.lock"), content);
        const QDateTime written(QDate(2026, 12, 1), QTime(18, 30));
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        if (unreadable) {
            QVERIFY(QFile::setPermissions(lock, QFileDevice::Permissions()));
            QVERIFY(QFile::setPermissions(work.path(), ReadOnlyFolder | QFileDevice::WriteOwner |
                                                           QFileDevice::WriteGroup | QFileDevice::WriteOther));
        }

        QStringList arguments{QStringLiteral("close")};
        if (!answer.isEmpty())
            arguments.prepend(answer);
        const RunResult run = RunProgram(work.path(), Monday, arguments, unreadable);

        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.windowOpened, opens);
        QCOMPARE(run.messages, QStringList());
        if (answer.isEmpty()) {
            QCOMPARE(run.questions, QStringList());
        } else {
            QCOMPARE(run.questions, QStringList{GetText(u"Global", u"ForeignLockTitle") + u'|' +
                                                Message(u"Global", u"ForeignLock", QStringLiteral("laptop-of-mara"),
                                                        QStringLiteral("2026-12-01 18:30"))});
        }
        if (unreadable)
            QVERIFY(QFile::exists(lock)); // not this copy's to remove
        else if (opens)
            QVERIFY(!QFile::exists(lock)); // taken, and removed at the end
        else
            QCOMPARE(work.readFile(QStringLiteral("trevamo.lock")), content);
    }
};

QTEST_MAIN(TestSingleCopy)
#include "test_single_copy.moc"
