#include "DiagnosticLog.h"
#include "MessageBoxService.h"
#include "TFormDebug.h"
#include "TOkno.h"
#include "WidgetMessageBoxes.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel"));
    QApplication::setOrganizationName(QStringLiteral("Quorix"));
    QApplication::setApplicationVersion(CtiLink::versionText());

    WidgetMessageBoxes messageBoxes;
    MessageBoxService::install(&messageBoxes);

    try {
        TFormDebug debugWindow;
        int result = 0;
        {
            TOkno okno(&debugWindow);
            okno.show();
            result = app.exec();
        }
        return result;
    } catch (const std::exception &e) {
        MessageBoxService::ask(QStringLiteral("Wyjątek"), QString::fromLocal8Bit(e.what()),
                               MessageBoxService::Icon::Error);
        return 1;
    }
}
