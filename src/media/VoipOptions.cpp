/*
 * Turns the saved settings into the flat C record the engine reads. A rebuild reads each setting,
 * normalises it through the static helpers and stores texts through one setter, which keeps a
 * UTF-8 copy and points the record at it. The record therefore borrows from this object, and its
 * pointers hold only until the next rebuild.
 */
#include "VoipOptions.h"

#include "foundation/ClientKeys.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Surrounding spaces are ignored; empty or non-numeric text gives the fallback, so " 5070 " yields
// 5070 and "abc" yields the fallback.
int numberOf(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

const QString kSip = QStringLiteral("sip:");
} // namespace

QString VoipOptions::withSip(const QString &text)
{
    if (text.isEmpty() || text.startsWith(kSip))
        return text;
    return kSip + text;
}

QString VoipOptions::logFilePath(const QString &name)
{
    // An empty name must stay empty: it becomes a null pointer in the record, which disables the
    // engine's log.
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    QString path = QDir(DiagnosticLog::instance().directory()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString VoipOptions::uriOf(const QString &name, const QString &registrar)
{
    if (name.isEmpty())
        return QString();
    if (name.startsWith(kSip))
        return name;
    QString uri = kSip + name;
    if (!uri.contains(QLatin1Char('@')))
        uri += QLatin1Char('@') + (registrar.startsWith(kSip) ? registrar.mid(kSip.size()) : registrar);
    return uri;
}

void VoipOptions::setText(Field field, const QString &value)
{
    QByteArray &kept = m_texts[size_t(field)];
    kept = value.toUtf8();
    // Taken after the copy is stored, since assigning can free the old buffer. An empty QByteArray
    // still has a non-null constData(), hence the explicit null.
    const char *pointer = kept.isEmpty() ? nullptr : kept.constData();
    switch (field) {
    case LogFile: m_record.log_file = pointer; break;
    case Proxy: m_record.proxy = pointer; break;
    case Registrar: m_record.registrar = pointer; break;
    case SipId:
        m_record.sip_id = pointer;
        m_record.sip_id_again = pointer;
        break;
    case User: m_record.user = pointer; break;
    case Realm: m_record.realm = pointer; break;
    case Password: m_record.password = pointer; break;
    case Stun:
        m_record.stun = pointer;
        m_record.stun_again = pointer;
        break;
    default: break;
    }
}

QString VoipOptions::text(Field field) const
{
    return QString::fromUtf8(m_texts[size_t(field)]);
}

void VoipOptions::rebuild(Settings &settings, const QString &password, bool vendorNetwork)
{
    setText(LogFile, logFilePath(settings.get(Keys::VoipLogFileName)));
    // Clamped to the engine's range: "9" gives 6, "-1" gives 0.
    m_record.sip_log_level = vendorNetwork ? qBound(0, numberOf(settings.get(Keys::VoipLogSipLevel), 0), 6) : 0;
    m_record.app_log_level = vendorNetwork ? qBound(0, numberOf(settings.get(Keys::VoipLogAppLevel), 0), 6) : 0;
    m_record.reserved = 0;
    m_record.local_port = numberOf(settings.get(Keys::VoipPort), 5060);
    setText(Proxy, withSip(settings.get(Keys::VoipProxy)));
    // Static, so the pointer outlives this call.
    static const QByteArray fixed("*");
    m_record.fixed = fixed.constData();
    const QString registrar = settings.get(Keys::VoipRegistrar);
    setText(Registrar, withSip(registrar));
    m_record.expire = numberOf(settings.get(Keys::VoipExpire), 60);
    setText(SipId, uriOf(settings.get(Keys::VoipUser), registrar));
    setText(User, settings.get(Keys::VoipUser));
    const QString realm = settings.get(Keys::VoipRealm);
    // An empty realm becomes "*", so this pointer is never null.
    setText(Realm, realm.isEmpty() ? QStringLiteral("*") : realm);
    setText(Password, password);
    setText(Stun, settings.get(Keys::VoipStun));
    m_record.use_ice = settings.get(Keys::VoipUseIce) ? 1 : 0;
}
