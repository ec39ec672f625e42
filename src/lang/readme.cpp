/*
 * Builds the readme text for the chosen language as fixed paragraphs joined with BalloonLineBreak.
 * ChooseReadme returns the German text only for the exact name "Deutsch" and the English text for
 * any other name. These texts come from this file and never from the string table or a language
 * file.
 */
#include "lang/languages.h"

static QString JoinLines(const QStringList& lines)
{
    return lines.join(BalloonLineBreak);
}

static QString GermanReadme()
{
    // Each entry is one paragraph; the German and English readmes describe the same features in
    // the same order.
    return JoinLines({
        QStringLiteral("Trevamo ist dein Trainingstagebuch mit eigenem Trainer."),
        QStringLiteral("Hier sammelst du deine Übungen, deine Trainingstage und dein Tagebuch; Trainer Zurir sagt dir "
                       "bei jedem Start, was er davon hält."),
        QStringLiteral("Kalender: Woche und Tag wählen, eine Übung aussuchen und auf + klicken; x löscht die markierte "
                       "Zeile."),
        QStringLiteral("Übungen: Unter dem Kalender legst du Übungen mit Sätzen, Wiederholungen und Beschreibung an, "
                       "änderst und löschst sie."),
        QStringLiteral("Trainingsplan: Ein Klick auf \"Trainingsplan\" schaltet den Kalender auf deinen Wochenplan um, "
                       "ein zweiter Klick beendet die Bearbeitung. Ein Doppelklick auf eine Übung im heutigen Plan "
                       "trägt sie in den Kalender ein."),
        QStringLiteral("Tagebuch: Auf der Startseite notierst du, was du am gewählten Tag gemacht hast."),
        QStringLiteral("Speichern: Erst ein Klick auf die Diskette rechts unten schreibt alles auf die Festplatte. Wer "
                       "das Fenster ohne Speichern schließt, verliert seine Änderungen."),
        QStringLiteral("Deine Daten liegen im Ordner saved/ des Arbeitsordners; alle paar Speicherungen kommt eine "
                       "Sicherung des Verlaufs nach saved/backups/ (einstellbar unter Optionen)."),
        QStringLiteral("Optionen: Sprache (gilt ab dem nächsten Start), Farben und Sicherungen einstellen oder alle "
                       "Daten löschen."),
        QStringLiteral("Trevamo — von den Trevamo-Entwicklern"),
    });
}

// Shown for every language except "Deutsch", including languages that have their own language
// file.
static QString EnglishReadme()
{
    return JoinLines({
        QStringLiteral("Trevamo is your training diary with a coach of your own."),
        QStringLiteral("Keep your exercises, your training days and your diary in one place; coach Zurir tells you at "
                       "every start what he thinks of them."),
        QStringLiteral("Calendar: pick a week and a day, choose an exercise and click +; x removes the selected row."),
        QStringLiteral("Exercises: below the calendar you add, change and delete exercises with their sets, "
                       "repetitions and description."),
        QStringLiteral(
            "Training plan: a click on \"Training plan\" switches the calendar to your weekly plan, a second "
            "click ends editing. Double-click an exercise in today's plan to put it into the calendar."),
        QStringLiteral("Diary: on the Start page you write down what you did on the selected day."),
        QStringLiteral("Save: nothing reaches the disk until you click the floppy disk at the bottom right. Closing "
                       "the window without saving drops your changes."),
        QStringLiteral("Your data lives in the folder saved/ of the working folder; every few saves a backup of the "
                       "history goes to saved/backups/ (set how often under Options)."),
        QStringLiteral("Options: choose the language (it applies from the next start), the colours and the backups, "
                       "or erase all data."),
        QStringLiteral("Trevamo — by the Trevamo developers"),
    });
}

QString ChooseReadme(const QString& language)
{
    // The comparison is exact and case-sensitive, so "deutsch" or "Deutsch " gets the English
    // readme.
    return language == u"Deutsch" ? GermanReadme() : EnglishReadme();
}
