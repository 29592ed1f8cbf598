// The legacy address book's reader (ParadoxAddressBook) over any table and memo
// file: each is opened and read to its end or refused with a reason. Input: the
// table's length (4 bytes, little-endian), the table's bytes, then the memo
// file's bytes (no memo file when none are left).

#include "FuzzSupport.h"

#include "contacts/ParadoxAddressBook.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void checkTable(const QByteArray &table, const QByteArray &memos)
{
    static const QString tablePath = QDir(fuzz::workDir()).filePath(QStringLiteral("klienci.db"));
    static const QString memoPath = QDir(fuzz::workDir()).filePath(QStringLiteral("klienci.mb"));
    if (!writeFile(tablePath, table))
        return;
    QFile::remove(memoPath);
    if (!memos.isEmpty() && !writeFile(memoPath, memos))
        return;

    ParadoxAddressBook book;
    if (!book.open(tablePath)) {
        FUZZ_CHECK(!book.error().isEmpty());
        FUZZ_CHECK(book.fieldCount() == 0);
        return;
    }
    FUZZ_CHECK(book.fieldCount() >= 1 && book.fieldCount() <= 255);
    FUZZ_CHECK(book.fieldNames().size() == book.fieldCount());
    std::vector<QStringList> records;
    if (!book.readRecords(records)) {
        FUZZ_CHECK(!book.error().isEmpty());
        return;
    }
    // Every record has a value per field; no value is longer than its field or the memo limit.
    for (const QStringList &record : records) {
        FUZZ_CHECK(record.size() == book.fieldNames().size());
        for (const QString &value : record)
            FUZZ_CHECK(value.size() <= std::max(255, ParadoxAddressBook::kMemoLimit));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const size_t stated = size_t(data[0]) | size_t(data[1]) << 8 | size_t(data[2]) << 16 | size_t(data[3]) << 24;
    const size_t tableLength = std::min(stated, size - 4);
    const auto *bytes = reinterpret_cast<const char *>(data + 4);
    checkTable(QByteArray(bytes, qsizetype(tableLength)),
               QByteArray(bytes + tableLength, qsizetype(size - 4 - tableLength)));
    return 0;
}
