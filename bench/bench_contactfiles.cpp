// The own base's contact files with 100,000 contacts: the export (the own list's
// rows written as the file's bytes and saved), and the import of that file into
// an empty own base on an embedded database, from the start of the job to its
// completion (read, cleaned, inserted with a savepoint per row, committed, and
// added to the base in memory). isql-fb inserting the same rows in one
// transaction runs beside the import for the ratio.

#include "contacts/ContactBases.h"
#include "contacts/ContactFileReader.h"
#include "contacts/ContactFileWriter.h"
#include "contacts/ContactImport.h"
#include "contacts/ContactListModel.h"
#include "db/DbReconnectGate.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchDatabase.h"
#include "QtBenchmark.h"

namespace {

// Both benchmarks depend on this count: it sizes the exported list and the isql script, and the
// import must report exactly this many inserted rows or the run is marked as an error.
constexpr int kContacts = 100000;

QTemporaryDir *g_dir = nullptr;
QString g_database;
// Filled by whichever benchmark needs it first and then reused, so the import reads the same bytes
// that the export wrote.
QByteArray g_file;
// Taken and advanced by every import and every isql run, so no two runs share an owner. The first
// pass imports as 100 and inserts through isql as 101, the second uses 102 and 103.
int g_nextOwner = 100;

// Depends on `i` alone, so the exported file and the isql script carry the same contacts. For i =
// 997 the group is 1 + 47 = 48, the company number wraps to 0, and zero padding gives the phone
// 0220000997 and the mobile 600000997.
S_CONTACT contactNumber(int i)
{
    S_CONTACT c;
    c.id = QString::number(i + 1);
    c.groupId = 1 + i % 50;
    c.company = QStringLiteral("Przedsiębiorstwo Łódzkie %1").arg(i % 997);
    c.jobPosition = QStringLiteral("Kierownik działu");
    c.name = QStringLiteral("Źdźbło-%1").arg(i);
    c.firstName = QStringLiteral("Łucja");
    c.phone = QStringLiteral("022%1").arg(i, 7, 10, QLatin1Char('0'));
    // Punctuated on purpose of the comparison: the isql script writes this number as bare digits,
    // 48227654321.
    c.home = QStringLiteral("+48 (22) 765-43-21");
    c.mobile = QStringLiteral("600%1").arg(i, 6, 10, QLatin1Char('0'));
    c.mail = QStringLiteral("kontakt%1@example.pl").arg(i);
    c.www = QStringLiteral("www.example.pl");
    c.address = QStringLiteral("ul. Świętokrzyska %1").arg(i % 200);
    c.city = QStringLiteral("Kraków");
    c.postcode = QStringLiteral("30-001");
    return c;
}

// Built on the first call and kept until the process ends, so the cost of filling it falls outside
// the timed loops. Groups 1 to 50 cover every group id that contactNumber gives.
ContactBase &sourceBase()
{
    static ContactBase *base = [] {
        auto *own = new ContactBase(QStringLiteral("1"));
        for (int group = 1; group <= 50; ++group)
            own->addGroup(group, QStringLiteral("Grupa %1").arg(group));
        for (int i = 0; i < kContacts; ++i)
            own->append(contactNumber(i));
        return own;
    }();
    return *base;
}

void BM_Export(benchmark::State &state)
{
    ContactListModel list(sourceBase(), true);
    const QStringList fields = ContactFileWriter::fieldsOf(list);
    const QString path = g_dir->filePath(QStringLiteral("export.csv"));
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        g_file = ContactFileWriter::write(list, fields, u';');
        file.write(g_file);
        // QSaveFile writes to a temporary file and puts it in place only on commit, so the
        // measured time includes that replacement.
        file.commit();
    }
    state.counters["rows"] = double(list.rowCount());
    state.counters["MB"] = double(g_file.size()) / 1e6;
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(5);

// One import into the own base of a new owner; its milliseconds.
double importOnce(int &inserted, int &failed)
{
    const DatabaseAddress database = DatabaseAddress::embedded(g_database);
    ContactBases bases;
    bases.setDatabase(database);
    bases.setOwner(QString::number(g_nextOwner++));
    ContactImport import(bases);
    import.setDatabase(database);
    QEventLoop loop;
    QObject::connect(&import, &ContactImport::finished, &loop, [&](int in, int out) {
        inserted = in;
        failed = out;
        loop.quit();
    });
    // Started after the bases and the job object are set up; decoding the file and reading its
    // header count towards the import.
    QElapsedTimer timer;
    timer.start();
    const QString text = ContactFileReader::decode(g_file);
    const ContactFileReader::Header header = ContactFileReader::readHeader(text, u';');
    ContactImport::Job job;
    job.body = text.mid(header.bodyStart);
    job.columnCount = int(header.names.size());
    // The field of each column is stored at that column's index, so the header's order decides how
    // the body's values are read.
    for (int column = 0; column < header.names.size(); ++column)
        job.fields[size_t(column)] = ContactFileFormat::fieldOf(header.names[column]);
    if (!import.start(job))
        return -1;
    loop.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

QByteArray isqlScript(int owner)
{
    QByteArray script = "SET AUTODDL OFF;\nSET STATS ON;\n";
    // Room for about 419 bytes a row, which spares repeated reallocation while the script grows.
    script.reserve(40 * 1024 * 1024);
    for (int i = 0; i < kContacts; ++i) {
        const S_CONTACT c = contactNumber(i);
        // The first arg call fills %1 to %9 in one pass, the next %10 to %12, the last the owner.
        // The values go in unescaped, which works because contactNumber produces no apostrophes.
        script +=
            QStringLiteral("INSERT INTO ContactPriv (NAME, JOBPOSITION, FIRSTNAME, MOBILE, PHONE, HOME, MAIL, "
                           "WWW, COMPANY, ADDRESS, CITY, POSTCODE, NOTE, CTIusers_nuserid, nGroupId) VALUES "
                           "('%1', '%2', '%3', '%4', '%5', '%6', '%7', '%8', '%9', '%10', '%11', '%12', '', %13, 0);\n")
                .arg(c.name, c.jobPosition, c.firstName, c.mobile, c.phone, QStringLiteral("48227654321"), c.mail,
                     c.www, c.company)
                .arg(c.address, c.city, c.postcode)
                .arg(owner)
                .toUtf8();
    }
    script += "COMMIT;\n";
    return script;
}

double isqlOnce()
{
    // Built before the timer starts, so only isql's start, connection and work are measured.
    const QByteArray script = isqlScript(g_nextOwner++);
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    isql.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), g_database});
    isql.waitForStarted();
    isql.write(script);
    // The end of input is what makes isql exit; without it the unlimited wait below would not
    // return.
    isql.closeWriteChannel();
    isql.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_ImportAgainstIsql(benchmark::State &state)
{
    // Needed when the export benchmark was filtered out of the run.
    if (g_file.isEmpty()) {
        ContactListModel list(sourceBase(), true);
        g_file = ContactFileWriter::write(list, ContactFileWriter::fieldsOf(list), u';');
    }
    double importTotal = 0;
    double isqlTotal = 0;
    int inserted = 0;
    int failed = 0;
    for (auto _ : state) {
        importTotal += importOnce(inserted, failed);
        isqlTotal += isqlOnce();
    }
    const double n = double(state.iterations());
    state.counters["inserted"] = inserted;
    state.counters["failed"] = failed;
    state.counters["import_ms"] = importTotal / n;
    state.counters["isql_ms"] = isqlTotal / n;
    // Below 1 the import was the faster of the two.
    state.counters["ratio_import_to_isql"] = importTotal / isqlTotal;
    if (inserted != kContacts)
        state.SkipWithError("not every row was imported");
}
// Wall-clock time is used because isql works in a process of its own, whose CPU time is not
// counted here. The reported time covers both runs and the building of the script, so the counters
// hold the separate figures.
BENCHMARK(BM_ImportAgainstIsql)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const int result = runQtBenchmarks(argc, argv, [] {
        DbReconnectGate::instance();
        g_dir = new QTemporaryDir;
        g_database = g_dir->filePath(QStringLiteral("contactfiles.fdb"));
        if (BenchDatabase::create(g_database, QStringLiteral("empty")))
            return true;
        std::fprintf(stderr, "bench_contactfiles: could not create the database\n");
        return false;
    });
    // Removes the directory with the database and the exported file, also when preparation failed.
    delete g_dir;
    return result;
}
