// The library's exported entry points, each handed to the one engine.
#include "QuorixVoipApi.h"
#include "VoipEngine.h"

extern "C" {

int pjdll_set_options(const pjdll_options *options)
{
    return VoipEngine::instance().setOptions(options);
}

// The context is handed back as the first argument of each notification, so the receiver can find
// its own object from a plain C callback.
void pjdll_init(pjdll_notify target, void *context)
{
    VoipEngine::instance().init(target, context);
}

// A non-zero result does not always mean a failed start: with PJDLL_STUN_UNREACHABLE the engine is
// running.
int pjdll_start(void)
{
    return VoipEngine::instance().start();
}

int pjdll_close(void)
{
    return VoipEngine::instance().close();
}

int pjdll_make_call(const char *uri)
{
    return VoipEngine::instance().makeCall(uri);
}

int pjdll_answer_call(int status_code)
{
    return VoipEngine::instance().answerCall(status_code);
}

// Returns nothing, so a caller learns of the call's end from the invitation notification, not from
// here.
void pjdll_hungup_call(void)
{
    VoipEngine::instance().hangUp();
}

int pjdll_register(void)
{
    return VoipEngine::instance().registerAccount();
}

int pjdll_unregister(void)
{
    return VoipEngine::instance().unregisterAccount();
}

void pjdll_dial_dtmf(const char *digits)
{
    VoipEngine::instance().dialDtmf(digits);
}

int pjdll_get_codecs(pjdll_codec *codecs, int *count)
{
    return VoipEngine::instance().codecs(codecs, count);
}

// The byte type limits a priority to 0..255, where 0 disables the codec.
void pjdll_set_codec_priority(const char *name, uint8_t priority)
{
    VoipEngine::instance().setCodecPriority(name, priority);
}

void pjdll_set_volume(float microphone, float speaker)
{
    VoipEngine::instance().setVolume(microphone, speaker);
}
}
