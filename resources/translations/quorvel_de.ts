<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>Tier &gt; Alle Tiere</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Suche:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Suchbegriff</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>%1 Tier gefunden</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>%1 Tiere gefunden</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>Ihre Suche "%1" ergab keine Tiere.</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>"%1" geändert von "%2"</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>%1 ändern in</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>%1 "%2" ändern in</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>%1 in neuer Marke</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>Scannen oder eingeben</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Eingeben</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>Dies ist die einzige ID dieses Tieres. Sie kann nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>Diese ID wird gelöscht. Sind Sie sicher?</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>Kein ID-Typ</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>Bitte eine eindeutige ID eingeben. Dieses Tier hat bereits diese %1.</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>Bitte eine eindeutige ID eingeben. Ein anderes Tier hat bereits diese %1.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>Ohrmarke dieses Tieres geändert</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Marke &lt;b&gt;%1&lt;/b&gt; hinzufügen</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Marke &lt;b&gt;%1&lt;/b&gt; ändern</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>Für dieses Tier ist keine Marke erfasst</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>Aktuelle Marke "%1"</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>Ohrmarke ändern</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>Tage</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>Tier &gt; Verlauf</translation>
        </message>
    </context>
    <context>
        <name>Animal_Lifetime</name>
        <message>
            <source>Months</source>
            <translation>Monate</translation>
        </message>
        <message>
            <source>Animal &gt; Lifetime</source>
            <comment>Screen Title</comment>
            <translation>Tier &gt; Lebenslauf</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Tage</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>Keine eigenen Tierfelder angelegt</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Label</comment>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>Previous weight</source>
            <comment>Label</comment>
            <translation>Vorheriges Gewicht</translation>
        </message>
        <message>
            <source>Average gain since previous</source>
            <comment>Label</comment>
            <translation>Durchschn. Zunahme seit letzter Wägung</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>Durchschn. Zunahme seit Erstwägung</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>Tage seit Erstwägung</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> heute</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> vor %1 Tagen</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Tier &gt; Übersicht</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <comment>Chart</comment>
            <translation>Gewicht (%1)</translation>
        </message>
        <message>
            <source>Date Range:</source>
            <comment>Label</comment>
            <translation>Zeitraum:</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>Zeitraum-Auswahl:</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Chart</comment>
            <translation>3 Monate</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Chart</comment>
            <translation>6 Monate</translation>
        </message>
        <message>
            <source>12 months</source>
            <comment>Chart</comment>
            <translation>12 Monate</translation>
        </message>
        <message>
            <source>3 years</source>
            <comment>Chart</comment>
            <translation>3 Jahre</translation>
        </message>
        <message>
            <source>5 years</source>
            <comment>Chart</comment>
            <translation>5 Jahre</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Chart</comment>
            <translation>Datum</translation>
        </message>
    </context>
    <context>
        <name>Bubbles</name>
        <message>
            <source>This animal already recorded in the session</source>
            <translation>Dieses Tier wurde in der Sitzung bereits erfasst</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>"%1" wird bereits von einem anderen Tier verwendet.</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>Sie haben "%1" eingegeben, das bereits von einem anderen Tier verwendet wird. Jedes Tier braucht eine eigene VID. Um %1 nachzuschlagen, zweimal Zurück drücken und erneut eingeben.</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>Dies ist ein neues Tier</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>Eine ID-Eingabe sucht ein anderes Tier</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>Verbindung abgelehnt</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>Server hat die Verbindung getrennt</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Server nicht gefunden (WLAN-Verbindung prüfen)</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Zeitüberschreitung (WLAN-Verbindung prüfen)</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>Vorgang abgebrochen</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>Sichere Verbindung (SSL) fehlgeschlagen</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>Vorübergehender Netzwerkfehler</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>Proxy hat die Verbindung abgelehnt</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>Proxy hat die Verbindung getrennt</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>Proxy nicht gefunden</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>Zeitüberschreitung beim Proxy</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>Proxy verlangt eine Anmeldung</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>Unbekannter Proxy-Fehler</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>Konto oder Benutzername ungültig</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>Inhalt nicht gefunden</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>Benutzername oder Passwort ungültig. Bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>Fehler beim erneuten Senden</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>Unbekannter Inhaltsfehler</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>Unbekannter Netzwerkfehler, %1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>Keine direkte Verbindung zum Internet</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>Alle Tiere bereinigen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>Möchten Sie wirklich %1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>Tiere löschen?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tipp: Damit nichts verloren geht, sichern Sie Ihre Tiere vor dem Löschen auf einen USB-Stick oder PC.</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte die Tierdaten bereinigen.</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>Die Tiere konnten nicht bereinigt werden.</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>%n Tier(e) gelöscht</numerusform>
                <numerusform>%n Tier(e) gelöscht</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Common</name>
        <message>
            <source>---</source>
            <translation>---</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>Softkey</comment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Scan to lookup</source>
            <comment>Placeholder</comment>
            <translation>Zum Suchen scannen</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>Zum Suchen eingeben</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>Zum Anlegen scannen</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>Zum Hinzufügen eingeben</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Anzahl</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>kg</source>
            <translation>kg</translation>
        </message>
        <message>
            <source>lb</source>
            <translation>lb</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>Prozent</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>Selektionsrichtung</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>Selektion aktivieren</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>Stabiles Gewicht</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>Gruppenanzahl</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>(Pflichtfeld)</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>Handbuch</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>Anz</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Tot</source>
            <translation>Sum</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Durchschnitt</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>Minimum</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Maximum</source>
            <translation>Maximum</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
        <message>
            <source>kg^2</source>
            <translation>kg^2</translation>
        </message>
    </context>
    <context>
        <name>CommonWidgets</name>
        <message>
            <source>Notes:</source>
            <comment>Label</comment>
            <translation>Notizen:</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>Button</comment>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>ABBRECHEN</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>DamSummaryWidgetUi</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>Nachwuchszuordnung – keine Mutter gesetzt</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1: Mutter scannen, Daten erfassen, dann "Als Mutter setzen" drücken</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2: Nachwuchs der Mutter erfassen</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3: "Mutter aufheben" drücken, wenn aller Nachwuchs der Mutter erfasst ist</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>Aktuelle Mutter</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>Anzahl Nachwuchs:</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>"Mutter aufheben" drücken, wenn aller Nachwuchs der Mutter erfasst ist</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>Tier löschen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>Möchten Sie dieses Tier und alle seine Wägungen wirklich löschen?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tipp: Damit nichts verloren geht, sichern Sie Ihre Tiere vor dem Löschen auf einen USB-Stick oder PC.</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte dieses Tier löschen.</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>"%1" löschen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Möchten Sie "%1" wirklich von der Waage löschen?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte "%1" löschen.</translation>
        </message>
    </context>
    <context>
        <name>DraftingWidget</name>
        <message>
            <source>Draft</source>
            <translation>Selektieren</translation>
        </message>
    </context>
    <context>
        <name>FakeHardware</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>Wiegebalken verbunden</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>Wiegebalken auf 0 setzen</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>Ein/Aus (kurz gedrückt)</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>Ein/Aus (lang gedrückt)</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>Wiegebildschirm</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>CRLF</source>
            <translation>CRLF</translation>
        </message>
        <message>
            <source>Serial Comms</source>
            <translation>Serielle Verbindung</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Gekoppelt</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>Gerät suchen</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>Gerät koppeln</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>MAC:</source>
            <translation>MAC:</translation>
        </message>
        <message>
            <source>RSSI:</source>
            <translation>RSSI:</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
    </context>
    <context>
        <name>FavouritesScreen</name>
        <message>
            <source>Offspring pair</source>
            <comment>Name</comment>
            <translation>Nachwuchs zuordnen</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>Werks-Beispiel: eine Mutter ihrem Nachwuchs zuordnen und das Geschlecht des Nachwuchses erfassen</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>Alter</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>Alter des Tieres in Monaten nach Geburtsdatum (DOB)</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>Vlies-Gewicht</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>Bast-Gewicht</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Vorh. Vlies-Gew.</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>Vorheriges Vlies-Gewicht dieses Tieres</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Vorh. Bast-Gew.</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>Vorheriges Bast-Gewicht dieses Tieres</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>Ziel-Lebendgewicht (TWT)</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>Das Ziel-Lebendgewicht wird aus dem Endgewicht der Rassenzusammensetzung des Tieres berechnet.
Dafür braucht jedes Tier eine Rasse und ein Geburtsdatum.</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>Hinweis: Die Berechnung beruht auf % des ausgewachsenen Lebendgewichts.</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>Rasse</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>Ausgewachsenes Lebendgewicht (%1)</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>Sprache wählen:</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>Land wählen:</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>Tierwägung</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>Bananenwägung</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>Anwendung wählen:</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>Uhrzeit und Datum einstellen:</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>Waage einrichten</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>Australien</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>Neuseeland</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>Vereinigte Staaten von Amerika</translation>
        </message>
        <message>
            <source>Canada</source>
            <comment>Country name</comment>
            <translation>Kanada</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>Country name</comment>
            <translation>Brasilien</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>Country name</comment>
            <translation>Vereinigtes Königreich</translation>
        </message>
        <message>
            <source>Philippines</source>
            <comment>Country name</comment>
            <translation>Philippinen</translation>
        </message>
        <message>
            <source>Costa Rica</source>
            <comment>Country name</comment>
            <translation>Costa Rica</translation>
        </message>
        <message>
            <source>China</source>
            <comment>Country name</comment>
            <translation>China</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>Country name</comment>
            <translation>Niederlande</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>Ungarn</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>Japan</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>Anderes</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>Sitzungen...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>Bänder</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>Ausschuss</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Partien</translation>
        </message>
        <message>
            <source>Config</source>
            <comment>Softkey</comment>
            <translation>Konfig.</translation>
        </message>
        <message>
            <source>Use favourite setup</source>
            <comment>Softkey</comment>
            <translation>Favoriten-Einstellung verwenden</translation>
        </message>
        <message>
            <source>Statistics</source>
            <comment>Softkey</comment>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>Start</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>WLAN Daten senden</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>Verbinden, um Daten zu teilen</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>Mit einem Mobilgerät verbinden</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>DA9-Berichte anzeigen</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>Tier</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>Tierinformationen anzeigen</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>Einrichtung der Waage ändern</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>Neue Sitzung</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>Neue Sitzung einrichten</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>Sitzungen anzeigen</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>Sitzungsinformationen anzeigen</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>Sie sind auf der Startseite</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>Bedienung des Geräts lernen</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>Wiegen</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>Zum Wiegebildschirm</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Placeholder</comment>
            <translation>Start</translation>
        </message>
    </context>
    <context>
        <name>Locale</name>
        <message>
            <source>Jan</source>
            <translation>Jan</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>Feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>Mär</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>Apr</translation>
        </message>
        <message>
            <source>May</source>
            <translation>Mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>Jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>Jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>Aug</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>Sep</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>Okt</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>Nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dez</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Quorvel</source>
            <translation>Quorvel</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Options for selected item</source>
            <comment>Placeholder Item</comment>
            <translation>Optionen für gewählten Eintrag</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>Tabellenoptionen</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>Spaltenoptionen</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>Tier-(Zeilen-)Optionen</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>Sitzungs-(Zeilen-)Optionen</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>Kurzbefehle</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>Marke ändern</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>Weitere Feldnamen-Optionen</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>Einstellungen "%1" ändern...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>Optionen für gewählten Eintrag</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>Eintrag einrichten...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>Optionen "%1"</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>Weitere Feldnamen-Optionen</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>Einstellungen "%1" ändern...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>Tiere bereinigen</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>Bildschirmfoto</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>Selektionseinstellungen...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>Ohrmarke dieses Tieres ändern...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>Ohrmarke dieses Tieres korrigieren...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>Alle Tiere...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>Neue Sitzung...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>Eichrecht</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>Werkskalibrierung...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>Werkseinstellungen zurücksetzen...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>Einstellungen...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Aktionen</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>Datenbankreparatur starten..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>"%1" löschen</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>Sitzung löschen</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>Nein – nur Sitzung "%1" löschen</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>Ja – Sitzung und ihre Tiere löschen</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>Ja – Sitzung "%1" und ihre %2 Tiere löschen</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>Alle Zeilen löschen</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>Zeile löschen</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>WLAN ausschalten</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>"%1" für alle ändern</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>Korrektur</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>Zeile einfügen</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>"%1" nach oben</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>"%1" nach unten</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>"%1" vom Bildschirm entfernen</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>Standby</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>Neu booten</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>Neustart</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>Nach "%1" sortieren (aufsteigend)</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>Nach "%1" sortieren (absteigend)</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>Informationen zu diesem Tier...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>Berechnetes Feld aktualisieren</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>Weitere erweiterte Einstellungen...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>Tier zum Gerät hinzufügen</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>Eintrag löschen</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>Tier löschen</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>Neues Tier</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>Ohrmarke korrigieren</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>FixTag</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Use Record</source>
            <comment>FixTag</comment>
            <translation>Eintrag verwenden</translation>
        </message>
        <message>
            <source>Undo - ID LOOKUP</source>
            <comment>FixTag</comment>
            <translation>Rückgängig – ID-SUCHE</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>Rückgängig – ID GESPEICHERT</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>Rückgängig – ID GELÖSCHT</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>Rückgängig – MARKE GEÄNDERT</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>Verschieben</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>Alle Sitzungen löschen</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>Sitzung anzeigen</translation>
        </message>
        <message>
            <source>Edit "%1"</source>
            <translation>"%1" bearbeiten</translation>
        </message>
        <message>
            <source>Re-open</source>
            <translation>Wieder öffnen</translation>
        </message>
        <message>
            <source>Re-open "%1"</source>
            <translation>"%1" wieder öffnen</translation>
        </message>
        <message>
            <source>Delete session "%1"</source>
            <translation>Sitzung "%1" löschen</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>Optionen zum Löschen der Sitzung</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>Sitzung "%1" und Tiere löschen</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Tiere in eine neue Sitzung verschieben...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Tiere in eine bestehende Sitzung verschieben...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>Behandlung einrichten...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>Erweiterte Wiegebalken-/Wägezellen-Einrichtung</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>Spannenkalibrierung mit Prüfgewichten</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>Protokoll-Einrichtung</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>Werkskalibrierung einrichten</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>Tier wechseln</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>"%1" ändern</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>Anzuzeigende Informationen...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>Tier zur Sitzung hinzufügen</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>Dieses Tier aus der Sitzung löschen</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>Marke hinzufügen</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>Diesen Eintrag in eine andere Sitzung verschieben...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>Dieses Tier in eine andere Sitzung verschieben...</translation>
        </message>
    </context>
    <context>
        <name>Numbers</name>
        <message>
            <source>0.00001</source>
            <translation>0.00001</translation>
        </message>
        <message>
            <source>0.00002</source>
            <translation>0.00002</translation>
        </message>
        <message>
            <source>0.00005</source>
            <translation>0.00005</translation>
        </message>
        <message>
            <source>0.0001</source>
            <translation>0.0001</translation>
        </message>
        <message>
            <source>0.0002</source>
            <translation>0.0002</translation>
        </message>
        <message>
            <source>0.0005</source>
            <translation>0.0005</translation>
        </message>
        <message>
            <source>0.001</source>
            <translation>0.001</translation>
        </message>
        <message>
            <source>0.002</source>
            <translation>0.002</translation>
        </message>
        <message>
            <source>0.005</source>
            <translation>0.005</translation>
        </message>
        <message>
            <source>0.01</source>
            <translation>0.01</translation>
        </message>
        <message>
            <source>0.02</source>
            <translation>0.02</translation>
        </message>
        <message>
            <source>0.05</source>
            <translation>0.05</translation>
        </message>
        <message>
            <source>0.1</source>
            <translation>0.1</translation>
        </message>
        <message>
            <source>0.2</source>
            <translation>0.2</translation>
        </message>
        <message>
            <source>0.5</source>
            <translation>0.5</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>5</source>
            <translation>5</translation>
        </message>
        <message>
            <source>10</source>
            <translation>10</translation>
        </message>
        <message>
            <source>20</source>
            <translation>20</translation>
        </message>
        <message>
            <source>50</source>
            <translation>50</translation>
        </message>
        <message>
            <source>100</source>
            <translation>100</translation>
        </message>
        <message>
            <source>200</source>
            <translation>200</translation>
        </message>
        <message>
            <source>500</source>
            <translation>500</translation>
        </message>
        <message>
            <source>501</source>
            <translation>501</translation>
        </message>
    </context>
    <context>
        <name>Popup</name>
        <message>
            <source>Resolution combo</source>
            <translation>Auflösungs-Auswahl</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>Eingabe Höchstlast</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>Taste: keine Last sicherstellen</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>Prüfgewicht bearbeiten</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>Taste: Spannenkalibrierung</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>Kontrollkästchen Live-Testgewicht</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>Alle Sitzungen werden in einem Schritt gelöscht, damit nach einem Stromausfall entweder alle oder keine mehr da sind. Das Gerät reagiert erst wieder, wenn es fertig ist.</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sitzung nicht gelöscht: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>Tier-Lebenslauf: eigenes Feld, Beschreibung: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>Tier-Lebenslauf: eigene Felder</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>Tier-Gesamtverlauf: Tabelle, gewählte Spalte: %1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Übersicht: Notizen bearbeiten</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Lebenslauf: VID bearbeiten</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Übersicht: VID bearbeiten</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Gesamtverlauf: VID bearbeiten</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Lebenslauf: EID bearbeiten</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Übersicht: EID bearbeiten</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Gesamtverlauf: EID bearbeiten</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>Wird gelöscht... Bitte warten.</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>Bei sehr vielen Tieren oder Sitzungen kann das bis zu einer Minute dauern.</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>Die Datenbankreparatur konnte nicht gestartet werden. Bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>Bei sehr vielen Tieren kann das bis zu einer Minute dauern.</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>Spalte nach links</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>Spalte nach rechts</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>Wird sortiert... Bitte warten.</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>Aktualisierung läuft...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>Bei vielen Einträgen kann das eine Weile dauern.</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Lebenslauf: eigene ID bearbeiten</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Übersicht: eigene ID bearbeiten</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Tier-Gesamtverlauf: eigene ID bearbeiten</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>Menü öffnen, um die Spalte zu sortieren</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>Neuer Wert:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>Feldwerte ändern</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>Bitte ein gültiges Datum eingeben!</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>Bitte eine gültige Uhrzeit eingeben!</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>Bitte einen Wert eingeben!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>Sind Sie sicher?</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>Dies gilt für alle Tiere der aktiven Sitzung. Möchten Sie wirklich fortfahren?</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>Liste der Favoriten</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>Favoriten-Einstellung: Name</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>Favoriten-Einstellung: Beschreibung</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>Neue zu erfassende Informationen wählen: Sitzungsauswahl</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>Von-Datum bearbeiten</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>Bis-Datum bearbeiten</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>WLAN</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>WLAN wird ausgeschaltet, bitte warten.</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>WLAN Daten senden</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>WLAN-Einrichtung</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>WLAN wird gestartet, bitte warten.</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>Die Datenbank ist beschädigt.

Beliebige Taste drücken, um neu zu starten und die Werkseinstellungen wiederherzustellen.</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>Eichrecht: Kalibrierzähler.</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>Eichrecht: Konfigurationszähler.</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>Alle Tiere: Tabelle, Spalte: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>Sitzungsübersicht: Sitzungsauswahl</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>Sitzungsstatistik, Spalte: %1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>Bluetooth-Einstellungen: Aktivieren</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Bluetooth-Geräte, Spalte: %1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>Neues Feld, Seite 1: Name</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>Neues Feld, Seite 1: Beschreibung</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>Neues Feld, Seite 2: Gewicht</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>Neues Feld, Seite 2: Tier</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>Neues Feld, Seite 2: Verlauf</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>Neues Feld, Seite 3: Zahl</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>Neues Feld, Seite 3: Datum</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>Neues Feld, Seite 3: ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>Neues Feld, Seite 3: Allgemein</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>Neues Feld, Seite 3: Werteliste</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>Neues Feld, Seite 3: Tabelle der Werteliste</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>Neue Sitzung anlegen: Sitzungsname</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>Neue Sitzung anlegen: Sitzungsnotizen</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>Tabelle der anzuzeigenden Felder</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>Sitzungstiere können nicht aktiviert werden, solange die Selektion aktiv ist</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>Einfache Selektionsregel, untere Bereichsgrenze</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>Einfache Selektionsregel, Richtung unterer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>Einfache Selektionsregel, Buchtnummer unterer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>Einfache Selektionsregel, untere Grenze oberer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>Einfache Selektionsregel, Richtung oberer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>Einfache Selektionsregel, Buchtnummer oberer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>Einfache Selektionsregel, untere Grenze mittlerer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>Einfache Selektionsregel, obere Grenze mittlerer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>Einfache Selektionsregel, Richtung mittlerer Bereich</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>Einfache Selektionsregel, Buchtnummer mittlerer Bereich</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>Selektions-Assistent: Selektion aktiviert</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>Selektions-Assistent: Richtung auf dem Wiegebildschirm zeigen</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>Selektions-Assistent: nach Gewicht</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>Selektions-Assistent: nach durchschn. Tageszunahme</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>Selektions-Assistent: anderes einzelnes Kriterium</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>Selektions-Assistent: mehrere erweiterte Kriterien</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>Selektions-Assistent: Tiere n-fach aufteilen</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>Selektions-Assistent: mit Buchten selektieren</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>Selektions-Assistent: mit Pfeilen selektieren</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>Tier bei REC-Taste freigeben</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>Tier freigeben, wenn eine Regel passt</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>ohne ID das Gewicht erfassen</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>Wartezeit ohne EID</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>Selektions-Assistent: ohne ID zu Pfeil</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>Selektions-Assistent: ohne ID zu Bucht</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>Ohne ID weiter warten</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>Alle werden ausgewählt... Bitte warten.</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>Bei sehr vielen Sitzungen kann das bis zu einer Minute dauern.</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>Auswahl wird aufgehoben... Bitte warten.</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>Zielgewicht: Rassen-Gewichtstabelle</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>Zielgewicht: Alters- und Prozentmodell</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>Zieldatum bearbeiten</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>Startwert der automatischen Nummerierung bereits verwendet.</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>Systemzeit bearbeiten</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>AM/PM-Auswahl</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>Datum bearbeiten</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>Datum bearbeiten</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>Datumsformat</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>Systemzeit bearbeiten</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>AM/PM-Auswahl</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>24-Stunden-Uhr</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>Sprachauswahl</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>Landauswahl</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>Metrische Anzeige</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>Imperiale Anzeige</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>Hintergrundbeleuchtung</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>Ohne Wägungen die Hintergrundbeleuchtung automatisch ausschalten, um den Akku zu schonen.</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>Ton-Modus</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>Wird verschoben... Bitte warten.</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>Bei vielen Tieren kann das bis zu einer Minute dauern.</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>Mit &lt;b&gt;ENTER&lt;/b&gt; und den Pfeiltasten die Sitzung wählen, in die das Tier verschoben werden soll.</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>Gerätetyp %1</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>Die Informationen wählen, die über diesen Anschluss gesendet werden.</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>Kontrollkästchen: ID-Eingabe legt Eintrag an</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>Wenn angehakt, kann dasselbe Tier mehrmals in derselben Sitzung erfasst werden.</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>Wiederholte Werte überschreiben</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>Art der Gewichtserfassung wählen</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>Bildschirmfoto gespeichert</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>Bildschirmfoto fehlgeschlagen</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>USB-Modus beim Start</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>Typ des Hauptakkus wählen</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>Alle Sitzungen: Tabellenspalte: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>Sitzungsübersicht: Sitzungsauswahl</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>Sitzungsstatistik: verfügbare Statistikspalte: %1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>Sitzungsstatistik, Spalte: %1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>Ändern, um die erste Gruppierungsspalte zu wählen</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>Ändern, um die zweite Gruppierungsspalte zu wählen</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>Ändern, um Durchschnitt oder Summe anzuzeigen</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Durchschnitt</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>Sitzungsübersicht: Sitzungsnotizen</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>Optionale Beschreibung der Behandlung eingeben.</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>Automatisch wiederholen</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Nach dem Lebendgewicht des Tieres berechnen</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>Art der Behandlung</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>Dosierung</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>Einheit der Behandlung</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>Dosierschritt</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>Wartezeit</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>Wartezeit für Exportschlachtung</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>Tabelle der anzuzeigenden Behandlungen</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>Name der Behandlung</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>Einheiten der Behandlung</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>USB-Modus beim Start für den Benutzer</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>Eingabe über USB-Barcodescanner</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>Aktiviert die Sicherheitseinstellungen</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Benutzername</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>Benutzerrolle</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>Eichrecht-Modus.</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>Eichrecht: automatische Nullnachführung</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>Nullstellen beim Einschalten</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>Dämpfungssystem</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>Wiegezeit</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>Auflösung wählen</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>Wiegebalken-Typ</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>Automatische Nullnachführung</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>Umgekehrtes Wiegen</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>Gewicht des Behälters eingeben (Netto = Brutto - Tara)</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>WLAN-Geräte, Spalte: %1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>Wird ausgeschaltet</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Bitte warten</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>Online-Hilfe</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>Für die Online-Hilfe den Code scannen oder besuchen: %1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>Sitzungstiere: Sitzungsauswahl</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>Sitzungstiere: Tiere, Spalte: %1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>%1 ist zuvor abgestürzt</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 ist zuvor abgestürzt.
Falls das erneut passiert,
wenden Sie sich an den Kundendienst.

Beliebige Taste drücken, um fortzufahren.</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>%1 ist abgestürzt</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>Leider ist %1 abgestürzt.
Falls das erneut passiert,
wenden Sie sich an den Kundendienst.

Beliebige Taste drücken, um fortzufahren.</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>Warnung: Akku schwach,
Zum Bestätigen Zurück drücken</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>Akku schwach, Ladegerät anschließen.
Wird ausgeschaltet...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>Gewichtserfassung – manuell</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>Gewichtserfassung – Nachwuchszuordnung</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>Gewichtserfassung – automatisch</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sitzungen nicht gelöscht: %1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>Zuordnung aufheben</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>Mutter neu zuordnen</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>Mutter neu zuordnen</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>Mutter von %1:%2 wird aufgehoben</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>Mutter von %1:%2 wird dem Tier mit %3:%4 neu zugeordnet</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>Das Tier mit %1:%2 hat derzeit die Mutter mit %3:%4</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>Mutter</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
    </context>
    <context>
        <name>SaveToUSB</name>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Speichern </translation>
        </message>
        <message>
            <source>Cancel </source>
            <comment>Softkey</comment>
            <translation>Abbrechen </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Terminal</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>Informationen auf USB-Stick speichern</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>%1 wird exportiert</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>USB-Stick erkannt, zu speichernde Einträge anhaken</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Datenbank</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>Alle Tiere und Sitzungen sichern</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Sitzungsdateien</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>Die Dateien wurden auf dem USB-Stick gespeichert</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>USB-Stick entfernen, um dieses Fenster zu schließen</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>Abgebrochen. USB-Stick entfernen, um dieses Fenster zu schließen.</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>USB-Stick voll, (alle) Dateien können nicht gespeichert werden</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>USB-STICK ENTFERNT</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>Speichern auf USB-Stick</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>Gesamtfortschritt</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>Datenbank</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>Ruhemodus</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>Aktuellen Benutzer abmelden</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>Vor dem Aktivieren der Sicherheit ein Passwort für ein Master-Konto festlegen</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>Benutzer wählen, dann das Passwort des Kontos eingeben</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>Benutzername:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Passwort:</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>Zu viele falsche Passwörter: bitte %n Sekunde(n) warten und erneut versuchen</numerusform>
                <numerusform>Zu viele falsche Passwörter: bitte %n Sekunde(n) warten und erneut versuchen</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>Das eingegebene Passwort ist falsch</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>Sicherheitseinstellungen aktivieren:</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>Benutzerliste</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>Benutzername:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>Passwort:</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>Rolle:</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>Nicht verschoben: Sitzung "%1" hat Gewichte in %2, die Zielsitzung in %3</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>Sitzung anzeigen:</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>Sitzung_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>Tier verschoben nach "%1" </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>Verschieben des Tieres fehlgeschlagen</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>Verschoben aus "%1"</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>Verschieben nach:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Suchbegriff</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Suche:</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>Ihre Suche "%1" ergab keine Einträge in der Sitzung.</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>%1 Eintrag/Einträge gefunden</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Übersicht</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>Tiere</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>Alle Sitzungen</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>Sitzung &gt; Alle Sitzungen</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Suche:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Suchbegriff</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>Ihre Suche "%1" ergab keine Sitzungen.</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>%1 Sitzung(en) gefunden</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>Gewicht nicht geändert: %1 %2 liegt außerhalb des Wägebereichs, 0 bis %3 %2.</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Behandlungen</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>Sitzungstiere</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>Tabelle der zuletzt in der Sitzung erfassten Tiere</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>Sitzung &gt; Sitzungstiere</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>Tier in eine andere Sitzung verschieben</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>Tiere in eine neue Sitzung verschieben</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>Tiere in eine bestehende Sitzung verschieben</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>Alle Sitzungen löschen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>Möchten Sie wirklich alle %1 </translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>Sitzung löschen?</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>Sitzungen löschen?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tipp: Damit nichts verloren geht, sichern Sie Ihre Sitzungen vor dem Löschen auf einen USB-Stick oder PC.</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte alle Sitzungen löschen.</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>Sitzung löschen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>Möchten Sie die Sitzung %1 wirklich löschen?</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte %1 löschen.</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>Sitzung und Tiere löschen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>Möchten Sie die Sitzung %1 und ihre Tiere wirklich löschen?</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>Gewichtseinheit nicht geändert: %1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>Neue Sitzung gestartet</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>Neue Sitzung gestartet und Favorit "%1" geladen</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>Speicher voll.
Es kann keine neue Sitzung gestartet werden.</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>Sitzung "%1" wieder geöffnet</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>Sitzung starten</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>Abbrechen und zur aktuellen Sitzung "%1" zurück</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>Kein Favorit gewählt, Einstellungen der aktuellen Sitzung verwenden</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>"%1" gewählt</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>Neue Sitzung anlegen</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>Bei Bedarf Notizen eingeben</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>Sitzungsname:</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>die Gewichte dieser Sitzung sind in %1; neue Sitzung beginnen</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>Sitzung in %1 gewogen: Gewichtseinheit auf %1 stellen, um sie wieder zu öffnen</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>Gewichtseinheit ist jetzt %1, aber es konnte keine neue Sitzung begonnen werden: Sitzung "%2" hat Gewichte in %3 und erfasst nichts mehr</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>Gewichtseinheit ist jetzt %1: Sitzung "%2" behält ihre Gewichte in %3, neue Datensätze gehen in Sitzung "%4"</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>Nachwuchs #</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>Sitzung &gt; Statistik</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>Statistik &gt; Konfigurieren</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>Statistik &gt; Bänder</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>Statistik &gt; Ausschuss</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>Statistik &gt; Partien</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>Bänderbericht</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>Ausschussbericht</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>Partienbericht</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>Summen</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>Alle Sitzungstiere</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>Verarbeitet</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>Ausgesondert</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>Statistik:</translation>
        </message>
        <message>
            <source>Applied</source>
            <translation>Angewendet</translation>
        </message>
    </context>
    <context>
        <name>Session_Summary</name>
        <message>
            <source>Draft </source>
            <comment>Label</comment>
            <translation>Selektion </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>Nicht selektiert</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>Selektion Stopp</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>Bucht %1</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>Bucht %1 (%2)</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>Anzahl</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Average</source>
            <comment>Label</comment>
            <translation>Durchschnitt</translation>
        </message>
        <message>
            <source>Min</source>
            <comment>Label</comment>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <comment>Label</comment>
            <translation>Max</translation>
        </message>
        <message>
            <source>Session &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Sitzung &gt; Übersicht</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>Anzahl</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>Die Anzeige vollständig ausschalten</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>Für weitere Einstellungen</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>Nächste Seite</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>Erste Seite</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Favoriten</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>Gespeicherte Einstellungen laden oder verwalten</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>Anzuzeigende und zu erfassende Informationen</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>Festlegen, was gespeichert und beim Wiegen angezeigt wird</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>Selektion</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>Selektionsmodi und -bereiche einstellen</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Behandlungen</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>Behandlungen und Dosierungen verwalten</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>Wiegeeinstellungen</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>Dämpfung, Wiegebalken/Wägezellen, Auflösung und mehr</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Erfassung</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>Manuelle und automatische Erfassung</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>Verbindungen</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>Bluetooth und serielles Kabel</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>Allgemeine Einstellungen</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>Anzeige, Lautstärke, Energie</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>Benutzerverwaltung</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>Aktiviert Benutzeranmeldung und eingeschränkte Benutzer</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Service</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>Erweiterte Einstellungen (Passwort nötig)</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>Seite %1 von %2 </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>Software-Version:</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Allgemein &gt; Info</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>Zweig:</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>Build-Datum:</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>SVN-Änderungsdatum:</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>Modell:</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>Seriennummer:</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>Copyright (C) die Hersteller dieser Anzeige. Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>Eichrecht:</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>Datensatz beschädigt, Eichmodus unbekannt</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>Eichregeln:</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>Nicht wirksam, Wägezelle nicht spannenkalibriert</translation>
        </message>
    </context>
    <context>
        <name>Settings_Connections</name>
        <message>
            <source>Disconnect</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Vergessen</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>Gerät vergessen</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>Konfiguration...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>Diagnose...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>Bluetooth-Suche</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>Konfiguration...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>WLAN-Suche</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>Ausgangsanschluss</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>Eingangsanschluss</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>WLAN wird initialisiert...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>Fehler beim Initialisieren des WLAN.</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>WLAN wird </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>als Zugangspunkt eingeschaltet</translation>
        </message>
        <message>
            <source>off</source>
            <translation>ausgeschaltet</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>als Client eingeschaltet</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>WLAN-Einstellung fehlgeschlagen.</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>Der Netzwerkname ist ungültig</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>Der Netzwerkschlüssel ist ungültig</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>Verbindung mit %1</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>Verbindung abgebrochen</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>Mit Netzwerk %1 verbunden</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>Vom Netzwerk getrennt</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>Warte auf IP-Adresse</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>Zugewiesene IP-Adresse: %1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>WLAN-Clientmodus beendet: der Supplicant wurde beendet (%1)</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen &gt; Bluetooth</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen &gt; WLAN</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen &gt; Bluetooth &gt; E/A</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen &gt; Bluetooth &gt; Diagnose</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen &gt; Serielles Kabel</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>Bluetooth-Adresse:</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>Ohne Namen (%1)</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Verbinde...</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Verfügbar</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Nicht verfügbar</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Gerät</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Device name:</source>
            <comment>label</comment>
            <translation>Gerätename:</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>Bluetooth-Adresse:</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Gekoppelt</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>Autom. verbinden</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>Geräteklasse:</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>Verbindungsstatus</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>Über BLE verbunden</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>Bluetooth:</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>Autom. Verbindung (noch %1:%2)</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>Geräte</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>Gerät wählen und &lt;b&gt;ENTER&lt;/b&gt; für Optionen drücken.</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>Bei Problemen mit der Bluetooth-Verbindung die Ein/Aus-Taste gedrückt halten, bis der Ausschalt-Bildschirm erscheint, und mit der Softtaste "Ausschalten" die Anzeige neu starten. Die Bluetooth-PIN ist %1</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>Autom. Verbindung (noch %1)</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>Autom. verbinden:</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>Verbindung zu %1</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>Eingabe in</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>Anschluss 1 – benötigt optionales serielles Adapterkabel</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>Anschluss 2 – benötigt den als Zubehör erhältlichen Zwei-Port-Adapter</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>USB-Legacy-Seriell</translation>
        </message>
        <message>
            <source>Connected device: </source>
            <comment>Barcode Scanner, Label</comment>
            <translation>Verbundenes Gerät: </translation>
        </message>
        <message>
            <source>[Hidden SSID]</source>
            <translation>[Verborgene SSID]</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>Verbinde mit WLAN</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>Verbinde mit Netzwerk</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>Mit WLAN verbunden</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Ungültiges Passwort</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>Beitritt zum Netzwerk nicht möglich, zum Wiederholen "Fertig" drücken.</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>Netzwerk:</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>Sicherheit:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>WLAN-Passwort</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>Name (SSID)</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>Andere...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>Manuell mit einem Netzwerk verbinden</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>Eingerichtet und in Reichweite</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>Außer Reichweite</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>Nicht eingerichtet</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>Auswählen und "ENTER" zum Einrichten drücken</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>Verfügbare WLAN-Netzwerke</translation>
        </message>
        <message>
            <source>Generic device</source>
            <comment>Serial Port, From device</comment>
            <translation>Allgemeines Gerät</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
        <message>
            <source>Serial Cable</source>
            <translation>Serielles Kabel</translation>
        </message>
        <message>
            <source>USB</source>
            <translation>USB</translation>
        </message>
        <message>
            <source>WiFi</source>
            <translation>WLAN</translation>
        </message>
        <message>
            <source>Weight Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Wiegeschein</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 als Text und %2 als Barcode</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Beleg</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>Gewicht und Daten</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>je Tier</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>bei Gewichtserfassung</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>o. IDs</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>Neue Regel</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Auf</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Ab</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>Regel verschieben</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Selektieren</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Kriterien</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Vorgang</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>Selektion neu berechnen</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>Die Selektion konnte nicht neu berechnet werden. Es wurde kein Ergebnis geschrieben.</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>Bitte warten, Selektionsrichtung wird neu berechnet
Ergebnisse in der Spalte "%1"</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>Die Selektion konnte nicht für jeden Eintrag neu berechnet werden. Die Spalte "%1" ist unvollständig.</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Selektion</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>Selektion einrichten</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Selektion &gt; Regel bearbeiten</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>selektieren nach</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>Bezeichnung bearbeiten</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Vor</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>Unter</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>und nach</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>und darüber,</translation>
        </message>
        <message>
            <source>until</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>bis zu</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>Selektionsregeln ändern:</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>Die Regeln werden von oben nach unten geprüft.</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>Weitere Selektionseinstellungen ändern</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>Selektion aktivieren und Schritt für Schritt einrichten</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>Schritt-für-Schritt-Optionen</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>Selektion – Übersicht:</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>Selektionsregeln ändern:</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>Selektion neu berechnen</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>Auf aktuelle Sitzung angewendet</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>Information wählen</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>Bedingung wählen</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>Wert eingeben</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>Selektiert wird, wenn alle Bedingungen erfüllt sind</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>Selektion </translation>
        </message>
        <message>
            <source> when</source>
            <translation> wenn</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> bei jedem Tier</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOPP</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>Bucht %1</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>(%1)</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>%1 %2 gewählt, aber nicht eingerichtet</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>gleich</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 ist %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>enthält</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 ist %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> trifft auf alle Tiere zu</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>Weitere Selektionseinstellungen</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>Wenn</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>selektieren nach</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>Pfeil</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>Bucht</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>Selektion ausgeschaltet. Mit der Taste unten die Selektion Schritt für Schritt einrichten.</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>mehreren Kriterien</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>Regeln</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>durchschn. Tageszunahme</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>Selektion in %1 Richtungen nach %2. Richtung wird als %3 angezeigt. </translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>Pfeile</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>Buchten</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>Warten, bis die Erfassungstaste gedrückt wird.</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>Warten, bis eine ID empfangen wird.</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>%1 Sekunden auf eine ID warten. </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>Ohne ID wird das Tier selektiert nach </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>Ohne ID wird das Tier in Bucht %1 selektiert</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;Die Selektions-%1 wird auf dem Wiegebildschirm angezeigt.</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>Pfeil</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>Richtung</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;Nach "Fertig" können Sie die Selektionsgrenzen oder -regeln ändern.</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>Selektion ausgeschaltet.&lt;br&gt;Um die Selektion einzuschalten, zu Schritt 1 zurückkehren.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>Durchschn. Tageszunahme (ADG)</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>mehreren Kriterien oder Regeln</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID optional, nicht auf ID warten</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>ID nötig, warten bis ID empfangen</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>ID nötig, warten bis zu</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>Automatisch, bei stabilem Gewicht:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>Automatisch, bei stabilem Gewicht und empfangener ID:</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>Warten bis ID empfangen</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>Warten bis zu</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>Automatisch, wenn "%1" vorliegt:</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>Automatisch, wenn eine Regel passt:</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID optional, nur warten, wenn Regeln Tierinformationen brauchen</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>Sekunden auf ID, dann in Bucht</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>Sekunden auf ID, dann selektieren nach</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>Die Einrichtung hat sechs Schritte. Mit Weiter geht es voran</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>Selektion:</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>Selektionsrichtung auf dem Wiegebildschirm zeigen</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>Tiere sortieren nach:</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>Anderes einzelnes Kriterium</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>Mehrere erweiterte Kriterien</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>Regelbasierte Selektion</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>Tiere aufteilen in</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>Richtungen</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>Selektionsrichtung zeigen als:</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Buchten</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>Pfeile (</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>Erfassungstaste gedrückt, damit ich weitere Informationen eingeben kann</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Zum Bestätigen "Fertig" drücken</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>Nach "%1" selektieren, wenn</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>"Fertig" drücken, wenn die Datenübertragung abgeschlossen ist</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>Mit der App Pellucar Pro auf Ihrem Mobilgerät Informationen von der Waage übertragen</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Leer)</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>(Nicht leer)</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>(Heute)</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>(Kleiner als)</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>(Größer als)</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>(Gleich)</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>(Ungleich)</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>(Enthält)</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;Der Selektionspfeil wird auf dem Wiegebildschirm angezeigt.</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;Die Selektionsrichtung wird auf dem Wiegebildschirm angezeigt.</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Werkskalibrierung</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Verloren</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>Nullkalibrierung läuft</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>Nullkalibrierung abgeschlossen</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>Kalibrierung 2 läuft</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>Kalibrierung 2 abgeschlossen</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>Kalibrierung in Ordnung</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>Kalibriereinstellung in Ordnung</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>Kalibrierung fehlgeschlagen</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>Werkskalibrierung:</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>NULLKAL. STARTEN</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>0 mV/V anschließen:</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>SPANNENKAL. STARTEN</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>2 mV/V anschließen:</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>nicht bereit</translation>
        </message>
        <message>
            <source>0 mV/V:</source>
            <translation>0 mV/V:</translation>
        </message>
        <message>
            <source>2 mV/V:</source>
            <translation>2 mV/V:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Geändert am</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>Um "%1" anzuwenden, müssen Sie eine neue Sitzung starten.</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>Favorit "%1" geladen</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>Eine Favoriten-Einstellung wählen und "Verwenden" drücken.</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Favoriten</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Neue Sitzung &gt; Favoriten</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>Benutzername</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>Rolle</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Verwenden</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>Neu speichern</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>Fehler: "%1" nicht wiederhergestellt</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>Fehler: Bitte einen gültigen Favoritennamen angeben</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>Favorit "%1" gespeichert</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>Fehler: Favorit "%1" konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>Aktuelle Einstellungen als Favorit speichern</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>Neuen Favoriten speichern</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Speichern </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>Automatische Sicherung der Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>Settings_Field</name>
        <message>
            <source>Dam</source>
            <translation>Mutter</translation>
        </message>
        <message>
            <source>Sire</source>
            <translation>Vater</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>Softkey</comment>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>Mutter %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>%1 der Mutter</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>Dropdown</comment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Large</source>
            <comment>Dropdown</comment>
            <translation>Groß</translation>
        </message>
        <message>
            <source>Extra Large</source>
            <comment>Dropdown</comment>
            <translation>Sehr groß</translation>
        </message>
        <message>
            <source>Settings &gt; Modify %1</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; %1 ändern</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>Schlachtgewicht einrichten</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>Prozentsatz:</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>Prozentsatz bearbeiten</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>Prognosen einrichten</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>Zielgewicht:</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>Zielgewicht bearbeiten</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>Zieldatum:</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>FEHLER: Ein Feld mit dem Namen "%1" existiert bereits. Bitte einen anderen wählen.</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>FEHLER: Bitte einen gültigen Feldnamen angeben.</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>Nur Zahlen</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>Werteliste</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Dropdown</comment>
            <translation>Datum</translation>
        </message>
        <message>
            <source>ID</source>
            <comment>Dropdown</comment>
            <translation>ID</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>Dropdown</comment>
            <translation>Vorheriger</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>Präfix</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>Suffix</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>Feldname:</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>"%1" ist eine Verlaufsinformation</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>"%1" ändert sich meist nicht, kein Verlauf wird erfasst</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>"%1" ändert sich meist, der Verlauf wird erfasst</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>"%1" ist eine Information der aktuellen Sitzung</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>Feldtyp:</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>Pflichtfeld:</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>Anzeigegröße:</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>Werte:</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>Feldname bearbeiten</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>Beschreibung bearbeiten</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>Datentyp bearbeiten</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>Kontrollkästchen Pflichtfeld</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>Kontrollkästchen Wiederholen (allgemein)</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>Kontrollkästchen Wiederholen (Zahl)</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>Wertelisten-Tabelle</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>Kontrollkästchen Wiederholen (Werteliste)</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>Präfix bearbeiten</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>Kontrollkästchen autom. Hochzählen</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>Duplikate erlauben</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>Kontrollkästchen Wiederholen (Datum)</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>Ansicht auf dem Wiegebildschirm wählen.</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>Wiederholen:</translation>
        </message>
        <message>
            <source>Base Value:</source>
            <translation>Startwert:</translation>
        </message>
        <message>
            <source>Auto inc:</source>
            <translation>Autom. hochz.:</translation>
        </message>
        <message>
            <source>Allow Duplicates:</source>
            <translation>Duplikate erlauben:</translation>
        </message>
        <message>
            <source>Affix:</source>
            <translation>Zusatz:</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>Wert:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General</name>
        <message>
            <source>Settings &gt; General</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Allgemein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>3 Minutes</source>
            <translation>3 Minuten</translation>
        </message>
        <message>
            <source>5 Minutes</source>
            <translation>5 Minuten</translation>
        </message>
        <message>
            <source>10 Minutes</source>
            <translation>10 Minuten</translation>
        </message>
        <message>
            <source>30 Minutes</source>
            <translation>30 Minuten</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Niedrig</translation>
        </message>
        <message>
            <source>Medium </source>
            <translation>Mittel </translation>
        </message>
        <message>
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Mass Storage</source>
            <translation>Massenspeicher</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>Legacy-Seriell</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>Hintergrundbeleuchtung:</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>Beleuchtungsdauer:</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>Ton:</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>Autom. Ausschalten:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Werkseinstellungen</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Warnung:</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>Möchten Sie die Werkseinstellungen wiederherstellen? Dabei werden alle Tier- und Wiegedaten sowie alle Favoriten gelöscht.</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Zu erfassende Informationen</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>Neue zu erfassende Informationen wählen</translation>
        </message>
        <message>
            <source>Initial value</source>
            <translation>Anfangswert</translation>
        </message>
    </context>
    <context>
        <name>Settings_LoadCell</name>
        <message>
            <source>Settings &gt; Service Info &gt; Load Cell</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Wägezelle</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Zellencode:</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>Höchstlast:</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>Plattformreserve:</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>Zellenauflösung:</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>Empfindlichkeit:</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>Autom. Auflösung:</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>Feine Auflösung gültig:</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>Auf Standard setzen</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Wägezellen-Messung:</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>Teilungen:</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>Spanne kalibriert:</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>Geändert:</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>Mikrovolt/Teilung:</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/Teilung:</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>Gewicht:</translation>
        </message>
        <message>
            <source> mV/V</source>
            <translation> mV/V</translation>
        </message>
        <message>
            <source>Wait... Performing no load measurement.</source>
            <translation>Warten... Messung ohne Last läuft.</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>Messung ohne Last abgeschlossen</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>Warten... Messung des Prüfgewichts läuft.</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>Messung des Prüfgewichts abgeschlossen</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>Fehler – kein guter Messwert.</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>Fehler – Prüfgewicht zu klein</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>Fehler – Das Prüfgewicht überlastet die Waage.</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>Fehler – Die Wägezelle hat ohne Last einen großen negativen Versatz.</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>Fehler – Das Ausgangssignal der Wägezelle ist verpolt.</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>Fehler – Kein Prüfgewicht auf der Plattform.</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>Fehler – Zuerst die Nullkalibrierung durchführen.</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>Problem – Das Prüfgewicht ist für eine genaue Kalibrierung zu klein (unter 3 % der Höchstlast).</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>Vorsicht – Das Prüfgewicht ist kleiner als 1/3 der Höchstlast.</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>Vorsicht – Das Prüfgewicht ist größer als die Höchstlast.</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>Problem – Die Anzahl der Teilungen darf nicht kleiner als 2 sein.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>Vorsicht – Gewichte über 32767 Teilungen können nicht erfasst werden.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>Vorsicht – Gewichte über 8192 Teilungen können nicht erfasst werden.</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>Vorsicht – Die Anzahl der Teilungen ist größer als 5000.</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problem – Das gemessene Plattformgewicht plus die Höchstlast überlastet den Eingang der Anzeige bei Volllast. (Bereich -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Problem – Die Plattformreserve plus die Höchstlast überlastet den Eingang der Anzeige bei Volllast. (Bereich -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>Problem – Die Höchstlast in der anderen Einheit überlastet den Eingang der Anzeige bei Volllast.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>Vorsicht – Weniger als 0,3 Mikrovolt pro Teilung – die Waage ist eventuell nicht nutzbar.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>Vorsicht – Weniger als 1,0 Mikrovolt pro Teilung – empfohlen sind über 1 uV/d.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>Vorsicht – In feiner Auflösung können es weniger als 0,3 Mikrovolt pro Teilung sein – die Waage ist eventuell nicht nutzbar.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>Vorsicht – In feiner Auflösung können es weniger als 1,0 Mikrovolt pro Teilung sein – empfohlen sind über 1 uV/d.</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>Fehler – Die Wägezellentabelle ist voll: die Spannenkalibrierung wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>Die Auflösung %1 wird nicht mehr angeboten: die Auflösung ist jetzt %2.</translation>
        </message>
        <message>
            <source> mV/V</source>
            <comment>Units</comment>
            <translation> mV/V</translation>
        </message>
    </context>
    <context>
        <name>Settings_Recording</name>
        <message>
            <source>Settings &gt; Recording &gt; Basic</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Erfassung &gt; Einfach</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Erfassung &gt; Erweitert</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Einfach</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Regionale Einstellungen</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>Uhrzeit:</translation>
        </message>
        <message>
            <source>Date:</source>
            <comment>Dropdown</comment>
            <translation>Datum:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Datum:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Datumsformat:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Uhrzeit:</translation>
        </message>
        <message>
            <source>24 hr format:</source>
            <translation>24-Std.-Format:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Sprache:</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>Land:</translation>
        </message>
        <message>
            <source>Weight Units:</source>
            <translation>Gewichtseinheit:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>Lädt nicht</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>Niedrige Akkuspannung</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>Konstantstrom</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>Konstantspannung</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>Voll geladen</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC zu kalt, Laden pausiert</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC-Übertemperatur, Laden pausiert</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>LCD-Beleuchtung</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>LCD-Test</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Behandlungen</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Behandlung ändern</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Behandlung umbenennen</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Status</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Anmeldung</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Protokoll</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Erweiterte Einstellungen</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Benutzerverwaltung</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Benutzer ändern</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Neuer Benutzer</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>Umgebungslicht:</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>Helligkeit (%):</translation>
        </message>
        <message>
            <source>USB mode:</source>
            <comment>Dropdown</comment>
            <translation>USB-Modus:</translation>
        </message>
        <message>
            <source>USB status:</source>
            <comment>label</comment>
            <translation>USB-Status:</translation>
        </message>
        <message>
            <source>Battery Type:</source>
            <comment>Dropdown</comment>
            <translation>Akkutyp:</translation>
        </message>
        <message>
            <source>TSL UHF:</source>
            <comment>Label</comment>
            <translation>TSL UHF:</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>USB connection status</comment>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>USB connection status</comment>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>Anmeldepasswort eingeben</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Passwort:</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>Das eingegebene Passwort ist falsch</translation>
        </message>
        <message>
            <source> bytes</source>
            <translation> Bytes</translation>
        </message>
        <message>
            <source> mV</source>
            <translation> mV</translation>
        </message>
        <message>
            <source> mA</source>
            <translation> mA</translation>
        </message>
        <message>
            <source>Charge:</source>
            <comment>Label</comment>
            <translation>Ladung:</translation>
        </message>
        <message>
            <source>Battery Voltage:</source>
            <comment>Label</comment>
            <translation>Akkuspannung:</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>Akkustrom:</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>SOC-Temperatur:</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>Ladegerät-Temperatur:</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>Hauptplatinen-Temperatur:</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>Tastatur-Temperatur:</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>Akku-Ladestatus:</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>Externe Versorgung:</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>Hintergrund-PWM (Hz):</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>ADC-Rauschen:</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>ADC roh:</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>DB-Größe:</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>Mehrfache Spannenkalibrierung:</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>Sicherheitsfunktion:</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>Anleitung:
Option wählen, dann ENTER drücken.
Erneut ENTER drücken, um zu diesem Bildschirm zurückzukehren.</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>Wechsel R=&gt;G=&gt;B=&gt;Schwarz=&gt;Weiß</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>Wechselintervall (ms)</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>Zeit (Sekunden)</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Protokoll</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Load Cell</source>
            <translation>Wägezelle</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>Label</comment>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>Label</comment>
            <translation>Nicht verbunden</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>Gestoppt</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausiert</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>Wiedergabe</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Aufzeichnung</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>Speicher voll</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>Ereignis-/Fehlerprotokolle</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>Debug-Protokoll:</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>Telemetrie aktivieren:</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>ADC-Aufzeichnung beim Wiegen</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>Aufzeichnungsstatus:</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>Gesamtzeit:</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>Protokollgröße:</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>Aufzeichnung starten:</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>Wiedergabezeit (Sekunden):</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Abspielen:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>Protokoll löschen:</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>Serielle Konsole aktivieren:</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>Automatische EID-Weiterleitung aus:</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>Farlo-Upload aktivieren:</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>LIC-Upload aktivieren:</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>Eigenen Upload aktivieren:</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>Die Wiedergabe ist nicht möglich, solange ein Eichrecht-Modus eingestellt ist.</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Wiegen &gt; Spannenkalibrierung</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Zellencode:</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. Auflösung wählen:</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. Höchstlast (Vollausschlag) eingeben:</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>NULL-Kalibrierung starten</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. Plattform entlasten, dann Taste drücken:</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. Zu verwendendes Prüfgewicht eingeben:</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>SPANNEN-Kalibrierung starten</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. Prüfgewicht auf die Plattform, dann Taste drücken:</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>Spannenkalibrierung löschen</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>Live-Prüfgewicht (optional):</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Wägezellen-Messung:</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>Live-Meldung:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;Vitamin;Ergänzung;Impfstoff;Drench</translation>
        </message>
        <message>
            <source>head</source>
            <translation>Tier</translation>
        </message>
        <message>
            <source>per</source>
            <translation>pro</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;Stück</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Optionale Beschreibung hinzufügen</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>Wiederholungsmenge:</translation>
        </message>
        <message>
            <source>Calculate:</source>
            <translation>Berechnen:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message>
            <source>Dosage:</source>
            <translation>Dosierung:</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>Dosierschritt:</translation>
        </message>
        <message>
            <source>days</source>
            <translation>Tage</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>Wartezeit:</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>Wartezeit Exportschlachtung:</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>Neu anlegen oder unten eine Behandlung markieren und dann eine Aktion wählen</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>Es gibt sechs Schritte, mit Weiter geht es voran</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>Einen eindeutigen Namen für die neue Behandlung eingeben</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>Zur automatischen Berechnung der Dosierung</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>Zur Warnung, wenn ein Tier in einer Wartezeit ist</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Nach dem Lebendgewicht des Tieres berechnen</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>Zum Bestätigen Fertig drücken</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>Behandlungsart für "%1" wählen:</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>Dosierung für "%1" eingeben (optional)</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>Wartezeit(en) für "%1" eingeben (optional)</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>Standard-Eingabeoptionen für "%1" (optional)</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>Ich möchte eine Behandlung "%1" erfassen.</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>"%1" ist ein(e) %2 mit einer Dosierung von %3 %4.</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>"%1" hat eine Dosierung von %2 %3.</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>Für diese Behandlung wurde keine Wartezeit eingegeben.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>"%1" hat eine Wartezeit (WHP) von %2 Tagen und eine Wartezeit für Exportschlachtung (ESI) von %3 Tagen.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>"%1" hat eine Wartezeit (WHP) von %2 Tagen.</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>"%1" hat eine Wartezeit für Exportschlachtung (ESI) von %2 Tagen.</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>"%1" wird automatisch zum Wiegebildschirm hinzugefügt, wo Sie optional Menge und Charge erfassen können.</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>Der Name der Behandlung ist leer. Bitte einen Namen eingeben</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>"%1" existiert bereits. Bitte einen anderen Namen eingeben</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>Neue Behandlung anlegen</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Zu erfassende und anzuzeigende Informationen</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>Neu anlegen oder unten einen Eintrag markieren und dann eine Aktion wählen</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>IDs sofort erfassen</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>Duplikate in einer Sitzung erlauben</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>Wiederholung darf vorhandene Informationen überschreiben</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>Ich erfasse</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>Selektion eingeschaltet. Optionen zu Erfassung und Selektion unter Einstellungen &gt; Selektion einrichten</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>Erfassungsmodus:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>Automatisch, bei stabilem Gewicht:</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID optional, warten bis zu</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>Sekunden auf ID</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>Manuell, bei Druck auf die Erfassungstaste</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID optional, nicht auf ID warten</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>ID nötig, warten bis ID empfangen</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>Nachwuchszuordnung – Mutter und Nachwuchs manuell eingeben</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID Pflicht, auf ID warten</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>Lebendgewicht</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>Vlies</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>Bast</translation>
        </message>
        <message>
            <source>Damp3 (Cattle)</source>
            <translation>Damp3 (Rinder)</translation>
        </message>
        <message>
            <source>Damp3 (Sheep)</source>
            <translation>Damp3 (Schafe)</translation>
        </message>
        <message>
            <source>Fixed Weighing Time</source>
            <translation>Feste Wiegezeit</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>Mittelwert</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>In Bewegung (Bananen)</translation>
        </message>
        <message>
            <source>Vuda4 (Cattle)</source>
            <translation>Vuda4 (Rinder)</translation>
        </message>
        <message>
            <source>Vuda4 (Sheep)</source>
            <translation>Vuda4 (Schafe)</translation>
        </message>
        <message>
            <source>0.1s</source>
            <translation>0.1s</translation>
        </message>
        <message>
            <source>0.3s</source>
            <translation>0.3s</translation>
        </message>
        <message>
            <source>0.5s</source>
            <translation>0.5s</translation>
        </message>
        <message>
            <source>1s</source>
            <translation>1s</translation>
        </message>
        <message>
            <source>1.5s</source>
            <translation>1.5s</translation>
        </message>
        <message>
            <source>2s</source>
            <translation>2s</translation>
        </message>
        <message>
            <source>2.5s</source>
            <translation>2.5s</translation>
        </message>
        <message>
            <source>3s</source>
            <translation>3s</translation>
        </message>
        <message>
            <source>4s</source>
            <translation>4s</translation>
        </message>
        <message>
            <source>5s</source>
            <translation>5s</translation>
        </message>
        <message>
            <source>7s</source>
            <translation>7s</translation>
        </message>
        <message>
            <source>10s</source>
            <translation>10s</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>Auf Netto</translation>
        </message>
        <message>
            <source>On Gross</source>
            <translation>Auf Brutto</translation>
        </message>
        <message>
            <source>Korvath</source>
            <translation>Korvath</translation>
        </message>
        <message>
            <source>Gallagher 2000 kg</source>
            <translation>Gallagher 2000 kg</translation>
        </message>
        <message>
            <source>Gallagher HD 3500 kg</source>
            <translation>Gallagher HD 3500 kg</translation>
        </message>
        <message>
            <source>Iconix 2000 kg</source>
            <translation>Iconix 2000 kg</translation>
        </message>
        <message>
            <source>Iconix HD 3000 kg</source>
            <translation>Iconix HD 3000 kg</translation>
        </message>
        <message>
            <source>Digi-Star 3300 lb</source>
            <translation>Digi-Star 3300 lb</translation>
        </message>
        <message>
            <source>Digi-Star HD 6600 lb</source>
            <translation>Digi-Star HD 6600 lb</translation>
        </message>
        <message>
            <source>Te Pari DR3 Drafter 1000 kg</source>
            <translation>Te Pari DR3 Drafter 1000 kg</translation>
        </message>
        <message>
            <source>Te Pari HD Bars/Cells 4000 kg</source>
            <translation>Te Pari HD Bars/Cells 4000 kg</translation>
        </message>
        <message>
            <source>Te Pari Cattle Drafter 2000 kg</source>
            <translation>Te Pari Cattle Drafter 2000 kg</translation>
        </message>
        <message>
            <source>Te Pari 600mm 2000 kg</source>
            <translation>Te Pari 600mm 2000 kg</translation>
        </message>
        <message>
            <source>Te Pari Overhead Cells 6800 kg</source>
            <translation>Te Pari Overhead Cells 6800 kg</translation>
        </message>
        <message>
            <source>Damp System:</source>
            <translation>Dämpfung:</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>Wiegezeit:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Auflösung:</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>Wiegebalken-Typ:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Einschalt-Null:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Autom. Nullnachf.:</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>Umgekehrt wiegen:</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>Tara setzen:</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>Zeile hinzufügen</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>Verlauf anzeigen für</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>Sitzungsfeld wählen, dessen Verlauf angezeigt wird</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>Art der Verlaufssuche wählen</translation>
        </message>
        <message>
            <source>between</source>
            <translation>zwischen</translation>
        </message>
        <message>
            <source>and</source>
            <translation>und</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>Welchen Verlauf soll "%1" zeigen?</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>Letzter Eintrag "%1" des Tieres</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>Aus einer gewählten Sitzung</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>Letzter Eintrag in einem Zeitraum</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>Tierfeld </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>Wiegefeld </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>Namen eingeben</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Optionale Beschreibung hinzufügen</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>Achtung! Die Höchstzahl eigener Felder ist erreicht.
Abbrechen drücken und dann ungenutzte Felder löschen.</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>Bitte einen Namen eingeben</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>Der Name ist leer. Bitte einen Namen eingeben</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>"%1" existiert bereits. Bitte einen anderen Namen eingeben</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>Ich möchte "%1" für jedes Tier erfassen und anzeigen</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>Ich möchte "%1" erfassen und für jedes Tier einen Verlauf führen.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>Ich möchte "%1" als Tier-ID erfassen.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>Ich möchte "%1" als Lebensinformation des Tieres erfassen.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>, beruhend auf "%1"</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>, aus dem neuesten Eintrag.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>, aus der Sitzung "%1".&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>, aus dem neuesten Eintrag zwischen %1 und %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>eine Zahl</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>ein Datum</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>beliebiger Text oder Text und Zahlen gemischt</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>aus einer Liste gewählt</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>"%1" ist %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>"%1" wird automatisch zum Wiegebildschirm hinzugefügt.</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>"%1" existiert bereits. Das Feld wurde nicht angelegt.</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>Die Höchstzahl eigener Felder ist erreicht. Das Feld wurde nicht angelegt.</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>Das Feld konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>Es gibt vier Schritte, mit Weiter geht es voran</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>Einen Namen für die neue Information eingeben</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>Ja, für jedes Tier einen Verlauf führen</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>Nein, dies ist eine Lebensinformation des Tieres</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>Verlaufsansicht früherer Sitzungsinformationen</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>Eine Zahl</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>Ein Datum</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>Ohrmarke des Tieres (des Tieres selbst – nicht Vater, Mutter oder Nachwuchs)</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>Beliebiger Text oder Text und Zahlen gemischt</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>Aus einer Liste gewählt</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Zum Bestätigen "Fertig" drücken</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>Ändert sich "%1" normalerweise?</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>Wird "%1" immer sein?</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 erw.</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Wiegen</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Erweiterte Einstellungen &gt; Vuda4 erweitert</translation>
        </message>
        <message>
            <source>Span Cal</source>
            <translation>Kalibrieren</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing_ShowHide</name>
        <message>
            <source>New</source>
            <comment>Softkey</comment>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>SoftKey</comment>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>SoftKey</comment>
            <translation>Verbergen</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Service-Info &gt; Eichrecht-Einstellungen</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>Kalibrierungen:</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>Konfigurationen:</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Warnung:</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>Dadurch wird der eichrechtliche Zähler für Konfigurationsereignisse erhöht.</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>Möchten Sie fortfahren?</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>Dadurch wird der eichrechtliche Zähler für Kalibrierereignisse erhöht.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>Die Eichrecht-Einstellungen konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>Die Last liegt außerhalb der Einschalt-Nullstellgrenze.</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>Last zu groß zum Nullstellen.</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>Nullstellen über die 2-%-Grenze hinaus nicht möglich.</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>Der Eichrecht-Datensatz ist beschädigt: der Eichmodus ist unbekannt, bis er neu eingestellt wird.</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>Eichrecht:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Autom. Nullnachf.:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Einschalt-Null:</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>Hochauflösender Modus:</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>Wiegeeinstellungen beibehalten: Eichmodus</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>Werkseinstellungen können nicht wiederhergestellt werden, solange ein Eichmodus eingestellt ist: die Kalibrierung bleibt.</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>Der Demomodus kann nicht aufgerufen werden, solange ein Eichmodus eingestellt ist: die Datensätze bleiben.</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>Die Ersteinrichtung kann nicht erneut geöffnet werden, solange ein Eichmodus eingestellt ist.</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>Eichregeln nicht wirksam: die Wägezelle ist nicht spannenkalibriert. Vor dem eichpflichtigen Einsatz kalibrieren.</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>Die Anzeige vollständig ausschalten.</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>Tipp: Zuerst die externe Stromversorgung trennen, sonst startet die Anzeige neu.</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte ausschalten.</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 Charge Ablaufdatum</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 Dosierung</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 Charge</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 WHP-Datum</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 ESI-Datum</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>Neue Behandlung %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>Die Behandlung "%1" konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>Bitte einen neuen Namen für die Behandlung "%1" eingeben. Bereits erfasste Anwendungen der Behandlung werden ebenfalls geändert</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>Einen neuen Behandlungsnamen eingeben</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>Die Behandlung braucht einen Namen.</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>Achtung: Das Umbenennen von "%1" betrifft die %2 Anwendungen, bei denen "%1" bereits verabreicht wurde.</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>Die Behandlung "%1" existiert bereits, bitte einen anderen Namen verwenden.</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>Die Behandlung "%1" konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>"%1" löschen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Möchten Sie "%1" wirklich von der Waage löschen?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte "%1" löschen.</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>Verabreichte Behandlung entfernen</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>Die Anwendung von "%1" konnte nicht entfernt werden.</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>"%1" vom Tier entfernen</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>"%1" von "%2" entfernen</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>Möchten Sie die Anwendung von "%1" in der aktuellen Zeile der Sitzung "%3" wirklich entfernen?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>Möchten Sie die Anwendung von "%1" bei "%2" in der Sitzung "%3" wirklich entfernen?</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte die Anwendung von "%1" aus der aktuellen Zeile entfernen.</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>Ja, ich möchte die Anwendung von "%1" bei "%2" entfernen.</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>Suche nach Aktualisierungen...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>USB-Gerät ist verbunden</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; auf dem PC starten</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>Mit der Anwendung Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; auf Ihrem PC können Sie Informationen auf die Waage oder von ihr übertragen.</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>die Datenbank liegt auf dem USB-Laufwerk, solange der PC es hält</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>Die Datenbank vom USB-Laufwerk wurde nicht übernommen: die Datenbank der Waage hat sich geändert, während der PC das Laufwerk hielt</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>Die Datenbank vom USB-Laufwerk wurde nicht übernommen: sie fügt Gewichtsdatensätze dieser geeichten Waage hinzu, ändert oder entfernt sie</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Einstellungen</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen</name>
        <message>
            <source>A document being written over the web API was cut by a power loss: %1</source>
            <comment>Popup</comment>
            <translation>Ein Dokument, das über die Web-API geschrieben wurde, wurde durch einen Stromausfall unterbrochen: %1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>die Tierliste ist voll</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>Nicht gespeichert: %1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>Keine Wägezelle</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>Kein Gewicht</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>Nicht bereit</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>Keine Tier-ID</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>Bereits erfasst</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>Bildschirmwechsel</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>das Tier wechselte nach dem Tastendruck</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>Keine Selektionsrichtung</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>Selektion läuft</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>Mutter aufheben</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>Wiegen pausieren</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>Wiegen fortsetzen</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>Nachwiegen</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>Als Mutter setzen</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>In Wartezeit bis %1</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>Tage</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>Tier</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>Sitzung</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>Kein Wiegebalken angeschlossen</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>Ungültiger Zellencode</translation>
        </message>
        <message>
            <source>Overload</source>
            <translation>Überlast</translation>
        </message>
        <message>
            <source>Underload</source>
            <translation>Unterlast</translation>
        </message>
        <message>
            <source>Zeroing</source>
            <translation>Nullstellen</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>Tarieren</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>Wiegen pausiert</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>Gewicht stabil</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>Plattform beladen</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>Gewicht stabil – Erfassen drücken</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>Warte auf: </translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>Gewicht nicht stabil</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>Gewicht erfasst</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Gewicht aktualisiert für %1="%2"</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Gewicht erfasst für %1="%2"</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>Überlast (? für Hilfe drücken)</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>NETTO</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>Unterlast (? für Hilfe drücken)</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>Charge</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>Ablaufdatum</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>Werkskalibrierung verloren</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen_Drafting</name>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>ID/timeout</source>
            <translation>ID/Zeitüberschr.</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>Selektion ausgeschaltet</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>Selektion wartet auf: %1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>Selektieren</translation>
        </message>
        <message>
            <source>TOP</source>
            <translation>OBEN</translation>
        </message>
        <message>
            <source>LEFT</source>
            <translation>LINKS</translation>
        </message>
        <message>
            <source>RIGHT</source>
            <translation>RECHTS</translation>
        </message>
        <message>
            <source>TOP LEFT</source>
            <translation>OBEN LINKS</translation>
        </message>
        <message>
            <source>TOP RIGHT</source>
            <translation>OBEN RECHTS</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOPP</translation>
        </message>
    </context>
    <context>
        <name>WeightRecordWriter</name>
        <message>
            <source>Record %1 holds a weight of %2 recorded on a trade-approved scale: it cannot be changed or removed</source>
            <translation>Datensatz %1 enthält ein Gewicht von %2, erfasst auf einer geeichten Waage: er kann nicht geändert oder entfernt werden</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Der neue Datensatz von Tier %1 enthält ein Gewicht von %2: eine geeichte Waage speichert nur, was ihre eigene Wägezelle gewogen hat</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Ein Gewicht von %1, das die Wägezelle nicht gewogen hat, wird nicht in Datensatz %2 geschrieben: eine geeichte Waage speichert nur, was ihre eigene Wägezelle gewogen hat</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>WLAN Daten senden</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>Einstellungen &gt; Verbindungen &gt; WLAN &gt; WLAN-Netzwerk einrichten</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>Benutzername oder Passwort ist falsch</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Pellucar Livestock – Umstellung</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>Pellucar Livestock ist auf eine neue Plattform umgezogen. Daher werden alte
Konten von Pellucar Livestock (Farlo) nicht mehr unterstützt. Wenn Sie
ein Konto auf der neuen Plattform anlegen und Ihre Daten übertragen möchten,
laden Sie die Mobil-App "Pellucar Pro" aus dem App Store.</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>Dienstdetails</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>Geben Sie Ihre Kontodaten ein:&lt;br&gt;
Wenn Sie kein Konto haben, besuchen Sie: &lt;b&gt;%1&lt;/b&gt;, oder legen Sie mit der App Pellucar Pro ein Konto an.</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>Authentifizierungs-URL</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>Benutzer-Authentifizierungs-URL</translation>
        </message>
        <message>
            <source>Upload URL</source>
            <translation>Upload-URL</translation>
        </message>
        <message>
            <source>Service URL</source>
            <translation>Dienst-URL</translation>
        </message>
        <message>
            <source>Authenticate URL:</source>
            <translation>Authentifizierungs-URL:</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>Upload-URL:</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>Betriebsname</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>Betriebsname:</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>Kontoname</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>Benutzername:</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Sitzungsdateien</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>Betriebsname:</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>Sitzung wird hochgeladen</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>Upload wird abgeschlossen...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>Das kann einen Moment dauern, bitte haben Sie Geduld.</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>%1 Sitzung wird an %2 übertragen</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>%1 Sitzungen werden an %2 übertragen</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>"%1" wird hochgeladen</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>Upload von %1 abgeschlossen</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>Konto wird geprüft</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>WLAN wird eingeschaltet...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-Mail-Adresse</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>%1-Passwort</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>Ihr Kontoname</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>Ihr Kontopasswort</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>Ihr</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>Sitzungsdateien zum Senden an %1-Konto "%2" wählen</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>Sitzungsdateien zum Senden an %1-Konto wählen</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>Suche nach WLAN-Netzwerken...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>Verbindungsversuch mit %1</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Connected to "%1"</source>
            <translation>Verbunden mit "%1"</translation>
        </message>
        <message>
            <source>Disconnected from "%1"</source>
            <translation>Getrennt von "%1"</translation>
        </message>
        <message>
            <source>Unable to connect your configured networks, either move in range or check your settings</source>
            <translation>Keine Verbindung zu Ihren eingerichteten Netzwerken möglich. Gehen Sie in Reichweite oder prüfen Sie Ihre Einstellungen</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>Keine Verbindung zu %1 möglich, da das verbundene WLAN keinen Internetzugang hat. Versuchen Sie ein anderes WLAN-Netzwerk.</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>%1-Kontodaten werden geprüft</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>Konto bestätigt</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>Konto ungültig</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>An %1 senden</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>Upload-Übersicht</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>WLAN-Einrichtung</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alle wählen</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Alle abwählen</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
Konto</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sitzungen</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>Keine Sitzungen zum Hochladen gewählt</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>%1 Sitzung(en) hochgeladen</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>%1 Sitzung(en) zu "%2" hochgeladen</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 Sitzung(en) teilweise hochgeladen</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>%1 Sitzung(en) nicht hochgeladen</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>Sitzungen zum Wiederholen anhaken</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>Sitzung</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Grund</translation>
        </message>
        <message>
            <source>Starting up</source>
            <translation>Wird gestartet</translation>
        </message>
        <message>
            <source>Status: %1</source>
            <translation>Status: %1</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>WiFi SSID: </source>
            <translation>WLAN-SSID: </translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <translation>Verbunden mit %1</translation>
        </message>
        <message>
            <source>Wi-Fi SSID: </source>
            <translation>WLAN-SSID: </translation>
        </message>
        <message>
            <source>Connect to a Smartphone</source>
            <translation>Mit einem Smartphone verbinden</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>Mit der App Pellucar Pro Informationen übertragen</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>An Pellucar Livestock senden</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>Sitzungen über WLAN zu Pellucar Livestock hochladen</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>An LIC senden</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>Sitzungen über WLAN zu LIC hochladen</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>An eigenen Server senden</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>Sitzungen über WLAN zu einem eigenen Server hochladen</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>Abbrechen und zur Startseite zurück</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>Aktualisierung Sitzung %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>Übersicht</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>Lebenslauf</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>Alle Tiere</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>die Einstellungen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>der Speicher ist voll</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>die Datenbank hat die Änderung abgelehnt</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>die Datenbank hat die Änderung abgelehnt (%1)</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>Speicher fast voll: noch %1 MB frei</translation>
        </message>
    </context>
</TS>
