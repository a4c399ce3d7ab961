<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pl_PL">
<context>
    <name>DialogCzasPowtorz</name>
    <message>
        <source>Czas powtarzania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas powtarzania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCzyPowtorz</name>
    <message>
        <source>Powtarzaj odświeżanie statusu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzaj odświeżanie satusu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>DialogDodajFunkcje</name>
    <message>
        <source>Błąd sygnalizatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p align=&quot;center&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Sygnalizator zgłasza uszkodzenie sprzętowe !&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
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
    <name>DialogReset</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetuj moduł testera linii KVT-8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moduł KVT-8000 resetowany...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTestWyjsc</name>
    <message>
        <source>Wysterowanie wyjść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysterowanie wyjść.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd odczytu!</source>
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
    <name>DialogTrybGub7001</name>
    <message>
        <source>Tryb pracy - GUB 7001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTrybGuz7001</name>
    <message>
        <source>Tryb pracy - GUZ 7001</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTrybPracy</name>
    <message>
        <source>Tryb pracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisywany tryb pracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd zapisu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisane!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTrybVom7001</name>
    <message>
        <source>Tryb pracy - VOM 7001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola ciągłości linii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyłączona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>włączona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadziałanie przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposób działania - wejście 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrala zadziałania - wejście 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>130 sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposób działania - wejście 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrala zadziałania - wejście 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTrybVom8000</name>
    <message>
        <source>Tryb pracy - VOM 8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście nr </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb wysterowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyjście nieaktywne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ciągły</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impulsowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cykliczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cykliczny skończony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas opóźniena włączenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas opóźniena wyłączenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas wysterowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas przerwy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan bezpieczny przekaźnika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola ciągłości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb pracy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieaktywne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrolne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarmowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposób działania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście numer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście numer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście HV numer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error.Brak typu.</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>KVT-8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operacja:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas trwania operacji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EksportLogu</name>
    <message>
        <source> %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1  %2  %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1:%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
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
    <name>MainWindow</name>
    <message>
        <source>KORVO.tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVT-8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz sesje </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz sesje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz elementy (*.kvt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz elementy (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybór języka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj moduł</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj funkcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzaj odświeżanie statusu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetuj KVT-8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja elementów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testy linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testy elementu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test zasięgu RAV-a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test sygnalizatorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja wysłana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja odebrana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja auto własne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja auto odpowiedź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja ręczna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz nasłuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okno zapisów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error brak danych: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error FlagaOdebrane, ilość: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error nr %1, ilość: %2, ileRamka: %3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error ramka za długa: %1 B, ilość: %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error port %1: %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORVO.Tester v %1.%2.%3.%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configuration file</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNKCJE AUTO ODPOWIEDŹ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetAutoWlasne</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNKCJE AUTO RAMKI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetAutokonfiguracja</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KONFIGURACJA ELEMENTÓW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autokonfiguracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw standardowe tryby pracy elementów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja czujek radiowych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Brak autokonfiguracji. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis do pamięci nieulotnej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odwrócony kierunek pętli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUMER &gt; 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO_BLAD_AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwarcie linii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozwarcie linii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_N_WEZEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_N_GALAZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_N_PETLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_127</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_NIEZG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_ZAKLOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_CZAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_RC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwarcie pętli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izolator zwarć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ nieznany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_NO_PETL_PO_TOPOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_DUBLER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak stabilizacji (powtórz po 5 min.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAMIERZONE_PRZERWANIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_NIE_WYL_IZOLAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLAD_AUTO_NIE_PRZYJMUJE_KROTKI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak autokonfiguracji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa autokonfiguracja...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa odbiór elementych liniowych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ilosć: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autokonfiguracja pomyślna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba elementów: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Typ  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numer fabryczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tryb pracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer fabryczny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer krótki:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ elementu:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetFunkcja</name>
    <message>
        <source>FUNKCJA RĘCZNA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORVO 8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORVO 7000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PĘTLOWA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROMIENOWA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba elementów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa autokonfiguracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramka/Dane wysłane   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramka/Dane odebrane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--- </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linia 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linia 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetKonfig</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOMUNIKATY TESTERA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNKCJE POWTARZANIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BŁĘDY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Nazwa funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNKCJE POWTARZANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik: Funkcje Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetLinia</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINIA DOZOROWA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetLogAuto</name>
    <message>
        <source>Plik: Funkcje Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetModulFunkcja</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetOdpowiedz</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNKCJE ODEBRANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik: Funkcje Odebrane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetOdpytaj</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNKCJE WYSŁANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  DANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  RAMKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik: Funkcje Wysłane </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetPlikOtworz</name>
    <message>
        <source>OKNO ZAPISANYCH PLIKÓW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetPlikZapis</name>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLIK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetStatus</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KONFIGURACJA LINII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokół:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORVO 8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORVO 7000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ linii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pętlowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promieniowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prąd dysponowany linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prąd dysponowany linii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L+:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LGND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LGND:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P+:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PGND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PGND:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obciążenie i pojemność linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/wyłącz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od strony linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od strony pętli </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obciążenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pojemność:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 uF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetTesty</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TESTY LINII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb pracy automatycznej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpytywanie linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak odpytywania linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blokuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciągłość linii [ L-, P- ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciągłość linii [ L+, P+ ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doziemienie [ L-, P- ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doziemienie [ L+, P+ ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiar rezystancji linii</source>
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
        <source>Lokalizuj izolujący element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizuj zakłócający element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak testu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1.%2.%3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1:%2:%3

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetTestyAku</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST SYGNALIZATORÓW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprzedni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Typ  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numer fabryczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Nr.fabryczny: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (t:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetTestyElementu</name>
    <message>
        <source>%1: element nie odpowiedział na rozkaz wysłany dwa razy. Rozkaz mógł nie dotrzeć do testera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TESTY ELEMENTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19 - normalna praca  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 - testowanie czujki [2s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 00 00 00 00 00 00 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan elementu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnalizacja akustyczna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włączenie sygnalizcji akustycznej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyłączenie sygnalizcji akustycznej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Zalecany jest tryb pracy automatycznej:&amp;quot; brak odpytywania linii&amp;quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb pracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguruj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test wejść/wyjść</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapalenie diody żółtej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żółta dioda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzaj funkcje:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapalenie diody czerwonej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwona dioda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błyskanie na przemian diodą czerwoną i żółtą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Element wykonuje na przemian 16 błysków diodą czerwoną i żółtą, po czym diody gasną.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Uwaga: rozkaz może być wykonany nawet po 60 sekunach. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prealarm: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie przerwań alarmowych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorytet niski/normalny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nakaz włączenia izolatora zwarć:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red LED:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie sygnalizcji izolowania zwarcia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie sprzętowe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izolowanie zwarć:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie EEPROM-u:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan serwisowy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prealarm sensora dymu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prealarm sensora temperatury:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie linii bocznej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topologia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prealarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WZ - stan wyjścia WZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie przerwań:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topologia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysterowany halotron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie wyjścia WZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd zestrojenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie brak tranmisji z mikroprocesorem głównym:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie zasilania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie nieprawidłowa konfiguracja:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serwis/uszkodzenie sensora tlenku węgla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie baterii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie - wyjęcie czujki z gniazda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie - brak odpowiedzi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrzeżenie o słabej jakości łącza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedura włączenia przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm techniczny wej.2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm techniczny wej.1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włączony przekaźnik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorytet niski/Priorytet normalny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie zadziałania przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie ciągłości linii wyjściowej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie linii wej.2-zwarcie/przerwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie linii wej.1-zwarcie/przerwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie niemaskowalne wej.2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie niemaskowalne wej.1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyjęcie nowego rozkazu z centrali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próba naprawy położenia przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas oczekiwania na próbę naprawy położenia przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włączony przynajmniej jeden przekaźnik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm techniczny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie przynajmniej jedno wejście:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan bezpieczny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizacja-zgłoszenie przycisku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnalizacja akustyczna:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszkodzenie zasilania zewnętrznego:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie sygnlizacji akustycznej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan programowania sygnalizatora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysterowanie sygnalizcji optycznej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blokowanie wyjścia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halotron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm z wejścia zewnętrznego:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer fabryczny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer krótki:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ elementu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deklaracja elementu %1 wymaga %2 bajtów danych, a rozkaz mieści najwyżej %3. Trybu pracy tego elementu nie można zapisać w całości, więc nie został wysłany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodzaj pracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uszk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ustawienie wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście HV %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USZK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Wyłączone   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Ciągły    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Czasowy    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Impulsowy   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Imp.skończony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      -       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nieaktywne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmowe (NC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmowe (NO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrolne (NC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrolne (NO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      NC   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      NO   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie dotyczy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor dymu IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor dymu UV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor ciepła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interakcja sensorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czułość sensorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -20% </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> +20% </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -40% </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wzór:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 6 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 7 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 9 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekwencja:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głośność:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola zasilania bateryjnego:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola zasilania zewnętrznego:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola ciągłości linii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola wyjścia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAK-40s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAK-70s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAK-130s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposób działania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadziałanie przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tp, 0s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tp,30s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tp,60s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tp,90s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejście 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia HV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb pracy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieaktywne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrolne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb wysterowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście nieaktywne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciągły</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czasowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsowy-skończony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas opóźnienia włączenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas wysterowania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas przerwy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba cykli:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan bezpieczny przekaźnika:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niewysterowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysterowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrola ciagłości:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas opóźnienia wyłączenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualny tryb pracy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualny tryb pracy (%1 %2 %3 %4 %5 %6 %7)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetUstawTrybp</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USTAW TRYBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRYBP 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRYBP 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRYBP 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzaj funkcje:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetWlaczNasluch</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WŁĄCZ NASŁUCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz auto odbiór</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz nasłuch linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz nasłuch pętli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powtarzaj funkcje:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetZasiegRAV</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST ZASIĘGU RAV-a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w zasięgu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadeklarowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAN ELEMENTU RADIOWEGO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELEMENTY RADIOWE W  ZASIĘGU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop(Odczyt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELEMENTY RADIOWE ZADEKLAROWANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELEMENTY RADIOWE W ZASIĘGU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - czujka serwisowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - słaba bateria </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - wyjęcie czujki z gniazda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak połączenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Typ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Numer fabryczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dBm_CZ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dBm_RAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UWAGI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ elem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nr fabryczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Status </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> próby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qrf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qrf_24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Typ  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer fabryczny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer krótki:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ elementu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy radiowe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Nr ------------ Czas -------- Typ ------------------ Numer fabryczny --- Częstotliwość ---- Status ----- liczba prób ------ opis </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
