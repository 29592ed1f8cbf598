#pragma once

// What the link indicators show: the icons of the call panel on the one-second
// clock (the disconnected icon blinks at 1 Hz) and the tray image on the 700 ms
// blink, where every other tick shows the normal icon.
class LinkIndicators
{
public:
    struct Panel
    {
        bool connected = false;        // IcoPol / SkoraPol
        bool disconnected = false;     // IcoRoz / SkoraRoz, blinking
        bool exchangeLinkLost = false; // IcoBrakSerwCentr in front of the connected icon
    };
    enum class TrayImage { Normal, Disconnected, Ringing, ExchangeLinkLost };

    Panel secondTick(bool linkUp, bool exchangeLinkLost);
    TrayImage trayTick(bool loggedIn, bool ringing, bool exchangeLinkLost);

private:
    bool m_disconnectedShown = false;
    bool m_trayAlternate = false;
};
