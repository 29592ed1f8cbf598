#pragma once

#include <QObject>
#include <QPointer>

class MainFace;
class QEvent;
class QWidget;
class RegistryToolbox;
class Settings;
class SettingsArea;

// How the main window looks and where it stands: the skinned face with its
// shape or the plain look in its colour scheme, the settings area opened and
// closed with the window height its page keeps, the resize bar below a list
// page, always on top, and the window's place between runs.
class WindowLook : public QObject
{
    Q_OBJECT
public:
    WindowLook(QWidget &window, MainFace &face, SettingsArea &area, QWidget &bar, Settings &settings,
               RegistryToolbox &store);

    // The stored look, scheme, side panel, place and page layout; once every page exists.
    void start();
    bool isSkinned() const;
    // The settings area's top edge: the face's bottom.
    int areaTop() const;

    // MenuClick: opens or closes the settings area.
    void setSettingsOpen(bool open);
    bool isSettingsOpen() const;
    // Opens the settings area if closed and selects the page (the Alt shortcuts, the tray menu).
    void openPage(const QString &name);
    void applyScheme(int index);
    void switchLook(bool skinned);
    void rebuildShape();
    void storePosition();
    void setStayOnTop(bool on);

signals:
    // The settings area opened or closed.
    void settingsOpenChanged(bool open);
    // The auto-hide countdown starts over (the settings area closed).
    void activity();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pageChanged();
    void dragBar(int pointerY);
    void applySide();
    void settingChanged(const QString &name);
    int screenHeight() const;
    int referenceWidth() const;

    QWidget &m_window;
    MainFace &m_face;
    SettingsArea &m_area;
    QWidget &m_bar;
    Settings &m_settings;
    RegistryToolbox &m_store;
    int m_barPressY = 0;
    int m_barPressHeight = 0;
    bool m_barDragging = false;
    bool m_started = false;
};
