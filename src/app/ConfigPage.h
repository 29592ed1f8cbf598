#pragma once

#include "widgets/PendingField.h"

#include <QColor>
#include <QWidget>

class Klient;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeView;
class UstawBinder;

// "Konfiguracja CTI": the server's address and port, the login and password (a
// typed value comes into force on Enter or when connecting, and is marked until
// then), the own telephones, the exit question, the language, the restart, and on
// the vendor's network the installer window's switch.
class ConfigPage : public QWidget
{
    Q_OBJECT
public:
    // The colour of a field whose value is not yet in force.
    static constexpr QColor kPendingColour = PendingField::kColour;

    ConfigPage(Klient &klient, UstawBinder &binder, QWidget *parent = nullptr);

    QLineEdit *serverField() const { return m_ipSerwer; }
    QLineEdit *portField() const { return m_portTcp; }
    QLineEdit *loginField() const { return m_mojLogin; }
    QLineEdit *passwordField() const { return m_mojPass; }
    QPushButton *changePasswordButton() const { return m_btnChangePassword; }
    QCheckBox *confirmExit() const { return m_potwWyl; }
    QComboBox *languageBox() const { return m_comboBoxLang; }
    QTreeView *ownPhonesView() const { return m_lvMojeTelefony; }
    QPushButton *installerButton() const { return m_btnInstalator; }
    QCheckBox *installerOnCalls() const { return m_chbKlientInstalator; }

    // A section of another feature's settings, below the page's own.
    void addSection(QWidget *section);

    static bool isPending(const QLineEdit *field);
    // Enter in a connection field takes its value over and saves it.
    void takeOverServer();
    void takeOverPort();
    void takeOverLogin();
    void takeOverPassword();
    // "Zmień hasło": the dialog, opened empty, then the change it asks for.
    void changePassword();
    // The fields still being edited come into force (the link is about to connect).
    void takeOverPending();
    // The user is typing into a connection field: the keep-alive does not reconnect.
    bool connectionFieldFocused() const;
    // Shows the language in use without asking anything.
    void showLanguage(int index);

signals:
    // The user chose another language (the change asks for a restart).
    void languageChosen(int index);
    void restartRequested();
    void installerWindowRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFields();
    void bindSettings(UstawBinder &binder);
    void markPending(QLineEdit *field);
    void clearPending(QLineEdit *field);

    Klient &m_klient;
    UstawBinder &m_binder;
    QLineEdit *m_ipSerwer = nullptr;
    QLineEdit *m_portTcp = nullptr;
    QLineEdit *m_mojLogin = nullptr;
    QLineEdit *m_mojPass = nullptr;
    QPushButton *m_btnChangePassword = nullptr;
    QCheckBox *m_potwWyl = nullptr;
    QTreeView *m_lvMojeTelefony = nullptr;
    QComboBox *m_comboBoxLang = nullptr;
    QPushButton *m_buttonRestart = nullptr;
    QPushButton *m_btnInstalator = nullptr;
    QCheckBox *m_chbKlientInstalator = nullptr;
    bool m_showing = false;
};
