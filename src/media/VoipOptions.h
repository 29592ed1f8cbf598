#pragma once

#include "media/engine/QuorixVoipApi.h"

#include <QByteArray>
#include <QString>

#include <array>

class Settings;

// The option record handed to the engine, built from the settings: its texts are
// copies owned here (an empty setting is a null pointer), rebuilt field by field.
class VoipOptions
{
public:
    enum Field {
        LogFile = 0,
        SipLogLevel = 1,
        AppLogLevel = 2,
        Port = 4,
        Proxy = 5,
        Registrar = 7,
        Expire = 8,
        SipId = 9,
        User = 11,
        Realm = 12,
        Password = 13,
        Stun = 14,
        UseIce = 16
    };

    // "sip:" put in front of a text that lacks it (an empty text stays empty).
    static QString withSip(const QString &text);
    // The URI of a name dialled or used as the own ID: empty for an empty name, a
    // "sip:" name unchanged, else "sip:" + name and, without an "@", "@" + the
    // registrar (without its "sip:").
    static QString uriOf(const QString &name, const QString &registrar);
    // The engine's log file: a bare or relative name lies in the diagnostic log's
    // folder (made when missing), not in whatever folder the program was started from.
    static QString logFilePath(const QString &name);

    // Every field from the settings; `vendorNetwork` lets log levels above 0 through.
    void rebuild(Settings &settings, const QString &password, bool vendorNetwork);
    const pjdll_options &record() const { return m_record; }

    QString text(Field field) const;

private:
    void setText(Field field, const QString &value);

    pjdll_options m_record{};
    std::array<QByteArray, 17> m_texts;
};
