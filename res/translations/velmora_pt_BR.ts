<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>The About box's version line; %1 is the version number (1.1).</extracomment>
        <translation>Velmora versão %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software livre sob a licença GNU GPL, versão 3 ou posterior</translation>
    </message>
    <message>
        <source>&amp;License…</source>
        <translation>&amp;Licença…</translation>
    </message>
    <message>
        <source>Place names: GeoNames (CC BY 4.0)</source>
        <translation>Nomes de lugares: GeoNames (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>AtCommand</name>
    <message>
        <source>%1: cannot read the time "%2"; write now, HH:MM (24-hour), H[:MM]am or H[:MM]pm, or YYYY-MM-DD HH:MM.
</source>
        <extracomment>The forms stay as they are: the program reads only these.</extracomment>
        <translation>%1: não foi possível ler a hora “%2”; escreva now, HH:MM (24 horas), H[:MM]am ou H[:MM]pm, ou YYYY-MM-DD HH:MM.
</translation>
    </message>
    <message>
        <source>%1: no place or time zone matches "%2".
</source>
        <translation>%1: nenhum lugar ou fuso horário corresponde a “%2”.
</translation>
    </message>
    <message>
        <source>%1: that time is beyond what the zone's rules cover.
</source>
        <translation>%1: esse horário está além do que as regras do fuso horário cobrem.
</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Não foi possível remover %1: %2.</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>Iniciar com a sessão da área de &amp;trabalho</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>The license text is not installed. It can be read at %1.</source>
        <translation>O texto da licença não está instalado. Você pode lê-lo em %1.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>Sobre o Velmora…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>Dígitos claros</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>Dígitos escuros</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>Sair do Velmora</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <extracomment>The zone box holds a text that names no place: it only labels the icons, which keep the whole-hour difference %1 (+3 h) from the user's own time.</extracomment>
        <translation>Apenas um rótulo: o relógio mostra a sua diferença de %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Não usa mais o fuso %1: o relógio mostra a hora local</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Não usa mais o fuso %1: o relógio mostra a hora local %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <extracomment>A submenu of the tray icons' menu listing every zone: the one checked is the one the icons show.</extracomment>
        <translation>Mostrar na &amp;bandeja</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>%1 says which zone the clock follows; its date there is tomorrow (the user's today is today).</extracomment>
        <translation>%1, amanhã</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1, ontem</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1, depois de amanhã</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1, anteontem</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <extracomment>Adds an icon reading +1 or −1 while the zone's date is not the user's.</extracomment>
        <translation>Mostrar o &amp;dia quando for diferente</translation>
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
        <translation>dia</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's next.</extracomment>
        <translation>amanhã</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's last.</extracomment>
        <translation>ontem</translation>
    </message>
    <message>
        <source>the day after tomorrow</source>
        <translation>depois de amanhã</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>anteontem</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>icon, value</comment>
        <extracomment>What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"), %2 what it shows ("10").</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plan a time…</source>
        <translation>Planejar um horário…</translation>
    </message>
    <message>
        <source>GNOME shows no tray icons by itself: install the AppIndicator extension (the package gnome-shell-extension-appindicator on Debian and Ubuntu, "AppIndicator and KStatusNotifierItem Support" elsewhere) and switch it on; the icons appear as soon as it runs.</source>
        <extracomment>Shown on GNOME, which has no tray of its own. Keep the package's name; the extension's name in quotes is as the GNOME extensions site lists it.</extracomment>
        <translation>O GNOME não mostra ícones na bandeja por conta própria: instale a extensão AppIndicator (o pacote gnome-shell-extension-appindicator no Debian e no Ubuntu, “AppIndicator and KStatusNotifierItem Support” nos demais) e ative-a; os ícones aparecem assim que ela estiver em execução.</translation>
    </message>
    <message>
        <source>No system tray was found: add a bar with a tray, such as waybar with its "tray" module; the icons appear as soon as it runs.</source>
        <extracomment>Shown on sway and similar Wayland desktops. Keep waybar and "tray" as they are.</extracomment>
        <translation>Nenhuma bandeja do sistema foi encontrada: adicione uma barra com bandeja, como o waybar com o módulo “tray”; os ícones aparecem assim que ela estiver em execução.</translation>
    </message>
    <message>
        <source>No system tray was found: add tray_output to the bar block of your i3 configuration; the icons appear as soon as i3bar shows a tray.</source>
        <extracomment>Shown on i3. Keep tray_output, bar and i3bar as they are.</extracomment>
        <translation>Nenhuma bandeja do sistema foi encontrada: adicione tray_output ao bloco bar da sua configuração do i3; os ícones aparecem assim que o i3bar mostrar uma bandeja.</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Aqui</translation>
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
        <translation>%1: %3, os relógios adiantam %2</translation>
    </message>
    <message>
        <source>%1: clocks go back %2 on %3</source>
        <translation>%1: %3, os relógios atrasam %2</translation>
    </message>
    <message>
        <source>then the same time as here</source>
        <extracomment>After a clock change: how the zone then stands against the user's own time.</extracomment>
        <translation>depois, o mesmo horário daqui</translation>
    </message>
    <message>
        <source>then %1 ahead of here</source>
        <translation>depois, %1 à frente daqui</translation>
    </message>
    <message>
        <source>then %1 behind here</source>
        <translation>depois, %1 atrás daqui</translation>
    </message>
    <message>
        <source>then the same time as %1</source>
        <extracomment>After a clock change of the user's own time: how it then stands against the zone the tray shows, named by the last marker.</extracomment>
        <translation>depois, o mesmo horário de %1</translation>
    </message>
    <message>
        <source>then %1 ahead of %2</source>
        <translation>depois, %1 à frente de %2</translation>
    </message>
    <message>
        <source>then %1 behind %2</source>
        <translation>depois, %1 atrás de %2</translation>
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
        <translation>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.</translation>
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
        <translation>Mostra a hora de um segundo fuso horário na bandeja do sistema. Um clique
duplo no relógio abre as configurações; os demais argumentos são ignorados.

--find-zone TEXTO mostra até 10 lugares, entradas do zones.dat, países e
                  fusos horários que correspondem a TEXTO, os melhores primeiro:
                  o nome, o nome tz e a hora lá, separados por tabulações;
                  código de saída 1 quando nada corresponde.
</translation>
    </message>
    <message>
        <source>Settings: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME defaults to ~/.config)
Zone list: zones.dat in the working folder, else in velmora/ of
$XDG_DATA_HOME (~/.local/share) or of each $XDG_DATA_DIRS folder
(/usr/local/share:/usr/share), where the package installs it.</source>
        <extracomment>--help. %1 is the settings file's name. Keep the variables, the paths and zones.dat as they are.</extracomment>
        <translation>Configurações: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME é ~/.config por padrão)
Lista de fusos: zones.dat na pasta de trabalho; senão, em velmora/ de
$XDG_DATA_HOME (~/.local/share) ou de cada pasta de $XDG_DATA_DIRS
(/usr/local/share:/usr/share), onde o pacote a instala.</translation>
    </message>
    <message>
        <source>--find-zone needs a text to look for.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep the option as it is.</extracomment>
        <translation>--find-zone precisa de um texto a procurar.</translation>
    </message>
    <message>
        <source>no display could be opened (%1, %2); start it in a desktop session.</source>
        <extracomment>An error on the command line, after "velmora: ". %1 and %2 describe the variables DISPLAY and WAYLAND_DISPLAY.</extracomment>
        <translation>não foi possível abrir nenhuma tela (%1, %2); inicie o programa em uma sessão da área de trabalho.</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of an environment variable, such as DISPLAY.</extracomment>
        <translation>%1 não está definida</translation>
    </message>
    <message>
        <source>only %1 files may be open at once (ulimit -n), and the clock needs %2.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep "ulimit -n" as it is.</extracomment>
        <translation>só %1 arquivos podem ficar abertos ao mesmo tempo (ulimit -n), e o relógio precisa de %2.</translation>
    </message>
    <message>
        <source>the address space is limited to %1 MiB (ulimit -v), and the clock needs %2 MiB.</source>
        <extracomment>An error on the command line, after "velmora: ". MiB: mebibytes; keep "ulimit -v" as it is.</extracomment>
        <translation>o espaço de endereçamento está limitado a %1 MiB (ulimit -v), e o relógio precisa de %2 MiB.</translation>
    </message>
    <message>
        <source>  or:  %1 --at WHEN [--in PLACE]
  or:  %1 --plan</source>
        <extracomment>--help's further usage lines; %1 is the program's name. Keep the options as they are; WHEN and PLACE may be translated (as below).</extracomment>
        <translation>  ou:   %1 --at QUANDO [--in LUGAR]
  ou:   %1 --plan</translation>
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
        <translation>--at QUANDO       mostra a data e a hora de cada fuso do relógio em QUANDO,
                  que é now, HH:MM (24 horas), H[:MM]am, H[:MM]pm ou
                  YYYY-MM-DD HH:MM, em LUGAR com --in (como o --find-zone o
                  encontra, ou um nome tz), senão no horário local: uma linha
                  por fuso, separada por tabulações; código de saída 1 quando
                  LUGAR não é encontrado, 2 quando QUANDO não pode ser lido.
--plan            mostra o planejador: os fusos do relógio no horário que você
                  escolher; um relógio em execução o mostra, senão o relógio
                  inicia com ele.
</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1: fuso horário %2 desconhecido aqui</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <extracomment>A further zone's line in the tooltip: %1 its name, %2 the time there; the day words say its date seen from the user's today.</extracomment>
        <translation>%1 %2, anteontem</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2, ontem</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2, amanhã</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2, depois de amanhã</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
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
        <translation>&amp;Outros fusos:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <extracomment>Moves the chosen further zone up the list.</extracomment>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>&amp;Adicionar um local:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Adicio&amp;nar</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A line of the further zones' list: %1 the place's name, %2 its tz name (Asia/Tokyo).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2, desconhecido neste computador</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>O fuso horário %1 não é conhecido neste computador.</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>Digite uma cidade, um país ou um fuso horário e depois escolha-o.</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called "%1".</source>
        <translation>Nenhum lugar com fuso horário próprio se chama “%1”.</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the place index %1 is missing or damaged. Only the zones of the list and the time zone names can be found.</source>
        <translation>Faltam dados de lugares: o índice de lugares %1 está ausente ou danificado. Só é possível encontrar as zonas da lista e os nomes dos fusos horários.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no times can be shown.</source>
        <translation>Faltam dados de lugares: não foi possível ler a pasta de fusos horários %1, por isso não é possível mostrar os horários.</translation>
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
        <translation>%1 (nome parecido)</translation>
    </message>
</context>
<context>
    <name>PlannerDlg</name>
    <message>
        <source>Plan a Time</source>
        <translation>Planejar um horário</translation>
    </message>
    <message>
        <source>Choose a time on the strip, or type one into a zone's field.</source>
        <translation>Escolha um horário na faixa ou digite um no campo de um fuso.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Left and Right move a quarter hour, with Shift an hour; Page Up and Page Down a day; Home goes back to now.</source>
        <translation>Esquerda e Direita movem um quarto de hora, com Shift uma hora; Page Up e Page Down um dia; Home volta para agora.</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>Horário de &amp;trabalho:</translation>
    </message>
    <message>
        <source>Two hours with a dash, such as 9-17</source>
        <translation>Duas horas com um hífen, por exemplo 9-17</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>A&amp;gora</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Typed before a time in the planner ("today 9"), lower case; more than one with "|".</extracomment>
        <translation>hoje</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>Typed before a time in the planner ("tomorrow 9"), lower case; more than one with "|".</extracomment>
        <translation>amanhã</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>Typed before a time in the planner ("yesterday 9"), lower case; more than one with "|".</extracomment>
        <translation>ontem</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Aqui</translation>
    </message>
    <message>
        <source>Here (%1)</source>
        <translation>Aqui (%1)</translation>
    </message>
    <message>
        <source>Local time %1 h</source>
        <extracomment>A tray zone kept as a plain difference from local time: "Local time +3 h".</extracomment>
        <translation>Hora local %1 h</translation>
    </message>
    <message>
        <source>Type a time there, such as 9, 9:30, 9pm, 21:00 or tomorrow 9</source>
        <translation>Digite aqui um horário, por exemplo 9, 9:30, 9pm, 21:00 ou amanhã 9</translation>
    </message>
    <message>
        <source>The planner looks one week back and one week ahead.</source>
        <translation>O planejador abrange uma semana para trás e uma semana para a frente.</translation>
    </message>
    <message>
        <source>same time</source>
        <translation>mesmo horário</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <translation>%1 h à frente</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h atrás</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min à frente</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min atrás</translation>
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
        <translation>“%1” não é um horário que o planejador consiga ler; escreva, por exemplo, 9, 9:30, 9pm, 21:00 ou amanhã 9.</translation>
    </message>
    <message>
        <source>Write the working hours as two hours with a dash, such as 9-17.</source>
        <translation>Escreva o horário de trabalho como duas horas com um hífen, por exemplo 9-17.</translation>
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
        <translation>os relógios adiantam %1 em %2</translation>
    </message>
    <message>
        <source>clocks go back %1 on %2</source>
        <translation>os relógios atrasam %1 em %2</translation>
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
        <translation>Usa o fuso %1 — agora %2 h adiantado</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Usa o fuso %1 — agora %3 min adiantado</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Usa o fuso %1 — agora %2 h %3 min adiantado</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <extracomment>As above, behind the user's own time.</extracomment>
        <translation>Usa o fuso %1 — agora %2 h atrasado</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Usa o fuso %1 — agora %3 min atrasado</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Usa o fuso %1 — agora %2 h %3 min atrasado</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Usa o fuso %1 — agora igual à hora local</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>O fuso horário %1 é desconhecido aqui — são usadas horas inteiras</translation>
    </message>
    <message>
        <source>The saved time zone "%1" is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>O fuso horário salvo “%1” não é conhecido neste computador; em vez dele, é usada a diferença em horas salva (%2).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Não foi possível salvar as configurações em %1:
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>Os fusos adicionais do arquivo de configurações não são usados: há mais de %1 deles, ou um nome tem mais de %2 bytes. Eles continuam no arquivo como estão.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 é um link para %2, que não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 é um link para %2, que não existe.</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>O arquivo não está no formato esperado e não pôde ser guardado à parte: %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>Não foi possível ler o arquivo de configurações %1. Ele foi mantido como %2, e as configurações foram salvas em um novo %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>Não foi possível ler a linha %2 do arquivo de configurações %1. A linha foi mantida no arquivo como está.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>Não foi possível ler o arquivo %1, ou ele tem mais de %2 MB.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>&amp;Diferença de horário (horas):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>Nome do &amp;fuso:</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>The shape of the tray's digits: drawn with a font (as against LED shaped).</extracomment>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <extracomment>The shape of the tray's digits: seven-segment digits, as on an LED display.</extracomment>
        <translation>Estilo &amp;LED</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Sobre…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>Sa&amp;ir do Velmora</translation>
    </message>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>O fuso horário que o relógio segue e quanto ele está adiantado ou atrasado em relação à hora local</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Nenhuma bandeja do sistema foi encontrada; os ícones aparecerão assim que uma for iniciada.</translation>
    </message>
    <message>
        <source>Pla&amp;n a time…</source>
        <extracomment>Opens the planner: the zones' times at a moment the user picks.</extracomment>
        <translation>Planejar um &amp;horário…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <extracomment>What a screen reader says for the list of places dropped down under the zone box.</extracomment>
        <translation>Sugestões</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;Sobre o Velmora…</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>O acesso a %1 foi negado.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>%1 tem mais de 16 MB, grande demais para uma lista de fusos.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Ocorreu um erro desconhecido ao acessar %1.</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Este fuso está %n hora atrás do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
            <numerusform>Este fuso está %n horas atrás do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Este fuso está %n hora à frente do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
            <numerusform>Este fuso está %n horas à frente do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 está %n hora atrás do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
            <numerusform>%1 está %n horas atrás do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 está %n hora à frente do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
            <numerusform>%1 está %n horas à frente do horário padrão local, mas o segundo fuso pode estar no máximo 12 horas adiantado ou atrasado.</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>A diferença salva com este fuso está fora do intervalo de -12 a 12 horas, então não pode ser usada.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>A diferença salva com %1 está fora do intervalo de -12 a 12 horas, então não pode ser usada.</translation>
    </message>
</context>
</TS>
