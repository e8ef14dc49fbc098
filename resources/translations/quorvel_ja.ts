<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>kvSplashScreen</name>
    <message>
        <source>Updating session %1 of %2</source>
        <translation>セッション %1 / %2 を更新中</translation>
    </message>
</context>
<context>
    <name>Popups</name>
    <message>
        <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
        <comment>Popup</comment>
        <translation>データベースが破損しています。

いずれかのキーを押すと再起動し、工場出荷時の設定に戻ります。</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options for selected item</source>
        <comment>Placeholder Item</comment>
        <translation>選択項目のオプション</translation>
    </message>
    <message>
        <source>Table options</source>
        <comment>Header</comment>
        <translation>表のオプション</translation>
    </message>
    <message>
        <source>Column options</source>
        <comment>Header</comment>
        <translation>列のオプション</translation>
    </message>
    <message>
        <source>Animal (row) options</source>
        <comment>Header</comment>
        <translation>動物（行）のオプション</translation>
    </message>
    <message>
        <source>Session (row) options</source>
        <comment>Header</comment>
        <translation>セッション（行）のオプション</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <comment>Header</comment>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Item</comment>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Settings_WeightsAndMeasures</name>
    <message>
        <source>Off</source>
        <comment>Dropdown</comment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>OIML III</source>
        <comment>Dropdown</comment>
        <translation>OIML III</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Dropdown</comment>
        <translation>オン</translation>
    </message>
</context>
</TS>
