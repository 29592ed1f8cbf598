#include "GuiThreadCall.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>

bool GuiThreadCall::available()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr && !QCoreApplication::closingDown();
}

int GuiThreadCall::run(const std::function<int()> &work, int withoutGui)
{
    if (!available())
        return withoutGui;
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread())
        return work();
    // The caller waits; should the application go away first, Qt drops the call
    // and releases the wait, and the result stays `withoutGui`.
    int result = withoutGui;
    QMetaObject::invokeMethod(
        app, [&result, &work] { result = work(); }, Qt::BlockingQueuedConnection);
    return result;
}
