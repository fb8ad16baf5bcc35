/*
 * Makes images from pixel arrays, PNG streams and bundle files and checks their texture, size and
 * alpha flag, and in some tests the pixels they leave on the GL surface. An image can be smaller
 * than its texture, whose sides are powers of two, so the border between picture and padding is
 * tested too. PNG input is encoded in memory by pngOf, so no ready-made picture files are needed.
 * Tests that draw call drawPending before they read pixels.
 */
#include "SurfaceFixture.h"

#include "BundleFiles.h"
#include "java/io/ByteArrayInputStream.h"
#include "java/lang/String.h"
#include "support/ScratchFolder.h"

#include <png.h>

#include <fstream>

namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using glorp_test::SurfaceFixture;
using javax::microedition::lcdui::Graphics;
using javax::microedition::lcdui::Image;

class ImageTest : public SurfaceFixture {};

TEST_F(ImageTest, TextureSidesArePowersOfTwo) {
    struct SizeCase {
        int width, height, texWidth, texHeight;
    };
    // Each side rounds up by itself: 65 × 3 gets a 128 × 4 texture, while 1 and 64 are powers of
    // two already and stay.
    const SizeCase cases[] = {{100, 60, 128, 64}, {1, 1, 1, 1}, {64, 64, 64, 64}, {65, 3, 128, 4}};
    for (const SizeCase& size : cases) {
        Reference<Image> picture =
            image(std::vector<uint32_t>(size.width * size.height, 0xFF000000), size.width, size.height);
        EXPECT_NE(picture->_texture, 0u);
        EXPECT_FLOAT_EQ(picture->_texWidthInverse, 1.0f / float(size.texWidth)) << size.width;
        EXPECT_FLOAT_EQ(picture->_texHeightInverse, 1.0f / float(size.texHeight)) << size.height;
        EXPECT_EQ(picture->getWidth(), size.width);
        EXPECT_EQ(picture->getHeight(), size.height);
        EXPECT_EQ(picture->getColorScheme(), 24);
    }
}

TEST_F(ImageTest, OneTranslucentPixelMakesTheImageTranslucent) {
    EXPECT_FALSE(image({0xFF102030, 0xFFFFFFFF}, 2, 1)->hasAlpha());
    EXPECT_TRUE(image({0xFF102030, 0xFEFFFFFF}, 2, 1)->hasAlpha());
}

TEST_F(ImageTest, RgbImageCopiesRowsFromTheStartAndCanDropAlpha) {
    ArrayReference<int> rgb = new Array<int>(6);
    rgb[0] = int(0x00FF0000); // alpha 0: made opaque unless alpha is processed
    rgb[1] = int(0x0000FF00);
    rgb[4] = int(0xFF0000FF); // beyond width × height: not read
    Reference<Image> opaque = Image::createRGBImage(rgb, 2, 1, false);
    Reference<Image> processed = Image::createRGBImage(rgb, 2, 1, true);
    EXPECT_FALSE(opaque->hasAlpha());
    EXPECT_TRUE(processed->hasAlpha());
    EXPECT_EQ(rgb[0], int(0x00FF0000)); // the caller's array is left alone
    EXPECT_EQ(opaque->getGraphics(), nullptr);

    graphics->drawImage(opaque, 10, 10, Graphics::TOP | Graphics::LEFT);
    graphics->drawImage(processed, 10, 20, Graphics::TOP | Graphics::LEFT);
    drawPending();
    EXPECT_GT(channel(pixel(10, 10), 16), 250);
    EXPECT_GT(channel(pixel(11, 10), 8), 250);
    EXPECT_EQ(pixel(10, 20), 0u); // fully transparent
}

TEST_F(ImageTest, EdgesDoNotBleedIntoThePaddingWhenScaled) {
    Reference<Image> red = image(std::vector<uint32_t>(9, 0xFFFF0000), 3, 3); // in a 4 × 4 texture
    // The scale is fixed point with 4096 as one, so 3 pixels become 24 and the picture covers 100
    // up to, but not including, 124.
    graphics->drawRegion(red, 0, 0, 3, 3, 0, 100, 100, 3, 3, 0, 0, Graphics::TOP | Graphics::LEFT, 8 * 4096,
                         8 * 4096, 0, 255);
    drawPending();
    Box lit = litBox(90, 90, 60, 60);
    EXPECT_EQ(lit.right, 124);
    EXPECT_EQ(lit.bottom, 124);
    // Walks the last column and row, which border on the unused fourth column and row of the
    // texture. Sampling that mixed in the padding would show here as something other than pure
    // red.
    for (int offset = 0; offset < 24; ++offset) {
        EXPECT_EQ(pixel(123, 100 + offset), 0xFF0000u) << offset;
        EXPECT_EQ(pixel(100 + offset, 123), 0xFF0000u) << offset;
    }
}

// A PNG in memory, written by the reference library.
ArrayReference<char> pngOf(const std::vector<uint32_t>& argb, int width, int height) {
    // PNG_FORMAT_RGBA wants the bytes in the order red, green, blue, alpha on every machine, so
    // each value is taken apart by shifts: 0x80FFFFFF becomes FF FF FF 80.
    std::vector<uint8_t> rgba;
    for (uint32_t pixel : argb) {
        rgba.insert(rgba.end(),
                    {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel), uint8_t(pixel >> 24)});
    }
    png_image picture = {};
    picture.version = PNG_IMAGE_VERSION;
    picture.width = width;
    picture.height = height;
    picture.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer the first call only works out the size; the second fills an array of just
    // that length. A row stride of 0 means rows without gaps.
    png_image_write_to_memory(&picture, nullptr, &size, 0, rgba.data(), 0, nullptr);
    ArrayReference<char> bytes = new Array<char>(int(size));
    png_image_write_to_memory(&picture, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    return bytes;
}

TEST_F(ImageTest, PicturesComeFromPngStreams) {
    Reference<Image> picture = Image::createImage(Reference<java::io::InputStream>(
        new java::io::ByteArrayInputStream(pngOf({0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF}, 2, 2))));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 2);
    EXPECT_TRUE(picture->hasAlpha());
    // At four times the size each source pixel covers a 4 × 4 block, so (1, 1), (6, 1) and (1, 6)
    // fall into the red, green and blue ones.
    graphics->drawRegion(picture, 0, 0, 2, 2, 0, 0, 0, 2, 2, 0, 0, Graphics::TOP | Graphics::LEFT, 4 * 4096,
                         4 * 4096, 0, 255);
    drawPending();
    EXPECT_EQ(pixel(1, 1), 0xFF0000u);
    EXPECT_EQ(pixel(6, 1), 0x00FF00u);
    EXPECT_EQ(pixel(1, 6), 0x0000FFu);
}

TEST_F(ImageTest, BundlePicturesLoadAndReleaseTheirTexture) {
    testing_support::ScratchFolder bundle;
    host::useBundleDirectory(bundle.path());
    ArrayReference<char> png = pngOf({0xFF00FF00}, 1, 1);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // createImage reads it.
    std::ofstream(bundle / "dot.png", std::ios::binary).write(png.data(), png.length());
    Reference<Image> picture =
        Image::createImage(Reference<java::lang::String>(new java::lang::String(u"/dot.png")));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 1);
    // The texture name is kept apart because the image is gone by the second check; dropping its
    // last reference must delete the texture.
    GLuint texture = picture->_texture;
    EXPECT_TRUE(glIsTexture(texture));
    picture = nullptr;
    EXPECT_FALSE(glIsTexture(texture));
}

TEST_F(ImageTest, MissingPictureGivesNoImage) {
    EXPECT_EQ(
        Image::createImage(Reference<java::lang::String>(new java::lang::String(u"/no-such-picture.png"))),
        nullptr);
    EXPECT_EQ(Image::createImage(Reference<java::io::InputStream>()), nullptr);
}

} // namespace
