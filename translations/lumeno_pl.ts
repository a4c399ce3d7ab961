<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pl_PL">
<context>
    <name>DialogDevices</name>
    <message>
        <source>Podaj port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer portu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szybkość portu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115 200 kB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open port.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program współpracujący z Vantorem KVT-8000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja testera KVT-80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdź aktualizaję</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja programu %1.%2.%3.%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Brak połączenia z testerem KVT-8000 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version V%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTranslator</name>
    <message>
        <source>Wybór języka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz język:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>english</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlikiProgramu</name>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
