// The close check compares the records with the data last saved, without any window.
#include "app/unsaved_changes.h"
#include "support/test_support.h"
#include "training/calendar.h"

#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using Edit = std::function<void(AppState&)>;
// Registers the std::function alias as a Qt meta-type, which QTest::addColumn<Edit> and QFETCH
// need in order to carry an edit in each data row.
Q_DECLARE_METATYPE(Edit)

class TestUnsavedChanges : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Each row holds an edit made after the data was remembered as saved, and whether
    // HasUnsavedChanges must then report it; the rows expecting false name state the check must
    // ignore.
    void noticesEveryKindOfChange_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("nothing") << Edit([](AppState&) {}) << false;
        QTest::newRow("an exercise") << Edit([](AppState& s) {
            s.ExerciseCatalogue.push_back({u"Lauf"_s, -1, 5, {}});
        }) << true;
        QTest::newRow("a day's exercises")
            << Edit([](AppState& s) { s.TrainingHistory[0].days[2].exercises = u"Lauf|-1|5|"_s; }) << true;
        QTest::newRow("a diary") << Edit([](AppState& s) { SetDayDiary(s, 0, 2, u"locker"_s); }) << true;
        QTest::newRow("a new week") << Edit([](AppState& s) { AddWeek(s, 72); }) << true;
        QTest::newRow("the plan") << Edit([](AppState& s) { s.WeeklyPlan[4] = u"Lauf|-1|5|"_s; }) << true;
        QTest::newRow("the notes") << Edit([](AppState& s) { s.NotesText = u"Ziel"_s; }) << true;
        QTest::newRow("the name") << Edit([](AppState& s) { s.ProfileName = u"Mara"_s; }) << true;
        QTest::newRow("the motto") << Edit([](AppState& s) { s.ProfileMotto = u"Weiter"_s; }) << true;
        // While ProfileEditing is 1, the edited name and motto are compared as well, so a draft
        // that differs from the saved profile counts even before it is applied.
        QTest::newRow("the name being edited") << Edit([](AppState& s) {
            s.ProfileEditing = 1;
            s.EditedProfileName = u"Mara"_s;
            s.EditedProfileMotto = s.ProfileMotto;
        }) << true;
        QTest::newRow("the motto being edited") << Edit([](AppState& s) {
            s.ProfileEditing = 1;
            s.EditedProfileName = s.ProfileName;
            s.EditedProfileMotto = u"Weiter"_s;
        }) << true;
        QTest::newRow("editing without a change") << Edit([](AppState& s) {
            s.ProfileEditing = 1;
            s.EditedProfileName = s.ProfileName;
            s.EditedProfileMotto = s.ProfileMotto;
        }) << false;
        // ProfileEditing is not set here, so a leftover draft name is expected to be ignored.
        QTest::newRow("an old draft after editing")
            << Edit([](AppState& s) { s.EditedProfileName = u"Mara"_s; }) << false;
        QTest::newRow("the language") << Edit([](AppState& s) { s.Language = u"Deutsch"_s; }) << true;
        QTest::newRow("the colour scheme") << Edit([](AppState& s) { s.ColorSchemeOn = 0; }) << true;
        QTest::newRow("the backups") << Edit([](AppState& s) { s.BackupEvery = 84; }) << true;
        QTest::newRow("the selection alone") << Edit([](AppState& s) {
            s.SelectedDay = 5;
            s.PlanEditMode = 1;
        }) << false;
    }
    // Starts from one week and some notes so the row edits change existing records. It checks that
    // the state is clean after RememberSavedData, applies the edit, and then remembers again to
    // show that saving clears whatever the edit changed.
    void noticesEveryKindOfChange()
    {
        QFETCH(Edit, edit);
        AppState s;
        // The week provides TrainingHistory[0], which the rows editing days[2] and the diary of
        // day 2 index into.
        AddWeek(s, 65);
        s.NotesText = u"Notiz"_s;
        RememberSavedData(s);
        QVERIFY(!HasUnsavedChanges(s));
        edit(s);
        QTEST(HasUnsavedChanges(s), "unsaved");
        RememberSavedData(s);
        QVERIFY(!HasUnsavedChanges(s));
    }
};

QTEST_MAIN(TestUnsavedChanges)
#include "test_unsaved_changes.moc"
