/*
 * Drives HttpGetValue and CheckForUpdates against scripted loopback servers, checking both the
 * exact bytes sent and the value or failure that comes back within a time bound. The first group
 * of tests asks one server through Ask and compares the returned string. The second group points
 * the two version servers at two scripted servers, presses the update link through CheckForUpdates
 * and checks the texts, the AppState fields and the visibility of the link and its hidden text
 * field. init builds a fresh work directory and widget layer for each test, and cleanup tears them
 * down in the reverse order. PaintRecorder watches the link's paints to show what was on screen
 * while a check was running.
 */
#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "support/loopback_server.h"
#include "support/test_support.h"
#include "ui/native.h"
#include "ui/widgets.h"
#include "update/update_check.h"
#include "update/update_check_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Generous against a slow machine, far below what an unbounded wait would take.
constexpr qint64 ReturnsWithinMs = 10000;

// This header carries no Content-Length, so answers built on it end only when the server closes.
const QByteArray Header = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n";

// A complete answer of "1" padded to size bytes.
QByteArray ResponseOfSize(qsizetype size)
{
    // The start is 44 header bytes plus "x|1|", 48 in all, so a size of 65536 adds 65488 'a' bytes
    // as a third field and the value stays "1".
    const QByteArray start = Header + "x|1|";
    return start + QByteArray(size - start.size(), 'a');
}

QString Ask(const QString& host, const QString& query = QStringLiteral("v=0.2Beta"))
{
    // A failure also gives "Error", so a server that answers "x|Error" cannot be told apart from
    // one that failed.
    return HttpGetValue(host, QStringLiteral("/version_control.php"), query, QStringLiteral("Error"));
}

// What the link showed each time it was painted, and whether the busy cursor was up then.
class PaintRecorder : public QObject
{
  public:
    struct Paint
    {
        QString text;
        bool busyCursor;
    };
    // The filter goes on the link's native widget, so a recorder must be destroyed before cleanup
    // destroys the widget layer.
    explicit PaintRecorder(WidgetId id) : widget_(NativeWidget(id)), id_(id) { widget_->installEventFilter(this); }
    ~PaintRecorder() override { widget_->removeEventFilter(this); }
    QList<Paint> paints;
    bool painted(const QString& text, bool busyCursor) const
    {
        return std::any_of(paints.begin(), paints.end(),
                           [&](const Paint& p) { return p.text == text && p.busyCursor == busyCursor; });
    }

  protected:
    // It returns false, so every paint still happens. It records the link text at that moment and
    // whether the override cursor is the wait cursor.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QCursor* cursor = QApplication::overrideCursor();
            paints.append({GetWidgetInfo(id_).text, cursor && cursor->shape() == Qt::WaitCursor});
        }
        return false;
    }

  private:
    QWidget* widget_;
    WidgetId id_;
};

} // namespace

// Registering Script lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Script)

class TestUpdateCheck : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();

    void sendsTheRequestExactly_data();
    void sendsTheRequestExactly();
    void returnsTheSecondBodyField_data();
    void returnsTheSecondBodyField();
    void failsWithinBounds_data();
    void failsWithinBounds();
    void refusesUnusableHosts_data();
    void refusesUnusableHosts();
    void connectionAttemptThatHangsFails();
    void contentLengthEndsTheAnswer_data();
    void contentLengthEndsTheAnswer();

    void pressSequence_data();
    void pressSequence();
    void linkShowsWhatTheServersMean_data();
    void linkShowsWhatTheServersMean();
    void inputDuringTheCheckIsDiscarded();

  private:
    // Being optional lets each test create its work directory in init and drop it in cleanup.
    std::optional<TestWorkdir> workdir_;
};

void TestUpdateCheck::init()
{
    workdir_.emplace(false);
    LoadStringTable(QString());
    QVERIFY(InitWidgetLayer());
    OpenMainWindow(0, 0, 800, 600, QStringLiteral("Trevamo"), WindowSystemMenu);
    // The link and the text field share one rectangle, and the field stays hidden until an update
    // link is shown in place of the link.
    CreateLink(UpdatesLink, 208, 68, 190, 20, GetText(u"Info", u"Updates1"), AppState::NormalTextColor);
    CreateTextField(UpdateLinkField, 208, 68, 190, 20, QString(), 0);
    SetHidden(UpdateLinkField, 1);
}

void TestUpdateCheck::cleanup()
{
    // The widget layer goes first, while the work directory still exists.
    DestroyWidgetLayer();
    workdir_.reset();
}

void TestUpdateCheck::sendsTheRequestExactly_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("request");

    const QByteArray rest = "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\n";
    QTest::newRow("dotted address with query")
        << QStringLiteral("127.0.0.1") << QStringLiteral("v=0.2Beta")
        << "GET /version_control.php?v=0.2Beta HTTP/1.1\r\nHost: 127.0.0.1\r\n" + rest;
    QTest::newRow("empty query leaves no question mark")
        << QStringLiteral("127.0.0.1") << QString()
        << "GET /version_control.php HTTP/1.1\r\nHost: 127.0.0.1\r\n" + rest;
    // The address includes the server's port, yet the Host line carries only the name.
    QTest::newRow("host name without the port")
        << QStringLiteral("localhost") << QStringLiteral("v=0.2Beta")
        << "GET /version_control.php?v=0.2Beta HTTP/1.1\r\nHost: localhost\r\n" + rest;
    // "ß" goes out as the two UTF-8 bytes, and the space and "&" are sent unescaped.
    QTest::newRow("query in UTF-8, not percent-encoded")
        << QStringLiteral("127.0.0.1") << QStringLiteral("v=2 Groß&x=1")
        << "GET /version_control.php?v=2 Gro\xC3\x9F&x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + rest;
}

void TestUpdateCheck::sendsTheRequestExactly()
{
    QFETCH(QString, host);
    QFETCH(QString, query);
    QFETCH(QByteArray, request);

    LoopbackServer server({Header + "x|1"});
    QCOMPARE(Ask(server.address(host), query), QStringLiteral("1"));
    // The whole request is compared, so any added or reordered header line fails the test.
    QCOMPARE(server.request(), request);
}

void TestUpdateCheck::returnsTheSecondBodyField_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("value");

    QTest::newRow("current") << Header + "x|1" << QStringLiteral("1");
    // HttpGetValue keeps blanks, and trimming happens only later, in the update check.
    QTest::newRow("blanks stay") << Header + " x| 1 |" << QStringLiteral(" 1 ");
    QTest::newRow("only the second of several fields") << Header + "a|b|c|d" << QStringLiteral("b");
    QTest::newRow("no bar") << Header + "1" << QString();
    QTest::newRow("empty body") << Header << QString();
    // The bar in a header line is ignored because fields are split only after the header end.
    QTest::newRow("bar in a header line")
        << QByteArray("HTTP/1.1 200 OK\r\nX-A: p|q\r\n\r\nx|link") << QStringLiteral("link");
    QTest::newRow("no header end drops three characters") << QByteArray("ab|cd|ef") << QStringLiteral("ef");
    // Without a Content-Length the bytes up to the close are the body, so the line end stays part
    // of the value here.
    QTest::newRow("line end after the answer stays") << Header + "x|1\r\n" << QStringLiteral("1\r\n");
    QTest::newRow("bytes read as Latin-1") << Header + "x|\xE4\xFC|" << QStringLiteral("äü");
    // More than 1600 bytes make the client read several times before the close.
    QTest::newRow("answer across many receives")
        << Header + QByteArray(1000, 'z') + "|http://example.invalid/" + QByteArray(600, 'p') + "|"
        << QStringLiteral("http://example.invalid/") + QString(600, QLatin1Char('p'));
    QTest::newRow("server reports an error") << Header + "x|Error" << QStringLiteral("Error");
    // Exactly 64 KiB is accepted, and one byte more, in failsWithinBounds, gives "Error".
    QTest::newRow("answer of 64 KiB") << ResponseOfSize(64 * 1024) << QStringLiteral("1");
}

void TestUpdateCheck::returnsTheSecondBodyField()
{
    QFETCH(QByteArray, response);
    QFETCH(QString, value);

    LoopbackServer server({response});
    QCOMPARE(Ask(server.address()), value);
}

void TestUpdateCheck::failsWithinBounds_data()
{
    QTest::addColumn<Script>("script");

    // The answer comes only after 3 s, so getting "Error" means the wait for data gives up sooner.
    QTest::newRow("silent for more than a second") << Script{Header + "x|1", 3s};
    QTest::newRow("closes without answering") << Script{QByteArray()};
    // The full answer is sent but the connection stays open. With no length the end is never
    // known, so the check must give up.
    QTest::newRow("never closes") << Script{Header + "x|1", 0ms, Ending::Hold};
    QTest::newRow("sends without end") << Script{Header + "x|1|", 0ms, Ending::Flood};
    QTest::newRow("answer over 64 KiB") << Script{ResponseOfSize(64 * 1024 + 1)};
    // The fourth field false means nothing listens on the port.
    QTest::newRow("connection refused") << Script{Header + "x|1", 0ms, Ending::Close, false};
}

void TestUpdateCheck::failsWithinBounds()
{
    QFETCH(Script, script);

    LoopbackServer server(script);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Ask(server.address()), QStringLiteral("Error"));
    // The elapsed time is printed on failure.
    QVERIFY2(timer.elapsed() < ReturnsWithinMs, qPrintable(QString::number(timer.elapsed())));
}

void TestUpdateCheck::refusesUnusableHosts_data()
{
    QTest::addColumn<QString>("host");

    QTest::newRow("empty") << QString();
    // The port is filled in from the live server, so only the missing host can cause the "Error".
    QTest::newRow("port without host") << QStringLiteral(":PORT");
    // The port is raised by 65536. For example, 50000 becomes 115536, whose low 16 bits are 50000
    // again, so a truncated port would reach the live server.
    QTest::newRow("port past 65535 must not wrap") << QStringLiteral("127.0.0.1:WRAPPED");
}

void TestUpdateCheck::refusesUnusableHosts()
{
    QFETCH(QString, host);

    // A live server on the port the faulty forms could reach.
    LoopbackServer server({Header + "x|1"});
    QString filled = host;
    filled.replace(QStringLiteral("WRAPPED"), QString::number(server.port() + 65536))
        .replace(QStringLiteral("PORT"), QString::number(server.port()));
    QCOMPARE(Ask(filled), QStringLiteral("Error"));
}

void TestUpdateCheck::connectionAttemptThatHangsFails()
{
    DroppingPort port;
    QElapsedTimer timer;
    timer.start();
    // The bound checks that a connection attempt which never completes still ends in "Error" in
    // time.
    QCOMPARE(Ask(port.address()), QStringLiteral("Error"));
    QVERIFY2(timer.elapsed() < ReturnsWithinMs, qPrintable(QString::number(timer.elapsed())));
}

void TestUpdateCheck::contentLengthEndsTheAnswer_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("value");

    // Each server but one keeps the connection open: waiting for its close would give "Error".
    const QByteArray status = "HTTP/1.1 200 OK\r\n";
    const QByteArray longBody = QByteArray(1000, 'z') + "|link|";
    QTest::newRow("length reached") << Script{status + "Content-Length: 3\r\n\r\nx|1", 0ms, Ending::Hold}
                                    << QStringLiteral("1");
    QTest::newRow("header name in any case, among others")
        << Script{status + "Server: t\r\ncontent-length:  3 \r\nX: y\r\n\r\nx|1", 0ms, Ending::Hold}
        << QStringLiteral("1");
    QTest::newRow("length reached after many receives")
        << Script{status + "Content-Length: " + QByteArray::number(longBody.size()) + "\r\n\r\n" + longBody, 0ms,
                  Ending::Hold}
        << QStringLiteral("link");
    // Without the length the body would be "x|1\r\n|more", and its second field would be "1\r\n".
    QTest::newRow("bytes past the length are no part of the answer")
        << Script{status + "Content-Length: 3\r\n\r\nx|1\r\n|more", 0ms, Ending::Hold} << QStringLiteral("1");
    QTest::newRow("empty body of length 0")
        << Script{status + "Content-Length: 0\r\n\r\n", 0ms, Ending::Hold} << QString();
    // Here the server closes after 3 of the 50 promised bytes, and what arrived is still read as
    // the answer.
    QTest::newRow("close before the length is reached")
        << Script{status + "Content-Length: 50\r\n\r\nx|1"} << QStringLiteral("1");
}

void TestUpdateCheck::contentLengthEndsTheAnswer()
{
    QFETCH(Script, script);
    QFETCH(QString, value);

    LoopbackServer server(script);
    QCOMPARE(Ask(server.address()), value);
}

void TestUpdateCheck::pressSequence_data()
{
    QTest::addColumn<Script>("first");
    QTest::addColumn<Script>("second");
    QTest::addColumn<QStringList>("texts");
    // states lists UpdateCheckState after each press, and texts lists the string-table key the
    // link shows after each press.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("linkShown");
    QTest::addColumn<QString>("link");

    const Script refused{QByteArray(), 0ms, Ending::Close, false};
    const Script current{Header + "x|1"};
    const Script update{Header + "x| http://example.invalid/trevamo |"};
    const QString link = QStringLiteral("http://example.invalid/trevamo");
    const QStringList back{QStringLiteral("Updates2"), QStringLiteral("Updates1")};

    // The refused second server is never asked after the first answers. The first press gives
    // state 2 and later presses stay at state 3.
    QTest::newRow("update from the first server")
        << update << refused
        << QStringList{QStringLiteral("Updates4"), QStringLiteral("Updates5"), QStringLiteral("Updates5")}
        << QList<int>{2, 3, 3} << true << link;
    // When the update comes from the second server, the first press already gives state 3.
    QTest::newRow("update from the second server")
        << refused << update << QStringList{QStringLiteral("Updates4"), QStringLiteral("Updates4")} << QList<int>{3, 3}
        << true << link;
    // The second press does not ask again: from state 1 it returns the link to "Updates1" and
    // state 0.
    QTest::newRow("current at the first server")
        << current << refused << back << QList<int>{1, 0} << false << QString();
    QTest::newRow("blanks around the 1 trimmed")
        << Script{Header + " x| 1 |"} << refused << back << QList<int>{1, 0} << false << QString();
    // The first server waits 3 s, past the limit, so the answer comes from the second.
    QTest::newRow("first silent, second current")
        << Script{Header + "x|update", 3s} << current << back << QList<int>{1, 0} << false << QString();
    // An answer of "Error" counts as a failure, and the second server is asked.
    QTest::newRow("first answers Error, second current")
        << Script{Header + "x|Error"} << current << back << QList<int>{1, 0} << false << QString();
    QTest::newRow("both failing") << refused << refused
                                  << QStringList{QStringLiteral("Updates3"), QStringLiteral("Updates1")}
                                  << QList<int>{1, 0} << false << QString();
    // A body without a bar gives an empty value, which counts as an update with an empty link.
    QTest::newRow("no second field is an update with an empty link")
        << Script{Header + "x"} << refused
        << QStringList{QStringLiteral("Updates4"), QStringLiteral("Updates5"), QStringLiteral("Updates5")}
        << QList<int>{2, 3, 3} << true << QString();
}

void TestUpdateCheck::pressSequence()
{
    QFETCH(Script, first);
    QFETCH(Script, second);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, states);
    QFETCH(bool, linkShown);
    QFETCH(QString, link);

    LoopbackServer firstServer(first);
    LoopbackServer secondServer(second);
    SetVersionServers(firstServer.address(), secondServer.address());
    AppState s;
    for (qsizetype press = 0; press < texts.size(); ++press) {
        // This is computed before the press, since the press changes the state.
        const bool asks = s.UpdateCheckState == 0;
        // A new recorder for each press is destroyed at the end of the iteration, so each check
        // sees only the paints of its own press.
        const PaintRecorder recorder(UpdatesLink);
        CheckForUpdates(s);
        // Only a press that asks the servers shows the checking text, under the busy cursor.
        QCOMPARE(recorder.painted(GetText(u"Info", u"Updates6"), true), asks);
        // Once the check returns, no override cursor remains.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(GetWidgetInfo(UpdatesLink).text, GetText(u"Info", texts[press]));
        QCOMPARE(s.UpdateCheckState, states[press]);
        // Before the last press the link must still be visible and the field hidden.
        if (press + 1 < texts.size()) {
            QVERIFY(!GetWidgetInfo(UpdatesLink).hidden);
            QVERIFY(GetWidgetInfo(UpdateLinkField).hidden);
        }
    }
    QCOMPARE(GetWidgetInfo(UpdatesLink).hidden, linkShown);
    QCOMPARE(GetWidgetInfo(UpdateLinkField).hidden, !linkShown);
    QCOMPARE(GetWidgetText(UpdateLinkField), link);
    QVERIFY(workdir_->messages().isEmpty());
    // A refused server never receives a request, so its request is not checked.
    if (first.listening)
        QVERIFY(firstServer.request().startsWith("GET /version_control.php?v=0.2Beta HTTP/1.1\r\n"));
}

// Answers as web servers running a script send them: in chunks, with a line end after the value, or
// as an error page. The link shows what the server meant; an error page or a body that cannot be
// read counts as no answer, and the second server is asked.
void TestUpdateCheck::linkShowsWhatTheServersMean_data()
{
    QTest::addColumn<Script>("first");
    QTest::addColumn<Script>("second");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");

    const Script refused{QByteArray(), 0ms, Ending::Close, false};
    const Script current{Header + "x|1"};
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QString error = QStringLiteral("Error");

    QTest::newRow("one chunk") << Script{chunked + "3\r\nx|1\r\n0\r\n\r\n"} << refused << QStringLiteral("1")
                               << QStringLiteral("Updates2");
    QTest::newRow("several chunks, a boundary inside the value")
        << Script{chunked + "4\r\nx|ht\r\n00C\r\ntp://example\r\nA\r\n.invalid/|\r\n0\r\n\r\n"} << refused
        << QStringLiteral("http://example.invalid/") << QStringLiteral("Updates4");
    // The sizes 2, 1 and 0 give "x|" and "1", so extensions, even a quoted ";", and the trailer
    // line add nothing.
    QTest::newRow("chunk extensions and trailer fields ignored")
        << Script{chunked + "2 ;a=b\r\nx|\r\n1;name=\"v;1\"\r\n1\r\n0;end\r\nExpires: 0\r\n\r\n"} << refused
        << QStringLiteral("1") << QStringLiteral("Updates2");
    QTest::newRow("coding named in capitals")
        << Script{QByteArray("HTTP/1.1 200 OK\r\ntransfer-encoding:  CHUNKED \r\n\r\n3\r\nx|1\r\n0\r\n\r\n")} << refused
        << QStringLiteral("1") << QStringLiteral("Updates2");
    QTest::newRow("chunks win over Content-Length")
        << Script{QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n"
                             "3\r\nx|1\r\n0\r\n\r\n")}
        << refused << QStringLiteral("1") << QStringLiteral("Updates2");
    // The connection stays open, so only the last chunk can end the answer.
    QTest::newRow("last chunk ends the answer on an open connection")
        << Script{chunked + "3\r\nx|1\r\n0\r\n\r\n", 0ms, Ending::Hold} << refused << QStringLiteral("1")
        << QStringLiteral("Updates2");
    QTest::newRow("malformed chunk size")
        << Script{chunked + "3x\r\nx|1\r\n0\r\n\r\n"} << refused << error << QStringLiteral("Updates3");
    QTest::newRow("chunk longer than its size")
        << Script{chunked + "2\r\nx|1\r\n0\r\n\r\n"} << refused << error << QStringLiteral("Updates3");
    QTest::newRow("closed before the last chunk")
        << Script{chunked + "3\r\nx|1\r\n"} << refused << error << QStringLiteral("Updates3");
    // An invalid first answer makes the check ask the second server, whose "1" decides.
    QTest::newRow("malformed chunks, second server current")
        << Script{chunked + "-3\r\nx|1\r\n0\r\n\r\n"} << current << QStringLiteral("1") << QStringLiteral("Updates2");
    QTest::newRow("a coding that cannot be undone")
        << Script{QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nx|1\r\n0\r\n\r\n")}
        << refused << error << QStringLiteral("Updates3");
    // UpdateAnswer is trimmed, so "1\n" counts as current.
    QTest::newRow("trailing LF") << Script{Header + "x|1\n"} << refused << QStringLiteral("1")
                                 << QStringLiteral("Updates2");
    QTest::newRow("trailing CR LF") << Script{Header + "x|1\r\n"} << refused << QStringLiteral("1")
                                    << QStringLiteral("Updates2");
    QTest::newRow("tabs and line ends around a link")
        << Script{Header + "x|\t\r\nhttp://example.invalid/ \n|"} << refused
        << QStringLiteral("http://example.invalid/") << QStringLiteral("Updates4");
    QTest::newRow("404 page without a bar")
        << Script{QByteArray("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html>Not Found</html>")}
        << refused << error << QStringLiteral("Updates3");
    QTest::newRow("404 page with a bar")
        << Script{QByteArray("HTTP/1.1 404 Not Found\r\n\r\n<html><a href=\"/\">Home</a> | <b>Help</b></html>")}
        << refused << error << QStringLiteral("Updates3");
    // A body on a 404 is ignored even when it says current, and the second server is asked.
    QTest::newRow("404 saying current, second server with an update")
        << Script{QByteArray("HTTP/1.1 404 Not Found\r\n\r\nx|1")} << Script{Header + "x|http://example.invalid/"}
        << QStringLiteral("http://example.invalid/") << QStringLiteral("Updates4");
    QTest::newRow("500") << Script{QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 3\r\n\r\nx|1")}
                         << refused << error << QStringLiteral("Updates3");
    QTest::newRow("301 is not followed")
        << Script{QByteArray("HTTP/1.1 301 Moved Permanently\r\nLocation: http://example.invalid/v\r\n\r\nx|1")}
        << refused << error << QStringLiteral("Updates3");
    QTest::newRow("status line without a code")
        << Script{QByteArray("HTTP/1.1 OK\r\n\r\nx|1")} << refused << error << QStringLiteral("Updates3");
    // Any 2xx code counts as success, and so does an HTTP/1.0 status line.
    QTest::newRow("any 2xx status") << Script{QByteArray("HTTP/1.0 203 Non-Authoritative\r\n\r\nx|1")} << refused
                                    << QStringLiteral("1") << QStringLiteral("Updates2");
}

void TestUpdateCheck::linkShowsWhatTheServersMean()
{
    QFETCH(Script, first);
    QFETCH(Script, second);
    QFETCH(QString, answer);
    QFETCH(QString, text);

    LoopbackServer firstServer(first);
    LoopbackServer secondServer(second);
    SetVersionServers(firstServer.address(), secondServer.address());
    AppState s;
    CheckForUpdates(s);
    // UpdateAnswer holds "Error" when both servers failed.
    QCOMPARE(s.UpdateAnswer, answer);
    QCOMPARE(GetWidgetInfo(UpdatesLink).text, GetText(u"Info", text));
}

// Clicks made while the servers are asked reach nothing, not even once the answer is shown; the
// window is painted meanwhile.
void TestUpdateCheck::inputDuringTheCheckIsDiscarded()
{
    // The first server waits 500 ms before answering, which leaves time for the timer to send
    // input mid-check.
    LoopbackServer firstServer({Header + "x|1", 500ms});
    LoopbackServer secondServer({QByteArray(), 0ms, Ending::Close, false});
    SetVersionServers(firstServer.address(), secondServer.address());
    AppState s;
    QWidget* link = NativeWidget(UpdatesLink);
    PaintRecorder recorder(UpdatesLink);
    // The value -1 marks that no input has been sent yet. Afterwards it holds how many paints came
    // before the input.
    qsizetype paintsBeforeInput = -1;
    // Clicks while the check waits for the first server's answer.
    QTimer waiting;
    // The timer can fire only if CheckForUpdates runs the event loop while it waits, and the check
    // below proves that it did.
    waiting.callOnTimeout([&] {
        // Input is sent once, and only after the first server has the request, so it lands while
        // the answer is awaited.
        if (paintsBeforeInput >= 0 || !firstServer.hasRequest())
            return;
        paintsBeforeInput = recorder.paints.size();
        // A click, a double click, a stray release and a press left down cover each kind of button
        // event.
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseDClick(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton);
        QTest::mousePress(link, Qt::LeftButton);
        // This asks for a repaint, so a paint after the input must show the checking text.
        link->update();
    });
    waiting.start(5);
    CheckForUpdates(s);
    waiting.stop();

    QVERIFY(paintsBeforeInput >= 0);
    // Painted again after the input, before the answer came.
    const QList<PaintRecorder::Paint> later = recorder.paints.mid(paintsBeforeInput);
    QVERIFY(std::any_of(later.begin(), later.end(), [](const PaintRecorder::Paint& p) {
        return p.busyCursor && p.text == GetText(u"Info", u"Updates6");
    }));
    QCOMPARE(GetWidgetInfo(UpdatesLink).text, GetText(u"Info", u"Updates2"));
    QCOMPARE(s.UpdateCheckState, 1);
    // None of the input given during the check left an event behind.
    QCOMPARE(PollEvent(), int(NoEvent));
    // The button pressed during the check is released after it: still no click.
    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(PollEvent(), int(NoEvent));
    // A click after the check ends is delivered to the link again.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(PollEvent(), int(WidgetEvent));
    QCOMPARE(EventWidget(), UpdatesLink);
}

QTEST_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
