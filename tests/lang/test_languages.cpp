// Language files, the language combo, the day list, the window title, the readme choice, and the
// shipped language files themselves.
#include "app/main_window.h"
#include "app/widget_ids.h"
#include "base/preferences_file.h"
#include "base/today.h"
#include "lang/built_in_texts.h"
#include "lang/languages.h"
#include "lang/languages_view.h"
#include "lang/string_table.h"
#include "support/test_support.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// Fixed dates for PinToday. The code elsewhere treats 2026-12-07 as a Monday, so these two fall on
// a Sunday and a Wednesday of the same week.
const QDate Sunday(2026, 12, 13);
const QDate Wednesday(2026, 12, 9);

// One text of the built-in table, tagged with the group it falls under.
struct BuiltInText
{
    QString group;
    QString key;
    QString value;
};

// Walks BuiltInTexts in table order. A "_GROUP_" pair sets the group for the pairs after it,
// "_END_" pairs are dropped, and every other pair becomes an entry. The order is the same on every
// call, which shippedFilesCoverEveryText relies on when it matches entries by index.
QList<BuiltInText> AllBuiltInTexts()
{
    QList<BuiltInText> texts;
    QString group;
    for (const TextPair& pair : BuiltInTexts) {
        if (pair.key == u"_GROUP_")
            group = pair.value.toString();
        else if (pair.key != u"_END_")
            texts.append({group, pair.key.toString(), pair.value.toString()});
    }
    return texts;
}

// Collects {replace} and {replace2} in any letter case, lowercased, in the order they appear.
// Comparing two results therefore checks count and order. Example: "a {Replace2} b {replace}"
// gives ["{replace2}", "{replace}"].
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{replace2?\\}"),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured().toLower());
    return found;
}

// Reads the entries of a list or combo through the widget layer, in index order.
QStringList Items(WidgetId id)
{
    QStringList items;
    for (int i = 0; i < ItemCount(id); ++i)
        items.append(ItemText(id, i));
    return items;
}

// Texts a translation may keep as they are, because they read the same in both languages.
bool SameInEnglish(const BuiltInText& text)
{
    // Keys are "group/key", the same form SameInEnglish builds from a text.
    static const QStringList same{QStringLiteral("Global/WinTitle"),  QStringLiteral("Exercise/Name"),
                                  QStringLiteral("Exercise/Divider"), QStringLiteral("Info/Version"),
                                  QStringLiteral("Info/Skype"),       QStringLiteral("Info/ICQ"),
                                  QStringLiteral("Zurir/Hi4"),        QStringLiteral("Zurir/Hi5"),
                                  QStringLiteral("Extra/Start"),      QStringLiteral("Extra/Info")};
    return same.contains(text.group + QLatin1Char('/') + text.key);
}

} // namespace

// Each test works in its own TestWorkdir. init and cleanup put back the built-in texts and the
// real date, so a pinned day or loaded language file never leaks into the next test.
class LanguagesTest : public QObject
{
    Q_OBJECT

    void createWidgets()
    {
        // The combo and the day list need a main window to live in. These positions and sizes only
        // give FillLanguageCombo and FillDayList real widgets to fill.
        QVERIFY(OpenMainWindow(0, 0, 810, 510, QStringLiteral("test"), WindowCentered));
        QVERIFY(CreateComboBox(LanguageCombo, 98, 8, 90, 20));
        QVERIFY(CreateList(DayList, 9, 39, 110, 156));
    }

  private Q_SLOTS:
    // Starts every test from the built-in (German) texts and an unpinned date.
    void init()
    {
        LoadStringTable(QString());
        PinToday(QDate());
    }

    void cleanup()
    {
        // Drops the window and its widgets so the next test's createWidgets can open them again.
        DestroyWidgetLayer();
        PinToday(QDate());
    }

    // Rows show the rules: only names ending in lowercase ".txt" count, the extension is cut off,
    // and sorting ignores letter case ("alpha" before "Deutsch"). A file named ".txt" yields an
    // empty name.
    void listLanguages_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one file") << QStringList{QStringLiteral("Deutsch.txt")}
                                  << QStringList{QStringLiteral("Deutsch")};
        QTest::newRow("sorted by name") << QStringList{QStringLiteral("zulu.txt"), QStringLiteral("English.txt"),
                                                       QStringLiteral("alpha.txt"), QStringLiteral("Deutsch.txt")}
                                        << QStringList{QStringLiteral("alpha"), QStringLiteral("Deutsch"),
                                                       QStringLiteral("English"), QStringLiteral("zulu")};
        QTest::newRow("other files are no languages")
            << QStringList{QStringLiteral("readme.md"), QStringLiteral("English.txt.bak"), QStringLiteral("Upper.TXT"),
                           QStringLiteral("English.txt")}
            << QStringList{QStringLiteral("English")};
        QTest::newRow("a file named only by its extension")
            << QStringList{QStringLiteral(".txt")} << QStringList{QString()};
        QTest::newRow("empty folder") << QStringList() << QStringList();
    }

    void listLanguages()
    {
        QFETCH(QStringList, files);
        TestWorkdir work(false);
        // A folder whose name ends in ".txt". No row lists "Folder", so directories are never
        // taken for languages.
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("languages/Folder.txt")));
        for (const QString& file : files)
            work.writeFile(QStringLiteral("languages/") + file, "[Days]\r\n");
        AppState s;
        // The stale name must vanish, so ListLanguages replaces the list rather than appending to
        // it.
        s.LanguageNames = QStringList{QStringLiteral("stale")};
        ListLanguages(s);
        QTEST(s.LanguageNames, "names");
        // No row reports anything, the empty folder included.
        QVERIFY(work.messages().isEmpty());
    }

    // The message is German because init loaded the built-in texts.
    void missingFolderIsReported()
    {
        TestWorkdir work(false);
        QVERIFY(QDir(work.path()).rmdir(QStringLiteral("languages")));
        AppState s;
        s.LanguageNames = QStringList{QStringLiteral("stale")};
        ListLanguages(s);
        QVERIFY(s.LanguageNames.isEmpty());
        QCOMPARE(work.messages().size(), 1);
        QCOMPARE(work.messages()[0].title, QStringLiteral("Fehler"));
        QCOMPARE(work.messages()[0].text, QStringLiteral("Keine Sprachen verfügbar!"));
    }

    // The name must match a shipped file exactly. "english" and "Klingon" both fall back to entry
    // 0 and the German texts.
    void languageCombo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("monday");
        QTest::newRow("German") << QStringLiteral("Deutsch") << 0 << QStringLiteral("Montag");
        QTest::newRow("English") << QStringLiteral("English") << 1 << QStringLiteral("Monday");
        QTest::newRow("missing file") << QStringLiteral("Klingon") << 0 << QStringLiteral("Montag");
        QTest::newRow("letter case differs") << QStringLiteral("english") << 0 << QStringLiteral("Montag");
    }

    // What start-up does with the configured language: readme, texts, list and combo.
    void languageCombo()
    {
        QFETCH(QString, language);
        QFETCH(int, selected);
        TestWorkdir work(false);
        work.copyShippedLanguages();
        createWidgets();
        AppState s;
        s.Language = language;
        s.ReadmeText = ChooseReadme(s.Language);
        LoadStringTable(QStringLiteral("languages/") + s.Language + QStringLiteral(".txt"));
        ListLanguages(s);
        FillLanguageCombo(s);
        QTEST(GetText(u"Days", u"Monday"), "monday");
        QCOMPARE(Items(LanguageCombo), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
        QCOMPARE(GetState(LanguageCombo), selected);
        // Only the exact name "Deutsch" picks the German readme; every other name gets the English
        // one, the same as an empty name.
        QCOMPARE(s.ReadmeText, ChooseReadme(language == QStringLiteral("Deutsch") ? language : QString()));
        QVERIFY(work.messages().isEmpty());
    }

    void emptyLanguageListLeavesComboEmpty()
    {
        TestWorkdir work(false);
        createWidgets();
        // FillLanguageCombo must clear an old entry even when there are no languages to add.
        AddItem(LanguageCombo, -1, QStringLiteral("old"));
        AppState s;
        ListLanguages(s);
        FillLanguageCombo(s);
        QCOMPARE(ItemCount(LanguageCombo), 0);
        QVERIFY(work.messages().isEmpty());
    }

    // A difference in letter case or a trailing blank falls back to English, like an empty name.
    void readmeByExactName()
    {
        const QString german = ChooseReadme(QStringLiteral("Deutsch"));
        const QString english = ChooseReadme(QStringLiteral("English"));
        QVERIFY(german != english);
        QCOMPARE(ChooseReadme(QStringLiteral("deutsch")), english);
        QCOMPARE(ChooseReadme(QStringLiteral("Deutsch ")), english);
        QCOMPARE(ChooseReadme(QString()), english);
        for (const QString& readme : {german, english}) {
            // Each readme holds at least eight of the balloon's line breaks and names the backup
            // folder.
            QVERIFY(readme.count(BalloonLineBreak) >= 8);
            QVERIFY(readme.contains(QStringLiteral("saved/backups/")));
        }
    }

    // Today's day is marked by a leading "-". An empty file means the built-in German names.
    void dayList_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("todayIndex");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Sunday") << Sunday << 6 << QString()
                                << QStringList{QStringLiteral("Montag"),   QStringLiteral("Dienstag"),
                                               QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                                               QStringLiteral("Freitag"),  QStringLiteral("Samstag"),
                                               QStringLiteral("-Sonntag")};
        QTest::newRow("Wednesday in English")
            << Wednesday << 2 << QStringLiteral("languages/English.txt")
            << QStringList{QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("-Wednesday"),
                           QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
                           QStringLiteral("Sunday")};
    }

    void dayList()
    {
        QFETCH(QDate, today);
        QFETCH(int, todayIndex);
        QFETCH(QString, file);
        TestWorkdir work(false);
        work.copyShippedLanguages();
        createWidgets();
        LoadStringTable(file);
        PinToday(today);
        AppState s;
        // The marker follows TodayIndex. SelectedDay 4 (Friday) must stay selected after
        // refilling.
        s.TodayIndex = todayIndex;
        s.SelectedDay = 4;
        FillDayList(s);
        QTEST(Items(DayList), "items");
        QCOMPARE(GetState(DayList), 4);
    }

    // With Monday 2026-12-07 pinned, i = 6 pins Sunday 2026-12-13 and expects "Sunday". The key
    // does not change with the loaded language.
    void todayDayKeyFollowsTheDate()
    {
        const QStringList keys{QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                               QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
                               QStringLiteral("Sunday")};
        const QDate monday(2026, 12, 7);
        for (int i = 0; i < 7; ++i) {
            PinToday(monday.addDays(i));
            QCOMPARE(TodayDayKey(), keys[i]);
        }
    }

    void windowTitle_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        // The title is "Trevamo - <weekday in the loaded language> - 0.2Beta".
        QTest::newRow("Monday") << QDate(2026, 12, 7) << QString() << QStringLiteral("Trevamo - Montag - 0.2Beta");
        QTest::newRow("Sunday") << Sunday << QString() << QStringLiteral("Trevamo - Sonntag - 0.2Beta");
        QTest::newRow("Sunday in English")
            << Sunday << QStringLiteral("languages/English.txt") << QStringLiteral("Trevamo - Sunday - 0.2Beta");
    }

    void windowTitle()
    {
        QFETCH(QDate, today);
        QFETCH(QString, file);
        TestWorkdir work(false);
        work.copyShippedLanguages();
        LoadStringTable(file);
        PinToday(today);
        AppState s;
        QTEST(ComposeWindowTitle(s), "title");
    }

    void shippedFilesCoverEveryText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Deutsch") << QStringLiteral("Deutsch");
    }

    // Every group and key is in the file, with the placeholders of the built-in text, and a text the
    // coach joins to the next one keeps its trailing blank.
    void shippedFilesCoverEveryText()
    {
        QFETCH(QString, name);
        const QString path = SourceDir() + QStringLiteral("/languages/") + name + QStringLiteral(".txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Shipped files must begin with the UTF-8 byte order mark EF BB BF.
        QVERIFY(file.read(3) == "\xEF\xBB\xBF");
        file.close();

        // Starts with a control character, so no value read from the file can equal it. A key the
        // file lacks returns this value and fails the check below.
        const QString missing = QStringLiteral("\x01missing");
        QVERIFY(OpenPreferencesFile(path));
        QList<QString> fileTexts;
        for (const BuiltInText& text : AllBuiltInTexts()) {
            QVERIFY2(SelectGroup(text.group), qPrintable(text.group));
            const QString value = ReadValue(text.key, missing);
            QVERIFY2(value != missing, qPrintable(text.group + QLatin1Char('/') + text.key));
            QCOMPARE(Placeholders(value), Placeholders(text.value));
            // The built-in text ends in a blank the coach joins to the next text, so the
            // translation must keep it.
            if (text.value.endsWith(QLatin1Char(' ')))
                QVERIFY2(value.endsWith(QLatin1Char(' ')), qPrintable(text.key));
            // A text of blanks alone counts as missing.
            QVERIFY2(!value.trimmed().isEmpty(), qPrintable(text.key));
            fileTexts.append(value);
        }
        QVERIFY(ClosePreferencesFile());

        // The same file read through the string table must give, for each built-in text, the value
        // read directly above. fileTexts and builtIn line up because both follow table order.
        LoadStringTable(path);
        const QList<BuiltInText> builtIn = AllBuiltInTexts();
        for (int i = 0; i < builtIn.size(); ++i)
            QCOMPARE(GetText(builtIn[i].group, builtIn[i].key), fileTexts[i]);
    }

    void englishFileTranslatesEveryText()
    {
        const QString path = SourceDir() + QStringLiteral("/languages/English.txt");
        LoadStringTable(path);
        // Any umlaut or ß marks a German text left in the English file.
        static const QRegularExpression german(QStringLiteral("[äöüÄÖÜß]"));
        for (const BuiltInText& text : AllBuiltInTexts()) {
            const QString english = GetText(text.group, text.key);
            const QString where = text.group + QLatin1Char('/') + text.key;
            QVERIFY2(!english.contains(german), qPrintable(where));
            // Apart from the listed exceptions, an English text equal to the built-in one was left
            // untranslated.
            if (!SameInEnglish(text))
                QVERIFY2(english != text.value, qPrintable(where));
        }
    }
};

int main(int argc, char** argv)
{
    // The widget layer makes its own application object, so the platform option becomes the
    // environment setting it reads; tests always run offscreen.
    QList<char*> arguments;
    // Offscreen unless the runner passes "-platform <name>". That pair is removed from the
    // arguments QTest sees.
    QByteArray platform = "offscreen";
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 && i + 1 < argc)
            platform = argv[++i];
        else
            arguments.append(argv[i]);
    }
    // Set before InitWidgetLayer, which creates the application object that reads this setting.
    qputenv("QT_QPA_PLATFORM", platform);
    // Without the widget layer no test can run, so the run ends with status 1.
    if (!InitWidgetLayer())
        return 1;
    LanguagesTest test;
    return QTest::qExec(&test, int(arguments.size()), arguments.data());
}

#include "test_languages.moc"
