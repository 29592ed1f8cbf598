<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TFormDebug</name>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="27" />
        <source>Informacja</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="28" />
        <source>Błędy</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="41" />
        <source>Szukaj</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="50" />
        <source>Informacje o programie</source>
        <translation>Информация о программе</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="57" />
        <source>Szukaj tekstu</source>
        <translation>Найти текст</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="59" />
        <source>Nagraj</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="60" />
        <source>Czyść</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="78" />
        <source>Nagrywaj logi</source>
        <translation>Записывать журнал</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="80" />
        <source>Włącz logowanie</source>
        <translation>Включить журнал</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="82" />
        <source>Włącz logowanie UDP</source>
        <translation>Включить журнал UDP</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="84" />
        <source>Włącz logowanie Voip</source>
        <translation>Включить журнал VoIP</translation>
    </message>
    <message>
        <location filename="../src/app/TFormDebug.cpp" line="103" />
        <source>Test komend CTI</source>
        <translation>Проверка команд CTI</translation>
    </message>
</context>
<context>
    <name>TFormTestCTICommands</name>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="16" />
        <source>Wyślij</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location filename="../src/link/TFormTestCTICommands.cpp" line="18" />
        <source>Test komend CTI</source>
        <translation>Проверка команд CTI</translation>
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
        <translation>Рекомендуется разрешение экрана не менее 800x600.</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="162" />
        <source>Konfiguracja CTI</source>
        <translation>Настройка CTI</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="163" />
        <source>O programie</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="191" />
        <source>Połączony z serwerem CTI</source>
        <translation>Подключено к CTI-серверу</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="195" />
        <source>Brak połączenia z serwerem CTI</source>
        <translation>Нет соединения с CTI-сервером</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="199" />
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation>Нет связи между сервером и АТС</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="215" />
        <location filename="../src/link/CtiLink.cpp" line="33" />
        <location filename="../src/link/CtiLink.cpp" line="208" />
        <location filename="../src/link/CtiLink.cpp" line="235" />
        <source>Połącz</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="220" />
        <source>Opcje</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="222" />
        <source>Pokaż lub ukryj ustawienia</source>
        <translation>Показать или скрыть настройки</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="257" />
        <source>Zmień hasło</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="260" />
        <source>Potwierdzaj zamknięcie programu</source>
        <translation>Подтверждать закрытие программы</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="265" />
        <source>Uruchom ponownie</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="268" />
        <source>Adres serwera CTI</source>
        <translation>Адрес CTI-сервера</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="269" />
        <source>Port TCP</source>
        <translation>TCP-порт</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="270" />
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="271" />
        <source>Hasło</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="274" />
        <source>Język</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="295" />
        <source>Ostrel — klient CTI</source>
        <translation>Ostrel — CTI-клиент</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="296" />
        <source>Wersja %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="317" />
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="557" />
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI</source>
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору CTI-сервера</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="583" />
        <source>Zmiana języka</source>
        <translation>Смена языка</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="583" />
        <source>Wymagane ponowne uruchomienie, kontunuować?</source>
        <translation>Требуется перезапуск. Продолжить?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="598" />
        <source>Poczekaj na pobranie wiadomości Dizeruz</source>
        <translation>Дождитесь загрузки новостей Dizeruz</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="609" />
        <source>Potwierdzenie zamknięcia</source>
        <translation>Подтверждение закрытия</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="609" />
        <source>Czy chcesz wyjść z programu?</source>
        <translation>Вы хотите выйти из программы?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="652" />
        <source>Bląd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../src/link/CtiProtocol.cpp" line="168" />
        <source>Błąd przy wysyłaniu wiadomości SMS przy interpretacji polecenia przez serwer.</source>
        <translation>Ошибка отправки SMS: сервер не смог разобрать команду.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="104" />
        <location filename="../src/link/CtiLink.cpp" line="121" />
        <location filename="../src/link/CtiLink.cpp" line="322" />
        <source>Rozłączanie...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="141" />
        <source>Łączenie...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="188" />
        <source>Wypełnij pola Login oraz Hasło w zakładce 'Konfiguracja CTI'</source>
        <translation>Заполните поля «Логин» и «Пароль» на вкладке «Настройка CTI»</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="204" />
        <location filename="../src/link/CtiLink.cpp" line="229" />
        <source>Rozłączony</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="241" />
        <source>Zalogowany</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="243" />
        <source>Rozłącz</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="312" />
        <location filename="../src/link/CtiLink.cpp" line="394" />
        <source>Niewłaściwa wersja klienta</source>
        <translation>Неверная версия клиента</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="313" />
        <location filename="../src/link/CtiLink.cpp" line="394" />
        <source>Błąd logowania. Nieznany login.</source>
        <translation>Ошибка входа. Неизвестный логин.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="314" />
        <location filename="../src/link/CtiLink.cpp" line="395" />
        <source>Błąd logowania. Błędne hasło.</source>
        <translation>Ошибка входа. Неверный пароль.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="315" />
        <location filename="../src/link/CtiLink.cpp" line="395" />
        <source>Nieznany błąd.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="321" />
        <source>Błąd logowania</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="400" />
        <source>Brak komunikacji UDP z serwerem.</source>
        <translation>Нет UDP-связи с сервером.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="400" />
        <source>Sprawdź ustawienia połączenia i firewall.</source>
        <translation>Проверьте настройки соединения и брандмауэр.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="405" />
        <source>Brak połączenia z serwerem bazy</source>
        <translation>Нет соединения с сервером базы данных</translation>
    </message>
</context>
</TS>