#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// The system-wide hot key Win+F11. On X11 the key is grabbed on the root window
// (with the NumLock and CapsLock variants); elsewhere registering reports false
// and the key does nothing.
class GlobalHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit GlobalHotKey(QObject *parent = nullptr);
    ~GlobalHotKey() override;

    bool registerWinF11();
    void unregister();
    bool isRegistered() const { return m_keycode != 0; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void activated();

private:
    unsigned m_keycode = 0;
};
