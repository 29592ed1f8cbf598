/*
 * Shows a running dialling process in a small tool window. The constructor copies the number, name
 * and description into labels and connects the process's signals, and the first show event then
 * activates the process. Ending works both ways: the finished process closes the window, and
 * destroying the window closes the process if it still exists.
 */
#include "TWybieranieNumeru.h"

#include "DialProcess.h"

#include "foundation/RegistryToolbox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {
const QString kLeft = QStringLiteral("WybieranieNumeruPositionLeft");
const QString kTop = QStringLiteral("WybieranieNumeruPositionTop");
constexpr int kWidth = 281;
constexpr int kHeight = 60;
} // namespace

TWybieranieNumeru::TWybieranieNumeru(DialProcess &process, RegistryToolbox &settings, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_process(&process)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("WybieranieNumeru"));
    // Closing destroys the window, and the destructor is where the position is stored and the
    // process closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Wybieranie numeru"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Wybierany numer"), this), 0, 0);
    m_number = new QLabel(process.number, this);
    QFont bold = m_number->font();
    bold.setBold(true);
    m_number->setFont(bold);
    layout->addWidget(m_number, 0, 1);
    m_name = new QLabel(process.name, this);
    m_name->setVisible(!process.name.isEmpty());
    layout->addWidget(m_name, 1, 0, 1, 2);
    m_description = new QLabel(process.description(), this);
    layout->addWidget(m_description, 2, 0, 1, 2);
    setFixedWidth(kWidth);
    setMinimumHeight(kHeight);

    connect(&process, &DialProcess::descriptionChanged, m_description, &QLabel::setText);
    connect(&process, &DialProcess::finished, this, &QWidget::close);
    placeAtStoredPosition();
}

TWybieranieNumeru::~TWybieranieNumeru()
{
    storePosition();
    // Closed by the user: the process stops waiting for the handset.
    if (m_process)
        m_process->close();
}

void TWybieranieNumeru::placeAtStoredPosition()
{
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // Without stored values, a 1024x768 area gives left (1024 - 280) / 2 = 372 and top (768 - 120)
    // / 2 = 324.
    const int left = m_settings.readInteger(kLeft, (screen.width() - 280) / 2);
    const int top = m_settings.readInteger(kTop, (screen.height() - 120) / 2);
    move(left, top);
}

void TWybieranieNumeru::storePosition()
{
    // Only a drag sets the flag, so a window left alone writes no position.
    if (!m_moved)
        return;
    m_settings.writeInteger(kLeft, pos().x());
    m_settings.writeInteger(kTop, pos().y());
}

void TWybieranieNumeru::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window hidden and shown again gets another show event; the flag keeps the process from
    // being activated twice.
    if (m_activated || !m_process)
        return;
    m_activated = true;
    m_process->activate();
}

void TWybieranieNumeru::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(*event, *this);
    QWidget::mousePressEvent(event);
}

// Dragged by its face, kept inside the screen's work area.
void TWybieranieNumeru::mouseMoveEvent(QMouseEvent *event)
{
    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // No target means this movement does not drag the window, which then stays put and is not
    // marked as moved.
    if (const auto target = m_drag.target(*event, *this, area)) {
        move(*target);
        m_moved = true;
    }
}
