// The program's layering, read from its sources: records never reach the widgets, and each folder
// includes only the folders below it.
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct SourceFile
{
    QString path; // relative to src/, as the includes name it
    QString text;
};

QList<SourceFile> SourceFiles()
{
    const QString root = SourceDir() + u"/src/"_s;
    QList<SourceFile> files;
    QDirIterator it(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append({file.fileName().mid(root.size()), QString::fromUtf8(file.readAll())});
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

QStringList Includes(const QString& text)
{
    static const QRegularExpression include(uR"re(^\s*#\s*include\s+"([^"]+)")re"_s,
                                            QRegularExpression::MultilineOption);
    QStringList names;
    for (const QRegularExpressionMatch& m : include.globalMatch(text))
        names.append(m.captured(1));
    return names;
}

QString Folder(const QString& path)
{
    return path.contains(u'/') ? path.section(u'/', 0, 0) : QString();
}

// A view file fills and reads widgets for the records beside it.
bool IsView(const QString& path)
{
    return path.section(u'/', -1).section(u'.', 0, 0).endsWith(u"_view"_s);
}

// The application shell that drives the window itself: the widget ids, the window build with its
// colours and its names for screen readers, the pictures the widget layer decodes, start-up and
// shut-down, and the event loop.
const QStringList ShellFiles{
    u"app/widget_ids.h"_s,         u"app/main_window.h"_s,    u"app/main_window.cpp"_s,
    u"app/accessible_names.cpp"_s, u"app/color_scheme.cpp"_s, u"app/pictures.cpp"_s,
    u"app/startup.cpp"_s,          u"app/dispatch.h"_s,       u"app/dispatch.cpp"_s,
};

bool MayUseWidgets(const QString& path)
{
    return Folder(path) == u"ui" || IsView(path) || ShellFiles.contains(path);
}

bool IsWidgetHeader(const QString& include)
{
    return include.startsWith(u"ui/"_s) || include == u"app/widget_ids.h";
}

// The text without comments and string literals, so that only code is searched.
QString Code(const QString& text)
{
    static const QRegularExpression noise(uR"re(//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*")re"_s,
                                          QRegularExpression::DotMatchesEverythingOption);
    return QString(text).replace(noise, u" "_s);
}

// The operations ui/widgets.h declares.
QStringList WidgetOperations(const QList<SourceFile>& files)
{
    static const QRegularExpression declaration(uR"re(^[A-Za-z_][\w:<>]*[\s*&]+([A-Z]\w*)\()re"_s,
                                                QRegularExpression::MultilineOption);
    QStringList names;
    for (const SourceFile& file : files) {
        if (file.path != u"ui/widgets.h")
            continue;
        for (const QRegularExpressionMatch& m : declaration.globalMatch(file.text))
            names.append(m.captured(1));
    }
    return names;
}

// The folders each folder's files may include, bottom up; app/app_state.h is the record every layer
// shares, app/widget_ids.h names the widgets for the views.
const QMap<QString, QStringList> AllowedFolders{
    {u"base"_s, {u"base"_s}},
    {u"ui"_s, {u"base"_s, u"ui"_s}},
    {u"lang"_s, {u"base"_s, u"ui"_s, u"lang"_s}},
    {u"training"_s, {u"base"_s, u"ui"_s, u"lang"_s, u"training"_s}},
    {u"storage"_s, {u"base"_s, u"ui"_s, u"lang"_s, u"training"_s, u"storage"_s}},
    {u"coach"_s, {u"base"_s, u"ui"_s, u"lang"_s, u"training"_s, u"coach"_s}},
    {u"update"_s, {u"base"_s, u"ui"_s, u"lang"_s, u"update"_s}},
};

bool MayInclude(const QString& path, const QString& include)
{
    const QString folder = Folder(path);
    if (!AllowedFolders.contains(folder))
        return true; // app/ and main.cpp sit on top
    if (include == u"app/app_state.h" || include == u"app/widget_ids.h")
        return folder != u"base" && folder != u"ui";
    return AllowedFolders[folder].contains(Folder(include));
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        files_ = SourceFiles();
        QVERIFY(files_.size() > 20);
        for (const QString& shell : ShellFiles)
            QVERIFY2(QFile::exists(SourceDir() + u"/src/"_s + shell), qPrintable(shell));
    }

    // Only the widget layer, the view files and the shell include a widget-layer header.
    void widgetHeadersOnlyInViews()
    {
        QStringList offending;
        for (const SourceFile& file : files_) {
            if (MayUseWidgets(file.path))
                continue;
            for (const QString& include : Includes(file.text)) {
                if (IsWidgetHeader(include))
                    offending.append(file.path + u" includes "_s + include);
            }
        }
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(u"; "_s)));
    }

    // Record files call no widget operation, whatever header declared it to them.
    void recordsCallNoWidgetOperation()
    {
        const QStringList operations = WidgetOperations(files_);
        QVERIFY(operations.contains(u"SetWidgetText"_s));
        QVERIFY(operations.contains(u"KeepWindowAlive"_s));
        const QRegularExpression call(u"\\b("_s + operations.join(u'|') + u")\\s*\\("_s);
        QStringList offending;
        for (const SourceFile& file : files_) {
            if (MayUseWidgets(file.path))
                continue;
            for (const QRegularExpressionMatch& m : call.globalMatch(Code(file.text)))
                offending.append(file.path + u" calls "_s + m.captured(1));
        }
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(u"; "_s)));
    }

    // Below app/, a record file reaches the screen not even through a view of its own layer.
    void recordsIncludeNoView()
    {
        QStringList offending;
        for (const SourceFile& file : files_) {
            if (!AllowedFolders.contains(Folder(file.path)) || MayUseWidgets(file.path))
                continue;
            for (const QString& include : Includes(file.text)) {
                if (IsView(include))
                    offending.append(file.path + u" includes "_s + include);
            }
        }
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(u"; "_s)));
    }

    // base <- ui <- lang <- training <- storage <- coach, update <- app.
    void layersPointOneWay()
    {
        QStringList offending;
        for (const SourceFile& file : files_) {
            for (const QString& include : Includes(file.text)) {
                if (!MayInclude(file.path, include))
                    offending.append(file.path + u" includes "_s + include);
            }
        }
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(u"; "_s)));
    }

    // The check itself finds what it looks for: a record file with a widget call and an upward
    // include is caught.
    void theChecksSeeAFault()
    {
        const QString record = u"training/calendar.cpp"_s;
        QVERIFY(!MayUseWidgets(record));
        QVERIFY(MayUseWidgets(u"training/calendar_view.cpp"_s));
        QVERIFY(!MayInclude(record, u"storage/data_files.h"_s));
        QVERIFY(!MayInclude(u"lang/languages.cpp"_s, u"app/dispatch.h"_s));
        QVERIFY(MayInclude(u"app/dispatch.cpp"_s, u"update/update_check_view.h"_s));
        const QString code = Code(u"// SetWidgetText(x)\nauto t = \"GetState(\";\nSetState(WeekCombo, 1);"_s);
        QVERIFY(!code.contains(u"SetWidgetText"_s));
        QVERIFY(!code.contains(u"GetState"_s));
        QVERIFY(code.contains(u"SetState(WeekCombo"_s));
    }

  private:
    QList<SourceFile> files_;
};

QTEST_MAIN(TestLayers)
#include "test_layers.moc"
