// Call recording: A-law encoding of 16-bit sound (a mono stream, and the capture
// path's stereo frames of which one channel is kept), the scan of a storage
// folder of 10,000 recordings into the list with its total size, and the
// process's CPU use while a recording runs from the sound server's source
// (./run bench starts the test PulseAudio server when none is running).

#include "QtBenchmark.h"

#include "media/AudioErrors.h"
#include "media/AudioIO.h"
#include "media/G711ALaw.h"
#include "media/RecordingFolder.h"
#include "media/RecordingsModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <ctime>
#include <vector>

namespace {

std::vector<std::int16_t> speechLikeSamples(std::size_t count)
{
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::int16_t(12000 * std::sin(double(i) * 0.7) + 3000 * std::sin(double(i) * 0.05));
    return samples;
}

void encodeMono(benchmark::State &state)
{
    const std::vector<std::int16_t> samples = speechLikeSamples(1 << 20);
    std::vector<std::uint8_t> out(samples.size());
    for (auto _ : state) {
        G711ALaw::encode(samples.data(), samples.size(), 1, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * qint64(samples.size() * sizeof(std::int16_t)));
}

// Half a second of stereo frames, one channel kept: the work of one capture block.
void encodeCaptureBlock(benchmark::State &state)
{
    const std::vector<std::int16_t> frames = speechLikeSamples(2 * 4000);
    std::vector<std::uint8_t> out(4000);
    for (auto _ : state) {
        G711ALaw::encode(frames.data() + 1, 4000, 2, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * qint64(frames.size() * sizeof(std::int16_t)));
}

void scanFolder(benchmark::State &state)
{
    QTemporaryDir dir;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("2026%1_%2_tel%3_0_.wav")
                                 .arg(1201 + i % 28, 4, 10, QLatin1Char('0'))
                                 .arg(100000 + i, 6, 10, QLatin1Char('0'))
                                 .arg(100 + i % 900);
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(58 + i % 500, '\0')) < 0) {
            state.SkipWithError("cannot write the folder");
            return;
        }
    }
    RecordingsModel model;
    for (auto _ : state) {
        const RecordingFolder::Scan scan = RecordingFolder::scan(dir.path());
        model.setEntries(scan.entries);
        benchmark::DoNotOptimize(scan.totalKB);
    }
    state.counters["recordings"] = double(model.rowCount());
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Ten seconds of recording; the process's CPU time over that wall time.
void captureCpu(benchmark::State &state)
{
    QTemporaryDir dir;
    AudioIO audio;
    for (auto _ : state) {
        const QString file = dir.filePath(QStringLiteral("20261214_120000_tel101_0_.wav"));
        QFile::remove(file);
        const double cpuBefore = processCpuSeconds();
        const int error = audio.startRecording(0, file, 0);
        if (error != AudioErrors::None) {
            state.SkipWithError(qPrintable(QStringLiteral("recording failed: %1").arg(error)));
            break;
        }
        QEventLoop wait;
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        wait.exec();
        audio.stopRecording();
        const double cpu = processCpuSeconds() - cpuBefore;
        state.counters["cpu_percent_of_a_core"] = cpu / 10.0 * 100.0;
        state.counters["recorded_s"] = double(QFile(file).size() - 58) / 8000.0;
    }
}

} // namespace

BENCHMARK(encodeMono)->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeCaptureBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanFolder)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(captureCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
