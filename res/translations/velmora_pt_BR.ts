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
    <name>CClockDlg</name>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>O fuso horário que o relógio segue e quanto ele está adiantado ou atrasado em relação à hora local</translation>
    </message>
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
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Nenhuma bandeja do sistema foi encontrada; os ícones aparecerão assim que uma for iniciada.</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <translation>Apenas um rótulo: o relógio mostra a sua diferença de %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Não segue mais %1: o relógio mostra a hora local</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Não segue mais %1: o relógio mostra a hora local %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <translation>Mostrar na &amp;bandeja</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>%1 — %2</source>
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
        <source>No place with a time zone of its own is called &quot;%1&quot;.</source>
        <translation>Nenhum lugar com fuso horário próprio se chama “%1”.</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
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
        <translation>Mostrar o &amp;dia quando for diferente</translation>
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
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>minutos</translation>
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
        <translation>dia</translation>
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
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <translation>%1%2 h %3 min</translation>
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
        <translation>Segue %1 — agora %2 h adiantado</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Segue %1 — agora %3 min adiantado</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Segue %1 — agora %2 h %3 min adiantado</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <translation>Segue %1 — agora %2 h atrasado</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Segue %1 — agora %3 min atrasado</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Segue %1 — agora %2 h %3 min atrasado</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Segue %1 — agora igual à hora local</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>O fuso horário %1 é desconhecido aqui — são usadas horas inteiras</translation>
    </message>
    <message>
        <source>The saved time zone &quot;%1&quot; is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>O fuso horário salvo &quot;%1&quot; não é conhecido neste computador; em vez dele, é usada a diferença em horas salva (%2).</translation>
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
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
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
        <source>&amp;Further zones:</source>
        <translation>&amp;Outros fusos:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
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
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;Sobre o Velmora…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuir</translation>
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
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the list of cities (libgeonames) could not be loaded. Countries and time zones can still be found.</source>
        <translation>Faltam dados de lugares: não foi possível carregar a lista de cidades (libgeonames). Ainda é possível encontrar países e fusos horários.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no countries and no times can be shown.</source>
        <translation>Faltam dados de lugares: não foi possível ler a pasta de fusos horários %1, por isso não é possível mostrar países nem horários.</translation>
    </message>
</context>
</TS>
