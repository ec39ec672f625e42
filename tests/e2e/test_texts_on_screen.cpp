// What a user sees on a real X screen with real fonts: every text that the built-in table and the
// shipped language files put into a label, link, text field or the coach's balloon shows whole at
// 7 pt or more inside its widget, or is cut short with the whole text as its tooltip; the balloon's
// words keep off its outline; statistics values of up to ten digits show whole.
#include "app/folders_view.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/widget_ids.h"
#include "coach/coach_says.h"
#include "lang/string_table.h"
#include "support/display.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The room a text field's frame and inner margins take from its width.
constexpr int FieldFrame = 8;

bool ShowsAll(const QLabel* label)
{
    if (label->wordWrap())
        return label->minimumSizeHint().width() <= label->width() &&
               label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
}

bool FieldShowsAll(const QLineEdit* field)
{
    return QFontMetrics(field->font()).horizontalAdvance(field->text()) + FieldFrame <= field->width();
}

// What is wrong with how a widget shows its text; empty when nothing is.
QString Fault(WidgetId id)
{
    const WidgetInfo info = GetWidgetInfo(id);
    const QWidget* widget = NativeWidget(id);
    if (QFontInfo(widget->font()).pointSizeF() < 7)
        return u"smaller than 7 pt"_s;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QString whole = info.text;
        whole.replace(u"\n\r"_s, u"\n"_s).replace(u"\r\n"_s, u"\n"_s);
        if (!ShowsAll(label))
            return u"cut off: "_s + label->text();
        if (label->text() != whole && !(label->text().endsWith(u'\u2026') && label->toolTip() == whole))
            return u"shortened without the whole text as tooltip: "_s + label->text();
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        if (!FieldShowsAll(field) && field->toolTip() != field->text())
            return u"cut off without tooltip: "_s + field->text();
    }
    return {};
}

// Every Label, Link and TextField of the window.
QList<WidgetId> TextWidgets()
{
    QList<WidgetId> ids;
    for (WidgetId id = 0; id < 1000; ++id) {
        const WidgetKind kind = GetWidgetInfo(id).kind;
        if (kind == LabelKind || kind == LinkKind || kind == TextFieldKind)
            ids.append(id);
    }
    return ids;
}

#define VERIFY_READABLE(id, what)                                                                                      \
    do {                                                                                                               \
        const QString fault = Fault(id);                                                                               \
        QVERIFY2(fault.isEmpty(), qPrintable(u"widget %1 (%2): "_s.arg(id).arg(what) + fault));                        \
    } while (false)

} // namespace

class TextsOnScreenTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;

    // The real window in the language of languageFile ("" for the built-in texts).
    bool buildWindow(AppState& s, const QString& languageFile)
    {
        LoadStringTable(languageFile);
        return LoadPictures(s).isEmpty() && BuildMainWindow(s);
    }

  private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        QVERIFY(InitWidgetLayer());
    }

    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->copyShippedLanguages();
    }

    void cleanup()
    {
        DestroyWidgetLayer();
        LoadStringTable(QString());
        work.reset();
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("built-in") << QString();
        for (const QString& name : QDir(SourceDir() + u"/languages"_s).entryList({u"*.txt"_s}, QDir::Files))
            QTest::newRow(qPrintable(name)) << u"languages/"_s + name;
    }
    void everyTextIsReadable()
    {
        QFETCH(QString, languageFile);
        AppState s;
        QVERIFY(buildWindow(s, languageFile));
        for (WidgetId id : TextWidgets())
            VERIFY_READABLE(id, GetWidgetInfo(id).text);

        // The texts that replace the first ones while the program runs.
        const struct
        {
            WidgetId id;
            const char16_t* group;
            const char16_t* key;
        } later[] = {
            {PlanLink, u"Start", u"Plan2"},      {ProfileLink, u"Start", u"Profile2"},
            {ResetLink, u"Options", u"Reset2"},  {ResetLink, u"Options", u"Reset3"},
            {ResetLink, u"Options", u"Reset4"},  {UpdatesLink, u"Info", u"Updates2"},
            {UpdatesLink, u"Info", u"Updates3"}, {UpdatesLink, u"Info", u"Updates4"},
            {UpdatesLink, u"Info", u"Updates5"}, {UpdatesLink, u"Info", u"Updates6"},
        };
        for (const auto& text : later) {
            SetWidgetText(text.id, GetText(QStringView(text.group), QStringView(text.key)));
            VERIFY_READABLE(text.id, QStringView(text.key).toString());
        }

        const auto* balloon = qobject_cast<const QLabel*>(NativeWidget(CoachSpeech));
        const QRect inside = InsideOutline(*s.BalloonImage).translated(NativeWidget(BalloonPicture)->pos());
        LetTheCoachSayEverything(s, [&] {
            VERIFY_READABLE(CoachSpeech, balloon->text());
            QVERIFY2(WordsStandInside(balloon, inside), qPrintable(balloon->text()));
        });
    }

    void longProfileIsReadable()
    {
        AppState s;
        s.ProfileName = u"Maximiliane Alexandra von Hohenzollern-Sigmaringen"_s;
        s.ProfileMotto = QStringList(12, u"Jeden Tag ein bisschen mehr"_s).join(u", "_s);
        QVERIFY(buildWindow(s, QString()));
        for (WidgetId id : {ProfileNameLabel, ProfileMottoLabel, ProfileNameField, ProfileMottoField})
            VERIFY_READABLE(id, GetWidgetInfo(id).text);
        QCOMPARE(NativeWidget(ProfileNameLabel)->toolTip(), s.ProfileName);
    }

    // The folders on the Options page show a long path's beginning and its last folder, the whole
    // path as tooltip; a short one shows whole.
    void foldersShowTheirEnds_data()
    {
        QTest::addColumn<QString>("backups");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << u"/mnt/b"_s << false;
        QTest::newRow("long") << u"/media/alex/USB-Stick mit Überlänge/Trainingstagebuch/Sicherungen von 2026/täglich"_s
                              << true;
    }
    void foldersShowTheirEnds()
    {
        QFETCH(QString, backups);
        QFETCH(bool, cut);
        AppState s;
        s.BackupFolder = backups;
        QVERIFY(buildWindow(s, u"languages/Deutsch.txt"_s));
        ShowFolders(s);
        const std::pair<WidgetId, QString> fields[] = {{DataFolderField, QDir::currentPath()},
                                                       {BackupFolderField, backups}};
        for (const auto& [id, path] : fields) {
            const auto* field = qobject_cast<const QLineEdit*>(NativeWidget(id));
            QVERIFY2(FieldShowsAll(field), qPrintable(field->text()));
            QVERIFY(QFontInfo(field->font()).pointSizeF() >= 7);
            QCOMPARE(field->toolTip(), path);
            if (field->text() != path) {
                const QStringList parts = field->text().split(u'\u2026');
                QCOMPARE(parts.size(), 2);
                QVERIFY2(path.startsWith(parts[0]) && parts[0].size() > 4, qPrintable(field->text()));
                QVERIFY2(path.endsWith(parts[1]) && parts[1].endsWith(QFileInfo(path).fileName()),
                         qPrintable(field->text()));
            }
        }
        QCOMPARE(GetWidgetText(BackupFolderField) != backups, cut);
    }

    void largeStatisticsShowWhole_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<int>("value");
        for (const QString& file : {QString(), u"languages/English.txt"_s, u"languages/Deutsch.txt"_s}) {
            for (int value : {123456, 2147483647}) {
                QTest::addRow("%s %d", file.isEmpty() ? "built-in" : qPrintable(file), value) << file << value;
            }
        }
    }
    void largeStatisticsShowWhole()
    {
        QFETCH(QString, languageFile);
        QFETCH(int, value);
        AppState s;
        // The week count is the history's length: a six-digit one stands for the largest.
        s.TrainingHistory.assign(123456, TrainingWeek{});
        s.Stats = {value, value, value, value, value, value, value, 0, 0};
        QVERIFY(buildWindow(s, languageFile));
        const std::pair<WidgetId, WidgetId> pairs[] = {
            {AllWeeksValue, AllWeeksLabel}, {WithTrainingValue, WithTrainingLabel}, {IntensiveValue, IntensiveLabel},
            {ExtremeValue, ExtremeLabel},   {AllExercisesValue, AllExercisesLabel}, {RepsValue, RepsLabel},
            {RoundsValue, RoundsLabel},     {RestDaysValue, RestDaysLabel},
        };
        for (const auto& [valueId, labelId] : pairs) {
            const auto* field = qobject_cast<const QLineEdit*>(NativeWidget(valueId));
            QVERIFY2(FieldShowsAll(field), qPrintable(field->text()));
            QVERIFY(QFontInfo(field->font()).pointSizeF() >= 7);
            QVERIFY(NativeWidget(labelId)->geometry().right() < field->x());
            VERIFY_READABLE(labelId, GetWidgetInfo(labelId).text);
        }
        QCOMPARE(GetWidgetText(RepsValue), QString::number(value));
    }
};

// The test itself runs on the display, with the fonts a user's desktop has, not on the offscreen
// platform the test runner asks for.
int main(int argc, char** argv)
{
    TestDisplay display;
    if (!display.ok())
        return 1;
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 && i + 1 < argc)
            ++i;
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QApplication app(count, arguments.data());
    TextsOnScreenTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "test_texts_on_screen.moc"
