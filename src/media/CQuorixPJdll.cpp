/*
 * Binds the VoIP engine library at run time and wraps its C functions in Qt types. load() comes
 * first and sets m_loaded, which each wrapper checks: without it they return PJDLL_NOT_STARTED or
 * false, or do nothing. init() then hands the library notify() with this object as context.
 * Notifications travel from notify() on the library's thread through a queued call to deliver(),
 * which emits the matching signal on this object's thread.
 */
#include "CQuorixPJdll.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QPointer>

#include <array>

QString CQuorixPJdll::defaultFileName()
{
#if defined(Q_OS_WIN)
    const QString name = QStringLiteral("QuorixVoipDll.dll");
#elif defined(Q_OS_MACOS)
    const QString name = QStringLiteral("libQuorixVoipDll.dylib");
#else
    const QString name = QStringLiteral("libQuorixVoipDll.so");
#endif
    // A full path beside the executable, so the result does not depend on the current directory.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

CQuorixPJdll::CQuorixPJdll(QObject *parent)
    : QObject(parent)
{
}

// The library stays loaded until the process ends: its thread may still run.
CQuorixPJdll::~CQuorixPJdll()
{
    // Passes null in place of the callback and context given by init(), as this object's address
    // is about to become invalid.
    if (m_loaded)
        m_init(nullptr, nullptr);
}

bool CQuorixPJdll::load(const QString &fileName)
{
    m_library.setFileName(fileName);
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    // One entry point: the symbol to look up, the name reported if it is missing, and the member
    // that receives the address.
    struct Entry
    {
        const char *symbol;
        const char *pointerName;
        QFunctionPointer *target;
    };
    // Each member's address is cast to one common pointer type so that a single loop can fill them
    // all. The type of a member must match its symbol, since the casts hide a mismatch from the
    // compiler. A further entry needs the array size raised too.
    const std::array<Entry, 13> entries{{
        {"pjdll_set_options", "lpfnQuorixPJdllSetOptions", reinterpret_cast<QFunctionPointer *>(&m_setOptions)},
        {"pjdll_init", "lpfnQuorixPJdllInit", reinterpret_cast<QFunctionPointer *>(&m_init)},
        {"pjdll_start", "lpfnQuorixPJdllStart", reinterpret_cast<QFunctionPointer *>(&m_start)},
        {"pjdll_close", "lpfnQuorixPJdllClose", reinterpret_cast<QFunctionPointer *>(&m_close)},
        {"pjdll_make_call", "lpfnQuorixPJdllMakeCall", reinterpret_cast<QFunctionPointer *>(&m_makeCall)},
        {"pjdll_answer_call", "lpfnQuorixPJdllAnswerCall", reinterpret_cast<QFunctionPointer *>(&m_answerCall)},
        {"pjdll_hungup_call", "lpfnQuorixPJdllHungupCall", reinterpret_cast<QFunctionPointer *>(&m_hungupCall)},
        {"pjdll_register", "lpfnQuorixPJdllRegister", reinterpret_cast<QFunctionPointer *>(&m_register)},
        {"pjdll_unregister", "lpfnQuorixPJdllUnregister", reinterpret_cast<QFunctionPointer *>(&m_unregister)},
        {"pjdll_dial_dtmf", "lpfnQuorixPJdllDialDtmf", reinterpret_cast<QFunctionPointer *>(&m_dialDtmf)},
        {"pjdll_get_codecs", "lpfnQuorixPJdllGetCodecs", reinterpret_cast<QFunctionPointer *>(&m_getCodecs)},
        {"pjdll_set_codec_priority", "lpfnQuorixPJdllSetCodecPriority",
         reinterpret_cast<QFunctionPointer *>(&m_setCodecPriority)},
        {"pjdll_set_volume", "lpfnQuorixPJdllSetVolume", reinterpret_cast<QFunctionPointer *>(&m_setVolume)},
    }};
    for (const Entry &entry : entries) {
        *entry.target = m_library.resolve(entry.symbol);
        if (!*entry.target) {
            // The search ends at the first gap. If pjdll_start were missing, missingEntry() would
            // give lpfnQuorixPJdllStart, with the two pointers before it already filled.
            m_missing = QString::fromLatin1(entry.pointerName);
            m_error = m_library.errorString();
            return false;
        }
    }
    // Set only when all the pointers are filled, so the wrappers need no null check of their own.
    m_loaded = true;
    return true;
}

// Static, because the library takes a plain function pointer; the object comes back through
// `context`.
void CQuorixPJdll::notify(void *context, int message, const void *record)
{
    auto *bridge = static_cast<CQuorixPJdll *>(context);
    if (!bridge)
        return;
    // Copied here, on the library's thread: the record lives only until its next notification.
    int value = 0;
    QString text;
    // The message number decides which type the record is cast to. A registration or invitation
    // without a record falls through to the return below and is dropped.
    if (message == PJDLL_MSG_REGISTRATION && record) {
        value = static_cast<const pjdll_registration *>(record)->status;
    } else if (message == PJDLL_MSG_INVITATION && record) {
        const auto *invitation = static_cast<const pjdll_invitation *>(record);
        value = invitation->state;
        // An invitation without an address is still delivered, with an empty text.
        if (invitation->remote_uri)
            text = QString::fromUtf8(invitation->remote_uri);
    } else if (message != PJDLL_MSG_TRANSMIT && message != PJDLL_MSG_RECEIVE) {
        return;
    }
    // Queued even if the library calls back on this object's own thread, so no signal fires in the
    // middle of a wrapper call. With the bridge as context, Qt discards calls still waiting when
    // it is destroyed.
    QMetaObject::invokeMethod(
        bridge, [bridge, message, value, text] { bridge->deliver(message, value, text); }, Qt::QueuedConnection);
}

// `value` is the status of a registration or the state of an invitation; the other two messages
// carry nothing.
void CQuorixPJdll::deliver(int message, int value, const QString &text)
{
    switch (message) {
    case PJDLL_MSG_TRANSMIT: emit transmitted(); break;
    case PJDLL_MSG_RECEIVE: emit received(); break;
    case PJDLL_MSG_REGISTRATION: emit registration(value); break;
    case PJDLL_MSG_INVITATION: emit invitation(value, text); break;
    default: break;
    }
}

int CQuorixPJdll::setOptions(const pjdll_options &options)
{
    return m_loaded ? m_setOptions(&options) : PJDLL_NOT_STARTED;
}

void CQuorixPJdll::init()
{
    if (m_loaded)
        m_init(&CQuorixPJdll::notify, this);
}

int CQuorixPJdll::start()
{
    return m_loaded ? m_start() : PJDLL_NOT_STARTED;
}

int CQuorixPJdll::close()
{
    return m_loaded ? m_close() : PJDLL_NOT_STARTED;
}

int CQuorixPJdll::makeCall(const QString &uri)
{
    // The UTF-8 copy lives only until this statement ends, so the pointer is valid just for the
    // duration of the call.
    return m_loaded ? m_makeCall(uri.toUtf8().constData()) : PJDLL_NOT_STARTED;
}

int CQuorixPJdll::answerCall(int statusCode)
{
    return m_loaded ? m_answerCall(statusCode) : PJDLL_NOT_STARTED;
}

void CQuorixPJdll::hangUp()
{
    if (m_loaded)
        m_hungupCall();
}

int CQuorixPJdll::registerAccount()
{
    return m_loaded ? m_register() : PJDLL_NOT_STARTED;
}

int CQuorixPJdll::unregisterAccount()
{
    return m_loaded ? m_unregister() : PJDLL_NOT_STARTED;
}

void CQuorixPJdll::dialDtmf(const QString &digits)
{
    if (m_loaded)
        m_dialDtmf(digits.toUtf8().constData());
}

bool CQuorixPJdll::codecs(QList<Codec> &out)
{
    // Cleared first, so a failure leaves an empty list and not the codecs of an earlier call.
    out.clear();
    if (!m_loaded)
        return false;
    std::array<pjdll_codec, 32> records{};
    // Goes in as the room available, 32, and is read back as the number of records filled.
    int count = int(records.size());
    if (m_getCodecs(records.data(), &count) != PJDLL_OK)
        return false;
    // The library's count is checked, not trusted.
    count = qBound(0, count, int(records.size()));
    for (int i = 0; i < count; ++i) {
        const pjdll_codec &record = records[size_t(i)];
        // The name is taken by length, without relying on a terminating zero. The limit is the
        // size of the record's own buffer, also when `name` points elsewhere.
        const int length = qBound(0, int(record.name_length), int(sizeof record.buffer));
        const char *name = record.name ? record.name : record.buffer;
        // A record left empty is no codec, whatever the count said.
        if (length > 0)
            out.append({QString::fromLatin1(name, length), record.priority});
    }
    return true;
}

void CQuorixPJdll::setCodecPriority(const QString &name, quint8 priority)
{
    // Latin-1 here matches how codecs() decodes the names, so a name from that list goes back
    // unchanged.
    if (m_loaded)
        m_setCodecPriority(name.toLatin1().constData(), priority);
}

void CQuorixPJdll::setVolume(float microphone, float speaker)
{
    if (m_loaded)
        m_setVolume(microphone, speaker);
}
