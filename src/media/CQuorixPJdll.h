#pragma once

#include "media/engine/QuorixVoipApi.h"

#include <QLibrary>
#include <QObject>
#include <QString>

// The VoIP engine library, loaded by file name: its thirteen entry points and its
// notifications. The library calls back on its own thread; each notification is
// copied there and handed to this object's thread, where the signals fire, in
// the order the library sent them.
class CQuorixPJdll : public QObject
{
    Q_OBJECT
public:
    // The platform's file name of the library beside the program.
    static QString defaultFileName();

    explicit CQuorixPJdll(QObject *parent = nullptr);
    ~CQuorixPJdll() override;

    // Loads the library and resolves every entry point; false when the file does
    // not load (errorString() says why) or an entry point is missing (missingEntry()).
    bool load(const QString &fileName);
    bool loaded() const { return m_loaded; }
    QString errorString() const { return m_error; }
    // The name of the first entry point the library lacks, as the client calls it.
    QString missingEntry() const { return m_missing; }

    int setOptions(const pjdll_options &options);
    // Makes this object the notification target.
    void init();
    int start();
    int close();
    int makeCall(const QString &uri);
    int answerCall(int statusCode);
    void hangUp();
    int registerAccount();
    int unregisterAccount();
    void dialDtmf(const QString &digits);
    struct Codec
    {
        QString name;
        int priority = 0;
    };
    // The engine's codecs (room for 32); false when it could not tell.
    bool codecs(QList<Codec> &out);
    void setCodecPriority(const QString &name, quint8 priority);
    void setVolume(float microphone, float speaker);

signals:
    // The library's notifications, by their message numbers.
    void transmitted();
    void received();
    void registration(int status);
    void invitation(int state, const QString &remoteUri);

private:
    static void notify(void *context, int message, const void *record);
    void deliver(int message, int value, const QString &text);

    QLibrary m_library;
    bool m_loaded = false;
    QString m_error;
    QString m_missing;
    pjdll_set_options_fn m_setOptions = nullptr;
    pjdll_init_fn m_init = nullptr;
    pjdll_start_fn m_start = nullptr;
    pjdll_close_fn m_close = nullptr;
    pjdll_make_call_fn m_makeCall = nullptr;
    pjdll_answer_call_fn m_answerCall = nullptr;
    pjdll_hungup_call_fn m_hungupCall = nullptr;
    pjdll_register_fn m_register = nullptr;
    pjdll_unregister_fn m_unregister = nullptr;
    pjdll_dial_dtmf_fn m_dialDtmf = nullptr;
    pjdll_get_codecs_fn m_getCodecs = nullptr;
    pjdll_set_codec_priority_fn m_setCodecPriority = nullptr;
    pjdll_set_volume_fn m_setVolume = nullptr;
};
