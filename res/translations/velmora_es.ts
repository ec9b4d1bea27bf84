<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>The About box's version line; %1 is the version number (1.1).</extracomment>
        <translation>Velmora versión %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libre bajo la licencia GNU GPL, versión 3 o posterior</translation>
    </message>
    <message>
        <source>&amp;License…</source>
        <translation>&amp;Licencia…</translation>
    </message>
    <message>
        <source>Place names: GeoNames (CC BY 4.0)</source>
        <translation>Nombres de lugares: GeoNames (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>AtCommand</name>
    <message>
        <source>%1: cannot read the time "%2"; write now, HH:MM (24-hour), H[:MM]am or H[:MM]pm, or YYYY-MM-DD HH:MM.
</source>
        <extracomment>The forms stay as they are: the program reads only these.</extracomment>
        <translation>%1: no se puede leer la hora «%2»; escriba now, HH:MM (24 horas), H[:MM]am o H[:MM]pm, o YYYY-MM-DD HH:MM.
</translation>
    </message>
    <message>
        <source>%1: no place or time zone matches "%2".
</source>
        <translation>%1: ningún lugar ni zona horaria coincide con «%2».
</translation>
    </message>
    <message>
        <source>%1: that time is beyond what the zone's rules cover.
</source>
        <translation>%1: esa hora queda fuera de lo que cubren las reglas de la zona horaria.
</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>No se pudo eliminar %1: %2.</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>Iniciar con la &amp;sesión del escritorio</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>The license text is not installed. It can be read at %1.</source>
        <translation>El texto de la licencia no está instalado. Puede leerlo en %1.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>Acerca de Velmora…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>Dígitos claros</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>Dígitos oscuros</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>Salir de Velmora</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <extracomment>The zone box holds a text that names no place: it only labels the icons, which keep the whole-hour difference %1 (+3 h) from the user's own time.</extracomment>
        <translation>Solo una etiqueta: el reloj muestra su diferencia de %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Ya no usa la zona %1: el reloj muestra la hora local</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Ya no usa la zona %1: el reloj muestra la hora local %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <extracomment>A submenu of the tray icons' menu listing every zone: the one checked is the one the icons show.</extracomment>
        <translation>Mostrar en la &amp;bandeja</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>%1 says which zone the clock follows; its date there is tomorrow (the user's today is today).</extracomment>
        <translation>%1, mañana</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1, ayer</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1, pasado mañana</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1, anteayer</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <extracomment>Adds an icon reading +1 or −1 while the zone's date is not the user's.</extracomment>
        <translation>Mostrar el &amp;día cuando sea distinto</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>What a tray icon shows: the hour digits.</extracomment>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>am/pm</source>
        <extracomment>What a tray icon shows: "am" or "pm".</extracomment>
        <translation>a. m./p. m.</translation>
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
        <translation>día</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's next.</extracomment>
        <translation>mañana</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's last.</extracomment>
        <translation>ayer</translation>
    </message>
    <message>
        <source>the day after tomorrow</source>
        <translation>pasado mañana</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>anteayer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>icon, value</comment>
        <extracomment>What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"), %2 what it shows ("10").</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plan a time…</source>
        <translation>Planificar una hora…</translation>
    </message>
    <message>
        <source>GNOME shows no tray icons by itself: install the AppIndicator extension (the package gnome-shell-extension-appindicator on Debian and Ubuntu, "AppIndicator and KStatusNotifierItem Support" elsewhere) and switch it on; the icons appear as soon as it runs.</source>
        <extracomment>Shown on GNOME, which has no tray of its own. Keep the package's name; the extension's name in quotes is as the GNOME extensions site lists it.</extracomment>
        <translation>GNOME no muestra iconos en la bandeja por sí solo: instale la extensión AppIndicator (el paquete gnome-shell-extension-appindicator en Debian y Ubuntu, «AppIndicator and KStatusNotifierItem Support» en otros sistemas) y actívela; los iconos aparecen en cuanto se ejecuta.</translation>
    </message>
    <message>
        <source>No system tray was found: add a bar with a tray, such as waybar with its "tray" module; the icons appear as soon as it runs.</source>
        <extracomment>Shown on sway and similar Wayland desktops. Keep waybar and "tray" as they are.</extracomment>
        <translation>No se encontró ninguna bandeja del sistema: añada una barra con bandeja, como waybar con su módulo «tray»; los iconos aparecen en cuanto se ejecuta.</translation>
    </message>
    <message>
        <source>No system tray was found: add tray_output to the bar block of your i3 configuration; the icons appear as soon as i3bar shows a tray.</source>
        <extracomment>Shown on i3. Keep tray_output, bar and i3bar as they are.</extracomment>
        <translation>No se encontró ninguna bandeja del sistema: añada tray_output al bloque bar de su configuración de i3; los iconos aparecen en cuanto i3bar muestra una bandeja.</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Aquí</translation>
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
        <translation>%1: los relojes se adelantan %2 el %3</translation>
    </message>
    <message>
        <source>%1: clocks go back %2 on %3</source>
        <translation>%1: los relojes se atrasan %2 el %3</translation>
    </message>
    <message>
        <source>then the same time as here</source>
        <extracomment>After a clock change: how the zone then stands against the user's own time.</extracomment>
        <translation>después, la misma hora que aquí</translation>
    </message>
    <message>
        <source>then %1 ahead of here</source>
        <translation>después, %1 más que aquí</translation>
    </message>
    <message>
        <source>then %1 behind here</source>
        <translation>después, %1 menos que aquí</translation>
    </message>
    <message>
        <source>then the same time as %1</source>
        <extracomment>After a clock change of the user's own time: how it then stands against the zone the tray shows, named by the last marker.</extracomment>
        <translation>después, la misma hora que en %1</translation>
    </message>
    <message>
        <source>then %1 ahead of %2</source>
        <translation>después, %1 más que en %2</translation>
    </message>
    <message>
        <source>then %1 behind %2</source>
        <translation>después, %1 menos que en %2</translation>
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
        <translation>Licencia GPLv3+: GPL de GNU versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de cambiarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde permite la ley.</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version | --find-zone TEXT]</source>
        <extracomment>%1 is the program's name. Keep the options as they are; TEXT is what --find-zone looks for, and may be translated (as below).</extracomment>
        <translation>Uso: %1 [--help | --version | --find-zone TEXTO]</translation>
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
        <translation>Muestra la hora de una segunda zona horaria en la bandeja del sistema. Un
doble clic en el reloj abre su configuración; los demás argumentos se
ignoran.

--find-zone TEXTO muestra hasta 10 lugares, entradas de zones.dat, países y
                  zonas horarias que coinciden con TEXTO, los mejores primero: el
                  nombre, el nombre tz y la hora allí, separados por tabuladores;
                  estado de salida 1 si nada coincide.
</translation>
    </message>
    <message>
        <source>Settings: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME defaults to ~/.config)
Zone list: zones.dat in the working folder, else in velmora/ of
$XDG_DATA_HOME (~/.local/share) or of each $XDG_DATA_DIRS folder
(/usr/local/share:/usr/share), where the package installs it.</source>
        <extracomment>--help. %1 is the settings file's name. Keep the variables, the paths and zones.dat as they are.</extracomment>
        <translation>Configuración: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME es ~/.config si no se define)
Lista de zonas: zones.dat en la carpeta de trabajo; si no, en velmora/ de
$XDG_DATA_HOME (~/.local/share) o de cada carpeta de $XDG_DATA_DIRS
(/usr/local/share:/usr/share), donde la instala el paquete.</translation>
    </message>
    <message>
        <source>--find-zone needs a text to look for.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep the option as it is.</extracomment>
        <translation>--find-zone necesita un texto que buscar.</translation>
    </message>
    <message>
        <source>no display could be opened (%1, %2); start it in a desktop session.</source>
        <extracomment>An error on the command line, after "velmora: ". %1 and %2 describe the variables DISPLAY and WAYLAND_DISPLAY.</extracomment>
        <translation>no se pudo abrir ninguna pantalla (%1, %2); inicie el programa en una sesión de escritorio.</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of an environment variable, such as DISPLAY.</extracomment>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>only %1 files may be open at once (ulimit -n), and the clock needs %2.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep "ulimit -n" as it is.</extracomment>
        <translation>solo se pueden tener %1 archivos abiertos a la vez (ulimit -n) y el reloj necesita %2.</translation>
    </message>
    <message>
        <source>the address space is limited to %1 MiB (ulimit -v), and the clock needs %2 MiB.</source>
        <extracomment>An error on the command line, after "velmora: ". MiB: mebibytes; keep "ulimit -v" as it is.</extracomment>
        <translation>el espacio de direcciones está limitado a %1 MiB (ulimit -v) y el reloj necesita %2 MiB.</translation>
    </message>
    <message>
        <source>  or:  %1 --at WHEN [--in PLACE]
  or:  %1 --plan</source>
        <extracomment>--help's further usage lines; %1 is the program's name. Keep the options as they are; WHEN and PLACE may be translated (as below).</extracomment>
        <translation>  o:    %1 --at CUÁNDO [--in LUGAR]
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
        <translation>--at CUÁNDO       muestra la fecha y la hora de cada zona del reloj en CUÁNDO,
                  que es now, HH:MM (24 horas), H[:MM]am, H[:MM]pm o
                  YYYY-MM-DD HH:MM, en LUGAR con --in (como lo encuentra
                  --find-zone, o un nombre tz) y si no en la hora local: una
                  línea por zona, separada por tabuladores; estado de salida 1
                  si no se encuentra LUGAR, 2 si no se puede leer CUÁNDO.
--plan            muestra el planificador: las zonas del reloj a la hora que
                  elija; un reloj en marcha lo muestra y, si no, el reloj se
                  inicia con él.
</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1: zona horaria %2 desconocida aquí</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <extracomment>A further zone's line in the tooltip: %1 its name, %2 the time there; the day words say its date seen from the user's today.</extracomment>
        <translation>%1 %2, anteayer</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2, ayer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2, mañana</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2, pasado mañana</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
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
        <translation>&amp;Otras zonas:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <extracomment>Moves the chosen further zone up the list.</extracomment>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>Añadir un lu&amp;gar:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Añad&amp;ir</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A line of the further zones' list: %1 the place's name, %2 its tz name (Asia/Tokyo).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2, desconocida en este equipo</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>La zona horaria %1 no se conoce en este equipo.</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>Escriba una ciudad, un país o una zona horaria y elíjala.</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called "%1".</source>
        <translation>Ningún lugar con zona horaria propia se llama «%1».</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the place index %1 is missing or damaged. Only the zones of the list and the time zone names can be found.</source>
        <translation>Faltan datos de lugares: el índice de lugares %1 falta o está dañado. Solo se pueden encontrar las zonas de la lista y los nombres de las zonas horarias.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no times can be shown.</source>
        <translation>Faltan datos de lugares: no se pudo leer la carpeta de zonas horarias %1, así que no se pueden mostrar las horas.</translation>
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
        <translation>%1 (nombre parecido)</translation>
    </message>
</context>
<context>
    <name>PlannerDlg</name>
    <message>
        <source>Plan a Time</source>
        <translation>Planificar una hora</translation>
    </message>
    <message>
        <source>Choose a time on the strip, or type one into a zone's field.</source>
        <translation>Elija una hora en la franja o escríbala en el campo de una zona.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Left and Right move a quarter hour, with Shift an hour; Page Up and Page Down a day; Home goes back to now.</source>
        <translation>Izquierda y Derecha mueven un cuarto de hora, con Mayús una hora; Re Pág y Av Pág un día; Inicio vuelve a ahora.</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>Horario &amp;laboral:</translation>
    </message>
    <message>
        <source>Two hours with a dash, such as 9-17</source>
        <translation>Dos horas con un guion, por ejemplo 9-17</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>A&amp;hora</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Typed before a time in the planner ("today 9"), lower case; more than one with "|".</extracomment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>Typed before a time in the planner ("tomorrow 9"), lower case; more than one with "|".</extracomment>
        <translation>mañana</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>Typed before a time in the planner ("yesterday 9"), lower case; more than one with "|".</extracomment>
        <translation>ayer</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Aquí</translation>
    </message>
    <message>
        <source>Here (%1)</source>
        <translation>Aquí (%1)</translation>
    </message>
    <message>
        <source>Local time %1 h</source>
        <extracomment>A tray zone kept as a plain difference from local time: "Local time +3 h".</extracomment>
        <translation>Hora local %1 h</translation>
    </message>
    <message>
        <source>Type a time there, such as 9, 9:30, 9pm, 21:00 or tomorrow 9</source>
        <translation>Escriba aquí una hora, por ejemplo 9, 9:30, 9pm, 21:00 o mañana 9</translation>
    </message>
    <message>
        <source>The planner looks one week back and one week ahead.</source>
        <translation>El planificador abarca una semana atrás y una semana adelante.</translation>
    </message>
    <message>
        <source>same time</source>
        <translation>misma hora</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <translation>%1 h por delante</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h por detrás</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min por delante</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min por detrás</translation>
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
        <translation>«%1» no es una hora que el planificador pueda leer; escriba, por ejemplo, 9, 9:30, 9pm, 21:00 o mañana 9.</translation>
    </message>
    <message>
        <source>Write the working hours as two hours with a dash, such as 9-17.</source>
        <translation>Escriba el horario laboral como dos horas con un guion, por ejemplo 9-17.</translation>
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
        <translation>los relojes se adelantan %1 el %2</translation>
    </message>
    <message>
        <source>clocks go back %1 on %2</source>
        <translation>los relojes se atrasan %1 el %2</translation>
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
        <translation>Usa la zona %1 — ahora va %2 h por delante</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Usa la zona %1 — ahora va %3 min por delante</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Usa la zona %1 — ahora va %2 h %3 min por delante</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <extracomment>As above, behind the user's own time.</extracomment>
        <translation>Usa la zona %1 — ahora va %2 h por detrás</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Usa la zona %1 — ahora va %3 min por detrás</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Usa la zona %1 — ahora va %2 h %3 min por detrás</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Usa la zona %1 — ahora coincide con la hora local</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>La zona horaria %1 no se conoce aquí — se usan horas enteras</translation>
    </message>
    <message>
        <source>The saved time zone "%1" is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>La zona horaria guardada «%1» no se conoce en este equipo; en su lugar se usa la diferencia horaria guardada (%2).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>No se pudo guardar la configuración en %1:
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>No se usan las zonas adicionales del archivo de configuración: hay más de %1, o un nombre ocupa más de %2 bytes. Se conservan tal cual en el archivo.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 es un enlace a %2, que no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 es un enlace a %2, que no existe.</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>El archivo no tiene el formato esperado y no se pudo apartar: %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>No se pudo leer el archivo de configuración %1. Se ha conservado como %2 y la configuración se ha guardado en un %1 nuevo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>No se pudo leer la línea %2 del archivo de configuración %1. La línea se conserva tal cual en el archivo.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>No se pudo leer el archivo %1, o ocupa más de %2 MB.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>&amp;Diferencia horaria (horas):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>Nombre de la &amp;zona:</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>The shape of the tray's digits: drawn with a font (as against LED shaped).</extracomment>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <extracomment>The shape of the tray's digits: seven-segment digits, as on an LED display.</extracomment>
        <translation>Estilo &amp;LED</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>&amp;Salir de Velmora</translation>
    </message>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>La zona horaria que sigue el reloj y cuánto se adelanta o se atrasa respecto a la hora local</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>No se encontró ninguna bandeja del sistema; los iconos aparecerán en cuanto se inicie una.</translation>
    </message>
    <message>
        <source>Pla&amp;n a time…</source>
        <extracomment>Opens the planner: the zones' times at a moment the user picks.</extracomment>
        <translation>Planificar una &amp;hora…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <extracomment>What a screen reader says for the list of places dropped down under the zone box.</extracomment>
        <translation>Sugerencias</translation>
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
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;Acerca de Velmora…</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Otro programa está usando %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>%1 ocupa más de 16 MB, demasiado para una lista de zonas.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Se produjo un error desconocido al acceder a %1.</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Esta zona va %n hora por detrás de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
            <numerusform>Esta zona va %n horas por detrás de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Esta zona va %n hora por delante de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
            <numerusform>Esta zona va %n horas por delante de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 va %n hora por detrás de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
            <numerusform>%1 va %n horas por detrás de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 va %n hora por delante de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
            <numerusform>%1 va %n horas por delante de la hora estándar local, pero la segunda zona puede ir como mucho 12 horas por delante o por detrás.</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>La diferencia guardada con esta zona está fuera del intervalo de -12 a 12 horas, así que no se puede usar.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>La diferencia guardada con %1 está fuera del intervalo de -12 a 12 horas, así que no se puede usar.</translation>
    </message>
</context>
</TS>
