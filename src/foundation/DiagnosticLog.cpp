#include "DiagnosticLog.h"
#include "LogInfo.h"

#include "Cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdarg>
#include <cstdio>

std::atomic<bool> DiagnosticLog::s_on = false;

DiagnosticLog &DiagnosticLog::instance()
{
    // The first call creates the log, and the calling thread becomes the log's own: queued lines
    // are delivered there and need its event loop.
    static DiagnosticLog log;
    return log;
}

void DiagnosticLog::setOn(bool on)
{
    if (s_on == on)
        return;
    s_on = on;
    emit switchesChanged();
}

void DiagnosticLog::setFileOn(bool on)
{
    if (m_fileOn == on)
        return;
    m_fileOn = on;
    emit switchesChanged();
}

void DiagnosticLog::setUdpOn(bool on)
{
    if (m_udpOn == on)
        return;
    m_udpOn = on;
    emit switchesChanged();
}

// Cuts a UTF-8 buffer at a character boundary so that a long message never ends
// in half a character.
static qsizetype utf8SafeLength(const char *buffer, qsizetype length)
{
    if (length == 0)
        return 0;
    // Steps back over continuation bytes (10xxxxxx) to the last character's lead byte, whose value
    // tells how many bytes it needs. If the text ends in E2 82, lead is length - 2 and three bytes
    // are needed, so both are dropped.
    qsizetype lead = length - 1;
    while (lead > 0 && (static_cast<unsigned char>(buffer[lead]) & 0xC0) == 0x80)
        --lead;
    const unsigned char byte = static_cast<unsigned char>(buffer[lead]);
    const qsizetype needed = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    return lead + needed > length ? lead : length;
}

void DiagnosticLog::addFormatted(const char *format, ...)
{
    char buffer[kMessageBufferSize];
    va_list args;
    va_start(args, format);
    // The result is the length the whole text needs, which can exceed the buffer; a negative one
    // means the formatting failed.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (written < 0)
        return;
    // A longer message is cut at the end of the buffer.
    const qsizetype length = qMin<qsizetype>(written, kMessageBufferSize - 1);
    addMessage(QString::fromUtf8(buffer, utf8SafeLength(buffer, length)));
}

void DiagnosticLog::addMessage(const QString &message)
{
    // Taken on the calling thread before any queueing, so a line logged just before midnight keeps
    // its time and goes into that day's file.
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    const QString text = formatLine(now.time(), message);
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, text, date = now.date()] { addLine(date, text); }, Qt::QueuedConnection);
        return;
    }
    addLine(now.date(), text);
}

void DiagnosticLog::addLine(const QDate &date, const QString &text)
{
    // Dropping the oldest line first keeps the list from ever exceeding kMaxLines.
    if (int(m_lines.size()) >= kMaxLines) {
        const int last = int(m_lines.size()) - 1;
        beginRemoveRows(QModelIndex(), last, last);
        m_lines.pop_back();
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, 0);
    m_lines.push_front(text);
    endInsertRows();

    if (m_fileOn)
        appendToDayFile(date, text);
}

QString DiagnosticLog::formatLine(const QTime &time, const QString &message)
{
    char prefix[32];
    // 42 ms past 09:05:07 gives "09:05:07.042" and two spaces.
    std::snprintf(prefix, sizeof prefix, "%8s.%03u  ", time.toString(QStringLiteral("HH:mm:ss")).toLatin1().constData(),
                  unsigned(time.msec()));
    return QString::fromLatin1(prefix) + message;
}

void DiagnosticLog::appendToDayFile(const QDate &date, const QString &line)
{
    // Opened, appended and closed for every line so the file is complete if the
    // program stops. A file that cannot be written loses the line silently.
    const QString folder = directory();
    QFile file(QDir(folder).filePath(dayFileName(date)));
    // The folder is made at the first line that needs it, not at every start.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) &&
        (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Append)))
        return;
    file.write(line.toUtf8());
    file.write("\r\n", 2);
}

QString DiagnosticLog::directory() const
{
    return m_directory.isEmpty() ? defaultDirectory() : m_directory;
}

QString DiagnosticLog::defaultDirectory()
{
    if (QString chosen = qEnvironmentVariable("OSTREL_LOG_DIR"); !chosen.isEmpty())
        return chosen;
    // The XDG state folder: started from the menu, the working folder is the
    // home folder, and beside the program nothing may be written.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/ostrel/logs");
}

void DiagnosticLog::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QString DiagnosticLog::dayFileName(const QDate &date)
{
    // The date is always written year-month-day with "_" between the parts, so
    // the name never holds a path separator whatever the locale's date format.
    QString name = QStringLiteral("Klient-") + date.toString(QStringLiteral("yyyy-MM-dd"));
    // Positions 11 and 14 hold the dashes: "Klient-" takes 0 to 6, the year 7 to 10, the month 12
    // and 13.
    name[11] = u'_';
    name[14] = u'_';
    return name + QStringLiteral(".log");
}

QString DiagnosticLog::saveFileName(const QTime &time)
{
    QString name = QStringLiteral("Klient-") + time.toString(QStringLiteral("HH:mm:ss"));
    // Windows file names cannot hold colons; 14:05:09 becomes "Klient-14_05_09.log".
    name[9] = u'_';
    name[12] = u'_';
    return name + QStringLiteral(".log");
}

int DiagnosticLog::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant DiagnosticLog::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_lines[size_t(index.row())];
    return {};
}

QString DiagnosticLog::line(int row) const
{
    return row >= 0 && row < int(m_lines.size()) ? m_lines[size_t(row)] : QString();
}

QStringList DiagnosticLog::lines() const
{
    return QStringList(m_lines.begin(), m_lines.end());
}

void DiagnosticLog::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

bool DiagnosticLog::saveTo(const QString &path) const
{
    QFile file(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &text : m_lines) {
        file.write(text.toUtf8());
        file.write("\r\n", 2);
    }
    return file.error() == QFileDevice::NoError;
}

QByteArray logdetail::wireTextToUtf8(const WireText &text)
{
    if (!text.data)
        return QByteArrayLiteral("(null)");
    // Each byte becomes at least one UTF-8 byte, so more could not fit a message buffer anyway.
    const qsizetype length = qMin<qsizetype>(text.length, DiagnosticLog::kMessageBufferSize);
    return Cp1250::decode(QByteArrayView(text.data, length)).toUtf8();
}
