/*
 * Owns the pending invitation list and the request boxes shown in the room. Genel_Davet_Listesi_Ac
 * replaces any pending list. Davet_Listesi_Al takes that list over, fills it, shows it modally and
 * deletes it afterwards. Request boxes are created, centred on the room window, tracked by
 * QPointer and deleted by the destructor if still open.
 */
#include "social/Davetler.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "social/OzelOturum.h"
#include "social/Tfrmdavetgoster.h"
#include "social/Tfrmdavetlistesi.h"

#include <memory>

Davetler::~Davetler()
{
    // QPointer yields null for a window already destroyed, and deleting null does nothing.
    delete g_davet_listesi.data();
    for (const QPointer<Tfrmdavetgoster> &kutu : kutular_)
        delete kutu.data();
}

void Davetler::Genel_Davet_Listesi_Ac(int mno)
{
    // An unanswered list for an earlier table is deleted, so only the latest table's list waits.
    delete g_davet_listesi.data();
    g_davet_listesi = new Tfrmdavetlistesi(oturum_, mno, oturum_.anaPencere());
}

void Davetler::Davet_Listesi_Al(const QString &payload)
{
    if (!g_davet_listesi)
        return;
    // The list is forgotten whatever the payload holds.
    std::unique_ptr<Tfrmdavetlistesi> liste(g_davet_listesi.data());
    // The pointer is cleared before the list is filled, so a second ":280" during the modal finds
    // nothing pending.
    g_davet_listesi = nullptr;
    liste->DavetListesi(payload);
    services_.dialogs->ShowModal(liste.get());
}

Tfrmdavetgoster *Davetler::Kutu_Goster(Tfrmdavetgoster *kutu)
{
    // The box is centred only when the room window is visible: a centre of (500,400) and a box
    // centre of (150,60) move it to (350,340).
    if (QWidget *salon = oturum_.anaPencere(); salon && salon->isVisible())
        kutu->move(salon->geometry().center() - kutu->rect().center());
    // Entries for boxes already destroyed are pruned before the new one is added.
    std::erase_if(kutular_, [](const QPointer<Tfrmdavetgoster> &k) { return k.isNull(); });
    kutular_.emplace_back(kutu);
    kutu->show();
    kutu->raise();
    return kutu;
}

Tfrmdavetgoster *Davetler::Masa_Daveti_Al(const QString &payload)
{
    // The unique_ptr frees the box if filling it throws; ownership passes on only afterwards.
    auto kutu = std::make_unique<Tfrmdavetgoster>(oturum_);
    kutu->DavetIstekGoster(payload);
    return Kutu_Goster(kutu.release());
}

Tfrmdavetgoster *Davetler::Arkadaslik_Istek_Al(const QString &payload)
{
    auto kutu = std::make_unique<Tfrmdavetgoster>(oturum_);
    kutu->ArkadaslikIstekGoster(payload);
    return Kutu_Goster(kutu.release());
}
