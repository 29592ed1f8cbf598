#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// "O programie": the program's name and version, and the way to its help.
class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent = nullptr);

    QPushButton *helpButton() const { return m_btnHelp; }
    // "Pobierz wiadomości Dizeruz": the vendor's news, now.
    QPushButton *newsButton() const { return m_btnNews; }

signals:
    void helpRequested();

private:
    QPushButton *m_btnHelp = nullptr;
    QPushButton *m_btnNews = nullptr;
    QLabel *m_wersjaProgramu = nullptr;
};
