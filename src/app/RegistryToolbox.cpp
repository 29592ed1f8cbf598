/*
 * Maps registry-style key paths onto INI files and keeps typed values there through one QSettings
 * per object. The path is normalised, joined to the root's folder and opened in the constructor. A
 * read that finds nothing usable stores its default through the matching write, so reading can
 * change the file. Booleans pass through the integer methods, and both basic writes end in sync.
 */
#include "RegistryToolbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// \software\Quorix\CTI\Klient gives Quorix/CTI/Klient: the first part is dropped in any letter
// case. Skipping empty parts removes a leading separator, which would otherwise make the path
// absolute and let it replace the root in filePath.
QString normalisedKey(const QString &keyPath)
{
    QString key = keyPath;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    return parts.join(QLatin1Char('/'));
}

} // namespace

RegistryToolbox::RegistryToolbox(const QString &keyPath, Root root)
    : m_keyPath(keyPath)
    , m_root(root)
    , m_settings(std::make_unique<QSettings>(filePath(keyPath, root), QSettings::IniFormat))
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
    // Qt lists the user's folder first and the shared ones after it, so the last entry serves the
    // machine; with a single entry both roots use it.
    if (root == Root::CurrentUser || locations.size() < 2)
        return locations.value(0, QDir::homePath() + QStringLiteral("/.config"));
    return locations.last();
}

QString RegistryToolbox::filePath(const QString &keyPath, Root root)
{
    return QDir(rootDirectory(root)).filePath(normalisedKey(keyPath) + QStringLiteral(".ini"));
}

QString RegistryToolbox::fileName() const
{
    return m_settings->fileName();
}

bool RegistryToolbox::exists() const
{
    return QFileInfo::exists(fileName());
}

bool RegistryToolbox::hasValue(const QString &name) const
{
    return m_settings->contains(name);
}

int RegistryToolbox::readInteger(const QString &name, int defaultValue)
{
    bool ok = false;
    // Parsed from text, as an INI file keeps numbers as text: " 7 " gives 7, while "true" or "1.5"
    // fails and is overwritten by the default.
    const int value = m_settings->value(name).toString().trimmed().toInt(&ok);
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
    const QString value = m_settings->value(name).toString();
    if (!value.isEmpty())
        return value;
    writeString(name, defaultValue);
    return defaultValue;
}

void RegistryToolbox::writeInteger(const QString &name, int value)
{
    m_settings->setValue(name, value);
    sync();
}

void RegistryToolbox::writeBool(const QString &name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

void RegistryToolbox::writeString(const QString &name, const QString &value)
{
    m_settings->setValue(name, value);
    sync();
}

void RegistryToolbox::sync()
{
    // The machine's file is left to QSettings, which writes pending changes later, from the event
    // loop or on destruction.
    if (m_root == Root::CurrentUser)
        m_settings->sync();
}

bool RegistryToolbox::isUsable() const
{
    return m_settings->status() == QSettings::NoError;
}

QString RegistryToolbox::errorText() const
{
    switch (m_settings->status()) {
    case QSettings::AccessError:
        return QStringLiteral("Brak dostępu do pliku ustawień %1").arg(fileName());
    case QSettings::FormatError:
        return QStringLiteral("Błędny format pliku ustawień %1").arg(fileName());
    default:
        return {};
    }
}
