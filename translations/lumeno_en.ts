<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>DialogCzyPowtorz</name>
    <message>
        <source>Powtarzaj odświeżanie statusu</source>
        <translation>Repeat status refresh</translation>
    </message>
    <message>
        <source>Powtarzaj odświeżanie satusu</source>
        <translation>Repeat status refresh</translation>
    </message>
</context>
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
    <name>DialogReset</name>
    <message>
        <source>Resetuj KVT-8000</source>
        <translation>Reset KVT-8000</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
    <name>DialogWeryfikacja</name>
    <message>
        <source>Aktualizacja programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weryfikacja...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd! (connect status: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd! (download status: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostępna wersja </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy na pewno chcesz zainstalować nową wersję?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogZajety</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Czekaj...</source>
        <translation>Wait...</translation>
    </message>
    <message>
        <source>Test ciągłości linii [L-,P-]</source>
        <translation>Line continuity test [L-,P-]</translation>
    </message>
    <message>
        <source>Test ciągłości linii [L+,P+]</source>
        <translation>Line continuity test [L+,P+]</translation>
    </message>
    <message>
        <source>Test doziemenia [L-,P-]</source>
        <translation>Earth fault test [L-,P-]</translation>
    </message>
    <message>
        <source>Test doziemenia [L+,P+]</source>
        <translation>Earth fault test [L+,P+]</translation>
    </message>
    <message>
        <source>Test pętli</source>
        <translation>Loop test</translation>
    </message>
    <message>
        <source>Pomiar prądu i napięcia</source>
        <translation>Current and voltage measurement</translation>
    </message>
    <message>
        <source>Autokonfiguracja linii</source>
        <translation>Line autoconfiguration</translation>
    </message>
    <message>
        <source>Lokalizacja izolującego elementu</source>
        <translation>Locating the isolating element</translation>
    </message>
    <message>
        <source>Lokalizacja zakłócającego elementu</source>
        <translation>Locating the disturbing element</translation>
    </message>
    <message>
        <source>Pomiar rezystancji linii</source>
        <translation>Line resistance measurement</translation>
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
    <name>MainWindow</name>
    <message>
        <source>KORVO.tester</source>
        <translation>KORVO.tester</translation>
    </message>
    <message>
        <source>Korvo</source>
        <translation>Korvo</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>KVT-8000</source>
        <translation>KVT-8000</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Otwórz sesje </source>
        <translation>Open session </translation>
    </message>
    <message>
        <source>Zapisz sesje</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>Zapisz elementy (*.kvt)</source>
        <translation>Save elements (*.kvt)</translation>
    </message>
    <message>
        <source>Zapisz elementy (*.txt)</source>
        <translation>Save elements (*.txt)</translation>
    </message>
    <message>
        <source>Restart programu</source>
        <translation>Restart program</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Wybór języka</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Dodaj moduł</source>
        <translation>Add module</translation>
    </message>
    <message>
        <source>Dodaj funkcje</source>
        <translation>Add function</translation>
    </message>
    <message>
        <source>Powtarzaj odświeżanie statusu</source>
        <translation>Repeat status refresh</translation>
    </message>
    <message>
        <source>Resetuj KVT-8000</source>
        <translation>Reset KVT-8000</translation>
    </message>
    <message>
        <source>Konfiguracja linii</source>
        <translation>Line configuration</translation>
    </message>
    <message>
        <source>Konfiguracja elementów</source>
        <translation>Element configuration</translation>
    </message>
    <message>
        <source>Testy linii</source>
        <translation>Line tests</translation>
    </message>
    <message>
        <source>Testy elementu</source>
        <translation>Element tests</translation>
    </message>
    <message>
        <source>Test zasięgu RAV-a</source>
        <translation>RAV range test</translation>
    </message>
    <message>
        <source>Test sygnalizatorów</source>
        <translation>Sounder test</translation>
    </message>
    <message>
        <source>Funkcja wysłana</source>
        <translation>Sent functions</translation>
    </message>
    <message>
        <source>Funkcja odebrana</source>
        <translation>Received functions</translation>
    </message>
    <message>
        <source>Funkcja auto własne</source>
        <translation>Automatic own frames</translation>
    </message>
    <message>
        <source>Funkcja auto odpowiedź</source>
        <translation>Automatic answers</translation>
    </message>
    <message>
        <source>Funkcja ręczna</source>
        <translation>Manual function</translation>
    </message>
    <message>
        <source>Włącz nasłuch</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Okno zapisów</source>
        <translation>Saved files</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source>Error brak danych: %1 </source>
        <translation>Error no data: %1 </translation>
    </message>
    <message>
        <source>Error FlagaOdebrane, ilość: %1 </source>
        <translation>Error FlagaOdebrane, count: %1 </translation>
    </message>
    <message>
        <source>Error nr %1, ilość: %2, ileRamka: %3 </source>
        <translation>Error no %1, count: %2, bytes: %3 </translation>
    </message>
    <message>
        <source>Error ramka za długa: %1 B, ilość: %2 </source>
        <translation>Error frame too long: %1 B, count: %2 </translation>
    </message>
    <message>
        <source>Error port %1: %2 </source>
        <translation>Error port %1: %2 </translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>KORVO.Tester v %1.%2.%3.%4</source>
        <translation>KORVO.Tester v %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>project file</source>
        <translation>project file</translation>
    </message>
    <message>
        <source>configuration file</source>
        <translation>configuration file</translation>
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
<context>
    <name>QDialog</name>
    <message>
        <source>Pomoc aplikacji KORVO.tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przejdź do poprzedniej strony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przejdź do następnej strony</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetAutoOdpowiedz</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FUNKCJE AUTO ODPOWIEDŹ</source>
        <translation>AUTOMATIC ANSWERS</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>WidgetAutoWlasne</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FUNKCJE AUTO RAMKI</source>
        <translation>AUTOMATIC FRAMES</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>WidgetAutokonfiguracja</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>KONFIGURACJA ELEMENTÓW</source>
        <translation>ELEMENT CONFIGURATION</translation>
    </message>
</context>
<context>
    <name>WidgetFunkcja</name>
    <message>
        <source>FUNKCJA RĘCZNA</source>
        <translation>MANUAL FUNCTION</translation>
    </message>
</context>
<context>
    <name>WidgetKonfig</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>KOMUNIKATY TESTERA</source>
        <translation>TESTER MESSAGES</translation>
    </message>
    <message>
        <source>FUNKCJE POWTARZANIE</source>
        <translation>REPEATED FUNCTIONS</translation>
    </message>
    <message>
        <source>BŁĘDY</source>
        <translation>ERRORS</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>WidgetLinia</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>LINIA DOZOROWA</source>
        <translation>DETECTION LINE</translation>
    </message>
</context>
<context>
    <name>WidgetModulFunkcja</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>WidgetOdpowiedz</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FUNKCJE ODEBRANE</source>
        <translation>RECEIVED FUNCTIONS</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>WidgetOdpytaj</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FUNKCJE WYSŁANE</source>
        <translation>SENT FUNCTIONS</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>WidgetPlikOtworz</name>
    <message>
        <source>OKNO ZAPISANYCH PLIKÓW</source>
        <translation>SAVED FILES</translation>
    </message>
</context>
<context>
    <name>WidgetPlikZapis</name>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
    </message>
</context>
<context>
    <name>WidgetStatus</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>KONFIGURACJA LINII</source>
        <translation>LINE CONFIGURATION</translation>
    </message>
</context>
<context>
    <name>WidgetTesty</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TESTY LINII</source>
        <translation>LINE TESTS</translation>
    </message>
</context>
<context>
    <name>WidgetTestyAku</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TEST SYGNALIZATORÓW</source>
        <translation>SOUNDER TEST</translation>
    </message>
</context>
<context>
    <name>WidgetTestyElementu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TESTY ELEMENTU</source>
        <translation>ELEMENT TESTS</translation>
    </message>
</context>
<context>
    <name>WidgetUstawTrybp</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>USTAW TRYBP</source>
        <translation>SET TRYBP</translation>
    </message>
</context>
<context>
    <name>WidgetWlaczNasluch</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>WŁĄCZ NASŁUCH</source>
        <translation>LISTENING</translation>
    </message>
</context>
<context>
    <name>WidgetZasiegRAV</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TEST ZASIĘGU RAV-a</source>
        <translation>RAV RANGE TEST</translation>
    </message>
</context>
</TS>
