<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>TOkno</name>
    <message>
        <source>Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message numerus="yes">
        <source>%n kroku</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
</TS>
