#pragma once

#include "CallsHistoryList.h"

#include "widgets/WindowDrag.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CallsHistoryTable;
class KonsolaPolaczenController;
class QCheckBox;
class QLabel;
class QTimer;
class QToolButton;
class Settings;
class TFrameIncomingCallBase;

// The connection console's window ("Dyspozytor"): borderless with rounded corners,
// its own task-bar button, moved by dragging its header (or the status label) and
// made taller or shorter by its bottom strip. The header holds the clock and the
// missed and answered counters (each reset after a question); below it one row
// per active incoming call, then the history with its four filters. Three font
// sizes: steps 0 ("small"), 4 ("medium") and 6 ("big").
class TFormKonsolaPolaczen : public QWidget
{
    Q_OBJECT
public:
    enum FontStep { Small = 0, Medium = 4, Big = 6 };
    static constexpr int kMinimumWidth = 653;
    static constexpr int kMinimumHeight = 550;

    TFormKonsolaPolaczen(KonsolaPolaczenController &console, Settings &settings, QWidget *parent = nullptr);
    ~TFormKonsolaPolaczen() override;

    // The stored text of the font size as its step ("big" 6, "medium" 4, anything else 0) and back.
    static int fontStepOf(const QString &stored);
    static QString fontSizeText(int step);
    // The history's font, its columns and the window's width; rows built later take the step's size.
    void applyFontSize(int step);
    int fontStep() const { return m_fontStep; }
    // Topmost or not, without moving the window; the header's toggle follows.
    void setAlwaysOnTop(bool on);
    bool alwaysOnTop() const { return m_alwaysOnTop; }
    // Shows a hidden window, restores a minimised one, or brings it to the front.
    void showConsole();
    void rebuildRows();
    void rebuildHistory();
    // The counters' question; Yes resets the counter.
    void resetCounter(bool answered);

    CallsHistoryTable *historyList() const { return m_history; }
    QCheckBox *filterBox(const QString &settingName) const;
    const std::vector<TFrameIncomingCallBase *> &rows() const { return m_rows; }
    QLabel *answeredCounter() const { return m_answeredCounter; }
    QLabel *missedCounter() const { return m_missedCounter; }
    QLabel *clock() const { return m_clock; }
    QToolButton *alwaysOnTopButton() const { return m_alwaysOnTopButton; }
    QWidget *panel(const QString &name) const;

signals:
    void dialRequested(const QString &number);
    void addToBaseRequested(const QString &number, bool central);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildCounter(QWidget *header, bool answered);
    QWidget *strip(const QString &name, int height, bool bottom = false);
    QWidget *buildActivePanel();
    QWidget *buildHistoryBar();
    QWidget *buildHistoryPanel();
    QWidget *buildBottom();
    void wireConsole();
    void firstShow();
    void tickClock();
    void showCounters();
    void placeHeaderControls();
    void filterToggled(const QString &settingName, bool on);
    CallsHistoryList::Filter currentFilter() const;
    void historyAdded(quint64 callId);
    bool dragWindow(QEvent *event);
    bool dragHeight(QEvent *event);

    KonsolaPolaczenController &m_console;
    Settings &m_settings;
    int m_fontStep = Small;
    bool m_alwaysOnTop = false;
    bool m_shownOnce = false;
    QWidget *m_header = nullptr;
    QLabel *m_missedCounter = nullptr;
    QLabel *m_answeredCounter = nullptr;
    QLabel *m_clock = nullptr;
    QToolButton *m_alwaysOnTopButton = nullptr;
    QToolButton *m_minimize = nullptr;
    QToolButton *m_close = nullptr;
    QWidget *m_activePanel = nullptr;
    QWidget *m_rowsContainer = nullptr;
    std::vector<TFrameIncomingCallBase *> m_rows;
    std::vector<std::pair<QCheckBox *, QString>> m_filters;
    CallsHistoryTable *m_history = nullptr;
    QWidget *m_bottom = nullptr;
    QLabel *m_status = nullptr;
    QTimer *m_timerZegar = nullptr;
    WindowDrag m_drag;
    int m_pressY = 0;
    int m_pressHeight = 0;
};
