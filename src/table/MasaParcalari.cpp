#include "table/MasaParcalari.h"

#include "platform/HtmlView.h"
#include "protocol/Wire.h"
#include "table/Tfrmoyunmasasi.h"
#include "tiles/TasOyunu.h"

namespace {

// Until the table chat has its own part: a received line as nick and text, so that what the table
// is told (the service's notices included) is seen.
class SadeSohbet : public SohbetParcasi {
public:
    using SohbetParcasi::SohbetParcasi;

    void Masa_Mesaj_Goster(const QString &str) override
    {
        const Fields f = Veri_Parcala(str, wire::kAlanAyraci);
        const QString nick = f.at(1).toHtmlEscaped();
        const QString metin = f.size() > 6 ? f.at(6).toHtmlEscaped() : QString();
        const QString govde = nick.trimmed().isEmpty()
                                  ? QString(QStringLiteral("<font color=blue>") + metin + QStringLiteral("</font>"))
                                  : QString(QStringLiteral("<strong>") + nick + QStringLiteral(":</strong> ") + metin);
        masa_.chatbrowser->append(QStringLiteral("<font style=\"font-size: 75%; font-family: Tahoma;\">") + govde
                                  + QStringLiteral("</font><br>"));
        masa_.chatbrowser->scrollToEnd();
    }
};

} // namespace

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
    return std::make_unique<SadeSohbet>(masa);
}
