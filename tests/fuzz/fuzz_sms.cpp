// The SMS and GSM frames as the server sends them: any bytes parse without a
// crash or a read past them; an accepted SMS has sane fields (a time of 8
// characters, ids not negative), and the GSM lines stay 1 to 15 characters.

#include "FuzzSupport.h"

#include "notify/GsmLines.h"
#include "notify/SmsStore.h"

#include <QByteArray>

namespace {

GsmLines &lines()
{
    static GsmLines gsm(fuzz::clientSettings());
    return gsm;
}

void checkSms(QByteArrayView frame)
{
    SMSMSG sms;
    int action = 0;
    const int result = SmsStore::parse(frame, sms, action);
    FUZZ_CHECK(result >= SmsStore::Accepted && result <= SmsStore::BadField);
    if (result != SmsStore::Accepted || (action != SmsStore::Added && action != SmsStore::Forwarded))
        return;
    FUZZ_CHECK(sms.nId >= 0 && sms.nForward >= 0);
    FUZZ_CHECK(sms.sTime.size() <= 8);
    FUZZ_CHECK(action != SmsStore::Forwarded || sms.sDate.size() <= 10);
}

void checkGsm(QByteArrayView frame)
{
    GsmLines &gsm = lines();
    const int result = gsm.GSM(frame.data(), frame.data() + frame.size());
    FUZZ_CHECK(result >= GsmLines::Accepted && result <= GsmLines::BadField);
    for (const QString &line : gsm.lines())
        FUZZ_CHECK(!line.isEmpty() && line.size() <= GsmLines::kLineMax);
    FUZZ_CHECK(gsm.unavailable() == gsm.lines().isEmpty());
    if (gsm.lines().size() > 1000)
        gsm.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input's size: a read past it is a finding.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkSms(bytes);
    checkGsm(bytes);
    // The same bytes behind the codes, so that the fields are reached.
    checkSms("!SMS&" + bytes);
    checkGsm("!GSM&" + bytes);
    return 0;
}
