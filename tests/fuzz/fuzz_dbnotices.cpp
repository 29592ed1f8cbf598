// The central base's change notices: any bytes after the code applied to a small
// base through every applier without crashing or reading past them. What an
// applier accepts keeps the base whole: a contact added is found by its id, one
// deleted is gone, the id index and the list agree.

#include "FuzzSupport.h"

#include "contacts/ContactBase.h"
#include "contacts/Dbsynchronizer.h"

#include <QByteArray>

namespace {

ContactBase makeBase()
{
    ContactBase base;
    std::vector<S_CONTACT> contacts(3);
    for (int i = 0; i < 3; ++i) {
        contacts[size_t(i)].id = QString::number(i + 1);
        contacts[size_t(i)].name = QStringLiteral("Kontakt %1").arg(i);
        contacts[size_t(i)].phone = QString::number(1000 + i);
    }
    base.reset(contacts, {{1, QStringLiteral("Klienci")}});
    return base;
}

void checkWhole(const ContactBase &base)
{
    for (int position = 0; position < base.size(); ++position)
        FUZZ_CHECK(base.indexOfId(base.contact(position).id) == position);
    FUZZ_CHECK(base.rowCount() <= base.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char *>(data), qsizetype(size));
    ContactBase base = makeBase();
    base.setFilter(QStringLiteral("kontakt"));
    const int before = base.size();
    if (Dbsynchronizer::ApplyContactAdd(payload, base))
        FUZZ_CHECK(base.size() == before + 1);
    checkWhole(base);
    Dbsynchronizer::ApplyContactUpdate(payload, base);
    checkWhole(base);
    const int count = base.size();
    if (Dbsynchronizer::ApplyContactDelete(payload, base))
        FUZZ_CHECK(base.size() == count - 1);
    checkWhole(base);
    Dbsynchronizer::ApplyGroupAdd(payload, base);
    Dbsynchronizer::ApplyGroupDelete(payload, base);
    // What a builder writes, the applier reads back.
    if (base.size() > 0) {
        const S_CONTACT first = base.contact(0);
        ContactBase copy;
        const QByteArray notice = Dbsynchronizer::BuildContactAdd(first);
        FUZZ_CHECK(Dbsynchronizer::ApplyContactAdd(QByteArrayView(notice).sliced(8), copy) ==
                   (first.id.toLongLong() != 0));
    }
    return 0;
}
