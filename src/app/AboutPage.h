#pragma once

#include <QWidget>

class QLabel;

// "O programie": the program's name and version.
class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent = nullptr);

private:
    QLabel *m_wersjaProgramu = nullptr;
};
