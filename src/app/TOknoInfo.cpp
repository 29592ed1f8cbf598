/*
 * Builds a small frameless window around one percentage bar; showing and hiding it is left to the
 * caller.
 */
#include "TOknoInfo.h"

#include <QProgressBar>
#include <QVBoxLayout>

TOknoInfo::TOknoInfo(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
    , m_progress(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Quorix CTI"));
    m_progress->setObjectName(QStringLiteral("cgProgress"));
    m_progress->setRange(0, 100);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    resize(300, 40);
}

void TOknoInfo::setProgress(int percent)
{
    // A value outside 0 to 100 leaves the bar unchanged.
    m_progress->setValue(percent);
}
