/*
 * Routes each question to the one service pointer shared by the whole process, or logs it when
 * none is set.
 */
#include "MessageBoxService.h"

#include "LogInfo.h"

namespace {
MessageBoxService *g_service = nullptr;
}

MessageBoxService *MessageBoxService::current()
{
    return g_service;
}

void MessageBoxService::install(MessageBoxService *service)
{
    g_service = service;
}

MessageBoxService::Answer MessageBoxService::ask(const QString &title, const QString &text, Icon icon, Buttons buttons)
{
    if (g_service)
        return g_service->show(title, text, icon, buttons);
    logInfo("%s: %s", title, text);
    // Unanswered, a Yes/No question counts as refused.
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}
