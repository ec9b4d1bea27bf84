<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>The About box's version line; %1 is the version number (1.1).</extracomment>
        <translation>Velmora versione %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libero con licenza GNU GPL, versione 3 o successiva</translation>
    </message>
    <message>
        <source>&amp;License…</source>
        <translation>&amp;Licenza…</translation>
    </message>
    <message>
        <source>Place names: GeoNames (CC BY 4.0)</source>
        <translation>Nomi dei luoghi: GeoNames (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>AtCommand</name>
    <message>
        <source>%1: cannot read the time "%2"; write now, HH:MM (24-hour), H[:MM]am or H[:MM]pm, or YYYY-MM-DD HH:MM.
</source>
        <extracomment>The forms stay as they are: the program reads only these.</extracomment>
        <translation>%1: impossibile leggere l’ora «%2»; scrivi now, HH:MM (24 ore), H[:MM]am o H[:MM]pm, oppure YYYY-MM-DD HH:MM.
</translation>
    </message>
    <message>
        <source>%1: no place or time zone matches "%2".
</source>
        <translation>%1: nessun luogo o fuso orario corrisponde a «%2».
</translation>
    </message>
    <message>
        <source>%1: that time is beyond what the zone's rules cover.
</source>
        <translation>%1: quell’ora è oltre ciò che coprono le regole del fuso orario.
</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Impossibile rimuovere %1: %2.</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>Avvia all’&amp;accesso</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>The license text is not installed. It can be read at %1.</source>
        <translation>Il testo della licenza non è installato. Si può leggere all’indirizzo %1.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>Informazioni su Velmora…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>Cifre chiare</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>Cifre scure</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>Esci da Velmora</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <extracomment>The zone box holds a text that names no place: it only labels the icons, which keep the whole-hour difference %1 (+3 h) from the user's own time.</extracomment>
        <translation>Solo un’etichetta: l’orologio mostra la tua differenza di %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Non segue più %1: l’orologio mostra l’ora locale</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Non segue più %1: l’orologio mostra l’ora locale %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <extracomment>A submenu of the tray icons' menu listing every zone: the one checked is the one the icons show.</extracomment>
        <translation>Mostra nell’area di &amp;notifica</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>%1 says which zone the clock follows; its date there is tomorrow (the user's today is today).</extracomment>
        <translation>%1, domani</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1, ieri</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1, dopodomani</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1, l’altro ieri</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <extracomment>Adds an icon reading +1 or −1 while the zone's date is not the user's.</extracomment>
        <translation>Mostra il &amp;giorno quando è diverso</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>What a tray icon shows: the hour digits.</extracomment>
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>minuti</translation>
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
        <translation>giorno</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's next.</extracomment>
        <translation>domani</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's last.</extracomment>
        <translation>ieri</translation>
    </message>
    <message>
        <source>the day after tomorrow</source>
        <translation>dopodomani</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>l'altro ieri</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>icon, value</comment>
        <extracomment>What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"), %2 what it shows ("10").</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plan a time…</source>
        <translation>Pianifica un orario…</translation>
    </message>
    <message>
        <source>GNOME shows no tray icons by itself: install the AppIndicator extension (the package gnome-shell-extension-appindicator on Debian and Ubuntu, "AppIndicator and KStatusNotifierItem Support" elsewhere) and switch it on; the icons appear as soon as it runs.</source>
        <extracomment>Shown on GNOME, which has no tray of its own. Keep the package's name; the extension's name in quotes is as the GNOME extensions site lists it.</extracomment>
        <translation>GNOME da solo non mostra icone nell’area di notifica: installa l’estensione AppIndicator (il pacchetto gnome-shell-extension-appindicator su Debian e Ubuntu, «AppIndicator and KStatusNotifierItem Support» altrove) e attivala; le icone compaiono non appena è in funzione.</translation>
    </message>
    <message>
        <source>No system tray was found: add a bar with a tray, such as waybar with its "tray" module; the icons appear as soon as it runs.</source>
        <extracomment>Shown on sway and similar Wayland desktops. Keep waybar and "tray" as they are.</extracomment>
        <translation>Non è stata trovata alcuna area di notifica: aggiungi una barra che ne abbia una, come waybar con il suo modulo «tray»; le icone compaiono non appena è in funzione.</translation>
    </message>
    <message>
        <source>No system tray was found: add tray_output to the bar block of your i3 configuration; the icons appear as soon as i3bar shows a tray.</source>
        <extracomment>Shown on i3. Keep tray_output, bar and i3bar as they are.</extracomment>
        <translation>Non è stata trovata alcuna area di notifica: aggiungi tray_output al blocco bar della configurazione di i3; le icone compaiono non appena i3bar mostra un’area di notifica.</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Qui</translation>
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
        <translation>%1: %3 gli orologi vanno avanti di %2</translation>
    </message>
    <message>
        <source>%1: clocks go back %2 on %3</source>
        <translation>%1: %3 gli orologi vanno indietro di %2</translation>
    </message>
    <message>
        <source>then the same time as here</source>
        <extracomment>After a clock change: how the zone then stands against the user's own time.</extracomment>
        <translation>poi la stessa ora di qui</translation>
    </message>
    <message>
        <source>then %1 ahead of here</source>
        <translation>poi %1 avanti rispetto a qui</translation>
    </message>
    <message>
        <source>then %1 behind here</source>
        <translation>poi %1 indietro rispetto a qui</translation>
    </message>
    <message>
        <source>then the same time as %1</source>
        <extracomment>After a clock change of the user's own time: how it then stands against the zone the tray shows, named by the last marker.</extracomment>
        <translation>poi la stessa ora di %1</translation>
    </message>
    <message>
        <source>then %1 ahead of %2</source>
        <translation>poi %1 avanti rispetto a %2</translation>
    </message>
    <message>
        <source>then %1 behind %2</source>
        <translation>poi %1 indietro rispetto a %2</translation>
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
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successiva &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: sei libero di modificarlo e ridistribuirlo.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version | --find-zone TEXT]</source>
        <extracomment>%1 is the program's name. Keep the options as they are; TEXT is what --find-zone looks for, and may be translated (as below).</extracomment>
        <translation>Uso: %1 [--help | --version | --find-zone TESTO]</translation>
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
        <translation>Mostra l’ora di un secondo fuso orario nell’area di notifica. Un doppio clic
sull’orologio apre le impostazioni; gli altri argomenti vengono ignorati.

--find-zone TESTO mostra fino a 10 luoghi, voci di zones.dat, paesi e fusi
                  orari che corrispondono a TESTO, i migliori per primi: il nome,
                  il nome tz e l’ora del luogo, separati da tabulazioni; stato di
                  uscita 1 se non corrisponde nulla.
</translation>
    </message>
    <message>
        <source>Settings: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME defaults to ~/.config)
Zone list: zones.dat in the working folder, else in velmora/ of
$XDG_DATA_HOME (~/.local/share) or of each $XDG_DATA_DIRS folder
(/usr/local/share:/usr/share), where the package installs it.</source>
        <extracomment>--help. %1 is the settings file's name. Keep the variables, the paths and zones.dat as they are.</extracomment>
        <translation>Impostazioni: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME è ~/.config se non impostata)
Elenco dei fusi: zones.dat nella cartella di lavoro, altrimenti in velmora/ di
$XDG_DATA_HOME (~/.local/share) o di ogni cartella di $XDG_DATA_DIRS
(/usr/local/share:/usr/share), dove lo installa il pacchetto.</translation>
    </message>
    <message>
        <source>--find-zone needs a text to look for.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep the option as it is.</extracomment>
        <translation>--find-zone richiede un testo da cercare.</translation>
    </message>
    <message>
        <source>no display could be opened (%1, %2); start it in a desktop session.</source>
        <extracomment>An error on the command line, after "velmora: ". %1 and %2 describe the variables DISPLAY and WAYLAND_DISPLAY.</extracomment>
        <translation>impossibile aprire uno schermo (%1, %2); avvia il programma in una sessione desktop.</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of an environment variable, such as DISPLAY.</extracomment>
        <translation>%1 non è impostata</translation>
    </message>
    <message>
        <source>only %1 files may be open at once (ulimit -n), and the clock needs %2.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep "ulimit -n" as it is.</extracomment>
        <translation>possono essere aperti solo %1 file alla volta (ulimit -n), e l’orologio ne richiede %2.</translation>
    </message>
    <message>
        <source>the address space is limited to %1 MiB (ulimit -v), and the clock needs %2 MiB.</source>
        <extracomment>An error on the command line, after "velmora: ". MiB: mebibytes; keep "ulimit -v" as it is.</extracomment>
        <translation>lo spazio di indirizzamento è limitato a %1 MiB (ulimit -v), e l’orologio richiede %2 MiB.</translation>
    </message>
    <message>
        <source>  or:  %1 --at WHEN [--in PLACE]
  or:  %1 --plan</source>
        <extracomment>--help's further usage lines; %1 is the program's name. Keep the options as they are; WHEN and PLACE may be translated (as below).</extracomment>
        <translation>  o:    %1 --at QUANDO [--in LUOGO]
  o:    %1 --plan</translation>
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
        <translation>--at QUANDO       mostra data e ora di ogni fuso dell’orologio a QUANDO, che
                  è now, HH:MM (24 ore), H[:MM]am, H[:MM]pm o YYYY-MM-DD HH:MM,
                  in LUOGO con --in (come lo trova --find-zone, o un nome tz),
                  altrimenti nell’ora locale: una riga per fuso, separata da
                  tabulazioni; stato di uscita 1 se LUOGO non si trova, 2 se
                  QUANDO non si può leggere.
--plan            mostra il pianificatore: i fusi dell’orologio all’ora che
                  scegli; un orologio già avviato lo mostra, altrimenti
                  l’orologio si avvia con esso.
</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserisci un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserisci un numero intero compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1: fuso orario %2 sconosciuto qui</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <extracomment>A further zone's line in the tooltip: %1 its name, %2 the time there; the day words say its date seen from the user's today.</extracomment>
        <translation>%1 %2, l’altro ieri</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2, ieri</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2, domani</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2, dopodomani</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altre %1</translation>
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
        <translation>&amp;Altri fusi:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <extracomment>Moves the chosen further zone up the list.</extracomment>
        <translation>Sp&amp;osta su</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>Aggiungi un l&amp;uogo:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aggiu&amp;ngi</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A line of the further zones' list: %1 the place's name, %2 its tz name (Asia/Tokyo).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2, sconosciuto su questo computer</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>Il fuso orario %1 non è noto su questo computer.</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>Digita una città, un paese o un fuso orario, poi sceglilo.</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called "%1".</source>
        <translation>Nessun luogo con un proprio fuso orario si chiama «%1».</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the place index %1 is missing or damaged. Only the zones of the list and the time zone names can be found.</source>
        <translation>Mancano dati sui luoghi: l’indice dei luoghi %1 manca o è danneggiato. Si possono trovare solo le zone dell’elenco e i nomi dei fusi orari.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no times can be shown.</source>
        <translation>Mancano dati sui luoghi: non è stato possibile leggere la cartella dei fusi orari %1, quindi non si possono mostrare gli orari.</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours (h: hours).</extracomment>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours, %3 the minutes.</extracomment>
        <translation>%1%2 h %3 min</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (near match)</source>
        <comment>A suggestion found by a name a typo or two away from the typed text</comment>
        <translation>%1 (nome simile)</translation>
    </message>
</context>
<context>
    <name>PlannerDlg</name>
    <message>
        <source>Plan a Time</source>
        <translation>Pianifica un orario</translation>
    </message>
    <message>
        <source>Choose a time on the strip, or type one into a zone's field.</source>
        <translation>Scegli un orario sulla striscia o scrivilo nel campo di un fuso.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Left and Right move a quarter hour, with Shift an hour; Page Up and Page Down a day; Home goes back to now.</source>
        <translation>Sinistra e Destra spostano di un quarto d’ora, con Maiusc di un’ora; Pag su e Pag giù di un giorno; Inizio torna ad adesso.</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>Orario di &amp;lavoro:</translation>
    </message>
    <message>
        <source>Two hours with a dash, such as 9-17</source>
        <translation>Due ore separate da un trattino, per esempio 9-17</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Adesso</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Typed before a time in the planner ("today 9"), lower case; more than one with "|".</extracomment>
        <translation>oggi</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>Typed before a time in the planner ("tomorrow 9"), lower case; more than one with "|".</extracomment>
        <translation>domani</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>Typed before a time in the planner ("yesterday 9"), lower case; more than one with "|".</extracomment>
        <translation>ieri</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Here (%1)</source>
        <translation>Qui (%1)</translation>
    </message>
    <message>
        <source>Local time %1 h</source>
        <extracomment>A tray zone kept as a plain difference from local time: "Local time +3 h".</extracomment>
        <translation>Ora locale %1 h</translation>
    </message>
    <message>
        <source>Type a time there, such as 9, 9:30, 9pm, 21:00 or tomorrow 9</source>
        <translation>Scrivi qui un orario, per esempio 9, 9:30, 9pm, 21:00 o domani 9</translation>
    </message>
    <message>
        <source>The planner looks one week back and one week ahead.</source>
        <translation>Il pianificatore copre una settimana indietro e una settimana avanti.</translation>
    </message>
    <message>
        <source>same time</source>
        <translation>stessa ora</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <translation>%1 h avanti</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h indietro</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min avanti</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min indietro</translation>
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
        <translation>«%1» non è un orario che il pianificatore sappia leggere; scrivi per esempio 9, 9:30, 9pm, 21:00 o domani 9.</translation>
    </message>
    <message>
        <source>Write the working hours as two hours with a dash, such as 9-17.</source>
        <translation>Scrivi l’orario di lavoro come due ore separate da un trattino, per esempio 9-17.</translation>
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
        <translation>gli orologi vanno avanti di %1 il %2</translation>
    </message>
    <message>
        <source>clocks go back %1 on %2</source>
        <translation>gli orologi vanno indietro di %1 il %2</translation>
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
        <translation>Segue %1 — attualmente avanti di %2 h</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Segue %1 — attualmente avanti di %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Segue %1 — attualmente avanti di %2 h %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <extracomment>As above, behind the user's own time.</extracomment>
        <translation>Segue %1 — attualmente indietro di %2 h</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Segue %1 — attualmente indietro di %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Segue %1 — attualmente indietro di %2 h %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Segue %1 — attualmente uguale all’ora locale</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>Il fuso orario %1 qui non è noto — si usano ore intere</translation>
    </message>
    <message>
        <source>The saved time zone "%1" is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>Il fuso orario salvato «%1» non è noto su questo computer; al suo posto si usa la differenza in ore salvata (%2).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Impossibile salvare le impostazioni in %1:
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>I fusi aggiuntivi del file delle impostazioni non vengono usati: sono più di %1, oppure un nome supera i %2 byte. Restano invariati nel file.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 è un collegamento a %2, che non è un file normale.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 è un collegamento a %2, che non esiste.</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>Il file non è nel formato previsto e non è stato possibile metterlo da parte: %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>Impossibile leggere il file delle impostazioni %1. È stato conservato come %2 e le impostazioni sono state salvate in un nuovo %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Impossibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>Impossibile leggere la riga %2 del file delle impostazioni %1. La riga resta invariata nel file.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>Impossibile leggere il file %1, oppure supera i %2 MB.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>&amp;Differenza oraria (ore):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>Nome del &amp;fuso:</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>The shape of the tray's digits: drawn with a font (as against LED shaped).</extracomment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <extracomment>The shape of the tray's digits: seven-segment digits, as on an LED display.</extracomment>
        <translation>Stile &amp;LED</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>&amp;Esci da Velmora</translation>
    </message>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>Il fuso orario seguito dall’orologio e di quanto è avanti o indietro rispetto all’ora locale</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Nessuna area di notifica trovata; le icone compariranno appena ne verrà avviata una.</translation>
    </message>
    <message>
        <source>Pla&amp;n a time…</source>
        <extracomment>Opens the planner: the zones' times at a moment the user picks.</extracomment>
        <translation>&amp;Pianifica un orario…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <extracomment>What a screen reader says for the list of places dropped down under the zone box.</extracomment>
        <translation>Suggerimenti</translation>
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
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;Informazioni su Velmora…</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Accesso a %1 negato.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>%1 supera i 16 MB: è troppo grande per un elenco di fusi.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Si è verificato un errore sconosciuto durante l’accesso a %1.</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Questo fuso è indietro di %n ora rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
            <numerusform>Questo fuso è indietro di %n ore rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Questo fuso è avanti di %n ora rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
            <numerusform>Questo fuso è avanti di %n ore rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 è indietro di %n ora rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
            <numerusform>%1 è indietro di %n ore rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 è avanti di %n ora rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
            <numerusform>%1 è avanti di %n ore rispetto all’ora solare locale, ma il secondo fuso può essere al massimo 12 ore avanti o indietro.</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>La differenza salvata con questo fuso è fuori dall’intervallo da -12 a 12 ore, quindi non può essere usata.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>La differenza salvata con %1 è fuori dall’intervallo da -12 a 12 ore, quindi non può essere usata.</translation>
    </message>
</context>
</TS>
