<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>Állat &gt; Összes állat</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Keresés:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Keresett szöveg</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>%1 állat található</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>%1 állat található</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>A(z) "%1" keresés egy állatot sem talált.</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>"%1" módosítva erről: "%2"</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>%1 módosítása erre:</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>%1 "%2" módosítása erre:</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>%1 az új fülszámban</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>Olvasás vagy beírás</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Beírás</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>Ez az állat egyetlen azonosítója. Nem törölhető.</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>Ez az azonosító törlődik. Biztos benne?</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>Nem azonosítótípus</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>Adjon meg egyedi azonosítót. Ennek az állatnak már van ilyen %1.</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>Adjon meg egyedi azonosítót. Egy másik állatnak már van ilyen %1.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Hiba</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>Az állat fülszáma módosítva</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>&lt;b&gt;%1&lt;/b&gt; fülszám hozzáadása</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>&lt;b&gt;%1&lt;/b&gt; fülszám módosítása</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>Ehhez az állathoz nincs rögzített fülszám</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>Jelenlegi fülszám: "%1"</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>Azonosító fülszám módosítása</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>%1. lépés / %2</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>Nap</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>Állat &gt; Előzmények</translation>
        </message>
    </context>
    <context>
        <name>Animal_Lifetime</name>
        <message>
            <source>Months</source>
            <translation>Hónap</translation>
        </message>
        <message>
            <source>Animal &gt; Lifetime</source>
            <comment>Screen Title</comment>
            <translation>Állat &gt; Életút</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Nap</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>Nincs saját állatmező</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Label</comment>
            <translation>Súly</translation>
        </message>
        <message>
            <source>Previous weight</source>
            <comment>Label</comment>
            <translation>Előző súly</translation>
        </message>
        <message>
            <source>Average gain since previous</source>
            <comment>Label</comment>
            <translation>Átl. gyarapodás az előző óta</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>Átl. gyarapodás az első mérés óta</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>Napok az első mérés óta</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> ma</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> %1 napja</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Állat &gt; Összegzés</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Súly</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <comment>Chart</comment>
            <translation>Súly (%1)</translation>
        </message>
        <message>
            <source>Date Range:</source>
            <comment>Label</comment>
            <translation>Időszak:</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>Időszak választó:</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Chart</comment>
            <translation>3 hónap</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Chart</comment>
            <translation>6 hónap</translation>
        </message>
        <message>
            <source>12 months</source>
            <comment>Chart</comment>
            <translation>12 hónap</translation>
        </message>
        <message>
            <source>3 years</source>
            <comment>Chart</comment>
            <translation>3 év</translation>
        </message>
        <message>
            <source>5 years</source>
            <comment>Chart</comment>
            <translation>5 év</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Chart</comment>
            <translation>Dátum</translation>
        </message>
    </context>
    <context>
        <name>Bubbles</name>
        <message>
            <source>This animal already recorded in the session</source>
            <translation>Ez az állat már rögzítve van a munkamenetben</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>A(z) "%1" értéket már egy másik állat használja.</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>A beírt "%1" értéket már egy másik állat használja; minden állatnak saját VID kell. A(z) %1 kereséséhez nyomja meg kétszer a Vissza gombot, és írja be újra.</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>Ez egy új állat</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>Azonosító beírása egy másik állatot keres</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>A kapcsolat elutasítva</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>A kiszolgáló bontotta a kapcsolatot</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>A kiszolgáló nem található (ellenőrizze a wifi-kapcsolatot)</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Időtúllépés (ellenőrizze a wifi-kapcsolatot)</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>A művelet megszakítva</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>Sikertelen biztonságos kapcsolat (SSL)</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>Átmeneti hálózati hiba</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>A proxy elutasította a kapcsolatot</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>A proxy bontotta a kapcsolatot</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>A proxy nem található</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>Proxy időtúllépés</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>A proxy hitelesítést kér</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>Ismeretlen proxyhiba</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>Hozzáférés megtagadva</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>Érvénytelen fiók vagy felhasználónév</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>A tartalom nem található</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>Érvénytelen felhasználónév vagy jelszó. Próbálja újra.</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>Hiba az újraküldéskor</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>Ismeretlen tartalomhiba</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>Ismeretlen hiba</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>Ismeretlen hálózati hiba, %1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>Nincs közvetlen internetkapcsolat</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>Összes állat kitakarítása</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>Biztosan törli ezt a(z) %1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>állatot?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tipp: hogy semmi ne vesszen el, törlés előtt mentse az állatokat USB-kulcsra vagy PC-re.</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>Igen, kitakarítom az állatadatokat.</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>Az állatokat nem sikerült kitakarítani.</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>%n állat törölve</numerusform>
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
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciók</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>Előre</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Befejezés</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>Softkey</comment>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Folytatás</translation>
        </message>
        <message>
            <source>Scan to lookup</source>
            <comment>Placeholder</comment>
            <translation>Keresés: beolvasás</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>Írja be a kereséshez</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>Hozzáadás: beolvasás</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>Írja be a hozzáadáshoz</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>nap</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>Súgó</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Név</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Dátum</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Darab</translation>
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
            <translation>Igen</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nem</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>Százalék</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>Válogatási irány</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>Válogatás bekapcsolása</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>Stabil súly</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>Csoport darabszám</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>(Kötelező)</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>Súgó kézikönyv</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>Db</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Összesen</translation>
        </message>
        <message>
            <source>Tot</source>
            <translation>Össz</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Átlag</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Átl</translation>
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
            <translation>Jegyzetek:</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>Button</comment>
            <translation>Folytatás</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>MÉGSE</translation>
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
            <translation>Űrlap</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>Utódpárosítás – nincs anya megadva</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1: Olvassa be az anyát, rögzítse az adatokat, majd nyomja meg: "Beállítás anyaként"</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2: Rögzítse az anya utódait</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3: Nyomja meg az "Anya lezárása" gombot, ha az anya minden utódja rögzítve van</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>Jelenlegi anya</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>Utódok száma:</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>Nyomja meg az "Anya lezárása" gombot, ha az anya minden utódja rögzítve van</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>Állat törlése</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>Biztosan törli ezt az állatot és minden mérését?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tipp: hogy semmi ne vesszen el, törlés előtt mentse az állatokat USB-kulcsra vagy PC-re.</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>Igen, törlöm ezt az állatot.</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>"%1" törlése</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Biztosan törli a(z) "%1" elemet a mérlegről?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Igen, törlöm: "%1".</translation>
        </message>
    </context>
    <context>
        <name>DraftingWidget</name>
        <message>
            <source>Draft</source>
            <translation>Válogatás</translation>
        </message>
    </context>
    <context>
        <name>FakeHardware</name>
        <message>
            <source>Form</source>
            <translation>Űrlap</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>Mérőrúd csatlakoztatva</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>Mérőrúd nullázása</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>Be/Ki (rövid nyomás)</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>Be/Ki (hosszú nyomás)</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>Mérőképernyő</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Küldés</translation>
        </message>
        <message>
            <source>CRLF</source>
            <translation>CRLF</translation>
        </message>
        <message>
            <source>Serial Comms</source>
            <translation>Soros kapcsolat</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Párosítva</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Csatlakoztatva</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>Eszköz keresése</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>Eszköz párosítása</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Név:</translation>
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
            <translation>Utódpárosítás</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>Gyári példa: anya párosítása utódaival és az utódok nemének rögzítése</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>Kor</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>Az állat kora hónapokban a születési dátum (DOB) alapján</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>Gyapjúsúly</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>Bársonyagancs súlya</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Előző gyapjú</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>Az állat előző gyapjúsúlya</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Előző agancs</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>Az állat előző bársonyagancs-súlya</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>Cél élősúly (TWT)</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>A cél élősúlyt az állat fajtaösszetételének kifejlett súlyából számítjuk.
Ehhez minden állatnak fajta és születési dátum kell.</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>Megjegyzés: a számítás a kifejlett élősúly %-án alapul.</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>Fajta</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>Kifejlett élősúly (%1)</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Alapértelmezett</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>Válasszon nyelvet:</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>Válasszon országot:</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>Állatmérés</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>Banánmérés</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>Válasszon alkalmazást:</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>Idő és dátum beállítása:</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>Mérleg beállítása</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>Ausztrália</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>Új-Zéland</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>Amerikai Egyesült Államok</translation>
        </message>
        <message>
            <source>Canada</source>
            <comment>Country name</comment>
            <translation>Kanada</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>Country name</comment>
            <translation>Brazília</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>Country name</comment>
            <translation>Egyesült Királyság</translation>
        </message>
        <message>
            <source>Philippines</source>
            <comment>Country name</comment>
            <translation>Fülöp-szigetek</translation>
        </message>
        <message>
            <source>Costa Rica</source>
            <comment>Country name</comment>
            <translation>Costa Rica</translation>
        </message>
        <message>
            <source>China</source>
            <comment>Country name</comment>
            <translation>Kína</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>Country name</comment>
            <translation>Hollandia</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>Magyarország</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>Japán</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>Egyéb</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>Munkamenetek...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>Szalagok</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>Selejtek</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Tételek</translation>
        </message>
        <message>
            <source>Config</source>
            <comment>Softkey</comment>
            <translation>Beáll.</translation>
        </message>
        <message>
            <source>Use favourite setup</source>
            <comment>Softkey</comment>
            <translation>Kedvenc beállítás használata</translation>
        </message>
        <message>
            <source>Statistics</source>
            <comment>Softkey</comment>
            <translation>Statisztika</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>Kezdőlap</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Befejezés</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Adatküldés Wi-Fin</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>Csatlakozás adatmegosztáshoz</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>Csatlakozás mobileszközhöz</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statisztika</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>DA9 jelentések</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>Állat</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>Állatadatok megtekintése</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Beállítások</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>Mérleg beállításainak módosítása</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>Új munkamenet</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>Új munkamenet előkészítése</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>Munkamenetek</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>Munkamenet-adatok megtekintése</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>Ön a kezdőlapon van</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Súgó</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>A készülék használata</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>Mérés</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>Ugrás a mérőképernyőre</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Placeholder</comment>
            <translation>Kezdőlap</translation>
        </message>
    </context>
    <context>
        <name>Locale</name>
        <message>
            <source>Jan</source>
            <translation>jan.</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>febr.</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>márc.</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>ápr.</translation>
        </message>
        <message>
            <source>May</source>
            <translation>máj.</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>jún.</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>júl.</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>aug.</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>szept.</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>okt.</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov.</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>dec.</translation>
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
            <translation>A kiválasztott elem beállításai</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>Táblázat beállításai</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>Oszlop beállításai</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>Állat (sor) beállításai</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>Munkamenet (sor) beállításai</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>Gyorsbillentyűk</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>Fülszám módosítása</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>További mezőnév-beállítások</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>"%1" beállításainak módosítása...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>A kiválasztott elem beállításai</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>Elem módosítása...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>"%1" beállításai</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>További mezőnév-beállítások</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>"%1" beállításainak módosítása...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>Állatok kitakarítása</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>Képernyőkép</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>Válogatás beállításai...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>Az állat fülszámának módosítása...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>Az állat fülszámának javítása...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>Összes állat...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>Új munkamenet...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>Hitelesítés</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>Gyári kalibrálás...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>Gyári beállítások visszaállítása...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>Beállítások...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Műveletek</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>Adatbázis-javítás indítása..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>"%1" törlése</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>Munkamenet törlése</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>Nem – csak a(z) "%1" munkamenet törlése</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>Igen – a munkamenet és állatai törlése</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>Igen – a(z) "%1" munkamenet és %2 állata törlése</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>Összes sor törlése</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>Sor törlése</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>Wi-Fi kikapcsolása</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>"%1" módosítása mindegyiknél</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>Javítás</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>Sor beszúrása</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>"%1" fel</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>"%1" le</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>"%1" levétele a képernyőről</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>Készenlét</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>Újraindítás (rendszer)</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>Újraindítás</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>Rendezés "%1" szerint (növekvő)</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>Rendezés "%1" szerint (csökkenő)</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>Az állat adatai...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>Számított mező frissítése</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>További haladó beállítások...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>Állat hozzáadása a készülékhez</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>Bejegyzés törlése</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>Állat törlése</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>Új állat</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>Azonosító fülszám javítása</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>FixTag</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Use Record</source>
            <comment>FixTag</comment>
            <translation>Bejegyzés használata</translation>
        </message>
        <message>
            <source>Undo - ID LOOKUP</source>
            <comment>FixTag</comment>
            <translation>Visszavonás – ID KERESÉS</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>Visszavonás – ID MENTVE</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>Visszavonás – ID TÖRÖLVE</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>Visszavonás – FÜLSZÁM MÓDOSÍTVA</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>Visszavonás</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>Áthelyezés</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>Összes munkamenet törlése</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>Munkamenet megtekintése</translation>
        </message>
        <message>
            <source>Edit "%1"</source>
            <translation>"%1" szerkesztése</translation>
        </message>
        <message>
            <source>Re-open</source>
            <translation>Újranyitás</translation>
        </message>
        <message>
            <source>Re-open "%1"</source>
            <translation>"%1" újranyitása</translation>
        </message>
        <message>
            <source>Delete session "%1"</source>
            <translation>A(z) "%1" munkamenet törlése</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>Munkamenet törlési lehetőségei</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>A(z) "%1" munkamenet és állatai törlése</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Állatok áthelyezése új munkamenetbe...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Állatok áthelyezése meglévő munkamenetbe...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>Kezelés módosítása...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>Új</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>Módosítás</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>Mérőrúd/cella haladó beállítása</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>Méréshatár-kalibrálás tesztsúlyokkal</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>Naplózás beállítása</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>Gyári kalibrálás beállítása</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>Állatváltás</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>"%1" módosítása</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>Megjelenítendő adatok...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>Állat hozzáadása a munkamenethez</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>Az állat törlése a munkamenetből</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>Fülszám hozzáadása</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>A bejegyzés áthelyezése másik munkamenetbe...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>Az állat áthelyezése másik munkamenetbe...</translation>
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
            <translation>Felbontás választó</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>Méréshatár mező</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>Gomb: nincs terhelés</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>Tesztsúly szerkesztése</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>Gomb: méréshatár-kalibrálás</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>Élő tesztsúly jelölőnégyzet</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>Az összes munkamenet egy lépésben törlődik, így áramkimaradás után vagy mind megmarad, vagy egy sem. A készülék addig nem válaszol, amíg el nem készül.</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>A munkamenet nincs törölve: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>Állat életút: saját mező, leírás: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>Állat életút: saját mezők</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>Teljes előzmény: táblázat, kijelölt oszlop: %1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>Állat összegzés: jegyzet szerkesztése</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>Állat életút: VID szerkesztése</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>Állat összegzés: VID szerkesztése</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>Teljes előzmény: VID szerkesztése</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>Állat életút: EID szerkesztése</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>Állat összegzés: EID szerkesztése</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>Teljes előzmény: EID szerkesztése</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>Törlés... Kérem, várjon.</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>Nagyon sok állatnál vagy munkamenetnél ez akár egy percig is tarthat.</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>Az adatbázis-javítás nem indult el. Próbálja újra.</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>Nagyon sok állatnál ez akár egy percig is tarthat.</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>Oszlop balra</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>Oszlop jobbra</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>Rendezés... Kérem, várjon.</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>Frissítés folyamatban...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>Sok bejegyzésnél ez eltarthat egy ideig.</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Állat életút: saját ID szerkesztése</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Állat összegzés: saját ID szerkesztése</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Teljes előzmény: saját ID szerkesztése</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>Nyissa meg a menüt az oszlop rendezéséhez</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>Új érték:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Mentés</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>Mezőértékek módosítása</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>Adjon meg érvényes dátumot!</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>Adjon meg érvényes időt!</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>Adjon meg egy értéket!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Igen</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nem</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>Biztos benne?</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>Ez a művelet az aktív munkamenet minden állatára vonatkozik. Biztosan folytatja?</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>Kedvencek listája</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>Kedvenc beállítás: név</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>Kedvenc beállítás: leírás</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>Új gyűjtendő adat: munkamenet-választó</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>Kezdő dátum szerkesztése</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>Záró dátum szerkesztése</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>A Wi-Fi kikapcsol, kérem, várjon.</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Adatküldés Wi-Fin</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi beállítása</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>A Wi-Fi indul, kérem, várjon.</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>Az adatbázis sérült.

Nyomjon meg egy gombot az újraindításhoz és a gyári beállítások visszaállításához.</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>Hitelesítési kalibrálásszámláló.</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>Hitelesítési konfigurációszámláló.</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>Összes állat: táblázat, oszlop: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>Munkamenet összegzés: munkamenet-választó</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>Munkamenet statisztika, oszlop: %1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>Bluetooth beállítások: bekapcsolás</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Bluetooth eszközök, oszlop: %1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>Új mező, 1. oldal: név</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>Új mező, 1. oldal: leírás</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>Új mező, 2. oldal: súly</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>Új mező, 2. oldal: állat</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>Új mező, 2. oldal: előzmény</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>Új mező, 3. oldal: szám</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>Új mező, 3. oldal: dátum</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>Új mező, 3. oldal: ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>Új mező, 3. oldal: általános</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>Új mező, 3. oldal: értéklista</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>Új mező, 3. oldal: az értéklista táblázata</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>Új munkamenet: munkamenet neve</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>Új munkamenet: munkamenet jegyzetei</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>A megjelenítendő mezők táblázata</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>A munkamenet állatai nem kapcsolhatók be, amíg a válogatás aktív</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>Egyszerű válogatási szabály, alsó tartomány határa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>Egyszerű válogatási szabály, alsó tartomány iránya</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>Egyszerű válogatási szabály, alsó tartomány karáma</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>Egyszerű válogatási szabály, felső tartomány alsó határa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>Egyszerű válogatási szabály, felső tartomány iránya</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>Egyszerű válogatási szabály, felső tartomány karáma</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>Egyszerű válogatási szabály, középső tartomány alsó határa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>Egyszerű válogatási szabály, középső tartomány felső határa</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>Egyszerű válogatási szabály, középső tartomány iránya</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>Egyszerű válogatási szabály, középső tartomány karáma</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>Válogatás varázsló: válogatás bekapcsolva</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>Válogatás varázsló: irány a mérőképernyőn</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>Válogatás varázsló: súly szerint</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>Válogatás varázsló: átl. napi gyarapodás szerint</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>Válogatás varázsló: egyéb egyetlen feltétel</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>Válogatás varázsló: több haladó feltétel</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>Válogatás varázsló: állatok n felé osztása</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>Válogatás varázsló: karámokkal</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>Válogatás varázsló: nyilakkal</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>Állat elengedése a REC gombra</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>Állat elengedése, ha egy szabály teljesül</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>azonosító nélkül rögzítse a súlyt</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>Várakozási idő EID nélkül</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>Válogatás varázsló: ID nélkül nyílhoz</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>Válogatás varázsló: ID nélkül karámba</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>ID nélkül tovább várakozás</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>Összes kijelölése... Kérem, várjon.</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>Nagyon sok munkamenetnél ez akár egy percig is tarthat.</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>Kijelölés megszüntetése... Kérem, várjon.</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>Célsúly: fajtánkénti súlytáblázat</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>Célsúly: kor- és százalékmodell</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>Céldátum szerkesztése</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>Az automatikus számozás kezdőértéke már foglalt.</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>Rendszeridő szerkesztése</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>DE/DU választó</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>Dátum szerkesztése</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>Dátum szerkesztése</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>Dátumformátum</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>Rendszeridő szerkesztése</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>DE/DU választó</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>24 órás óra</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>Nyelvválasztó</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>Országválasztó</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>Metrikus kijelzés</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>Angolszász kijelzés</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>Háttérvilágítás módja</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>Mérés nélkül a háttérvilágítás automatikus kikapcsolása az akkumulátor kíméléséért.</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>Hangmód</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>Áthelyezés... Kérem, várjon.</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>Sok állatnál ez akár egy percig is tarthat.</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>Az &lt;b&gt;ENTER&lt;/b&gt; és a nyílgombok segítségével válassza ki, melyik munkamenetbe kerüljön az állat.</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>%1 eszköztípus</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>Válassza ki, milyen adatot küldjön ez a port.</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>Jelölőnégyzet: az ID beírása bejegyzést hoz létre</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>Ha be van jelölve, ugyanaz az állat többször is rögzíthető ugyanabban a munkamenetben.</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>Az ismételt értékek felülírnak</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>Súlyrögzítés módjának kiválasztása</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>Képernyőkép mentve</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>A képernyőkép nem sikerült</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>USB mód indításkor</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>Fő akkumulátor típusának kiválasztása</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>Összes munkamenet: oszlop: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>Munkamenet összegzés: munkamenet-választó</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>Munkamenet statisztika: elérhető oszlop: %1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>Munkamenet statisztika, oszlop: %1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>Módosítsa az első csoportosító oszlop kiválasztásához</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>Módosítsa a második csoportosító oszlop kiválasztásához</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>Módosítsa az átlag vagy az összeg megjelenítéséhez</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Átlag</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Összesen</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>Munkamenet összegzés: jegyzetek</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>Írja be a kezelés leírását (nem kötelező).</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>Automatikus ismétlés</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Számítás az állat élősúlya alapján</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>Kezelés típusa</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>Adagolás</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>Kezelés mértékegysége</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>Adagolási lépés</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>Élelmezés-egészségügyi várakozási idő</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>Exportvágási várakozási idő</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>A megjelenítendő kezelések táblázata</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>Kezelés neve</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>Kezelés mértékegységei</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>Felhasználói USB mód indításkor</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>USB vonalkódolvasó bemenet</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>Bekapcsolja a biztonsági beállításokat</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Felhasználónév</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Jelszó</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>Felhasználói szerep</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>Hitelesítési mód.</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>Hitelesítés: automatikus nullakövetés</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>Nullázás bekapcsoláskor</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>Csillapítási rendszer</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>Mérési idő</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>Felbontás kiválasztása</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>Mérőrúd típusa</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>Automatikus nullakövetés</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>Fordított mérés</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>Adja meg a tartály súlyát (nettó = bruttó - tára)</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Wi-Fi eszközök, oszlop: %1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>Leállítás</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Kérem, várjon</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>Online súgó</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>Online súgóért olvassa be a kódot, vagy látogasson el ide: %1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>Munkamenet állatai: munkamenet-választó</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>Munkamenet állatai: állatok, oszlop: %1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>A(z) %1 korábban összeomlott</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>A(z) %1 korábban összeomlott.
Ha ez újra előfordul,
forduljon az ügyfélszolgálathoz.

Nyomjon meg egy gombot a folytatáshoz.</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>A(z) %1 összeomlott</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>Sajnos a(z) %1 összeomlott.
Ha ez újra előfordul,
forduljon az ügyfélszolgálathoz.

Nyomjon meg egy gombot a folytatáshoz.</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>Alacsony akkumulátor figyelmeztetés,
nyugtázáshoz nyomja meg a Vissza gombot</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>Alacsony akkumulátor, csatlakoztassa a töltőt.
Leállítás...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>Súlyrögzítés módja – kézi</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>Súlyrögzítés módja – utódpárosítás</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>Súlyrögzítés módja – automatikus</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>A munkamenetek nincsenek törölve: %1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>Párosítás megszüntetése</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>Anya újra hozzárendelése</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>Anya újra hozzárendelése</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>A(z) %1:%2 anyja törlődik</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>A(z) %1:%2 anyja a(z) %3:%4 állat lesz</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>A(z) %1:%2 állat anyja jelenleg a(z) %3:%4</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>Anya</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
    </context>
    <context>
        <name>SaveToUSB</name>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Mentés </translation>
        </message>
        <message>
            <source>Cancel </source>
            <comment>Softkey</comment>
            <translation>Mégse </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Terminál</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>Adatok mentése USB-kulcsra</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>%1 exportálása</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>USB-kulcs észlelve, jelölje be a mentendőket</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Adatbázis</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>Minden állat és munkamenet mentése</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Munkamenet fájlok</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>A fájlok mentve az USB-kulcsra</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>Az ablak bezárásához vegye ki az USB-kulcsot</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>Megszakítva. Az ablak bezárásához vegye ki az USB-kulcsot.</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>Az USB-kulcs megtelt, (nem minden) fájl menthető</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>USB-KULCS KIVÉVE</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>Mentés USB-kulcsra</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>Teljes haladás</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>Adatbázis</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>Alvó mód</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>Kijelentkezés</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>A jelenlegi felhasználó kijelentkeztetése</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Bejelentkezés</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>A biztonság bekapcsolása előtt adjon jelszót egy Mester fióknak</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>Válasszon felhasználót, majd írja be a fiók jelszavát</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>Felhasználónév:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Jelszó:</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>Túl sok hibás jelszó: várjon %n másodpercet, és próbálja újra</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>A beírt jelszó hibás</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>Biztonság bekapcsolása:</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>Felhasználók listája</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>Felhasználónév:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>Jelszó:</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>Szerep:</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>Nincs áthelyezve: a(z) "%1" munkamenet súlyai %2 egységben vannak, a cél munkamenetéi %3 egységben</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>Munkamenet:</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>Munkamenet_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>Állat áthelyezve ide: "%1" </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>Az állat áthelyezése nem sikerült</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>Áthelyezve innen: "%1"</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>Áthelyezés ide:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Keresett szöveg</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Keresés:</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>A(z) "%1" keresés semmit sem talált a munkamenetben.</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>%1 elem található</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Összegzés</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statisztika</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>Állatok</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>Összes munkamenet</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>Munkamenet &gt; Összes munkamenet</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Keresés:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Keresett szöveg</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>A(z) "%1" keresés egy munkamenetet sem talált.</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>%1 munkamenet található</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>A súly nem változott: %1 %2 kívül esik a mérleg tartományán, 0 – %3 %2.</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Kezelések</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>Munkamenet állatai</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>A munkamenetben legutóbb rögzített állatok táblázata</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>Munkamenet &gt; Munkamenet állatai</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>Állat áthelyezése másik munkamenetbe</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>Állatok áthelyezése új munkamenetbe</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>Állatok áthelyezése meglévő munkamenetbe</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>Összes munkamenet törlése</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>Biztosan törli mind a(z) %1 </translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>munkamenetet?</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>munkamenetet?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tipp: hogy semmi ne vesszen el, törlés előtt mentse a munkameneteket USB-kulcsra vagy PC-re.</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>Igen, törlöm az összes munkamenetet.</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>Munkamenet törlése</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>Biztosan törli a(z) %1 munkamenetet?</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>Igen, törlöm: %1.</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>Munkamenet és állatai törlése</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>Biztosan törli a(z) %1 munkamenetet és állatait?</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>A súlyegység nem változott: %1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>Új munkamenet elindítva</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>Új munkamenet elindítva és a(z) "%1" kedvenc betöltve</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>A memória megtelt.
Új munkamenet nem indítható.</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>A(z) "%1" munkamenet újranyitva</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>Munkamenet indítása</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>Mégse, vissza a jelenlegi "%1" munkamenethez</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>Nincs kedvenc kiválasztva, a jelenlegi munkamenet beállításai maradnak</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>"%1" kiválasztva</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>Új munkamenet létrehozása</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Befejezés</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>Szükség esetén írjon jegyzetet</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>Munkamenet neve:</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>a munkamenet súlyai %1 egységben vannak; indítson új munkamenetet</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>A munkamenet mérése %1 egységben történt: állítsa a súlyegységet %1 értékre az újranyitáshoz</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>A súlyegység most %1, de nem indítható új munkamenet: a(z) "%2" munkamenet súlyai %3 egységben vannak, és nem rögzít többet</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>A súlyegység most %1: a(z) "%2" munkamenet megtartja súlyait %3 egységben, az új rekordok a(z) "%4" munkamenetbe kerülnek</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>Utód #</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>Munkamenet &gt; Statisztika</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>Statisztika &gt; Beállítás</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>Statisztika &gt; Szalagok</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>Statisztika &gt; Selejtek</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>Statisztika &gt; Tételek</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>Szalagjelentés</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>Selejtjelentés</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>Tételjelentés</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>Összesen</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>Összes állat</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>Feldolgozva</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>Selejtezve</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Összesen</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>Statisztika:</translation>
        </message>
        <message>
            <source>Applied</source>
            <translation>Alkalmazva</translation>
        </message>
    </context>
    <context>
        <name>Session_Summary</name>
        <message>
            <source>Draft </source>
            <comment>Label</comment>
            <translation>Válogatás </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>Nincs válogatva</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>Válogatás leállítva</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>%1. karám</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>%1. karám (%2)</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>Darab</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>Összesen</translation>
        </message>
        <message>
            <source>Average</source>
            <comment>Label</comment>
            <translation>Átlag</translation>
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
            <translation>Munkamenet &gt; Összegzés</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Súly</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>Darab</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>Kikapcsolás</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>Kikapcsolás</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>A kijelző teljes kikapcsolása</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>További beállításokhoz</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>Következő oldal</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>Első oldal</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Kedvencek</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>Mentett beállítások betöltése vagy kezelése</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>Megjelenítendő és rögzítendő adatok</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>Mi kerüljön mentésre és a mérőképernyőre</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>Válogatás</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>Válogatási módok és tartományok beállítása</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Kezelések</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>Kezelések és adagolások kezelése</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>Mérési beállítások</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>Csillapítás, mérőrudak/cellák, felbontás és más</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Rögzítés</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>Kézi és automatikus rögzítés</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>Kapcsolatok</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>Bluetooth és soros kábel</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>Általános beállítások</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>Kijelző, hangerő, energia</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>Felhasználókezelés</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>Bekapcsolja a felhasználói azonosítást és a korlátozott felhasználókat</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Szerviz</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>Haladó beállítások (jelszó szükséges)</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>%1. oldal / %2 </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>Beállítások</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>Szoftververzió:</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Általános &gt; Névjegy</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>Ág:</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>Fordítás dátuma:</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>SVN módosítás dátuma:</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>Modell:</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>Sorozatszám:</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>Copyright (C) a kijelző gyártói. Minden jog fenntartva.</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Névjegy</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>Hitelesítés:</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>Sérült rekord, ismeretlen mód</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>Kereskedelmi szabályok:</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>Nincs érvényben, a mérőcella nincs méréshatárra kalibrálva</translation>
        </message>
    </context>
    <context>
        <name>Settings_Connections</name>
        <message>
            <source>Disconnect</source>
            <translation>Bontás</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Csatlakozás</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Elfelejtés</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>Eszköz elfelejtése</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>Beállítás...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>Diagnosztika...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>Bluetooth keresés</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>Beállítás...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>Wi-Fi keresés</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>Nincs csatlakoztatva</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>Kimenő port</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>Bejövő port</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>Wi-Fi inicializálása...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>Hiba a Wi-Fi inicializálásakor.</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>Wi-Fi átkapcsolása: </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>hozzáférési pont</translation>
        </message>
        <message>
            <source>off</source>
            <translation>ki</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>kliens</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>A Wi-Fi beállítása nem sikerült.</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>A hálózat neve érvénytelen</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>A hálózati kulcs érvénytelen</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>Csatlakozás ehhez: %1</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>Csatlakozás megszakítva</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>Csatlakozva a(z) %1 hálózathoz</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>Lecsatlakozva a hálózatról</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>IP-címre vár</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>Kiosztott IP-cím: %1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>A Wi-Fi kliens mód véget ért: a supplicant leállt (%1)</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok &gt; Bluetooth</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok &gt; Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok &gt; Bluetooth &gt; Ki/Be</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok &gt; Bluetooth &gt; Diagnosztika</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok &gt; Soros kábel</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>Bluetooth cím:</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>Névtelen (%1)</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Csatlakoztatva</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Csatlakozás...</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Elérhető</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Nem elérhető</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Eszköz</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Állapot</translation>
        </message>
        <message>
            <source>Device name:</source>
            <comment>label</comment>
            <translation>Eszköz neve:</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>Bluetooth cím:</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Párosítva</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>Auto csatlakozás</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>Eszközosztály:</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>Kapcsolat állapota</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>BLE-n csatlakozva</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Igen</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nem</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Be</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>Bluetooth:</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>Auto csatlakozás (még %1:%2)</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>Eszközök</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>Válasszon eszközt, és nyomja meg az &lt;b&gt;ENTER&lt;/b&gt; gombot a lehetőségekhez.</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>Bluetooth kapcsolódási gond esetén tartsa nyomva a Be/Ki gombot, amíg megjelenik a kikapcsolási képernyő, majd a "Kikapcsolás" gombbal indítsa újra a kijelzőt. A Bluetooth PIN: %1</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>Auto csatlakozás (még %1)</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>Auto csatlakozás:</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>Kapcsolat ehhez: %1</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>Bemenet ide</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Innen</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Kimenet</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>1. port – az opcionális soros adapterkábel kell hozzá</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>2. port – a tartozékként kapható kétportos adapter kell hozzá</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>Régi USB soros port</translation>
        </message>
        <message>
            <source>Connected device: </source>
            <comment>Barcode Scanner, Label</comment>
            <translation>Csatlakoztatott eszköz: </translation>
        </message>
        <message>
            <source>[Hidden SSID]</source>
            <translation>[Rejtett SSID]</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nincs</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>Csatlakozás Wi-Fi hálózathoz</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>Csatlakozás hálózathoz</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>Csatlakozva a Wi-Fi hálózathoz</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Érvénytelen jelszó</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>Nem sikerült csatlakozni a hálózathoz, az újrapróbáláshoz nyomja meg: "Befejezés".</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Befejezés</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>Hálózat:</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>Biztonság:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Jelszó:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>Állapot:</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>Wi-Fi hálózat jelszava</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>Név (SSID)</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>Egyéb...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>Kézi csatlakozás hálózathoz</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>Beállítva és hatótávon belül</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>Hatótávon kívül</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>Nincs beállítva</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>Válasszon, és a beállításhoz nyomja meg: "ENTER"</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>Elérhető Wi-Fi hálózatok</translation>
        </message>
        <message>
            <source>Generic device</source>
            <comment>Serial Port, From device</comment>
            <translation>Általános eszköz</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
        <message>
            <source>Serial Cable</source>
            <translation>Soros kábel</translation>
        </message>
        <message>
            <source>USB</source>
            <translation>USB</translation>
        </message>
        <message>
            <source>WiFi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Weight Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Mérlegjegy</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>Idő</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 szövegként és %2 vonalkódként</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Jegy</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>Súly és adatok</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>állatonként</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>súlyrögzítéskor</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>Nincs ID</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>Új szabály</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Módosítás</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Fel</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Le</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>Szabály áthelyezése</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Válogatás</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Feltételek</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Művelet</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>Válogatás újraszámítása</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>A válogatást nem sikerült újraszámítani. Nem íródott eredmény.</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>Kérem, várjon, a válogatási irány újraszámítása folyik
Az eredmények a "%1" oszlopban</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>A válogatást nem minden bejegyzésre sikerült újraszámítani. A "%1" oszlop hiányos.</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Válogatás</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>Válogatás beállítása</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Válogatás beállítása &gt; Szabály szerkesztése</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>válogatás ide:</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>Címke</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>Címke szerkesztése</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Előtte</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>Alatta</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>és utána</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>és felette,</translation>
        </message>
        <message>
            <source>until</source>
            <translation>eddig:</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>legfeljebb</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>Válogatási szabályok módosítása:</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>A szabályokat felülről lefelé értékeljük.</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>Egyéb válogatási beállítások módosítása</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>Válogatás bekapcsolása és lépésenkénti beállítása</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>Lépésenkénti lehetőségek</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>Válogatás összegzése:</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>Válogatási szabályok módosítása:</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>Válogatás újraszámítása</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>Alkalmazva a jelenlegi munkamenetre</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>Adat kiválasztása</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>Feltétel kiválasztása</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>Adjon meg egy értéket</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>A válogatás akkor történik, ha minden feltétel teljesül</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>Válogatás </translation>
        </message>
        <message>
            <source> when</source>
            <translation> amikor</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> bármely állatnál</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>%1. karám</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>(%1)</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>%1 %2 kiválasztva, de nincs beállítva</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>egyenlő</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 = %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>tartalmazza</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> minden állatra illik</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>Egyéb válogatási beállítások</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>Ha</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>válogatás ide:</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>Nyíl</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>Karám</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>A válogatás ki van kapcsolva. Az alábbi gombbal lépésenként beállíthatja.</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>több feltétel</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>szabályok</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>súly</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>átlagos napi gyarapodás</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>Válogatás %1 felé, szempont: %2. Az irány kijelzése: %3. </translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>nyilak</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>karámok</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>Várakozás a rögzítés gombra.</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>Várakozás azonosítóra.</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>Várakozás azonosítóra %1 másodpercig. </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>Azonosító nélkül az állat ide kerül: </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>Azonosító nélkül az állat a(z) %1. karámba kerül</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;A válogatási %1 megjelenik a mérőképernyőn.</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>nyíl</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>irány</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;A Befejezés után módosíthatja a válogatási határokat vagy szabályokat.</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>A válogatás ki van kapcsolva.&lt;br&gt;A bekapcsoláshoz térjen vissza az 1. lépéshez.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>%1. lépés / %2</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>Átlagos napi gyarapodás (ADG)</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>több feltétel vagy szabály</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID nem kötelező, nincs várakozás</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>ID kötelező, várakozás az ID-re</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>ID kötelező, várakozás legfeljebb</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>Automatikus, stabil súlynál:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>Automatikus, stabil súlynál és ID-vel:</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>Várakozás az ID-re</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>Várakozás legfeljebb</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>Automatikus, ha "%1" elérhető:</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>Automatikus, ha egy szabály teljesül:</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID nem kötelező, csak akkor vár, ha a szabályokhoz állatadat kell</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>mp az ID-re, majd karámba:</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>mp az ID-re, majd válogatás ide:</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Be</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>A beállítás hat lépésből áll. A továbblépéshez nyomja meg: Előre</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>Válogatás:</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>Válogatási irány a mérőképernyőn</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>Állatok rendezése:</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Súly</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>Egyéb egyetlen feltétel</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>Több haladó feltétel</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>Szabályalapú válogatás</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>Állatok felosztása</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>felé</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>Válogatási irány kijelzése:</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Karámok</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>Nyilak (</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>Rögzítés gomb megnyomva, hogy más adatot is beírhassak</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>A megerősítéshez nyomja meg: Befejezés</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>Válogatás "%1" szerint, ha</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>Az adatátvitel végén nyomja meg: Befejezés</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>A mérleg adatainak átviteléhez használja mobileszközén a Pellucar Pro alkalmazást</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Üres)</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>(Nem üres)</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>(Ma)</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>(Kisebb mint)</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>(Nagyobb mint)</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>(Egyenlő)</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>(Nem egyenlő)</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>(Tartalmazza)</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;A válogatási nyíl megjelenik a mérőképernyőn.</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;A válogatási irány megjelenik a mérőképernyőn.</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Gyári kalibrálás</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Elveszett</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>Nullpont kalibrálás folyik</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>Nullpont kalibrálás kész</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>Második kalibrálás folyik</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>Második kalibrálás kész</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>Kalibrálás rendben</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>Kalibrálási beállítás rendben</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>A kalibrálás nem sikerült</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>Gyári kalibrálás:</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>NULLA KAL.</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>0 mV/V csatlakoztatása:</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>MÉRÉSHATÁR KAL.</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>2 mV/V csatlakoztatása:</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>nem kész</translation>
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
            <translation>Név</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Leírás</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Módosítás dátuma</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>A(z) "%1" alkalmazásához új munkamenetet kell indítani.</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>A(z) "%1" kedvenc betöltve</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>Válasszon kedvenc beállítást, és nyomja meg a "Használat" gombot.</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kedvencek</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Új munkamenet &gt; Kedvencek</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>Felhasználónév</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>Szerep</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Használat</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>Új mentése</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>Hiba: "%1" nincs visszaállítva</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>Hiba: adjon meg érvényes kedvencnevet</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>A(z) "%1" kedvenc mentve</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>Hiba: a(z) "%1" kedvenc nem menthető</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>Jelenlegi beállítások mentése kedvencként</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Név:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Leírás:</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>Új kedvenc mentése</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Mentés </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>Beállítások automatikus mentése</translation>
        </message>
    </context>
    <context>
        <name>Settings_Field</name>
        <message>
            <source>Dam</source>
            <translation>Anya</translation>
        </message>
        <message>
            <source>Sire</source>
            <translation>Apa</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>Softkey</comment>
            <translation>Visszaállítás</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>Anya %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>Az anya %1 adata</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>Dropdown</comment>
            <translation>Normál</translation>
        </message>
        <message>
            <source>Large</source>
            <comment>Dropdown</comment>
            <translation>Nagy</translation>
        </message>
        <message>
            <source>Extra Large</source>
            <comment>Dropdown</comment>
            <translation>Extra nagy</translation>
        </message>
        <message>
            <source>Settings &gt; Modify %1</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; %1 módosítása</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>Vágósúly beállítása</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>Százalék:</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>Százalék szerkesztése</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>Előrejelzések beállítása</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>Célsúly:</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>Célsúly szerkesztése</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>Céldátum:</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>HIBA: már van "%1" nevű mező. Válasszon másikat.</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>HIBA: adjon meg érvényes mezőnevet.</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>Általános</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>Csak szám</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>Értéklista</translation>
        </message>
        <message>
            <source>Date</source>
            <comment>Dropdown</comment>
            <translation>Dátum</translation>
        </message>
        <message>
            <source>ID</source>
            <comment>Dropdown</comment>
            <translation>ID</translation>
        </message>
        <message>
            <source>Previous</source>
            <comment>Dropdown</comment>
            <translation>Előző</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Ismeretlen</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>Nincs</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>Előtag</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>Utótag</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>Mezőnév:</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>A(z) "%1" előzményadat</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>A(z) "%1" általában nem változik, nincs előzmény</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>A(z) "%1" általában változik, az előzmény rögzítésre kerül</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>A(z) "%1" a jelenlegi munkamenet adata</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Leírás:</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>Mező típusa:</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>Kötelező:</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>Megjelenítési méret:</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>Értékek:</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>Mezőnév szerkesztése</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>Leírás szerkesztése</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>Adattípus szerkesztése</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>Kötelező jelölőnégyzet</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>Ismétlés jelölőnégyzet (általános)</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>Ismétlés jelölőnégyzet (szám)</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>Értéklista táblázat</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>Ismétlés jelölőnégyzet (értéklista)</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>Előtag szerkesztése</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>Auto növelés jelölőnégyzet</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>Ismétlődés engedve</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>Ismétlés jelölőnégyzet (dátum)</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>Válasszon nézetet a mérőképernyőn.</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>Ismétlés:</translation>
        </message>
        <message>
            <source>Base Value:</source>
            <translation>Kezdőérték:</translation>
        </message>
        <message>
            <source>Auto inc:</source>
            <translation>Auto növ.:</translation>
        </message>
        <message>
            <source>Allow Duplicates:</source>
            <translation>Ismétlődés engedve:</translation>
        </message>
        <message>
            <source>Affix:</source>
            <translation>Toldalék:</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>Érték:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General</name>
        <message>
            <source>Settings &gt; General</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Általános</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Be</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>3 Minutes</source>
            <translation>3 perc</translation>
        </message>
        <message>
            <source>5 Minutes</source>
            <translation>5 perc</translation>
        </message>
        <message>
            <source>10 Minutes</source>
            <translation>10 perc</translation>
        </message>
        <message>
            <source>30 Minutes</source>
            <translation>30 perc</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Alacsony</translation>
        </message>
        <message>
            <source>Medium </source>
            <translation>Közepes </translation>
        </message>
        <message>
            <source>High</source>
            <translation>Magas</translation>
        </message>
        <message>
            <source>Mass Storage</source>
            <translation>Háttértár</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>Régi soros</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>Háttérvilágítás:</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>Világítás időkorlátja:</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>Hang:</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>Auto kikapcsolás:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Gyári visszaállítás</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Figyelem:</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>Visszaállítja a gyári beállításokat? Ez minden állat- és mérési adatot és minden kedvencet töröl.</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Gyűjtendő adatok</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>Új gyűjtendő adat kiválasztása</translation>
        </message>
        <message>
            <source>Initial value</source>
            <translation>Kezdőérték</translation>
        </message>
    </context>
    <context>
        <name>Settings_LoadCell</name>
        <message>
            <source>Settings &gt; Service Info &gt; Load Cell</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Mérőcella</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Cellakód:</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>Méréshatár:</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>Platformtartalék:</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>Cellafelbontás:</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>Érzékenység:</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>Auto felbontás:</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>Finom felbontás érvényes:</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>Alapértékek</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Cella mérése:</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>Osztások:</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>Méréshatár kalibrálva:</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>Módosítva:</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>Mikrovolt/osztás:</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/osztás:</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>Súly:</translation>
        </message>
        <message>
            <source> mV/V</source>
            <translation> mV/V</translation>
        </message>
        <message>
            <source>Wait... Performing no load measurement.</source>
            <translation>Várjon... terhelés nélküli mérés folyik.</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>A terhelés nélküli mérés kész</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>Várjon... a tesztsúly mérése folyik.</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>A tesztsúly mérése kész</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>Hiba – nincs jó mért érték.</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>Hiba – a tesztsúly túl kicsi</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>Hiba – a tesztsúly túlterheli a mérleget.</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>Hiba – a cellának terhelés nélkül nagy negatív eltolása van.</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>Hiba – a cella kimenőjele fordított.</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>Hiba – nincs tesztsúly a platformon.</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>Hiba – előbb nullpont kalibrálás szükséges.</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>Probléma – a tesztsúly túl kicsi a pontos kalibráláshoz (a méréshatár 3 %-a alatt).</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>Vigyázat – a tesztsúly kisebb a méréshatár 1/3-ánál.</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>Vigyázat – a tesztsúly nagyobb a méréshatárnál.</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>Probléma – az osztások száma nem lehet 2-nél kevesebb.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>Vigyázat – 32767 osztásnál nagyobb súly nem rögzíthető.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>Vigyázat – 8192 osztásnál nagyobb súly nem rögzíthető.</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>Vigyázat – az osztások száma több mint 5000.</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Probléma – a mért platformsúly és a méréshatár együtt teljes terhelésnél túlterheli a kijelző bemenetét. (Tartomány -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Probléma – a platformtartalék és a méréshatár együtt teljes terhelésnél túlterheli a kijelző bemenetét. (Tartomány -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>Probléma – a méréshatár a másik mértékegységben teljes terhelésnél túlterheli a kijelző bemenetét.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>Vigyázat – osztásonként kevesebb mint 0,3 mikrovolt: a mérleg használhatatlan lehet.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>Vigyázat – osztásonként kevesebb mint 1,0 mikrovolt: ajánlott 1 uV/d felett maradni.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>Vigyázat – finom felbontásban osztásonként 0,3 mikrovolt alá eshet: a mérleg használhatatlan lehet.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>Vigyázat – finom felbontásban osztásonként 1,0 mikrovolt alá eshet: ajánlott 1 uV/d felett maradni.</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>Hiba – a cellatáblázat megtelt: a méréshatár-kalibrálás nem lett mentve.</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>A(z) %1 felbontás már nem választható: a felbontás most %2.</translation>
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
            <translation>Beállítások &gt; Rögzítés &gt; Alap</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Rögzítés &gt; Haladó</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Alap</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Haladó</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Területi beállítások</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>Idő:</translation>
        </message>
        <message>
            <source>Date:</source>
            <comment>Dropdown</comment>
            <translation>Dátum:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Dátum:</translation>
        </message>
        <message>
            <source>Date format:</source>
            <translation>Dátumformátum:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Idő:</translation>
        </message>
        <message>
            <source>24 hr format:</source>
            <translation>24 órás formátum:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Nyelv:</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>Ország:</translation>
        </message>
        <message>
            <source>Weight Units:</source>
            <translation>Súly mértékegysége:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>Nem tölt</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>Alacsony akkufeszültség</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>Állandó áram</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>Állandó feszültség</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>Teljesen feltöltve</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC túl hideg, töltés szünetel</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC túl meleg, töltés szünetel</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>Ismeretlen</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>LCD háttérvilágítás</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>LCD teszt</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Belépés</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kezelések</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kezelés módosítása</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kezelés átnevezése</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Állapot</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz belépés</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Naplózás</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Haladó beállítások</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Felhasználókezelés</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Felhasználó módosítása</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Új felhasználó</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>Környezeti fény:</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>Fényerő (%):</translation>
        </message>
        <message>
            <source>USB mode:</source>
            <comment>Dropdown</comment>
            <translation>USB mód:</translation>
        </message>
        <message>
            <source>USB status:</source>
            <comment>label</comment>
            <translation>USB állapot:</translation>
        </message>
        <message>
            <source>Battery Type:</source>
            <comment>Dropdown</comment>
            <translation>Akkumulátor típusa:</translation>
        </message>
        <message>
            <source>TSL UHF:</source>
            <comment>Label</comment>
            <translation>TSL UHF:</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>USB connection status</comment>
            <translation>Csatlakoztatva</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>USB connection status</comment>
            <translation>Nincs csatlakoztatva</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>Adja meg a belépési jelszót</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Jelszó:</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>A beírt jelszó hibás</translation>
        </message>
        <message>
            <source> bytes</source>
            <translation> bájt</translation>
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
            <translation>Töltöttség:</translation>
        </message>
        <message>
            <source>Battery Voltage:</source>
            <comment>Label</comment>
            <translation>Akkufeszültség:</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>Akkuáram:</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>SOC hőmérséklet:</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>Töltő hőmérséklete:</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>Alaplap hőmérséklete:</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>Billentyűzet hőmérséklete:</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>Töltési állapot:</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>Külső táp:</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>Háttérvilágítás PWM (Hz):</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>ADC zaj:</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>Nyers ADC:</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>Adatbázis mérete:</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>Többszörös méréshatár-kalibrálás:</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>Biztonsági funkció:</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>Útmutató:
Válasszon egy lehetőséget, majd nyomja meg az ENTER gombot.
Az ENTER újbóli megnyomásával visszatér erre a képernyőre.</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>Váltás R=&gt;G=&gt;B=&gt;Fekete=&gt;Fehér</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>Álló fekete</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>Álló fehér</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>Váltási idő (ms)</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>Idő (másodperc)</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Állapot</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Naplózás</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Terminál</translation>
        </message>
        <message>
            <source>Load Cell</source>
            <translation>Mérőcella</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>Label</comment>
            <translation>Csatlakoztatva</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>Label</comment>
            <translation>Nincs csatlakoztatva</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>Leállítva</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Szüneteltetve</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>Lejátszás</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Naplózás</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>Memória megtelt</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Ismeretlen</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>Esemény-/hibanaplók</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>Hibakereső napló:</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>Telemetria bekapcsolása:</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>Mérési ADC naplózás</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>Naplózás állapota:</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>Teljes idő:</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>Napló mérete:</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>Naplózás indítása:</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>Lejátszási idő (másodperc):</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lejátszás</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Lejátszás:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>Napló törlése:</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>Soros konzol bekapcsolása:</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>EID automatikus továbbítása ki:</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>Farlo feltöltés bekapcsolása:</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>LIC feltöltés bekapcsolása:</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>Egyéni feltöltés bekapcsolása:</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>A lejátszás nem lehetséges, amíg hitelesítési mód van beállítva.</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Mérés &gt; Méréshatár-kalibrálás</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Cellakód:</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. Felbontás kiválasztása:</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. Méréshatár megadása (teljes skála):</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>NULLA kalibrálás</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. Győződjön meg, hogy a platform üres, majd nyomja meg a gombot:</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. Adja meg a használt tesztsúlyt:</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>MÉRÉSHATÁR kalibrálás</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. Tegye a tesztsúlyt a platformra, majd nyomja meg a gombot:</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>Méréshatár-kalibrálás törlése</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>Élő tesztsúly (nem kötelező):</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Cella mérése:</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>Élő üzenet:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;Vitamin;Kiegészítő;Vakcina;Itatásos szer</translation>
        </message>
        <message>
            <source>head</source>
            <translation>állat</translation>
        </message>
        <message>
            <source>per</source>
            <translation>/</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;db</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Név:</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Leírás hozzáadása (nem kötelező)</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Leírás:</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>Ismétlési mennyiség:</translation>
        </message>
        <message>
            <source>Calculate:</source>
            <translation>Számítás:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Típus:</translation>
        </message>
        <message>
            <source>Dosage:</source>
            <translation>Adagolás:</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>Adagolási lépés:</translation>
        </message>
        <message>
            <source>days</source>
            <translation>nap</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>Várakozási idő:</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>Exportvágási várakozási idő:</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>Hozzon létre újat, vagy jelöljön ki alább egy kezelést, majd válasszon műveletet</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>Hat lépés van, a továbblépéshez nyomja meg: Előre</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>Adjon egyedi nevet az új kezelésnek</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>Az adag automatikus számításához</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>Figyelmeztet, ha az állat várakozási időben van</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Ismétlés</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Számítás az állat élősúlya alapján</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>A megerősítéshez nyomja meg: Befejezés</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>Válasszon kezeléstípust ehhez: "%1":</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>Adja meg a(z) "%1" adagolását (nem kötelező)</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>Adja meg a(z) "%1" várakozási idejét (nem kötelező)</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>A(z) "%1" alapértelmezett beviteli lehetőségei (nem kötelező)</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>"%1" kezelést szeretnék rögzíteni.</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>A(z) "%1" egy %2, adagolása %3 %4.</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>A(z) "%1" adagolása %2 %3.</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>Ehhez a kezeléshez nincs megadva várakozási idő.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>A(z) "%1" várakozási ideje (WHP) %2 nap, exportvágási várakozási ideje (ESI) %3 nap.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>A(z) "%1" várakozási ideje (WHP) %2 nap.</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>A(z) "%1" exportvágási várakozási ideje (ESI) %2 nap.</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>A(z) "%1" automatikusan a mérőképernyőre kerül, ahol rögzítheti a mennyiséget és a gyártási tételt.</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>A kezelés neve üres. Írjon be egy nevet</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>A(z) "%1" már létezik. Írjon be másik nevet</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>Új kezelés létrehozása</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>%1. lépés / %2</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Rögzítendő és megjelenítendő adatok</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>Mutat</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>Név</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>Leírás</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>Hozzon létre újat, vagy jelöljön ki alább egy elemet, majd válasszon műveletet</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>Azonosítók azonnali rögzítése</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>Ismétlődés engedése egy munkamenetben</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>Az ismétlés felülírhatja a meglévő adatot</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>Rögzítem</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>A válogatás be van kapcsolva. A rögzítési és válogatási lehetőségek: Beállítások &gt; Válogatás beállítása</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>Rögzítési mód:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>Automatikus, stabil súlynál:</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID nem kötelező, várakozás legfeljebb</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>mp az ID-re</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>Kézi, a rögzítés gomb megnyomására</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID nem kötelező, nincs várakozás</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>ID kötelező, várakozás az ID-re</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>Utódpárosítás – anya és utód adatainak kézi megadása</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>Kötelező ID, várakozás az ID-re</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>Élősúly</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>Gyapjú</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>Bársonyagancs</translation>
        </message>
        <message>
            <source>Damp3 (Cattle)</source>
            <translation>Damp3 (szarvasmarha)</translation>
        </message>
        <message>
            <source>Damp3 (Sheep)</source>
            <translation>Damp3 (juh)</translation>
        </message>
        <message>
            <source>Fixed Weighing Time</source>
            <translation>Rögzített mérési idő</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>Átlagolás</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>Mozgás közben (banán)</translation>
        </message>
        <message>
            <source>Vuda4 (Cattle)</source>
            <translation>Vuda4 (szarvasmarha)</translation>
        </message>
        <message>
            <source>Vuda4 (Sheep)</source>
            <translation>Vuda4 (juh)</translation>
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
            <translation>Ki</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>Nettóra</translation>
        </message>
        <message>
            <source>On Gross</source>
            <translation>Bruttóra</translation>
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
            <translation>Csillapítás:</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>Mérési idő:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Felbontás:</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>Mérőrúd típusa:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Nullázás bekapcs.:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Auto nullakövetés:</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>Fordított mérés:</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>Tára beállítása:</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Új</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>Sor hozzáadása</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Eltávolítás</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Befejezés</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>Előzmény megtekintése:</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>Válassza ki, melyik munkamenet-mező előzményét mutassa</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Innen</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>Előzménykeresés típusának kiválasztása</translation>
        </message>
        <message>
            <source>between</source>
            <translation>között</translation>
        </message>
        <message>
            <source>and</source>
            <translation>és</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>Milyen előzményt mutasson a(z) "%1"?</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>Az állat utolsó "%1" bejegyzése</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>Egy kiválasztott munkamenetből</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>Utolsó bejegyzés egy időszakban</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>Állatmező </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>Mérési mező </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>Írja be a nevet</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Leírás hozzáadása (nem kötelező)</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>Figyelem! Elérte a saját mezők legnagyobb számát.
Nyomja meg a Mégse gombot, majd töröljön néhány nem használt mezőt.</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>Írjon be egy nevet</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>A név üres. Írjon be egy nevet</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>A(z) "%1" már létezik. Írjon be másik nevet</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>A(z) "%1" adatot minden állatnál rögzíteni és látni szeretném</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>A(z) "%1" adatot rögzíteni és minden állatnál előzményként megőrizni szeretném.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>A(z) "%1" adatot állatazonosítóként szeretném rögzíteni.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>A(z) "%1" adatot az állat életút-adataként szeretném rögzíteni.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>, a(z) "%1" alapján</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>, a legutóbbi bejegyzésből.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>, a(z) "%1" munkamenetből.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>, a %1 és %2 közötti legutóbbi bejegyzésből.&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>szám</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>dátum</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>bármilyen szöveg, vagy szöveg és szám keverve</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>listából választva</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>A(z) "%1" típusa: %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>A(z) "%1" automatikusan a mérőképernyőre kerül.</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>A(z) "%1" már létezik. A mező nem jött létre.</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>Elérte a saját mezők legnagyobb számát. A mező nem jött létre.</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>A mezőt nem sikerült létrehozni.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>%1. lépés / %2</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>Négy lépés van, a továbblépéshez nyomja meg: Előre</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>Adjon nevet az új adatnak</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Név:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Leírás:</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>Igen, minden állatnál legyen előzmény</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>Nem, ez az állat életút-adata</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>Korábbi munkamenetek adatainak előzménynézete</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>Szám</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>Dátum</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>Az állat azonosító fülszáma (magáé az állaté – nem az apáé, anyáé vagy utódé)</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>Bármilyen szöveg, vagy szöveg és szám keverve</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>Listából választva</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>A megerősítéshez nyomja meg: Befejezés</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>Általában változik a(z) "%1"?</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>Mindig ez lesz a(z) "%1"?</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 hal.</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Mérés</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Haladó beállítások &gt; Vuda4 haladó</translation>
        </message>
        <message>
            <source>Span Cal</source>
            <translation>Kalibrálás</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing_ShowHide</name>
        <message>
            <source>New</source>
            <comment>Softkey</comment>
            <translation>Új</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>Módosítás</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>SoftKey</comment>
            <translation>Mutat</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>SoftKey</comment>
            <translation>Elrejt</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mutat</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Elrejt</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Módosítás</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Szerviz infó &gt; Hitelesítési beállítások</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>Kalibrálások:</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>Konfigurációk:</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Figyelem:</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>Ez növeli a hitelesítési konfigurációs eseményszámlálót.</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>Folytatja?</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>Ez növeli a hitelesítési kalibrálási eseményszámlálót.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Be</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>A hitelesítési beállításokat nem sikerült menteni.</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>A terhelés kívül esik a bekapcsolási nullázási határon.</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>A terhelés túl nagy a nullázáshoz.</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>A 2 %-os nullázási határon túl nem lehet nullázni.</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>A hitelesítési rekord sérült: a hitelesítési mód ismeretlen, amíg újra be nem állítják.</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>Hitelesítés:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Auto nullakövetés:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Nullázás bekapcs.:</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>Nagy felbontású mód:</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>Mérési beállítások megtartva: kereskedelmi mód</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>A gyári beállítások nem állíthatók vissza, amíg hitelesített mód van beállítva: a kalibrálás megmarad.</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>A bemutató mód nem indítható, amíg hitelesített mód van beállítva: a rekordok megmaradnak.</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>Az első beállítás nem nyitható meg újra, amíg hitelesített mód van beállítva.</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>A kereskedelmi szabályok nincsenek érvényben: a mérőcella nincs méréshatárra kalibrálva. Kereskedelmi használat előtt kalibrálja.</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>Kikapcsolás</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>A kijelző teljes kikapcsolása.</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>Tipp: előbb húzza ki a külső tápot, különben a kijelző újraindul.</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>Igen, kikapcsolom.</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 tétel lejárati dátuma</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 adag</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 tétel</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 WHP dátum</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 ESI dátum</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>Új kezelés %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Átnevezés</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>A(z) "%1" kezelést nem sikerült menteni.</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>Adjon új nevet a(z) "%1" kezelésnek. A kezelés meglévő alkalmazásai is módosulnak</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>Név:</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>Adjon meg új kezelésnevet</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>A kezelésnek nevet kell adni.</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>Figyelem: a(z) "%1" átnevezése %2 alkalmazást érint, ahol a(z) "%1" már be lett adva.</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>A(z) "%1" kezelés már létezik, használjon másik nevet.</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>A(z) "%1" kezelést nem sikerült törölni.</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>"%1" törlése</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Biztosan törli a(z) "%1" elemet a mérlegről?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Igen, törlöm: "%1".</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>Beadott kezelés eltávolítása</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>A(z) "%1" alkalmazását nem sikerült eltávolítani.</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>"%1" eltávolítása az állatról</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>"%1" eltávolítása innen: "%2"</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>Biztosan eltávolítja a(z) "%1" alkalmazását a(z) "%3" munkamenet jelenlegi sorából?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>Biztosan eltávolítja a(z) "%1" alkalmazását innen: "%2", a(z) "%3" munkamenetben?</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>Igen, eltávolítom a(z) "%1" alkalmazását a jelenlegi sorból.</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>Igen, eltávolítom a(z) "%1" alkalmazását innen: "%2".</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>Frissítések keresése...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>USB eszköz csatlakoztatva</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>Indítsa el a Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; programot a PC-n</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>A PC-n futó Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; alkalmazással adatokat vihet át a mérlegre vagy onnan.</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>az adatbázis az USB-lemezen van, amíg a számítógép használja</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>Az USB-lemez adatbázisa nem lett átvéve: a mérleg adatbázisa megváltozott, amíg a számítógép használta a lemezt</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>Az USB-lemez adatbázisa nem lett átvéve: ennek a hitelesített mérlegnek a súlyrekordjait hozzáadja, módosítja vagy törli</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Beállítások</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Keresés</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen</name>
        <message>
            <source>A document being written over the web API was cut by a power loss: %1</source>
            <comment>Popup</comment>
            <translation>Egy webes API-n keresztül írt dokumentumot áramkimaradás szakított meg: %1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>az állatlista megtelt</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>Nincs rögzítve: %1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>Nincs mérőcella</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>Nincs súly</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>Nem kész</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>Nincs állatazonosító</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>Már rögzítve</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>képernyőváltás</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>az állat a gomb megnyomása után megváltozott</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>Nincs válogatási irány</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>Válogatás folyamatban</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>Anya lezárása</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>Mérés szüneteltetése</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>Mérés folytatása</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>Újramérés</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>Beállítás anyaként</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>Várakozási időben eddig: %1</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>nap</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>Állat</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>Munkamenet</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>Nincs mérőrúd csatlakoztatva</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>Hibás cellakód</translation>
        </message>
        <message>
            <source>Overload</source>
            <translation>Túlterhelés</translation>
        </message>
        <message>
            <source>Underload</source>
            <translation>Alulterhelés</translation>
        </message>
        <message>
            <source>Zeroing</source>
            <translation>Nullázás</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>Tárázás</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>Mérés szüneteltetve</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>Stabil súly</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>Terhelje a platformot</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>Stabil súly – nyomja meg a rögzítést</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>Várakozás erre: </translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>A súly nem stabil</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>Súly rögzítve</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Súly frissítve: %1="%2"</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Súly rögzítve: %1="%2"</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>Túlterhelés (súgó: ?)</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>NETTÓ</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>Alulterhelés (súgó: ?)</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>Tétel</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>Lejárati dátum</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>Gyári kalibrálás elveszett</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen_Drafting</name>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>ID/timeout</source>
            <translation>ID/időtúllépés</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>Válogatás kikapcsolva</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>A válogatás erre vár: %1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>Válogatás</translation>
        </message>
        <message>
            <source>TOP</source>
            <translation>FELSŐ</translation>
        </message>
        <message>
            <source>LEFT</source>
            <translation>BAL</translation>
        </message>
        <message>
            <source>RIGHT</source>
            <translation>JOBB</translation>
        </message>
        <message>
            <source>TOP LEFT</source>
            <translation>BAL FELSŐ</translation>
        </message>
        <message>
            <source>TOP RIGHT</source>
            <translation>JOBB FELSŐ</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOP</translation>
        </message>
    </context>
    <context>
        <name>WeightRecordWriter</name>
        <message>
            <source>Record %1 holds a weight of %2 recorded on a trade-approved scale: it cannot be changed or removed</source>
            <translation>A(z) %1 rekord hitelesített mérlegen rögzített %2 súlyt tartalmaz: nem módosítható és nem törölhető</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>A(z) %1 állat új rekordja %2 súlyt tartalmaz: a hitelesített mérleg csak azt rögzíti, amit a saját mérőcellája mért</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>A mérőcella által nem mért %1 súly nem kerül a(z) %2 rekordba: a hitelesített mérleg csak azt rögzíti, amit a saját mérőcellája mért</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>Adatküldés Wi-Fin</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>Beállítások &gt; Kapcsolatok &gt; Wi-Fi &gt; Wi-Fi hálózat beállítása</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>A felhasználónév vagy a jelszó hibás</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Pellucar Livestock költözés</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>A Pellucar Livestock új platformra költözött. Ezért a régi
Pellucar Livestock (Farlo) fiókok megszűntek. Ha új fiókot
hozna létre az új platformon és áttenné az adatait, töltse le
a "Pellucar Pro" mobilalkalmazást az alkalmazásboltból.</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>Szolgáltatás adatai</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>Adja meg fiókja adatait:&lt;br&gt;
Ha nincs fiókja, látogasson el ide: &lt;b&gt;%1&lt;/b&gt;, vagy hozzon létre egyet a Pellucar Pro alkalmazással.</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>Hitelesítési URL</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>Felhasználó-hitelesítési URL</translation>
        </message>
        <message>
            <source>Upload URL</source>
            <translation>Feltöltési URL</translation>
        </message>
        <message>
            <source>Service URL</source>
            <translation>Szolgáltatás URL</translation>
        </message>
        <message>
            <source>Authenticate URL:</source>
            <translation>Hitelesítési URL:</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>Feltöltési URL:</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>Gazdaság neve</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>Gazdaság neve:</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>Fiók neve</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>Felhasználónév:</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Jelszó</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Jelszó:</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Munkamenet fájlok</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>Gazdaság neve:</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>Munkamenet feltöltése</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>Feltöltés lezárása...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>Ez eltarthat néhány pillanatig, elnézést a várakozásért.</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>%1 munkamenet átvitele ide: %2</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>%1 munkamenet átvitele ide: %2</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>"%1" feltöltése</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>%1 feltöltése kész</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>Fiók ellenőrzése</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>Wi-Fi bekapcsolása...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-mail cím</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>%1 jelszó</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>fiókja neve</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>fiókja jelszava</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>Az Ön</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>Válassza ki a(z) %1 "%2" fiókba küldendő munkamenet-fájlokat</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>Válassza ki a(z) %1 fiókba küldendő munkamenet-fájlokat</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>Wi-Fi hálózatok keresése...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>Csatlakozási kísérlet ehhez: %1</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Csatlakoztatva</translation>
        </message>
        <message>
            <source>Connected to "%1"</source>
            <translation>Csatlakozva ehhez: "%1"</translation>
        </message>
        <message>
            <source>Disconnected from "%1"</source>
            <translation>Lecsatlakozva innen: "%1"</translation>
        </message>
        <message>
            <source>Unable to connect your configured networks, either move in range or check your settings</source>
            <translation>Nem sikerült csatlakozni a beállított hálózatokhoz; menjen hatótávon belülre, vagy ellenőrizze a beállításokat</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>Nem lehet csatlakozni ehhez: %1, mert a csatlakoztatott Wi-Fi-n nincs internet. Próbáljon másik Wi-Fi hálózatot.</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>A(z) %1 fiók adatainak ellenőrzése</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>Fiók ellenőrizve</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>Érvénytelen fiók</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>Küldés ide: %1</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>Feltöltés összegzése</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>%1. lépés / %2</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi beállítása</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Összes kijelölése</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Kijelölés megszüntetése</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
Fiók</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Munkamenetek</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Küldés</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Újra</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>Nincs feltöltésre kijelölt munkamenet</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>%1 munkamenet feltöltve</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>%1 munkamenet feltöltve ide: "%2"</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 munkamenet részben feltöltve</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>%1 munkamenet feltöltése nem sikerült</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>Jelölje be az újrapróbálandó munkameneteket</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>Munkamenet</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Starting up</source>
            <translation>Indulás</translation>
        </message>
        <message>
            <source>Status: %1</source>
            <translation>Állapot: %1</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Nincs csatlakoztatva</translation>
        </message>
        <message>
            <source>WiFi SSID: </source>
            <translation>Wi-Fi SSID: </translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <translation>Csatlakozva ehhez: %1</translation>
        </message>
        <message>
            <source>Wi-Fi SSID: </source>
            <translation>Wi-Fi SSID: </translation>
        </message>
        <message>
            <source>Connect to a Smartphone</source>
            <translation>Csatlakozás okostelefonhoz</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>Adatátvitel a Pellucar Pro alkalmazással</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>Küldés a Pellucar Livestocknak</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>Munkamenetek feltöltése a Pellucar Livestockba Wi-Fin</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>Küldés a LIC-nek</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>Munkamenetek feltöltése a LIC-be Wi-Fin</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>Küldés saját szerverre</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>Munkamenetek feltöltése saját szerverre Wi-Fin</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>Mégse, vissza a kezdőlapra</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>%1. munkamenet frissítése / %2</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>Összegzés</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Előzmények</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>Életút</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>Állatlista</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>a beállításokat nem sikerült menteni</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>a tárhely megtelt</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>az adatbázis elutasította a módosítást</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>az adatbázis elutasította a módosítást (%1)</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>A tárhely majdnem megtelt: %1 MB maradt</translation>
        </message>
    </context>
</TS>
