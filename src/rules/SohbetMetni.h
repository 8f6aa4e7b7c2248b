// Chat text: cleaning what a member types, smileys and picture codes, and the HTML blocks every
// chat view writes (room, table, private and management chats).
#pragma once

#include <QDate>
#include <QString>

// Cleans typed text: runs of one repeated character are cut to six, then a space goes before every
// 21st consecutive non-space character (the scan covers as many positions as the text had before
// the spaces went in).
QString Genel_Mesaj_Harfleri_Kisalt(const QString &str);

// Turns the text smileys into picture codes (":(((" -> "/021", ":)" -> "/002", ...).
QString Sistem_Simge_Duzeltme(const QString &msj);

namespace sohbet {

inline constexpr int kEnBuyukResimKodu = 360;   // picture codes run from "/000" to "/360"

// "&", "<", ">" and the double quote as character references.
QString htmlKacis(const QString &text);

// What one chat line shows of a text that came from the network: at most kEnUzunSatir characters;
// a longer text is cut there and ends with the mark kKesikIsareti.
inline constexpr qsizetype kEnUzunSatir = 1000;
inline const QString kKesikIsareti = QStringLiteral(" …");
QString satiriKisalt(const QString &text);

// The address of picture n among the chat pictures written into folder (an absolute path).
QString resimAdresi(const QString &folder, int n);
// Replaces every picture code "/" + three digits (000 to 360) by the picture block of its number, in
// one pass, so text that a replacement put in is never read again.
QString resimKodlariniDegistir(const QString &text, const QString &folder);

// The web server's path of a sender's icon: "yicon/" + number + ".gif". The number comes from the
// server: at most 16 characters, percent-encoded, so that it stays one name in the address.
QString ikonYolu(const QString &ikon);

// The blocks of the room and table chats (fragments as the chat views write them).
QString gonderenBlogu(const QString &iconUrl, const QString &nickRengi, const QString &gonderen);
QString metinBlogu(const QString &mesajRengi, const QString &metin);
QString sistemBildirimi(const QString &metin);
// The service's banner at the top of a chat that was just emptied.
QString karsilamaBandi();

// The name under which a conversation is saved: place + "-" + date (dd.mm.yyyy) + ".html". The place
// may come from the server: the caller still reduces the name to a safe one.
QString kayitDosyaAdi(const QString &yer, const QDate &tarih);

} // namespace sohbet
