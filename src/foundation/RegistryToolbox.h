#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// The settings store. A key of the program, such as "\software\Quorix\CTI\Klient",
// is kept in an INI file named after the key (Quorix/CTI/Klient.ini); its subkeys
// are the file's sections ("Recording", "GUI/ListViewColumnOrder", ...). The
// current user's files and the machine-wide defaults live in two folders. Every
// read writes the default back when the value is missing or unusable. Writes are
// seen at once by every reader in the program and reach the file once per turn
// of the event loop (at once where there is no event loop), so that a start-up
// writing back seventy defaults rewrites the file once.
class RegistryToolbox
{
public:
    enum class Root { CurrentUser, LocalMachine };

    static inline const QString kClientKey = QStringLiteral("\\software\\Quorix\\CTI\\Klient");

    // Opens a key; `subKey` names a key below it ("Recording", "GUI\ListViewColumnOrder").
    explicit RegistryToolbox(const QString &keyPath = kClientKey, Root root = Root::CurrentUser,
                             const QString &subKey = QString());
    ~RegistryToolbox();

    // The folder holding a root's files: $OSTREL_SETTINGS_DIR/user and /machine
    // when that variable is set, else the user's and the system's config folders.
    static QString rootDirectory(Root root);
    // The file that holds a key, e.g. <root>/Quorix/CTI/Klient.ini.
    static QString filePath(const QString &keyPath, Root root);

    QString keyPath() const;
    QString fileName() const;
    // Whether the key's file exists (a key with no file has never been written).
    bool keyExists() const;
    // A key below this one, sharing its file.
    RegistryToolbox openSubKey(const QString &name) const;
    QStringList subKeyNames() const;
    QStringList valueNames() const;
    bool hasValue(const QString &name) const;
    void deleteValue(const QString &name);
    void deleteSubKey(const QString &name);

    // An integer; a missing value or one that is not an integer is replaced by the default.
    int readInteger(const QString &name, int defaultValue);
    // A boolean stored as the integer 0 or 1.
    bool readBool(const QString &name, bool defaultValue);
    // A text; a missing or empty value is replaced by the default.
    QString readString(const QString &name, const QString &defaultValue);
    // The stored text as it is, without writing anything back; empty when missing.
    QString rawValue(const QString &name) const;

    bool writeInteger(const QString &name, int value);
    bool writeBool(const QString &name, bool value);
    bool writeString(const QString &name, const QString &value);

    // Whether the file could be read and the last write reached it.
    bool isUsable() const;
    QString errorText() const;
    // After a store error: nothing is read from or written to the file any more.
    void close();
    // Writes what is pending to the file now; false when that failed.
    bool flush();
    bool isClosed() const { return m_closed; }

    // A new user's key starts as a copy of the machine defaults: the values of
    // the top level and of each direct subkey (one level). Returns false when a
    // write failed; the copy stops there.
    static bool copyMachineDefaults(const QString &keyPath = kClientKey);

private:
    RegistryToolbox(std::shared_ptr<QSettings> settings, QString fileName, QString keyPath, Root root, QString group);
    // Whether a settings file may be opened: a regular file, or nothing there yet.
    static bool isReadableFileOrAbsent(const QString &path);
    // A value stored as a serialized object, which the program never writes.
    static bool holdsSerializedValues(const QString &path);
    QString fullName(const QString &name) const;
    bool store(const QString &name, const QVariant &value);
    // The file is written at the end of this turn of the event loop.
    void syncSoon();

    std::shared_ptr<QSettings> m_settings; // none for a path that is not a regular file
    QString m_fileName;
    QString m_keyPath;
    Root m_root;
    QString m_group;
    bool m_closed = false;
};
