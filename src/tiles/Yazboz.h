// The score sheet of a table window ("yazboz"): one line per :425 with the values of the four
// seats in the columns of their places at the table (me, right, top, left), and the totals under
// it, in a partner game the column's own sum and the pair's sum.
#pragma once

#include <QString>
#include <array>

class QLabel;
class QPushButton;
class TasOyunu;

class Yazboz {
public:
    explicit Yazboz(TasOyunu &oyun);

    void yazboz_bilgileri(const QString &str);
    // A new game (:168): no lines, totals 0 ("0/0" in a partner game).
    void Sifirla();
    // "ya&zboz": shows the sheet when hidden, hides it when shown.
    void btnyazbozClick();
    void ButtonGizleClick();

    QPushButton *btnyazboz = nullptr;
    QPushButton *ButtonGizle = nullptr;
    QLabel *Label4 = nullptr;
    std::array<QLabel *, 5> lblyazbozoyuncu{};   // 1..4

private:
    void Toplamlari_Yaz();

    TasOyunu &oyun_;
};
