// The window icon resource that the program links: every size there, as large as its name
// says, and drawn (not a blank square).

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(IconResourceTest, EverySizeLoadsAtItsSize)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon(QString(":/icons/tarnwick-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
        // The corners are transparent around the rounded window; its middle is opaque.
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    }
    EXPECT_TRUE(QImage(":/icons/tarnwick-20.png").isNull());
}

} // namespace
