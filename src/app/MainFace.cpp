/*
 * Draws the main window's background, arranges the parts on it and lets the user drag the window
 * by it. The look and the wish for the side panel are kept apart: setSkinned and setSide store
 * their values, and placeSide derives the visibility and size from both. Painting and dragging use
 * the same state.
 */
#include "MainFace.h"

#include "widgets/SkinFace.h"
#include "widgets/WindowPlacement.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Where the parts sit on the drawn face.
constexpr QMargins kFaceMargins(14, 8, 14, 18);
constexpr QMargins kPlainMargins(6, 4, 6, 4);
const QColor kSideColour(188, 198, 214);

} // namespace

MainFace::MainFace(QWidget *parent)
    : QWidget(parent)
    , m_face(SkinFace::picture())
    , m_facePicture(QPixmap::fromImage(m_face))
{
    // Painted without the transparent colour: outside the shape nothing is drawn.
    m_facePicture.setMask(QBitmap::fromImage(m_face.createMaskFromColor(m_face.pixel(0, 0), Qt::MaskInColor)));
    setObjectName(QStringLiteral("Tlo"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("FaceColumn"));
    m_column = new QVBoxLayout(column);
    m_column->setSpacing(2);
    row->addWidget(column, 1);

    m_showSide = new QToolButton(column);
    m_showSide->setObjectName(QStringLiteral("FlatSpeedButtonShowRightKonsole"));
    m_showSide->setCheckable(true);
    m_showSide->setAutoRaise(true);
    m_showSide->setArrowType(Qt::RightArrow);
    m_showSide->setToolTip(tr("Pokaż panel numerów skróconych"));
    m_showSide->hide();

    m_sideHolder = new QWidget(this);
    m_sideHolder->setObjectName(QStringLiteral("PanelRightKonsoleHolder"));
    auto *side = new QVBoxLayout(m_sideHolder);
    side->setContentsMargins(4, 10, 4, 10);
    m_sideWidth = new QToolButton(m_sideHolder);
    m_sideWidth->setObjectName(QStringLiteral("FlatSpeedButtonShow2RowsRightConsole"));
    m_sideWidth->setCheckable(true);
    m_sideWidth->setAutoRaise(true);
    m_sideWidth->setText(QStringLiteral("‖"));
    m_sideWidth->setToolTip(tr("Jedna lub dwie kolumny"));
    side->addWidget(m_sideWidth, 0, Qt::AlignRight);
    row->addWidget(m_sideHolder);
    m_sideHolder->hide();
    // Must come last, as it works on the column, the toggle button and the side holder created
    // above.
    setSkinned(true);
}

void MainFace::addPart(QWidget *part, int stretch)
{
    part->setParent(m_column->parentWidget());
    m_column->addWidget(part, stretch);
}

// The toggle button gets its place in the layout only here, beside the given part.
void MainFace::addPartWithSideToggle(QWidget *part)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    part->setParent(m_column->parentWidget());
    row->addWidget(part, 1);
    row->addWidget(m_showSide, 0, Qt::AlignBottom);
    m_column->addLayout(row);
}

void MainFace::setSidePanel(QWidget *panel)
{
    m_side = panel;
    panel->setParent(m_sideHolder);
    // Index 0 puts the panel above the width button. The cast relies on the vertical layout made
    // in the constructor.
    static_cast<QVBoxLayout *>(m_sideHolder->layout())->insertWidget(0, panel, 1);
    // Changing the parent hides a widget, so it has to be shown again.
    panel->show();
}

void MainFace::setSkinned(bool skinned)
{
    m_skinned = skinned;
    m_column->setContentsMargins(skinned ? kFaceMargins : kPlainMargins);
    m_showSide->setVisible(skinned);
    placeSide();
    update();
}

// In the plain look the wish is only remembered; the panel appears when the skin returns.
void MainFace::setSide(bool shown, bool wide)
{
    m_sideWanted = shown;
    m_sideWide = wide;
    m_showSide->setChecked(shown);
    m_sideWidth->setChecked(wide);
    placeSide();
}

bool MainFace::sideShown() const
{
    return m_skinned && m_sideWanted;
}

int MainFace::sideWidth() const
{
    return sideShown() ? (m_sideWide ? kSideWide : kSideNarrow) : 0;
}

// Every change of look or side ends here. The skinned size is fixed to the picture plus the side;
// the plain look must lift the fixed width again and keeps only the height fixed.
void MainFace::placeSide()
{
    m_sideHolder->setVisible(sideShown());
    m_sideHolder->setFixedWidth(m_sideWide ? kSideWide : kSideNarrow);
    if (m_skinned) {
        setFixedSize(m_face.width() + sideWidth(), m_face.height());
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(kPlainHeight);
    }
}

void MainFace::paintEvent(QPaintEvent *)
{
    if (!m_skinned)
        return;
    QPainter painter(this);
    // The side colour starts 30 pixels inside the face, so it shows through where the shape leaves
    // the edge out. With a face 300 wide and a side of 100 it covers 270 to 400. The face is
    // painted afterwards, over the overlap.
    if (sideShown())
        painter.fillRect(QRect(m_face.width() - 30, 0, sideWidth() + 30, m_face.height()), kSideColour);
    painter.drawPixmap(0, 0, m_facePicture);
}

void MainFace::mousePressEvent(QMouseEvent *event)
{
    m_dragging = event->button() == Qt::LeftButton;
    m_drag.press(*event, *window());
}

void MainFace::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    QWidget *shell = window();
    const QScreen *screen = shell->screen() ? shell->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The skinned face may overhang the right edge by what its shape leaves out.
    int kept = shell->width();
    // For a shell 400 wide, 392 is passed on without the side panel and 399 with it.
    if (m_skinned)
        kept -= sideShown() ? 1 : 8;
    const QRect area = WindowPlacement::dragArea(screen->geometry(), shell->width(), kept);
    if (const auto to = m_drag.target(*event, *shell, area))
        shell->move(*to);
}

// A left click without movement also ends in dragFinished.
void MainFace::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        emit dragFinished();
    }
}
