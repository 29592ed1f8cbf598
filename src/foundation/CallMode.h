#pragma once

#include <QObject>

// Whether calls go through the CTI server and the desk telephone or through the
// softphone: one switch for the whole client, told to every part that cares.
class CallMode : public QObject
{
    Q_OBJECT
public:
    enum Mode { Cti, Voip };

    using QObject::QObject;

    Mode mode() const { return m_mode; }
    bool isVoip() const { return m_mode == Voip; }
    void setMode(Mode mode);
    void setVoip(bool on) { setMode(on ? Voip : Cti); }

signals:
    void changed(CallMode::Mode mode);

private:
    Mode m_mode = Cti;
};
