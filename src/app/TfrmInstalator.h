#pragma once

#include "db/DatabaseAddress.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RegistryToolbox;

// The vendor's installer window: records that a customer calling in was
// recommended an installer (a known one, or a new one by name).
class TfrmInstalator : public QWidget
{
    Q_OBJECT
public:
    // The database and the own user the record is written with.
    struct Session
    {
        DatabaseAddress database;
        qint32 userId = 0;
    };

    TfrmInstalator(RegistryToolbox &settings, const Session &session, bool fromCall, QWidget *parent = nullptr);

    QLineEdit *telephone() const { return m_edTelefon; }
    QComboBox *exchangeType() const { return m_cboxPabxType; }
    QComboBox *installer() const { return m_cboxInstaller; }
    QCheckBox *other() const { return m_chbOther; }
    QLineEdit *otherName() const { return m_edInstaller; }
    QPlainTextEdit *comment() const { return m_edKomentarz; }
    QPushButton *saveButton() const { return m_btnZapisz; }

    // Fills the number and the caller's name (opened from an answered call).
    void setCaller(const QString &number, const QString &name);
    // Reads the installers from the database.
    void loadInstallers();
    // Validates and writes the record; false keeps the window open.
    bool save();

    // The vendor's exchange models; the last entry stands for any other.
    static QStringList exchangeModels();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void clearFields();

    RegistryToolbox &m_settings;
    Session m_session;
    bool m_fromCall;
    QPoint m_openedAt;
    QLineEdit *m_edTelefon;
    QComboBox *m_cboxPabxType;
    QComboBox *m_cboxInstaller;
    QCheckBox *m_chbOther;
    QLineEdit *m_edInstaller;
    QPlainTextEdit *m_edKomentarz;
    QPushButton *m_btnZapisz;
};
