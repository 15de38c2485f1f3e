<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>chisloplet::CommandLine</name>
    <message>
        <source>Writes the Visual Basic function that prints a date in Russian words.
The toolkit&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE,
are accepted as well; see chisloplet(1).</source>
        <translation>Пишет функцию на Visual Basic, которая выводит дату русскими словами.
Принимаются и собственные параметры библиотеки Qt, например -platform ИМЯ, -display ДИСПЛЕЙ
и -style СТИЛЬ; см. chisloplet(1).</translation>
    </message>
    <message>
        <source>Try &apos;chisloplet --help&apos; for more information.</source>
        <translation>Подробнее: «chisloplet --help».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>no display could be opened; start it on a desktop, or set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>не удалось открыть дисплей; запустите программу в графическом сеансе или задайте DISPLAY или WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no display could be opened: %1 cannot be reached</source>
        <translation>не удалось открыть дисплей: %1 недоступен</translation>
    </message>
    <message>
        <source>the window system could not be started:</source>
        <translation>не удалось запустить оконную систему:</translation>
    </message>
</context>
</TS>
