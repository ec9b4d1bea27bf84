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
    <message>
        <source>Velmora Version %1</source>
        <extracomment>The About box's version line; %1 is the version number (1.1).</extracomment>
        <translation>Velmora Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder neuer</translation>
    </message>
    <message>
        <source>&amp;License…</source>
        <translation>&amp;Lizenz…</translation>
    </message>
    <message>
        <source>Place names: GeoNames (CC BY 4.0)</source>
        <translation>Ortsnamen: GeoNames (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>AtCommand</name>
    <message>
        <source>%1: cannot read the time "%2"; write now, HH:MM (24-hour), H[:MM]am or H[:MM]pm, or YYYY-MM-DD HH:MM.
</source>
        <extracomment>The forms stay as they are: the program reads only these.</extracomment>
        <translation>%1: Die Zeitangabe „%2“ ist nicht lesbar; schreiben Sie now, HH:MM (24 Stunden), H[:MM]am oder H[:MM]pm oder YYYY-MM-DD HH:MM.
</translation>
    </message>
    <message>
        <source>%1: no place or time zone matches "%2".
</source>
        <translation>%1: Kein Ort und keine Zeitzone passt zu „%2“.
</translation>
    </message>
    <message>
        <source>%1: that time is beyond what the zone's rules cover.
</source>
        <translation>%1: Diese Zeit liegt außerhalb dessen, was die Regeln der Zeitzone abdecken.
</translation>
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
    <name>CAboutDlg</name>
    <message>
        <source>The license text is not installed. It can be read at %1.</source>
        <translation>Der Lizenztext ist nicht installiert. Sie finden ihn unter %1.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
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
        <source>Label only: the clock shows your difference of %1</source>
        <extracomment>The zone box holds a text that names no place: it only labels the icons, which keep the whole-hour difference %1 (+3 h) from the user's own time.</extracomment>
        <translation>Nur eine Bezeichnung: Die Uhr zeigt Ihren Zeitunterschied von %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Folgt %1 nicht mehr: Die Uhr zeigt die Ortszeit</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Folgt %1 nicht mehr: Die Uhr zeigt die Ortszeit %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <extracomment>A submenu of the tray icons' menu listing every zone: the one checked is the one the icons show.</extracomment>
        <translation>Im Benachrichtigungs&amp;feld anzeigen</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>%1 says which zone the clock follows; its date there is tomorrow (the user's today is today).</extracomment>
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
        <extracomment>Adds an icon reading +1 or −1 while the zone's date is not the user's.</extracomment>
        <translation>&amp;Tag anzeigen, wenn er abweicht</translation>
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
        <extracomment>What a tray icon shows: "am" or "pm".</extracomment>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>zone, icon</comment>
        <extracomment>A tray icon's name: %1 the zone's name, %2 what the icon shows.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>What a tray icon shows: "+1" or "-1", the zone's date against the local one.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's next.</extracomment>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's last.</extracomment>
        <translation>gestern</translation>
    </message>
    <message>
        <source>the day after tomorrow</source>
        <translation>übermorgen</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>vorgestern</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>icon, value</comment>
        <extracomment>What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"), %2 what it shows ("10").</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plan a time…</source>
        <translation>Zeit planen…</translation>
    </message>
    <message>
        <source>GNOME shows no tray icons by itself: install the AppIndicator extension (the package gnome-shell-extension-appindicator on Debian and Ubuntu, "AppIndicator and KStatusNotifierItem Support" elsewhere) and switch it on; the icons appear as soon as it runs.</source>
        <extracomment>Shown on GNOME, which has no tray of its own. Keep the package's name; the extension's name in quotes is as the GNOME extensions site lists it.</extracomment>
        <translation>GNOME zeigt von sich aus keine Symbole im Benachrichtigungsfeld: Installieren Sie die AppIndicator-Erweiterung (unter Debian und Ubuntu das Paket gnome-shell-extension-appindicator, anderswo „AppIndicator and KStatusNotifierItem Support“) und schalten Sie sie ein; die Symbole erscheinen, sobald sie läuft.</translation>
    </message>
    <message>
        <source>No system tray was found: add a bar with a tray, such as waybar with its "tray" module; the icons appear as soon as it runs.</source>
        <extracomment>Shown on sway and similar Wayland desktops. Keep waybar and "tray" as they are.</extracomment>
        <translation>Es wurde kein Benachrichtigungsfeld gefunden: Fügen Sie eine Leiste mit Benachrichtigungsfeld hinzu, etwa waybar mit seinem Modul „tray“; die Symbole erscheinen, sobald sie läuft.</translation>
    </message>
    <message>
        <source>No system tray was found: add tray_output to the bar block of your i3 configuration; the icons appear as soon as i3bar shows a tray.</source>
        <extracomment>Shown on i3. Keep tray_output, bar and i3bar as they are.</extracomment>
        <translation>Es wurde kein Benachrichtigungsfeld gefunden: Fügen Sie tray_output in den bar-Block Ihrer i3-Konfiguration ein; die Symbole erscheinen, sobald i3bar ein Benachrichtigungsfeld zeigt.</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Hier</translation>
    </message>
</context>
<context>
    <name>ClockChangeLines</name>
    <message numerus="yes">
        <source>%Ln h</source>
        <comment>hours</comment>
        <extracomment>Hours of a clock change or a time difference, abbreviated: "1 h", "8 h".</extracomment>
        <translation>
            <numerusform>%Ln h</numerusform>
            <numerusform>%Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes</comment>
        <extracomment>Minutes of a clock change or a time difference, abbreviated: "30 min".</extracomment>
        <translation>
            <numerusform>%Ln min</numerusform>
            <numerusform>%Ln min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <extracomment>Hours and minutes together: "10 h 30 min".</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: clocks go forward %2 on %3</source>
        <extracomment>A coming change of a zone's clocks in the tooltip: %1 the zone, %2 how much ("1 h"), %3 the date in the user's long date format.</extracomment>
        <translation>%1: Die Uhren werden am %3 um %2 vorgestellt</translation>
    </message>
    <message>
        <source>%1: clocks go back %2 on %3</source>
        <translation>%1: Die Uhren werden am %3 um %2 zurückgestellt</translation>
    </message>
    <message>
        <source>then the same time as here</source>
        <extracomment>After a clock change: how the zone then stands against the user's own time.</extracomment>
        <translation>danach dieselbe Zeit wie hier</translation>
    </message>
    <message>
        <source>then %1 ahead of here</source>
        <translation>danach %1 später als hier</translation>
    </message>
    <message>
        <source>then %1 behind here</source>
        <translation>danach %1 früher als hier</translation>
    </message>
    <message>
        <source>then the same time as %1</source>
        <extracomment>After a clock change of the user's own time: how it then stands against the zone the tray shows, named by the last marker.</extracomment>
        <translation>danach dieselbe Zeit wie %1</translation>
    </message>
    <message>
        <source>then %1 ahead of %2</source>
        <translation>danach %1 später als %2</translation>
    </message>
    <message>
        <source>then %1 behind %2</source>
        <translation>danach %1 früher als %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>change; then</comment>
        <extracomment>A clock change, then how the zone stands after it.</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) %1 Korvanel</source>
        <extracomment>The GNU programs' copyright line; "(C)" may become "©".</extracomment>
        <translation>Copyright © %1 Korvanel</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>The GNU programs' licence lines, worded as GNU's own translations of them in your language; keep the address as it is.</extracomment>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder höher &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie können sie ändern und weitergeben.
Es gibt keinerlei Garantien, soweit wie es das Gesetz erlaubt.</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version | --find-zone TEXT]</source>
        <extracomment>%1 is the program's name. Keep the options as they are; TEXT is what --find-zone looks for, and may be translated (as below).</extracomment>
        <translation>Aufruf: %1 [--help | --version | --find-zone TEXT]</translation>
    </message>
    <message>
        <source>Shows the time of a second time zone in the system tray. A double-click
on the clock opens its settings; other arguments are ignored.

--find-zone TEXT  prints up to 10 places, zones.dat entries, countries and
                  time zones matching TEXT, best first: the name, the tz
                  name and the time there, tab-separated; exit status 1
                  when nothing matches.
</source>
        <extracomment>--help. Lines of at most 80 characters; keep the option as it is and the tz name (such as Asia/Tokyo) untranslated.</extracomment>
        <translation>Zeigt die Uhrzeit einer zweiten Zeitzone im Benachrichtigungsfeld. Ein
Doppelklick auf die Uhr öffnet ihre Einstellungen; andere Argumente werden
ignoriert.

--find-zone TEXT  gibt bis zu 10 Orte, Einträge aus zones.dat, Länder und
                  Zeitzonen aus, die zu TEXT passen, die besten zuerst: den Namen,
                  den tz-Namen und die Uhrzeit dort, durch Tabulatoren getrennt;
                  Rückgabewert 1, wenn nichts passt.
</translation>
    </message>
    <message>
        <source>Settings: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME defaults to ~/.config)
Zone list: zones.dat in the working folder, else in velmora/ of
$XDG_DATA_HOME (~/.local/share) or of each $XDG_DATA_DIRS folder
(/usr/local/share:/usr/share), where the package installs it.</source>
        <extracomment>--help. %1 is the settings file's name. Keep the variables, the paths and zones.dat as they are.</extracomment>
        <translation>Einstellungen: $XDG_CONFIG_HOME/Korvanel/%1.conf (ohne XDG_CONFIG_HOME: ~/.config)
Zonenliste: zones.dat im Arbeitsordner, sonst in velmora/ unter
$XDG_DATA_HOME (~/.local/share) oder unter jedem Ordner von $XDG_DATA_DIRS
(/usr/local/share:/usr/share), wohin das Paket sie installiert.</translation>
    </message>
    <message>
        <source>--find-zone needs a text to look for.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep the option as it is.</extracomment>
        <translation>--find-zone braucht einen Text, nach dem gesucht wird.</translation>
    </message>
    <message>
        <source>no display could be opened (%1, %2); start it in a desktop session.</source>
        <extracomment>An error on the command line, after "velmora: ". %1 and %2 describe the variables DISPLAY and WAYLAND_DISPLAY.</extracomment>
        <translation>Es konnte keine Anzeige geöffnet werden (%1, %2); starten Sie das Programm in einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of an environment variable, such as DISPLAY.</extracomment>
        <translation>%1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>only %1 files may be open at once (ulimit -n), and the clock needs %2.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep "ulimit -n" as it is.</extracomment>
        <translation>Es dürfen nur %1 Dateien gleichzeitig offen sein (ulimit -n), die Uhr braucht %2.</translation>
    </message>
    <message>
        <source>the address space is limited to %1 MiB (ulimit -v), and the clock needs %2 MiB.</source>
        <extracomment>An error on the command line, after "velmora: ". MiB: mebibytes; keep "ulimit -v" as it is.</extracomment>
        <translation>Der Adressraum ist auf %1 MiB begrenzt (ulimit -v), die Uhr braucht %2 MiB.</translation>
    </message>
    <message>
        <source>  or:  %1 --at WHEN [--in PLACE]
  or:  %1 --plan</source>
        <extracomment>--help's further usage lines; %1 is the program's name. Keep the options as they are; WHEN and PLACE may be translated (as below).</extracomment>
        <translation>  oder: %1 --at ZEIT [--in ORT]
  oder: %1 --plan</translation>
    </message>
    <message>
        <source>--at WHEN         prints every kept zone's date and time at WHEN, which is
                  now, HH:MM (24-hour), H[:MM]am, H[:MM]pm or YYYY-MM-DD HH:MM,
                  in PLACE (as --find-zone finds it, or a tz name) with --in,
                  else in local time: one line a zone, tab-separated;
                  exit status 1 when PLACE is not found, 2 when WHEN
                  cannot be read.
--plan            shows the planner: the kept zones at a time of your
                  choosing; a running clock shows it, else the clock starts
                  with it.
</source>
        <extracomment>--help, after --find-zone. Lines of at most 80 characters; keep the options and the forms of WHEN (now, HH:MM, am, pm …) as they are.</extracomment>
        <translation>--at ZEIT         gibt Datum und Uhrzeit aller Zonen der Uhr zu ZEIT aus;
                  ZEIT ist now, HH:MM (24 Stunden), H[:MM]am, H[:MM]pm oder
                  YYYY-MM-DD HH:MM, mit --in in ORT (wie --find-zone ihn findet,
                  oder ein tz-Name), sonst in der Ortszeit: eine Zeile je Zone,
                  durch Tabulatoren getrennt; Rückgabewert 1, wenn ORT nicht
                  gefunden wird, 2, wenn ZEIT nicht lesbar ist.
--plan            öffnet den Zeitplaner: die Zonen der Uhr zu einer Zeit Ihrer
                  Wahl; eine laufende Uhr zeigt ihn, sonst startet die Uhr mit
                  ihm.
</translation>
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
        <extracomment>A further zone's line in the tooltip: %1 its name, %2 the time there; the day words say its date seen from the user's today.</extracomment>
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
    <name>LocaleFormats</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>The tray icons' tooltip: %1 the zone's name, %2 its date and time.</extracomment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>MoreZonesEditor</name>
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
        <extracomment>Moves the chosen further zone up the list.</extracomment>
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
    <message>
        <source>%1 — %2</source>
        <extracomment>A line of the further zones' list: %1 the place's name, %2 its tz name (Asia/Tokyo).</extracomment>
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
        <source>No place with a time zone of its own is called "%1".</source>
        <translation>Es gibt keinen Ort mit eigener Zeitzone namens „%1“.</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the place index %1 is missing or damaged. Only the zones of the list and the time zone names can be found.</source>
        <translation>Ortsdaten fehlen: Der Ortsindex %1 fehlt oder ist beschädigt. Nur die Zonen der Liste und die Namen der Zeitzonen lassen sich finden.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no times can be shown.</source>
        <translation>Ortsdaten fehlen: Der Zeitzonenordner %1 konnte nicht gelesen werden, daher lassen sich keine Uhrzeiten anzeigen.</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours (h: hours).</extracomment>
        <translation>%1%2 Std.</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours, %3 the minutes.</extracomment>
        <translation>%1%2 Std. %3 Min.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (near match)</source>
        <comment>A suggestion found by a name a typo or two away from the typed text</comment>
        <translation>%1 (ähnlicher Name)</translation>
    </message>
</context>
<context>
    <name>PlannerDlg</name>
    <message>
        <source>Plan a Time</source>
        <translation>Zeit planen</translation>
    </message>
    <message>
        <source>Choose a time on the strip, or type one into a zone's field.</source>
        <translation>Wählen Sie eine Zeit auf der Leiste oder tippen Sie eine in das Feld einer Zone ein.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Left and Right move a quarter hour, with Shift an hour; Page Up and Page Down a day; Home goes back to now.</source>
        <translation>Links und Rechts: eine Viertelstunde, mit Umschalt eine Stunde; Bild auf und Bild ab: ein Tag; Pos1: zurück zu jetzt.</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>&amp;Arbeitszeit:</translation>
    </message>
    <message>
        <source>Two hours with a dash, such as 9-17</source>
        <translation>Zwei Stunden mit Bindestrich, etwa 9-17</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Jetzt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Typed before a time in the planner ("today 9"), lower case; more than one with "|".</extracomment>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>Typed before a time in the planner ("tomorrow 9"), lower case; more than one with "|".</extracomment>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>Typed before a time in the planner ("yesterday 9"), lower case; more than one with "|".</extracomment>
        <translation>gestern</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Here (%1)</source>
        <translation>Hier (%1)</translation>
    </message>
    <message>
        <source>Local time %1 h</source>
        <extracomment>A tray zone kept as a plain difference from local time: "Local time +3 h".</extracomment>
        <translation>Ortszeit %1 h</translation>
    </message>
    <message>
        <source>Type a time there, such as 9, 9:30, 9pm, 21:00 or tomorrow 9</source>
        <translation>Tippen Sie hier eine Zeit ein, etwa 9, 9:30, 9pm, 21:00 oder morgen 9</translation>
    </message>
    <message>
        <source>The planner looks one week back and one week ahead.</source>
        <translation>Der Planer reicht eine Woche zurück und eine Woche voraus.</translation>
    </message>
    <message>
        <source>same time</source>
        <translation>gleiche Zeit</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <translation>%1 h voraus</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h zurück</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min voraus</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min zurück</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A planner row as a screen reader says it: the zone, its date and time, how far ahead.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>"%1" is not a time the planner can read; write one such as 9, 9:30, 9pm, 21:00 or tomorrow 9.</source>
        <translation>„%1“ ist keine Zeit, die der Planer lesen kann; schreiben Sie etwa 9, 9:30, 9pm, 21:00 oder morgen 9.</translation>
    </message>
    <message>
        <source>Write the working hours as two hours with a dash, such as 9-17.</source>
        <translation>Schreiben Sie die Arbeitszeit als zwei Stunden mit Bindestrich, etwa 9-17.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>clocks go forward %1 on %2</source>
        <translation>die Uhren werden am %2 um %1 vorgestellt</translation>
    </message>
    <message>
        <source>clocks go back %1 on %2</source>
        <translation>die Uhren werden am %2 um %1 zurückgestellt</translation>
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
        <extracomment>The settings window's line under the buttons: %1 the tz name the clock follows (Asia/Tokyo), %2 hours and %3 minutes ahead of the user's own (local) time; h: hours.</extracomment>
        <translation>Folgt %1 – zurzeit %2 Std. vor der Ortszeit</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Folgt %1 – zurzeit %3 Min. vor der Ortszeit</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Folgt %1 – zurzeit %2 Std. %3 Min. vor der Ortszeit</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <extracomment>As above, behind the user's own time.</extracomment>
        <translation>Folgt %1 – zurzeit %2 Std. hinter der Ortszeit</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Folgt %1 – zurzeit %3 Min. hinter der Ortszeit</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Folgt %1 – zurzeit %2 Std. %3 Min. hinter der Ortszeit</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Folgt %1 – entspricht zurzeit der Ortszeit</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>Zeitzone %1 ist hier unbekannt – es gelten ganze Stunden</translation>
    </message>
    <message>
        <source>The saved time zone "%1" is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>Die gespeicherte Zeitzone „%1“ ist auf diesem Computer unbekannt; stattdessen gilt der gespeicherte Zeitunterschied (%2).</translation>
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
        <translation>%1 verweist auf %2, aber das gibt es nicht.</translation>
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
        <extracomment>The shape of the tray's digits: drawn with a font (as against LED shaped).</extracomment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <extracomment>The shape of the tray's digits: seven-segment digits, as on an LED display.</extracomment>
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
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>Die Zeitzone, der die Uhr folgt, und wie weit sie der Ortszeit voraus ist oder hinterherhinkt</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Kein Benachrichtigungsfeld gefunden; die Symbole erscheinen, sobald eines bereitsteht.</translation>
    </message>
    <message>
        <source>Pla&amp;n a time…</source>
        <extracomment>Opens the planner: the zones' times at a moment the user picks.</extracomment>
        <translation>Zeit &amp;planen…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <extracomment>What a screen reader says for the list of places dropped down under the zone box.</extracomment>
        <translation>Vorschläge</translation>
    </message>
</context>
<context>
    <name>TrayNotificationArea</name>
    <message>
        <source>Velmora %1</source>
        <extracomment>The name of one tray icon, for screen readers and for panels that sort icons by name. %1 is the icon's place from the left (1, 2, 3...). Keep the text in front of %1 the same for every icon and put nothing else before it: panels sort the names alphabetically, and only the number keeps them in reading order.</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1: %2</source>
        <extracomment>The name of one tray icon, for screen readers and for panels that sort icons by name. %1 is the icon's place from the left (1, 2, 3...), %2 what it shows, such as "Tokyo (Japan), hours". Keep %1 before %2 and the text in front of %1 the same for every icon: panels sort the names alphabetically, and only the number keeps them in reading order.</extracomment>
        <translation>Velmora %1: %2</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;Über Velmora…</translation>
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
        <translation>Der mit dieser Zone gespeicherte Zeitunterschied liegt außerhalb von -12 bis 12 Stunden und kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>Der mit %1 gespeicherte Zeitunterschied liegt außerhalb von -12 bis 12 Stunden und kann nicht verwendet werden.</translation>
    </message>
</context>
</TS>
