<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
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
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="122"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI.</source>
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору сервера CTI.</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="198"/>
        <source>Podnieś słuchawkę i naciśnij &apos;Zamów&apos;</source>
        <translation>Поднимите трубку и нажмите «Заказать»</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="206"/>
        <source>Zamów numer. Proszę czekać...</source>
        <translation>Заказ номера. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="324"/>
        <source>POWRÓT Z HOLD</source>
        <translation>ВОЗВРАТ С УДЕРЖАНИЯ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="341"/>
        <source>REDIAL MIEJSKI</source>
        <translation>ПОВТОР ГОРОДСКОГО</translation>
    </message>
</context>
<context>
    <name>CallerIdentifier</name>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="40"/>
        <source>powrót z HOLD</source>
        <translation>возврат с удержания</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="46"/>
        <source>numer nieznany (brak CLIP)</source>
        <translation>неизвестный номер (нет CLIP)</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="62"/>
        <source>Przekazuje: </source>
        <translation>Переводит: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="62"/>
        <source>Przekazał: </source>
        <translation>Перевёл: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="93"/>
        <source>[nieznany]</source>
        <translation>[неизвестный]</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="150"/>
        <location filename="../src/notify/CallerIdentifier.cpp" line="152"/>
        <source>OFFLINE od </source>
        <translation>OFFLINE с </translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="26"/>
        <source>Dla połączenia z serwerem</source>
        <translation>При подключении к серверу</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="26"/>
        <source>Dla rozłączenia z serwerem</source>
        <translation>При отключении от сервера</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="27"/>
        <source>Dla przychodzących wiadomości</source>
        <translation>Для входящих сообщений</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="27"/>
        <source>Dla terminarza</source>
        <translation>Для календаря</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="28"/>
        <source>Dla dzwonka CTI</source>
        <translation>Для звонка CTI</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="28"/>
        <source>Dla dzwonka VoIP</source>
        <translation>Для звонка VoIP</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="32"/>
        <source>Nie znaleziono urządzenia dźwiękowego - dźwięki nie będą słyszalne.</source>
        <translation>Звуковое устройство не найдено - звуки не будут слышны.</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="61"/>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="101"/>
        <source>Wybierz plik dźwiękowy</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="65"/>
        <source>Odtwórz</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="102"/>
        <source>Pliki dźwiękowe</source>
        <translation>Звуковые файлы</translation>
    </message>
</context>
<context>
    <name>TAddAForm</name>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="84"/>
        <source>Wypełnij przynajmniej jedno z pól nie licząc notatki.</source>
        <translation>Заполните хотя бы одно поле, кроме заметки.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="91"/>
        <source>Wypełnij pole z nazwą grupy lub zmień grupę na już istniejącą.</source>
        <translation>Введите название группы или выберите существующую.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="94"/>
        <source>Grupa o podanej nazwie już istnieje.</source>
        <translation>Группа с таким названием уже существует.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="96"/>
        <location filename="../src/contacts/ContactActions.cpp" line="200"/>
        <source>Błąd przy próbie dodania nowej grupy dla kontaktów.
</source>
        <translation>Ошибка при добавлении группы контактов.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="114"/>
        <source>Błąd przy próbie aktualizacji kontaktu.
</source>
        <translation>Ошибка при обновлении контакта.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="122"/>
        <source>Błąd przy próbie dodania kontaktu.
</source>
        <translation>Ошибка при добавлении контакта.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="135"/>
        <source>Błąd przy próbie usunięcia grupy dla kontaktów.
</source>
        <translation>Ошибка при удалении группы контактов.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="167"/>
        <source>Operacja usunięcia kontaktów zakończona niepowodzeniem</source>
        <translation>Не удалось удалить контакты</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="212"/>
        <source>Błąd przy kopiowaniu rekordu między bazami.
Kopiowanie przerwane.
</source>
        <translation>Ошибка при копировании записи между базами.
Копирование прервано.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="31"/>
        <source>Edytuj kontakt</source>
        <translation>Изменить контакт</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="32"/>
        <source>Podgląd rekordu bazy</source>
        <translation>Просмотр записи</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="33"/>
        <source>Dodaj kontakt</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="60"/>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="61"/>
        <source>Stanowisko</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="62"/>
        <source>Nazwisko</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="63"/>
        <source>Imię</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="64"/>
        <source>Tel. praca</source>
        <translation>Раб. тел.</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="64"/>
        <location filename="../src/contacts/TAddAForm.cpp" line="65"/>
        <location filename="../src/contacts/TAddAForm.cpp" line="66"/>
        <source>Zadzwoń</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="65"/>
        <source>Tel. dom</source>
        <translation>Дом. тел.</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="66"/>
        <source>Tel. kom.</source>
        <translation>Моб. тел.</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="67"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="67"/>
        <source>Napisz e-mail</source>
        <translation>Написать письмо</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="70"/>
        <source>www</source>
        <translation>www</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="70"/>
        <source>Odwiedź stronę</source>
        <translation>Открыть сайт</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="73"/>
        <source>Adres</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="74"/>
        <source>Miasto</source>
        <translation>Город</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="75"/>
        <source>Kod</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="83"/>
        <source>Usuń grupę</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="89"/>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="101"/>
        <source>Notatka</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="103"/>
        <source>Zatwierdź</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="106"/>
        <source>Anuluj</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="142"/>
        <source>&lt;brak&gt;</source>
        <translation>&lt;нет&gt;</translation>
    </message>
    <message>
        <location filename="../src/contacts/TAddAForm.cpp" line="143"/>
        <source>&lt;nowa grupa&gt;</source>
        <translation>&lt;новая группа&gt;</translation>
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
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TFormDebug</name>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="27"/>
        <source>Informacja</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="28"/>
        <source>Błędy</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="41"/>
        <source>Szukaj</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="50"/>
        <source>Informacje o programie</source>
        <translation>Информация о программе</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="57"/>
        <source>Szukaj tekstu</source>
        <translation>Найти текст</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="59"/>
        <source>Nagraj</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="60"/>
        <source>Czyść</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="78"/>
        <source>Nagrywaj logi</source>
        <translation>Записывать журнал</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="80"/>
        <source>Włącz logowanie</source>
        <translation>Включить журнал</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="82"/>
        <source>Włącz logowanie UDP</source>
        <translation>Включить журнал UDP</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="84"/>
        <source>Włącz logowanie Voip</source>
        <translation>Включить журнал VoIP</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="103"/>
        <source>Test komend CTI</source>
        <translation>Проверка команд CTI</translation>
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
        <translation>Открыто максимальное число </translation>
    </message>
    <message>
        <location filename="../src/notify/TFormMaxMsgWindows.cpp" line="26"/>
        <source> wiadomości.</source>
        <translation> сообщений.</translation>
    </message>
</context>
<context>
    <name>TFormTestCTICommands</name>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="16"/>
        <source>Wyślij</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="18"/>
        <source>Test komend CTI</source>
        <translation>Проверка команд CTI</translation>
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
        <translation>Рекомендуется разрешение экрана не менее 800x600.</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="236"/>
        <source>Baza własna</source>
        <translation>Своя база</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="239"/>
        <source>Baza centralna</source>
        <translation>Общая база</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="240"/>
        <source>Konfiguracja CTI</source>
        <translation>Настройка CTI</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="241"/>
        <source>Powiadomienia</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="244"/>
        <source>Dźwięki</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="245"/>
        <source>O programie</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="273"/>
        <source>Połączony z serwerem CTI</source>
        <translation>Подключено к CTI-серверу</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="277"/>
        <source>Brak połączenia z serwerem CTI</source>
        <translation>Нет соединения с CTI-сервером</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="281"/>
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation>Нет связи между сервером и АТС</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="297"/>
        <location filename="../src/link/CtiLink.cpp" line="35"/>
        <location filename="../src/link/CtiLink.cpp" line="211"/>
        <location filename="../src/link/CtiLink.cpp" line="238"/>
        <location filename="../src/link/CtiLink.cpp" line="261"/>
        <source>Połącz</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="302"/>
        <source>Opcje</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="304"/>
        <source>Pokaż lub ukryj ustawienia</source>
        <translation>Показать или скрыть настройки</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="352"/>
        <source>Zmień hasło</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="355"/>
        <source>Potwierdzaj zamknięcie programu</source>
        <translation>Подтверждать закрытие программы</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="368"/>
        <source>Uruchom ponownie</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="371"/>
        <source>Polecany inst.</source>
        <translation>Рекоменд. монтажник</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="374"/>
        <source>Pokazuj okno</source>
        <translation>Показывать окно</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="378"/>
        <source>Adres serwera CTI</source>
        <translation>Адрес CTI-сервера</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="379"/>
        <source>Port TCP</source>
        <translation>TCP-порт</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="380"/>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="381"/>
        <source>Hasło</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="383"/>
        <source>Moje telefony</source>
        <translation>Мои телефоны</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="385"/>
        <source>Język</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="412"/>
        <source>Ostrel — klient CTI</source>
        <translation>Ostrel — CTI-клиент</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="413"/>
        <source>Wersja %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="433"/>
        <source>Ustaw status</source>
        <translation>Установить статус</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="434"/>
        <source>Książka telefoniczna</source>
        <translation>Телефонная книга</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="436"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="728"/>
        <source>Dopisz numer do bazy danych</source>
        <translation>Добавить номер в базу</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="756"/>
        <source>Szukaj</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="774"/>
        <source>Dod&amp;aj</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="775"/>
        <source>&amp;Edytuj</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="776"/>
        <source>&amp;Usuń</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="787"/>
        <source>Usuń wszystko</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="809"/>
        <source>Wybierz numer</source>
        <translation>Набрать номер</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="811"/>
        <source>Praca: </source>
        <translation>Рабочий: </translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="812"/>
        <source>Dom: </source>
        <translation>Домашний: </translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="813"/>
        <source>Komórkowy: </source>
        <translation>Мобильный: </translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="815"/>
        <location filename="../src/app/TOkno.cpp" line="825"/>
        <source>&lt;brak&gt;</source>
        <translation>&lt;нет&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="823"/>
        <source>Zamów połączenie</source>
        <translation>Заказать разговор</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="830"/>
        <source>Notatka</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="835"/>
        <source>Skopiuj do bazy własnej</source>
        <translation>Копировать в свою базу</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="836"/>
        <source>Dopisz do bazy centralnej</source>
        <translation>Добавить в общую базу</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="841"/>
        <source>Pokazywane pola bazy danych</source>
        <translation>Показываемые поля</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="904"/>
        <source>Zaznacz najpierw kontakt do edycji</source>
        <translation>Сначала выберите контакт для изменения</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="922"/>
        <source>Zaznacz najpierw kontakt do usunięcia</source>
        <translation>Сначала выберите контакт для удаления</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="927"/>
        <source>Zaznaczonych rekordów: %1. Usunąć?</source>
        <translation>Выбрано записей: %1. Удалить?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="934"/>
        <source>Wystąpiły błędy przy próbie usuwania kontaktów</source>
        <translation>При удалении контактов возникли ошибки</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="940"/>
        <source>Uwaga</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="940"/>
        <source>Usunąć wszystkie rekordy?</source>
        <translation>Удалить все записи?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="957"/>
        <source>Kopiowanie kontaktów...</source>
        <translation>Копирование контактов...</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1057"/>
        <source>Pokaż przy połączeniu przychodzącym</source>
        <translation>Показывать при входящем звонке</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1059"/>
        <source>Schowaj po czasie także przy połączeniu nieodebranym</source>
        <translation>Скрывать по времени и при пропущенном звонке</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1067"/>
        <source>Czas wyświetlania (s)</source>
        <translation>Время показа (с)</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1068"/>
        <source>Otwórz notatkę przy połączeniu</source>
        <translation>Открыть заметку при звонке</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1076"/>
        <source>Kopiuj wszystkie CLIPy do schowka</source>
        <translation>Копировать все CLIP в буфер обмена</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1121"/>
        <source>Numer do wybrania</source>
        <translation>Номер для набора</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1125"/>
        <source>Wybierz</source>
        <translation>Набрать</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1130"/>
        <source>Klawiatura</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1163"/>
        <source>Redial</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1167"/>
        <source>Przełącz</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1168"/>
        <source>Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer</source>
        <translation>Нажата: введите номер; отпущена: перевести разговор на этот номер</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1169"/>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1170"/>
        <source>ON/OFF</source>
        <translation>ВКЛ/ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1235"/>
        <source>Zadzwoń</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1296"/>
        <source>NOTATKA</source>
        <translation>ЗАМЕТКА</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1325"/>
        <source>Kliknij, aby ustawić opis</source>
        <translation>Нажмите, чтобы задать описание</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1327"/>
        <source>(brak opisu)</source>
        <translation>(нет описания)</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1447"/>
        <location filename="../src/link/LoginSession.cpp" line="115"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI</source>
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору CTI-сервера</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1473"/>
        <source>Zmiana języka</source>
        <translation>Смена языка</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1473"/>
        <source>Wymagane ponowne uruchomienie, kontunuować?</source>
        <translation>Требуется перезапуск. Продолжить?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1498"/>
        <source>Poczekaj na pobranie wiadomości Dizeruz</source>
        <translation>Дождитесь загрузки новостей Dizeruz</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1509"/>
        <source>Potwierdzenie zamknięcia</source>
        <translation>Подтверждение закрытия</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1509"/>
        <source>Czy chcesz wyjść z programu?</source>
        <translation>Вы хотите выйти из программы?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="1573"/>
        <source>Bląd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../src/link/CtiProtocol.cpp" line="168"/>
        <source>Błąd przy wysyłaniu wiadomości SMS przy interpretacji polecenia przez serwer.</source>
        <translation>Ошибка отправки SMS: сервер не смог разобрать команду.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="107"/>
        <location filename="../src/link/CtiLink.cpp" line="124"/>
        <location filename="../src/link/CtiLink.cpp" line="347"/>
        <source>Rozłączanie...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="144"/>
        <source>Łączenie...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="191"/>
        <source>Wypełnij pola Login oraz Hasło w zakładce &apos;Konfiguracja CTI&apos;</source>
        <translation>Заполните поля «Логин» и «Пароль» на вкладке «Настройка CTI»</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="207"/>
        <location filename="../src/link/CtiLink.cpp" line="232"/>
        <source>Rozłączony</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="254"/>
        <source>Logowanie i inicjalizacja...</source>
        <translation>Вход и инициализация...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="260"/>
        <source>Rozlaczony</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="266"/>
        <source>Zalogowany</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="268"/>
        <source>Rozłącz</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="337"/>
        <location filename="../src/link/CtiLink.cpp" line="419"/>
        <source>Niewłaściwa wersja klienta</source>
        <translation>Неверная версия клиента</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="338"/>
        <location filename="../src/link/CtiLink.cpp" line="419"/>
        <source>Błąd logowania. Nieznany login.</source>
        <translation>Ошибка входа. Неизвестный логин.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="339"/>
        <location filename="../src/link/CtiLink.cpp" line="420"/>
        <source>Błąd logowania. Błędne hasło.</source>
        <translation>Ошибка входа. Неверный пароль.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="340"/>
        <location filename="../src/link/CtiLink.cpp" line="420"/>
        <source>Nieznany błąd.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="346"/>
        <source>Błąd logowania</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="425"/>
        <source>Brak komunikacji UDP z serwerem.</source>
        <translation>Нет UDP-связи с сервером.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="425"/>
        <source>Sprawdź ustawienia połączenia i firewall.</source>
        <translation>Проверьте настройки соединения и брандмауэр.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="430"/>
        <source>Brak połączenia z serwerem bazy</source>
        <translation>Нет соединения с сервером базы данных</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="28"/>
        <source>Sprawdź:
</source>
        <translation>Проверьте:
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="30"/>
        <source>- czy serwer Firebird jest włączony (ikonka w trayu lub widoczny na liście usług),
</source>
        <translation>- запущен ли сервер Firebird (значок в трее или в списке служб),
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="37"/>
        <source>- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny
</source>
        <translation>- верен ли IP-адрес сервера Firebird в настройках CTI-сервера
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="39"/>
        <source>(nie wpisuj adresu localhost/127.0.0.1 jeżeli jakikolwiek klient pracuje na komputerze innym niż serwer),
</source>
        <translation>(не указывайте localhost/127.0.0.1, если хотя бы один клиент работает на другом компьютере),
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="41"/>
        <source>- czy połączenie nie jest blokowane przez firewall
</source>
        <translation>- не блокирует ли соединение брандмауэр
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="42"/>
        <location filename="../src/db/DbErrorText.cpp" line="75"/>
        <source>(na serwerze z Windows XP, 2003 lub Vista koniecznie odblokuj port 3050 na firewallu).</source>
        <translation>(на сервере обязательно откройте порт 3050 в брандмауэре).</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="59"/>
        <source>Nie można wykonać operacji ze względu na brak połączenia z bazą danych. </source>
        <translation>Невозможно выполнить операцию: нет соединения с базой данных. </translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="63"/>
        <source>Brak pliku bazy danych Firebird</source>
        <translation>Нет файла базы данных Firebird</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="65"/>
        <source>Serwer bazy danych Firebird jest nieosiągnalny</source>
        <translation>Сервер базы данных Firebird недоступен</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="68"/>
        <source>Niepoprawne hasło lub login do bazy Firebird</source>
        <translation>Неверный логин или пароль к базе Firebird</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="70"/>
        <source>Nie udało się nawiązać połączenia z bazą Firebird.
</source>
        <translation>Не удалось подключиться к базе Firebird.
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="72"/>
        <source>- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny,
</source>
        <translation>- верен ли IP-адрес сервера Firebird в настройках CTI-сервера,
</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="74"/>
        <source>- czy połączenie nie jest blokowane przez firewall</source>
        <translation>- не блокирует ли соединение брандмауэр</translation>
    </message>
    <message>
        <location filename="../src/db/DbErrorText.cpp" line="78"/>
        <source>Błąd operacji związanej z bazą Firebird.
Kod błędu: %1, %2.</source>
        <translation>Ошибка операции с базой Firebird.
Код ошибки: %1, %2.</translation>
    </message>
    <message>
        <location filename="../src/link/LoginSession.cpp" line="252"/>
        <source>Nieudana aktualizacja opisu użytkownika
</source>
        <translation>Не удалось обновить описание пользователя
</translation>
    </message>
    <message>
        <location filename="../src/link/OwnPhonesModel.cpp" line="55"/>
        <source>Numer</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location filename="../src/link/OwnPhonesModel.cpp" line="55"/>
        <source>Nazwa</source>
        <translation>Название</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="268"/>
        <source>brak CLIP</source>
        <translation>нет CLIP</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="269"/>
        <source>Oczekuje: </source>
        <translation>Ожидает: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="275"/>
        <source>Oferowanie na linii miejskiej</source>
        <translation>Вызов на городской линии</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="326"/>
        <source>UWAGA</source>
        <translation>ВНИМАНИЕ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="402"/>
        <source>Przekazał: </source>
        <translation>Переадресовал: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="474"/>
        <location filename="../src/telephony/CallEvents.cpp" line="571"/>
        <source>oczekujące</source>
        <translation>ожидающий</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="625"/>
        <source>NIEOBECNY</source>
        <translation>ОТСУТСТВУЕТ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="626"/>
        <source>OBECNY</source>
        <translation>ПРИСУТСТВУЕТ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="627"/>
        <source>WYJ. SŁUŻB.</source>
        <translation>В КОМАНДИРОВКЕ</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="60"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="60"/>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Stanowisko</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Nazwisko</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Imię</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="63"/>
        <source>Tel. praca</source>
        <translation>Раб. тел.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="63"/>
        <source>Tel. dom</source>
        <translation>Дом. тел.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="64"/>
        <source>Tel. kom.</source>
        <translation>Моб. тел.</translation>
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
        <translation>Адрес</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Miasto</source>
        <translation>Город</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Kod</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactListModel.cpp" line="70"/>
        <source>Tel. dom.</source>
        <translation>Дом. тел.</translation>
    </message>
    <message>
        <location filename="../src/contacts/NumberNames.cpp" line="15"/>
        <source>[nieznany]</source>
        <translation>[неизвестный]</translation>
    </message>
</context>
<context>
    <name>TOpisForm</name>
    <message>
        <location filename="../src/link/TOpisForm.cpp" line="12"/>
        <source>Pokazuj opis innym użytkownikom</source>
        <translation>Показывать описание другим пользователям</translation>
    </message>
    <message>
        <location filename="../src/link/TOpisForm.cpp" line="15"/>
        <source>Ustaw status</source>
        <translation>Установить статус</translation>
    </message>
</context>
<context>
    <name>TWybieranieNumeru</name>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="15"/>
        <source>Proszę podnieść mikrotelefon </source>
        <translation>Пожалуйста, поднимите трубку </translation>
    </message>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="57"/>
        <location filename="../src/telephony/DialProcess.cpp" line="68"/>
        <source>Wybieram numer. Proszę czekać...</source>
        <translation>Набираю номер. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <location filename="../src/telephony/TWybieranieNumeru.cpp" line="27"/>
        <source>Wybieranie numeru</source>
        <translation>Набор номера</translation>
    </message>
    <message>
        <location filename="../src/telephony/TWybieranieNumeru.cpp" line="29"/>
        <source>Wybierany numer</source>
        <translation>Набираемый номер</translation>
    </message>
</context>
<context>
    <name>TZamawianieNumeru</name>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="16"/>
        <source>Zamawianie rozmowy</source>
        <translation>Заказ разговора</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="18"/>
        <source>Zamawiany numer</source>
        <translation>Заказываемый номер</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="24"/>
        <source>Czy zamówić tą rozmowę?</source>
        <translation>Заказать этот разговор?</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="28"/>
        <source>Zamów</source>
        <translation>Заказать</translation>
    </message>
    <message>
        <location filename="../src/telephony/TZamawianieNumeru.cpp" line="29"/>
        <source>Anuluj</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmFindPhone</name>
    <message>
        <location filename="../src/contacts/TfrmFindPhone.cpp" line="15"/>
        <source>Znajdź telefon</source>
        <translation>Найти телефон</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmFindPhone.cpp" line="18"/>
        <source>Szukaj</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>TfrmInstalator</name>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="33"/>
        <source>Nowy:</source>
        <translation>Новый:</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="36"/>
        <source>Zapisz i zamknij</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="36"/>
        <source>Zapisz</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="40"/>
        <source>Instalator polecony dla klienta</source>
        <translation>Монтажник, рекомендованный клиенту</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="55"/>
        <source>Telefon klienta</source>
        <translation>Телефон клиента</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="56"/>
        <source>Centrala</source>
        <translation>АТС</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="57"/>
        <source>Instalator</source>
        <translation>Монтажник</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="59"/>
        <source>Komentarz</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="84"/>
        <source>Inna centrala</source>
        <translation>Другая АТС</translation>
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
        <translation>Выберите монтажника из списка.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="114"/>
        <source>Wpisz nazwę nowego instalatora.</source>
        <translation>Введите название нового монтажника.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="125"/>
        <source>Nowy: </source>
        <translation>Новый: </translation>
    </message>
</context>
<context>
    <name>TfrmPhoneBook</name>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="22"/>
        <source>Książka telefoniczna</source>
        <translation>Телефонная книга</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="23"/>
        <source>Użytkownicy</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="24"/>
        <source>Baza własna</source>
        <translation>Своя база</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="25"/>
        <source>Baza centralna</source>
        <translation>Общая база</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="26"/>
        <source>Szukaj</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Nazwisko</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Imię</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
</context>
<context>
    <name>TfrmTrayPager</name>
    <message>
        <location filename="../src/notify/TfrmTrayPager.cpp" line="47"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
