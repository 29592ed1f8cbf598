#pragma once

#include "widgets/WindowDrag.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;
class VoipModule;
struct CallInfo;

// The popup of a softphone call while the main window shows the CTI view: when,
// who (number, name and address), and buttons to answer, reject or close. It
// counts down once a second and closes at 0, unless the call still rings, when
// it counts 5 more. Closing destroys it.
class TVOIPWndMessage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 341;
    static constexpr int kHeight = 192;
    static constexpr int kRingingMoreTicks = 5;

    explicit TVOIPWndMessage(VoipModule &voip, QWidget *parent = nullptr);

    void showCall(const QString &when, const QString &caller, const CallInfo &info);
    void setCountdown(int ticks) { m_countdown = ticks; }
    int countdown() const { return m_countdown; }
    // One second passed.
    void tick();
    QLabel *label(const QString &name) const;
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    QToolButton *closeButton() const { return m_close; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *addLabel(const QString &name, bool bold);
    void disableButtons();

    VoipModule &m_voip;
    QTimer m_timer;
    int m_countdown = 30;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    QToolButton *m_close = nullptr;
    WindowDrag m_drag;
};
