#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The group-name dialog ("Wprowadź nazwę grupy"): one edit of at most 20
// characters, "OK" and "Anuluj". Either button, Esc or Enter closes it; the
// caller takes the edit's text however it closed and ignores an empty one.
class TInputForm : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 20;

    explicit TInputForm(const QString &name = QString(), QWidget *parent = nullptr);

    // Shows the dialog modally with `name` in the edit; the edit's text afterwards.
    static QString askName(const QString &name, QWidget *parent = nullptr);

    QString name() const;
    QLineEdit *edit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
