/*
 * Maps each manager operation number to what its dialog shows and to the request it sends, in one
 * table built on first use. Each entry pairs a public IslemTuru with a private request code and a
 * Bicim that fixes the field layout after the code. islemTuru and islemTurleri read the table;
 * istek looks up code and Bicim and joins the fields with the wire separators. The ban reasons and
 * blacklist durations are lists with parallel hour tables indexed by the list's selection, and
 * cezaTuruIslemi turns a penalty radio button into one of the table's kinds.
 */
#include "admin/YoneticiIslemTurleri.h"

#include "protocol/Wire.h"

#include <map>

namespace yonetici {

namespace {

// How the fields of a request are made, after its code.
enum class Bicim {
    N,          // n
    T,          // text
    NT,         // n, text
    NTS,        // n, text, second
    // Hours come before the text, then two fixed "1" fields, then the chosen list entry.
    Ban,        // n, hours, text, "1", "1", list text
    Karaliste,  // n, text, hours, list text
    // Sends only the first input, like T, but under the ":105 banlinick" code.
    BanliNick,  // text, on :105
};

// kod points at a string literal, so it lives for the whole program.
struct Kayit {
    IslemTuru tur;
    const char *kod;
    Bicim bicim;
};

QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

const std::map<int, Kayit> &tablo()
{
    // The lambda runs once, on the first call; C++ makes this initialization of a function-local
    // static thread-safe.
    static const std::map<int, Kayit> kayitlar = [] {
        const QString sebep = s(u"Sebep:");
        const QString nick = s(u"Nick:");
        const QString mesaj = s(u"Mesaj:");
        std::map<int, Kayit> m;
        // Each trailing modifier is applied to the new entry in order by the fold, so a later one
        // can overwrite an earlier one; emplace would keep the first entry if a number came twice.
        auto ekle = [&m](int tur, QString aciklama, QString etiket, const char *kod, Bicim bicim,
                         auto &&...ayar) {
            Kayit k{IslemTuru{}, kod, bicim};
            k.tur.tur = tur;
            k.tur.aciklama = std::move(aciklama);
            k.tur.etiket = std::move(etiket);
            (ayar(k.tur), ...);
            m.emplace(tur, std::move(k));
        };
        auto nickIle = [](IslemTuru &t) { t.nickIleBasla = true; };
        auto banListesi = [](IslemTuru &t) { t.liste = Liste::Ban; };
        auto ikon = [](IslemTuru &t) { t.ikon = true; };
        // Returns a modifier that captures the label and sets the second input's label.
        auto ikinci = [](const char16_t *etiket) { return [etiket](IslemTuru &t) { t.ikinciEtiket = s(etiket); }; };
        auto ceza = [](IslemTuru &t) { t.cezaTuru = true; };

        ekle(1, s(u"Dikkat ! \n%1 oyuncusu sistemden atılacaktır. \n Lütfen sistemden atmak için bir sebep yazın."),
             sebep, ":900 1", Bicim::NT);
        ekle(2, s(u"Dikkat ! \n%1 oyuncusu sistemden banlanacaktır. \n Lütfen ban atmak için bir sebep yazın."), sebep,
             ":900 2", Bicim::Ban, banListesi);
        // Kinds with an empty label still use NT, so their text field goes out empty after the
        // record separator.
        ekle(4, s(u"%1 oyuncusunu salonunuza admin olarak atanacak."), {}, ":900 110", Bicim::NT);
        ekle(5, s(u"%1 oyuncusunu salonunuza as-op olarak atanacak."), {}, ":900 111", Bicim::NT);
        ekle(6, s(u"%1 oyuncusunu salonunuza yönetici olarak atanacak."), {}, ":900 112", Bicim::NT);
        ekle(7, s(u"Dikkat !\n%1 oyuncusu yöneticilikten indirilecek."), {}, ":900 113", Bicim::NT);
        ekle(8, s(u"Dikkat !\nOff-line yönetici indirmek için oyuncunun nickini girin."), nick, ":900 114", Bicim::NT);
        // N sends only the member number.
        ekle(9, s(u"%1 yöneticisine üstün başarı ödülü verilecektir."), {}, ":900 120", Bicim::N);
        ekle(10, s(u"%1 yöneticisine üstün hizmet ödülü verilecektir."), {}, ":900 121", Bicim::N);
        ekle(13, s(u"Salonunuza giren oyuncuların görmesi için bir salon mesajı belirleyin."), mesaj, ":900 101",
             Bicim::T, ikon);
        ekle(14, s(u"Yöneticilerinizin sisteme girdiği zaman göreceği bir mesaj belirleyin."), mesaj, ":900 102",
             Bicim::T, ikon);
        ekle(15, s(u"Salon popup reklamı belirleme."), s(u"URL:"), ":900 103", Bicim::T,
             [](IslemTuru &t) { t.baslangic = QStringLiteral("http://"); });
        ekle(16, s(u"Salon sponsor mesajını belirleyin."), mesaj, ":900 104", Bicim::T);
        ekle(17, s(u"Salon isminizi değiştirmek için salon adınızı girin\nYönetim salon adını onayladıktan sonra salon "
                   u"adınız değişecektir."),
             s(u"Salon Ad:"), ":900 124", Bicim::T);
        ekle(18, s(u"Bütün masalara gönderilecek mesajı girin."), mesaj, ":900 108", Bicim::T);
        ekle(19, s(u"Bağlantısı kesilmiş ama hala sistemde görünen oyuncuyu düşürmek için nicki girin."), nick,
             ":900 211", Bicim::NT);
        ekle(20, s(u"%1 oyuncusunu salon turnuvasından diskalifiye et."), sebep, ":900 212", Bicim::NT);
        ekle(21, s(u"%1 oyuncusunu salon klasmandan diskalifiye et."), sebep, ":900 213", Bicim::NT);
        ekle(22, s(u"Salon yönetimine bırakılacak mesajı girin."), mesaj, ":900 205", Bicim::T);
        ekle(23, s(u"%1 yöneticisine başarılı yönetici ödülü ver."), {}, ":900 208", Bicim::NT);
        ekle(24, s(u"%1 yöneticisine anlayışlı yardımsever yönetici ödülü ver."), {}, ":900 209", Bicim::N);
        ekle(25, s(u"Salona en iyi yönetim ödülü ver."), {}, ":900 210", Bicim::N);
        ekle(26, s(u"Dikkat ! \nOff-line ban atılacak oyuncunun nickini girin.\nOyuncu sistemde ise sitemden çıkana "
                   u"kadar sistemden düşmeyecektir."),
             nick, ":900 3", Bicim::Ban, banListesi);
        ekle(27, s(u"Seviyesini düşürmek istediğiniz yöneticinin nickini giriniz. \nOyuncu sistemde ise sistemden "
                   u"çıkana kadar seviyesini kullanabilecek."),
             nick, ":900 116", Bicim::NT);
        ekle(29, s(u"Off-line oyuncunun kullandığı nickleri görmek için oyuncuya ait bir nicki girin."), nick,
             ":900 118", Bicim::NT);
        ekle(30, s(u"Oyuncu nicki kara listeye alınacak sadece sizin salona girmesi engellencektir."), nick,
             ":900 125", Bicim::Karaliste, [](IslemTuru &t) { t.liste = Liste::Karaliste; });
        ekle(31, s(u"Askıya alınacak nicki girin."), nick, ":900 203", Bicim::NTS, ikinci(u"Sebep:"));
        // Kinds 32, 36 and 37 set cezaTuru and are the ones cezaTuruIslemi returns.
        ekle(32, s(u"Yönetici cezası verilen salon yöneticisi sadece kendi salonuna giriş yapabilir. Diğer salonlara "
                   u"giriş yapamaz. Yöneticilikten inerse cezası bitene kadar yönetici olamaz."),
             nick, ":900 313", Bicim::NTS, nickIle, ikinci(u"Sebep:"), ceza);
        ekle(33, s(u"Bütün salonlara gönderilecek mesajı girin."), mesaj, ":900 314", Bicim::NT);
        ekle(34, s(u"Dikkat!!\n%1 oyuncusunu salona As Admin olarak atayacaksınız."), s(u"Salon No:"), ":900 315",
             Bicim::NT, nickIle);
        ekle(35, s(u"Yöneticisinin haksız veya yanlış yaptığı işlemlerden dolayı ona uyarı mesajı gönderilecektir."),
             nick, ":900 316", Bicim::NTS, nickIle, ikinci(u"Sebep:"));
        ekle(36, s(u"Seviye cezası verilen salon yöneticisi sadece kendi salonuna giriş yapabilir. Diğer salonlara "
                   u"giriş yapamaz."),
             nick, ":900 317", Bicim::NTS, nickIle, ikinci(u"Sebep:"), ceza);
        ekle(37, s(u"Uyarı cezası yöneticilere yaptıkları yanlış veya haksız işlemlerden dolayı uyarı amaçlı verilen "
                   u"cezadır."),
             nick, ":900 318", Bicim::NTS, nickIle, ikinci(u"Sebep:"), ceza);
        ekle(38, s(u"Yapılan işlemin haklılığını onaylamak için, işlemi yapan yöneticinin nickini ve işlem tarihini "
                   u"girin."),
             nick, ":900 319", Bicim::NTS, nickIle, ikinci(u"Tarih:"));
        ekle(39, s(u"Askıdan indirilecek nicki girin."), nick, ":900 320", Bicim::NTS, ikinci(u"Sebep:"));
        ekle(40, s(u"Ceza bilgilerini sorgulamak istediğiniz yöneticinin nickini girin."), nick, ":900 321",
             Bicim::NT, nickIle);
        // The input is prefilled with the selected nick, and only that text is sent.
        ekle(41, s(u"Banlanan oyuncunun nickini girin."), nick, ":105 banlinick", Bicim::BanliNick, nickIle);
        ekle(42, s(u"%1 yöneticisine web master üst yönetim ödülü ver."), {}, ":900 210-1", Bicim::NT);
        return m;
    }();
    return kayitlar;
}

} // namespace

const IslemTuru *islemTuru(int tur)
{
    // Numbers with no entry, such as 3, 11, 12, 28 or any outside 1 to 42, give nullptr.
    const auto it = tablo().find(tur);
    // The pointer stays valid for the program's life, because the static map is never changed
    // after it is built.
    return it == tablo().end() ? nullptr : &it->second.tur;
}

QList<int> islemTurleri()
{
    QList<int> turler;
    // std::map iterates keys in ascending order, so the list is sorted.
    for (const auto &[tur, kayit] : tablo())
        turler.append(tur);
    return turler;
}

QStringList banSebepleri()
{
    // The order matches banSaati's indexes: entry 2 "Küfür" gives 24 hours.
    return {s(u"Hakaret"),
            s(u"Masa dağıtma"),
            s(u"Küfür"),
            s(u"Haksız oyuncu atma"),
            s(u"Oyun yarım bırakmayı alışkanlık haline getirme"),
            s(u"Site huzurunu bozma"),
            s(u"Üyelere rahatsızlık verme"),
            s(u"Yasadışı işlemler")};
}

QStringList karalisteSureleri()
{
    return {s(u"12 Saat"), s(u"1 Gün"), s(u"3 Gün"), s(u"1 Hafta")};
}

int banSaati(int index)
{
    // Index 7 gives 96 hours; any index outside 0 to 7, including -1 for no selection, gives 6,
    // the same as the first entry.
    static const int saat[] = {6, 12, 24, 24, 24, 36, 48, 96};
    return index >= 0 && index < 8 ? saat[index] : 6;
}

int karalisteSaati(int index)
{
    // Index 0 "12 Saat" gives 12 and index 3 "1 Hafta" gives 168; out of range falls back to 12.
    static const int saat[] = {12, 24, 72, 168};
    return index >= 0 && index < 4 ? saat[index] : 12;
}

QString istek(int tur, const QString &n, const QString &metin, const QString &ikinci, int saat,
              const QString &listeMetni)
{
    const auto it = tablo().find(tur);
    // An unknown kind gives an empty request, which stands for nothing to send.
    if (it == tablo().end())
        return {};
    const QChar F = wire::kAlanAyraci;
    const QChar R = wire::kKayitAyraci;
    // Only the two typed inputs pass through userText; n and listeMetni go in unchanged.
    const QString t = wire::userText(metin);
    const QString ik = wire::userText(ikinci);
    const QString saatMetni = QString::number(saat);
    // The code is followed by a field separator; the later fields are joined with record
    // separators. Kind 1 with n "15" and text "x" gives ":900 1", F, "15", R, "x".
    QString satir = QLatin1String(it->second.kod) + F;
    switch (it->second.bicim) {
    case Bicim::N: return satir + n;
    case Bicim::T: return satir + t;
    case Bicim::NT: return satir + n + R + t;
    case Bicim::NTS: return satir + n + R + t + R + ik;
    case Bicim::Ban:
        // Kind 2 with n "15", 24 hours, text "x" and list "Küfür" gives ":900 2" F "15" R "24" R
        // "x" R "1" R "1" R "Küfür".
        return satir + n + R + saatMetni + R + t + R + QStringLiteral("1") + R + QStringLiteral("1") + R + listeMetni;
    case Bicim::Karaliste: return satir + n + R + t + R + saatMetni + R + listeMetni;
    case Bicim::BanliNick: return satir + t;
    }
    // Reached only if the switch misses a Bicim value.
    return {};
}

// Radio 0 gives 37, 1 gives 32 and 2 gives 36; anything else gives 0, which islemTuru and istek
// treat as unknown.
int cezaTuruIslemi(int radyo)
{
    switch (radyo) {
    case 0: return 37;
    case 1: return 32;
    case 2: return 36;
    default: return 0;
    }
}

} // namespace yonetici
