/*
 * Creates the program's long-lived windows in a fixed order and keeps them owned by one
 * Pencereler. Each window is built with a reference to it, so during construction only the
 * pointers of windows made earlier are set. Destruction runs in reverse order, the icon picker
 * last.
 */
#include "login/Pencereler.h"

#include "admin/Tfrmbankaldir.h"
#include "admin/Tfrmsalonyonetim.h"
#include "lobby/Tfrmlistbrowser.h"
#include "lobby/Tfrmsalon.h"
#include "login/Tfrmgiris.h"
#include "login/Tfrmloader.h"
#include "login/Tfrmsalonlist.h"
#include "login/Tfrmupdater.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmiconlist.h"
#include "settings/Tfrmkarsilamabotu.h"
#include "settings/Tfrmkredi.h"
#include "social/Tfrmarknerede.h"
#include "table/Tfrmzemindeseni.h"

#include <QCoreApplication>

Pencereler::~Pencereler()
{
    // Popping from the back destroys the newest window first, which vector destruction does not
    // promise; clearing yardimcilar afterwards lets the icon picker outlive them all, where member
    // order would destroy it first.
    while (!sahipler.empty())
        sahipler.pop_back();
    yardimcilar.clear();
}

namespace {
template <typename T>
T *olustur(Pencereler &w)
{
    auto window = std::make_unique<T>(w);
    T *raw = window.get();
    w.sahipler.push_back(std::move(window));
    return raw;
}
} // namespace

std::unique_ptr<Pencereler> Pencereleri_Olustur(Services &services)
{
    auto w = std::make_unique<Pencereler>(services);
    w->Programi_Bitir = [] { QCoreApplication::quit(); };
    w->frmgiris = olustur<Tfrmgiris>(*w);
    w->frmloader = olustur<Tfrmloader>(*w);
    w->frmsalon = olustur<Tfrmsalon>(*w);
    // The room window serves as both session faces, so both pointers name one object.
    w->oturum = w->frmsalon;
    w->salon_girisi = w->frmsalon;
    w->frmayarlar = olustur<Tfrmayarlar>(*w);
    w->frmsalonlist = olustur<Tfrmsalonlist>(*w);
    w->frmbankaldir = olustur<Tfrmbankaldir>(*w);
    w->frmkredi = olustur<Tfrmkredi>(*w);
    w->frmzemindeseni = olustur<Tfrmzemindeseni>(*w);
    w->frmarknerede = olustur<Tfrmarknerede>(*w);
    w->frmupdater = olustur<Tfrmupdater>(*w);
    w->frmsalonyonetim = olustur<Tfrmsalonyonetim>(*w);
    w->frmkarsilamabotu = olustur<Tfrmkarsilamabotu>(*w);
    w->frmlistbrowser = olustur<Tfrmlistbrowser>(*w);
    auto iconlist = std::make_unique<Tfrmiconlist>(*w);
    w->frmiconlist = iconlist.get();
    w->yardimcilar.push_back(std::move(iconlist));
    return w;
}
