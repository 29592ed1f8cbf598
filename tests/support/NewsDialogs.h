#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// Finds the news library's dialogs among the application's windows, by the
// names the library gives them and their widgets.
class NewsDialogs
{
public:
    // What the news dialog shows.
    struct NewsView
    {
        bool modal = false;
        QString title;
        QSize size;
        QStringList texts;   // of the visible labels
        QList<bool> visible; // per label
        int plainLinks = 0;  // labels that are plain text, underlined, with a hand cursor
    };
    // What the configuration dialog shows.
    struct ConfigView
    {
        QString title;
        QString group;
        QString checkText;
        QString host;
        int port = 0;
        QPair<int, int> portRange;
        bool neverShow = true;
    };

    static NewsView newsView(QDialog *dialog);
    static ConfigView configView(QDialog *dialog);

    static QDialog *visible(const QString &objectName);
    static QDialog *news();
    static QDialog *config();
    static QPushButton *button(QWidget *dialog, const QString &text);
    // The news dialog's label k (0..5).
    static QLabel *label(QWidget *dialog, int k);
    static QStringList visibleLabelTexts(QWidget *dialog);
};
