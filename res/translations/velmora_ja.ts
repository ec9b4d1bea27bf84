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
    <name>CClockDlg</name>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>時計が従うタイムゾーンと、現地時刻との時差</translation>
    </message>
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
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>システムトレイが見つかりません。トレイが起動するとアイコンが表示されます。</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <translation>ラベルのみ: 時計は設定した時差 %1 で表示します</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>%1 への追従を解除しました: 時計は現地時刻を表示します</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>%1 への追従を解除しました: 時計は現地時刻 %2 を表示します</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <translation>トレイに表示(&amp;T)</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>ローカル時刻</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2 (このコンピューターでは不明)</translation>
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
        <source>No place with a time zone of its own is called &quot;%1&quot;.</source>
        <translation>「%1」という名前で独自のタイムゾーンを持つ場所はありません。</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <translation>%1(現地は明日)</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1(現地は昨日)</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1(現地は明後日)</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1(現地は一昨日)</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <translation>日付が違うときに日の差を表示(&amp;D)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>time, date</comment>
        <extracomment>What a screen reader says for the tray icons: %1 the time, %2 the date.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>What a screen reader says for the tray icons: %1 the zone&apos;s name, %2 the time, %3 the date.</extracomment>
        <translation>%1：%2、%3</translation>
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
        <extracomment>What a tray icon shows: &quot;am&quot; or &quot;pm&quot;.</extracomment>
        <translation>午前/午後</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>zone, icon</comment>
        <extracomment>A tray icon&apos;s name: %1 the zone&apos;s name, %2 what the icon shows.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>What a tray icon shows: &quot;+1&quot; or &quot;-1&quot;, the zone&apos;s date against the local one.</extracomment>
        <translation>日</translation>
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
        <translation>%1: タイムゾーン %2 はここでは不明です</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <translation>%1 %2 (一昨日)</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2 (昨日)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2 (明日)</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2 (明後日)</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
</context>
<context>
    <name>PlaceSearch</name>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 時間</translation>
    </message>
    <message>
        <source>%1%2 h %3 min</source>
        <translation>%1%2 時間 %3 分</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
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
        <translation>%1 に追従 — 現在は現地時刻と同じです</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>タイムゾーン %1 はこのコンピューターにありません — 時間単位の時差を使います</translation>
    </message>
    <message>
        <source>The saved time zone &quot;%1&quot; is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>保存されたタイムゾーン「%1」はこのコンピューターにありません。代わりに保存された時差 (%2 時間) を使います。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>設定を %1 に保存できませんでした:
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
        <translation>ファイルの形式が正しくなく、退避することもできませんでした: %1</translation>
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
        <translation>時差 (時間)(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>ゾーン名(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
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
        <source>&amp;Further zones:</source>
        <translation>他のゾーン(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下へ(&amp;W)</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>場所を追加(&amp;P):</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>追加(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>Velmora について(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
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
        <translation>Velmora %1：%2</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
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
            <numerusform>このゾーンは現地の標準時より %n 時間遅れていますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>このゾーンは現地の標準時より %n 時間進んでいますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 は現地の標準時より %n 時間遅れていますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 は現地の標準時より %n 時間進んでいますが、2 つ目のゾーンの時差は前後 12 時間までです。</numerusform>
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
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the list of cities (libgeonames) could not be loaded. Countries and time zones can still be found.</source>
        <translation>地名データがありません: 都市の一覧 (libgeonames) を読み込めませんでした。国とタイムゾーンは引き続き検索できます。</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no countries and no times can be shown.</source>
        <translation>地名データがありません: タイムゾーンのフォルダー %1 を読み取れなかったため、国も時刻も表示できません。</translation>
    </message>
</context>
</TS>
