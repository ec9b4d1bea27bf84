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
        <translation>عن Velmora</translation>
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
        <translation>التشغيل مع &amp;بدء الجلسة</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>المنطقة الزمنية التي تتبعها الساعة، ومقدار تقدّمها على الوقت المحلي أو تأخّرها عنه</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>عن Velmora…</translation>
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
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>لم يُعثر على صينية النظام؛ ستظهر الأيقونات فور تشغيلها.</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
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
        <translation>العرض في &amp;صينية النظام</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>التوقيت المحلي</translation>
    </message>
    <message>
        <source>%1 — %2</source>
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
        <source>No place with a time zone of its own is called &quot;%1&quot;.</source>
        <translation>لا يوجد مكان له منطقة زمنية خاصة به اسمه «%1».</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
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
        <translation>إظهار اليو&amp;م عند اختلافه</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>time, date</comment>
        <extracomment>What a screen reader says for the tray icons: %1 the time, %2 the date.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>What a screen reader says for the tray icons: %1 the zone&apos;s name, %2 the time, %3 the date.</extracomment>
        <translation>%1: %2، %3</translation>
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
        <extracomment>What a tray icon shows: &quot;am&quot; or &quot;pm&quot;.</extracomment>
        <translation>ص/م</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>zone, icon</comment>
        <extracomment>A tray icon&apos;s name: %1 the zone&apos;s name, %2 what the icon shows.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>What a tray icon shows: &quot;+1&quot; or &quot;-1&quot;, the zone&apos;s date against the local one.</extracomment>
        <translation>اليوم</translation>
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
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 س</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <translation>%1%2 س %3 د</translation>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SecondZone</name>
    <message>
        <source>Follows %1 — now %2 h ahead</source>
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
        <source>The saved time zone &quot;%1&quot; is not known on this computer; the hour difference of %2 is used instead.</source>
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
        <translation>&amp;فرق التوقيت (بالساعات):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>&amp;اسم المنطقة:</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;قياسي</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <translation>&amp;نمط LED</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;عن البرنامج…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>&amp;إنهاء Velmora</translation>
    </message>
    <message>
        <source>&amp;Further zones:</source>
        <translation>&amp;مناطق أخرى:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>تحريك لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>إضافة م&amp;كان:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>إ&amp;ضافة</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;عن Velmora…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>اقتراحات</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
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
        <translation>زيادة</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>إنقاص</translation>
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
        <translation>حجم %1 يتجاوز 16 م.ب، وهو كبير جدًا على قائمة مناطق.</translation>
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
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the list of cities (libgeonames) could not be loaded. Countries and time zones can still be found.</source>
        <translation>بيانات الأماكن ناقصة: تعذّر تحميل قائمة المدن (libgeonames). لا يزال بالإمكان البحث عن البلدان والمناطق الزمنية.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no countries and no times can be shown.</source>
        <translation>بيانات الأماكن ناقصة: تعذّرت قراءة مجلد المناطق الزمنية %1، لذا لا يمكن عرض البلدان ولا الأوقات.</translation>
    </message>
</context>
</TS>
