#include "twstatus/controls/bitmap/bitmap_window.h"

#include "testing/operator/operator_test.h"
#include "twres2/ids.h"
#include "twstatus/controls/bitmap/splash_window.h"

#include <QtWidgets>

namespace twstatus {
namespace {

using BitmapTest = twtest::OperatorTest;

QPixmap Red(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::red);
    return picture;
}

QRect RedPartOf(const QPixmap& picture)
{
    return QRegion(picture.createMaskFromColor(Qt::red, Qt::MaskOutColor)).boundingRect();
}

TEST_F(BitmapTest, APictureIsCentredWhereItFitsOrStretched)
{
    using enum CJSBitmapWnd::Mode;
    const std::tuple<QSize, CJSBitmapWnd::Mode, QRect> cases[] = {
        {{31, 20}, Centred, {34, 20, 31, 20}},  {{30, 70}, Centred, {3, 4, 30, 70}},
        {{30, 20}, Stretched, {0, 0, 100, 60}}, {{100, 60}, Stretched, {3, 4, 100, 60}},
        {{30, 20}, AtPoint, {3, 4, 30, 20}},
    };
    CJSBitmapWnd window;
    window.resize(100, 60);
    for (const auto& [size, mode, expected] : cases) {
        QPixmap canvas(200, 200);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        window.DrawBitmap(painter, Red(size), {3, 4}, mode);
        painter.end();
        EXPECT_EQ(RedPartOf(canvas), expected);
    }
}

TEST_F(BitmapTest, TheWindowShowsTheProductPicture)
{
    QWidget parent;
    CJSBitmapWnd window;
    ASSERT_TRUE(window.CreateBitmapWindow({10, 10, 340, 140}, &parent));
    user.Show(&parent);
    const QImage picture = ui::ResourcesOf("TWRES2.DLL").Bitmap(twres2::Bitmap::ProductPicture).toImage();
    EXPECT_EQ(window.grab({10, 10, 320, 120}).toImage().convertToFormat(picture.format()), picture);
}

TEST_F(BitmapTest, TheSplashIsCentredAndGrowsWithTheProgress)
{
    CJSSplashWnd splash;
    user.Do([&] { splash.CreateSplashFromHandle(Red({200, 100})); });
    const QSize screen = splash.screen()->size();
    EXPECT_EQ(splash.geometry(), QRect((screen.width() - 200) / 2, (screen.height() - 100) / 2, 200, 100));
    EXPECT_EQ(RedPartOf(splash.grab()), splash.rect());

    splash.SetPaintMode(CJSSplashWnd::PaintMode::Progress);
    EXPECT_TRUE(RedPartOf(splash.grab()).isEmpty());
    splash.SetProgress(37);
    EXPECT_EQ(RedPartOf(splash.grab()), QRect(0, 0, 200, 37));
}

TEST_F(BitmapTest, TheSplashTakesItsPictureByIdOrName)
{
    CJSSplashWnd splash(ui::ResourcesOf("TWRES2.DLL"));
    EXPECT_FALSE(splash.CreateSplashFromName("Missing"));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(splash.CreateSplashFromName("PRODUCTPICTURE"));
    EXPECT_TRUE(splash.CreateSplashFromId(twres2::Bitmap::ProductPicture));
    EXPECT_EQ(splash.size(), QSize(320, 120));
}

TEST_F(BitmapTest, OnlyPressesDismissTheSplash)
{
    const auto dismisses = CJSSplashWnd::IsSplashDismissMessage;
    const auto mouse = [](QEvent::Type type, Qt::MouseButton button) {
        return QMouseEvent(type, QPointF(), QPointF(), button, button, {});
    };
    EXPECT_TRUE(dismisses(QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, {})));
    EXPECT_TRUE(dismisses(mouse(QEvent::NonClientAreaMouseButtonPress, Qt::RightButton)));
    EXPECT_FALSE(dismisses(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, {})));
    EXPECT_FALSE(dismisses(mouse(QEvent::MouseMove, Qt::NoButton)));
}

} // namespace
} // namespace twstatus
