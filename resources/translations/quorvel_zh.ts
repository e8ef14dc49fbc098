<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>kvSplashScreen</name>
    <message>
        <source>Updating session %1 of %2</source>
        <translation>正在更新第 %1 个会话（共 %2 个）</translation>
    </message>
</context>
<context>
    <name>Popups</name>
    <message>
        <source>The database is corrupted.

Press any key to restart and revert to factory defaults.</source>
        <comment>Popup</comment>
        <translation>数据库已损坏。

按任意键重新启动并恢复出厂设置。</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>kg</source>
        <translation>千克</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>磅</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Options for selected item</source>
        <comment>Placeholder Item</comment>
        <translation>所选项目的选项</translation>
    </message>
    <message>
        <source>Table options</source>
        <comment>Header</comment>
        <translation>表格选项</translation>
    </message>
    <message>
        <source>Column options</source>
        <comment>Header</comment>
        <translation>列选项</translation>
    </message>
    <message>
        <source>Animal (row) options</source>
        <comment>Header</comment>
        <translation>动物（行）选项</translation>
    </message>
    <message>
        <source>Session (row) options</source>
        <comment>Header</comment>
        <translation>会话（行）选项</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <comment>Header</comment>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Item</comment>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>Settings_WeightsAndMeasures</name>
    <message>
        <source>Off</source>
        <comment>Dropdown</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OIML III</source>
        <comment>Dropdown</comment>
        <translation>OIML III</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Dropdown</comment>
        <translation>开启</translation>
    </message>
</context>
</TS>
