<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmora について</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>The About box's version line; %1 is the version number (1.1).</extracomment>
        <translation>Velmora バージョン %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>GNU GPL バージョン 3 以降で提供されるフリーソフトウェア</translation>
    </message>
    <message>
        <source>&amp;License…</source>
        <translation>ライセンス(&amp;L)…</translation>
    </message>
    <message>
        <source>Place names: GeoNames (CC BY 4.0)</source>
        <translation>地名：GeoNames（CC BY 4.0）</translation>
    </message>
</context>
<context>
    <name>AtCommand</name>
    <message>
        <source>%1: cannot read the time "%2"; write now, HH:MM (24-hour), H[:MM]am or H[:MM]pm, or YYYY-MM-DD HH:MM.
</source>
        <extracomment>The forms stay as they are: the program reads only these.</extracomment>
        <translation>%1: 時刻「%2」を読み取れません。now、HH:MM（24 時間制）、H[:MM]am、H[:MM]pm、YYYY-MM-DD HH:MM のいずれかで指定してください。
</translation>
    </message>
    <message>
        <source>%1: no place or time zone matches "%2".
</source>
        <translation>%1: 「%2」に一致する場所もタイムゾーンもありません。
</translation>
    </message>
    <message>
        <source>%1: that time is beyond what the zone's rules cover.
</source>
        <translation>%1: その時刻はタイムゾーンの規則の範囲外です。
</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 に書き込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>%1 を削除できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>ログイン時に起動(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>The license text is not installed. It can be read at %1.</source>
        <translation>ライセンス文書はインストールされていません。%1 で読むことができます。</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>Velmora について…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>明るい数字</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>暗い数字</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>Velmora を終了</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <extracomment>The zone box holds a text that names no place: it only labels the icons, which keep the whole-hour difference %1 (+3 h) from the user's own time.</extracomment>
        <translation>ラベルのみ：時計は設定した時差 %1 で表示します</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>%1 への追従を解除しました：時計はローカル時刻を表示します</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>%1 への追従を解除しました：時計はローカル時刻 %2 を表示します</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <extracomment>A submenu of the tray icons' menu listing every zone: the one checked is the one the icons show.</extracomment>
        <translation>トレイに表示(&amp;T)</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>ローカル時刻</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <extracomment>%1 says which zone the clock follows; its date there is tomorrow (the user's today is today).</extracomment>
        <translation>%1（現地は明日）</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1（現地は昨日）</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1（現地は明後日）</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1（現地は一昨日）</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <extracomment>Adds an icon reading +1 or −1 while the zone's date is not the user's.</extracomment>
        <translation>日付が違うときに日の差を表示(&amp;D)</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>What a tray icon shows: the hour digits.</extracomment>
        <translation>時</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>分</translation>
    </message>
    <message>
        <source>am/pm</source>
        <extracomment>What a tray icon shows: "am" or "pm".</extracomment>
        <translation>午前/午後</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>zone, icon</comment>
        <extracomment>A tray icon's name: %1 the zone's name, %2 what the icon shows.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>What a tray icon shows: "+1" or "-1", the zone's date against the local one.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's next.</extracomment>
        <translation>明日</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>The day icon's value for screen readers: the zone's date is the local one's last.</extracomment>
        <translation>昨日</translation>
    </message>
    <message>
        <source>the day after tomorrow</source>
        <translation>明後日</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>一昨日</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>icon, value</comment>
        <extracomment>What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"), %2 what it shows ("10").</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Plan a time…</source>
        <translation>時刻を計画…</translation>
    </message>
    <message>
        <source>GNOME shows no tray icons by itself: install the AppIndicator extension (the package gnome-shell-extension-appindicator on Debian and Ubuntu, "AppIndicator and KStatusNotifierItem Support" elsewhere) and switch it on; the icons appear as soon as it runs.</source>
        <extracomment>Shown on GNOME, which has no tray of its own. Keep the package's name; the extension's name in quotes is as the GNOME extensions site lists it.</extracomment>
        <translation>GNOME は標準ではトレイアイコンを表示しません。AppIndicator 拡張機能（Debian と Ubuntu ではパッケージ gnome-shell-extension-appindicator、その他の環境では「AppIndicator and KStatusNotifierItem Support」）をインストールして有効にしてください。有効になるとすぐにアイコンが表示されます。</translation>
    </message>
    <message>
        <source>No system tray was found: add a bar with a tray, such as waybar with its "tray" module; the icons appear as soon as it runs.</source>
        <extracomment>Shown on sway and similar Wayland desktops. Keep waybar and "tray" as they are.</extracomment>
        <translation>システムトレイが見つかりません。waybar の「tray」モジュールなど、トレイのあるバーを追加してください。バーが動き出すとすぐにアイコンが表示されます。</translation>
    </message>
    <message>
        <source>No system tray was found: add tray_output to the bar block of your i3 configuration; the icons appear as soon as i3bar shows a tray.</source>
        <extracomment>Shown on i3. Keep tray_output, bar and i3bar as they are.</extracomment>
        <translation>システムトレイが見つかりません。i3 の設定の bar ブロックに tray_output を追加してください。i3bar にトレイが表示されるとすぐにアイコンが表示されます。</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>現在地</translation>
    </message>
</context>
<context>
    <name>ClockChangeLines</name>
    <message numerus="yes">
        <source>%Ln h</source>
        <comment>hours</comment>
        <extracomment>Hours of a clock change or a time difference, abbreviated: "1 h", "8 h".</extracomment>
        <translation>
            <numerusform>%Ln 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min</source>
        <comment>minutes</comment>
        <extracomment>Minutes of a clock change or a time difference, abbreviated: "30 min".</extracomment>
        <translation>
            <numerusform>%Ln 分</numerusform>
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
        <translation>%1：%3 に時計が %2 進みます</translation>
    </message>
    <message>
        <source>%1: clocks go back %2 on %3</source>
        <translation>%1：%3 に時計が %2 戻ります</translation>
    </message>
    <message>
        <source>then the same time as here</source>
        <extracomment>After a clock change: how the zone then stands against the user's own time.</extracomment>
        <translation>その後はこちらと同じ時刻</translation>
    </message>
    <message>
        <source>then %1 ahead of here</source>
        <translation>その後はこちらより %1 進みます</translation>
    </message>
    <message>
        <source>then %1 behind here</source>
        <translation>その後はこちらより %1 遅れます</translation>
    </message>
    <message>
        <source>then the same time as %1</source>
        <extracomment>After a clock change of the user's own time: how it then stands against the zone the tray shows, named by the last marker.</extracomment>
        <translation>その後は %1 と同じ時刻</translation>
    </message>
    <message>
        <source>then %1 ahead of %2</source>
        <translation>その後は %2 より %1 進みます</translation>
    </message>
    <message>
        <source>then %1 behind %2</source>
        <translation>その後は %2 より %1 遅れます</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>change; then</comment>
        <extracomment>A clock change, then how the zone stands after it.</extracomment>
        <translation>%1。%2</translation>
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
        <translation>ライセンス GPLv3+：GNU GPL バージョン 3 以降 &lt;https://gnu.org/licenses/gpl.html&gt;。
これはフリーソフトウェアです。自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version | --find-zone TEXT]</source>
        <extracomment>%1 is the program's name. Keep the options as they are; TEXT is what --find-zone looks for, and may be translated (as below).</extracomment>
        <translation>使い方：%1 [--help | --version | --find-zone テキスト]</translation>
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
        <translation>システムトレイに 2 つ目のタイムゾーンの時刻を表示します。時計をダブルクリック
すると設定が開きます。その他の引数は無視します。

--find-zone テキスト  テキストに一致する場所、zones.dat の項目、国、
                  タイムゾーンを、よく一致するものから 10 件まで表示します。
                  名前、tz 名、その場所の時刻をタブ区切りで出力し、
                  一致しないときは終了ステータス 1 で終わります。
</translation>
    </message>
    <message>
        <source>Settings: $XDG_CONFIG_HOME/Korvanel/%1.conf (XDG_CONFIG_HOME defaults to ~/.config)
Zone list: zones.dat in the working folder, else in velmora/ of
$XDG_DATA_HOME (~/.local/share) or of each $XDG_DATA_DIRS folder
(/usr/local/share:/usr/share), where the package installs it.</source>
        <extracomment>--help. %1 is the settings file's name. Keep the variables, the paths and zones.dat as they are.</extracomment>
        <translation>設定：$XDG_CONFIG_HOME/Korvanel/%1.conf（XDG_CONFIG_HOME の既定値は ~/.config）
ゾーン一覧：作業フォルダーの zones.dat、なければ $XDG_DATA_HOME
（~/.local/share）または $XDG_DATA_DIRS の各フォルダー
（/usr/local/share:/usr/share、パッケージのインストール先）の velmora/ 内。</translation>
    </message>
    <message>
        <source>--find-zone needs a text to look for.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep the option as it is.</extracomment>
        <translation>--find-zone には検索するテキストが必要です。</translation>
    </message>
    <message>
        <source>no display could be opened (%1, %2); start it in a desktop session.</source>
        <extracomment>An error on the command line, after "velmora: ". %1 and %2 describe the variables DISPLAY and WAYLAND_DISPLAY.</extracomment>
        <translation>ディスプレイを開けませんでした（%1、%2）。デスクトップセッションの中で起動してください。</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of an environment variable, such as DISPLAY.</extracomment>
        <translation>%1 が設定されていません</translation>
    </message>
    <message>
        <source>only %1 files may be open at once (ulimit -n), and the clock needs %2.</source>
        <extracomment>An error on the command line, after "velmora: ". Keep "ulimit -n" as it is.</extracomment>
        <translation>同時に開けるファイルが %1 個に制限されています（ulimit -n）。時計には %2 個必要です。</translation>
    </message>
    <message>
        <source>the address space is limited to %1 MiB (ulimit -v), and the clock needs %2 MiB.</source>
        <extracomment>An error on the command line, after "velmora: ". MiB: mebibytes; keep "ulimit -v" as it is.</extracomment>
        <translation>アドレス空間が %1 MiB に制限されています（ulimit -v）。時計には %2 MiB 必要です。</translation>
    </message>
    <message>
        <source>  or:  %1 --at WHEN [--in PLACE]
  or:  %1 --plan</source>
        <extracomment>--help's further usage lines; %1 is the program's name. Keep the options as they are; WHEN and PLACE may be translated (as below).</extracomment>
        <translation>  または：%1 --at 日時 [--in 場所]
  または：%1 --plan</translation>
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
        <translation>--at 日時         時計のすべてのタイムゾーンについて、日時の時点の日付と時刻を
                  表示します。日時は now、HH:MM（24 時間制）、H[:MM]am、
                  H[:MM]pm、YYYY-MM-DD HH:MM のいずれかで、--in があれば場所
                  （--find-zone と同じ検索、または tz 名）の、なければローカル
                  時刻の日時です。1 行に 1 つのタイムゾーンをタブ区切りで出力し、
                  場所が見つからないときは終了ステータス 1、日時を読み取れない
                  ときは 2 で終わります。
--plan            プランナーを表示します。時計のタイムゾーンを好きな時刻で
                  比べられます。時計が動いていればその時計が表示し、
                  なければプランナーを表示して時計を起動します。
</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1：タイムゾーン %2 はここでは不明です</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <extracomment>A further zone's line in the tooltip: %1 its name, %2 the time there; the day words say its date seen from the user's today.</extracomment>
        <translation>%1 %2（一昨日）</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2（昨日）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2（明日）</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2（明後日）</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
</context>
<context>
    <name>LocaleFormats</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>The tray icons' tooltip: %1 the zone's name, %2 its date and time.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>MoreZonesEditor</name>
    <message>
        <source>&amp;Further zones:</source>
        <translation>他のゾーン(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <extracomment>Moves the chosen further zone up the list.</extracomment>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下へ(&amp;W)</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>場所を追加(&amp;P)：</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>追加(&amp;D)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A line of the further zones' list: %1 the place's name, %2 its tz name (Asia/Tokyo).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2（このコンピューターでは不明）</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>タイムゾーン %1 はこのコンピューターでは不明です。</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>都市、国、またはタイムゾーンを入力して選択してください。</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called "%1".</source>
        <translation>「%1」という名前で独自のタイムゾーンを持つ場所はありません。</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the place index %1 is missing or damaged. Only the zones of the list and the time zone names can be found.</source>
        <translation>地名データがありません: 地名索引 %1 が見つからないか、壊れています。一覧のゾーンとタイムゾーン名だけを検索できます。</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no times can be shown.</source>
        <translation>地名データがありません: タイムゾーンのフォルダー %1 を読み取れなかったため、時刻を表示できません。</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours (h: hours).</extracomment>
        <translation>%1%2 時間</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <extracomment>A difference from local time: %1 the sign, %2 the hours, %3 the minutes.</extracomment>
        <translation>%1%2 時間 %3 分</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 (near match)</source>
        <comment>A suggestion found by a name a typo or two away from the typed text</comment>
        <translation>%1（近い名前）</translation>
    </message>
</context>
<context>
    <name>PlannerDlg</name>
    <message>
        <source>Plan a Time</source>
        <translation>時刻を計画</translation>
    </message>
    <message>
        <source>Choose a time on the strip, or type one into a zone's field.</source>
        <translation>帯で時刻を選ぶか、タイムゾーンの欄に入力してください。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Left and Right move a quarter hour, with Shift an hour; Page Up and Page Down a day; Home goes back to now.</source>
        <translation>左右キーで15分、Shift付きで1時間、Page Up/Page Downで1日移動します。Homeで現在に戻ります。</translation>
    </message>
    <message>
        <source>&amp;Working hours:</source>
        <translation>勤務時間(&amp;W)：</translation>
    </message>
    <message>
        <source>Two hours with a dash, such as 9-17</source>
        <translation>2 つの時刻をハイフンでつなぎます（例：9-17）</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>現在(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Typed before a time in the planner ("today 9"), lower case; more than one with "|".</extracomment>
        <translation>今日</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>Typed before a time in the planner ("tomorrow 9"), lower case; more than one with "|".</extracomment>
        <translation>明日</translation>
    </message>
    <message>
        <source>yesterday</source>
        <extracomment>Typed before a time in the planner ("yesterday 9"), lower case; more than one with "|".</extracomment>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>Here (%1)</source>
        <translation>現在地（%1）</translation>
    </message>
    <message>
        <source>Local time %1 h</source>
        <extracomment>A tray zone kept as a plain difference from local time: "Local time +3 h".</extracomment>
        <translation>ローカル時刻 %1 時間</translation>
    </message>
    <message>
        <source>Type a time there, such as 9, 9:30, 9pm, 21:00 or tomorrow 9</source>
        <translation>ここに時刻を入力します（例：9、9:30、9pm、21:00、明日 9）</translation>
    </message>
    <message>
        <source>The planner looks one week back and one week ahead.</source>
        <translation>計画できるのは前後1週間です。</translation>
    </message>
    <message>
        <source>same time</source>
        <translation>同じ時刻</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <translation>%1 時間進んでいる</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 時間遅れている</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 時間 %2 分進んでいる</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 時間 %2 分遅れている</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A planner row as a screen reader says it: the zone, its date and time, how far ahead.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>"%1" is not a time the planner can read; write one such as 9, 9:30, 9pm, 21:00 or tomorrow 9.</source>
        <translation>「%1」は読み取れる時刻ではありません。9、9:30、9pm、21:00、明日 9 のように入力してください。</translation>
    </message>
    <message>
        <source>Write the working hours as two hours with a dash, such as 9-17.</source>
        <translation>勤務時間は 2 つの時刻をハイフンでつないで入力してください（例：9-17）。</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>clocks go forward %1 on %2</source>
        <translation>%2 に時計が %1 進みます</translation>
    </message>
    <message>
        <source>clocks go back %1 on %2</source>
        <translation>%2 に時計が %1 戻ります</translation>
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
        <translation>%1 に追従 — 現在 %2 時間進んでいます</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>%1 に追従 — 現在 %3 分進んでいます</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>%1 に追従 — 現在 %2 時間 %3 分進んでいます</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <extracomment>As above, behind the user's own time.</extracomment>
        <translation>%1 に追従 — 現在 %2 時間遅れています</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>%1 に追従 — 現在 %3 分遅れています</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>%1 に追従 — 現在 %2 時間 %3 分遅れています</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>%1 に追従 — 現在はローカル時刻と同じです</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>タイムゾーン %1 はこのコンピューターにありません — 時間単位の時差を使います</translation>
    </message>
    <message>
        <source>The saved time zone "%1" is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>保存されたタイムゾーン「%1」はこのコンピューターにありません。代わりに保存された時差（%2 時間） を使います。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>設定を %1 に保存できませんでした：
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>設定ファイルの追加のタイムゾーンは使いません: %1 個を超えているか、%2 バイトを超える名前があります。ファイルにはそのまま残します。</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 は %2 へのリンクですが、リンク先は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 は存在しない %2 へのリンクです。</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>ファイルの形式が正しくなく、退避することもできませんでした：%1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>設定ファイル %1 を読み込めませんでした。元のファイルは %2 として残し、設定は新しい %1 に保存しました。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>フォルダー %1 を作成できません（%2）。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>設定ファイル %1 の %2 行目を読み取れませんでした。この行はそのままファイルに残します。</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>ファイル %1 を読み取れないか、%2 MB を超えています。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>時差（時間）(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>ゾーン名(&amp;Z)：</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <extracomment>The shape of the tray's digits: drawn with a font (as against LED shaped).</extracomment>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <extracomment>The shape of the tray's digits: seven-segment digits, as on an LED display.</extracomment>
        <translation>LED 風(&amp;L)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>バージョン情報(&amp;A)…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>Velmora を終了(&amp;X)</translation>
    </message>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>時計が従うタイムゾーンと、ローカル時刻との時差</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>システムトレイが見つかりません。トレイが起動するとアイコンが表示されます。</translation>
    </message>
    <message>
        <source>Pla&amp;n a time…</source>
        <extracomment>Opens the planner: the zones' times at a moment the user picks.</extracomment>
        <translation>時刻を計画(&amp;N)…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <extracomment>What a screen reader says for the list of places dropped down under the zone box.</extracomment>
        <translation>候補</translation>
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
        <translation>Velmora %1：%2</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>Velmora について(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 が見つかりません。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 は別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 はファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>%1 は 16 MB を超えていて、ゾーン一覧としては大きすぎます。</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に不明なエラーが発生しました。</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>このゾーンはローカル標準時より %n 時間遅れていますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>このゾーンはローカル標準時より %n 時間進んでいますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 はローカル標準時より %n 時間遅れていますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 はローカル標準時より %n 時間進んでいますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>このゾーンに保存された時差は -12～12 時間の範囲外のため、使用できません。</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>%1 に保存された時差は -12～12 時間の範囲外のため、使用できません。</translation>
    </message>
</context>
</TS>
