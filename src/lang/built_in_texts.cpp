/*
 * Holds the built-in German texts from which the string table is built. Each "_GROUP_" pair opens
 * the group named by its value, the pairs after it are that group's keys and texts, and "_END_"
 * closes the table. LoadStringTable copies these pairs in order, upper-cases keys and group names,
 * sorts each group and only then lets a language file overwrite values. So a text a language file
 * can change must have a key here. GetText finds a text by group and key regardless of letter
 * case, and FillPlaceholders puts the caller's arguments in place of {replace} and {replace2}.
 */
#include "lang/built_in_texts.h"

// A key only needs to be unique inside its group: "Reps", "AllExercises", "Name" and
// "BackupFolder" each occur in two groups and are looked up separately. Inside one group, keys
// that differ only in letter case become the same key, and only the first of a repeated key is
// ever returned, because the sort is stable and GetText stops at the first match. Keys must begin
// with a character whose upper case is below U+0100, or GetText never finds them. Pairs placed
// before the first "_GROUP_" land in the unnamed group 0, which no lookup reaches.
static constexpr TextPair Pairs[] = {
    {u"_GROUP_", u"Errors"},
    {u"Title", u"Fehler"},
    {u"ExerciseFile",
     u"Die Datei {replace} konnte nicht geladen werden. In dieser Datei befinden sich der Trainingsplan."},
    {u"PlanFile", u"Die Datei {replace} konnte nicht geladen werden. In dieser Datei befinden sich die gespeicherten "
                  u"Trainingseinheiten."},
    {u"HistoryFile", u"Die Datei {replace} konnte nicht geladen werden. In dieser Datei befinden sich die "
                     u"gespeicherten Daten!(Sehr Wichtig)"},
    {u"NoteFile", u"Die Datei {replace} konnte nicht geladen werden. In dieser Datei befinden sich die Notizen."},
    {u"ProfileFile", u"Die Datei {replace} konnte nicht geladen werden. In dieser Datei befinden sich die Profile."},
    {u"Image", u"Das Bild {replace} wurde nicht gefunden!"},
    {u"Config1", u"Die Konfigurationsdatei {replace} wurde nicht gefunden!"},
    {u"Config2",
     u"Die Konfigurationsdatei {replace} konnte nicht erstellt werden! Haben Sie die Datei vielleicht schon geöffnet?"},
    {u"DeleteButton", u"Es muss eine Trainingseinheit ausgewählt sein!"},
    {u"AddButton", u"Es ist keine Trainigseinheit vorhanden!"},
    {u"GetLanguages", u"Keine Sprachen verfügbar!"},
    {u"SaveExercises", u"Die Datei {replace} konnte nicht gespeichert oder erstellt werden, dort befinden sich die "
                       u"Trainingseinheiten(nicht unbedingt benötigt)."},
    {u"SaveHistory", u"Die Datei {replace} konnte nicht gespeichert oder erstellt werden, dort befindet sich die "
                     u"Trainingsgeschichte. SEHR WICHTIG!"},
    {u"SavePlan", u"Die Datei {replace} konnte nicht gespeichert oder erstellt werden, dort befindet sich der "
                  u"Trainingsplan (nicht unbedingt benötigt)."},
    {u"SaveNotes", u"Die Datei {replace} konnte nicht gespeichert oder erstellt werden, dort befinden sich die Notizen "
                   u"(nicht unbedingt benötigt)."},
    {u"SaveProfile", u"Die Datei {replace} konnte nicht gespeichert oder erstellt werden, dort befindet sich das "
                     u"Profil (nicht unbedingt benötigt)."},
    {u"Running", u"Trevamo läuft in diesem Ordner bereits: {replace}. Bitte verwenden Sie das geöffnete Fenster."},
    {u"ExportCsv", u"Die Datei {replace} konnte nicht geschrieben werden."},
    {u"ExportTarget", u"{replace} gehört zu den Dateien des Programms und wird nicht überschrieben. Bitte wähle einen "
                      u"anderen Namen."},
    {u"JournalRestored", u"Ein Speichervorgang wurde unterbrochen, während {replace} direkt überschrieben wurde. Die "
                         u"Datei wurde so wiederhergestellt, wie sie vor diesem Speichern war."},
    {u"JournalFailed", u"Ein Speichervorgang wurde unterbrochen, während {replace} direkt überschrieben wurde, und der "
                       u"alte Inhalt konnte nicht zurückgeschrieben werden. Er bleibt im Zustandsordner von Trevamo "
                       u"(~/.local/state/trevamo) erhalten, und der nächste Start versucht es erneut."},
    {u"EraseBackup", u"Die Dateien, wie sie vor dem Löschen aller Daten waren, konnten nicht nach {replace} kopiert "
                     u"werden. Es wurde nichts gespeichert; die Dateien enthalten weiterhin die alten Daten."},
    {u"ExportFolder", u"Im Ordner von {replace} kann keine neue Datei angelegt werden, und der Export überschreibt "
                      u"keine Datei direkt. Es wurde nichts geschrieben."},
    {u"AvatarRead", u"Das Bild {replace} konnte nicht gelesen werden. Bitte wähle ein PNG- oder JPEG-Bild."},
    {u"AvatarWrite", u"Das Bild konnte nicht als {replace} gespeichert werden; dein bisheriges Bild bleibt."},
    {u"ConflictCopy", u"Die Konfliktkopie {replace} konnte nicht geschrieben werden; deshalb wurde nichts über die "
                      u"zugehörige Datei geladen oder gespeichert."},
    {u"DailyBackup", u"Die tägliche Sicherung konnte nicht nach {replace} geschrieben werden. Deine Daten selbst sind "
                     u"gespeichert; bitte prüfe den Ordner für Sicherungen (Optionen)."},
    {u"BackupFolder", u"In {replace} kann Trevamo nicht schreiben. Bitte wähle einen Ordner, in den du schreiben "
                      u"kannst."},
    {u"FolderCopy", u"Trevamo konnte {replace} nicht kopieren oder schreiben und verwendet weiter den bisherigen "
                    u"Datenordner."},
    {u"UserConfig", u"Trevamos Konfiguration {replace} konnte nicht geschrieben werden; diese Wahl gilt deshalb nur, "
                    u"bis Trevamo endet."},
    {u"_GROUP_", u"Global"},
    {u"WinTitle", u"Trevamo - "},
    {u"Empty", u"Leer"},
    {u"UnsavedTitle", u"Ungespeicherte Änderungen"},
    {u"Unsaved", u"Seit dem letzten Speichern wurde etwas geändert. Sollen die Änderungen gespeichert werden?"},
    {u"Save", u"Speichern"},
    {u"DontSave", u"Nicht speichern"},
    {u"Cancel", u"Abbrechen"},
    {u"RecoveryTitle", u"Ungespeicherte Änderungen wiederherstellen"},
    {u"Recovery",
     u"Trevamo wurde zuletzt mit Änderungen beendet, die nicht gespeichert waren. Sollen die ungespeicherten "
     u"Änderungen vom {replace} wiederhergestellt werden? Sie sind danach geladen, aber noch nicht gespeichert."},
    {u"Restore", u"Wiederherstellen"},
    {u"Discard", u"Verwerfen"},
    {u"ForeignLockTitle", u"Ordner von einem anderen Computer gesperrt"},
    {u"ForeignLock",
     u"Trevamo auf dem Computer „{replace}“ hat diesen Ordner gesperrt (seit {replace2}). Läuft Trevamo dort noch, "
     u"würden sich die beiden Fenster gegenseitig die Änderungen überschreiben. Trotzdem öffnen?"},
    {u"OpenAnyway", u"Trotzdem öffnen"},
    {u"Quit", u"Beenden"},
    {u"ChangedTitle", u"Daten auf der Festplatte geändert"},
    {u"Changed",
     u"Diese Dateien wurden auf der Festplatte geändert, seit Trevamo sie geladen oder gespeichert hat, wahrscheinlich "
     u"auf einem anderen Computer über ein Synchronisationsprogramm, und du hast sie auch hier geändert: {replace}. "
     u"Lade die andere Version, um die Dateien so zu sehen, wie sie auf der Festplatte sind (deine Änderungen bleiben "
     u"in Konfliktkopien daneben erhalten), behalte diese Version, um deine darüber zu speichern (die Version auf der "
     u"Festplatte bleibt als Konfliktkopie erhalten), oder brich ab, um beim nächsten Speichern zu entscheiden."},
    {u"LoadOther", u"Andere Version laden"},
    {u"KeepThis", u"Diese Version behalten"},
    {u"ChangedLoaded",
     u"{replace} wurde auf der Festplatte geändert, wahrscheinlich auf einem anderen Computer über ein "
     u"Synchronisationsprogramm. Hier war darin nichts ungespeichert, deshalb zeigt Trevamo jetzt den "
     u"Stand der Festplatte."},
    {u"KeptMine", u"Deine nicht gespeicherten Änderungen sind in {replace} erhalten. Trevamo zeigt jetzt die Version "
                  u"der Festplatte."},
    {u"KeptOther", u"Die Version der Festplatte ist in {replace} erhalten; beim Speichern ersetzt diese Version sie."},
    {u"ConflictsTitle", u"Konfliktkopien im Datenordner"},
    {u"Conflicts",
     u"Im Datenordner liegen Konfliktkopien: {replace}. Jede enthält eine andere Version der Datei, nach der sie "
     u"benannt ist, entstanden als dieselbe Datei auf zwei Computern geändert wurde (oder von Trevamo aufbewahrt). "
     u"Nichts führt sie von selbst zusammen: Übernimm aus einer Kopie, was du brauchst, speichere und lösche die "
     u"Kopie; oder schließe Trevamo und setze die Kopie an die Stelle ihrer Datei, um sie zu verwenden."},
    {u"_GROUP_", u"Calendar"},
    {u"Week", u". Woche"},
    {u"_GROUP_", u"Exercise"},
    {u"ExerciseTitle", u"Übungen bearbeiten"},
    {u"Name", u"Name:"},
    {u"Count", u"Anzahl:"},
    {u"Divider", u"x"},
    {u"Descr", u"Beschreibung:"},
    {u"New", u"Neu"},
    {u"_GROUP_", u"Stat"},
    {u"TabTitle", u"Statistiken"},
    {u"AllWeeks", u"Wochen insgesamt"},
    {u"WithTraining", u"- mit Training"},
    {u"IntensiveTraining", u"- mit intensivem Training"},
    {u"ExtremeTraining", u"- mit extremen Training"},
    {u"AllExercises", u"Übungen insgesamt"},
    {u"Reps", u"Wiederholungen"},
    {u"Rounds", u"Sätze"},
    {u"RestDays", u"Ruhetage"},
    {u"_GROUP_", u"Start"},
    {u"Notes", u"Notizen:"},
    {u"Diary", u"Tagebucheintrag:"},
    {u"Plan", u"Trainingsplan:"},
    {u"Plan2", u"Bearbeitungsmodus beenden"},
    {u"Profile", u"Profil:"},
    {u"Profile2", u"Speichern"},
    {u"Tooltip", u"Dein Bild: {replace}. Um ein anderes zu wählen, bearbeite dein Profil und klicke auf das Bild."},
    {u"AvatarTitle", u"Ein Bild für dein Profil wählen"},
    {u"AvatarFilter", u"Bilder (*.png *.jpg *.jpeg)"},
    {u"_GROUP_", u"Options"},
    {u"Language", u"Sprache:"},
    {u"Color", u"Farbe:"},
    {u"Reset1", u"Alle Daten löschen(Zurücksetzen)"},
    {u"Reset2", u"Sind Sie sicher?"},
    {u"Reset3", u"Wirklich Alles löschen?"},
    {u"Reset4", u"Alles gelöscht!"},
    {u"BackupEvery", u"Backup alle"},
    {u"Storages", u"Speicherungen"},
    {u"ErasedTitle", u"Alle Daten gelöscht"},
    {u"Erased", u"Die Daten sind nur im Programm gelöscht; die Dateien bleiben, wie sie sind, bis Sie speichern. Das "
                u"erste Speichern kopiert sie vorher nach {replace}, von wo Sie sie zurückholen können."},
    {u"LanguageNote", u"Gilt ab dem nächsten Start."},
    {u"DataFolder", u"Datenordner:"},
    {u"ChangeFolder", u"Ändern…"},
    {u"BackupFolder", u"Sicherungen:"},
    {u"BackupsKept", u"Behalte"},
    {u"BackupsKeptUnit", u"tägliche Sicherungen (0 = keine)"},
    {u"DataFolderTitle", u"Datenordner wählen"},
    {u"BackupFolderTitle", u"Ordner für tägliche Sicherungen wählen"},
    {u"FolderInside", u"{replace} liegt im verwendeten Datenordner ({replace2}). Bitte wähle einen Ordner außerhalb."},
    {u"SaveFirst", u"Deine Änderungen werden im bisherigen Datenordner gespeichert, bevor Trevamo zu einem anderen "
                   u"wechselt."},
    {u"SaveAndSwitch", u"Speichern und wechseln"},
    {u"HoldsDataTitle", u"Der Ordner enthält ein Tagebuch"},
    {u"HoldsData", u"{replace} enthält bereits ein Trainingstagebuch. Das Tagebuch dort verwenden (das in {replace2} "
                   u"bleibt, wie es ist) oder es durch dieses ersetzen (die Dateien dort werden vorher unter "
                   u"saved/backups/ aufbewahrt)?"},
    {u"UseThere", u"Tagebuch dort verwenden"},
    {u"ReplaceThere", u"Durch dieses ersetzen"},
    {u"Switched", u"Trevamo bewahrt deine Daten jetzt in {replace} auf, auch bei den nächsten Starts. {replace2} "
                  u"bleibt, wie es war."},
    {u"_GROUP_", u"Info"},
    {u"Readme", u"Liesmich:"},
    {u"Version", u"Version:"},
    {u"Author", u"Urheber:"},
    {u"Mail", u"E-Mail:"},
    {u"Skype", u"Skype:"},
    {u"ICQ", u"ICQ:"},
    {u"Updates1", u"Nach Updates suchen"},
    {u"Updates2", u"Version ist aktuell!"},
    {u"Updates3", u"Keine Serververbindungen."},
    {u"Updates4", u"Updates sind Verfügbar"},
    {u"Updates5", u"Füge folgenden Link in den Browser ein!"},
    {u"Updates6", u"Suche nach Updates…"},
    {u"_GROUP_", u"Zurir"},
    {u"Greeting", u"Hallo {replace} Mein Name ist Zurir und ich bin ab heute dein neuer Trainer. Wie heißt du "
                  u"eigentlich? Ergänze bitte dein Profil. Ich habe dir den 'Link' rechts oben rot markiert!"},
    {u"Balls1", u"Ich reiße dir die Eier raus! "},
    {u"Balls2", u"Du rasierst mir die Eier! "},
    {u"Balls3", u"Na warte! "},
    {u"Hi1", u"Hallo"},
    {u"Hi2", u"Servus"},
    {u"Hi3", u"Moin"},
    {u"Hi4", u"Hi"},
    {u"Hi5", u"Hey"},
    {u"AlreadyTrained", u"Gut, du hast heute schon trainiert!"},
    {u"YesterdayTrained", u"Du hast gestern trainiert! "},
    {u"LastTrained", u"Du hast zuletzt vor {replace} Tagen trainiert. "},
    {u"LongTrained", u"Du hast {replace} Tage nicht mehr trainiert! "},
    {u"NoPlanTomorrow", u"Du hast morgen noch nichts vor. "},
    {u"SmallPlan", u"Kein Wunder, in deinem Trainingsplan steht ja auch kaum etwas. "},
    {u"SmallPlan2", u"Und du hast in deinem Traingsplan nur wenige Tage belegt!"},
    {u"Relax", u"Entspann einfach mal einen Tag, denn die Muskeln wachsen in den Pausen! "},
    {u"FollowingExercises", u"Du musst morgen folgende Übungen machen: {replace}. Keine Ausreden!"},
    {u"Tutorial1",
     u"Du heißt also {replace}. Der Name hört sich irgendwie lustig an, deine Eltern hatten damals wohl nicht viel "
     u"Zeit. Egal, trage nun bitte deine Trainingseinheiten ein.{replace2}+ = neue Übung {replace2} x = Löschen"},
    {u"Tutorial2", u"Alles Klar, jetzt weißt du wie man Übungen bearbeitet, hinzufügt und löscht. Als nächstes trägst "
                   u"du deine Übungen in den Kalender ein. Einfach Übung auswählen und auf + drücken."},
    {u"Tutorial3", u"Du machst das ganz gut, zumindestens für jemanden der {replace} heißt. Jetzt kommen wir zum "
                   u"Tagebucheintrag, hier kannst du notieren was du am jewiligen Tag gemacht hast."},
    {u"Tutorial4",
     u"Das war Anfängerglück. Als nächstes erstellst du dir einen Trainingsplan, du änderst den Trainingsplan auch "
     u"über den Kalender, du musst nur den Bearbeitungsmodus aktivieren indem du auf Trainingsplan drückst."},
    {u"Tutorial5", u"Tipp: Du bekommst jeden Tag deinen Plan für den aktuellen Tag angezeigt, wenn du einen "
                   u"Doppelklick auf die jeweilige Übung machst, wird diese Automatisch in den Kalender aufgenommen."},
    {u"Tutorial6", u"Ich glaube das hätte auch jeder Vollidiot geschafft. Das wichtigste kannst du nun, rechts unten "
                   u"ist eine Diskette, wenn du darauf klickst, speicherst du ALLES ab. Nun fang an zu trainieren, ich "
                   u"werde mich immer mal melden."},
    {u"_GROUP_", u"Extra"},
    {u"Start", u"Start"},
    {u"Review", u"Rückblick"},
    {u"Options", u"Optionen"},
    {u"Info", u"Info"},
    {u"Progress", u"Fortschritt"},
    {u"_GROUP_", u"Progress"},
    {u"Days", u"Trainingstage pro Woche"},
    {u"Sets", u"Sätze pro Woche"},
    {u"Reps", u"Wiederholungen pro Woche"},
    {u"Distance", u"Kilometer pro Woche"},
    {u"AllExercises", u"Alle Übungen"},
    {u"Weeks", u"Woche ab Montag"},
    {u"Average", u"Woche ab Montag, je Balken das Mittel aus {replace} Wochen"},
    {u"DateFormat", u"dd.MM.yyyy"},
    {u"Export", u"Gesamten Verlauf als CSV-Datei exportieren"},
    {u"ExportTitle", u"Verlauf exportieren"},
    {u"FileFilter", u"CSV-Dateien (*.csv)"},
    {u"FileName", u"trevamo-verlauf"},
    {u"Exported", u"Der Verlauf wurde nach {replace} exportiert."},
    {u"_GROUP_", u"Days"},
    {u"Monday", u"Montag"},
    {u"Tuesday", u"Dienstag"},
    {u"Wednesday", u"Mittwoch"},
    {u"Thursday", u"Donnerstag"},
    {u"Friday", u"Freitag"},
    {u"Saturday", u"Samstag"},
    {u"Sunday", u"Sonntag"},
    {u"_GROUP_", u"Profile"},
    {u"Name", u"Dein Name"},
    {u"Motto", u"Dein Motto"},
    {u"_END_", u""},
};

// The span includes the "_END_" pair, and FillFromBuiltInTexts stops reading there, so pairs added
// after it would never load. For example, GetText(u"Zurir", u"hi2") returns "Servus".
// GetText(u"Zurir", u"LastTrained") passed through FillPlaceholders with "3" gives "Du hast
// zuletzt vor 3 Tagen trainiert. ".
const std::span<const TextPair> BuiltInTexts = Pairs;
