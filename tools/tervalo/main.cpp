// A stand-in for the maker's calendar application: one window with a title.
// The client's demo and tests start it, bring it forward and close it.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tervalo"));
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Tervalo — kalendarz (zastępnik)"), &window);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    window.resize(320, 160);
    window.show();
    return QApplication::exec();
}
