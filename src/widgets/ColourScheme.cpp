/*
 * Looks up a scheme's colours by index in a fixed table and applies or removes colours through a
 * widget's palette. Names and colours sit in separate lists joined by index, so both must keep one
 * order. Nothing is remembered about a painted widget: clear drops its own palette, while standard
 * pins the application's colours on it.
 */
#include "ColourScheme.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <array>

namespace {

struct Scheme
{
    QRgb background;
    QRgb bar;
};

constexpr std::array<Scheme, ColourScheme::kCount> kSchemes{{
    {qRgb(255, 255, 204), qRgb(255, 204, 153)},
    {qRgb(255, 204, 204), qRgb(255, 153, 153)},
    {qRgb(204, 255, 255), qRgb(153, 204, 255)},
    {qRgb(204, 255, 204), qRgb(153, 204, 153)},
    {qRgb(255, 255, 255), qRgb(166, 202, 240)},
}};

// The check runs on the signed value before the cast to size_t, where -1 would become a huge
// index.
const Scheme &schemeAt(int index)
{
    return kSchemes[size_t(index >= 0 && index < ColourScheme::kCount ? index : 0)];
}

} // namespace

QStringList ColourScheme::names()
{
    return {QCoreApplication::translate("ColourScheme", "Żółty"), QCoreApplication::translate("ColourScheme", "Różowy"),
            QCoreApplication::translate("ColourScheme", "Niebieski"),
            QCoreApplication::translate("ColourScheme", "Zielony"),
            QCoreApplication::translate("ColourScheme", "Biały")};
}

QColor ColourScheme::background(int index)
{
    return QColor::fromRgb(schemeAt(index).background);
}

QColor ColourScheme::bar(int index)
{
    return QColor::fromRgb(schemeAt(index).bar);
}

void ColourScheme::paint(QWidget &widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    // An invalid colour, the default argument, leaves the text colour the widget already had.
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void ColourScheme::clear(QWidget &widget)
{
    // A default palette has no role set explicitly, so the inherited colours show through again.
    widget.setPalette(QPalette());
    widget.setAutoFillBackground(false);
}

void ColourScheme::standard(QWidget &widget)
{
    // Each colour set explicitly, so that none is taken from a coloured parent.
    const QPalette application = QApplication::palette();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                             application.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(false);
}
