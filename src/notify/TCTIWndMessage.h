#pragma once

#include "widgets/WindowDrag.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;
struct CallInfo;

// The popup of a call in VoIP mode: date, number, name and address of the other
// party. It closes by itself when its lifetime of one-second ticks runs out;
// every further call event re-arms it.
class TCTIWndMessage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 341;
    static constexpr int kHeight = 192;
    static constexpr int kCallTicks = 30;

    // The skinned look draws the background picture and takes its outline.
    explicit TCTIWndMessage(bool skinLook = false, QWidget *parent = nullptr);
    bool skinLook() const { return m_skinLook; }

    void showCall(const CallInfo &info, const QDateTime &when);
    void arm(int ticks) { m_lifetimeTicks = ticks; }
    int lifetimeTicks() const { return m_lifetimeTicks; }
    // One second passed.
    void tick();
    QTimer &clock() { return m_clock; }
    QLabel *label(const QString &name) const;
    QToolButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *addLabel(const QString &name, bool bold);

    bool m_skinLook = false;
    QPixmap m_background;
    QTimer m_clock;
    int m_lifetimeTicks = 1;
    QToolButton *m_close = nullptr;
    WindowDrag m_drag;
};
