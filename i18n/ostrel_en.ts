<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TFormDebug</name>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="27" />
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="28" />
        <source>Błędy</source>
        <translation>Errors</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="41" />
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="50" />
        <source>Informacje o programie</source>
        <translation>Program information</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="57" />
        <source>Szukaj tekstu</source>
        <translation>Find text</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="59" />
        <source>Nagraj</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="60" />
        <source>Czyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="78" />
        <source>Nagrywaj logi</source>
        <translation>Record logs</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="80" />
        <source>Włącz logowanie</source>
        <translation>Enable logging</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="82" />
        <source>Włącz logowanie UDP</source>
        <translation>Enable UDP logging</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="84" />
        <source>Włącz logowanie Voip</source>
        <translation>Enable VoIP logging</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="103" />
        <source>Test komend CTI</source>
        <translation>CTI command test</translation>
    </message>
</context>
<context>
    <name>TFormTestCTICommands</name>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="16" />
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="18" />
        <source>Test komend CTI</source>
        <translation>CTI command test</translation>
    </message>
</context>
<context>
    <name>TOkno</name>
    <message>
        <location filename="../src/app/TOkno.cpp" line="85" />
        <location filename="../src/app/TOkno.cpp" line="101" />
        <location filename="../src/app/TOkno.cpp" line="178" />
        <location filename="../src/app/TOkno.cpp" line="307" />
        <location filename="../src/app/TOkno.cpp" line="309" />
        <location filename="../src/app/TOkno.cpp" line="378" />
        <location filename="../src/app/TOkno.cpp" line="556" />
        <location filename="../src/app/TOkno.cpp" line="598" />
        <location filename="../src/app/TOkno.cpp" line="651" />
        <location filename="../src/link/CtiLink.cpp" line="188" />
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="102" />
        <source>Zalecana jest praca z aplikacją przy rozdzielczości ekranu minimum 800x600.</source>
        <translation>A screen resolution of at least 800x600 is recommended.</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="162" />
        <source>Konfiguracja CTI</source>
        <translation>CTI configuration</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="163" />
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="191" />
        <source>Połączony z serwerem CTI</source>
        <translation>Connected to the CTI server</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="195" />
        <source>Brak połączenia z serwerem CTI</source>
        <translation>No connection to the CTI server</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="199" />
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation>No connection between the server and the exchange</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="215" />
        <location filename="../src/link/CtiLink.cpp" line="33" />
        <location filename="../src/link/CtiLink.cpp" line="208" />
        <location filename="../src/link/CtiLink.cpp" line="235" />
        <source>Połącz</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="220" />
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="222" />
        <source>Pokaż lub ukryj ustawienia</source>
        <translation>Show or hide the settings</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="257" />
        <source>Zmień hasło</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="260" />
        <source>Potwierdzaj zamknięcie programu</source>
        <translation>Confirm closing the program</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="265" />
        <source>Uruchom ponownie</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="268" />
        <source>Adres serwera CTI</source>
        <translation>CTI server address</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="269" />
        <source>Port TCP</source>
        <translation>TCP port</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="270" />
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="271" />
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="274" />
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="295" />
        <source>Ostrel — klient CTI</source>
        <translation>Ostrel — CTI client</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="296" />
        <source>Wersja %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="317" />
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="557" />
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI</source>
        <translation>You have no telephone number assigned.
Contact the CTI server administrator</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="583" />
        <source>Zmiana języka</source>
        <translation>Language change</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="583" />
        <source>Wymagane ponowne uruchomienie, kontunuować?</source>
        <translation>A restart is required. Continue?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="598" />
        <source>Poczekaj na pobranie wiadomości Dizeruz</source>
        <translation>Wait until the Dizeruz news have been fetched</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="609" />
        <source>Potwierdzenie zamknięcia</source>
        <translation>Confirm closing</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="609" />
        <source>Czy chcesz wyjść z programu?</source>
        <translation>Do you want to quit the program?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="652" />
        <source>Bląd</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/link/CtiProtocol.cpp" line="168" />
        <source>Błąd przy wysyłaniu wiadomości SMS przy interpretacji polecenia przez serwer.</source>
        <translation>Error sending the SMS: the server could not interpret the command.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="104" />
        <location filename="../src/link/CtiLink.cpp" line="121" />
        <location filename="../src/link/CtiLink.cpp" line="322" />
        <source>Rozłączanie...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="141" />
        <source>Łączenie...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="188" />
        <source>Wypełnij pola Login oraz Hasło w zakładce 'Konfiguracja CTI'</source>
        <translation>Fill in the Login and Password fields on the 'CTI configuration' page</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="204" />
        <location filename="../src/link/CtiLink.cpp" line="229" />
        <source>Rozłączony</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="241" />
        <source>Zalogowany</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="243" />
        <source>Rozłącz</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="312" />
        <location filename="../src/link/CtiLink.cpp" line="394" />
        <source>Niewłaściwa wersja klienta</source>
        <translation>Wrong client version</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="313" />
        <location filename="../src/link/CtiLink.cpp" line="394" />
        <source>Błąd logowania. Nieznany login.</source>
        <translation>Login error. Unknown login.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="314" />
        <location filename="../src/link/CtiLink.cpp" line="395" />
        <source>Błąd logowania. Błędne hasło.</source>
        <translation>Login error. Wrong password.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="315" />
        <location filename="../src/link/CtiLink.cpp" line="395" />
        <source>Nieznany błąd.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="321" />
        <source>Błąd logowania</source>
        <translation>Login error</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="400" />
        <source>Brak komunikacji UDP z serwerem.</source>
        <translation>No UDP communication with the server.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="400" />
        <source>Sprawdź ustawienia połączenia i firewall.</source>
        <translation>Check the connection settings and the firewall.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="405" />
        <source>Brak połączenia z serwerem bazy</source>
        <translation>No connection to the database server</translation>
    </message>
</context>
</TS>