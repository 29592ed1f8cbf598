/*
 * Collects an old password and a new one typed twice, and closes as accepted only after its own
 * form checks pass. The confirm button leads to confirm(), which either shows a warning and keeps
 * the dialog open or accepts. The field contents survive closing, so the caller can read them
 * afterwards and must call clear() before showing the same object again.
 */
#include "TChangePassword.h"

#include "foundation/MessageBoxService.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

// maskedEdit() can run in the initialiser list because the QDialog base is already built and can
// act as parent. The parent links also make the dialog delete its widgets.
TChangePassword::TChangePassword(QWidget *parent)
    : QDialog(parent)
    , m_edOldPassword(maskedEdit("edOldPassword"))
    , m_edNewPassword(maskedEdit("edNewPassword"))
    , m_edNewPasswordRepeat(maskedEdit("edNewPasswordRepeat"))
    , m_btnConfirm(new QPushButton(tr("Zatwierdź"), this))
    , m_btnCancel(new QPushButton(tr("Anuluj"), this))
{
    setObjectName(QStringLiteral("TChangePassword"));
    setWindowTitle(tr("Zmiana hasła użytkownika"));
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_btnConfirm->setDefault(true);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnConfirm, &QPushButton::clicked, this, &TChangePassword::confirm);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *warning = new QLabel(tr("Uwaga! Odtworzenie zapomnianego hasła\nnie będzie możliwe - konieczne będzie "
                                  "ustalenie nowego hasła przez administratora "),
                               this);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setWordWrap(true);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Stare hasło"), m_edOldPassword);
    fields->addRow(tr("Nowe hasło"), m_edNewPassword);
    fields->addRow(tr("Powtórz nowe hasło"), m_edNewPasswordRepeat);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnConfirm);
    buttons->addWidget(m_btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(warning);
    layout->addLayout(buttons);
    // The height comes from the finished layout, so this must follow the layout code, and the
    // centring below needs the final size.
    resize(340, sizeHint().height());
    // Centred on the desktop, not on the window that opened it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

// The name must be plain Latin-1. The length limit counts characters, which equals bytes in the
// single-byte code page 1250.
QLineEdit *TChangePassword::maskedEdit(const char *name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEchoMode(QLineEdit::Password);
    // The settings keep at most 32 bytes of a password.
    edit->setMaxLength(32);
    return edit;
}

// Returns the real text; the password echo mode masks only the display.
QString TChangePassword::oldPassword() const
{
    return m_edOldPassword->text();
}

QString TChangePassword::newPassword() const
{
    return m_edNewPassword->text();
}

QString TChangePassword::newPasswordRepeat() const
{
    return m_edNewPasswordRepeat->text();
}

void TChangePassword::clear()
{
    for (QLineEdit *edit : {m_edOldPassword, m_edNewPassword, m_edNewPasswordRepeat})
        edit->clear();
    m_edOldPassword->setFocus();
}

// Empty fields are tested first, since two empty new passwords would otherwise pass as equal. Each
// failed check returns with the entries kept, so the user can correct them. A new password equal
// to the old one is let through here.
void TChangePassword::confirm()
{
    if (oldPassword().isEmpty() || newPassword().isEmpty() || newPasswordRepeat().isEmpty()) {
        warn(tr("Wypełnij wszystkie pola aby zmienić hasło"));
        return;
    }
    if (newPassword() != newPasswordRepeat()) {
        warn(tr("Wartości wpisane w pola 'Nowe hasło' oraz 'Powtórz nowe hasło' nie są identyczne."));
        return;
    }
    accept();
}

void TChangePassword::warn(const QString &text)
{
    MessageBoxService::ask(tr("Ostrel"), text, MessageBoxService::Icon::Warning);
}
