<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossible d’écrire %1 : %2.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Impossible de supprimer %1 : %2.</translation>
    </message>
    <message>
        <source>Start with the desktop &amp;session</source>
        <translation>Lancer à l’ouverture de &amp;session</translation>
    </message>
</context>
<context>
    <name>CClockDlg</name>
    <message>
        <source>The time zone the clock follows and how far ahead or behind local time it is</source>
        <translation>Le fuseau horaire que suit l’horloge, et son avance ou son retard sur l’heure locale</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>About Velmora…</source>
        <translation>À propos de Velmora…</translation>
    </message>
    <message>
        <source>Light digits</source>
        <translation>Chiffres clairs</translation>
    </message>
    <message>
        <source>Dark digits</source>
        <translation>Chiffres foncés</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Exit Velmora</source>
        <translation>Quitter Velmora</translation>
    </message>
    <message>
        <source>No system tray was found; the icons appear when one starts.</source>
        <translation>Aucune zone de notification trouvée ; les icônes apparaîtront dès qu’il y en aura une.</translation>
    </message>
    <message>
        <source>Label only: the clock shows your difference of %1</source>
        <translation>Simple libellé : l’horloge affiche votre décalage de %1</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time</source>
        <translation>Ne suit plus %1 : l’horloge affiche l’heure locale</translation>
    </message>
    <message>
        <source>No longer follows %1: the clock shows local time %2</source>
        <translation>Ne suit plus %1 : l’horloge affiche l’heure locale %2</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Show in the &amp;tray</source>
        <translation>Afficher dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, not known on this computer</source>
        <translation>%1 — %2, inconnu sur cet ordinateur</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer.</source>
        <translation>Le fuseau horaire %1 est inconnu sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Type a city, a country or a time zone, then choose it.</source>
        <translation>Saisissez une ville, un pays ou un fuseau horaire, puis choisissez-le.</translation>
    </message>
    <message>
        <source>No place with a time zone of its own is called &quot;%1&quot;.</source>
        <translation>Aucun lieu doté de son propre fuseau horaire ne s’appelle « %1 ».</translation>
    </message>
    <message>
        <source>%1, tomorrow</source>
        <translation>%1, demain</translation>
    </message>
    <message>
        <source>%1, yesterday</source>
        <translation>%1, hier</translation>
    </message>
    <message>
        <source>%1, the day after tomorrow</source>
        <translation>%1, après-demain</translation>
    </message>
    <message>
        <source>%1, the day before yesterday</source>
        <translation>%1, avant-hier</translation>
    </message>
    <message>
        <source>Show the &amp;day when it differs</source>
        <translation>Afficher le &amp;jour s’il diffère</translation>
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
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>hours</source>
        <extracomment>What a tray icon shows: the hour digits.</extracomment>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>What a tray icon shows: the minute digits.</extracomment>
        <translation>minutes</translation>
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
        <translation>jour</translation>
    </message>
</context>
<context>
    <name>DifferenceField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>FurtherZones</name>
    <message>
        <source>%1: time zone %2 is not known here</source>
        <translation>%1 : fuseau horaire %2 inconnu ici</translation>
    </message>
    <message>
        <source>%1 %2, the day before yesterday</source>
        <translation>%1 %2, avant-hier</translation>
    </message>
    <message>
        <source>%1 %2, yesterday</source>
        <translation>%1 %2, hier</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, tomorrow</source>
        <translation>%1 %2, demain</translation>
    </message>
    <message>
        <source>%1 %2, the day after tomorrow</source>
        <translation>%1 %2, après-demain</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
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
        <translation>Suit %1 — actuellement %2 h d’avance</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min ahead</source>
        <translation>Suit %1 — actuellement %3 min d’avance</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min ahead</source>
        <translation>Suit %1 — actuellement %2 h %3 min d’avance</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h behind</source>
        <translation>Suit %1 — actuellement %2 h de retard</translation>
    </message>
    <message>
        <source>Follows %1 — now %3 min behind</source>
        <translation>Suit %1 — actuellement %3 min de retard</translation>
    </message>
    <message>
        <source>Follows %1 — now %2 h %3 min behind</source>
        <translation>Suit %1 — actuellement %2 h %3 min de retard</translation>
    </message>
    <message>
        <source>Follows %1 — now the same as local time</source>
        <translation>Suit %1 — actuellement à la même heure que l’heure locale</translation>
    </message>
    <message>
        <source>Time zone %1 is unknown here — whole hours are used</source>
        <translation>Le fuseau %1 est inconnu ici — l’écart en heures entières s’applique</translation>
    </message>
    <message>
        <source>The saved time zone &quot;%1&quot; is not known on this computer; the hour difference of %2 is used instead.</source>
        <translation>Le fuseau horaire enregistré « %1 » est inconnu sur cet ordinateur ; l’écart horaire enregistré (%2) est utilisé à la place.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Impossible d’enregistrer les paramètres dans %1 :
%2</translation>
    </message>
    <message>
        <source>The further zones of the settings file are not used: there are more than %1 of them, or a name longer than %2 bytes. They stay in the file as they are.</source>
        <translation>Les fuseaux supplémentaires du fichier de réglages ne sont pas utilisés : il y en a plus de %1, ou un nom dépasse %2 octets. Ils restent tels quels dans le fichier.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is a link to %2, which is not a regular file.</source>
        <translation>%1 est un lien vers %2, qui n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 est un lien vers %2, qui n’existe pas.</translation>
    </message>
    <message>
        <source>The file is not in the expected format, and it could not be kept aside: %1</source>
        <translation>Le fichier n’a pas le format attendu et n’a pas pu être mis de côté : %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It was kept as %2, and the settings were saved to a new %1.</source>
        <translation>Le fichier de paramètres %1 était illisible. Il a été conservé sous le nom %2 et les paramètres ont été enregistrés dans un nouveau fichier %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Impossible de créer le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read at line %2. The line is kept in the file as it is.</source>
        <translation>Impossible de lire la ligne %2 du fichier de réglages %1. Elle est conservée telle quelle dans le fichier.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, or is larger than %2 MB.</source>
        <translation>Impossible de lire le fichier %1, ou il dépasse %2 Mo.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&amp;Time Difference (hours):</source>
        <translation>&amp;Décalage horaire (heures) :</translation>
    </message>
    <message>
        <source>&amp;Zone Name:</source>
        <translation>Nom du &amp;fuseau :</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;LED shaped</source>
        <translation>Style &amp;LED</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>E&amp;xit Velmora</source>
        <translation>&amp;Quitter Velmora</translation>
    </message>
    <message>
        <source>&amp;Further zones:</source>
        <translation>&amp;Autres fuseaux :</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>Add a &amp;place:</source>
        <translation>Ajouter un li&amp;eu :</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Ajou&amp;ter</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Velmora…</source>
        <translation>À &amp;propos de Velmora…</translation>
    </message>
</context>
<context>
    <name>SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Velmora %1 : %2</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>ZoneList</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L’accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MB, too large for a zone list.</source>
        <translation>%1 dépasse 16 Mo : c’est trop pour une liste de fuseaux.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s’est produite lors de l’accès à %1.</translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Ce fuseau a %n heure de retard sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
            <numerusform>Ce fuseau a %n heures de retard sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This zone is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>Ce fuseau a %n heure d’avance sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
            <numerusform>Ce fuseau a %n heures d’avance sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours behind local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 a %n heure de retard sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
            <numerusform>%1 a %n heures de retard sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n hours ahead of local standard time, but the second zone can be at most 12 hours ahead or behind.</source>
        <translation>
            <numerusform>%1 a %n heure d’avance sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
            <numerusform>%1 a %n heures d’avance sur l’heure normale locale, or le second fuseau ne peut avoir plus de 12 heures d’avance ou de retard.</numerusform>
        </translation>
    </message>
    <message>
        <source>The difference saved with this zone lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>L’écart enregistré pour ce fuseau sort de l’intervalle de -12 à 12 heures ; il ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The difference saved with %1 lies outside -12 to 12 hours, so it cannot be used.</source>
        <translation>L’écart enregistré pour %1 sort de l’intervalle de -12 à 12 heures ; il ne peut pas être utilisé.</translation>
    </message>
</context>
<context>
    <name>PlaceData</name>
    <message>
        <source>Place data is missing: the list of cities (libgeonames) could not be loaded. Countries and time zones can still be found.</source>
        <translation>Des données de lieux manquent : la liste des villes (libgeonames) n’a pas pu être chargée. Les pays et les fuseaux horaires restent disponibles.</translation>
    </message>
    <message>
        <source>Place data is missing: the time zone folder %1 could not be read, so no countries and no times can be shown.</source>
        <translation>Des données de lieux manquent : le dossier des fuseaux horaires %1 n’a pas pu être lu, si bien qu’aucun pays ni aucune heure ne peut être affiché.</translation>
    </message>
</context>
</TS>
