// The settings store on a temporary folder.

#include "foundation/RegistryToolbox.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

// The tests create RegistryToolbox objects again and again on one folder: a value seen through a
// second object shows that it belongs to the store and not to the object that wrote it.
class tst_Registry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsAreWrittenBack();
    void wrongKindsAreReplaced_data();
    void wrongKindsAreReplaced();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void subKeysShareTheFile();
    void emptyNameIsNoValue();
    void writesReachTheFileAtTheEndOfTheTurn();
    void machineDefaultsCopyOneLevel();
    void unreadableStoreIsClosed_data();
    void unreadableStoreIsClosed();
    void unreadableMachineDefaultsAreNotCopied();
    void serializedValuesAreNotRead();
    void keyPathsMapToFiles_data();
    void keyPathsMapToFiles();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Registry::init()
{
    // A new folder for each test and each data row, so every one starts from an empty store.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // filePath() builds on this variable, so it must be set before the first RegistryToolbox of a
    // test.
    qputenv("OSTREL_SETTINGS_DIR", m_dir->path().toLocal8Bit());
}

void tst_Registry::cleanup()
{
    // Cleared before the folder goes, so that the variable does not point to a removed path.
    qunsetenv("OSTREL_SETTINGS_DIR");
    m_dir.reset();
}

// Reading a missing value returns the default and also stores it. That is why keyExists() turns
// from false to true without a single explicit write.
void tst_Registry::defaultsAreWrittenBack()
{
    {
        RegistryToolbox settings;
        QVERIFY(!settings.keyExists());
        QCOMPARE(settings.readString(QStringLiteral("Serwer"), QStringLiteral("192.168.1.1")),
                 QStringLiteral("192.168.1.1"));
        QCOMPARE(settings.readInteger(QStringLiteral("TrayHideTime"), 5000), 5000);
        QCOMPARE(settings.readBool(QStringLiteral("StartAtTray"), false), false);
        QVERIFY(settings.keyExists());
    }
    // Another object (another start) finds them in the file.
    RegistryToolbox again;
    QCOMPARE(again.rawValue(QStringLiteral("Serwer")), QStringLiteral("192.168.1.1"));
    QCOMPARE(again.rawValue(QStringLiteral("TrayHideTime")), QStringLiteral("5000"));
    // A bool is kept as a digit, so false is the text "0".
    QCOMPARE(again.rawValue(QStringLiteral("StartAtTray")), QStringLiteral("0"));
    // The default passed here differs from the stored number, so 5000 can only come from the
    // store.
    QCOMPARE(again.readInteger(QStringLiteral("TrayHideTime"), 1), 5000);
}

void tst_Registry::wrongKindsAreReplaced_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("a number") << "42" << 42;
    // Blanks around a number are allowed, and the stored text keeps them.
    QTest::newRow("a number with blanks") << " 7 " << 7;
    QTest::newRow("a negative number") << "-3" << -3;
    QTest::newRow("a text") << "abc" << 15;
    // The whole text must be a number; the leading 12 is not taken on its own.
    QTest::newRow("a number and more") << "12x" << 15;
    QTest::newRow("empty") << "" << 15;
}

void tst_Registry::wrongKindsAreReplaced()
{
    QFETCH(QString, stored);
    QFETCH(int, read);
    RegistryToolbox settings;
    settings.writeString(QStringLiteral("Czas_wys"), stored);
    QCOMPARE(settings.readInteger(QStringLiteral("Czas_wys"), 15), read);
    // Reading 15 stands for "not a number", which works because no row stores 15 itself. For "12x"
    // the read gives 15 and the store then holds "15"; for " 7 " it gives 7 and the text stays as
    // it was.
    const QString expected = read == 15 ? QStringLiteral("15") : stored;
    QCOMPARE(RegistryToolbox().rawValue(QStringLiteral("Czas_wys")), expected);
}

// The values contain characters with a meaning in INI files: a comma separates list entries, a
// semicolon can open a comment, and a backslash starts an escape. Each must come back unchanged.
void tst_Registry::textsRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("spaces in the name") << "Wysokosc zakladki nr3"
                                        << "412";
    QTest::newRow("commas") << "OpisKlienta"
                            << "Jan, Kowalski, pokój 5";
    QTest::newRow("Polish letters") << "OpisKlienta"
                                    << "Zażółć gęślą jaźń";
    QTest::newRow("quotes and backslashes") << "Katalog"
                                            << "c:\\program files\\\"quorix\"";
    QTest::newRow("semicolons") << "lvIncomingOrder"
                                << "0;1;2;";
}

void tst_Registry::textsRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    // The writing object is gone at the end of this statement, so the next line reads through a
    // new one.
    RegistryToolbox().writeString(name, value);
    QCOMPARE(RegistryToolbox().rawValue(name), value);
}

void tst_Registry::subKeysShareTheFile()
{
    RegistryToolbox settings;
    RegistryToolbox recording = settings.openSubKey(QStringLiteral("Recording"));
    QCOMPARE(recording.keyPath(), QStringLiteral("\\software\\Quorix\\CTI\\Klient\\Recording"));
    recording.writeInteger(QStringLiteral("RecMode"), 2);
    // Opens two levels at once, and the backslash at the end makes no difference.
    RegistryToolbox order = settings.openSubKey(QStringLiteral("GUI\\ListViewColumnOrder\\"));
    order.writeString(QStringLiteral("lvIncomingOrder"), QStringLiteral("1;0;"));

    QCOMPARE(recording.fileName(), settings.fileName());
    // Lists direct subkeys only. GUI holds no value of its own but counts because of the key below
    // it.
    QCOMPARE(settings.subKeyNames(), (QStringList{QStringLiteral("GUI"), QStringLiteral("Recording")}));
    // A value of a subkey is not visible in its parent under the bare name.
    QVERIFY(!settings.hasValue(QStringLiteral("RecMode")));
    RegistryToolbox viaPath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser,
                            QStringLiteral("Recording"));
    QCOMPARE(viaPath.readInteger(QStringLiteral("RecMode"), 0), 2);
    QVERIFY(settings.openSubKey(QStringLiteral("Recording")).keyExists());
    // Opening a subkey does not create it; it exists once something has been stored in it.
    QVERIFY(!settings.openSubKey(QStringLiteral("Przycisk1")).keyExists());

    settings.deleteSubKey(QStringLiteral("Recording"));
    QVERIFY(!settings.openSubKey(QStringLiteral("Recording")).keyExists());
}

void tst_Registry::emptyNameIsNoValue()
{
    RegistryToolbox settings;
    // A value with the same name as the subkey opened next. If an empty name in that subkey
    // resolved to the subkey's own path, it would find this text.
    settings.writeString(QStringLiteral("Recording"), QStringLiteral("root value"));
    RegistryToolbox recording = settings.openSubKey(QStringLiteral("Recording"));
    recording.writeInteger(QStringLiteral("RecMode"), 2);

    for (const RegistryToolbox *key : {&settings, &recording}) {
        // A null name and names made of separators alone, which leave nothing once the separators
        // are taken away.
        for (const QString &name : {QString(), QStringLiteral("/"), QStringLiteral("\\\\")}) {
            QVERIFY2(!key->hasValue(name), qPrintable(name));
            QCOMPARE(key->rawValue(name), QString());
        }
    }
    // A value and a subkey of the same name live side by side, and the write into the subkey left
    // this value alone.
    QCOMPARE(settings.rawValue(QStringLiteral("Recording")), QStringLiteral("root value"));
}

void tst_Registry::writesReachTheFileAtTheEndOfTheTurn()
{
    RegistryToolbox settings;
    RegistryToolbox recording = settings.openSubKey(QStringLiteral("Recording"));
    for (int i = 0; i < 50; ++i)
        settings.writeInteger(QStringLiteral("Wartosc%1").arg(i), i);
    recording.writeInteger(QStringLiteral("RecMode"), 2);
    settings.deleteValue(QStringLiteral("Wartosc0"));

    // The values are there at once, the file is written at the end of the turn...
    QVERIFY(settings.keyExists() && recording.keyExists());
    QCOMPARE(recording.rawValue(QStringLiteral("RecMode")), QStringLiteral("2"));
    // No events have been handled since the first write, so the pending changes are still in
    // memory only.
    QVERIFY(!QFile::exists(settings.fileName()));
    // Ends the turn: the delayed write happens in here.
    QCoreApplication::processEvents();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Values of the key itself are plain lines, while those of a subkey stand under a section with
    // its name.
    QVERIFY(text.contains("Wartosc49=49") && text.contains("[Recording]\nRecMode=2"));
    // Written and deleted within the same turn, so it does not reach the file.
    QVERIFY(!text.contains("Wartosc0="));
    // Succeeds as well when nothing is left to write.
    QVERIFY(settings.flush());

    // ...and another object on the file sees what is pending before that turn.
    settings.writeInteger(QStringLiteral("Wartosc50"), 50);
    QCOMPARE(RegistryToolbox().rawValue(QStringLiteral("Wartosc50")), QStringLiteral("50"));
}

void tst_Registry::machineDefaultsCopyOneLevel()
{
    const QString machineFile =
        RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::LocalMachine);
    {
        // QSettings writes the file directly because RegistryToolbox refuses to write the machine
        // key, as the end of this test checks. Its destructor at the end of the block puts the
        // values on disk before they are copied.
        QSettings machine(machineFile, QSettings::IniFormat);
        machine.setValue(QStringLiteral("Serwer"), QStringLiteral("10.0.0.5"));
        // Stored as a number, yet rawValue() gives it back as the text "0" below.
        machine.setValue(QStringLiteral("Ukrywaj"), 0);
        machine.setValue(QStringLiteral("Recording/RecMode"), 1);
        machine.setValue(QStringLiteral("Przycisk1/NazwaTel"), QStringLiteral("Sekretariat"));
        // Two levels down, one more than the copy reaches.
        machine.setValue(QStringLiteral("GUI/ListViewColumnOrder/lvIncomingOrder"), QStringLiteral("1;0;"));
    }
    QVERIFY(RegistryToolbox(RegistryToolbox::kClientKey, RegistryToolbox::Root::LocalMachine).keyExists());
    QVERIFY(RegistryToolbox::copyMachineDefaults());

    RegistryToolbox user;
    QCOMPARE(user.rawValue(QStringLiteral("Serwer")), QStringLiteral("10.0.0.5"));
    QCOMPARE(user.rawValue(QStringLiteral("Ukrywaj")), QStringLiteral("0"));
    QCOMPARE(user.openSubKey(QStringLiteral("Recording")).rawValue(QStringLiteral("RecMode")), QStringLiteral("1"));
    QCOMPARE(user.openSubKey(QStringLiteral("Przycisk1")).rawValue(QStringLiteral("NazwaTel")),
             QStringLiteral("Sekretariat"));
    // Only one level of subkeys is copied.
    QVERIFY(user.openSubKey(QStringLiteral("GUI\\ListViewColumnOrder"))
                .rawValue(QStringLiteral("lvIncomingOrder"))
                .isEmpty());
    // The machine key itself is never written.
    RegistryToolbox machine(RegistryToolbox::kClientKey, RegistryToolbox::Root::LocalMachine);
    // The refusal shows only in the return value, so a caller has to look at it.
    QVERIFY(!machine.writeString(QStringLiteral("Serwer"), QStringLiteral("x")));
}

void tst_Registry::unreadableStoreIsClosed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    // Opening a FIFO for reading would wait for a writer for ever.
    QTest::newRow("a FIFO") << "fifo";
}

void tst_Registry::unreadableStoreIsClosed()
{
    // Something that is not a file where the file should be: the store can be
    // neither read nor written, and nothing waits on it.
    QFETCH(QString, kind);
    const QString file = RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser);
    if (kind == QLatin1String("folder")) {
        // mkpath creates a folder at the very path where the store expects its file.
        QVERIFY(QDir().mkpath(file));
    } else {
        // Only the parent folder is made here, since mkfifo needs it and creates the last part of
        // the path itself.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
    RegistryToolbox settings;
    // The kind of the entry has to be checked before it is opened, or the FIFO row would hang
    // here.
    QVERIFY(!settings.isUsable());
    QCOMPARE(settings.errorText(), QStringLiteral("Plik ustawień %1 nie jest plikiem").arg(file));
    settings.close();
    // After close() a read still gives the caller's default, so code that only reads settings
    // works on without a store.
    QCOMPARE(settings.readInteger(QStringLiteral("Ukrywaj"), 1), 1);
    QCOMPARE(settings.readString(QStringLiteral("Serwer"), QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(!settings.writeString(QStringLiteral("Serwer"), QStringLiteral("x")));
    // A subkey opened from an unusable store refuses writes too.
    QVERIFY(!settings.openSubKey(QStringLiteral("Recording")).writeInteger(QStringLiteral("RecMode"), 1));
    QVERIFY(settings.valueNames().isEmpty());
    // True even though the store is unusable and lists no names, so this answer cannot replace
    // isUsable().
    QVERIFY(settings.keyExists());
    // The refused writes have not put a regular file in place of the folder or FIFO.
    QVERIFY(!QFileInfo(file).isFile());
    // One of these two calls fails, depending on the row: remove() takes the FIFO and rmdir() the
    // empty folder.
    QFile::remove(file);
    QDir().rmdir(file);
}

void tst_Registry::unreadableMachineDefaultsAreNotCopied()
{
    const QString file = RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::LocalMachine);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    // Nothing ever opens this FIFO for writing, so the copy must return false without trying to
    // read it.
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    QVERIFY(!RegistryToolbox::copyMachineDefaults());
    QFile::remove(file);
}

void tst_Registry::serializedValuesAreNotRead()
{
    // A value Qt would decode as a serialized object, its length made up (the
    // fuzzer's find: gigabytes allocated, the program ended). The file is not
    // read and stays as it is; the machine's copy of it is not copied.
    const QByteArray hostile =
        QByteArrayLiteral("[General]\nSerwer=10.0.0.1\n"
                          "a=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\fQByteArray\\xff\\xff\\xff\\xf0)\n");
    // The same content goes into both stores, because the copy reads the machine's file and the
    // object below reads the user's.
    for (RegistryToolbox::Root root : {RegistryToolbox::Root::CurrentUser, RegistryToolbox::Root::LocalMachine}) {
        const QString path = RegistryToolbox::filePath(RegistryToolbox::kClientKey, root);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Checks the length taken; the bytes are on disk when the QFile is destroyed at the end of
        // each pass.
        QCOMPARE(file.write(hostile), qint64(hostile.size()));
    }
    QVERIFY(!RegistryToolbox::copyMachineDefaults());
    RegistryToolbox settings;
    QVERIFY(!settings.isUsable());
    QVERIFY(settings.errorText().contains(QStringLiteral("@Variant")));
    // The whole file is refused, not just the one entry: Serwer is a plain value in it, and still
    // the default comes back.
    QCOMPARE(settings.readString(QStringLiteral("Serwer"), QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(!settings.writeString(QStringLiteral("Serwer"), QStringLiteral("x")));
    QFile user(settings.fileName());
    QVERIFY(user.open(QIODevice::ReadOnly));
    // Byte for byte the same after a read with a default and a refused write, neither of which may
    // touch the file.
    QCOMPARE(user.readAll(), hostile);
    user.close();

    // A text that starts like one is written escaped, and reads back as the text.
    QFile::remove(settings.fileName());
    // Both files go, so that the objects below start on an empty store.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::LocalMachine));
    {
        RegistryToolbox writer;
        QVERIFY(writer.writeString(QStringLiteral("OpisKlienta"), QStringLiteral("@Variant(x)")));
        // No events are handled in this test, so the write is forced here instead of being left to
        // the end of the turn.
        QVERIFY(writer.flush());
    }
    RegistryToolbox reader;
    QVERIFY(reader.isUsable());
    QCOMPARE(reader.rawValue(QStringLiteral("OpisKlienta")), QStringLiteral("@Variant(x)"));
}

// The leading "software" is dropped in either spelling, with or without a backslash before it. The
// rest becomes folders, and the last part names the file.
void tst_Registry::keyPathsMapToFiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::newRow("client key") << "\\software\\Quorix\\CTI\\Klient"
                                << "user/Quorix/CTI/Klient.ini";
    // Subkeys of the client key share its file, so Recording adds nothing to the path, and neither
    // does the last backslash.
    QTest::newRow("client subkey") << "\\software\\Quorix\\CTI\\Klient\\Recording\\"
                                   << "user/Quorix/CTI/Klient.ini";
    QTest::newRow("calendar") << "Software\\Quorix\\Tervalo"
                              << "user/Quorix/Tervalo.ini";
    // Blanks and dots stay as they are in folder names. Settings is the last part of the path
    // here, so it names a file of its own.
    QTest::newRow("news library") << "Software\\Quorix Sp. z o.o.\\QuorixNews\\Settings"
                                  << "user/Quorix Sp. z o.o./QuorixNews/Settings.ini";
}

void tst_Registry::keyPathsMapToFiles()
{
    QFETCH(QString, key);
    QFETCH(QString, file);
    // The user's files lie in the folder "user" below the one given by the environment variable.
    QCOMPARE(RegistryToolbox::filePath(key, RegistryToolbox::Root::CurrentUser), QDir(m_dir->path()).filePath(file));
}

// The delayed writes need an event loop but no display, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_registry.moc"
