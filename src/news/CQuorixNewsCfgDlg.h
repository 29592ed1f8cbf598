#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The news server's address and the never-show flag. OK needs an address.
class CQuorixNewsCfgDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CQuorixNewsCfgDlg(QWidget *parent = nullptr);

    void setValues(const QString &host, int port, bool neverShow);
    QString host() const;
    int port() const;
    bool neverShow() const;

private:
    QLineEdit *m_host = nullptr;
    QSpinBox *m_port = nullptr;
    QCheckBox *m_neverShow = nullptr;
    QPushButton *m_ok = nullptr;
};
