/*
 * Builds the window that offers to order a call and leaves all decisions to the call control. The
 * buttons go straight to its confirm and cancel slots, and its signals come back to change the
 * description or close the window. No order state is kept here.
 */
#include "TZamawianieNumeru.h"

#include "CallControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TZamawianieNumeru::TZamawianieNumeru(CallControl &control, const QString &number, const QString &description,
                                     QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ZamawianieNumeru"));
    // The window deletes itself on closing, so a pointer to it must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Zamawianie rozmowy"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Zamawiany numer"), this), 0, 0);
    auto *numberLabel = new QLabel(number, this);
    QFont bold = numberLabel->font();
    bold.setBold(true);
    numberLabel->setFont(bold);
    layout->addWidget(numberLabel, 0, 1);
    // An empty description falls back to the plain question.
    m_description = new QLabel(description.isEmpty() ? tr("Czy zamówić tą rozmowę?") : description, this);
    m_description->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(m_description, 1, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    m_order = new QPushButton(tr("Zamów"), this);
    m_cancel = new QPushButton(tr("Anuluj"), this);
    m_order->setDefault(true);
    buttons->addWidget(m_order);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);

    connect(m_order, &QPushButton::clicked, &control, &CallControl::confirmOrder);
    connect(m_cancel, &QPushButton::clicked, &control, &CallControl::cancelOrder);
    connect(&control, &CallControl::orderDescriptionChanged, m_description, &QLabel::setText);
    // Neither button is connected to close(); the window waits for this signal.
    connect(&control, &CallControl::orderClosed, this, &QWidget::close);
}
