<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>حول Velmora</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>The About box's version line; %1 is the version number (1.1).</extracomment>
        <translation>Velmora، الإصدار %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>برنامج حر مرخّص بموجب GNU GPL، الإصدار 3 أو أحدث</translation>
    </message>
    <message>
        <source>&amp;License…</source>
        <translation>&amp;الرخصة…</translation>
    </message>
    <message>
        <source>Place names: GeoNames (CC BY 4.0)</source>
        <translation>أسماء الأماكن: GeoNames (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>AtCommand</name>
    <message>
        <source>%1: cannot read the time "%2"; write now, HH:MM (24-hour), H[:MM]am or H[:MM]pm, or YYYY-MM-DD HH:MM.
</source>
        <extracomment>The forms stay as they are: the program reads only these.</extracomment>
        <translation>%1: تعذّرت قراءة الوقت "%2"؛ اكتب now أو HH:MM (نظام 24 ساعة) أو H[:MM]am أو H[:MM]pm أو YYYY-MM-DD HH:MM.
</translation>
    </message>
    <message>
        <source>%1: no place or time zone matches "%2".
</source>
        <translation>%1: لا يوجد مكان أو منطقة زمنية تطابق "%2".
</translation>
    </message>
    <message>
        <source>%1: that time is beyond what the zone's rules cover.
</source>
        <translation>%1: هذا الوقت خارج نطاق قواعد المنطقة الزمنية.
</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>تعذّرت الكتابة في %1: %2.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>تعذّر حذف %1: %2.</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>&amp;التشغيل مع بدء الجلسة</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>The license text is not installed. It can be read at %1.</source>
        <translation>نص الرخصة غير مثبّت. يمكن قراءته على %1.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>الرخصة</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>حول Velmora…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>أرقام فاتحة</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>أرقام داكنة</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>إنهاء Velmora</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <extracomment>The zone box holds a text that names no place: it only labels the icons, which keep the whole-hour difference %1 (+3 h) from the user's own time.</extracomment>
        <translation>تسمية فقط: تعرض الساعة فرق التوقيت الذي اخترته %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>لم يعد يتبع %1: تعرض الساعة الوقت المحلي</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>لم يعد يتبع %1: تعرض الساعة الوقت المحلي %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <extracomment>A submenu of the tray icons' menu listing every zone: the one checked is the one the icons show.</extracomment>
        <translation>&amp;العرض في صينية النظام</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>التوقيت المحلي</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>%1 says which zone the clock follows; its date there is tomorrow (the user's today is today).</extracomment>
        <translation>%1، غدًا</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1، أمس</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1، بعد غد</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1، أول أمس</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <extracomment>Adds an icon reading +1 or −1 while the zone's date is not the user's.</extracomment>
        <translation>إظهار اليو&amp;م عند اختلافه</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>What a tray icon shows: the hour digits.</extracomment>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>am/pm</source>
        <extracomment>What a tray icon shows: "am" or "pm".</extracomment>
        <translation>ص/م</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>zone, icon</comment>
        <extracomment>A tray icon's name: %1 the zone's name, %2 what the icon shows.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>What a tray icon shows: "+1" or "-1", the zone's date against the local one.</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's next.</extracomment>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's last.</extracomment>
        <translation>أمس</translation>
    </message>
    <message>
        <source>the day after tomorrow</source>
        <translation>بعد غد</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>أول أمس</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>icon, value</comment>
        <extracomment>What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"), %2 what it shows ("10").</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plan a time…</source>
        <translation>تخطيط موعد…</translation>
    </message>
    <message>
        <source>GNOME shows no tray icons by itself: install the AppIndicator extension (the package gnome-shell-extension-appindicator on Debian and Ubuntu, "AppIndicator and KStatusNotifierItem Support" elsewhere) and switch it on; the icons appear as soon as it runs.</source>
        <extracomment>Shown on GNOME, which has no tray of its own. Keep the package's name; the extension's name in quotes is as the GNOME extensions site lists it.</extracomment>
        <translation>لا يعرض GNOME أيقونات صينية النظام من تلقاء نفسه: ثبّت امتداد AppIndicator (الحزمة gnome-shell-extension-appindicator في Debian وUbuntu، و"AppIndicator and KStatusNotifierItem Support" في غيرهما) وفعّله؛ تظهر الأيقونات بمجرد أن يعمل.</translation>
    </message>
    <message>
        <source>No system tray was found: add a bar with a tray, such as waybar with its "tray" module; the icons appear as soon as it runs.</source>
        <extracomment>Shown on sway and similar Wayland desktops. Keep waybar and "tray" as they are.</extracomment>
        <translation>لم يُعثر على صينية نظام: أضف شريطًا فيه صينية، مثل waybar مع وحدته "tray"؛ تظهر الأيقونات بمجرد أن يعمل.</translation>
    </message>
    <message>
        <source>No system tray was found: add tray_output to the bar block of your i3 configuration; the icons appear as soon as i3bar shows a tray.</source>
        <extracomment>Shown on i3. Keep tray_output, bar and i3bar as they are.</extracomment>
        <translation>لم يُعثر على صينية نظام: أضف tray_output إلى كتلة bar في إعدادات i3؛ تظهر الأيقونات بمجرد أن يعرض i3bar صينية.</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>هنا</translation>
    </message>
</context>
<context>
    <name>ClockChangeLines</name>
    <message numerus="yes">
        <source>%Ln h</source>
        <comment>hours</comment>
        <extracomment>Hours of a clock change or a time difference, abbreviated: "1 h", "8 h".</extracomment>
        <translation>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
            <numerusform>%Ln س</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes</comment>
        <extracomment>Minutes of a clock change or a time difference, abbreviated: "30 min".</extracomment>
        <translation>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
            <numerusform>%Ln د</numerusform>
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
        <translation>%1: تُقدَّم الساعة %2 يوم %3</translation>
    </message>
    <message>
        <source>%1: clocks go back %2 on %3</source>
        <translation>%1: تُؤخَّر الساعة %2 يوم %3</translation>
    </message>
    <message>
        <source>then the same time as here</source>
        <extracomment>After a clock change: how the zone then stands against the user's own time.</extracomment>
        <translation>ثم يصبح بالتوقيت نفسه هنا</translation>
    </message>
    <message>
        <source>then %1 ahead of here</source>
        <translation>ثم يتقدم %1 عن الوقت هنا</translation>
    </message>
    <message>
        <source>then %1 behind here</source>
        <translation>ثم يتأخر %1 عن الوقت هنا</translation>
    </message>
    <message>
        <source>then the same time as %1</source>
        <extracomment>After a clock change of the user's own time: how it then stands against the zone the tray shows, named by the last marker.</extracomment>
        <translation>ثم يصبح بتوقيت %1 نفسه</translation>
    </message>
    <message>
        <source>then %1 ahead of %2</source>
        <translation>ثم يتقدم %1 عن %2</translation>
    </message>
    <message>
        <source>then %1 behind %2</source>
        <translation>ثم يتأخر %1 عن %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>change; then</comment>
        <extracomment>A clock change, then how the zone stands after it.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) %1 Korvanel</source>
        <extracomment>The GNU programs' copyright line; "(C)" may become "©".</extracomment>
        <translation>حقوق النشر © %1 Korvanel</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>The GNU programs' licence lines, worded as GNU's own translations of them in your language; keep the address as it is.</extracomment>
        <translation>الرخصة GPLv3+‏: رخصة جنو العمومية، الإصدار 3 أو أحدث &lt;https://gnu.org/licenses/gpl.html&gt;.
هذا برنامج حر: لك حرية تعديله وإعادة توزيعه.
لا يوجد أي ضمان، في حدود ما يسمح به القانون.</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version | --find-zone TEXT]</source>
        <extracomment>%1 is the program's name. Keep the options as they are; TEXT is what --find-zone looks for, and may be translated (as below).</extracomment>
        <translation>الاستخدام: %1 [--help | --version | --find-zone نص]</translation>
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
        <translation>يعرض الوقت في منطقة زمنية ثانية داخل صينية النظام. النقر المزدوج على الساعة
يفتح إعداداتها؛ وتُتجاهل المعاملات الأخرى.

--find-zone نص  يطبع حتى 10 أماكن ومدخلات من zones.dat وبلدان ومناطق
                  زمنية تطابق النص، الأفضل أولًا: الاسم واسم tz والوقت هناك،
                  مفصولة بعلامات جدولة؛ وحالة الخروج 1 إن لم يطابق شيء.
</translation>
    </message>
    <message>
        <source>Settings: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME defaults to ~/.config)
Zone list: zones.dat in the working folder, else in velmora/ of
$XDG_DATA_HOME (~/.local/share) or of each $XDG_DATA_DIRS folder
(/usr/local/share:/usr/share), where the package installs it.</source>
        <extracomment>--help. %1 is the settings file's name. Keep the variables, the paths and zones.dat as they are.</extracomment>
        <translation>الإعدادات: ‎$XDG_CONFIG_HOME/Korvanel/%1.conf‎ (قيمة XDG_CONFIG_HOME المبدئية ‎~/.config‎)
قائمة المناطق: zones.dat في مجلد العمل، وإلا ففي velmora/ داخل
‎$XDG_DATA_HOME‎ (‎~/.local/share‎) أو داخل كل مجلد من ‎$XDG_DATA_DIRS‎
(‎/usr/local/share:/usr/share‎)، حيث تثبّتها الحزمة.</translation>
    </message>
    <message>
        <source>--find-zone needs a text to look for.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep the option as it is.</extracomment>
        <translation>يحتاج --find-zone إلى نص للبحث عنه.</translation>
    </message>
    <message>
        <source>no display could be opened (%1, %2); start it in a desktop session.</source>
        <extracomment>An error on the command line, after "velmora: ". %1 and %2 describe the variables DISPLAY and WAYLAND_DISPLAY.</extracomment>
        <translation>تعذّر فتح أي شاشة (%1، %2)؛ شغّل البرنامج داخل جلسة سطح مكتب.</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of an environment variable, such as DISPLAY.</extracomment>
        <translation>%1 غير معيّن</translation>
    </message>
    <message>
        <source>only %1 files may be open at once (ulimit -n), and the clock needs %2.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep "ulimit -n" as it is.</extracomment>
        <translation>لا يمكن فتح أكثر من %1 ملفًا في وقت واحد (ulimit -n)، والساعة تحتاج إلى %2.</translation>
    </message>
    <message>
        <source>the address space is limited to %1 MiB (ulimit -v), and the clock needs %2 MiB.</source>
        <extracomment>An error on the command line, after "velmora: ". MiB: mebibytes; keep "ulimit -v" as it is.</extracomment>
        <translation>مساحة العناوين محدودة بـ%1 ميبيبايت (ulimit -v)، والساعة تحتاج إلى %2 ميبيبايت.</translation>
    </message>
    <message>
        <source>  or:  %1 --at WHEN [--in PLACE]
  or:  %1 --plan</source>
        <extracomment>--help's further usage lines; %1 is the program's name. Keep the options as they are; WHEN and PLACE may be translated (as below).</extracomment>
        <translation>  أو: %1 --at الوقت [--in المكان]
  أو: %1 --plan</translation>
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
        <translation>--at الوقت       يطبع تاريخ ووقت كل منطقة في الساعة عند الوقت المطلوب، وهو
                  now أو HH:MM (نظام 24 ساعة) أو H[:MM]am أو H[:MM]pm أو
                  YYYY-MM-DD HH:MM، في المكان مع --in (كما يجده --find-zone،
                  أو اسم tz)، وإلا فبالتوقيت المحلي: سطر لكل منطقة، مفصول
                  بعلامات جدولة؛ وحالة الخروج 1 إن لم يوجد المكان، و2 إن تعذّرت
                  قراءة الوقت.
--plan            يعرض مخطِّط المواعيد: مناطق الساعة في وقت تختاره؛ تعرضه الساعة
                  العاملة إن وُجدت، وإلا تبدأ الساعة ومعها المخطِّط.
</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>الرجاء إدخال عدد صحيح.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>الرجاء إدخال عدد صحيح بين %1 و %2.</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1: المنطقة الزمنية %2 غير معروفة هنا</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <extracomment>A further zone's line in the tooltip: %1 its name, %2 the time there; the day words say its date seen from the user's today.</extracomment>
        <translation>%1 %2، أول أمس</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2، أمس</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2، غدًا</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2، بعد غد</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… و%1 غيرها</translation>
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
        <translation>مناطق &amp;أخرى:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>حذ&amp;ف</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <extracomment>Moves the chosen further zone up the list.</extracomment>
        <translation>تحريك صعودً&amp;ا</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>تحريك نز&amp;ولًا</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>إضافة مكا&amp;ن:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;إضافة</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A line of the further zones' list: %1 the place's name, %2 its tz name (Asia/Tokyo).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2، غير معروفة على هذا الحاسوب</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>المنطقة الزمنية %1 غير معروفة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>اكتب مدينة أو بلدًا أو منطقة زمنية، ثم اخترها.</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called "%1".</source>
        <translation>لا يوجد مكان له منطقة زمنية خاصة به اسمه «%1».</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the place index %1 is missing or damaged. Only the zones of the list and the time zone names can be found.</source>
        <translation>بيانات الأماكن ناقصة: فهرس الأماكن %1 مفقود أو تالف. لا يمكن العثور إلا على مناطق القائمة وأسماء المناطق الزمنية.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no times can be shown.</source>
        <translation>بيانات الأماكن ناقصة: تعذّرت قراءة مجلد المناطق الزمنية %1، لذا لا يمكن عرض الأوقات.</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours (h: hours).</extracomment>
        <translation>%1%2 س</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours, %3 the minutes.</extracomment>
        <translation>%1%2 س %3 د</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (near match)</source>
        <comment>A suggestion found by a name a typo or two away from the typed text</comment>
        <translation>%1 (اسم قريب)</translation>
    </message>
</context>
<context>
    <name>PlannerDlg</name>
    <message>
        <source>Plan a Time</source>
        <translation>تخطيط موعد</translation>
    </message>
    <message>
        <source>Choose a time on the strip, or type one into a zone's field.</source>
        <translation>اختر وقتًا على الشريط، أو اكتبه في خانة إحدى المناطق.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Left and Right move a quarter hour, with Shift an hour; Page Up and Page Down a day; Home goes back to now.</source>
        <translation>السهمان الأيمن والأيسر ينقلان ربع ساعة، ومع Shift ساعة؛ وPage Up وPage Down يومًا؛ وHome يعيد إلى الآن.</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>ساعات ال&amp;عمل:</translation>
    </message>
    <message>
        <source>Two hours with a dash, such as 9-17</source>
        <translation>ساعتان بينهما شرطة، مثل 9-17</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>ال&amp;آن</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Typed before a time in the planner ("today 9"), lower case; more than one with "|".</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>Typed before a time in the planner ("tomorrow 9"), lower case; more than one with "|".</extracomment>
        <translation>غدًا|غدا</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>Typed before a time in the planner ("yesterday 9"), lower case; more than one with "|".</extracomment>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>هنا</translation>
    </message>
    <message>
        <source>Here (%1)</source>
        <translation>هنا (%1)</translation>
    </message>
    <message>
        <source>Local time %1 h</source>
        <extracomment>A tray zone kept as a plain difference from local time: "Local time +3 h".</extracomment>
        <translation>التوقيت المحلي %1 س</translation>
    </message>
    <message>
        <source>Type a time there, such as 9, 9:30, 9pm, 21:00 or tomorrow 9</source>
        <translation>اكتب هنا وقتًا، مثل 9 أو 9:30 أو 9pm أو 21:00 أو غدًا 9</translation>
    </message>
    <message>
        <source>The planner looks one week back and one week ahead.</source>
        <translation>يغطي المخطِّط أسبوعًا إلى الوراء وأسبوعًا إلى الأمام.</translation>
    </message>
    <message>
        <source>same time</source>
        <translation>الوقت نفسه</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <translation>متقدم %1 س</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>متأخر %1 س</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>متقدم %1 س %2 د</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>متأخر %1 س %2 د</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A planner row as a screen reader says it: the zone, its date and time, how far ahead.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>"%1" is not a time the planner can read; write one such as 9, 9:30, 9pm, 21:00 or tomorrow 9.</source>
        <translation>«%1» ليس وقتًا يستطيع المخطِّط قراءته؛ اكتب مثلًا 9 أو 9:30 أو 9pm أو 21:00 أو غدًا 9.</translation>
    </message>
    <message>
        <source>Write the working hours as two hours with a dash, such as 9-17.</source>
        <translation>اكتب ساعات العمل ساعتين بينهما شرطة، مثل 9-17.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>clocks go forward %1 on %2</source>
        <translation>تُقدَّم الساعة %1 في %2</translation>
    </message>
    <message>
        <source>clocks go back %1 on %2</source>
        <translation>تُؤخَّر الساعة %1 في %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SecondZone</name>
    <message>
        <source>Follows %1 — now %2 h ahead</source>
        <extracomment>The settings window's line under the buttons: %1 the tz name the clock follows (Asia/Tokyo), %2 hours and %3 minutes ahead of the user's own (local) time; h: hours.</extracomment>
        <translation>يتبع %1 — متقدّم الآن بمقدار %2 س</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>يتبع %1 — متقدّم الآن بمقدار %3 د</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>يتبع %1 — متقدّم الآن بمقدار %2 س %3 د</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <extracomment>As above, behind the user's own time.</extracomment>
        <translation>يتبع %1 — متأخّر الآن بمقدار %2 س</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>يتبع %1 — متأخّر الآن بمقدار %3 د</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>يتبع %1 — متأخّر الآن بمقدار %2 س %3 د</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>يتبع %1 — مطابق الآن للوقت المحلي</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>المنطقة الزمنية %1 غير معروفة هنا — تُستخدم ساعات كاملة</translation>
    </message>
    <message>
        <source>The saved time zone "%1" is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>المنطقة الزمنية المحفوظة «%1» غير معروفة على هذا الحاسوب؛ يُستخدم بدلًا منها فرق الساعات المحفوظ (%2).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>تعذّر حفظ الإعدادات في %1:
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>لا تُستخدم المناطق الإضافية في ملف الإعدادات: عددها أكثر من %1، أو أن أحد الأسماء أطول من %2 بايت. تبقى في الملف كما هي.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 رابط إلى %2، وهو ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 رابط إلى %2، وهو غير موجود.</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>الملف ليس بالتنسيق المتوقع، وتعذّر الاحتفاظ به جانبًا: %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>تعذّرت قراءة ملف الإعدادات %1. احتُفظ به باسم %2، وحُفظت الإعدادات في ملف %1 جديد.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>لا يمكن إنشاء المجلد %1: %2.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>تعذّرت قراءة السطر %2 من ملف الإعدادات %1. يبقى السطر في الملف كما هو.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>تعذّرت قراءة الملف %1، أو أن حجمه يتجاوز %2 ميغابايت.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>فا&amp;رق التوقيت (بالساعات):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>منطقة &amp;زمنية:</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>The shape of the tray's digits: drawn with a font (as against LED shaped).</extracomment>
        <translation>عاد&amp;ي</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <extracomment>The shape of the tray's digits: seven-segment digits, as on an LED display.</extracomment>
        <translation>&amp;ذو سبعة مقاطع (LED)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>حو&amp;ل البرنامج…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>إنها&amp;ء Velmora</translation>
    </message>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>المنطقة الزمنية التي تتبعها الساعة، ومقدار تقدّمها على الوقت المحلي أو تأخّرها عنه</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>لم يُعثر على صينية النظام؛ ستظهر الأيقونات فور تشغيلها.</translation>
    </message>
    <message>
        <source>Pla&amp;n a time…</source>
        <extracomment>Opens the planner: the zones' times at a moment the user picks.</extracomment>
        <translation>أ&amp;داة تخطيط المواعيد…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <extracomment>What a screen reader says for the list of places dropped down under the zone box.</extracomment>
        <translation>اقتراحات</translation>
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
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;عن Velmora…</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>لم يُعثر على %1.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>رُفض الوصول إلى %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 قيد الاستخدام من برنامج آخر.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>حجم %1 يتجاوز 16 ميغابايت، وهو كبير جدًا على قائمة مناطق.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>حدث خطأ غير معروف أثناء الوصول إلى %1.</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>هذه المنطقة متأخرة عن التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متأخرة عن التوقيت القياسي المحلي بساعة واحدة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متأخرة عن التوقيت القياسي المحلي بساعتين، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متأخرة عن التوقيت القياسي المحلي بـ%n ساعات، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متأخرة عن التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متأخرة عن التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>هذه المنطقة متقدّمة على التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متقدّمة على التوقيت القياسي المحلي بساعة واحدة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متقدّمة على التوقيت القياسي المحلي بساعتين، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متقدّمة على التوقيت القياسي المحلي بـ%n ساعات، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متقدّمة على التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>هذه المنطقة متقدّمة على التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 متأخرة عن التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متأخرة عن التوقيت القياسي المحلي بساعة واحدة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متأخرة عن التوقيت القياسي المحلي بساعتين، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متأخرة عن التوقيت القياسي المحلي بـ%n ساعات، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متأخرة عن التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متأخرة عن التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 متقدّمة على التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متقدّمة على التوقيت القياسي المحلي بساعة واحدة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متقدّمة على التوقيت القياسي المحلي بساعتين، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متقدّمة على التوقيت القياسي المحلي بـ%n ساعات، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متقدّمة على التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
            <numerusform>%1 متقدّمة على التوقيت القياسي المحلي بـ%n ساعة، لكن المنطقة الثانية لا يمكن أن تتقدّم أو تتأخّر أكثر من 12 ساعة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>الفرق المحفوظ مع هذه المنطقة خارج المدى من -12 إلى 12 ساعة، لذا لا يمكن استخدامه.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>الفرق المحفوظ مع %1 خارج المدى من -12 إلى 12 ساعة، لذا لا يمكن استخدامه.</translation>
    </message>
</context>
</TS>
