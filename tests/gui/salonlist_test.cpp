/*
 * Checks that the room list popup, filled with one entry, shows that room's marker as a picture
 * from the artwork set rather than as text, keeps the second slot hidden, and still draws the list
 * background around the slots; a screenshot of the popup is saved for inspection.
 */
#include "ClientHarness.h"
#include "login/Tfrmsalonlist.h"
#include "platform/artwork/Artwork.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(Salonlist, ShowsTheRoomMarkerPictureOverItsBackground)
{
    ClientHarness h;
    Tfrmsalonlist &popup = *h.w->frmsalonlist;
    popup.Create_Objects();
    const QStringList liste = {QStringLiteral("0{}Giriş{}127.0.0.1{}7001{}12{}100")};
    popup.Create_Salon_List_Names(1, liste, 0);

    auto *isaret = popup.findChild<QLabel *>(QStringLiteral("lblSalonImg_0"));
    ASSERT_NE(isaret, nullptr);
    EXPECT_FALSE(isaret->isHidden());
    EXPECT_FALSE(isaret->accessibleName().isEmpty());
    EXPECT_TRUE(isaret->text().isEmpty());
    // Both images are converted to ARGB32 first, so the comparison is of pixel values and not of
    // the storage format each image was created in.
    EXPECT_EQ(isaret->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              Artwork::yildizResim(Artwork::kYildizBoncuk).convertToFormat(QImage::Format_ARGB32));
    // Only one entry was given, so slot 0 is filled and slot 1, though created, stays hidden.
    EXPECT_TRUE(popup.findChild<QLabel *>(QStringLiteral("lblSalonImg_1"))->isHidden());

    const QImage ekran = popup.grab().toImage();
    ekran.save(QStringLiteral("/tmp/artwork_salonlist.png"));
    // The background shows at the left edge, between the slots.
    EXPECT_EQ(ekran.pixelColor(2, 300).rgb(), Artwork::salonListesiZemini().pixelColor(2, 300).rgb());
}
