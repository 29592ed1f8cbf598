#pragma once

#include "InfoTree.h"
#include "RegistryToolbox.h"
#include "link/CtiLink.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolButton;
class TFormDebug;
class TFormTestCTICommands;

// The main window: the call panel with the link indicators and the information
// tree, the connect button, and the settings area. It composes the headless
// link and models, shows what they report and forwards the user's actions.
class TOkno : public QWidget
{
    Q_OBJECT
public:
    // The debug window is created before and destroyed after the main window.
    explicit TOkno(TFormDebug *debugWindow = nullptr, QWidget *parent = nullptr);
    ~TOkno() override;

    CtiLink &link() { return *m_link; }
    InfoTree &infoTree() { return m_infoTree; }
    RegistryToolbox &settings() { return *m_settings; }

    QPushButton *connectButton() const { return m_guzikPolacz; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLineEdit *serverField() const { return m_ipSerwer; }
    QLineEdit *portField() const { return m_portTcp; }
    QLineEdit *loginField() const { return m_mojLogin; }
    QLineEdit *passwordField() const { return m_mojPass; }
    QListView *infoTreeView() const { return m_treeHistory; }
    QWidget *settingsArea() const;
    TFormTestCTICommands *testCommandsWindow() const { return m_testCommands; }

    // The colour of a field whose value is not yet in force.
    static const QColor kPendingColour;
    static bool isPending(const QLineEdit *field);

    // Enter in a connection field takes its value over and saves it.
    void takeOverServer();
    void takeOverPort();
    void takeOverLogin();
    void takeOverPassword();
    // The one-second clock and the 700 ms tray blink.
    void ZegarTimer();
    void TimerIkonkaTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    QWidget *buildCallPanel();
    QWidget *buildConfigPage();
    QWidget *buildAboutPage();
    void buildTray();
    void loadSettings();
    void storeLogSwitches();
    void wireLink();
    void markPending(QLineEdit *field);
    void clearPending(QLineEdit *field);
    bool connectionFieldFocused() const;
    void toggleDebugWindow();
    void showInfoTree();

    InfoTree m_infoTree;
    std::unique_ptr<RegistryToolbox> m_settings;
    std::unique_ptr<CtiLink> m_link;
    TFormDebug *m_debug;
    TFormTestCTICommands *m_testCommands = nullptr;
    bool m_loadingSettings = false;

    QLabel *m_nazwaProgramu = nullptr;
    QLabel *m_wersjaProgramu = nullptr;
    QLabel *m_icoPol = nullptr;
    QLabel *m_icoRoz = nullptr;
    QLabel *m_icoBrakSerwCentr = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_guzikPolacz = nullptr;
    QToolButton *m_opcje = nullptr;
    QListView *m_treeHistory = nullptr;
    QTabWidget *m_pages = nullptr;
    QLineEdit *m_ipSerwer = nullptr;
    QLineEdit *m_portTcp = nullptr;
    QLineEdit *m_mojLogin = nullptr;
    QLineEdit *m_mojPass = nullptr;
    QPushButton *m_zmienHaslo = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    QTimer *m_zegar = nullptr;
    QTimer *m_timerIkonka = nullptr;
};
