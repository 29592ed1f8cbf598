/*
 * Builds the SMS window host from the client's parts and routes requests into it: the speed-dial
 * panel and the contact tabs emit a number and a name, openTo receives them, and the sound and
 * closing signals tie the windows to the player and the main window.
 */
#include "SmsWiring.h"

#include "TOkno.h"

#include "contacts/ContactBases.h"
#include "contacts/ContactTab.h"
#include "core/Klient.h"
#include "link/CtiLink.h"
#include "notify/SmsWindowHost.h"
#include "notify/SmsWindows.h"
#include "notify/SoundPlayer.h"
#include "telephony/FastDialPanel.h"

void SmsWiring::attach(Klient &k, HistoryTab &history, SoundPlayer &sounds, TOkno &window,
                       std::initializer_list<ContactTab *> contactTabs)
{
    auto *sms = new SmsWindowHost({k.sms(), k.storedSms(), k.smsSender(), k.gsmLines(), k.session(), k.usersDirectory(),
                                   k.contacts().central(), k.settings(), k.messageWindows()},
                                  history, &window);
    SmsWindows &windows = sms->windows();
    windows.setCaption(window.windowTitle());
    // Asked at each call, so a later change of the link's user id is seen; the client is captured
    // by reference and must outlive the use of this function.
    windows.ownUserId = [&k] { return k.link().ownUserId(); };
    QObject::connect(&windows, &SmsWindows::soundRequested, &sounds, qOverload<SoundEvent>(&SoundPlayer::play));
    QObject::connect(&window, &TOkno::closing, &windows, &SmsWindows::closeAll);
    // The speed-dial label's "Wyślij SMS": the permission and the GSM lines are checked on opening.
    if (FastDialPanel *fastDial = window.fastDial())
        QObject::connect(fastDial, &FastDialPanel::smsRequested, &windows,
                         [&windows](const QString &number, const QString &name) { windows.openTo(number, name); });
    // windows is also the connection's context object, so the connection ends with it and the
    // captured reference is not used afterwards.
    for (ContactTab *tab : contactTabs)
        QObject::connect(tab, &ContactTab::smsRequested, &windows,
                         [&windows](const QString &number, const QString &name) { windows.openTo(number, name); });
}
