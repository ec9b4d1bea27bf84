<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>%1 konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>Die Zeitzone, der die Uhr folgt, und wie weit sie der Ortszeit voraus ist oder hinterherhinkt</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>Über Velmora…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>Helle Ziffern</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>Dunkle Ziffern</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>Velmora beenden</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Kein Benachrichtigungsfeld gefunden; die Symbole erscheinen, sobald eines bereitsteht.</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <translation>Nur eine Bezeichnung: Die Uhr zeigt Ihre Zeitdifferenz von %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Folgt %1 nicht mehr: Die Uhr zeigt die Ortszeit</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Folgt %1 nicht mehr: Die Uhr zeigt Ortszeit %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <translation>Im Benachrichtigungs&amp;feld anzeigen</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 – %2, auf diesem Computer unbekannt</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>Die Zeitzone %1 ist auf diesem Computer nicht bekannt.</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>Geben Sie eine Stadt, ein Land oder eine Zeitzone ein und wählen Sie den Eintrag aus.</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called &quot;%1&quot;.</source>
        <translation>Es gibt keinen Ort mit eigener Zeitzone namens „%1“.</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <translation>%1, morgen</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1, gestern</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1, übermorgen</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1, vorgestern</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <translation>&amp;Tag anzeigen, wenn er abweicht</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>time, date</comment>
        <extracomment>What a screen reader says for the tray icons: %1 the time, %2 the date.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>What a screen reader says for the tray icons: %1 the zone&apos;s name, %2 the time, %3 the date.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>What a tray icon shows: the hour digits.</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>am/pm</source>
        <extracomment>What a tray icon shows: &quot;am&quot; or &quot;pm&quot;.</extracomment>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>zone, icon</comment>
        <extracomment>A tray icon&apos;s name: %1 the zone&apos;s name, %2 what the icon shows.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>What a tray icon shows: &quot;+1&quot; or &quot;-1&quot;, the zone&apos;s date against the local one.</extracomment>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1: Zeitzone %2 ist hier unbekannt</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <translation>%1 %2, vorgestern</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2, gestern</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2, morgen</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2, übermorgen</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 Std.</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <translation>%1%2 Std. %3 Min.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SecondZone</name>
    <message>
        <source>Follows %1 — now %2 h ahead</source>
        <translation>Folgt %1 – zurzeit %2 Std. voraus</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Folgt %1 – zurzeit %3 Min. voraus</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Folgt %1 – zurzeit %2 Std. %3 Min. voraus</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <translation>Folgt %1 – zurzeit %2 Std. zurück</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Folgt %1 – zurzeit %3 Min. zurück</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Folgt %1 – zurzeit %2 Std. %3 Min. zurück</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Folgt %1 – zurzeit gleich mit der Ortszeit</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>Zeitzone %1 ist hier unbekannt – es gelten ganze Stunden</translation>
    </message>
    <message>
        <source>The saved time zone &quot;%1&quot; is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>Die gespeicherte Zeitzone „%1“ ist auf diesem Rechner unbekannt; stattdessen gilt der gespeicherte Stundenunterschied (%2).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>Die weiteren Zonen aus der Einstellungsdatei werden nicht verwendet: Es sind mehr als %1, oder ein Name ist länger als %2 Byte. Sie bleiben unverändert in der Datei.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 verweist auf %2, und das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 verweist auf %2, das es nicht gibt.</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>Die Datei hat nicht das erwartete Format und konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>Die Einstellungsdatei %1 war nicht lesbar. Sie wurde als %2 aufbewahrt, und die Einstellungen stehen jetzt in einer neuen %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>Die Einstellungsdatei %1 ist in Zeile %2 nicht lesbar. Die Zeile bleibt unverändert in der Datei.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>Die Datei %1 ist nicht lesbar oder größer als %2 MB.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>&amp;Zeitunterschied (Stunden):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>Zonen&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <translation>&amp;LED-Ziffern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Über…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>Velmora &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Further zones:</source>
        <translation>&amp;Weitere Zonen:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>O&amp;rt hinzufügen:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;Über Velmora…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TrayNotificationArea</name>
    <message>
        <source>Velmora %1</source>
        <extracomment>The name of one tray icon, for screen readers and for panels that sort icons by name. %1 is the icon&apos;s place from the left (1, 2, 3...). Keep the text in front of %1 the same for every icon and put nothing else before it: panels sort the names alphabetically, and only the number keeps them in reading order.</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1: %2</source>
        <extracomment>The name of one tray icon, for screen readers and for panels that sort icons by name. %1 is the icon&apos;s place from the left (1, 2, 3...), %2 what it shows, such as &quot;Tokyo (Japan), hours&quot;. Keep %1 before %2 and the text in front of %1 the same for every icon: panels sort the names alphabetically, and only the number keeps them in reading order.</extracomment>
        <translation>Velmora %1: %2</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 wird gerade von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>%1 ist größer als 16 MB – zu groß für eine Zonenliste.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Diese Zone liegt %n Stunde hinter der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
            <numerusform>Diese Zone liegt %n Stunden hinter der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Diese Zone liegt %n Stunde vor der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
            <numerusform>Diese Zone liegt %n Stunden vor der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 liegt %n Stunde hinter der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
            <numerusform>%1 liegt %n Stunden hinter der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 liegt %n Stunde vor der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
            <numerusform>%1 liegt %n Stunden vor der hiesigen Normalzeit, die zweite Zone darf aber höchstens 12 Stunden davon abweichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>Der mit dieser Zone gespeicherte Unterschied liegt außerhalb von -12 bis 12 Stunden und kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>Der mit %1 gespeicherte Unterschied liegt außerhalb von -12 bis 12 Stunden und kann nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the list of cities (libgeonames) could not be loaded. Countries and time zones can still be found.</source>
        <translation>Ortsdaten fehlen: Die Städteliste (libgeonames) konnte nicht geladen werden. Länder und Zeitzonen lassen sich weiterhin finden.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no countries and no times can be shown.</source>
        <translation>Ortsdaten fehlen: Der Zeitzonenordner %1 konnte nicht gelesen werden, daher lassen sich keine Länder und keine Uhrzeiten anzeigen.</translation>
    </message>
</context>
</TS>
