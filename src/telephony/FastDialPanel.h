#pragma once

#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

class CallControl;
class CallEvents;
class CallMode;
class FastDialTable;
class QAction;
class QLabel;
class QMenu;
class QToolButton;
class Settings;
class TNumerSkroconyDlg;

// The speed-dial buttons: positions 1-16 on this widget, 17-48 on the side
// panel the window places and shows as it likes. Each position is a button
// carrying the busy lamp and a label carrying the caption (the name), the hint
// (the number) and the tag (the bound user). A click dials, a double click on
// the label edits, the label's menu transfers, writes, sends an SMS, edits or
// removes.
class FastDialPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPositions = 48;
    static constexpr int kMainPositions = 16;
    static constexpr int kLampMs = 1000;

    FastDialPanel(FastDialTable &table, CallControl &control, CallEvents &calls, CallMode &mode, Settings &settings,
                  QWidget *parent = nullptr);

    // The caption font choices, in the order of their index.
    static QStringList captionFontChoices();
    // The point size of a choice at a screen's pixels per inch.
    static int captionPointSize(int index, int dpi);
    // A lamp: a small grey or red circle.
    static QPixmap lampPicture(bool red);

    // Stores the choice and applies it to all 48 captions.
    void setCaptionFont(int index);
    int captionFontIndex() const { return m_fontIndex; }
    // The main window's caption, for the dialog's boxes.
    void setCaption(const QString &caption);

    QWidget *sidePanel() const { return m_side; }
    QToolButton *button(int position) const { return m_buttons[size_t(position - 1)]; }
    QLabel *label(int position) const { return m_labels[size_t(position - 1)]; }
    QMenu *menu() const { return m_menu; }
    TNumerSkroconyDlg *dialog() const { return m_dialog; }
    QTimer &lampTimer() { return m_lampTimer; }

    // Copies the table's captions, hints and tags of the current mode onto the labels.
    void refresh();
    // Opens the dialog for a position with what its label shows.
    void edit(int position);
    // "Dopisz do numerów skróconych" from a contact or user list: the first free
    // entry takes it, unless the number is already there or no entry is free.
    void addFromList(const QString &name, const QString &number, const QString &userId);

signals:
    // "Wyślij wiadomość": a message to the bound user.
    void writeToUser(const QString &userId);
    // "Wyślij SMS": the permission and the GSM lines are the receiver's to check.
    void smsRequested(const QString &number, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makePosition(int position, QWidget *parent);
    void buildMenu();
    void applyCaptionFont(int index);
    void showPosition(int position, const QString &caption, const QString &hint, int tag, bool bold);
    void refreshLamps();
    void lampTick();
    void clicked(int position);
    void openMenu(int position, const QPoint &at);
    void transfer();
    int positionOf(const QObject *label) const;

    FastDialTable &m_table;
    CallControl &m_control;
    CallEvents &m_calls;
    CallMode &m_mode;
    Settings &m_settings;
    QWidget *m_side = nullptr;
    std::array<QToolButton *, kPositions> m_buttons{};
    std::array<QLabel *, kPositions> m_labels{};
    QMenu *m_menu = nullptr;
    QAction *m_transfer = nullptr;
    QAction *m_write = nullptr;
    QAction *m_sms = nullptr;
    QAction *m_remove = nullptr;
    TNumerSkroconyDlg *m_dialog = nullptr;
    QTimer m_lampTimer;
    QFont m_captionFont;
    int m_fontIndex = 0;
    int m_menuPosition = 0;
};
