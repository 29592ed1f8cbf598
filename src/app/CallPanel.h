#pragma once

#include <QPointer>
#include <QWidget>

class Klient;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

// The upper part of the main window: the program's name with the link
// indicators, the status and the connect button, the call information of the
// current call, the number field and the keypad, the own description, and the
// information tree with its history lines.
class CallPanel : public QWidget
{
    Q_OBJECT
public:
    CallPanel(Klient &klient, QWidget *parent = nullptr);

    QLabel *label(const QString &name) const;
    QLabel *descriptionLabel() const { return m_myOpisL; }
    QPushButton *connectButton() const { return m_guzikPolacz; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLineEdit *numberField() const { return m_edtNumer; }
    QWidget *keypad() const { return m_keypad; }
    QListView *infoTreeView() const { return m_treeHistory; }
    QToolButton *settingsButton() const { return m_opcje; }
    // "DYSPOZ.": shows the connection console, offered while the console is on in the skinned look.
    QToolButton *connectionConsoleButton() const { return m_konsolaPolaczen; }
    bool dopiszShowsNote() const { return m_dopiszNote; }

    // A state picture in the title bar, beside the link's icons.
    void addIndicator(QWidget *indicator);
    // The settings area's button shows whether the area is open.
    void showSettingsOpen(bool open);
    // The one-second clock: the ringing picture and the link indicators.
    void secondTick();
    // The own description's label.
    void showDescription(const QString &text, bool on, const QString &label);
    // The information tree to the top, in front.
    void showInfoTree();
    // A key typed on the window outside its edit fields.
    bool typeKey(const QString &text, int key);

signals:
    // "Dopisz numer do bazy danych" (or the note) beside the call's number.
    void addNumberClicked();
    // "Notatka" on a line of the information tree (the line's text).
    void historyNoteRequested(const QString &line);
    void descriptionClicked();
    void titleDoubleClicked();
    void settingsToggled(bool open);
    // "Schowaj okno".
    void hideClicked();
    void connectionConsoleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTitle();
    QWidget *buildStatusRow();
    QWidget *buildCallLabels();
    QWidget *buildNumberRow();
    QWidget *buildKeypad();
    QWidget *buildInfoTree();
    void wireLink();
    void wireCallControl();
    void refresh();
    void showDopiszPicture(bool note);

    Klient &m_klient;
    QHBoxLayout *m_title = nullptr;
    QLabel *m_nazwaProgramu = nullptr;
    QLabel *m_icoPol = nullptr;
    QLabel *m_icoRoz = nullptr;
    QLabel *m_icoBrakSerwCentr = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_guzikPolacz = nullptr;
    QToolButton *m_opcje = nullptr;
    QToolButton *m_konsolaPolaczen = nullptr;
    QLabel *m_imgDzwonek = nullptr;
    QLabel *m_lblNumer = nullptr;
    QLabel *m_lblNazwaClip = nullptr;
    QLabel *m_lblWlasny = nullptr;
    QLabel *m_lblLinia = nullptr;
    QLabel *m_lblAdres = nullptr;
    QLabel *m_lblOpis = nullptr;
    QLabel *m_lblOpis2 = nullptr;
    QLabel *m_lblOczekuje = nullptr;
    QToolButton *m_dopiszObraz = nullptr;
    QWidget *m_numberRow = nullptr;
    QLineEdit *m_edtNumer = nullptr;
    QWidget *m_keypad = nullptr;
    QLabel *m_myOpisL = nullptr;
    QListView *m_treeHistory = nullptr;
    bool m_dopiszNote = false;
};
