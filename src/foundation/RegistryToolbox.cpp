#include "RegistryToolbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

QStringList keyParts(const QString &keyPath)
{
    QString key = keyPath;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    return parts;
}

// A key's file is named after its first three parts below "software" (maker,
// product, program); deeper parts are sections of that file.
constexpr int kFileDepth = 3;

QString fileKey(const QStringList &parts)
{
    return parts.mid(0, kFileDepth).join(QLatin1Char('/'));
}

QString groupOf(const QStringList &parts)
{
    return parts.mid(kFileDepth).join(QLatin1Char('/'));
}

QString joinGroup(const QString &group, const QString &sub)
{
    QString s = sub;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (group.isEmpty())
        return s;
    return s.isEmpty() ? group : group + QLatin1Char('/') + s;
}

// A name of nothing but separators is, once the store drops them, no name:
// it would name the key itself, which holds no value here (and under a subkey
// would read the parent's value of the subkey's name).
bool namesAValue(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c != QLatin1Char('/') && c != QLatin1Char('\\'); });
}

} // namespace

RegistryToolbox::RegistryToolbox(const QString &keyPath, Root root, const QString &subKey)
    : m_keyPath(keyPath)
    , m_root(root)
{
    const QStringList parts = keyParts(keyPath);
    m_fileName = filePath(keyPath, root);
    m_group = joinGroup(groupOf(parts), subKey);
    // Reading a folder fails, but reading a FIFO or a device would block the
    // program: only a regular file (or none yet) is ever opened.
    if (!isReadableFileOrAbsent(m_fileName) || holdsSerializedValues(m_fileName)) {
        m_closed = true;
        return;
    }
    m_settings = std::make_shared<QSettings>(m_fileName, QSettings::IniFormat);
}

bool RegistryToolbox::isReadableFileOrAbsent(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

bool RegistryToolbox::holdsSerializedValues(const QString &path)
{
    // Qt decodes a value starting "@Variant(" as a serialized object whose
    // lengths come from the file, and a made-up length allocates gigabytes and
    // ends the program. The program writes only texts and numbers (a text
    // starting with "@" is written as "@@"), so such a value never comes from
    // it: a file holding one is not read at all.
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    static const QByteArray kSerialized = QByteArrayLiteral("@Variant(");
    for (qsizetype at = bytes.indexOf(kSerialized); at >= 0; at = bytes.indexOf(kSerialized, at + 1))
        if (at == 0 || bytes[at - 1] != '@')
            return true;
    return false;
}

RegistryToolbox::RegistryToolbox(std::shared_ptr<QSettings> settings, QString fileName, QString keyPath, Root root,
                                 QString group)
    : m_settings(std::move(settings))
    , m_fileName(std::move(fileName))
    , m_keyPath(std::move(keyPath))
    , m_root(root)
    , m_group(std::move(group))
{
}

RegistryToolbox::~RegistryToolbox() = default;

QString RegistryToolbox::rootDirectory(Root root)
{
    const QByteArray overrideDir = qgetenv("OSTREL_SETTINGS_DIR");
    if (!overrideDir.isEmpty()) {
        return QDir(QString::fromLocal8Bit(overrideDir))
            .filePath(root == Root::CurrentUser ? QStringLiteral("user") : QStringLiteral("machine"));
    }
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (root == Root::CurrentUser || locations.size() < 2)
        return locations.value(0, QDir::homePath() + QStringLiteral("/.config"));
    return locations.last();
}

QString RegistryToolbox::filePath(const QString &keyPath, Root root)
{
    return QDir(rootDirectory(root)).filePath(fileKey(keyParts(keyPath)) + QStringLiteral(".ini"));
}

QString RegistryToolbox::keyPath() const
{
    return m_group.isEmpty() ? m_keyPath : m_keyPath + QLatin1Char('\\') + QString(m_group).replace(u'/', u'\\');
}

QString RegistryToolbox::fileName() const
{
    return m_fileName;
}

bool RegistryToolbox::keyExists() const
{
    // Values written in this turn of the event loop count before they reach the file.
    if (!QFileInfo::exists(fileName()) && (!m_settings || m_settings->allKeys().isEmpty()))
        return false;
    if (m_group.isEmpty() || !m_settings)
        return true;
    const QString parent = m_group.section(u'/', 0, -2);
    const QString last = m_group.section(u'/', -1);
    m_settings->beginGroup(parent);
    const bool found = m_settings->childGroups().contains(last);
    m_settings->endGroup();
    return found;
}

RegistryToolbox RegistryToolbox::openSubKey(const QString &name) const
{
    RegistryToolbox sub(m_settings, m_fileName, m_keyPath, m_root, joinGroup(m_group, name));
    sub.m_closed = m_closed;
    return sub;
}

QStringList RegistryToolbox::subKeyNames() const
{
    if (!m_settings)
        return {};
    m_settings->beginGroup(m_group);
    QStringList names = m_settings->childGroups();
    m_settings->endGroup();
    return names;
}

QStringList RegistryToolbox::valueNames() const
{
    if (!m_settings)
        return {};
    m_settings->beginGroup(m_group);
    QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    return names;
}

QString RegistryToolbox::fullName(const QString &name) const
{
    return m_group.isEmpty() ? name : m_group + QLatin1Char('/') + name;
}

bool RegistryToolbox::hasValue(const QString &name) const
{
    return !m_closed && namesAValue(name) && m_settings->contains(fullName(name));
}

void RegistryToolbox::deleteValue(const QString &name)
{
    if (m_closed)
        return;
    m_settings->remove(fullName(name));
    syncSoon();
}

void RegistryToolbox::deleteSubKey(const QString &name)
{
    if (m_closed)
        return;
    m_settings->remove(joinGroup(m_group, name));
    syncSoon();
}

QString RegistryToolbox::rawValue(const QString &name) const
{
    if (m_closed || !namesAValue(name))
        return {};
    const QVariant value = m_settings->value(fullName(name));
    // An unquoted text with commas, written by hand, reads as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

int RegistryToolbox::readInteger(const QString &name, int defaultValue)
{
    if (m_closed)
        return defaultValue;
    bool ok = false;
    const int value = rawValue(name).trimmed().toInt(&ok);
    if (ok)
        return value;
    writeInteger(name, defaultValue);
    return defaultValue;
}

bool RegistryToolbox::readBool(const QString &name, bool defaultValue)
{
    return readInteger(name, defaultValue ? 1 : 0) != 0;
}

QString RegistryToolbox::readString(const QString &name, const QString &defaultValue)
{
    if (m_closed)
        return defaultValue;
    QString value = rawValue(name);
    if (!value.isEmpty())
        return value;
    writeString(name, defaultValue);
    return defaultValue;
}

bool RegistryToolbox::writeInteger(const QString &name, int value)
{
    return store(name, value);
}

bool RegistryToolbox::writeBool(const QString &name, bool value)
{
    return store(name, value ? 1 : 0);
}

bool RegistryToolbox::writeString(const QString &name, const QString &value)
{
    return store(name, value);
}

bool RegistryToolbox::store(const QString &name, const QVariant &value)
{
    if (m_closed || m_root == Root::LocalMachine)
        return false;
    m_settings->setValue(fullName(name), value);
    syncSoon();
    // The outcome of the last write of this file.
    return m_settings->status() == QSettings::NoError;
}

void RegistryToolbox::syncSoon()
{
    // Every object on the file shares its pending values, and one sync writes
    // them all; the mark lives and dies with the object.
    static const char *const kSyncPending = "ostrelSyncPending";
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        m_settings->sync();
        return;
    }
    QSettings *settings = m_settings.get();
    if (settings->property(kSyncPending).toBool())
        return;
    settings->setProperty(kSyncPending, true);
    QTimer::singleShot(0, settings, [settings] {
        settings->setProperty(kSyncPending, false);
        settings->sync();
    });
}

bool RegistryToolbox::flush()
{
    if (m_closed || m_root == Root::LocalMachine)
        return false;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool RegistryToolbox::isUsable() const
{
    if (m_closed || !m_settings || m_settings->status() != QSettings::NoError)
        return false;
    // A file that exists but cannot be read is an error; a missing one is a new key.
    const QFileInfo info(fileName());
    return !info.exists() || (info.isFile() && info.isReadable());
}

QString RegistryToolbox::errorText() const
{
    const QFileInfo info(fileName());
    if (info.exists() && !info.isFile())
        return QStringLiteral("Plik ustawień %1 nie jest plikiem").arg(fileName());
    if (m_closed && !m_settings && holdsSerializedValues(fileName()))
        return QStringLiteral("Plik ustawień %1 zawiera wartość @Variant(…), której program nie odczytuje")
            .arg(fileName());
    switch (m_settings ? m_settings->status() : QSettings::AccessError) {
    case QSettings::AccessError: return QStringLiteral("Brak dostępu do pliku ustawień %1").arg(fileName());
    case QSettings::FormatError: return QStringLiteral("Błędny format pliku ustawień %1").arg(fileName());
    default: return m_closed ? QStringLiteral("Ustawienia są zamknięte") : QString();
    }
}

void RegistryToolbox::close()
{
    m_closed = true;
}

bool RegistryToolbox::copyMachineDefaults(const QString &keyPath)
{
    const QString machinePath = filePath(keyPath, Root::LocalMachine);
    if (!isReadableFileOrAbsent(machinePath) || holdsSerializedValues(machinePath))
        return false;
    QSettings machine(machinePath, QSettings::IniFormat);
    RegistryToolbox user(keyPath, Root::CurrentUser);
    const QString base = user.m_group;

    machine.beginGroup(base);
    for (const QString &name : machine.childKeys())
        if (namesAValue(name) && !user.store(name, machine.value(name)))
            return false;
    const QStringList subKeys = machine.childGroups();
    machine.endGroup();

    for (const QString &sub : subKeys) {
        machine.beginGroup(joinGroup(base, sub));
        RegistryToolbox userSub = user.openSubKey(sub);
        for (const QString &name : machine.childKeys()) {
            if (namesAValue(name) && !userSub.store(name, machine.value(name))) {
                machine.endGroup();
                return false;
            }
        }
        machine.endGroup();
    }
    return user.flush();
}
