// The field codec of the newer commands: any bytes split without crashing or
// reading past them, with and without the terminator; the fields split out join
// back into a text that splits into the same fields.

#include "FuzzSupport.h"

#include "link/CommandParserGenerator.h"

#include <QByteArray>

namespace {

using Codec = CommandParserGenerator;

void check(QByteArrayView bytes, QByteArrayView terminator)
{
    const QList<QByteArray> fields = Codec::split(bytes, '\\', '&', terminator);
    if (fields.isEmpty())
        return;
    const QByteArray joined = Codec::join(fields, '\\', '&', terminator);
    // One empty field joins to nothing without a terminator; nothing splits to no field.
    if (terminator.isEmpty() && joined.isEmpty())
        return;
    FUZZ_CHECK(Codec::split(joined, '\\', '&', terminator) == fields);
    FUZZ_CHECK(Codec::join(Codec::split(joined, '\\', '&', terminator), '\\', '&', terminator) == joined);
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
    check(bytes, Codec::kTerminator);
    check(bytes, QByteArrayView());
    return 0;
}
