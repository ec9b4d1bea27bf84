<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>О программе Velmora</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Не удалось удалить %1: %2.</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>Запускать при &amp;входе в систему</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>Часовой пояс, по которому идут часы, и насколько он опережает местное время или отстаёт от него</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>О программе Velmora…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>Светлые цифры</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>Тёмные цифры</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>Выйти из Velmora</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Область уведомлений не найдена; значки появятся, как только она станет доступна.</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <translation>Только подпись: часы показывают вашу разницу %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Пояс %1 больше не отслеживается: часы показывают местное время</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Пояс %1 больше не отслеживается: часы показывают местное время %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <translation>Показывать в &amp;области уведомлений</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Местное время</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2, неизвестен на этом компьютере</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>Часовой пояс %1 на этом компьютере неизвестен.</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>Введите город, страну или часовой пояс и выберите его.</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called &quot;%1&quot;.</source>
        <translation>Места с собственным часовым поясом под названием «%1» нет.</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <translation>%1, завтра</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1, вчера</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1, послезавтра</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1, позавчера</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <translation>Показывать &amp;день, если он другой</translation>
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
        <translation>часы</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>минуты</translation>
    </message>
    <message>
        <source>am/pm</source>
        <extracomment>What a tray icon shows: &quot;am&quot; or &quot;pm&quot;.</extracomment>
        <translation>до/после полудня</translation>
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
        <translation>день</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1: часовой пояс %2 здесь неизвестен</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <translation>%1 %2, позавчера</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2, вчера</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2, завтра</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2, послезавтра</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 ч</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <translation>%1%2 ч %3 мин</translation>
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
        <translation>Пояс %1 — сейчас опережает на %2 ч</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Пояс %1 — сейчас опережает на %3 мин</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Пояс %1 — сейчас опережает на %2 ч %3 мин</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <translation>Пояс %1 — сейчас отстаёт на %2 ч</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Пояс %1 — сейчас отстаёт на %3 мин</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Пояс %1 — сейчас отстаёт на %2 ч %3 мин</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Пояс %1 — сейчас совпадает с местным временем</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>Часовой пояс %1 здесь неизвестен — используются целые часы</translation>
    </message>
    <message>
        <source>The saved time zone &quot;%1&quot; is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>Сохранённый часовой пояс «%1» неизвестен на этом компьютере; вместо него используется сохранённая разница в часах (%2).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить настройки в %1:
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>Дополнительные часовые пояса из файла настроек не используются: их больше %1 или какое-то название длиннее %2 байт. В файле они остаются без изменений.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 — ссылка на %2, а это не обычный файл.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 — ссылка на несуществующий %2.</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>Файл имеет неожиданный формат, и сохранить его копию не удалось: %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>Не удалось прочитать файл настроек %1. Он сохранён как %2, а настройки записаны в новый %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Не удаётся создать папку %1: %2.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>Не удалось прочитать строку %2 файла настроек %1. Строка остаётся в файле без изменений.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>Не удалось прочитать файл %1, или он больше %2 МБ.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>&amp;Разница во времени (часы):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>&amp;Название пояса:</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Обычные</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <translation>&amp;Светодиодные</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>О &amp;программе…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>&amp;Выйти из Velmora</translation>
    </message>
    <message>
        <source>&amp;Further zones:</source>
        <translation>&amp;Другие пояса:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Вв&amp;ерх</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>Добавить &amp;место:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Доб&amp;авить</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;О программе Velmora…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Варианты</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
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
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Доступ к %1 запрещён.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 занят другой программой.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — папка, а не файл.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>%1 больше 16 МБ — слишком велик для списка поясов.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>При обращении к %1 произошла неизвестная ошибка.</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Этот пояс отстаёт от местного стандартного времени на %n час, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>Этот пояс отстаёт от местного стандартного времени на %n часа, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>Этот пояс отстаёт от местного стандартного времени на %n часов, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Этот пояс опережает местное стандартное время на %n час, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>Этот пояс опережает местное стандартное время на %n часа, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>Этот пояс опережает местное стандартное время на %n часов, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 отстаёт от местного стандартного времени на %n час, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>%1 отстаёт от местного стандартного времени на %n часа, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>%1 отстаёт от местного стандартного времени на %n часов, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 опережает местное стандартное время на %n час, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>%1 опережает местное стандартное время на %n часа, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
            <numerusform>%1 опережает местное стандартное время на %n часов, а второй пояс может отличаться от него не более чем на 12 часов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>Разница, сохранённая для этого пояса, выходит за пределы от -12 до 12 часов, поэтому её нельзя использовать.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>Разница, сохранённая для %1, выходит за пределы от -12 до 12 часов, поэтому её нельзя использовать.</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the list of cities (libgeonames) could not be loaded. Countries and time zones can still be found.</source>
        <translation>Нет данных о местах: не удалось загрузить список городов (libgeonames). Страны и часовые пояса по-прежнему можно найти.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no countries and no times can be shown.</source>
        <translation>Нет данных о местах: не удалось прочитать папку часовых поясов %1, поэтому ни страны, ни время показать нельзя.</translation>
    </message>
</context>
</TS>
