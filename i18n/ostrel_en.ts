<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="14"/>
        <source>Ostrel — klient CTI</source>
        <translation>Ostrel — CTI client</translation>
    </message>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="15"/>
        <source>Wersja %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="19"/>
        <source>F1  Pomoc programu</source>
        <translation>F1  Program help</translation>
    </message>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="23"/>
        <source>Pobierz wiadomości Dizeruz</source>
        <translation>Download Dizeruz news</translation>
    </message>
</context>
<context>
    <name>AudioIO</name>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="9"/>
        <source>Błąd przy dodawaniu bufora dla wejścia audio.</source>
        <translation>Error adding a buffer for the audio input.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="11"/>
        <source>Nie udało się otworzyć urządzenia wejściowego audio.</source>
        <translation>Could not open the audio input device.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="14"/>
        <source>Nie udało się zainicjować nagrywania przez urządzenie wejściowe audio.</source>
        <translation>Could not start recording on the audio input device.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="17"/>
        <source>Nie udało się otworzyć urządzenia wyjściowego audio.</source>
        <translation>Could not open the audio output device.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="19"/>
        <source>Błąd przy dodawaniu bufora dla wyjścia audio.</source>
        <translation>Error adding a buffer for the audio output.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="22"/>
        <source>Nie udało się zainicjować odtwarzania przez urządzenie wyjściowe audio.</source>
        <translation>Could not start playback on the audio output device.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="24"/>
        <source>Nieznany format pliku.</source>
        <translation>Unknown file format.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="26"/>
        <source>Nie można utworzyć pliku. Sprawdź czy masz uprawnienia zapisu we wskazanym katalogu nagrań.</source>
        <translation>Cannot create the file. Check that you may write to the recordings folder.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="29"/>
        <source>Błąd zapisu do pliku.</source>
        <translation>Error writing the file.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="30"/>
        <source>Nie można otworzyć pliku.</source>
        <translation>Cannot open the file.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="31"/>
        <source>Błąd odczytu pliku.</source>
        <translation>Error reading the file.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioIO.cpp" line="62"/>
        <source>Bład przy inicjacji urządzenia audio</source>
        <translation>Error initialising the audio device</translation>
    </message>
    <message>
        <location filename="../src/media/WaveInOut.cpp" line="13"/>
        <source>Urządzenie domyślne</source>
        <translation>Default device</translation>
    </message>
</context>
<context>
    <name>CQuorixNewsCfgDlg</name>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="21"/>
        <source>Nie pokazuj wiadomości w przyszłości</source>
        <translation>Do not show news in the future</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="25"/>
        <source>Konfiguracja serwera</source>
        <translation>Server configuration</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="31"/>
        <source>Serwer wiadomości</source>
        <translation>News server</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="33"/>
        <source>Adres IP:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="34"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="36"/>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>CQuorixNewsDlg</name>
    <message>
        <location filename="../src/news/CQuorixNewsDlg.cpp" line="32"/>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CalendarController</name>
    <message>
        <location filename="../src/calendar/CalendarController.cpp" line="119"/>
        <source>Czy zamknąć otwarte okna programu Kalendarz?</source>
        <translation>Close the open windows of the Calendar program?</translation>
    </message>
</context>
<context>
    <name>CalendarOptions</name>
    <message>
        <location filename="../src/calendar/CalendarOptions.cpp" line="20"/>
        <source>Kalendarz</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <location filename="../src/calendar/CalendarOptions.cpp" line="26"/>
        <source>Uruchamiaj Kalendarz razem z CTI</source>
        <translation>Start the Calendar together with CTI</translation>
    </message>
    <message>
        <location filename="../src/calendar/CalendarOptions.cpp" line="33"/>
        <source>Port usługi &apos;Kalendarz&apos;</source>
        <translation>&apos;Calendar&apos; service port</translation>
    </message>
</context>
<context>
    <name>CallControl</name>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="124"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="378"/>
        <location filename="../src/telephony/CallControl.cpp" line="125"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem</source>
        <translation>You don&apos;t have an assigned telephone number.
Contact administrator</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="126"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI.</source>
        <translation>You don&apos;t have an assigned telephone number.
Contact administrator of CTI server.</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="205"/>
        <source>Podnieś słuchawkę i naciśnij &apos;Zamów&apos;</source>
        <translation>Pick up the handset and press &apos;Order&apos;</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="213"/>
        <source>Zamów numer. Proszę czekać...</source>
        <translation>Order number. Please hold...</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="331"/>
        <source>POWRÓT Z HOLD</source>
        <translation>BACK FROM HOLD</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="348"/>
        <source>REDIAL MIEJSKI</source>
        <translation>CITY REDIAL</translation>
    </message>
</context>
<context>
    <name>CallPanel</name>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="86"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="103"/>
        <source>Połączony z serwerem CTI</source>
        <translation>Connected to the CTI server</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="107"/>
        <source>Brak połączenia z serwerem CTI</source>
        <translation>No connection to the CTI server</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="111"/>
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation>No connection between the server and the exchange</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="121"/>
        <source>Schowaj okno</source>
        <translation>Hide window</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="135"/>
        <source>Połącz</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="140"/>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Pokaż lub ukryj ustawienia</source>
        <translation type="vanished">Show or hide the settings</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="147"/>
        <source>DYSPOZ.</source>
        <translation>DISPATCH</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="148"/>
        <source>Konsola połączeń</source>
        <translation>Connection console</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="175"/>
        <source>Dopisz numer do bazy danych</source>
        <translation>Add the number to the database</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="202"/>
        <source>Numer do wybrania</source>
        <translation>Number to dial</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="206"/>
        <source>Wybierz</source>
        <translation>Dial</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="211"/>
        <source>Klawiatura</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="244"/>
        <source>Redial</source>
        <translation>Redial</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="248"/>
        <source>Przełącz</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="249"/>
        <source>Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer</source>
        <translation>Down: type a number; up: transfer the call to it</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="250"/>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="251"/>
        <source>ON/OFF</source>
        <translation>ON/OFF</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="285"/>
        <source>Zadzwoń</source>
        <translation>Call</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="286"/>
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="366"/>
        <source>NOTATKA</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="378"/>
        <source>Kliknij, aby ustawić opis</source>
        <translation>Click to set a description</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="380"/>
        <source>(brak opisu)</source>
        <translation>(no description)</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="395"/>
        <source>Mniej opcji</source>
        <translation>Fewer options</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="395"/>
        <source>Więcej opcji</source>
        <translation>More options</translation>
    </message>
</context>
<context>
    <name>CallRecorder</name>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="32"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="60"/>
        <source>Lista urządzeń wejściowych audio jest pusta.
</source>
        <translation>Audio input device list is empty.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="61"/>
        <source>Jeżeli posiadasz kartę dźwiękową wykrywającą włożenie wtyczki podłącz źródło sygnału i wskaż urządzenie w konfiguracji nagrywania.</source>
        <translation>If you have a sound card with plug detection, insert signal source and select device in configuration of recording.</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="112"/>
        <source>Nie udało się utworzyć katalogu dla nagrań audio.
</source>
        <translation>Could not create the folder for audio recordings.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="113"/>
        <source>Sprawdź, czy masz uprawnienia do zapisu w katalogu wskazanym w konfiguracji.
</source>
        <translation>Check that you may write to the folder named in the configuration.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="114"/>
        <source>Jeżeli nie korzystasz z funkcji nagrywania przestaw tryb nagrywania na ręczny.</source>
        <translation>If you do not use recording, set the recording mode to manual.</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="124"/>
        <source>Nagranie nie zostało zainicjowane ze względu na kończące się miejsce na dysku.
</source>
        <translation>The recording was not started because the disk is running out of space.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="125"/>
        <source>Zwolnij dodatkowe miejsce na dysku aby umożliwić nagrywanie rozmów</source>
        <translation>Free some disk space to allow recording calls</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="146"/>
        <source>Błąd przy próbie zainicjowania nagrania.
Kod błędu: </source>
        <translation>Error starting the recording.
Error code: </translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="162"/>
        <source>Błąd przy zakańczaniu nagrania audio</source>
        <translation>Error finishing the audio recording</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="178"/>
        <location filename="../src/media/CallRecorder.cpp" line="184"/>
        <source>Nagrywanie zostało zatrzymane.
</source>
        <translation>Recording has been stopped.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="185"/>
        <source>Rozmiar folderu z nagraniami audio jest większy niż założony.
</source>
        <translation>The audio recordings folder is larger than its limit.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="186"/>
        <source>Zwiększ limit miejsca na nagrania (&quot;Konfiguracja CTI&quot;/&quot;Nagrywanie&quot;)
</source>
        <translation>Raise the recordings&apos; space limit (&quot;CTI configuration&quot;/&quot;Recording&quot;)
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="187"/>
        <source>lub zwolnij miejsce w katalogu (&quot;Nagrania&quot;/&quot;Usuń&quot;).</source>
        <translation>or free space in the folder (&quot;Recordings&quot;/&quot;Delete&quot;).</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="220"/>
        <source>Najstarsze pliki nagrań są kasowane ze względu na limit rozmiaru folderu przechowującego.
</source>
        <translation>The oldest recordings are being deleted because of the folder&apos;s size limit.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="222"/>
        <location filename="../src/media/CallRecorder.cpp" line="259"/>
        <source>Wystąpił błąd przy usuwaniu pliku
</source>
        <translation>An error occurred deleting the file
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="223"/>
        <source>Czyszczenie folderu zostało przerwane</source>
        <translation>Cleaning the folder was interrupted</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="270"/>
        <source>Zaznacz najpierw jedno lub więcej nagrań do usunięcia</source>
        <translation>First select one or more recordings to delete</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="276"/>
        <source>Liczba zaznaczonych plików nagrań: </source>
        <translation>Selected recording files: </translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="276"/>
        <source>. Usunąć pliki?</source>
        <translation>. Delete the files?</translation>
    </message>
</context>
<context>
    <name>CallerIdentifier</name>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="50"/>
        <source>powrót z HOLD</source>
        <translation>back from HOLD</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="56"/>
        <source>numer nieznany (brak CLIP)</source>
        <translation>unknown number (no CLIP)</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="72"/>
        <source>Przekazuje: </source>
        <translation>Forwards: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="72"/>
        <source>Przekazał: </source>
        <translation>Forwarded by: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="102"/>
        <source>[nieznany]</source>
        <translation>[unknown]</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="141"/>
        <location filename="../src/notify/CallerIdentifier.cpp" line="143"/>
        <source>OFFLINE od </source>
        <translation>OFFLINE since </translation>
    </message>
</context>
<context>
    <name>CallsHistoryTable</name>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Godzina</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Czas</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Numer Abonenta</source>
        <translation>Subscriber number</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Nazwa abonenta</source>
        <translation>Subscriber name</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="174"/>
        <source>Dodaj do bazy własnej / Edytuj wpis</source>
        <translation>Add to own base / Edit entry</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="176"/>
        <source>Dodaj do bazy centralnej / Edytuj wpis</source>
        <translation>Add to central base / Edit entry</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="178"/>
        <source>Wybierz numer</source>
        <translation>Dial number</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="179"/>
        <source>Usuń połączenie z historii</source>
        <translation>Delete the call from the history</translation>
    </message>
</context>
<context>
    <name>ColourScheme</name>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="34"/>
        <source>Żółty</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="34"/>
        <source>Różowy</source>
        <translation>Pink</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="35"/>
        <source>Niebieski</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="36"/>
        <source>Zielony</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="37"/>
        <source>Biały</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="56"/>
        <source>biblioteka wiadomości</source>
        <translation>news library</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="58"/>
        <source>biblioteka VoIP</source>
        <translation>VoIP library</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="64"/>
        <source>dźwięk</source>
        <translation>sound</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="67"/>
        <source>pomoc</source>
        <translation>user guide</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="69"/>
        <source>tłumaczenie angielskie</source>
        <translation>English translation</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="71"/>
        <source>tłumaczenie rosyjskie</source>
        <translation>Russian translation</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="73"/>
        <source>wtyczka ekranu Qt (xcb)</source>
        <translation>Qt display plug-in (xcb)</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="74"/>
        <source>wtyczka dźwięku Qt (GStreamer)</source>
        <translation>Qt sound plug-in (GStreamer)</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="79"/>
        <source>jest</source>
        <translation>found</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="80"/>
        <source>BRAK</source>
        <translation>MISSING</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="54"/>
        <source>Klient CTI: pokazuje, kto dzwoni, wybiera numery i steruje rozmowami telefonów
centrali biurowej przez jej serwer CTI.
</source>
        <translation>CTI client: shows who is calling, dials numbers and controls the calls of the
office exchange&apos;s telephones through its CTI server.
</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="58"/>
        <source>Użycie: ostrel [--debug] [/call=NUMER | tel:NUMER | callto:NUMER]
</source>
        <translation>Usage: ostrel [--debug] [/call=NUMBER | tel:NUMBER | callto:NUMBER]
</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="60"/>
        <source>  /call=NUMER, tel:NUMER, callto:NUMER
                   wybiera numer (gdy klient już działa, przekazuje mu go)
  --debug          wypisuje komunikaty diagnostyczne na standardowe wyjście błędów
  --check-install  sprawdza, czy program znajduje swoje biblioteki, dźwięki,
                   pomoc i tłumaczenia
  --version        wypisuje wersję
  --help           wypisuje ten opis
  --Restart        (sam program przy ponownym uruchomieniu: czeka na koniec
                   poprzedniej kopii)
</source>
        <translation>  /call=NUMBER, tel:NUMBER, callto:NUMBER
                   dials the number (a client already running is handed it)
  --debug          prints the debug messages on standard error
  --check-install  checks that the program finds its libraries, sounds,
                   user guide and translations
  --version        prints the version
  --help           prints this description
  --Restart        (the program itself when it restarts: waits for the end of
                   the previous instance)
</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="71"/>
        <source>Zmienne środowiskowe:
  OSTREL_SETTINGS_DIR  folder ustawień w miejsce ~/.config i /etc/xdg
                       (pliki w jego podfolderach user/ i machine/)
  OSTREL_LOG_DIR       folder dziennika diagnostycznego
  OSTREL_DEBUG=1       to samo co --debug
</source>
        <translation>Environment variables:
  OSTREL_SETTINGS_DIR  settings folder in place of ~/.config and /etc/xdg
                       (the files in its subfolders user/ and machine/)
  OSTREL_LOG_DIR       folder of the diagnostic log
  OSTREL_DEBUG=1       the same as --debug
</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="78"/>
        <source>Pliki:
  ~/.config/Quorix/CTI/Klient.ini     ustawienia użytkownika
  /etc/xdg/Quorix/CTI/Klient.ini      ustawienia domyślne komputera
  ~/.local/share/ostrel/              terminarz, nagrania rozmów (Nagrania/),
                                      pliki VoIP (voip/)
  ~/.local/state/ostrel/logs/         dziennik diagnostyczny (Klient-RRRR_MM_DD.log)
  folder programu (/usr/lib/ostrel/)  biblioteki, dźwięki (sounds/), pomoc (help/)
</source>
        <translation>Files:
  ~/.config/Quorix/CTI/Klient.ini     the user&apos;s settings
  /etc/xdg/Quorix/CTI/Klient.ini      the computer&apos;s default settings
  ~/.local/share/ostrel/              reminders, call recordings (Nagrania/),
                                      VoIP files (voip/)
  ~/.local/state/ostrel/logs/         diagnostic log (Klient-YYYY_MM_DD.log)
  the program&apos;s folder (/usr/lib/ostrel/)
                                      libraries, sounds (sounds/), user guide (help/)
</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="75"/>
        <source>Zmień hasło</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="77"/>
        <source>Potwierdzaj zamknięcie programu</source>
        <translation>Confirm closing the program</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="87"/>
        <source>Uruchom ponownie</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="90"/>
        <source>Polecany inst.</source>
        <translation>Recommended inst.</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="93"/>
        <source>Pokazuj okno</source>
        <translation>Show window</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="97"/>
        <source>Adres serwera CTI</source>
        <translation>CTI server address</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="98"/>
        <source>Port TCP</source>
        <translation>TCP port</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="99"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="100"/>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="102"/>
        <source>Moje telefony</source>
        <translation>My telephones</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="104"/>
        <source>Język</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="58"/>
        <source>Import kontaktów</source>
        <translation>Contact import</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="64"/>
        <source>Lista kontaktów zaimportowana z pominieciem pustych, powtórzonych i błędnych rekordów.<byte value="xd"/>
Zaimportowano %1 wpisów, %2 błędów importu rekordu.</source>
        <translation>The contact list was imported, skipping empty, repeated and faulty records.<byte value="xd"/>
Imported %1 entries, %2 record import errors.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="69"/>
        <source>Lista kontaktów zaimportowana (kontaktów: </source>
        <translation>Contact list imported (contacts: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="70"/>
        <source>Z pliku nie został zaimportowany żaden wpis</source>
        <translation>No entry was imported from the file</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="160"/>
        <source>Błąd przy próbie dodania nowej grupy dla kontaktów.
</source>
        <translation>Error while adding a new contact group.
</translation>
    </message>
</context>
<context>
    <name>ContactNotes</name>
    <message>
        <location filename="../src/contacts/ContactNotes.cpp" line="34"/>
        <source>Błąd przy próbie aktualizacji kontaktu.
</source>
        <translation>Error updating the contact.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactNotes.cpp" line="73"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
</context>
<context>
    <name>ContactTab</name>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="36"/>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="91"/>
        <source>Dod&amp;aj</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="92"/>
        <source>&amp;Edytuj</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="93"/>
        <source>&amp;Usuń</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="105"/>
        <source>Usuń wszystko</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="108"/>
        <source>Eksportuj</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="110"/>
        <source>Eksportuj dane do pliku .csv</source>
        <translation>Export data to a .csv file</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="111"/>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="113"/>
        <source>Importuj dane z pliku .csv</source>
        <translation>Import data from a .csv file</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="141"/>
        <source>Wybierz numer</source>
        <translation>Dial number</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="142"/>
        <source>Praca: </source>
        <translation>Work: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="143"/>
        <source>Dom: </source>
        <translation>Home: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="144"/>
        <source>Komórkowy: </source>
        <translation>Mobile: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="149"/>
        <location filename="../src/contacts/ContactTab.cpp" line="160"/>
        <location filename="../src/contacts/ContactTab.cpp" line="169"/>
        <location filename="../src/contacts/ContactTab.cpp" line="180"/>
        <source>&lt;brak&gt;</source>
        <translation>&lt;none&gt;</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="157"/>
        <source>Zamów połączenie</source>
        <translation>Order a call</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="166"/>
        <source>Wyślij SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="177"/>
        <source>Dopisz do numerów skróconych</source>
        <translation>Add to speed dial</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="187"/>
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="193"/>
        <source>Skopiuj do bazy własnej</source>
        <translation>Copy to own base</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="193"/>
        <source>Dopisz do bazy centralnej</source>
        <translation>Add to central base</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="198"/>
        <source>Pokazywane pola bazy danych</source>
        <translation>Fields shown</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="245"/>
        <location filename="../src/contacts/ContactTab.cpp" line="262"/>
        <location filename="../src/contacts/ContactTab.cpp" line="266"/>
        <location filename="../src/contacts/ContactTab.cpp" line="273"/>
        <location filename="../src/contacts/ContactTab.cpp" line="285"/>
        <location filename="../src/contacts/ContactTab.cpp" line="304"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="245"/>
        <source>Zaznacz najpierw kontakt do edycji</source>
        <translation>Select a contact to edit first</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="262"/>
        <source>Zaznacz najpierw kontakt do usunięcia</source>
        <translation>Select a contact to delete first</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="266"/>
        <source>Zaznaczonych rekordów: %1. Usunąć?</source>
        <translation>Selected records: %1. Delete?</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="273"/>
        <source>Wystąpiły błędy przy próbie usuwania kontaktów</source>
        <translation>Errors occurred while deleting contacts</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="279"/>
        <source>Uwaga</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="279"/>
        <source>Usunąć wszystkie rekordy?</source>
        <translation>Delete all records?</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="296"/>
        <source>Kopiowanie kontaktów...</source>
        <translation>Copying contacts...</translation>
    </message>
</context>
<context>
    <name>FastDialPanel</name>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="78"/>
        <source>MS Sans Serif [8] - duży</source>
        <translation>MS Sans Serif [8] - large</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="78"/>
        <source>Tahoma [7] - mały</source>
        <translation>Tahoma [7] - small</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="143"/>
        <source>Przekaż aktualną rozmowę</source>
        <translation>Transfer the current call</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="144"/>
        <source>Wyślij wiadomość</source>
        <translation>Send message</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="147"/>
        <source>Wyślij SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="150"/>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="152"/>
        <source>Usuń ze skróconych</source>
        <translation>Remove from speed dial</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="277"/>
        <source>Serwer CTI</source>
        <translation>CTI Server</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="277"/>
        <source>Numer telefonu znajduje się już wśród numerów skróconych</source>
        <translation>The telephone number is already among the speed-dial numbers</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="281"/>
        <source>Wszystkie pozycje na panelu są zajęte</source>
        <translation>All items on panel are busy</translation>
    </message>
</context>
<context>
    <name>FastDialTable</name>
    <message>
        <location filename="../src/telephony/FastDialTable.cpp" line="82"/>
        <source>Bład zapisu danych dotyczących przycisków skróconych do rejestru.</source>
        <translation>Error saving data of shortened buttons to registry.</translation>
    </message>
</context>
<context>
    <name>ForumPane</name>
    <message>
        <location filename="../src/notify/ForumPane.cpp" line="36"/>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>GsmLines</name>
    <message>
        <location filename="../src/notify/GsmLines.cpp" line="57"/>
        <source>Dowolna</source>
        <translation>Any</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="30"/>
        <source>Poł. przychodzące</source>
        <translation>Incoming calls</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="31"/>
        <source>Poł. wychodzące</source>
        <translation>Outgoing calls</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="33"/>
        <source>Wiadomości CTI</source>
        <translation>CTI messages</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="34"/>
        <source>Wiadomości SMS</source>
        <translation>SMS messages</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="84"/>
        <source>Strona 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="86"/>
        <source>Poprzednie</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="87"/>
        <source>Starsze zdarzenia</source>
        <translation>Older events</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="88"/>
        <source>Następne</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="89"/>
        <source>Nowsze zdarzenia</source>
        <translation>Newer events</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="90"/>
        <source>Najnowsze</source>
        <translation>Newest</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="91"/>
        <source>Przewiń do najnowszych zdarzeń</source>
        <translation>Scroll to the newest events</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="147"/>
        <location filename="../src/contacts/HistoryTab.cpp" line="166"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="148"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem</source>
        <translation>You don&apos;t have an assigned telephone number.
Contact administrator</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="175"/>
        <source>Dodaj do bazy własnej / Edytuj wpis</source>
        <translation>Add to own base / Edit entry</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="176"/>
        <source>Dodaj do bazy centralnej / Edytuj wpis</source>
        <translation>Add to central base / Edit entry</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="177"/>
        <source>Wybierz numer</source>
        <translation>Dial number</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="178"/>
        <source>Zamów połączenie z numerem</source>
        <translation>Order a call to the number</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="180"/>
        <source>Usuń połączenie z historii</source>
        <translation>Delete the call from the history</translation>
    </message>
</context>
<context>
    <name>KonsolaPolaczenOptions</name>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="31"/>
        <source> Dyspozytor </source>
        <translation> Dispatcher </translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="43"/>
        <source>Aktywny Dyspozytor</source>
        <translation>Dispatcher active</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="45"/>
        <source>Zawsze na wierzchu</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="53"/>
        <source>mała</source>
        <translation>small</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="55"/>
        <source>średnia</source>
        <translation>medium</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="57"/>
        <source>duża</source>
        <translation>large</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="63"/>
        <source>Wielkość Fontu:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="67"/>
        <source>pozostaw połączenie odebrane przez [s]:</source>
        <translation>keep an answered call for [s]:</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="68"/>
        <source>pozostaw połączenie nieodebrane przez [s]:</source>
        <translation>keep an unanswered call for [s]:</translation>
    </message>
</context>
<context>
    <name>MainFace</name>
    <message>
        <location filename="../src/app/MainFace.cpp" line="46"/>
        <source>Pokaż panel numerów skróconych</source>
        <translation>Show the speed-dial panel</translation>
    </message>
    <message>
        <location filename="../src/app/MainFace.cpp" line="58"/>
        <source>Jedna lub dwie kolumny</source>
        <translation>One or two columns</translation>
    </message>
</context>
<context>
    <name>MessageWindows</name>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="82"/>
        <source>Wiadomość</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="117"/>
        <source>wszystkich</source>
        <translation>all</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="119"/>
        <source>identyfikator %1</source>
        <translation>ID %1</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="133"/>
        <location filename="../src/notify/MessageWindows.cpp" line="155"/>
        <location filename="../src/notify/MessageWindows.cpp" line="204"/>
        <location filename="../src/notify/MessageWindows.cpp" line="269"/>
        <location filename="../src/notify/MessageWindows.cpp" line="294"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="133"/>
        <location filename="../src/notify/MessageWindows.cpp" line="204"/>
        <source>Nie możesz wysłać wiadomości do samego siebie</source>
        <translation>You can&apos;t send messages to yourself</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="142"/>
        <location filename="../src/notify/MessageWindows.cpp" line="214"/>
        <source>Grupa: </source>
        <translation>Group: </translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="144"/>
        <source>Do: %1</source>
        <translation>To: %1</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="156"/>
        <source>Zaznacz najpierw użytkownika lub kilku użytkowników do których chcesz wysłać wiadomość tekstową</source>
        <translation>First select the user or users you want to send a text message to</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="176"/>
        <location filename="../src/notify/MessageWindows.cpp" line="323"/>
        <source>Do: %1 użytkowników</source>
        <translation>To: %1 users</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="189"/>
        <source>Do: wszystkich</source>
        <translation>To: all</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="212"/>
        <source>NOWA WIAD.</source>
        <translation>NEW MESS.</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="231"/>
        <source>ODPOWIEDZ</source>
        <translation>REPLY</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="234"/>
        <source>Nadawca wiadomości nieznany</source>
        <translation>Sender unknown</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="235"/>
        <source>Od: %1</source>
        <translation>From: %1</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="269"/>
        <source>Wysyłanie wiadomości do serwera nie jest możliwe</source>
        <translation>Can&apos;t send message to server</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="274"/>
        <source>Do: </source>
        <translation>To: </translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="283"/>
        <source>WYŚLIJ </source>
        <translation>SEND </translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="293"/>
        <source>Wysyłanie wiadomości...</source>
        <translation>Sending message...</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="315"/>
        <source>Do całej grupy: %1</source>
        <translation>To the whole group: %1</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="48"/>
        <source>Nowa wiadomość</source>
        <translation>New message</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="49"/>
        <source>Wiadomość do użytkownika/ów</source>
        <translation>Message to user(s)</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="50"/>
        <source>Wiadomość do wszystkich</source>
        <translation>Message to all</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="80"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="95"/>
        <source>Pokaż wiadomość</source>
        <translation>Show message</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="97"/>
        <source>Usuń zaznaczone wiadomości</source>
        <translation>Delete selected messages</translation>
    </message>
</context>
<context>
    <name>NoteWindows</name>
    <message>
        <location filename="../src/notify/NoteWindows.cpp" line="62"/>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/notify/NoteWindows.cpp" line="76"/>
        <source>Baza centralna</source>
        <translation>Central base</translation>
    </message>
    <message>
        <location filename="../src/notify/NoteWindows.cpp" line="76"/>
        <source>Baza własna</source>
        <translation>Own base</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="18"/>
        <source>Pokaż przy połączeniu przychodzącym</source>
        <translation>Show at incoming call</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="20"/>
        <source>Schowaj po czasie także przy połączeniu nieodebranym</source>
        <translation>Hide after the time also at an unanswered call</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="26"/>
        <source>Otwórz notatkę przy połączeniu</source>
        <translation>Open note on call</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="28"/>
        <source>Kopiuj wszystkie CLIPy do schowka</source>
        <translation>Copy every CLIP to the clipboard</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="32"/>
        <source>Czas wyświetlania (s)</source>
        <translation>Display time (s)</translation>
    </message>
</context>
<context>
    <name>OperatorConsoleOptions</name>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="20"/>
        <source>Konsola</source>
        <translation>Console</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Żółty</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Różowy</source>
        <translation>Pink</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Niebieski</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Zielony</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="31"/>
        <source>Kolor paneli konsoli</source>
        <translation>Console tile colour</translation>
    </message>
</context>
<context>
    <name>RecordingOptions</name>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="29"/>
        <source>Nagrywanie rozmów z karty dźwiękowej</source>
        <translation>Recording calls from the sound card</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="52"/>
        <source>ręczny</source>
        <translation>manual</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="52"/>
        <source>automatyczny start, ręczne zachowanie</source>
        <translation>automatic start, manual keeping</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="52"/>
        <source>automatyczny start i zachowanie</source>
        <translation>automatic start and keeping</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="56"/>
        <source>Lewy</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="56"/>
        <source>Prawy</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="58"/>
        <source>kasuj najstarsze</source>
        <translation>delete the oldest</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="58"/>
        <source>zatrzymaj nagr.</source>
        <translation>stop recording</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="70"/>
        <source>Wejście audio</source>
        <translation>Audio input</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="71"/>
        <source>Wyjście audio</source>
        <translation>Audio output</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="72"/>
        <source>Tryb nagrywania</source>
        <translation>Recording mode</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="73"/>
        <source>Nagrywany telefon</source>
        <translation>Recorded telephone</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="74"/>
        <source>Kanał</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="78"/>
        <source>Katalog nagrań</source>
        <translation>Recordings folder</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="80"/>
        <source>Po przekroczeniu</source>
        <translation>Above</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="82"/>
        <source> MB  ---&gt;</source>
        <translation> MB  ---&gt;</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="168"/>
        <source>Wskaż katalog dla plików nagrań audio.
Musisz mieć uprawnienia zapisu do wskazanego katalogu.</source>
        <translation>Choose the folder for audio recordings.
You must be allowed to write to it.</translation>
    </message>
</context>
<context>
    <name>RecordingPlayer</name>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="15"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="24"/>
        <source>Wybierz nagranie które ma być odtwarzanie</source>
        <translation>Choose the recording to play</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="30"/>
        <source>Lista urządzeń wyjściowych audio jest pusta.
</source>
        <translation>Audio output device list is empty.
</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="39"/>
        <source>Błąd przy próbie zainicjowania odtwarzania nagrania.
Kod błędu: </source>
        <translation>Error starting the playback of the recording.
Error code: </translation>
    </message>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="88"/>
        <source>Wystąpił błąd przy odtwarzaniu nagrania. </source>
        <translation>An error occurred playing the recording. </translation>
    </message>
</context>
<context>
    <name>RecordingsPage</name>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="69"/>
        <source>Nagrywaj</source>
        <translation>Record</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="70"/>
        <location filename="../src/media/RecordingsPage.cpp" line="72"/>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="71"/>
        <source>Odtwarzaj</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="73"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="129"/>
        <source>Zachowaj zaznaczone nagrania</source>
        <translation>Keep the selected recordings</translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="11"/>
        <source>Pn </source>
        <translation>Mo </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="11"/>
        <source>Wt </source>
        <translation>Tu </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="12"/>
        <source>Sr </source>
        <translation>We </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="12"/>
        <source>Cz </source>
        <translation>Th </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="13"/>
        <source>Pi </source>
        <translation>Fr </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="13"/>
        <source>So </source>
        <translation>Sa </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="14"/>
        <source>Ni </source>
        <translation>Su </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="145"/>
        <source> Cykl </source>
        <translation> Weekly </translation>
    </message>
</context>
<context>
    <name>ReminderWindows</name>
    <message>
        <location filename="../src/calendar/ReminderWindows.cpp" line="55"/>
        <source>Powiadomienie</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderWindows.cpp" line="57"/>
        <source>Powiadomienie: %1  %2</source>
        <translation>Notification: %1  %2</translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderWindows.cpp" line="61"/>
        <source>Terminarz</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../src/calendar/Reminders.cpp" line="19"/>
        <source>[nie dodano notatki do tego powiadomienia]</source>
        <translation>[no note added for this announcement]</translation>
    </message>
</context>
<context>
    <name>SettingsArea</name>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="85"/>
        <source>Baza własna</source>
        <translation>Own base</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="86"/>
        <source>Baza centralna</source>
        <translation>Central base</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="87"/>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="88"/>
        <source>Poczta głos.</source>
        <translation>Voice mail</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="89"/>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="90"/>
        <source>Konfiguracja CTI</source>
        <translation>CTI configuration</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="91"/>
        <source>Powiadomienia</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="92"/>
        <source>Dźwięki</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="93"/>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="95"/>
        <source>Konfiguracja VOIP</source>
        <translation>VoIP configuration</translation>
    </message>
</context>
<context>
    <name>SmsListModel</name>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="32"/>
        <source>Wysłany</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="32"/>
        <source>Odebrany</source>
        <translation>Received</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="33"/>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="34"/>
        <source>Dostarczony</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="35"/>
        <source>W kolejce</source>
        <translation>Queued</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Data, godzina</source>
        <translation>Date, time</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Linia GSM</source>
        <translation>GSM line</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="74"/>
        <source>Treść</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="74"/>
        <source>Przekazał</source>
        <translation>Forwarded by</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="74"/>
        <source>Stan</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="44"/>
        <source>Nowa wiad.</source>
        <translation>New msg.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="45"/>
        <source>Usuń zaznaczone</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="88"/>
        <source>Linie GSM nie są dostępne.</source>
        <translation>GSM lines are not available.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="89"/>
        <source>Zaznaczona linia jest preferowaną do wysyłania SMS</source>
        <translation>The ticked line is preferred for sending SMS</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="102"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
</context>
<context>
    <name>SmsSender</name>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="66"/>
        <source>Brak odbiorcy wiadomości.</source>
        <translation>No recipient of the message.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="68"/>
        <source>Lista linii GSM jest pusta.
Jeżeli serwer połączył się przed chwilą z centralą, poczekaj na pobranie listy.</source>
        <translation>The GSM line list is empty.
If the server has just connected to the exchange, wait for the list.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="72"/>
        <source>Numer docelowy znajduje się na liście linii GSM centrali.</source>
        <translation>Destination number is listed on GSM lines.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="91"/>
        <source>Nie można wysłać wiadomości.
</source>
        <translation>The message cannot be sent.
</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="97"/>
        <source>Nie masz przypisanych uprawnień do wysyłania wiadomości SMS. Skontaktuj się z administratorem serwera CTI</source>
        <translation>You have no permission to send SMS messages. Contact the administrator of the CTI server</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="106"/>
        <source>Wysyłanie wiadomości SMS</source>
        <translation>Sending SMS messages</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="107"/>
        <source>Wiadomość nie została wysłana do przynajmniej jednego odbiorcy z powodu braku numeru komórkowego. Uzupełnij dane użytkownika.</source>
        <translation>The message was not sent to at least one recipient for lack of a mobile number. Complete the contact&apos;s data.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="109"/>
        <source>Wypełnij pola z numerem odbiorcy oraz treścią wiadomości</source>
        <translation>Fill in the recipient&apos;s number and the text of the message</translation>
    </message>
</context>
<context>
    <name>SmsStore</name>
    <message>
        <location filename="../src/notify/SmsStore.cpp" line="133"/>
        <source>Nie udało się wysłać wiadomości SMS (odbiorca: </source>
        <translation>Failed to send SMS message (recipient: </translation>
    </message>
</context>
<context>
    <name>SmsWindows</name>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="64"/>
        <source>Otwartych jest zbyt wiele okien wiadomości.</source>
        <translation>Too many message windows are open.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="71"/>
        <source>Wiadomość SMS</source>
        <translation>SMS message</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="89"/>
        <location filename="../src/notify/SmsWindows.cpp" line="145"/>
        <source>Do: </source>
        <translation>To: </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="89"/>
        <source>Od: </source>
        <translation>From: </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="91"/>
        <location filename="../src/notify/SmsWindows.cpp" line="168"/>
        <source>Linia GSM: </source>
        <translation>GSM line: </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="99"/>
        <source>ODPOWIEDZ</source>
        <translation>REPLY</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="102"/>
        <source>PRZEKAŻ</source>
        <translation>FORWARD</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="106"/>
        <location filename="../src/notify/SmsWindows.cpp" line="254"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="127"/>
        <source>Lista dostępnych linii GSM jest pusta. Jeżeli serwer połączył się przed chwilą z centralą, poczekaj na pobranie listy linii.</source>
        <translation>The list of available GSM lines is empty. If the server has just connected to the exchange, wait for the list of lines.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="134"/>
        <source>Brak uprawnień do wysyłania wiadomości SMS.
Skontaktuj się z administratorem serwera CTI w celu nadania uprawnień.</source>
        <translation>No permission to send SMS messages.
Contact the administrator of the CTI server to be granted it.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="153"/>
        <source>Linia...</source>
        <translation>Line...</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="157"/>
        <source>Nowa wiad. SMS</source>
        <translation>New SMS message</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="168"/>
        <source>Linia GSM: [dowolna]</source>
        <translation>GSM Line: [any]</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="150"/>
        <source>WYŚLIJ </source>
        <translation>SEND </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="174"/>
        <source>Dowolna</source>
        <translation>Any</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="202"/>
        <source>Nowa wiadomość SMS</source>
        <translation>New SMS message</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="202"/>
        <source>Numer lub grupa kontaktów:</source>
        <translation>Number or contact group:</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="239"/>
        <source>Nie możesz przekazać wiadomości do samego/samej siebie.</source>
        <translation>You cannot forward a message to yourself.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="250"/>
        <source>Przekazywanie wiadomości SMS...</source>
        <translation>Forwarding the SMS message...</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="28"/>
        <source>Dla połączenia z serwerem</source>
        <translation>For connection to the server</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="29"/>
        <source>Dla rozłączenia z serwerem</source>
        <translation>For disconnection from the server</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="30"/>
        <source>Dla przychodzących wiadomości</source>
        <translation>For incoming messages</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="31"/>
        <source>Dla terminarza</source>
        <translation>For the calendar</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="32"/>
        <source>Dla dzwonka CTI</source>
        <translation>For CTI ring</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="33"/>
        <source>Dla dzwonka VoIP</source>
        <translation>For VoIP ring</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="37"/>
        <source>Nie znaleziono urządzenia dźwiękowego - dźwięki nie będą słyszalne.</source>
        <translation>No sound device found - sounds will not be heard.</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="66"/>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="106"/>
        <source>Wybierz plik dźwiękowy</source>
        <translation>Choose a sound file</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="70"/>
        <source>Odtwórz</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="107"/>
        <source>Pliki dźwiękowe</source>
        <translation>Sound files</translation>
    </message>
</context>
<context>
    <name>StoredSms</name>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="86"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="86"/>
        <source>Nieudane pobranie informacji o nowych wiadomościach SMS.
</source>
        <translation>Failed to download information about new SMS messages.
</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="113"/>
        <source>Błąd przy próbie zmiany statusu wiadomości SMS na przeczytaną.
</source>
        <translation>Error marking the SMS message read.
</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="121"/>
        <source>Brak uprawnień do usuwania wiadomości SMS.</source>
        <translation>No permission to delete SMS messages.</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="123"/>
        <source>Najpierw zaznacz wiadomość do usunięcia.</source>
        <translation>Select a message to delete first.</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="134"/>
        <source>Błąd przy próbie usunięcia wiadomości SMS.
</source>
        <translation>Error deleting the SMS message.
</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="154"/>
        <source>Błąd przy próbie zapisania w bazie informacji o przekazywanej wiadomości.
</source>
        <translation>Error storing the forwarded message in the database.
</translation>
    </message>
</context>
<context>
    <name>TAddAForm</name>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="84"/>
        <source>Wypełnij przynajmniej jedno z pól nie licząc notatki.</source>
        <translation>Fill in at least one field besides the note.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="92"/>
        <source>Wypełnij pole z nazwą grupy lub zmień grupę na już istniejącą.</source>
        <translation>Fill in the group name or choose an existing group.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="94"/>
        <source>Grupa o podanej nazwie już istnieje.</source>
        <translation>A group of that name already exists.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="97"/>
        <location filename="../src/contacts/ContactActions.cpp" line="200"/>
        <source>Błąd przy próbie dodania nowej grupy dla kontaktów.
</source>
        <translation>Error adding a new contact group.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="115"/>
        <source>Błąd przy próbie aktualizacji kontaktu.
</source>
        <translation>Error updating the contact.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="124"/>
        <source>Błąd przy próbie dodania kontaktu.
</source>
        <translation>Error adding the contact.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="138"/>
        <source>Błąd przy próbie usunięcia grupy dla kontaktów.
</source>
        <translation>Error removing the contact group.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="171"/>
        <source>Operacja usunięcia kontaktów zakończona niepowodzeniem</source>
        <translation>Deleting the contacts failed</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="212"/>
        <source>Błąd przy kopiowaniu rekordu między bazami.
Kopiowanie przerwane.
</source>
        <translation>Error copying a record between the bases.
Copying stopped.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="31"/>
        <source>Edytuj kontakt</source>
        <translation>Edit contact</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="32"/>
        <source>Podgląd rekordu bazy</source>
        <translation>View record</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="33"/>
        <source>Dodaj kontakt</source>
        <translation>Add contact</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="60"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="61"/>
        <source>Stanowisko</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="62"/>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="63"/>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="64"/>
        <source>Tel. praca</source>
        <translation>Work phone</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="64"/>
        <location filename="../src/contacts/TAddAForm.cpp" line="65"/>
        <location filename="../src/contacts/TAddAForm.cpp" line="66"/>
        <source>Zadzwoń</source>
        <translation>Call</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="65"/>
        <source>Tel. dom</source>
        <translation>Home phone</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="66"/>
        <source>Tel. kom.</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="67"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="67"/>
        <source>Napisz e-mail</source>
        <translation>Write e-mail</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="70"/>
        <source>www</source>
        <translation>www</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="70"/>
        <source>Odwiedź stronę</source>
        <translation>Visit site</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="73"/>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="74"/>
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="75"/>
        <source>Kod</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="83"/>
        <source>Usuń grupę</source>
        <translation>Remove group</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="89"/>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="101"/>
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="103"/>
        <source>Zatwierdź</source>
        <translation>Accept</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="106"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="142"/>
        <source>&lt;brak&gt;</source>
        <translation>&lt;none&gt;</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="143"/>
        <source>&lt;nowa grupa&gt;</source>
        <translation>&lt;new group&gt;</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="205"/>
        <location filename="../src/contacts/TAddAForm.cpp" line="219"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
</context>
<context>
    <name>TBazaUz</name>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="37"/>
        <source>Dodawanie numerów do konsoli</source>
        <translation>Adding numbers to the console</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="42"/>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="45"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="58"/>
        <source>Dodaj numer do grupy w konsoli</source>
        <translation>Add a number to the console group</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="62"/>
        <source>Z listy użytkowników</source>
        <translation>From the users list</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="64"/>
        <source>Inny</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Nazwisko</source>
        <translation>Last name</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="103"/>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
</context>
<context>
    <name>TCTIWndMessage</name>
    <message>
        <location filename="../src/notify/TCTIWndMessage.cpp" line="51"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TChangePassword</name>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="20"/>
        <source>Zatwierdź</source>
        <translation>Accept</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="21"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="24"/>
        <source>Zmiana hasła użytkownika</source>
        <translation>User password change</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="31"/>
        <source>Uwaga! Odtworzenie zapomnianego hasła
nie będzie możliwe - konieczne będzie ustalenie nowego hasła przez administratora </source>
        <translation>Attention! A forgotten password
cannot be recovered - the administrator will have to set a new password </translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="37"/>
        <source>Stare hasło</source>
        <translation>Old password</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="38"/>
        <source>Nowe hasło</source>
        <translation>New password</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="39"/>
        <source>Powtórz nowe hasło</source>
        <translation>Repeat new password</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="89"/>
        <source>Wypełnij wszystkie pola aby zmienić hasło</source>
        <translation>Fill in all the fields to change the password</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="93"/>
        <source>Wartości wpisane w pola &apos;Nowe hasło&apos; oraz &apos;Powtórz nowe hasło&apos; nie są identyczne.</source>
        <translation>The values entered in the &apos;New password&apos; and &apos;Repeat new password&apos; fields are not identical.</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="101"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
</context>
<context>
    <name>TExportuj</name>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="24"/>
        <source>Export bazy do formatu CSV</source>
        <translation>Export of the base to CSV</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="28"/>
        <source>Plik tekstowy kontaktów (*.csv)</source>
        <translation>Contacts text file (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="45"/>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="46"/>
        <source>Eksportuj</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="50"/>
        <source>Uwaga! Eksportowane do pliku wartości pól są oczyszczane ze znaków specjalnych (niedrukowalnych) oraz znaku separatora.</source>
        <translation>Note: the exported field values are cleaned of special (non-printable) characters and of the separator.</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="62"/>
        <source>Lista pól:</source>
        <translation>Fields:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="63"/>
        <source>Pola eksportowane:</source>
        <translation>Exported fields:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="68"/>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="125"/>
        <source>eksport_kontakty_cti.csv</source>
        <translation>export_contacts_cti.csv</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="142"/>
        <source>Nie udało się zapisać pliku %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="146"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="146"/>
        <source>Kontakty zostały wyeksportowane</source>
        <translation>The contacts have been exported</translation>
    </message>
</context>
<context>
    <name>TFormConsole</name>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="25"/>
        <source>Konsola CTI</source>
        <translation>CTI console</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="104"/>
        <source>Wszyscy</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="166"/>
        <source>Przekroczono maksymalną ilość wpisów.</source>
        <translation>Maximum number of entries exceeded</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="170"/>
        <source>Numer już jest przypisany do wybranej grupy.</source>
        <translation>Number is already allocated to current group</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="175"/>
        <source>Brak wolnego miejsca na konsoli.
Proszę powiększyć rozmiar konsoli</source>
        <translation>No free space on the console.
Please enlarge size of the console</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="247"/>
        <source>Przekroczono liczbę dostępnych grup.</source>
        <translation>Maximum number of groups exceeded</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="251"/>
        <source>Istnieje grupa o podanej nazwie.</source>
        <translation>Group with that name already exist.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="275"/>
        <source>Wymagana jest co najmniej jedna grupa.</source>
        <translation>At least one group is required.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="281"/>
        <location filename="../src/consoles/TFormConsole.cpp" line="688"/>
        <source>Uwaga</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="282"/>
        <source>Usunąć grupę?</source>
        <translation>Delete group?</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="377"/>
        <location filename="../src/consoles/ConsoleController.cpp" line="384"/>
        <location filename="../src/consoles/ConsoleController.cpp" line="406"/>
        <location filename="../src/consoles/ConsoleController.cpp" line="413"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="385"/>
        <source>Proszę odłożyć słuchawkę.</source>
        <translation>Please hang up the phone.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="407"/>
        <source>Nie możesz wysłać wiadomości do samego siebie</source>
        <translation>You can&apos;t send message to your self</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="414"/>
        <source>Nie możesz wysłać wiadomości do osoby nie będącej na liscie użytkowników</source>
        <translation>You can&apos;t send message to person outside the users list</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsolePhone.h" line="15"/>
        <source>[nieznany]</source>
        <translation>[unknown]</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="69"/>
        <source>Konsola</source>
        <translation>Console</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="109"/>
        <source>Grupy</source>
        <translation>Groups</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="171"/>
        <source>Wybierz numer</source>
        <translation>Dial number</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="172"/>
        <source>Wyślij wiadomość</source>
        <translation>Send message</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="173"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="180"/>
        <source>Dodaj numer</source>
        <translation>Add number</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="184"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="192"/>
        <source>Dodaj grupę</source>
        <translation>Add group</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="193"/>
        <source>Zmień nazwę grupy</source>
        <translation>Rename group</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="194"/>
        <source>Usuń grupę</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="195"/>
        <source>Usuń wszystko</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="196"/>
        <source>Przenieś wyżej</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="197"/>
        <source>Przenieś niżej</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="540"/>
        <source>Konsola - brak grup</source>
        <translation>Console - no groups</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="543"/>
        <source>Konsola - grupa: </source>
        <translation>Console - group: </translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="688"/>
        <source>Usunąć wszystkie grupy?</source>
        <translation>Delete all groups?</translation>
    </message>
</context>
<context>
    <name>TFormDebug</name>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="27"/>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="28"/>
        <source>Błędy</source>
        <translation>Errors</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="41"/>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="50"/>
        <source>Informacje o programie</source>
        <translation>Program information</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="57"/>
        <source>Szukaj tekstu</source>
        <translation>Find text</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="59"/>
        <source>Nagraj</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="60"/>
        <source>Czyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="78"/>
        <source>Nagrywaj logi</source>
        <translation>Record logs</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="80"/>
        <source>Włącz logowanie</source>
        <translation>Enable logging</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="82"/>
        <source>Włącz logowanie UDP</source>
        <translation>Enable UDP logging</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="84"/>
        <source>Włącz logowanie Voip</source>
        <translation>Enable VoIP logging</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="103"/>
        <source>Test komend CTI</source>
        <translation>CTI command test</translation>
    </message>
</context>
<context>
    <name>TFormKonsolaPolaczen</name>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="94"/>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="266"/>
        <source>Dyspozytor</source>
        <translation>Dispatcher</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="133"/>
        <source>Zawsze na wierzchu</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="137"/>
        <source>Minimalizuj</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="138"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="152"/>
        <source>Połączenia odebrane:</source>
        <translation>Answered calls:</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="152"/>
        <source>Połączenia nieodebrane:</source>
        <translation>Unanswered calls:</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="160"/>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="432"/>
        <source>zresetować licznik?</source>
        <translation>reset counter?</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="218"/>
        <source>Historia Połączeń:</source>
        <translation>Call history:</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="222"/>
        <source>Przychodzące</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="223"/>
        <source>Wychodzące</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="224"/>
        <source>Odebrane</source>
        <translation>Answered</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="225"/>
        <source>Nieodebrane</source>
        <translation>Unanswered</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="432"/>
        <source>Potwierdzenie</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>TFormMaxMsgWindows</name>
    <message>
        <location filename="../src/notify/TFormMaxMsgWindows.cpp" line="11"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormMaxMsgWindows.cpp" line="18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormMaxMsgWindows.cpp" line="26"/>
        <source>Otwarto maksymalną liczbę </source>
        <translation>You opened max count of </translation>
    </message>
    <message>
        <location filename="../src/notify/TFormMaxMsgWindows.cpp" line="26"/>
        <source> wiadomości.</source>
        <translation> messages.</translation>
    </message>
</context>
<context>
    <name>TFormRecipients</name>
    <message>
        <location filename="../src/notify/TFormRecipients.cpp" line="13"/>
        <source>Wiadomość do użytkownika/ów</source>
        <translation>Message to user(s)</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormRecipients.cpp" line="15"/>
        <source>Zaznacz użytkowników, do których chcesz wysłać wiadomość:</source>
        <translation>Select the users you want to send the message to:</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormRecipients.cpp" line="17"/>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TFormTestCTICommands</name>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="16"/>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="18"/>
        <source>Test komend CTI</source>
        <translation>CTI command test</translation>
    </message>
</context>
<context>
    <name>TFormWiadomosc</name>
    <message>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="96"/>
        <source>Wiadomość</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="140"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="204"/>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>TFrameIncomingCallBase</name>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="99"/>
        <source>Zamknij (dwuklik)</source>
        <translation>Close (double click)</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="126"/>
        <source>oczekuje </source>
        <translation>waiting </translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="144"/>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="165"/>
        <source>przekazuje: </source>
        <translation>passing: </translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="147"/>
        <source>powrót z HOLD</source>
        <translation>return from HOLD</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="157"/>
        <source>przekazał: </source>
        <translation>passed: </translation>
    </message>
</context>
<context>
    <name>TImport_kont</name>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="27"/>
        <source>Importuj bazę kontaktów</source>
        <translation>Import a contact base</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="30"/>
        <source>Otworz plik kontaktów</source>
        <translation>Open a contacts file</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="31"/>
        <source>Plik kontaktów(*.csv);;Wszystkie pliki (*.*)</source>
        <translation>Contacts file (*.csv);;All files (*.*)</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="47"/>
        <source>Pole tekstowe</source>
        <translation>Text field</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="47"/>
        <source>Pole bazy danych</source>
        <translation>Database field</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="52"/>
        <source>Wczytaj plik</source>
        <translation>Load file</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="53"/>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="59"/>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="79"/>
        <source>Brak połączenia z serwerem CTI</source>
        <translation>No connection to the CTI server</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="117"/>
        <source>Serwer CTI</source>
        <translation>CTI Server</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="118"/>
        <source>Format pliku jest niepoprawny lub długości pól przekraczają założone wartości</source>
        <translation>The file format is incorrect or the field lengths exceed the limits</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="209"/>
        <source>Import kontaktów...</source>
        <translation>Importing contacts...</translation>
    </message>
</context>
<context>
    <name>TInputForm</name>
    <message>
        <location filename="../src/consoles/TInputForm.cpp" line="17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/consoles/TInputForm.cpp" line="18"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/consoles/TInputForm.cpp" line="21"/>
        <source>Wprowadź nazwę grupy</source>
        <translation>Enter the group name</translation>
    </message>
</context>
<context>
    <name>TNumerSkroconyDlg</name>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="37"/>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="107"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="40"/>
        <source>Numery skrócone</source>
        <translation>Speed dial numbers</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="47"/>
        <source>Numery zewnętrzne: numer kierunkowy i numer abonenta.
Pozostałe numery: bez zera na początku.</source>
        <translation>External numbers: area code and subscriber number.
Other numbers: without a leading zero.</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="52"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="54"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="57"/>
        <source>Proszę wprowadzić:</source>
        <translation>Please enter:</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="59"/>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="61"/>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="80"/>
        <source>Nazwę i numer użytkownika</source>
        <translation>User name and number</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="81"/>
        <source>Nazwę użytkownika</source>
        <translation>User name</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="81"/>
        <source>Numer użytkownika</source>
        <translation>User number</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="107"/>
        <source>Wypełnij pola numer oraz nazwa.</source>
        <translation>Fill up number and name fields.</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="114"/>
        <source>Numer telefonu znajduje się już wśród numerów skróconych</source>
        <translation>The phone number is already on shortened numbers list.</translation>
    </message>
</context>
<context>
    <name>TOkno</name>
    <message>
        <location filename="../src/app/HelpFile.cpp" line="37"/>
        <location filename="../src/app/TOkno.cpp" line="128"/>
        <location filename="../src/app/TOkno.cpp" line="145"/>
        <location filename="../src/app/TOkno.cpp" line="264"/>
        <location filename="../src/app/TOkno.cpp" line="378"/>
        <location filename="../src/app/TOkno.cpp" line="660"/>
        <location filename="../src/app/TOkno.cpp" line="708"/>
        <location filename="../src/app/TOkno.cpp" line="785"/>
        <location filename="../src/app/TrayIcon.cpp" line="45"/>
        <location filename="../src/app/TrayIcon.cpp" line="51"/>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="94"/>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="141"/>
        <location filename="../src/link/CtiLink.cpp" line="199"/>
        <location filename="../src/link/LoginSession.cpp" line="94"/>
        <location filename="../src/link/LoginSession.cpp" line="199"/>
        <location filename="../src/link/PasswordChange.cpp" line="22"/>
        <location filename="../src/link/PasswordChange.cpp" line="70"/>
        <location filename="../src/notify/StoredMessages.cpp" line="154"/>
        <location filename="../src/notify/UserMessages.cpp" line="149"/>
        <location filename="../src/notify/UserMessages.cpp" line="208"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/app/HelpFile.cpp" line="38"/>
        <source>Otwarcie pliku pomocy nie powiodło się.</source>
        <translation>The help file could not be opened.</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="146"/>
        <source>Zalecana jest praca z aplikacją przy rozdzielczości ekranu minimum 800x600.</source>
        <translation>A screen resolution of at least 800x600 is recommended.</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="37"/>
        <location filename="../src/app/TrayIcon.cpp" line="74"/>
        <source>Baza własna</source>
        <translation>Own base</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="38"/>
        <location filename="../src/app/TrayIcon.cpp" line="75"/>
        <source>Baza centralna</source>
        <translation>Central base</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="33"/>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="34"/>
        <source>Poczta głos.</source>
        <translation>Voice mail</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="36"/>
        <source>KALENDARZ</source>
        <translation>CALENDAR</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="37"/>
        <source>Kalendarz</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="47"/>
        <location filename="../src/app/SettingsArea.cpp" line="39"/>
        <source>Terminarz</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="78"/>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="78"/>
        <source>Tervalo jest niedostępny.</source>
        <translation>Tervalo is not available.</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="40"/>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="41"/>
        <source>Konfiguracja CTI</source>
        <translation>CTI configuration</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="177"/>
        <source>Pokazywane zakładki:</source>
        <translation>Pages shown:</translation>
    </message>
    <message>
        <source>Powiadomienia</source>
        <translation type="vanished">Notifications</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="42"/>
        <source>Dźwięki</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="43"/>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Konfiguracja VOIP</source>
        <translation type="vanished">VoIP configuration</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="36"/>
        <location filename="../src/app/TOkno.cpp" line="344"/>
        <location filename="../src/app/TrayIcon.cpp" line="73"/>
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Połączony z serwerem CTI</source>
        <translation type="vanished">Connected to the CTI server</translation>
    </message>
    <message>
        <source>Brak połączenia z serwerem CTI</source>
        <translation type="vanished">No connection to the CTI server</translation>
    </message>
    <message>
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation type="vanished">No connection between the server and the exchange</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="36"/>
        <location filename="../src/link/CtiLink.cpp" line="220"/>
        <location filename="../src/link/CtiLink.cpp" line="247"/>
        <location filename="../src/link/CtiLink.cpp" line="270"/>
        <source>Połącz</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="vanished">Options</translation>
    </message>
    <message>
        <source>Pokaż lub ukryj ustawienia</source>
        <translation type="vanished">Show or hide the settings</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation type="vanished">Change password</translation>
    </message>
    <message>
        <source>Potwierdzaj zamknięcie programu</source>
        <translation type="vanished">Confirm closing the program</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation type="vanished">Restart</translation>
    </message>
    <message>
        <source>Polecany inst.</source>
        <translation type="vanished">Recommended inst.</translation>
    </message>
    <message>
        <source>Pokazuj okno</source>
        <translation type="vanished">Show window</translation>
    </message>
    <message>
        <source>Adres serwera CTI</source>
        <translation type="vanished">CTI server address</translation>
    </message>
    <message>
        <source>Port TCP</source>
        <translation type="vanished">TCP port</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">Login</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation type="vanished">Password</translation>
    </message>
    <message>
        <source>Moje telefony</source>
        <translation type="vanished">My telephones</translation>
    </message>
    <message>
        <source>Język</source>
        <translation type="vanished">Language</translation>
    </message>
    <message>
        <source>Ostrel — klient CTI</source>
        <translation type="vanished">Ostrel — CTI client</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation type="vanished">Version %1</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="61"/>
        <source>Ustaw status</source>
        <translation>Set status</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="72"/>
        <source>Książka telefoniczna</source>
        <translation>Phone book</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="54"/>
        <source>Konsola</source>
        <translation>Console</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="57"/>
        <source>Konsola połączeń</source>
        <translation>Connection console</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="67"/>
        <source>Połączenia przychodzące</source>
        <translation>Incoming calls</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="68"/>
        <source>Połączenia wychodzące</source>
        <translation>Outgoing calls</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="69"/>
        <source>Wiadomości SMS</source>
        <translation>SMS messages</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="70"/>
        <source>Wiadomości CTI</source>
        <translation>CTI messages</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="77"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dopisz numer do bazy danych</source>
        <translation type="vanished">Add the number to the database</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation type="vanished">Search</translation>
    </message>
    <message>
        <source>Dod&amp;aj</source>
        <translation type="vanished">&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Edytuj</source>
        <translation type="vanished">&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Usuń</source>
        <translation type="vanished">&amp;Delete</translation>
    </message>
    <message>
        <source>Usuń wszystko</source>
        <translation type="vanished">Delete all</translation>
    </message>
    <message>
        <source>Wybierz numer</source>
        <translation type="vanished">Dial number</translation>
    </message>
    <message>
        <source>Praca: </source>
        <translation type="vanished">Work: </translation>
    </message>
    <message>
        <source>Dom: </source>
        <translation type="vanished">Home: </translation>
    </message>
    <message>
        <source>Komórkowy: </source>
        <translation type="vanished">Mobile: </translation>
    </message>
    <message>
        <source>&lt;brak&gt;</source>
        <translation type="vanished">&lt;none&gt;</translation>
    </message>
    <message>
        <source>Zamów połączenie</source>
        <translation type="vanished">Order a call</translation>
    </message>
    <message>
        <source>Notatka</source>
        <translation type="vanished">Note</translation>
    </message>
    <message>
        <source>Skopiuj do bazy własnej</source>
        <translation type="vanished">Copy to own base</translation>
    </message>
    <message>
        <source>Dopisz do bazy centralnej</source>
        <translation type="vanished">Add to central base</translation>
    </message>
    <message>
        <source>Pokazywane pola bazy danych</source>
        <translation type="vanished">Fields shown</translation>
    </message>
    <message>
        <source>Zaznacz najpierw kontakt do edycji</source>
        <translation type="vanished">Select a contact to edit first</translation>
    </message>
    <message>
        <source>Zaznacz najpierw kontakt do usunięcia</source>
        <translation type="vanished">Select a contact to delete first</translation>
    </message>
    <message>
        <source>Zaznaczonych rekordów: %1. Usunąć?</source>
        <translation type="vanished">Selected records: %1. Delete?</translation>
    </message>
    <message>
        <source>Wystąpiły błędy przy próbie usuwania kontaktów</source>
        <translation type="vanished">Errors occurred while deleting contacts</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation type="vanished">Attention</translation>
    </message>
    <message>
        <source>Usunąć wszystkie rekordy?</source>
        <translation type="vanished">Delete all records?</translation>
    </message>
    <message>
        <source>Kopiowanie kontaktów...</source>
        <translation type="vanished">Copying contacts...</translation>
    </message>
    <message>
        <source>Pokaż przy połączeniu przychodzącym</source>
        <translation type="vanished">Show at incoming call</translation>
    </message>
    <message>
        <source>Schowaj po czasie także przy połączeniu nieodebranym</source>
        <translation type="vanished">Hide after the time also at an unanswered call</translation>
    </message>
    <message>
        <source>Czas wyświetlania (s)</source>
        <translation type="vanished">Display time (s)</translation>
    </message>
    <message>
        <source>Otwórz notatkę przy połączeniu</source>
        <translation type="vanished">Open note on call</translation>
    </message>
    <message>
        <source>Kopiuj wszystkie CLIPy do schowka</source>
        <translation type="vanished">Copy every CLIP to the clipboard</translation>
    </message>
    <message>
        <source>Numer do wybrania</source>
        <translation type="vanished">Number to dial</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation type="vanished">Dial</translation>
    </message>
    <message>
        <source>Klawiatura</source>
        <translation type="vanished">Keypad</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation type="vanished">Redial</translation>
    </message>
    <message>
        <source>Przełącz</source>
        <translation type="vanished">Transfer</translation>
    </message>
    <message>
        <source>Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer</source>
        <translation type="vanished">Down: type a number; up: transfer the call to it</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="vanished">Hold</translation>
    </message>
    <message>
        <source>ON/OFF</source>
        <translation type="vanished">ON/OFF</translation>
    </message>
    <message>
        <source>Zadzwoń</source>
        <translation type="vanished">Call</translation>
    </message>
    <message>
        <source>NOTATKA</source>
        <translation type="vanished">NOTE</translation>
    </message>
    <message>
        <source>Kliknij, aby ustawić opis</source>
        <translation type="vanished">Click to set a description</translation>
    </message>
    <message>
        <source>(brak opisu)</source>
        <translation type="vanished">(no description)</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="660"/>
        <location filename="../src/link/LoginSession.cpp" line="95"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI</source>
        <translation>You have no telephone number assigned.
Contact the CTI server administrator</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="686"/>
        <source>Zmiana języka</source>
        <translation>Language change</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="686"/>
        <source>Wymagane ponowne uruchomienie, kontunuować?</source>
        <translation>A restart is required. Continue?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="708"/>
        <source>Poczekaj na pobranie wiadomości Dizeruz</source>
        <translation>Wait until the Dizeruz news have been fetched</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="720"/>
        <source>Potwierdzenie zamknięcia</source>
        <translation>Confirm closing</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="720"/>
        <source>Czy chcesz wyjść z programu?</source>
        <translation>Do you want to quit the program?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="786"/>
        <source>Bląd</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/link/CtiProtocol.cpp" line="186"/>
        <source>Błąd przy wysyłaniu wiadomości SMS przy interpretacji polecenia przez serwer.</source>
        <translation>Error sending the SMS: the server could not interpret the command.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="116"/>
        <location filename="../src/link/CtiLink.cpp" line="133"/>
        <location filename="../src/link/CtiLink.cpp" line="357"/>
        <source>Rozłączanie...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="151"/>
        <source>Łączenie...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="200"/>
        <source>Wypełnij pola Login oraz Hasło w zakładce &apos;Konfiguracja CTI&apos;</source>
        <translation>Fill in the Login and Password fields on the &apos;CTI configuration&apos; page</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="216"/>
        <location filename="../src/link/CtiLink.cpp" line="241"/>
        <source>Rozłączony</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="263"/>
        <source>Logowanie i inicjalizacja...</source>
        <translation>Logging in and initialising...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="269"/>
        <source>Rozlaczony</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="275"/>
        <source>Zalogowany</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="277"/>
        <source>Rozłącz</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="347"/>
        <location filename="../src/link/CtiLink.cpp" line="429"/>
        <source>Niewłaściwa wersja klienta</source>
        <translation>Wrong client version</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="348"/>
        <location filename="../src/link/CtiLink.cpp" line="430"/>
        <source>Błąd logowania. Nieznany login.</source>
        <translation>Login error. Unknown login.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="349"/>
        <location filename="../src/link/CtiLink.cpp" line="431"/>
        <source>Błąd logowania. Błędne hasło.</source>
        <translation>Login error. Wrong password.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="350"/>
        <location filename="../src/link/CtiLink.cpp" line="432"/>
        <source>Nieznany błąd.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="356"/>
        <source>Błąd logowania</source>
        <translation>Login error</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="437"/>
        <source>Brak komunikacji UDP z serwerem.</source>
        <translation>No UDP communication with the server.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="438"/>
        <source>Sprawdź ustawienia połączenia i firewall.</source>
        <translation>Check the connection settings and the firewall.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="443"/>
        <source>Brak połączenia z serwerem bazy</source>
        <translation>No connection to the database server</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="28"/>
        <source>Sprawdź:
</source>
        <translation>Check:
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="30"/>
        <source>- czy serwer Firebird jest włączony (ikonka w trayu lub widoczny na liście usług),
</source>
        <translation>- if Firebird server is running (tray icon or enabled in services list),
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="37"/>
        <source>- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny
</source>
        <translation>- if IP address of Firebird server, set in CTI server properties is correct
 </translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="39"/>
        <source>(nie wpisuj adresu localhost/127.0.0.1 jeżeli jakikolwiek klient pracuje na komputerze innym niż serwer),
</source>
        <translation>(don&apos;t set localhost/127.0.0.1 address if CTI client is installed on other workstations then server),
 </translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="41"/>
        <source>- czy połączenie nie jest blokowane przez firewall
</source>
        <translation>- if firewall blocks connection
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="42"/>
        <location filename="../src/db/DbErrorText.cpp" line="75"/>
        <source>(na serwerze z Windows XP, 2003 lub Vista koniecznie odblokuj port 3050 na firewallu).</source>
        <translation>(on Winsows XP/2003/Vista/2008/7 allow connections to port 3050 on firewall).</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="59"/>
        <source>Nie można wykonać operacji ze względu na brak połączenia z bazą danych. </source>
        <translation>Unable to execute operation due to no connection to database.</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="63"/>
        <source>Brak pliku bazy danych Firebird</source>
        <translation>Firebird database file doesn&apos;t exist</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="65"/>
        <source>Serwer bazy danych Firebird jest nieosiągnalny</source>
        <translation>Firebird database server is unreachable</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="68"/>
        <source>Niepoprawne hasło lub login do bazy Firebird</source>
        <translation>Incorrect login or password to Firebird database</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="70"/>
        <source>Nie udało się nawiązać połączenia z bazą Firebird.
</source>
        <translation>Unable to connect to Firebird database.
 </translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="72"/>
        <source>- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny,
</source>
        <translation>- if IP address of Firebird server, set in CTI server properties is correct
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="74"/>
        <source>- czy połączenie nie jest blokowane przez firewall</source>
        <translation>- if firewall blocks connection
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="78"/>
        <source>Błąd operacji związanej z bazą Firebird.
Kod błędu: %1, %2.</source>
        <translation>Operation error related with Firebird database.
Error code: %1, %2.</translation>
    </message>
    <message>
        <location filename="../src/link/LoginSession.cpp" line="200"/>
        <source>Nieudana aktualizacja opisu użytkownika
</source>
        <translation>Failed to update the user description
</translation>
    </message>
    <message>
        <location filename="../src/link/OwnPhonesModel.cpp" line="55"/>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/link/OwnPhonesModel.cpp" line="55"/>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="293"/>
        <source>brak CLIP</source>
        <translation>no CLIP</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="294"/>
        <source>Oczekuje: </source>
        <translation>Awaits: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="300"/>
        <source>Oferowanie na linii miejskiej</source>
        <translation>Offering a call from CO line</translation>
    </message>
    <message>
        <location filename="../src/telephony/AnnouncementQueue.cpp" line="34"/>
        <source>UWAGA</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="428"/>
        <source>Przekazał: </source>
        <translation>Forwarded by: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="496"/>
        <location filename="../src/telephony/CallEvents.cpp" line="593"/>
        <source>oczekujące</source>
        <translation>waiting</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="644"/>
        <source>NIEOBECNY</source>
        <translation>ABSENT</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="645"/>
        <source>OBECNY</source>
        <translation>PRESENT</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="646"/>
        <source>WYJ. SŁUŻB.</source>
        <translation>ON BUSINESS</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="101"/>
        <location filename="../src/notify/MessageListModel.cpp" line="125"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="102"/>
        <location filename="../src/notify/MessageListModel.cpp" line="125"/>
        <source>Godzina</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="103"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="60"/>
        <location filename="../src/notify/MessageListModel.cpp" line="126"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="104"/>
        <source>Czas [s]</source>
        <translation>Duration [s]</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="106"/>
        <source>Wywołujący</source>
        <translation>Caller</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="107"/>
        <source>Wywoływany</source>
        <translation>Called party</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="109"/>
        <location filename="../src/media/RecordingsModel.cpp" line="58"/>
        <source>Nazwa wywołującego</source>
        <translation>Caller name</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="110"/>
        <source>Nazwa wywoływanego</source>
        <translation>Called party name</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="10"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="60"/>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="11"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="12"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Stanowisko</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="13"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="14"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="15"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="63"/>
        <source>Tel. praca</source>
        <translation>Work phone</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="63"/>
        <source>Tel. dom</source>
        <translation>Home phone</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="17"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="64"/>
        <source>Tel. kom.</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="18"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="64"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="19"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="65"/>
        <source>www</source>
        <translation>www</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="20"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="65"/>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="21"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="22"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Kod</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="16"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="70"/>
        <source>Tel. dom.</source>
        <translation>Home phone</translation>
    </message>
    <message>
        <location filename="../src/contacts/NumberNames.cpp" line="17"/>
        <source>[nieznany]</source>
        <translation>[unknown]</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallHistory.cpp" line="49"/>
        <source>Strona </source>
        <translation>Page </translation>
    </message>
    <message>
        <location filename="../src/contacts/CallHistory.cpp" line="138"/>
        <source>Operacja usunięcia wpisu zakończona niepowodzeniem</source>
        <translation>Deleting the entry failed</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="38"/>
        <source>Hasło w polu &apos;Stare hasło&apos; nie jest poprawne.
Hasło nie zostało zmienione</source>
        <translation>The password in the &apos;Old password&apos; field is incorrect.
The password has not been changed</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="41"/>
        <source>Wartości wpisane w pola &apos;Nowe hasło&apos; oraz &apos;Powtórz nowe hasło&apos; nie są identyczne.
Hasło nie zostało zmienione</source>
        <translation>The values entered in the &apos;New password&apos; and &apos;Repeat new password&apos; fields are not identical.
The password has not been changed</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="83"/>
        <source>W bazie danych nie ma użytkownika o tym loginie i starym haśle (hasło mogło zostać zmienione przez administratora).</source>
        <translation>There is no user with this login and old password in the database (the password may have been changed by the administrator).</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="85"/>
        <source>Hasło nie zostało zmienione w bazie danych.
</source>
        <translation>The password has not been changed in the database.
</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="15"/>
        <source>[ WSZYSCY ]</source>
        <translation>[ ALL ]</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="126"/>
        <source>Nadawca</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="127"/>
        <source>Odbiorca</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="127"/>
        <source>Treść</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="128"/>
        <source>ID nadawcy</source>
        <translation>Sender ID</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="128"/>
        <source>ID odbiorcy</source>
        <translation>Recipient ID</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="129"/>
        <source>Usunięta</source>
        <translation>Deleted by</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="129"/>
        <source>Globalna</source>
        <translation>Global</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredMessages.cpp" line="155"/>
        <source>Nieudane pobranie informacji o nowych wiadomościach tekstowych.
</source>
        <translation>Failed to download information about new messages.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="63"/>
        <source>Nie jesteś zalogowany na serwerze</source>
        <translation>You are not logged in to the server</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="68"/>
        <source>Błąd przy próbie otwarcia bazy BDE.
</source>
        <translation>Error while opening the BDE database.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="69"/>
        <source>Być może na tym komputerze nigdy nie była zainstalowana poprzednia wersja klienta, która korzystała z tego silnika baz danych.
</source>
        <translation>The previous version of the client, which used this database engine, may never have been installed on this computer.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="71"/>
        <source>Jeżeli była zainstalowana i jej książka teleadresowa ma zostać zaimportowana, sprawdź:
</source>
        <translation>If it was installed and its address book is to be imported, check:
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="73"/>
        <source>- czy silnik BDE nie został odinstalowany,
</source>
        <translation>- that the BDE engine has not been uninstalled,
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="74"/>
        <source>- czy pliki &apos;klienci.*&apos; znajdują się w katalogu serwera (czy serwer nie został zainstalowany do innego katalogu niż starsza wersja)</source>
        <translation>- that the files &apos;klienci.*&apos; are in the server&apos;s folder (that the server was not installed in another folder than the older version)</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="80"/>
        <source>Liczba kolumn w bazie &apos;klienci&apos; jest nieprawidłowa.
</source>
        <translation>The number of columns in the &apos;klienci&apos; base is wrong.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="81"/>
        <source>Dane z bazy nie zostały zaimportowane</source>
        <translation>The data of the base have not been imported</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="86"/>
        <source>Zaimportowano </source>
        <translation>Imported </translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="87"/>
        <source> kontaktów</source>
        <translation> contacts</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="103"/>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="108"/>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="113"/>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="254"/>
        <location filename="../src/notify/UserMessages.cpp" line="116"/>
        <source>Serwer CTI</source>
        <translation>CTI server</translation>
    </message>
    <message>
        <location filename="../src/notify/UserMessages.cpp" line="90"/>
        <source> (do wszystkich)</source>
        <translation> (to all)</translation>
    </message>
    <message>
        <location filename="../src/notify/UserMessages.cpp" line="150"/>
        <source>Brak adresata wiadomości. Wiadomość nie może zostać wysłana.</source>
        <translation>No addressee for the message. The message can&apos;t be sent.</translation>
    </message>
    <message>
        <location filename="../src/notify/UserMessages.cpp" line="209"/>
        <source>Wysyłanej wiadomości nie udało się zachować w bazie danych.
</source>
        <translation>The message being sent couldn&apos;t be saved in the database.
</translation>
    </message>
    <message>
        <location filename="../src/app/RecordingWiring.cpp" line="28"/>
        <location filename="../src/app/SettingsArea.cpp" line="35"/>
        <source>Nagrania</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <location filename="../src/app/RecordingWiring.cpp" line="36"/>
        <source>Nagrywanie rozmów lub notatek głosowych</source>
        <translation>Recording of calls or voice notes</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsModel.cpp" line="56"/>
        <source>Data, godzina</source>
        <translation>Date, time</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsModel.cpp" line="57"/>
        <source>Numer tel.</source>
        <translation>Phone no.</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsModel.cpp" line="59"/>
        <source>Długość</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../src/app/LegacyImportWiring.cpp" line="19"/>
        <source>Import książki teleadresowej z klienta 1.12.10</source>
        <translation>Import of the address book from client 1.12.10</translation>
    </message>
    <message>
        <location filename="../src/app/LegacyImportWiring.cpp" line="21"/>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>TOpisForm</name>
    <message>
        <location filename="../src/link/TOpisForm.cpp" line="12"/>
        <source>Pokazuj opis innym użytkownikom</source>
        <translation>Show the description to other users</translation>
    </message>
    <message>
        <location filename="../src/link/TOpisForm.cpp" line="15"/>
        <source>Ustaw status</source>
        <translation>Set status</translation>
    </message>
</context>
<context>
    <name>TVOIPWndMessage</name>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="40"/>
        <source>Odbierz</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="41"/>
        <source>Odbierz połączenie</source>
        <translation>Answer the call</translation>
    </message>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="44"/>
        <source>Odrzuć</source>
        <translation>Reject</translation>
    </message>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="45"/>
        <source>Odrzuć połączenie</source>
        <translation>Reject the call</translation>
    </message>
</context>
<context>
    <name>TWybieranieNumeru</name>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="16"/>
        <source>Proszę podnieść mikrotelefon </source>
        <translation>Please lift the handset </translation>
    </message>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="58"/>
        <location filename="../src/telephony/DialProcess.cpp" line="69"/>
        <source>Wybieram numer. Proszę czekać...</source>
        <translation>Dialing number. Please wait...</translation>
    </message>
    <message>
        <location filename="../src/telephony/TWybieranieNumeru.cpp" line="27"/>
        <source>Wybieranie numeru</source>
        <translation>Dialing number</translation>
    </message>
    <message>
        <location filename="../src/telephony/TWybieranieNumeru.cpp" line="29"/>
        <source>Wybierany numer</source>
        <translation>Dialed number</translation>
    </message>
</context>
<context>
    <name>TZamawianieNumeru</name>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="16"/>
        <source>Zamawianie rozmowy</source>
        <translation>Ordering a call</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="18"/>
        <source>Zamawiany numer</source>
        <translation>Ordered number</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="24"/>
        <source>Czy zamówić tą rozmowę?</source>
        <translation>Order this call?</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="28"/>
        <source>Zamów</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="29"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TerminarzPage</name>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="28"/>
        <source>Pn</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="28"/>
        <source>Wt</source>
        <translation>Tu</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="29"/>
        <source>Śr</source>
        <translation>We</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="29"/>
        <source>Cz</source>
        <translation>Th</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="30"/>
        <source>Pi</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="30"/>
        <source>So</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="31"/>
        <source>Ni</source>
        <translation>Su</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="36"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="50"/>
        <source>Edycja notatki do powiadomienia</source>
        <translation>Edit a notification note</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="56"/>
        <source>Notatka do powiadomienia:</source>
        <translation>Note for the notification:</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="62"/>
        <source>Dodaj powiadomienie</source>
        <translation>Add notification</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="78"/>
        <source>Dnia:</source>
        <translation>On:</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="81"/>
        <source>W dzień tygodnia:</source>
        <translation>On weekdays:</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="96"/>
        <source>Co tydzień</source>
        <translation>Every week</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="150"/>
        <source>Usuń z listy</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="157"/>
        <source>Zmień notatkę</source>
        <translation>Change note</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="211"/>
        <source>Wszystkie pozycje na liście terminarza są już zajęte</source>
        <translation>All items on schedule list are already busy</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="212"/>
        <source>Zaznacz przynajmniej jeden z dni tygodnia</source>
        <translation>Please select at least one of days of the week</translation>
    </message>
</context>
<context>
    <name>TfrmAudioStorageOverrun</name>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="15"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="18"/>
        <source>Kończy się miejsce na dysku przeznaczone na nagrania.</source>
        <translation>The disk space for recordings is running out.</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="19"/>
        <source>Kolejne nagrania mogą zostać nie zapisane lub najstarsze nagrania będą automatycznie kasowane.</source>
        <translation>Further recordings may not be saved, or the oldest recordings will be deleted automatically.</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="21"/>
        <source>Zwiększ limit miejsca na nagrania (&quot;Konfiguracja CTI&quot;/&quot;Nagrywanie&quot;)</source>
        <translation>Raise the recordings&apos; space limit (&quot;CTI configuration&quot;/&quot;Recording&quot;)</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="22"/>
        <source>lub zwolnij miejsce w katalogu (&quot;Nagrania&quot;/&quot;Usuń&quot;).</source>
        <translation>or free space in the folder (&quot;Recordings&quot;/&quot;Delete&quot;).</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="24"/>
        <source>Nie pokazuj więcej tego okna</source>
        <translation>Do not show this window again</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="26"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmFindPhone</name>
    <message>
        <location filename="../src/contacts/TfrmFindPhone.cpp" line="15"/>
        <source>Znajdź telefon</source>
        <translation>Find telephone</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmFindPhone.cpp" line="18"/>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TfrmInstalator</name>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="34"/>
        <source>Nowy:</source>
        <translation>New:</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="37"/>
        <source>Zapisz i zamknij</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="37"/>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="41"/>
        <source>Instalator polecony dla klienta</source>
        <translation>Installer recommended to the customer</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="56"/>
        <source>Telefon klienta</source>
        <translation>Customer telephone</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="57"/>
        <source>Centrala</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="58"/>
        <source>Instalator</source>
        <translation>Installer</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="60"/>
        <source>Komentarz</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="85"/>
        <source>Inna centrala</source>
        <translation>Other exchange</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="109"/>
        <location filename="../src/app/TfrmInstalator.cpp" line="113"/>
        <location filename="../src/app/TfrmInstalator.cpp" line="130"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="109"/>
        <source>Wybierz instalatora z listy.</source>
        <translation>Choose an installer from the list.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="113"/>
        <source>Wpisz nazwę nowego instalatora.</source>
        <translation>Enter the name of the new installer.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="124"/>
        <source>Nowy: </source>
        <translation>New: </translation>
    </message>
</context>
<context>
    <name>TfrmPhoneBook</name>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="26"/>
        <source>Książka telefoniczna</source>
        <translation>Phone book</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="27"/>
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="28"/>
        <source>Baza własna</source>
        <translation>Own base</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="29"/>
        <source>Baza centralna</source>
        <translation>Central base</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
</context>
<context>
    <name>TfrmTrayPager</name>
    <message>
        <location filename="../src/notify/TfrmTrayPager.cpp" line="47"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UserPhonesModel</name>
    <message>
        <location filename="../src/consoles/UserPhonesModel.cpp" line="53"/>
        <source>Telefon użytkownika</source>
        <translation>User&apos;s telephone</translation>
    </message>
    <message>
        <location filename="../src/consoles/UserPhonesModel.cpp" line="54"/>
        <source>Opis telefonu</source>
        <translation>Telephone description</translation>
    </message>
</context>
<context>
    <name>UsersModel</name>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="255"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="256"/>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="257"/>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="258"/>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="259"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="260"/>
        <source>Stan</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="261"/>
        <source>Stan RCP</source>
        <translation>Attendance</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="105"/>
        <source>Filtruj dane</source>
        <translation>Filter data</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="108"/>
        <source>Wiadomość do użytkownika/ów</source>
        <translation>Message to user(s)</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="110"/>
        <source>Wiadomość do wszystkich</source>
        <translation>Message to all</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="125"/>
        <source>Wyślij wiadomość</source>
        <translation>Send message</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="133"/>
        <source>Wybierz numer</source>
        <translation>Dial number</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="134"/>
        <source>Znajdź telefon</source>
        <translation>Find telephone</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="135"/>
        <source>Dopisz do numerów skróconych</source>
        <translation>Add to speed dial</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="166"/>
        <source>Zadzwoń: </source>
        <translation>Call: </translation>
    </message>
</context>
<context>
    <name>VoiceBoxes</name>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="25"/>
        <location filename="../src/notify/VoiceBoxes.cpp" line="29"/>
        <source>Nieznany stan poczty głosowej.</source>
        <translation>Voicemail state is unknown.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="27"/>
        <source>Pobieram stan poczty głosowej.</source>
        <translation>Downloading state of voicemail.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="28"/>
        <source>Nieaktywna poczta głosowa w centrali.</source>
        <translation>PBX Voicemail system is disabled.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="45"/>
        <source>Serwer CTI ma wyłączoną obsługę Poczty Głosowej.</source>
        <translation>Voice Mail service is turned off in CTI Server.</translation>
    </message>
</context>
<context>
    <name>VoiceMailIndicator</name>
    <message>
        <location filename="../src/notify/VoiceMailIndicator.cpp" line="11"/>
        <source>Poczta głosowa</source>
        <translation>Voice mail</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailIndicator.cpp" line="12"/>
        <source>Nowe wiadomości w poczcie głosowej</source>
        <translation>New messages in the voice mail</translation>
    </message>
</context>
<context>
    <name>VoiceMailModel</name>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="40"/>
        <source>nowa</source>
        <translation>new</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="42"/>
        <source>zachowana</source>
        <translation>saved</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="75"/>
        <source>Data, godzina</source>
        <translation>Date, time</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="76"/>
        <source>Numer tel.</source>
        <translation>Phone no.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="77"/>
        <source>Nazwa wywołującego</source>
        <translation>Caller name</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="78"/>
        <source>Atrybut</source>
        <translation>Attribute</translation>
    </message>
</context>
<context>
    <name>VoiceMailPage</name>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="44"/>
        <location filename="../src/notify/VoiceMailPage.cpp" line="134"/>
        <source>Odtwarzaj</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="45"/>
        <location filename="../src/notify/VoiceMailPage.cpp" line="135"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="46"/>
        <location filename="../src/notify/VoiceMailPage.cpp" line="136"/>
        <source>Oddzwoń</source>
        <translation>Call back</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="57"/>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="57"/>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="57"/>
        <source>Stan</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="108"/>
        <source>Zaznaczonych wiadomości: %1. Usunąć?</source>
        <translation>Selected messages: %1. Delete?</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="137"/>
        <source>Dodaj do bazy własnej / Edytuj wpis</source>
        <translation>Add to own base / Edit entry</translation>
    </message>
</context>
<context>
    <name>VoipConfigPage</name>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="37"/>
        <source>Serwer Rejestracji</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="38"/>
        <source>Serwer Proxy (opcjonalnie)</source>
        <translation>Proxy server (optional)</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="39"/>
        <source>Port lokalny klienta</source>
        <translation>Local client port</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="40"/>
        <source>Odnawianie rejestracji co:</source>
        <translation>Renew registration every:</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="41"/>
        <source>Serwer STUN</source>
        <translation>STUN server</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="42"/>
        <source>Login użytkownika</source>
        <translation>User login</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="43"/>
        <source>Hasło użytkownika</source>
        <translation>User password</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="44"/>
        <source>Domena/Realm autoryzacji</source>
        <translation>Authentication domain/realm</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="45"/>
        <source>Plik logowania</source>
        <translation>Log file</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="47"/>
        <source>Poziom logowania SIP [0..6]</source>
        <translation>SIP log level [0..6]</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="48"/>
        <source>Poziom logowania aplikacji [0..6]</source>
        <translation>Application log level [0..6]</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="49"/>
        <source>Połącz z serwerem przy uruchamianiu programu</source>
        <translation>Connect to the server when the program starts</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="51"/>
        <source>Używaj ICE</source>
        <translation>Use ICE</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="55"/>
        <source>Zarejestruj na serwerze</source>
        <translation>Register at the server</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="61"/>
        <source>Kodek</source>
        <translation>Codec</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="61"/>
        <source>Priorytet: 0 (wyłączony)...255</source>
        <translation>Priority: 0 (off)...255</translation>
    </message>
</context>
<context>
    <name>VoipControls</name>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="32"/>
        <source>Odrzuć</source>
        <translation>Reject</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="33"/>
        <source>Odrzuć połączenie</source>
        <translation>Reject the call</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="44"/>
        <source>Mikrofon</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="45"/>
        <source>Głośnik</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="84"/>
        <source>CTI</source>
        <translation>CTI</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="84"/>
        <source>VoIP</source>
        <translation>VoIP</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="85"/>
        <source>Przełącz na tryb CTI</source>
        <translation>Switch to CTI mode</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="85"/>
        <source>Przełącz na tryb VoIP</source>
        <translation>Switch to VoIP mode</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="88"/>
        <source>Rozłącz</source>
        <translation>Hang up</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="88"/>
        <source>Zadzwoń</source>
        <translation>Call</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="89"/>
        <source>Zakończ rozmowę</source>
        <translation>End the call</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="89"/>
        <source>Zadzwoń lub odbierz</source>
        <translation>Call or answer</translation>
    </message>
</context>
<context>
    <name>VoipModule</name>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="103"/>
        <source>Nie udało się załadować biblioteki QuorixVoipDll.dll (</source>
        <translation>Could not load the library QuorixVoipDll.dll (</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="105"/>
        <source>
Brak funkcji: </source>
        <translation>
Missing function: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="106"/>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="118"/>
        <source>Uruchamianie modułu VoIP...</source>
        <translation>Starting the VoIP module...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="123"/>
        <source>Ustawianie opcji...</source>
        <translation>Setting options...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="126"/>
        <source>Błąd konfiguracji klienta VoIP.</source>
        <translation>VoIP client configuration error.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="131"/>
        <location filename="../src/media/VoipModule.cpp" line="216"/>
        <source>Logowanie do serwera VoIP...</source>
        <translation>Logging in to the VoIP server...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="134"/>
        <source>Ostrzeżenie: nieudane poł. z serwerem STUN</source>
        <translation>Warning: STUN server connection failed</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="139"/>
        <source>Port zajęty. Zmień port lokalny w konfiguracji.</source>
        <translation>Port busy. Change the local port in the configuration.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="144"/>
        <source>Nieudane uruchomienie. Sprawdź konfigurację.</source>
        <translation>Start failed. Check the configuration.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="204"/>
        <source>Błąd wyrejestrowania z serwera VoIP</source>
        <translation>Error unregistering from the VoIP server</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="212"/>
        <source>Błąd konfiguracji klienta VoIP</source>
        <translation>VoIP client configuration error</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="219"/>
        <source>Nieudana rejestracja na serwerze VoIP</source>
        <translation>Registration at the VoIP server failed</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="234"/>
        <source>Zalogowany: </source>
        <translation>Logged in: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="235"/>
        <source>Jesteś aktualnie połączony z serwerem</source>
        <translation>You are connected to the server</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="239"/>
        <source>Brak połączenia z serwerem VoIP.</source>
        <translation>No connection to the VoIP server.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="240"/>
        <source>Nie jesteś aktualnie połączony z serwerem VoIP</source>
        <translation>You are not connected to the VoIP server</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="253"/>
        <location filename="../src/media/VoipModule.cpp" line="255"/>
        <source>Łączenie...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="293"/>
        <source>Rozmowa: </source>
        <translation>Call: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="338"/>
        <source>Nawiązanie połączenia nie było możliwe (status: </source>
        <translation>The call could not be made (status: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="348"/>
        <source>Quorix Voip</source>
        <translation>Quorix Voip</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="348"/>
        <source>Wpisz najpierw numer lub pełny identyfikator SIP rozmówcy.</source>
        <translation>Enter the number or the full SIP ID of the other party first.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="357"/>
        <source>Nawiązanie połączenia nie było możliwe</source>
        <translation>The call could not be made</translation>
    </message>
</context>
<context>
    <name>VoipWindowHost</name>
    <message>
        <location filename="../src/media/VoipWindowHost.cpp" line="27"/>
        <source>Quorix Voip</source>
        <translation>Quorix Voip</translation>
    </message>
    <message>
        <location filename="../src/media/VoipWindowHost.cpp" line="27"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="22"/>
        <source>Okno programu</source>
        <translation>Program window</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="30"/>
        <source>Wygląd modern</source>
        <translation>Modern look</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="46"/>
        <source>Kolory</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="48"/>
        <source>Ukrywaj okno po czasie [s]</source>
        <translation>Hide the window after [s]</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="72"/>
        <source>Ukrywaj notatki po [s]</source>
        <translation>Hide notes after [s]</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="74"/>
        <source>Zawsze na wierzchu</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="78"/>
        <source>Uruchamiaj schowany w zasobniku</source>
        <translation>Start hidden in the tray</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="88"/>
        <source>Czcionka numerów skróconych</source>
        <translation>Speed-dial font</translation>
    </message>
</context>
</TS>
