<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>DialogDevices</name>
    <message>
        <source>Podaj port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Numer portu:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Szybkość portu:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>115 200 kB/s</source>
        <translation>115200 baud</translation>
    </message>
    <message>
        <source>Device error</source>
        <translation>Device error</translation>
    </message>
    <message>
        <source>Unable to open port.</source>
        <translation>Unable to open port.</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Program współpracujący z Vantorem KVT-8000.</source>
        <translation>Companion software for the Vantor KVT-8000 line tester.</translation>
    </message>
    <message>
        <source>Wersja programu</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Wersja testera KVT-80</source>
        <translation>KVT-80 tester version</translation>
    </message>
    <message>
        <source>Sprawdź aktualizaję</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Wersja programu %1.%2.%3.%4</source>
        <translation>Software version %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>( Brak połączenia z testerem KVT-8000 )</source>
        <translation>( No connection to the KVT-8000 tester )</translation>
    </message>
    <message>
        <source>Firmware version V%1.%2</source>
        <translation>Firmware version V%1.%2</translation>
    </message>
</context>
<context>
    <name>DialogTranslator</name>
    <message>
        <source>Wybór języka</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Wybierz język:</source>
        <translation>Choose the language:</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>english</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>DialogZajety</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czekaj...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ciągłości linii [L-,P-]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ciągłości linii [L+,P+]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test doziemenia [L-,P-]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test doziemenia [L+,P+]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test pętli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiar prądu i napięcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autokonfiguracja linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizacja izolującego elementu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizacja zakłócającego elementu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiar rezystancji linii</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneratorXML_kvt</name>
    <message>
        <source>KVT 8000. Elementy liniowe:</source>
        <translation>KVT 8000. Line elements:</translation>
    </message>
</context>
<context>
    <name>PlikiProgramu</name>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Cannot write file %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
    </message>
</context>
</TS>
