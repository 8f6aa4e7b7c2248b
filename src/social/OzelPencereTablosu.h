// A table of open private windows, one slot for each number from 0 to 32000 (room member numbers
// or friends slots). A slot only refers to its window: a window that is destroyed leaves its slot
// empty by itself, and a number outside the range finds nothing and stores nothing.
#pragma once

#include "social/Tfrmozel.h"

#include <QPointer>
#include <vector>

class OzelPencereTablosu {
public:
    static constexpr int kEnBuyuk = 32000;

    OzelPencereTablosu() : slots_(kEnBuyuk + 1) {}
    // The windows made for the table go with it, forgotten ones included.
    ~OzelPencereTablosu()
    {
        for (const QPointer<Tfrmozel> &pencere : acilanlar_)
            if (pencere) {
                pencere->Pencere_Kapandi = nullptr;
                delete pencere.data();
            }
    }
    OzelPencereTablosu(const OzelPencereTablosu &) = delete;
    OzelPencereTablosu &operator=(const OzelPencereTablosu &) = delete;

    static bool gecerli(int n) { return n >= 0 && n <= kEnBuyuk; }
    Tfrmozel *bul(int n) const { return gecerli(n) ? slots_[std::size_t(n)].data() : nullptr; }
    void koy(int n, Tfrmozel *pencere)
    {
        if (!gecerli(n))
            return;
        slots_[std::size_t(n)] = pencere;
        std::erase_if(acilanlar_, [](const QPointer<Tfrmozel> &p) { return p.isNull(); });
        acilanlar_.emplace_back(pencere);
    }
    // Empties slot n; given a window, only while the slot still holds that window, so that a window
    // forgotten earlier never empties the slot of the newer window of the same number.
    void bosalt(int n, const Tfrmozel *pencere = nullptr)
    {
        if (gecerli(n) && (!pencere || slots_[std::size_t(n)].data() == pencere))
            slots_[std::size_t(n)] = nullptr;
    }

private:
    std::vector<QPointer<Tfrmozel>> slots_;
    std::vector<QPointer<Tfrmozel>> acilanlar_;
};
