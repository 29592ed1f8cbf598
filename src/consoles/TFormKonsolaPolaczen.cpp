/*
 * Builds a frameless dispatcher window and keeps it in step with the console controller. Signals
 * from the controller carry little or no data here: each one makes the window read the
 * controller's current state again and rebuild its call rows, counters or history table. The
 * history table waits for the first show, when the saved filters and sort order are loaded before
 * it is filled; until then history signals are ignored. User changes to the filters and the on-top
 * button go out to the settings. As there is no system frame, an event filter on the header, the
 * status label and the bottom strip does the moving and the height change.
 */
#include "TFormKonsolaPolaczen.h"

#include "CallHistoryItem.h"
#include "CallsHistoryTable.h"
#include "KonsolaPolaczenController.h"
#include "TFrameIncomingCallBig.h"
#include "TFrameIncomingCallMedium.h"
#include "TFrameIncomingCallSmall.h"

#include "foundation/ClientKeys.h"
#include "foundation/MessageBoxService.h"
#include "foundation/Settings.h"
#include "widgets/WindowShape.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kHeaderHeight = 103;
constexpr int kStripHeight = 12;
constexpr int kBarHeight = 26;
constexpr int kBottomHeight = 21;
constexpr int kSideWidth = 12;
constexpr int kRowsSideWidth = 19;
constexpr int kIconColumn = 25;
const QSize kCorner(35, 35);

// The widths of "Data", "Godzina", "Czas", "Numer Abonenta", "Nazwa abonenta" and of the window per step.
struct StepLayout
{
    int step;
    // Applied by position to the table columns from CallHistoryItem::Date onwards, so the order
    // here must match the order of those five columns.
    int columns[5];
    int windowWidth;
};
// Each window width is the five columns plus the icon column, the two side strips and 12 spare
// pixels. For Small: 592 + 25 + 24 + 12 = 653. Widening a column means widening the window by the
// same amount.
constexpr StepLayout kSteps[] = {{TFormKonsolaPolaczen::Small, {70, 60, 65, 125, 272}, 653},
                                 {TFormKonsolaPolaczen::Medium, {100, 80, 80, 150, 260}, 731},
                                 {TFormKonsolaPolaczen::Big, {110, 90, 90, 170, 320}, 841}};

const char *const kStripStyle = "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6f6552, stop:1 #4a4336);";
// The selectors name the object name given in buildHeader, so renaming that widget drops the
// gradient and the label colour.
const char *const kHeaderStyle = "#PanelTop { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #5a5142, "
                                 "stop:0.6 #867b62, stop:1 #4a4336); } #PanelTop QLabel { color: #f4efe1; }";

// The size is in pixels, so these labels keep their height whatever the screen's dpi; the history
// font is computed separately in applyFontSize.
QLabel *headerLabel(QWidget *parent, const QString &name, const QString &text, int pixels, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QToolButton *flatButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// A row of the class of the font step.
TFrameIncomingCallBase *newRow(int step, QWidget *parent)
{
    if (step == TFormKonsolaPolaczen::Big)
        return new TFrameIncomingCallBig(parent);
    if (step == TFormKonsolaPolaczen::Medium)
        return new TFrameIncomingCallMedium(parent);
    // Any step other than Big or Medium gets the small row, matching the fallback in fontStepOf.
    return new TFrameIncomingCallSmall(parent);
}

} // namespace

TFormKonsolaPolaczen::TFormKonsolaPolaczen(KonsolaPolaczenController &console, Settings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_console(console)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("FormKonsolaPolaczen"));
    setWindowTitle(tr("Dyspozytor"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The strips Panel2 and Panel4 enclose the active calls, and rebuildRows hides them together
    // with the panel, so an idle window goes straight from the header to the history bar.
    layout->addWidget(buildHeader());
    layout->addWidget(strip(QStringLiteral("Panel2"), kStripHeight));
    layout->addWidget(buildActivePanel());
    layout->addWidget(strip(QStringLiteral("Panel4"), kStripHeight));
    layout->addWidget(buildHistoryBar());
    // The only item with a stretch factor, so a change of window height goes to the history table
    // while the rest keep their fixed heights.
    layout->addWidget(buildHistoryPanel(), 1);
    layout->addWidget(buildBottom());
    // 653 pixels, the same width as the Small entry of kSteps.
    resize(645 + 8, 573);
    m_timerZegar = new QTimer(this);
    m_timerZegar->setObjectName(QStringLiteral("TimerZegar"));
    m_timerZegar->setInterval(1000);
    connect(m_timerZegar, &QTimer::timeout, this, &TFormKonsolaPolaczen::tickClock);
    m_timerZegar->start();
    // Called once directly so that the clock has text and the header controls have places before
    // the first second has passed. It needs the header already built.
    tickClock();
    wireConsole();
    // The signals report only later changes; this picks up calls that are already active and hides
    // the rows panel when there are none.
    rebuildRows();
}

TFormKonsolaPolaczen::~TFormKonsolaPolaczen() = default;

QWidget *TFormKonsolaPolaczen::buildHeader()
{
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("PanelTop"));
    m_header->setAttribute(Qt::WA_StyledBackground);
    m_header->setStyleSheet(QString::fromLatin1(kHeaderStyle));
    m_header->setFixedHeight(kHeaderHeight);
    // The header's labels do not take mouse presses, so Qt passes these up to the header and the
    // window can be dragged by its texts too.
    m_header->installEventFilter(this);
    buildCounter(m_header, false)->move(40, 26);
    buildCounter(m_header, true)->move(40, 56);
    m_clock = headerLabel(m_header, QStringLiteral("LabelZegar"), QString(), 31, true);
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A starting size only: placeHeaderControls sets the width and place again on each tick and
    // resize.
    m_clock->resize(80, 40);
    m_alwaysOnTopButton = flatButton(m_header, QStringLiteral("FlatSpeedButtonAlwaysOnTop"), QStringLiteral("▲"),
                                     tr("Zawsze na wierzchu"));
    m_alwaysOnTopButton->setCheckable(true);
    m_alwaysOnTopButton->move(8, 6);
    m_minimize =
        flatButton(m_header, QStringLiteral("FlatSpeedButtonMinimize"), QStringLiteral("_"), tr("Minimalizuj"));
    m_close = flatButton(m_header, QStringLiteral("FlatSpeedButtonClose"), QStringLiteral("×"), tr("Zamknij"));
    // Uses clicked, which only the user triggers. setAlwaysOnTop also sets the checked state, and
    // with toggled that would write the setting back. The handler only stores the value; the
    // window flag is changed in setAlwaysOnTop.
    connect(m_alwaysOnTopButton, &QToolButton::clicked, this,
            [this](bool on) { m_settings.set(Keys::KonsPolAOT, on); });
    connect(m_minimize, &QToolButton::clicked, this, &QWidget::showMinimized);
    // Only hides the window: the object, its clock and its signal connections live on, so rows and
    // history keep following the controller while it is out of sight.
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    return m_header;
}

// Makes one counter line, a caption, a number and a small reset button, and stores the number's
// label in the member that showCounters writes to. The answered flag picks the texts, the object
// names and the counter that the button resets.
QWidget *TFormKonsolaPolaczen::buildCounter(QWidget *header, bool answered)
{
    auto *box = new QWidget(header);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        headerLabel(box, QString(), answered ? tr("Połączenia odebrane:") : tr("Połączenia nieodebrane:"), 13, false));
    QLabel *counter = headerLabel(
        box, answered ? QStringLiteral("LabelAnswInCallCounter") : QStringLiteral("LabelUnanswInCallCounter"),
        QStringLiteral("0"), 19, true);
    counter->setMinimumWidth(40);
    row->addWidget(counter);
    QToolButton *reset = flatButton(
        box, answered ? QStringLiteral("FlatSpeedButtonResetAnsw") : QStringLiteral("FlatSpeedButtonResetUnansw"),
        QString(), tr("zresetować licznik?"));
    reset->setFixedSize(11, 11);
    reset->setStyleSheet(QStringLiteral("background: #c8bfa8; border: 1px solid #3b352b;"));
    row->addWidget(reset);
    (answered ? m_answeredCounter : m_missedCounter) = counter;
    connect(reset, &QToolButton::clicked, this, [this, answered] { resetCounter(answered); });
    // The header has no layout to size this box, so it must take its size from its own contents
    // before the caller moves it into place.
    box->adjustSize();
    return box;
}

// Makes a decorated bar of fixed height. With bottom set it also becomes the handle for changing
// the window's height. The parent given here is provisional: adding the strip to a layout moves it
// to that layout's widget.
QWidget *TFormKonsolaPolaczen::strip(const QString &name, int height, bool bottom)
{
    auto *strip = new QWidget(this);
    strip->setObjectName(name);
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QString::fromLatin1(kStripStyle));
    strip->setFixedHeight(height);
    if (bottom) {
        strip->setCursor(Qt::SizeVerCursor);
        strip->installEventFilter(this);
    }
    return strip;
}

QWidget *TFormKonsolaPolaczen::buildActivePanel()
{
    m_activePanel = new QWidget(this);
    m_activePanel->setObjectName(QStringLiteral("PanelActiveInCalls"));
    m_activePanel->setAttribute(Qt::WA_StyledBackground);
    m_activePanel->setStyleSheet(QStringLiteral("#PanelActiveInCalls { background: rgb(176, 194, 150); }"));
    auto *row = new QHBoxLayout(m_activePanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto side = [this](const QString &name) {
        QWidget *picture = strip(name, 0);
        // strip() fixed both the minimum and the maximum height at 0. Both limits are released
        // here so that the picture stretches with the rows; otherwise it would stay invisible.
        picture->setMinimumHeight(0);
        picture->setMaximumHeight(QWIDGETSIZE_MAX);
        picture->setFixedWidth(kRowsSideWidth);
        return picture;
    };
    row->addWidget(side(QStringLiteral("ImageActiveLeft")));
    // Has no layout: rebuildRows places the rows by hand and gives the panel their total height.
    m_rowsContainer = new QWidget(m_activePanel);
    m_rowsContainer->setObjectName(QStringLiteral("PanelActiveInCallsContainer"));
    row->addWidget(m_rowsContainer, 1);
    row->addWidget(side(QStringLiteral("ImageActiveRight")));
    return m_activePanel;
}

QWidget *TFormKonsolaPolaczen::buildHistoryBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel5"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#Panel5 { background: rgb(134, 123, 98); } #Panel5 QLabel, #Panel5 QCheckBox "
                                      "{ color: #f4efe1; }"));
    bar->setFixedHeight(kBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(kSideWidth, 0, kSideWidth, 0);
    QLabel *title = headerLabel(bar, QStringLiteral("LabelHistoria"), tr("Historia Połączeń:"), 13, true);
    row->addWidget(title);
    row->addStretch(1);
    // The setting's name serves as the box's object name and as its key in filterBox, which ties
    // each box to its setting without a separate table.
    const std::pair<QString, QString> boxes[] = {
        {tr("Przychodzące"), QString::fromLatin1(Keys::KonsPolShowPrzych.name)},
        {tr("Wychodzące"), QString::fromLatin1(Keys::KonsPolShowWych.name)},
        {tr("Odebrane"), QString::fromLatin1(Keys::KonsPolShowAnsw.name)},
        {tr("Nieodebrane"), QString::fromLatin1(Keys::KonsPolShowUnansw.name)}};
    for (const auto &[text, setting] : boxes) {
        auto *box = new QCheckBox(text, bar);
        box->setObjectName(setting);
        box->setFixedWidth(118);
        // Set before the signal is connected. A toggled signal at this point would reach
        // rebuildHistory, and the history table is built only after this bar. The stored values
        // are loaded in firstShow.
        box->setChecked(true);
        row->addWidget(box);
        m_filters.emplace_back(box, setting);
        // The name is captured through an initialiser because a structured binding cannot be
        // captured directly in C++17; the copy also outlives the loop's array.
        connect(box, &QCheckBox::toggled, this, [this, name = setting](bool on) { filterToggled(name, on); });
    }
    return bar;
}

QWidget *TFormKonsolaPolaczen::buildHistoryPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel6"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QWidget *left = strip(QStringLiteral("ImageHistoryLeft"), 0);
    QWidget *right = strip(QStringLiteral("ImageHistoryRight"), 0);
    m_history = new CallsHistoryTable(m_console, m_settings, panel);
    for (QWidget *side : {left, right}) {
        // Releases the zero height set by strip(), as for the sides of the active calls panel.
        side->setMinimumHeight(0);
        side->setMaximumHeight(QWIDGETSIZE_MAX);
        side->setFixedWidth(kSideWidth);
    }
    row->addWidget(left);
    row->addWidget(m_history, 1);
    row->addWidget(right);
    connect(m_history, &CallsHistoryTable::dialRequested, this, &TFormKonsolaPolaczen::dialRequested);
    connect(m_history, &CallsHistoryTable::addToBaseRequested, this, &TFormKonsolaPolaczen::addToBaseRequested);
    return panel;
}

QWidget *TFormKonsolaPolaczen::buildBottom()
{
    m_bottom = strip(QStringLiteral("Panel1"), kBottomHeight, true);
    auto *row = new QHBoxLayout(m_bottom);
    row->setContentsMargins(0, 0, 0, 0);
    m_status = headerLabel(m_bottom, QStringLiteral("LabelStatus"), tr("Dyspozytor"), 12, true);
    m_status->setStyleSheet(QStringLiteral("color: #f4efe1; background: transparent;"));
    m_status->setCursor(Qt::SizeAllCursor);
    // The label needs its own filter: it moves the window, while the strip around it changes the
    // height. Consuming the press here keeps it from passing up to the strip and starting a height
    // drag as well.
    m_status->installEventFilter(this);
    // Equal stretches on both sides centre the label at its natural width and leave the rest of
    // the strip free as the resize handle.
    row->addStretch(1);
    row->addWidget(m_status);
    row->addStretch(1);
    return m_bottom;
}

void TFormKonsolaPolaczen::wireConsole()
{
    connect(&m_console, &KonsolaPolaczenController::rowsChanged, this, &TFormKonsolaPolaczen::rebuildRows);
    connect(&m_console, &KonsolaPolaczenController::answeredCountChanged, this, &TFormKonsolaPolaczen::showCounters);
    connect(&m_console, &KonsolaPolaczenController::missedCountChanged, this, &TFormKonsolaPolaczen::showCounters);
    connect(&m_console, &KonsolaPolaczenController::historyAdded, this, &TFormKonsolaPolaczen::historyAdded);
    // Before the first show the filter boxes do not yet hold the stored values, so the change is
    // skipped; firstShow reads the whole history anyway.
    connect(&m_console, &KonsolaPolaczenController::historyChanged, this, [this] {
        if (m_shownOnce)
            rebuildHistory();
    });
}

// The match is exact and case-sensitive; an empty or unknown text gives Small. fontSizeText is the
// inverse for the three known steps.
int TFormKonsolaPolaczen::fontStepOf(const QString &stored)
{
    if (stored == QLatin1String("big"))
        return Big;
    if (stored == QLatin1String("medium"))
        return Medium;
    return Small;
}

QString TFormKonsolaPolaczen::fontSizeText(int step)
{
    return step == Big ? QStringLiteral("big") : step == Medium ? QStringLiteral("medium") : QStringLiteral("small");
}

// Sets the history font, the column widths and the window width for a step and keeps the current
// height. Call rows take the step from m_fontStep when rebuildRows creates them.
void TFormKonsolaPolaczen::applyFontSize(int step)
{
    m_fontStep = step;
    const qreal dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    QFont font = m_history->font();
    // Scales the point size against the dpi so that the text keeps about the same pixel height,
    // rounding to the nearest point. At 96 dpi the size is step + 8; at 144 dpi a sum of 10 gives
    // 6.67, plus 0.5 is 7.17, cut to 7.
    font.setPointSize(int(std::trunc((step + 8) * 96 / dpi + 0.5)));
    m_history->setFont(font);
    m_history->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    // The header's own font would widen the picture's column past its width.
    m_history->horizontalHeader()->setMinimumSectionSize(kIconColumn);
    m_history->setColumnWidth(CallHistoryItem::Icon, kIconColumn);
    for (const StepLayout &layout : kSteps) {
        // A step without an entry in kSteps changes the font but leaves the column and window
        // widths alone.
        if (layout.step != step)
            continue;
        for (int column = 0; column < 5; ++column)
            m_history->setColumnWidth(CallHistoryItem::Date + column, layout.columns[column]);
        resize(layout.windowWidth, height());
    }
    // Set here as well as in resizeEvent, since a hidden window gets its resize event only when it
    // is shown.
    setMask(WindowShape::rounded(size(), kCorner));
}

void TFormKonsolaPolaczen::setAlwaysOnTop(bool on)
{
    m_alwaysOnTop = on;
    m_alwaysOnTopButton->setChecked(on);
    // Stops when the flag already has the wanted value, which spares a visible window from being
    // hidden and shown again for nothing.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on)
        return;
    // Changing the flag hides the window; it comes back where it was.
    const bool shown = isVisible();
    const QRect place = geometry();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    setGeometry(place);
    if (shown)
        show();
}

void TFormKonsolaPolaczen::showConsole()
{
    // A minimised window still counts as visible in Qt, so it falls to the second branch and is
    // restored there; a hidden or already open window is raised and activated.
    if (!isVisible()) {
        show();
    } else if (isMinimized()) {
        showNormal();
        return;
    }
    raise();
    activateWindow();
}

// Discards all rows and builds new ones in the order of the controller's active calls, so no row
// has to be matched to its call. Rows stack from the top: three rows of height h sit at 0, h and
// 2h, and the panel becomes 3h high.
void TFormKonsolaPolaczen::rebuildRows()
{
    for (TFrameIncomingCallBase *row : m_rows) {
        // A row may be the sender of what asked for this rebuild: it goes once its event is over.
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    int top = 0;
    const CallsList &calls = m_console.activeCalls();
    for (int i = 0; i < calls.count(); ++i) {
        TFrameIncomingCallBase *row = newRow(m_fontStep, m_rowsContainer);
        row->setObjectName(QStringLiteral("FrameIncomingCall%1").arg(i));
        row->fill(*calls.item(i));
        row->move(0, top);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        row->show();
        top += row->height();
        connect(row, &TFrameIncomingCallBase::closeRequested, &m_console, &KonsolaPolaczenController::closeRow);
        m_rows.push_back(row);
    }
    const bool any = !m_rows.empty();
    m_activePanel->setFixedHeight(top);
    for (const QString &name :
         {QStringLiteral("Panel2"), QStringLiteral("PanelActiveInCalls"), QStringLiteral("Panel4")})
        panel(name)->setVisible(any);
}

// Searches the whole widget tree below the window and returns null for an unknown name.
QWidget *TFormKonsolaPolaczen::panel(const QString &name) const
{
    return findChild<QWidget *>(name);
}

QCheckBox *TFormKonsolaPolaczen::filterBox(const QString &settingName) const
{
    for (const auto &[box, setting] : m_filters)
        if (setting == settingName)
            return box;
    return nullptr;
}

// Reads the boxes, not the settings, so the view follows what the user sees. Each lookup is used
// without a null check: buildHistoryBar must create a box for all four keys.
CallsHistoryList::Filter TFormKonsolaPolaczen::currentFilter() const
{
    CallsHistoryList::Filter filter;
    filter.incoming = filterBox(QString::fromLatin1(Keys::KonsPolShowPrzych.name))->isChecked();
    filter.outgoing = filterBox(QString::fromLatin1(Keys::KonsPolShowWych.name))->isChecked();
    filter.answered = filterBox(QString::fromLatin1(Keys::KonsPolShowAnsw.name))->isChecked();
    filter.missed = filterBox(QString::fromLatin1(Keys::KonsPolShowUnansw.name))->isChecked();
    return filter;
}

void TFormKonsolaPolaczen::rebuildHistory()
{
    std::vector<CallPtr> calls;
    m_console.filterHistory(calls, currentFilter());
    m_history->showCalls(calls);
}

void TFormKonsolaPolaczen::historyAdded(quint64 callId)
{
    // Only a call the view shows makes it build again.
    const CallPtr call = m_console.history().find(callId);
    // The call may be gone from the history by the time it is looked up, so the pointer is tested
    // before the filter reads it.
    if (m_shownOnce && call && currentFilter().passes(*call))
        rebuildHistory();
}

// Finds the key whose name the box carries, stores the new value and rebuilds the table. The box
// already has its new state when toggled is emitted, so currentFilter sees the change.
void TFormKonsolaPolaczen::filterToggled(const QString &settingName, bool on)
{
    for (const BoolKey &key :
         {Keys::KonsPolShowPrzych, Keys::KonsPolShowWych, Keys::KonsPolShowAnsw, Keys::KonsPolShowUnansw})
        if (settingName == QLatin1String(key.name))
            m_settings.set(key, on);
    rebuildHistory();
}

void TFormKonsolaPolaczen::showCounters()
{
    m_answeredCounter->setText(QString::number(m_console.answeredCount()));
    m_missedCounter->setText(QString::number(m_console.missedCount()));
}

// Asks first, and any answer but Yes leaves the counter as it was.
void TFormKonsolaPolaczen::resetCounter(bool answered)
{
    const auto answer = MessageBoxService::ask(tr("Potwierdzenie"), tr("zresetować licznik?"),
                                               MessageBoxService::Icon::Question, MessageBoxService::Buttons::YesNo);
    if (answer != MessageBoxService::Answer::Yes)
        return;
    if (answered)
        m_console.resetAnsweredCount();
    else
        m_console.resetMissedCount();
    showCounters();
}

void TFormKonsolaPolaczen::tickClock()
{
    m_clock->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    // A new time can be wider than the last, for instance when the hour gains a digit, so the
    // clock is placed again after each text change.
    placeHeaderControls();
}

void TFormKonsolaPolaczen::firstShow()
{
    m_shownOnce = true;
    const BoolKey keys[] = {Keys::KonsPolShowPrzych, Keys::KonsPolShowWych, Keys::KonsPolShowAnsw,
                            Keys::KonsPolShowUnansw};
    for (const BoolKey &key : keys) {
        QCheckBox *box = filterBox(QString::fromLatin1(key.name));
        // Without the blocker each changed box would run filterToggled, writing the setting just
        // read and rebuilding the table while later boxes still hold their initial state.
        const QSignalBlocker quiet(box);
        box->setChecked(m_settings.get(key));
    }
    // The sort order is restored before the table is filled.
    m_history->restoreSort();
    rebuildHistory();
    showCounters();
}

void TFormKonsolaPolaczen::showEvent(QShowEvent *event)
{
    // Show events come again after each hide, so the flag limits loading to the first; later shows
    // keep the current boxes and sort order.
    if (!m_shownOnce)
        firstShow();
    QWidget::showEvent(event);
}

void TFormKonsolaPolaczen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeHeaderControls();
    // The mask is cut for one exact size; an old one would clip a window that has grown.
    setMask(WindowShape::rounded(size(), kCorner));
}

void TFormKonsolaPolaczen::placeHeaderControls()
{
    const int right = m_header->width();
    // The clock ends where the minimise button starts; a longer time grows to the left.
    const int clockWidth = qMax(80, m_clock->sizeHint().width());
    m_clock->resize(clockWidth, 40);
    // Offsets count from the right edge. With a header 653 wide and an 80-pixel clock, the clock
    // starts at 488 and ends at 568, where the minimise button begins; the close button is at 593.
    m_clock->move(right - 85 - clockWidth, 28);
    m_minimize->move(right - 85, 6);
    m_close->move(right - 60, 6);
}

// Returning true ends the handling of an event. What the drag helpers decline, such as button
// releases, goes on to the watched widget.
bool TFormKonsolaPolaczen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header || watched == m_status)
        return dragWindow(event) || QWidget::eventFilter(watched, event);
    if (watched == m_bottom)
        return dragHeight(event) || QWidget::eventFilter(watched, event);
    return QWidget::eventFilter(watched, event);
}

bool TFormKonsolaPolaczen::dragWindow(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_drag.press(*static_cast<QMouseEvent *>(event), *this);
        return true;
    }
    if (event->type() != QEvent::MouseMove)
        return false;
    // The area spans all screens of the virtual desktop, so the window can be dragged from one to
    // another. The huge rectangle stands in when no screen is known.
    const QRect area = screen() ? screen()->virtualGeometry() : QRect(-100000, -100000, 200000, 200000);
    // An empty target leaves the window in place, but the move event is consumed all the same.
    if (const auto to = m_drag.target(*static_cast<QMouseEvent *>(event), *this, area))
        move(*to);
    return true;
}

bool TFormKonsolaPolaczen::dragHeight(QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Screen coordinates are needed because the strip moves with the window's bottom edge,
        // which would shift positions measured within it during the drag.
        m_pressY = int(mouse->globalPosition().y());
        m_pressHeight = height();
        return true;
    }
    // A move event reports no button of its own, so the set of held buttons is tested instead.
    if (!(mouse->buttons() & Qt::LeftButton))
        return false;
    // Measured from the press rather than from the last move, so no error builds up. Pressed at y
    // 800 with height 573, a pointer at 850 asks for 623; a result below kMinimumHeight is raised
    // to it.
    const int wanted = qMax(kMinimumHeight, m_pressHeight + int(mouse->globalPosition().y()) - m_pressY);
    if (wanted != height()) {
        resize(width(), wanted);
        update();
    }
    return true;
}
