<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>DialogCzasPowtorz</name>
    <message>
        <source>Czas powtarzania</source>
        <translation>Repeat period</translation>
    </message>
    <message>
        <source>Czas powtarzania:</source>
        <translation>Repeat period:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>DialogCzyPowtorz</name>
    <message>
        <source>Powtarzaj odświeżanie statusu</source>
        <translation>Repeat status refresh</translation>
    </message>
    <message>
        <source>Powtarzaj odświeżanie satusu</source>
        <translation>Refresh the tester status periodically</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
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
    <name>DialogDodajFunkcje</name>
    <message>
        <source>Błąd sygnalizatora</source>
        <translation>Sounder fault</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p align=&quot;center&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Sygnalizator zgłasza uszkodzenie sprzętowe !&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p align=&quot;center&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;The sounder reports a hardware fault!&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Resetuj moduł testera linii KVT-8000</source>
        <translation>Reset the KVT-8000 line tester module</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Moduł KVT-8000 resetowany...</source>
        <translation>Resetting the KVT-8000 module...</translation>
    </message>
    <message>
        <source>KVT-8000 nie potwierdził resetu.</source>
        <translation>The KVT-8000 did not confirm the reset.</translation>
    </message>
</context>
<context>
    <name>DialogTestWyjsc</name>
    <message>
        <source>Wysterowanie wyjść</source>
        <translation>Output drive</translation>
    </message>
    <message>
        <source>Wysterowanie wyjść.</source>
        <translation>Driving the outputs.</translation>
    </message>
    <message>
        <source>Błąd odczytu!</source>
        <translation>Read error!</translation>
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
    <name>DialogTrybGub7001</name>
    <message>
        <source>Tryb pracy - GUB 7001</source>
        <translation>Operating mode - GUB 7001</translation>
    </message>
    <message>
        <source>Wejście 1</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>Wejście 2</source>
        <translation>Input 2</translation>
    </message>
    <message>
        <source>Wejście 3</source>
        <translation>Input 3</translation>
    </message>
    <message>
        <source>Wejście 4</source>
        <translation>Input 4</translation>
    </message>
    <message>
        <source>Wejście 5</source>
        <translation>Input 5</translation>
    </message>
    <message>
        <source>Wejście 6</source>
        <translation>Input 6</translation>
    </message>
    <message>
        <source>Wejście 7</source>
        <translation>Input 7</translation>
    </message>
    <message>
        <source>Wejście 8</source>
        <translation>Input 8</translation>
    </message>
</context>
<context>
    <name>DialogTrybGuz7001</name>
    <message>
        <source>Tryb pracy - GUZ 7001</source>
        <translation>Operating mode - GUZ 7001</translation>
    </message>
</context>
<context>
    <name>DialogTrybPracy</name>
    <message>
        <source>Tryb pracy</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Zapisywany tryb pracy.</source>
        <translation>Writing the operating mode.</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Błąd zapisu!</source>
        <translation>Write error!</translation>
    </message>
    <message>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Zapisane!</source>
        <translation>Saved!</translation>
    </message>
</context>
<context>
    <name>DialogTrybVom7001</name>
    <message>
        <source>Tryb pracy - VOM 7001</source>
        <translation>Operating mode - VOM 7001</translation>
    </message>
    <message>
        <source>Kontrola ciągłości linii:</source>
        <translation>Line continuity check:</translation>
    </message>
    <message>
        <source>wyłączona</source>
        <translation>off</translation>
    </message>
    <message>
        <source>włączona</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Zadziałanie przekaźnika:</source>
        <translation>Relay operation:</translation>
    </message>
    <message>
        <source>2 sek</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>30 sek</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60 sek</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>90 sek</source>
        <translation>90 s</translation>
    </message>
    <message>
        <source>Sposób działania - wejście 1:</source>
        <translation>Contact type - input 1:</translation>
    </message>
    <message>
        <source>Kontrala zadziałania - wejście 1:</source>
        <translation>Operation check - input 1:</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>40 sek</source>
        <translation>40 s</translation>
    </message>
    <message>
        <source>70 sek</source>
        <translation>70 s</translation>
    </message>
    <message>
        <source>130 sek</source>
        <translation>130 s</translation>
    </message>
    <message>
        <source>Sposób działania - wejście 2:</source>
        <translation>Contact type - input 2:</translation>
    </message>
    <message>
        <source>Kontrala zadziałania - wejście 2:</source>
        <translation>Operation check - input 2:</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>DialogTrybVom8000</name>
    <message>
        <source>Tryb pracy - VOM 8000</source>
        <translation>Operating mode - VOM 8000</translation>
    </message>
    <message>
        <source>Wyjście nr </source>
        <translation>Output no. </translation>
    </message>
    <message>
        <source>Tryb wysterowania:</source>
        <translation>Output mode:</translation>
    </message>
    <message>
        <source>wyjście nieaktywne</source>
        <translation>output inactive</translation>
    </message>
    <message>
        <source>ciągły</source>
        <translation>continuous</translation>
    </message>
    <message>
        <source>impulsowy</source>
        <translation>pulse</translation>
    </message>
    <message>
        <source>cykliczny</source>
        <translation>cyclic</translation>
    </message>
    <message>
        <source>cykliczny skończony</source>
        <translation>cyclic, limited</translation>
    </message>
    <message>
        <source>Czas opóźniena włączenia:</source>
        <translation>Switch-on delay:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Czas opóźniena wyłączenia:</source>
        <translation>Switch-off delay:</translation>
    </message>
    <message>
        <source>Czas wysterowania:</source>
        <translation>Activation time:</translation>
    </message>
    <message>
        <source>Czas przerwy:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Stan bezpieczny przekaźnika</source>
        <translation>Relay safe state</translation>
    </message>
    <message>
        <source>Kontrola ciągłości</source>
        <translation>Continuity check</translation>
    </message>
    <message>
        <source>Tryb pracy:</source>
        <translation>Operating mode:</translation>
    </message>
    <message>
        <source>nieaktywne</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>kontrolne</source>
        <translation>supervisory</translation>
    </message>
    <message>
        <source>alarmowe</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>Sposób działania:</source>
        <translation>Contact type:</translation>
    </message>
    <message>
        <source>Wyjście numer %1</source>
        <translation>Output number %1</translation>
    </message>
    <message>
        <source>Wejście numer %1</source>
        <translation>Input number %1</translation>
    </message>
    <message>
        <source>Wejście HV numer %1</source>
        <translation>HV input number %1</translation>
    </message>
    <message>
        <source>Error.Brak typu.</source>
        <translation>Error. No type.</translation>
    </message>
</context>
<context>
    <name>DialogWeryfikacja</name>
    <message>
        <source>Aktualizacja programu</source>
        <translation>Program update</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Weryfikacja...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Błąd! (connect status: %1)</source>
        <translation>Error! (connect status: %1)</translation>
    </message>
    <message>
        <source>Błąd! (download status: %1)</source>
        <translation>Error! (download status: %1)</translation>
    </message>
    <message>
        <source>Dostępna wersja </source>
        <translation>Available version: </translation>
    </message>
    <message>
        <source>Czy na pewno chcesz zainstalować nową wersję?</source>
        <translation>Do you want to install the new version now?</translation>
    </message>
    <message>
        <source>plik instalatora zmienił się po pobraniu.</source>
        <translation>the installer file has changed since it was downloaded.</translation>
    </message>
    <message>
        <source>pod nazwą instalatora jest teraz inny plik.</source>
        <translation>a different file now has the installer&apos;s name.</translation>
    </message>
    <message>
        <source>folder pobierania nie jest już prywatny.</source>
        <translation>the download folder is no longer private.</translation>
    </message>
    <message>
        <source>Nie można uruchomić instalatora: %1</source>
        <translation>Cannot start the installer: %1</translation>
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
    <message>
        <source>KVT-8000</source>
        <translation>KVT-8000</translation>
    </message>
    <message>
        <source>Operacja:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Czas trwania operacji:</source>
        <translation>Operation time:</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>(niepotwierdzona)</source>
        <translation>(not confirmed)</translation>
    </message>
</context>
<context>
    <name>EksportLogu</name>
    <message>
        <source> %1.%2.%3</source>
        <translation> %1.%2.%3</translation>
    </message>
    <message>
        <source> %1  %2  %3</source>
        <translation> %1  %2  %3</translation>
    </message>
    <message>
        <source> %1:%2:%3</source>
        <translation> %1:%2:%3</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Czas: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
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
    <message>
        <source>Plik ustawień</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Plik ustawień %1 jest uszkodzony i nie został wczytany:
%2

Nie udało się go odłożyć (%3), więc program nie zapisze ustawień w jego miejsce.</source>
        <translation>The settings file %1 is damaged and was not read:
%2

It could not be set aside (%3), so the program will not write its settings in its place.</translation>
    </message>
    <message>
        <source>Plik ustawień %1 jest uszkodzony i nie został wczytany:
%2

Zachowano go jako %3. Program zaczyna od ustawień domyślnych.</source>
        <translation>The settings file %1 is damaged and was not read:
%2

It has been kept as %3. The program starts with the default settings.</translation>
    </message>
    <message>
        <source>Nie można otworzyć sesji z pliku %1:
%2</source>
        <translation>Cannot open a session from the file %1:
%2</translation>
    </message>
    <message>
        <source>Program czeka na zamknięcie otwartego okna dialogowego.</source>
        <translation>The program is waiting for the open dialog to be closed.</translation>
    </message>
    <message>
        <source>Wyłączanie tego, co program włączył na linii...</source>
        <translation>Switching off what the program switched on at the line...</translation>
    </message>
</context>
<context>
    <name>OdczytZasiegu</name>
    <message>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>ParserXML</name>
    <message>
        <source>brak elementu &lt;system&gt; w elemencie &lt;setup&gt;</source>
        <translation>no &lt;system&gt; element in the &lt;setup&gt; element</translation>
    </message>
    <message>
        <source>brak elementu &lt;setup&gt;</source>
        <translation>no &lt;setup&gt; element</translation>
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
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>the file belongs to another user and you may not write it</source>
        <translation>the file belongs to another user and you may not write it</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>the file was replaced while it was being saved</source>
        <translation>the file was replaced while it was being saved</translation>
    </message>
    <message>
        <source>the old text could not be kept aside (%1); the file was left as it was</source>
        <translation>the old text could not be kept aside (%1); the file was left as it was</translation>
    </message>
    <message>
        <source>%1; the file was put back as it was</source>
        <translation>%1; the file was put back as it was</translation>
    </message>
    <message>
        <source>%1; the old text could not be put back and the file may be incomplete</source>
        <translation>%1; the old text could not be put back and the file may be incomplete</translation>
    </message>
    <message>
        <source>%1; the old text could not be put back and is kept in %2</source>
        <translation>%1; the old text could not be put back and is kept in %2</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Plik %1 został zapisany, ale może nie przetrwać zaniku zasilania:
folderu pliku nie udało się utrwalić na dysku (%2).</source>
        <translation>The file %1 is saved, but it may not survive a power cut:
its folder could not be synced to disk (%2).</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Pomoc aplikacji KORVO.tester</source>
        <translation>KORVO.tester help</translation>
    </message>
    <message>
        <source>Przejdź do poprzedniej strony</source>
        <translation>Back to the previous page</translation>
    </message>
    <message>
        <source>Przejdź do następnej strony</source>
        <translation>Forward to the next page</translation>
    </message>
</context>
<context>
    <name>TekstPliku</name>
    <message>
        <source>Tylko do odczytu: plik jest zapisany w UTF-32, a strona nie umie go zapisać bez zmian.</source>
        <translation>Read-only: the file is written in UTF-32, which the page cannot write back unchanged.</translation>
    </message>
    <message>
        <source>Tylko do odczytu: plik ma znacznik UTF-16, ale jego bajty nie są całymi znakami UTF-16.</source>
        <translation>Read-only: the file has a UTF-16 mark, but its bytes are not whole UTF-16 characters.</translation>
    </message>
    <message>
        <source>Tylko do odczytu: plik ma bajty NUL i nie ma znacznika kodowania; to zapewne UTF-16 bez znacznika, którego strona nie umie zapisać bez zmian.</source>
        <translation>Read-only: the file has NUL bytes and no encoding mark; it is most likely UTF-16 without one, which the page cannot write back unchanged.</translation>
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
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Numery</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation>  DATA</translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation>  FRAME</translation>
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
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Numery</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation>  DATA</translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation>  FRAME</translation>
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
    <message>
        <source>Autokonfiguracja</source>
        <translation>Autoconfiguration</translation>
    </message>
    <message>
        <source>Ustaw standardowe tryby pracy elementów</source>
        <translation>Set standard element operating modes</translation>
    </message>
    <message>
        <source>Konfiguracja czujek radiowych</source>
        <translation>Radio detector configuration</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Brak autokonfiguracji. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;No autoconfiguration. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapis do pamięci nieulotnej</source>
        <translation>Write to non-volatile memory</translation>
    </message>
    <message>
        <source>Odczytaj</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Odwrócony kierunek pętli</source>
        <translation>Reversed loop direction</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Błąd: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>NUMER &gt; 21</source>
        <translation>NUMBER &gt; 21</translation>
    </message>
    <message>
        <source>NO_BLAD_AUTO</source>
        <translation>NO_BLAD_AUTO</translation>
    </message>
    <message>
        <source>Zwarcie linii.</source>
        <translation>Line short circuit.</translation>
    </message>
    <message>
        <source>Rozwarcie linii.</source>
        <translation>Line open circuit.</translation>
    </message>
    <message>
        <source>BLAD_AUTO_N_WEZEL</source>
        <translation>BLAD_AUTO_N_WEZEL</translation>
    </message>
    <message>
        <source>BLAD_AUTO_N_GALAZ</source>
        <translation>BLAD_AUTO_N_GALAZ</translation>
    </message>
    <message>
        <source>BLAD_AUTO_N_PETLA</source>
        <translation>BLAD_AUTO_N_PETLA</translation>
    </message>
    <message>
        <source>BLAD_AUTO_127</source>
        <translation>BLAD_AUTO_127</translation>
    </message>
    <message>
        <source>BLAD_AUTO_NIEZG</source>
        <translation>BLAD_AUTO_NIEZG</translation>
    </message>
    <message>
        <source>BLAD_AUTO_ZAKLOC</source>
        <translation>BLAD_AUTO_ZAKLOC</translation>
    </message>
    <message>
        <source>BLAD_AUTO_CZAS</source>
        <translation>BLAD_AUTO_CZAS</translation>
    </message>
    <message>
        <source>BLAD_AUTO_RC</source>
        <translation>BLAD_AUTO_RC</translation>
    </message>
    <message>
        <source>BLAD_AUTO_ALARM</source>
        <translation>BLAD_AUTO_ALARM</translation>
    </message>
    <message>
        <source>Zwarcie pętli.</source>
        <translation>Loop short circuit.</translation>
    </message>
    <message>
        <source>Izolator zwarć.</source>
        <translation>Short-circuit isolator.</translation>
    </message>
    <message>
        <source>Typ nieznany.</source>
        <translation>Unknown type.</translation>
    </message>
    <message>
        <source>BLAD_AUTO_NO_PETL_PO_TOPOL</source>
        <translation>BLAD_AUTO_NO_PETL_PO_TOPOL</translation>
    </message>
    <message>
        <source>BLAD_AUTO_DUBLER</source>
        <translation>BLAD_AUTO_DUBLER</translation>
    </message>
    <message>
        <source>Brak stabilizacji (powtórz po 5 min.)</source>
        <translation>No stabilisation (repeat after 5 min.)</translation>
    </message>
    <message>
        <source>ZAMIERZONE_PRZERWANIE</source>
        <translation>ZAMIERZONE_PRZERWANIE</translation>
    </message>
    <message>
        <source>BLAD_AUTO_NIE_WYL_IZOLAT</source>
        <translation>BLAD_AUTO_NIE_WYL_IZOLAT</translation>
    </message>
    <message>
        <source>BLAD_AUTO_NIE_PRZYJMUJE_KROTKI</source>
        <translation>BLAD_AUTO_NIE_PRZYJMUJE_KROTKI</translation>
    </message>
    <message>
        <source>Brak autokonfiguracji.</source>
        <translation>No autoconfiguration.</translation>
    </message>
    <message>
        <source>Trwa autokonfiguracja...</source>
        <translation>Autoconfiguration running...</translation>
    </message>
    <message>
        <source>Trwa odbiór elementych liniowych.</source>
        <translation>Receiving line elements.</translation>
    </message>
    <message>
        <source> Ilosć: %1</source>
        <translation> Count: %1</translation>
    </message>
    <message>
        <source>Autokonfiguracja pomyślna.</source>
        <translation>Autoconfiguration successful.</translation>
    </message>
    <message>
        <source>Liczba elementów: %1</source>
        <translation>Number of elements: %1</translation>
    </message>
    <message>
        <source> Nr</source>
        <translation> No.</translation>
    </message>
    <message>
        <source> O.</source>
        <translation> Br.</translation>
    </message>
    <message>
        <source>  Typ  </source>
        <translation>  Type  </translation>
    </message>
    <message>
        <source> Numer fabryczny</source>
        <translation> Factory number</translation>
    </message>
    <message>
        <source> Tryb pracy</source>
        <translation> Operating mode</translation>
    </message>
    <message>
        <source>Numer fabryczny:</source>
        <translation>Factory number:</translation>
    </message>
    <message>
        <source>Numer krótki:</source>
        <translation>Short number:</translation>
    </message>
    <message>
        <source>Typ elementu:</source>
        <translation>Element type:</translation>
    </message>
    <message>
        <source>Nie odczytano pozycji: %1.</source>
        <translation>Positions not read: %1.</translation>
    </message>
    <message>
        <source>Nie wyczyszczono pozycji: %1.</source>
        <translation>Positions not cleared: %1.</translation>
    </message>
    <message>
        <source>Nie zapisano pozycji: %1.</source>
        <translation>Positions not written: %1.</translation>
    </message>
    <message>
        <source>Autokonfiguracja przerwana.</source>
        <translation>Autoconfiguration aborted.</translation>
    </message>
    <message>
        <source>KVT-8000 nie potwierdził startu.</source>
        <translation>The KVT-8000 did not confirm the start.</translation>
    </message>
    <message>
        <source>Odczyt przerwany. Nie odczytano pozycji: %1.</source>
        <translation>Read aborted. Positions not read: %1.</translation>
    </message>
    <message>
        <source>Czyszczenie przerwane. Nie wyczyszczono pozycji: %1.</source>
        <translation>Clearing aborted. Positions not cleared: %1.</translation>
    </message>
    <message>
        <source>Zapis przerwany. Nie zapisano pozycji: %1.</source>
        <translation>Write aborted. Positions not written: %1.</translation>
    </message>
</context>
<context>
    <name>WidgetFunkcja</name>
    <message>
        <source>FUNKCJA RĘCZNA</source>
        <translation>MANUAL COMMAND</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Linia</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>KORVO 8000</source>
        <translation>KORVO 8000</translation>
    </message>
    <message>
        <source>KORVO 7000</source>
        <translation>KORVO 7000</translation>
    </message>
    <message>
        <source>PĘTLOWA</source>
        <translation>LOOP</translation>
    </message>
    <message>
        <source>PROMIENOWA</source>
        <translation>RADIAL</translation>
    </message>
    <message>
        <source>Liczba elementów</source>
        <translation>Number of elements</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Trwa autokonfiguracja</source>
        <translation>Autoconfiguration in progress</translation>
    </message>
    <message>
        <source>Ramka/Dane wysłane   </source>
        <translation>Frame/data sent</translation>
    </message>
    <message>
        <source>Ramka/Dane odebrane </source>
        <translation>Frame/data received</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Powtarzaj</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>-- </source>
        <translation>-- </translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>--- </source>
        <translation>--- </translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Linia 1</source>
        <translation>Line 1</translation>
    </message>
    <message>
        <source>Linia 2</source>
        <translation>Line 2</translation>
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
    <message>
        <source>Zapisz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>   Nazwa funkcji</source>
        <translation>   Function name</translation>
    </message>
    <message>
        <source>  Czas</source>
        <translation>  Period</translation>
    </message>
    <message>
        <source>FUNKCJE POWTARZANE</source>
        <translation>REPEATED FUNCTIONS</translation>
    </message>
    <message>
        <source>Plik: Funkcje Auto</source>
        <translation>File: Automatic functions</translation>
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
    <message>
        <source>TESTER KVT-8000</source>
        <translation>KVT-8000 TESTER</translation>
    </message>
    <message>
        <source>ELEMENTY LINIOWE</source>
        <translation>LINE ELEMENTS</translation>
    </message>
    <message>
        <source>Liczba elementów: </source>
        <translation>Number of elements: </translation>
    </message>
    <message>
        <source>Kasuj: </source>
        <translation>Clear: </translation>
    </message>
    <message>
        <source>Liczba elementów: %1</source>
        <translation>Number of elements: %1</translation>
    </message>
    <message>
        <source>Stan alarmowania:</source>
        <translation>Alarm state:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Tryb pracy:</source>
        <translation>Operating mode:</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Nieaktywny</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>V%1.%2</source>
        <translation>V%1.%2</translation>
    </message>
    <message>
        <source>Zajęty</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>Aktywny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>0x%1 </source>
        <translation>0x%1 </translation>
    </message>
    <message>
        <source>Protokół transmiji:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Typ linii:</source>
        <translation>Line type:</translation>
    </message>
    <message>
        <source>Prąd dysponowany:</source>
        <translation>Available current:</translation>
    </message>
    <message>
        <source>Kierunek pętli:</source>
        <translation>Loop direction:</translation>
    </message>
    <message>
        <source>L+:</source>
        <translation>L+:</translation>
    </message>
    <message>
        <source>LGND:</source>
        <translation>LGND:</translation>
    </message>
    <message>
        <source>P+:</source>
        <translation>P+:</translation>
    </message>
    <message>
        <source>PGND:</source>
        <translation>PGND:</translation>
    </message>
    <message>
        <source>Włącz/wyłącz:</source>
        <translation>On/off:</translation>
    </message>
    <message>
        <source>  Obciążenie:</source>
        <translation>  Load:</translation>
    </message>
    <message>
        <source>  Pojemność:</source>
        <translation>  Capacitance:</translation>
    </message>
    <message>
        <source>Doziemienie[L+,P+]:</source>
        <translation>Earth fault[L+,P+]:</translation>
    </message>
    <message>
        <source>Doziemienie[L-,P-]:</source>
        <translation>Earth fault[L-,P-]:</translation>
    </message>
    <message>
        <source>Napięcie linii:</source>
        <translation>Line voltage:</translation>
    </message>
    <message>
        <source>Stan wyjść linii:</source>
        <translation>Line outputs:</translation>
    </message>
    <message>
        <source>Stan wyjść pętli:</source>
        <translation>Loop outputs:</translation>
    </message>
    <message>
        <source>Ciągłość linii/pętli:</source>
        <translation>Line/loop continuity:</translation>
    </message>
    <message>
        <source>Załączenie pętli:</source>
        <translation>Loop switched on:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi!</source>
        <translation>No answer!</translation>
    </message>
    <message>
        <source>KORVO 7000</source>
        <translation>KORVO 7000</translation>
    </message>
    <message>
        <source>KORVO 8000</source>
        <translation>KORVO 8000</translation>
    </message>
    <message>
        <source>Promieniowa</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Pętlowa</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>50 mA</source>
        <translation>50 mA</translation>
    </message>
    <message>
        <source>20 mA</source>
        <translation>20 mA</translation>
    </message>
    <message>
        <source>Odwrócony</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>Normalny</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Od strony linii</source>
        <translation>From the line side</translation>
    </message>
    <message>
        <source>Od strony pętli</source>
        <translation>From the loop side</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>I=4mA</source>
        <translation>I=4mA</translation>
    </message>
    <message>
        <source>I=8mA</source>
        <translation>I=8mA</translation>
    </message>
    <message>
        <source>I=16mA</source>
        <translation>I=16mA</translation>
    </message>
    <message>
        <source>I=24mA</source>
        <translation>I=24mA</translation>
    </message>
    <message>
        <source>I=32mA</source>
        <translation>I=32mA</translation>
    </message>
    <message>
        <source>I=40mA</source>
        <translation>I=40mA</translation>
    </message>
    <message>
        <source>I=48mA</source>
        <translation>I=48mA</translation>
    </message>
    <message>
        <source>I=60mA</source>
        <translation>I=60mA</translation>
    </message>
    <message>
        <source>C=200uF</source>
        <translation>C=200uF</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>27 V</source>
        <translation>27 V</translation>
    </message>
    <message>
        <source>&lt; 26 V</source>
        <translation>&lt; 26 V</translation>
    </message>
    <message>
        <source>&gt; 28 V</source>
        <translation>&gt; 28 V</translation>
    </message>
    <message>
        <source>Brak napięcia</source>
        <translation>No voltage</translation>
    </message>
    <message>
        <source>Zwarcie linii</source>
        <translation>Line short circuit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zwarcie pętli</source>
        <translation>Loop short circuit</translation>
    </message>
    <message>
        <source>- </source>
        <translation>- </translation>
    </message>
    <message>
        <source>Przerwa</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Par.(RC) za wysoki</source>
        <translation>RC parameter too high</translation>
    </message>
    <message>
        <source>Auto odbiór:</source>
        <translation>Auto receive:</translation>
    </message>
    <message>
        <source>Nasłuch linii:</source>
        <translation>Line listening:</translation>
    </message>
    <message>
        <source>Nasłuch pętli:</source>
        <translation>Loop listening:</translation>
    </message>
    <message>
        <source> Nr</source>
        <translation> Nr</translation>
    </message>
    <message>
        <source> O.</source>
        <translation> O.</translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source>  Typ </source>
        <translation>  Type </translation>
    </message>
    <message>
        <source>Numer fabryczny</source>
        <translation>Factory number</translation>
    </message>
    <message>
        <source> A </source>
        <translation> A </translation>
    </message>
    <message>
        <source> U </source>
        <translation> U </translation>
    </message>
    <message>
        <source>IZ </source>
        <translation>IZ </translation>
    </message>
    <message>
        <source> S </source>
        <translation> S </translation>
    </message>
    <message>
        <source> H </source>
        <translation> H </translation>
    </message>
</context>
<context>
    <name>WidgetLogAuto</name>
    <message>
        <source>Plik: Funkcje Auto</source>
        <translation>File: Automatic functions</translation>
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
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Numery</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation>  DATA</translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation>  FRAME</translation>
    </message>
    <message>
        <source>Plik: Funkcje Odebrane</source>
        <translation>File: Received functions</translation>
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
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Numery</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation>  DATA</translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation>  FRAME</translation>
    </message>
    <message>
        <source>Plik: Funkcje Wysłane </source>
        <translation>File: Sent functions </translation>
    </message>
</context>
<context>
    <name>WidgetPlikOtworz</name>
    <message>
        <source>OKNO ZAPISANYCH PLIKÓW</source>
        <translation>SAVED FILES</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
</context>
<context>
    <name>WidgetPlikZapis</name>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>the text has characters that Windows-1250 cannot hold</source>
        <translation>the text has characters that Windows-1250 cannot hold</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="vanished">Cannot read file %1:
%2.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PLIK:</source>
        <translation>FILE:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Plik %1 został zmieniony, odkąd strona go wczytała</source>
        <translation>The file %1 has been changed since the page read it</translation>
    </message>
    <message>
        <source>Plik %1 został zastąpiony innym plikiem, odkąd strona go wczytała</source>
        <translation>The file %1 has been replaced by another file since the page read it</translation>
    </message>
    <message>
        <source>Pliku %1 już nie ma</source>
        <translation>The file %1 is no longer there</translation>
    </message>
    <message>
        <source>Nazwa %1 jest teraz dowiązaniem do %2; zapis zastąpi dowiązanie plikiem, a %2 zostanie bez zmian</source>
        <translation>The name %1 is now a link to %2; saving replaces the link with a file and leaves %2 as it is</translation>
    </message>
    <message>
        <source>Nazwa %1 prowadzi teraz do innego pliku: %2</source>
        <translation>The name %1 now leads to another file: %2</translation>
    </message>
    <message>
        <source>Pod nazwą %1 jest teraz coś, co nie jest zwykłym plikiem</source>
        <translation>The name %1 now leads to something that is not a regular file</translation>
    </message>
    <message>
        <source>Folder pliku %1 został zastąpiony innym folderem</source>
        <translation>The folder of %1 has been replaced by another folder</translation>
    </message>
    <message>
        <source>Pod nazwą %1 jest plik, którego ta strona nie wczytała</source>
        <translation>The name %1 leads to a file this page has not read</translation>
    </message>
    <message>
        <source>%1.

Zapisać mimo to tekst strony do %2?
„Nie” zostawia plik bez zmian, a stronę z edycją.</source>
        <translation>%1.

Save the page&apos;s text to %2 anyway?
&quot;No&quot; leaves the file as it is and the page as edited.</translation>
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
    <message>
        <source>Protokół:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>KORVO 8000</source>
        <translation>KORVO 8000</translation>
    </message>
    <message>
        <source>KORVO 7000</source>
        <translation>KORVO 7000</translation>
    </message>
    <message>
        <source>Typ linii</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>Typ linii:</source>
        <translation>Line type:</translation>
    </message>
    <message>
        <source>Pętlowa</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Promieniowa</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Prąd dysponowany linii</source>
        <translation>Available line current</translation>
    </message>
    <message>
        <source>Prąd dysponowany linii:</source>
        <translation>Available line current:</translation>
    </message>
    <message>
        <source>20 mA</source>
        <translation>20 mA</translation>
    </message>
    <message>
        <source>50 mA</source>
        <translation>50 mA</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>L+:</source>
        <translation>L+:</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LGND</source>
        <translation>LGND</translation>
    </message>
    <message>
        <source>LGND:</source>
        <translation>LGND:</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P+:</source>
        <translation>P+:</translation>
    </message>
    <message>
        <source>PGND</source>
        <translation>PGND</translation>
    </message>
    <message>
        <source>PGND:</source>
        <translation>PGND:</translation>
    </message>
    <message>
        <source>Obciążenie i pojemność linii</source>
        <translation>Line load and capacitance</translation>
    </message>
    <message>
        <source>Włącz/wyłącz:</source>
        <translation>Switch on:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Od strony linii</source>
        <translation>From the line end</translation>
    </message>
    <message>
        <source>Od strony pętli </source>
        <translation>From the loop end</translation>
    </message>
    <message>
        <source>Obciążenie:</source>
        <translation>Load:</translation>
    </message>
    <message>
        <source>4 mA</source>
        <translation>4 mA</translation>
    </message>
    <message>
        <source>8 mA</source>
        <translation>8 mA</translation>
    </message>
    <message>
        <source>16 mA</source>
        <translation>16 mA</translation>
    </message>
    <message>
        <source>24 mA</source>
        <translation>24 mA</translation>
    </message>
    <message>
        <source>32 mA</source>
        <translation>32 mA</translation>
    </message>
    <message>
        <source>40 mA</source>
        <translation>40 mA</translation>
    </message>
    <message>
        <source>48 mA</source>
        <translation>48 mA</translation>
    </message>
    <message>
        <source>60 mA</source>
        <translation>60 mA</translation>
    </message>
    <message>
        <source>Pojemność:</source>
        <translation>Capacitance:</translation>
    </message>
    <message>
        <source>200 uF</source>
        <translation>200 µF</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Tester nie potwierdził konfiguracji linii (rozkaz wysłany dwa razy).</source>
        <translation>The tester did not acknowledge the line configuration (command sent twice).</translation>
    </message>
    <message>
        <source>Przyciski pokazują konfigurację zgłoszoną przez tester.</source>
        <translation>The buttons show the configuration the tester reported.</translation>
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
    <message>
        <source>Tryb pracy automatycznej:</source>
        <translation>Automatic operating mode:</translation>
    </message>
    <message>
        <source>odpytywanie linii</source>
        <translation>line polling</translation>
    </message>
    <message>
        <source>brak odpytywania linii</source>
        <translation>no line polling</translation>
    </message>
    <message>
        <source>blokuj</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>Ciągłość linii [ L-, P- ]</source>
        <translation>Line continuity [ L-, P- ]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ciągłość linii [ L+, P+ ]</source>
        <translation>Line continuity [ L+, P+ ]</translation>
    </message>
    <message>
        <source>Doziemienie [ L-, P- ]</source>
        <translation>Earth fault [ L-, P- ]</translation>
    </message>
    <message>
        <source>Doziemienie [ L+, P+ ]</source>
        <translation>Earth fault [ L+, P+ ]</translation>
    </message>
    <message>
        <source>Pomiar rezystancji linii</source>
        <translation>Line resistance measurement</translation>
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
        <source>Lokalizuj izolujący element</source>
        <translation>Locate isolating element</translation>
    </message>
    <message>
        <source>Lokalizuj zakłócający element</source>
        <translation>Locate disturbing element</translation>
    </message>
    <message>
        <source>Brak testu.</source>
        <translation>No test.</translation>
    </message>
    <message>
        <source>Trwa test...</source>
        <translation>Test running...</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source> %1.%2.%3
</source>
        <translation> %1.%2.%3
</translation>
    </message>
    <message>
        <source>Czas: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source> %1:%2:%3

</source>
        <translation> %1:%2:%3

</translation>
    </message>
    <message>
        <source>Test nie został uruchomiony: KVT-8000 nie potwierdził rozkazu.</source>
        <translation>The test did not start: the KVT-8000 did not confirm the command.</translation>
    </message>
    <message>
        <source>Test przerwany.</source>
        <translation>Test aborted.</translation>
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
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Poprzedni</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Następny</source>
        <translation>Next</translation>
    </message>
    <message>
        <source> Nr</source>
        <translation> No.</translation>
    </message>
    <message>
        <source> O.</source>
        <translation> Br.</translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source>  Typ  </source>
        <translation>  Type  </translation>
    </message>
    <message>
        <source> Numer fabryczny</source>
        <translation> Factory number</translation>
    </message>
    <message>
        <source>U </source>
        <translation>F </translation>
    </message>
    <message>
        <source>US</source>
        <translation>HF</translation>
    </message>
    <message>
        <source>A </source>
        <translation>A </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Element: </source>
        <translation>Element: </translation>
    </message>
    <message>
        <source>   Nr.fabryczny: </source>
        <translation>   Factory no.: </translation>
    </message>
    <message>
        <source>  (t:</source>
        <translation>  (t:</translation>
    </message>
    <message>
        <source>s)</source>
        <translation>s)</translation>
    </message>
    <message>
        <source>Sygnalizator %1 nie potwierdził włączenia.</source>
        <translation>Sounder %1 did not confirm switching on.</translation>
    </message>
</context>
<context>
    <name>WidgetTestyElementu</name>
    <message>
        <source>%1: element nie odpowiedział na rozkaz wysłany dwa razy. Rozkaz mógł nie dotrzeć do testera.</source>
        <translation>%1: the element did not answer the command sent twice. The command may not have reached the tester.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TESTY ELEMENTU</source>
        <translation>ELEMENT TESTS</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>1 - normalna praca  </source>
        <translation>1 - normal operation  </translation>
    </message>
    <message>
        <source>2 - testowanie czujki [2s]</source>
        <translation>2 - detector test [2s]</translation>
    </message>
    <message>
        <source>3 - normalna praca  </source>
        <translation>3 - normal operation  </translation>
    </message>
    <message>
        <source>4 - testowanie czujki [2s]</source>
        <translation>4 - detector test [2s]</translation>
    </message>
    <message>
        <source>5 - normalna praca  </source>
        <translation>5 - normal operation  </translation>
    </message>
    <message>
        <source>6 - testowanie czujki [2s]</source>
        <translation>6 - detector test [2s]</translation>
    </message>
    <message>
        <source>7 - normalna praca  </source>
        <translation>7 - normal operation  </translation>
    </message>
    <message>
        <source>8 - testowanie czujki [2s]</source>
        <translation>8 - detector test [2s]</translation>
    </message>
    <message>
        <source>9 - normalna praca  </source>
        <translation>9 - normal operation  </translation>
    </message>
    <message>
        <source>10 - testowanie czujki [2s]</source>
        <translation>10 - detector test [2s]</translation>
    </message>
    <message>
        <source>11 - normalna praca  </source>
        <translation>11 - normal operation  </translation>
    </message>
    <message>
        <source>12 - testowanie czujki [2s]</source>
        <translation>12 - detector test [2s]</translation>
    </message>
    <message>
        <source>13 - normalna praca  </source>
        <translation>13 - normal operation  </translation>
    </message>
    <message>
        <source>14 - testowanie czujki [2s]</source>
        <translation>14 - detector test [2s]</translation>
    </message>
    <message>
        <source>15 - normalna praca  </source>
        <translation>15 - normal operation  </translation>
    </message>
    <message>
        <source>16 - testowanie czujki [2s]</source>
        <translation>16 - detector test [2s]</translation>
    </message>
    <message>
        <source>17 - normalna praca  </source>
        <translation>17 - normal operation  </translation>
    </message>
    <message>
        <source>18 - testowanie czujki [2s]</source>
        <translation>18 - detector test [2s]</translation>
    </message>
    <message>
        <source>19 - normalna praca  </source>
        <translation>19 - normal operation  </translation>
    </message>
    <message>
        <source>20 - testowanie czujki [2s]</source>
        <translation>20 - detector test [2s]</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> 00 00 00 00 00 00 </source>
        <translation> 00 00 00 00 00 00 </translation>
    </message>
    <message>
        <source>Stan elementu</source>
        <translation>Element status</translation>
    </message>
    <message>
        <source>Sygnalizacja akustyczna</source>
        <translation>Acoustic signalling</translation>
    </message>
    <message>
        <source>Włączenie sygnalizcji akustycznej</source>
        <translation>Acoustic signalling on</translation>
    </message>
    <message>
        <source>Wyłączenie sygnalizcji akustycznej</source>
        <translation>Acoustic signalling off</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Zalecany jest tryb pracy automatycznej:&amp;quot; brak odpytywania linii&amp;quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The recommended automatic mode is:&amp;quot; no line polling&amp;quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tryb pracy</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Konfiguruj</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Test wejść/wyjść</source>
        <translation>Input/output test</translation>
    </message>
    <message>
        <source>Zapalenie diody żółtej</source>
        <translation>Yellow LED on</translation>
    </message>
    <message>
        <source>Żółta dioda:</source>
        <translation>Yellow LED:</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Powtarzaj funkcje:</source>
        <translation>Repeat function:</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> ---</source>
        <translation> ---</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Zapalenie diody czerwonej</source>
        <translation>Red LED on</translation>
    </message>
    <message>
        <source>Czerwona dioda:</source>
        <translation>Red LED:</translation>
    </message>
    <message>
        <source>Błyskanie na przemian diodą czerwoną i żółtą</source>
        <translation>Alternate red and yellow flashing</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Element wykonuje na przemian 16 błysków diodą czerwoną i żółtą, po czym diody gasną.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Uwaga: rozkaz może być wykonany nawet po 60 sekunach. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The element flashes its red and yellow LEDs 16 times alternately, then both go out.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Note: the element may take up to 60 seconds to carry out the command. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Prealarm: </source>
        <translation>Prealarm: </translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Blokowanie przerwań alarmowych:</source>
        <translation>Alarm interrupts blocked:</translation>
    </message>
    <message>
        <source>Priorytet niski/normalny:</source>
        <translation>Priority low/normal:</translation>
    </message>
    <message>
        <source>Nakaz włączenia izolatora zwarć:</source>
        <translation>Short-circuit isolator on command:</translation>
    </message>
    <message>
        <source>Red LED:</source>
        <translation>Red LED:</translation>
    </message>
    <message>
        <source>Blokowanie sygnalizcji izolowania zwarcia:</source>
        <translation>Isolation signalling blocked:</translation>
    </message>
    <message>
        <source>Uszkodzenie sprzętowe:</source>
        <translation>Hardware fault:</translation>
    </message>
    <message>
        <source>Izolowanie zwarć:</source>
        <translation>Short-circuit isolation:</translation>
    </message>
    <message>
        <source>Uszkodzenie EEPROM-u:</source>
        <translation>EEPROM fault:</translation>
    </message>
    <message>
        <source>Stan serwisowy:</source>
        <translation>Service state:</translation>
    </message>
    <message>
        <source>Prealarm sensora dymu:</source>
        <translation>Smoke sensor prealarm:</translation>
    </message>
    <message>
        <source>Prealarm sensora temperatury:</source>
        <translation>Heat sensor prealarm:</translation>
    </message>
    <message>
        <source>Blokowanie linii bocznej:</source>
        <translation>Branch line blocked:</translation>
    </message>
    <message>
        <source>Topologia</source>
        <translation>Topology</translation>
    </message>
    <message>
        <source>Prealarm:</source>
        <translation>Prealarm:</translation>
    </message>
    <message>
        <source>WZ - stan wyjścia WZ:</source>
        <translation>WZ - WZ output state:</translation>
    </message>
    <message>
        <source>Blokowanie przerwań:</source>
        <translation>Interrupts blocked:</translation>
    </message>
    <message>
        <source>Topologia:</source>
        <translation>Topology:</translation>
    </message>
    <message>
        <source>Wysterowany halotron:</source>
        <translation>Extinguisher release driven:</translation>
    </message>
    <message>
        <source>Blokowanie wyjścia WZ:</source>
        <translation>WZ output blocked:</translation>
    </message>
    <message>
        <source>Błąd zestrojenia:</source>
        <translation>Alignment error:</translation>
    </message>
    <message>
        <source>Uszkodzenie:</source>
        <translation>Fault:</translation>
    </message>
    <message>
        <source>Uszkodzenie brak tranmisji z mikroprocesorem głównym:</source>
        <translation>Fault - no link to the main microprocessor:</translation>
    </message>
    <message>
        <source>Uszkodzenie zasilania:</source>
        <translation>Power supply fault:</translation>
    </message>
    <message>
        <source>Uszkodzenie nieprawidłowa konfiguracja:</source>
        <translation>Fault - invalid configuration:</translation>
    </message>
    <message>
        <source>Serwis/uszkodzenie sensora tlenku węgla:</source>
        <translation>CO sensor service/fault:</translation>
    </message>
    <message>
        <source>Uszkodzenie baterii:</source>
        <translation>Battery fault:</translation>
    </message>
    <message>
        <source>Uszkodzenie - wyjęcie czujki z gniazda:</source>
        <translation>Fault - detector removed from its base:</translation>
    </message>
    <message>
        <source>Uszkodzenie - brak odpowiedzi:</source>
        <translation>Fault - no answer:</translation>
    </message>
    <message>
        <source>Ostrzeżenie o słabej jakości łącza:</source>
        <translation>Poor radio link warning:</translation>
    </message>
    <message>
        <source>Procedura włączenia przekaźnika:</source>
        <translation>Relay switch-on procedure:</translation>
    </message>
    <message>
        <source>Alarm techniczny wej.2:</source>
        <translation>Technical alarm, input 2:</translation>
    </message>
    <message>
        <source>Alarm techniczny wej.1:</source>
        <translation>Technical alarm, input 1:</translation>
    </message>
    <message>
        <source>Włączony przekaźnik:</source>
        <translation>Relay on:</translation>
    </message>
    <message>
        <source>Priorytet niski/Priorytet normalny:</source>
        <translation>Priority low/Priority normal:</translation>
    </message>
    <message>
        <source>Blokowanie zadziałania przekaźnika:</source>
        <translation>Relay operation blocked:</translation>
    </message>
    <message>
        <source>Uszkodzenie ciągłości linii wyjściowej:</source>
        <translation>Output line continuity fault:</translation>
    </message>
    <message>
        <source>Uszkodzenie linii wej.2-zwarcie/przerwa:</source>
        <translation>Input 2 line fault - short/open:</translation>
    </message>
    <message>
        <source>Uszkodzenie linii wej.1-zwarcie/przerwa:</source>
        <translation>Input 1 line fault - short/open:</translation>
    </message>
    <message>
        <source>Uszkodzenie niemaskowalne wej.2:</source>
        <translation>Non-maskable fault, input 2:</translation>
    </message>
    <message>
        <source>Uszkodzenie niemaskowalne wej.1:</source>
        <translation>Non-maskable fault, input 1:</translation>
    </message>
    <message>
        <source>Przyjęcie nowego rozkazu z centrali:</source>
        <translation>New command from the panel accepted:</translation>
    </message>
    <message>
        <source>Próba naprawy położenia przekaźnika:</source>
        <translation>Relay position repair attempt:</translation>
    </message>
    <message>
        <source>Czas oczekiwania na próbę naprawy położenia przekaźnika:</source>
        <translation>Waiting for a relay position repair attempt:</translation>
    </message>
    <message>
        <source>Włączony przynajmniej jeden przekaźnik:</source>
        <translation>At least one relay on:</translation>
    </message>
    <message>
        <source>Uszkodzenie przekaźnika:</source>
        <translation>Relay fault:</translation>
    </message>
    <message>
        <source>Alarm techniczny:</source>
        <translation>Technical alarm:</translation>
    </message>
    <message>
        <source>Uszkodzenie przynajmniej jedno wejście:</source>
        <translation>Fault on at least one input:</translation>
    </message>
    <message>
        <source>Stan bezpieczny:</source>
        <translation>Safe state:</translation>
    </message>
    <message>
        <source>Lokalizacja-zgłoszenie przycisku:</source>
        <translation>Locate - button report:</translation>
    </message>
    <message>
        <source>Sygnalizacja akustyczna:</source>
        <translation>Acoustic signalling:</translation>
    </message>
    <message>
        <source>Uszkodzenie zasilania zewnętrznego:</source>
        <translation>External supply fault:</translation>
    </message>
    <message>
        <source>Blokowanie sygnlizacji akustycznej:</source>
        <translation>Acoustic signalling blocked:</translation>
    </message>
    <message>
        <source>Stan programowania sygnalizatora:</source>
        <translation>Sounder programming state:</translation>
    </message>
    <message>
        <source>Wysterowanie sygnalizcji optycznej:</source>
        <translation>Optical signalling driven:</translation>
    </message>
    <message>
        <source>Blokowanie wyjścia:</source>
        <translation>Output blocked:</translation>
    </message>
    <message>
        <source>Halotron:</source>
        <translation>Extinguisher release:</translation>
    </message>
    <message>
        <source>Alarm z wejścia zewnętrznego:</source>
        <translation>Alarm from the external input:</translation>
    </message>
    <message>
        <source>Numer fabryczny:</source>
        <translation>Factory number:</translation>
    </message>
    <message>
        <source>Numer krótki:</source>
        <translation>Short number:</translation>
    </message>
    <message>
        <source>Typ elementu:</source>
        <translation>Element type:</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source> Stan</source>
        <translation> State</translation>
    </message>
    <message>
        <source>    </source>
        <translation>    </translation>
    </message>
    <message>
        <source>Rodzaj pracy</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Uszk.</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>  Ustawienie wyjścia</source>
        <translation>  Output setting</translation>
    </message>
    <message>
        <source>Wejście %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Wejście HV %1</source>
        <translation>HV input %1</translation>
    </message>
    <message>
        <source>Wyjście %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>( OFF</source>
        <translation>( OFF</translation>
    </message>
    <message>
        <source>ON )</source>
        <translation>ON )</translation>
    </message>
    <message>
        <source>USZK.</source>
        <translation>FAULT</translation>
    </message>
    <message>
        <source>  -  </source>
        <translation>  -  </translation>
    </message>
    <message>
        <source>ON </source>
        <translation>ON </translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>  Wyłączone   </source>
        <translation>  Inactive    </translation>
    </message>
    <message>
        <source>    Ciągły    </source>
        <translation>  Continuous  </translation>
    </message>
    <message>
        <source>   Czasowy    </source>
        <translation>    Timed     </translation>
    </message>
    <message>
        <source>  Impulsowy   </source>
        <translation>    Pulsed    </translation>
    </message>
    <message>
        <source> Imp.skończony</source>
        <translation> Pulsed, count</translation>
    </message>
    <message>
        <source>      -       </source>
        <translation>      -       </translation>
    </message>
    <message>
        <source> Nieaktywne </source>
        <translation>  Inactive  </translation>
    </message>
    <message>
        <source>Alarmowe (NC)</source>
        <translation>Alarm (NC)</translation>
    </message>
    <message>
        <source>Alarmowe (NO)</source>
        <translation>Alarm (NO)</translation>
    </message>
    <message>
        <source>Kontrolne (NC)</source>
        <translation>Monitor (NC)</translation>
    </message>
    <message>
        <source>Kontrolne (NO)</source>
        <translation>Monitor (NO)</translation>
    </message>
    <message>
        <source>      NC   </source>
        <translation>      NC   </translation>
    </message>
    <message>
        <source>      NO   </source>
        <translation>      NO   </translation>
    </message>
    <message>
        <source>Nie dotyczy.</source>
        <translation>Not applicable.</translation>
    </message>
    <message>
        <source>Sensor dymu IR</source>
        <translation>IR smoke sensor</translation>
    </message>
    <message>
        <source>Sensor dymu UV</source>
        <translation>UV smoke sensor</translation>
    </message>
    <message>
        <source>Sensor ciepła</source>
        <translation>Heat sensor</translation>
    </message>
    <message>
        <source>A1R</source>
        <translation>A1R</translation>
    </message>
    <message>
        <source>A2R</source>
        <translation>A2R</translation>
    </message>
    <message>
        <source>BR </source>
        <translation>BR </translation>
    </message>
    <message>
        <source>A2S</source>
        <translation>A2S</translation>
    </message>
    <message>
        <source>BS </source>
        <translation>BS </translation>
    </message>
    <message>
        <source>Sensor CO</source>
        <translation>CO sensor</translation>
    </message>
    <message>
        <source> 1 </source>
        <translation> 1 </translation>
    </message>
    <message>
        <source> 2 </source>
        <translation> 2 </translation>
    </message>
    <message>
        <source>Interakcja sensorów</source>
        <translation>Sensor interaction</translation>
    </message>
    <message>
        <source>Czułość sensorów</source>
        <translation>Sensor sensitivity</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source> -20% </source>
        <translation> -20% </translation>
    </message>
    <message>
        <source> +20% </source>
        <translation> +20% </translation>
    </message>
    <message>
        <source> -40% </source>
        <translation> -40% </translation>
    </message>
    <message>
        <source>Wzór:</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source> 3 </source>
        <translation> 3 </translation>
    </message>
    <message>
        <source> 4 </source>
        <translation> 4 </translation>
    </message>
    <message>
        <source> 5 </source>
        <translation> 5 </translation>
    </message>
    <message>
        <source> 6 </source>
        <translation> 6 </translation>
    </message>
    <message>
        <source> 7 </source>
        <translation> 7 </translation>
    </message>
    <message>
        <source> 8 </source>
        <translation> 8 </translation>
    </message>
    <message>
        <source> 9 </source>
        <translation> 9 </translation>
    </message>
    <message>
        <source>10 </source>
        <translation>10 </translation>
    </message>
    <message>
        <source>11 </source>
        <translation>11 </translation>
    </message>
    <message>
        <source>12 </source>
        <translation>12 </translation>
    </message>
    <message>
        <source>13 </source>
        <translation>13 </translation>
    </message>
    <message>
        <source>14 </source>
        <translation>14 </translation>
    </message>
    <message>
        <source>15 </source>
        <translation>15 </translation>
    </message>
    <message>
        <source>16 </source>
        <translation>16 </translation>
    </message>
    <message>
        <source>Sekwencja:</source>
        <translation>Sequence:</translation>
    </message>
    <message>
        <source>Głośność:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Kontrola zasilania bateryjnego:</source>
        <translation>Battery supply check:</translation>
    </message>
    <message>
        <source>Kontrola zasilania zewnętrznego:</source>
        <translation>External supply check:</translation>
    </message>
    <message>
        <source>Kontrola ciągłości linii:</source>
        <translation>Line continuity check:</translation>
    </message>
    <message>
        <source>Kontrola wyjścia:</source>
        <translation>Operation check:</translation>
    </message>
    <message>
        <source>Wejście 1</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>NIE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>TAK-40s</source>
        <translation>YES-40s</translation>
    </message>
    <message>
        <source>TAK-70s</source>
        <translation>YES-70s</translation>
    </message>
    <message>
        <source>TAK-130s</source>
        <translation>YES-130s</translation>
    </message>
    <message>
        <source>Wejście 2</source>
        <translation>Input 2</translation>
    </message>
    <message>
        <source>TAK</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>Sposób działania:</source>
        <translation>Contact type:</translation>
    </message>
    <message>
        <source>Zadziałanie przekaźnika:</source>
        <translation>Relay operation:</translation>
    </message>
    <message>
        <source>Tp, 0s.</source>
        <translation>Td, 0s.</translation>
    </message>
    <message>
        <source>Tp,30s.</source>
        <translation>Td,30s.</translation>
    </message>
    <message>
        <source>Tp,60s.</source>
        <translation>Td,60s.</translation>
    </message>
    <message>
        <source>Tp,90s.</source>
        <translation>Td,90s.</translation>
    </message>
    <message>
        <source>Wejście 3</source>
        <translation>Input 3</translation>
    </message>
    <message>
        <source>Wejście 4</source>
        <translation>Input 4</translation>
    </message>
    <message>
        <source>Wejście 5</source>
        <translation>Input 5</translation>
    </message>
    <message>
        <source>Wejście 6</source>
        <translation>Input 6</translation>
    </message>
    <message>
        <source>Wejście 7</source>
        <translation>Input 7</translation>
    </message>
    <message>
        <source>Wejście 8</source>
        <translation>Input 8</translation>
    </message>
    <message>
        <source>Wejścia HV</source>
        <translation>HV inputs</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Tryb pracy:</source>
        <translation>Operating mode:</translation>
    </message>
    <message>
        <source>Nieaktywne</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Kontrolne</source>
        <translation>Supervisory</translation>
    </message>
    <message>
        <source>Alarmowe</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Tryb wysterowania:</source>
        <translation>Output mode:</translation>
    </message>
    <message>
        <source>Wyjście nieaktywne</source>
        <translation>Output inactive</translation>
    </message>
    <message>
        <source>Ciągły</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Czasowy</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>Impulsowy</source>
        <translation>Pulsed</translation>
    </message>
    <message>
        <source>Impulsowy-skończony</source>
        <translation>Pulsed, limited</translation>
    </message>
    <message>
        <source>Czas opóźnienia włączenia:</source>
        <translation>Switch-on delay:</translation>
    </message>
    <message>
        <source>Czas wysterowania:</source>
        <translation>Activation time:</translation>
    </message>
    <message>
        <source>Czas przerwy:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Sek.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Liczba cykli:</source>
        <translation>Number of cycles:</translation>
    </message>
    <message>
        <source>Stan bezpieczny przekaźnika:</source>
        <translation>Relay safe state:</translation>
    </message>
    <message>
        <source>Bez zmiany</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>Niewysterowany</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Wysterowany</source>
        <translation>Energised</translation>
    </message>
    <message>
        <source>Kontrola ciagłości:</source>
        <translation>Continuity check:</translation>
    </message>
    <message>
        <source>Czas opóźnienia wyłączenia:</source>
        <translation>Switch-off delay:</translation>
    </message>
    <message>
        <source>Aktualny tryb pracy (%1)</source>
        <translation>Current operating mode (%1)</translation>
    </message>
    <message>
        <source>Aktualny tryb pracy (%1 %2 %3 %4 %5 %6 %7)</source>
        <translation>Current operating mode (%1 %2 %3 %4 %5 %6 %7)</translation>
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
    <message>
        <source>TRYBP 1</source>
        <translation>TRYBP 1</translation>
    </message>
    <message>
        <source>TRYBP 2</source>
        <translation>TRYBP 2</translation>
    </message>
    <message>
        <source>TRYBP 3</source>
        <translation>TRYBP 3</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Powtarzaj funkcje:</source>
        <translation>Repeat command:</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Tester nie potwierdził przełączenia trybu (rozkaz wysłany dwa razy).</source>
        <translation>The tester did not confirm the mode switch (command sent twice).</translation>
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
    <message>
        <source>Włącz auto odbiór</source>
        <translation>Automatic receive</translation>
    </message>
    <message>
        <source>Włącz nasłuch linii</source>
        <translation>Listen to the line</translation>
    </message>
    <message>
        <source>Włącz nasłuch pętli</source>
        <translation>Listen to the loop</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Powtarzaj funkcje:</source>
        <translation>Repeat command:</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Tester nie potwierdził przełączenia nasłuchu (rozkaz wysłany dwa razy). Pola pokazują stan zgłoszony przez tester.</source>
        <translation>The tester did not confirm the listening switch (command sent twice). The boxes show the state the tester reported.</translation>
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
    <message>
        <source>w zasięgu </source>
        <translation>in range </translation>
    </message>
    <message>
        <source>zadeklarowane</source>
        <translation>declared</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>STAN ELEMENTU RADIOWEGO</source>
        <translation>RADIO ELEMENT STATE</translation>
    </message>
    <message>
        <source>ELEMENTY RADIOWE W  ZASIĘGU</source>
        <translation>RADIO ELEMENTS IN RANGE</translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop(Odczyt)</source>
        <translation>Stop(Read)</translation>
    </message>
    <message>
        <source>ELEMENTY RADIOWE ZADEKLAROWANE</source>
        <translation>RADIO ELEMENTS DECLARED</translation>
    </message>
    <message>
        <source>ELEMENTY RADIOWE W ZASIĘGU</source>
        <translation>RADIO ELEMENTS IN RANGE</translation>
    </message>
    <message>
        <source> - czujka serwisowa</source>
        <translation> - service detector</translation>
    </message>
    <message>
        <source> - słaba bateria </source>
        <translation> - weak battery </translation>
    </message>
    <message>
        <source> - wyjęcie czujki z gniazda</source>
        <translation> - detector removed from its base</translation>
    </message>
    <message>
        <source>brak połączenia</source>
        <translation>no connection</translation>
    </message>
    <message>
        <source> Nr</source>
        <translation> No.</translation>
    </message>
    <message>
        <source>  Typ </source>
        <translation>  Type </translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source> Numer fabryczny</source>
        <translation> Factory number</translation>
    </message>
    <message>
        <source>dBm_CZ </source>
        <translation>dBm_CZ </translation>
    </message>
    <message>
        <source>dBm_RAV</source>
        <translation>dBm_RAV</translation>
    </message>
    <message>
        <source>Pr.</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>UWAGI</source>
        <translation>REMARKS</translation>
    </message>
    <message>
        <source> Czas</source>
        <translation> Time</translation>
    </message>
    <message>
        <source>Typ elem.</source>
        <translation>Elem. type</translation>
    </message>
    <message>
        <source> Nr fabryczny</source>
        <translation> Factory no.</translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source> Status </source>
        <translation> Status </translation>
    </message>
    <message>
        <source> próby</source>
        <translation> attempts</translation>
    </message>
    <message>
        <source>Moc</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Qrf</source>
        <translation>Qrf</translation>
    </message>
    <message>
        <source>Qrf_24</source>
        <translation>Qrf_24</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>  Typ  </source>
        <translation>  Type  </translation>
    </message>
    <message>
        <source>Numer fabryczny:</source>
        <translation>Factory number:</translation>
    </message>
    <message>
        <source>Numer krótki:</source>
        <translation>Short number:</translation>
    </message>
    <message>
        <source>Typ elementu:</source>
        <translation>Element type:</translation>
    </message>
    <message>
        <source>Elementy radiowe:</source>
        <translation>Radio elements:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>- Nr ------------ Czas -------- Typ ------------------ Numer fabryczny --- Częstotliwość ---- Status ----- liczba prób ------ opis </source>
        <translation>- No ------------ Time -------- Type ------------------ Factory number --- Frequency -------- Status ----- attempts ------ remarks </translation>
    </message>
    <message>
        <source>Nie znaleziono koncentratora RAV-7001: wpisz numer fabryczny koncentratora z linii.</source>
        <translation>No RAV-7001 concentrator found: type the factory number of a concentrator on the line.</translation>
    </message>
    <message>
        <source>Lista elementów zadeklarowanych jest pusta: odczytaj ją przyciskiem &quot;Odczyt&quot;.</source>
        <translation>The list of declared elements is empty: read it with &quot;Read&quot;.</translation>
    </message>
    <message>
        <source>Pozycja %1: </source>
        <translation>Slot %1: </translation>
    </message>
    <message>
        <source> Zostaje poprzedni numer.</source>
        <translation> The previous number stays.</translation>
    </message>
    <message>
        <source>numer zerowy nie wskazuje żadnego elementu; pozycję opróżnia krzyżyk obok.</source>
        <translation>an all-zero number names no element; the cross beside a slot empties it.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ma w numerze znak, który nie jest cyfrą szesnastkową.</source>
        <translation>&quot;%1&quot; holds a character that is not a hexadecimal digit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: trzecia grupa to kod produkcji, cyfra lub litera i jedna z liter Y, A, B, C, D (np. 6Y).</source>
        <translation>&quot;%1&quot;: the third group is the production code, a digit or letter and one of the letters Y, A, B, C, D (e.g. 6Y).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 nie jest typem żadnego znanego elementu.</source>
        <translation>&quot;%1&quot;: %2 is not the type of any known element.</translation>
    </message>
    <message>
        <source>pusta komórka nie jest numerem fabrycznym; pozycję opróżnia krzyżyk obok.</source>
        <translation>an empty cell is no factory number; the cross beside a slot empties it.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest numerem fabrycznym: potrzeba sześciu grup, np. 16 00 6Y 00 00 11.</source>
        <translation>&quot;%1&quot; is no factory number: it takes six groups, e.g. 16 00 6Y 00 00 11.</translation>
    </message>
</context>
<context>
    <name>WlaczoneNaLinii</name>
    <message>
        <source>Sygnalizator %1 nie potwierdził wyłączenia i może nadal sygnalizować.</source>
        <translation>Sounder %1 did not confirm switching off and may still be sounding.</translation>
    </message>
    <message>
        <source>Wyjścia elementu %1 nie potwierdziły powrotu do stanu sprzed testu i mogą nadal być włączone.</source>
        <translation>The outputs of element %1 did not confirm going back to where they were before the test and may still be on.</translation>
    </message>
</context>
<context>
    <name>WyborPliku</name>
    <message>
        <source>%1
Nazwa pliku nie może zawierać znaków * ani ?.</source>
        <translation>%1
A file name cannot contain * or ?.</translation>
    </message>
    <message>
        <source>%1
Nie ma takiego pliku.
Sprawdź, czy nazwa jest poprawna.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje.
Czy go zastąpić?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Wszystkie pliki</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>%1
Nie ma takiego folderu.
Sprawdź, czy nazwa jest poprawna.</source>
        <translation>%1
Folder not found.
Please verify the correct folder name was given.</translation>
    </message>
    <message>
        <source>Nazwa pliku nie może składać się z samych odstępów i kropek.</source>
        <translation>A file name cannot consist of blanks and dots only.</translation>
    </message>
</context>
</TS>
