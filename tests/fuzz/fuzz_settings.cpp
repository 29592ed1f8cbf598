// The settings store, RegistryToolbox, reading a client key file whose bytes are
// the input (settings files are written by hand, see docs/settings.md): the
// values the program reads at start-up, every value and subkey the file lists,
// the list views' column layouts through ColumnLayout, and the stored password
// through the cipher. One input in eight is also the machine-defaults file and
// is first copied into the user's key, as for a new user.

#include "FuzzSupport.h"

#include "consoles/ConsoleStore.h"
#include "foundation/ColumnLayout.h"
#include "foundation/RegistryToolbox.h"
#include "link/PasswordCipher.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using Root = RegistryToolbox::Root;

const QStringList kIntegers = {
    QStringLiteral("WlacLogz"), QStringLiteral("WlaczLog"),         QStringLiteral("WlaczLogUDP"),
    QStringLiteral("JestOpis"), QStringLiteral("PotwWyl"),          QStringLiteral("language"),
    QStringLiteral("Skora"),    QStringLiteral("TrayHideTime"),     QStringLiteral("InstPosTop"),
    QStringLiteral("Dz1"),      QStringLiteral("TrayPagerPosLeft"),
};
const QStringList kTexts = {
    QStringLiteral("Serwer"),       QStringLiteral("port_tcp"),           QStringLiteral("LoginDB"),
    QStringLiteral("CipherKey"),    QStringLiteral("DefaultPhoneNumber"), QStringLiteral("OpisKlienta"),
    QStringLiteral("VendorDomain"), QStringLiteral("Sciezka1"),
};
const QStringList kListViews = {
    QStringLiteral("lvIncoming"),
    QStringLiteral("lvOutgoing"),
    QStringLiteral("lvKontakty"),
    QStringLiteral("lvUzytkownicy"),
};
constexpr int kColumns[] = {4, 4, 9, 5};
// Bounds the work on a file that lists thousands of values.
constexpr int kListedLimit = 64;

// The file's modification time moves on by a second for every input: QSettings
// keeps a parsed file while its size and time stay the same, and two inputs of
// one size can be written within the same millisecond.
QDateTime nextStamp()
{
    static qint64 seconds = 1'000'000'000;
    return QDateTime::fromSecsSinceEpoch(++seconds);
}

void writeKeyFile(Root root, const uint8_t *data, size_t size)
{
    const QString path = RegistryToolbox::filePath(RegistryToolbox::kClientKey, root);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size) ||
        !file.setFileTime(nextStamp(), QFileDevice::FileModificationTime)) {
        std::fprintf(stderr, "fuzz_settings: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

void checkColumnLayouts(RegistryToolbox &key)
{
    RegistryToolbox orders = key.openSubKey(QStringLiteral("GUI\\ListViewColumnOrder"));
    RegistryToolbox sorts = key.openSubKey(QStringLiteral("GUI\\ListViewSortType"));
    for (int i = 0; i < kListViews.size(); ++i) {
        const int columns = kColumns[i];
        const QString text = orders.rawValue(kListViews[i] + QStringLiteral("Order"));
        if (const auto order = ColumnLayout::parseOrder(text, columns)) {
            // A permutation of the columns, written back as it came apart.
            FUZZ_CHECK(order->size() == columns);
            QList<bool> seen(columns, false);
            for (int column : *order) {
                FUZZ_CHECK(column >= 0 && column < columns && !seen[column]);
                seen[column] = true;
            }
            FUZZ_CHECK(ColumnLayout::parseOrder(ColumnLayout::formatOrder(*order), columns) == order);
        }
        bool ok = false;
        const int value = sorts.rawValue(kListViews[i] + QStringLiteral("SortType")).trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (const auto sort = ColumnLayout::parseSort(value, columns)) {
            FUZZ_CHECK(sort->column >= 0 && sort->column < columns && (sort->direction == 0 || sort->direction == 1));
            FUZZ_CHECK(ColumnLayout::formatSort(*sort) == value);
        } else {
            FUZZ_CHECK(value < 0 || value >= 2 * columns);
        }
    }
}

void readListed(const RegistryToolbox &key, int depth)
{
    const QStringList names = key.valueNames();
    for (int i = 0; i < names.size() && i < kListedLimit; ++i) {
        // A line starting with "=" is listed with an empty name, which names
        // the key itself rather than a value.
        if (!names[i].isEmpty())
            FUZZ_CHECK(key.hasValue(names[i]));
        key.rawValue(names[i]);
    }
    if (depth == 0)
        return;
    const QStringList subKeys = key.subKeyNames();
    for (int i = 0; i < subKeys.size() && i < kListedLimit; ++i)
        readListed(key.openSubKey(subKeys[i]), depth - 1);
}

} // namespace

// The settings files are scratch: QSaveFile flushes every write to disk, which
// would make the target wait on the disk instead of running the reader.
extern "C" int fsync(int)
{
    return 0;
}
extern "C" int fdatasync(int)
{
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    for (Root root : {Root::CurrentUser, Root::LocalMachine})
        QDir().mkpath(QFileInfo(RegistryToolbox::filePath(RegistryToolbox::kClientKey, root)).path());
    return 0;
}

// The operator console's groups as the file holds them: at most 16 groups of at
// most 64 tiles, named, with grids within reach and every tile on a cell of it.
void checkConsoleBoard(RegistryToolbox &key)
{
    const ConsoleStore store(key);
    const ConsoleGroupsVector groups = store.readGroups();
    FUZZ_CHECK(groups.size() <= 16);
    for (const ConsoleGroup &group : groups) {
        FUZZ_CHECK(!group.name.isEmpty() && group.phones.size() <= size_t(ConsoleGroup::kMaxPhones));
        FUZZ_CHECK(group.width >= ConsoleGroup::kCellWidth && group.width <= 150 * 64);
        FUZZ_CHECK(group.height >= ConsoleGroup::kCellHeight && group.height <= 50 * 64);
        for (const ConsolePhone &phone : group.phones) {
            FUZZ_CHECK(!phone.number.isEmpty() && phone.TX >= 0 && phone.TY >= 0);
            FUZZ_CHECK(phone.TX % ConsoleGroup::kCellWidth == 0 && phone.TY % ConsoleGroup::kCellHeight == 0);
        }
    }
    const int current = store.readCurrent(int(groups.size()));
    FUZZ_CHECK(groups.empty() ? current == -1 : current >= 0 && current < int(groups.size()));
    if (const auto place = store.readPlace())
        FUZZ_CHECK(place->groupsWidth >= 0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeKeyFile(Root::CurrentUser, data, size);
    if (size % 8 == 0) {
        writeKeyFile(Root::LocalMachine, data, size);
        RegistryToolbox::copyMachineDefaults();
    }

    RegistryToolbox key;
    FUZZ_CHECK(key.keyExists());
    if (!key.isUsable())
        FUZZ_CHECK(!key.errorText().isEmpty());

    // A value that is missing or not an integer reads as the default, which is
    // written back and then reads as it is; likewise an empty or missing text.
    // Each write-back rewrites the file (a lock file, a new file, a rename), so
    // only one input in four writes, one value of each kind. A file the store
    // refused to read is never written.
    if (size % 4 == 1 && key.isUsable()) {
        const QString integerName = kIntegers[qsizetype(size / 4 % size_t(kIntegers.size()))];
        const int integer = key.readInteger(integerName, 17);
        bool ok = false;
        FUZZ_CHECK(key.rawValue(integerName).trimmed().toInt(&ok) == integer && ok);
        const QString textName = kTexts[qsizetype(size / 3 % size_t(kTexts.size()))];
        const QString text = key.readString(textName, QStringLiteral("domyślna"));
        FUZZ_CHECK(!text.isEmpty() && key.rawValue(textName) == text);
    }
    const QStringList listed = key.valueNames();
    for (const QStringList *names : {&kIntegers, &kTexts})
        for (const QString &name : *names)
            FUZZ_CHECK(key.hasValue(name) == listed.contains(name));

    // The stored password: anything but 64 upper-case hexadecimal digits is none.
    QString cipherKey = key.rawValue(QStringLiteral("CipherKey"));
    if (cipherKey.isEmpty())
        cipherKey = QString::fromLatin1(PasswordCipher::kDefaultKey);
    const QString stored = key.rawValue(QStringLiteral("PassDB"));
    const QString password = PasswordCipher::decipher(stored, cipherKey.toLatin1());
    FUZZ_CHECK(password.size() <= 32 && (fuzz::isCipherText(stored) || password.isEmpty()));

    readListed(key, 2);
    checkColumnLayouts(key);
    checkConsoleBoard(key);
    RegistryToolbox recording = key.openSubKey(QStringLiteral("Recording"));
    recording.rawValue(QStringLiteral("RecMode"));
    RegistryToolbox machine(RegistryToolbox::kClientKey, Root::LocalMachine);
    machine.rawValue(QStringLiteral("Serwer"));
    return 0;
}
