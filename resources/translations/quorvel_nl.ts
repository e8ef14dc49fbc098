<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <context>
        <name>Animal_AllAnimals</name>
        <message>
            <source>Animal &gt; All Animals</source>
            <comment>Screen Title</comment>
            <translation>Dier &gt; Alle dieren</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Zoeken:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Zoektekst</translation>
        </message>
        <message>
            <source>%1 animal found</source>
            <comment>popup</comment>
            <translation>%1 dier gevonden</translation>
        </message>
        <message>
            <source>%1 animals found</source>
            <comment>popup</comment>
            <translation>%1 dieren gevonden</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any animals.</source>
            <comment>popup</comment>
            <translation>Uw zoekopdracht "%1" vond geen dieren.</translation>
        </message>
    </context>
    <context>
        <name>Animal_ChangeIdWizard</name>
        <message>
            <source>"%1" changed from "%2"</source>
            <comment>Animal Note for Change of ID</comment>
            <translation>"%1" gewijzigd van "%2"</translation>
        </message>
        <message>
            <source>Change %1 to</source>
            <translation>%1 wijzigen in</translation>
        </message>
        <message>
            <source>Change %1 "%2" to</source>
            <translation>%1 "%2" wijzigen in</translation>
        </message>
        <message>
            <source>%1 in new tag</source>
            <translation>%1 in nieuw oormerk</translation>
        </message>
        <message>
            <source>Scan or type</source>
            <translation>Scannen of typen</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typen</translation>
        </message>
        <message>
            <source>This is the only ID for this animal. It cannot be cleared.</source>
            <translation>Dit is de enige ID van dit dier. Die kan niet gewist worden.</translation>
        </message>
        <message>
            <source>It will clear this ID. Are you sure?</source>
            <translation>Deze ID wordt gewist. Weet u het zeker?</translation>
        </message>
        <message>
            <source>Not an ID type</source>
            <translation>Geen ID-type</translation>
        </message>
        <message>
            <source>Please enter a unique ID. This animal already has this %1.</source>
            <translation>Voer een unieke ID in. Dit dier heeft deze %1 al.</translation>
        </message>
        <message>
            <source>Please enter a unique ID. Another animal already has this %1.</source>
            <translation>Voer een unieke ID in. Een ander dier heeft deze %1 al.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fout</translation>
        </message>
        <message>
            <source>Changed tag for this animal</source>
            <translation>Oormerk van dit dier gewijzigd</translation>
        </message>
        <message>
            <source>Add &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Oormerk &lt;b&gt;%1&lt;/b&gt; toevoegen</translation>
        </message>
        <message>
            <source>Change &lt;b&gt;%1&lt;/b&gt; tag</source>
            <translation>Oormerk &lt;b&gt;%1&lt;/b&gt; wijzigen</translation>
        </message>
        <message>
            <source>No tag currently recorded for this animal</source>
            <translation>Geen oormerk vastgelegd voor dit dier</translation>
        </message>
        <message>
            <source>Current tag "%1"</source>
            <translation>Huidig oormerk "%1"</translation>
        </message>
        <message>
            <source>Change identification tag</source>
            <translation>Identificatieoormerk wijzigen</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Stap %1 van %2</translation>
        </message>
    </context>
    <context>
        <name>Animal_History</name>
        <message>
            <source>Days</source>
            <comment>Label</comment>
            <translation>Dagen</translation>
        </message>
        <message>
            <source>Animal &gt; History</source>
            <comment>Screen Title</comment>
            <translation>Dier &gt; Historie</translation>
        </message>
    </context>
    <context>
        <name>Animal_Lifetime</name>
        <message>
            <source>Months</source>
            <translation>Maanden</translation>
        </message>
        <message>
            <source>Animal &gt; Lifetime</source>
            <comment>Screen Title</comment>
            <translation>Dier &gt; Levensloop</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Dagen</translation>
        </message>
    </context>
    <context>
        <name>Animal_Summary</name>
        <message>
            <source>No custom animal fields defined</source>
            <comment>Label</comment>
            <translation>Geen eigen dierenvelden aangemaakt</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Label</comment>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>Previous weight</source>
            <comment>Label</comment>
            <translation>Vorig gewicht</translation>
        </message>
        <message>
            <source>Average gain since previous</source>
            <comment>Label</comment>
            <translation>Gem. groei sinds vorige weging</translation>
        </message>
        <message>
            <source>Average gain since first weighed</source>
            <comment>Label</comment>
            <translation>Gem. groei sinds eerste weging</translation>
        </message>
        <message>
            <source>Days since first weighed</source>
            <comment>Label</comment>
            <translation>Dagen sinds eerste weging</translation>
        </message>
        <message>
            <source> today</source>
            <comment>Label</comment>
            <translation> vandaag</translation>
        </message>
        <message>
            <source> %1 days ago</source>
            <comment>Label</comment>
            <translation> %1 dagen geleden</translation>
        </message>
        <message>
            <source>Animal &gt; Summary</source>
            <comment>Screen Title</comment>
            <translation>Dier &gt; Overzicht</translation>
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
            <translation>Periode:</translation>
        </message>
        <message>
            <source>Date Range Combo:</source>
            <comment>Label</comment>
            <translation>Periodekeuze:</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Chart</comment>
            <translation>3 maanden</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Chart</comment>
            <translation>6 maanden</translation>
        </message>
        <message>
            <source>12 months</source>
            <comment>Chart</comment>
            <translation>12 maanden</translation>
        </message>
        <message>
            <source>3 years</source>
            <comment>Chart</comment>
            <translation>3 jaar</translation>
        </message>
        <message>
            <source>5 years</source>
            <comment>Chart</comment>
            <translation>5 jaar</translation>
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
            <translation>Dit dier is al vastgelegd in de sessie</translation>
        </message>
        <message>
            <source>"%1" is already used by another animal.</source>
            <translation>"%1" wordt al door een ander dier gebruikt.</translation>
        </message>
        <message>
            <source>You entered "%1", which is already used by another animal, you must use a different VID for each animal. To look up %1 press back twice and re-enter.</source>
            <translation>U voerde "%1" in, dat al door een ander dier wordt gebruikt; elk dier moet een eigen VID hebben. Om %1 op te zoeken, druk twee keer op Terug en voer het opnieuw in.</translation>
        </message>
        <message>
            <source>This is a new animal</source>
            <comment>Bubble Text</comment>
            <translation>Dit is een nieuw dier</translation>
        </message>
        <message>
            <source>Entering ID will lookup another animal</source>
            <translation>Een ID invoeren zoekt een ander dier op</translation>
        </message>
    </context>
    <context>
        <name>CSVUploader</name>
        <message>
            <source>Connection refused</source>
            <comment>Network error</comment>
            <translation>Verbinding geweigerd</translation>
        </message>
        <message>
            <source>Remote host closed connection</source>
            <comment>Network error</comment>
            <translation>Server heeft de verbinding verbroken</translation>
        </message>
        <message>
            <source>Host not found (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Server niet gevonden (controleer de wifi-verbinding)</translation>
        </message>
        <message>
            <source>Timeout Error (check wifi connection)</source>
            <comment>Network error</comment>
            <translation>Time-out (controleer de wifi-verbinding)</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <comment>Network error</comment>
            <translation>Bewerking geannuleerd</translation>
        </message>
        <message>
            <source>SSL handshake</source>
            <comment>Network error</comment>
            <translation>Beveiligde verbinding (SSL) mislukt</translation>
        </message>
        <message>
            <source>Temporary network failure</source>
            <comment>Network error</comment>
            <translation>Tijdelijke netwerkstoring</translation>
        </message>
        <message>
            <source>Proxy refused connection</source>
            <comment>Network error</comment>
            <translation>Proxy heeft de verbinding geweigerd</translation>
        </message>
        <message>
            <source>Proxy connection closed</source>
            <comment>Network error</comment>
            <translation>Proxy heeft de verbinding verbroken</translation>
        </message>
        <message>
            <source>Proxy not found</source>
            <comment>Network error</comment>
            <translation>Proxy niet gevonden</translation>
        </message>
        <message>
            <source>Proxy timeout</source>
            <comment>Network error</comment>
            <translation>Time-out van de proxy</translation>
        </message>
        <message>
            <source>Proxy authentication required</source>
            <comment>Network error</comment>
            <translation>Proxy vraagt om aanmelding</translation>
        </message>
        <message>
            <source>Unknown proxy error</source>
            <comment>Network error</comment>
            <translation>Onbekende proxyfout</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>Network error</comment>
            <translation>Toegang geweigerd</translation>
        </message>
        <message>
            <source>Account or username invalid</source>
            <comment>Network error</comment>
            <translation>Account of gebruikersnaam ongeldig</translation>
        </message>
        <message>
            <source>Content not found</source>
            <comment>Network error</comment>
            <translation>Inhoud niet gevonden</translation>
        </message>
        <message>
            <source>Invalid Username/Password. Please try again.</source>
            <comment>Network error</comment>
            <translation>Gebruikersnaam of wachtwoord ongeldig. Probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Content resend error</source>
            <comment>Network error</comment>
            <translation>Fout bij opnieuw verzenden</translation>
        </message>
        <message>
            <source>Unknown content error</source>
            <comment>Network error</comment>
            <translation>Onbekende inhoudsfout</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <comment>Network error</comment>
            <translation>Onbekende fout</translation>
        </message>
        <message>
            <source>Unknown network error, %1</source>
            <comment>Network error</comment>
            <translation>Onbekende netwerkfout, %1</translation>
        </message>
        <message>
            <source>No direct connection to the Internet</source>
            <comment>Network error</comment>
            <translation>Geen directe verbinding met internet</translation>
        </message>
    </context>
    <context>
        <name>Clean_All_Animals_Confirmation</name>
        <message>
            <source>Clean up all animals</source>
            <comment>Label</comment>
            <translation>Alle dieren opschonen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete %1 </source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u %1 </translation>
        </message>
        <message>
            <source>animals?</source>
            <comment>Label</comment>
            <translation>dieren wilt verwijderen?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tip: maak vóór het verwijderen een kopie van uw dieren op een USB-stick of pc, zodat niets verloren gaat.</translation>
        </message>
        <message>
            <source>Yes I want to clean up animal data.</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil de dierengegevens opschonen.</translation>
        </message>
        <message>
            <source>The animals could not be cleaned up.</source>
            <comment>popup</comment>
            <translation>De dieren konden niet worden opgeschoond.</translation>
        </message>
        <message numerus="yes">
            <source>%n Animal(s) Deleted</source>
            <comment>popup</comment>
            <translation>
                <numerusform>%n dier(en) verwijderd</numerusform>
                <numerusform>%n dier(en) verwijderd</numerusform>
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
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opties</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Next</source>
            <comment>Softkey</comment>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>Prev</source>
            <comment>Softkey</comment>
            <translation>Vorige</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Voltooien</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>Softkey</comment>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Scan to lookup</source>
            <comment>Placeholder</comment>
            <translation>Scan om op te zoeken</translation>
        </message>
        <message>
            <source>Enter to lookup</source>
            <comment>Placeholder</comment>
            <translation>Voer in om op te zoeken</translation>
        </message>
        <message>
            <source>Scan to add</source>
            <comment>Placeholder</comment>
            <translation>Scan om toe te voegen</translation>
        </message>
        <message>
            <source>Enter to add</source>
            <comment>Placeholder</comment>
            <translation>Voer in om toe te voegen</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>day</source>
            <translation>dag</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>Screen Title</comment>
            <translation>Help</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Aantal</translation>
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
            <translation>Nee</translation>
        </message>
        <message>
            <source>Percent</source>
            <translation>Procent</translation>
        </message>
        <message>
            <source>Draft direction</source>
            <translation>Selectierichting</translation>
        </message>
        <message>
            <source>Enable Drafting</source>
            <translation>Selectie inschakelen</translation>
        </message>
        <message>
            <source>Stable weight</source>
            <translation>Stabiel gewicht</translation>
        </message>
        <message>
            <source>RD</source>
            <translation>RD</translation>
        </message>
        <message>
            <source>Group Count</source>
            <translation>Groepsaantal</translation>
        </message>
        <message>
            <source>(Mandatory)</source>
            <translation>(Verplicht)</translation>
        </message>
        <message>
            <source>Help manual</source>
            <comment>Placeholder</comment>
            <translation>Handleiding</translation>
        </message>
        <message>
            <source>Cnt</source>
            <translation>Aant</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totaal</translation>
        </message>
        <message>
            <source>Tot</source>
            <translation>Tot</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Gemiddelde</translation>
        </message>
        <message>
            <source>Avg</source>
            <translation>Gem</translation>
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
            <translation>Notities:</translation>
        </message>
        <message>
            <source>Continue</source>
            <comment>Button</comment>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>ANNULEREN</translation>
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
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Offspring Pairing - No Dam Set</source>
            <translation>Jongen koppelen – geen moeder ingesteld</translation>
        </message>
        <message>
            <source>1: Scan a dam, record any data then press "Set As Dam"</source>
            <translation>1: Scan een moeder, leg gegevens vast en druk op "Als moeder instellen"</translation>
        </message>
        <message>
            <source>2: Record offspring for the dam</source>
            <translation>2: Leg de jongen van de moeder vast</translation>
        </message>
        <message>
            <source>3: Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>3: Druk op "Moeder loslaten" als alle jongen van deze moeder zijn vastgelegd</translation>
        </message>
        <message>
            <source>Current Dam</source>
            <translation>Huidige moeder</translation>
        </message>
        <message>
            <source>Number of offspring:</source>
            <translation>Aantal jongen:</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Press "Unset Dam" when all offspring for current dam are recorded</source>
            <translation>Druk op "Moeder loslaten" als alle jongen van deze moeder zijn vastgelegd</translation>
        </message>
    </context>
    <context>
        <name>Delete_Animal_Confirmation</name>
        <message>
            <source>Delete animal</source>
            <comment>Label</comment>
            <translation>Dier verwijderen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this animal and all its weight records?</source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u dit dier en al zijn wegingen wilt verwijderen?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your animals to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tip: maak vóór het verwijderen een kopie van uw dieren op een USB-stick of pc, zodat niets verloren gaat.</translation>
        </message>
        <message>
            <source>Yes I want to delete this animal.</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil dit dier verwijderen.</translation>
        </message>
    </context>
    <context>
        <name>Delete_Field_Confirmation</name>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>"%1" verwijderen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u "%1" van de weegschaal wilt verwijderen?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil "%1" verwijderen.</translation>
        </message>
    </context>
    <context>
        <name>DraftingWidget</name>
        <message>
            <source>Draft</source>
            <translation>Selecteren</translation>
        </message>
    </context>
    <context>
        <name>FakeHardware</name>
        <message>
            <source>Form</source>
            <translation>Formulier</translation>
        </message>
        <message>
            <source>Loaddbar Connected</source>
            <translation>Weegbalk aangesloten</translation>
        </message>
        <message>
            <source>Set Loadbar to 0</source>
            <translation>Weegbalk op 0 zetten</translation>
        </message>
        <message>
            <source>On/Off (short pressed)</source>
            <translation>Aan/uit (kort ingedrukt)</translation>
        </message>
        <message>
            <source>On/Off (long pressed)</source>
            <translation>Aan/uit (lang ingedrukt)</translation>
        </message>
        <message>
            <source>Weigh Screen</source>
            <translation>Weegscherm</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Verzenden</translation>
        </message>
        <message>
            <source>CRLF</source>
            <translation>CRLF</translation>
        </message>
        <message>
            <source>Serial Comms</source>
            <translation>Seriële verbinding</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Gekoppeld</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbonden</translation>
        </message>
        <message>
            <source>Discover Device</source>
            <translation>Apparaat zoeken</translation>
        </message>
        <message>
            <source>Pair Device</source>
            <translation>Apparaat koppelen</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Naam:</translation>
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
            <translation>Jongen koppelen</translation>
        </message>
        <message>
            <source>Factory example setup to pair a Dam with its offspring and record offspring sex</source>
            <comment>Appears in Settings &gt; Favourites</comment>
            <translation>Fabrieksvoorbeeld om een moeder aan haar jongen te koppelen en het geslacht van de jongen vast te leggen</translation>
        </message>
        <message>
            <source>Age</source>
            <comment>Name</comment>
            <translation>Leeftijd</translation>
        </message>
        <message>
            <source>Animal Age in months based on date of birth (DOB)</source>
            <comment>Name</comment>
            <translation>Leeftijd van het dier in maanden op basis van geboortedatum (DOB)</translation>
        </message>
        <message>
            <source>Fleece Weight</source>
            <comment>field Name</comment>
            <translation>Vachtgewicht</translation>
        </message>
        <message>
            <source>Velvet Weight</source>
            <comment>field Name</comment>
            <translation>Basthoorngewicht</translation>
        </message>
        <message>
            <source>Prev. Fleece Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Vorig vachtgew.</translation>
        </message>
        <message>
            <source>Previous fleece weight of this animal</source>
            <comment>field description</comment>
            <translation>Vorig vachtgewicht van dit dier</translation>
        </message>
        <message>
            <source>Prev. Velvet Weight</source>
            <comment>field Name, keep as short as possible</comment>
            <translation>Vorig bastgew.</translation>
        </message>
        <message>
            <source>Previous velvet weight of this animal</source>
            <comment>field description</comment>
            <translation>Vorig basthoorngewicht van dit dier</translation>
        </message>
    </context>
    <context>
        <name>FieldTargetWeightSetupWidget</name>
        <message>
            <source>Target live weight (TWT)</source>
            <translation>Doel-levend gewicht (TWT)</translation>
        </message>
        <message>
            <source>The target live weight is calculated based on the mature live weight for the animals breed composition.
To use this feature each animal requires a breed and date of birth.</source>
            <translation>Het doel-levend gewicht wordt berekend uit het volwassen gewicht van de rassamenstelling van het dier.
Daarvoor heeft elk dier een ras en een geboortedatum nodig.</translation>
        </message>
        <message>
            <source>Note: Calculation is based on % of mature live weight.</source>
            <translation>Let op: de berekening gaat uit van een % van het volwassen levend gewicht.</translation>
        </message>
        <message>
            <source>Breed</source>
            <translation>Ras</translation>
        </message>
        <message>
            <source>Mature liveweight (%1)</source>
            <translation>Volwassen levend gewicht (%1)</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standaard</translation>
        </message>
    </context>
    <context>
        <name>First_Time_Setup_Wizard</name>
        <message>
            <source>Choose your language:</source>
            <translation>Kies uw taal:</translation>
        </message>
        <message>
            <source>Choose your country:</source>
            <translation>Kies uw land:</translation>
        </message>
        <message>
            <source>Livestock Weighing</source>
            <translation>Vee wegen</translation>
        </message>
        <message>
            <source>Banana Weighing</source>
            <translation>Bananen wegen</translation>
        </message>
        <message>
            <source>Choose your application:</source>
            <translation>Kies uw toepassing:</translation>
        </message>
        <message>
            <source>Set time and date:</source>
            <translation>Tijd en datum instellen:</translation>
        </message>
        <message>
            <source>Setup your weigh scale</source>
            <translation>Uw weegschaal instellen</translation>
        </message>
        <message>
            <source>Australia</source>
            <comment>Country name</comment>
            <translation>Australië</translation>
        </message>
        <message>
            <source>New Zealand</source>
            <comment>Country name</comment>
            <translation>Nieuw-Zeeland</translation>
        </message>
        <message>
            <source>United States of America</source>
            <comment>Country name</comment>
            <translation>Verenigde Staten van Amerika</translation>
        </message>
        <message>
            <source>Canada</source>
            <comment>Country name</comment>
            <translation>Canada</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>Country name</comment>
            <translation>Brazilië</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>Country name</comment>
            <translation>Verenigd Koninkrijk</translation>
        </message>
        <message>
            <source>Philippines</source>
            <comment>Country name</comment>
            <translation>Filipijnen</translation>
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
            <translation>Nederland</translation>
        </message>
        <message>
            <source>Hungary</source>
            <comment>Country name</comment>
            <translation>Hongarije</translation>
        </message>
        <message>
            <source>Japan</source>
            <comment>Country name</comment>
            <translation>Japan</translation>
        </message>
        <message>
            <source>Other</source>
            <comment>Country name</comment>
            <translation>Anders</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Sessions...</source>
            <comment>Item</comment>
            <translation>Sessies...</translation>
        </message>
        <message>
            <source>Ribbons</source>
            <translation>Linten</translation>
        </message>
        <message>
            <source>Rejects</source>
            <translation>Afkeur</translation>
        </message>
        <message>
            <source>Lots</source>
            <translation>Partijen</translation>
        </message>
        <message>
            <source>Config</source>
            <comment>Softkey</comment>
            <translation>Config.</translation>
        </message>
        <message>
            <source>Use favourite setup</source>
            <comment>Softkey</comment>
            <translation>Favoriete instelling gebruiken</translation>
        </message>
        <message>
            <source>Statistics</source>
            <comment>Softkey</comment>
            <translation>Statistieken</translation>
        </message>
        <message>
            <source>Home</source>
            <comment>Screen Title</comment>
            <translation>Start</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Voltooien</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Wi-Fi gegevens verzenden</translation>
        </message>
        <message>
            <source>Connect to share data</source>
            <translation>Verbinden om gegevens te delen</translation>
        </message>
        <message>
            <source>Connect to a mobile device</source>
            <translation>Verbinden met een mobiel apparaat</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistieken</translation>
        </message>
        <message>
            <source>View DA9 Reports</source>
            <translation>DA9-rapporten bekijken</translation>
        </message>
        <message>
            <source>Animal</source>
            <translation>Dier</translation>
        </message>
        <message>
            <source>View animal information</source>
            <translation>Dierinformatie bekijken</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>Modify weigh scale setup</source>
            <translation>Weegschaalinstellingen wijzigen</translation>
        </message>
        <message>
            <source>New Session</source>
            <translation>Nieuwe sessie</translation>
        </message>
        <message>
            <source>Setup a new session</source>
            <translation>Een nieuwe sessie voorbereiden</translation>
        </message>
        <message>
            <source>View Sessions</source>
            <translation>Sessies bekijken</translation>
        </message>
        <message>
            <source>View session information</source>
            <translation>Sessie-informatie bekijken</translation>
        </message>
        <message>
            <source>You are home</source>
            <comment>Softkey</comment>
            <translation>U bent op het startscherm</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Learn how to use the device</source>
            <translation>Leren werken met het apparaat</translation>
        </message>
        <message>
            <source>Weigh</source>
            <translation>Wegen</translation>
        </message>
        <message>
            <source>Go to the weigh screen</source>
            <translation>Naar het weegscherm</translation>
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
            <translation>jan</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>mrt</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>apr</translation>
        </message>
        <message>
            <source>May</source>
            <translation>mei</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>aug</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>sep</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>okt</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>dec</translation>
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
            <translation>Opties voor gekozen item</translation>
        </message>
        <message>
            <source>Table options</source>
            <comment>Header</comment>
            <translation>Tabelopties</translation>
        </message>
        <message>
            <source>Column options</source>
            <comment>Header</comment>
            <translation>Kolomopties</translation>
        </message>
        <message>
            <source>Animal (row) options</source>
            <comment>Header</comment>
            <translation>Dier(rij)opties</translation>
        </message>
        <message>
            <source>Session (row) options</source>
            <comment>Header</comment>
            <translation>Sessie(rij)opties</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Header</comment>
            <translation>Sneltoetsen</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>Item</comment>
            <translation>Terug</translation>
        </message>
        <message>
            <source>Change Tag</source>
            <comment>Popup</comment>
            <translation>Oormerk wijzigen</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Placeholder Item</comment>
            <translation>Meer opties voor veldnaam</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Item</comment>
            <translation>Instellingen van "%1" wijzigen...</translation>
        </message>
        <message>
            <source>Options for selected item</source>
            <comment>Heading</comment>
            <translation>Opties voor gekozen item</translation>
        </message>
        <message>
            <source>Modify item setup...</source>
            <comment>Items</comment>
            <translation>Item wijzigen...</translation>
        </message>
        <message>
            <source>"%1" options</source>
            <comment>Placeholder Item</comment>
            <translation>Opties van "%1"</translation>
        </message>
        <message>
            <source>More field name options</source>
            <comment>Items</comment>
            <translation>Meer opties voor veldnaam</translation>
        </message>
        <message>
            <source>Modify "%1" settings...</source>
            <comment>Items</comment>
            <translation>Instellingen van "%1" wijzigen...</translation>
        </message>
        <message>
            <source>Clean Up Animals</source>
            <comment>Popup</comment>
            <translation>Dieren opschonen</translation>
        </message>
        <message>
            <source>Take Screenshot</source>
            <comment>Item</comment>
            <translation>Schermafbeelding</translation>
        </message>
        <message>
            <source>Drafting settings...</source>
            <comment>Item</comment>
            <translation>Selectie-instellingen...</translation>
        </message>
        <message>
            <source>Change tag for this animal...</source>
            <comment>Item</comment>
            <translation>Oormerk van dit dier wijzigen...</translation>
        </message>
        <message>
            <source>Fix tag for this animal...</source>
            <comment>Item</comment>
            <translation>Oormerk van dit dier herstellen...</translation>
        </message>
        <message>
            <source>All animals...</source>
            <comment>Item</comment>
            <translation>Alle dieren...</translation>
        </message>
        <message>
            <source>New session...</source>
            <comment>Item</comment>
            <translation>Nieuwe sessie...</translation>
        </message>
        <message>
            <source>Weights and Measures</source>
            <comment>Item</comment>
            <translation>IJkwezen</translation>
        </message>
        <message>
            <source>Factory calibration...</source>
            <comment>Item</comment>
            <translation>Fabriekskalibratie...</translation>
        </message>
        <message>
            <source>Reset factory defaults...</source>
            <comment>Item</comment>
            <translation>Fabrieksinstellingen herstellen...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <comment>Item</comment>
            <translation>Instellingen...</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Acties</translation>
        </message>
        <message>
            <source>Start database fixes..</source>
            <translation>Databaseherstel starten..</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>"%1" verwijderen</translation>
        </message>
        <message>
            <source>Delete session</source>
            <translation>Sessie verwijderen</translation>
        </message>
        <message>
            <source>No - Delete session "%1" only</source>
            <translation>Nee – alleen sessie "%1" verwijderen</translation>
        </message>
        <message>
            <source>Yes - Delete both session and its animals</source>
            <translation>Ja – sessie en haar dieren verwijderen</translation>
        </message>
        <message>
            <source>Yes - Delete both session "%1" and its %2 animals</source>
            <translation>Ja – sessie "%1" en haar %2 dieren verwijderen</translation>
        </message>
        <message>
            <source>Delete all rows</source>
            <comment>Item</comment>
            <translation>Alle rijen verwijderen</translation>
        </message>
        <message>
            <source>Delete row</source>
            <comment>Item</comment>
            <translation>Rij verwijderen</translation>
        </message>
        <message>
            <source>Disable WiFi</source>
            <comment>Context Action</comment>
            <translation>Wi-Fi uitschakelen</translation>
        </message>
        <message>
            <source>Change "%1" for all</source>
            <comment>Item</comment>
            <translation>"%1" voor alle wijzigen</translation>
        </message>
        <message>
            <source>Fix Tag</source>
            <comment>Popup</comment>
            <translation>Herstellen</translation>
        </message>
        <message>
            <source>Insert row</source>
            <comment>Placeholder Item</comment>
            <translation>Rij invoegen</translation>
        </message>
        <message>
            <source>Move "%1" up</source>
            <translation>"%1" omhoog</translation>
        </message>
        <message>
            <source>Move "%1" down</source>
            <translation>"%1" omlaag</translation>
        </message>
        <message>
            <source>Remove "%1" from screen</source>
            <comment>Item</comment>
            <translation>"%1" van scherm halen</translation>
        </message>
        <message>
            <source>Standby</source>
            <comment>Item</comment>
            <translation>Stand-by</translation>
        </message>
        <message>
            <source>Reboot</source>
            <comment>Item</comment>
            <translation>Herstarten (toestel)</translation>
        </message>
        <message>
            <source>Restart</source>
            <comment>Item</comment>
            <translation>Herstarten</translation>
        </message>
        <message>
            <source>Sort by "%1" (ascending)</source>
            <comment>Item</comment>
            <translation>Sorteren op "%1" (oplopend)</translation>
        </message>
        <message>
            <source>Sort by "%1" (descending)</source>
            <comment>Item</comment>
            <translation>Sorteren op "%1" (aflopend)</translation>
        </message>
        <message>
            <source>View information for this animal...</source>
            <comment>Item</comment>
            <translation>Informatie over dit dier...</translation>
        </message>
        <message>
            <source>Update calculated field</source>
            <comment>Item</comment>
            <translation>Berekend veld bijwerken</translation>
        </message>
        <message>
            <source>More advanced settings...</source>
            <translation>Meer geavanceerde instellingen...</translation>
        </message>
        <message>
            <source>Add an animal to device</source>
            <comment>Item</comment>
            <translation>Dier aan apparaat toevoegen</translation>
        </message>
        <message>
            <source>Delete record</source>
            <comment>Popup</comment>
            <translation>Record verwijderen</translation>
        </message>
        <message>
            <source>Delete animal</source>
            <comment>Item</comment>
            <translation>Dier verwijderen</translation>
        </message>
        <message>
            <source>New Animal</source>
            <comment>Item</comment>
            <translation>Nieuw dier</translation>
        </message>
        <message>
            <source>Fix identification tag</source>
            <comment>FixTag</comment>
            <translation>Identificatieoormerk herstellen</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <comment>FixTag</comment>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>Use Record</source>
            <comment>FixTag</comment>
            <translation>Record gebruiken</translation>
        </message>
        <message>
            <source>Undo - ID LOOKUP</source>
            <comment>FixTag</comment>
            <translation>Ongedaan – ID OPZOEKEN</translation>
        </message>
        <message>
            <source>Undo - ID SAVED</source>
            <comment>FixTag</comment>
            <translation>Ongedaan – ID OPGESLAGEN</translation>
        </message>
        <message>
            <source>Undo - ID DELETED</source>
            <comment>FixTag</comment>
            <translation>Ongedaan – ID VERWIJDERD</translation>
        </message>
        <message>
            <source>Undo - TAG CHANGED</source>
            <comment>FixTag</comment>
            <translation>Ongedaan – OORMERK GEWIJZIGD</translation>
        </message>
        <message>
            <source>Undo</source>
            <comment>FixTag</comment>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Move</source>
            <comment>softkey</comment>
            <translation>Verplaatsen</translation>
        </message>
        <message>
            <source>Delete all sessions</source>
            <comment>Item</comment>
            <translation>Alle sessies verwijderen</translation>
        </message>
        <message>
            <source>View Session</source>
            <translation>Sessie bekijken</translation>
        </message>
        <message>
            <source>Edit "%1"</source>
            <translation>"%1" bewerken</translation>
        </message>
        <message>
            <source>Re-open</source>
            <translation>Heropenen</translation>
        </message>
        <message>
            <source>Re-open "%1"</source>
            <translation>"%1" heropenen</translation>
        </message>
        <message>
            <source>Delete session "%1"</source>
            <translation>Sessie "%1" verwijderen</translation>
        </message>
        <message>
            <source>Delete session options</source>
            <translation>Opties voor sessie verwijderen</translation>
        </message>
        <message>
            <source>Delete session "%1" and animals</source>
            <translation>Sessie "%1" en dieren verwijderen</translation>
        </message>
        <message>
            <source>Move animals to a new session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Dieren naar een nieuwe sessie verplaatsen...</translation>
        </message>
        <message>
            <source>Move animals to an existing session...</source>
            <comment>Enter menu in Session Statistics</comment>
            <translation>Dieren naar een bestaande sessie verplaatsen...</translation>
        </message>
        <message>
            <source>Modify treatment setup...</source>
            <comment>Item</comment>
            <translation>Behandeling wijzigen...</translation>
        </message>
        <message>
            <source>New</source>
            <comment>Item</comment>
            <translation>Nieuw</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Item</comment>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>Item</comment>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Advanced Load Bar/Cell setup</source>
            <translation>Geavanceerde instelling weegbalken/-cellen</translation>
        </message>
        <message>
            <source>Span Calibration using test weights</source>
            <translation>Spankalibratie met testgewichten</translation>
        </message>
        <message>
            <source>Logging setup screen</source>
            <translation>Scherm logboekinstellingen</translation>
        </message>
        <message>
            <source>Factory Calibration setup screen</source>
            <translation>Scherm fabriekskalibratie</translation>
        </message>
        <message>
            <source>Switch animal</source>
            <comment>Popup</comment>
            <translation>Dier wisselen</translation>
        </message>
        <message>
            <source>Change "%1"</source>
            <comment>Popup</comment>
            <translation>"%1" wijzigen</translation>
        </message>
        <message>
            <source>Information to display...</source>
            <comment>Item</comment>
            <translation>Weer te geven informatie...</translation>
        </message>
        <message>
            <source>Add an animal to session</source>
            <comment>Item</comment>
            <translation>Dier aan sessie toevoegen</translation>
        </message>
        <message>
            <source>Delete this animal from session</source>
            <comment>Item</comment>
            <translation>Dit dier uit de sessie verwijderen</translation>
        </message>
        <message>
            <source>Add tag</source>
            <comment>Popup</comment>
            <translation>Oormerk toevoegen</translation>
        </message>
        <message>
            <source>Move this record to another session...</source>
            <comment>Popup</comment>
            <translation>Dit record naar een andere sessie verplaatsen...</translation>
        </message>
        <message>
            <source>Move this animal to another session...</source>
            <comment>Popup</comment>
            <translation>Dit dier naar een andere sessie verplaatsen...</translation>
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
            <translation>Resolutiekeuze</translation>
        </message>
        <message>
            <source>Capacity linedit</source>
            <translation>Invoer capaciteit</translation>
        </message>
        <message>
            <source>Ensure no load button</source>
            <translation>Knop: zorg dat er geen last is</translation>
        </message>
        <message>
            <source>Test Weight Edit</source>
            <translation>Testgewicht bewerken</translation>
        </message>
        <message>
            <source>Do Span Cal Button</source>
            <translation>Knop: spankalibratie</translation>
        </message>
        <message>
            <source>Live Test Weight Checkbox</source>
            <translation>Vakje live testgewicht</translation>
        </message>
    </context>
    <context>
        <name>Popups</name>
        <message>
            <source>All sessions are deleted in one step, so that a power cut leaves either all of them or none. The unit does not respond until it is done.</source>
            <translation>Alle sessies worden in één stap verwijderd, zodat een stroomonderbreking ze allemaal of geen ervan achterlaat. Het apparaat reageert pas weer als het klaar is.</translation>
        </message>
        <message>
            <source>Session not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sessie niet verwijderd: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom field, Description:%1</source>
            <comment>Popups</comment>
            <translation>Levensloop dier: eigen veld, beschrijving: %1</translation>
        </message>
        <message>
            <source>Animal Lifetime: Custom fields</source>
            <comment>Popups</comment>
            <translation>Levensloop dier: eigen velden</translation>
        </message>
        <message>
            <source>Animal Full History:Table, Column Selected:%1</source>
            <comment>Popups</comment>
            <translation>Volledige historie: tabel, gekozen kolom: %1</translation>
        </message>
        <message>
            <source>Animal Summary:Animal Notes Edit</source>
            <comment>Popups</comment>
            <translation>Dieroverzicht: notities bewerken</translation>
        </message>
        <message>
            <source>Animal Lifetime:VID Edit</source>
            <comment>Popups</comment>
            <translation>Levensloop dier: VID bewerken</translation>
        </message>
        <message>
            <source>Animal Summary:VID Edit</source>
            <comment>Popups</comment>
            <translation>Dieroverzicht: VID bewerken</translation>
        </message>
        <message>
            <source>Animal Full History:VID Edit</source>
            <comment>Popups</comment>
            <translation>Volledige historie: VID bewerken</translation>
        </message>
        <message>
            <source>Animal Lifetime:EID Edit</source>
            <comment>Popups</comment>
            <translation>Levensloop dier: EID bewerken</translation>
        </message>
        <message>
            <source>Animal Summary:EID Edit</source>
            <comment>Popups</comment>
            <translation>Dieroverzicht: EID bewerken</translation>
        </message>
        <message>
            <source>Animal Full History:EID Edit</source>
            <comment>Popups</comment>
            <translation>Volledige historie: EID bewerken</translation>
        </message>
        <message>
            <source>Deleting...Please Wait.</source>
            <translation>Bezig met verwijderen... Even geduld.</translation>
        </message>
        <message>
            <source>For very large numbers of animals or sessions, this could take up to a minute.</source>
            <translation>Bij zeer veel dieren of sessies kan dit tot een minuut duren.</translation>
        </message>
        <message>
            <source>The database repair could not be started. Please try again.</source>
            <translation>Het databaseherstel kon niet starten. Probeer het opnieuw.</translation>
        </message>
        <message>
            <source>For very large numbers of animals, this could take up to a minute.</source>
            <translation>Bij zeer veel dieren kan dit tot een minuut duren.</translation>
        </message>
        <message>
            <source>Move column left</source>
            <translation>Kolom naar links</translation>
        </message>
        <message>
            <source>Move column right</source>
            <translation>Kolom naar rechts</translation>
        </message>
        <message>
            <source>Sorting...Please Wait.</source>
            <translation>Bezig met sorteren... Even geduld.</translation>
        </message>
        <message>
            <source>Update in progress...</source>
            <translation>Bijwerken bezig...</translation>
        </message>
        <message>
            <source>For large numbers of records this can take some time.</source>
            <translation>Bij veel records kan dit even duren.</translation>
        </message>
        <message>
            <source>Animal Lifetime:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Levensloop dier: eigen ID bewerken</translation>
        </message>
        <message>
            <source>Animal Summary:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Dieroverzicht: eigen ID bewerken</translation>
        </message>
        <message>
            <source>Animal Full History:custom ID Edit</source>
            <comment>Popups</comment>
            <translation>Volledige historie: eigen ID bewerken</translation>
        </message>
        <message>
            <source>Bring up the menu to sort the column</source>
            <translation>Open het menu om de kolom te sorteren</translation>
        </message>
        <message>
            <source>New Value:</source>
            <translation>Nieuwe waarde:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Change field values</source>
            <translation>Veldwaarden wijzigen</translation>
        </message>
        <message>
            <source>Please input a valid date!</source>
            <translation>Voer een geldige datum in!</translation>
        </message>
        <message>
            <source>Please input a valid time!</source>
            <translation>Voer een geldige tijd in!</translation>
        </message>
        <message>
            <source>Please input a value!</source>
            <translation>Voer een waarde in!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nee</translation>
        </message>
        <message>
            <source>Are you sure?</source>
            <translation>Weet u het zeker?</translation>
        </message>
        <message>
            <source>This operation will apply to all animals in the active session. Are you sure you want to continue?</source>
            <translation>Dit geldt voor alle dieren in de actieve sessie. Weet u zeker dat u wilt doorgaan?</translation>
        </message>
        <message>
            <source>List of favourites</source>
            <comment>Popup</comment>
            <translation>Lijst met favorieten</translation>
        </message>
        <message>
            <source>Favourite Setup:Name</source>
            <comment>Popups</comment>
            <translation>Favoriet: naam</translation>
        </message>
        <message>
            <source>Favourite Setup:Description</source>
            <comment>Popup</comment>
            <translation>Favoriet: beschrijving</translation>
        </message>
        <message>
            <source>Choose new information to collect: Session Selector</source>
            <translation>Nieuwe informatie verzamelen: sessiekeuze</translation>
        </message>
        <message>
            <source>From Date edit</source>
            <translation>Vanaf-datum bewerken</translation>
        </message>
        <message>
            <source>To Date edit</source>
            <translation>Tot-datum bewerken</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Wi-Fi shutting down, please wait.</source>
            <translation>Wi-Fi wordt uitgeschakeld, even geduld.</translation>
        </message>
        <message>
            <source>Wi-Fi Send Data</source>
            <translation>Wi-Fi gegevens verzenden</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi instellen</translation>
        </message>
        <message>
            <source>Wi-Fi starting up, please wait.</source>
            <translation>Wi-Fi wordt gestart, even geduld.</translation>
        </message>
        <message>
            <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
            <comment>Popup</comment>
            <translation>De database is beschadigd.

Druk op een toets om te herstarten en de fabrieksinstellingen terug te zetten.</translation>
        </message>
        <message>
            <source>Weights and Measures Calbration counter.</source>
            <comment>Popups</comment>
            <translation>IJkwezen: kalibratieteller.</translation>
        </message>
        <message>
            <source>Weights and Measures Configurations counter.</source>
            <comment>Popups</comment>
            <translation>IJkwezen: configuratieteller.</translation>
        </message>
        <message>
            <source>All Animals: Table, Column:%1</source>
            <comment>Popups</comment>
            <translation>Alle dieren: tabel, kolom: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <comment>Popups</comment>
            <translation>Sessieoverzicht: sessiekeuze</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <comment>Popups</comment>
            <translation>Sessiestatistieken, kolom: %1</translation>
        </message>
        <message>
            <source>BlueTooth Settings:Enable</source>
            <translation>Bluetooth-instellingen: inschakelen</translation>
        </message>
        <message>
            <source>Bluetooth devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Bluetooth-apparaten, kolom: %1</translation>
        </message>
        <message>
            <source>New Field, Page 1:Name</source>
            <translation>Nieuw veld, pagina 1: naam</translation>
        </message>
        <message>
            <source>New Field, Page 1:Description</source>
            <translation>Nieuw veld, pagina 1: beschrijving</translation>
        </message>
        <message>
            <source>New Field, Page 2:Weight</source>
            <translation>Nieuw veld, pagina 2: gewicht</translation>
        </message>
        <message>
            <source>New Field, Page 2:Animal</source>
            <translation>Nieuw veld, pagina 2: dier</translation>
        </message>
        <message>
            <source>New Field, Page 2:History</source>
            <translation>Nieuw veld, pagina 2: historie</translation>
        </message>
        <message>
            <source>New Field, Page 3:Number</source>
            <translation>Nieuw veld, pagina 3: getal</translation>
        </message>
        <message>
            <source>New Field, Page 3:Date</source>
            <translation>Nieuw veld, pagina 3: datum</translation>
        </message>
        <message>
            <source>New Field, Page 3:ID</source>
            <translation>Nieuw veld, pagina 3: ID</translation>
        </message>
        <message>
            <source>New Field, Page 3:General</source>
            <translation>Nieuw veld, pagina 3: algemeen</translation>
        </message>
        <message>
            <source>New Field, Page 3:List of values</source>
            <translation>Nieuw veld, pagina 3: waardenlijst</translation>
        </message>
        <message>
            <source>New Field, Page 3:Table of list of values</source>
            <translation>Nieuw veld, pagina 3: tabel van de waardenlijst</translation>
        </message>
        <message>
            <source>Create New Session:Session Name</source>
            <comment>Popups</comment>
            <translation>Nieuwe sessie: sessienaam</translation>
        </message>
        <message>
            <source>Create New Session:Session Notes</source>
            <comment>Popups</comment>
            <translation>Nieuwe sessie: sessienotities</translation>
        </message>
        <message>
            <source>Table of fields to display</source>
            <comment>Popups</comment>
            <translation>Tabel met weer te geven velden</translation>
        </message>
        <message>
            <source>Session animals cannot be enabled while drafting is enabled</source>
            <comment>Popups</comment>
            <translation>Sessiedieren kunnen niet aan als selectie aan staat</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Limit</source>
            <translation>Eenvoudige selectieregel, grens laag bereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft Direction</source>
            <translation>Eenvoudige selectieregel, richting laag bereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Lower Range Draft PenNumber</source>
            <translation>Eenvoudige selectieregel, hoknummer laag bereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Lower Limit</source>
            <translation>Eenvoudige selectieregel, ondergrens hoog bereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft Direction</source>
            <translation>Eenvoudige selectieregel, richting hoog bereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, High Range Draft PenNumber</source>
            <translation>Eenvoudige selectieregel, hoknummer hoog bereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Lower Limit</source>
            <translation>Eenvoudige selectieregel, ondergrens middenbereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Upper Limit</source>
            <translation>Eenvoudige selectieregel, bovengrens middenbereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft Direction</source>
            <translation>Eenvoudige selectieregel, richting middenbereik</translation>
        </message>
        <message>
            <source>Basic Draft Rule, Mid Range Draft PenNumber</source>
            <translation>Eenvoudige selectieregel, hoknummer middenbereik</translation>
        </message>
        <message>
            <source>Drafting Wizard: Drafting enabled</source>
            <translation>Selectiewizard: selectie aan</translation>
        </message>
        <message>
            <source>Drafting Wizard: Show draft direction on weigh screen</source>
            <translation>Selectiewizard: richting op weegscherm tonen</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Weight</source>
            <translation>Selectiewizard: op gewicht</translation>
        </message>
        <message>
            <source>Drafting Wizard: By Average Daily Gain</source>
            <translation>Selectiewizard: op gemiddelde dagelijkse groei</translation>
        </message>
        <message>
            <source>Drafting Wizard: Other single criterion</source>
            <translation>Selectiewizard: ander enkel criterium</translation>
        </message>
        <message>
            <source>Drafting Wizard: Multiple advanced criterion</source>
            <translation>Selectiewizard: meerdere geavanceerde criteria</translation>
        </message>
        <message>
            <source>Drafting Wizard: Split animals n ways</source>
            <translation>Selectiewizard: dieren in n richtingen verdelen</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with pens</source>
            <translation>Selectiewizard: selecteren met hokken</translation>
        </message>
        <message>
            <source>Drafting Wizard: Draft with arrows</source>
            <translation>Selectiewizard: selecteren met pijlen</translation>
        </message>
        <message>
            <source>Release animal on REC key pressed</source>
            <translation>Dier vrijgeven bij REC-toets</translation>
        </message>
        <message>
            <source>Release animal when rule matches</source>
            <translation>Dier vrijgeven als een regel klopt</translation>
        </message>
        <message>
            <source>if no ID record the weight</source>
            <translation>zonder ID het gewicht vastleggen</translation>
        </message>
        <message>
            <source>No EID Timeout value</source>
            <translation>Wachttijd zonder EID</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Arrows</source>
            <translation>Selectiewizard: zonder ID naar pijl</translation>
        </message>
        <message>
            <source>Drafting Wizard: No ID Draft To Pen</source>
            <translation>Selectiewizard: zonder ID naar hok</translation>
        </message>
        <message>
            <source>If no ID continue to wait</source>
            <translation>Zonder ID blijven wachten</translation>
        </message>
        <message>
            <source>Selecting All...Please Wait.</source>
            <translation>Alles selecteren... Even geduld.</translation>
        </message>
        <message>
            <source>For very large numbers of sessions, this could take up to a minute.</source>
            <translation>Bij zeer veel sessies kan dit tot een minuut duren.</translation>
        </message>
        <message>
            <source>Unselecting All...Please Wait.</source>
            <translation>Alles deselecteren... Even geduld.</translation>
        </message>
        <message>
            <source>Target Weight:breed weight table</source>
            <comment>Popups</comment>
            <translation>Doelgewicht: gewichtstabel per ras</translation>
        </message>
        <message>
            <source>Target Weight:age and percent model</source>
            <comment>Popups</comment>
            <translation>Doelgewicht: leeftijds- en procentmodel</translation>
        </message>
        <message>
            <source>Target Date edit</source>
            <comment>Popups</comment>
            <translation>Doeldatum bewerken</translation>
        </message>
        <message>
            <source>Auto Increment base value already used.</source>
            <comment>Popup</comment>
            <translation>Beginwaarde van automatisch ophogen al gebruikt.</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <comment>Popups</comment>
            <translation>Systeemtijd bewerken</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <comment>Popups</comment>
            <translation>AM/PM-keuze</translation>
        </message>
        <message>
            <source>Date edit</source>
            <comment>Popups</comment>
            <translation>Datum bewerken</translation>
        </message>
        <message>
            <source>Date edit</source>
            <translation>Datum bewerken</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>Datumnotatie</translation>
        </message>
        <message>
            <source>System Time Edit</source>
            <translation>Systeemtijd bewerken</translation>
        </message>
        <message>
            <source>AM PM Selector</source>
            <translation>AM/PM-keuze</translation>
        </message>
        <message>
            <source>Clock is 24 hour</source>
            <translation>24-uursklok</translation>
        </message>
        <message>
            <source>Language combo box</source>
            <translation>Taalkeuze</translation>
        </message>
        <message>
            <source>Country combo box</source>
            <translation>Landkeuze</translation>
        </message>
        <message>
            <source>Dispay using metric</source>
            <translation>Metrisch weergeven</translation>
        </message>
        <message>
            <source>Dispay using imperial</source>
            <translation>Imperiaal weergeven</translation>
        </message>
        <message>
            <source>Backlight mode</source>
            <translation>Achtergrondverlichting</translation>
        </message>
        <message>
            <source>If no weighing activities automatically turn off backlight to extend the battery life.</source>
            <translation>Zonder wegingen de achtergrondverlichting automatisch uitschakelen om de accu te sparen.</translation>
        </message>
        <message>
            <source>Sound Mode</source>
            <translation>Geluidsmodus</translation>
        </message>
        <message>
            <source>Moving...Please Wait.</source>
            <translation>Bezig met verplaatsen... Even geduld.</translation>
        </message>
        <message>
            <source>For large numbers of animals, this could take up to a minute.</source>
            <translation>Bij veel dieren kan dit tot een minuut duren.</translation>
        </message>
        <message>
            <source>Use the &lt;b&gt;ENTER&lt;/b&gt; and arrow keys to select a session you want to move the animal to.</source>
            <comment>Popups</comment>
            <translation>Gebruik &lt;b&gt;ENTER&lt;/b&gt; en de pijltoetsen om de sessie te kiezen waarheen het dier gaat.</translation>
        </message>
        <message>
            <source>%1 device type</source>
            <translation>Apparaattype %1</translation>
        </message>
        <message>
            <source>Select the information that will be sent using this port.</source>
            <translation>Kies de informatie die via deze poort wordt verzonden.</translation>
        </message>
        <message>
            <source>ID Entry Creates File Record Check Box</source>
            <comment>Popup</comment>
            <translation>Vakje: ID-invoer maakt record aan</translation>
        </message>
        <message>
            <source>If ticked, same animal can be recorded multiple times in the same session.</source>
            <comment>Popups</comment>
            <translation>Indien aangevinkt kan hetzelfde dier meerdere keren in dezelfde sessie worden vastgelegd.</translation>
        </message>
        <message>
            <source>Repeat values overwrites</source>
            <comment>Popups</comment>
            <translation>Herhaalde waarden overschrijven</translation>
        </message>
        <message>
            <source>Choose weight recording type</source>
            <translation>Kies de manier van gewicht vastleggen</translation>
        </message>
        <message>
            <source>Screenshot saved</source>
            <translation>Schermafbeelding opgeslagen</translation>
        </message>
        <message>
            <source>Failed to take screenshot</source>
            <translation>Schermafbeelding mislukt</translation>
        </message>
        <message>
            <source>USB mode on start up</source>
            <comment>Popups</comment>
            <translation>USB-modus bij opstarten</translation>
        </message>
        <message>
            <source>Choose main battery type</source>
            <comment>Popups</comment>
            <translation>Kies het type hoofdaccu</translation>
        </message>
        <message>
            <source>All Sessions:Table Column:%1</source>
            <comment>Popups</comment>
            <translation>Alle sessies: kolom: %1</translation>
        </message>
        <message>
            <source>Session Summary:Session Selector</source>
            <translation>Sessieoverzicht: sessiekeuze</translation>
        </message>
        <message>
            <source>Session Statistics:Available Statistic Column:%1</source>
            <translation>Sessiestatistieken: beschikbare kolom: %1</translation>
        </message>
        <message>
            <source>Session Statistics, Column:%1</source>
            <translation>Sessiestatistieken, kolom: %1</translation>
        </message>
        <message>
            <source>Change to select the first column to group by</source>
            <translation>Wijzig om de eerste groeperingskolom te kiezen</translation>
        </message>
        <message>
            <source>Change to select the secondary column to group by</source>
            <translation>Wijzig om de tweede groeperingskolom te kiezen</translation>
        </message>
        <message>
            <source>Change to display average or total</source>
            <translation>Wijzig om gemiddelde of totaal te tonen</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Gemiddelde</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totaal</translation>
        </message>
        <message>
            <source>Session Summary:Session Notes</source>
            <translation>Sessieoverzicht: sessienotities</translation>
        </message>
        <message>
            <source>Type in an optional description of the treatment.</source>
            <translation>Typ een optionele beschrijving van de behandeling.</translation>
        </message>
        <message>
            <source>Auto repeat</source>
            <translation>Automatisch herhalen</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Berekenen op levend gewicht van het dier</translation>
        </message>
        <message>
            <source>Type of treatment</source>
            <translation>Soort behandeling</translation>
        </message>
        <message>
            <source>Dosage</source>
            <translation>Dosering</translation>
        </message>
        <message>
            <source>Unit of treatment</source>
            <translation>Eenheid van de behandeling</translation>
        </message>
        <message>
            <source>Dosage Increment</source>
            <translation>Doseerstap</translation>
        </message>
        <message>
            <source>Withholding period</source>
            <translation>Wachttermijn</translation>
        </message>
        <message>
            <source>Export slaughter interval</source>
            <translation>Wachttermijn exportslacht</translation>
        </message>
        <message>
            <source>Table of treatments to display</source>
            <comment>Popups</comment>
            <translation>Tabel met weer te geven behandelingen</translation>
        </message>
        <message>
            <source>Name of treatment</source>
            <translation>Naam van de behandeling</translation>
        </message>
        <message>
            <source>Units of treatment</source>
            <translation>Eenheden van de behandeling</translation>
        </message>
        <message>
            <source>User facing USB mode on start up</source>
            <translation>USB-modus voor de gebruiker bij opstarten</translation>
        </message>
        <message>
            <source>USB Barcode Scanner Input</source>
            <translation>Invoer USB-barcodescanner</translation>
        </message>
        <message>
            <source>Enables the security settings</source>
            <comment>Popups</comment>
            <translation>Schakelt de beveiligingsinstellingen in</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message>
            <source>User Role</source>
            <translation>Gebruikersrol</translation>
        </message>
        <message>
            <source>Weights and Measures mode.</source>
            <translation>IJkmodus.</translation>
        </message>
        <message>
            <source>Weights and Measures Auto Zero Track</source>
            <translation>IJkwezen: automatische nulcorrectie</translation>
        </message>
        <message>
            <source>Zero on power up</source>
            <translation>Nul bij inschakelen</translation>
        </message>
        <message>
            <source>Damping System</source>
            <translation>Dempingssysteem</translation>
        </message>
        <message>
            <source>Weigh Time</source>
            <translation>Weegtijd</translation>
        </message>
        <message>
            <source>Resolution selection</source>
            <translation>Resolutiekeuze</translation>
        </message>
        <message>
            <source>Load bar type</source>
            <translation>Type weegbalk</translation>
        </message>
        <message>
            <source>Auto Zero Track</source>
            <translation>Automatische nulcorrectie</translation>
        </message>
        <message>
            <source>Reverse Weighing</source>
            <translation>Omgekeerd wegen</translation>
        </message>
        <message>
            <source>Enter the weight of the container (Net Weight = Gross weight - Set tare)</source>
            <translation>Voer het gewicht van de bak in (netto = bruto - tarra)</translation>
        </message>
        <message>
            <source>WiFi devices, Column:%1</source>
            <comment>Popups</comment>
            <translation>Wi-Fi-apparaten, kolom: %1</translation>
        </message>
        <message>
            <source>Shutting down</source>
            <translation>Bezig met uitschakelen</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Even geduld</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Online Help</source>
            <translation>Online help</translation>
        </message>
        <message>
            <source>For online help, please scan the code, or visit: %1</source>
            <translation>Voor online help scant u de code of bezoekt u: %1</translation>
        </message>
        <message>
            <source>Session Animals:Session Selector</source>
            <comment>Popups</comment>
            <translation>Sessiedieren: sessiekeuze</translation>
        </message>
        <message>
            <source>Session Animals:Animals, Column:%1</source>
            <comment>Popups</comment>
            <translation>Sessiedieren: dieren, kolom: %1</translation>
        </message>
        <message>
            <source>%1 previously crashed</source>
            <comment>Popup</comment>
            <translation>%1 is eerder vastgelopen</translation>
        </message>
        <message>
            <source>%1 previously crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>%1 is eerder vastgelopen.
Als dit opnieuw gebeurt,
neem dan contact op met de klantenservice.

Druk op een toets om door te gaan.</translation>
        </message>
        <message>
            <source>%1 has crashed</source>
            <comment>Popup</comment>
            <translation>%1 is vastgelopen</translation>
        </message>
        <message>
            <source>Unfortunately %1 has crashed.
If this should happen again,
please contact customer support.

Press any key to continue.</source>
            <comment>Popup</comment>
            <translation>Helaas is %1 vastgelopen.
Als dit opnieuw gebeurt,
neem dan contact op met de klantenservice.

Druk op een toets om door te gaan.</translation>
        </message>
        <message>
            <source>Battery Level Low Warning,
Press Back To Acknowledge</source>
            <comment>Info Popup</comment>
            <translation>Waarschuwing: accu bijna leeg,
druk op Terug om te bevestigen</translation>
        </message>
        <message>
            <source>Battery Level Low, Connect Your Charger.
Shutting down...</source>
            <comment>Info Popup</comment>
            <translation>Accu bijna leeg, sluit de lader aan.
Bezig met uitschakelen...</translation>
        </message>
        <message>
            <source>Weight Recording Mode - manual</source>
            <translation>Gewicht vastleggen – handmatig</translation>
        </message>
        <message>
            <source>Weight Recording Mode - Offspring pairing</source>
            <translation>Gewicht vastleggen – jongen koppelen</translation>
        </message>
        <message>
            <source>Weight Recording Mode - automatically</source>
            <translation>Gewicht vastleggen – automatisch</translation>
        </message>
        <message>
            <source>Sessions not deleted: %1</source>
            <comment>Popup</comment>
            <translation>Sessies niet verwijderd: %1</translation>
        </message>
    </context>
    <context>
        <name>ReassignDamConfirmation</name>
        <message>
            <source>Remove pairing</source>
            <comment>SoftKey</comment>
            <translation>Koppeling opheffen</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <comment>SoftKey</comment>
            <translation>Moeder opnieuw toewijzen</translation>
        </message>
        <message>
            <source>Reassign Dam</source>
            <translation>Moeder opnieuw toewijzen</translation>
        </message>
        <message>
            <source>About to clear the dam of %1:%2</source>
            <translation>De moeder van %1:%2 wordt gewist</translation>
        </message>
        <message>
            <source>About to reassign the dam of %1:%2 to animal with %3:%4</source>
            <translation>De moeder van %1:%2 wordt het dier met %3:%4</translation>
        </message>
        <message>
            <source>Animal with the %1:%2 currently has the dam with %3:%4</source>
            <translation>Het dier met %1:%2 heeft nu de moeder met %3:%4</translation>
        </message>
        <message>
            <source>Dam</source>
            <translation>Moeder</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
    </context>
    <context>
        <name>SaveToUSB</name>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Opslaan </translation>
        </message>
        <message>
            <source>Cancel </source>
            <comment>Softkey</comment>
            <translation>Annuleren </translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Terminal</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Terminal</translation>
        </message>
        <message>
            <source>Save information to USB stick</source>
            <comment>Screen Title</comment>
            <translation>Informatie op USB-stick opslaan</translation>
        </message>
        <message>
            <source>Exporting %1</source>
            <comment>Popup</comment>
            <translation>%1 wordt geëxporteerd</translation>
        </message>
        <message>
            <source>USB stick detected, tick items to save</source>
            <translation>USB-stick gevonden, vink aan wat u wilt opslaan</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Database</translation>
        </message>
        <message>
            <source>Backup all animals and sessions</source>
            <translation>Kopie van alle dieren en sessies</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Sessiebestanden</translation>
        </message>
        <message>
            <source>Files have been saved to the USB stick</source>
            <translation>De bestanden zijn op de USB-stick opgeslagen</translation>
        </message>
        <message>
            <source>Remove the USB stick to close this wndow</source>
            <translation>Verwijder de USB-stick om dit venster te sluiten</translation>
        </message>
        <message>
            <source>Cancelled.  Remove the USB stick to close this window.</source>
            <translation>Geannuleerd. Verwijder de USB-stick om dit venster te sluiten.</translation>
        </message>
        <message>
            <source>USB stick full, unable to save (all the) files</source>
            <translation>USB-stick vol, kan (niet alle) bestanden opslaan</translation>
        </message>
        <message>
            <source>USB STICK REMOVED</source>
            <comment>Popup</comment>
            <translation>USB-STICK VERWIJDERD</translation>
        </message>
        <message>
            <source>Saving To USB Stick</source>
            <comment>Popup</comment>
            <translation>Opslaan op USB-stick</translation>
        </message>
        <message>
            <source>Overall Progress</source>
            <comment>Popup</comment>
            <translation>Totale voortgang</translation>
        </message>
        <message>
            <source>Database</source>
            <comment>Label</comment>
            <translation>Database</translation>
        </message>
    </context>
    <context>
        <name>SecuritySettings</name>
        <message>
            <source>Sleep mode</source>
            <comment>SoftKey Description</comment>
            <translation>Slaapstand</translation>
        </message>
        <message>
            <source>Log off</source>
            <comment>softkey label</comment>
            <translation>Afmelden</translation>
        </message>
        <message>
            <source>Log off current user</source>
            <comment>SoftKey Description</comment>
            <translation>Huidige gebruiker afmelden</translation>
        </message>
        <message>
            <source>Log in</source>
            <translation>Aanmelden</translation>
        </message>
        <message>
            <source>Set a password for a Master account before enabling security</source>
            <comment>error message</comment>
            <translation>Stel een wachtwoord in voor een Master-account voordat u de beveiliging inschakelt</translation>
        </message>
        <message>
            <source>Choose a User, then enter the account password</source>
            <comment>Label</comment>
            <translation>Kies een gebruiker en voer het wachtwoord van het account in</translation>
        </message>
        <message>
            <source>Username:</source>
            <comment>Label</comment>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Wachtwoord:</translation>
        </message>
        <message numerus="yes">
            <source>Too many wrong passwords: please wait %n second(s) and try again</source>
            <comment>warning message</comment>
            <translation>
                <numerusform>Te veel foute wachtwoorden: wacht %n seconde(n) en probeer het opnieuw</numerusform>
                <numerusform>Te veel foute wachtwoorden: wacht %n seconde(n) en probeer het opnieuw</numerusform>
            </translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>Het ingevoerde wachtwoord is onjuist</translation>
        </message>
        <message>
            <source>Enable Security Settings:</source>
            <comment>Checkbox</comment>
            <translation>Beveiliging inschakelen:</translation>
        </message>
        <message>
            <source>List of users</source>
            <translation>Lijst met gebruikers</translation>
        </message>
        <message>
            <source>User Name:</source>
            <comment>ComboBox</comment>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>ComboBox</comment>
            <translation>Wachtwoord:</translation>
        </message>
        <message>
            <source>Role:</source>
            <comment>ComboBox</comment>
            <translation>Rol:</translation>
        </message>
    </context>
    <context>
        <name>SessionScreen</name>
        <message>
            <source>Not moved: session "%1" holds weights in %2, the session to move to in %3</source>
            <comment>Popup</comment>
            <translation>Niet verplaatst: sessie "%1" heeft gewichten in %2, de doelsessie in %3</translation>
        </message>
        <message>
            <source>View Session:</source>
            <comment>Session Selector</comment>
            <translation>Sessie bekijken:</translation>
        </message>
        <message>
            <source>Session_</source>
            <comment>Session prefix</comment>
            <translation>Sessie_</translation>
        </message>
        <message>
            <source>Animal moved to "%1" </source>
            <comment>Popup</comment>
            <translation>Dier verplaatst naar "%1" </translation>
        </message>
        <message>
            <source>Moving animal failed</source>
            <comment>Popup</comment>
            <translation>Dier verplaatsen mislukt</translation>
        </message>
        <message>
            <source>Moved from "%1"</source>
            <translation>Verplaatst uit "%1"</translation>
        </message>
        <message>
            <source>Move to:</source>
            <comment>Label</comment>
            <translation>Verplaatsen naar:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Zoektekst</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Zoeken:</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any items in the session.</source>
            <comment>popup</comment>
            <translation>Uw zoekopdracht "%1" vond niets in de sessie.</translation>
        </message>
        <message>
            <source>%1 item(s) found</source>
            <comment>popup</comment>
            <translation>%1 item(s) gevonden</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Overzicht</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistieken</translation>
        </message>
        <message>
            <source>Session Animals</source>
            <translation>Dieren</translation>
        </message>
        <message>
            <source>All Sessions</source>
            <translation>Sessies</translation>
        </message>
    </context>
    <context>
        <name>Session_AllSessions</name>
        <message>
            <source>Session &gt; All Sessions</source>
            <comment>Screen Title</comment>
            <translation>Sessie &gt; Alle sessies</translation>
        </message>
        <message>
            <source>Search:</source>
            <comment>label</comment>
            <translation>Zoeken:</translation>
        </message>
        <message>
            <source>Search string</source>
            <comment>Popup</comment>
            <translation>Zoektekst</translation>
        </message>
        <message>
            <source>Your search "%1" did not match any sessions.</source>
            <comment>popup</comment>
            <translation>Uw zoekopdracht "%1" vond geen sessies.</translation>
        </message>
        <message>
            <source>%1 session(s) found</source>
            <comment>popup</comment>
            <translation>%1 sessie(s) gevonden</translation>
        </message>
    </context>
    <context>
        <name>Session_Animals</name>
        <message>
            <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
            <comment>Popup</comment>
            <translation>Gewicht niet gewijzigd: %1 %2 valt buiten het bereik van de weegschaal, 0 tot %3 %2.</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Behandelingen</translation>
        </message>
        <message>
            <source>Session animals</source>
            <translation>Sessiedieren</translation>
        </message>
        <message>
            <source>Table of recent animals recorded in the session</source>
            <translation>Tabel met de laatst vastgelegde dieren in de sessie</translation>
        </message>
        <message>
            <source>Session &gt; Session Animals</source>
            <comment>Screen Title</comment>
            <translation>Sessie &gt; Sessiedieren</translation>
        </message>
        <message>
            <source>Move animal to another session</source>
            <comment>Screen Title</comment>
            <translation>Dier naar een andere sessie verplaatsen</translation>
        </message>
        <message>
            <source>Move animals to a new session</source>
            <comment>Screen Title</comment>
            <translation>Dieren naar een nieuwe sessie verplaatsen</translation>
        </message>
        <message>
            <source>Move animals to an existing session</source>
            <comment>Screen Title</comment>
            <translation>Dieren naar een bestaande sessie verplaatsen</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_All_Confirmation</name>
        <message>
            <source>Delete all sessions</source>
            <comment>Label</comment>
            <translation>Alle sessies verwijderen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all %1 </source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u alle %1 </translation>
        </message>
        <message>
            <source>session?</source>
            <comment>Label</comment>
            <translation>sessie wilt verwijderen?</translation>
        </message>
        <message>
            <source>sessions?</source>
            <comment>Label</comment>
            <translation>sessies wilt verwijderen?</translation>
        </message>
        <message>
            <source>Tip: To ensure your information is not lost you should backup your sessions to a USB stick or PC before deleting.</source>
            <comment>Label</comment>
            <translation>Tip: maak vóór het verwijderen een kopie van uw sessies op een USB-stick of pc, zodat niets verloren gaat.</translation>
        </message>
        <message>
            <source>Yes I want to delete all sessions.</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil alle sessies verwijderen.</translation>
        </message>
    </context>
    <context>
        <name>Session_Delete_One_Confirmation</name>
        <message>
            <source>Delete session</source>
            <comment>Label</comment>
            <translation>Sessie verwijderen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1?</source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u sessie %1 wilt verwijderen?</translation>
        </message>
        <message>
            <source>Yes I want to delete %1.</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil %1 verwijderen.</translation>
        </message>
        <message>
            <source>Delete session and animals</source>
            <comment>Label</comment>
            <translation>Sessie en dieren verwijderen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete session %1 and its animals?</source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u sessie %1 en de dieren ervan wilt verwijderen?</translation>
        </message>
    </context>
    <context>
        <name>Session_NewSession</name>
        <message>
            <source>Weight units not changed: %1</source>
            <comment>Popup</comment>
            <translation>Gewichtseenheid niet gewijzigd: %1</translation>
        </message>
        <message>
            <source>New session started</source>
            <comment>Popup</comment>
            <translation>Nieuwe sessie gestart</translation>
        </message>
        <message>
            <source>New session started and favourite "%1" loaded</source>
            <comment>Popup</comment>
            <translation>Nieuwe sessie gestart en favoriet "%1" geladen</translation>
        </message>
        <message>
            <source>Memory is full.
Unable to start a new session.</source>
            <comment>Popup</comment>
            <translation>Geheugen vol.
Kan geen nieuwe sessie starten.</translation>
        </message>
        <message>
            <source>Session "%1" reopened</source>
            <comment>Popup</comment>
            <translation>Sessie "%1" heropend</translation>
        </message>
        <message>
            <source>Start Session</source>
            <translation>Sessie starten</translation>
        </message>
        <message>
            <source>Cancel and return to current session "%1"</source>
            <comment>Softkey Description</comment>
            <translation>Annuleren en terug naar huidige sessie "%1"</translation>
        </message>
        <message>
            <source>No favourite selected, use settings from current session</source>
            <comment>Softkey</comment>
            <translation>Geen favoriet gekozen, instellingen van huidige sessie gebruiken</translation>
        </message>
        <message>
            <source>"%1" selected</source>
            <comment>Softkey</comment>
            <translation>"%1" gekozen</translation>
        </message>
        <message>
            <source>Create New Session</source>
            <comment>Message Bar</comment>
            <translation>Nieuwe sessie maken</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Voltooien</translation>
        </message>
        <message>
            <source>Enter notes if required</source>
            <translation>Voer zo nodig notities in</translation>
        </message>
        <message>
            <source>Session Name:</source>
            <comment>Label</comment>
            <translation>Sessienaam:</translation>
        </message>
        <message>
            <source>this session's weights are in %1; start a new session</source>
            <comment>Popup</comment>
            <translation>de gewichten van deze sessie zijn in %1; start een nieuwe sessie</translation>
        </message>
        <message>
            <source>Session weighed in %1: set the weight units to %1 to reopen it</source>
            <comment>Popup</comment>
            <translation>Sessie gewogen in %1: zet de gewichtseenheid op %1 om haar te heropenen</translation>
        </message>
        <message>
            <source>Weight units are now %1, but no new session could be started: session "%2" holds weights in %3 and records no more</source>
            <comment>Popup</comment>
            <translation>Gewichtseenheid is nu %1, maar er kon geen nieuwe sessie worden gestart: sessie "%2" heeft gewichten in %3 en legt niets meer vast</translation>
        </message>
        <message>
            <source>Weight units are now %1: session "%2" keeps its weights in %3, new records go into session "%4"</source>
            <comment>Popup</comment>
            <translation>Gewichtseenheid is nu %1: sessie "%2" houdt haar gewichten in %3, nieuwe records gaan naar sessie "%4"</translation>
        </message>
    </context>
    <context>
        <name>Session_Statistics</name>
        <message>
            <source>Offspring #</source>
            <comment>short version Offspring Count Field</comment>
            <translation>Jongen #</translation>
        </message>
        <message>
            <source>Session &gt; Statistics</source>
            <comment>Message Bar</comment>
            <translation>Sessie &gt; Statistieken</translation>
        </message>
        <message>
            <source>Statistics &gt; Configure</source>
            <comment>Screen Title</comment>
            <translation>Statistieken &gt; Instellen</translation>
        </message>
        <message>
            <source>Statistics &gt; Ribbons</source>
            <comment>Screen Title</comment>
            <translation>Statistieken &gt; Linten</translation>
        </message>
        <message>
            <source>Statistics &gt; Rejections</source>
            <comment>Screen Title</comment>
            <translation>Statistieken &gt; Afkeur</translation>
        </message>
        <message>
            <source>Statistics &gt; Lots</source>
            <comment>Screen Title</comment>
            <translation>Statistieken &gt; Partijen</translation>
        </message>
        <message>
            <source>Ribbon Report</source>
            <translation>Lintenrapport</translation>
        </message>
        <message>
            <source>Rejection Report</source>
            <translation>Afkeurrapport</translation>
        </message>
        <message>
            <source>Lots Report</source>
            <translation>Partijrapport</translation>
        </message>
        <message>
            <source>Totals</source>
            <comment>Table summary</comment>
            <translation>Totalen</translation>
        </message>
        <message>
            <source>All Session Animals</source>
            <comment>Table summary</comment>
            <translation>Alle sessiedieren</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>Verwerkt</translation>
        </message>
        <message>
            <source>Rejected</source>
            <translation>Afgekeurd</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totaal</translation>
        </message>
        <message>
            <source>Statistic:</source>
            <comment>Field</comment>
            <translation>Statistiek:</translation>
        </message>
        <message>
            <source>Applied</source>
            <translation>Toegepast</translation>
        </message>
    </context>
    <context>
        <name>Session_Summary</name>
        <message>
            <source>Draft </source>
            <comment>Label</comment>
            <translation>Selectie </translation>
        </message>
        <message>
            <source>Not Drafted</source>
            <comment>Label</comment>
            <translation>Niet geselecteerd</translation>
        </message>
        <message>
            <source>Draft Stop</source>
            <comment>Label</comment>
            <translation>Selectie stop</translation>
        </message>
        <message>
            <source>Draft pen %1</source>
            <comment>Label</comment>
            <translation>Hok %1</translation>
        </message>
        <message>
            <source>Draft pen %1 (%2)</source>
            <comment>Label</comment>
            <translation>Hok %1 (%2)</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Label</comment>
            <translation>Aantal</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Label</comment>
            <translation>Totaal</translation>
        </message>
        <message>
            <source>Average</source>
            <comment>Label</comment>
            <translation>Gemiddelde</translation>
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
            <translation>Sessie &gt; Overzicht</translation>
        </message>
        <message>
            <source>Weight</source>
            <comment>Chart</comment>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>Count</source>
            <comment>Chart</comment>
            <translation>Aantal</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Power off</source>
            <comment>Title</comment>
            <translation>Uitschakelen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>SoftKey</comment>
            <translation>Uitschakelen</translation>
        </message>
        <message>
            <source>Completely power down the indicator</source>
            <comment>SoftKey Description</comment>
            <translation>De indicator volledig uitschakelen</translation>
        </message>
        <message>
            <source>For more setup options</source>
            <translation>Voor meer instellingen</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>Volgende pagina</translation>
        </message>
        <message>
            <source>First Page</source>
            <translation>Eerste pagina</translation>
        </message>
        <message>
            <source>Favourites</source>
            <translation>Favorieten</translation>
        </message>
        <message>
            <source>Load or manage saved setups</source>
            <translation>Opgeslagen instellingen laden of beheren</translation>
        </message>
        <message>
            <source>Information to display and record</source>
            <translation>Weer te geven en vast te leggen informatie</translation>
        </message>
        <message>
            <source>Customize information to store and what is shown on the weigh screen</source>
            <translation>Kies wat wordt opgeslagen en op het weegscherm staat</translation>
        </message>
        <message>
            <source>Drafting</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <source>Configure drafting modes and ranges</source>
            <translation>Selectiemodi en -bereiken instellen</translation>
        </message>
        <message>
            <source>Treatments</source>
            <translation>Behandelingen</translation>
        </message>
        <message>
            <source>Manage treatments and dosages</source>
            <translation>Behandelingen en doseringen beheren</translation>
        </message>
        <message>
            <source>Weighing Settings</source>
            <translation>Weeginstellingen</translation>
        </message>
        <message>
            <source>Damping, Load bars/cells, Resolution and more</source>
            <translation>Demping, weegbalken/-cellen, resolutie en meer</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Vastleggen</translation>
        </message>
        <message>
            <source>Manual and automatic recording options</source>
            <translation>Handmatig en automatisch vastleggen</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>Verbindingen</translation>
        </message>
        <message>
            <source>Bluetooth and serial cable</source>
            <translation>Bluetooth en seriële kabel</translation>
        </message>
        <message>
            <source>General Setup</source>
            <translation>Algemene instellingen</translation>
        </message>
        <message>
            <source>Display, volume, power settings</source>
            <translation>Scherm, volume, energie</translation>
        </message>
        <message>
            <source>User Management</source>
            <translation>Gebruikersbeheer</translation>
        </message>
        <message>
            <source>Enables user authenication and restricted users</source>
            <comment>Softkey</comment>
            <translation>Schakelt aanmelden en beperkte gebruikers in</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Service</translation>
        </message>
        <message>
            <source>Access advanced settings (Password required)</source>
            <comment>Softkey</comment>
            <translation>Geavanceerde instellingen (wachtwoord nodig)</translation>
        </message>
        <message>
            <source>page %1 of %2 </source>
            <comment>Message Bar</comment>
            <translation>pagina %1 van %2 </translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Screen Title</comment>
            <translation>Instellingen</translation>
        </message>
    </context>
    <context>
        <name>Settings_About</name>
        <message>
            <source>Software Version:</source>
            <comment>Label</comment>
            <translation>Softwareversie:</translation>
        </message>
        <message>
            <source>Settings &gt; General &gt; About</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Algemeen &gt; Over</translation>
        </message>
        <message>
            <source>Branch:</source>
            <comment>Label</comment>
            <translation>Tak:</translation>
        </message>
        <message>
            <source>Build Date:</source>
            <comment>Label</comment>
            <translation>Builddatum:</translation>
        </message>
        <message>
            <source>SVN Last Changed Date:</source>
            <comment>Label</comment>
            <translation>SVN-wijzigingsdatum:</translation>
        </message>
        <message>
            <source>Model:</source>
            <comment>Label</comment>
            <translation>Model:</translation>
        </message>
        <message>
            <source>Serial number:</source>
            <comment>Label</comment>
            <translation>Serienummer:</translation>
        </message>
        <message>
            <source>Copyright (C) the makers of this indicator. All rights reserved.</source>
            <translation>Copyright (C) de makers van deze indicator. Alle rechten voorbehouden.</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <comment>Label</comment>
            <translation>IJkwezen:</translation>
        </message>
        <message>
            <source>Record damaged, trade mode unknown</source>
            <comment>Label</comment>
            <translation>Record beschadigd, modus onbekend</translation>
        </message>
        <message>
            <source>Trade rules:</source>
            <comment>Label</comment>
            <translation>Handelsregels:</translation>
        </message>
        <message>
            <source>Not in force, load cell not span-calibrated</source>
            <comment>Label</comment>
            <translation>Niet van kracht, weegcel niet gekalibreerd</translation>
        </message>
    </context>
    <context>
        <name>Settings_Connections</name>
        <message>
            <source>Disconnect</source>
            <translation>Verbreken</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Forget</source>
            <translation>Vergeten</translation>
        </message>
        <message>
            <source>Forget device</source>
            <translation>Apparaat vergeten</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <translation>Configuratie...</translation>
        </message>
        <message>
            <source>Diagnostics...</source>
            <translation>Diagnose...</translation>
        </message>
        <message>
            <source>Bluetooth Search</source>
            <translation>Bluetooth zoeken</translation>
        </message>
        <message>
            <source>Configuration...</source>
            <comment>menu list</comment>
            <translation>Configuratie...</translation>
        </message>
        <message>
            <source>WiFi Scan</source>
            <translation>Wi-Fi zoeken</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>label</comment>
            <translation>Niet verbonden</translation>
        </message>
        <message>
            <source>Outgoing port</source>
            <comment>label</comment>
            <translation>Uitgaande poort</translation>
        </message>
        <message>
            <source>Incoming port</source>
            <comment>label</comment>
            <translation>Inkomende poort</translation>
        </message>
        <message>
            <source>Initializing WiFi...</source>
            <translation>Wi-Fi initialiseren...</translation>
        </message>
        <message>
            <source>Error initializing WiFi.</source>
            <translation>Fout bij initialiseren van Wi-Fi.</translation>
        </message>
        <message>
            <source>Turning WiFi </source>
            <translation>Wi-Fi wordt </translation>
        </message>
        <message>
            <source>on AP</source>
            <translation>aangezet als toegangspunt</translation>
        </message>
        <message>
            <source>off</source>
            <translation>uitgezet</translation>
        </message>
        <message>
            <source>on station</source>
            <translation>aangezet als client</translation>
        </message>
        <message>
            <source>WiFi setting failed.</source>
            <translation>Wi-Fi-instelling mislukt.</translation>
        </message>
        <message>
            <source>The network name is not valid</source>
            <translation>De netwerknaam is ongeldig</translation>
        </message>
        <message>
            <source>The network key is not valid</source>
            <translation>De netwerksleutel is ongeldig</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <translation>Verbinden met %1</translation>
        </message>
        <message>
            <source>Connection cancelled</source>
            <translation>Verbinding geannuleerd</translation>
        </message>
        <message>
            <source>Connected to network %1</source>
            <translation>Verbonden met netwerk %1</translation>
        </message>
        <message>
            <source>Disconnected from network</source>
            <translation>Verbinding met netwerk verbroken</translation>
        </message>
        <message>
            <source>Awaiting IP address</source>
            <translation>Wachten op IP-adres</translation>
        </message>
        <message>
            <source>Assigned IP address:%1</source>
            <translation>Toegewezen IP-adres: %1</translation>
        </message>
        <message>
            <source>Wi-Fi station mode ended: the supplicant stopped (%1)</source>
            <translation>Wi-Fi-clientmodus beëindigd: de supplicant is gestopt (%1)</translation>
        </message>
        <message>
            <source>Settings &gt; Connections</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen &gt; Bluetooth</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen &gt; Wi-Fi</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; USB</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen &gt; USB</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; I/O</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen &gt; Bluetooth &gt; I/O</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Bluetooth &gt; Diagnostics</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen &gt; Bluetooth &gt; Diagnose</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; Serial cable</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen &gt; Seriële kabel</translation>
        </message>
        <message>
            <source>Bluetooth Address:</source>
            <comment>Label</comment>
            <translation>Bluetooth-adres:</translation>
        </message>
        <message>
            <source>No name (%1)</source>
            <translation>Geen naam (%1)</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbonden</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Verbinden...</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Beschikbaar</translation>
        </message>
        <message>
            <source>Unavailable</source>
            <translation>Niet beschikbaar</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Apparaat</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Device name:</source>
            <comment>label</comment>
            <translation>Apparaatnaam:</translation>
        </message>
        <message>
            <source>Bluetooth address:</source>
            <comment>label</comment>
            <translation>Bluetooth-adres:</translation>
        </message>
        <message>
            <source>Paired</source>
            <translation>Gekoppeld</translation>
        </message>
        <message>
            <source>Auto-connect</source>
            <translation>Autom. verbinden</translation>
        </message>
        <message>
            <source>Class Of device:</source>
            <translation>Apparaatklasse:</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>Verbindingsstatus</translation>
        </message>
        <message>
            <source>Connected via BLE</source>
            <translation>Verbonden via BLE</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nee</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>Bluetooth:</source>
            <comment>Label</comment>
            <translation>Bluetooth:</translation>
        </message>
        <message>
            <source>Auto connecting (%1:%2) left</source>
            <translation>Autom. verbinden (nog %1:%2)</translation>
        </message>
        <message>
            <source>Devices</source>
            <comment>Label</comment>
            <translation>Apparaten</translation>
        </message>
        <message>
            <source>Select a device and press &lt;b&gt;ENTER&lt;/b&gt; for options.</source>
            <comment>Label</comment>
            <translation>Kies een apparaat en druk op &lt;b&gt;ENTER&lt;/b&gt; voor opties.</translation>
        </message>
        <message>
            <source>If you are experiencing Bluetooth connection issues, please press and hold the Power key until the power off screen appears, press "Shutdown" soft-key to restart your indicator. Bluetooth PIN is %1</source>
            <comment>Label</comment>
            <translation>Bij problemen met de Bluetooth-verbinding houdt u de aan/uit-toets ingedrukt tot het uitschakelscherm verschijnt en drukt u op de softkey "Uitschakelen" om de indicator te herstarten. De Bluetooth-pincode is %1</translation>
        </message>
        <message>
            <source>Auto connecting (%1 left)</source>
            <translation>Autom. verbinden (nog %1)</translation>
        </message>
        <message>
            <source>Auto connect:</source>
            <translation>Autom. verbinden:</translation>
        </message>
        <message>
            <source>Connection to %1</source>
            <comment>Serial Port, Label</comment>
            <translation>Verbinding met %1</translation>
        </message>
        <message>
            <source>Input to</source>
            <translation>Invoer naar</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Van</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Uitvoer</translation>
        </message>
        <message>
            <source>Port 1 - Requires optional serial adaptor cable</source>
            <comment>Serial Port, Label</comment>
            <translation>Poort 1 – vereist de optionele seriële adapterkabel</translation>
        </message>
        <message>
            <source>Port 2 - Requires two port adaptor available as optional accessory</source>
            <comment>Serial Port, Label</comment>
            <translation>Poort 2 – vereist de tweepoortsadapter, los verkrijgbaar</translation>
        </message>
        <message>
            <source>USB Legacy Serial Port</source>
            <comment>Serial Port, Label</comment>
            <translation>Oude USB-seriële poort</translation>
        </message>
        <message>
            <source>Connected device: </source>
            <comment>Barcode Scanner, Label</comment>
            <translation>Verbonden apparaat: </translation>
        </message>
        <message>
            <source>[Hidden SSID]</source>
            <translation>[Verborgen SSID]</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message>
            <source>Connecting to Wi-Fi network</source>
            <translation>Verbinden met Wi-Fi-netwerk</translation>
        </message>
        <message>
            <source>Connecting to network</source>
            <translation>Verbinden met netwerk</translation>
        </message>
        <message>
            <source>Connected to Wi-Fi network</source>
            <translation>Verbonden met Wi-Fi-netwerk</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Ongeldig wachtwoord</translation>
        </message>
        <message>
            <source>Unable to join the network, press "Finish" to retry.</source>
            <translation>Kan niet aan het netwerk deelnemen, druk op "Voltooien" om opnieuw te proberen.</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Voltooien</translation>
        </message>
        <message>
            <source>Network:</source>
            <translation>Netwerk:</translation>
        </message>
        <message>
            <source>Security:</source>
            <translation>Beveiliging:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Wi-Fi network password</source>
            <translation>Wachtwoord Wi-Fi-netwerk</translation>
        </message>
        <message>
            <source>Name (SSID)</source>
            <translation>Naam (SSID)</translation>
        </message>
        <message>
            <source>Other...</source>
            <translation>Ander...</translation>
        </message>
        <message>
            <source>Manually connect to a network</source>
            <translation>Handmatig met een netwerk verbinden</translation>
        </message>
        <message>
            <source>Configured and in range</source>
            <translation>Ingesteld en binnen bereik</translation>
        </message>
        <message>
            <source>Not in range</source>
            <translation>Buiten bereik</translation>
        </message>
        <message>
            <source>Not configured</source>
            <translation>Niet ingesteld</translation>
        </message>
        <message>
            <source>Select and press "ENTER" to configure</source>
            <translation>Selecteer en druk op "ENTER" om in te stellen</translation>
        </message>
        <message>
            <source>Available Wi-Fi networks</source>
            <translation>Beschikbare Wi-Fi-netwerken</translation>
        </message>
        <message>
            <source>Generic device</source>
            <comment>Serial Port, From device</comment>
            <translation>Algemeen apparaat</translation>
        </message>
        <message>
            <source>Bluetooth</source>
            <translation>Bluetooth</translation>
        </message>
        <message>
            <source>Serial Cable</source>
            <translation>Seriële kabel</translation>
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
            <translation>Weegbon</translation>
        </message>
        <message>
            <source>Time</source>
            <comment>Serial Port, Date/time label</comment>
            <translation>Tijd</translation>
        </message>
        <message>
            <source>%1 text and %2 barcode</source>
            <comment>Serial Port, Output option</comment>
            <translation>%1 als tekst en %2 als barcode</translation>
        </message>
        <message>
            <source>Ticket</source>
            <comment>Serial Port, output option</comment>
            <translation>Bon</translation>
        </message>
        <message>
            <source>Weight and Data</source>
            <comment>Serial Port, output option</comment>
            <translation>Gewicht en gegevens</translation>
        </message>
        <message>
            <source>on animal</source>
            <translation>per dier</translation>
        </message>
        <message>
            <source>on weight recorded</source>
            <translation>bij vastleggen gewicht</translation>
        </message>
    </context>
    <context>
        <name>Settings_Drafting</name>
        <message>
            <source>No IDs</source>
            <comment>Maximum 6 characters</comment>
            <translation>Geen ID</translation>
        </message>
        <message>
            <source>New Rule</source>
            <translation>Nieuwe regel</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Omhoog</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Omlaag</translation>
        </message>
        <message>
            <source>Move Rule</source>
            <translation>Regel verplaatsen</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Selecteren</translation>
        </message>
        <message>
            <source>Criteria</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Criteria</translation>
        </message>
        <message>
            <source>Operation</source>
            <comment>Unsure where this is displayed</comment>
            <translation>Bewerking</translation>
        </message>
        <message>
            <source>Recalculate Draft</source>
            <translation>Selectie herberekenen</translation>
        </message>
        <message>
            <source>The draft could not be recalculated. No result was written.</source>
            <translation>De selectie kon niet worden herberekend. Er is geen resultaat geschreven.</translation>
        </message>
        <message>
            <source>Please wait, recalculating draft direction
View the "%1" column for results</source>
            <translation>Even geduld, selectierichting wordt herberekend
Zie de kolom "%1" voor resultaten</translation>
        </message>
        <message>
            <source>The draft could not be recalculated for every record. The "%1" column is not complete.</source>
            <translation>De selectie kon niet voor elk record worden herberekend. De kolom "%1" is onvolledig.</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Selectie</translation>
        </message>
        <message>
            <source>Drafting setup</source>
            <comment>Screen Title</comment>
            <translation>Selectie instellen</translation>
        </message>
        <message>
            <source>Settings &gt; Drafting setup &gt; Edit Rule</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Selectie instellen &gt; Regel bewerken</translation>
        </message>
        <message>
            <source>draft to</source>
            <translation>selecteren naar</translation>
        </message>
        <message>
            <source>Label</source>
            <comment>Drafting rule label</comment>
            <translation>Label</translation>
        </message>
        <message>
            <source>Label Edit</source>
            <comment>Popup</comment>
            <translation>Label bewerken</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Vóór</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>Onder</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>and after</source>
            <translation>en na</translation>
        </message>
        <message>
            <source>and above,</source>
            <translation>en hoger,</translation>
        </message>
        <message>
            <source>until</source>
            <translation>tot</translation>
        </message>
        <message>
            <source>up to</source>
            <translation>tot</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <comment>Label</comment>
            <translation>Selectieregels wijzigen:</translation>
        </message>
        <message>
            <source>The rules will be evaluated top to bottom.</source>
            <comment>Label</comment>
            <translation>De regels worden van boven naar beneden beoordeeld.</translation>
        </message>
        <message>
            <source>Change other draft settings</source>
            <translation>Andere selectie-instellingen wijzigen</translation>
        </message>
        <message>
            <source>Enable and step through drafting configuration</source>
            <translation>Selectie inschakelen en stap voor stap instellen</translation>
        </message>
        <message>
            <source>Step by step options</source>
            <translation>Stap-voor-stap-opties</translation>
        </message>
        <message>
            <source>Drafting Summary:</source>
            <translation>Selectieoverzicht:</translation>
        </message>
        <message>
            <source>Change drafting rules:</source>
            <translation>Selectieregels wijzigen:</translation>
        </message>
        <message>
            <source>Recalculate draft</source>
            <comment>softkey</comment>
            <translation>Selectie herberekenen</translation>
        </message>
        <message>
            <source>Applied to current session</source>
            <comment>softkey</comment>
            <translation>Toegepast op huidige sessie</translation>
        </message>
        <message>
            <source>Select information</source>
            <translation>Informatie kiezen</translation>
        </message>
        <message>
            <source>Select condition</source>
            <translation>Voorwaarde kiezen</translation>
        </message>
        <message>
            <source>Enter a value</source>
            <translation>Voer een waarde in</translation>
        </message>
        <message>
            <source>Draft will happen once all conditions are met</source>
            <translation>Er wordt geselecteerd als aan alle voorwaarden is voldaan</translation>
        </message>
        <message>
            <source>Draft </source>
            <translation>Selectie </translation>
        </message>
        <message>
            <source> when</source>
            <translation> als</translation>
        </message>
        <message>
            <source> on any animal</source>
            <translation> bij elk dier</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>Pen %1</source>
            <translation>Hok %1</translation>
        </message>
        <message>
            <source>(%1)</source>
            <translation>(%1)</translation>
        </message>
        <message>
            <source>%1 %2 selected, but not configured</source>
            <translation>%1 %2 gekozen, maar niet ingesteld</translation>
        </message>
        <message>
            <source>equals to</source>
            <translation>gelijk aan</translation>
        </message>
        <message>
            <source> %1 is %2</source>
            <translation> %1 is %2</translation>
        </message>
        <message>
            <source>contains</source>
            <translation>bevat</translation>
        </message>
        <message>
            <source> %1 is %2 %3</source>
            <translation> %1 is %2 %3</translation>
        </message>
        <message>
            <source> matches all animals</source>
            <translation> geldt voor alle dieren</translation>
        </message>
        <message>
            <source>EID</source>
            <comment>Rule needs an ID</comment>
            <translation>EID</translation>
        </message>
        <message>
            <source>Other draft settings</source>
            <translation>Andere selectie-instellingen</translation>
        </message>
        <message>
            <source>If</source>
            <comment>Label</comment>
            <translation>Als</translation>
        </message>
        <message>
            <source>draft to</source>
            <comment>Label</comment>
            <translation>selecteren naar</translation>
        </message>
        <message>
            <source>Arrow</source>
            <comment>Label</comment>
            <translation>Pijl</translation>
        </message>
        <message>
            <source>Pen</source>
            <comment>Label</comment>
            <translation>Hok</translation>
        </message>
        <message>
            <source>Drafting turned off. Press button below to step through drafting configuration.</source>
            <translation>Selectie uit. Druk op de knop hieronder om de selectie stap voor stap in te stellen.</translation>
        </message>
        <message>
            <source>multiple criteria</source>
            <translation>meerdere criteria</translation>
        </message>
        <message>
            <source>rules</source>
            <translation>regels</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>gewicht</translation>
        </message>
        <message>
            <source>average daily gain</source>
            <translation>gemiddelde dagelijkse groei</translation>
        </message>
        <message>
            <source>Drafting %1 ways by %2. Showing draft direction as %3. </source>
            <translation>Selectie in %1 richtingen op %2. Richting getoond als %3. </translation>
        </message>
        <message>
            <source>arrows</source>
            <translation>pijlen</translation>
        </message>
        <message>
            <source>pens</source>
            <translation>hokken</translation>
        </message>
        <message>
            <source>Wait until record key is pressed.</source>
            <translation>Wachten tot de vastlegtoets wordt ingedrukt.</translation>
        </message>
        <message>
            <source>Wait until ID received.</source>
            <translation>Wachten tot een ID binnenkomt.</translation>
        </message>
        <message>
            <source>Wait for ID for %1 seconds. </source>
            <translation>%1 seconden op een ID wachten. </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to </source>
            <translation>Zonder ID gaat het dier naar </translation>
        </message>
        <message>
            <source>If no ID received animal will be drafted to pen %1</source>
            <translation>Zonder ID gaat het dier naar hok %1</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft %1 will be included on the weigh screen.</source>
            <translation>&lt;br&gt;De selectie-%1 wordt op het weegscherm getoond.</translation>
        </message>
        <message>
            <source>arrow</source>
            <translation>pijl</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>richting</translation>
        </message>
        <message>
            <source>&lt;br&gt;After pressing finish you will have the option to modify draft limits or rules.</source>
            <translation>&lt;br&gt;Na Voltooien kunt u de selectiegrenzen of -regels wijzigen.</translation>
        </message>
        <message>
            <source>Drafting turned off.&lt;br&gt;If you want to turn on drafting you need to return to Step 1.</source>
            <translation>Selectie uit.&lt;br&gt;Om de selectie aan te zetten, gaat u terug naar stap 1.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Stap %1 van %2</translation>
        </message>
        <message>
            <source>Average daily gain (ADG)</source>
            <translation>Gemiddelde dagelijkse groei (GDG)</translation>
        </message>
        <message>
            <source>multiple criteria or rules</source>
            <translation>meerdere criteria of regels</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <translation>ID optioneel, niet op ID wachten</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <translation>ID vereist, wachten tot ID binnen is</translation>
        </message>
        <message>
            <source>ID required, wait up to</source>
            <translation>ID vereist, wachten tot</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <translation>Automatisch, bij stabiel gewicht:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable and ID received:</source>
            <translation>Automatisch, bij stabiel gewicht en ontvangen ID:</translation>
        </message>
        <message>
            <source>Wait until ID received</source>
            <translation>Wachten tot ID binnen is</translation>
        </message>
        <message>
            <source>Wait up to</source>
            <translation>Wachten tot</translation>
        </message>
        <message>
            <source>Automatic, when "%1" available:</source>
            <translation>Automatisch, als "%1" beschikbaar is:</translation>
        </message>
        <message>
            <source>Automatic, when one rule matches:</source>
            <translation>Automatisch, als één regel klopt:</translation>
        </message>
        <message>
            <source>ID optional, only wait if rules need ID for animal information</source>
            <translation>ID optioneel, alleen wachten als regels diergegevens nodig hebben</translation>
        </message>
        <message>
            <source>seconds for ID then draft to pen</source>
            <translation>seconden op ID, dan naar hok</translation>
        </message>
        <message>
            <source>seconds for ID then draft to</source>
            <translation>seconden op ID, dan selecteren naar</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>There are six steps to set up. Press Next to progress</source>
            <translation>Het instellen kent zes stappen. Druk op Volgende om verder te gaan</translation>
        </message>
        <message>
            <source>Drafting:</source>
            <translation>Selectie:</translation>
        </message>
        <message>
            <source>Show draft direction on weigh screen</source>
            <translation>Selectierichting op weegscherm tonen</translation>
        </message>
        <message>
            <source>Sort animals by:</source>
            <translation>Dieren indelen op:</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>Other single criterion</source>
            <translation>Ander enkel criterium</translation>
        </message>
        <message>
            <source>Multiple advanced criteria</source>
            <translation>Meerdere geavanceerde criteria</translation>
        </message>
        <message>
            <source>Rules based drafting</source>
            <translation>Selectie op regels</translation>
        </message>
        <message>
            <source>Split animals</source>
            <translation>Dieren verdelen in</translation>
        </message>
        <message>
            <source>ways</source>
            <translation>richtingen</translation>
        </message>
        <message>
            <source>Show draft direction as:</source>
            <translation>Selectierichting tonen als:</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Hokken</translation>
        </message>
        <message>
            <source>Arrows (</source>
            <translation>Pijlen (</translation>
        </message>
        <message>
            <source>Record key pressed, so I can enter other information</source>
            <translation>Vastlegtoets ingedrukt, zodat ik andere informatie kan invoeren</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Druk op Voltooien om te bevestigen</translation>
        </message>
        <message>
            <source>Draft by "%1" when</source>
            <translation>Selecteren op "%1" als</translation>
        </message>
        <message>
            <source>Press finish when data transfer is complete</source>
            <comment>Label</comment>
            <translation>Druk op Voltooien als de gegevensoverdracht klaar is</translation>
        </message>
        <message>
            <source>Use the Pellucar Pro app on your mobile device to transfer information off the weigh scale</source>
            <comment>Label</comment>
            <translation>Gebruik de app Pellucar Pro op uw mobiele apparaat om informatie van de weegschaal over te zetten</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Leeg)</translation>
        </message>
        <message>
            <source>(Not blank)</source>
            <translation>(Niet leeg)</translation>
        </message>
        <message>
            <source>(Today)</source>
            <translation>(Vandaag)</translation>
        </message>
        <message>
            <source>(Less than)</source>
            <translation>(Kleiner dan)</translation>
        </message>
        <message>
            <source>(Greater than)</source>
            <translation>(Groter dan)</translation>
        </message>
        <message>
            <source>(Equals to)</source>
            <translation>(Gelijk aan)</translation>
        </message>
        <message>
            <source>(Not equals to)</source>
            <translation>(Niet gelijk aan)</translation>
        </message>
        <message>
            <source>(Contains)</source>
            <translation>(Bevat)</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft arrow will be included on the weigh screen.</source>
            <translation>&lt;br&gt;De selectiepijl wordt op het weegscherm getoond.</translation>
        </message>
        <message>
            <source>&lt;br&gt;The draft direction will be included on the weigh screen.</source>
            <translation>&lt;br&gt;De selectierichting wordt op het weegscherm getoond.</translation>
        </message>
    </context>
    <context>
        <name>Settings_FactoryCalibration</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Calibration</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Fabriekskalibratie</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Verloren</translation>
        </message>
        <message>
            <source>Busy Doing Cal Zero</source>
            <translation>Nulkalibratie bezig</translation>
        </message>
        <message>
            <source>Completed Cal Zero</source>
            <translation>Nulkalibratie voltooid</translation>
        </message>
        <message>
            <source>Busy Doing Cal Two</source>
            <translation>Kalibratie twee bezig</translation>
        </message>
        <message>
            <source>Completed Cal Two</source>
            <translation>Kalibratie twee voltooid</translation>
        </message>
        <message>
            <source>Calibration Okay</source>
            <translation>Kalibratie in orde</translation>
        </message>
        <message>
            <source>Calibration Setting Okay</source>
            <translation>Kalibratie-instelling in orde</translation>
        </message>
        <message>
            <source>Calibration Failed</source>
            <translation>Kalibratie mislukt</translation>
        </message>
        <message>
            <source>Factory calibration:</source>
            <translation>Fabriekskalibratie:</translation>
        </message>
        <message>
            <source>DO ZERO CAL</source>
            <translation>NULKAL. STARTEN</translation>
        </message>
        <message>
            <source>Connect 0 mV/V:</source>
            <translation>0 mV/V aansluiten:</translation>
        </message>
        <message>
            <source>DO SPAN CAL</source>
            <translation>SPANKAL. STARTEN</translation>
        </message>
        <message>
            <source>Connect 2 mV/V:</source>
            <translation>2 mV/V aansluiten:</translation>
        </message>
        <message>
            <source>not ready</source>
            <translation>niet gereed</translation>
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
            <translation>Naam</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Gewijzigd op</translation>
        </message>
        <message>
            <source>To apply "%1" you need to start a new session.</source>
            <translation>Om "%1" toe te passen moet u een nieuwe sessie starten.</translation>
        </message>
        <message>
            <source>Favourite "%1" loaded</source>
            <translation>Favoriet "%1" geladen</translation>
        </message>
        <message>
            <source>Press select to use a favourite setup.</source>
            <translation>Kies een favoriete instelling en druk op "Gebruiken".</translation>
        </message>
        <message>
            <source>Settings &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Favorieten</translation>
        </message>
        <message>
            <source>New Session &gt; Favourites</source>
            <comment>Screen Title</comment>
            <translation>Nieuwe sessie &gt; Favorieten</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>Table header</comment>
            <translation>Gebruikersnaam</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>Table header</comment>
            <translation>Rol</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Gebruiken</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Save New</source>
            <translation>Nieuw opslaan</translation>
        </message>
    </context>
    <context>
        <name>Settings_Favourites_Save</name>
        <message>
            <source>Error "%1" not restored</source>
            <comment>Popup</comment>
            <translation>Fout: "%1" niet hersteld</translation>
        </message>
        <message>
            <source>Error: Please supply a valid favourite name</source>
            <translation>Fout: geef een geldige naam voor de favoriet</translation>
        </message>
        <message>
            <source>Favourite "%1" saved</source>
            <translation>Favoriet "%1" opgeslagen</translation>
        </message>
        <message>
            <source>Error: Favourite "%1" could not be saved</source>
            <translation>Fout: favoriet "%1" kon niet worden opgeslagen</translation>
        </message>
        <message>
            <source>Save current settings as a favourite setup</source>
            <translation>Huidige instellingen als favoriet opslaan</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Naam:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschrijving:</translation>
        </message>
        <message>
            <source>Save new favourite setup</source>
            <comment>Softkey</comment>
            <translation>Nieuwe favoriet opslaan</translation>
        </message>
        <message>
            <source>Save </source>
            <comment>Softkey</comment>
            <translation>Opslaan </translation>
        </message>
        <message>
            <source>Automatic backup of settings</source>
            <comment>Note</comment>
            <translation>Automatische kopie van de instellingen</translation>
        </message>
    </context>
    <context>
        <name>Settings_Field</name>
        <message>
            <source>Dam</source>
            <translation>Moeder</translation>
        </message>
        <message>
            <source>Sire</source>
            <translation>Vader</translation>
        </message>
        <message>
            <source>Reset</source>
            <comment>Softkey</comment>
            <translation>Herstellen</translation>
        </message>
        <message>
            <source>Dam %1</source>
            <translation>Moeder %1</translation>
        </message>
        <message>
            <source>%1 of the dam</source>
            <translation>%1 van de moeder</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>Dropdown</comment>
            <translation>Normaal</translation>
        </message>
        <message>
            <source>Large</source>
            <comment>Dropdown</comment>
            <translation>Groot</translation>
        </message>
        <message>
            <source>Extra Large</source>
            <comment>Dropdown</comment>
            <translation>Extra groot</translation>
        </message>
        <message>
            <source>Settings &gt; Modify %1</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; %1 wijzigen</translation>
        </message>
        <message>
            <source>Carcass Weight Setup</source>
            <translation>Karkasgewicht instellen</translation>
        </message>
        <message>
            <source>Percentage:</source>
            <comment>Label</comment>
            <translation>Percentage:</translation>
        </message>
        <message>
            <source>Percentage edit</source>
            <comment>Popup</comment>
            <translation>Percentage bewerken</translation>
        </message>
        <message>
            <source>Predictions Setup</source>
            <translation>Voorspellingen instellen</translation>
        </message>
        <message>
            <source>Target Weight:</source>
            <comment>Label</comment>
            <translation>Doelgewicht:</translation>
        </message>
        <message>
            <source>Target Weight edit</source>
            <comment>Popup</comment>
            <translation>Doelgewicht bewerken</translation>
        </message>
        <message>
            <source>Target Date:</source>
            <comment>Label</comment>
            <translation>Doeldatum:</translation>
        </message>
        <message>
            <source>ERROR: A field already exists with name "%1". Please choose another.</source>
            <comment>Popup</comment>
            <translation>FOUT: er bestaat al een veld met de naam "%1". Kies een andere.</translation>
        </message>
        <message>
            <source>ERROR: Please supply a valid field name.</source>
            <comment>Popup</comment>
            <translation>FOUT: geef een geldige veldnaam.</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Dropdown</comment>
            <translation>Algemeen</translation>
        </message>
        <message>
            <source>Numeric only</source>
            <comment>Dropdown</comment>
            <translation>Alleen getallen</translation>
        </message>
        <message>
            <source>List of values</source>
            <comment>Dropdown</comment>
            <translation>Waardenlijst</translation>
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
            <translation>Vorige</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Onbekend</translation>
        </message>
        <message>
            <source>None</source>
            <comment>Dropdown</comment>
            <translation>Geen</translation>
        </message>
        <message>
            <source>Prefix</source>
            <comment>Dropdown</comment>
            <translation>Voorvoegsel</translation>
        </message>
        <message>
            <source>Suffix</source>
            <comment>Postfix(Dropdown)</comment>
            <translation>Achtervoegsel</translation>
        </message>
        <message>
            <source>Field name:</source>
            <translation>Veldnaam:</translation>
        </message>
        <message>
            <source>"%1" is historical information</source>
            <translation>"%1" is historische informatie</translation>
        </message>
        <message>
            <source>"%1" typically does not change, history is not recorded</source>
            <translation>"%1" verandert meestal niet, geen historie</translation>
        </message>
        <message>
            <source>"%1" typically changes, history is recorded</source>
            <translation>"%1" verandert meestal, historie wordt bijgehouden</translation>
        </message>
        <message>
            <source>"%1" is current session information</source>
            <translation>"%1" is informatie van de huidige sessie</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschrijving:</translation>
        </message>
        <message>
            <source>Field type:</source>
            <translation>Veldtype:</translation>
        </message>
        <message>
            <source>Mandatory:</source>
            <translation>Verplicht:</translation>
        </message>
        <message>
            <source>Display size:</source>
            <translation>Weergavegrootte:</translation>
        </message>
        <message>
            <source>Values:</source>
            <translation>Waarden:</translation>
        </message>
        <message>
            <source>Field name edit</source>
            <translation>Veldnaam bewerken</translation>
        </message>
        <message>
            <source>Description edit</source>
            <translation>Beschrijving bewerken</translation>
        </message>
        <message>
            <source>Data type edit</source>
            <translation>Gegevenstype bewerken</translation>
        </message>
        <message>
            <source>Mandatory checkbox</source>
            <translation>Vakje verplicht</translation>
        </message>
        <message>
            <source>General Repeat checkbox</source>
            <translation>Vakje herhalen (algemeen)</translation>
        </message>
        <message>
            <source>Numeric Repeat checkbox</source>
            <translation>Vakje herhalen (getal)</translation>
        </message>
        <message>
            <source>LOV Table</source>
            <translation>Tabel met waardenlijst</translation>
        </message>
        <message>
            <source>LOV Repeat checkbox</source>
            <translation>Vakje herhalen (waardenlijst)</translation>
        </message>
        <message>
            <source>Prefix edit</source>
            <translation>Voorvoegsel bewerken</translation>
        </message>
        <message>
            <source>AutoInc checkbox</source>
            <translation>Vakje autom. ophogen</translation>
        </message>
        <message>
            <source>Allow Duplicates</source>
            <translation>Dubbele toestaan</translation>
        </message>
        <message>
            <source>Date Repeat checkbox</source>
            <translation>Vakje herhalen (datum)</translation>
        </message>
        <message>
            <source>Choose a view on Weigh screen.</source>
            <translation>Kies een weergave op het weegscherm.</translation>
        </message>
        <message>
            <source>Repeat:</source>
            <translation>Herhalen:</translation>
        </message>
        <message>
            <source>Base Value:</source>
            <translation>Beginwaarde:</translation>
        </message>
        <message>
            <source>Auto inc:</source>
            <translation>Autom. ophogen:</translation>
        </message>
        <message>
            <source>Allow Duplicates:</source>
            <translation>Dubbele toestaan:</translation>
        </message>
        <message>
            <source>Affix:</source>
            <translation>Toevoeging:</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>Waarde:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General</name>
        <message>
            <source>Settings &gt; General</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Algemeen</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>3 Minutes</source>
            <translation>3 minuten</translation>
        </message>
        <message>
            <source>5 Minutes</source>
            <translation>5 minuten</translation>
        </message>
        <message>
            <source>10 Minutes</source>
            <translation>10 minuten</translation>
        </message>
        <message>
            <source>30 Minutes</source>
            <translation>30 minuten</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Laag</translation>
        </message>
        <message>
            <source>Medium </source>
            <translation>Middel </translation>
        </message>
        <message>
            <source>High</source>
            <translation>Hoog</translation>
        </message>
        <message>
            <source>Mass Storage</source>
            <translation>Massaopslag</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Legacy Serial</source>
            <translation>Oud serieel</translation>
        </message>
        <message>
            <source>Display Backlight:</source>
            <translation>Achtergrondverlichting:</translation>
        </message>
        <message>
            <source>Backlight timeout:</source>
            <translation>Verlichtingsduur:</translation>
        </message>
        <message>
            <source>Sound:</source>
            <translation>Geluid:</translation>
        </message>
        <message>
            <source>Auto Power Off:</source>
            <translation>Autom. uitschakelen:</translation>
        </message>
    </context>
    <context>
        <name>Settings_General_Reset</name>
        <message>
            <source>Settings &gt; Service Info &gt; Factory Reset</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Fabrieksinstellingen</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Waarschuwing:</translation>
        </message>
        <message>
            <source>Do you wish to revert to factory defaults? This will will remove all animal and weighing data and delete all favourites.</source>
            <comment>Label</comment>
            <translation>Wilt u de fabrieksinstellingen terugzetten? Alle dier- en weeggegevens en alle favorieten worden verwijderd.</translation>
        </message>
    </context>
    <context>
        <name>Settings_Information</name>
        <message>
            <source>Settings &gt; Information to collect</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Te verzamelen informatie</translation>
        </message>
        <message>
            <source>Choose new information to collect</source>
            <comment>Screen Title</comment>
            <translation>Nieuwe te verzamelen informatie kiezen</translation>
        </message>
        <message>
            <source>Initial value</source>
            <translation>Beginwaarde</translation>
        </message>
    </context>
    <context>
        <name>Settings_LoadCell</name>
        <message>
            <source>Settings &gt; Service Info &gt; Load Cell</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Weegcel</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Celcode:</translation>
        </message>
        <message>
            <source>Capacity:</source>
            <translation>Capaciteit:</translation>
        </message>
        <message>
            <source>Platform Allowance:</source>
            <translation>Platformmarge:</translation>
        </message>
        <message>
            <source>Cell Resolution:</source>
            <translation>Celresolutie:</translation>
        </message>
        <message>
            <source>Sensitivity:</source>
            <translation>Gevoeligheid:</translation>
        </message>
        <message>
            <source>Auto Resolution:</source>
            <translation>Autom. resolutie:</translation>
        </message>
        <message>
            <source>Fine Resolution Valid:</source>
            <translation>Fijne resolutie geldig:</translation>
        </message>
        <message>
            <source>Set to defaults</source>
            <translation>Standaardwaarden</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Weegcelmeting:</translation>
        </message>
        <message>
            <source>Divisions:</source>
            <translation>Schaaldelen:</translation>
        </message>
        <message>
            <source>Span Calibrated:</source>
            <translation>Span gekalibreerd:</translation>
        </message>
        <message>
            <source>Modified:</source>
            <translation>Gewijzigd:</translation>
        </message>
        <message>
            <source>Micro Volt/Division:</source>
            <translation>Microvolt/schaaldeel:</translation>
        </message>
        <message>
            <source>ADC/Division:</source>
            <translation>ADC/schaaldeel:</translation>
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
            <translation>Even wachten... meting zonder last bezig.</translation>
        </message>
        <message>
            <source>No load measurement is done</source>
            <translation>Meting zonder last klaar</translation>
        </message>
        <message>
            <source>Wait... Performing Test Weight measurement.</source>
            <translation>Even wachten... meting testgewicht bezig.</translation>
        </message>
        <message>
            <source>Test Weight measurement is done</source>
            <translation>Meting testgewicht klaar</translation>
        </message>
        <message>
            <source>Error - Can't get good reading.</source>
            <translation>Fout – geen goede meting.</translation>
        </message>
        <message>
            <source>Error - Test Weight too small</source>
            <translation>Fout – testgewicht te klein</translation>
        </message>
        <message>
            <source>Error - The Test Weight is overloading the scale.</source>
            <translation>Fout – het testgewicht overbelast de weegschaal.</translation>
        </message>
        <message>
            <source>Error - The load cell has a large no load negative offset.</source>
            <translation>Fout – de weegcel heeft zonder last een grote negatieve afwijking.</translation>
        </message>
        <message>
            <source>Error - The load cell output signal is reversed.</source>
            <translation>Fout – het uitgangssignaal van de weegcel is omgekeerd.</translation>
        </message>
        <message>
            <source>Error - No test load placed on the platform.</source>
            <translation>Fout – geen testlast op het platform.</translation>
        </message>
        <message>
            <source>Error - Requires Zero Weight calibration first.</source>
            <translation>Fout – eerst een nulkalibratie nodig.</translation>
        </message>
        <message>
            <source>Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity).</source>
            <translation>Probleem – het testgewicht is te klein voor een nauwkeurige kalibratie (minder dan 3 % van de capaciteit).</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is less than 1/3 of the Capacity.</source>
            <translation>Let op – het testgewicht is minder dan 1/3 van de capaciteit.</translation>
        </message>
        <message>
            <source>Caution - The Test Weight is larger than the Capacity.</source>
            <translation>Let op – het testgewicht is groter dan de capaciteit.</translation>
        </message>
        <message>
            <source>Problem - The number of divisions cannot be less than 2.</source>
            <translation>Probleem – het aantal schaaldelen kan niet minder dan 2 zijn.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 32767 divisions cannot be recorded.</source>
            <translation>Let op – gewichten boven 32767 schaaldelen kunnen niet worden vastgelegd.</translation>
        </message>
        <message>
            <source>Caution - Weights of more than 8192 divisions cannot be recorded.</source>
            <translation>Let op – gewichten boven 8192 schaaldelen kunnen niet worden vastgelegd.</translation>
        </message>
        <message>
            <source>Caution - The number of divisions is greater than 5000.</source>
            <translation>Let op – het aantal schaaldelen is groter dan 5000.</translation>
        </message>
        <message>
            <source>Problem - The measured platform weight plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Probleem – het gemeten platformgewicht plus de capaciteit overbelast de ingang van de indicator bij volle last. (Bereik -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The Platform allowance plus the Capacity will overload the indicator input at full loading. (Range is -0.2 mV/V .. 3.7mV/V)</source>
            <translation>Probleem – de platformmarge plus de capaciteit overbelast de ingang van de indicator bij volle last. (Bereik -0,2 mV/V .. 3,7 mV/V)</translation>
        </message>
        <message>
            <source>Problem - The capacity in the other units will overload the indicator input at full loading.</source>
            <translation>Probleem – de capaciteit in de andere eenheid overbelast de ingang van de indicator bij volle last.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 0.3 - the scale may not be usable.</source>
            <translation>Let op – minder dan 0,3 microvolt per schaaldeel: de weegschaal is mogelijk onbruikbaar.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d.</source>
            <translation>Let op – minder dan 1,0 microvolt per schaaldeel: aanbevolen is boven 1 uV/d te blijven.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may be unuseable.</source>
            <translation>Let op – in fijne resolutie kan het minder dan 0,3 microvolt per schaaldeel zijn: de weegschaal is mogelijk onbruikbaar.</translation>
        </message>
        <message>
            <source>Caution - The microvolts per division can be less than 1.0 in fine resolution - It is recommended to stay above 1 uV/d.</source>
            <translation>Let op – in fijne resolutie kan het minder dan 1,0 microvolt per schaaldeel zijn: aanbevolen is boven 1 uV/d te blijven.</translation>
        </message>
        <message>
            <source>Error - The load cell table is full: the span calibration was not stored.</source>
            <translation>Fout – de weegceltabel is vol: de spankalibratie is niet opgeslagen.</translation>
        </message>
        <message>
            <source>The resolution %1 is no longer offered: the resolution is now %2.</source>
            <translation>De resolutie %1 wordt niet meer aangeboden: de resolutie is nu %2.</translation>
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
            <translation>Instellingen &gt; Vastleggen &gt; Basis</translation>
        </message>
        <message>
            <source>Settings &gt; Recording &gt; Advanced</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Vastleggen &gt; Geavanceerd</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Geavanceerd</translation>
        </message>
    </context>
    <context>
        <name>Settings_Regional</name>
        <message>
            <source>Settings &gt; Regional Settings</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Regionale instellingen</translation>
        </message>
        <message>
            <source>Time:</source>
            <comment>Dropdown</comment>
            <translation>Tijd:</translation>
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
            <translation>Datumnotatie:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Tijd:</translation>
        </message>
        <message>
            <source>24 hr format:</source>
            <translation>24-uursnotatie:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Taal:</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>Land:</translation>
        </message>
        <message>
            <source>Weight Units:</source>
            <translation>Gewichtseenheid:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service</name>
        <message>
            <source>Not Charging</source>
            <comment>Label</comment>
            <translation>Laadt niet</translation>
        </message>
        <message>
            <source>Low Battery Voltage</source>
            <comment>Label</comment>
            <translation>Lage accuspanning</translation>
        </message>
        <message>
            <source>Constant Current</source>
            <comment>Label</comment>
            <translation>Constante stroom</translation>
        </message>
        <message>
            <source>Constant Voltage</source>
            <comment>Label</comment>
            <translation>Constante spanning</translation>
        </message>
        <message>
            <source>Fully Charged</source>
            <comment>Label</comment>
            <translation>Volledig geladen</translation>
        </message>
        <message>
            <source>NTC Too Cold, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC te koud, laden gepauzeerd</translation>
        </message>
        <message>
            <source>NTC Hot Fault, Charging Paused</source>
            <comment>Label</comment>
            <translation>NTC te heet, laden gepauzeerd</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>Label</comment>
            <translation>Onbekend</translation>
        </message>
        <message>
            <source>LCD Backlight</source>
            <comment>Softkey</comment>
            <translation>LCD-verlichting</translation>
        </message>
        <message>
            <source>LCD Test</source>
            <comment>Softkey</comment>
            <translation>LCD-test</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Aanmelden</translation>
        </message>
        <message>
            <source>Settings &gt; Treatments</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Behandelingen</translation>
        </message>
        <message>
            <source>Settings &gt; Modify Treatment</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Behandeling wijzigen</translation>
        </message>
        <message>
            <source>Settings &gt; Rename Treatment</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Behandeling hernoemen</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Status</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Status</translation>
        </message>
        <message>
            <source>Settings &gt; Service Log in</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-aanmelding</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Logging</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Logboek</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Geavanceerde instellingen</translation>
        </message>
        <message>
            <source>Settings &gt; User Management</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Gebruikersbeheer</translation>
        </message>
        <message>
            <source>Settings &gt; Modify User</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Gebruiker wijzigen</translation>
        </message>
        <message>
            <source>Settings &gt; New User</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Nieuwe gebruiker</translation>
        </message>
        <message>
            <source>Ambient Light:</source>
            <comment>Label</comment>
            <translation>Omgevingslicht:</translation>
        </message>
        <message>
            <source>Brightness(%):</source>
            <comment>Label</comment>
            <translation>Helderheid (%):</translation>
        </message>
        <message>
            <source>USB mode:</source>
            <comment>Dropdown</comment>
            <translation>USB-modus:</translation>
        </message>
        <message>
            <source>USB status:</source>
            <comment>label</comment>
            <translation>USB-status:</translation>
        </message>
        <message>
            <source>Battery Type:</source>
            <comment>Dropdown</comment>
            <translation>Accutype:</translation>
        </message>
        <message>
            <source>TSL UHF:</source>
            <comment>Label</comment>
            <translation>TSL UHF:</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>USB connection status</comment>
            <translation>Verbonden</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>USB connection status</comment>
            <translation>Niet verbonden</translation>
        </message>
        <message>
            <source>Enter login password</source>
            <comment>Label</comment>
            <translation>Voer het aanmeldwachtwoord in</translation>
        </message>
        <message>
            <source>Password:</source>
            <comment>Label</comment>
            <translation>Wachtwoord:</translation>
        </message>
        <message>
            <source>The password you typed is incorrect</source>
            <comment>warning message</comment>
            <translation>Het ingevoerde wachtwoord is onjuist</translation>
        </message>
        <message>
            <source> bytes</source>
            <translation> bytes</translation>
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
            <translation>Lading:</translation>
        </message>
        <message>
            <source>Battery Voltage:</source>
            <comment>Label</comment>
            <translation>Accuspanning:</translation>
        </message>
        <message>
            <source>Battery Current:</source>
            <comment>Label</comment>
            <translation>Accustroom:</translation>
        </message>
        <message>
            <source>SOC Temperature:</source>
            <comment>Label</comment>
            <translation>SOC-temperatuur:</translation>
        </message>
        <message>
            <source>Charger Temperature:</source>
            <comment>Label</comment>
            <translation>Ladertemperatuur:</translation>
        </message>
        <message>
            <source>Main Board Temperature:</source>
            <comment>Label</comment>
            <translation>Temperatuur moederbord:</translation>
        </message>
        <message>
            <source>Keyboard Temperature:</source>
            <comment>Label</comment>
            <translation>Toetsenbordtemperatuur:</translation>
        </message>
        <message>
            <source>Battery Charging Status:</source>
            <comment>Label</comment>
            <translation>Laadstatus accu:</translation>
        </message>
        <message>
            <source>External Power:</source>
            <comment>Label</comment>
            <translation>Externe voeding:</translation>
        </message>
        <message>
            <source>Backlight PWM (Hz):</source>
            <comment>Label</comment>
            <translation>PWM verlichting (Hz):</translation>
        </message>
        <message>
            <source>ADC Noise:</source>
            <comment>Label</comment>
            <translation>ADC-ruis:</translation>
        </message>
        <message>
            <source>Raw ADC:</source>
            <comment>Label</comment>
            <translation>ADC ruw:</translation>
        </message>
        <message>
            <source>DB Size:</source>
            <comment>Label</comment>
            <translation>DB-grootte:</translation>
        </message>
        <message>
            <source>Multiple Span Calibration:</source>
            <comment>Checkbox</comment>
            <translation>Meervoudige spankalibratie:</translation>
        </message>
        <message>
            <source>Security Feature:</source>
            <comment>Checkbox</comment>
            <translation>Beveiligingsfunctie:</translation>
        </message>
        <message>
            <source>Instructions:
Select an option, then press ENTER key.
Press ENTER key again to escape back to this screen.</source>
            <translation>Instructies:
Kies een optie en druk op ENTER.
Druk opnieuw op ENTER om naar dit scherm terug te gaan.</translation>
        </message>
        <message>
            <source>R=&gt;G=&gt;B=&gt;Black=&gt;White cycling</source>
            <translation>Wisselen R=&gt;G=&gt;B=&gt;Zwart=&gt;Wit</translation>
        </message>
        <message>
            <source>Static Black</source>
            <translation>Vast zwart</translation>
        </message>
        <message>
            <source>Static White</source>
            <translation>Vast wit</translation>
        </message>
        <message>
            <source>Cycling Interval (ms)</source>
            <translation>Wisselinterval (ms)</translation>
        </message>
        <message>
            <source>Time (seconds)</source>
            <comment>Label</comment>
            <translation>Tijd (seconden)</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Logboek</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Load Cell</source>
            <translation>Weegcel</translation>
        </message>
        <message>
            <source>Connected</source>
            <comment>Label</comment>
            <translation>Verbonden</translation>
        </message>
        <message>
            <source>Not connected</source>
            <comment>Label</comment>
            <translation>Niet verbonden</translation>
        </message>
    </context>
    <context>
        <name>Settings_Service_Logging</name>
        <message>
            <source>Stopped</source>
            <translation>Gestopt</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Gepauzeerd</translation>
        </message>
        <message>
            <source>Playing</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Opnemen</translation>
        </message>
        <message>
            <source>Memory Full</source>
            <translation>Geheugen vol</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Onbekend</translation>
        </message>
        <message>
            <source>Event/Error logs</source>
            <translation>Gebeurtenis-/foutlogboeken</translation>
        </message>
        <message>
            <source>Debug Logging:</source>
            <translation>Debuglogboek:</translation>
        </message>
        <message>
            <source>Enable Telemetry:</source>
            <translation>Telemetrie inschakelen:</translation>
        </message>
        <message>
            <source>Weighing ADC logging</source>
            <translation>ADC-opname tijdens wegen</translation>
        </message>
        <message>
            <source>Logging Status:</source>
            <translation>Opnamestatus:</translation>
        </message>
        <message>
            <source>Total Time:</source>
            <translation>Totale tijd:</translation>
        </message>
        <message>
            <source>Log Size:</source>
            <translation>Logboekgrootte:</translation>
        </message>
        <message>
            <source>Start Logging:</source>
            <translation>Opname starten:</translation>
        </message>
        <message>
            <source>Playback Time (seconds):</source>
            <translation>Afspeeltijd (seconden):</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Afspelen:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Delete Log:</source>
            <translation>Logboek verwijderen:</translation>
        </message>
        <message>
            <source>Enable Serial Console:</source>
            <comment>Label</comment>
            <translation>Seriële console inschakelen:</translation>
        </message>
        <message>
            <source>Disable Auto routing of EID:</source>
            <comment>Label</comment>
            <translation>Automatisch doorsturen van EID uit:</translation>
        </message>
        <message>
            <source>Enable Farlo uploader:</source>
            <comment>Label</comment>
            <translation>Farlo-upload inschakelen:</translation>
        </message>
        <message>
            <source>Enable LIC uploader:</source>
            <comment>Label</comment>
            <translation>LIC-upload inschakelen:</translation>
        </message>
        <message>
            <source>Enable Custom uploader:</source>
            <comment>Label</comment>
            <translation>Eigen upload inschakelen:</translation>
        </message>
        <message>
            <source>Playback is not possible while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>Afspelen is niet mogelijk zolang een ijkmodus is ingesteld.</translation>
        </message>
    </context>
    <context>
        <name>Settings_SpanCalibration</name>
        <message>
            <source>Settings &gt; Weighing &gt; Span Calibration</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Wegen &gt; Spankalibratie</translation>
        </message>
        <message>
            <source>Cell Code:</source>
            <translation>Celcode:</translation>
        </message>
        <message>
            <source>1. Select Resolution:</source>
            <translation>1. Kies de resolutie:</translation>
        </message>
        <message>
            <source>2. Enter Capacity (full scale):</source>
            <translation>2. Voer de capaciteit in (volle schaal):</translation>
        </message>
        <message>
            <source>Do ZERO Calibration</source>
            <translation>NUL-kalibratie uitvoeren</translation>
        </message>
        <message>
            <source>3. Ensure no load on the platform, then press button:</source>
            <translation>3. Zorg dat het platform leeg is en druk op de knop:</translation>
        </message>
        <message>
            <source>4. Enter Test Weight to be used:</source>
            <translation>4. Voer het te gebruiken testgewicht in:</translation>
        </message>
        <message>
            <source>Do SPAN Calibration</source>
            <translation>SPAN-kalibratie uitvoeren</translation>
        </message>
        <message>
            <source>5. Put Test Weight on the platform, then press button:</source>
            <translation>5. Zet het testgewicht op het platform en druk op de knop:</translation>
        </message>
        <message>
            <source>Clear Span Calibration</source>
            <translation>Spankalibratie wissen</translation>
        </message>
        <message>
            <source>Live Test Weight(optional):</source>
            <translation>Live testgewicht (optioneel):</translation>
        </message>
        <message>
            <source>Load Cell Measurement:</source>
            <translation>Weegcelmeting:</translation>
        </message>
        <message>
            <source>Live message:</source>
            <translation>Live melding:</translation>
        </message>
    </context>
    <context>
        <name>Settings_Treatments</name>
        <message>
            <source>;Vitamin;Supplement;Vaccine;Drench</source>
            <translation>;Vitamine;Supplement;Vaccin;Drench</translation>
        </message>
        <message>
            <source>head</source>
            <translation>dier</translation>
        </message>
        <message>
            <source>per</source>
            <translation>per</translation>
        </message>
        <message>
            <source>ml;g;fl.oz;each</source>
            <translation>ml;g;fl.oz;stuk</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Naam:</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Optionele beschrijving toevoegen</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschrijving:</translation>
        </message>
        <message>
            <source>Repeat amount:</source>
            <translation>Herhaalhoeveelheid:</translation>
        </message>
        <message>
            <source>Calculate:</source>
            <translation>Berekenen:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Soort:</translation>
        </message>
        <message>
            <source>Dosage:</source>
            <translation>Dosering:</translation>
        </message>
        <message>
            <source>Dosage Increment:</source>
            <translation>Doseerstap:</translation>
        </message>
        <message>
            <source>days</source>
            <translation>dagen</translation>
        </message>
        <message>
            <source>Withholding period:</source>
            <translation>Wachttermijn:</translation>
        </message>
        <message>
            <source>Export slaughter interval:</source>
            <translation>Wachttermijn exportslacht:</translation>
        </message>
        <message>
            <source>Create new or highlight a treatment below then choose an action</source>
            <comment>Label</comment>
            <translation>Maak een nieuwe of markeer hieronder een behandeling en kies een actie</translation>
        </message>
        <message>
            <source>There are six steps, press Next to progress</source>
            <translation>Er zijn zes stappen, druk op Volgende om verder te gaan</translation>
        </message>
        <message>
            <source>Enter a unique name for the new treatment</source>
            <translation>Voer een unieke naam in voor de nieuwe behandeling</translation>
        </message>
        <message>
            <source>Used to automatically calculate dosage</source>
            <translation>Voor het automatisch berekenen van de dosering</translation>
        </message>
        <message>
            <source>Used to alert if animal in a withholding period</source>
            <translation>Voor een waarschuwing als een dier in een wachttermijn zit</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Herhalen</translation>
        </message>
        <message>
            <source>Calculate based on animals live weight</source>
            <translation>Berekenen op levend gewicht van het dier</translation>
        </message>
        <message>
            <source>Press Finish to confirm</source>
            <translation>Druk op Voltooien om te bevestigen</translation>
        </message>
        <message>
            <source>Select a treatment type for "%1":</source>
            <translation>Kies een soort behandeling voor "%1":</translation>
        </message>
        <message>
            <source>Enter dosage rate for "%1" (optional)</source>
            <translation>Voer de dosering voor "%1" in (optioneel)</translation>
        </message>
        <message>
            <source>Enter withholding period/s for "%1" (optional)</source>
            <translation>Voer de wachttermijn(en) voor "%1" in (optioneel)</translation>
        </message>
        <message>
            <source>Default data entry options for "%1" (optional)</source>
            <translation>Standaard invoeropties voor "%1" (optioneel)</translation>
        </message>
        <message>
            <source>I want to record a "%1" health treatment.</source>
            <translation>Ik wil een behandeling "%1" vastleggen.</translation>
        </message>
        <message>
            <source>"%1" is a %2 with a dosage rate of %3 %4.</source>
            <translation>"%1" is een %2 met een dosering van %3 %4.</translation>
        </message>
        <message>
            <source>"%1" has a dosage rate of %2 %3.</source>
            <translation>"%1" heeft een dosering van %2 %3.</translation>
        </message>
        <message>
            <source>No withholding period has been entered for this treatment.</source>
            <translation>Voor deze behandeling is geen wachttermijn ingevoerd.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days, and an export slaughter interval (ESI) of %3 days.</source>
            <translation>"%1" heeft een wachttermijn (WHP) van %2 dagen en een wachttermijn exportslacht (ESI) van %3 dagen.</translation>
        </message>
        <message>
            <source>"%1" has a withholding period (WHP) of %2 days.</source>
            <translation>"%1" heeft een wachttermijn (WHP) van %2 dagen.</translation>
        </message>
        <message>
            <source>"%1" has a export slaughter interval (ESI) of %2 days.</source>
            <translation>"%1" heeft een wachttermijn exportslacht (ESI) van %2 dagen.</translation>
        </message>
        <message>
            <source>"%1" will be automatically added to the weigh screen, where you can optionally record the amount and batch.</source>
            <translation>"%1" wordt automatisch aan het weegscherm toegevoegd, waar u optioneel hoeveelheid en batch kunt vastleggen.</translation>
        </message>
        <message>
            <source>The treatment name is blank. Please type in a name</source>
            <comment>Warning</comment>
            <translation>De naam van de behandeling is leeg. Typ een naam</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <comment>Warning</comment>
            <translation>"%1" bestaat al. Typ een andere naam</translation>
        </message>
        <message>
            <source>Create a new treatment</source>
            <translation>Nieuwe behandeling maken</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Stap %1 van %2</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh</name>
        <message>
            <source>Settings &gt; Information to record and display</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Vast te leggen en weer te geven informatie</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>Header</comment>
            <translation>Tonen</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>Header</comment>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Description</source>
            <comment>Header</comment>
            <translation>Beschrijving</translation>
        </message>
        <message>
            <source>Create new or highlight an item below then choose an action</source>
            <comment>Label</comment>
            <translation>Maak een nieuw of markeer hieronder een item en kies een actie</translation>
        </message>
        <message>
            <source>Record IDs immediately</source>
            <translation>ID's meteen vastleggen</translation>
        </message>
        <message>
            <source>Allow duplicates in a session</source>
            <translation>Dubbele toestaan in een sessie</translation>
        </message>
        <message>
            <source>Allow repeat to overwrite existing information</source>
            <translation>Herhaling mag bestaande informatie overschrijven</translation>
        </message>
        <message>
            <source>I am recording</source>
            <comment>weight recording mode label</comment>
            <translation>Ik leg vast</translation>
        </message>
        <message>
            <source>Drafting turned on. See Settings &gt; Drafting setup screen for recording and drafting options</source>
            <comment>Instructions</comment>
            <translation>Selectie aan. Zie Instellingen &gt; Selectie instellen voor opties voor vastleggen en selecteren</translation>
        </message>
        <message>
            <source>Record mode:</source>
            <comment>CheckBox title</comment>
            <translation>Vastlegmodus:</translation>
        </message>
        <message>
            <source>Automatic, when weight stable:</source>
            <comment>tick box label</comment>
            <translation>Automatisch, bij stabiel gewicht:</translation>
        </message>
        <message>
            <source>ID optional, wait up to</source>
            <comment>label</comment>
            <translation>ID optioneel, wachten tot</translation>
        </message>
        <message>
            <source>seconds for ID</source>
            <comment>label time in seconds</comment>
            <translation>seconden op ID</translation>
        </message>
        <message>
            <source>Manual, when record key pressed</source>
            <comment>Dropdown</comment>
            <translation>Handmatig, bij druk op de vastlegtoets</translation>
        </message>
        <message>
            <source>ID optional, do not wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID optioneel, niet op ID wachten</translation>
        </message>
        <message>
            <source>ID required, wait until ID received</source>
            <comment>Dropdown</comment>
            <translation>ID vereist, wachten tot ID binnen is</translation>
        </message>
        <message>
            <source>Offspring pairing - Manually enter dam and offspring information</source>
            <comment>Dropdown</comment>
            <translation>Jongen koppelen – moeder en jongen handmatig invoeren</translation>
        </message>
        <message>
            <source>Mandatory ID required, wait for ID</source>
            <comment>Dropdown</comment>
            <translation>ID verplicht, op ID wachten</translation>
        </message>
        <message>
            <source>Liveweight</source>
            <comment>Dropdown</comment>
            <translation>Levend gewicht</translation>
        </message>
        <message>
            <source>Fleece</source>
            <comment>Dropdown</comment>
            <translation>Vacht</translation>
        </message>
        <message>
            <source>Velvet</source>
            <comment>Dropdown(Deer velvet)</comment>
            <translation>Basthoorn</translation>
        </message>
        <message>
            <source>Damp3 (Cattle)</source>
            <translation>Damp3 (runderen)</translation>
        </message>
        <message>
            <source>Damp3 (Sheep)</source>
            <translation>Damp3 (schapen)</translation>
        </message>
        <message>
            <source>Fixed Weighing Time</source>
            <translation>Vaste weegtijd</translation>
        </message>
        <message>
            <source>Averaging</source>
            <translation>Gemiddelde</translation>
        </message>
        <message>
            <source>In Motion(Banana)</source>
            <translation>In beweging (bananen)</translation>
        </message>
        <message>
            <source>Vuda4 (Cattle)</source>
            <translation>Vuda4 (runderen)</translation>
        </message>
        <message>
            <source>Vuda4 (Sheep)</source>
            <translation>Vuda4 (schapen)</translation>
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
            <translation>Uit</translation>
        </message>
        <message>
            <source>On Net</source>
            <translation>Op netto</translation>
        </message>
        <message>
            <source>On Gross</source>
            <translation>Op bruto</translation>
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
            <translation>Demping:</translation>
        </message>
        <message>
            <source>Weigh Time:</source>
            <translation>Weegtijd:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Resolutie:</translation>
        </message>
        <message>
            <source>Load Bar Type:</source>
            <translation>Type weegbalk:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Nul bij inschakelen:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Autom. nulcorrectie:</translation>
        </message>
        <message>
            <source>Reverse Weighing:</source>
            <translation>Omgekeerd wegen:</translation>
        </message>
        <message>
            <source>Set Tare:</source>
            <translation>Tarra instellen:</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nieuw</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weigh_NewField</name>
        <message>
            <source>Add Row</source>
            <translation>Rij toevoegen</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Finish</source>
            <comment>Softkey</comment>
            <translation>Voltooien</translation>
        </message>
        <message>
            <source>View history for</source>
            <translation>Historie bekijken van</translation>
        </message>
        <message>
            <source>Select which session field to view history</source>
            <translation>Kies het sessieveld waarvan u de historie wilt zien</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Van</translation>
        </message>
        <message>
            <source>Select history search type</source>
            <translation>Kies het type historiezoekopdracht</translation>
        </message>
        <message>
            <source>between</source>
            <translation>tussen</translation>
        </message>
        <message>
            <source>and</source>
            <translation>en</translation>
        </message>
        <message>
            <source>Which history view will "%1" show?</source>
            <translation>Welke historie toont "%1"?</translation>
        </message>
        <message>
            <source>Animals last "%1" record</source>
            <translation>Laatste "%1"-record van het dier</translation>
        </message>
        <message>
            <source>From a selected session</source>
            <translation>Uit een gekozen sessie</translation>
        </message>
        <message>
            <source>Latest record in a date range</source>
            <translation>Laatste record in een periode</translation>
        </message>
        <message>
            <source>Animal Field </source>
            <comment>Label</comment>
            <translation>Dierveld </translation>
        </message>
        <message>
            <source>Weighing Field </source>
            <comment>Label</comment>
            <translation>Weegveld </translation>
        </message>
        <message>
            <source>Type to enter name</source>
            <translation>Typ een naam</translation>
        </message>
        <message>
            <source>Add optional description</source>
            <translation>Optionele beschrijving toevoegen</translation>
        </message>
        <message>
            <source>Warning! You have reached the maximum number of custom fields allowed.
Press Cancel, then delete some unused fields.</source>
            <translation>Let op! Het maximale aantal eigen velden is bereikt.
Druk op Annuleren en verwijder enkele ongebruikte velden.</translation>
        </message>
        <message>
            <source>Please type in a name</source>
            <translation>Typ een naam</translation>
        </message>
        <message>
            <source>The name is blank. Please type in a name</source>
            <translation>De naam is leeg. Typ een naam</translation>
        </message>
        <message>
            <source>"%1" already exists. Please type in another name</source>
            <translation>"%1" bestaat al. Typ een andere naam</translation>
        </message>
        <message>
            <source>I want to record and view "%1" for each animal</source>
            <translation>Ik wil "%1" voor elk dier vastleggen en bekijken</translation>
        </message>
        <message>
            <source>I want to record "%1" and keep a history for each animal.&lt;br&gt;</source>
            <translation>Ik wil "%1" vastleggen en voor elk dier een historie bijhouden.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as an animal ID.&lt;br&gt;</source>
            <translation>Ik wil "%1" als dier-ID vastleggen.&lt;br&gt;</translation>
        </message>
        <message>
            <source>I want to record "%1" as animal lifetime information.&lt;br&gt;</source>
            <translation>Ik wil "%1" als levensinformatie van het dier vastleggen.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, based on "%1"</source>
            <translation>, op basis van "%1"</translation>
        </message>
        <message>
            <source>, from the most recent record.&lt;br&gt;</source>
            <translation>, uit het meest recente record.&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from session "%1".&lt;br&gt;</source>
            <translation>, uit sessie "%1".&lt;br&gt;</translation>
        </message>
        <message>
            <source>, from the latest record between %1 and %2.&lt;br&gt;</source>
            <translation>, uit het laatste record tussen %1 en %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>een getal</translation>
        </message>
        <message>
            <source>a date</source>
            <translation>een datum</translation>
        </message>
        <message>
            <source>any text or a mix of text and numbers</source>
            <translation>willekeurige tekst of tekst en cijfers gemengd</translation>
        </message>
        <message>
            <source>selected from a list</source>
            <translation>gekozen uit een lijst</translation>
        </message>
        <message>
            <source>"%1" will be %2.&lt;br&gt;</source>
            <translation>"%1" wordt %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>"%1" will automatically be added to the weigh screen.</source>
            <translation>"%1" wordt automatisch aan het weegscherm toegevoegd.</translation>
        </message>
        <message>
            <source>"%1" already exists. The field was not made.</source>
            <translation>"%1" bestaat al. Het veld is niet gemaakt.</translation>
        </message>
        <message>
            <source>You have reached the maximum number of custom fields allowed. The field was not made.</source>
            <translation>Het maximale aantal eigen velden is bereikt. Het veld is niet gemaakt.</translation>
        </message>
        <message>
            <source>The field could not be made.</source>
            <translation>Het veld kon niet worden gemaakt.</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Stap %1 van %2</translation>
        </message>
        <message>
            <source>There are four steps, press Next to progress</source>
            <translation>Er zijn vier stappen, druk op Volgende om verder te gaan</translation>
        </message>
        <message>
            <source>Enter a name for the new information</source>
            <translation>Voer een naam in voor de nieuwe informatie</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Naam:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschrijving:</translation>
        </message>
        <message>
            <source>Yes, please keep a history for each animal</source>
            <translation>Ja, voor elk dier een historie bijhouden</translation>
        </message>
        <message>
            <source>No, this is animal lifetime information</source>
            <translation>Nee, dit is levensinformatie van het dier</translation>
        </message>
        <message>
            <source>History view of previous session information</source>
            <translation>Historie van eerdere sessie-informatie</translation>
        </message>
        <message>
            <source>A number</source>
            <translation>Een getal</translation>
        </message>
        <message>
            <source>A date</source>
            <translation>Een datum</translation>
        </message>
        <message>
            <source>Animal ID tag (for the animal - not sire, dam or progeny)</source>
            <translation>ID-oormerk van het dier (van het dier zelf – niet vader, moeder of nakomelingen)</translation>
        </message>
        <message>
            <source>Any text or a mix of text and numbers</source>
            <translation>Willekeurige tekst of tekst en cijfers gemengd</translation>
        </message>
        <message>
            <source>Selected from a list</source>
            <translation>Gekozen uit een lijst</translation>
        </message>
        <message>
            <source>Press finish to confirm</source>
            <translation>Druk op Voltooien om te bevestigen</translation>
        </message>
        <message>
            <source>Will "%1" typically change?</source>
            <translation>Verandert "%1" meestal?</translation>
        </message>
        <message>
            <source>Will "%1" always be?</source>
            <translation>Zal "%1" altijd zijn?</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing</name>
        <message>
            <source>Vuda4 Adv</source>
            <comment>Softkey</comment>
            <translation>Vuda4 gev.</translation>
        </message>
        <message>
            <source>Settings &gt; Weighing</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Wegen</translation>
        </message>
        <message>
            <source>Settings &gt; Service Info &gt; Advanced Settings &gt; Vuda4 Advanced</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; Geavanceerde instellingen &gt; Vuda4 geavanceerd</translation>
        </message>
        <message>
            <source>Span Cal</source>
            <translation>Kalibreren</translation>
        </message>
    </context>
    <context>
        <name>Settings_Weighing_ShowHide</name>
        <message>
            <source>New</source>
            <comment>Softkey</comment>
            <translation>Nieuw</translation>
        </message>
        <message>
            <source>Modify</source>
            <comment>SoftKey</comment>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>SoftKey</comment>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Show</source>
            <comment>SoftKey</comment>
            <translation>Tonen</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>SoftKey</comment>
            <translation>Verbergen</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Tonen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Wijzigen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
    </context>
    <context>
        <name>Settings_WeightsAndMeasures</name>
        <message>
            <source>Settings &gt; Service Info &gt; Weights and Measures Settings</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Service-info &gt; IJkinstellingen</translation>
        </message>
        <message>
            <source>Calibrations:</source>
            <comment>Label</comment>
            <translation>Kalibraties:</translation>
        </message>
        <message>
            <source>Configurations:</source>
            <comment>Label</comment>
            <translation>Configuraties:</translation>
        </message>
        <message>
            <source>Warning:</source>
            <comment>Label</comment>
            <translation>Waarschuwing:</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection configuration event counter.</source>
            <comment>Warning message</comment>
            <translation>Dit verhoogt de ijkteller voor configuratiegebeurtenissen.</translation>
        </message>
        <message>
            <source>Do you want to continue?</source>
            <comment>Warning message</comment>
            <translation>Wilt u doorgaan?</translation>
        </message>
        <message>
            <source>This will increment the Weights and Measures inspection calibration event counter.</source>
            <comment>Warning message</comment>
            <translation>Dit verhoogt de ijkteller voor kalibratiegebeurtenissen.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>OIML III</source>
            <translation>OIML III</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>The Weights and Measures settings could not be saved.</source>
            <comment>Error message</comment>
            <translation>De ijkinstellingen konden niet worden opgeslagen.</translation>
        </message>
        <message>
            <source>Load is outside the power up zero limit.</source>
            <comment>Warning Message</comment>
            <translation>De last valt buiten de nulgrens bij inschakelen.</translation>
        </message>
        <message>
            <source>Load too large to zero.</source>
            <comment>Warning Message</comment>
            <translation>Last te groot om op nul te zetten.</translation>
        </message>
        <message>
            <source>Cannot zero beyond 2% zero limit.</source>
            <comment>Warning Message</comment>
            <translation>Kan niet op nul zetten buiten de grens van 2 %.</translation>
        </message>
        <message>
            <source>The Weights and Measures record is damaged: the trade mode is unknown until it is set again.</source>
            <comment>Error message</comment>
            <translation>Het ijkrecord is beschadigd: de ijkmodus is onbekend totdat deze opnieuw wordt ingesteld.</translation>
        </message>
        <message>
            <source>Weights and Measures:</source>
            <translation>IJkwezen:</translation>
        </message>
        <message>
            <source>Auto Zero Track:</source>
            <translation>Autom. nulcorrectie:</translation>
        </message>
        <message>
            <source>Power Up Zero:</source>
            <translation>Nul bij inschakelen:</translation>
        </message>
        <message>
            <source>High Resolution Mode:</source>
            <translation>Hoge-resolutiemodus:</translation>
        </message>
        <message>
            <source>Weighing settings kept: trade mode</source>
            <comment>Error message</comment>
            <translation>Weeginstellingen behouden: handelsmodus</translation>
        </message>
        <message>
            <source>Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.</source>
            <comment>Error message</comment>
            <translation>Fabrieksinstellingen kunnen niet worden hersteld zolang een ijkmodus is ingesteld: de kalibratie blijft.</translation>
        </message>
        <message>
            <source>Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.</source>
            <comment>Error message</comment>
            <translation>De demonstratiemodus kan niet worden gestart zolang een ijkmodus is ingesteld: de gegevens blijven.</translation>
        </message>
        <message>
            <source>The first-time setup cannot be opened again while a Weights and Measures mode is set.</source>
            <comment>Error message</comment>
            <translation>De eerste installatie kan niet opnieuw worden geopend zolang een ijkmodus is ingesteld.</translation>
        </message>
        <message>
            <source>Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.</source>
            <comment>Error message</comment>
            <translation>Handelsregels niet van kracht: de weegcel is niet bereik-gekalibreerd. Kalibreer hem vóór handelsgebruik.</translation>
        </message>
    </context>
    <context>
        <name>Shutdown_Confirmation</name>
        <message>
            <source>Shutdown</source>
            <comment>Label</comment>
            <translation>Uitschakelen</translation>
        </message>
        <message>
            <source>Completely power down the indicator.</source>
            <comment>Label</comment>
            <translation>De indicator volledig uitschakelen.</translation>
        </message>
        <message>
            <source>Tip: Unplug the external power connector first, otherwise the indicator will restart.</source>
            <comment>Label</comment>
            <translation>Tip: koppel eerst de externe voeding los, anders start de indicator opnieuw.</translation>
        </message>
        <message>
            <source>Yes, I want to shutdown.</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil uitschakelen.</translation>
        </message>
    </context>
    <context>
        <name>Treatment</name>
        <message>
            <source>%1 Batch Expiry Date</source>
            <translation>%1 vervaldatum batch</translation>
        </message>
        <message>
            <source>%1 Dosage</source>
            <translation>%1 dosering</translation>
        </message>
        <message>
            <source>%1 Batch</source>
            <translation>%1 batch</translation>
        </message>
        <message>
            <source>%1 WHP Date</source>
            <translation>%1 WHP-datum</translation>
        </message>
        <message>
            <source>%1 ESI Date</source>
            <translation>%1 ESI-datum</translation>
        </message>
        <message>
            <source>New Treatment %1</source>
            <translation>Nieuwe behandeling %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Hernoemen</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be saved.</source>
            <comment>Warning</comment>
            <translation>De behandeling "%1" kon niet worden opgeslagen.</translation>
        </message>
        <message>
            <source>Please enter a new name for the treatment "%1". Any existing applications of the treatment will also be changed</source>
            <translation>Voer een nieuwe naam in voor de behandeling "%1". Bestaande toedieningen van de behandeling worden ook gewijzigd</translation>
        </message>
        <message>
            <source>Name:</source>
            <comment>Label</comment>
            <translation>Naam:</translation>
        </message>
        <message>
            <source>Enter a new treatment name</source>
            <comment>Bubble text</comment>
            <translation>Voer een nieuwe behandelingsnaam in</translation>
        </message>
        <message>
            <source>The treatment must have a name.</source>
            <translation>De behandeling moet een naam hebben.</translation>
        </message>
        <message>
            <source>Warning, renaming "%1" will affect the %2 administrations where "%1" has already been applied.</source>
            <translation>Let op: hernoemen van "%1" raakt de %2 toedieningen waarbij "%1" al is gegeven.</translation>
        </message>
        <message>
            <source>The treatment "%1" already exists, please use another name.</source>
            <translation>De behandeling "%1" bestaat al, gebruik een andere naam.</translation>
        </message>
        <message>
            <source>The treatment "%1" could not be deleted.</source>
            <comment>Warning</comment>
            <translation>De behandeling "%1" kon niet worden verwijderd.</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <comment>Label</comment>
            <translation>"%1" verwijderen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete "%1" from the weigh scale?</source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u "%1" van de weegschaal wilt verwijderen?</translation>
        </message>
        <message>
            <source>Yes, I want to delete "%1".</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil "%1" verwijderen.</translation>
        </message>
        <message>
            <source>Remove applied treatment</source>
            <translation>Gegeven behandeling verwijderen</translation>
        </message>
        <message>
            <source>The application of "%1" could not be removed.</source>
            <comment>Warning</comment>
            <translation>De toediening van "%1" kon niet worden verwijderd.</translation>
        </message>
        <message>
            <source>Remove "%1" from animal</source>
            <comment>Label</comment>
            <translation>"%1" van het dier verwijderen</translation>
        </message>
        <message>
            <source>Remove "%1" from "%2"</source>
            <comment>Label</comment>
            <translation>"%1" van "%2" verwijderen</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" on the current row in session "%3"?</source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u de toediening van "%1" uit de huidige rij van sessie "%3" wilt verwijderen?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove the application of "%1" from "%2" in session "%3"?</source>
            <comment>Label</comment>
            <translation>Weet u zeker dat u de toediening van "%1" bij "%2" in sessie "%3" wilt verwijderen?</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from the current row.</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil de toediening van "%1" uit de huidige rij verwijderen.</translation>
        </message>
        <message>
            <source>Yes, I want to remove the application of "%1" from "%2".</source>
            <comment>Softkey</comment>
            <translation>Ja, ik wil de toediening van "%1" bij "%2" verwijderen.</translation>
        </message>
    </context>
    <context>
        <name>USBConnected</name>
        <message>
            <source>Checking for updates...</source>
            <translation>Zoeken naar updates...</translation>
        </message>
        <message>
            <source>USB device is connected</source>
            <comment>Label</comment>
            <translation>USB-apparaat is verbonden</translation>
        </message>
        <message>
            <source>Run Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; on your PC</source>
            <comment>Label</comment>
            <translation>Start Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; op uw pc</translation>
        </message>
        <message>
            <source>You can use the Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; application on your PC to transfer information on or off your weigh scale.</source>
            <comment>Label</comment>
            <translation>Met de toepassing Korvath Quaylet&lt;sup&gt;TM&lt;/sup&gt; op uw pc zet u informatie naar of van uw weegschaal.</translation>
        </message>
        <message>
            <source>the database is on the USB disk while the PC holds it</source>
            <comment>Reason</comment>
            <translation>de database staat op de USB-schijf zolang de pc die vasthoudt</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: the unit&apos;s database changed while the PC held the disk</source>
            <comment>Error message</comment>
            <translation>De database van de USB-schijf is niet overgenomen: de database van de weegschaal is gewijzigd terwijl de pc de schijf vasthield</translation>
        </message>
        <message>
            <source>The database from the USB disk was not taken: it adds, changes or removes weight records of this trade-approved scale</source>
            <comment>Error message</comment>
            <translation>De database van de USB-schijf is niet overgenomen: die voegt gewichtsrecords van deze geijkte weegschaal toe, wijzigt of verwijdert ze</translation>
        </message>
    </context>
    <context>
        <name>Unused</name>
        <message>
            <source>Settings &gt; Settings</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Instellingen</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Zoeken</translation>
        </message>
    </context>
    <context>
        <name>WeighScreen</name>
        <message>
            <source>A document being written over the web API was cut by a power loss: %1</source>
            <comment>Popup</comment>
            <translation>Een document dat via de web-API werd geschreven, is door een stroomstoring onderbroken: %1</translation>
        </message>
        <message>
            <source>the animal list is full</source>
            <comment>Reason</comment>
            <translation>de dierenlijst is vol</translation>
        </message>
        <message>
            <source>Not recorded: %1</source>
            <comment>Popup</comment>
            <translation>Niet vastgelegd: %1</translation>
        </message>
        <message>
            <source>No load cell</source>
            <comment>Record key refused</comment>
            <translation>Geen weegcel</translation>
        </message>
        <message>
            <source>No weight</source>
            <comment>Record key refused</comment>
            <translation>Geen gewicht</translation>
        </message>
        <message>
            <source>Not ready</source>
            <comment>Record key refused</comment>
            <translation>Niet gereed</translation>
        </message>
        <message>
            <source>No animal ID</source>
            <comment>Record key refused</comment>
            <translation>Geen dier-ID</translation>
        </message>
        <message>
            <source>Already recorded</source>
            <comment>Record key refused</comment>
            <translation>Al vastgelegd</translation>
        </message>
        <message>
            <source>screen changing</source>
            <comment>Record key refused</comment>
            <translation>schermwissel</translation>
        </message>
        <message>
            <source>the animal changed after the key was pressed</source>
            <comment>Record key refused</comment>
            <translation>het dier is gewisseld na het indrukken van de toets</translation>
        </message>
        <message>
            <source>No draft direction</source>
            <comment>Record key refused</comment>
            <translation>Geen selectierichting</translation>
        </message>
        <message>
            <source>Drafting in progress</source>
            <comment>Record key refused</comment>
            <translation>Selectie bezig</translation>
        </message>
        <message>
            <source>Unset Dam</source>
            <translation>Moeder loslaten</translation>
        </message>
        <message>
            <source>Pause Weighing</source>
            <comment>Softkey</comment>
            <translation>Wegen pauzeren</translation>
        </message>
        <message>
            <source>Unpause Weighing</source>
            <comment>Softkey</comment>
            <translation>Wegen hervatten</translation>
        </message>
        <message>
            <source>Reweigh</source>
            <comment>Softkey</comment>
            <translation>Herwegen</translation>
        </message>
        <message>
            <source>Set As Dam</source>
            <translation>Als moeder instellen</translation>
        </message>
        <message>
            <source>In withholding period until %1</source>
            <translation>In wachttermijn tot %1</translation>
        </message>
        <message>
            <source>days</source>
            <comment>as a unit for the Days To Target Weight feature</comment>
            <translation>dagen</translation>
        </message>
        <message>
            <source>Animal</source>
            <comment>Softkey</comment>
            <translation>Dier</translation>
        </message>
        <message>
            <source>Session</source>
            <comment>Softkey</comment>
            <translation>Sessie</translation>
        </message>
        <message>
            <source>No load bar connected</source>
            <translation>Geen weegbalk aangesloten</translation>
        </message>
        <message>
            <source>Bad cell code</source>
            <translation>Ongeldige celcode</translation>
        </message>
        <message>
            <source>Overload</source>
            <translation>Overbelasting</translation>
        </message>
        <message>
            <source>Underload</source>
            <translation>Onderbelasting</translation>
        </message>
        <message>
            <source>Zeroing</source>
            <translation>Op nul zetten</translation>
        </message>
        <message>
            <source>Taring</source>
            <translation>Tarreren</translation>
        </message>
        <message>
            <source>Weighing Paused</source>
            <comment>Message bar</comment>
            <translation>Wegen gepauzeerd</translation>
        </message>
        <message>
            <source>Weight stable</source>
            <comment>Message Bar</comment>
            <translation>Gewicht stabiel</translation>
        </message>
        <message>
            <source>Load platform</source>
            <comment>Message bar</comment>
            <translation>Platform belasten</translation>
        </message>
        <message>
            <source>Weight stable - Press record</source>
            <comment>Message Bar</comment>
            <translation>Gewicht stabiel – druk op vastleggen</translation>
        </message>
        <message>
            <source>Waiting for : </source>
            <comment>Label, AWR</comment>
            <translation>Wachten op: </translation>
        </message>
        <message>
            <source>Weight not stable</source>
            <comment>Message bar</comment>
            <translation>Gewicht niet stabiel</translation>
        </message>
        <message>
            <source>Weight recorded</source>
            <comment>Message bar</comment>
            <translation>Gewicht vastgelegd</translation>
        </message>
        <message>
            <source>Weight updated for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Gewicht bijgewerkt voor %1="%2"</translation>
        </message>
        <message>
            <source>Weight recorded for %1="%2"</source>
            <comment>Message bar</comment>
            <translation>Gewicht vastgelegd voor %1="%2"</translation>
        </message>
        <message>
            <source>Overload (press ? for help)</source>
            <translation>Overbelasting (druk op ? voor help)</translation>
        </message>
        <message>
            <source>NET</source>
            <comment>Weight line</comment>
            <translation>NETTO</translation>
        </message>
        <message>
            <source>Underload (press ? for help)</source>
            <translation>Onderbelasting (druk op ? voor help)</translation>
        </message>
        <message>
            <source>Batch</source>
            <translation>Batch</translation>
        </message>
        <message>
            <source>Expiry Date</source>
            <translation>Vervaldatum</translation>
        </message>
        <message>
            <source>Factory calibration lost</source>
            <translation>Fabriekskalibratie verloren</translation>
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
            <translation>ID/time-out</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Drafting turned off</source>
            <translation>Selectie uit</translation>
        </message>
        <message>
            <source>Draft waiting for : %1</source>
            <translation>Selectie wacht op: %1</translation>
        </message>
        <message>
            <source>Draft</source>
            <comment>Label</comment>
            <translation>Selecteren</translation>
        </message>
        <message>
            <source>TOP</source>
            <translation>BOVEN</translation>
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
            <translation>LINKSBOVEN</translation>
        </message>
        <message>
            <source>TOP RIGHT</source>
            <translation>RECHTSBOVEN</translation>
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
            <translation>Record %1 bevat een gewicht van %2, vastgelegd op een geijkte weegschaal: het kan niet worden gewijzigd of verwijderd</translation>
        </message>
        <message>
            <source>The new record of animal %1 holds a weight of %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Het nieuwe record van dier %1 bevat een gewicht van %2: een geijkte weegschaal registreert alleen wat de eigen weegcel heeft gewogen</translation>
        </message>
        <message>
            <source>A weight of %1 that the load cell did not weigh is not written to record %2: a trade-approved scale records only what its own load cell weighed</source>
            <translation>Een gewicht van %1 dat de weegcel niet heeft gewogen, wordt niet in record %2 geschreven: een geijkte weegschaal registreert alleen wat de eigen weegcel heeft gewogen</translation>
        </message>
    </context>
    <context>
        <name>WiFiLink</name>
        <message>
            <source>Wi-Fi Send Data</source>
            <comment>Screen Title</comment>
            <translation>Wi-Fi gegevens verzenden</translation>
        </message>
        <message>
            <source>Settings &gt; Connections &gt; WiFi &gt; Configure Wi-Fi network</source>
            <comment>Screen Title</comment>
            <translation>Instellingen &gt; Verbindingen &gt; Wi-Fi &gt; Wi-Fi-netwerk instellen</translation>
        </message>
        <message>
            <source>The user name or password is incorrect</source>
            <translation>De gebruikersnaam of het wachtwoord is onjuist</translation>
        </message>
        <message>
            <source>Pellucar Livestock Migration</source>
            <translation>Migratie Pellucar Livestock</translation>
        </message>
        <message>
            <source>Pellucar Livestock has migrated to a new platform. As a result old
Pellucar Livestock (Farlo) accounts are deprecated. If you would like to
create an account on the new platform and migrate your data, download the
mobile app "Pellucar Pro" from the app store.</source>
            <translation>Pellucar Livestock is overgestapt op een nieuw platform. Daardoor worden oude
accounts van Pellucar Livestock (Farlo) niet meer ondersteund. Wilt u
een account op het nieuwe platform maken en uw gegevens overzetten, download dan de
mobiele app "Pellucar Pro" uit de appwinkel.</translation>
        </message>
        <message>
            <source>Service Details</source>
            <translation>Dienstgegevens</translation>
        </message>
        <message>
            <source>Enter your account details:&lt;br&gt;
If you do not have an account go to: &lt;b&gt;%1&lt;/b&gt;, or create and account using the Pellucar Pro app.</source>
            <translation>Voer uw accountgegevens in:&lt;br&gt;
Heeft u geen account, ga dan naar: &lt;b&gt;%1&lt;/b&gt;, of maak er een met de app Pellucar Pro.</translation>
        </message>
        <message>
            <source>Authenticate URL</source>
            <translation>Authenticatie-URL</translation>
        </message>
        <message>
            <source>Authenticate User URL</source>
            <translation>Gebruikersauthenticatie-URL</translation>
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
            <translation>Authenticatie-URL:</translation>
        </message>
        <message>
            <source>Upload URL:</source>
            <translation>Upload-URL:</translation>
        </message>
        <message>
            <source>Farm Name</source>
            <translation>Bedrijfsnaam</translation>
        </message>
        <message>
            <source>Farm Name:</source>
            <translation>Bedrijfsnaam:</translation>
        </message>
        <message>
            <source>Account Name</source>
            <translation>Accountnaam</translation>
        </message>
        <message>
            <source>Username:</source>
            <translation>Gebruikersnaam:</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Wachtwoord:</translation>
        </message>
        <message>
            <source>Session Files</source>
            <translation>Sessiebestanden</translation>
        </message>
        <message>
            <source>Farm name:</source>
            <translation>Bedrijfsnaam:</translation>
        </message>
        <message>
            <source>Uploading Session</source>
            <translation>Sessie wordt geüpload</translation>
        </message>
        <message>
            <source>Finalising Upload...</source>
            <translation>Upload wordt afgerond...</translation>
        </message>
        <message>
            <source>This can take a few moments, sorry for the delay.</source>
            <translation>Dit kan even duren, excuses voor het wachten.</translation>
        </message>
        <message>
            <source>Transferring %1 session to %2</source>
            <translation>%1 sessie wordt overgezet naar %2</translation>
        </message>
        <message>
            <source>Transferring %1 sessions to %2</source>
            <translation>%1 sessies worden overgezet naar %2</translation>
        </message>
        <message>
            <source>Uploading "%1"</source>
            <translation>"%1" wordt geüpload</translation>
        </message>
        <message>
            <source>Upload of %1 finished</source>
            <translation>Upload van %1 klaar</translation>
        </message>
        <message>
            <source>Account validating</source>
            <translation>Account wordt gecontroleerd</translation>
        </message>
        <message>
            <source>Turning on Wi-Fi...</source>
            <translation>Wi-Fi wordt ingeschakeld...</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-mailadres</translation>
        </message>
        <message>
            <source>%1 password</source>
            <translation>%1-wachtwoord</translation>
        </message>
        <message>
            <source>your account name</source>
            <translation>uw accountnaam</translation>
        </message>
        <message>
            <source>your account password</source>
            <translation>uw accountwachtwoord</translation>
        </message>
        <message>
            <source>Your</source>
            <translation>Uw</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account "%2"</source>
            <translation>Kies sessiebestanden om naar %1-account "%2" te sturen</translation>
        </message>
        <message>
            <source>Select session files to send to %1 account</source>
            <translation>Kies sessiebestanden om naar %1-account te sturen</translation>
        </message>
        <message>
            <source>Scanning for Wi-Fi networks...</source>
            <translation>Zoeken naar Wi-Fi-netwerken...</translation>
        </message>
        <message>
            <source>Attempting to connect to %1</source>
            <translation>Poging tot verbinden met %1</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbonden</translation>
        </message>
        <message>
            <source>Connected to "%1"</source>
            <translation>Verbonden met "%1"</translation>
        </message>
        <message>
            <source>Disconnected from "%1"</source>
            <translation>Verbinding met "%1" verbroken</translation>
        </message>
        <message>
            <source>Unable to connect your configured networks, either move in range or check your settings</source>
            <translation>Kan niet verbinden met uw ingestelde netwerken; kom binnen bereik of controleer uw instellingen</translation>
        </message>
        <message>
            <source>Cannot connect to %1 as there is no Internet access on the Wi-Fi you have connected to. Try connecting to a different Wi-Fi network.</source>
            <translation>Kan niet verbinden met %1 omdat het verbonden Wi-Fi-netwerk geen internettoegang heeft. Probeer een ander Wi-Fi-netwerk.</translation>
        </message>
        <message>
            <source>Validating %1 account details</source>
            <translation>Accountgegevens van %1 worden gecontroleerd</translation>
        </message>
        <message>
            <source>Account validated</source>
            <translation>Account bevestigd</translation>
        </message>
        <message>
            <source>Account invalid</source>
            <translation>Account ongeldig</translation>
        </message>
        <message>
            <source>Send to %1</source>
            <translation>Naar %1 sturen</translation>
        </message>
        <message>
            <source>Upload Summary</source>
            <translation>Uploadoverzicht</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Stap %1 van %2</translation>
        </message>
        <message>
            <source>Wi-Fi Setup</source>
            <translation>Wi-Fi instellen</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles kiezen</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Niets kiezen</translation>
        </message>
        <message>
            <source>%1
Account</source>
            <translation>%1
Account</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessies</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Verzenden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>No sessions selected for upload</source>
            <translation>Geen sessies gekozen om te uploaden</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded</source>
            <translation>%1 sessie(s) geüpload</translation>
        </message>
        <message>
            <source>%1 session(s) uploaded to "%2"</source>
            <translation>%1 sessie(s) geüpload naar "%2"</translation>
        </message>
        <message>
            <source>%1 session(s) partially uploaded</source>
            <translation>%1 sessie(s) deels geüpload</translation>
        </message>
        <message>
            <source>%1 session(s) failed to upload</source>
            <translation>%1 sessie(s) niet geüpload</translation>
        </message>
        <message>
            <source>Tick sessions to retry</source>
            <translation>Vink sessies aan om opnieuw te proberen</translation>
        </message>
        <message>
            <source>Session</source>
            <translation>Sessie</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Reden</translation>
        </message>
        <message>
            <source>Starting up</source>
            <translation>Opstarten</translation>
        </message>
        <message>
            <source>Status: %1</source>
            <translation>Status: %1</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Niet verbonden</translation>
        </message>
        <message>
            <source>WiFi SSID: </source>
            <translation>Wi-Fi-SSID: </translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <translation>Verbonden met %1</translation>
        </message>
        <message>
            <source>Wi-Fi SSID: </source>
            <translation>Wi-Fi-SSID: </translation>
        </message>
        <message>
            <source>Connect to a Smartphone</source>
            <translation>Verbinden met een smartphone</translation>
        </message>
        <message>
            <source>Use Pellucar Pro app to transfer information</source>
            <translation>Gebruik de app Pellucar Pro om informatie over te zetten</translation>
        </message>
        <message>
            <source>Send to Pellucar Livestock</source>
            <translation>Naar Pellucar Livestock sturen</translation>
        </message>
        <message>
            <source>Upload sessions to Pellucar Livestock using a Wi-Fi connection</source>
            <translation>Sessies via Wi-Fi uploaden naar Pellucar Livestock</translation>
        </message>
        <message>
            <source>Send to LIC</source>
            <translation>Naar LIC sturen</translation>
        </message>
        <message>
            <source>Upload sessions to LIC using a Wi-Fi connection</source>
            <translation>Sessies via Wi-Fi uploaden naar LIC</translation>
        </message>
        <message>
            <source>Send to Custom</source>
            <translation>Naar eigen server sturen</translation>
        </message>
        <message>
            <source>Upload sessions to custom server using a Wi-Fi connection</source>
            <translation>Sessies via Wi-Fi uploaden naar een eigen server</translation>
        </message>
        <message>
            <source>Cancel and return to home screen</source>
            <translation>Annuleren en terug naar start</translation>
        </message>
    </context>
    <context>
        <name>kvSplashScreen</name>
        <message>
            <source>Updating session %1 of %2</source>
            <translation>Sessie %1 van %2 bijwerken</translation>
        </message>
    </context>
    <context>
        <name>AnimalScreen</name>
        <message>
            <source>Summary</source>
            <translation>Overzicht</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historie</translation>
        </message>
        <message>
            <source>Lifetime</source>
            <translation>Levensloop</translation>
        </message>
        <message>
            <source>All Animals</source>
            <translation>Dierenlijst</translation>
        </message>
    </context>
    <context>
        <name>Storage</name>
        <message>
            <source>the settings could not be saved</source>
            <comment>Reason</comment>
            <translation>de instellingen konden niet worden opgeslagen</translation>
        </message>
        <message>
            <source>the storage is full</source>
            <comment>Reason</comment>
            <translation>het geheugen is vol</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <comment>Reason</comment>
            <translation>de database heeft de wijziging geweigerd</translation>
        </message>
        <message>
            <source>the database refused the change (%1)</source>
            <comment>Reason</comment>
            <translation>de database heeft de wijziging geweigerd (%1)</translation>
        </message>
        <message>
            <source>Storage almost full: %1 MB left</source>
            <comment>Message bar</comment>
            <translation>Geheugen bijna vol: nog %1 MB vrij</translation>
        </message>
    </context>
</TS>
