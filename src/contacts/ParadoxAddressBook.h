#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <vector>

class QFile;
class QIODevice;
struct px_doc;

// The address book of the client's previous generation: a Paradox table read
// through pxlib. pxlib trusts the sizes and counts a file states, so every one of
// them (header, field list, block chain) is checked against the file first: a
// damaged or hostile table ends in error(), never in a read outside the file or
// a buffer, nor in an endless walk. Memos longer than a record holds are read
// here from the memo file: pxlib's reader of that file overruns its own stack
// buffer on opening (pxlib 0.6.8).
class ParadoxAddressBook
{
public:
    // The longest memo text taken, in bytes.
    static constexpr int kMemoLimit = 1023;
    // The field the records are ordered by.
    static inline const QString kOrderField = QStringLiteral("numer");

    ParadoxAddressBook() = default;
    ~ParadoxAddressBook();
    ParadoxAddressBook(const ParadoxAddressBook &) = delete;
    ParadoxAddressBook &operator=(const ParadoxAddressBook &) = delete;

    // Opens the table ("<name>.db"; its memo file "<name>.mb" beside it is used when
    // present). False with error() set when the file is missing or not a sound table.
    bool open(const QString &path);
    void close();

    int fieldCount() const { return int(m_fields.size()); }
    QStringList fieldNames() const;
    // The table's code page as its header states it (0: not stated).
    int codePage() const { return m_codePage; }
    QString error() const { return m_error; }

    // Every record's values by field position, ordered by the field "numer" when
    // the table has one (else in file order). Graphic and other binary fields give
    // empty values, memos at most kMemoLimit bytes.
    bool readRecords(std::vector<QStringList> &records);

private:
    struct Field
    {
        QString name;
        int type = 0;
        int length = 0;
        int offset = 0;
    };

    // What the header states about the data blocks.
    struct Layout
    {
        qint64 fileSize = 0;
        int headerSize = 0;
        int blockSize = 0;
        int fileBlocks = 0;
        int firstBlock = 0;
        qint64 recordCount = 0;
    };

    bool fail(const QString &reason);
    bool checkLayout(const QString &path);
    bool checkBlocks(QIODevice &file, const Layout &layout);
    void findMemoFile(const QString &path);
    QString text(const QByteArray &bytes) const;
    QString value(const Field &field, char *record);
    QString memo(const Field &field, const char *data);
    QByteArray memoFromFile(quint32 place, int index, quint32 length);
    static void onError(px_doc *doc, int level, const char *message, void *self);

    px_doc *m_doc = nullptr;
    std::FILE *m_file = nullptr;
    std::vector<Field> m_fields;
    int m_recordSize = 0;
    int m_recordCount = 0;
    int m_codePage = 0;
    QByteArray m_decoderName;
    std::unique_ptr<QFile> m_memoFile;
    QString m_error;
    QString m_libraryError;
};
