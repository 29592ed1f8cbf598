#include "NewsWiring.h"

#include "AboutPage.h"
#include "SettingsArea.h"
#include "TOkno.h"

#include "foundation/NewsKeys.h"
#include "foundation/Settings.h"
#include "news/TQuorixNewsThread.h"

#include <QPointer>
#include <QPushButton>

namespace {

// The run in progress, kept while the window lives. A run still going when the
// window goes is given a moment to end; one that does not (a fetch waiting on a
// silent server) is left to end with the process rather than be destroyed while
// it runs.
class NewsRun : public QObject
{
public:
    static constexpr int kEndWaitMs = 2000;

    NewsRun(TOkno &window, QPushButton *button)
        : QObject(&window)
        , m_window(window)
        , m_button(button)
    {
    }

    ~NewsRun() override
    {
        if (!m_thread)
            return;
        m_thread->disconnect(this);
        if (m_thread->wait(kEndWaitMs))
            delete m_thread;
    }

    void start(int showArg)
    {
        if (m_thread || !m_button->isEnabled())
            return;
        m_button->setEnabled(false);
        m_window.setNewsRunning(true);
        m_thread = new TQuorixNewsThread(showArg);
        connect(m_thread, &QThread::finished, this, &NewsRun::finished);
        m_thread->start();
    }

private:
    // EnableBtnNews
    void finished()
    {
        m_thread->wait();
        delete m_thread;
        m_button->setEnabled(true);
        m_window.setNewsRunning(false);
    }

    TOkno &m_window;
    QPushButton *m_button;
    QPointer<TQuorixNewsThread> m_thread;
};

} // namespace

void NewsWiring::attach(TOkno &window)
{
    QPushButton *button = window.pagesArea()->pages().about->newsButton();
    auto *run = new NewsRun(window, button);
    QObject::connect(button, &QPushButton::clicked, run, [run] { run->start(1); });
    if (window.typedSettings().get(Keys::PokazywaniePowiadomien))
        run->start(0);
}
