#pragma once

#include <QWidget>

class CallControl;
class QLabel;
class QPushButton;

// "Zamawianie rozmowy": asks whether to order a call to the number; "Zamów"
// sends the order, "Anuluj" or the call events close it.
class TZamawianieNumeru : public QWidget
{
    Q_OBJECT
public:
    TZamawianieNumeru(CallControl &control, const QString &number, const QString &description,
                      QWidget *parent = nullptr);

    QLabel *descriptionLabel() const { return m_description; }
    QPushButton *orderButton() const { return m_order; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_description = nullptr;
    QPushButton *m_order = nullptr;
    QPushButton *m_cancel = nullptr;
};
