#pragma once

#include <QObject>

#include <memory>

class KonsolaPolaczenController;
class Settings;
class TFormKonsolaPolaczen;

// Opens, closes and shows the connection console's window for the main window,
// following the console's settings: switched on, the window is made (placed as
// stored, in its font size, topmost or not) and the console is active; switched
// off or at the program's end, its place and height are stored and it goes. The
// window comes forward on a new call and from the entries that show it (a button
// and a tray item, offered while the console is on in the skinned look).
class KonsolaPolaczenWindowHost : public QObject
{
    Q_OBJECT
public:
    KonsolaPolaczenWindowHost(KonsolaPolaczenController &console, Settings &settings, QObject *parent = nullptr);
    ~KonsolaPolaczenWindowHost() override;

    // After start-up: the stored switch comes into force; in the skinned look an
    // active console shows its window.
    void start();
    void open();
    // Stores the window's place and height and ends it (the switch turned off, the program's end).
    void close();
    void show();
    TFormKonsolaPolaczen *window() const { return m_window.get(); }
    bool entryVisible() const { return m_entryVisible; }

signals:
    void entryVisibleChanged(bool visible);
    void dialRequested(const QString &number);
    void addToBaseRequested(const QString &number, bool central);

private:
    void settingChanged(const QString &name);
    void followSwitch();
    void updateEntry();
    void place();

    KonsolaPolaczenController &m_console;
    Settings &m_settings;
    std::unique_ptr<TFormKonsolaPolaczen> m_window;
    bool m_started = false;
    bool m_entryVisible = false;
};
