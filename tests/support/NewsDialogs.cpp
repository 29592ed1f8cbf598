/*
 * Looks for dialogs by object name among the visible top-level widgets and copies what their child
 * widgets show into plain values a test can compare. The single lookups return null when nothing
 * matches. The two view readers use what they find without a check, so they need a dialog that has
 * all the expected widgets.
 */
#include "NewsDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

QDialog *NewsDialogs::visible(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->objectName() == objectName)
            return dialog;
    }
    return nullptr;
}

QDialog *NewsDialogs::news()
{
    return visible(QStringLiteral("CQuorixNewsDlg"));
}

QDialog *NewsDialogs::config()
{
    return visible(QStringLiteral("CQuorixNewsCfgDlg"));
}

QPushButton *NewsDialogs::button(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QLabel *NewsDialogs::label(QWidget *dialog, int k)
{
    return dialog->findChild<QLabel *>(QStringLiteral("news%1").arg(k));
}

QStringList NewsDialogs::visibleLabelTexts(QWidget *dialog)
{
    QStringList texts;
    // A missing or hidden label is skipped, so a text's place in the list need not be its label's
    // number.
    for (int k = 0; k < 6; ++k)
        if (QLabel *shown = label(dialog, k); shown && shown->isVisible())
            texts.append(shown->text());
    return texts;
}

NewsDialogs::NewsView NewsDialogs::newsView(QDialog *dialog)
{
    NewsView view{dialog->isModal(), dialog->windowTitle(), dialog->size(), {}, {}, 0};
    for (int k = 0; k < 6; ++k) {
        const QLabel *shown = label(dialog, k);
        // Hidden labels get an entry too: with labels 0 and 2 shown, this list holds six values
        // and the texts only two.
        view.visible.append(shown->isVisible());
        if (shown->isVisible())
            view.texts.append(shown->text());
        // Counted for hidden labels as well, so the number can exceed that of the texts.
        const bool link = shown->textFormat() == Qt::PlainText && shown->font().underline() &&
                          shown->cursor().shape() == Qt::PointingHandCursor;
        view.plainLinks += link ? 1 : 0;
    }
    return view;
}

NewsDialogs::ConfigView NewsDialogs::configView(QDialog *dialog)
{
    const auto *port = dialog->findChild<QSpinBox *>(QStringLiteral("port"));
    const auto *check = dialog->findChild<QCheckBox *>(QStringLiteral("neverShow"));
    // The group box is found by type alone, which relies on the dialog holding just one.
    return {dialog->windowTitle(), dialog->findChild<QGroupBox *>()->title(),
            check->text(),         dialog->findChild<QLineEdit *>(QStringLiteral("host"))->text(),
            port->value(),         {port->minimum(), port->maximum()},
            check->isChecked()};
}
