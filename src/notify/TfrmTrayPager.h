#pragma once

#include "widgets/WindowDrag.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;
class RegistryToolbox;

// The pager: a small borderless window near the tray that shows the number and
// the description of a call without taking the focus. It lives for the whole
// run; the call events show it and start its closing timer.
class TfrmTrayPager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 209;
    static constexpr int kHeight = 49;
    static constexpr int kDefaultHideMs = 5000;

    explicit TfrmTrayPager(RegistryToolbox &settings, QWidget *parent = nullptr);

    // The stored position, or the default one when it lies off the screen.
    static QPoint validPosition(const QPoint &stored, const QSize &screen);
    static QPoint defaultPosition(const QSize &screen);
    // The time field's whole seconds as TrayHideTime (0 read as 1).
    static int hideTimeFromField(int seconds);

    void showCall(const QString &number, const QString &description);
    // The skinned look: the skin picture with its outline instead of the plain background.
    void setSkinLook(bool on);
    bool skinLook() const { return m_skinLook; }
    // Starts (or restarts) the closing timer.
    void restartClosing();
    // A new TrayHideTime from the settings field: stored, and the timer follows it.
    void setHideTimeSeconds(int seconds);
    int hideTimeMs() const { return m_hideMs; }
    QTimer &closingTimer() { return m_closing; }
    QPoint storedPosition() const { return m_stored; }
    QLabel *numberLabel() const { return m_number; }
    QLabel *descriptionLabel() const { return m_description; }
    QToolButton *closeButton() const { return m_close; }

signals:
    // Dragged to a new place: the note windows follow it.
    void positionStored(const QPoint &topLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSize screenSize() const;

    RegistryToolbox &m_settings;
    QLabel *m_number = nullptr;
    QLabel *m_description = nullptr;
    QToolButton *m_close = nullptr;
    QTimer m_closing;
    QPoint m_stored;
    WindowDrag m_drag;
    int m_hideMs = kDefaultHideMs;
    bool m_skinLook = false;
    QPixmap m_skin;
};
