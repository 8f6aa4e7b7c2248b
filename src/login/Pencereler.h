// The long-lived windows of one program run, created once at start in a fixed order.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

struct Services;
class Tfrmgiris;
class Tfrmloader;
class Tfrmsalon;
class SalonOturumu;
class SalonGirisi;
class Tfrmayarlar;
class Tfrmsalonlist;
class Tfrmbankaldir;
class Tfrmkredi;
class Tfrmzemindeseni;
class Tfrmarknerede;
class Tfrmupdater;
class Tfrmsalonyonetim;
class Tfrmkarsilamabotu;
class Tfrmlistbrowser;
class Tfrmiconlist;
class OzelOturum;

struct Pencereler {
    explicit Pencereler(Services &s) : services(s) {}
    ~Pencereler();
    Pencereler(const Pencereler &) = delete;
    Pencereler &operator=(const Pencereler &) = delete;

    Services &services;
    Tfrmgiris *frmgiris = nullptr;
    Tfrmloader *frmloader = nullptr;
    Tfrmsalon *frmsalon = nullptr;
    // The room session as every other window reaches it: the room window behind two narrow faces.
    SalonOturumu *oturum = nullptr;
    SalonGirisi *salon_girisi = nullptr;
    Tfrmayarlar *frmayarlar = nullptr;
    Tfrmsalonlist *frmsalonlist = nullptr;
    Tfrmbankaldir *frmbankaldir = nullptr;
    Tfrmkredi *frmkredi = nullptr;
    Tfrmzemindeseni *frmzemindeseni = nullptr;
    Tfrmarknerede *frmarknerede = nullptr;
    Tfrmupdater *frmupdater = nullptr;
    Tfrmsalonyonetim *frmsalonyonetim = nullptr;
    Tfrmkarsilamabotu *frmkarsilamabotu = nullptr;
    Tfrmlistbrowser *frmlistbrowser = nullptr;
    Tfrmiconlist *frmiconlist = nullptr;   // the icon picker, shared by every window with a picture button

    // The room session as the private windows, the friend list and the friend finder see it; set
    // by the room window.
    OzelOturum *ozelOturum = nullptr;

    // Ends the program; tests replace it to watch for the end.
    std::function<void()> Programi_Bitir;

    // Every window in the order of creation; destroyed in the reverse order.
    std::vector<std::unique_ptr<QWidget>> sahipler;
    // Windows made after the start order (the icon picker); destroyed after the others.
    std::vector<std::unique_ptr<QWidget>> yardimcilar;
};

// Creates the windows in the start order; none is shown.
std::unique_ptr<Pencereler> Pencereleri_Olustur(Services &services);
