/*
 * Keeps what one tile shows and draws it in two layers: a cached face with the background and
 * texts, and the telephone icon on top. apply() takes over a telephone's data and reports whether
 * anything changed, so the caller knows when to repaint, and it marks the face stale for the next
 * paint(). Blinking flips only the icon and leaves the face alone. Hit tests use the same label
 * positions as the drawing, in the tile's own coordinates.
 */
#include "ConsolePhonePanel.h"

#include "widgets/Pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kTextLeft = 5;
constexpr int kNameTop = 2;
constexpr int kStatusTop = 16;
constexpr int kNumberTop = 30;
const QRect kIconRect(118, 18, 32, 32);
constexpr int kStatusKept = 25;

int pointsFor(double numerator, const QWidget &widget)
{
    // A point is 1/72 inch, so dividing by the resolution keeps the height in pixels nearly
    // constant: 576 gives 6 points at 96 dpi and 5 at 120 dpi, about 8 pixels both times. Both
    // lower bounds guard against dividing by zero and a font size of 0, which Qt rejects.
    const int dpi = qMax(1, widget.logicalDpiY());
    return qMax(1, int(std::lround(numerator / dpi)));
}

} // namespace

const QColor &ConsolePhonePanel::statusColour()
{
    static const QColor colour(0, 0, 160);
    return colour;
}

const QColor &ConsolePhonePanel::offHookColour()
{
    static const QColor colour(255, 0, 0);
    return colour;
}

ConsolePhonePanel::Look ConsolePhonePanel::Look::forWidget(const QWidget &widget)
{
    Look look;
    look.status = widget.font();
    look.name = widget.font();
    look.name.setPointSize(pointsFor(576.0, widget));
    look.number = widget.font();
    look.number.setPointSize(pointsFor(960.0, widget));
    look.number.setBold(true);
    look.telephone = Pictures::telephonePicture(kIconRect.width());
    look.nameAscent = QFontMetrics(look.name).ascent();
    look.statusAscent = QFontMetrics(look.status).ascent();
    look.numberAscent = QFontMetrics(look.number).ascent();
    return look;
}

// Only the number is taken from the telephone; its name, status, presence and state wait for
// apply().
ConsolePhonePanel::ConsolePhonePanel(const ConsolePhone &phone, QPoint topLeft, const QColor &colour)
    : m_number(phone.number)
    , m_name(ConsolePhone::unknownName())
    , m_colour(colour)
    , m_rect(topLeft, QSize(kWidth, kHeight))
{
}

QString ConsolePhonePanel::cutStatus(const QString &status)
{
    // 26 characters stay whole, while 40 become 25 and three dots.
    if (status.size() < kStatusLimit)
        return status;
    return status.left(kStatusKept) + QStringLiteral("...");
}

bool ConsolePhonePanel::apply(const ConsolePhone &phone, const QColor &idleColour)
{
    bool changed = false;
    auto take = [&changed](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    take(m_name, phone.name);
    // The whole text is compared, so a change beyond the cut also counts, as the tooltip shows it.
    if (m_status != phone.status) {
        m_status = phone.status;
        m_statusShown = cutStatus(phone.status);
        changed = true;
    }
    take(m_online, phone.online);
    const int state = phone.state;
    // A tile already ringing keeps its blink phase; the model repeats states often.
    if (state != m_state) {
        m_state = state;
        // The icon starts visible in both states, but blink() flips it only while ringing, so off
        // the hook it stays steady.
        m_iconShown = state == ConsolePhone::Ringing || state == ConsolePhone::OffHook;
        changed = true;
    }
    const QColor colour = state == ConsolePhone::Ringing   ? QColor(Qt::white)
                          : state == ConsolePhone::OffHook ? offHookColour()
                                                           : idleColour;
    take(m_colour, colour);
    // An earlier change not yet painted must survive an apply() that changes nothing.
    m_faceStale = m_faceStale || changed;
    return changed;
}

bool ConsolePhonePanel::recolour(const QColor &from, const QColor &to)
{
    // Goes by the colour alone, not the state. Later calls of apply() must pass the new idle
    // colour, or they set the old one again.
    if (m_colour != from)
        return false;
    m_colour = to;
    m_faceStale = true;
    return true;
}

bool ConsolePhonePanel::blink()
{
    if (m_state != ConsolePhone::Ringing)
        return false;
    m_iconShown = !m_iconShown;
    return true;
}

ConsolePhonePanel::Part ConsolePhonePanel::partAt(QPoint local, const Look &look) const
{
    // The icon covers x 118 to 149 and y 18 to 49, and counts only while visible: in the dark half
    // of a blink the same point belongs to the face, unless the number reaches it.
    if (m_iconShown && kIconRect.contains(local))
        return Part::Silent;
    const QFontMetrics metrics(look.number);
    const QRect numberLabel(kTextLeft, kNumberTop, metrics.horizontalAdvance(m_number), metrics.height());
    return numberLabel.contains(local) ? Part::Silent : Part::Face;
}

bool ConsolePhonePanel::onStatus(QPoint local) const
{
    // The band runs from y 16 to 29 with no right limit, so the caller has to make sure the point
    // is on the tile.
    return local.y() >= kStatusTop && local.y() < kNumberTop && local.x() >= kTextLeft;
}

void ConsolePhonePanel::paint(QPainter &painter, const Look &look) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (m_faceStale || m_face.isNull() || !qFuzzyCompare(m_face.devicePixelRatioF(), ratio)) {
        // The face is kept in device pixels, 225 x 75 at a ratio of 1.5, and made anew when the
        // ratio changes. A new pixmap has undefined content, which drawFace() covers by filling
        // the background first. Moving the tile doesn't spoil it, since it is drawn from (0, 0).
        m_face = QPixmap(m_rect.size() * ratio);
        m_face.setDevicePixelRatio(ratio);
        QPainter face(&m_face);
        drawFace(face, look);
        m_faceStale = false;
    }
    painter.drawPixmap(m_rect.topLeft(), m_face);
    if (m_iconShown)
        painter.drawPixmap(kIconRect.translated(m_rect.topLeft()), look.telephone);
}

void ConsolePhonePanel::drawFace(QPainter &painter, const Look &look) const
{
    // The face is the tile's own picture, which cuts a text running past its edge;
    // the labels are drawn from their baselines, the quickest road through the text engine.
    painter.fillRect(QRect(QPoint(0, 0), m_rect.size()), m_colour);
    painter.setFont(look.name);
    painter.setPen(m_online ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawText(QPoint(kTextLeft, kNameTop + look.nameAscent), m_name);
    if (!m_statusShown.isEmpty()) {
        painter.setFont(look.status);
        painter.setPen(statusColour());
        painter.drawText(QPoint(kTextLeft, kStatusTop + look.statusAscent), m_statusShown);
    }
    painter.setFont(look.number);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(kTextLeft, kNumberTop + look.numberAscent), m_number);
}
