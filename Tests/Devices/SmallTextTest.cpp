#include <cmath>

#include "Engine/Devices/PictureTaker.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FontHandles.h"
#include "Engine/UI/TextLayout.h"
#include "Tests/Support/TestWorld.h"

#include FT_OUTLINE_H

namespace tavik {
namespace {

constexpr Size kSize{320, 60};

/// The part of a pixel that a white text on black covers, from the picture's sRGB bytes.
float CoverageOf(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.size.width || y >= picture.size.height) return 0;
    const float encoded = picture.Brightness(x, y) / 255;
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

/// One line of white text on a black panel, drawn so that an em is `em` pixels of the picture, and the
/// same glyphs rasterised by FreeType at the same places: what their outlines cover of each pixel.
struct SmallText : TestWorld {
    PictureTaker pictures{kSize};
    Eye eye = Eye::At({{0, 0, -1}, kNoRotation}, kSize.Aspect(), 30);
    std::vector<float> outline = std::vector<float>(static_cast<size_t>(kSize.width) * kSize.height);

    SmallText(const std::string& text, float em, bool bold) {
        Open(Format(R"(
- id: Panel
  Canvas: {}
  Image:
    size: [3000, 500]
    color: "#000000"
    raycastTarget: false
  children:
    - id: Line
      Text:
        text: "{}"
        size: [2800, 200]
        fontSize: 100
        bold: {}
        color: "#ffffff"
        wrap: false
        alignment: Center
        raycastTarget: false
)",
                    "{}", text, bold ? "true" : "false"));
        const Text& line = *At<Text>("Line");
        const TextLayout layout = TextLayout::Make(line);
        // The panel made as small as puts `em` pixels of the picture in the text's em.
        const float metre = PixelOf({1, 0, 0}).x - PixelOf({0, 0, 0}).x;
        const float scale = em / (layout.glyphs.at(0).em * metre);
        At("Panel")->SetLocalScale(Vec3{scale});
        Run(kFrame);

        const Vec2 corner{-line.size.x / 2, line.size.y / 2};
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const Vec2 pen = (corner + glyph.pen) * scale;
            Rasterise(*glyph.font, glyph.id, PixelOf({pen, 0}), glyph.em * scale * metre);
        }
    }

    Vec2 PixelOf(Vec3 point) const {
        const Vec4 clip = eye.ViewProjection() * Vec4{point, 1};
        const Vec2 ndc = Vec2{clip} / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * kSize.width, (0.5f - ndc.y * 0.5f) * kSize.height};
    }

    /// FreeType's own coverage of a glyph at `em` pixels, its pen at `pen` in the picture (y down).
    void Rasterise(const Font& font, uint32_t id, Vec2 pen, float em) {
        const FT_Face face = font.handles->face;
        ASSERT_EQ(FT_Set_Char_Size(face, 0, std::lround(em * 64), 72, 72), 0);
        ASSERT_EQ(FT_Load_Glyph(face, id, FT_LOAD_NO_HINTING), 0);
        if (face->glyph->outline.n_points == 0) return;
        const float left = std::floor(pen.x), top = std::floor(pen.y);
        FT_Outline_Translate(&face->glyph->outline, std::lround((pen.x - left) * 64),
                             -std::lround((pen.y - top) * 64));
        ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), 0);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                const int x = static_cast<int>(left) + face->glyph->bitmap_left + column;
                const int y = static_cast<int>(top) - face->glyph->bitmap_top + row;
                if (x < 0 || y < 0 || x >= kSize.width || y >= kSize.height) continue;
                float& covered = outline[static_cast<size_t>(y) * kSize.width + x];
                covered = std::min(1.0f, covered + bitmap.buffer[row * bitmap.pitch + column] / 255.0f);
            }
        }
    }

    float OutlineAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= kSize.width || y >= kSize.height) return 0;
        return outline[static_cast<size_t>(y) * kSize.width + x];
    }

    /// With TAVIK_TEST_PICTURES set to a folder, the picture is also written there, to be looked at, and
    /// FreeType's coverage beside it.
    Picture Look() {
        Picture picture = pictures.Take(*this, eye);
        if (const char* folder = std::getenv("TAVIK_TEST_PICTURES")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            // Numbered on from the worlds before, so that each case has its own file.
            static int looks = 0;
            picture.WritePng(Format("{}/{}-{}.png", folder, test->name(), ++looks));
            Picture expected{kSize, std::vector<uint8_t>(outline.size() * 4, 255)};
            for (size_t i = 0; i < outline.size(); ++i) {
                const float encoded = outline[i] <= 0.0031308f
                                          ? outline[i] * 12.92f
                                          : 1.055f * std::pow(outline[i], 1 / 2.4f) - 0.055f;
                std::fill_n(&expected.rgba[i * 4], 3, static_cast<uint8_t>(std::lround(encoded * 255)));
            }
            expected.WritePng(Format("{}/{}-{}-outline.png", folder, test->name(), looks));
        }
        return picture;
    }
};

struct Case {
    const char* text;
    float em;
    bool bold;
};

TEST(SmallText, EveryPixelThatAGlyphsOutlineMostlyCoversIsDrawnAndNoStrokeIsAddedDownToTenPixelsAnEm) {
    // The thin stems and bars that went missing in the menu's title and the desktop's help: the i of
    // Tavik, the stems of r, i, g, h, t, b and u, and the F that read as an E.
    for (const Case& test : {Case{"Tavik Training", 10, true}, Case{"Tavik Training", 14, true},
                             Case{"il F: right button", 10, false}, Case{"il F: right button", 14, false},
                             Case{"il F: right button", 20, false}}) {
        SCOPED_TRACE(Format("\"{}\" at {} pixels an em{}", test.text, test.em, test.bold ? ", bold" : ""));
        SmallText scene{test.text, test.em, test.bold};
        const Picture picture = scene.Look();
        int covered = 0;
        std::vector<std::string> lost, added;
        for (int y = 0; y < kSize.height; ++y) {
            for (int x = 0; x < kSize.width; ++x) {
                const float drawn = CoverageOf(picture, x, y), outline = scene.OutlineAt(x, y);
                if (outline >= 0.5f) {
                    ++covered;
                    if (drawn < 0.3f)
                        lost.push_back(Format("({}, {}): {} drawn, {} covered", x, y, drawn, outline));
                }
                float near = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) near = std::max(near, scene.OutlineAt(x + dx, y + dy));
                }
                if (near == 0 && drawn > 0.2f) added.push_back(Format("({}, {}): {} drawn", x, y, drawn));
            }
        }
        EXPECT_GT(covered, 40) << "the text is in the picture";
        EXPECT_THAT(lost, IsEmpty()) << "pixels that the outline mostly covers";
        EXPECT_THAT(added, IsEmpty()) << "pixels that the outline does not come near";
    }
}

}  // namespace
}  // namespace tavik
