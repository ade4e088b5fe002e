<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>Backed up %n savegame (%1) into %2</numerusform>
            <numerusform>Backed up %n savegames (%1) into %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>Removed %n archived savegame to the trash</numerusform>
            <numerusform>Removed %n archived savegames to the trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>Removed %n archived savegame for good</numerusform>
            <numerusform>Removed %n archived savegames for good</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>%n archived savegame stayed in the save folder: %1</numerusform>
            <numerusform>%n archived savegames stayed in the save folder: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n entry of %1 is not a savegame of %2 and left out</numerusform>
            <numerusform>%n entries of %1 are not a savegame of %2 and left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Dry run: %n savegame would be restored into %1; nothing was written</numerusform>
            <numerusform>Dry run: %n savegames would be restored into %1; nothing was written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>Restored %n savegame into %1</numerusform>
            <numerusform>Restored %n savegames into %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n Bytes</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>%n other entry is not a savegame of this game and is not shown</numerusform>
            <numerusform>%n other entries are not savegames of this game and are not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n entry is protected by a password and is not shown</numerusform>
            <numerusform>%n entries are protected by a password and are not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>Restored %n savegame</numerusform>
            <numerusform>Restored %n savegames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unable to restore %n savegames:</source>
        <translation>
            <numerusform>Unable to restore %n savegame:</numerusform>
            <numerusform>Unable to restore %n savegames:</numerusform>
        </translation>
    </message>
</context>
</TS>
