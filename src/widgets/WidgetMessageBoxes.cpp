/*
 * Shows a message box and blocks until it is answered, handing the choice back as the return
 * value.
 */
#include "WidgetMessageBoxes.h"

#include <QMessageBox>

MessageBoxService::Answer WidgetMessageBoxes::show(const QString &title, const QString &text, Icon icon,
                                                   Buttons buttons)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    // A new QMessageBox has no icon, so there is nothing to set.
    case Icon::None: break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Whatever ends the box other than the Yes button, such as Escape, counts as No.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}
