#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The settings store. Each key of the program ("\software\Quorix\CTI\Klient",
// its subkeys, ...) is kept for the current user in an INI file, with the
// machine-wide defaults in a second file of the same name. Every read writes the
// default back when the value is missing or unusable; writes are immediate.
class RegistryToolbox
{
public:
    enum class Root { CurrentUser, LocalMachine };

    static inline const QString kClientKey = QStringLiteral("\\software\\Quorix\\CTI\\Klient");

    explicit RegistryToolbox(const QString &keyPath = kClientKey, Root root = Root::CurrentUser);
    ~RegistryToolbox();

    // The folder holding a root's files: OSTREL_SETTINGS_DIR/user and /machine
    // when that variable is set, else the user's and the system's config folders.
    static QString rootDirectory(Root root);
    // The file that holds a key, e.g. <root>/Quorix/CTI/Klient.ini.
    static QString filePath(const QString &keyPath, Root root);

    QString keyPath() const { return m_keyPath; }
    QString fileName() const;
    bool exists() const;
    bool hasValue(const QString &name) const;

    // An integer; a missing value or one that is not an integer is replaced by the default.
    int readInteger(const QString &name, int defaultValue);
    // A boolean stored as 0/1.
    bool readBool(const QString &name, bool defaultValue);
    // A text; a missing or empty value is replaced by the default.
    QString readString(const QString &name, const QString &defaultValue);

    void writeInteger(const QString &name, int value);
    void writeBool(const QString &name, bool value);
    void writeString(const QString &name, const QString &value);

    // False once the store has failed; the text says why.
    bool isUsable() const;
    QString errorText() const;

private:
    void sync();

    QString m_keyPath;
    Root m_root;
    std::unique_ptr<QSettings> m_settings;
};
