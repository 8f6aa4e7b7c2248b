// A logged-in client for the administration tests: what the windows send, read back from the fake
// room server, and the manager dialog driven through the scripted modal seam.
#pragma once

#include "SalonTestu.h"
#include "admin/Tfrmyoneticiislem.h"

#include <QPushButton>
#include <functional>

class YonetimTestu : public SalonTestu {
protected:
    // Every line the client sent since the last call: a marker line closes the batch, so a test
    // also sees that nothing was sent.
    QStringList gidenler()
    {
        const QString isaret = QStringLiteral(":999 isaret%1").arg(++isaret_);
        salon->Veri_Gonder(isaret);
        EXPECT_FALSE(server.waitForLine(wire::encode(isaret)).isEmpty());
        QStringList satirlar;
        for (const QByteArray &b : server.lines()) {
            QString s = wire::decode(b);
            if (s.endsWith(QLatin1Char('\t')))
                s.chop(1);
            if (s != isaret)
                satirlar << s;
        }
        server.clearLines();
        return satirlar;
    }

    // Opens the manager dialog for the kind through the room window, lets doldur fill it in and
    // presses "Tamam"; returns what was sent.
    QStringList islem(int tur, const std::function<void(Tfrmyoneticiislem &)> &doldur, const QString &nick = QStringLiteral("veli"),
                      const QString &sck = QStringLiteral("42"))
    {
        h.dialogs.modalActions.append([doldur](QDialog *d) {
            auto *pencere = qobject_cast<Tfrmyoneticiislem *>(d);
            if (!pencere)
                return int(QDialog::Rejected);
            doldur(*pencere);
            pencere->Button1->click();
            return pencere->result();
        });
        salon->Yonetici_Islem_Ac(tur, sck, nick);
        return gidenler();
    }

    // Sends a line that ends its batch with an error: the marker that may share the batch is lost
    // with it, so markers go out until one arrives.
    void gonderBozuk(const QString &line)
    {
        server.sendLine(line);
        const QString isaret = QStringLiteral("bozuk%1").arg(++isaret_);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                server.sendLine(QStringLiteral(":900 126") + wire::kAlanAyraci + isaret);
                return QTest::qWaitFor([&] { return salon->g_salon_oyun_ayar == isaret; }, 50);
            },
            5000));
    }

private:
    int isaret_ = 0;
};
