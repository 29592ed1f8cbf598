<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>CallControl</name>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="120"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="121"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem</source>
        <translation>You don&apos;t have an assigned telephone number.
Contact administrator</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="122"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI.</source>
        <translation>You don&apos;t have an assigned telephone number.
Contact administrator of CTI server.</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="198"/>
        <source>Podnieś słuchawkę i naciśnij &apos;Zamów&apos;</source>
        <translation>Pick up the handset and press &apos;Order&apos;</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="206"/>
        <source>Zamów numer. Proszę czekać...</source>
        <translation>Order number. Please hold...</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="324"/>
        <source>POWRÓT Z HOLD</source>
        <translation>BACK FROM HOLD</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="341"/>
        <source>REDIAL MIEJSKI</source>
        <translation>CITY REDIAL</translation>
    </message>
</context>
<context>
    <name>CallerIdentifier</name>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="40"/>
        <source>powrót z HOLD</source>
        <translation>back from HOLD</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="46"/>
        <source>numer nieznany (brak CLIP)</source>
        <translation>unknown number (no CLIP)</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="62"/>
        <source>Przekazuje: </source>
        <translation>Forwards: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="62"/>
        <source>Przekazał: </source>
        <translation>Forwarded by: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="93"/>
        <source>[nieznany]</source>
        <translation>[unknown]</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="150"/>
        <location filename="../src/notify/CallerIdentifier.cpp" line="152"/>
        <source>OFFLINE od </source>
        <translation>OFFLINE since </translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="26"/>
        <source>Dla połączenia z serwerem</source>
        <translation>For connection to the server</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="26"/>
        <source>Dla rozłączenia z serwerem</source>
        <translation>For disconnection from the server</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="27"/>
        <source>Dla przychodzących wiadomości</source>
        <translation>For incoming messages</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="27"/>
        <source>Dla terminarza</source>
        <translation>For the calendar</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="28"/>
        <source>Dla dzwonka CTI</source>
        <translation>For CTI ring</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="28"/>
        <source>Dla dzwonka VoIP</source>
        <translation>For VoIP ring</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="32"/>
        <source>Nie znaleziono urządzenia dźwiękowego - dźwięki nie będą słyszalne.</source>
        <translation>No sound device found - sounds will not be heard.</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="61"/>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="101"/>
        <source>Wybierz plik dźwiękowy</source>
        <translation>Choose a sound file</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="65"/>
        <source>Odtwórz</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="102"/>
        <source>Pliki dźwiękowe</source>
        <translation>Sound files</translation>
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
        <location filename="../src/contacts/ContactActions.cpp" line="91"/>
        <source>Wypełnij pole z nazwą grupy lub zmień grupę na już istniejącą.</source>
        <translation>Fill in the group name or choose an existing group.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="94"/>
        <source>Grupa o podanej nazwie już istnieje.</source>
        <translation>A group of that name already exists.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="96"/>
        <location filename="../src/contacts/ContactActions.cpp" line="200"/>
        <source>Błąd przy próbie dodania nowej grupy dla kontaktów.
</source>
        <translation>Error adding a new contact group.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="114"/>
        <source>Błąd przy próbie aktualizacji kontaktu.
</source>
        <translation>Error updating the contact.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="122"/>
        <source>Błąd przy próbie dodania kontaktu.
</source>
        <translation>Error adding the contact.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="135"/>
        <source>Błąd przy próbie usunięcia grupy dla kontaktów.
</source>
        <translation>Error removing the contact group.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="167"/>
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
    <name>TCTIWndMessage</name>
    <message>
        <location filename="../src/notify/TCTIWndMessage.cpp" line="52"/>
        <source>Zamknij</source>
        <translation>Close</translation>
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
    <name>TOkno</name>
    <message>
        <location filename="../src/app/TOkno.cpp" line="144"/>
        <location filename="../src/app/TOkno.cpp" line="160"/>
        <location filename="../src/app/TOkno.cpp" line="260"/>
        <location filename="../src/app/TOkno.cpp" line="424"/>
        <location filename="../src/app/TOkno.cpp" line="426"/>
        <location filename="../src/app/TOkno.cpp" line="597"/>
        <location filename="../src/app/TOkno.cpp" line="904"/>
        <location filename="../src/app/TOkno.cpp" line="922"/>
        <location filename="../src/app/TOkno.cpp" line="927"/>
        <location filename="../src/app/TOkno.cpp" line="934"/>
        <location filename="../src/app/TOkno.cpp" line="946"/>
        <location filename="../src/app/TOkno.cpp" line="965"/>
        <location filename="../src/app/TOkno.cpp" line="1446"/>
        <location filename="../src/app/TOkno.cpp" line="1498"/>
        <location filename="../src/app/TOkno.cpp" line="1572"/>
        <location filename="../src/link/CtiLink.cpp" line="191"/>
        <location filename="../src/link/LoginSession.cpp" line="114"/>
        <location filename="../src/link/LoginSession.cpp" line="251"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="161"/>
        <source>Zalecana jest praca z aplikacją przy rozdzielczości ekranu minimum 800x600.</source>
        <translation>A screen resolution of at least 800x600 is recommended.</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="236"/>
        <source>Baza własna</source>
        <translation>Own base</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="239"/>
        <source>Baza centralna</source>
        <translation>Central base</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="240"/>
        <source>Konfiguracja CTI</source>
        <translation>CTI configuration</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="241"/>
        <source>Powiadomienia</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="244"/>
        <source>Dźwięki</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="245"/>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="273"/>
        <source>Połączony z serwerem CTI</source>
        <translation>Connected to the CTI server</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="277"/>
        <source>Brak połączenia z serwerem CTI</source>
        <translation>No connection to the CTI server</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="281"/>
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation>No connection between the server and the exchange</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="297"/>
        <location filename="../src/link/CtiLink.cpp" line="35"/>
        <location filename="../src/link/CtiLink.cpp" line="211"/>
        <location filename="../src/link/CtiLink.cpp" line="238"/>
        <location filename="../src/link/CtiLink.cpp" line="261"/>
        <source>Połącz</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="302"/>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="304"/>
        <source>Pokaż lub ukryj ustawienia</source>
        <translation>Show or hide the settings</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="352"/>
        <source>Zmień hasło</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="355"/>
        <source>Potwierdzaj zamknięcie programu</source>
        <translation>Confirm closing the program</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="368"/>
        <source>Uruchom ponownie</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="371"/>
        <source>Polecany inst.</source>
        <translation>Recommended inst.</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="374"/>
        <source>Pokazuj okno</source>
        <translation>Show window</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="378"/>
        <source>Adres serwera CTI</source>
        <translation>CTI server address</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="379"/>
        <source>Port TCP</source>
        <translation>TCP port</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="380"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="381"/>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="383"/>
        <source>Moje telefony</source>
        <translation>My telephones</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="385"/>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="412"/>
        <source>Ostrel — klient CTI</source>
        <translation>Ostrel — CTI client</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="413"/>
        <source>Wersja %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="433"/>
        <source>Ustaw status</source>
        <translation>Set status</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="434"/>
        <source>Książka telefoniczna</source>
        <translation>Phone book</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="436"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="728"/>
        <source>Dopisz numer do bazy danych</source>
        <translation>Add the number to the database</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="756"/>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="774"/>
        <source>Dod&amp;aj</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="775"/>
        <source>&amp;Edytuj</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="776"/>
        <source>&amp;Usuń</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="787"/>
        <source>Usuń wszystko</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="809"/>
        <source>Wybierz numer</source>
        <translation>Dial number</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="811"/>
        <source>Praca: </source>
        <translation>Work: </translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="812"/>
        <source>Dom: </source>
        <translation>Home: </translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="813"/>
        <source>Komórkowy: </source>
        <translation>Mobile: </translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="815"/>
        <location filename="../src/app/TOkno.cpp" line="825"/>
        <source>&lt;brak&gt;</source>
        <translation>&lt;none&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="823"/>
        <source>Zamów połączenie</source>
        <translation>Order a call</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="830"/>
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="835"/>
        <source>Skopiuj do bazy własnej</source>
        <translation>Copy to own base</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="836"/>
        <source>Dopisz do bazy centralnej</source>
        <translation>Add to central base</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="841"/>
        <source>Pokazywane pola bazy danych</source>
        <translation>Fields shown</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="904"/>
        <source>Zaznacz najpierw kontakt do edycji</source>
        <translation>Select a contact to edit first</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="922"/>
        <source>Zaznacz najpierw kontakt do usunięcia</source>
        <translation>Select a contact to delete first</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="927"/>
        <source>Zaznaczonych rekordów: %1. Usunąć?</source>
        <translation>Selected records: %1. Delete?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="934"/>
        <source>Wystąpiły błędy przy próbie usuwania kontaktów</source>
        <translation>Errors occurred while deleting contacts</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="940"/>
        <source>Uwaga</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="940"/>
        <source>Usunąć wszystkie rekordy?</source>
        <translation>Delete all records?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="957"/>
        <source>Kopiowanie kontaktów...</source>
        <translation>Copying contacts...</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1057"/>
        <source>Pokaż przy połączeniu przychodzącym</source>
        <translation>Show at incoming call</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1059"/>
        <source>Schowaj po czasie także przy połączeniu nieodebranym</source>
        <translation>Hide after the time also at an unanswered call</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1067"/>
        <source>Czas wyświetlania (s)</source>
        <translation>Display time (s)</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1068"/>
        <source>Otwórz notatkę przy połączeniu</source>
        <translation>Open note on call</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1076"/>
        <source>Kopiuj wszystkie CLIPy do schowka</source>
        <translation>Copy every CLIP to the clipboard</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1121"/>
        <source>Numer do wybrania</source>
        <translation>Number to dial</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1125"/>
        <source>Wybierz</source>
        <translation>Dial</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1130"/>
        <source>Klawiatura</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1163"/>
        <source>Redial</source>
        <translation>Redial</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1167"/>
        <source>Przełącz</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1168"/>
        <source>Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer</source>
        <translation>Down: type a number; up: transfer the call to it</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1169"/>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1170"/>
        <source>ON/OFF</source>
        <translation>ON/OFF</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1235"/>
        <source>Zadzwoń</source>
        <translation>Call</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1296"/>
        <source>NOTATKA</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1325"/>
        <source>Kliknij, aby ustawić opis</source>
        <translation>Click to set a description</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1327"/>
        <source>(brak opisu)</source>
        <translation>(no description)</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1447"/>
        <location filename="../src/link/LoginSession.cpp" line="115"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI</source>
        <translation>You have no telephone number assigned.
Contact the CTI server administrator</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1473"/>
        <source>Zmiana języka</source>
        <translation>Language change</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1473"/>
        <source>Wymagane ponowne uruchomienie, kontunuować?</source>
        <translation>A restart is required. Continue?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1498"/>
        <source>Poczekaj na pobranie wiadomości Dizeruz</source>
        <translation>Wait until the Dizeruz news have been fetched</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1509"/>
        <source>Potwierdzenie zamknięcia</source>
        <translation>Confirm closing</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1509"/>
        <source>Czy chcesz wyjść z programu?</source>
        <translation>Do you want to quit the program?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1573"/>
        <source>Bląd</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/link/CtiProtocol.cpp" line="168"/>
        <source>Błąd przy wysyłaniu wiadomości SMS przy interpretacji polecenia przez serwer.</source>
        <translation>Error sending the SMS: the server could not interpret the command.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="107"/>
        <location filename="../src/link/CtiLink.cpp" line="124"/>
        <location filename="../src/link/CtiLink.cpp" line="347"/>
        <source>Rozłączanie...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="144"/>
        <source>Łączenie...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="191"/>
        <source>Wypełnij pola Login oraz Hasło w zakładce &apos;Konfiguracja CTI&apos;</source>
        <translation>Fill in the Login and Password fields on the &apos;CTI configuration&apos; page</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="207"/>
        <location filename="../src/link/CtiLink.cpp" line="232"/>
        <source>Rozłączony</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="254"/>
        <source>Logowanie i inicjalizacja...</source>
        <translation>Logging in and initialising...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="260"/>
        <source>Rozlaczony</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="266"/>
        <source>Zalogowany</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="268"/>
        <source>Rozłącz</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="337"/>
        <location filename="../src/link/CtiLink.cpp" line="419"/>
        <source>Niewłaściwa wersja klienta</source>
        <translation>Wrong client version</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="338"/>
        <location filename="../src/link/CtiLink.cpp" line="419"/>
        <source>Błąd logowania. Nieznany login.</source>
        <translation>Login error. Unknown login.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="339"/>
        <location filename="../src/link/CtiLink.cpp" line="420"/>
        <source>Błąd logowania. Błędne hasło.</source>
        <translation>Login error. Wrong password.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="340"/>
        <location filename="../src/link/CtiLink.cpp" line="420"/>
        <source>Nieznany błąd.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="346"/>
        <source>Błąd logowania</source>
        <translation>Login error</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="425"/>
        <source>Brak komunikacji UDP z serwerem.</source>
        <translation>No UDP communication with the server.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="425"/>
        <source>Sprawdź ustawienia połączenia i firewall.</source>
        <translation>Check the connection settings and the firewall.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="430"/>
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
        <location filename="../src/link/LoginSession.cpp" line="252"/>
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
        <location filename="../src/telephony/CallEvents.cpp" line="268"/>
        <source>brak CLIP</source>
        <translation>no CLIP</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="269"/>
        <source>Oczekuje: </source>
        <translation>Awaits: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="275"/>
        <source>Oferowanie na linii miejskiej</source>
        <translation>Offering a call from CO line</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="326"/>
        <source>UWAGA</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="402"/>
        <source>Przekazał: </source>
        <translation>Forwarded by: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="474"/>
        <location filename="../src/telephony/CallEvents.cpp" line="571"/>
        <source>oczekujące</source>
        <translation>waiting</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="625"/>
        <source>NIEOBECNY</source>
        <translation>ABSENT</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="626"/>
        <source>OBECNY</source>
        <translation>PRESENT</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="627"/>
        <source>WYJ. SŁUŻB.</source>
        <translation>ON BUSINESS</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="60"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="60"/>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Stanowisko</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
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
        <location filename="../src/contacts/ContactListModel.cpp" line="64"/>
        <source>Tel. kom.</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="64"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="65"/>
        <source>www</source>
        <translation>www</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="65"/>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Kod</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="70"/>
        <source>Tel. dom.</source>
        <translation>Home phone</translation>
    </message>
    <message>
        <location filename="../src/contacts/NumberNames.cpp" line="15"/>
        <source>[nieznany]</source>
        <translation>[unknown]</translation>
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
    <name>TWybieranieNumeru</name>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="15"/>
        <source>Proszę podnieść mikrotelefon </source>
        <translation>Please lift the handset </translation>
    </message>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="57"/>
        <location filename="../src/telephony/DialProcess.cpp" line="68"/>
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
        <location filename="../src/app/TfrmInstalator.cpp" line="33"/>
        <source>Nowy:</source>
        <translation>New:</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="36"/>
        <source>Zapisz i zamknij</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="36"/>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="40"/>
        <source>Instalator polecony dla klienta</source>
        <translation>Installer recommended to the customer</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="55"/>
        <source>Telefon klienta</source>
        <translation>Customer telephone</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="56"/>
        <source>Centrala</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="57"/>
        <source>Instalator</source>
        <translation>Installer</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="59"/>
        <source>Komentarz</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="84"/>
        <source>Inna centrala</source>
        <translation>Other exchange</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="110"/>
        <location filename="../src/app/TfrmInstalator.cpp" line="114"/>
        <location filename="../src/app/TfrmInstalator.cpp" line="131"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="110"/>
        <source>Wybierz instalatora z listy.</source>
        <translation>Choose an installer from the list.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="114"/>
        <source>Wpisz nazwę nowego instalatora.</source>
        <translation>Enter the name of the new installer.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="125"/>
        <source>Nowy: </source>
        <translation>New: </translation>
    </message>
</context>
<context>
    <name>TfrmPhoneBook</name>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="22"/>
        <source>Książka telefoniczna</source>
        <translation>Phone book</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="23"/>
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="24"/>
        <source>Baza własna</source>
        <translation>Own base</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="25"/>
        <source>Baza centralna</source>
        <translation>Central base</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="26"/>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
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
</TS>
