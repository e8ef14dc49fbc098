<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>kvSplashScreen</name>
    <message>
        <source>Updating session %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Popups</name>
    <message>
        <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
        <comment>Popup</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lb</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options for selected item</source>
        <comment>Placeholder Item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table options</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column options</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animal (row) options</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session (row) options</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Item</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings_WeightsAndMeasures</name>
    <message>
        <source>Off</source>
        <comment>Dropdown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OIML III</source>
        <comment>Dropdown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <comment>Dropdown</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session_Animals</name>
    <message>
        <source>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</source>
        <comment>Popup</comment>
        <translation>Weight not changed: %1 %2 is outside the scale&apos;s range, 0 to %3 %2.</translation>
    </message>
</context>
</TS>
