// The operator console: the whole board of 1,000 tiles in one group drawn
// offscreen; a burst of 10,000 telephone-state events within one second into
// the shown window, with the paints it costs; and the model alone taking state
// events on 16 groups of 64 tiles, with no window and with a hidden one.

#include "consoles/ConsoleController.h"
#include "consoles/ConsoleGrid.h"
#include "consoles/ConsoleStore.h"
#include "consoles/TFormConsole.h"
#include "core/Klient.h"
#include "foundation/DiagnosticLog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

#include "QtBenchmark.h"

namespace {

constexpr int kBoardTiles = 1000;
constexpr int kBoardColumns = 25;
constexpr int kBurstEvents = 10000;
constexpr int kBurstMilliseconds = 1000;
constexpr int kModelGroups = 16;
constexpr int kGroupTiles = 64;

// A client, the model and its window, on settings of their own.
struct Console
{
    std::unique_ptr<QTemporaryDir> settings = std::make_unique<QTemporaryDir>();
    std::unique_ptr<Klient> klient;
    std::unique_ptr<ConsoleController> controller;
    std::unique_ptr<TFormConsole> window;

    // `groups` stored before the model reads them.
    explicit Console(const ConsoleGroupsVector &groups = {})
    {
        qputenv("OSTREL_SETTINGS_DIR", settings->path().toLocal8Bit());
        klient = std::make_unique<Klient>();
        if (!groups.empty())
            ConsoleStore(klient->registry()).saveAll(groups);
        controller = std::make_unique<ConsoleController>(
            ConsoleController::Parts{klient->registry(), klient->usersDirectory(), klient->usersModel(),
                                     klient->ownPhones(), klient->callControl(), klient->calls()});
    }

    void attachWindow()
    {
        window =
            std::make_unique<TFormConsole>(*controller, klient->usersDirectory(), ConsoleController::tileColour(0));
        controller->attach(window.get());
    }
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Telephone `number` in cell `cell` of a grid `columns` wide.
ConsolePhone phoneAt(int number, int cell, int columns)
{
    ConsolePhone phone;
    phone.number = QString::number(10000 + number);
    phone.name = QStringLiteral("Kowalski %1").arg(number);
    phone.status = number % 3 ? QString() : QStringLiteral("W biurze do 16:00, potem telefon komórkowy");
    phone.online = number % 2;
    phone.TX = (cell % columns) * ConsoleGroup::kCellWidth;
    phone.TY = (cell / columns) * ConsoleGroup::kCellHeight;
    return phone;
}

ConsoleGroup makeGroup(const QString &name, int tiles, int columns, int firstNumber = 0)
{
    ConsoleGroup made;
    made.name = name;
    made.width = columns * ConsoleGroup::kCellWidth;
    made.height = ((tiles + columns - 1) / columns) * ConsoleGroup::kCellHeight;
    for (int i = 0; i < tiles; ++i)
        made.phones.push_back(phoneAt(firstNumber + i, i, columns));
    return made;
}

void settle(int milliseconds)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// (a) The board of 1,000 tiles in one group, a third of them busy, drawn whole.
void BM_RenderBoard(benchmark::State &state)
{
    Console console;
    console.attachWindow();
    ConsoleGroup board = makeGroup(QStringLiteral("Wszyscy"), kBoardTiles, kBoardColumns);
    console.window->showWindow(false);
    console.window->showGroups({board}, 0);
    for (int i = 0; i < kBoardTiles; ++i)
        board.phones[size_t(i)].state = std::uint8_t(i % 3);
    console.window->updateStates(board.phones);
    ConsoleGrid *grid = console.window->grid();
    QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
    // Arg 1: every tile freshly made (a group just shown), so each tile's face is
    // drawn; arg 0: the board drawn again (an expose, a blink, a move).
    const bool fresh = state.range(0) == 1;
    grid->render(&image);
    for (auto _ : state) {
        if (fresh) {
            console.window->showGroups({board}, 0);
            console.window->updateStates(board.phones);
        }
        QElapsedTimer clock;
        clock.start();
        grid->render(&image);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["tiles"] = double(grid->tiles().size());
    state.counters["board_px"] = double(grid->width()) * grid->height();
    if (int(grid->tiles().size()) != kBoardTiles)
        state.SkipWithError("the board does not hold every tile");
}
BENCHMARK(BM_RenderBoard)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// (b) 10,000 state events spread over one second into the model of a shown
// window with 64 tiles; the paints they cause follow the event loop's turns.
void BM_StateBurstIntoWindow(benchmark::State &state)
{
    Console console;
    console.attachWindow();
    console.controller->SavePosition(0, 0, 8 * ConsoleGroup::kCellWidth, 8 * ConsoleGroup::kCellHeight, 150, true);
    console.controller->ShowConsole(true);
    for (int i = 0; i < kGroupTiles; ++i)
        console.controller->AddNumber(QString::number(10000 + i));
    settle(200);
    ConsoleGrid *grid = console.window->grid();
    PaintCounter counter(grid);
    int sent = 0;
    double seconds = 0;
    for (auto _ : state) {
        counter.paints = 0;
        sent = 0;
        QElapsedTimer clock;
        clock.start();
        QTimer feeder;
        feeder.setTimerType(Qt::PreciseTimer);
        feeder.setInterval(1);
        QObject::connect(&feeder, &QTimer::timeout, [&] {
            // As many events as are due by now, so that the burst fills one second.
            const qint64 due = qMin<qint64>(kBurstEvents, clock.elapsed() * kBurstEvents / kBurstMilliseconds + 10);
            for (; sent < due; ++sent)
                console.controller->SetPhoneState(QString::number(10000 + sent % kGroupTiles), sent % 3);
            if (sent >= kBurstEvents)
                feeder.stop();
        });
        feeder.start();
        while (feeder.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle(50);
        seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
    }
    state.counters["events"] = sent;
    state.counters["paints"] = counter.paints;
    state.counters["events_per_paint"] = counter.paints ? double(sent) / counter.paints : 0.0;
    state.counters["burst_s"] = seconds;
    if (int(grid->tiles().size()) != kGroupTiles || counter.paints == 0)
        state.SkipWithError("the tiles were not all shown or never repainted");
}
BENCHMARK(BM_StateBurstIntoWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// (c) The model alone: 16 groups of 64 tiles, state events cycling over all
// their numbers, with no window (0) and with a hidden one (1).
void BM_ModelStateEvents(benchmark::State &state)
{
    ConsoleGroupsVector groups;
    for (int g = 0; g < kModelGroups; ++g)
        groups.push_back(makeGroup(QStringLiteral("Grupa %1").arg(g + 1), kGroupTiles, 8, g * kGroupTiles));
    Console console(groups);
    if (state.range(0))
        console.attachWindow();
    if (int(console.controller->groups().size()) != kModelGroups)
        state.SkipWithError("the groups did not load");
    QStringList numbers;
    for (int i = 0; i < kModelGroups * kGroupTiles; ++i)
        numbers << QString::number(10000 + i);
    const qsizetype count = numbers.size();
    qsizetype next = 0;
    int phase = 0;
    for (auto _ : state) {
        console.controller->SetPhoneState(numbers.at(next), phase);
        if (++next == count) {
            next = 0;
            phase = (phase + 1) % 3;
        }
    }
    state.SetLabel(state.range(0) ? "hidden window" : "no window");
    state.SetItemsProcessed(state.iterations());
    state.counters["events_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ModelStateEvents)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char **argv)
{
    return runQtWidgetBenchmarks(argc, argv, [] {
        DiagnosticLog::instance().setOn(false);
        return true;
    });
}
