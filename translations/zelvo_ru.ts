<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Zelvo</name>
    <message numerus="yes">
        <source>%1 секунд</source>
        <translation>
            <numerusform>%1 секунда</numerusform>
            <numerusform>%1 секунды</numerusform>
            <numerusform>%1 секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 очков</source>
        <translation>
            <numerusform>%1 очко</numerusform>
            <numerusform>%1 очка</numerusform>
            <numerusform>%1 очков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 часов</source>
        <translation>
            <numerusform>%1 час</numerusform>
            <numerusform>%1 часа</numerusform>
            <numerusform>%1 часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 минут</source>
        <translation>
            <numerusform>%1 минута</numerusform>
            <numerusform>%1 минуты</numerusform>
            <numerusform>%1 минут</numerusform>
        </translation>
    </message>
</context>
</TS>
