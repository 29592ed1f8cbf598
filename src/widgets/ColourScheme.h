#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

// The plain look's five colour schemes: a background and a bar colour each.
class ColourScheme
{
public:
    static constexpr int kCount = 5;

    // "Żółty", "Różowy", "Niebieski", "Zielony", "Biały", translated.
    static QStringList names();
    // An index outside the table takes the first scheme.
    static QColor background(int index);
    static QColor bar(int index);

    // Gives a widget a filled background of that colour (and its text the other, when given).
    static void paint(QWidget &widget, const QColor &background, const QColor &text = QColor());
    // Back to the colours the widget inherits.
    static void clear(QWidget &widget);
    // The application's own colours, whatever the parent shows.
    static void standard(QWidget &widget);
};
