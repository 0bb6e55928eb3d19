#include "testing/operator/operator_test.h"
#include "unitdesk/shell/support/drawing.h"

using namespace unitdesk;

namespace {

class Drawing : public twtest::OperatorTest {
protected:
    Drawing()
    {
        canvas.fill(Qt::green);
        painter.begin(&canvas);
    }

    QImage canvas{220, 60, QImage::Format_RGB32};
    QPainter painter;
};

TEST(Percentages, RoundHalfUp)
{
    const struct {
        std::uint32_t total, part, percentage;
    } cases[] = {{1, 1, 100}, {3, 1, 33}, {3, 2, 67}, {3, 0, 0}, {200, 1, 1}, {4'000'000'000, 2'000'000'000, 50}};
    for (const auto& [total, part, percentage] : cases)
        EXPECT_EQ(Percentage(total, part), percentage) << part << " of " << total;
}

TEST_F(Drawing, ABarIsBlueUpToItsShareInsideASunkenFrame)
{
    QRect rect(10, 10, 200, 0);
    DrawPercentBar(painter, 0, 0, std::nullopt, rect);
    EXPECT_EQ(canvas.pixelColor(10, 10), Qt::green);

    DrawPercentBar(painter, 4, 1, std::nullopt, rect);
    EXPECT_EQ(canvas.pixelColor(59, 10), Qt::blue);
    EXPECT_EQ(canvas.pixelColor(60, 10), Qt::white);
    EXPECT_EQ(canvas.pixelColor(9, 9), Qt::black);
    EXPECT_EQ(canvas.pixelColor(100, rect.bottom() + 2), Qt::white);
}

TEST_F(Drawing, TextsSizeTheirRectangle)
{
    QRect empty(5, 5, 0, 0);
    DrawLabelText(painter, "", empty, Qt::AlignLeft);
    EXPECT_EQ(empty.height(), painter.fontMetrics().height());

    QRect small(5, 5, 0, 0);
    QRect large = small;
    DrawNumberText(painter, 7, small, Qt::AlignRight, kGroupThousands | kSevenDigits);
    DrawNumberText(painter, 1234567, large, Qt::AlignRight, kGroupThousands | kSevenDigits);
    EXPECT_EQ(small, large);
    EXPECT_EQ(small.topLeft(), QPoint(5, 5));
}

TEST_F(Drawing, OnlyTheConnectedBackgroundIsRecoloured)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(1, 0, Qt::black);
    DrawBitmapOnBackground(painter, QPixmap::fromImage(picture), {}, Qt::white, Qt::red);
    EXPECT_EQ(canvas.pixelColor(0, 0), Qt::red);
    EXPECT_EQ(canvas.pixelColor(2, 0), Qt::white);
}

} // namespace
