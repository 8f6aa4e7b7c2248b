// The member list's context menu PopupSagtus: every administration command, in groups whose
// visibility and captions follow the member's privilege level.
//
// Every item is a QAction with an objectName: the top-level items carry their control names
// (pp_sustur, KarlamaBotu1, ...); an item inside a group is named after its menu and its caption,
// ASCII only, e.g. "pop_sadmin_salon_islemleri_salon_detayi" for "Salon İşlemleri" → "Salon Detayı"
// of "Site Yönetim". Find them with PopupSagtus->findChild<QAction *>(name).
#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

struct YonetimMenusu {
    QMenu *PopupSagtus = nullptr;
    QMenu *pop_superop = nullptr;   // "Süper Op"
    QMenu *pop_sadmin = nullptr;    // "Site Yönetim"
    QMenu *pop_admin = nullptr;     // "As Admin"

    // Builds the whole menu, owned by parent.
    static YonetimMenusu Olustur(QWidget *parent);
    // The groups and items a member of this level sees, and the groups' captions.
    void Yetki_Menulerini_Ayarla(int yetki) const;
    // The item of that objectName, nullptr when there is none.
    QAction *oge(const QString &ad) const;
};

// The part of an objectName made from a caption: ASCII letters and digits in lower case, Turkish
// letters without their marks, every other run of characters one '_'.
QString Menu_Adi(const QString &baslik);
