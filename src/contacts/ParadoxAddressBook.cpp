#include "ParadoxAddressBook.h"

#include "foundation/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <optional>

namespace {

// The common header ends here; tables of file version 5 and later (format
// level 4.0 onwards) have a data header before the field list.
constexpr int kCommonHeaderEnd = 0x58;
constexpr int kDataHeaderEnd = 0x78;
constexpr int kBlockHeader = 6;
// pxlib reads a field name into a buffer of 300 bytes.
constexpr int kLongestFieldName = 298;
// No address book comes near this (some 190 000 contacts of 170 bytes); a larger
// file is refused before its records could fill the memory.
constexpr qint64 kLargestTable = 32LL * 1024 * 1024;
// The memo file: blocks of 4 KiB; a long memo has a block of its own after a
// header of 9 bytes (type 2), short ones share a block of 64 slots (type 3).
constexpr qint64 kMemoBlock = 4096;
constexpr qint64 kSingleMemoHeader = 9;
constexpr qint64 kSlotTable = 12;
constexpr int kSlots = 64;
constexpr int kSingleMemo = 2;
constexpr int kSharedMemos = 3;
// The marker of the older encryption field that says the data header holds the real one.
constexpr quint32 kEncryptionInDataHeader = 0xFF00FF00U;

int u8(const QByteArray &bytes, int at)
{
    return static_cast<unsigned char>(bytes[at]);
}

int u16(const QByteArray &bytes, int at)
{
    return u8(bytes, at) | u8(bytes, at + 1) << 8;
}

quint32 u32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint32 u32(const QByteArray &bytes, int at)
{
    return u32(bytes.constData() + at);
}

// The length a field of this type takes in a record (BCD: 17 whatever its
// precision), or -1 for a type or stated size no table has.
int storedLength(int type, int stated)
{
    switch (type) {
    case pxfAlpha:
    case pxfBytes: return stated >= 1 && stated <= 255 ? stated : -1;
    case pxfMemoBLOb:
    case pxfBLOb:
    case pxfFmtMemoBLOb:
    case pxfOLE:
    case pxfGraphic: return stated >= 10 && stated <= 250 ? stated : -1;
    case pxfLogical: return stated == 1 ? 1 : -1;
    case pxfShort: return stated == 2 ? 2 : -1;
    case pxfDate:
    case pxfLong:
    case pxfTime:
    case pxfAutoInc: return stated == 4 ? 4 : -1;
    case pxfCurrency:
    case pxfNumber:
    case pxfTimestamp: return stated == 8 ? 8 : -1;
    case pxfBCD: return stated <= 32 ? 17 : -1;
    default: return -1;
    }
}

bool isNumeric(int type)
{
    return type == pxfShort || type == pxfLong || type == pxfAutoInc || type == pxfNumber || type == pxfCurrency;
}

// The converter of a code page the header states; empty for code page 1250.
// 1252 is the engine's "ANSI" default, written whatever the system's code page
// was: on the Polish systems the tables come from that is 1250 as well.
QByteArray decoderName(int codePage)
{
    if (codePage == 0 || codePage == 1250 || codePage == 1252)
        return {};
    const QByteArray name = (codePage >= 1250 && codePage <= 1258) || codePage == 874
                                ? "windows-" + QByteArray::number(codePage)
                                : "IBM" + QByteArray::number(codePage);
    return QStringDecoder(name.constData()).isValid() ? name : QByteArray();
}

bool readAt(QIODevice &file, qint64 offset, char *into, qint64 size)
{
    return file.seek(offset) && file.read(into, size) == size;
}

} // namespace

ParadoxAddressBook::~ParadoxAddressBook()
{
    close();
}

void ParadoxAddressBook::close()
{
    if (m_doc)
        PX_delete(m_doc);
    m_doc = nullptr;
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_fields.clear();
    m_recordSize = 0;
    m_recordCount = 0;
    m_codePage = 0;
    m_decoderName.clear();
    m_memoFile.reset();
}

bool ParadoxAddressBook::fail(const QString &reason)
{
    close();
    m_error = reason;
    return false;
}

void ParadoxAddressBook::onError(px_doc *, int level, const char *message, void *self)
{
    if (level != PX_Warning && self && message)
        static_cast<ParadoxAddressBook *>(self)->m_libraryError = QString::fromLocal8Bit(message);
}

QStringList ParadoxAddressBook::fieldNames() const
{
    QStringList names;
    for (const Field &field : m_fields)
        names.append(field.name);
    return names;
}

bool ParadoxAddressBook::open(const QString &path)
{
    close();
    m_error.clear();
    m_libraryError.clear();
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("Nie ma pliku %1").arg(path));
    if (!checkLayout(path))
        return false;
    m_file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!m_file)
        return fail(QStringLiteral("Nie można otworzyć pliku %1").arg(path));
    m_doc = PX_new3(&ParadoxAddressBook::onError, nullptr, nullptr, nullptr, this);
    if (!m_doc)
        return fail(QStringLiteral("Brak pamięci na tabelę"));
    if (PX_open_fp(m_doc, m_file) < 0)
        return fail(QStringLiteral("Tabela nie daje się otworzyć: %1").arg(m_libraryError));
    // The file may have changed between the check and the open: what pxlib read must be what was checked.
    if (PX_get_num_fields(m_doc) != fieldCount() || PX_get_recordsize(m_doc) != m_recordSize ||
        PX_get_num_records(m_doc) != m_recordCount)
        return fail(QStringLiteral("Nagłówek tabeli zmienił się podczas otwierania"));
    findMemoFile(path);
    return true;
}

void ParadoxAddressBook::findMemoFile(const QString &path)
{
    const bool hasMemo = std::any_of(m_fields.begin(), m_fields.end(), [](const Field &field) {
        return field.type == pxfMemoBLOb || field.type == pxfFmtMemoBLOb;
    });
    if (!hasMemo)
        return;
    // "klienci.mb" beside "klienci.db", in any case of letters.
    const QFileInfo table(path);
    const QString wanted = table.completeBaseName() + QStringLiteral(".mb");
    const QFileInfoList entries = table.absoluteDir().entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        auto file = std::make_unique<QFile>(entry.filePath());
        if (file->open(QIODevice::ReadOnly))
            m_memoFile = std::move(file);
        return;
    }
}

bool ParadoxAddressBook::checkLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Nie można otworzyć pliku %1").arg(path));
    Layout layout;
    layout.fileSize = file.size();
    if (layout.fileSize < kCommonHeaderEnd)
        return fail(QStringLiteral("Plik jest za krótki na tabelę Paradox (%1 B)").arg(layout.fileSize));
    if (layout.fileSize > kLargestTable)
        return fail(QStringLiteral("Plik jest za duży na książkę teleadresową (%1 B)").arg(layout.fileSize));

    const QByteArray common = file.read(kCommonHeaderEnd);
    if (common.size() != kCommonHeaderEnd)
        return fail(QStringLiteral("Nie można odczytać nagłówka tabeli"));
    const int fileType = u8(common, 0x04);
    if (fileType != pxfFileTypIndexDB && fileType != pxfFileTypNonIndexDB)
        return fail(QStringLiteral("Plik nie jest tabelą Paradox (typ %1)").arg(fileType));
    const int version = u8(common, 0x39);
    if (version < 3 || version > 12)
        return fail(QStringLiteral("Nieznana wersja tabeli Paradox (%1)").arg(version));
    const int blockKiB = u8(common, 0x05);
    if (blockKiB < 1 || blockKiB > 32)
        return fail(QStringLiteral("Nieprawidłowy rozmiar bloku tabeli (%1 KiB)").arg(blockKiB));
    layout.blockSize = blockKiB * 1024;
    layout.headerSize = u16(common, 0x02);
    layout.fileBlocks = u16(common, 0x0C);
    layout.firstBlock = u16(common, 0x0E);
    layout.recordCount = u32(common, 0x06);
    m_recordSize = u16(common, 0x00);
    const int fieldCount = u16(common, 0x21);
    if (fieldCount < 1 || fieldCount > 255)
        return fail(QStringLiteral("Nieprawidłowa liczba pól tabeli (%1)").arg(fieldCount));

    const bool dataHeader = version >= 5;
    const int fieldInfo = dataHeader ? kDataHeaderEnd : kCommonHeaderEnd;
    const int tableNameLength = version >= 12 ? 261 : 79;
    // Field types and sizes, the table name's pointer, the field names' pointers, the table name.
    const int tableName = fieldInfo + fieldCount * 2 + 4 + fieldCount * 4;
    const int fieldNames = tableName + tableNameLength;
    if (layout.headerSize < fieldNames + fieldCount || layout.headerSize > layout.fileSize)
        return fail(QStringLiteral("Nieprawidłowy rozmiar nagłówka tabeli (%1 B)").arg(layout.headerSize));
    file.seek(0);
    const QByteArray header = file.read(layout.headerSize);
    if (header.size() != layout.headerSize)
        return fail(QStringLiteral("Nie można odczytać nagłówka tabeli"));

    quint32 encryption = u32(header, 0x25);
    if (encryption == kEncryptionInDataHeader && dataHeader)
        encryption = u32(header, 0x5C);
    if (encryption != 0)
        return fail(QStringLiteral("Tabela jest zabezpieczona hasłem"));
    m_codePage = dataHeader ? u16(header, 0x6A) : 0;
    m_decoderName = decoderName(m_codePage);

    int offset = 0;
    for (int i = 0; i < fieldCount; ++i) {
        Field field;
        field.type = u8(header, fieldInfo + 2 * i);
        field.length = storedLength(field.type, u8(header, fieldInfo + 2 * i + 1));
        if (field.length < 0)
            return fail(QStringLiteral("Nieprawidłowe pole %1 tabeli (typ %2, rozmiar %3)")
                            .arg(i + 1)
                            .arg(field.type)
                            .arg(u8(header, fieldInfo + 2 * i + 1)));
        field.offset = offset;
        offset += field.length;
        m_fields.push_back(field);
    }
    if (offset != m_recordSize || m_recordSize > layout.blockSize - kBlockHeader)
        return fail(QStringLiteral("Nieprawidłowy rozmiar rekordu tabeli (%1 B)").arg(m_recordSize));
    // pxlib copies the table name as a C string.
    const qsizetype nameEnd = header.indexOf('\0', tableName);
    if (nameEnd < 0 || nameEnd >= fieldNames)
        return fail(QStringLiteral("Nieprawidłowa nazwa tabeli w nagłówku"));
    qsizetype at = fieldNames;
    for (Field &field : m_fields) {
        const qsizetype end = header.indexOf('\0', at);
        if (end < 0 || end - at > kLongestFieldName)
            return fail(QStringLiteral("Nieprawidłowa nazwa pola w nagłówku tabeli"));
        field.name = text(header.mid(at, end - at));
        at = end + 1;
    }
    return checkBlocks(file, layout);
}

bool ParadoxAddressBook::checkBlocks(QIODevice &file, const Layout &layout)
{
    if (layout.headerSize + qint64(layout.fileBlocks) * layout.blockSize > layout.fileSize)
        return fail(
            QStringLiteral("Plik tabeli jest niepełny: %1 bloków, %2 B").arg(layout.fileBlocks).arg(layout.fileSize));
    // The chain of data blocks pxlib follows: each block once, each holding
    // whole records, together as many as the header states.
    std::vector<bool> seen(size_t(layout.fileBlocks) + 1, false);
    const int largestData = layout.blockSize - kBlockHeader - m_recordSize;
    qint64 records = 0;
    int block = layout.firstBlock;
    for (int walked = 0; block != 0; ++walked) {
        if (walked == layout.fileBlocks || block > layout.fileBlocks || seen[size_t(block)])
            return fail(QStringLiteral("Uszkodzony łańcuch bloków tabeli (blok %1)").arg(block));
        seen[size_t(block)] = true;
        char head[kBlockHeader];
        if (!readAt(file, layout.headerSize + qint64(block - 1) * layout.blockSize, head, kBlockHeader))
            return fail(QStringLiteral("Nie można odczytać bloku %1 tabeli").arg(block));
        const int next = static_cast<unsigned char>(head[0]) | static_cast<unsigned char>(head[1]) << 8;
        const int data =
            qint16(quint16(static_cast<unsigned char>(head[4]) | static_cast<unsigned char>(head[5]) << 8));
        // An empty block (negative size) is refused too: pxlib would count records in it.
        if (data < 0 || data > largestData || data % m_recordSize != 0)
            return fail(QStringLiteral("Nieprawidłowy rozmiar danych w bloku %1 tabeli").arg(block));
        records += data / m_recordSize + 1;
        block = next;
    }
    if (records != layout.recordCount)
        return fail(QStringLiteral("Liczba rekordów w nagłówku (%1) nie zgadza się z blokami (%2)")
                        .arg(layout.recordCount)
                        .arg(records));
    m_recordCount = int(records);
    return true;
}

QString ParadoxAddressBook::text(const QByteArray &bytes) const
{
    if (m_decoderName.isEmpty())
        return Cp1250::decode(bytes);
    QStringDecoder decoder(m_decoderName.constData());
    return decoder.decode(bytes);
}

QString ParadoxAddressBook::value(const Field &field, char *record)
{
    char *data = record + field.offset;
    switch (field.type) {
    case pxfAlpha: return text(QByteArray(data, qsizetype(qstrnlen(data, size_t(field.length)))));
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb: return memo(field, data);
    case pxfShort: {
        short number = 0;
        return PX_get_data_short(m_doc, data, field.length, &number) > 0 ? QString::number(number) : QString();
    }
    case pxfLong:
    case pxfAutoInc: {
        long number = 0;
        return PX_get_data_long(m_doc, data, field.length, &number) > 0 ? QString::number(number) : QString();
    }
    case pxfNumber:
    case pxfCurrency: {
        double number = 0;
        return PX_get_data_double(m_doc, data, field.length, &number) > 0 ? QString::number(number, 'g', 15)
                                                                          : QString();
    }
    case pxfLogical: {
        char flag = 0;
        if (PX_get_data_byte(m_doc, data, field.length, &flag) <= 0)
            return {};
        return flag ? QStringLiteral("True") : QStringLiteral("False");
    }
    default: return {}; // dates, times, binary and graphic fields carry nothing for a contact
    }
}

QString ParadoxAddressBook::memo(const Field &field, const char *data)
{
    // The record holds the memo's first bytes (the leader), then its place in the
    // memo file (4 bytes, the lowest its slot), its length (4) and a modification number (2).
    const int leader = field.length - 10;
    const quint32 length = u32(data + leader + 4);
    if (length == 0)
        return {};
    QByteArray bytes;
    if (length <= quint32(leader)) {
        bytes = QByteArray(data, qsizetype(length));
    } else {
        const quint32 place = u32(data + leader);
        bytes = memoFromFile(place & 0xFFFFFF00U, int(place & 0xFFU), length);
        // Without its memo file (or with a damaged one) the memo's first bytes are what is left.
        if (bytes.isNull())
            bytes = QByteArray(data, leader);
    }
    bytes.truncate(qsizetype(qstrnlen(bytes.constData(), size_t(bytes.size()))));
    return text(bytes.left(kMemoLimit));
}

QByteArray ParadoxAddressBook::memoFromFile(quint32 place, int index, quint32 length)
{
    if (!m_memoFile || place == 0)
        return {};
    QFile &file = *m_memoFile;
    const qint64 size = file.size();
    char type = 0;
    if (!readAt(file, place, &type, 1))
        return {};
    qint64 start = 0;
    if (type == kSingleMemo) {
        char head[kSingleMemoHeader];
        if (index != 0xFF || !readAt(file, place, head, kSingleMemoHeader) || u32(head + 3) != length)
            return {};
        start = place + kSingleMemoHeader;
    } else if (type == kSharedMemos) {
        // A slot: the memo's start in 16-byte units from the block's start, its
        // length in 16-byte units rounded up, a modification number, the length's remainder.
        unsigned char slot[5];
        if (index >= kSlots || !readAt(file, place + kSlotTable + 5 * index, reinterpret_cast<char *>(slot), 5))
            return {};
        if (slot[1] == 0 || quint32((slot[1] - 1) * 16 + slot[4]) != length)
            return {};
        start = place + slot[0] * 16;
        if (slot[0] * 16 < kSlotTable + 5 * kSlots || start + length > place + kMemoBlock)
            return {};
    } else {
        return {};
    }
    if (start + qint64(length) > size)
        return {};
    const qint64 wanted = std::min<qint64>(length, kMemoLimit);
    QByteArray bytes(wanted, Qt::Uninitialized);
    if (!readAt(file, start, bytes.data(), wanted))
        return {};
    return bytes;
}

bool ParadoxAddressBook::readRecords(std::vector<QStringList> &records)
{
    records.clear();
    if (!m_doc)
        return false;
    struct Row
    {
        QStringList values;
        std::optional<double> number;
        QString key;
    };
    int order = -1;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(kOrderField, Qt::CaseInsensitive) == 0)
            order = int(i);
    std::vector<Row> rows;
    rows.reserve(size_t(m_recordCount));
    std::vector<char> record(static_cast<size_t>(m_recordSize));
    for (int number = 0; number < m_recordCount; ++number) {
        std::fill(record.begin(), record.end(), '\0');
        int deleted = 0;
        pxdatablockinfo_t where{};
        if (!PX_get_record2(m_doc, number, record.data(), &deleted, &where))
            return fail(QStringLiteral("Nie można odczytać rekordu %1: %2").arg(number + 1).arg(m_libraryError));
        Row row;
        for (const Field &field : m_fields)
            row.values.append(value(field, record.data()));
        if (order >= 0) {
            row.key = row.values[order];
            bool numeric = false;
            const double parsed = row.key.toDouble(&numeric);
            if (numeric && isNumeric(m_fields[size_t(order)].type))
                row.number = parsed;
        }
        rows.push_back(std::move(row));
    }
    // Numbers by value, text as text; empty keys first, as the index puts them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        if (a.number && b.number)
            return *a.number < *b.number;
        return a.key < b.key;
    });
    for (Row &row : rows)
        records.push_back(std::move(row.values));
    return true;
}
