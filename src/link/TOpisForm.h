#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The editor of the user's own description: the text (no "&" or "'") and the
// switch that shows it to the others.
class TOpisForm : public QDialog
{
    Q_OBJECT
public:
    explicit TOpisForm(QWidget *parent = nullptr);

    void setDescription(const QString &text, bool on);
    QString text() const;
    bool isOn() const;
    QLineEdit *editor() const { return m_edit; }
    QCheckBox *switchBox() const { return m_on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QCheckBox *m_on;
};
