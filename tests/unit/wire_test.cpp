#include "protocol/Wire.h"

#include <gtest/gtest.h>

TEST(Placeholder, Builds) { EXPECT_EQ(Veri_Parcala(QStringLiteral("a"), QChar(u'\b')).size(), 1); }
