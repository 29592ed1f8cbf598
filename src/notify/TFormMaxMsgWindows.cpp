/*
 * A small fixed-size modal notice whose text is built from the number of open windows each time it
 * is shown.
 */
#include "TFormMaxMsgWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormMaxMsgWindows::TFormMaxMsgWindows(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMaxMsgWindows"));
    setWindowTitle(tr("Ostrel"));
    setFixedSize(282, 172);
    auto *layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text, 1);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFormMaxMsgWindows::limitText(int openWindows)
{
    return tr("Otwarto maksymalną liczbę ") + QString::number(openWindows) + tr(" wiadomości.");
}

void TFormMaxMsgWindows::showLimit(int openWindows)
{
    // exec() runs its own event loop, so another message can lead back here while the notice is
    // open; that call returns at once.
    if (isVisible())
        return;
    m_text->setText(limitText(openWindows));
    exec();
}
