#pragma once

#include "widgets/WindowDrag.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

// The upper part of the main window ("Tlo"): in the skinned look the drawn face
// with the side panel of speed-dial buttons beside it, in the plain look a
// background of the colour scheme. Dragging it (or the side panel) moves the window.
class MainFace : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSideNarrow = 131;
    static constexpr int kSideWide = 262;
    // The plain look's height: the call's labels, the number, the speed-dial buttons.
    static constexpr int kPlainHeight = 372;

    explicit MainFace(QWidget *parent = nullptr);

    // The parts shown on the face, top to bottom, and the side panel.
    void addPart(QWidget *part, int stretch = 0);
    // A part with the side panel's toggle at its right.
    void addPartWithSideToggle(QWidget *part);
    void setSidePanel(QWidget *panel);

    void setSkinned(bool skinned);
    bool isSkinned() const { return m_skinned; }
    // The side panel: shown (skinned look only) and one column or two.
    void setSide(bool shown, bool wide);
    bool sideShown() const;
    int sideWidth() const;
    const QImage &face() const { return m_face; }

    QToolButton *sideToggle() const { return m_showSide; }
    QToolButton *sideWidthToggle() const { return m_sideWidth; }

signals:
    // The mouse let go of a dragged window.
    void dragFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void placeSide();

    QImage m_face;
    QPixmap m_facePicture;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_side = nullptr;
    QWidget *m_sideHolder = nullptr;
    QToolButton *m_showSide = nullptr;
    QToolButton *m_sideWidth = nullptr;
    WindowDrag m_drag;
    bool m_dragging = false;
    bool m_skinned = true;
    bool m_sideWanted = false;
    bool m_sideWide = false;
};
