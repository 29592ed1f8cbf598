#pragma once

#include "EngineThread.h"
#include "QuorixVoipApi.h"

#include "SipLog.h"
#include <linphone/types.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// The softphone behind the library's entry points: one SIP account, one call at
// a time (a second incoming call while one is up is answered "busy" and never
// announced, so every notification belongs to the one call the client follows),
// audio through the system's default devices or, for tests, through files.
class VoipEngine
{
public:
    // A DTMF tone lasts 100 ms; the next one starts after a pause of the same.
    static constexpr int kDtmfGapMs = 200;
    static constexpr int kNoRtpTimeoutSeconds = 3600;

    static VoipEngine &instance();
    ~VoipEngine();

    int setOptions(const pjdll_options *options);
    void init(pjdll_notify target, void *context);
    int start();
    int close();
    int makeCall(const char *uri);
    int answerCall(int statusCode);
    void hangUp();
    int registerAccount();
    int unregisterAccount();
    void dialDtmf(const char *digits);
    int codecs(pjdll_codec *records, int *count);
    void setCodecPriority(const char *name, uint8_t priority);
    void setVolume(float microphone, float speaker);

    // Called by the stack on the engine thread.
    void callStateChanged(LinphoneCall *call, int state);
    void registrationChanged(LinphoneAccount *account, int state);
    void logLine(const char *domain, int severity, const char *text);

private:
    struct Options
    {
        std::string logFile, proxy, registrar, sipId, user, realm, password, stun;
        int sipLevel = 0, appLevel = 0, port = 5060, expire = 60;
        bool ice = false;
    };

    VoipEngine() = default;
    EngineThread &thread();
    template <typename Result>
    Result onEngine(std::function<Result()> task)
    {
        return thread().run<Result>(std::move(task));
    }

    int startOnEngine();
    void stopOnEngine();
    void configureMedia();
    void configureNat();
    void configureLog();
    void applyAccount(bool registerIt);
    void applyCodecOrder();
    void applyVolume();
    void notifyInvitation(int state, LinphoneCall *call);
    void notifyRegistration(int status);
    void adoptCall(LinphoneCall *call);
    void sendQueuedDtmf();
    void forgetCall();
    static std::string dataFolder();

    std::mutex m_targetLock;
    pjdll_notify m_target = nullptr;
    void *m_context = nullptr;

    std::unique_ptr<EngineThread> m_thread;
    std::once_flag m_threadOnce;
    Options m_options;
    SipLog m_log;
    LinphoneCore *m_core = nullptr;
    LinphoneAccount *m_account = nullptr;
    LinphoneCall *m_call = nullptr;
    int m_lastCallState = PJDLL_INV_NULL;
    bool m_placing = false;
    std::string m_dtmfQueue;
    std::chrono::steady_clock::time_point m_nextDtmf{};
    std::map<std::string, int> m_priorities;
    float m_microphone = 1.0F;
    float m_speaker = 1.0F;
    // The records of the last notifications, kept until the next of their kind.
    pjdll_registration m_registration{1};
    pjdll_invitation m_invitation{PJDLL_INV_NULL, nullptr};
    std::string m_remoteUri;
};
