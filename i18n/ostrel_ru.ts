<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="14"/>
        <source>Ostrel — klient CTI</source>
        <translation>Ostrel — CTI-клиент</translation>
    </message>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="15"/>
        <source>Wersja %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="19"/>
        <source>F1  Pomoc programu</source>
        <translation>F1  Справка</translation>
    </message>
    <message>
        <location filename="../src/app/AboutPage.cpp" line="23"/>
        <source>Pobierz wiadomości Dizeruz</source>
        <translation>Загрузить новости Dizeruz</translation>
    </message>
</context>
<context>
    <name>AudioIO</name>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="9"/>
        <source>Błąd przy dodawaniu bufora dla wejścia audio.</source>
        <translation>Ошибка при добавлении буфера аудиовхода.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="11"/>
        <source>Nie udało się otworzyć urządzenia wejściowego audio.</source>
        <translation>Не удалось открыть устройство аудиовхода.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="14"/>
        <source>Nie udało się zainicjować nagrywania przez urządzenie wejściowe audio.</source>
        <translation>Не удалось начать запись на устройстве аудиовхода.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="17"/>
        <source>Nie udało się otworzyć urządzenia wyjściowego audio.</source>
        <translation>Не удалось открыть устройство аудиовыхода.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="19"/>
        <source>Błąd przy dodawaniu bufora dla wyjścia audio.</source>
        <translation>Ошибка при добавлении буфера аудиовыхода.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="22"/>
        <source>Nie udało się zainicjować odtwarzania przez urządzenie wyjściowe audio.</source>
        <translation>Не удалось начать воспроизведение на устройстве аудиовыхода.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="24"/>
        <source>Nieznany format pliku.</source>
        <translation>Неизвестный формат файла.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="26"/>
        <source>Nie można utworzyć pliku. Sprawdź czy masz uprawnienia zapisu we wskazanym katalogu nagrań.</source>
        <translation>Не удаётся создать файл. Проверьте права на запись в указанную папку записей.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="29"/>
        <source>Błąd zapisu do pliku.</source>
        <translation>Ошибка записи в файл.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="30"/>
        <source>Nie można otworzyć pliku.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioErrors.cpp" line="31"/>
        <source>Błąd odczytu pliku.</source>
        <translation>Ошибка чтения файла.</translation>
    </message>
    <message>
        <location filename="../src/media/AudioIO.cpp" line="62"/>
        <source>Bład przy inicjacji urządzenia audio</source>
        <translation>Ошибка инициализации аудиоустройства</translation>
    </message>
    <message>
        <location filename="../src/media/WaveInOut.cpp" line="13"/>
        <source>Urządzenie domyślne</source>
        <translation>Устройство по умолчанию</translation>
    </message>
</context>
<context>
    <name>CQuorixNewsCfgDlg</name>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="21"/>
        <source>Nie pokazuj wiadomości w przyszłości</source>
        <translation>Не показывать новости в дальнейшем</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="25"/>
        <source>Konfiguracja serwera</source>
        <translation>Настройка сервера</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="31"/>
        <source>Serwer wiadomości</source>
        <translation>Сервер новостей</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="33"/>
        <source>Adres IP:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="34"/>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <location filename="../src/news/CQuorixNewsCfgDlg.cpp" line="36"/>
        <source>&amp;Anuluj</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>CQuorixNewsDlg</name>
    <message>
        <location filename="../src/news/CQuorixNewsDlg.cpp" line="32"/>
        <source>&amp;Zamknij</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>CalendarController</name>
    <message>
        <location filename="../src/calendar/CalendarController.cpp" line="119"/>
        <source>Czy zamknąć otwarte okna programu Kalendarz?</source>
        <translation>Закрыть открытые окна программы «Календарь»?</translation>
    </message>
</context>
<context>
    <name>CalendarOptions</name>
    <message>
        <location filename="../src/calendar/CalendarOptions.cpp" line="20"/>
        <source>Kalendarz</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <location filename="../src/calendar/CalendarOptions.cpp" line="26"/>
        <source>Uruchamiaj Kalendarz razem z CTI</source>
        <translation>Запускать Календарь вместе с CTI</translation>
    </message>
    <message>
        <location filename="../src/calendar/CalendarOptions.cpp" line="33"/>
        <source>Port usługi &apos;Kalendarz&apos;</source>
        <translation>Порт службы «Календарь»</translation>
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
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="126"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI.</source>
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору сервера CTI.</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="205"/>
        <source>Podnieś słuchawkę i naciśnij &apos;Zamów&apos;</source>
        <translation>Поднимите трубку и нажмите «Заказать»</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="213"/>
        <source>Zamów numer. Proszę czekać...</source>
        <translation>Заказ номера. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="331"/>
        <source>POWRÓT Z HOLD</source>
        <translation>ВОЗВРАТ С УДЕРЖАНИЯ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallControl.cpp" line="348"/>
        <source>REDIAL MIEJSKI</source>
        <translation>ПОВТОР ГОРОДСКОГО</translation>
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
        <translation>Подключено к CTI-серверу</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="107"/>
        <source>Brak połączenia z serwerem CTI</source>
        <translation>Нет соединения с CTI-сервером</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="111"/>
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation>Нет связи между сервером и АТС</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="121"/>
        <source>Schowaj okno</source>
        <translation>Скрыть окно</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="135"/>
        <source>Połącz</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="140"/>
        <source>Opcje</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Pokaż lub ukryj ustawienia</source>
        <translation type="vanished">Показать или скрыть настройки</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="147"/>
        <source>DYSPOZ.</source>
        <translation>ДИСП.</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="148"/>
        <source>Konsola połączeń</source>
        <translation>Консоль соединений</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="175"/>
        <source>Dopisz numer do bazy danych</source>
        <translation>Добавить номер в базу</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="202"/>
        <source>Numer do wybrania</source>
        <translation>Номер для набора</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="206"/>
        <source>Wybierz</source>
        <translation>Набрать</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="211"/>
        <source>Klawiatura</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="244"/>
        <source>Redial</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="248"/>
        <source>Przełącz</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="249"/>
        <source>Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer</source>
        <translation>Нажата: введите номер; отпущена: перевести разговор на этот номер</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="250"/>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="251"/>
        <source>ON/OFF</source>
        <translation>ВКЛ/ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="285"/>
        <source>Zadzwoń</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="286"/>
        <source>Notatka</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="366"/>
        <source>NOTATKA</source>
        <translation>ЗАМЕТКА</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="378"/>
        <source>Kliknij, aby ustawić opis</source>
        <translation>Нажмите, чтобы задать описание</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="380"/>
        <source>(brak opisu)</source>
        <translation>(нет описания)</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="395"/>
        <source>Mniej opcji</source>
        <translation>Меньше параметров</translation>
    </message>
    <message>
        <location filename="../src/app/CallPanel.cpp" line="395"/>
        <source>Więcej opcji</source>
        <translation>Больше параметров</translation>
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
        <translation>Список устройств аудиовхода пуст.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="61"/>
        <source>Jeżeli posiadasz kartę dźwiękową wykrywającą włożenie wtyczki podłącz źródło sygnału i wskaż urządzenie w konfiguracji nagrywania.</source>
        <translation>Если звуковая карта определяет подключение штекера, подключите источник сигнала и выберите устройство в настройках записи.</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="112"/>
        <source>Nie udało się utworzyć katalogu dla nagrań audio.
</source>
        <translation>Не удалось создать папку для аудиозаписей.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="113"/>
        <source>Sprawdź, czy masz uprawnienia do zapisu w katalogu wskazanym w konfiguracji.
</source>
        <translation>Проверьте права на запись в папку, указанную в настройках.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="114"/>
        <source>Jeżeli nie korzystasz z funkcji nagrywania przestaw tryb nagrywania na ręczny.</source>
        <translation>Если вы не пользуетесь записью, установите ручной режим записи.</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="124"/>
        <source>Nagranie nie zostało zainicjowane ze względu na kończące się miejsce na dysku.
</source>
        <translation>Запись не начата: на диске заканчивается место.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="125"/>
        <source>Zwolnij dodatkowe miejsce na dysku aby umożliwić nagrywanie rozmów</source>
        <translation>Освободите место на диске, чтобы можно было записывать разговоры</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="146"/>
        <source>Błąd przy próbie zainicjowania nagrania.
Kod błędu: </source>
        <translation>Ошибка при попытке начать запись.
Код ошибки: </translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="162"/>
        <source>Błąd przy zakańczaniu nagrania audio</source>
        <translation>Ошибка при завершении аудиозаписи</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="178"/>
        <location filename="../src/media/CallRecorder.cpp" line="184"/>
        <source>Nagrywanie zostało zatrzymane.
</source>
        <translation>Запись остановлена.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="185"/>
        <source>Rozmiar folderu z nagraniami audio jest większy niż założony.
</source>
        <translation>Размер папки с аудиозаписями превышает заданный.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="186"/>
        <source>Zwiększ limit miejsca na nagrania (&quot;Konfiguracja CTI&quot;/&quot;Nagrywanie&quot;)
</source>
        <translation>Увеличьте лимит места для записей («Настройка CTI»/«Запись»)
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="187"/>
        <source>lub zwolnij miejsce w katalogu (&quot;Nagrania&quot;/&quot;Usuń&quot;).</source>
        <translation>или освободите место в папке («Записи»/«Удалить»).</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="220"/>
        <source>Najstarsze pliki nagrań są kasowane ze względu na limit rozmiaru folderu przechowującego.
</source>
        <translation>Самые старые записи удаляются из-за лимита размера папки.
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="222"/>
        <location filename="../src/media/CallRecorder.cpp" line="259"/>
        <source>Wystąpił błąd przy usuwaniu pliku
</source>
        <translation>Ошибка при удалении файла
</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="223"/>
        <source>Czyszczenie folderu zostało przerwane</source>
        <translation>Очистка папки прервана</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="270"/>
        <source>Zaznacz najpierw jedno lub więcej nagrań do usunięcia</source>
        <translation>Сначала выберите одну или несколько записей для удаления</translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="276"/>
        <source>Liczba zaznaczonych plików nagrań: </source>
        <translation>Выбрано файлов записей: </translation>
    </message>
    <message>
        <location filename="../src/media/CallRecorder.cpp" line="276"/>
        <source>. Usunąć pliki?</source>
        <translation>. Удалить файлы?</translation>
    </message>
</context>
<context>
    <name>CallerIdentifier</name>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="50"/>
        <source>powrót z HOLD</source>
        <translation>возврат с удержания</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="56"/>
        <source>numer nieznany (brak CLIP)</source>
        <translation>неизвестный номер (нет CLIP)</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="72"/>
        <source>Przekazuje: </source>
        <translation>Переводит: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="72"/>
        <source>Przekazał: </source>
        <translation>Перевёл: </translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="102"/>
        <source>[nieznany]</source>
        <translation>[неизвестный]</translation>
    </message>
    <message>
        <location filename="../src/notify/CallerIdentifier.cpp" line="141"/>
        <location filename="../src/notify/CallerIdentifier.cpp" line="143"/>
        <source>OFFLINE od </source>
        <translation>OFFLINE с </translation>
    </message>
</context>
<context>
    <name>CallsHistoryTable</name>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Godzina</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Czas</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Numer Abonenta</source>
        <translation>Номер абонента</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="56"/>
        <source>Nazwa abonenta</source>
        <translation>Имя абонента</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="174"/>
        <source>Dodaj do bazy własnej / Edytuj wpis</source>
        <translation>Добавить в свою базу / Изменить запись</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="176"/>
        <source>Dodaj do bazy centralnej / Edytuj wpis</source>
        <translation>Добавить в общую базу / Изменить запись</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="178"/>
        <source>Wybierz numer</source>
        <translation>Набрать номер</translation>
    </message>
    <message>
        <location filename="../src/consoles/CallsHistoryTable.cpp" line="179"/>
        <source>Usuń połączenie z historii</source>
        <translation>Удалить звонок из истории</translation>
    </message>
</context>
<context>
    <name>ColourScheme</name>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="34"/>
        <source>Żółty</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="34"/>
        <source>Różowy</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="35"/>
        <source>Niebieski</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="36"/>
        <source>Zielony</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <location filename="../src/widgets/ColourScheme.cpp" line="37"/>
        <source>Biały</source>
        <translation>Белый</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="56"/>
        <source>biblioteka wiadomości</source>
        <translation>библиотека новостей</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="58"/>
        <source>biblioteka VoIP</source>
        <translation>библиотека VoIP</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="64"/>
        <source>dźwięk</source>
        <translation>звук</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="67"/>
        <source>pomoc</source>
        <translation>справка</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="69"/>
        <source>tłumaczenie angielskie</source>
        <translation>английский перевод</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="71"/>
        <source>tłumaczenie rosyjskie</source>
        <translation>русский перевод</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="73"/>
        <source>wtyczka ekranu Qt (xcb)</source>
        <translation>модуль экрана Qt (xcb)</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="74"/>
        <source>wtyczka dźwięku Qt (GStreamer)</source>
        <translation>звуковой модуль Qt (GStreamer)</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="79"/>
        <source>jest</source>
        <translation>есть</translation>
    </message>
    <message>
        <location filename="../src/app/InstallCheck.cpp" line="80"/>
        <source>BRAK</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="54"/>
        <source>Klient CTI: pokazuje, kto dzwoni, wybiera numery i steruje rozmowami telefonów
centrali biurowej przez jej serwer CTI.
</source>
        <translation>CTI-клиент: показывает, кто звонит, набирает номера и управляет звонками
телефонов офисной АТС через её CTI-сервер.
</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="58"/>
        <source>Użycie: ostrel [--debug] [/call=NUMER | tel:NUMER | callto:NUMER]
</source>
        <translation>Использование: ostrel [--debug] [/call=НОМЕР | tel:НОМЕР | callto:НОМЕР]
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
        <translation>  /call=НОМЕР, tel:НОМЕР, callto:НОМЕР
                   набирает номер (уже запущенному клиенту передаёт его)
  --debug          выводит отладочные сообщения в стандартный поток ошибок
  --check-install  проверяет, находит ли программа свои библиотеки, звуки,
                   справку и переводы
  --version        выводит версию
  --help           выводит это описание
  --Restart        (сама программа при перезапуске: ждёт завершения
                   предыдущей копии)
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
        <translation>Переменные окружения:
  OSTREL_SETTINGS_DIR  папка настроек вместо ~/.config и /etc/xdg
                       (файлы в её подпапках user/ и machine/)
  OSTREL_LOG_DIR       папка диагностического журнала
  OSTREL_DEBUG=1       то же, что --debug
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
        <translation>Файлы:
  ~/.config/Quorix/CTI/Klient.ini     настройки пользователя
  /etc/xdg/Quorix/CTI/Klient.ini      настройки компьютера по умолчанию
  ~/.local/share/ostrel/              напоминания, записи разговоров (Nagrania/),
                                      файлы VoIP (voip/)
  ~/.local/state/ostrel/logs/         диагностический журнал (Klient-ГГГГ_ММ_ДД.log)
  папка программы (/usr/lib/ostrel/)  библиотеки, звуки (sounds/), справка (help/)
</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="75"/>
        <source>Zmień hasło</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="77"/>
        <source>Potwierdzaj zamknięcie programu</source>
        <translation>Подтверждать закрытие программы</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="87"/>
        <source>Uruchom ponownie</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="90"/>
        <source>Polecany inst.</source>
        <translation>Рекоменд. монтажник</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="93"/>
        <source>Pokazuj okno</source>
        <translation>Показывать окно</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="97"/>
        <source>Adres serwera CTI</source>
        <translation>Адрес CTI-сервера</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="98"/>
        <source>Port TCP</source>
        <translation>TCP-порт</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="99"/>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="100"/>
        <source>Hasło</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="102"/>
        <source>Moje telefony</source>
        <translation>Мои телефоны</translation>
    </message>
    <message>
        <location filename="../src/app/ConfigPage.cpp" line="104"/>
        <source>Język</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="58"/>
        <source>Import kontaktów</source>
        <translation>Импорт контактов</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="64"/>
        <source>Lista kontaktów zaimportowana z pominieciem pustych, powtórzonych i błędnych rekordów.<byte value="xd"/>
Zaimportowano %1 wpisów, %2 błędów importu rekordu.</source>
        <translation>Список контактов импортирован без пустых, повторяющихся и ошибочных записей.<byte value="xd"/>
Импортировано записей: %1, ошибок импорта: %2.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="69"/>
        <source>Lista kontaktów zaimportowana (kontaktów: </source>
        <translation>Список контактов импортирован (контактов: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="70"/>
        <source>Z pliku nie został zaimportowany żaden wpis</source>
        <translation>Из файла не импортировано ни одной записи</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactImport.cpp" line="160"/>
        <source>Błąd przy próbie dodania nowej grupy dla kontaktów.
</source>
        <translation>Ошибка при добавлении новой группы контактов.
</translation>
    </message>
</context>
<context>
    <name>ContactNotes</name>
    <message>
        <location filename="../src/contacts/ContactNotes.cpp" line="34"/>
        <source>Błąd przy próbie aktualizacji kontaktu.
</source>
        <translation>Ошибка при обновлении контакта.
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
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="91"/>
        <source>Dod&amp;aj</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="92"/>
        <source>&amp;Edytuj</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="93"/>
        <source>&amp;Usuń</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="105"/>
        <source>Usuń wszystko</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="108"/>
        <source>Eksportuj</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="110"/>
        <source>Eksportuj dane do pliku .csv</source>
        <translation>Экспортировать данные в файл .csv</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="111"/>
        <source>Importuj</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="113"/>
        <source>Importuj dane z pliku .csv</source>
        <translation>Импортировать данные из файла .csv</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="141"/>
        <source>Wybierz numer</source>
        <translation>Набрать номер</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="142"/>
        <source>Praca: </source>
        <translation>Рабочий: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="143"/>
        <source>Dom: </source>
        <translation>Домашний: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="144"/>
        <source>Komórkowy: </source>
        <translation>Мобильный: </translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="149"/>
        <location filename="../src/contacts/ContactTab.cpp" line="160"/>
        <location filename="../src/contacts/ContactTab.cpp" line="169"/>
        <location filename="../src/contacts/ContactTab.cpp" line="180"/>
        <source>&lt;brak&gt;</source>
        <translation>&lt;нет&gt;</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="157"/>
        <source>Zamów połączenie</source>
        <translation>Заказать разговор</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="166"/>
        <source>Wyślij SMS</source>
        <translation>Отправить SMS</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="177"/>
        <source>Dopisz do numerów skróconych</source>
        <translation>Добавить в быстрый набор</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="187"/>
        <source>Notatka</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="193"/>
        <source>Skopiuj do bazy własnej</source>
        <translation>Копировать в свою базу</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="193"/>
        <source>Dopisz do bazy centralnej</source>
        <translation>Добавить в общую базу</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="198"/>
        <source>Pokazywane pola bazy danych</source>
        <translation>Показываемые поля</translation>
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
        <translation>Сначала выберите контакт для изменения</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="262"/>
        <source>Zaznacz najpierw kontakt do usunięcia</source>
        <translation>Сначала выберите контакт для удаления</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="266"/>
        <source>Zaznaczonych rekordów: %1. Usunąć?</source>
        <translation>Выбрано записей: %1. Удалить?</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="273"/>
        <source>Wystąpiły błędy przy próbie usuwania kontaktów</source>
        <translation>При удалении контактов возникли ошибки</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="279"/>
        <source>Uwaga</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="279"/>
        <source>Usunąć wszystkie rekordy?</source>
        <translation>Удалить все записи?</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactTab.cpp" line="296"/>
        <source>Kopiowanie kontaktów...</source>
        <translation>Копирование контактов...</translation>
    </message>
</context>
<context>
    <name>FastDialPanel</name>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="78"/>
        <source>MS Sans Serif [8] - duży</source>
        <translation>MS Sans Serif [8] - крупный</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="78"/>
        <source>Tahoma [7] - mały</source>
        <translation>Tahoma [7] - мелкий</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="143"/>
        <source>Przekaż aktualną rozmowę</source>
        <translation>Перевести текущий разговор</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="144"/>
        <source>Wyślij wiadomość</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="147"/>
        <source>Wyślij SMS</source>
        <translation>Отправить SMS</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="150"/>
        <source>Edytuj</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="152"/>
        <source>Usuń ze skróconych</source>
        <translation>Удалить из быстрого набора</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="277"/>
        <source>Serwer CTI</source>
        <translation>Сервер CTI</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="277"/>
        <source>Numer telefonu znajduje się już wśród numerów skróconych</source>
        <translation>Этот номер уже есть среди номеров быстрого набора</translation>
    </message>
    <message>
        <location filename="../src/telephony/FastDialPanel.cpp" line="281"/>
        <source>Wszystkie pozycje na panelu są zajęte</source>
        <translation>Все позиции на панели заняты</translation>
    </message>
</context>
<context>
    <name>FastDialTable</name>
    <message>
        <location filename="../src/telephony/FastDialTable.cpp" line="82"/>
        <source>Bład zapisu danych dotyczących przycisków skróconych do rejestru.</source>
        <translation>Ошибка записи данных кнопок быстрого набора в реестр.</translation>
    </message>
</context>
<context>
    <name>ForumPane</name>
    <message>
        <location filename="../src/notify/ForumPane.cpp" line="36"/>
        <source>Wyślij</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>GsmLines</name>
    <message>
        <location filename="../src/notify/GsmLines.cpp" line="57"/>
        <source>Dowolna</source>
        <translation>Любая</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="30"/>
        <source>Poł. przychodzące</source>
        <translation>Входящие звонки</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="31"/>
        <source>Poł. wychodzące</source>
        <translation>Исходящие звонки</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="33"/>
        <source>Wiadomości CTI</source>
        <translation>Сообщения CTI</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="34"/>
        <source>Wiadomości SMS</source>
        <translation>SMS-сообщения</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="84"/>
        <source>Strona 1</source>
        <translation>Страница 1</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="86"/>
        <source>Poprzednie</source>
        <translation>Предыдущие</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="87"/>
        <source>Starsze zdarzenia</source>
        <translation>Более ранние события</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="88"/>
        <source>Następne</source>
        <translation>Следующие</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="89"/>
        <source>Nowsze zdarzenia</source>
        <translation>Более новые события</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="90"/>
        <source>Najnowsze</source>
        <translation>Последние</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="91"/>
        <source>Przewiń do najnowszych zdarzeń</source>
        <translation>Перейти к последним событиям</translation>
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
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="175"/>
        <source>Dodaj do bazy własnej / Edytuj wpis</source>
        <translation>Добавить в свою базу / Изменить запись</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="176"/>
        <source>Dodaj do bazy centralnej / Edytuj wpis</source>
        <translation>Добавить в общую базу / Изменить запись</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="177"/>
        <source>Wybierz numer</source>
        <translation>Набрать номер</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="178"/>
        <source>Zamów połączenie z numerem</source>
        <translation>Заказать разговор с номером</translation>
    </message>
    <message>
        <location filename="../src/contacts/HistoryTab.cpp" line="180"/>
        <source>Usuń połączenie z historii</source>
        <translation>Удалить звонок из истории</translation>
    </message>
</context>
<context>
    <name>KonsolaPolaczenOptions</name>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="31"/>
        <source> Dyspozytor </source>
        <translation> Диспетчер </translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="43"/>
        <source>Aktywny Dyspozytor</source>
        <translation>Диспетчер включён</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="45"/>
        <source>Zawsze na wierzchu</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="53"/>
        <source>mała</source>
        <translation>мелкий</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="55"/>
        <source>średnia</source>
        <translation>средний</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="57"/>
        <source>duża</source>
        <translation>крупный</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="63"/>
        <source>Wielkość Fontu:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="67"/>
        <source>pozostaw połączenie odebrane przez [s]:</source>
        <translation>показывать принятый звонок [с]:</translation>
    </message>
    <message>
        <location filename="../src/consoles/KonsolaPolaczenOptions.cpp" line="68"/>
        <source>pozostaw połączenie nieodebrane przez [s]:</source>
        <translation>показывать непринятый звонок [с]:</translation>
    </message>
</context>
<context>
    <name>MainFace</name>
    <message>
        <location filename="../src/app/MainFace.cpp" line="46"/>
        <source>Pokaż panel numerów skróconych</source>
        <translation>Показать панель быстрого набора</translation>
    </message>
    <message>
        <location filename="../src/app/MainFace.cpp" line="58"/>
        <source>Jedna lub dwie kolumny</source>
        <translation>Одна или две колонки</translation>
    </message>
</context>
<context>
    <name>MessageWindows</name>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="82"/>
        <source>Wiadomość</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="117"/>
        <source>wszystkich</source>
        <translation>всех</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="119"/>
        <source>identyfikator %1</source>
        <translation>идентификатор %1</translation>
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
        <translation>Нельзя отправить сообщение самому себе</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="142"/>
        <location filename="../src/notify/MessageWindows.cpp" line="214"/>
        <source>Grupa: </source>
        <translation>Группа: </translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="144"/>
        <source>Do: %1</source>
        <translation>Кому: %1</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="156"/>
        <source>Zaznacz najpierw użytkownika lub kilku użytkowników do których chcesz wysłać wiadomość tekstową</source>
        <translation>Сначала выберите пользователя или пользователей, которым хотите отправить текстовое сообщение</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="176"/>
        <location filename="../src/notify/MessageWindows.cpp" line="323"/>
        <source>Do: %1 użytkowników</source>
        <translation>Кому: %1 пользователей</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="189"/>
        <source>Do: wszystkich</source>
        <translation>Кому: всем</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="212"/>
        <source>NOWA WIAD.</source>
        <translation>НОВОЕ СООБЩ.</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="231"/>
        <source>ODPOWIEDZ</source>
        <translation>ОТВЕТИТЬ</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="234"/>
        <source>Nadawca wiadomości nieznany</source>
        <translation>Отправитель неизвестен</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="235"/>
        <source>Od: %1</source>
        <translation>От: %1</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="269"/>
        <source>Wysyłanie wiadomości do serwera nie jest możliwe</source>
        <translation>Отправка сообщений серверу невозможна</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="274"/>
        <source>Do: </source>
        <translation>Кому: </translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="283"/>
        <source>WYŚLIJ </source>
        <translation>ОТПРАВИТЬ </translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="293"/>
        <source>Wysyłanie wiadomości...</source>
        <translation>Отправка сообщения...</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageWindows.cpp" line="315"/>
        <source>Do całej grupy: %1</source>
        <translation>Всей группе: %1</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="48"/>
        <source>Nowa wiadomość</source>
        <translation>Новое сообщение</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="49"/>
        <source>Wiadomość do użytkownika/ów</source>
        <translation>Сообщение пользователю(-ям)</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="50"/>
        <source>Wiadomość do wszystkich</source>
        <translation>Сообщение всем</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="80"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="95"/>
        <source>Pokaż wiadomość</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <location filename="../src/notify/MessagesPage.cpp" line="97"/>
        <source>Usuń zaznaczone wiadomości</source>
        <translation>Удалить выбранные сообщения</translation>
    </message>
</context>
<context>
    <name>NoteWindows</name>
    <message>
        <location filename="../src/notify/NoteWindows.cpp" line="62"/>
        <source>Zapisz</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../src/notify/NoteWindows.cpp" line="76"/>
        <source>Baza centralna</source>
        <translation>Общая база</translation>
    </message>
    <message>
        <location filename="../src/notify/NoteWindows.cpp" line="76"/>
        <source>Baza własna</source>
        <translation>Своя база</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="18"/>
        <source>Pokaż przy połączeniu przychodzącym</source>
        <translation>Показывать при входящем звонке</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="20"/>
        <source>Schowaj po czasie także przy połączeniu nieodebranym</source>
        <translation>Скрывать по времени и при пропущенном звонке</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="26"/>
        <source>Otwórz notatkę przy połączeniu</source>
        <translation>Открыть заметку при звонке</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="28"/>
        <source>Kopiuj wszystkie CLIPy do schowka</source>
        <translation>Копировать все CLIP в буфер обмена</translation>
    </message>
    <message>
        <location filename="../src/notify/NotificationsPage.cpp" line="32"/>
        <source>Czas wyświetlania (s)</source>
        <translation>Время показа (с)</translation>
    </message>
</context>
<context>
    <name>OperatorConsoleOptions</name>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="20"/>
        <source>Konsola</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Żółty</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Różowy</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Niebieski</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Zielony</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="25"/>
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <location filename="../src/consoles/OperatorConsoleOptions.cpp" line="31"/>
        <source>Kolor paneli konsoli</source>
        <translation>Цвет панелей консоли</translation>
    </message>
</context>
<context>
    <name>RecordingOptions</name>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="29"/>
        <source>Nagrywanie rozmów z karty dźwiękowej</source>
        <translation>Запись разговоров со звуковой карты</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="52"/>
        <source>ręczny</source>
        <translation>ручной</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="52"/>
        <source>automatyczny start, ręczne zachowanie</source>
        <translation>автоматический старт, ручное сохранение</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="52"/>
        <source>automatyczny start i zachowanie</source>
        <translation>автоматический старт и сохранение</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="56"/>
        <source>Lewy</source>
        <translation>Левый</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="56"/>
        <source>Prawy</source>
        <translation>Правый</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="58"/>
        <source>kasuj najstarsze</source>
        <translation>удалять старые</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="58"/>
        <source>zatrzymaj nagr.</source>
        <translation>остановить запись</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="70"/>
        <source>Wejście audio</source>
        <translation>Аудиовход</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="71"/>
        <source>Wyjście audio</source>
        <translation>Аудиовыход</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="72"/>
        <source>Tryb nagrywania</source>
        <translation>Режим записи</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="73"/>
        <source>Nagrywany telefon</source>
        <translation>Записываемый телефон</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="74"/>
        <source>Kanał</source>
        <translation>Канал</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="78"/>
        <source>Katalog nagrań</source>
        <translation>Папка записей</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="80"/>
        <source>Po przekroczeniu</source>
        <translation>При превышении</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="82"/>
        <source> MB  ---&gt;</source>
        <translation> МБ  ---&gt;</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingOptions.cpp" line="168"/>
        <source>Wskaż katalog dla plików nagrań audio.
Musisz mieć uprawnienia zapisu do wskazanego katalogu.</source>
        <translation>Укажите папку для файлов аудиозаписей.
У вас должны быть права на запись в неё.</translation>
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
        <translation>Выберите запись для воспроизведения</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="30"/>
        <source>Lista urządzeń wyjściowych audio jest pusta.
</source>
        <translation>Список устройств аудиовыхода пуст.
</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="39"/>
        <source>Błąd przy próbie zainicjowania odtwarzania nagrania.
Kod błędu: </source>
        <translation>Ошибка при попытке воспроизвести запись.
Код ошибки: </translation>
    </message>
    <message>
        <location filename="../src/media/RecordingPlayer.cpp" line="88"/>
        <source>Wystąpił błąd przy odtwarzaniu nagrania. </source>
        <translation>Ошибка при воспроизведении записи. </translation>
    </message>
</context>
<context>
    <name>RecordingsPage</name>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="69"/>
        <source>Nagrywaj</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="70"/>
        <location filename="../src/media/RecordingsPage.cpp" line="72"/>
        <source>Zatrzymaj</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="71"/>
        <source>Odtwarzaj</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="73"/>
        <source>Usuń</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsPage.cpp" line="129"/>
        <source>Zachowaj zaznaczone nagrania</source>
        <translation>Сохранить выбранные записи</translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="11"/>
        <source>Pn </source>
        <translation>Пн </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="11"/>
        <source>Wt </source>
        <translation>Вт </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="12"/>
        <source>Sr </source>
        <translation>Ср </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="12"/>
        <source>Cz </source>
        <translation>Чт </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="13"/>
        <source>Pi </source>
        <translation>Пт </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="13"/>
        <source>So </source>
        <translation>Сб </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="14"/>
        <source>Ni </source>
        <translation>Вс </translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderList.cpp" line="145"/>
        <source> Cykl </source>
        <translation> Еженедельно </translation>
    </message>
</context>
<context>
    <name>ReminderWindows</name>
    <message>
        <location filename="../src/calendar/ReminderWindows.cpp" line="55"/>
        <source>Powiadomienie</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderWindows.cpp" line="57"/>
        <source>Powiadomienie: %1  %2</source>
        <translation>Напоминание: %1  %2</translation>
    </message>
    <message>
        <location filename="../src/calendar/ReminderWindows.cpp" line="61"/>
        <source>Terminarz</source>
        <translation>Планировщик</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../src/calendar/Reminders.cpp" line="19"/>
        <source>[nie dodano notatki do tego powiadomienia]</source>
        <translation>[к этому напоминанию не добавлена заметка]</translation>
    </message>
</context>
<context>
    <name>SettingsArea</name>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="85"/>
        <source>Baza własna</source>
        <translation>Личная база</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="86"/>
        <source>Baza centralna</source>
        <translation>Общая база</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="87"/>
        <source>Historia</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="88"/>
        <source>Poczta głos.</source>
        <translation>Голос. почта</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="89"/>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="90"/>
        <source>Konfiguracja CTI</source>
        <translation>Настройка CTI</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="91"/>
        <source>Powiadomienia</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="92"/>
        <source>Dźwięki</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="93"/>
        <source>O programie</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="95"/>
        <source>Konfiguracja VOIP</source>
        <translation>Настройка VoIP</translation>
    </message>
</context>
<context>
    <name>SmsListModel</name>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="32"/>
        <source>Wysłany</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="32"/>
        <source>Odebrany</source>
        <translation>Получено</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="33"/>
        <source>Błąd!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="34"/>
        <source>Dostarczony</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="35"/>
        <source>W kolejce</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Data, godzina</source>
        <translation>Дата, время</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Linia GSM</source>
        <translation>Линия GSM</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Numer</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="73"/>
        <source>Nazwa</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="74"/>
        <source>Treść</source>
        <translation>Текст</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="74"/>
        <source>Przekazał</source>
        <translation>Переслал</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsListModel.cpp" line="74"/>
        <source>Stan</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="44"/>
        <source>Nowa wiad.</source>
        <translation>Новое сообщ.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="45"/>
        <source>Usuń zaznaczone</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="88"/>
        <source>Linie GSM nie są dostępne.</source>
        <translation>Линии GSM недоступны.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsPage.cpp" line="89"/>
        <source>Zaznaczona linia jest preferowaną do wysyłania SMS</source>
        <translation>Отмеченная линия используется для отправки SMS</translation>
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
        <translation>Нет получателя сообщения.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="68"/>
        <source>Lista linii GSM jest pusta.
Jeżeli serwer połączył się przed chwilą z centralą, poczekaj na pobranie listy.</source>
        <translation>Список линий GSM пуст.
Если сервер только что подключился к АТС, дождитесь списка.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="72"/>
        <source>Numer docelowy znajduje się na liście linii GSM centrali.</source>
        <translation>Номер получателя есть в списке линий GSM АТС.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="91"/>
        <source>Nie można wysłać wiadomości.
</source>
        <translation>Сообщение нельзя отправить.
</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="97"/>
        <source>Nie masz przypisanych uprawnień do wysyłania wiadomości SMS. Skontaktuj się z administratorem serwera CTI</source>
        <translation>У вас нет прав на отправку SMS. Обратитесь к администратору сервера CTI</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="106"/>
        <source>Wysyłanie wiadomości SMS</source>
        <translation>Отправка SMS</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="107"/>
        <source>Wiadomość nie została wysłana do przynajmniej jednego odbiorcy z powodu braku numeru komórkowego. Uzupełnij dane użytkownika.</source>
        <translation>Сообщение не отправлено как минимум одному получателю из-за отсутствия мобильного номера. Дополните данные.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsSender.cpp" line="109"/>
        <source>Wypełnij pola z numerem odbiorcy oraz treścią wiadomości</source>
        <translation>Заполните номер получателя и текст сообщения</translation>
    </message>
</context>
<context>
    <name>SmsStore</name>
    <message>
        <location filename="../src/notify/SmsStore.cpp" line="133"/>
        <source>Nie udało się wysłać wiadomości SMS (odbiorca: </source>
        <translation>Не удалось отправить SMS (получатель: </translation>
    </message>
</context>
<context>
    <name>SmsWindows</name>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="64"/>
        <source>Otwartych jest zbyt wiele okien wiadomości.</source>
        <translation>Открыто слишком много окон сообщений.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="71"/>
        <source>Wiadomość SMS</source>
        <translation>SMS-сообщение</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="89"/>
        <location filename="../src/notify/SmsWindows.cpp" line="145"/>
        <source>Do: </source>
        <translation>Кому: </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="89"/>
        <source>Od: </source>
        <translation>От: </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="91"/>
        <location filename="../src/notify/SmsWindows.cpp" line="168"/>
        <source>Linia GSM: </source>
        <translation>Линия GSM: </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="99"/>
        <source>ODPOWIEDZ</source>
        <translation>ОТВЕТИТЬ</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="102"/>
        <source>PRZEKAŻ</source>
        <translation>ПЕРЕСЛАТЬ</translation>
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
        <translation>Список доступных линий GSM пуст. Если сервер только что подключился к АТС, дождитесь списка линий.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="134"/>
        <source>Brak uprawnień do wysyłania wiadomości SMS.
Skontaktuj się z administratorem serwera CTI w celu nadania uprawnień.</source>
        <translation>Нет прав на отправку SMS.
Обратитесь к администратору сервера CTI.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="153"/>
        <source>Linia...</source>
        <translation>Линия...</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="157"/>
        <source>Nowa wiad. SMS</source>
        <translation>Новое SMS</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="168"/>
        <source>Linia GSM: [dowolna]</source>
        <translation>Линия GSM: [любая]</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="150"/>
        <source>WYŚLIJ </source>
        <translation>ОТПРАВИТЬ </translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="174"/>
        <source>Dowolna</source>
        <translation>Любая</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="202"/>
        <source>Nowa wiadomość SMS</source>
        <translation>Новое SMS-сообщение</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="202"/>
        <source>Numer lub grupa kontaktów:</source>
        <translation>Номер или группа контактов:</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="239"/>
        <source>Nie możesz przekazać wiadomości do samego/samej siebie.</source>
        <translation>Нельзя переслать сообщение самому себе.</translation>
    </message>
    <message>
        <location filename="../src/notify/SmsWindows.cpp" line="250"/>
        <source>Przekazywanie wiadomości SMS...</source>
        <translation>Пересылка SMS...</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="28"/>
        <source>Dla połączenia z serwerem</source>
        <translation>При подключении к серверу</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="29"/>
        <source>Dla rozłączenia z serwerem</source>
        <translation>При отключении от сервера</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="30"/>
        <source>Dla przychodzących wiadomości</source>
        <translation>Для входящих сообщений</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="31"/>
        <source>Dla terminarza</source>
        <translation>Для календаря</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="32"/>
        <source>Dla dzwonka CTI</source>
        <translation>Для звонка CTI</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="33"/>
        <source>Dla dzwonka VoIP</source>
        <translation>Для звонка VoIP</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="37"/>
        <source>Nie znaleziono urządzenia dźwiękowego - dźwięki nie będą słyszalne.</source>
        <translation>Звуковое устройство не найдено - звуки не будут слышны.</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="66"/>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="106"/>
        <source>Wybierz plik dźwiękowy</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="70"/>
        <source>Odtwórz</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location filename="../src/notify/SoundSettingsPage.cpp" line="107"/>
        <source>Pliki dźwiękowe</source>
        <translation>Звуковые файлы</translation>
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
        <translation>Не удалось получить сведения о новых SMS.
</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="113"/>
        <source>Błąd przy próbie zmiany statusu wiadomości SMS na przeczytaną.
</source>
        <translation>Ошибка при отметке SMS как прочитанного.
</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="121"/>
        <source>Brak uprawnień do usuwania wiadomości SMS.</source>
        <translation>Нет прав на удаление SMS.</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="123"/>
        <source>Najpierw zaznacz wiadomość do usunięcia.</source>
        <translation>Сначала выберите сообщение для удаления.</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="134"/>
        <source>Błąd przy próbie usunięcia wiadomości SMS.
</source>
        <translation>Ошибка при удалении SMS.
</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredSms.cpp" line="154"/>
        <source>Błąd przy próbie zapisania w bazie informacji o przekazywanej wiadomości.
</source>
        <translation>Ошибка при сохранении пересылаемого сообщения в базе.
</translation>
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
        <location filename="../src/contacts/ContactActions.cpp" line="92"/>
        <source>Wypełnij pole z nazwą grupy lub zmień grupę na już istniejącą.</source>
        <translation>Введите название группы или выберите существующую.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="94"/>
        <source>Grupa o podanej nazwie już istnieje.</source>
        <translation>Группа с таким названием уже существует.</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="97"/>
        <location filename="../src/contacts/ContactActions.cpp" line="200"/>
        <source>Błąd przy próbie dodania nowej grupy dla kontaktów.
</source>
        <translation>Ошибка при добавлении группы контактов.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="115"/>
        <source>Błąd przy próbie aktualizacji kontaktu.
</source>
        <translation>Ошибка при обновлении контакта.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="124"/>
        <source>Błąd przy próbie dodania kontaktu.
</source>
        <translation>Ошибка при добавлении контакта.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="138"/>
        <source>Błąd przy próbie usunięcia grupy dla kontaktów.
</source>
        <translation>Ошибка при удалении группы контактов.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactActions.cpp" line="171"/>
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
    <name>TBazaUz</name>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="37"/>
        <source>Dodawanie numerów do konsoli</source>
        <translation>Добавление номеров в консоль</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="42"/>
        <source>Dodaj</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="45"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="58"/>
        <source>Dodaj numer do grupy w konsoli</source>
        <translation>Добавить номер в группу консоли</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="62"/>
        <source>Z listy użytkowników</source>
        <translation>Из списка пользователей</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="64"/>
        <source>Inny</source>
        <translation>Другой</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Nazwisko</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Imię</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="77"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location filename="../src/consoles/TBazaUz.cpp" line="103"/>
        <source>Numer</source>
        <translation>Номер</translation>
    </message>
</context>
<context>
    <name>TCTIWndMessage</name>
    <message>
        <location filename="../src/notify/TCTIWndMessage.cpp" line="51"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TChangePassword</name>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="20"/>
        <source>Zatwierdź</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="21"/>
        <source>Anuluj</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="24"/>
        <source>Zmiana hasła użytkownika</source>
        <translation>Смена пароля пользователя</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="31"/>
        <source>Uwaga! Odtworzenie zapomnianego hasła
nie będzie możliwe - konieczne będzie ustalenie nowego hasła przez administratora </source>
        <translation>Внимание! Восстановить забытый пароль
будет невозможно - новый пароль придётся задать администратору </translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="37"/>
        <source>Stare hasło</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="38"/>
        <source>Nowe hasło</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="39"/>
        <source>Powtórz nowe hasło</source>
        <translation>Повторите новый пароль</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="89"/>
        <source>Wypełnij wszystkie pola aby zmienić hasło</source>
        <translation>Заполните все поля, чтобы сменить пароль</translation>
    </message>
    <message>
        <location filename="../src/link/TChangePassword.cpp" line="93"/>
        <source>Wartości wpisane w pola &apos;Nowe hasło&apos; oraz &apos;Powtórz nowe hasło&apos; nie są identyczne.</source>
        <translation>Значения в полях «Новый пароль» и «Повторите новый пароль» не совпадают.</translation>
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
        <translation>Экспорт базы в формат CSV</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="28"/>
        <source>Plik tekstowy kontaktów (*.csv)</source>
        <translation>Текстовый файл контактов (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="45"/>
        <source>Usuń</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="46"/>
        <source>Eksportuj</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="50"/>
        <source>Uwaga! Eksportowane do pliku wartości pól są oczyszczane ze znaków specjalnych (niedrukowalnych) oraz znaku separatora.</source>
        <translation>Внимание! Экспортируемые значения полей очищаются от специальных (непечатаемых) символов и символа-разделителя.</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="62"/>
        <source>Lista pól:</source>
        <translation>Список полей:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="63"/>
        <source>Pola eksportowane:</source>
        <translation>Экспортируемые поля:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="68"/>
        <source>Separator:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="125"/>
        <source>eksport_kontakty_cti.csv</source>
        <translation>eksport_kontakty_cti.csv</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="142"/>
        <source>Nie udało się zapisać pliku %1</source>
        <translation>Не удалось записать файл %1</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="146"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/contacts/TExportuj.cpp" line="146"/>
        <source>Kontakty zostały wyeksportowane</source>
        <translation>Контакты экспортированы</translation>
    </message>
</context>
<context>
    <name>TFormConsole</name>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="25"/>
        <source>Konsola CTI</source>
        <translation>Консоль CTI</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="104"/>
        <source>Wszyscy</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="166"/>
        <source>Przekroczono maksymalną ilość wpisów.</source>
        <translation>Превышено максимальное количество записей.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="170"/>
        <source>Numer już jest przypisany do wybranej grupy.</source>
        <translation>Номер уже назначен выбранной группе.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="175"/>
        <source>Brak wolnego miejsca na konsoli.
Proszę powiększyć rozmiar konsoli</source>
        <translation>Нет свободного места на консоли.
Пожалуйста, увеличьте размер консоли</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="247"/>
        <source>Przekroczono liczbę dostępnych grup.</source>
        <translation>Превышено количество доступных групп.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="251"/>
        <source>Istnieje grupa o podanej nazwie.</source>
        <translation>Группа с таким именем уже существует.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="275"/>
        <source>Wymagana jest co najmniej jedna grupa.</source>
        <translation>Требуется хотя бы одна группа.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="281"/>
        <location filename="../src/consoles/TFormConsole.cpp" line="688"/>
        <source>Uwaga</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="282"/>
        <source>Usunąć grupę?</source>
        <translation>Удалить группу?</translation>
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
        <translation>Пожалуйста, положите трубку.</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="407"/>
        <source>Nie możesz wysłać wiadomości do samego siebie</source>
        <translation>Нельзя отправить сообщение самому себе</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsoleController.cpp" line="414"/>
        <source>Nie możesz wysłać wiadomości do osoby nie będącej na liscie użytkowników</source>
        <translation>Нельзя отправить сообщение тому, кого нет в списке пользователей</translation>
    </message>
    <message>
        <location filename="../src/consoles/ConsolePhone.h" line="15"/>
        <source>[nieznany]</source>
        <translation>[неизвестный]</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="69"/>
        <source>Konsola</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="109"/>
        <source>Grupy</source>
        <translation>Группы</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="171"/>
        <source>Wybierz numer</source>
        <translation>Набрать номер</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="172"/>
        <source>Wyślij wiadomość</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="173"/>
        <source>Usuń</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="180"/>
        <source>Dodaj numer</source>
        <translation>Добавить номер</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="184"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="192"/>
        <source>Dodaj grupę</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="193"/>
        <source>Zmień nazwę grupy</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="194"/>
        <source>Usuń grupę</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="195"/>
        <source>Usuń wszystko</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="196"/>
        <source>Przenieś wyżej</source>
        <translation>Переместить выше</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="197"/>
        <source>Przenieś niżej</source>
        <translation>Переместить ниже</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="540"/>
        <source>Konsola - brak grup</source>
        <translation>Консоль - нет групп</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="543"/>
        <source>Konsola - grupa: </source>
        <translation>Консоль - группа: </translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormConsole.cpp" line="688"/>
        <source>Usunąć wszystkie grupy?</source>
        <translation>Удалить все группы?</translation>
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
    <name>TFormKonsolaPolaczen</name>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="94"/>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="266"/>
        <source>Dyspozytor</source>
        <translation>Диспетчер</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="133"/>
        <source>Zawsze na wierzchu</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="137"/>
        <source>Minimalizuj</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="138"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="152"/>
        <source>Połączenia odebrane:</source>
        <translation>Принятые звонки:</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="152"/>
        <source>Połączenia nieodebrane:</source>
        <translation>Непринятые звонки:</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="160"/>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="432"/>
        <source>zresetować licznik?</source>
        <translation>сбросить счётчик?</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="218"/>
        <source>Historia Połączeń:</source>
        <translation>История звонков:</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="222"/>
        <source>Przychodzące</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="223"/>
        <source>Wychodzące</source>
        <translation>Исходящие</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="224"/>
        <source>Odebrane</source>
        <translation>Принятые</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="225"/>
        <source>Nieodebrane</source>
        <translation>Непринятые</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFormKonsolaPolaczen.cpp" line="432"/>
        <source>Potwierdzenie</source>
        <translation>Подтверждение</translation>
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
    <name>TFormRecipients</name>
    <message>
        <location filename="../src/notify/TFormRecipients.cpp" line="13"/>
        <source>Wiadomość do użytkownika/ów</source>
        <translation>Сообщение пользователю(-ям)</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormRecipients.cpp" line="15"/>
        <source>Zaznacz użytkowników, do których chcesz wysłać wiadomość:</source>
        <translation>Выберите пользователей, которым хотите отправить сообщение:</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormRecipients.cpp" line="17"/>
        <source>Szukaj</source>
        <translation>Поиск</translation>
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
    <name>TFormWiadomosc</name>
    <message>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="96"/>
        <source>Wiadomość</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="140"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="204"/>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>TFrameIncomingCallBase</name>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="99"/>
        <source>Zamknij (dwuklik)</source>
        <translation>Закрыть (двойной щелчок)</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="126"/>
        <source>oczekuje </source>
        <translation>ожидает </translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="144"/>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="165"/>
        <source>przekazuje: </source>
        <translation>переводит: </translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="147"/>
        <source>powrót z HOLD</source>
        <translation>возврат с удержания</translation>
    </message>
    <message>
        <location filename="../src/consoles/TFrameIncomingCallBase.cpp" line="157"/>
        <source>przekazał: </source>
        <translation>перевёл: </translation>
    </message>
</context>
<context>
    <name>TImport_kont</name>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="27"/>
        <source>Importuj bazę kontaktów</source>
        <translation>Импорт базы контактов</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="30"/>
        <source>Otworz plik kontaktów</source>
        <translation>Открыть файл контактов</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="31"/>
        <source>Plik kontaktów(*.csv);;Wszystkie pliki (*.*)</source>
        <translation>Файл контактов (*.csv);;Все файлы (*.*)</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="47"/>
        <source>Pole tekstowe</source>
        <translation>Текстовое поле</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="47"/>
        <source>Pole bazy danych</source>
        <translation>Поле базы данных</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="52"/>
        <source>Wczytaj plik</source>
        <translation>Загрузить файл</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="53"/>
        <source>Importuj</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="59"/>
        <source>Separator:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="79"/>
        <source>Brak połączenia z serwerem CTI</source>
        <translation>Нет соединения с сервером CTI</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="117"/>
        <source>Serwer CTI</source>
        <translation>Сервер CTI</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="118"/>
        <source>Format pliku jest niepoprawny lub długości pól przekraczają założone wartości</source>
        <translation>Неверный формат файла или длина полей превышает допустимую</translation>
    </message>
    <message>
        <location filename="../src/contacts/TImport_kont.cpp" line="209"/>
        <source>Import kontaktów...</source>
        <translation>Импорт контактов...</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/consoles/TInputForm.cpp" line="21"/>
        <source>Wprowadź nazwę grupy</source>
        <translation>Введите имя группы</translation>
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
        <translation>Номера быстрого набора</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="47"/>
        <source>Numery zewnętrzne: numer kierunkowy i numer abonenta.
Pozostałe numery: bez zera na początku.</source>
        <translation>Внешние номера: код города и номер абонента.
Остальные номера: без нуля в начале.</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="52"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="54"/>
        <source>Anuluj</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="57"/>
        <source>Proszę wprowadzić:</source>
        <translation>Пожалуйста, введите:</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="59"/>
        <source>Nazwa</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="61"/>
        <source>Numer</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="80"/>
        <source>Nazwę i numer użytkownika</source>
        <translation>Имя и номер пользователя</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="81"/>
        <source>Nazwę użytkownika</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="81"/>
        <source>Numer użytkownika</source>
        <translation>Номер пользователя</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="107"/>
        <source>Wypełnij pola numer oraz nazwa.</source>
        <translation>Заполните поля номера и имени.</translation>
    </message>
    <message>
        <location filename="../src/telephony/TNumerSkroconyDlg.cpp" line="114"/>
        <source>Numer telefonu znajduje się już wśród numerów skróconych</source>
        <translation>Этот номер уже есть среди номеров быстрого набора</translation>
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
        <translation>Не удалось открыть файл справки.</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="146"/>
        <source>Zalecana jest praca z aplikacją przy rozdzielczości ekranu minimum 800x600.</source>
        <translation>Рекомендуется разрешение экрана не менее 800x600.</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="37"/>
        <location filename="../src/app/TrayIcon.cpp" line="74"/>
        <source>Baza własna</source>
        <translation>Своя база</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="38"/>
        <location filename="../src/app/TrayIcon.cpp" line="75"/>
        <source>Baza centralna</source>
        <translation>Общая база</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="33"/>
        <source>Historia</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="34"/>
        <source>Poczta głos.</source>
        <translation>Голос. почта</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="36"/>
        <source>KALENDARZ</source>
        <translation>КАЛЕНДАРЬ</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="37"/>
        <source>Kalendarz</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="47"/>
        <location filename="../src/app/SettingsArea.cpp" line="39"/>
        <source>Terminarz</source>
        <translation>Ежедневник</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="78"/>
        <source>Błąd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../src/app/CalendarWiring.cpp" line="78"/>
        <source>Tervalo jest niedostępny.</source>
        <translation>Tervalo недоступен.</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="40"/>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="41"/>
        <source>Konfiguracja CTI</source>
        <translation>Настройка CTI</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="177"/>
        <source>Pokazywane zakładki:</source>
        <translation>Показываемые вкладки:</translation>
    </message>
    <message>
        <source>Powiadomienia</source>
        <translation type="vanished">Уведомления</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="42"/>
        <source>Dźwięki</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="43"/>
        <source>O programie</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Konfiguracja VOIP</source>
        <translation type="vanished">Настройка VoIP</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsArea.cpp" line="36"/>
        <location filename="../src/app/TOkno.cpp" line="344"/>
        <location filename="../src/app/TrayIcon.cpp" line="73"/>
        <source>Użytkownicy</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Połączony z serwerem CTI</source>
        <translation type="vanished">Подключено к CTI-серверу</translation>
    </message>
    <message>
        <source>Brak połączenia z serwerem CTI</source>
        <translation type="vanished">Нет соединения с CTI-сервером</translation>
    </message>
    <message>
        <source>Brak połączenia pomiędzy serwerem a centralą</source>
        <translation type="vanished">Нет связи между сервером и АТС</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="36"/>
        <location filename="../src/link/CtiLink.cpp" line="220"/>
        <location filename="../src/link/CtiLink.cpp" line="247"/>
        <location filename="../src/link/CtiLink.cpp" line="270"/>
        <source>Połącz</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation type="vanished">Параметры</translation>
    </message>
    <message>
        <source>Pokaż lub ukryj ustawienia</source>
        <translation type="vanished">Показать или скрыть настройки</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation type="vanished">Сменить пароль</translation>
    </message>
    <message>
        <source>Potwierdzaj zamknięcie programu</source>
        <translation type="vanished">Подтверждать закрытие программы</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation type="vanished">Перезапустить</translation>
    </message>
    <message>
        <source>Polecany inst.</source>
        <translation type="vanished">Рекоменд. монтажник</translation>
    </message>
    <message>
        <source>Pokazuj okno</source>
        <translation type="vanished">Показывать окно</translation>
    </message>
    <message>
        <source>Adres serwera CTI</source>
        <translation type="vanished">Адрес CTI-сервера</translation>
    </message>
    <message>
        <source>Port TCP</source>
        <translation type="vanished">TCP-порт</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">Логин</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation type="vanished">Пароль</translation>
    </message>
    <message>
        <source>Moje telefony</source>
        <translation type="vanished">Мои телефоны</translation>
    </message>
    <message>
        <source>Język</source>
        <translation type="vanished">Язык</translation>
    </message>
    <message>
        <source>Ostrel — klient CTI</source>
        <translation type="vanished">Ostrel — CTI-клиент</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation type="vanished">Версия %1</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="61"/>
        <source>Ustaw status</source>
        <translation>Установить статус</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="72"/>
        <source>Książka telefoniczna</source>
        <translation>Телефонная книга</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="54"/>
        <source>Konsola</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="57"/>
        <source>Konsola połączeń</source>
        <translation>Консоль соединений</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="67"/>
        <source>Połączenia przychodzące</source>
        <translation>Входящие звонки</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="68"/>
        <source>Połączenia wychodzące</source>
        <translation>Исходящие звонки</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="69"/>
        <source>Wiadomości SMS</source>
        <translation>SMS-сообщения</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="70"/>
        <source>Wiadomości CTI</source>
        <translation>Сообщения CTI</translation>
    </message>
    <message>
        <location filename="../src/app/TrayIcon.cpp" line="77"/>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Dopisz numer do bazy danych</source>
        <translation type="vanished">Добавить номер в базу</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation type="vanished">Поиск</translation>
    </message>
    <message>
        <source>Dod&amp;aj</source>
        <translation type="vanished">&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Edytuj</source>
        <translation type="vanished">&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Usuń</source>
        <translation type="vanished">&amp;Удалить</translation>
    </message>
    <message>
        <source>Usuń wszystko</source>
        <translation type="vanished">Удалить всё</translation>
    </message>
    <message>
        <source>Wybierz numer</source>
        <translation type="vanished">Набрать номер</translation>
    </message>
    <message>
        <source>Praca: </source>
        <translation type="vanished">Рабочий: </translation>
    </message>
    <message>
        <source>Dom: </source>
        <translation type="vanished">Домашний: </translation>
    </message>
    <message>
        <source>Komórkowy: </source>
        <translation type="vanished">Мобильный: </translation>
    </message>
    <message>
        <source>&lt;brak&gt;</source>
        <translation type="vanished">&lt;нет&gt;</translation>
    </message>
    <message>
        <source>Zamów połączenie</source>
        <translation type="vanished">Заказать разговор</translation>
    </message>
    <message>
        <source>Notatka</source>
        <translation type="vanished">Заметка</translation>
    </message>
    <message>
        <source>Skopiuj do bazy własnej</source>
        <translation type="vanished">Копировать в свою базу</translation>
    </message>
    <message>
        <source>Dopisz do bazy centralnej</source>
        <translation type="vanished">Добавить в общую базу</translation>
    </message>
    <message>
        <source>Pokazywane pola bazy danych</source>
        <translation type="vanished">Показываемые поля</translation>
    </message>
    <message>
        <source>Zaznacz najpierw kontakt do edycji</source>
        <translation type="vanished">Сначала выберите контакт для изменения</translation>
    </message>
    <message>
        <source>Zaznacz najpierw kontakt do usunięcia</source>
        <translation type="vanished">Сначала выберите контакт для удаления</translation>
    </message>
    <message>
        <source>Zaznaczonych rekordów: %1. Usunąć?</source>
        <translation type="vanished">Выбрано записей: %1. Удалить?</translation>
    </message>
    <message>
        <source>Wystąpiły błędy przy próbie usuwania kontaktów</source>
        <translation type="vanished">При удалении контактов возникли ошибки</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation type="vanished">Внимание</translation>
    </message>
    <message>
        <source>Usunąć wszystkie rekordy?</source>
        <translation type="vanished">Удалить все записи?</translation>
    </message>
    <message>
        <source>Kopiowanie kontaktów...</source>
        <translation type="vanished">Копирование контактов...</translation>
    </message>
    <message>
        <source>Pokaż przy połączeniu przychodzącym</source>
        <translation type="vanished">Показывать при входящем звонке</translation>
    </message>
    <message>
        <source>Schowaj po czasie także przy połączeniu nieodebranym</source>
        <translation type="vanished">Скрывать по времени и при пропущенном звонке</translation>
    </message>
    <message>
        <source>Czas wyświetlania (s)</source>
        <translation type="vanished">Время показа (с)</translation>
    </message>
    <message>
        <source>Otwórz notatkę przy połączeniu</source>
        <translation type="vanished">Открыть заметку при звонке</translation>
    </message>
    <message>
        <source>Kopiuj wszystkie CLIPy do schowka</source>
        <translation type="vanished">Копировать все CLIP в буфер обмена</translation>
    </message>
    <message>
        <source>Numer do wybrania</source>
        <translation type="vanished">Номер для набора</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation type="vanished">Набрать</translation>
    </message>
    <message>
        <source>Klawiatura</source>
        <translation type="vanished">Клавиатура</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation type="vanished">Повтор</translation>
    </message>
    <message>
        <source>Przełącz</source>
        <translation type="vanished">Перевести</translation>
    </message>
    <message>
        <source>Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer</source>
        <translation type="vanished">Нажата: введите номер; отпущена: перевести разговор на этот номер</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="vanished">Удержание</translation>
    </message>
    <message>
        <source>ON/OFF</source>
        <translation type="vanished">ВКЛ/ВЫКЛ</translation>
    </message>
    <message>
        <source>Zadzwoń</source>
        <translation type="vanished">Позвонить</translation>
    </message>
    <message>
        <source>NOTATKA</source>
        <translation type="vanished">ЗАМЕТКА</translation>
    </message>
    <message>
        <source>Kliknij, aby ustawić opis</source>
        <translation type="vanished">Нажмите, чтобы задать описание</translation>
    </message>
    <message>
        <source>(brak opisu)</source>
        <translation type="vanished">(нет описания)</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="660"/>
        <location filename="../src/link/LoginSession.cpp" line="95"/>
        <source>Nie posiadasz przypisanego numeru telefonu.
Skontaktuj się z administratorem serwera CTI</source>
        <translation>У вас нет назначенного номера телефона.
Обратитесь к администратору CTI-сервера</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="686"/>
        <source>Zmiana języka</source>
        <translation>Смена языка</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="686"/>
        <source>Wymagane ponowne uruchomienie, kontunuować?</source>
        <translation>Требуется перезапуск. Продолжить?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="708"/>
        <source>Poczekaj na pobranie wiadomości Dizeruz</source>
        <translation>Дождитесь загрузки новостей Dizeruz</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="720"/>
        <source>Potwierdzenie zamknięcia</source>
        <translation>Подтверждение закрытия</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="720"/>
        <source>Czy chcesz wyjść z programu?</source>
        <translation>Вы хотите выйти из программы?</translation>
    </message>
    <message>
        <location filename="../src/app/TOkno.cpp" line="786"/>
        <source>Bląd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../src/link/CtiProtocol.cpp" line="186"/>
        <source>Błąd przy wysyłaniu wiadomości SMS przy interpretacji polecenia przez serwer.</source>
        <translation>Ошибка отправки SMS: сервер не смог разобрать команду.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="116"/>
        <location filename="../src/link/CtiLink.cpp" line="133"/>
        <location filename="../src/link/CtiLink.cpp" line="357"/>
        <source>Rozłączanie...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="151"/>
        <source>Łączenie...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="200"/>
        <source>Wypełnij pola Login oraz Hasło w zakładce &apos;Konfiguracja CTI&apos;</source>
        <translation>Заполните поля «Логин» и «Пароль» на вкладке «Настройка CTI»</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="216"/>
        <location filename="../src/link/CtiLink.cpp" line="241"/>
        <source>Rozłączony</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="263"/>
        <source>Logowanie i inicjalizacja...</source>
        <translation>Вход и инициализация...</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="269"/>
        <source>Rozlaczony</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="275"/>
        <source>Zalogowany</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="277"/>
        <source>Rozłącz</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="347"/>
        <location filename="../src/link/CtiLink.cpp" line="429"/>
        <source>Niewłaściwa wersja klienta</source>
        <translation>Неверная версия клиента</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="348"/>
        <location filename="../src/link/CtiLink.cpp" line="430"/>
        <source>Błąd logowania. Nieznany login.</source>
        <translation>Ошибка входа. Неизвестный логин.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="349"/>
        <location filename="../src/link/CtiLink.cpp" line="431"/>
        <source>Błąd logowania. Błędne hasło.</source>
        <translation>Ошибка входа. Неверный пароль.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="350"/>
        <location filename="../src/link/CtiLink.cpp" line="432"/>
        <source>Nieznany błąd.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="356"/>
        <source>Błąd logowania</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="437"/>
        <source>Brak komunikacji UDP z serwerem.</source>
        <translation>Нет UDP-связи с сервером.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="438"/>
        <source>Sprawdź ustawienia połączenia i firewall.</source>
        <translation>Проверьте настройки соединения и брандмауэр.</translation>
    </message>
    <message>
        <location filename="../src/link/CtiLink.cpp" line="443"/>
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
        <location filename="../src/link/LoginSession.cpp" line="200"/>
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
        <location filename="../src/telephony/CallEvents.cpp" line="293"/>
        <source>brak CLIP</source>
        <translation>нет CLIP</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="294"/>
        <source>Oczekuje: </source>
        <translation>Ожидает: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="300"/>
        <source>Oferowanie na linii miejskiej</source>
        <translation>Вызов на городской линии</translation>
    </message>
    <message>
        <location filename="../src/telephony/AnnouncementQueue.cpp" line="34"/>
        <source>UWAGA</source>
        <translation>ВНИМАНИЕ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="428"/>
        <source>Przekazał: </source>
        <translation>Переадресовал: </translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="496"/>
        <location filename="../src/telephony/CallEvents.cpp" line="593"/>
        <source>oczekujące</source>
        <translation>ожидающий</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="644"/>
        <source>NIEOBECNY</source>
        <translation>ОТСУТСТВУЕТ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="645"/>
        <source>OBECNY</source>
        <translation>ПРИСУТСТВУЕТ</translation>
    </message>
    <message>
        <location filename="../src/telephony/CallEvents.cpp" line="646"/>
        <source>WYJ. SŁUŻB.</source>
        <translation>В КОМАНДИРОВКЕ</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="101"/>
        <location filename="../src/notify/MessageListModel.cpp" line="125"/>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="102"/>
        <location filename="../src/notify/MessageListModel.cpp" line="125"/>
        <source>Godzina</source>
        <translation>Время</translation>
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
        <translation>Длительность [с]</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="106"/>
        <source>Wywołujący</source>
        <translation>Вызывающий</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="107"/>
        <source>Wywoływany</source>
        <translation>Вызываемый</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="109"/>
        <location filename="../src/media/RecordingsModel.cpp" line="58"/>
        <source>Nazwa wywołującego</source>
        <translation>Имя вызывающего</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallListModel.cpp" line="110"/>
        <source>Nazwa wywoływanego</source>
        <translation>Имя вызываемого</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="10"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="60"/>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="11"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="12"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="61"/>
        <source>Stanowisko</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="13"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Nazwisko</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="14"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="62"/>
        <source>Imię</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="15"/>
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
        <location filename="../src/contacts/ContactFileFormat.cpp" line="17"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="64"/>
        <source>Tel. kom.</source>
        <translation>Моб. тел.</translation>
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
        <translation>Адрес</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="21"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Miasto</source>
        <translation>Город</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="22"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="66"/>
        <source>Kod</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <location filename="../src/contacts/ContactFileFormat.cpp" line="16"/>
        <location filename="../src/contacts/ContactListModel.cpp" line="70"/>
        <source>Tel. dom.</source>
        <translation>Дом. тел.</translation>
    </message>
    <message>
        <location filename="../src/contacts/NumberNames.cpp" line="17"/>
        <source>[nieznany]</source>
        <translation>[неизвестный]</translation>
    </message>
    <message>
        <location filename="../src/contacts/CallHistory.cpp" line="49"/>
        <source>Strona </source>
        <translation>Страница </translation>
    </message>
    <message>
        <location filename="../src/contacts/CallHistory.cpp" line="138"/>
        <source>Operacja usunięcia wpisu zakończona niepowodzeniem</source>
        <translation>Не удалось удалить запись</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="38"/>
        <source>Hasło w polu &apos;Stare hasło&apos; nie jest poprawne.
Hasło nie zostało zmienione</source>
        <translation>Пароль в поле «Старый пароль» неверен.
Пароль не изменён</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="41"/>
        <source>Wartości wpisane w pola &apos;Nowe hasło&apos; oraz &apos;Powtórz nowe hasło&apos; nie są identyczne.
Hasło nie zostało zmienione</source>
        <translation>Значения в полях «Новый пароль» и «Повторите новый пароль» не совпадают.
Пароль не изменён</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="83"/>
        <source>W bazie danych nie ma użytkownika o tym loginie i starym haśle (hasło mogło zostać zmienione przez administratora).</source>
        <translation>В базе данных нет пользователя с таким логином и старым паролем (пароль мог быть изменён администратором).</translation>
    </message>
    <message>
        <location filename="../src/link/PasswordChange.cpp" line="85"/>
        <source>Hasło nie zostało zmienione w bazie danych.
</source>
        <translation>Пароль в базе данных не изменён.
</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="15"/>
        <source>[ WSZYSCY ]</source>
        <translation>[ ВСЕ ]</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="126"/>
        <source>Nadawca</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="127"/>
        <source>Odbiorca</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="127"/>
        <source>Treść</source>
        <translation>Текст</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="128"/>
        <source>ID nadawcy</source>
        <translation>ID отправителя</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="128"/>
        <source>ID odbiorcy</source>
        <translation>ID получателя</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="129"/>
        <source>Usunięta</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <location filename="../src/notify/MessageListModel.cpp" line="129"/>
        <source>Globalna</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <location filename="../src/notify/StoredMessages.cpp" line="155"/>
        <source>Nieudane pobranie informacji o nowych wiadomościach tekstowych.
</source>
        <translation>Не удалось получить сведения о новых текстовых сообщениях.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="63"/>
        <source>Nie jesteś zalogowany na serwerze</source>
        <translation>Вы не вошли на сервер</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="68"/>
        <source>Błąd przy próbie otwarcia bazy BDE.
</source>
        <translation>Ошибка при открытии базы BDE.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="69"/>
        <source>Być może na tym komputerze nigdy nie była zainstalowana poprzednia wersja klienta, która korzystała z tego silnika baz danych.
</source>
        <translation>Возможно, на этом компьютере никогда не была установлена предыдущая версия клиента, использовавшая этот движок баз данных.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="71"/>
        <source>Jeżeli była zainstalowana i jej książka teleadresowa ma zostać zaimportowana, sprawdź:
</source>
        <translation>Если она была установлена и её адресную книгу нужно импортировать, проверьте:
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="73"/>
        <source>- czy silnik BDE nie został odinstalowany,
</source>
        <translation>- не был ли удалён движок BDE,
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="74"/>
        <source>- czy pliki &apos;klienci.*&apos; znajdują się w katalogu serwera (czy serwer nie został zainstalowany do innego katalogu niż starsza wersja)</source>
        <translation>- находятся ли файлы &apos;klienci.*&apos; в каталоге сервера (не установлен ли сервер в другой каталог, чем старая версия)</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="80"/>
        <source>Liczba kolumn w bazie &apos;klienci&apos; jest nieprawidłowa.
</source>
        <translation>Неверное число столбцов в базе &apos;klienci&apos;.
</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="81"/>
        <source>Dane z bazy nie zostały zaimportowane</source>
        <translation>Данные из базы не импортированы</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="86"/>
        <source>Zaimportowano </source>
        <translation>Импортировано </translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="87"/>
        <source> kontaktów</source>
        <translation> контактов</translation>
    </message>
    <message>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="103"/>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="108"/>
        <location filename="../src/contacts/LegacyAddressBookImport.cpp" line="113"/>
        <location filename="../src/notify/TFormWiadomosc.cpp" line="254"/>
        <location filename="../src/notify/UserMessages.cpp" line="116"/>
        <source>Serwer CTI</source>
        <translation>Сервер CTI</translation>
    </message>
    <message>
        <location filename="../src/notify/UserMessages.cpp" line="90"/>
        <source> (do wszystkich)</source>
        <translation> (всем)</translation>
    </message>
    <message>
        <location filename="../src/notify/UserMessages.cpp" line="150"/>
        <source>Brak adresata wiadomości. Wiadomość nie może zostać wysłana.</source>
        <translation>Нет адресата сообщения. Сообщение не может быть отправлено.</translation>
    </message>
    <message>
        <location filename="../src/notify/UserMessages.cpp" line="209"/>
        <source>Wysyłanej wiadomości nie udało się zachować w bazie danych.
</source>
        <translation>Отправляемое сообщение не удалось сохранить в базе данных.
</translation>
    </message>
    <message>
        <location filename="../src/app/RecordingWiring.cpp" line="28"/>
        <location filename="../src/app/SettingsArea.cpp" line="35"/>
        <source>Nagrania</source>
        <translation>Записи</translation>
    </message>
    <message>
        <location filename="../src/app/RecordingWiring.cpp" line="36"/>
        <source>Nagrywanie rozmów lub notatek głosowych</source>
        <translation>Запись разговоров или голосовых заметок</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsModel.cpp" line="56"/>
        <source>Data, godzina</source>
        <translation>Дата, время</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsModel.cpp" line="57"/>
        <source>Numer tel.</source>
        <translation>Номер тел.</translation>
    </message>
    <message>
        <location filename="../src/media/RecordingsModel.cpp" line="59"/>
        <source>Długość</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../src/app/LegacyImportWiring.cpp" line="19"/>
        <source>Import książki teleadresowej z klienta 1.12.10</source>
        <translation>Импорт адресной книги из клиента 1.12.10</translation>
    </message>
    <message>
        <location filename="../src/app/LegacyImportWiring.cpp" line="21"/>
        <source>Importuj</source>
        <translation>Импорт</translation>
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
    <name>TVOIPWndMessage</name>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="40"/>
        <source>Odbierz</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="41"/>
        <source>Odbierz połączenie</source>
        <translation>Ответить на звонок</translation>
    </message>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="44"/>
        <source>Odrzuć</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location filename="../src/media/TVOIPWndMessage.cpp" line="45"/>
        <source>Odrzuć połączenie</source>
        <translation>Отклонить звонок</translation>
    </message>
</context>
<context>
    <name>TWybieranieNumeru</name>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="16"/>
        <source>Proszę podnieść mikrotelefon </source>
        <translation>Пожалуйста, поднимите трубку </translation>
    </message>
    <message>
        <location filename="../src/telephony/DialProcess.cpp" line="58"/>
        <location filename="../src/telephony/DialProcess.cpp" line="69"/>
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
    <name>TerminarzPage</name>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="28"/>
        <source>Pn</source>
        <translation>Пн</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="28"/>
        <source>Wt</source>
        <translation>Вт</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="29"/>
        <source>Śr</source>
        <translation>Ср</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="29"/>
        <source>Cz</source>
        <translation>Чт</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="30"/>
        <source>Pi</source>
        <translation>Пт</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="30"/>
        <source>So</source>
        <translation>Сб</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="31"/>
        <source>Ni</source>
        <translation>Вс</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="36"/>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="50"/>
        <source>Edycja notatki do powiadomienia</source>
        <translation>Изменение заметки напоминания</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="56"/>
        <source>Notatka do powiadomienia:</source>
        <translation>Заметка к напоминанию:</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="62"/>
        <source>Dodaj powiadomienie</source>
        <translation>Добавить напоминание</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="78"/>
        <source>Dnia:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="81"/>
        <source>W dzień tygodnia:</source>
        <translation>В дни недели:</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="96"/>
        <source>Co tydzień</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="150"/>
        <source>Usuń z listy</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="157"/>
        <source>Zmień notatkę</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="211"/>
        <source>Wszystkie pozycje na liście terminarza są już zajęte</source>
        <translation>Все позиции списка планировщика уже заняты</translation>
    </message>
    <message>
        <location filename="../src/calendar/TerminarzPage.cpp" line="212"/>
        <source>Zaznacz przynajmniej jeden z dni tygodnia</source>
        <translation>Отметьте хотя бы один день недели</translation>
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
        <translation>Заканчивается место на диске, отведённое для записей.</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="19"/>
        <source>Kolejne nagrania mogą zostać nie zapisane lub najstarsze nagrania będą automatycznie kasowane.</source>
        <translation>Следующие записи могут не сохраниться, или самые старые записи будут удалены автоматически.</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="21"/>
        <source>Zwiększ limit miejsca na nagrania (&quot;Konfiguracja CTI&quot;/&quot;Nagrywanie&quot;)</source>
        <translation>Увеличьте лимит места для записей («Настройка CTI»/«Запись»)</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="22"/>
        <source>lub zwolnij miejsce w katalogu (&quot;Nagrania&quot;/&quot;Usuń&quot;).</source>
        <translation>или освободите место в папке («Записи»/«Удалить»).</translation>
    </message>
    <message>
        <location filename="../src/media/TfrmAudioStorageOverrun.cpp" line="24"/>
        <source>Nie pokazuj więcej tego okna</source>
        <translation>Больше не показывать это окно</translation>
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
        <location filename="../src/app/TfrmInstalator.cpp" line="34"/>
        <source>Nowy:</source>
        <translation>Новый:</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="37"/>
        <source>Zapisz i zamknij</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="37"/>
        <source>Zapisz</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="41"/>
        <source>Instalator polecony dla klienta</source>
        <translation>Монтажник, рекомендованный клиенту</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="56"/>
        <source>Telefon klienta</source>
        <translation>Телефон клиента</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="57"/>
        <source>Centrala</source>
        <translation>АТС</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="58"/>
        <source>Instalator</source>
        <translation>Монтажник</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="60"/>
        <source>Komentarz</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="85"/>
        <source>Inna centrala</source>
        <translation>Другая АТС</translation>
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
        <translation>Выберите монтажника из списка.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="113"/>
        <source>Wpisz nazwę nowego instalatora.</source>
        <translation>Введите название нового монтажника.</translation>
    </message>
    <message>
        <location filename="../src/app/TfrmInstalator.cpp" line="124"/>
        <source>Nowy: </source>
        <translation>Новый: </translation>
    </message>
</context>
<context>
    <name>TfrmPhoneBook</name>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="26"/>
        <source>Książka telefoniczna</source>
        <translation>Телефонная книга</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="27"/>
        <source>Użytkownicy</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="28"/>
        <source>Baza własna</source>
        <translation>Своя база</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="29"/>
        <source>Baza centralna</source>
        <translation>Общая база</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="30"/>
        <source>Szukaj</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>Firma</source>
        <translation>Фирма</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>Nazwisko</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
        <source>Imię</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/contacts/TfrmPhoneBook.cpp" line="34"/>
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
<context>
    <name>UserPhonesModel</name>
    <message>
        <location filename="../src/consoles/UserPhonesModel.cpp" line="53"/>
        <source>Telefon użytkownika</source>
        <translation>Телефон пользователя</translation>
    </message>
    <message>
        <location filename="../src/consoles/UserPhonesModel.cpp" line="54"/>
        <source>Opis telefonu</source>
        <translation>Описание телефона</translation>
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
        <translation>Группа</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="257"/>
        <source>Nazwisko</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="258"/>
        <source>Imię</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="259"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="260"/>
        <source>Stan</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersModel.cpp" line="261"/>
        <source>Stan RCP</source>
        <translation>Присутствие</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="105"/>
        <source>Filtruj dane</source>
        <translation>Фильтр данных</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="108"/>
        <source>Wiadomość do użytkownika/ów</source>
        <translation>Сообщение пользователю(-ям)</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="110"/>
        <source>Wiadomość do wszystkich</source>
        <translation>Сообщение всем</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="125"/>
        <source>Wyślij wiadomość</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="133"/>
        <source>Wybierz numer</source>
        <translation>Набрать номер</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="134"/>
        <source>Znajdź telefon</source>
        <translation>Найти телефон</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="135"/>
        <source>Dopisz do numerów skróconych</source>
        <translation>Добавить в быстрый набор</translation>
    </message>
    <message>
        <location filename="../src/consoles/UsersPage.cpp" line="166"/>
        <source>Zadzwoń: </source>
        <translation>Позвонить: </translation>
    </message>
</context>
<context>
    <name>VoiceBoxes</name>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="25"/>
        <location filename="../src/notify/VoiceBoxes.cpp" line="29"/>
        <source>Nieznany stan poczty głosowej.</source>
        <translation>Состояние голосовой почты неизвестно.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="27"/>
        <source>Pobieram stan poczty głosowej.</source>
        <translation>Загружаю состояние голосовой почты.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="28"/>
        <source>Nieaktywna poczta głosowa w centrali.</source>
        <translation>Голосовая почта в АТС выключена.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceBoxes.cpp" line="45"/>
        <source>Serwer CTI ma wyłączoną obsługę Poczty Głosowej.</source>
        <translation>На сервере CTI служба голосовой почты выключена.</translation>
    </message>
</context>
<context>
    <name>VoiceMailIndicator</name>
    <message>
        <location filename="../src/notify/VoiceMailIndicator.cpp" line="11"/>
        <source>Poczta głosowa</source>
        <translation>Голосовая почта</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailIndicator.cpp" line="12"/>
        <source>Nowe wiadomości w poczcie głosowej</source>
        <translation>Новые сообщения в голосовой почте</translation>
    </message>
</context>
<context>
    <name>VoiceMailModel</name>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="40"/>
        <source>nowa</source>
        <translation>новое</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="42"/>
        <source>zachowana</source>
        <translation>сохранённое</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="75"/>
        <source>Data, godzina</source>
        <translation>Дата, время</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="76"/>
        <source>Numer tel.</source>
        <translation>Номер тел.</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="77"/>
        <source>Nazwa wywołującego</source>
        <translation>Имя звонившего</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailModel.cpp" line="78"/>
        <source>Atrybut</source>
        <translation>Атрибут</translation>
    </message>
</context>
<context>
    <name>VoiceMailPage</name>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="44"/>
        <location filename="../src/notify/VoiceMailPage.cpp" line="134"/>
        <source>Odtwarzaj</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="45"/>
        <location filename="../src/notify/VoiceMailPage.cpp" line="135"/>
        <source>Usuń</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="46"/>
        <location filename="../src/notify/VoiceMailPage.cpp" line="136"/>
        <source>Oddzwoń</source>
        <translation>Перезвонить</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="57"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="57"/>
        <source>Opis</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="57"/>
        <source>Stan</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="108"/>
        <source>Zaznaczonych wiadomości: %1. Usunąć?</source>
        <translation>Выбрано сообщений: %1. Удалить?</translation>
    </message>
    <message>
        <location filename="../src/notify/VoiceMailPage.cpp" line="137"/>
        <source>Dodaj do bazy własnej / Edytuj wpis</source>
        <translation>Добавить в свою базу / Изменить запись</translation>
    </message>
</context>
<context>
    <name>VoipConfigPage</name>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="37"/>
        <source>Serwer Rejestracji</source>
        <translation>Сервер регистрации</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="38"/>
        <source>Serwer Proxy (opcjonalnie)</source>
        <translation>Прокси-сервер (необязательно)</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="39"/>
        <source>Port lokalny klienta</source>
        <translation>Локальный порт клиента</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="40"/>
        <source>Odnawianie rejestracji co:</source>
        <translation>Обновлять регистрацию каждые:</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="41"/>
        <source>Serwer STUN</source>
        <translation>Сервер STUN</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="42"/>
        <source>Login użytkownika</source>
        <translation>Логин пользователя</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="43"/>
        <source>Hasło użytkownika</source>
        <translation>Пароль пользователя</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="44"/>
        <source>Domena/Realm autoryzacji</source>
        <translation>Домен/realm авторизации</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="45"/>
        <source>Plik logowania</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="47"/>
        <source>Poziom logowania SIP [0..6]</source>
        <translation>Уровень журнала SIP [0..6]</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="48"/>
        <source>Poziom logowania aplikacji [0..6]</source>
        <translation>Уровень журнала приложения [0..6]</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="49"/>
        <source>Połącz z serwerem przy uruchamianiu programu</source>
        <translation>Подключаться к серверу при запуске программы</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="51"/>
        <source>Używaj ICE</source>
        <translation>Использовать ICE</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="55"/>
        <source>Zarejestruj na serwerze</source>
        <translation>Зарегистрироваться на сервере</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="61"/>
        <source>Kodek</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <location filename="../src/media/VoipConfigPage.cpp" line="61"/>
        <source>Priorytet: 0 (wyłączony)...255</source>
        <translation>Приоритет: 0 (выключен)...255</translation>
    </message>
</context>
<context>
    <name>VoipControls</name>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="32"/>
        <source>Odrzuć</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="33"/>
        <source>Odrzuć połączenie</source>
        <translation>Отклонить звонок</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="44"/>
        <source>Mikrofon</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="45"/>
        <source>Głośnik</source>
        <translation>Динамик</translation>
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
        <translation>Переключить в режим CTI</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="85"/>
        <source>Przełącz na tryb VoIP</source>
        <translation>Переключить в режим VoIP</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="88"/>
        <source>Rozłącz</source>
        <translation>Положить трубку</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="88"/>
        <source>Zadzwoń</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="89"/>
        <source>Zakończ rozmowę</source>
        <translation>Завершить разговор</translation>
    </message>
    <message>
        <location filename="../src/media/VoipControls.cpp" line="89"/>
        <source>Zadzwoń lub odbierz</source>
        <translation>Позвонить или ответить</translation>
    </message>
</context>
<context>
    <name>VoipModule</name>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="103"/>
        <source>Nie udało się załadować biblioteki QuorixVoipDll.dll (</source>
        <translation>Не удалось загрузить библиотеку QuorixVoipDll.dll (</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="105"/>
        <source>
Brak funkcji: </source>
        <translation>
Нет функции: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="106"/>
        <source>Błąd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="118"/>
        <source>Uruchamianie modułu VoIP...</source>
        <translation>Запуск модуля VoIP...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="123"/>
        <source>Ustawianie opcji...</source>
        <translation>Установка параметров...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="126"/>
        <source>Błąd konfiguracji klienta VoIP.</source>
        <translation>Ошибка настройки клиента VoIP.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="131"/>
        <location filename="../src/media/VoipModule.cpp" line="216"/>
        <source>Logowanie do serwera VoIP...</source>
        <translation>Вход на сервер VoIP...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="134"/>
        <source>Ostrzeżenie: nieudane poł. z serwerem STUN</source>
        <translation>Предупреждение: нет связи с сервером STUN</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="139"/>
        <source>Port zajęty. Zmień port lokalny w konfiguracji.</source>
        <translation>Порт занят. Измените локальный порт в настройках.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="144"/>
        <source>Nieudane uruchomienie. Sprawdź konfigurację.</source>
        <translation>Не удалось запустить. Проверьте настройки.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="204"/>
        <source>Błąd wyrejestrowania z serwera VoIP</source>
        <translation>Ошибка отмены регистрации на сервере VoIP</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="212"/>
        <source>Błąd konfiguracji klienta VoIP</source>
        <translation>Ошибка настройки клиента VoIP</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="219"/>
        <source>Nieudana rejestracja na serwerze VoIP</source>
        <translation>Не удалось зарегистрироваться на сервере VoIP</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="234"/>
        <source>Zalogowany: </source>
        <translation>Вход выполнен: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="235"/>
        <source>Jesteś aktualnie połączony z serwerem</source>
        <translation>Вы подключены к серверу</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="239"/>
        <source>Brak połączenia z serwerem VoIP.</source>
        <translation>Нет связи с сервером VoIP.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="240"/>
        <source>Nie jesteś aktualnie połączony z serwerem VoIP</source>
        <translation>Вы не подключены к серверу VoIP</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="253"/>
        <location filename="../src/media/VoipModule.cpp" line="255"/>
        <source>Łączenie...</source>
        <translation>Соединение...</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="293"/>
        <source>Rozmowa: </source>
        <translation>Разговор: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="338"/>
        <source>Nawiązanie połączenia nie było możliwe (status: </source>
        <translation>Не удалось установить соединение (статус: </translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="348"/>
        <source>Quorix Voip</source>
        <translation>Quorix Voip</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="348"/>
        <source>Wpisz najpierw numer lub pełny identyfikator SIP rozmówcy.</source>
        <translation>Сначала введите номер или полный SIP-идентификатор собеседника.</translation>
    </message>
    <message>
        <location filename="../src/media/VoipModule.cpp" line="357"/>
        <source>Nawiązanie połączenia nie było możliwe</source>
        <translation>Не удалось установить соединение</translation>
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
        <translation>Окно программы</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="30"/>
        <source>Wygląd modern</source>
        <translation>Современный вид</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="46"/>
        <source>Kolory</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="48"/>
        <source>Ukrywaj okno po czasie [s]</source>
        <translation>Скрывать окно через [с]</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="72"/>
        <source>Ukrywaj notatki po [s]</source>
        <translation>Скрывать заметки через [с]</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="74"/>
        <source>Zawsze na wierzchu</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="78"/>
        <source>Uruchamiaj schowany w zasobniku</source>
        <translation>Запускать свёрнутым в трей</translation>
    </message>
    <message>
        <location filename="../src/app/WindowOptions.cpp" line="88"/>
        <source>Czcionka numerów skróconych</source>
        <translation>Шрифт быстрого набора</translation>
    </message>
</context>
</TS>
