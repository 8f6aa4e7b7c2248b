/*
 * Builds a window's parts: tiles get a TasOyunu, chat gets a MasaSohbeti, and cards get the base
 * KartParcasi, whose operations all do nothing.
 */
#include "table/MasaParcalari.h"

#include "table/MasaSohbeti.h"
#include "tiles/TasOyunu.h"

std::unique_ptr<TasParcasi> Tas_Parcasi_Olustur(Tfrmoyunmasasi &masa)
{
    return std::make_unique<TasOyunu>(masa);
}

std::unique_ptr<KartParcasi> Kart_Parcasi_Olustur(Tfrmoyunmasasi &masa)
{
    return std::make_unique<KartParcasi>(masa);
}

std::unique_ptr<SohbetParcasi> Sohbet_Parcasi_Olustur(Tfrmoyunmasasi &masa)
{
    return std::make_unique<MasaSohbeti>(masa);
}
