#pragma once

#include "widgets/WindowDrag.h"

#include <QPointer>
#include <QWidget>

class DialProcess;
class QLabel;
class RegistryToolbox;

// "Wybieranie numeru": shows the number being dialled and what the dialling
// process waits for; always on top, at the stored position, closes with the
// process.
class TWybieranieNumeru : public QWidget
{
    Q_OBJECT
public:
    TWybieranieNumeru(DialProcess &process, RegistryToolbox &settings, QWidget *parent = nullptr);
    ~TWybieranieNumeru() override;

    QLabel *numberLabel() const { return m_number; }
    QLabel *descriptionLabel() const { return m_description; }
    QLabel *nameLabel() const { return m_name; }

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void placeAtStoredPosition();
    void storePosition();

    QPointer<DialProcess> m_process;
    RegistryToolbox &m_settings;
    QLabel *m_number = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_description = nullptr;
    WindowDrag m_drag;
    bool m_moved = false;
    bool m_activated = false;
};
