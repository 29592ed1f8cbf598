#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Zmiana hasła użytkownika": the old password and the new one twice, masked.
// "Zatwierdź" closes only with every field filled and both new values equal;
// what the values mean is checked by PasswordChange.
class TChangePassword : public QDialog
{
    Q_OBJECT
public:
    explicit TChangePassword(QWidget *parent = nullptr);

    QString oldPassword() const;
    QString newPassword() const;
    QString newPasswordRepeat() const;

    QLineEdit *oldPasswordEdit() const { return m_edOldPassword; }
    QLineEdit *newPasswordEdit() const { return m_edNewPassword; }
    QLineEdit *newPasswordRepeatEdit() const { return m_edNewPasswordRepeat; }
    QPushButton *confirmButton() const { return m_btnConfirm; }
    QPushButton *cancelButton() const { return m_btnCancel; }

    // Empties the three fields (the dialog opens empty every time).
    void clear();
    // "Zatwierdź": accepts, or says what is missing and stays open.
    void confirm();

private:
    QLineEdit *maskedEdit(const char *name);
    void warn(const QString &text);

    QLineEdit *m_edOldPassword;
    QLineEdit *m_edNewPassword;
    QLineEdit *m_edNewPasswordRepeat;
    QPushButton *m_btnConfirm;
    QPushButton *m_btnCancel;
};
