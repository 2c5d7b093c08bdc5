/*
 * Fills a fresh catalogue, then checks one lookup and the length of one brand's list.
 */
#include "lookup/lookup.h"

#include <gtest/gtest.h>

TEST(Smoke, SagemX3) {
    tessivar::Catalogue c;
    c.Fill();
    EXPECT_EQ(tessivar::ComposeLookupResult(c, "SAGEM", "x3"), "Sagem X3,   Sagem X2,   ");
    EXPECT_EQ(tessivar::ListBrandUnits(c, "NOKIA").size(), 85u);
}
