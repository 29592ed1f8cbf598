/*
 * Holds the connection settings in two states: typed but pending, and taken over. An edit marks
 * its field; Enter, or the link's aboutToConnect, clears the mark and has the binder store the
 * value under its key. The password passes through the session's cipher on its way to and from the
 * settings. Other choices, such as the language, the restart and the installer window, leave the
 * page as signals.
 */
#include "ConfigPage.h"

#include "consoles/KonsolaPolaczenOptions.h"
#include "core/Klient.h"
#include "foundation/ClientKeys.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordChange.h"
#include "link/PasswordCipher.h"
#include "link/TChangePassword.h"
#include "widgets/PendingField.h"
#include "widgets/UstawBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

// True lets the key through to the field. "7" and "." pass, while "a" and a space are refused.
// Keys with no text or with a control character pass too, otherwise the arrows, Tab and Enter
// would stop working in these fields.
bool isAddressKey(const QKeyEvent *key)
{
    // Only digits, the dot and backspace are typed into the address and port.
    if (key->key() == Qt::Key_Backspace)
        return true;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return true; // navigation and editing keys are not characters
    return text.size() == 1 && (text.at(0).isDigit() || text.at(0) == u'.');
}

} // namespace

ConfigPage::ConfigPage(Klient &klient, UstawBinder &binder, QWidget *parent)
    : QWidget(parent)
    , m_klient(klient)
    , m_binder(binder)
{
    setObjectName(QStringLiteral("TabKonfig"));
    buildFields();
    bindSettings(binder);

    CtiLink &link = m_klient.link();
    // The signal connected next reports only changes, so the present state has to be set once by
    // hand.
    m_btnChangePassword->setEnabled(link.passwordChangeEnabled());
    connect(&link, &CtiLink::passwordChangeEnabledChanged, m_btnChangePassword, &QWidget::setEnabled);
    // Pending values are taken over before the connection is made, so the link connects with what
    // the user sees in the fields.
    connect(&link, &CtiLink::aboutToConnect, this, &ConfigPage::takeOverPending);
    connect(&link, &CtiLink::vendorNetworkModeChanged, this, [this](bool on) {
        m_btnInstalator->setVisible(on);
        m_chbKlientInstalator->setVisible(on);
    });
}

void ConfigPage::buildFields()
{
    auto *form = new QFormLayout(this);
    m_ipSerwer = new QLineEdit(this);
    m_ipSerwer->setObjectName(QStringLiteral("IPSerwer"));
    // Room for the longest dotted address: twelve digits and three dots, as in 255.255.255.255.
    m_ipSerwer->setMaxLength(15);
    m_portTcp = new QLineEdit(this);
    m_portTcp->setObjectName(QStringLiteral("PortTCP"));
    m_portTcp->setMaxLength(5);
    m_mojLogin = new QLineEdit(this);
    m_mojLogin->setObjectName(QStringLiteral("MojLogin"));
    m_mojLogin->setMaxLength(32);
    m_mojPass = new QLineEdit(this);
    m_mojPass->setObjectName(QStringLiteral("MojPass"));
    m_mojPass->setMaxLength(32);
    m_mojPass->setEchoMode(QLineEdit::Password);
    m_btnChangePassword = new QPushButton(tr("Zmień hasło"), this);
    m_btnChangePassword->setObjectName(QStringLiteral("btnChangePassword"));
    m_potwWyl = new QCheckBox(tr("Potwierdzaj zamknięcie programu"), this);
    m_potwWyl->setObjectName(QStringLiteral("PotwWyl"));
    m_lvMojeTelefony = new QTreeView(this);
    m_lvMojeTelefony->setObjectName(QStringLiteral("lvMojeTelefony"));
    m_lvMojeTelefony->setModel(&m_klient.ownPhones());
    m_lvMojeTelefony->setRootIsDecorated(false);
    m_lvMojeTelefony->setMaximumHeight(90);
    m_comboBoxLang = new QComboBox(this);
    m_comboBoxLang->setObjectName(QStringLiteral("ComboBoxLang"));
    // The position in this list is the language number that languageChosen() sends and
    // showLanguage() expects: 0 Polish, 1 English, 2 Russian. A new language belongs at the end,
    // or the existing numbers shift.
    m_comboBoxLang->addItems({QStringLiteral("Polski"), QStringLiteral("English"), QStringLiteral("Русский")});
    m_buttonRestart = new QPushButton(tr("Uruchom ponownie"), this);
    m_buttonRestart->setObjectName(QStringLiteral("ButtonRestart"));
    // Shown on the vendor's own network only.
    m_btnInstalator = new QPushButton(tr("Polecany inst."), this);
    m_btnInstalator->setObjectName(QStringLiteral("btnInstalator"));
    m_btnInstalator->setVisible(false);
    m_chbKlientInstalator = new QCheckBox(tr("Pokazuj okno"), this);
    m_chbKlientInstalator->setObjectName(QStringLiteral("chbKlientInstalator"));
    m_chbKlientInstalator->setVisible(false);

    form->addRow(tr("Adres serwera CTI"), m_ipSerwer);
    form->addRow(tr("Port TCP"), m_portTcp);
    form->addRow(tr("Login"), m_mojLogin);
    form->addRow(tr("Hasło"), m_mojPass);
    form->addRow(QString(), m_btnChangePassword);
    form->addRow(tr("Moje telefony"), m_lvMojeTelefony);
    form->addRow(QString(), m_potwWyl);
    form->addRow(tr("Język"), m_comboBoxLang);
    form->addRow(QString(), m_buttonRestart);
    auto *installer = new QHBoxLayout;
    installer->addWidget(m_btnInstalator);
    installer->addWidget(m_chbKlientInstalator);
    installer->addStretch(1);
    form->addRow(installer);
    form->addRow(new KonsolaPolaczenOptions(m_binder, this));

    for (QLineEdit *field : {m_ipSerwer, m_portTcp, m_mojLogin, m_mojPass}) {
        field->installEventFilter(this);
        // textEdited comes from the user's editing and not from setText(), so values filled in by
        // the program do not mark a field as pending.
        connect(field, &QLineEdit::textEdited, this, [this, field] { markPending(field); });
    }
    connect(m_ipSerwer, &QLineEdit::returnPressed, this, &ConfigPage::takeOverServer);
    connect(m_portTcp, &QLineEdit::returnPressed, this, &ConfigPage::takeOverPort);
    connect(m_mojLogin, &QLineEdit::returnPressed, this, &ConfigPage::takeOverLogin);
    connect(m_mojPass, &QLineEdit::returnPressed, this, &ConfigPage::takeOverPassword);
    connect(m_btnChangePassword, &QPushButton::clicked, this, &ConfigPage::changePassword);
    // activated is sent only for a choice made by the user, so setting the index from code does
    // not ask for a restart.
    connect(m_comboBoxLang, &QComboBox::activated, this, &ConfigPage::languageChosen);
    connect(m_buttonRestart, &QPushButton::clicked, this, &ConfigPage::restartRequested);
    connect(m_btnInstalator, &QPushButton::clicked, this, &ConfigPage::installerWindowRequested);
}

// Appends the section as a full-width row, so sections appear in the order in which they are
// added.
void ConfigPage::addSection(QWidget *section)
{
    if (auto *form = qobject_cast<QFormLayout *>(layout()))
        form->addRow(section);
}

// Ties each field to its settings key. The four connection fields use Store::OnRequest, which is
// why the takeOver methods must ask for the storing themselves; the two check boxes keep the
// binder's default.
void ConfigPage::bindSettings(UstawBinder &binder)
{
    binder.bindCheck(m_chbKlientInstalator, Keys::SwInst,
                     {QStringLiteral("dla okna instalatora"), "Ustawiam okno instalatora na %u"});
    binder.bindCheck(m_potwWyl, Keys::PotwWyl,
                     {QStringLiteral("dla potwierdzenia wyjścia"), "Ustawiam potwierdzenie wyjścia na %u"});
    // The connection values come into force on Enter and on connect, not while typed.
    binder.bindText(m_ipSerwer, Keys::Serwer, {}, UstawBinder::Store::OnRequest);
    binder.bindText(m_portTcp, Keys::PortTcp, {}, UstawBinder::Store::OnRequest);
    // UstawLogin, UstawPassw: the password enciphered.
    binder.bindText(m_mojLogin, Keys::LoginDB, {QStringLiteral("dla serwera"), "Ustawiam login na %s"},
                    UstawBinder::Store::OnRequest);
    LoginSession &session = m_klient.session();
    // The first function enciphers the typed text for storing, the second deciphers the stored one
    // for the field. Both ask the session for the key at each call instead of keeping a copy, so
    // they use the key valid at that moment. The session is held by reference and must outlive the
    // binding.
    binder.bindText(
        m_mojPass, Keys::PassDB, {QStringLiteral("dla serwera"), "Ustawiam Password na %s", true},
        UstawBinder::Store::OnRequest,
        {[&session](const QString &text) { return PasswordCipher::encipher(text, session.cipherKey()); },
         [&session](const QString &stored) { return PasswordCipher::decipher(stored, session.cipherKey()); }});
}

bool ConfigPage::isPending(const QLineEdit *field)
{
    return PendingField::isPending(field);
}

// Runs on each edit, so typing a ten-letter login sends listsReloadRequested ten times; whatever
// listens must bear the repetition. The password is left out because it does not change whose
// lists are shown.
void ConfigPage::markPending(QLineEdit *field)
{
    PendingField::mark(field);
    // A new server or login means new users, contacts and phones.
    if (field != m_mojPass)
        emit m_klient.link().listsReloadRequested();
}

void ConfigPage::clearPending(QLineEdit *field)
{
    PendingField::clear(field);
}

void ConfigPage::takeOverServer()
{
    clearPending(m_ipSerwer);
    m_binder.ustaw(QString::fromLatin1(Keys::Serwer.name), 1);
}

// The link has the last word on the port. Text that is no number, an empty field included, becomes
// 0 in toInt(); the port the link settled on is then read back into the field before storing is
// requested, so the field shows the port in use.
void ConfigPage::takeOverPort()
{
    clearPending(m_portTcp);
    // A port of 0 or out of range means the default.
    m_klient.link().setServerPort(m_portTcp->text().toInt());
    m_portTcp->setText(QString::number(m_klient.link().serverPort()));
    m_binder.ustaw(QString::fromLatin1(Keys::PortTcp.name), 1);
}

void ConfigPage::takeOverLogin()
{
    clearPending(m_mojLogin);
    m_binder.ustaw(QString::fromLatin1(Keys::LoginDB.name), 1);
}

void ConfigPage::takeOverPassword()
{
    clearPending(m_mojPass);
    m_binder.ustaw(QString::fromLatin1(Keys::PassDB.name), 1);
}

// Cancelling the dialog leaves the link, the field and the settings untouched. The three typed
// values go to PasswordChange, and the field is written only when that calls back with a password.
void ConfigPage::changePassword()
{
    TChangePassword dialog(this);
    dialog.clear();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A changed password is stored as a typed one is: into the field, then enciphered.
    PasswordChange change(m_klient.link(), [this](const QString &password) {
        // setText() does not mark the field as pending, so the new password would not be picked up
        // by takeOverPending(); it is therefore taken over at once.
        m_mojPass->setText(password);
        takeOverPassword();
    });
    change.change(dialog.oldPassword(), dialog.newPassword(), dialog.newPasswordRepeat());
}

// Only marked fields are stored. Each take-over clears its own mark, so connecting again without
// further typing stores nothing.
void ConfigPage::takeOverPending()
{
    if (isPending(m_ipSerwer))
        takeOverServer();
    if (isPending(m_portTcp))
        takeOverPort();
    if (isPending(m_mojLogin))
        takeOverLogin();
    if (isPending(m_mojPass))
        takeOverPassword();
}

bool ConfigPage::connectionFieldFocused() const
{
    // A hidden page never counts as being typed into, so it cannot hold back the reconnecting.
    if (!isVisible())
        return false;
    for (const QLineEdit *field : {m_ipSerwer, m_portTcp, m_mojLogin, m_mojPass})
        if (field->hasFocus())
            return true;
    return false;
}

void ConfigPage::showLanguage(int index)
{
    // Keeps the box's change signals from its listeners while the index is set, and lets them
    // through again when the method ends.
    const QSignalBlocker quiet(m_comboBoxLang);
    m_comboBoxLang->setCurrentIndex(index);
}

// The filter sits on all four connection fields but judges only the address and the port; logins
// and passwords take any character. Returning true swallows the key before the field sees it.
bool ConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_ipSerwer || watched == m_portTcp) && event->type() == QEvent::KeyPress) {
        if (!isAddressKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
