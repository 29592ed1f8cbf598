// A VoIP engine library for the bridge's tests: it records what the client asks
// of it and notifies only when the test says so (scripted_voip_notify). The
// SIP behaviour itself is tested against the real engine and real peers.
// Built twice: whole, and without pjdll_set_volume (SCRIPTED_VOIP_WITHOUT_VOLUME).
#include "media/engine/QuorixVoipApi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
pjdll_notify g_target = nullptr;
void *g_context = nullptr;
std::string g_log;
// This and g_invitation are static, so the pointer given to the target stays valid after the
// callback; the next notification of the same kind overwrites the contents.
pjdll_registration g_registration{1};
pjdll_invitation g_invitation{0, nullptr};
// Owns the text behind g_invitation.remote_uri, so the caller's string may go away once
// scripted_voip_notify returns.
std::string g_uri;

// Turns an environment variable into a result code, read afresh at each call: unset or empty gives
// 0, "5" gives 5.
int scriptedResult(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value ? std::atoi(value) : 0;
}

void record(const std::string &line)
{
    g_log += line;
    g_log += '\n';
}

// A null pointer is logged as "(null)", which keeps it apart from an empty string and avoids
// building a std::string from null.
std::string textOf(const char *text)
{
    return text ? std::string(text) : std::string("(null)");
}
} // namespace

extern "C" {

PJDLL_EXPORT const char *scripted_voip_log()
{
    // The pointer looks into g_log, so it holds until the next record or clear; copy the text to
    // keep it.
    return g_log.c_str();
}

PJDLL_EXPORT void scripted_voip_clear()
{
    g_log.clear();
}

// Calls the target directly on the caller's thread, before returning. Until pjdll_init sets a
// target, or after it sets null, the notification is dropped.
PJDLL_EXPORT void scripted_voip_notify(int message, int value, const char *uri)
{
    if (!g_target)
        return;
    if (message == PJDLL_MSG_REGISTRATION) {
        g_registration.status = value;
        g_target(g_context, message, &g_registration);
    } else if (message == PJDLL_MSG_INVITATION) {
        g_uri = uri ? uri : "";
        g_invitation.state = value;
        g_invitation.remote_uri = g_uri.c_str();
        g_target(g_context, message, &g_invitation);
    } else {
        g_target(g_context, message, nullptr);
    }
}

int pjdll_set_options(const pjdll_options *o)
{
    char numbers[96];
    // Six ints of at most 11 characters with five spaces make 71, which fits the 96 bytes with the
    // terminator.
    std::snprintf(numbers, sizeof numbers, "%d %d %d %d %d %d", o->sip_log_level, o->app_log_level, o->reserved,
                  o->local_port, o->expire, o->use_ice);
    record("set_options log=" + textOf(o->log_file) + " levels/reserved/port/expire/ice=" + numbers +
           " proxy=" + textOf(o->proxy) + " fixed=" + textOf(o->fixed) + " registrar=" + textOf(o->registrar) +
           " id=" + textOf(o->sip_id) + " id2=" + textOf(o->sip_id_again) + " user=" + textOf(o->user) +
           " realm=" + textOf(o->realm) + " password=" + textOf(o->password) + " stun=" + textOf(o->stun) +
           " stun2=" + textOf(o->stun_again));
    return scriptedResult("SCRIPTED_VOIP_OPTIONS_RESULT");
}

void pjdll_init(pjdll_notify target, void *context)
{
    g_target = target;
    g_context = context;
    record(target ? "init" : "init null");
}

int pjdll_start(void)
{
    record("start");
    return scriptedResult("SCRIPTED_VOIP_START_RESULT");
}

int pjdll_close(void)
{
    record("close");
    return 0;
}

int pjdll_make_call(const char *uri)
{
    record("make_call " + textOf(uri));
    return scriptedResult("SCRIPTED_VOIP_CALL_RESULT");
}

int pjdll_answer_call(int code)
{
    record("answer_call " + std::to_string(code));
    return 0;
}

void pjdll_hungup_call(void)
{
    record("hungup_call");
}

int pjdll_register(void)
{
    record("register");
    return 0;
}

int pjdll_unregister(void)
{
    record("unregister");
    return 0;
}

void pjdll_dial_dtmf(const char *digits)
{
    record("dial_dtmf " + textOf(digits));
}

int pjdll_get_codecs(pjdll_codec *codecs, int *count)
{
    static const char *const names[] = {"PCMA-8000", "iLBC-8000", "PCMU-8000", "opus-48000-2"};
    int filled = 0;
    for (const char *name : names) {
        // On entry count holds the capacity of the caller's array: with 2, the first two names are
        // filled in and the rest left out.
        if (filled >= *count)
            break;
        pjdll_codec &codec = codecs[filled++];
        // Zeroing the entry also terminates the name, since memcpy copies no final zero.
        std::memset(&codec, 0, sizeof codec);
        std::memcpy(codec.buffer, name, std::strlen(name));
        // The name points into the caller's own entry, so a copied struct still refers to the
        // original's buffer.
        codec.name = codec.buffer;
        codec.name_length = static_cast<int32_t>(std::strlen(name));
        codec.priority = 128;
    }
    // A library that claims more than it filled: the client must not believe it.
    *count = std::getenv("SCRIPTED_VOIP_OVERCOUNT") ? 1000 : filled;
    return 0;
}

void pjdll_set_codec_priority(const char *name, uint8_t priority)
{
    // The uint8_t is promoted to int here, so 128 is logged as "128" and not as a character.
    record("set_codec_priority " + textOf(name) + " " + std::to_string(priority));
}

#ifndef SCRIPTED_VOIP_WITHOUT_VOLUME
void pjdll_set_volume(float microphone, float speaker)
{
    char line[64];
    // Two decimals give a fixed text to compare: 0.5 is logged as "0.50".
    std::snprintf(line, sizeof line, "set_volume %.2f %.2f", microphone, speaker);
    record(line);
}
#endif
}
