/*
 * Turns the link's flags into icons for two separate clocks, each with its own toggle that carries
 * the blink phase from one tick to the next.
 */
#include "LinkIndicators.h"

LinkIndicators::Panel LinkIndicators::secondTick(bool linkUp, bool exchangeLinkLost)
{
    Panel panel;
    if (linkUp) {
        // Clearing the phase makes the disconnected icon appear on the first tick after the link
        // drops.
        m_disconnectedShown = false;
        panel.connected = true;
        panel.exchangeLinkLost = exchangeLinkLost;
        return panel;
    }
    m_disconnectedShown = !m_disconnectedShown;
    panel.disconnected = m_disconnectedShown;
    return panel;
}

LinkIndicators::TrayImage LinkIndicators::trayTick(bool loggedIn, bool ringing, bool exchangeLinkLost)
{
    m_trayAlternate = !m_trayAlternate;
    if (!m_trayAlternate)
        return TrayImage::Normal;
    // Later rules win.
    TrayImage image = TrayImage::Normal;
    if (!loggedIn)
        image = TrayImage::Disconnected;
    if (ringing)
        image = TrayImage::Ringing;
    if (exchangeLinkLost)
        image = TrayImage::ExchangeLinkLost;
    return image;
}
