// The recordings a user's folder may hold: any file name is read as a recording's
// name or refused, and any file content is opened for playback or refused with
// one of the file codes, then read and decoded to its end. Input: one byte with
// the name's length, the name, then the file's bytes.

#include "FuzzSupport.h"

#include "media/AudioErrors.h"
#include "media/AudioStorage.h"
#include "media/G711ALaw.h"
#include "media/RecordingFolder.h"
#include "media/WavHeader.h"

#include <QDir>
#include <QFile>

namespace {

void checkName(const QString &name)
{
    const std::optional<RecordingEntry> entry = RecordingFolder::entryOfName(name);
    FUZZ_CHECK(entry.has_value() ==
               (name.size() > 21 && name.at(8) == QLatin1Char('_') && name.at(15) == QLatin1Char('_')));
    if (!entry)
        return;
    FUZZ_CHECK(entry->date.size() == 20);
    FUZZ_CHECK(!entry->number.contains(QLatin1Char('_')) && !entry->number.contains(QLatin1Char('s')));
}

void checkFile(const QByteArray &content)
{
    static const QString path = QDir(fuzz::workDir()).filePath(QStringLiteral("recording.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return;
    file.close();
    AudioStorage storage;
    const int result = storage.openForReading(path);
    FUZZ_CHECK(result == AudioErrors::None || result == AudioErrors::UnknownFormat);
    FUZZ_CHECK((result == AudioErrors::None) == WavHeader::isPlayable(content.left(WavHeader::kSize)));
    if (result != AudioErrors::None)
        return;
    qint64 total = 0;
    std::uint8_t codes[1024];
    std::int16_t samples[1024];
    for (qint64 got = 0; (got = storage.read(codes, sizeof codes)) > 0;) {
        FUZZ_CHECK(got <= qint64(sizeof codes));
        G711ALaw::decode(codes, std::size_t(got), samples);
        total += got;
    }
    FUZZ_CHECK(total == content.size() - WavHeader::kSize);
    FUZZ_CHECK(storage.seekData(0) && storage.dataPosition() == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto nameLength = std::min<std::size_t>(data[0], size - 1);
    checkName(QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(nameLength)));
    checkFile(QByteArray(reinterpret_cast<const char *>(data + 1 + nameLength), qsizetype(size - 1 - nameLength)));
    return 0;
}
