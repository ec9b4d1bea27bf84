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
    <name>CClockDlg</name>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>Il fuso orario seguito dall’orologio e di quanto è avanti o indietro rispetto all’ora locale</translation>
    </message>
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
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Nessuna area di notifica trovata; le icone compariranno appena ne verrà avviata una.</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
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
        <translation>Mostra nell’area di &amp;notifica</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>%1 — %2</source>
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
        <source>No place with a time zone of its own is called &quot;%1&quot;.</source>
        <translation>Nessun luogo con un proprio fuso orario si chiama «%1».</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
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
        <translation>Mostra il &amp;giorno quando è diverso</translation>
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
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>minuti</translation>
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
        <translation>giorno</translation>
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
        <translation>Segue %1 — ora avanti di %2 h</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Segue %1 — ora avanti di %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Segue %1 — ora avanti di %2 h %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <translation>Segue %1 — ora indietro di %2 h</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Segue %1 — ora indietro di %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Segue %1 — ora indietro di %2 h %3 min</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Segue %1 — ora uguale all’ora locale</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>Il fuso orario %1 qui non è noto — si usano ore intere</translation>
    </message>
    <message>
        <source>The saved time zone &quot;%1&quot; is not known on this computer; the hour difference of %2 is used instead.</source>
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
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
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
        <source>&amp;Further zones:</source>
        <translation>&amp;Altri fusi:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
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
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>&amp;Informazioni su Velmora…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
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
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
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
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the list of cities (libgeonames) could not be loaded. Countries and time zones can still be found.</source>
        <translation>Mancano dati sui luoghi: non è stato possibile caricare l’elenco delle città (libgeonames). Paesi e fusi orari si possono ancora trovare.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no countries and no times can be shown.</source>
        <translation>Mancano dati sui luoghi: non è stato possibile leggere la cartella dei fusi orari %1, quindi non si possono mostrare né paesi né orari.</translation>
    </message>
</context>
</TS>
