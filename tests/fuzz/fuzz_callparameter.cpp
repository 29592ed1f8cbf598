// The parameters a second start hands to the running instance over its local
// socket (CallParameter::decodeSlots: 256-byte slots) and the "/call=" number
// read from them (scanNumber, numberOf). The input is the slots' bytes.

#include "FuzzSupport.h"

#include "foundation/CallParameter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

bool isDialNumber(const QString &number)
{
    for (QChar c : number)
        if (!((c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u',' || c == u'p'))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList arguments = CallParameter::decodeSlots(bytes);

    // One argument per whole slot, each ending at its slot's first NUL.
    FUZZ_CHECK(arguments.size() == bytes.size() / CallParameter::kSlotSize);
    for (const QString &argument : arguments) {
        FUZZ_CHECK(argument.size() <= CallParameter::kSlotSize && !argument.contains(QChar(u'\0')));
        // Only dialling characters are kept; a leading "+" becomes "00".
        FUZZ_CHECK(isDialNumber(CallParameter::numberOf(argument)));
    }
    FUZZ_CHECK(isDialNumber(CallParameter::scanNumber(arguments)));

    // Arguments that fit a slot come back unchanged.
    const QStringList again = CallParameter::decodeSlots(CallParameter::encodeSlots(arguments));
    FUZZ_CHECK(again.size() == arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i)
        if (arguments[i].toUtf8().size() < CallParameter::kSlotSize)
            FUZZ_CHECK(again[i] == arguments[i]);

    // The whole input as one command-line parameter, as main() reads it.
    const QString parameter = QString::fromUtf8(bytes);
    FUZZ_CHECK(isDialNumber(CallParameter::numberOf(parameter)));
    FUZZ_CHECK(isDialNumber(CallParameter::scanNumber({QStringLiteral("ostrel"), parameter})));
    return 0;
}
