/*
 * The VoIP engine library's interface: thirteen C entry points, the option and
 * codec records and the notifications. Both the library and the client include
 * this header; the client loads the library by file name and never links it.
 *
 * Layout. The records follow the platform's C ABI. On 64-bit Linux a pointer
 * takes 8 bytes and an int 4, so the option record is 120 bytes and a codec
 * record 48 (name pointer 8, length 4, priority 1, padding 3, buffer 32).
 *
 * Ownership. Texts in the option record belong to the caller and are copied by
 * pjdll_set_options. Codec records are the caller's array; their name pointers
 * point into the record's own buffer, filled by the library. The record a
 * notification points to belongs to the library and stays valid until the next
 * notification of the same kind; read it during the callback.
 *
 * Threads. Entry points may be called from any thread; the library runs them on
 * its own engine thread, one at a time, and returns their result. Notifications
 * are delivered on the engine thread: the receiver copies what it needs and hands
 * it over to its own thread.
 */
#ifndef QUORIX_VOIP_API_H
#define QUORIX_VOIP_API_H

/* A C header, for C and C++ alike. */
#include <stdint.h> /* NOLINT(modernize-deprecated-headers) */

#ifdef __cplusplus
extern "C" {
#endif

/* (void): in C an empty list would mean "any arguments". */
/* NOLINTBEGIN(modernize-redundant-void-arg, modernize-use-using) */

#if defined(_WIN32)
#define PJDLL_EXPORT __declspec(dllexport)
#else
#define PJDLL_EXPORT __attribute__((visibility("default")))
#endif

/* Results of pjdll_start and the other entry points. */
enum {
    PJDLL_OK = 0,
    PJDLL_FAILED = 130001,           /* any other failure */
    PJDLL_NO_CALL = 130002,          /* answering or hanging up without a call */
    PJDLL_NOT_STARTED = 130003,      /* the engine is not running */
    PJDLL_BAD_ARGUMENT = 130004,     /* a null or malformed argument */
    PJDLL_STUN_UNREACHABLE = 130040, /* started, but the STUN server did not answer */
    PJDLL_PORT_BUSY = 130048         /* the local SIP port is taken */
};

/* Notification numbers (the message identities the client dispatches on). */
enum {
    PJDLL_MSG_TRANSMIT = 33169,
    PJDLL_MSG_RECEIVE = 33170,
    PJDLL_MSG_REGISTRATION = 33171,
    PJDLL_MSG_INVITATION = 33172
};

/* Invitation states. */
enum {
    PJDLL_INV_NULL = 0,
    PJDLL_INV_CALLING = 1,
    PJDLL_INV_INCOMING = 2,
    PJDLL_INV_EARLY = 3,
    PJDLL_INV_CONNECTING = 4,
    PJDLL_INV_CONFIRMED = 5,
    PJDLL_INV_DISCONNECTED = 6
};

/* The option record: 17 fields in this order. A null text is an empty setting. */
typedef struct pjdll_options
{
    const char *log_file;     /* 0: null disables the library's log */
    int32_t sip_log_level;    /* 1: 0..6 */
    int32_t app_log_level;    /* 2: 0..6 */
    int32_t reserved;         /* 3: always 0 */
    int32_t local_port;       /* 4: local SIP port */
    const char *proxy;        /* 5: outbound proxy URI */
    const char *fixed;        /* 6: always "*" */
    const char *registrar;    /* 7: registrar URI */
    int32_t expire;           /* 8: registration period in seconds */
    const char *sip_id;       /* 9: own SIP ID */
    const char *sip_id_again; /* 10: the same */
    const char *user;         /* 11: user name */
    const char *realm;        /* 12: authentication realm, "*" for any */
    const char *password;     /* 13: password (never logged) */
    const char *stun;         /* 14: STUN server */
    const char *stun_again;   /* 15: the same */
    int32_t use_ice;          /* 16: 1 to use ICE */
} pjdll_options;

/* One codec as pjdll_get_codecs reports it. */
typedef struct pjdll_codec
{
    const char *name;    /* points into buffer; not NUL-terminated */
    int32_t name_length; /* bytes of the name */
    uint8_t priority;    /* 0 disabled .. 255 */
    uint8_t padding[3];
    char buffer[32]; /* owned by the library's fill */
} pjdll_codec;

/* The registration notification's record: 0 registered, 1 not registered. */
typedef struct pjdll_registration
{
    int32_t status;
} pjdll_registration;

/* The invitation notification's record. */
typedef struct pjdll_invitation
{
    int32_t state;
    const char *remote_uri;
} pjdll_invitation;

/* The notification target: `message` is one of PJDLL_MSG_*, `record` the record
 * of that kind (null for transmit and receive). */
typedef void (*pjdll_notify)(void *context, int message, const void *record);

PJDLL_EXPORT int pjdll_set_options(const pjdll_options *options);
PJDLL_EXPORT void pjdll_init(pjdll_notify target, void *context);
PJDLL_EXPORT int pjdll_start(void);
PJDLL_EXPORT int pjdll_close(void);
PJDLL_EXPORT int pjdll_make_call(const char *uri);
PJDLL_EXPORT int pjdll_answer_call(int status_code);
PJDLL_EXPORT void pjdll_hungup_call(void);
PJDLL_EXPORT int pjdll_register(void);
PJDLL_EXPORT int pjdll_unregister(void);
PJDLL_EXPORT void pjdll_dial_dtmf(const char *digits);
PJDLL_EXPORT int pjdll_get_codecs(pjdll_codec *codecs, int *count);
PJDLL_EXPORT void pjdll_set_codec_priority(const char *name, uint8_t priority);
PJDLL_EXPORT void pjdll_set_volume(float microphone, float speaker);

typedef int (*pjdll_set_options_fn)(const pjdll_options *);
typedef void (*pjdll_init_fn)(pjdll_notify, void *);
typedef int (*pjdll_start_fn)(void);
typedef int (*pjdll_close_fn)(void);
typedef int (*pjdll_make_call_fn)(const char *);
typedef int (*pjdll_answer_call_fn)(int);
typedef void (*pjdll_hungup_call_fn)(void);
typedef int (*pjdll_register_fn)(void);
typedef int (*pjdll_unregister_fn)(void);
typedef void (*pjdll_dial_dtmf_fn)(const char *);
typedef int (*pjdll_get_codecs_fn)(pjdll_codec *, int *);
typedef void (*pjdll_set_codec_priority_fn)(const char *, uint8_t);
typedef void (*pjdll_set_volume_fn)(float, float);

/* NOLINTEND(modernize-redundant-void-arg, modernize-use-using) */

#ifdef __cplusplus
}
#endif

#if defined(__cplusplus) && defined(__LP64__)
static_assert(sizeof(pjdll_options) == 120, "option record layout");
static_assert(sizeof(pjdll_codec) == 48, "codec record layout");
#endif

#endif
