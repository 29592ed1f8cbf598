#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class Reminders;

// "Terminarz": setting up to ten reminders, for one date and time or for
// weekdays at a time (once or every week), each with a note, and their list,
// whose check marks arm them.
class TerminarzPage : public QWidget
{
    Q_OBJECT
public:
    explicit TerminarzPage(Reminders &reminders, QWidget *parent = nullptr);

    // Today, as the page takes it (tests fix it).
    std::function<QDate()> today;
    // The answer of "Zmień notatkę" (the prefilled note when cancelled); tests answer it.
    std::function<QString(const QString &note)> askNote;

    QRadioButton *dateMode() const { return m_dzien; }
    QRadioButton *weekdayMode() const { return m_tyg; }
    QDateEdit *datePicker() const { return m_picker1; }
    QTimeEdit *dateTimePicker() const { return m_picker2; }
    QTimeEdit *weekdayTimePicker() const { return m_picker3; }
    QCheckBox *dayBox(int dayOfWeek) const;
    QCheckBox *weeklyBox() const { return m_coTydz; }
    QPlainTextEdit *noteMemo() const { return m_nota; }
    QPushButton *addButton() const { return m_dodaj; }
    QPushButton *removeButton() const { return m_usun; }
    QListWidget *list() const { return m_list; }
    QMenu *listMenu() const { return m_menu; }
    QLabel *lastDateLabel() const { return m_label29; }
    QLabel *lastTimeLabel() const { return m_label30; }

    void addReminder();
    void removeSelected();
    void changeSelectedNote();
    void rebuildList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildModes();
    QWidget *buildWeekdays();
    QWidget *buildList();
    void showMode();
    void keepNoteClean();
    void lineClicked(QListWidgetItem *item);
    void lineTicked(QListWidgetItem *item);

    Reminders &m_reminders;
    QRadioButton *m_dzien = nullptr;
    QRadioButton *m_tyg = nullptr;
    QDateEdit *m_picker1 = nullptr;
    QTimeEdit *m_picker2 = nullptr;
    QTimeEdit *m_picker3 = nullptr;
    QWidget *m_weekdays = nullptr;
    std::array<QCheckBox *, 7> m_days{};
    QCheckBox *m_coTydz = nullptr;
    QPlainTextEdit *m_nota = nullptr;
    QPushButton *m_dodaj = nullptr;
    QPushButton *m_usun = nullptr;
    QListWidget *m_list = nullptr;
    QMenu *m_menu = nullptr;
    QLabel *m_label29 = nullptr;
    QLabel *m_label30 = nullptr;
    bool m_rebuilding = false;
};
